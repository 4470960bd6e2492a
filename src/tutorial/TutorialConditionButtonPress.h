#ifndef TUTORIALCONDITIONBUTTONPRESS_H
#define TUTORIALCONDITIONBUTTONPRESS_H

#include "tutorial/TutorialCondition.h"

// A button was pressed: 1 the draw button, 3 the coin button, 59 to 63 the money-action rows, 64 the Continue button of
// the tutorial text box.
class TutorialConditionButtonPress : public TutorialCondition {
public:
    explicit TutorialConditionButtonPress(unsigned buttonId) : buttonId(buttonId) {}

    bool CheckCondition(const TutorialCondition* other) const override;
    unsigned GetButtonId() const { return buttonId; }

private:
    unsigned buttonId;
};

#endif

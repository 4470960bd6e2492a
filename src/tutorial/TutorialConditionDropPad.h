#ifndef TUTORIALCONDITIONDROPPAD_H
#define TUTORIALCONDITIONDROPPAD_H

#include "rules/Pad.h"
#include "tutorial/TutorialCondition.h"

// A pad of the taken truck was placed on a target: -1 the barn, 0 to 3 an enclosure. As a
// pattern, the kind PAD_TYPE_NONE stands for any kind; a reported barn drop carries
// PAD_TYPE_NONE whatever the pad was.
class TutorialConditionDropPad : public TutorialCondition {
public:
    TutorialConditionDropPad(int target, PAD_TYPE kind) : target(target), kind(kind) {}

    bool CheckCondition(const TutorialCondition* other) const override;
    int GetTarget() const { return target; }
    PAD_TYPE GetKind() const { return kind; }

private:
    int target;
    PAD_TYPE kind;
};

#endif

#ifndef TUTORIALCONDITIONPADONTRUCK_H
#define TUTORIALCONDITIONPADONTRUCK_H

#include "tutorial/TutorialCondition.h"

// A pad of any seat was put on that truck.
class TutorialConditionPadOnTruck : public TutorialCondition {
public:
    explicit TutorialConditionPadOnTruck(int truck) : truck(truck) {}

    bool CheckCondition(const TutorialCondition* other) const override;
    int GetTruck() const { return truck; }

private:
    int truck;
};

#endif

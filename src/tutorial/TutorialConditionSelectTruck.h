/*
 * Carries the index of the taken truck, which CheckCondition compares between pattern and report;
 * the seat is not part of it.
 */
#ifndef TUTORIALCONDITIONSELECTTRUCK_H
#define TUTORIALCONDITIONSELECTTRUCK_H

#include "tutorial/TutorialCondition.h"

// The human player took that truck.
class TutorialConditionSelectTruck : public TutorialCondition {
public:
    explicit TutorialConditionSelectTruck(int truck) : truck(truck) {}

    bool CheckCondition(const TutorialCondition* other) const override;
    int GetTruck() const { return truck; }

private:
    int truck;
};

#endif

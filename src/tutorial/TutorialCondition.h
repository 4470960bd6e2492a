#ifndef TUTORIALCONDITION_H
#define TUTORIALCONDITION_H

// One player or game event that a tutorial step waits for. The same kinds serve twice: a step
// stores the ones it expects, and the board reports one of the same kind for each event that
// happens. Conditions are deleted through this class.
class TutorialCondition {
public:
    virtual ~TutorialCondition() = default;

    // Called on the expected condition (the pattern): whether `other` is the event it waits for.
    // A null `other` or one of another kind never matches.
    virtual bool CheckCondition(const TutorialCondition* other) const = 0;
};

#endif

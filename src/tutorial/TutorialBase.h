#ifndef TUTORIALBASE_H
#define TUTORIALBASE_H

#include <deque>
#include <string>

class KEOGraphics;
class TutorialCondition;

// Which step a tutorial step is.
enum TUTORIAL_TYPE_ID {
    TUTORIAL_TYPE_ID_BIG_BUTTON = 1,
    TUTORIAL_TYPE_ID_PAD_ON_TRUCK = 2,
    TUTORIAL_TYPE_ID_SELECT_TRUCK = 3,
    TUTORIAL_TYPE_ID_DROP_PAD = 4,
    TUTORIAL_TYPE_ID_MONEY_EXTEND = 5,
    TUTORIAL_TYPE_ID_BARN = 12,
    TUTORIAL_TYPE_ID_MARKETPLACE = 13
};

// One step of the tutorial. When it becomes the running step it lists the conditions it waits
// for (StartTutorial), shows its first text and sets the gates; then each reported condition
// that matches the first one still expected is taken off the list, with a reaction; once the
// list is empty the step is finished. Only the first expected condition is ever compared, so a
// step's list is a strict sequence.
class TutorialBase {
public:
    TutorialBase(TUTORIAL_TYPE_ID id, std::string name);
    TutorialBase(const TutorialBase&) = delete;
    TutorialBase& operator=(const TutorialBase&) = delete;
    // Deletes the conditions still expected.
    virtual ~TutorialBase();

    // Called once, when the step becomes the running step; the step lists its conditions here.
    virtual void StartTutorial() = 0;
    virtual void Update();
    virtual void Draw(KEOGraphics* graphics);
    // Called once, after the last expected condition has been met (or at the first report for a
    // step that expects none).
    virtual void OnConditionsFulfilled() = 0;
    // Called with the step's own stored condition that was met, deleted right after the call.
    virtual void OnConditionFulfilled(TutorialCondition* met);
    // How many pads the step will still lay on the pile when it starts; the board counts them in
    // from the beginning, so the pile it shows never grows.
    virtual unsigned PadsStillToLay() const { return 0; }

    // Appends an expected condition and takes ownership of it.
    void AddTutorialCondition(TutorialCondition* condition);
    // Compares the reported condition (which stays the caller's) with the first expected one;
    // true when nothing is left expected, i.e. the step is finished.
    bool ConditionHappened(const TutorialCondition* reported);
    void ClearTutorialConditions();

    TUTORIAL_TYPE_ID GetID() const { return id; }
    const std::string& GetName() const { return name; }
    size_t GetPendingConditionCount() const { return conditions.size(); }

private:
    std::deque<TutorialCondition*> conditions;
    TUTORIAL_TYPE_ID id;
    std::string name;
};

#endif

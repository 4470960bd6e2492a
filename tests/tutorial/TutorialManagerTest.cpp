/*
 * Checks the tutorial manager's queue: steps run one after another, each advancing through its own
 * conditions in order as reports come in. The tests queue steps, activate the first and feed
 * reports to the manager, then compare the journal written by the fixture's steps, the log of
 * computer seat switches, or a count of deletions. Reports are created with new and handed over,
 * since the manager deletes them. Steps also pass to the manager, which removes them when they
 * finish or when it is itself destroyed.
 */
#include "TutorialFixture.h"

#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialConditionSelectTruck.h"

namespace {

// The order of the ids is the order in which the presses must be reported. Each call creates new
// conditions, so no two steps share one.
std::vector<TutorialCondition*> Presses(std::vector<unsigned> ids) {
    std::vector<TutorialCondition*> list;
    for (unsigned id : ids) list.push_back(new TutorialConditionButtonPress(id));
    return list;
}

// Counts its deletions, so the tests see that every reported condition goes exactly once.
class CountedPress : public TutorialConditionButtonPress {
public:
    // Keeps a reference, so the counter must outlive the object; the test therefore declares it as
    // a local before the first report.
    CountedPress(unsigned id, int& deletions) : TutorialConditionButtonPress(id), deletions(deletions) {}
    // Runs also when the manager deletes the object through a base pointer, which is what makes
    // the count reliable.
    ~CountedPress() override { ++deletions; }

private:
    int& deletions;
};

// Learns which of its conditions was met the way the tutorial's steps do: with probes.
class ProbingStep : public TutorialBase {
public:
    ProbingStep() : TutorialBase(TUTORIAL_TYPE_ID_DROP_PAD, "Drop animal") {}
    // PAD_TYPE_NONE serves as a wildcard: the condition is met by any kind of pad dropped into
    // enclosure 0.
    void StartTutorial() override { AddTutorialCondition(new TutorialConditionDropPad(0, PAD_TYPE_NONE)); }
    // The probes are asked whether they match the condition passed in. The wildcard probe matches
    // it; the animal probe would match only if the reported drop, and not the stored pattern, had
    // been passed.
    void OnConditionFulfilled(TutorialCondition* met) override {
        TutorialConditionDropPad anyIntoEnclosure0(0, PAD_TYPE_NONE);
        TutorialConditionDropPad animalIntoEnclosure0(0, PAD_TYPE_ANIMAL);
        sawPattern = anyIntoEnclosure0.CheckCondition(met);
        sawReported = animalIntoEnclosure0.CheckCondition(met);
    }
    void OnConditionsFulfilled() override {}

    // Both start at the opposite of what the test expects, so a reaction that does not run fails
    // both checks.
    bool sawPattern = false;
    bool sawReported = true;
};

using TutorialQueueTest = TutorialFixture;

TEST_F(TutorialQueueTest, AReactionSeesTheStepsOwnConditionNotTheReportedOne) {
    // The manager owns the step; this pointer is kept to read the results and must not be deleted
    // here.
    ProbingStep* step = new ProbingStep();
    manager->AddTutorial(step);
    manager->ActivateNextTutorial();
    // The report goes straight to the step, not through the manager. It may therefore live on the
    // stack, and the step is not removed on completion, so its results can still be read.
    TutorialConditionDropPad report(0, PAD_TYPE_ANIMAL);
    EXPECT_TRUE(step->ConditionHappened(&report));
    EXPECT_TRUE(step->sawPattern) << "the stored pattern, PAD_TYPE_NONE, is what the reaction gets";
    EXPECT_FALSE(step->sawReported) << "an animal probe does not match the stored wildcard";
}

TEST_F(TutorialQueueTest, StepsRunInOrderAndAdvanceOnlyOnTheirConditions) {
    manager->AddTutorial(Step("first", [] { return Presses({1, 64}); }));
    manager->AddTutorial(Step("second", [] { return Presses({3}); }));
    EXPECT_FALSE(manager->IsTutorialActive()) << "queued steps wait for ActivateNextTutorial";

    manager->ActivateNextTutorial();
    ASSERT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ("first", manager->GetActiveTutorial()->GetName());

    manager->ConditionHappened(new TutorialConditionButtonPress(64));  // a later one: ignored
    manager->ConditionHappened(new TutorialConditionButtonPress(3));   // the next step's: ignored
    // Both conditions are still pending: the press of 64 matched the second one, but only the
    // first in line counts.
    EXPECT_EQ(2u, manager->GetActiveTutorial()->GetPendingConditionCount());
    manager->ConditionHappened(new TutorialConditionButtonPress(1));
    manager->ConditionHappened(new TutorialConditionButtonPress(64));
    ASSERT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ("second", manager->GetActiveTutorial()->GetName());
    manager->ConditionHappened(new TutorialConditionButtonPress(3));

    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(0u, manager->GetQueuedCount());
    // The two ignored reports leave no "met" entry. The order also shows that a finished step is
    // deleted before the next one starts.
    EXPECT_EQ((std::vector<std::string>{"start:first", "met:first", "met:first", "done:first", "gone:first",
                                        "start:second", "met:second", "done:second", "gone:second"}),
              journal.entries);
}

// One report uses up one condition, even when the next is equal to it; otherwise a single press
// would skip two pages.
TEST_F(TutorialQueueTest, TwoEqualConditionsNeedTwoReports) {
    manager->AddTutorial(Step("pages", [] { return Presses({64, 64}); }));
    manager->ActivateNextTutorial();
    manager->ConditionHappened(new TutorialConditionButtonPress(64));
    EXPECT_TRUE(manager->IsTutorialActive());
    manager->ConditionHappened(new TutorialConditionButtonPress(64));
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialQueueTest, AStepExpectingNothingEndsAtTheFirstReportOfAnyKind) {
    // With no conditions supplied the step still starts and stays active; it does not end during
    // activation.
    manager->AddTutorial(Step("empty", nullptr));
    manager->ActivateNextTutorial();
    EXPECT_TRUE(manager->IsTutorialActive());
    manager->ConditionHappened(new TutorialConditionPadOnTruck(4));
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(1, journal.Count("done:empty"));
}

TEST_F(TutorialQueueTest, ASeatOnTurnDoesNotAdvanceAWaitForAnotherSeat) {
    manager->AddTutorial(Step("seats", [] {
        return std::vector<TutorialCondition*>{new TutorialConditionNextPlayer(1), new TutorialConditionNextPlayer(2)};
    }));
    manager->ActivateNextTutorial();
    // Seat 2 is expected, but after seat 1, so this early report is dropped and has to be made
    // again below.
    manager->ConditionHappened(new TutorialConditionNextPlayer(2));
    EXPECT_EQ(2u, manager->GetActiveTutorial()->GetPendingConditionCount());
    manager->ConditionHappened(new TutorialConditionNextPlayer(1));
    manager->ConditionHappened(new TutorialConditionNextPlayer(2));
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialQueueTest, EveryReportedConditionIsDeletedOnceWhateverHappens) {
    int deletions = 0;
    manager->ConditionHappened(new CountedPress(1, deletions));  // no step runs
    EXPECT_EQ(1, deletions);
    manager->AddTutorial(Step("one", [] { return Presses({1}); }));
    manager->ActivateNextTutorial();
    manager->ConditionHappened(new CountedPress(9, deletions));  // not the expected one
    manager->ConditionHappened(new CountedPress(1, deletions));  // finishes the step
    // One report came with no step running, one did not match and one finished the step: three
    // objects, three deletions.
    EXPECT_EQ(3, deletions);
    // A null report is accepted and changes nothing.
    manager->ConditionHappened(nullptr);
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialQueueTest, ComputerSeatsPauseWhileStepsRunAndResumeAtTheEnd) {
    manager->AddTutorial(Step("a", [] { return Presses({1}); }));
    manager->AddTutorial(Step("b", [] { return Presses({1}); }));
    manager->ActivateNextTutorial();
    // The log gets false when the computer seats are paused and true when they may play again.
    EXPECT_EQ(std::vector<bool>{false}, seatSwitches);
    manager->ActivateNextTutorial();  // a step runs: nothing at all
    EXPECT_EQ(std::vector<bool>{false}, seatSwitches);
    manager->ConditionHappened(new TutorialConditionButtonPress(1));
    // Passing from one step to the next pauses them again with no true in between, so the seats
    // get no chance to move between steps.
    EXPECT_EQ((std::vector<bool>{false, false}), seatSwitches);
    manager->ConditionHappened(new TutorialConditionButtonPress(1));
    EXPECT_EQ((std::vector<bool>{false, false, true}), seatSwitches);
}

TEST_F(TutorialQueueTest, ClosingMidTutorialDeletesTheRunningAndQueuedStepsOnce) {
    manager->AddTutorial(Step("running", [] { return Presses({1}); }));
    manager->AddTutorial(Step("waiting", [] { return Presses({1}); }));
    manager->ActivateNextTutorial();
    // A page is put up so that the manager is destroyed with its text box in use.
    manager->DisplayTutorialText("page", true);
    manager.reset();
    EXPECT_EQ(1, journal.Count("gone:running"));
    EXPECT_EQ(1, journal.Count("gone:waiting"));
    // Destroying the manager must not pass the turn on to the waiting step: that one is deleted
    // without having been started.
    EXPECT_EQ(0, journal.Count("start:waiting"));
    // The host still points at the manager just destroyed, so the pointer is cleared before
    // anything can follow it.
    host->gates = nullptr;
}

TEST_F(TutorialQueueTest, TheApplicationsManagerIsFoundThroughTheHost) {
    // The lookup goes through the host's gates pointer and must give back the same manager; with
    // that pointer null it gives null.
    EXPECT_EQ(manager.get(), TutorialManager::RunningOn(*host));
    host->gates = nullptr;
    EXPECT_EQ(nullptr, TutorialManager::RunningOn(*host));
}

}  // namespace

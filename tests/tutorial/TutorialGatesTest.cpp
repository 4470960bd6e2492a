/*
 * Checks what the tutorial manager lets the board do before, during and after a step. Each row of
 * a table pairs a setting with a question and the answers expected while idle and while a step
 * runs; one parametrised test takes every row through that cycle. Two further tests look at the
 * change from one step to the next and at a second activation during a step. The manager, which is
 * also the gates object being asked, and the Step helper come from the fixture.
 */
#include "TutorialFixture.h"

#include "tutorial/TutorialConditionButtonPress.h"

namespace {

// A Setting writes through the manager, while a Query sees just the const gates, so asking cannot
// alter what is being tested.
typedef std::function<void(TutorialManager&)> Setting;
typedef std::function<bool(const TutorialGates&)> Query;

// Rows are filled by position, so the order of these fields is the order of the values in
// GATE_CASES; the two flags at the end are easily swapped.
struct GateCase {
    // Also used as the ending of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores.
    const char* label;
    Setting close;      // what a step sets in its StartTutorial
    Query ask;          // what the board asks
    bool whileIdle;     // the answer while no step runs, with the same flag written
    bool whileRunning;  // the answer while the step runs
};

// The call without a number covers all trucks, so it has to come first; in the other order it
// would close truck 3 again.
void CloseAllDropsButTruck3(TutorialManager& m) {
    m.SetAllowedTruckDrop(false);
    m.SetAllowedTruckDrop(3, true);
}

// The call without a number shuts the barn, index -1, along with the enclosures; enclosure 0 is
// then opened on its own. The rows for -1 and 1 check that these stay shut.
void AnimalsOnlyIntoEnclosure0(TutorialManager& m) {
    m.SetAllowedAnimalPlacement(false);
    m.SetAllowedAnimalPlacement(0, true);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GateCase. Without it a failure would print the bytes of the struct instead of the label.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.label; }

// A permission written as false is expected to answer true while idle, since outside a step
// nothing is held back. expand_only is a restriction, so its open answer is false. Where both
// flags are equal, the row shows either a gate that the setting leaves open or, for prevent_view,
// one that ignores whether a step runs.
const GateCase GATE_CASES[] = {
    {"big_button", [](TutorialManager& m) { m.SetAllowedBigButton(false); },
     [](const TutorialGates& g) { return g.IsAllowedBigButton(); }, true, false},
    {"money_action", [](TutorialManager& m) { m.SetAllowedMoneyAction(false); },
     [](const TutorialGates& g) { return g.IsAllowedMoneyAction(); }, true, false},
    {"expand_only", [](TutorialManager& m) { m.SetAllowedExpandOnly(true); },
     [](const TutorialGates& g) { return g.IsAllowedExpandOnly(); }, false, true},
    {"one_truck_select", [](TutorialManager& m) { m.SetAllowedTruckSelect(2, false); },
     [](const TutorialGates& g) { return g.IsAllowedTruckSelect(2); }, true, false},
    {"other_truck_select_stays_open", [](TutorialManager& m) { m.SetAllowedTruckSelect(2, false); },
     [](const TutorialGates& g) { return g.IsAllowedTruckSelect(1); }, true, true},
    {"all_truck_select", [](TutorialManager& m) { m.SetAllowedTruckSelect(false); },
     [](const TutorialGates& g) { return g.IsAllowedTruckSelect(4); }, true, false},
    {"one_truck_drop", [](TutorialManager& m) { m.SetAllowedTruckDrop(0, false); },
     [](const TutorialGates& g) { return g.IsAllowedTruckDrop(0); }, true, false},
    {"truck_drop_reopened", CloseAllDropsButTruck3, [](const TutorialGates& g) { return g.IsAllowedTruckDrop(3); },
     true, true},
    {"truck_drop_left_closed", CloseAllDropsButTruck3, [](const TutorialGates& g) { return g.IsAllowedTruckDrop(2); },
     true, false},
    {"barn_animal", [](TutorialManager& m) { m.SetAllowedAnimalPlacement(-1, false); },
     [](const TutorialGates& g) { return g.IsAllowedAnimalPlacement(-1); }, true, false},
    {"extra_enclosure_animal", [](TutorialManager& m) { m.SetAllowedAnimalPlacement(3, false); },
     [](const TutorialGates& g) { return g.IsAllowedAnimalPlacement(3); }, true, false},
    {"animal_into_the_opened_enclosure", AnimalsOnlyIntoEnclosure0,
     [](const TutorialGates& g) { return g.IsAllowedAnimalPlacement(0); }, true, true},
    {"animal_into_the_barn_refused", AnimalsOnlyIntoEnclosure0,
     [](const TutorialGates& g) { return g.IsAllowedAnimalPlacement(-1); }, true, false},
    {"animal_into_another_enclosure_refused", AnimalsOnlyIntoEnclosure0,
     [](const TutorialGates& g) { return g.IsAllowedAnimalPlacement(1); }, true, false},
    {"stall_enclosure_1", [](TutorialManager& m) { m.SetAllowedMarketPlacement(1, false); },
     [](const TutorialGates& g) { return g.IsAllowedMarketPlacement(1); }, true, false},
    {"stalls_and_animals_apart", [](TutorialManager& m) { m.SetAllowedMarketPlacement(false); },
     [](const TutorialGates& g) { return g.IsAllowedAnimalPlacement(2); }, true, true},
    // The step cannot open the overview: the manager shuts it after StartTutorial.
    {"overview_opened_by_step", [](TutorialManager& m) { m.SetAllowedOverview(true); },
     [](const TutorialGates& g) { return g.IsAllowedOverview(); }, true, false},
    // The view gate answers its flag whether or not a step runs.
    {"prevent_view", [](TutorialManager& m) { m.SetPreventViewZoo(true); },
     [](const TutorialGates& g) { return g.IsPreventViewZoo(); }, true, true},
    // Indices the gates do not know are never held back, and their setters write nothing.
    {"truck_out_of_range",
     [](TutorialManager& m) {
         m.SetAllowedTruckSelect(5, false);
         m.SetAllowedTruckDrop(9, false);
     },
     [](const TutorialGates& g) {
         // Truck 4 is the highest known number; asking for it too shows that writing to 5 did not
         // spill over to its neighbour.
         return g.IsAllowedTruckSelect(5) && g.IsAllowedTruckDrop(9) && g.IsAllowedTruckSelect(4);
     },
     true, true},
    {"target_out_of_range",
     [](TutorialManager& m) {
         m.SetAllowedAnimalPlacement(-2, false);
         m.SetAllowedMarketPlacement(4, false);
     },
     [](const TutorialGates& g) {
         // -2 and 4 lie just outside the known targets. The nearest known ones, -1 and 3, are
         // asked as well, to show that the refused writes did not land there.
         return g.IsAllowedAnimalPlacement(-2) && g.IsAllowedMarketPlacement(4) && g.IsAllowedMarketPlacement(3) &&
                g.IsAllowedAnimalPlacement(-1);
     },
     true, true},
};

class TutorialGateTest : public TutorialFixture, public testing::WithParamInterface<GateCase> {};

// Takes one row through three phases: the flag written with no step running, the same flag written
// by a running step, and the state after that step has ended.
TEST_P(TutorialGateTest, ClosedOnlyWhileTheStepRunsAndOpenAgainAfter) {
    const GateCase& c = GetParam();
    // The manager seen through its gates interface, so that each query is asked of the very object
    // the settings write to.
    const TutorialGates& gates = *manager;

    c.close(*manager);
    EXPECT_EQ(c.whileIdle, c.ask(gates)) << "no step runs";

    TutorialManager& m = *manager;
    // The second argument supplies the conditions the step waits for, the third runs at its start.
    // The single button press keeps the step running until the test reports it.
    manager->AddTutorial(Step(
        "gated", [] { return std::vector<TutorialCondition*>{new TutorialConditionButtonPress(1)}; },
        [&c, &m] { c.close(m); }));
    manager->ActivateNextTutorial();
    EXPECT_EQ(c.whileRunning, c.ask(gates)) << "the step runs";

    // The report matches the step's one condition and the queue is empty, so this call ends the
    // step and returns the manager to idle. The manager takes over the new object and deletes it.
    manager->ConditionHappened(new TutorialConditionButtonPress(1));
    ASSERT_FALSE(manager->IsTutorialActive());
    // Back to idle the flags are reset too: the same query asked again without the idle rule.
    EXPECT_TRUE(gates.IsAllowedBigButton() && gates.IsAllowedMoneyAction() && gates.IsAllowedOverview());
    EXPECT_FALSE(gates.IsAllowedExpandOnly());
    // This gate answers its flag even while idle, so false here shows that the flag itself was
    // reset.
    EXPECT_FALSE(gates.IsPreventViewZoo());
}

INSTANTIATE_TEST_SUITE_P(Gates, TutorialGateTest, testing::ValuesIn(GATE_CASES),
                         [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.label); });

using TutorialGateResetTest = TutorialFixture;

// The next step starts from open gates, not from what the step before it left closed.
TEST_F(TutorialGateResetTest, EachStepStartsFromOpenGates) {
    TutorialManager& m = *manager;
    // Both start as false, so the expectations also fail if the second step's start is not
    // reached.
    bool bigButtonAtSecondStart = false;
    bool truckAtSecondStart = false;
    manager->AddTutorial(Step(
        "closing", [] { return std::vector<TutorialCondition*>{new TutorialConditionButtonPress(1)}; },
        [&m] {
            m.SetAllowedBigButton(false);
            m.SetAllowedTruckSelect(false);
            m.SetPreventViewZoo(true);
        }));
    manager->AddTutorial(Step(
        "next", [] { return std::vector<TutorialCondition*>{new TutorialConditionButtonPress(1)}; },
        [&] {
            // Read inside the second step's start, the moment at which gates left over from the
            // first step would show.
            bigButtonAtSecondStart = m.IsAllowedBigButton();
            truckAtSecondStart = m.IsAllowedTruckSelect(0);
        }));
    manager->ActivateNextTutorial();
    EXPECT_TRUE(manager->IsPreventViewZoo());
    // A single report ends the first step and starts the second, without another call to
    // ActivateNextTutorial.
    manager->ConditionHappened(new TutorialConditionButtonPress(1));
    EXPECT_EQ("next", manager->GetActiveTutorial()->GetName());
    EXPECT_TRUE(bigButtonAtSecondStart);
    EXPECT_TRUE(truckAtSecondStart);
    EXPECT_FALSE(manager->IsPreventViewZoo());
    // The overview is the exception to open gates: it is shut while a step runs, although this
    // step did not ask for that.
    EXPECT_FALSE(manager->IsAllowedOverview());
}

TEST_F(TutorialGateResetTest, ActivatingWhileAStepRunsLeavesItsGatesAlone) {
    TutorialManager& m = *manager;
    manager->AddTutorial(Step(
        "closing", [] { return std::vector<TutorialCondition*>{new TutorialConditionButtonPress(1)}; },
        [&m] { m.SetAllowedBigButton(false); }));
    manager->ActivateNextTutorial();
    // Starting a step opens the gates, so a second call that did anything would reopen the big
    // button. It must leave the running step as it is.
    manager->ActivateNextTutorial();
    EXPECT_FALSE(manager->IsAllowedBigButton());
}

}  // namespace

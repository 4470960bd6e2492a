/*
 * Checks that the board asks its tutorial gates before an action goes ahead, and that a closed
 * gate stops the action. A counting double reaches the real application through GetTutorialGates,
 * so the match tests drive the board with presses, swipes and moves and then read the double's
 * counters. For a refusal, the match is first played to the moment the action needs, then the gate
 * is closed and the action tried. Two tests use the match's own tutorial manager instead, to see
 * what a running step hears of. The last test builds BoardGates without a match and compares its
 * answers and reports across four kinds of host.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/moves/BoardMoves.h"
#include "board/seat/BoardGates.h"
#include "scene/AbsentHost.h"
#include "tutorial/TutorialCondition.h"

#include "board/controls/BigButton.h"
#include "board/layout/BoardLayout.h"
#include "board/controls/CoinButton.h"
#include "board/match/GameClient.h"
#include "InGameFixture.h"
#include "board/money/MenuMoneyAction.h"
#include "board/trucks/DropTargets.h"
#include "board/trucks/SelectedTruck.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "ai/QAIClient.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "scene/TutorialGates.h"
#include "tutorial/TutorialManager.h"
#include "board/zoo/ZooOverviewContainer.h"

namespace {

// The value indexes the double's two arrays and GATE_NAMES, and gives the position of each answer
// in AskEveryGate. A new gate goes before GATE_COUNT and needs its entry at the same position in
// both lists.
enum Gate {
    BIG_BUTTON,
    MONEY_ACTION,
    EXPAND_ONLY,
    TRUCK_SELECT,
    TRUCK_DROP,
    ANIMAL_PLACEMENT,
    MARKET_PLACEMENT,
    OVERVIEW,
    VIEW_ZOO,
    GATE_COUNT
};
const char* const GATE_NAMES[GATE_COUNT] = {"big button",       "money action", "expand only",
                                            "truck select",     "truck drop",   "animal placement",
                                            "market placement", "overview",     "view zoo"};

// Counts every question the board asks and answers each by its gate: open lets the action go
// ahead (for the two restricting questions, "expand only" and "prevent view", open answers false).
class CountingGates : public TutorialGates {
public:
    // The array of flags has no initializer of its own, so it is set here; a test starts with all
    // gates open and closes what it needs.
    CountingGates() {
        for (bool& gate : open) gate = true;
    }

    bool IsAllowedBigButton() const override { return Ask(BIG_BUTTON); }
    bool IsAllowedMoneyAction() const override { return Ask(MONEY_ACTION); }
    // Closing this gate makes the answer true, which is what keeps the money menu from being
    // closed.
    bool IsAllowedExpandOnly() const override { return !Ask(EXPAND_ONLY); }
    // The truck number is ignored: one flag and one counter stand for all trucks.
    bool IsAllowedTruckSelect(unsigned) const override { return Ask(TRUCK_SELECT); }
    bool IsAllowedTruckDrop(unsigned) const override { return Ask(TRUCK_DROP); }
    bool IsAllowedAnimalPlacement(int) const override { return Ask(ANIMAL_PLACEMENT); }
    bool IsAllowedMarketPlacement(int) const override { return Ask(MARKET_PLACEMENT); }
    bool IsAllowedOverview() const override { return Ask(OVERVIEW); }
    bool IsPreventViewZoo() const override { return !Ask(VIEW_ZOO); }

    void Close(Gate gate) { open[gate] = false; }
    int Asked(Gate gate) const { return asked[gate]; }

private:
    // Counts before it answers, so a refused question is counted too. The refusal test needs this
    // to tell that a closed gate was really asked.
    bool Ask(Gate gate) const {
        ++asked[gate];
        return open[gate];
    }

    bool open[GATE_COUNT];
    // Mutable because the questions are const in the interface, yet each one must leave its mark
    // here.
    mutable int asked[GATE_COUNT] = {};
};

// The real game, whose board asks a counting double instead of the match's tutorial.
class GatedApplication : public QuillabeeApplication {
public:
    // The pointer is borrowed: the double is a member of the test fixture, which goes on reading
    // and changing it while the application runs.
    explicit GatedApplication(TutorialGates* gates) : gates(gates) {}
    TutorialGates* GetTutorialGates() const override { return gates; }

private:
    TutorialGates* gates;
};

// Where an action is tried from.
enum Moment { OWNER_IDLE, CARD_SHOWN, TRUCK_TO_TAKE, PAD_TO_PLACE, MONEY_MENU_OPEN };

// Holds the double and the ways to bring a match to a given moment; the refusal tests build on it.
class BoardGatesTest : public InGameFixture {
protected:
    // The factory captures the fixture, so the application gets the address of the very double
    // whose counters the tests read. The main menu is awaited only if the launch succeeded.
    bool LaunchGame() override {
        if (!Launch([this] { return new GatedApplication(&gates); })) return false;
        return WaitForMainMenu();
    }

    GameClient* Client() const { return TheBoard()->GetGameClient(); }
    CLIENT_STATE ClientState() const { return Client()->GetState(); }
    // An available truck that carries an animal or a stall; -1 when there is none.
    int TruckWithPadToPlace() const {
        // There are as many trucks as players. The lowest numbered one that qualifies is returned,
        // and a truck that carries only other kinds of pad is passed over.
        GameData* data = TheBoard()->GetGameData();
        for (unsigned short t = 0; t < data->GetPlayerCount(); ++t) {
            const Truck* truck = data->GetTruck(t);
            if (!truck || !truck->available) continue;
            for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
                const PAD_TYPE kind = data->GetPadFromTruck(t, s).type;
                if (kind == PAD_TYPE_ANIMAL || kind == PAD_TYPE_MARKETPLACE) return t;
            }
        }
        return -1;
    }
    void SwipeDown() { harness->Drag(240, 80, 240, 240, 300); }
    // The cast gives null when there is no such menu, so a caller that may come too early has to
    // test the pointer before asking IsOpen.
    MenuMoneyAction* MoneyMenu() const { return dynamic_cast<MenuMoneyAction*>(Menu("MoneyAction")); }

    // Plays the match on to the wanted moment. The moments build on each other: a shown card and
    // the money menu start from the idle owner, a pad to place from a truck to take. A failed
    // ASSERT leaves only this function, so each caller wraps the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void Reach(Moment moment) {
        Board* board = TheBoard();
        switch (moment) {
            case OWNER_IDLE: ASSERT_TRUE(PlayUntil([&] { return OwnerIdle(); })); break;
            case CARD_SHOWN:
                ASSERT_NO_FATAL_FAILURE(Reach(OWNER_IDLE));
                ASSERT_TRUE(board->GetMoves()->Draw().Send());
                // The state alone is not enough: the test goes on only when the board is quiet as
                // well.
                ASSERT_TRUE(WaitFor([&] { return ClientState() == CLIENT_STATE_PAD_UNCOVERED && Quiet(); }));
                break;
            case TRUCK_TO_TAKE:
                // Both conditions are tested together, because a truck seen during another
                // player's turn may be gone when the owner's turn comes.
                ASSERT_TRUE(PlayUntil([&] { return OwnerIdle() && TruckWithPadToPlace() >= 0; }));
                break;
            case PAD_TO_PLACE:
                ASSERT_NO_FATAL_FAILURE(Reach(TRUCK_TO_TAKE));
                // The cast relies on the truck that the previous moment has just found; a result
                // of -1 would be sent as truck 65535.
                ASSERT_TRUE(board->GetMoves()->TakeTruck().Send(static_cast<unsigned short>(TruckWithPadToPlace())));
                // Waits until the taken truck also has a slot to place from, since the placement
                // attempt starts with that slot.
                ASSERT_TRUE(WaitFor([&] {
                    return ClientState() == CLIENT_STATE_TRUCK_TAKEN && Quiet() &&
                           SelectedTruck::NextSlotToPlace(*board->GetGameData()) >= 0;
                }));
                break;
            case MONEY_MENU_OPEN:
                ASSERT_NO_FATAL_FAILURE(Reach(OWNER_IDLE));
                ASSERT_TRUE(board->ButtonPress(BoardLayout::ID_COIN_BUTTON));
                ASSERT_TRUE(WaitFor([&] { return MoneyMenu() && MoneyMenu()->IsOpen(); }));
                harness->Wait(600);
                break;
        }
    }

    CountingGates gates;
};

// Seeded: in some deals the owner is never offered a stall before the match ends.
TEST_F(BoardGatesTest, AMatchAsksEveryGateAndFindsEachOpen) {
    ASSERT_NO_FATAL_FAILURE(StartMatch({2, 5}));
    Board* board = TheBoard();
    // Opening the menu by the coin button asks the money gate, and the back button below asks the
    // "expand only" gate.
    ASSERT_NO_FATAL_FAILURE(Reach(MONEY_MENU_OPEN));
    EXPECT_TRUE(MoneyMenu()->ButtonPress(MenuMoneyAction::ID_BACK)) << "the back button closes the menu";
    // The menu and the coin button close separately, so both are awaited before the swipe.
    ASSERT_TRUE(WaitFor([&] { return !MoneyMenu()->IsOpen() && !board->GetLayout()->coinButton->IsOpened(); }));
    harness->Wait(600);
    SwipeDown();
    harness->Wait(800);
    // A y of 0 is the rolled down position; hidden, the overview lies one full height above it.
    EXPECT_EQ(0, board->GetZooOverview()->y) << "the swipe rolled the overview down";
    board->GetZooOverview()->Hide();
    harness->Wait(800);
    // The owner's draws, loads, truck takes and placements of animals and stalls.
    ASSERT_TRUE(
        PlayUntil([&] { return gates.Asked(ANIMAL_PLACEMENT) > 0 && gates.Asked(MARKET_PLACEMENT) > 0; }, 60000));
    // The play above waits only for the two placement gates. This loop shows that the others were
    // asked on the way, and names the one that was not.
    for (int g = 0; g < GATE_COUNT; ++g) {
        EXPECT_GT(gates.Asked(static_cast<Gate>(g)), 0) << GATE_NAMES[g];
    }
    EXPECT_GT(owner.GetMoves(), 4u) << "the open gates let the owner play";
}

// One row of the refusal table: the gate to close, the moment at which its action could otherwise
// go ahead, the attempt, and the check afterwards. A row that started from the wrong moment would
// be refused for some other reason than the gate.
struct Refusal {
    Gate gate;
    Moment from;
    // Tries the action; the gate closed, it must not go ahead.
    std::function<void(BoardGatesTest&, Board&)> attempt;
    // Whether the board still stands where it stood.
    std::function<bool(BoardGatesTest&, Board&)> unchanged;
};

// The parameter is the gate under test. The forwarders below give the table's functions a way to
// the protected helpers, which they could not call on a plain BoardGatesTest.
class BoardGateRefusalTest : public BoardGatesTest, public testing::WithParamInterface<Gate> {
public:
    // The row lives in a static table, so the reference stays good for the whole test run.
    static const Refusal& Case(Gate gate);

    CLIENT_STATE ClientStateOf(Board& board) const { return board.GetGameClient()->GetState(); }
    void Swipe() { SwipeDown(); }
    void Wait(unsigned ms) { harness->Wait(ms); }
    MenuMoneyAction* Money() const { return MoneyMenu(); }
};

// Finds the row for a gate in a table that is built on the first call. The rows' functions cast
// their fixture down to BoardGateRefusalTest; this holds because the test that runs them passes
// itself.
const Refusal& BoardGateRefusalTest::Case(Gate gate) {
    using T = BoardGateRefusalTest;
    static const Refusal cases[] = {
        {BIG_BUTTON, OWNER_IDLE, [](BoardGatesTest&, Board& b) { b.ButtonPress(BoardLayout::ID_BIG_BUTTON); },
         [](BoardGatesTest& t, Board& b) { return static_cast<T&>(t).ClientStateOf(b) == CLIENT_STATE_IDLE; }},
        {MONEY_ACTION, OWNER_IDLE,
         [](BoardGatesTest& t, Board& b) {
             b.ButtonPress(BoardLayout::ID_COIN_BUTTON);
             // Gives a menu that did open the time to show, so that the check does not pass just
             // because it looked too early.
             static_cast<T&>(t).Wait(800);
         },
         [](BoardGatesTest& t, Board& b) {
             // Either the button or the menu being open would mean that the action got through.
             return !b.GetLayout()->coinButton->IsOpened() && !static_cast<T&>(t).Money()->IsOpen();
         }},
        {EXPAND_ONLY, MONEY_MENU_OPEN,
         [](BoardGatesTest& t, Board&) {
             // Here the refused action is the closing, so the unchanged board is one whose menu is
             // still open.
             static_cast<T&>(t).Money()->ButtonPress(MenuMoneyAction::ID_BACK);
             static_cast<T&>(t).Wait(800);
         },
         [](BoardGatesTest& t, Board&) { return static_cast<T&>(t).Money()->IsOpen(); }},
        {TRUCK_SELECT, TRUCK_TO_TAKE,
         [](BoardGatesTest&, Board& b) {
             // Tries all trucks, whichever the owner could take. The results of Send are ignored,
             // since one accepted take would already move the client out of its idle state.
             for (unsigned short truck = 0; truck < b.GetGameData()->GetPlayerCount(); ++truck)
                 b.GetMoves()->TakeTruck().Send(truck);
         },
         [](BoardGatesTest& t, Board& b) { return static_cast<T&>(t).ClientStateOf(b) == CLIENT_STATE_IDLE; }},
        {TRUCK_DROP, CARD_SHOWN,
         [](BoardGatesTest&, Board& b) {
             // The card is offered to each truck in turn and must still lie uncovered on the pile
             // at the end.
             for (unsigned short truck = 0; truck < b.GetGameData()->GetPlayerCount(); ++truck) {
                 b.GetMoves()->CardToTruck().Send(truck);
             }
         },
         [](BoardGatesTest&, Board& b) { return b.GetLayout()->bigButton->HasUncovered(); }},
        {ANIMAL_PLACEMENT, PAD_TO_PLACE,
         [](BoardGatesTest&, Board& b) {
             // The next pad of the taken truck dropped onto the barn and every enclosure field.
             const GameData& d = *b.GetGameData();
             const int slot = SelectedTruck::NextSlotToPlace(d);
             // Without a pad nothing is dropped and no gate is asked; the test then fails on its
             // count of questions instead of passing unnoticed.
             if (slot < 0) return;
             const unsigned pad = Board::TRUCK_PAD_DRAG_FIRST + static_cast<unsigned>(d.selectedTruck + slot);
             DropTargets& drops = *b.GetDropTargets();
             drops.Drop(BoardLayout::ID_BARN_FIELD, pad);
             for (unsigned e = 0; e < 4; ++e) drops.Drop(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + e, pad);
         },
         [](BoardGatesTest&, Board& b) { return SelectedTruck::NextSlotToPlace(*b.GetGameData()) >= 0; }},
        {OVERVIEW, OWNER_IDLE,
         [](BoardGatesTest& t, Board&) {
             static_cast<T&>(t).Swipe();
             static_cast<T&>(t).Wait(800);
         },
         [](BoardGatesTest&, Board& b) { return b.GetZooOverview()->y == -ZooOverviewContainer::HEIGHT; }},
        {VIEW_ZOO, OWNER_IDLE,
         [](BoardGatesTest& t, Board& b) {
             // The closed gate holds this request back but does not drop it: the view stays
             // pending while the page container rests at x 0.
             b.ViewZoo(1, false);
             static_cast<T&>(t).Wait(800);
         },
         [](BoardGatesTest&, Board& b) {
             return b.IsViewPending() && b.GetPageContainer()->x == 0 && !b.GetPageContainer()->IsMoving();
         }},
    };
    for (const Refusal& c : cases) {
        if (c.gate == gate) return c;
    }
    // A gate without a row gets the first one. MARKET_PLACEMENT, for example, would come back with
    // the row of BIG_BUTTON, which the test notices by comparing the gates.
    return cases[0];
}

// Runs one row: reach the moment with open gates, close the gate, try the action, then check the
// client, the counter and the board.
TEST_P(BoardGateRefusalTest, AClosedGateRefusesItsActionAndNothingIsSent) {
    const Refusal& refusal = Case(GetParam());
    ASSERT_EQ(GetParam(), refusal.gate);
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    ASSERT_NO_FATAL_FAILURE(Reach(refusal.from));
    // Closed only now, because the play that leads to the moment passes gates itself; opening the
    // money menu, for instance, needs the money gate.
    gates.Close(refusal.gate);
    // A placement is held back only when neither gate lets the pad in.
    if (refusal.gate == ANIMAL_PLACEMENT) gates.Close(MARKET_PLACEMENT);
    // The play so far may have raised the counter already, so only the increase counts: from 7
    // before the attempt it must reach at least 8.
    const int askedBefore = gates.Asked(refusal.gate);
    // A message still under way from the play before would make the same check after the attempt
    // meaningless.
    ASSERT_TRUE(Client()->IsFinished());
    refusal.attempt(*this, *board);
    EXPECT_TRUE(Client()->IsFinished()) << "a refused action sends nothing";
    // Tells a refusal by the gate from an action that failed for another reason and never came as
    // far as asking.
    EXPECT_GT(gates.Asked(refusal.gate), askedBefore) << "the action asked its gate";
    EXPECT_TRUE(refusal.unchanged(*this, *board));
}

// MARKET_PLACEMENT is left out because it has no row of its own; it is closed together with
// ANIMAL_PLACEMENT.
INSTANTIATE_TEST_SUITE_P(EveryGate, BoardGateRefusalTest,
                         testing::Values(BIG_BUTTON, MONEY_ACTION, EXPAND_ONLY, TRUCK_SELECT, TRUCK_DROP,
                                         ANIMAL_PLACEMENT, OVERVIEW, VIEW_ZOO),
                         [](const testing::TestParamInfo<Gate>& info) {
                             std::string name = GATE_NAMES[info.param];
                             // Test names may hold only letters, digits and underscores, so "money
                             // action" becomes "money_action".
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// A step that waits for one press of the draw button.
class WaitForDraw : public TutorialBase {
public:
    WaitForDraw() : TutorialBase(TUTORIAL_TYPE_ID_BIG_BUTTON, "wait for a draw") {}
    void StartTutorial() override {
        AddTutorialCondition(new TutorialConditionButtonPress(BoardLayout::ID_BIG_BUTTON));
    }
    // Nothing is to follow the press; the tests look only at whether the step has ended.
    void OnConditionsFulfilled() override {}
};

// A step that waits for a pad on one truck.
class WaitForPadOnTruck : public TutorialBase {
public:
    explicit WaitForPadOnTruck(int truck)
        : TutorialBase(TUTORIAL_TYPE_ID_PAD_ON_TRUCK, "wait for a pad"), truck(truck) {}
    // The truck number goes into the condition, so the step waits for a pad on that truck in
    // particular.
    void StartTutorial() override { AddTutorialCondition(new TutorialConditionPadOnTruck(truck)); }
    void OnConditionsFulfilled() override {}

private:
    int truck;
};

// Launches without the counting double, so these tests meet the match's own tutorial manager.
class BoardTutorialTest : public InGameFixture {};

// Starts a step in the middle of a match and checks what it holds back, then ends it with the one
// press it waits for.
TEST_F(BoardTutorialTest, ARunningStepHoldsTheComputerSeatsUntilThePressItWaitsFor) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    // The step must begin on the owner's idle turn with the pacing settled, as the draw button is
    // pressed straight afterwards.
    ASSERT_TRUE(PlayUntil([&] {
        return board->IsOwnerTurn() && board->GetGameClient()->GetState() == CLIENT_STATE_IDLE &&
               board->GetTurnPacing().IsSettled();
    }));
    TutorialManager* tutorial = TutorialManager::RunningOn(*App());
    ASSERT_NE(nullptr, tutorial);
    tutorial->AddTutorial(new WaitForDraw());
    tutorial->ActivateNextTutorial();
    EXPECT_FALSE(board->GetAIClient()->IsSwitchedOn()) << "the step plays the computer seats";
    // Called directly so that the drag setting follows the new step at once, without waiting for a
    // frame.
    board->UpdateGameUI();
    EXPECT_FALSE(board->IsMouseDragEnabled()) << "no paging while a step runs";
    EXPECT_TRUE(board->ButtonPress(BoardLayout::ID_BIG_BUTTON));
    EXPECT_EQ(nullptr, tutorial->GetActiveTutorial()) << "the press was reported and ended the step";
    EXPECT_TRUE(board->GetAIClient()->IsSwitchedOn());
}

// The step waiting for a pad on a truck hears of it only when the drawn pad went on; a full truck
// takes nothing and tells nothing.
TEST_F(BoardTutorialTest, AStepHearsOfAPadOnATruckOnlyWhenThePadWentOn) {
    struct Case {
        const char* name;
        unsigned short padsBefore;
        bool heard;
    };
    // Truck 1 first gets this many stalls. With 3 it is full and the zebra stays off; with 2 the
    // zebra becomes the third pad and the step ends.
    const Case cases[] = {
        {"a full truck", 3, false},
        {"a truck with room", 2, true},
    };
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    Board* board = TheBoard();
    ASSERT_TRUE(PlayUntil([&] {
        return board->IsOwnerTurn() && board->GetGameClient()->GetState() == CLIENT_STATE_IDLE &&
               board->GetTurnPacing().IsSettled();
    }));
    TutorialManager* tutorial = TutorialManager::RunningOn(*App());
    ASSERT_NE(nullptr, tutorial);
    // Both rows share one match, so each sets up the truck, the drawn pad and the waiting step
    // anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData& data = *board->GetGameData();
        Truck& truck = data.trucks[1];
        truck.RemoveAllPads();
        for (unsigned short s = 0; s < c.padsBefore; ++s) truck.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1), s);
        data.drawnPad = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE);
        tutorial->AddTutorial(new WaitForPadOnTruck(1));
        tutorial->ActivateNextTutorial();
        ASSERT_NE(nullptr, tutorial->GetActiveTutorial());
        TGMData<unsigned short> placed(GameMessageID::PlacePad, 1);
        // The placement is handed to the client as if it had just arrived, so no real draw or drop
        // has to come before it.
        board->GetGameClient()->HandleMsg(&placed);
        // Both rows end with 3 pads, so this count cannot tell them apart; only the step's end
        // shows whether a pad went on.
        EXPECT_EQ(3u, truck.GetUsedPadCount());
        EXPECT_EQ(c.heard, tutorial->GetActiveTutorial() == nullptr);
        // What is still waiting is dropped before the next case.
        while (tutorial->GetActiveTutorial()) tutorial->ConditionHappened(new TutorialConditionPadOnTruck(1));
    }
}

// BoardGates on its own, without a match: what it answers and where its reports go for each kind
// of host it may be handed.
enum GatesHostKind { NO_HOST, HOST_WITHOUT_GATES, REFUSING_GATES, REFUSING_MANAGER };

// A host that offers the gates it is given, or none.
class GatesHost : public AbsentHost {
public:
    TutorialGates* GetTutorialGates() const override { return gates; }
    // Left null, this is the host without gates; the test points it at the double or at the
    // manager.
    TutorialGates* gates = nullptr;
};

// Deleted exactly once, whoever it was handed to.
class CountedCondition : public TutorialCondition {
public:
    // Counts into a variable of the test, which has to outlive the condition.
    explicit CountedCondition(int& deleted) : deleted(deleted) {}
    ~CountedCondition() override { ++deleted; }
    // Matches no other condition, so reporting it should leave a waiting step as it is.
    bool CheckCondition(const TutorialCondition*) const override { return false; }

private:
    int& deleted;
};

// Every question, answered as "may the action go ahead", in the order of the Gate names.
std::vector<bool> AskEveryGate(const BoardGates& gates) {
    const Pad animal = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE);
    const Pad stall = Pad::Marketplace(MARKETPLACE_TYPE_1);
    // The two restricting questions are negated, so true means "go ahead" at each position and one
    // expected value serves the whole list.
    return {gates.BigButton(),         gates.MoneyAction(), !gates.ExpandOnly(),
            gates.TruckSelect(0),      gates.TruckDrop(0),  gates.Placement(animal, 0),
            gates.Placement(stall, 0), gates.Overview(),    !gates.PreventViewZoo()};
}

// The manager's running step closes every gate.
void CloseEveryGate(TutorialManager& manager) {
    manager.SetAllowedBigButton(false);
    manager.SetAllowedMoneyAction(false);
    // For this setting and for SetPreventViewZoo true is the closed position; the others close
    // with false.
    manager.SetAllowedExpandOnly(true);
    manager.SetAllowedTruckSelect(false);
    manager.SetAllowedTruckDrop(false);
    manager.SetAllowedAnimalPlacement(false);
    manager.SetAllowedMarketPlacement(false);
    manager.SetAllowedOverview(false);
    manager.SetPreventViewZoo(true);
}

// Without a host, or with a host that offers no gates, everything is allowed. Gates that are
// offered decide the answers, but a report goes on only when they are the manager itself.
TEST(BoardGatesAloneTest, AnswersAndReportsFollowTheGatesTheHostOffers) {
    struct Case {
        const char* name;
        GatesHostKind kind;
        bool allowed;
        // The press reaches the manager's running step and ends it.
        bool passedOn;
    };
    const Case cases[] = {
        {"no host", NO_HOST, true, false},
        {"a host without gates", HOST_WITHOUT_GATES, true, false},
        {"gates that refuse, with no manager to tell", REFUSING_GATES, false, false},
        {"the match's manager refusing", REFUSING_MANAGER, false, true},
    };
    // Host, double and manager are made anew for each row, so no closed gate or ended step carries
    // over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatesHost host;
        CountingGates refusing;
        for (int g = 0; g < GATE_COUNT; ++g) refusing.Close(static_cast<Gate>(g));
        // Every case has a manager waiting for a press; only the last one's host offers it.
        TutorialManager manager(host);
        manager.AddTutorial(new WaitForDraw());
        manager.ActivateNextTutorial();
        if (c.kind == REFUSING_GATES) host.gates = &refusing;
        if (c.kind == REFUSING_MANAGER) {
            host.gates = &manager;
            CloseEveryGate(manager);
        }
        const BoardGates gates(c.kind == NO_HOST ? nullptr : &host);

        const std::vector<bool> answers = AskEveryGate(gates);
        for (int g = 0; g < GATE_COUNT; ++g) EXPECT_EQ(c.allowed, answers[g]) << GATE_NAMES[g];
        // An enclosure number of -1 stands for the barn, which has to follow the gates just as
        // enclosure 0 does.
        EXPECT_EQ(c.allowed, gates.Placement(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE), -1)) << "barn";

        int deleted = 0;
        // Ownership passes with the call: the condition must be deleted whether or not there is a
        // manager to hear it.
        gates.Report(new CountedCondition(deleted));
        EXPECT_EQ(1, deleted) << "a report is never kept nor lost";
        ASSERT_NE(nullptr, manager.GetActiveTutorial()) << "nothing else ends the step";
        // In the last row the draw gate is closed, yet the reported press still ends the step:
        // reporting does not depend on the gate's answer. In the other three rows the step goes on
        // waiting.
        gates.ReportButtonPress(BoardLayout::ID_BIG_BUTTON);
        EXPECT_EQ(c.passedOn, manager.GetActiveTutorial() == nullptr);
    }
}

}  // namespace

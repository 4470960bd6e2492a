#include <gtest/gtest.h>

#include "board/moves/BoardMoves.h"
#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "rules/Enclosure.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "InGameFixture.h"
#include "harness/KEOSDLHarness.h"
#include "ui/KEOWidgetManager.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "rules/Player.h"
#include "board/trucks/SelectedTruck.h"
#include "rules/Truck.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialManager.h"
#include "rules/ZooRules.h"

namespace {

// A normal match of the owner and two computer seats, dealt from a fixed seed, played by the
// owner's simple policy until a pad of the taken truck fits none of its enclosures.
class BarnExplanationTest : public InGameFixture {
protected:
    TutorialManager* Tutor() const { return App()->GetTutorialManager(); }
    bool StepRuns() const { return Tutor() && Tutor()->IsTutorialActive(); }
    bool BoxShows(const char* key) const {
        TutorialBoxWidget* box = Tutor() ? Tutor()->GetTutorialBox() : nullptr;
        return box && box->IsShown() && box->GetBoxText() == SceneAssets::Text(key) &&
               box->GetContinueButton()->IsVisible();
    }
    std::vector<Pad> TakenTruck() const {
        GameData* data = TheBoard()->GetGameData();
        std::vector<Pad> pads;
        for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s)
            pads.push_back(data->GetPadFromTruck(static_cast<unsigned short>(data->selectedTruck), s));
        return pads;
    }
    bool FitsSomewhere(const Pad& pad) const {
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = TheBoard()->GetGameData()->GetPlayer(0)->zooData.GetEnclosure(e);
            if (!enclosure || !enclosure->IsActive()) continue;
            if (pad.IsAnimal() && ZooRules::TakesAnimal(*enclosure, pad)) return true;
            if (pad.IsMarketplace() && !enclosure->MarketplaceSlotsFull()) return true;
        }
        return false;
    }
    // The taken truck's slot whose pad fits no enclosure; -1 when every pad fits somewhere.
    int SlotFittingNowhere() const {
        const std::vector<Pad> pads = TakenTruck();
        for (size_t s = 0; s < pads.size(); ++s) {
            if ((pads[s].IsAnimal() || pads[s].IsMarketplace()) && !FitsSomewhere(pads[s])) return static_cast<int>(s);
        }
        return -1;
    }
    // Every seat's client is in the taken-truck state while that seat unloads; only the owner's
    // own truck can be picked up.
    bool TruckTaken() const {
        return TheBoard()->IsOwnerTurn() && TheBoard()->GetGameClient()->GetState() == CLIENT_STATE_TRUCK_TAKEN &&
               TheBoard()->GetGameData()->selectedTruck >= 0;
    }
    bool BarDown() const {
        SelectedTruck* bar = TheBoard()->GetSelectedTruck();
        return TruckTaken() && bar && bar->IsOpen() && !bar->IsMoving() &&
               TheBoard()->GetGameData()->selectedTruck >= 0;
    }
    // Picks the slot's pad up from the bar; the drag is still under way afterwards.
    void PickUp(unsigned slot) {
        const TKEOPoint<int> centre = SelectedTruck::SlotScreenCentre(slot);
        harness->Press(centre.x, centre.y);
        harness->StepFrames(2);
    }
    // Carries the pad a little and lets it go over the bar, where no field takes it.
    void PutBack(unsigned slot) {
        const TKEOPoint<int> centre = SelectedTruck::SlotScreenCentre(slot);
        harness->Move(centre.x + 20, centre.y + 10);
        harness->Move(centre.x, centre.y);
        harness->Release(centre.x, centre.y);
        harness->StepFrames(2);
    }
};

TEST_F(BarnExplanationTest, APadPickedUpThatFitsNoEnclosureExplainsTheBarnOnceAndHoldsItsPlacement) {
    // The barn is still to be explained in this match.
    ASSERT_NO_FATAL_FAILURE(StartMatch({2, 11, false}));
    ASSERT_FALSE(Setup()->GetHasSeenBarnTutorial());
    // The owner's policy places without drags, so only the pick-up below can start the pages.
    ASSERT_TRUE(PlayUntil([&] {
        return (TruckTaken() && SlotFittingNowhere() >= 0) || StepRuns() || TheBoard()->GetGameClient()->IsGameOver();
    }));
    ASSERT_FALSE(StepRuns()) << "the pages came before any pad was picked up";
    ASSERT_TRUE(TruckTaken()) << "the match ended before any pad fitted nowhere";
    ASSERT_TRUE(WaitFor([&] { return BarDown(); }));
    EXPECT_FALSE(StepRuns()) << "taking the truck explains nothing";
    const int slot = SlotFittingNowhere();
    const std::vector<Pad> waiting = TakenTruck();
    PickUp(static_cast<unsigned>(slot));
    ASSERT_TRUE(StepRuns());
    EXPECT_EQ(TUTORIAL_TYPE_ID_BARN, Tutor()->GetActiveTutorial()->GetID());
    EXPECT_NE(nullptr, keoWidgetManager->GetDraggedWidget()) << "the drag goes on";
    EXPECT_TRUE(BoxShows("Tutorial.40"));
    // Put down over the barn field, it stays on the truck: the barn is closed meanwhile.
    const TKEORect<int> barn = TheBoard()->GetLayout()->barnField->GetRectAbs();
    harness->Move(barn.x + barn.width / 2, barn.y + barn.height / 2);
    harness->Release(barn.x + barn.width / 2, barn.y + barn.height / 2);
    harness->StepFrames(2);
    // Nothing is placed meanwhile, not even into the barn.
    EXPECT_EQ(waiting, TakenTruck());
    for (int i = 0; i < 120; ++i) {
        owner.Act(*TheBoard());
        harness->StepFrames(1);
    }
    EXPECT_EQ(waiting, TakenTruck());

    for (const char* page : {"Tutorial.40", "Tutorial.41", "Tutorial.43"}) {
        ASSERT_TRUE(BoxShows(page)) << page;
        TapWidget(Tutor()->GetTutorialBox()->GetContinueButton());
        harness->Wait(100);
    }
    EXPECT_FALSE(StepRuns());
    EXPECT_TRUE(Setup()->GetHasSeenBarnTutorial());
    EXPECT_FALSE(Tutor()->GetTutorialBox()->IsVisible());

    // The pad goes into the barn, the match goes on, and the explanation never comes again.
    ASSERT_TRUE(PlayUntil([&] { return TakenTruck() != waiting || StepRuns(); }, 2000));
    EXPECT_FALSE(StepRuns());
    EXPECT_FALSE(PlayUntil([&] { return StepRuns(); }, 600));
}

// A step of its own that waits for something the table's drags never do.
class WaitForCoinButton : public TutorialBase {
public:
    WaitForCoinButton() : TutorialBase(TUTORIAL_TYPE_ID_MONEY_EXTEND, "wait for the coin button") {}
    void StartTutorial() override {
        AddTutorialCondition(new TutorialConditionButtonPress(BoardLayout::ID_COIN_BUTTON));
    }
    void OnConditionsFulfilled() override {}
};

struct PickUpCase {
    const char* name;
    // The taken truck's two pads; the third slot stays empty.
    bool firstFits;
    bool secondFits;
    // The slots picked up in turn, each put back down where no field takes it.
    std::vector<unsigned> pickUps;
    // The pick-up at which the pages come; -1 for never.
    int pagesAt;
    bool stepRuns;
    bool alreadySeen;
};

void PrintTo(const PickUpCase& c, std::ostream* out) { *out << c.name; }

// The owner takes a truck whose pads a case chooses, in a zoo where only a zebra enclosure is
// open: a zebra fits there, a flamingo nowhere.
class BarnTruckTest : public BarnExplanationTest {
protected:
    void ArrangeZoo() {
        ZooData& zoo = TheBoard()->GetGameData()->GetPlayer(0)->zooData;
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = zoo.GetEnclosure(e);
            for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s) enclosure->GetAnimalSlot(s)->Clear();
            enclosure->SetActive(e == 0);
        }
        zoo.GetEnclosure(0)->GetAnimalSlot(0)->SetUp(Zebra(), nullptr);
    }
    static Pad Zebra() { return Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE); }
    static Pad Flamingo() { return Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_MALE); }
    // An available truck with pads on the owner's idle turn, loaded with the case's two pads.
    void TakeArrangedTruck(const PickUpCase& c) {
        ASSERT_TRUE(PlayUntil([&] { return OwnerIdle() && AvailableTruckWithPads() >= 0; }));
        const unsigned short truck = static_cast<unsigned short>(AvailableTruckWithPads());
        Truck* loaded = TheBoard()->GetGameData()->GetTruck(truck);
        loaded->RemoveAllPads();
        loaded->AddPad(c.firstFits ? Zebra() : Flamingo(), 0);
        loaded->AddPad(c.secondFits ? Zebra() : Flamingo(), 1);
        ArrangeZoo();
        ASSERT_TRUE(TheBoard()->GetMoves()->TakeTruck().Send(truck));
        ASSERT_TRUE(WaitFor([&] { return BarDown(); }));
    }
    int AvailableTruckWithPads() const {
        GameData* data = TheBoard()->GetGameData();
        for (unsigned short t = 0; t < data->GetPlayerCount(); ++t) {
            const Truck* truck = data->GetTruck(t);
            if (truck && truck->available && !truck->IsEmpty()) return t;
        }
        return -1;
    }
};

class BarnPickUpTest : public BarnTruckTest, public testing::WithParamInterface<PickUpCase> {};

TEST_P(BarnPickUpTest, ThePagesComeWhenAPadThatFitsNowhereIsPickedUp) {
    const PickUpCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_NO_FATAL_FAILURE(TakeArrangedTruck(c));
    Setup()->SetHasSeenBarnTutorial(c.alreadySeen);
    if (c.stepRuns) {
        Tutor()->AddTutorial(new WaitForCoinButton());
        Tutor()->ActivateNextTutorial();
    }
    EXPECT_EQ(c.stepRuns, StepRuns()) << "taking the truck explains nothing";
    const std::vector<Pad> loaded = TakenTruck();
    for (size_t i = 0; i < c.pickUps.size(); ++i) {
        SCOPED_TRACE("pick-up " + std::to_string(i) + " of slot " + std::to_string(c.pickUps[i]));
        PickUp(c.pickUps[i]);
        ASSERT_NE(nullptr, keoWidgetManager->GetDraggedWidget()) << "the pad is under way";
        const bool pages = c.pagesAt >= 0 && static_cast<int>(i) >= c.pagesAt;
        const bool barnStep = StepRuns() && Tutor()->GetActiveTutorial()->GetID() == TUTORIAL_TYPE_ID_BARN;
        EXPECT_EQ(pages, barnStep);
        EXPECT_EQ(pages, BoxShows("Tutorial.40"));
        if (pages) {
            EXPECT_FALSE(Setup()->GetHasSeenBarnTutorial());
        }
        PutBack(c.pickUps[i]);
        EXPECT_EQ(nullptr, keoWidgetManager->GetDraggedWidget());
    }
    EXPECT_EQ(loaded, TakenTruck()) << "nothing was placed";
    if (c.stepRuns) {
        ASSERT_TRUE(StepRuns());
        EXPECT_EQ(TUTORIAL_TYPE_ID_MONEY_EXTEND, Tutor()->GetActiveTutorial()->GetID()) << "no step was queued behind";
    }
}

// A step that waits for two pads dropped into the barn, one after the other.
class WaitForTwoBarnDrops : public TutorialBase {
public:
    WaitForTwoBarnDrops() : TutorialBase(TUTORIAL_TYPE_ID_DROP_PAD, "wait for two barn drops") {}
    void StartTutorial() override {
        AddTutorialCondition(new TutorialConditionDropPad(-1, PAD_TYPE_NONE));
        AddTutorialCondition(new TutorialConditionDropPad(-1, PAD_TYPE_NONE));
    }
    void OnConditionsFulfilled() override {}
};

TEST_F(BarnTruckTest, APadDroppedIntoTheBarnIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    ASSERT_NO_FATAL_FAILURE(TakeArrangedTruck(PickUpCase{"a flamingo first", false, true, {0}, -1, false, true}));
    Tutor()->AddTutorial(new WaitForTwoBarnDrops());
    Tutor()->ActivateNextTutorial();
    PickUp(0);
    const TKEORect<int> barn = TheBoard()->GetLayout()->barnField->GetRectAbs();
    harness->Move(barn.x + barn.width / 2, barn.y + barn.height / 2);
    harness->Release(barn.x + barn.width / 2, barn.y + barn.height / 2);
    harness->StepFrames(2);
    ASSERT_FALSE(TheBoard()->GetSelectedTruck()->IsSlotDragSource(0)) << "the barn took the pad";
    ASSERT_TRUE(StepRuns());
    EXPECT_EQ(1u, Tutor()->GetActiveTutorial()->GetPendingConditionCount()) << "one drop, one report";
}

INSTANTIATE_TEST_SUITE_P(
    PickUps, BarnPickUpTest,
    testing::Values(PickUpCase{"later_pad_fits_nowhere_and_is_picked_up_first", true, false, {1}, 0, false, false},
                    PickUpCase{
                        "first_pad_fits_nowhere_but_the_fitting_one_is_picked_up", false, true, {1}, -1, false, false},
                    PickUpCase{"fitting_pad_put_back_then_the_other_picked_up", false, true, {1, 0}, 1, false, false},
                    PickUpCase{"fitting_pad_picked_up_twice", true, false, {0, 0}, -1, false, false},
                    PickUpCase{"another_step_runs", false, true, {0}, -1, true, false},
                    PickUpCase{"barn_already_explained", false, true, {0}, -1, false, true}),
    [](const testing::TestParamInfo<PickUpCase>& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/moves/BoardMoves.h"
#include "board/controls/BigButton.h"
#include "board/layout/BoardLayout.h"
#include "board/trucks/DropTargets.h"
#include "rules/Enclosure.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/match/GameClient.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "InGameFixture.h"
#include "harness/KEOSDLHarness.h"
#include "board/trucks/MarketSelectionButton.h"
#include "MouseOwner.h"
#include "ai/QAIClient.h"
#include "board/trucks/SelectedTruck.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "board/trucks/TruckButton.h"
#include "board/trucks/TruckSlotButton.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "board/zoo/WidgetZoo.h"
#include "board/zoo/ZooOverviewContainer.h"
#include "gfx/KEOSurface.h"
#include "scene/ResHelperFuctions.h"
#include "ui/KEOWidgetButton.h"
#include "board/controls/BarnButton.h"
#include "rules/ZooData.h"
#include "rules/ZooRules.h"

namespace {

const Pad MALE_ZEBRA = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE);
const Pad FEMALE_ZEBRA = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE);
const Pad ZEBRA = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE);
const Pad PANDA = Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE);
const Pad STALL = Pad::Marketplace(MARKETPLACE_TYPE_1);

ZooData NewZoo() {
    ZooData zoo;
    zoo.CreateEnclosures();
    return zoo;
}

void Fill(ZooData& zoo, int enclosure, const Pad& pad, int count) {
    Enclosure* target = zoo.GetEnclosure(enclosure);
    for (short s = 0; s < count; ++s) target->GetAnimalSlot(s)->SetUp(pad, nullptr);
}

TEST(DropOfferTest, ADraggedPadLightsExactlyTheFieldsThatTakeIt) {
    struct Case {
        const char* name;
        std::function<void(ZooData&)> rig;
        Pad pad;
        bool barnActionRuns;
        bool barn;
        bool enclosures[4];
        bool stalls[4];
        bool anyField;
    };
    const auto none = [](ZooData&) {};
    const Case cases[] = {
        {"an animal into an empty zoo", none, MALE_ZEBRA, false, true, {1, 1, 1, 0}, {0, 0, 0, 0}, true},
        {"an animal of the species or into an empty enclosure",
         [](ZooData& z) {
             Fill(z, 0, ZEBRA, 1);
             Fill(z, 1, PANDA, 1);
         },
         MALE_ZEBRA,
         false,
         true,
         {1, 0, 1, 0},
         {0, 0, 0, 0},
         true},
        {"a full enclosure of the species takes nothing more",
         [](ZooData& z) { Fill(z, 0, ZEBRA, 4); },
         MALE_ZEBRA,
         false,
         true,
         {0, 1, 1, 0},
         {0, 0, 0, 0},
         true},
        {"no enclosure left for the species: only the barn",
         [](ZooData& z) {
             Fill(z, 0, PANDA, 1);
             Fill(z, 1, PANDA, 1);
             Fill(z, 2, PANDA, 1);
         },
         MALE_ZEBRA,
         false,
         true,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         false},
        {"the extra enclosure once bought",
         [](ZooData& z) { z.AddExtraEnclosure(); },
         MALE_ZEBRA,
         false,
         true,
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         true},
        {"a barn animal bought or moved: not back into the barn",
         none,
         MALE_ZEBRA,
         true,
         false,
         {1, 1, 1, 0},
         {0, 0, 0, 0},
         true},
        {"a stall into every stall place with room", none, STALL, false, true, {0, 0, 0, 0}, {1, 1, 1, 0}, true},
        {"a stall: full stall places stay dark",
         [](ZooData& z) {
             z.GetEnclosure(1)->GetMarketplaceSlot(0)->SetUp(STALL, nullptr);
             z.GetEnclosure(0)->GetMarketplaceSlot(0)->SetUp(STALL, nullptr);
         },
         STALL,
         false,
         true,
         {0, 0, 0, 0},
         {1, 0, 1, 0},
         true},
        {"a stall into the bought extra enclosure",
         [](ZooData& z) { z.AddExtraEnclosure(); },
         STALL,
         false,
         true,
         {0, 0, 0, 0},
         {1, 1, 1, 1},
         true},
        {"a coin lights nothing", none, Pad::Coin(), false, false, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZooData zoo = NewZoo();
        c.rig(zoo);
        const DropTargets::Offer offer = DropTargets::OfferFor(zoo, c.pad, c.barnActionRuns);
        EXPECT_EQ(c.barn, offer.barn);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(c.enclosures[e], offer.enclosure[e]) << "enclosure " << e;
            EXPECT_EQ(c.stalls[e], offer.stall[e]) << "stall place " << e;
        }
        EXPECT_EQ(c.anyField, offer.AnyField());
    }
}

TEST(DropOfferTest, TheNearestFreeSlotWinsAndATieKeepsTheLowerSlot) {
    ZooData zoo = NewZoo();
    Enclosure& small = *zoo.GetEnclosure(0);
    const EnclosureSlot& first = *small.GetAnimalSlot(0);
    const EnclosureSlot& second = *small.GetAnimalSlot(1);
    // Field at the page's origin: the slot positions are the field's own coordinates.
    EXPECT_EQ(1, FieldSelectionButton::NearestFreeSlot(small, 0, 0,
                                                       TKEOPoint<int>(second.GetPosX() + 1, second.GetPosY() + 1)));
    const TKEOPoint<int> between((first.GetPosX() + second.GetPosX()) / 2, (first.GetPosY() + second.GetPosY()) / 2);
    EXPECT_EQ(0, FieldSelectionButton::NearestFreeSlot(small, 0, 0, between));
    small.GetAnimalSlot(1)->SetUp(ZEBRA, nullptr);
    EXPECT_NE(1, FieldSelectionButton::NearestFreeSlot(small, 0, 0, TKEOPoint<int>(second.GetPosX(), second.GetPosY())))
        << "a used slot is never the one asked for";
    Fill(zoo, 0, ZEBRA, 4);
    EXPECT_EQ(-1, FieldSelectionButton::NearestFreeSlot(small, 0, 0, between));
}

TEST(SelectedTruckTest, DragIdsNameTheSlotOfTheTakenTruck) {
    EXPECT_EQ(0, SelectedTruck::SlotOfDragID(503, 2));
    EXPECT_EQ(1, SelectedTruck::SlotOfDragID(504, 2));
    EXPECT_EQ(2, SelectedTruck::SlotOfDragID(507, 4));
    EXPECT_EQ(-1, SelectedTruck::SlotOfDragID(500, 0)) << "the drawn card";
    EXPECT_EQ(-1, SelectedTruck::SlotOfDragID(517, 0)) << "the barn pick";
    EXPECT_EQ(-1, SelectedTruck::SlotOfDragID(501, -1)) << "no truck taken";
}

// The real game with the owner against two computer seats; the owner acts by mouse.
class TruckTurnTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        mouse.reset(new MouseOwner(*harness));
    }
    void TearDown() override {
        mouse.reset();
        InGameFixture::TearDown();
    }

    GameClient* Client() const { return TheBoard()->GetGameClient(); }
    GameData& Shown() const { return *TheBoard()->GetGameData(); }
    SelectedTruck* Bar() const { return TheBoard()->GetSelectedTruck(); }

    // Every participant's copy of the match, the same change applied to each.
    void ForEveryCopy(const std::function<void(GameData&)>& change) {
        change(Shown());
        change(*TheBoard()->GetServer()->GetGameData());
        change(TheBoard()->GetServer()->GetRecord());
        change(TheBoard()->GetAIClient()->GetGameData());
    }
    // The owner's zoo and purse as the board and the computer client hold them, and the round as
    // the server keeps it (the server keeps no zoos; the computer seats' own moves may still be on
    // their way to the board, so only the owner is compared).
    void ExpectCopiesEqual() {
        const Player& a = Shown().players[0];
        const Player& b = TheBoard()->GetAIClient()->GetGameData().players[0];
        EXPECT_EQ(TheBoard()->GetServer()->GetGameData()->players[0].inRound, a.inRound);
        EXPECT_EQ(b.coins, a.coins);
        EXPECT_EQ(b.inRound, a.inRound);
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            const Enclosure* x = a.zooData.GetEnclosure(e);
            const Enclosure* y = b.zooData.GetEnclosure(e);
            EXPECT_EQ(y->IsActive(), x->IsActive());
            for (short s = 0; s < x->GetAnimalSlotsCount(); ++s)
                EXPECT_TRUE(*x->GetAnimalSlot(s)->GetPad() == *y->GetAnimalSlot(s)->GetPad())
                    << "enclosure " << e << " slot " << s;
            EXPECT_EQ(y->GetMarketplaceCount(), x->GetMarketplaceCount()) << "enclosure " << e;
        }
        EXPECT_EQ(b.zooData.barn.GetPadCount(), a.zooData.barn.GetPadCount());
    }

    // The owner's turn has come, shown and settled, with nothing chosen yet.
    void ReachOwnersTurn() {
        ASSERT_NO_FATAL_FAILURE(StartMatch(2));
        // No move of the owner's yet: only the computer seats play until the owner's turn rests.
        for (int i = 0; i < 6000 && !OwnersTurnAtRest(); ++i) harness->StepFrames(1);
        ASSERT_TRUE(OwnersTurnAtRest());
    }
    bool OwnersTurnAtRest() const {
        Board* board = TheBoard();
        return board->IsOwnerTurn() && Client()->GetState() == CLIENT_STATE_IDLE && !Client()->HasPendingMessage() &&
               !board->GetTurnPacing().IsSwitchPending() && board->GetTurnPacing().IsSettled() &&
               MouseOwner::ControlsAtRest(*board);
    }
    // The owner's truck 0 holds these pads in every copy.
    void RigTruck(const Pad& a, const Pad& b, const Pad& c) {
        ForEveryCopy([&](GameData& data) {
            Truck& truck = data.trucks[0];
            truck.available = true;
            truck.AddPad(a, 0);
            truck.AddPad(b, 1);
            truck.AddPad(c, 2);
        });
        TheBoard()->MessageApplied(0);
        harness->Wait(300);
    }
    void TakeTruck0() {
        TruckButton* truck = TheBoard()->GetLayout()->truckButtons[0];
        harness->Tap((truck->x + 480) / 2, truck->y + truck->GetHeight() / 2);
        ASSERT_EQ(CLIENT_STATE_TRUCK_TAKEN, Client()->GetState());
        for (int i = 0; i < 120 && (Bar()->IsMoving() || Client()->HasPendingMessage()); ++i) harness->StepFrames(1);
    }
    // Frames without any own move until the board rests.
    void Settle(int frames = 1500) {
        for (int i = 0; i < frames && !(TheBoard()->GetTurnPacing().IsSettled() && !Client()->HasPendingMessage()); ++i)
            harness->StepFrames(1);
    }
    Enclosure& OwnersEnclosure(int e) { return *Shown().players[0].zooData.GetEnclosure(e); }

    std::unique_ptr<MouseOwner> mouse;
};

TEST_F(TruckTurnTest, TakenPadsAreDraggedOntoLitFieldsAndACoupleGetsOneYoung) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ASSERT_NO_FATAL_FAILURE(RigTruck(MALE_ZEBRA, FEMALE_ZEBRA, STALL));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    ASSERT_TRUE(Bar()->IsOpen());
    for (unsigned s = 0; s < 3; ++s) EXPECT_TRUE(Bar()->IsSlotDragSource(s)) << s;

    // Picking up the male lights the three enclosures and the barn, no stall place.
    const TKEOPoint<int> from = MouseOwner::Centre(Bar()->GetSlotWidget(0));
    harness->Press(from.x, from.y);
    harness->StepFrames(1);
    BoardLayout* layout = TheBoard()->GetLayout();
    EXPECT_EQ(0, Bar()->GetDraggingSlotID());
    EXPECT_TRUE(layout->barnField->IsVisible());
    for (unsigned e = 0; e < 3; ++e) EXPECT_TRUE(layout->enclosureFields[e]->IsVisible()) << e;
    EXPECT_FALSE(layout->enclosureFields[3]->IsVisible()) << "the extra enclosure is not bought";
    for (auto* stall : layout->stallFields) EXPECT_FALSE(stall->IsVisible());
    // Over the small enclosure, next to its slot 2: the field remembers that slot.
    const EnclosureSlot& aim = *OwnersEnclosure(0).GetAnimalSlot(2);
    harness->Move(aim.GetPosX() + 2, aim.GetPosY() + 2);
    harness->StepFrames(1);
    EXPECT_EQ(2, layout->enclosureFields[0]->GetHoveredSlot());
    EXPECT_EQ(2, TheBoard()->GetDropTargets()->GetCheckedDesiredSlotIDforAnimalPlacement(0));
    harness->Release(aim.GetPosX() + 2, aim.GetPosY() + 2);
    harness->StepFrames(1);
    EXPECT_FALSE(Bar()->IsSlotShown(0)) << "the dropped pad leaves the bar";
    EXPECT_FALSE(layout->enclosureFields[0]->IsVisible()) << "the fields go out with the drag";
    Settle();
    EXPECT_TRUE(*OwnersEnclosure(0).GetAnimalSlot(2)->GetPad() == MALE_ZEBRA) << "the slot under the finger";

    ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), 1));
    ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), 2));
    EXPECT_FALSE(Bar()->IsOpen()) << "the empty bar slides out";
    Settle();
    EXPECT_FALSE(Shown().players[0].inRound) << "the emptied truck ends the owner's round";
    harness->Wait(3000);
    Settle();

    const Enclosure& small = OwnersEnclosure(0);
    EXPECT_EQ(3, small.GetAnimalCount()) << "the couple and their young";
    EXPECT_EQ(0u, ZooRules::CouplesCount(small)) << "the parents lost their gender";
    int young = 0;
    for (short s = 0; s < small.GetAnimalSlotsCount(); ++s) young += small.GetAnimalSlot(s)->GetPad()->animalChild;
    EXPECT_EQ(1, young) << "one young animal for one couple";
    EXPECT_EQ(1, small.GetMarketplaceCount());
    EXPECT_EQ(3u + 1u, TheBoard()->GetZooPages()[0]->GetShownCount()) << "three animals and the stall as sprites";
    ExpectCopiesEqual();
}

// Each truck taken in a round keeps its taken mark, and tells its slots, until the next round
// takes every mark off.
TEST_F(TruckTurnTest, ATakenTruckIsMarkedUntilTheNextRound) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    const std::vector<TruckButton*>& trucks = TheBoard()->GetLayout()->truckButtons;
    ASSERT_EQ(3u, trucks.size());
    for (TruckButton* truck : trucks) EXPECT_FALSE(truck->IsSelected());
    // Every truck full of coins: each bar empties itself, and the computer seats can only take
    // the trucks left.
    ForEveryCopy([](GameData& data) {
        for (unsigned t = 1; t < 3; ++t) {
            for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) data.trucks[t].AddPad(Pad::Coin(), s);
        }
    });
    ASSERT_NO_FATAL_FAILURE(RigTruck(Pad::Coin(), Pad::Coin(), Pad::Coin()));
    harness->Tap((trucks[0]->x + 480) / 2, trucks[0]->y + trucks[0]->GetHeight() / 2);
    ASSERT_EQ(CLIENT_STATE_TRUCK_TAKEN, Client()->GetState());
    EXPECT_TRUE(trucks[0]->IsSelected());
    for (TruckSlotButton* slot : trucks[0]->slotButtons) EXPECT_TRUE(slot->truckUpdated);
    EXPECT_FALSE(trucks[1]->IsSelected());
    EXPECT_FALSE(trucks[2]->IsSelected());

    // The computer seats take the other two, and those are marked as well.
    const auto marked = [&] {
        int count = 0;
        for (TruckButton* truck : trucks) count += truck->IsSelected() ? 1 : 0;
        return count;
    };
    int mostMarked = 0;
    const auto newRound = [&] {
        mostMarked = std::max(mostMarked, marked());
        return mostMarked == 3 && Shown().players[0].inRound;
    };
    ASSERT_TRUE(WaitFor(newRound, 30000)) << "the round never ended";
    EXPECT_EQ(0, marked()) << "the new round takes the marks off";
    for (TruckButton* truck : trucks) {
        for (TruckSlotButton* slot : truck->slotButtons) EXPECT_FALSE(slot->IsSelected());
    }
    // The next truck the owner takes is marked again.
    for (int i = 0; i < 20000 && !OwnersTurnAtRest(); ++i) harness->StepFrames(1);
    ASSERT_TRUE(OwnersTurnAtRest());
    ASSERT_NO_FATAL_FAILURE(RigTruck(Pad::Coin(), Pad::Coin(), Pad::Coin()));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    EXPECT_TRUE(trucks[0]->IsSelected());
}

TEST_F(TruckTurnTest, AFullEnclosurePaysOnceAndTheCoinsFlyWithTheirRightFigures) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ForEveryCopy([](GameData& data) { Fill(*data.GetPlayersZooData(0), 0, ZEBRA, 3); });
    const unsigned before = Shown().players[0].coins;
    ASSERT_NO_FATAL_FAILURE(RigTruck(Pad::Coin(), Pad::Coin(), ZEBRA));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    // The two coins fly together from the figure held when the truck was taken.
    UIEventCoinsToPlayer* flight = nullptr;
    for (int i = 0; i < 120 && !flight; ++i) {
        for (int id = 1; id < 3000 && !flight; ++id)
            flight = dynamic_cast<UIEventCoinsToPlayer*>(Events()->GetEvent(id));
        if (!flight) harness->StepFrames(1);
    }
    ASSERT_NE(nullptr, flight);
    EXPECT_EQ(std::to_string(before) + "x", flight->GetShownCount());
    EXPECT_NE(nullptr, flight->GetCoin(1));
    EXPECT_EQ(nullptr, flight->GetCoin(2));
    ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), 2));
    Settle();
    EXPECT_FALSE(Shown().players[0].inRound);
    harness->Wait(2500);
    Settle();
    EXPECT_EQ(4, OwnersEnclosure(0).GetAnimalCount());
    EXPECT_TRUE(OwnersEnclosure(0).coinsGiven);
    EXPECT_EQ(before + 2 + 1, Shown().players[0].coins) << "two truck coins and one for the full enclosure";
    ExpectCopiesEqual();
}

TEST_F(TruckTurnTest, AStallIntoAFullEnclosurePaysNothingMore) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ForEveryCopy([](GameData& data) { Fill(*data.GetPlayersZooData(0), 0, ZEBRA, 3); });
    const unsigned before = Shown().players[0].coins;
    ASSERT_NO_FATAL_FAILURE(RigTruck(ZEBRA, STALL, Pad()));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), 0));
    Settle();
    ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), 1));
    Settle();
    harness->Wait(2500);
    Settle();
    EXPECT_EQ(1, OwnersEnclosure(0).GetMarketplaceCount()) << "the stall went to the first stall place lit";
    EXPECT_EQ(before + 1, Shown().players[0].coins);
    ExpectCopiesEqual();
}

TEST_F(TruckTurnTest, ADropOutsideEveryFieldKeepsThePadAndARefusedFieldSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ForEveryCopy([](GameData& data) {
        Fill(*data.GetPlayersZooData(0), 0, PANDA, 1);
        Fill(*data.GetPlayersZooData(0), 1, PANDA, 1);
    });
    ASSERT_NO_FATAL_FAILURE(RigTruck(MALE_ZEBRA, Pad(), Pad()));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    const TKEOPoint<int> from = MouseOwner::Centre(Bar()->GetSlotWidget(0));
    // Released over the pandas' enclosure, which is not lit for a zebra.
    const EnclosureSlot& pandas = *OwnersEnclosure(0).GetAnimalSlot(1);
    harness->Drag(from.x, from.y, pandas.GetPosX() + 2, pandas.GetPosY() + 2, 300);
    Settle(200);
    EXPECT_TRUE(Bar()->IsSlotDragSource(0)) << "the pad stays on the bar";
    EXPECT_EQ(1, OwnersEnclosure(0).GetAnimalCount());
    EXPECT_TRUE(Shown().trucks[0].GetPad(0)->IsAnimal());
    EXPECT_EQ(CLIENT_STATE_TRUCK_TAKEN, Client()->GetState());
    // A drop handed to a field directly: the drawn card and a pad already sent never count.
    EXPECT_FALSE(TheBoard()->GetDropTargets()->Drop(BoardLayout::ID_BARN_FIELD, 500));
    ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), 0));
    EXPECT_FALSE(TheBoard()->GetDropTargets()->Drop(BoardLayout::ID_BARN_FIELD, SelectedTruck::DRAG_ID_FIRST));
    Settle();
    harness->Wait(2000);
    Settle();
    EXPECT_EQ(1, OwnersEnclosure(2).GetAnimalCount()) << "the zebra took the first lit enclosure";
    EXPECT_EQ(0, Shown().players[0].zooData.barn.GetPadCount()) << "and was sent once";
    ExpectCopiesEqual();
}

TEST_F(TruckTurnTest, TheDrawnCardOverAFieldInTheFirstRoundNeverEndsTheRound) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ASSERT_EQ(-1, Shown().selectedTruck) << "no truck taken yet in this match";
    // Nothing of the taken truck may answer a drop that is no truck pad.
    for (unsigned field :
         {BoardLayout::ID_BARN_FIELD, BoardLayout::ID_ENCLOSURE_FIELD_FIRST, BoardLayout::ID_STALL_FIELD_FIRST})
        EXPECT_FALSE(TheBoard()->GetDropTargets()->Drop(field, 500));
    TheBoard()->UpdateSelectedTruckStatus();
    harness->Wait(500);
    EXPECT_TRUE(Shown().players[0].inRound);
    EXPECT_TRUE(TheBoard()->GetServer()->GetGameData()->players[0].inRound);
    EXPECT_EQ(CLIENT_STATE_IDLE, Client()->GetState());
    EXPECT_FALSE(Bar()->IsOpen());
}

TEST_F(TruckTurnTest, APlacementNamingAUsedSlotTakesTheLowestFreeSlotEverywhere) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ForEveryCopy([](GameData& data) { Fill(*data.GetPlayersZooData(0), 0, ZEBRA, 2); });
    ASSERT_NO_FATAL_FAILURE(RigTruck(ZEBRA, Pad(), Pad()));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    // A placement that a race has made stale: it names slot 0, which is used.
    ASSERT_TRUE(TheBoard()->GetMoves()->PlacePad().Send(0, 0, 0));
    Settle();
    harness->Wait(2000);
    Settle();
    const Enclosure& small = OwnersEnclosure(0);
    EXPECT_EQ(3, small.GetAnimalCount()) << "no animal overwritten, none lost";
    EXPECT_TRUE(*small.GetAnimalSlot(2)->GetPad() == ZEBRA);
    EXPECT_EQ(0, Shown().players[0].zooData.barn.GetPadCount());
    EXPECT_EQ(3u, TheBoard()->GetZooPages()[0]->GetShownCount());
    EXPECT_FALSE(Bar()->IsOpen()) << "the bar follows a placement it did not send";
    ExpectCopiesEqual();
}

}  // namespace

namespace {

TEST_F(TruckTurnTest, ABoughtExtraEnclosureFadesInAfterItsDelayAndThenShowsItsSlots) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    WidgetZoo* page = TheBoard()->GetZooPages()[0];
    EXPECT_FALSE(page->IsExtraEnclosureUnlocked());
    ForEveryCopy([](GameData& data) { data.GetPlayersZooData(0)->AddExtraEnclosure(); });
    TheBoard()->MessageApplied(0);
    ASSERT_TRUE(page->IsExtraEnclosureFading());
    harness->Wait(WidgetZoo::EXTRA_FADE_DELAY_MS - 200);
    EXPECT_TRUE(page->IsExtraEnclosureFading());
    EXPECT_FLOAT_EQ(0.0f, page->GetExtraEnclosureOpacity()) << "nothing shows during the delay";
    harness->Wait(450);
    EXPECT_GT(page->GetExtraEnclosureOpacity(), 0.0f);
    EXPECT_LT(page->GetExtraEnclosureOpacity(), 1.0f);
    // A pause holds the fade where it is.
    App()->SetGameState(GAME_STATE_PAUSED);
    const float held = page->GetExtraEnclosureOpacity();
    harness->Wait(1000);
    EXPECT_FLOAT_EQ(held, page->GetExtraEnclosureOpacity());
    App()->SetGameState(GAME_STATE_GAME);
    harness->Wait(WidgetZoo::EXTRA_FADE_MS);
    EXPECT_FALSE(page->IsExtraEnclosureFading());
    EXPECT_TRUE(page->IsExtraEnclosureUnlocked());
}

// The barn icons show the first five pads of the barn in its order; a refill without a zoo keeps
// what they show.
TEST_F(TruckTurnTest, TheBarnIconsShowTheBarnsFirstPadsAndARefillWithoutAZooKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    auto* barn = dynamic_cast<BarnButton*>(TheBoard()->GetZooPages()[0]->GetBarnButton());
    ASSERT_NE(nullptr, barn);
    ZooData zoo;
    for (int i = 0; i < BarnButton::ICON_COUNT; ++i)
        zoo.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE));
    zoo.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    zoo.barn.AddPad(Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_MALE));
    barn->UpdateBarnInfo(&zoo);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "refilled from the zoo" : "refilled without a zoo");
        EXPECT_EQ(ANIMAL_TYPE_FLAMINGO, barn->GetIcon(0).animalType);
        for (int i = 1; i < BarnButton::ICON_COUNT; ++i) EXPECT_EQ(ANIMAL_TYPE_ZEBRA, barn->GetIcon(i).animalType);
        barn->UpdateBarnInfo(nullptr);
    }
    barn->UpdateBarnInfo(&TheBoard()->GetGameData()->GetPlayer(0)->zooData);
}

TEST_F(TruckTurnTest, ThePagesBarnButtonOpensTheBarnOnlyOnTheOwnersTurn) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    WidgetZoo* page = TheBoard()->GetZooPages()[0];
    KEOWidgetButton* barn = page->GetBarnButton();
    // Not while the pages slide.
    TheBoard()->ViewZoo(1, false);
    EXPECT_FALSE(page->ButtonPress(WidgetZoo::BARN_BUTTON_ID));
    TheBoard()->ViewZoo(0, true);
    harness->Wait(600);
    TapWidget(barn);
    harness->Wait(600);
    EXPECT_TRUE(keoMenuManager->IsOpen("Barn"));
}

}  // namespace

// Whoever unloads a taken truck, the draw pile and the trucks on offer make way for it; once the
// truck is emptied the trucks come back until the next turn.
TEST_F(TruckTurnTest, TheClientStateFollowsTheTakenTruckAndTheControlsMakeWayForIt) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        CLIENT_STATE state;
        // The trucks on offer make way; the draw pile stays away until the next turn.
        bool trucksAway;
    };
    const auto owners = [&] {
        ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
        ASSERT_NO_FATAL_FAILURE(RigTruck(MALE_ZEBRA, STALL, PANDA));
        ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    };
    const auto emptied = [&] {
        for (unsigned s = 0; s < 3; ++s) ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), s)) << s;
        EXPECT_FALSE(Bar()->IsOpen());
    };
    const auto computers = [&] {
        const auto computerTakes = [&] {
            return !TheBoard()->IsOwnerTurn() && Client()->GetPendingID() == GameMessageID::GetTruck;
        };
        ASSERT_TRUE(WaitFor(computerTakes, 30000)) << "no computer seat took a truck";
        ASSERT_TRUE(WaitFor([&] { return !Client()->HasPendingMessage(); }, 300));
    };
    const Case cases[] = {
        {"the owner's taken truck", owners, CLIENT_STATE_TRUCK_TAKEN, true},
        {"the owner's truck emptied", emptied, CLIENT_STATE_TRUCK_EMPTY, false},
        {"a computer seat's taken truck", computers, CLIENT_STATE_TRUCK_TAKEN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.reach());
        EXPECT_EQ(c.state, Client()->GetState());
        // The controls slide for half a second.
        harness->StepFrames(35);
        EXPECT_EQ(c.state, Client()->GetState());
        BoardLayout* layout = TheBoard()->GetLayout();
        EXPECT_EQ(490, layout->bigButton->x);
        int trucksOnOffer = 0;
        for (unsigned t = 0; t < layout->truckButtons.size(); ++t) {
            const bool away = layout->truckButtons[t]->x >= 480;
            if (c.trucksAway) {
                EXPECT_TRUE(away) << "truck " << t;
            }
            trucksOnOffer += away ? 0 : 1;
        }
        if (!c.trucksAway) {
            EXPECT_GT(trucksOnOffer, 0) << "the trucks come back";
        }
    }
}

// A truck of coins only: the coins fly, the bar closes by itself, and only then is the truck
// reported emptied and the next turn let in.
TEST_F(TruckTurnTest, ATruckOfCoinsOnlyEndsTheTurnOnceItsBarHasClosed) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ASSERT_NO_FATAL_FAILURE(RigTruck(Pad::Coin(), Pad::Coin(), Pad::Coin()));
    const unsigned answers = TheBoard()->GetTurnPacing().GetAnswersSent();
    TruckButton* truck = TheBoard()->GetLayout()->truckButtons[0];
    harness->Tap((truck->x + 480) / 2, truck->y + truck->GetHeight() / 2);
    ASSERT_EQ(CLIENT_STATE_TRUCK_TAKEN, Client()->GetState());
    const GameData& server = *TheBoard()->GetServer()->GetGameData();
    int flightID = -1;
    int landed = -1;
    int closed = -1;
    int reported = -1;
    int answered = -1;
    for (int frame = 0; frame < 900 && answered < 0; ++frame) {
        harness->StepFrames(1);
        for (int id = 1; flightID < 0 && id < 3000; ++id) {
            if (dynamic_cast<UIEventCoinsToPlayer*>(Events()->GetEvent(id))) flightID = id;
        }
        if (flightID >= 0 && landed < 0 && !Events()->GetEvent(flightID)) landed = frame;
        if (closed < 0 && !Bar()->IsOpen()) {
            closed = frame;
            EXPECT_EQ(CLIENT_STATE_TRUCK_EMPTY, Client()->GetState()) << "emptied as the bar closes";
        }
        if (closed < 0) {
            EXPECT_EQ(CLIENT_STATE_TRUCK_TAKEN, Client()->GetState()) << "frame " << frame;
        }
        if (reported < 0 && !server.players[0].inRound) reported = frame;
        if (TheBoard()->GetTurnPacing().GetAnswersSent() != answers) answered = frame;
    }
    ASSERT_GE(flightID, 0) << "the coins never flew";
    ASSERT_GE(landed, 0);
    ASSERT_GE(closed, 0) << "the bar never closed";
    ASSERT_GE(reported, 0) << "the truck was never reported emptied";
    ASSERT_GE(answered, 0) << "the next turn never came";
    // The bar slides in (300 ms), the coins leave and the bar waits 200 updates before it closes.
    EXPECT_GE(closed, 18 + SelectedTruck::HIDE_COUNTDOWN_UPDATES - 2);
    EXPECT_GE(reported, closed) << "the truck is reported only when its bar has closed";
    EXPECT_GT(answered, reported);
    EXPECT_GT(answered, landed) << "the next turn waits for the coins to land";
}

// A couple's young animal stays hidden until the parents' hearts are over, and the parents keep
// the sprites they stand as.
TEST_F(TruckTurnTest, AYoungAnimalAppearsAfterItsDelayAndItsParentsStayAsTheyStand) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ForEveryCopy([](GameData& data) { Fill(*data.GetPlayersZooData(0), 1, MALE_ZEBRA, 1); });
    ASSERT_NO_FATAL_FAILURE(RigTruck(FEMALE_ZEBRA, Pad::Coin(), Pad::Coin()));
    WidgetZoo* page = TheBoard()->GetZooPages()[0];
    SpriteBase* father = page->GetShownSprite(1, 0, false);
    ASSERT_NE(nullptr, father);
    const unsigned fatherID = father->GetID();
    const unsigned madeBefore = page->GetSpriteManager()->GetNextID();
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    const EnclosureSlot& aim = *OwnersEnclosure(1).GetAnimalSlot(3);
    const TKEOPoint<int> from = MouseOwner::Centre(Bar()->GetSlotWidget(0));
    harness->Drag(from.x, from.y, aim.GetPosX() + 2, aim.GetPosY() + 2, 300);
    int made = -1;
    int shown = -1;
    SpriteBase* young = nullptr;
    for (int frame = 0; frame < 400 && shown < 0; ++frame) {
        harness->StepFrames(1);
        for (short s = 0; !young && s < OwnersEnclosure(1).GetAnimalSlotsCount(); ++s) {
            Pad pad;
            SpriteBase* sprite = page->GetShownSprite(1, s, false, &pad);
            if (sprite && pad.animalChild) {
                young = sprite;
                made = frame;
            }
        }
        if (young && young->IsVisible()) shown = frame;
    }
    ASSERT_NE(nullptr, young) << "no young animal";
    ASSERT_GE(shown, 0) << "the young animal never appeared";
    // 1550 ms are 93 frames.
    EXPECT_GE(shown - made, 92);
    EXPECT_LE(shown - made, 95);
    EXPECT_EQ(father, page->GetShownSprite(1, 0, false)) << "the father keeps his sprite";
    EXPECT_EQ(fatherID, father->GetID());
    EXPECT_EQ(madeBefore + 2, page->GetSpriteManager()->GetNextID()) << "only the mother and the young are made";
}

// A zoo page's figures: the stalls stand 20 px up and left of their place, the animals are drawn
// in the order of their slots through the zoo, and only the page in view is heard.
TEST_F(TruckTurnTest, APagesFiguresStandAtTheirPlacesInSlotOrderAndOnlyThePageInViewIsHeard) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ForEveryCopy([](GameData& data) {
        ZooData& owners = *data.GetPlayersZooData(0);
        Fill(owners, 2, ZEBRA, 3);
        Fill(owners, 0, PANDA, 2);
        owners.GetEnclosure(1)->GetMarketplaceSlot(0)->SetUp(STALL, nullptr);
        Fill(*data.GetPlayersZooData(1), 0, PANDA, 1);
    });
    TheBoard()->MessageApplied(0);
    WidgetZoo* page = TheBoard()->GetZooPages()[0];
    const EnclosureSlot& place = *OwnersEnclosure(1).GetMarketplaceSlot(0);
    SpriteBase* stall = page->GetShownSprite(1, 0, true);
    ASSERT_NE(nullptr, stall);
    EXPECT_DOUBLE_EQ(place.GetPosX() - 20, stall->GetPosX());
    EXPECT_DOUBLE_EQ(place.GetPosY() - 20, stall->GetPosY());
    // The animals of the small enclosure come before those of the large one, whatever their height.
    std::vector<int> drawnSlots;
    for (SpriteBase* sprite : page->GetSpriteManager()->GetDrawList()) {
        for (int e : {0, 2}) {
            for (short s = 0; s < OwnersEnclosure(e).GetAnimalSlotsCount(); ++s) {
                if (page->GetShownSprite(e, s, false) != sprite) continue;
                EXPECT_EQ(static_cast<unsigned>(OwnersEnclosure(e).GetAnimalSlot(s)->GetSlotID()),
                          sprite->GetDrawOderID());
                drawnSlots.push_back(OwnersEnclosure(e).GetAnimalSlot(s)->GetSlotID());
            }
        }
    }
    ASSERT_EQ(5u, drawnSlots.size());
    EXPECT_TRUE(std::is_sorted(drawnSlots.begin(), drawnSlots.end()));
    EXPECT_TRUE(page->GetShownSprite(2, 0, false)->GetSoundsEnabledFlag()) << "the page in view";
    SpriteBase* elsewhere = TheBoard()->GetZooPages()[1]->GetShownSprite(0, 0, false);
    ASSERT_NE(nullptr, elsewhere);
    EXPECT_FALSE(elsewhere->GetSoundsEnabledFlag()) << "a page out of view";
}

// At the start of the owner's turn a truck press is the owner's, also on an empty truck, which
// takes nothing; a truck with pads is taken and turns the board to the owner's own zoo.
TEST_F(TruckTurnTest, ATruckPressAtTheStartOfTheTurnIsTakenAndViewsTheOwnersZoo) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    Board* board = TheBoard();
    ASSERT_TRUE(Shown().trucks[1].IsEmpty());
    EXPECT_TRUE(board->ButtonPress(BoardLayout::ID_TRUCK_FIRST + 1)) << "an empty truck";
    EXPECT_EQ(CLIENT_STATE_IDLE, Client()->GetState());
    EXPECT_TRUE(Client()->IsFinished()) << "nothing was sent";
    ASSERT_NO_FATAL_FAILURE(RigTruck(MALE_ZEBRA, STALL, PANDA));
    board->ViewZoo(2, true);
    ASSERT_TRUE(WaitFor([&] { return !board->GetPageContainer()->IsMoving(); }, 60));
    ASSERT_EQ(2, board->GetViewedZoo());
    EXPECT_TRUE(board->ButtonPress(BoardLayout::ID_TRUCK_FIRST)) << "a truck with pads";
    EXPECT_EQ(CLIENT_STATE_TRUCK_TAKEN, Client()->GetState());
    EXPECT_EQ(0, board->GetViewedZoo()) << "the owner's own zoo";
    ASSERT_TRUE(WaitFor([&] { return !board->IsViewPending() && !board->GetPageContainer()->IsMoving(); }, 120));
    EXPECT_EQ(0, board->GetPageContainer()->x);
}

namespace {

// Where the bar draws each pad's picture when it is down: the slots stand at x 43, 88 and 133 of
// the bar, 5 px below its top edge.
TKEORect<int> PadPictureOnScreen(unsigned slot, const Pad& pad) {
    const int slotX[] = {43, 88, 133};
    Pad drawn = pad;
    const KEOSurface* image = GetMediumSurface(drawn);
    if (!image) return TKEORect<int>(0, 0, 0, 0);
    return TKEORect<int>(SelectedTruck::BAR_X + slotX[slot], SelectedTruck::SHOWN_Y + 5,
                         static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight()));
}

// The corners, the edges and the inside of a rectangle, every few pixels.
std::vector<TKEOPoint<int>> PointsOf(const TKEORect<int>& r) {
    std::vector<int> xs;
    std::vector<int> ys;
    for (int x = r.x; x < r.x + r.width - 1; x += 4) xs.push_back(x);
    xs.push_back(r.x + r.width - 1);
    for (int y = r.y; y < r.y + r.height - 1; y += 4) ys.push_back(y);
    ys.push_back(r.y + r.height - 1);
    xs.push_back(r.x + r.width / 2);
    ys.push_back(r.y + r.height / 2);
    std::vector<TKEOPoint<int>> points;
    for (int x : xs) {
        for (int y : ys) points.push_back(TKEOPoint<int>(x, y));
    }
    return points;
}

// A press anywhere on a pad's picture lifts that pad, also where the zoo overview's handle hangs
// over the middle slot; the finger then goes off sideways and lets go where, without a pad, its
// path would be a swipe to the next zoo. The pages stay on the owner's zoo and the pad stays.
TEST_F(TruckTurnTest, APressAnywhereOnAPadOfTheBarLiftsThatPadAndNeverTurnsThePages) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ASSERT_NO_FATAL_FAILURE(RigTruck(MALE_ZEBRA, STALL, PANDA));
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    for (int i = 0; i < 60 && Bar()->IsMoving(); ++i) harness->StepFrames(1);
    Board* board = TheBoard();
    const std::vector<Pad> pads = {MALE_ZEBRA, STALL, PANDA};
    for (unsigned s = 0; s < SelectedTruck::SLOT_COUNT; ++s) {
        const TKEORect<int> picture = PadPictureOnScreen(s, pads[s]);
        ASSERT_GT(picture.width, 0) << "slot " << s;
        const KEOSurface* slotPicture = Bar()->GetSlotSurface(s);
        ASSERT_NE(nullptr, slotPicture);
        EXPECT_LE(picture.width, static_cast<int>(slotPicture->GetWidth())) << "the pad is drawn whole, slot " << s;
        EXPECT_LE(picture.height, static_cast<int>(slotPicture->GetHeight())) << "the pad is drawn whole, slot " << s;
        for (const TKEOPoint<int>& p : PointsOf(picture)) {
            SCOPED_TRACE("slot " + std::to_string(s) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
            harness->Press(p.x, p.y);
            harness->StepFrames(1);
            EXPECT_EQ(static_cast<int>(s), Bar()->GetDraggingSlotID()) << "the pad is lifted";
            harness->Move(p.x - 80, p.y + 10);
            harness->StepFrames(1);
            harness->Move(p.x - 160, p.y);
            harness->StepFrames(1);
            harness->Release(p.x - 160, p.y);
            harness->StepFrames(1);
            EXPECT_EQ(-1, Bar()->GetDraggingSlotID());
            ASSERT_EQ(0, board->GetViewedZoo()) << "the pages turned";
            ASSERT_FALSE(board->GetPageContainer()->IsMoving()) << "the pages moved";
            ASSERT_EQ(0, board->GetPageContainer()->x);
            ASSERT_TRUE(Bar()->IsSlotDragSource(s)) << "a pad let go beside every field stays in its slot";
        }
    }
    EXPECT_TRUE(Client()->IsFinished()) << "nothing was placed";
    EXPECT_EQ(pads[1], Shown().GetPadFromTruck(0, 1));
}

// While the taken truck's pads wait, the overview's handle takes no press and rolls nothing down:
// a press where it hangs over the middle slot lifts that slot's pad. Once the truck is emptied
// the handle rolls the blind down again.
TEST_F(TruckTurnTest, TheOverviewHandleStandsAsideWhilePadsWaitAndRollsTheBlindDownOnceTheTruckIsEmpty) {
    ASSERT_NO_FATAL_FAILURE(ReachOwnersTurn());
    ASSERT_NO_FATAL_FAILURE(RigTruck(MALE_ZEBRA, STALL, PANDA));
    ZooOverviewContainer* blind = TheBoard()->GetZooOverview();
    KEOWidgetButton* handle = blind->GetHandle();
    const TKEORect<int> onScreen = handle->GetRectAbs();
    ASSERT_EQ((std::vector<int>{228, 0, 24, 27}),
              (std::vector<int>{onScreen.x, onScreen.y, onScreen.width, onScreen.height}));
    EXPECT_FALSE(handle->GetDisabled());
    ASSERT_NO_FATAL_FAILURE(TakeTruck0());
    EXPECT_TRUE(handle->GetDisabled()) << "the handle stands aside while pads wait";
    EXPECT_FALSE(blind->ButtonPress(ZooOverviewContainer::HANDLE_ID)) << "a press that reaches it goes on to the bar";
    const auto parked = [&] { return blind->y == -ZooOverviewContainer::HEIGHT && !blind->GetOverview(); };

    // The handle's strip above the bar: a tap and a quick swipe down from there roll nothing.
    harness->Tap(240, 1);
    harness->Wait(700);
    EXPECT_TRUE(parked()) << "a tap of the handle";
    harness->Drag(240, 1, 240, 200, 300);
    harness->Wait(700);
    EXPECT_TRUE(parked()) << "a swipe down from the handle";
    // Where the handle hangs over the middle slot, the press lifts the middle pad.
    harness->Press(240, 12);
    harness->StepFrames(1);
    EXPECT_EQ(1, Bar()->GetDraggingSlotID());
    harness->Release(240, 12);
    harness->StepFrames(1);
    EXPECT_TRUE(parked());
    EXPECT_TRUE(Bar()->IsSlotDragSource(1));

    for (unsigned s = 0; s < SelectedTruck::SLOT_COUNT; ++s) ASSERT_TRUE(mouse->UnloadSlot(*TheBoard(), s)) << s;
    ASSERT_FALSE(Bar()->IsOpen());
    ASSERT_TRUE(WaitFor([&] { return !handle->GetDisabled(); }, 5)) << "the handle comes back with the empty truck";
    harness->Tap(240, 12);
    harness->Wait(700);
    EXPECT_EQ(0, blind->y);
    EXPECT_NE(nullptr, blind->GetOverview()) << "the handle rolls the blind down again";
}

}  // namespace

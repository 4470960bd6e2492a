#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/controls/BigButton.h"
#include "board/layout/BoardLayout.h"
#include "rules/GameData.h"
#include "InGameFixture.h"
#include "core/KEOMemory.h"
#include "scene/SceneHost.h"
#include "SoundRecordingHost.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "board/trucks/SelectedTruck.h"
#include "board/trucks/TruckButton.h"
#include "board/events/UIEventAIBigButton.h"
#include "board/events/UIEventAITruckUnload.h"

namespace {

// The flights of another player's moves, each run in a manager of its own over the running board,
// frame by frame on the game clock.
class ComputerMoveEventTest : public InGameFixture {
protected:
    void TearDown() override {
        manager.DeleteAllUIEvents();
        manager.GetSpriteManager()->RemoveAllInstances();
        InGameFixture::TearDown();
    }
    unsigned Now() const { return SceneHost::SharedGameClock(); }
    void Frame() {
        harness->StepFrames(1);
        manager.UpdateUIEvents();
    }
    // The effects played by the flights, in order.
    std::vector<std::string>& heard() { return eventHost.sounds; }

    SoundRecordingHost eventHost;
    UIEventManager manager{eventHost};
};

// The card rests on the big button for 200 ms, flies in a bow to the truck while it turns once and
// shrinks to 0.7 until 800 ms, rests there and is gone after 1000 ms; the drop sounds at once.
TEST_F(ComputerMoveEventTest, TheDrawnCardFliesFromTheBigButtonToTheTruck) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    const unsigned short truck = 1;
    const int truckY = TheBoard()->GetLayout()->truckButtons[truck]->GetPosAbs().y - 11;
    TheBoard()->UncoverPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE));
    heard().clear();
    auto* move = KEONEW UIEventAIBigButton(truck, TheBoard()->GetLayout());
    const int id = manager.AddEvent(move);
    manager.UpdateUIEvents();
    const unsigned start = Now();
    SpriteBase* card = move->GetCard();
    ASSERT_NE(nullptr, card);
    // The card as the button shows it, with its gender mark.
    ASSERT_EQ(1u, card->GetSurfaces().size());
    EXPECT_EQ(TheBoard()->GetLayout()->bigButton->GetCardSurface(), card->GetSurfaces()[0]);
    EXPECT_EQ(std::vector<std::string>{"SFX_02_Drop_Card"}, heard());
    bool bowed = false;
    while (manager.GetEvent(id)) {
        const unsigned t = Now() - start;
        SCOPED_TRACE(t);
        if (t <= UIEventAIBigButton::MOVE_DELAY_MS) {
            EXPECT_EQ(410, card->GetPosX());
            EXPECT_EQ(249, card->GetPosY());
            EXPECT_DOUBLE_EQ(1.0, card->GetScaleFactor());
        } else if (t > UIEventAIBigButton::MOVE_END_MS + 20) {
            EXPECT_EQ(440, card->GetPosX());
            EXPECT_EQ(truckY, card->GetPosY());
            EXPECT_NEAR(0.7, card->GetScaleFactor(), 1e-9);
        } else {
            // The bow bends the path towards the left of the straight line.
            const double f = (card->GetPosY() - 249) / static_cast<double>(truckY - 249);
            if (f > 0.2 && f < 0.8 && card->GetPosX() < 410 + 30 * f - 20) bowed = true;
        }
        ASSERT_LE(t, UIEventAIBigButton::LIFETIME_MS + 20) << "the card outlived its flight";
        Frame();
    }
    EXPECT_TRUE(bowed);
    EXPECT_GT(Now() - start, UIEventAIBigButton::LIFETIME_MS);
}

// An unloaded pad flies after 100 ms and takes 1250 ms in all; a pad for the barn always flies to
// the barn's corner, and nothing plays.
TEST_F(ComputerMoveEventTest, AnUnloadedPadForTheBarnFliesToItsCornerInItsTime) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    GameData& data = *TheBoard()->GetGameData();
    const int16_t taken = data.selectedTruck;
    Truck* truck = data.GetTruck(1);
    const Truck kept = *truck;
    data.selectedTruck = 1;
    truck->RemoveAllPads();
    truck->AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE), 2);
    auto* move = KEONEW UIEventAITruckUnload(2, -1, 4, false, TheBoard()->GetSelectedTruck(), &data);
    const int id = manager.AddEvent(move);
    manager.UpdateUIEvents();
    *truck = kept;
    data.selectedTruck = taken;
    const unsigned start = Now();
    SpriteBase* icon = move->GetIcon();
    ASSERT_NE(nullptr, icon);
    const double x0 = icon->GetPosX(), y0 = icon->GetPosY();
    while (manager.GetEvent(id)) {
        const unsigned t = Now() - start;
        SCOPED_TRACE(t);
        if (t <= UIEventAITruckUnload::MOVE_DELAY_MS) {
            EXPECT_EQ(x0, icon->GetPosX());
            EXPECT_EQ(y0, icon->GetPosY());
        } else if (t > UIEventAITruckUnload::MOVE_END_MS + 20) {
            EXPECT_EQ(UIEventAITruckUnload::BARN_CORNER.x, icon->GetPosX());
            EXPECT_EQ(UIEventAITruckUnload::BARN_CORNER.y, icon->GetPosY());
        }
        ASSERT_LE(t, UIEventAITruckUnload::LIFETIME_MS + 20);
        Frame();
    }
    EXPECT_GT(Now() - start, UIEventAITruckUnload::LIFETIME_MS);
    EXPECT_TRUE(heard().empty());
}

// A computer seat unloads its truck in a real match: each pad takes off from its own slot of the
// taken truck's bar, with the bar's picture of it, and the bar stops showing it from the first
// frame of the flight, so the pad is never seen twice.
TEST_F(ComputerMoveEventTest, AComputerSeatsPadTakesOffFromItsSlotInTheBar) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    struct TakeOff {
        TKEOPoint<int> at;
        TKEOPoint<int> bar;
        bool samePicture;
        bool slotShown;
    };
    std::map<unsigned short, TakeOff> firstFrames;
    std::set<int> seen;
    SelectedTruck* bar = TheBoard()->GetSelectedTruck();
    const bool allSlots = PlayUntil(
        [&] {
            for (QUIEvent* event : Events()->GetEvents()) {
                auto* unload = dynamic_cast<UIEventAITruckUnload*>(event);
                if (!unload || !unload->GetIcon() || !seen.insert(unload->GetID()).second) continue;
                SpriteBase* icon = unload->GetIcon();
                const unsigned short slot = unload->GetTruckSlot();
                const bool samePicture =
                    icon->GetSurfaces().size() == 1 && icon->GetSurfaces()[0] == bar->GetSlotSurface(slot);
                firstFrames.emplace(
                    slot, TakeOff{TKEOPoint<int>(static_cast<int>(icon->GetPosX()), static_cast<int>(icon->GetPosY())),
                                  bar->GetPosAbs(), samePicture, bar->IsSlotShown(slot)});
            }
            return firstFrames.size() == SelectedTruck::SLOT_COUNT;
        },
        60000);
    ASSERT_TRUE(allSlots) << firstFrames.size() << " of the bar's slots were seen to take off";
    for (unsigned short slot = 0; slot < SelectedTruck::SLOT_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        const TakeOff& takeOff = firstFrames.at(slot);
        EXPECT_EQ(takeOff.bar.x + 43 + 45 * slot, takeOff.at.x);
        EXPECT_EQ(takeOff.bar.y + 5, takeOff.at.y);
        EXPECT_EQ(static_cast<int>(SelectedTruck::SHOWN_Y), takeOff.bar.y)
            << "the bar stands down while it is unloaded";
        EXPECT_TRUE(takeOff.samePicture);
        EXPECT_FALSE(takeOff.slotShown);
    }
}

// An animal lands on the raw position of its slot in the player's zoo; without the flag the bar
// keeps showing the pad (the tutorial's demonstration).
TEST_F(ComputerMoveEventTest, AnUnloadedAnimalLandsOnItsSlot) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    GameData& data = *TheBoard()->GetGameData();
    const int16_t taken = data.selectedTruck;
    Truck* truck = data.GetTruck(1);
    const Truck kept = *truck;
    data.selectedTruck = 1;
    truck->RemoveAllPads();
    truck->AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE), 0);
    SelectedTruck* bar = TheBoard()->GetSelectedTruck();
    bar->SetPadImage(0, *truck->GetPad(0));
    const EnclosureSlot* target = data.GetCurrentPlayer()->zooData.GetEnclosure(1)->GetAnimalSlot(3);
    auto* move = KEONEW UIEventAITruckUnload(0, 1, 3, false, bar, &data);
    const int id = manager.AddEvent(move);
    manager.UpdateUIEvents();
    *truck = kept;
    data.selectedTruck = taken;
    SpriteBase* icon = move->GetIcon();
    ASSERT_NE(nullptr, icon);
    EXPECT_TRUE(bar->IsSlotShown(0));
    double x = 0, y = 0;
    while (manager.GetEvent(id)) {
        x = icon->GetPosX();
        y = icon->GetPosY();
        Frame();
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(target->GetPosX()), x);
    EXPECT_DOUBLE_EQ(static_cast<double>(target->GetPosY()), y);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "board/layout/BoardLayout.h"
#include "EventTimelineFixture.h"
#include "rules/GameData.h"
#include "HeadlessGL.h"
#include "InGameFixture.h"
#include "core/KEOMemory.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneAssets.h"
#include "board/events/UIEventBubble.h"

namespace {

class BubbleTimelineTest : public EventTimelineFixture {};

// One cycle: the small bubble at once, the medium one at 250 ms, the large one with the icon at
// 500 ms, the end at 1000 ms. A thinking bubble cancelled during a cycle still shows it whole.
TEST_F(BubbleTimelineTest, TheBubblesGrowOneAfterTheOtherAndACancelEndsTheRunningCycle) {
    const struct {
        unsigned at;
        bool medium, large, alive;
    } timeline[] = {
        {0, false, false, true}, {249, false, false, true}, {250, true, false, true},    {499, true, false, true},
        {500, true, true, true}, {999, true, true, true},   {1000, false, false, false},
    };
    GameData data;
    for (int type : {UIEventBubble::DRAW, UIEventBubble::THINKING}) {
        SCOPED_TRACE(type);
        manager.DeleteAllUIEvents();
        At(0);
        auto* bubble = KEONEW UIEventBubble(type, &data);
        const int id = Start(bubble);
        RunTo(100);
        bubble->Cancel();
        for (const auto& step : timeline) {
            SCOPED_TRACE(step.at);
            RunTo(step.at);
            QUIEvent* running = manager.GetEvent(id);
            ASSERT_EQ(step.alive, running != nullptr);
            if (!running) break;
            EXPECT_EQ(step.medium, bubble->IsMediumShown());
            EXPECT_EQ(step.large, bubble->IsLargeShown());
        }
    }
}

class BubbleLayoutTest : public InGameFixture {
protected:
    // A bubble made while the seat is on turn; the turn is given back afterwards.
    UIEventBubble* BubbleFor(unsigned short seat, int type) {
        GameData& data = *TheBoard()->GetGameData();
        const uint16_t current = data.currentPlayer;
        data.currentPlayer = seat;
        auto* bubble = KEONEW UIEventBubble(type, &data, TheBoard()->GetLayout()->playerDisplay);
        data.currentPlayer = current;
        return bubble;
    }
};

// Beside the card of the player on turn: the upper two cards grow their bubbles downwards from a
// shared top edge, the lower ones upwards from a shared bottom edge; the icon sits in the middle
// of the large bubble.
TEST_F(BubbleLayoutTest, TheBubblesStandBesideTheCardOfThePlayerOnTurn) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(4));
    KEOSurface* small = SceneAssets::Image("bubble_small");
    KEOSurface* medium = SceneAssets::Image("bubble_medium");
    KEOSurface* large = SceneAssets::Image("bubble_large");
    KEOSurface* icon = SceneAssets::Image("moneyaction_icon_expand");
    ASSERT_TRUE(small && medium && large && icon);
    const int sw = static_cast<int>(small->GetWidth()), sh = static_cast<int>(small->GetHeight());
    const int mw = static_cast<int>(medium->GetWidth()), mh = static_cast<int>(medium->GetHeight());
    const int lh = static_cast<int>(large->GetHeight());
    for (unsigned short seat = 0; seat < 5; ++seat) {
        SCOPED_TRACE(seat);
        UIEventBubble* bubble = BubbleFor(seat, UIEventBubble::EXPAND);
        const int y = 52 * seat + 63 / 2 - sh / 2;
        EXPECT_EQ(TKEOPoint<int>(50, y), bubble->GetSmallPosition());
        if (seat <= 1) {
            EXPECT_EQ(TKEOPoint<int>(50 + sw, y), bubble->GetMediumPosition());
            EXPECT_EQ(TKEOPoint<int>(50 + sw + mw, y), bubble->GetLargePosition());
        } else {
            EXPECT_EQ(TKEOPoint<int>(50 + sw, y + sh - mh), bubble->GetMediumPosition());
            EXPECT_EQ(TKEOPoint<int>(50 + sw + mw, y + sh - lh), bubble->GetLargePosition());
        }
        const TKEOPoint<int> l = bubble->GetLargePosition();
        EXPECT_EQ(icon, bubble->GetIcon());
        EXPECT_EQ(TKEOPoint<int>(l.x + static_cast<int>(large->GetWidth() - icon->GetWidth()) / 2,
                                 l.y + static_cast<int>(large->GetHeight() - icon->GetHeight()) / 2),
                  bubble->GetIconPosition());
        delete bubble;
    }
}

// A bubble waiting for its first update (queued with a delay, or added after the events' update
// of the frame) already shows its small bubble, and nothing more.
TEST_F(BubbleLayoutTest, TheSmallBubbleShowsBeforeTheCycleStarts) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    ASSERT_NE(nullptr, renderer);
    KEOSurface* small = SceneAssets::Image("bubble_small");
    ASSERT_NE(nullptr, small);
    UIEventBubble* bubble = BubbleFor(0, UIEventBubble::EXPAND);
    KEOSurface* canvas = renderer->CreateSurface(480, 320, 32, true);
    ASSERT_NE(nullptr, canvas);
    KEOGraphics* g = canvas->GetGraphics();
    ASSERT_NE(nullptr, g);
    bubble->DrawBeforeSprites(g);
    delete g;
    const std::vector<unsigned char> drawn = ReadSurfacePixels(canvas);
    const std::vector<unsigned char> picture = ReadSurfacePixels(small);
    renderer->FreeSurface(canvas);
    const TKEOPoint<int> at = bubble->GetSmallPosition();
    const TKEOPoint<int> large = bubble->GetLargePosition();
    delete bubble;
    const int w = static_cast<int>(small->GetWidth()), h = static_cast<int>(small->GetHeight());
    int covered = 0, shown = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (PixelAt(picture, w, x, y).a < 255) continue;
            ++covered;
            if (PixelAt(drawn, 480, at.x + x, at.y + y).a > 0) ++shown;
        }
    }
    ASSERT_GT(covered, 0);
    EXPECT_EQ(covered, shown) << "the small bubble is drawn whole";
    KEOSurface* big = SceneAssets::Image("bubble_large");
    ASSERT_NE(nullptr, big);
    const std::vector<unsigned char> bigPicture = ReadSurfacePixels(big);
    const int bw = static_cast<int>(big->GetWidth()), bh = static_cast<int>(big->GetHeight());
    int bigShown = 0;
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            if (PixelAt(bigPicture, bw, x, y).a == 255 && PixelAt(drawn, 480, large.x + x, large.y + y).a > 0)
                ++bigShown;
        }
    }
    EXPECT_EQ(0, bigShown) << "the large bubble waits for its time";
}

// The truck bubble shows the pads still on the truck being taken side by side, whichever slots
// they stand in.
TEST_F(BubbleLayoutTest, TheTruckBubbleShowsThePadsOfTheTakenTruckPacked) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(2));
    GameData& data = *TheBoard()->GetGameData();
    const int16_t taken = data.selectedTruck;
    Truck* truck = data.GetTruck(0);
    ASSERT_NE(nullptr, truck);
    const Truck kept = *truck;
    data.selectedTruck = 0;
    const Pad camel = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
    const Pad stall = Pad::Marketplace(MARKETPLACE_TYPE_3);
    auto iconOf = [&](std::vector<Pad> slots) {
        truck->RemoveAllPads();
        for (unsigned short s = 0; s < slots.size(); ++s) {
            if (!slots[s].IsNone()) truck->AddPad(slots[s], s);
        }
        auto* bubble = KEONEW UIEventBubble(UIEventBubble::TRUCK, &data);
        std::vector<unsigned char> pixels = ReadSurfacePixels(bubble->GetIcon());
        delete bubble;
        return pixels;
    };
    const std::vector<unsigned char> empty = iconOf({});
    const std::vector<unsigned char> front = iconOf({camel, stall, Pad()});
    const std::vector<unsigned char> gap = iconOf({Pad(), camel, stall});
    *truck = kept;
    data.selectedTruck = taken;
    ASSERT_FALSE(empty.empty()) << "no icon was composed";
    EXPECT_NE(empty, front) << "the pads are drawn onto the truck";
    EXPECT_EQ(front, gap) << "an emptied slot leaves no gap";
}

}  // namespace

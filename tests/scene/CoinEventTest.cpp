/*
 * Runs the coin events against the virtual clock and checks what a player would see and hear: the
 * count text, coin positions, scale, sounds and the number of sprites left. A test creates an
 * event with KEONEW and hands it to the manager, either through Start or AddEvent. RunTo then
 * moves time to a chosen moment and the event's getters are read. The manager deletes an event
 * once it ends, so a raw event or coin pointer may be read only while GetEvent still finds the id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventTimelineFixture.h"
#include "core/KEOMemory.h"
#include "scene/SpriteBase.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "scene/UIEventMoneyChange.h"
#include "scene/UIEventRemoveMoney.h"

namespace {

class CoinEventTest : public EventTimelineFixture {};

// Counts exact matches, so a sound played once per coin can be told from one played once per
// event.
int Count(const std::vector<std::string>& list, const std::string& id) {
    int n = 0;
    for (const std::string& s : list) n += s == id ? 1 : 0;
    return n;
}

// One coin won at (200, 100) by the player of the third card: it rests, hops down and left,
// flies to the card's coin and the count changes only once it has landed.
TEST_F(CoinEventTest, CoinsToAPlayerRestHopFlyAndChangeTheCountWhenTheyLand) {
    // The third card has index 2, and its count goes from 4 to 5. Two of the three start points
    // are (0, 0) and stand for no coin.
    auto* e = KEONEW UIEventCoinsToPlayer(2, 4, 5, false, TKEOPoint<int>(200, 100), TKEOPoint<int>(0, 0),
                                          TKEOPoint<int>(0, 0), Sprites());
    EXPECT_EQ(1u, SpriteCount()) << "only start points other than (0, 0) make coins";
    // The id is kept because e dangles once the event has ended; later checks ask the manager for
    // the id instead.
    const int id = Start(e);
    SpriteBase* coin = e->GetCoin(0);
    ASSERT_NE(nullptr, coin);
    // Each row is one moment. The hop moves the coin by (-30, +60), from (200, 100) to (170, 160),
    // and the text stays at "4x" through the flight.
    const struct {
        unsigned at;
        int state;
        const char* count;
        // A negative x marks a moment in flight, where only state and count are checked.
        double x;
        double y;
    } timeline[] = {
        {400, UIEventCoinsToPlayer::STATE_RESTING, "4x", 200, 100},
        {1000, UIEventCoinsToPlayer::STATE_HOPPING, "4x", 170, 160},
        {1600, UIEventCoinsToPlayer::STATE_FLYING, "4x", -1, -1},
        {1700, UIEventCoinsToPlayer::STATE_LANDED, "5x", 55, 112},
    };
    for (const auto& step : timeline) {
        RunTo(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(step.state, e->GetState());
        EXPECT_EQ(step.count, e->GetShownCount());
        if (step.x < 0) continue;  // under way
        EXPECT_NEAR(step.x, coin->GetPosX(), 1.0);
        EXPECT_NEAR(step.y, coin->GetPosY(), 1.0);
    }
    EXPECT_EQ(std::vector<std::string>{"SFX_25_coin_pickup"}, sounds());
    // The checks at 3130 and 3150 bracket the end within 20 ms. After the second one neither e nor
    // coin may be used.
    RunTo(3130);
    EXPECT_NE(nullptr, manager.GetEvent(id)) << "the coins rest on the card for 1500 ms";
    RunTo(3150);
    EXPECT_EQ(nullptr, manager.GetEvent(id));
    EXPECT_EQ(0u, SpriteCount());
}

TEST_F(CoinEventTest, ScaledInCoinsGrowWhileTheyHopAndHopsStayOnScreen) {
    // The first two start points make coins 0 and 1, and the flag set to true makes them start at
    // half size. Their y values are chosen so that a 60 pixel hop would end off the screen: 290 +
    // 60 = 350 is held at 310, and -100 + 60 = -40 is held at 10.
    auto* e = KEONEW UIEventCoinsToPlayer(0, 0, 2, true, TKEOPoint<int>(100, 290), TKEOPoint<int>(120, -100),
                                          TKEOPoint<int>(0, 0), Sprites());
    Start(e);
    SpriteBase* low = e->GetCoin(0);
    SpriteBase* high = e->GetCoin(1);
    ASSERT_TRUE(low && high);
    const struct {
        unsigned at;
        double scale;
    } timeline[] = {{0, 0.5}, {500, 0.5}, {650, 0.75}, {900, 1.0}};
    // The scale stays at 0.5 until about 500 ms, is half way at 650 and must stop at 1.0 instead
    // of growing on.
    for (const auto& step : timeline) {
        RunTo(step.at);
        EXPECT_NEAR(step.scale, low->GetScaleFactor(), 0.03) << "at " << step.at;
    }
    RunTo(1100);
    EXPECT_NEAR(310, low->GetPosY(), 1.0) << "a hop below the screen ends at its bottom";
    EXPECT_NEAR(10, high->GetPosY(), 1.0) << "a hop above the screen ends at its top";
}

// The price of a money action: the count blinks, drops as each coin leaves (the last coin
// first), and every coin rises and falls with a trail of shrinking coin particles.
TEST_F(CoinEventTest, MoneyToTheBankDropsTheCountOnceForEachCoinLeaving) {
    // Coins leave 200 ms apart and coin 1 goes last, at 700 ms. With three coins, coin 3 leaves at
    // 300 and coin 2 at 500; a single coin is coin 1, so its only drop comes at 700.
    const struct {
        int count;
        std::vector<unsigned> drops;
    } cases[] = {{3, {300, 500, 700}}, {1, {700}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The sound list carries over from the case before and would spoil the count of spend
        // sounds.
        sounds().clear();
        auto* e = KEONEW UIEventRemoveMoney(1, 5, c.count, Sprites());
        EXPECT_EQ(static_cast<size_t>(c.count), SpriteCount());
        const int id = Start(e);
        // The clock runs on between the cases, so times are taken relative to this start.
        const unsigned start = Elapsed();
        std::vector<unsigned> drops;
        int shown = 5;
        bool blinked = false;
        int maxParticles = 0;
        // The 5000 ms limit turns an event that never ends into a failed check instead of an
        // endless loop.
        while (manager.GetEvent(id) && Elapsed() - start < 5000) {
            RunTo(Elapsed() + FRAME_MS);
            // RunTo may have deleted e in this very frame, so the manager is asked again before e
            // is read.
            if (!manager.GetEvent(id)) break;  // ended and deleted
            if (!e->IsCountShown()) blinked = true;
            // A drop is noted once per change. Two coins leaving in one frame would give one entry
            // and fail the size check below.
            if (e->GetShownCoins() != shown) {
                shown = e->GetShownCoins();
                drops.push_back(Elapsed() - start);
            }
            // Particles come and go, so the peak is kept rather than the number at the end.
            maxParticles = std::max(maxParticles, ParticleEngine::getInstance()->GetActiveCount());
        }
        const unsigned end = Elapsed() - start;
        // Stops the test on a mismatch, since the loop below indexes c.drops by the size of drops.
        ASSERT_EQ(c.drops.size(), drops.size());
        for (size_t i = 0; i < drops.size(); ++i) EXPECT_NEAR(c.drops[i], drops[i], FRAME_MS);
        EXPECT_EQ(5 - c.count, shown);
        EXPECT_TRUE(blinked);
        EXPECT_EQ(c.count, Count(sounds(), "SFX_41_Spend_Coin"));
        EXPECT_GT(maxParticles, 0) << "the leaving coins leave a trail";
        // Coin 1 leaves at 700 ms, rises 700 ms and falls 1000 ms; each state change waits a frame.
        EXPECT_NEAR(2400, end, 8 * FRAME_MS) << "the event ends when its last coin is gone";
        RunTo(Elapsed() + FRAME_MS);
        EXPECT_EQ(0u, SpriteCount());
    }
}

TEST_F(CoinEventTest, MoneyFromOnePlayerToAnotherBlinksMovesAndFades) {
    // Player 0 pays 1 of 6 coins to player 4, who has 2, so the texts go from "6x" to "5x" and
    // from "2x" to "3x".
    auto* e = KEONEW UIEventMoneyChange(0, 6, 4, 2, 1, Sprites());
    SpriteBase* coin = e->GetCoin();
    ASSERT_NE(nullptr, coin);
    // Read before Start, so it is the constructor that must place the coin.
    EXPECT_DOUBLE_EQ(8, coin->GetPosY()) << "the coin starts on the payer's card";
    const int id = Start(e);
    // The payer blinks before its count drops, and the receiver's count has already risen while it
    // blinks. The fade is half done at 3700 and the event is gone just after 4000.
    const struct {
        unsigned at;
        const char* payer;
        const char* receiver;
        bool payerBlinking;
        bool receiverBlinking;
        double opacity;
    } timeline[] = {
        {300, "6x", "2x", false, false, 1.0},  {900, "6x", "2x", true, false, 1.0},
        {1500, "5x", "2x", false, false, 1.0}, {2500, "5x", "3x", false, true, 1.0},
        {3700, "5x", "3x", false, false, 0.5},
    };
    for (const auto& step : timeline) {
        RunTo(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(step.payer, e->GetPayerText());
        EXPECT_EQ(step.receiver, e->GetReceiverText());
        EXPECT_EQ(step.payerBlinking, e->IsPayerBlinking());
        EXPECT_EQ(step.receiverBlinking, e->IsReceiverBlinking());
        EXPECT_NEAR(step.opacity, e->GetOpacity(), 0.03);
    }
    EXPECT_EQ((std::vector<std::string>{"SFX_41_Spend_Coin", "SFX_25_coin_pickup"}), sounds());
    RunTo(4000);
    EXPECT_NE(nullptr, manager.GetEvent(id));
    RunTo(4010);
    EXPECT_EQ(nullptr, manager.GetEvent(id));
    EXPECT_EQ(0u, SpriteCount());
}

// Quitting a match mid-payment deletes the coin events early; their coins must go with them
// instead of staying in the event sprites, which the menus draw as well.
TEST_F(CoinEventTest, CoinEventsDeletedEarlyTakeTheirCoinsWithThem) {
    // A runFor of 0 deletes the events before their first update; 1200 ms catches them in the
    // middle of their run.
    const struct {
        const char* name;
        unsigned runFor;
    } moments[] = {{"waiting", 0}, {"under way", 1200}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        manager.AddEvent(KEONEW UIEventRemoveMoney(0, 3, 3, Sprites()));
        manager.AddEvent(KEONEW UIEventMoneyChange(0, 3, 1, 1, 1, Sprites()));
        // With its delay of 500 ms this event is still waiting in the first case and has been
        // started in the second, so deletion is checked for both.
        manager.AddEvent(KEONEW UIEventCoinsToPlayer(0, 0, 3, false, TKEOPoint<int>(1, 1), TKEOPoint<int>(2, 2),
                                                     TKEOPoint<int>(3, 3), Sprites()),
                         500);
        // Three coins to the bank, one between players and three won: 3 + 1 + 3 = 7, with the
        // delayed event's coins already made.
        EXPECT_EQ(7u, SpriteCount());
        if (m.runFor) RunTo(Elapsed() + m.runFor);
        manager.DeleteAllUIEvents();
        RunTo(Elapsed() + FRAME_MS);
        EXPECT_EQ(0u, SpriteCount());
    }
}

// Made without sprites, the coins are made as their event joins the manager, in its sprites,
// delayed or not; until then the event shows none.
TEST_F(CoinEventTest, CoinEventsMadeWithoutSpritesMakeTheirCoinsAsTheyJoin) {
    auto* bank = KEONEW UIEventRemoveMoney(0, 3, 2);
    auto* swap = KEONEW UIEventMoneyChange(0, 3, 1, 1, 1);
    // The middle point is (0, 0), so this event adds two coins, taking the total from 3 to 5.
    auto* won =
        KEONEW UIEventCoinsToPlayer(0, 0, 3, true, TKEOPoint<int>(1, 1), TKEOPoint<int>(0, 0), TKEOPoint<int>(3, 3));
    EXPECT_EQ(0u, SpriteCount());
    EXPECT_EQ(nullptr, bank->GetCoin(0));
    manager.AddEvent(bank);
    EXPECT_EQ(2u, SpriteCount());
    manager.AddEvent(swap, 500);
    EXPECT_EQ(3u, SpriteCount());
    EXPECT_NE(nullptr, swap->GetCoin());
    manager.AddEvent(won);
    EXPECT_EQ(5u, SpriteCount()) << "a coin for each start point other than (0, 0)";
    // Coins keep the index of their start point: the third point's coin is number 2 though only
    // two were made.
    ASSERT_NE(nullptr, won->GetCoin(2));
    EXPECT_DOUBLE_EQ(0.5, won->GetCoin(2)->GetScaleFactor());
    manager.DeleteAllUIEvents();
    RunTo(Elapsed() + FRAME_MS);
    EXPECT_EQ(0u, SpriteCount());
}

}  // namespace

/*
 * Checks the computer players' tally of the deck: for each kind of pad an initial count, a count
 * left and a probability, and beside them a list of the species that can still be drawn. The tally
 * is one shared object, so each test builds it anew for its number of players and TearDown deletes
 * it. When a pad is drawn, the new deck size is set first and the pad added second, since the
 * probability of its kind is worked out from that size. The last test holds the tally against the
 * deck that a real server deals.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "rules/Deck.h"
#include "rules/GameServer.h"
#include "core/KEORandom.h"
#include "ai/QAIStatistics.h"
#include "rules/QGameSetup.h"

namespace {

class QAIStatisticsTest : public ::testing::Test {
protected:
    void TearDown() override { QAIStatistics::DeleteSharedStatistics(); }
    // Deletes the old object first so that no counts carry over. A reference returned earlier
    // dangles after the next call, so a test must be done with one before it asks for another.
    QAIStatistics& Fresh(unsigned short players) {
        QAIStatistics::DeleteSharedStatistics();
        QAIStatistics::SharedStatistics()->Initialize(players);
        return *QAIStatistics::SharedStatistics();
    }
};

Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_NONE) { return Pad::Animal(species, gender); }

}  // namespace

TEST_F(QAIStatisticsTest, StartsFromTheStandardDeck) {
    QAIStatistics& three = Fresh(3);
    EXPECT_EQ(three.GetPadCount(), 90);
    // Six species in three genders each, four kinds of stall and the coin.
    EXPECT_EQ(three.GetAllPadStats().size(), 18u + 4u + 1u);
    ASSERT_EQ(three.GetAvailablePads().size(), 6u);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(three.GetAvailablePads()[s - 1], Animal(static_cast<ANIMAL_TYPE>(s)));
    // Without a gender the whole species counts: 7 plain animals, 2 males and 2 females make 11.
    // With a gender only that entry counts, here 2.
    EXPECT_FLOAT_EQ(three.ProbabilityAnimal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE), 11.0f / 90.0f);
    EXPECT_FLOAT_EQ(three.ProbabilityAnimal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_MALE), 2.0f / 90.0f);
    // No type given means the stalls of all four types together, 4 × 3 = 12.
    EXPECT_FLOAT_EQ(three.ProbabilityMarketplace(MARKETPLACE_TYPE_NONE), 12.0f / 90.0f);
    EXPECT_FLOAT_EQ(three.ProbabilityPad(Pad::Coin()), 12.0f / 90.0f);
    // The zebra is not among the six species of a game for three, and an empty pad has no entry;
    // both give 0 and not an error.
    EXPECT_FLOAT_EQ(three.ProbabilityAnimal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE), 0.0f);
    EXPECT_FLOAT_EQ(three.ProbabilityPad(Pad()), 0.0f);

    QAIStatistics& five = Fresh(5);
    // Two more species of 11 pads each: 90 + 22 = 112.
    EXPECT_EQ(five.GetPadCount(), 112);
    EXPECT_EQ(five.GetAvailablePads().size(), 8u);
}

TEST_F(QAIStatisticsTest, DrawsCountDownTheirOwnKind) {
    QAIStatistics& stats = Fresh(3);
    // Six of the seven plain camels go, so one is left and the species stays in the list; the
    // seventh draw below removes it.
    for (int i = 0; i < 6; ++i) stats.AddDrawnPad(Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_EQ(stats.GetAvailablePads().size(), 6u);
    stats.SetPadCount(80);
    stats.AddDrawnPad(Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_EQ(stats.GetDeckCount(Animal(ANIMAL_TYPE_CAMEL)), 0);
    EXPECT_EQ(stats.GetAvailablePads().size(), 5u) << "the species leaves although males and females are left";
    EXPECT_EQ(stats.GetDeckCount(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE)), 2);

    stats.SetPadCount(79);
    stats.AddDrawnPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    stats.AddDrawnPad(Pad::Coin());
    EXPECT_EQ(stats.GetAvailablePads().size(), 5u);
    // One of three stalls is gone and 79 pads are left, hence 2/79. Type 1 was not drawn and still
    // shows 3/90 from the start.
    EXPECT_FLOAT_EQ(stats.GetPadStats(Pad::Marketplace(MARKETPLACE_TYPE_2))->probability, 2.0f / 79.0f);
    EXPECT_FLOAT_EQ(stats.GetPadStats(Pad::Marketplace(MARKETPLACE_TYPE_1))->probability, 3.0f / 90.0f)
        << "other kinds keep the probability of their last change";
    EXPECT_EQ(stats.GetDeckCount(Pad::Coin()), 11);

    EXPECT_EQ(stats.GetDeckCount(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE, true)), 0);
    EXPECT_EQ(stats.GetDeckCount(Pad::Animal(ANIMAL_TYPE_NONE, ANIMAL_GENDER_NONE)), 0);
}

TEST_F(QAIStatisticsTest, NeverCountsBelowZero) {
    QAIStatistics& stats = Fresh(3);
    // Three draws use up this type; the fourth must leave the count at 0.
    for (int i = 0; i < 3; ++i) stats.AddDrawnPad(Pad::Marketplace(MARKETPLACE_TYPE_4));
    stats.AddDrawnPad(Pad::Marketplace(MARKETPLACE_TYPE_4));
    EXPECT_EQ(stats.GetDeckCount(Pad::Marketplace(MARKETPLACE_TYPE_4)), 0);
    EXPECT_FLOAT_EQ(stats.ProbabilityMarketplace(MARKETPLACE_TYPE_4), 0.0f);
}

TEST_F(QAIStatisticsTest, MatchesTheRealDeck) {
    for (unsigned short players = 3; players <= 5; ++players) {
        QGameSetup setup(false);
        for (unsigned short seat = 0; seat < 5; ++seat)
            setup.SetPlayerState(seat, seat < players ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
        // A fixed seed for each number of players makes the shuffle the same in every run.
        KEO_RandomSeed(players);
        GameServer server(&setup);
        server.Init(players);
        QAIStatistics& stats = Fresh(players);
        ASSERT_EQ(stats.GetPadCount(), server.GetDeck()->Size()) << players;

        std::map<int, int> realCounts;
        unsigned matched = 0;
        for (const QAIPadStatistics& entry : stats.GetAllPadStats()) {
            int count = 0;
            for (const Pad& pad : server.GetDeck()->GetPads()) count += pad == entry.pad;
            EXPECT_EQ(entry.initialCount, count) << players << " players, kind " << entry.pad.type << "/"
                                                 << entry.pad.animalType << "/" << entry.pad.animalGender;
            // Summing the matches shows that the entries cover the deck: a pad without an entry
            // would leave the sum below the deck size.
            matched += static_cast<unsigned>(count);
        }
        EXPECT_EQ(matched, server.GetDeck()->Size()) << "every pad of the deck has its entry";

        // Drawing the whole deck empties every count and the available list.
        Deck* deck = server.GetDeck();
        while (deck->Size() > 0) {
            const Pad drawn = deck->DrawFirst();
            // The size is read after the draw, so the last pad is added with a pad count of 0, and
            // its count must still reach 0.
            stats.SetPadCount(deck->Size());
            stats.AddDrawnPad(drawn);
        }
        for (const QAIPadStatistics& entry : stats.GetAllPadStats()) EXPECT_EQ(entry.countLeft, 0) << players;
        EXPECT_TRUE(stats.GetAvailablePads().empty()) << players;
    }
}

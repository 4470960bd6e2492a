/*
 * Checks how single goals of the computer player judge a game position, and how those judgements
 * become the value of a whole state. Tests arrange the fixture's `data`, call Evaluate for seat 0
 * and then read Score and Priority. Truck goals also depend on scores stored in the seat's record,
 * so EvaluateTrucks has to run once the trucks are loaded. The engine's EvaluateState and
 * EvaluateDelta are tested with lists of goals, and QAI::EvaluatePad with single pads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AIEngineFixture.h"
#include "ai/QAIAvoidSameAnimalsGoal.h"
#include "ai/QAIBestTruckGoal.h"
#include "ai/QAICleanBarnGoal.h"
#include "ai/QAICollectCoinsGoal.h"
#include "ai/QAIEmptyTruckGoal.h"
#include "ai/QAIExpandZooGoal.h"
#include "ai/QAIFillEnclosureGoal.h"
#include "ai/QAIFillFromBarnGoal.h"
#include "ai/QAIHopefulDrawGoal.h"
#include "ai/QAINoGiftsGoal.h"
#include "ai/QAIPlaceBestGoal.h"
#include "ai/QAISecureEnclosure4Goal.h"
#include "ai/QAISecureEnclosureExtraGoal.h"

using aitest::Animal;
using aitest::PutAnimals;
using aitest::PutOnTruck;

namespace {

class QAIGoalTest : public AIEngineFixture {
protected:
    // Whether the goal applies to the fixture's data for seat 0, and its score × priority.
    std::pair<bool, float> Measure(QAIGoal& goal) {
        // Score is read only after Evaluate returned true. A goal that does not apply is reported
        // as 0, the same number as an applying goal worth 0, so callers have to compare the flag
        // as well.
        const bool applies = goal.Evaluate(&engine, Record(0), data);
        return std::make_pair(applies, applies ? goal.Score() * goal.Priority() : 0.0f);
    }
};

}  // namespace

// Expected values are written as score times priority. Three camels in four slots score 4, times
// 1.3 gives 5.2; four score 5, plus 1 while the coins are still to be given.
TEST_F(QAIGoalTest, FillEnclosureWeighsHowCloseTheEnclosureIsToPaying) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> position;
        // A factory, because each case needs a new goal. An ENC_TYPE_ value selects the enclosure
        // by type, a short selects it by its index in the zoo.
        std::function<QAIGoal*()> goal;
        bool applies;
        float value;
    } cases[] = {
        {"full, coins not given yet: points and coins", [](GameData& d) { PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 4); },
         [] { return new QAIFillEnclosureGoal(ENC_TYPE_FOUR_SLOTS, 1.0f); }, true, 5.0f + 1.0f},
        {"full, coins given: points alone",
         [](GameData& d) {
             PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 4);
             d.players[0].zooData.enclosures[0].coinsGiven = true;
         },
         [] { return new QAIFillEnclosureGoal(ENC_TYPE_FOUR_SLOTS, 1.0f); }, true, 5.0f},
        {"one short", [](GameData& d) { PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 3); },
         [] { return new QAIFillEnclosureGoal(ENC_TYPE_FOUR_SLOTS, 1.3f); }, true, 4.0f * 1.3f},
        {"two of six, deck holds enough", [](GameData& d) { PutAnimals(d, 0, 2, ANIMAL_TYPE_CAMEL, 2); },
         [] { return new QAIFillEnclosureGoal(ENC_TYPE_SIX_SLOTS, 1.0f); }, true, 2.0f},
        {"empty and active", [](GameData&) {}, [] { return new QAIFillEnclosureGoal(ENC_TYPE_FIVE_SLOTS, 1.2f); }, true,
         0.0f},
        {"the extra enclosure before it is bought", [](GameData&) {},
         [] { return new QAIFillEnclosureGoal(ENC_TYPE_EXTRA, 1.2f); }, false, 0.0f},
        {"by index", [](GameData& d) { PutAnimals(d, 0, 1, ANIMAL_TYPE_PANDA, 4); },
         [] { return new QAIFillEnclosureGoal(static_cast<short>(1), 1.4f); }, true, 5.0f * 1.4f},
        {"an index the zoo lacks", [](GameData&) {},
         [] { return new QAIFillEnclosureGoal(static_cast<short>(4), 1.0f); }, false, 0.0f},
    };
    for (const Case& c : cases) {
        // The position functions only add to the game, so without a new one the animals of earlier
        // cases would stay in the enclosures.
        data = aitest::MakeGame(3);
        c.position(data);
        std::unique_ptr<QAIGoal> goal(c.goal());
        const std::pair<bool, float> measured = Measure(*goal);
        // The flag separates the empty active enclosure (true, 0) from the unbought one (false,
        // 0).
        EXPECT_EQ(measured.first, c.applies) << c.name;
        EXPECT_FLOAT_EQ(measured.second, c.value) << c.name;
    }
}

TEST_F(QAIGoalTest, FillEnclosureCountsOnlyTheSpeciesLeftInTheDeck) {
    // Six slots, two camels: with two gender-less camels left the chance is 2 of 4 free slots.
    PutAnimals(data, 0, 2, ANIMAL_TYPE_CAMEL, 2);
    // The drawn pads are counted in a shared statistics object, not in `data`. After these five
    // draws the score of two camels in six slots falls from 2, as in the table above, to 2 * 2/4 =
    // 1.
    for (int i = 0; i < 5; ++i) QAIStatistics::SharedStatistics()->AddDrawnPad(Animal(ANIMAL_TYPE_CAMEL));
    QAIFillEnclosureGoal goal(ENC_TYPE_SIX_SLOTS, 1.0f);
    ASSERT_TRUE(goal.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(goal.Score(), 2.0f * 0.5f);
}

TEST_F(QAIGoalTest, BarnStallsCoinsAndExpansion) {
    data.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    data.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
    data.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    data.players[0].coins = 5;

    QAICleanBarnGoal clean;
    ASSERT_TRUE(clean.Evaluate(&engine, Record(0), data));
    // One species, one stall and three pads in all: -2 * 2 - 3 = -7.
    EXPECT_FLOAT_EQ(clean.Score(), -2.0f * (1 + 1) - 3);
    // With priority 0 the product of score and priority is 0, however full the barn is.
    EXPECT_FLOAT_EQ(clean.Priority(), 0.0f);
    // A missing engine makes the goal not apply; the coin goal below does the same for a missing
    // seat record.
    EXPECT_FALSE(clean.Evaluate(nullptr, Record(0), data));

    QAICollectCoinsGoal coins;
    ASSERT_TRUE(coins.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(coins.Score(), 5.0f);
    EXPECT_FALSE(coins.Evaluate(&engine, nullptr, data));

    QAISecureEnclosure4Goal secure;
    EXPECT_FALSE(secure.Evaluate(&engine, Record(0), data));
    // A stall in the second slot is enough, so the goal cannot be looking at the first slot alone.
    EnclosureOf(0, 0).marketplaceSlots[1].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    ASSERT_TRUE(secure.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(secure.Score() * secure.Priority(), 1.0f);

    QAIExpandZooGoal expand;
    QAISecureEnclosureExtraGoal secureExtra;
    EXPECT_FALSE(expand.Evaluate(&engine, Record(0), data));
    // Buying the extra enclosure is what makes the expansion goal apply, with 1.5 * 9 = 13.5. The
    // goal for securing that enclosure still does not apply, because buying it brings no stall.
    data.players[0].zooData.AddExtraEnclosure();
    ASSERT_TRUE(expand.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(expand.Score() * expand.Priority(), 1.5f * 9.0f);
    EXPECT_FALSE(secureExtra.Evaluate(&engine, Record(0), data));
}

// Two zebras in four slots leave two free. One zebra in the barn is too few; a second one, of
// whatever gender, makes the goal apply with the 5 points of a full enclosure.
TEST_F(QAIGoalTest, FillFromBarnNeedsEnoughAnimalsForEveryFreeSlot) {
    PutAnimals(data, 0, 0, ANIMAL_TYPE_ZEBRA, 2);
    Barn& barn = data.players[0].zooData.barn;
    barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    QAIFillFromBarnGoal goal(0);
    EXPECT_FALSE(goal.Evaluate(&engine, Record(0), data));
    barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE));
    ASSERT_TRUE(goal.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(goal.Score(), 5.0f);
    // Enclosure 1 holds no zebras and the barn's two cannot fill it; -1 is not an index into the
    // enclosures. Both must give false.
    EXPECT_FALSE(QAIFillFromBarnGoal(1).Evaluate(&engine, Record(0), data));
    EXPECT_FALSE(QAIFillFromBarnGoal(-1).Evaluate(&engine, Record(0), data));
}

TEST_F(QAIGoalTest, TruckGoalsReadTheStoredTruckValues) {
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_FLAMINGO)});
    // Stores the truck scores in the seats' records. It has to follow PutOnTruck, since the goals
    // below read the stored number.
    EvaluateTrucks();
    // Into the empty four-slot enclosure: one animal with the deck's chance, priority 1.3.
    const float stored = Record(0)->GetTruckScore(0);
    // An assertion, because the expected values below are built on this 1.3.
    ASSERT_FLOAT_EQ(stored, 1.3f);

    QAIBestTruckGoal best(0);
    ASSERT_TRUE(best.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(best.Score(), 1.0f + stored) << "the flamingo still on the truck adds its worth";
    EXPECT_FALSE(QAIBestTruckGoal(-1).Evaluate(&engine, Record(0), data));

    QAIPlaceBestGoal place(0, Pad::Coin());
    ASSERT_TRUE(place.Evaluate(&engine, Record(0), data));
    // The coin about to be placed is worth 1, which gives 1 + 1.3 = 2.3 for truck 0.
    EXPECT_FLOAT_EQ(place.Score(), 1.0f + stored);
    EXPECT_FALSE(QAIPlaceBestGoal(1, Pad::Coin()).Evaluate(&engine, Record(0), data)) << "an empty truck";

    // Every seat in the round counts, the evaluating one included; a seat out of the round not.
    data.players[2].inRound = false;
    QAINoGiftsGoal gifts(0, Pad::Coin());
    ASSERT_TRUE(gifts.Evaluate(&engine, Record(0), data));
    // The same sum with its sign turned, taken over the seats in the round: seat 0 gives -(1.3 +
    // 1) = -2.3 and seat 1 subtracts its own stored score plus 1.
    EXPECT_FLOAT_EQ(gifts.Score(), -(stored + 1.0f) - (Record(1)->GetTruckScore(0) + 1.0f));

    QAIEmptyTruckGoal empty(0);
    ASSERT_TRUE(empty.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(empty.Score(), 1.0f);
    // A taken truck stops both goals, even though its flamingo and the stored scores are still
    // there.
    data.trucks[0].available = false;
    EXPECT_FALSE(empty.Evaluate(&engine, Record(0), data));
    EXPECT_FALSE(gifts.Evaluate(&engine, Record(0), data));
}

// The two pandas on the truck count as one species despite their different genders. The goal does
// not apply to a species the truck lacks, to a coin, or to the empty truck 1.
TEST_F(QAIGoalTest, AvoidSameAnimalsAppliesOnlyToACrowdedSpecies) {
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_PANDA), Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE), Pad::Coin()});
    QAIAvoidSameAnimalsGoal same(0, Animal(ANIMAL_TYPE_PANDA));
    ASSERT_TRUE(same.Evaluate(&engine, Record(0), data));
    EXPECT_FLOAT_EQ(same.Score(), -4.0f);
    EXPECT_FALSE(QAIAvoidSameAnimalsGoal(0, Animal(ANIMAL_TYPE_CAMEL)).Evaluate(&engine, Record(0), data));
    EXPECT_FALSE(QAIAvoidSameAnimalsGoal(0, Pad::Coin()).Evaluate(&engine, Record(0), data));
    EXPECT_FALSE(QAIAvoidSameAnimalsGoal(1, Animal(ANIMAL_TYPE_PANDA)).Evaluate(&engine, Record(0), data));
}

TEST_F(QAIGoalTest, HopefulDrawStartsAfreshAtEveryEvaluation) {
    // An empty zoo: every species is worth 1, each with the chance 11 of 90.
    const float expected = 6 * (11.0f / 90.0f) * 10.0f;
    // The list holds a raw pointer; DeleteGoals at the end of the test frees it.
    std::vector<QAIGoal*> hope(1, new QAIHopefulDrawGoal());
    EXPECT_NEAR(engine.EvaluateState(hope, Record(0), data), expected, 1e-4);
    EXPECT_NEAR(engine.EvaluateState(hope, Record(0), data), expected, 1e-4) << "the value must not pile up";

    // The best truck's animals are already there to take.
    PutOnTruck(data, 1, {Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_LEOPARD)});
    // The truck scores have to be renewed, or truck 1 would not be known as the best one.
    EvaluateTrucks();
    // To an empty zoo the camel and the leopard are worth 1 each, so about 7.33 falls to 5.33.
    EXPECT_NEAR(engine.EvaluateState(hope, Record(0), data), expected - 2.0f, 1e-4);

    aitest::ExhaustHopes(3);
    // When no goal in the list applies, the result is the marker NOT_EVALUATED and not 0.
    EXPECT_FLOAT_EQ(engine.EvaluateState(hope, Record(0), data), QAI::NOT_EVALUATED) << "nothing left to hope for";
    QAI::DeleteGoals(hope);
}

TEST_F(QAIGoalTest, StateValueAndDelta) {
    std::vector<QAIGoal*> none;
    EXPECT_FLOAT_EQ(engine.EvaluateState(none, Record(0), data), QAI::NOT_EVALUATED);
    std::vector<QAIGoal*> goals = {new QAIExpandZooGoal(), new QAICleanBarnGoal()};
    // Without the extra enclosure the expansion goal does not apply, so the 0 comes from the barn
    // goal alone. That is enough to keep the result from being NOT_EVALUATED.
    EXPECT_FLOAT_EQ(engine.EvaluateState(goals, Record(0), data), 0.0f) << "a goal that applies with 0 counts";

    GameData after = data;
    after.players[0].zooData.AddExtraEnclosure();
    // The delta is the later state less the earlier one: 13.5 - 0. Exchanging the two states turns
    // the sign.
    EXPECT_FLOAT_EQ(engine.EvaluateDelta(goals, Record(0), data, after), 13.5f);
    EXPECT_FLOAT_EQ(engine.EvaluateDelta(goals, Record(0), after, data), -13.5f);
    QAI::DeleteGoals(goals);
    // DeleteGoals also empties the vector, so no dangling pointers remain in it.
    EXPECT_TRUE(goals.empty());
}

TEST_F(QAIGoalTest, PadWorthForTheSeatsZoo) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> position;
        Pad pad;
        float worth;
    } cases[] = {
        {"its species' enclosure is full", [](GameData& d) { PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 4); },
         Animal(ANIMAL_TYPE_CAMEL), 0.0f},
        {"its species' enclosure has room", [](GameData& d) { PutAnimals(d, 0, 2, ANIMAL_TYPE_CAMEL, 4); },
         Animal(ANIMAL_TYPE_CAMEL), 2.0f},
        {"a new species, an empty enclosure", [](GameData&) {}, Animal(ANIMAL_TYPE_CAMEL), 1.0f},
        {"a new species, only the unbought enclosure is empty",
         [](GameData& d) {
             // Gives enclosures 0 to 2 one species each, none of them pandas. The unbought
             // enclosure still counts as room for a new species, hence 1.
             for (int e = 0; e < 3; ++e) PutAnimals(d, 0, e, static_cast<ANIMAL_TYPE>(e + 1), 1);
         },
         Animal(ANIMAL_TYPE_PANDA), 1.0f},
        {"no room, the barn holds the species",
         [](GameData& d) {
             // Once the extra enclosure is bought and all four hold other species, a panda can
             // only go to the barn. That costs 1 if pandas are already there, as here, and 2 if
             // not.
             d.players[0].zooData.AddExtraEnclosure();
             for (int e = 0; e < 4; ++e) PutAnimals(d, 0, e, static_cast<ANIMAL_TYPE>(e + 1), 1);
             d.players[0].zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE));
         },
         Animal(ANIMAL_TYPE_PANDA), -1.0f},
        {"no room, not in the barn",
         [](GameData& d) {
             d.players[0].zooData.AddExtraEnclosure();
             for (int e = 0; e < 4; ++e) PutAnimals(d, 0, e, static_cast<ANIMAL_TYPE>(e + 1), 1);
         },
         Animal(ANIMAL_TYPE_PANDA), -2.0f},
        {"a stall with a free stall slot", [](GameData&) {}, Pad::Marketplace(MARKETPLACE_TYPE_3), 0.8f},
        {"a stall, no slot, the barn holds its kind",
         [](GameData& d) {
             // Fills the stall slots of every enclosure, the unbought one included, so that no
             // free slot is left.
             for (Enclosure& e : d.players[0].zooData.enclosures)
                 for (EnclosureSlot& s : e.marketplaceSlots) s.SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
             d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_3));
         },
         Pad::Marketplace(MARKETPLACE_TYPE_3), -1.0f},
        {"a coin", [](GameData&) {}, Pad::Coin(), 1.0f},
        {"no pad", [](GameData&) {}, Pad(), 0.0f},
    };
    for (const Case& c : cases) {
        data = aitest::MakeGame(3);
        c.position(data);
        EXPECT_FLOAT_EQ(QAI::EvaluatePad(c.pad, Record(0), data), c.worth) << c.name;
    }
    // Without a seat record even a coin, otherwise worth 1, is worth 0.
    EXPECT_FLOAT_EQ(QAI::EvaluatePad(Pad::Coin(), nullptr, data), 0.0f);
    // A stall with a free slot is worth 0.8 in the three-player table above and 1 in this
    // five-player game.
    GameData five = aitest::MakeGame(5);
    EXPECT_FLOAT_EQ(QAI::EvaluatePad(Pad::Marketplace(MARKETPLACE_TYPE_1), Record(0), five), 1.0f);
}

/*
 * Checks how the computer players judge the trucks: where each pad would go and what value the
 * best arrangement gets. The first test drives a QAIPlayer alone, as a store of one value and one
 * placing list per truck. The others set up the fixture's GameData, let the engine evaluate one
 * truck or all of them, and read the outcome back from a seat's record. The position has to be
 * complete before the evaluation, because the records hold what was stored then and do not follow
 * later changes to the data. A placing with enclosure -1 and slot -1 means the barn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AIEngineFixture.h"

using aitest::Animal;
using aitest::PutAnimals;
using aitest::PutOnTruck;

namespace {

class QAIPlacingSearchTest : public AIEngineFixture {
protected:
    // Starts from an empty vector because GetTruckPlacings inserts into what it is given; the size
    // of the result is therefore the number of stored placings.
    std::vector<QAIPadPlacing> Placings(short seat, short truck) {
        std::vector<QAIPadPlacing> placings;
        Record(seat)->GetTruckPlacings(truck, placings);
        return placings;
    }
};

}  // namespace

TEST(QAIPlayerTest, KeepsTheBestPlacementOfEveryTruck) {
    QAIPlayer record(2);
    const std::vector<QAIPadPlacing> first = {QAIPadPlacing(0, 1, 2)};
    const std::vector<QAIPadPlacing> second = {QAIPadPlacing(0, -1, -1)};
    std::vector<QAIPadPlacing> out;
    EXPECT_EQ(record.GetPlayerID(), 2);
    EXPECT_FLOAT_EQ(record.GetTruckScore(4), QAI::NOT_EVALUATED);

    // A value equal to the stored one normally changes nothing, but here no placings are stored
    // yet, so the list is taken all the same.
    record.UpdateTruckEvaluation(1, QAI::NOT_EVALUATED, first);
    EXPECT_TRUE(record.GetTruckPlacings(1, out));
    EXPECT_EQ(out, first) << "an empty list takes any placing, the value stays";
    EXPECT_FLOAT_EQ(record.GetTruckScore(1), QAI::NOT_EVALUATED);

    // 2.0 beats NOT_EVALUATED and replaces the list with second; the following 2.0 and 1.0 are not
    // higher, so first never comes back.
    record.UpdateTruckEvaluation(1, 2.0f, second);
    record.UpdateTruckEvaluation(1, 2.0f, first);
    record.UpdateTruckEvaluation(1, 1.0f, first);
    out.clear();
    record.GetTruckPlacings(1, out);
    EXPECT_EQ(out, second) << "an equal or lower value keeps the stored placings";
    EXPECT_FLOAT_EQ(record.GetTruckScore(1), 2.0f);

    // The vector already holds one placing, so the call has to add to it, not overwrite it: one
    // old and one inserted give two.
    out = first;
    record.GetTruckPlacings(1, out);
    EXPECT_EQ(out.front(), second.front()) << "inserted at the front";
    EXPECT_EQ(out.size(), 2u);

    out.clear();
    // An index below zero reads as not evaluated, returns false and leaves the vector alone. The
    // update with -1 has no expectation of its own; it only has to return.
    EXPECT_FLOAT_EQ(record.GetTruckScore(-1), QAI::NOT_EVALUATED);
    EXPECT_FALSE(record.GetTruckPlacings(-1, out));
    EXPECT_TRUE(out.empty());
    record.UpdateTruckEvaluation(-1, 5.0f, first);

    record.ResetTruckEvaluation(1);
    EXPECT_FLOAT_EQ(record.GetTruckScore(1), QAI::NOT_EVALUATED);
    record.UpdateTruckEvaluation(3, 1.0f, first);
    record.Clear();
    // True although Clear has emptied the list: the result tells that the truck index is valid,
    // not that there are placings.
    EXPECT_TRUE(record.GetTruckPlacings(3, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FLOAT_EQ(record.GetTruckScore(3), QAI::NOT_EVALUATED);
}

TEST_F(QAIPlacingSearchTest, ACoinTruckHasNoPlacingsAndIsWorthItsCoins) {
    PutOnTruck(data, 1, {Pad::Coin(), Pad::Coin()});
    EvaluateTrucks();
    // A coin counts 1 whoever takes it, so all three seats must arrive at 2 × 1 = 2.0 without a
    // placing.
    for (short seat = 0; seat < 3; ++seat) {
        EXPECT_FLOAT_EQ(Record(seat)->GetTruckScore(1), 2.0f) << seat;
        EXPECT_TRUE(Placings(seat, 1).empty()) << seat;
        EXPECT_FLOAT_EQ(Record(seat)->GetTruckScore(0), QAI::NOT_EVALUATED) << "an empty truck is not evaluated";
    }
}

TEST_F(QAIPlacingSearchTest, AMaleJoinsTheFemaleAndTheirYoungIsCountedButNotPlaced) {
    PutAnimals(data, 0, 1, ANIMAL_TYPE_CAMEL, 1, ANIMAL_GENDER_FEMALE);
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE)});
    EvaluateTrucks();
    const std::vector<QAIPadPlacing> placings = Placings(0, 0);
    // One placing for two new animals: only the male lies on the truck, and a placing refers to a
    // truck slot.
    ASSERT_EQ(placings.size(), 1u);
    EXPECT_EQ(placings[0].truckSlot, 0);
    EXPECT_EQ(placings[0].enclosure, 1);
    EXPECT_NE(placings[0].slot, 0) << "the female's slot is used";
    // Five slots: from one animal (1 × 1.2) to three with the young (3 × 1.2).
    EXPECT_FLOAT_EQ(Record(0)->GetTruckScore(0), 2.4f);
    EXPECT_EQ(EnclosureOf(0, 1).GetAnimalCount(), 1) << "the search works on copies";
    EXPECT_EQ(EnclosureOf(0, 1).animalSlots[0].GetPad()->animalGender, ANIMAL_GENDER_FEMALE);
}

TEST_F(QAIPlacingSearchTest, WherePadsGo) {
    struct Case {
        const char* name;
        void (*position)(GameData&);
        std::vector<Pad> truck;
        std::vector<QAIPadPlacing> placings;  // slot -2: any free slot of that enclosure
        float value;
    } cases[] = {
        {"a full species enclosure sends the animal to an empty one",
         [](GameData& d) { PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 4); },
         {Animal(ANIMAL_TYPE_CAMEL)},
         {QAIPadPlacing(0, 1, -2)},
         1.2f},
        {"a stall goes where it secures most",
         [](GameData&) {},
         {Pad::Marketplace(MARKETPLACE_TYPE_2)},
         {QAIPadPlacing(0, 2, 0)},
         1.3f},
        {"no enclosure takes the animal: the barn",
         [](GameData& d) {
             // Species 1 to 3 fill enclosures 0 to 2, so a fourth species finds neither an empty
             // enclosure nor one of its own.
             for (int e = 0; e < 3; ++e) PutAnimals(d, 0, e, static_cast<ANIMAL_TYPE>(e + 1), 4);
         },
         {Animal(ANIMAL_TYPE_PANDA)},
         {QAIPadPlacing(0, -1, -1)},
         0.0f},
        {"the species' own enclosure, with a coin and a stall",
         [](GameData& d) { PutAnimals(d, 0, 2, ANIMAL_TYPE_ZEBRA, 5); },
         {Pad::Coin(), Animal(ANIMAL_TYPE_ZEBRA), Pad::Marketplace(MARKETPLACE_TYPE_1)},
         {QAIPadPlacing(1, 2, -2), QAIPadPlacing(2, 2, 0)},
         // Five zebras of six are one short (6), the sixth fills the enclosure (10); the stall
         // secures it (1.3) and the coin counts 1.
         (10.0f - 6.0f) + 1.3f + 1.0f},
    };
    for (const Case& c : cases) {
        data = aitest::MakeGame(3);
        c.position(data);
        PutOnTruck(data, 0, c.truck);
        // The engine is not reset between the cases. The third expects 0.0 after the second's 1.3,
        // so a new evaluation has to drop the truck's old result first; otherwise the higher value
        // would stay.
        engine.EvaluateUpdate(data, 0);
        const std::vector<QAIPadPlacing> placings = Placings(0, 0);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(placings.size(), c.placings.size()) << c.name;
        for (unsigned i = 0; i < placings.size(); ++i) {
            EXPECT_EQ(placings[i].truckSlot, c.placings[i].truckSlot) << c.name;
            EXPECT_EQ(placings[i].enclosure, c.placings[i].enclosure) << c.name;
            if (c.placings[i].slot == -2) {
                // The slot can be looked up in the live enclosure because the search leaves it
                // untouched: a slot chosen for the pad must still be free there.
                const Enclosure& target = EnclosureOf(0, placings[i].enclosure);
                EXPECT_FALSE(target.animalSlots[placings[i].slot].IsUsed()) << c.name;
            } else {
                EXPECT_EQ(placings[i].slot, c.placings[i].slot) << c.name;
            }
        }
        EXPECT_NEAR(Record(0)->GetTruckScore(0), c.value, 1e-5) << c.name;
    }
}

TEST_F(QAIPlacingSearchTest, OfEqualPlacementsTheFirstFoundStays) {
    aitest::ExhaustHopes(3);
    PutOnTruck(data, 2, {Animal(ANIMAL_TYPE_FLAMINGO)});
    engine.EvaluateUpdate(data, 2);
    // With no flamingo left in the deck every placement is worth 0; enclosure 0 is tried first.
    EXPECT_FLOAT_EQ(Record(0)->GetTruckScore(2), 0.0f);
    // Enclosures tried later tie at 0, and a tie does not replace what is stored, so the placing
    // for enclosure 0 survives.
    ASSERT_EQ(Placings(0, 2).size(), 1u);
    EXPECT_EQ(Placings(0, 2)[0].enclosure, 0);
}

TEST_F(QAIPlacingSearchTest, EveryTruckIsForgottenAtANewRound) {
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_FLAMINGO)});
    engine.EvaluateUpdate(data, 0);
    // Neither 7 nor -1 names a truck; both calls must leave the result for truck 0 as it is.
    engine.EvaluateUpdate(data, 7);
    engine.EvaluateUpdate(data, -1);
    EXPECT_FLOAT_EQ(Record(2)->GetTruckScore(0), 1.3f);
    data.trucks[0].available = false;
    engine.EvaluateUpdate(data, 0);
    EXPECT_FLOAT_EQ(Record(2)->GetTruckScore(0), 1.3f) << "a taken truck is not evaluated again";
    // Reset empties the records of all seats, including the value that the taken truck had kept
    // until now.
    engine.Reset();
    for (short seat = 0; seat < 3; ++seat) {
        EXPECT_FLOAT_EQ(Record(seat)->GetTruckScore(0), QAI::NOT_EVALUATED);
        EXPECT_TRUE(Placings(seat, 0).empty());
    }
}

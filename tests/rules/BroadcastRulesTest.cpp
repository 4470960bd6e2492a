/*
 * Applies game messages to a GameData through BroadcastRules, without network or screen, and
 * checks what each one changes. The fixture starts a three-seat match and puts one pad on a truck;
 * the tests go on from there or work on copies. Messages that fit must land in the right seat,
 * enclosure and slot, and those that do not must be refused and leave the data's fingerprint as it
 * was.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "rules/BroadcastRules.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"

namespace {

using zootest::CaptureLog;

// Seat 0 is the human and seats 1 and 2 are computers, which lets a test tell the seats apart by
// name and by kind.
GMGameSetup ThreeSeats() {
    GMGameSetup setup;
    setup.playerCount = 3;
    setup.padCount = 90;
    for (unsigned short i = 0; i < 3; ++i) {
        setup.names[i] = "Seat" + std::to_string(i);
        setup.characters[i] = static_cast<CHARACTER>(i + 2);
        setup.cpu[i] = i != 0;
    }
    return setup;
}

// Everything a broadcast may change, as text, so that "nothing changed" is one comparison.
std::string Fingerprint(const GameData& data) {
    std::ostringstream text;
    // The letters put before the later groups mark where a truck, player, barn or enclosure
    // begins, so a differing text also hints at what changed.
    text << data.currentPlayer << " " << data.padsLeft << " " << data.selectedTruck << " " << data.selectedTruckSlot;
    for (const Truck& truck : data.trucks) {
        text << " t" << truck.available;
        for (const Pad& pad : truck.pads) text << pad.type << pad.animalType;
    }
    for (const Player& player : data.players) {
        text << " p" << player.coins << player.inRound << " b" << player.zooData.barn.GetPadCount();
        for (const Enclosure& enclosure : player.zooData.enclosures)
            text << " e" << enclosure.active << enclosure.GetAnimalCount() << enclosure.coinsGiven;
    }
    return text.str();
}

class BroadcastRulesTest : public ::testing::Test {
protected:
    // Leaves seat 0 on turn and a male camel in the first slot of truck 1, with 89 of the 90 pads
    // left. It uses EXPECT because a fatal ASSERT returns from the function, which a constructor
    // does not allow.
    BroadcastRulesTest() {
        BroadcastRules::StartGame(data, ThreeSeats());
        BroadcastRules::PadDrawn(data, GMPadDrawn(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE), 89));
        bool placed = false;
        BroadcastRules::PutDrawnPadOnTruck(data, 1, &placed);
        EXPECT_TRUE(placed);
    }

    GameData data;
};

TEST_F(BroadcastRulesTest, TheSetupIsTakenOnce) {
    ASSERT_EQ(data.GetPlayerCount(), 3);
    EXPECT_EQ(data.trucks.size(), 3u);
    EXPECT_EQ(data.players[1].name, "Seat1");
    EXPECT_TRUE(data.players[2].cpu);
    EXPECT_EQ(data.players[0].zooData.enclosures.size(), 4u);

    const std::string before = Fingerprint(data);
    GMGameSetup again = ThreeSeats();
    // Asks for another number of players, so a second setup that got through would show in the
    // player count.
    again.playerCount = 5;
    CaptureLog([&] { EXPECT_FALSE(BroadcastRules::StartGame(data, again)); });
    EXPECT_EQ(Fingerprint(data), before);
    EXPECT_EQ(data.GetPlayerCount(), 3);
}

TEST_F(BroadcastRulesTest, ATakenTrucksPadGoesIntoTheZooOfThePlayerOnTurn) {
    // The order counts: the seat on turn receives the pad, and a pad cannot be placed before a
    // truck has been taken.
    ASSERT_TRUE(BroadcastRules::NextPlayer(data, 2));
    ASSERT_NE(BroadcastRules::TakeTruck(data, 1), nullptr);
    ZooRules::Placement placement;
    // The message reads truck slot 0, enclosure 1, enclosure slot 3. The truck carried a single
    // pad, so it must be empty afterwards.
    ASSERT_TRUE(BroadcastRules::PlaceTruckPad(data, GMTruckSlotPlaced(0, 1, 3), &placement));
    EXPECT_EQ(placement.enclosure, 1);
    EXPECT_EQ(placement.slot, 3);
    EXPECT_TRUE(data.players[2].zooData.enclosures[1].animalSlots[3].IsUsed());
    EXPECT_TRUE(data.trucks[1].IsEmpty());
    EXPECT_EQ(data.selectedTruckSlot, 0);
}

// A young animal lands by the rule of every placement: where its message says while that slot is
// free, else in the lowest free slot, else in the barn.
TEST_F(BroadcastRulesTest, AYoungAnimalGoesWhereItsMessageSaysOrByThePlacementRule) {
    const Pad young = ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL);
    const Pad adult = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_NONE);
    // An expected slot of -1 stands for the barn. With slots 0, 1 and 3 used and 3 asked for, the
    // lowest free slot is 2; with all four used the animal goes to the barn.
    struct Case {
        const char* name;
        std::vector<short> usedSlots;
        short enclosure;
        unsigned short slot;
        short expectedSlot;
    } cases[] = {
        {"named free slot", {0, 1}, 0, 3, 3},
        {"named slot taken meanwhile", {0, 1, 3}, 0, 3, 2},
        {"enclosure full meanwhile", {0, 1, 2, 3}, 0, 3, -1},
        {"the barn", {0, 1}, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fills slots in its own copy, so the cases do not depend on their order.
        GameData copy = data;
        Enclosure& four = copy.players[0].zooData.enclosures[0];
        for (short slot : c.usedSlots) four.animalSlots[static_cast<unsigned>(slot)].SetUp(adult, nullptr);
        ZooRules::Placement placement;
        // An ASSERT inside the lambda returns from the lambda alone, so the checks after it still
        // run.
        CaptureLog([&] {
            ASSERT_TRUE(BroadcastRules::PlaceYoung(copy, GMChildPlaced(young, c.enclosure, c.slot), &placement));
        });
        EXPECT_EQ(placement.slot, c.expectedSlot);
        if (c.expectedSlot >= 0) {
            EXPECT_EQ(*four.animalSlots[static_cast<unsigned>(c.expectedSlot)].GetPad(), young);
        } else {
            // Compares the whole barn, so a second copy of the animal or a stray pad would fail
            // too.
            EXPECT_EQ(copy.players[0].zooData.barn.pads, std::vector<Pad>{young});
        }
    }
}

TEST_F(BroadcastRulesTest, ABirthTakesTheGenderOfTheFirstCoupleOfThePlayerOnTurn) {
    // The couple sits in slots 1 and 4, apart from each other and not at the front, so the search
    // has to go through the whole enclosure.
    Enclosure& six = data.players[0].zooData.enclosures[2];
    six.animalSlots[1].SetUp(Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE), nullptr);
    six.animalSlots[4].SetUp(Pad::Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE), nullptr);
    Pad young;
    ASSERT_TRUE(BroadcastRules::ChildBorn(data, GMChildBorn(2), &young));
    EXPECT_EQ(young, ZooRules::MakeYoung(ANIMAL_TYPE_PANDA));
    // Both parents lose their gender, so the same two cannot count as a couple again.
    EXPECT_EQ(six.animalSlots[1].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    EXPECT_EQ(six.animalSlots[4].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    EXPECT_EQ(six.GetAnimalCount(), 2) << "the young animal arrives with its own message";
}

// Messages naming a seat, truck, slot or barn item the match lacks are refused and change
// nothing, whichever client applies them.
TEST_F(BroadcastRulesTest, MessagesThatDoNotFitTheMatchChangeNothing) {
    struct Case {
        const char* name;
        // Returns whether the message was applied; calls that answer with a pointer are turned
        // into true for non-null.
        std::function<bool(GameData&)> apply;
    };
    GMMAMove neither;
    const std::vector<Case> cases = {
        {"pad onto a missing truck",
         [](GameData& d) { return BroadcastRules::PutDrawnPadOnTruck(d, 7, nullptr) != nullptr; }},
        {"missing truck taken", [](GameData& d) { return BroadcastRules::TakeTruck(d, 3) != nullptr; }},
        {"placing before any truck is taken",
         [](GameData& d) { return BroadcastRules::PlaceTruckPad(d, GMTruckSlotPlaced(0, 0, 0), nullptr); }},
        {"placing from truck slot 3",
         [](GameData& d) {
             // Taking the truck is allowed and changes the selection, so the case sets the
             // selection back afterwards; otherwise the fingerprint would differ because of the
             // preparation and not the refused message.
             BroadcastRules::TakeTruck(d, 1);
             d.selectedTruck = 1;
             const bool done = BroadcastRules::PlaceTruckPad(d, GMTruckSlotPlaced(3, 0, 0), nullptr);
             d.selectedTruck = -1;
             return done;
         }},
        {"placing from an empty truck slot",
         [](GameData& d) {
             BroadcastRules::TakeTruck(d, 1);
             // Slot 2 exists but holds nothing, as truck 1 carries one pad in slot 0. This differs
             // from the case before, where the slot number itself is out of range.
             const bool done = BroadcastRules::PlaceTruckPad(d, GMTruckSlotPlaced(2, 0, 0), nullptr);
             d.selectedTruck = -1;
             d.selectedTruckSlot = -1;
             return done;
         }},
        {"buying from a missing seat",
         [](GameData& d) { return BroadcastRules::Buy(d, GMMABuy(9, 0, 0, 0), nullptr); }},
        {"buying from the own barn", [](GameData& d) { return BroadcastRules::Buy(d, GMMABuy(0, 0, 0, 0), nullptr); }},
        {"releasing a missing barn item", [](GameData& d) { return BroadcastRules::Release(d, GMMARelease(4)); }},
        {"a move that is neither kind", [&](GameData& d) { return BroadcastRules::Move(d, neither, nullptr); }},
        {"seat 3 of three on turn", [](GameData& d) { return BroadcastRules::NextPlayer(d, 3); }},
        {"seat -1 on turn", [](GameData& d) { return BroadcastRules::NextPlayer(d, -1); }},
        {"a birth without a couple", [](GameData& d) { return BroadcastRules::ChildBorn(d, GMChildBorn(0), nullptr); }},
        {"a birth in a missing enclosure",
         [](GameData& d) { return BroadcastRules::ChildBorn(d, GMChildBorn(6), nullptr); }},
        {"an adult as the young animal",
         [](GameData& d) {
             const Pad adult = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
             return BroadcastRules::PlaceYoung(d, GMChildPlaced(adult, 0, 0), nullptr);
         }},
        {"no pad as the young animal",
         [](GameData& d) { return BroadcastRules::PlaceYoung(d, GMChildPlaced(Pad(), -1, 0), nullptr); }},
    };
    // Puts a pad into the barn of seat 1, which the fingerprint counts, so a refused message that
    // still took it would be noticed.
    data.players[1].zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE));
    for (const Case& c : cases) {
        // Every message meets the same starting match, whatever the one before it did.
        GameData copy = data;
        const std::string before = Fingerprint(copy);
        // Starts as true so that the case fails if the call is not run at all.
        bool applied = true;
        CaptureLog([&] { applied = c.apply(copy); });
        EXPECT_FALSE(applied) << c.name;
        EXPECT_EQ(Fingerprint(copy), before) << c.name;
    }
}

}  // namespace

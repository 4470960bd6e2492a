/*
 * Checks the game model without a server or messages: pads, trucks, enclosures, the zoo layout,
 * the barn, a player's visitor points and the state of trucks across rounds. The tests build
 * upwards, from the equality of pads, on which later comparisons rest, to points that combine
 * enclosures, stalls and barn. Positions are set up by writing to public members, and computed
 * values are then asked for explicitly, since CalcPoints stores what GetPoints returns.
 */
#include <gtest/gtest.h>

#include "rules/Barn.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "core/KEORandom.h"
#include "rules/Pad.h"
#include "rules/Player.h"
#include "rules/Truck.h"
#include "rules/ZooData.h"

namespace {

Pad Animal(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_NONE, bool child = false) {
    return Pad::Animal(species, gender, child);
}

// An enclosure like the four-slot one of every zoo: full 5, one short 4, two stall places.
Enclosure FourSlotEnclosure(int animals, int stalls) {
    ZooData zoo;
    zoo.CreateEnclosures();
    // Copied out, since the zoo ends with this function. The loops below don't check their bounds:
    // at most 4 animals and 2 stalls fit.
    Enclosure enclosure = zoo.enclosures[0];
    for (int i = 0; i < animals; ++i) enclosure.animalSlots[i].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    for (int i = 0; i < stalls; ++i) enclosure.marketplaceSlots[i].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    return enclosure;
}

void Fill(Enclosure& enclosure, int animals, ANIMAL_TYPE species = ANIMAL_TYPE_ZEBRA) {
    for (int i = 0; i < animals; ++i) enclosure.animalSlots[i].SetUp(Animal(species), nullptr);
}

}  // namespace

TEST(PadTest, EqualityCoversEveryField) {
    Truck truck;
    // Clear has to undo species and gender alike, or the pad would differ from a default one. An
    // empty place on a truck holds such a default pad too.
    Pad cleared = Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE);
    cleared.Clear();
    EXPECT_EQ(Pad(), cleared);
    EXPECT_EQ(Pad(), *truck.GetPad(2));
    EXPECT_NE(Animal(ANIMAL_TYPE_PANDA), Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_NONE, true));
    EXPECT_NE(Pad::Marketplace(MARKETPLACE_TYPE_1), Pad::Marketplace(MARKETPLACE_TYPE_2));
}

TEST(TruckTest, PlacesAreNotClosedUp) {
    Truck truck;
    // A place given to AddPad is used as it is, so place 0 stays free behind the two pads.
    truck.AddPad(Pad::Coin(), 1);
    truck.AddPad(Animal(ANIMAL_TYPE_CAMEL), 2);
    EXPECT_EQ(truck.GetNextFreePadSlot(), 0);
    EXPECT_EQ(truck.GetLastVisiblePad(), 2);
    EXPECT_EQ(truck.GetUsedPadCount(), 2);
    EXPECT_FALSE(truck.IsFull());
    EXPECT_FALSE(truck.IsEmpty());

    // Without a place, AddPad takes the first free one, here 0, and a full truck refuses the pad
    // without overwriting any.
    EXPECT_TRUE(truck.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_3)));
    EXPECT_TRUE(truck.GetPad(0)->IsMarketplace());
    EXPECT_TRUE(truck.IsFull());
    EXPECT_FALSE(truck.AddPad(Pad::Coin()));
    EXPECT_TRUE(truck.GetPad(0)->IsMarketplace());

    Truck before = truck;
    // Places run from 0 to 2, so 3 is refused and nothing changes. Emptying place 1 a second time
    // still counts as success, but the count drops just once, from 3 to 2.
    EXPECT_FALSE(truck.RemovePad(3));
    EXPECT_EQ(truck, before);
    EXPECT_TRUE(truck.RemovePad(1));
    EXPECT_TRUE(truck.RemovePad(1));
    EXPECT_EQ(truck.GetUsedPadCount(), 2);
    truck.RemoveAllPads();
    EXPECT_TRUE(truck.IsEmpty());
    EXPECT_EQ(truck.GetLastVisiblePad(), -1);
}

TEST(EnclosureTest, PointsOfFillings) {
    // Points by the filling of the four slots: all used gives 5, one free gives 4. Below that the
    // stall decides: with one, each animal counts 1, so two animals give 2; without one they give
    // 0. A stall adds nothing to a full or nearly full enclosure.
    struct Case {
        const char* name;
        int animals;
        int stalls;
        unsigned points;
    } cases[] = {
        {"full", 4, 0, 5},
        {"full with stall", 4, 1, 5},
        {"one short", 3, 0, 4},
        {"one short with stall", 3, 2, 4},
        {"two animals and a stall", 2, 1, 2},
        {"two animals, no stall", 2, 0, 0},
        {"stalls only", 0, 2, 0},
        {"empty", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Enclosure enclosure = FourSlotEnclosure(c.animals, c.stalls);
        enclosure.CalcPoints();
        EXPECT_EQ(enclosure.GetPoints(), c.points) << c.name;
    }
}

// CalcPoints returns whether the stored points changed: 0 to 4 does, a second call on the same
// animals doesn't, and the fourth animal takes 4 to 5.
TEST(EnclosureTest, CalcPointsReportsAChangeOnce) {
    Enclosure enclosure = FourSlotEnclosure(3, 0);
    EXPECT_TRUE(enclosure.CalcPoints());
    EXPECT_FALSE(enclosure.CalcPoints());
    enclosure.animalSlots[3].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    EXPECT_TRUE(enclosure.CalcPoints());
    EXPECT_EQ(enclosure.GetPoints(), 5u);
}

TEST(EnclosureTest, SlotsAndSpecies) {
    Enclosure enclosure = FourSlotEnclosure(0, 0);
    EXPECT_EQ(enclosure.GetAnimalSlot(-1), nullptr);
    EXPECT_EQ(enclosure.GetAnimalSlot(4), nullptr);
    EXPECT_EQ(enclosure.GetAnimalSlot(3), &enclosure.animalSlots[3]);
    EXPECT_EQ(enclosure.GetMarketplaceSlot(2), nullptr);
    EXPECT_EQ(enclosure.GetAnimalType(), ANIMAL_TYPE_NONE);

    enclosure.animalSlots[1].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    EXPECT_EQ(enclosure.GetAnimalType(), ANIMAL_TYPE_CAMEL);
    EXPECT_EQ(enclosure.GetNextFreeAnimalSlotID(), 0);

    Fill(enclosure, 1, ANIMAL_TYPE_CAMEL);
    enclosure.animalSlots[3].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    // Slots 0, 1 and 3 are used now, so a random choice among the free ones can give only 2,
    // whatever the seed.
    for (unsigned seed = 0; seed < 20; ++seed) {
        KEO_RandomSeed(seed);
        EXPECT_EQ(enclosure.GetRandomAnimalSlotID(), 2);
    }
    enclosure.animalSlots[2].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    EXPECT_EQ(enclosure.GetRandomAnimalSlotID(), -1);
    EXPECT_TRUE(enclosure.MarketplaceSlotsEmpty());

    // An enclosure with no stall slots counts as empty and as full at once, so being full doesn't
    // mean that a stall is there.
    Enclosure noStalls;
    EXPECT_TRUE(noStalls.MarketplaceSlotsEmpty());
    EXPECT_TRUE(noStalls.MarketplaceSlotsFull());
}

TEST(ZooDataTest, FourEnclosuresWithTheirLayout) {
    ZooData zoo;
    zoo.CreateEnclosures();
    ASSERT_EQ(zoo.enclosures.size(), 4u);
    // Enclosure 3 exists from the start but is inactive until AddExtraEnclosure.
    struct Expected {
        short animalSlots;
        int stallSlots;
        unsigned fullPoints, oneShortPoints, coins;
        bool active;
        int firstX, firstY;
    } expected[] = {
        {4, 2, 5, 4, 1, true, 318, 71},
        {5, 1, 8, 5, 2, true, 194, 87},
        {6, 1, 10, 6, 0, true, 292, 141},
        {5, 1, 9, 5, 1, false, 91, 86},
    };
    int slotIDs = 0;
    for (int i = 0; i < 4; ++i) {
        const Enclosure& e = zoo.enclosures[i];
        EXPECT_EQ(e.id, i);
        EXPECT_EQ(e.GetAnimalSlotsCount(), expected[i].animalSlots) << i;
        EXPECT_EQ(e.GetMarketplaceSlotsCount(), expected[i].stallSlots) << i;
        EXPECT_EQ(e.fullPoints, expected[i].fullPoints) << i;
        EXPECT_EQ(e.oneShortPoints, expected[i].oneShortPoints) << i;
        EXPECT_EQ(e.coinsWhenFull, expected[i].coins) << i;
        EXPECT_EQ(e.IsActive(), expected[i].active) << i;
        EXPECT_EQ(e.animalSlots[0].GetPosX(), expected[i].firstX) << i;
        EXPECT_EQ(e.animalSlots[0].GetPosY(), expected[i].firstY) << i;
        slotIDs += e.GetAnimalSlotsCount() + e.GetMarketplaceSlotsCount();
    }
    // Slot ids run on across all enclosures, animal and stall slots alike: 20 and 5 make 25, so
    // the last stall slot has id 24.
    EXPECT_EQ(zoo.enclosures[3].marketplaceSlots[0].GetSlotID(), slotIDs - 1);
    EXPECT_EQ(zoo.enclosures[2].marketplaceSlots[0].GetPosX(), 371);
    zoo.AddExtraEnclosure();
    EXPECT_TRUE(zoo.enclosures[3].IsActive());
}

TEST(BarnTest, StaysSortedThroughAdditionsAndRemovals) {
    Barn barn;
    barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    barn.AddPad(Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE, true));
    barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
    barn.AddPad(Animal(ANIMAL_TYPE_FLAMINGO));
    barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1));

    // Sorted by species first, flamingo before camel; then the grown animal before the young and
    // the male before the female. Stalls come last, by type.
    const std::vector<Pad> expected = {
        Animal(ANIMAL_TYPE_FLAMINGO),
        Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE, true),
        Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE),
        Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE),
        Pad::Marketplace(MARKETPLACE_TYPE_1),
        Pad::Marketplace(MARKETPLACE_TYPE_2),
    };
    EXPECT_EQ(barn.pads, expected);
    EXPECT_EQ(barn.GetAnimalTypes(), (std::vector<ANIMAL_TYPE>{ANIMAL_TYPE_FLAMINGO, ANIMAL_TYPE_CAMEL}));
    EXPECT_EQ(barn.GetAnimalTypeCount(), 2);
    EXPECT_EQ(barn.GetMarketTypeCount(), 2);
    EXPECT_EQ(barn.GetAnimalPadCount(), 4);
    EXPECT_EQ(barn.GetAnimalCount(ANIMAL_TYPE_CAMEL), 2);

    // The range is half open: camels at 2 and 3 give 2 and 4. The 9s make sure that both values
    // are really written.
    unsigned short first = 9, end = 9;
    barn.GetBarnItemRange(ANIMAL_TYPE_CAMEL, first, end);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(end, 4);
    barn.GetBarnItemRange(ANIMAL_TYPE_FLAMINGO, first, end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 2);
    // A species that isn't there gives the empty range 0 to 0, so a loop over it does nothing.
    barn.GetBarnItemRange(ANIMAL_TYPE_PANDA, first, end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 0);

    barn.RemoveAnimalType(ANIMAL_TYPE_CAMEL);
    EXPECT_EQ(barn.pads, (std::vector<Pad>{expected[0], expected[1], expected[4], expected[5]}));
    // An index equal to the count is past the end and is ignored.
    barn.RemovePad(barn.GetPadCount());
    EXPECT_EQ(barn.GetPadCount(), 4);
    barn.RemovePad(1);
    EXPECT_EQ(barn.pads, (std::vector<Pad>{expected[0], expected[4], expected[5]}));
    barn.AddPad(Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_FEMALE));
    EXPECT_EQ(*barn.GetPad(1), Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_FEMALE));
}

TEST(BarnTest, RangeOfTheLastSpeciesEndsAtTheCount) {
    Barn barn;
    barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    barn.AddPad(Animal(ANIMAL_TYPE_PANDA));
    barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE));
    unsigned short first = 0, end = 0;
    // The panda sorts before both zebras, which end up at 1 and 2. No pad follows them, so the end
    // is the count, 3.
    barn.GetBarnItemRange(ANIMAL_TYPE_ZEBRA, first, end);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(end, barn.GetPadCount());

    Barn stalls;
    stalls.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_4));
    stalls.RemoveAnimalType(ANIMAL_TYPE_ZEBRA);
    EXPECT_EQ(stalls.GetPadCount(), 1);
    EXPECT_TRUE(stalls.HasType(Pad::Marketplace(MARKETPLACE_TYPE_4)));
    EXPECT_FALSE(stalls.HasType(Pad::Coin()));
}

TEST(PlayerTest, VisitorPoints) {
    // Points are those of the active enclosures plus 2 for each different stall type in them, less
    // 2 for each species and each stall type in the barn. The first case gives 5 + 5 + 2 * 2 - 3 *
    // 2 = 8; the second would be 2 + 2 - 4 * 2 = -4 and stops at 0; with everything full it is 5 +
    // 8 + 10 + 9 + 4 * 2 = 40.
    struct Case {
        const char* name;
        int enclosure0, enclosure1, enclosure2, extra;  // animals in each
        bool extraActive;
        std::vector<MARKETPLACE_TYPE> stalls;  // one per enclosure 0, 0, 1, 2, 3
        std::vector<Pad> barn;
        unsigned short points;
    } cases[] = {
        {"example of the rules",
         4,
         4,
         0,
         0,
         false,
         {MARKETPLACE_TYPE_1, MARKETPLACE_TYPE_1, MARKETPLACE_TYPE_3},
         {Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_PANDA), Animal(ANIMAL_TYPE_PANDA),
          Pad::Marketplace(MARKETPLACE_TYPE_2)},
         8},
        {"floored at 0",
         0,
         0,
         2,
         0,
         false,
         {MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_1},
         {Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_PANDA), Animal(ANIMAL_TYPE_ZEBRA),
          Pad::Marketplace(MARKETPLACE_TYPE_2)},
         0},
        {"everything full",
         4,
         5,
         6,
         5,
         true,
         {MARKETPLACE_TYPE_1, MARKETPLACE_TYPE_2, MARKETPLACE_TYPE_3, MARKETPLACE_TYPE_4, MARKETPLACE_TYPE_4},
         {},
         40},
        {"inactive extra enclosure counts nothing",
         0,
         0,
         0,
         5,
         false,
         {MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE,
          MARKETPLACE_TYPE_4},
         {},
         0},
        {"active extra enclosure counts",
         0,
         0,
         0,
         5,
         true,
         {MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE, MARKETPLACE_TYPE_NONE,
          MARKETPLACE_TYPE_4},
         {},
         11},
    };
    // Maps entry i of stalls to an enclosure and to a slot in it: enclosure 0 has two stall slots,
    // so it takes entries 0 and 1, the others one entry each.
    const int stallEnclosure[] = {0, 0, 1, 2, 3};
    const int stallSlot[] = {0, 1, 0, 0, 0};
    for (const Case& c : cases) {
        Player player;
        player.zooData.CreateEnclosures();
        std::vector<Enclosure>& e = player.zooData.enclosures;
        Fill(e[0], c.enclosure0, ANIMAL_TYPE_CAMEL);
        Fill(e[1], c.enclosure1, ANIMAL_TYPE_ZEBRA);
        Fill(e[2], c.enclosure2, ANIMAL_TYPE_PANDA);
        Fill(e[3], c.extra, ANIMAL_TYPE_LEOPARD);
        e[3].SetActive(c.extraActive);
        for (unsigned i = 0; i < c.stalls.size(); ++i) {
            // NONE leaves the slot empty but keeps the later entries in position.
            if (c.stalls[i] == MARKETPLACE_TYPE_NONE) continue;
            e[stallEnclosure[i]].marketplaceSlots[stallSlot[i]].SetUp(Pad::Marketplace(c.stalls[i]), nullptr);
        }
        for (const Pad& pad : c.barn) player.zooData.barn.AddPad(pad);
        EXPECT_EQ(player.CalcVisitorPoints(), c.points) << c.name;
    }
}

TEST(GameDataTest, AllTrucksFullSkipsTakenTrucks) {
    GameData data;
    data.playerCount = 2;
    data.CreateTrucks();
    // Three coins fill truck 0. Truck 1 is empty but taken, so it isn't asked; once it is
    // available again, its free places count.
    for (int i = 0; i < 3; ++i) data.trucks[0].AddPad(Pad::Coin());
    data.trucks[1].available = false;
    EXPECT_TRUE(data.AllTrucksFull());
    data.trucks[1].available = true;
    EXPECT_FALSE(data.AllTrucksFull());

    // StartNewRound makes the truck available and puts the player back in the round, but leaves
    // this pad where it is.
    data.trucks[1].AddPad(Pad::Coin(), 1);
    data.trucks[1].available = false;
    data.players.resize(2);
    data.players[0].inRound = false;
    data.StartNewRound();
    EXPECT_TRUE(data.players[0].inRound);
    EXPECT_TRUE(data.trucks[1].available);
    EXPECT_EQ(data.trucks[1].GetUsedPadCount(), 1) << "a new round empties no truck";
    EXPECT_EQ(data.GetPlayer(2), nullptr);
    EXPECT_EQ(data.GetTruck(-1), nullptr);
}

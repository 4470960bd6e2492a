/*
 * Checks the QAIHelper functions that change a player's enclosures, barn and coins directly, and
 * those that answer questions about slots, trucks and seats. Tests build players with NewPlayer,
 * whose argument is the number of coins, call a helper and read the result back from the zoo. A
 * refused action returns false or -1, and the tests check in several places that coins and pads
 * then stay as they were. Some refused calls run inside CaptureLog, which collects what is logged
 * meanwhile.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <functional>
#include <string>
#include <vector>

#include "rules/GameData.h"
#include "core/KEORandom.h"
#include "rules/Player.h"
#include "ai/QAIHelper.h"

namespace {

using zootest::Animal;
using zootest::CaptureLog;
using zootest::Fill;
using zootest::NewPlayer;

}  // namespace

// As an argument, slot -1 asks the helper to find a free slot; as a result, -1 means the animal
// was refused.
TEST(QAIHelperTest, AddAnimalKeepsOneSpeciesAndNeverOverwrites) {
    Player player = NewPlayer();
    Enclosure& four = player.zooData.enclosures[0];
    Enclosure& extra = player.zooData.enclosures[3];
    Pad flamingo = Animal(ANIMAL_TYPE_FLAMINGO);
    Pad camel = Animal(ANIMAL_TYPE_CAMEL);

    // The helper may pick any free slot, so the test accepts 0 to 3; the fixed seed keeps runs
    // repeatable.
    KEO_RandomSeed(3);
    const short first = QAIHelper::ENC_AddAnimal(four, flamingo, -1);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 4);
    EXPECT_EQ(QAIHelper::ENC_AddAnimal(four, camel, -1), -1);
    // Enclosure 3 is the extra one and not yet bought, so it takes no animal, whether a slot is
    // named or not.
    EXPECT_EQ(QAIHelper::ENC_AddAnimal(extra, camel, 0), -1);
    EXPECT_EQ(QAIHelper::ENC_AddAnimal(extra, flamingo, -1), -1);

    // Naming a used slot is refused with a warning, even for the right species, and the animal
    // count stays at 1.
    const std::string log = CaptureLog([&] { EXPECT_EQ(QAIHelper::ENC_AddAnimal(four, flamingo, first), -1); });
    EXPECT_NE(log.find("WARN"), std::string::npos);
    EXPECT_EQ(four.GetAnimalCount(), 1);

    Fill(four, 4, ANIMAL_TYPE_FLAMINGO);
    EXPECT_EQ(QAIHelper::ENC_FreeAnimalSlot(four), -1);
    EXPECT_EQ(QAIHelper::ENC_AddAnimal(four, flamingo, -1), -1);
}

TEST(QAIHelperTest, CouplesAndSterilisation) {
    Player player = NewPlayer();
    Enclosure& e = player.zooData.enclosures[2];
    e.animalSlots[0].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE), nullptr);
    e.animalSlots[1].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE), nullptr);
    e.animalSlots[2].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE), nullptr);
    e.animalSlots[3].SetUp(Animal(ANIMAL_TYPE_PANDA), nullptr);
    EXPECT_TRUE(QAIHelper::ENC_CheckForChild(e));
    // Takes the gender from the first male and the first female, slots 0 and 2. The male in slot 1
    // keeps his, but with no female left there is no second couple, so both calls below return
    // false.
    EXPECT_TRUE(QAIHelper::ENC_SterilizeCouple(e));
    EXPECT_EQ(e.animalSlots[0].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    EXPECT_EQ(e.animalSlots[1].GetPad()->animalGender, ANIMAL_GENDER_MALE);
    EXPECT_EQ(e.animalSlots[2].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    EXPECT_FALSE(QAIHelper::ENC_CheckForChild(e));
    EXPECT_FALSE(QAIHelper::ENC_SterilizeCouple(e));

    Enclosure& extra = player.zooData.enclosures[3];
    extra.animalSlots[0].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_MALE), nullptr);
    extra.animalSlots[1].SetUp(Animal(ANIMAL_TYPE_PANDA, ANIMAL_GENDER_FEMALE), nullptr);
    EXPECT_FALSE(QAIHelper::ENC_CheckForChild(extra)) << "an inactive enclosure breeds nothing";
}

TEST(QAIHelperTest, ZooPlacementsAndPurchases) {
    Player player = NewPlayer();
    Pad stall = Pad::Marketplace(MARKETPLACE_TYPE_2);
    // The last two arguments are enclosure and slot. The slot is not followed for a stall: 1 is
    // passed, and the stall lands in slot 0.
    EXPECT_TRUE(QAIHelper::ZOO_AddPad(player, stall, 0, 1));
    EXPECT_TRUE(player.zooData.enclosures[0].marketplaceSlots[0].IsUsed());
    EXPECT_FALSE(player.zooData.enclosures[0].marketplaceSlots[1].IsUsed());
    Pad coin = Pad::Coin();
    EXPECT_FALSE(QAIHelper::ZOO_AddPad(player, coin, 0, 0));
    // Enclosure -1 stands for the barn, which takes the coin that enclosure 0 refused.
    EXPECT_TRUE(QAIHelper::ZOO_AddPad(player, coin, -1, 0));
    EXPECT_EQ(player.zooData.barn.GetPadCount(), 1);

    Player buyer = NewPlayer(2);
    Player seller = NewPlayer(2);
    seller.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    Fill(buyer.zooData.enclosures[0], 4, ANIMAL_TYPE_CAMEL);
    // Enclosure 0 is full, so the purchase has to fail as a whole: no coins may move and the camel
    // must stay in the seller's barn.
    CaptureLog([&] { EXPECT_FALSE(QAIHelper::ZOO_Buy(buyer, seller, 0, 0, -1)); });
    EXPECT_EQ(buyer.coins, 2);
    EXPECT_EQ(seller.coins, 2);
    EXPECT_EQ(seller.zooData.barn.GetPadCount(), 1);
    EXPECT_EQ(buyer.zooData.barn.GetPadCount(), 0);
    // The buyer pays 2 coins but the seller receives only 1, so 2 and 2 become 0 and 3.
    EXPECT_TRUE(QAIHelper::ZOO_Buy(buyer, seller, 0, 1, -1));
    EXPECT_EQ(buyer.coins, 0);
    EXPECT_EQ(seller.coins, 3);
    EXPECT_EQ(buyer.zooData.enclosures[1].GetAnimalType(), ANIMAL_TYPE_CAMEL);

    Player mover = NewPlayer(1);
    mover.zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    // Moves barn item 0 to slot 5 of enclosure 2, for one coin.
    EXPECT_TRUE(QAIHelper::ZOO_MoveAnimal(mover, 0, 2, 5));
    EXPECT_TRUE(mover.zooData.enclosures[2].animalSlots[5].IsUsed());
    EXPECT_EQ(mover.coins, 0);
    EXPECT_FALSE(QAIHelper::ZOO_MoveAnimal(mover, 0, 2, 5)) << "the barn is empty now";
}

TEST(QAIHelperTest, StallMovesAndFreeStallSlots) {
    Player player = NewPlayer(2);
    std::vector<Enclosure>& e = player.zooData.enclosures;
    e[0].marketplaceSlots[1].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_3), nullptr);
    // The stall is found in slot 1 of the source, fills the stall space of enclosure 2 and costs
    // one coin.
    EXPECT_TRUE(QAIHelper::ZOO_MoveMarketplace(player, e[0], e[2]));
    EXPECT_TRUE(e[2].MarketplaceSlotsFull());
    EXPECT_EQ(player.coins, 1);
    // Enclosure 0 has no stall left to move, so the call is refused and the remaining coin is
    // kept.
    CaptureLog([&] { EXPECT_FALSE(QAIHelper::ZOO_MoveMarketplace(player, e[0], e[1])); });
    EXPECT_EQ(player.coins, 1);

    e[0].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    e[0].marketplaceSlots[1].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    e[1].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    EXPECT_TRUE(QAIHelper::ZOO_FreeMarketplaceSlots(player)) << "the inactive extra enclosure has a free stall slot";
    e[3].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    EXPECT_FALSE(QAIHelper::ZOO_FreeMarketplaceSlots(player));
}

TEST(QAIHelperTest, SwapClosesUpInSlotOrder) {
    Player player = NewPlayer(2);
    std::vector<Enclosure>& e = player.zooData.enclosures;
    Fill(e[0], 3, ANIMAL_TYPE_FLAMINGO);
    // The camels stand in slots 1 and 4 with gaps around them. After the swap they take slots 0
    // and 1 in the same order.
    e[2].animalSlots[1].SetUp(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE), nullptr);
    e[2].animalSlots[4].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    EXPECT_TRUE(QAIHelper::ZOO_SwapEnc(e[0], e[2]));
    EXPECT_EQ(*e[0].animalSlots[0].GetPad(), Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    EXPECT_EQ(*e[0].animalSlots[1].GetPad(), Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_FALSE(e[0].animalSlots[2].IsUsed());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e[2].animalSlots[i].GetPad()->animalType, ANIMAL_TYPE_FLAMINGO) << i;
    EXPECT_EQ(e[2].GetAnimalCount(), 3);
    // The unbought enclosure cannot take part in a swap.
    CaptureLog([&] { EXPECT_FALSE(QAIHelper::ZOO_SwapEnc(e[0], e[3])); });

    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE));
    // The two zebras change places with the two camels. The barn then lists camels once, because
    // GetAnimalTypes gives each species a single entry.
    EXPECT_TRUE(QAIHelper::ZOO_SwapBarn(player.zooData.barn, e[0], ANIMAL_TYPE_ZEBRA));
    EXPECT_EQ(e[0].GetAnimalType(), ANIMAL_TYPE_ZEBRA);
    EXPECT_EQ(e[0].GetAnimalCount(), 2);
    EXPECT_EQ(player.zooData.barn.GetAnimalTypes(), std::vector<ANIMAL_TYPE>{ANIMAL_TYPE_CAMEL});
}

TEST(QAIHelperTest, LookupsTrucksAndPlayers) {
    Player player = NewPlayer();
    std::vector<Enclosure>& e = player.zooData.enclosures;
    Fill(e[0], 4, ANIMAL_TYPE_CAMEL);
    Fill(e[2], 2, ANIMAL_TYPE_CAMEL);
    // Enclosure 0 holds camels too but is full, so the search goes on to 2. For zebras it returns
    // -1 although enclosure 1 is empty: it looks for the species, not for mere room.
    EXPECT_EQ(QAIHelper::ZOO_FindEnclosureForAnimal(player.zooData, ANIMAL_TYPE_CAMEL), 2);
    EXPECT_EQ(QAIHelper::ZOO_FindEnclosureForAnimal(player.zooData, ANIMAL_TYPE_ZEBRA), -1);
    EXPECT_EQ(QAIHelper::ZOO_EnclosureByType(player, ENC_TYPE_EXTRA), &e[3]);
    // ENC_TYPE_BY_INDEX belongs to no enclosure of the zoo, so the lookup finds nothing.
    EXPECT_EQ(QAIHelper::ZOO_EnclosureByType(player, ENC_TYPE_BY_INDEX), nullptr);

    GameData data;
    data.playerCount = 3;
    data.players.resize(3);
    data.CreateTrucks();
    data.players[1].inRound = false;
    data.trucks[0].available = false;
    for (int i = 0; i < 3; ++i) data.trucks[1].AddPad(Pad::Coin());
    struct TruckCase {
        short truck;
        bool free;
    } trucks[] = {{0, false}, {1, false}, {2, true}, {-1, true}, {3, false}};
    // Truck -1 asks whether any truck has room. Truck 0 is taken and truck 1 carries three pads,
    // so truck 2 alone makes it true, and taking that one below turns the answer to false. Index 3
    // lies past the last truck.
    for (const TruckCase& c : trucks)
        EXPECT_EQ(QAIHelper::TRUCK_FreeSlotsAvailable(data.trucks, c.truck), c.free) << c.truck;
    data.trucks[2].available = false;
    EXPECT_FALSE(QAIHelper::TRUCK_FreeSlotsAvailable(data.trucks, -1));

    struct PlayerCase {
        short player;
        bool active;
    } players[] = {{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}};
    // Seat 1 has left the round; 3 and -1 lie outside the player list and must give false rather
    // than be used as an index.
    for (const PlayerCase& c : players) EXPECT_EQ(QAIHelper::PLAYER_IsActive(data, c.player), c.active) << c.player;
}

/*
 * Checks how ZooRules changes a player's enclosures, barn and purse when pads are placed, bought,
 * swapped, moved or released, when the zoo expands and when animals are born. The tests set slots
 * and barns directly, make one call at a time and then look at what moved, what it cost and what
 * was logged. A refused purchase, swap or move has to leave coins and pads as they were. A truck
 * pad, by contrast, finds a home in the barn when the zoo has no place for it.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <functional>
#include <string>
#include <vector>

#include "rules/Player.h"
#include "rules/ZooRules.h"

namespace {

using zootest::Animal;
using zootest::CaptureLog;
using zootest::Fill;
using zootest::NewPlayer;

}  // namespace

// A truck pad must end up somewhere, so PlacePad reports placed in every row and falls back step
// by step: the named slot, then the lowest free slot, then the barn. The fallbacks for a wrong or
// impossible target leave a warning.
TEST(ZooRulesTest, TruckPadsTakeTheNamedOrLowestFreeSlotElseTheBarn) {
    // An enclosure of -1 stands for the barn, both as the request and as the result. A slot of -1
    // asks for any free slot, which is why filling slot 2 that way is not logged, while being sent
    // elsewhere from a named slot is.
    struct Case {
        const char* name;
        std::function<void(Player&)> arrange;
        Pad pad;
        short enclosure, slot;
        short expectedEnclosure, expectedSlot;
        bool logged;
    } cases[] = {
        {"free slot", [](Player&) {}, Animal(ANIMAL_TYPE_CAMEL), 1, 3, 1, 3, false},
        {"any slot takes the lowest free", [](Player& p) { Fill(p.zooData.enclosures[0], 2, ANIMAL_TYPE_CAMEL); },
         Animal(ANIMAL_TYPE_CAMEL), 0, -1, 0, 2, false},
        // A slot that is not free takes the lowest free slot, the same on every participant.
        {"used slot", [](Player& p) { Fill(p.zooData.enclosures[0], 1, ANIMAL_TYPE_CAMEL); }, Animal(ANIMAL_TYPE_CAMEL),
         0, 0, 0, 1, true},
        {"used slot above a gap",
         [](Player& p) {
             // Slots 0 and 2 are used and 2 is named. The result is slot 1, not 3, so the search
             // starts from the bottom and not from the named slot.
             p.zooData.enclosures[0].animalSlots[0].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
             p.zooData.enclosures[0].animalSlots[2].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
         },
         Animal(ANIMAL_TYPE_CAMEL), 0, 2, 0, 1, true},
        {"used slot of a full enclosure", [](Player& p) { Fill(p.zooData.enclosures[0], 4, ANIMAL_TYPE_CAMEL); },
         Animal(ANIMAL_TYPE_CAMEL), 0, 3, -1, -1, true},
        {"slot beyond the enclosure", [](Player&) {}, Animal(ANIMAL_TYPE_CAMEL), 0, 4, 0, 0, true},
        {"other species", [](Player& p) { Fill(p.zooData.enclosures[0], 1, ANIMAL_TYPE_CAMEL); },
         Animal(ANIMAL_TYPE_ZEBRA), 0, 2, -1, -1, true},
        {"inactive extra enclosure", [](Player&) {}, Animal(ANIMAL_TYPE_ZEBRA), 3, 0, -1, -1, true},
        {"full enclosure", [](Player& p) { Fill(p.zooData.enclosures[0], 4, ANIMAL_TYPE_CAMEL); },
         Animal(ANIMAL_TYPE_CAMEL), 0, -1, -1, -1, true},
        {"stall takes the first free stall slot",
         [](Player& p) {
             // The request names slot 0, which is taken, and the stall goes to slot 1 without a
             // warning. For a stall the slot number is not binding.
             p.zooData.enclosures[0].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
         },
         Pad::Marketplace(MARKETPLACE_TYPE_2), 0, 0, 0, 1, false},
        {"stall without a free stall slot",
         [](Player& p) {
             // Enclosure 1 has a single stall place, so the stall goes to the barn.
             p.zooData.enclosures[1].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
         },
         Pad::Marketplace(MARKETPLACE_TYPE_2), 1, 0, -1, -1, true},
        {"barn", [](Player&) {}, Animal(ANIMAL_TYPE_PANDA), -1, 0, -1, -1, false},
        {"no such enclosure", [](Player&) {}, Animal(ANIMAL_TYPE_PANDA), 9, 0, -1, -1, true},
    };
    for (const Case& c : cases) {
        Player player = NewPlayer();
        c.arrange(player);
        // A copy taken before the call, so that the loop below can compare slot by slot what the
        // zoo held.
        const Player before = player;
        ZooRules::Placement placement;
        // CaptureLog runs the call and returns the text it logged; the placement comes out through
        // the captured reference.
        const std::string log = CaptureLog([&] { placement = ZooRules::PlacePad(player, c.pad, c.enclosure, c.slot); });
        EXPECT_TRUE(placement.placed) << c.name;
        EXPECT_EQ(placement.enclosure, c.expectedEnclosure) << c.name;
        EXPECT_EQ(placement.slot, c.expectedSlot) << c.name;
        EXPECT_EQ(log.find("WARN") != std::string::npos, c.logged) << c.name << ": " << log;
        // The barn starts empty in each row, so comparing it with a list of exactly one pad also
        // catches a pad that was stored twice.
        if (c.expectedEnclosure == -1) {
            EXPECT_EQ(player.zooData.barn.pads, std::vector<Pad>{c.pad}) << c.name;
            // Goes over the inactive extra enclosure as well, since the request for enclosure 3
            // must not leave an animal there.
            for (unsigned e = 0; e < 4; ++e) {
                for (unsigned s = 0; s < before.zooData.enclosures[e].animalSlots.size(); ++s)
                    EXPECT_TRUE(player.zooData.enclosures[e].animalSlots[s].SameContent(
                        before.zooData.enclosures[e].animalSlots[s]))
                        << c.name << ": nothing in the zoo is overwritten";
            }
        }
    }
    // A coin has no place in a zoo or a barn. It is the one pad here that is not placed, and it is
    // logged as an error, not a warning.
    Player player = NewPlayer();
    EXPECT_NE(CaptureLog([&] { EXPECT_FALSE(ZooRules::PlacePad(player, Pad::Coin(), 0, 0).placed); }).find("ERROR"),
              std::string::npos);
}

// The purse starts at 2, the five-slot enclosure pays 2 when its last slot is filled, and the
// total has to stay at 4 from then on.
TEST(ZooRulesTest, AFullEnclosurePaysItsCoinsOnce) {
    Player player = NewPlayer(2);
    Enclosure& five = player.zooData.enclosures[1];
    // Fill writes the animals without paying coins, so the payments below come from PlacePad
    // alone. The first zebra makes 4 of 5 and earns nothing; the second makes 5 of 5.
    Fill(five, 3, ANIMAL_TYPE_ZEBRA);
    EXPECT_EQ(ZooRules::PlacePad(player, Animal(ANIMAL_TYPE_ZEBRA), 1, 3).coinsPaid, 0);
    ZooRules::Placement last = ZooRules::PlacePad(player, Animal(ANIMAL_TYPE_ZEBRA), 1, 4);
    EXPECT_EQ(last.coinsPaid, 2);
    EXPECT_TRUE(five.coinsGiven);
    EXPECT_EQ(player.coins, 4);
    // A stall is the pad that can still go into an enclosure full of animals. It must not set off
    // the payment a second time, which coinsGiven prevents.
    EXPECT_EQ(ZooRules::PlacePad(player, Pad::Marketplace(MARKETPLACE_TYPE_1), 1, 0).coinsPaid, 0);
    EXPECT_EQ(player.coins, 4);

    // The six-slot enclosure pays nothing when full.
    Fill(player.zooData.enclosures[2], 5, ANIMAL_TYPE_PANDA);
    EXPECT_EQ(ZooRules::PlacePad(player, Animal(ANIMAL_TYPE_PANDA), 2, 5).coinsPaid, 0);
    EXPECT_EQ(player.coins, 4);
}

// ZooRules carries out a release or an expansion even when the purse is too small, and stops at
// zero with a warning. Refusing for lack of coins is left to ZooLegality.
TEST(ZooRulesTest, CoinsNeverWrapBelowZero) {
    Player player = NewPlayer(1);
    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    // The release costs 2 and the purse holds 1, so a plain subtraction would go below zero.
    const std::string log = CaptureLog([&] { EXPECT_TRUE(ZooRules::Release(player, 0)); });
    EXPECT_EQ(player.coins, 0);
    EXPECT_NE(log.find("WARN"), std::string::npos);
    // The expansion costs 3 with nothing left to pay, yet the extra enclosure becomes active.
    CaptureLog([&] { ZooRules::Expand(player); });
    EXPECT_EQ(player.coins, 0);
    EXPECT_TRUE(player.zooData.enclosures[3].IsActive());
}

// The buyer's coins, the seller's coins and the seller's barn have to change together or not at
// all, so the refusals are tried first and compared with copies.
TEST(ZooRulesTest, BuyingPaysTheSellerOrChangesNothing) {
    Player buyer = NewPlayer(2);
    Player seller = NewPlayer(2);
    seller.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    seller.zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    Fill(buyer.zooData.enclosures[0], 4, ANIMAL_TYPE_CAMEL);

    const Player buyerBefore = buyer;
    const Player sellerBefore = seller;
    // The four calls ask for a camel in a full enclosure, an item the barn does not have, a zebra
    // among camels, and a purchase from the buyer's own barn. The placement pointer may be null.
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Buy(buyer, seller, 0, 0, -1, nullptr)); });
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Buy(buyer, seller, 5, 1, 0, nullptr)); });
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Buy(buyer, seller, 1, 0, 0, nullptr)); });
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Buy(buyer, buyer, 0, 1, 0, nullptr)); });
    EXPECT_EQ(buyer.coins, buyerBefore.coins);
    EXPECT_EQ(seller.coins, sellerBefore.coins);
    EXPECT_EQ(seller.zooData.barn.pads, sellerBefore.zooData.barn.pads);

    // A buy that fills the three-animal enclosure earns its coin before the price is paid.
    buyer.zooData.enclosures[0].animalSlots[3].Clear();
    buyer.zooData.enclosures[0].CalcPoints();
    ZooRules::Placement placement;
    // The buyer goes from 2 to 3 with the coin for the full enclosure and then to 1 with the price
    // of 2. One of those two coins goes to the seller, who goes from 2 to 3.
    EXPECT_TRUE(ZooRules::Buy(buyer, seller, 0, 0, 3, &placement));
    EXPECT_EQ(placement.coinsPaid, 1);
    EXPECT_EQ(buyer.coins, 1);
    EXPECT_EQ(seller.coins, 3);
    EXPECT_EQ(seller.zooData.barn.pads, (std::vector<Pad>{Animal(ANIMAL_TYPE_ZEBRA)}));
}

// One player goes through a chain of swaps, each starting from the zoo that the last one left. The
// 3 coins cover the three swaps that succeed at 1 coin each; the refused ones in between must cost
// nothing.
TEST(ZooRulesTest, Swaps) {
    Player player = NewPlayer(3);
    std::vector<Enclosure>& e = player.zooData.enclosures;
    Fill(e[0], 3, ANIMAL_TYPE_FLAMINGO);
    // The camels stand in slots 2 and 5 with gaps around them. The swap packs them in the same
    // order into slots 0 and 1, so an animal from slot 5 fits an enclosure with 4 slots.
    e[2].animalSlots[2].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    e[2].animalSlots[5].SetUp(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE), nullptr);
    e[2].coinsGiven = true;
    EXPECT_TRUE(ZooRules::Swap(player, 0, 2, false, ANIMAL_TYPE_NONE, nullptr));
    EXPECT_EQ(*e[0].animalSlots[0].GetPad(), Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_EQ(*e[0].animalSlots[1].GetPad(), Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
    EXPECT_EQ(e[2].GetAnimalCount(), 3);
    EXPECT_TRUE(e[2].animalSlots[2].IsUsed());
    EXPECT_FALSE(e[2].coinsGiven) << "after a swap a full enclosure can pay its coins again";
    EXPECT_EQ(player.coins, 2);

    Fill(e[2], 6, ANIMAL_TYPE_FLAMINGO);
    CaptureLog(
        [&] { EXPECT_FALSE(ZooRules::Swap(player, 0, 2, false, ANIMAL_TYPE_NONE, nullptr)) << "6 do not fit in 4"; });
    CaptureLog(
        [&] { EXPECT_FALSE(ZooRules::Swap(player, 0, 3, false, ANIMAL_TYPE_NONE, nullptr)) << "extra not active"; });
    EXPECT_EQ(player.coins, 2);

    // With the barn, and with the enclosure's own species: no animal is lost.
    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    // Neither -1 nor an enclosure number, so the -1 expected after the call shows that Swap really
    // wrote the answer.
    short birth = -2;
    // Camels are exchanged for camels. Were the two groups merged before they are taken out, the
    // outgoing camels could not be told from the incoming one.
    EXPECT_TRUE(ZooRules::Swap(player, 0, -1, true, ANIMAL_TYPE_CAMEL, &birth));
    EXPECT_EQ(birth, -1);
    EXPECT_EQ(e[0].GetAnimalCount(), 1);
    EXPECT_EQ(*e[0].animalSlots[0].GetPad(), Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    // The zebra was in the barn first but is expected last, so the barn does not list its pads in
    // the order they were added.
    EXPECT_EQ(player.zooData.barn.pads,
              (std::vector<Pad>{Animal(ANIMAL_TYPE_CAMEL), Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE),
                                Animal(ANIMAL_TYPE_ZEBRA)}));

    // Barn camels of both genders make a couple; the enclosure named second is used when the
    // first is not set.
    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    e[1].animalSlots[0].SetUp(Animal(ANIMAL_TYPE_KANGAROO), nullptr);
    // Three camels leave the barn, among them a male and a female, and birth comes back as 1, the
    // enclosure they moved into. The count stays at 3: Swap reports the birth but does not add the
    // young animal.
    EXPECT_TRUE(ZooRules::Swap(player, -1, 1, true, ANIMAL_TYPE_CAMEL, &birth));
    EXPECT_EQ(birth, 1);
    EXPECT_EQ(e[1].GetAnimalCount(), 3);
    EXPECT_EQ(player.zooData.barn.pads, (std::vector<Pad>{Animal(ANIMAL_TYPE_ZEBRA), Animal(ANIMAL_TYPE_KANGAROO)}));

    // An empty enclosure takes no part in a swap: the whole enclosure would move for one coin.
    Player sparse = NewPlayer(1);
    Fill(sparse.zooData.enclosures[0], 3, ANIMAL_TYPE_CAMEL);
    sparse.zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Swap(sparse, 0, 2, false, ANIMAL_TYPE_NONE, nullptr)); });
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Swap(sparse, 2, -1, true, ANIMAL_TYPE_ZEBRA, nullptr)); });
    EXPECT_EQ(sparse.zooData.enclosures[0].GetAnimalCount(), 3);
    EXPECT_EQ(sparse.zooData.barn.GetPadCount(), 1);
    EXPECT_EQ(sparse.coins, 1);

    Player crowded = NewPlayer(1);
    for (int i = 0; i < 5; ++i) crowded.zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA));
    // Five pandas stand against 4 slots. All five must still be in the barn afterwards, with the
    // coin unspent.
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Swap(crowded, 0, -1, true, ANIMAL_TYPE_PANDA, nullptr)); });
    EXPECT_EQ(crowded.zooData.barn.GetPadCount(), 5);
    EXPECT_EQ(crowded.coins, 1);
}

// Five coins at 1 per move leave 2 after the two stall moves and the one barn move that succeed.
TEST(ZooRulesTest, MovingStallsAndBarnAnimals) {
    Player player = NewPlayer(5);
    std::vector<Enclosure>& e = player.zooData.enclosures;
    e[0].marketplaceSlots[1].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_4), nullptr);
    // The stall stands in the second place of enclosure 0 while the first is empty, so the move
    // has to look for it. It arrives in the first free place of the target.
    EXPECT_TRUE(ZooRules::MoveMarketplace(player, 0, 1));
    EXPECT_TRUE(e[0].MarketplaceSlotsEmpty());
    EXPECT_EQ(*e[1].marketplaceSlots[0].GetPad(), Pad::Marketplace(MARKETPLACE_TYPE_4));
    EXPECT_EQ(player.coins, 4);

    CaptureLog([&] { EXPECT_FALSE(ZooRules::MoveMarketplace(player, 0, 2)) << "no stall to move"; });
    CaptureLog([&] { EXPECT_FALSE(ZooRules::MoveMarketplace(player, 1, 3)) << "extra enclosure not active"; });
    EXPECT_EQ(player.coins, 4);

    e[0].marketplaceSlots[0].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
    // Place 0 of enclosure 0 was filled just before, so the returning stall takes place 1.
    EXPECT_TRUE(ZooRules::MoveMarketplace(player, 1, 0));
    EXPECT_EQ(*e[0].marketplaceSlots[1].GetPad(), Pad::Marketplace(MARKETPLACE_TYPE_4));

    player.zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    player.zooData.barn.AddPad(Animal(ANIMAL_TYPE_LEOPARD));
    // The stall was added first and yet is item 1, with the leopard at 0. Barn indexes have to be
    // read from the barn as it stands, not from the order of adding.
    CaptureLog([&] { EXPECT_FALSE(ZooRules::MoveFromBarn(player, 1, 2, 0, nullptr)) << "a stall is no barn animal"; });
    EXPECT_TRUE(ZooRules::MoveFromBarn(player, 0, 2, 4, nullptr));
    EXPECT_EQ(*e[2].animalSlots[4].GetPad(), Animal(ANIMAL_TYPE_LEOPARD));
    EXPECT_EQ(player.zooData.barn.pads, (std::vector<Pad>{Pad::Marketplace(MARKETPLACE_TYPE_2)}));
    EXPECT_EQ(player.coins, 2);
}

TEST(ZooRulesTest, BirthsNeedACoupleAndSterilizeTheFirstPair) {
    Player player = NewPlayer();
    Enclosure& e = player.zooData.enclosures[2];
    e.animalSlots[0].SetUp(Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE), nullptr);
    e.animalSlots[1].SetUp(Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE), nullptr);
    e.animalSlots[3].SetUp(Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE), nullptr);
    // Two males and one female make one couple, as the rarer gender sets the number.
    EXPECT_EQ(ZooRules::CouplesCount(e), 1);
    Pad young;
    // The parents are the first male, in slot 0, and the first female, in slot 3. Both lose their
    // gender so that they cannot breed again, and the young animal is handed back through the
    // pointer.
    EXPECT_TRUE(ZooRules::Birth(player, 2, &young));
    EXPECT_EQ(young, Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE, true));
    EXPECT_EQ(e.animalSlots[0].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    EXPECT_EQ(e.animalSlots[1].GetPad()->animalGender, ANIMAL_GENDER_MALE);
    EXPECT_EQ(e.animalSlots[3].GetPad()->animalGender, ANIMAL_GENDER_NONE);
    // The male in slot 1 is left without a female, so the second call fails with a warning.
    const std::string log = CaptureLog([&] { EXPECT_FALSE(ZooRules::Birth(player, 2, &young)); });
    EXPECT_NE(log.find("WARN"), std::string::npos);
    EXPECT_EQ(e.animalSlots[1].GetPad()->animalGender, ANIMAL_GENDER_MALE) << "a lone male keeps its gender";
}

// The buyer's own choice can be out of date by the time it is carried out. The purchase or move
// then still goes through, with the slot picked by the same lowest-free rule as for truck pads.
TEST(ZooRulesTest, ABoughtOrMovedAnimalWhoseSlotWasTakenMeanwhileTakesTheLowestFreeSlot) {
    Player buyer = NewPlayer(5);
    Player seller = NewPlayer(0);
    seller.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    buyer.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    Enclosure& target = buyer.zooData.enclosures[1];
    target.animalSlots[0].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);
    target.animalSlots[3].SetUp(Animal(ANIMAL_TYPE_CAMEL), nullptr);

    ZooRules::Placement placement;
    // Slots 0 and 3 are used and 3 is named, so the camel takes slot 1; the move below names slot
    // 0 and gets slot 2.
    std::string log = CaptureLog([&] { EXPECT_TRUE(ZooRules::Buy(buyer, seller, 0, 1, 3, &placement)); });
    EXPECT_EQ(placement.slot, 1);
    EXPECT_NE(log.find("takes slot 1"), std::string::npos) << log;
    log = CaptureLog([&] { EXPECT_TRUE(ZooRules::MoveFromBarn(buyer, 0, 1, 0, &placement)); });
    EXPECT_EQ(placement.slot, 2);
    EXPECT_EQ(target.GetAnimalCount(), 4);
    // With 4 of 5 slots used the enclosure pays nothing yet, so the purse shows just the two
    // prices.
    EXPECT_EQ(buyer.coins, 5 - ZooRules::BUY_COST - ZooRules::MOVE_COST);

    // With no free slot left the purchase is refused and nothing changes hands.
    seller.zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    // The species is right and the seller has the item, so the missing slot is what refuses the
    // purchase. The camel is not diverted to the buyer's barn as a truck pad would be.
    Fill(target, 5, ANIMAL_TYPE_CAMEL);
    CaptureLog([&] { EXPECT_FALSE(ZooRules::Buy(buyer, seller, 0, 1, 4, nullptr)); });
    EXPECT_EQ(seller.zooData.barn.GetPadCount(), 1);
}

/*
 * Checks which money actions, swaps and pad placements a seat may choose, and which reason it gets
 * for a refusal. The table tests build a fresh three-seat GameData for each case, let the case
 * change barns, stalls or enclosures, and then put one question to ZooLegality about seat 0. One
 * test carries the allowed choices out with ZooRules, so that the answer given beforehand and the
 * change made afterwards are held to the same slots and prices. The last two tests cover the
 * narrower questions of which enclosures can take part in a swap or stall move and which can take
 * a given pad.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <functional>
#include <string>

#include "rules/GameData.h"
#include "rules/ZooLegality.h"
#include "rules/ZooRules.h"

namespace {

using zootest::Animal;
using zootest::Fill;
using zootest::NewPlayer;
typedef ZooLegality L;

// Three seats, seat 0 on turn; every case arranges what it needs on top.
GameData ThreeSeats(unsigned short coins) {
    GameData data;
    for (int i = 0; i < 3; ++i) data.players.push_back(NewPlayer(coins));
    // The count is set by hand and has to match the three players pushed above. Seats 0 to 2 play;
    // one buy case names seat 4 and expects NO_SUCH_SEAT.
    data.playerCount = 3;
    data.currentPlayer = 0;
    return data;
}

// Returns a reference into the record, so filling the result changes the very game that is checked
// afterwards. The indexes are not checked. Enclosure 3, the extra one, can be named here even
// while it is inactive.
Enclosure& Enc(GameData& data, int seat, int enclosure) { return data.players[seat].zooData.enclosures[enclosure]; }

// Writes a stall straight into the named place, without a price or a legality check, so a case can
// start from a full stall place. The kind of stall is fixed because the cases that use it depend
// on the place being taken, not on what stands there.
void Stall(Enclosure& enclosure, int slot) {
    enclosure.marketplaceSlots[slot].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
}

// One row of the table: the purse that every seat starts with, a change to the record, the
// question, and the answer it must give. The check receives the whole game beside seat 0's player
// because buying also needs another seat's barn.
struct ChoiceCase {
    const char* name;
    unsigned short coins;
    std::function<void(GameData&)> arrange;
    std::function<L::Refusal(GameData&, Player&)> check;
    L::Refusal expected;
};

// Stands in for rows that need no more than the starting state. The loops call arrange without
// testing it, and calling an empty std::function would throw std::bad_function_call.
void Nothing(GameData&) {}

}  // namespace

// Some rows also fix which reason wins when several apply. Swapping 0 and 1 with no coin while
// both are empty must give TOO_FEW_COINS, and swapping an empty 2 with itself must give
// SAME_ENCLOSURE. Changing the order of the checks in ZooLegality can therefore break rows that
// seem to be about something else.
TEST(ZooLegalityTest, ChosenMoneyActionsAndPlacements) {
    const ChoiceCase cases[] = {
        // Expand.
        {"expand", 3, Nothing, [](GameData&, Player& p) { return L::CheckExpand(p); }, L::ALLOWED},
        {"expand short of a coin", 2, Nothing, [](GameData&, Player& p) { return L::CheckExpand(p); },
         L::TOO_FEW_COINS},
        {"expand twice", 3, [](GameData& d) { d.players[0].zooData.AddExtraEnclosure(); },
         [](GameData&, Player& p) { return L::CheckExpand(p); }, L::ALREADY_EXPANDED},
        // Swap of two enclosures: 4 slots against 5.
        {"swap 3 and 4 animals", 1,
         [](GameData& d) {
             // The 3 camels go to 5 slots and the 4 pandas to 4, so the second group fits exactly.
             // A swap has to fit in both directions.
             Fill(Enc(d, 0, 0), 3, ANIMAL_TYPE_CAMEL);
             Fill(Enc(d, 0, 1), 4, ANIMAL_TYPE_PANDA);
         },
         [](GameData&, Player& p) { return L::CheckSwapEnclosures(p, 0, 1); }, L::ALLOWED},
        {"swap 5 animals into 4 slots", 1,
         [](GameData& d) {
             // The camels would fit the 5 slots, but 5 pandas against 4 slots leave one over, and
             // one side that does not fit is enough to refuse the whole swap.
             Fill(Enc(d, 0, 0), 3, ANIMAL_TYPE_CAMEL);
             Fill(Enc(d, 0, 1), 5, ANIMAL_TYPE_PANDA);
         },
         [](GameData&, Player& p) { return L::CheckSwapEnclosures(p, 0, 1); }, L::ANIMALS_DO_NOT_FIT},
        {"swap without a coin", 0, Nothing, [](GameData&, Player& p) { return L::CheckSwapEnclosures(p, 0, 1); },
         L::TOO_FEW_COINS},
        {"swap an enclosure with itself", 1, Nothing,
         [](GameData&, Player& p) { return L::CheckSwapEnclosures(p, 2, 2); }, L::SAME_ENCLOSURE},
        {"swap with the inactive extra enclosure", 1, Nothing,
         [](GameData&, Player& p) { return L::CheckSwapEnclosures(p, 0, 3); }, L::ENCLOSURE_INACTIVE},
        {"swap with a missing enclosure", 1, Nothing,
         [](GameData&, Player& p) { return L::CheckSwapEnclosures(p, 0, 4); }, L::NO_SUCH_ENCLOSURE},
        // Swap with the barn: the first set enclosure of the message counts.
        {"barn swap that fits", 1,
         [](GameData& d) {
             // Four zebras fill the 4 slots exactly, so the limit itself is still allowed. The
             // message names -1 first, which makes the second number, 0, the enclosure that is
             // used.
             Fill(Enc(d, 0, 0), 1, ANIMAL_TYPE_CAMEL);
             for (int i = 0; i < 4; ++i) d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
         },
         [](GameData&, Player& p) { return L::CheckSwap(p, -1, 0, true, ANIMAL_TYPE_ZEBRA); }, L::ALLOWED},
        {"barn swap of 5 into 4 slots", 1,
         [](GameData& d) {
             // One zebra more than in the case above tips the answer. Here the enclosure is named
             // first and -1 second, so both orders of the two fields are covered.
             Fill(Enc(d, 0, 0), 1, ANIMAL_TYPE_CAMEL);
             for (int i = 0; i < 5; ++i) d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
         },
         [](GameData&, Player& p) { return L::CheckSwap(p, 0, -1, true, ANIMAL_TYPE_ZEBRA); }, L::ANIMALS_DO_NOT_FIT},
        {"barn swap naming no enclosure", 1, Nothing,
         [](GameData&, Player& p) { return L::CheckSwap(p, -1, -1, true, ANIMAL_TYPE_ZEBRA); }, L::NO_SUCH_ENCLOSURE},
        // Buy: seat 1's barn, into seat 0's zoo.
        {"buy into a free slot", 2, [](GameData& d) { d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 2); }, L::ALLOWED},
        {"buy with one coin", 1, [](GameData& d) { d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 2); }, L::TOO_FEW_COINS},
        {"buy from the own barn", 2, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData&, Player& p) { return L::CheckBuy(p, &p, 0, 0, 0); }, L::OWN_BARN},
        {"buy from a seat that does not play", 2, Nothing,
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(4), 0, 0, 0); }, L::NO_SUCH_SEAT},
        {"buy an item beyond the barn", 2, Nothing,
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 0); }, L::NO_SUCH_BARN_ITEM},
        {"buy a stall", 2, [](GameData& d) { d.players[1].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2)); },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 0); }, L::NOT_AN_ANIMAL},
        {"buy into a used slot", 2,
         [](GameData& d) {
             // The species matches and three slots are still free, which leaves the named slot 0
             // as the reason. The check is strict about the slot, while ZooRules::Buy puts the
             // animal into the lowest free slot instead.
             d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
             Fill(Enc(d, 0, 0), 1, ANIMAL_TYPE_CAMEL);
         },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 0); }, L::SLOT_USED},
        {"buy into an enclosure of another species", 2,
         [](GameData& d) {
             // The panda stands in slot 0 and the buy names slot 1, which is free, so it is the
             // species that refuses the camel.
             d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
             Fill(Enc(d, 0, 0), 1, ANIMAL_TYPE_PANDA);
         },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 1); }, L::WRONG_SPECIES_OR_FULL},
        {"buy into a slot beyond the enclosure", 2,
         [](GameData& d) { d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 0, 4); }, L::NO_SUCH_SLOT},
        {"buy into the inactive extra enclosure", 2,
         [](GameData& d) { d.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData& d, Player& p) { return L::CheckBuy(p, d.GetPlayer(1), 0, 3, 0); }, L::ENCLOSURE_INACTIVE},
        // Release.
        {"release", 2, [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_3)); },
         [](GameData&, Player& p) { return L::CheckRelease(p, 0); }, L::ALLOWED},
        {"release with one coin", 1, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData&, Player& p) { return L::CheckRelease(p, 0); }, L::TOO_FEW_COINS},
        {"release a negative item", 2, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         [](GameData&, Player& p) { return L::CheckRelease(p, -1); }, L::NO_SUCH_BARN_ITEM},
        // Move: a barn animal, or a stall between enclosures.
        {"move a barn animal", 1, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_LEOPARD)); },
         [](GameData&, Player& p) { return L::CheckMoveFromBarn(p, 0, 2, 5); }, L::ALLOWED},
        {"move a barn stall", 1,
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_3)); },
         [](GameData&, Player& p) { return L::CheckMoveFromBarn(p, 0, 2, 0); }, L::NOT_AN_ANIMAL},
        {"move a stall", 1, [](GameData& d) { Stall(Enc(d, 0, 0), 1); },
         [](GameData&, Player& p) { return L::CheckMoveMarketplace(p, 0, 1); }, L::ALLOWED},
        {"move a stall without a coin", 0, [](GameData& d) { Stall(Enc(d, 0, 0), 1); },
         [](GameData&, Player& p) { return L::CheckMoveMarketplace(p, 0, 1); }, L::TOO_FEW_COINS},
        {"move a stall from an enclosure without one", 1, Nothing,
         [](GameData&, Player& p) { return L::CheckMoveMarketplace(p, 0, 1); }, L::NO_STALL_TO_MOVE},
        {"move a stall into a full stall place", 1,
         [](GameData& d) {
             // Enclosure 1 has a single stall place, so one stall there is enough to make it full;
             // enclosure 0 has two.
             Stall(Enc(d, 0, 0), 0);
             Stall(Enc(d, 0, 1), 0);
         },
         [](GameData&, Player& p) { return L::CheckMoveMarketplace(p, 0, 1); }, L::NO_FREE_STALL_SLOT},
        {"move a stall within one enclosure", 1, [](GameData& d) { Stall(Enc(d, 0, 0), 0); },
         [](GameData&, Player& p) { return L::CheckMoveMarketplace(p, 0, 0); }, L::SAME_ENCLOSURE},
        {"move a stall into the inactive extra enclosure", 1, [](GameData& d) { Stall(Enc(d, 0, 0), 0); },
         [](GameData&, Player& p) { return L::CheckMoveMarketplace(p, 0, 3); }, L::ENCLOSURE_INACTIVE},
        // Placements of truck pads and young animals cost nothing.
        {"place into the barn", 0, Nothing,
         [](GameData&, Player& p) { return L::CheckPlacement(p, Animal(ANIMAL_TYPE_CAMEL), -1, 0); }, L::ALLOWED},
        {"place an animal into its species", 0, [](GameData& d) { Fill(Enc(d, 0, 2), 2, ANIMAL_TYPE_CAMEL); },
         [](GameData&, Player& p) { return L::CheckPlacement(p, Animal(ANIMAL_TYPE_CAMEL), 2, 2); }, L::ALLOWED},
        {"place an animal into a used slot", 0, [](GameData& d) { Fill(Enc(d, 0, 2), 2, ANIMAL_TYPE_CAMEL); },
         [](GameData&, Player& p) { return L::CheckPlacement(p, Animal(ANIMAL_TYPE_CAMEL), 2, 1); }, L::SLOT_USED},
        {"place a stall into a free stall place", 0, [](GameData& d) { Stall(Enc(d, 0, 0), 0); },
         [](GameData&, Player& p) { return L::CheckPlacement(p, Pad::Marketplace(MARKETPLACE_TYPE_4), 0, 0); },
         L::ALLOWED},
        {"place a stall into a full stall place", 0, [](GameData& d) { Stall(Enc(d, 0, 1), 0); },
         [](GameData&, Player& p) { return L::CheckPlacement(p, Pad::Marketplace(MARKETPLACE_TYPE_4), 1, 0); },
         L::NO_FREE_STALL_SLOT},
        {"place a stall into the inactive extra enclosure", 0, Nothing,
         [](GameData&, Player& p) { return L::CheckPlacement(p, Pad::Marketplace(MARKETPLACE_TYPE_4), 3, 0); },
         L::ENCLOSURE_INACTIVE},
        {"place a coin", 0, Nothing, [](GameData&, Player& p) { return L::CheckPlacement(p, Pad::Coin(), -1, 0); },
         L::NOT_PLACEABLE},
    };
    // Each row works on a GameData of its own, so the order of the rows does not matter and a new
    // one can be added anywhere.
    for (const ChoiceCase& c : cases) {
        GameData data = ThreeSeats(c.coins);
        c.arrange(data);
        // The player handed over has to be the one inside data, not a copy: the own-barn case
        // passes its address as the seller, and the other buy cases look up sellers in the same
        // record.
        const L::Refusal refusal = c.check(data, data.players[0]);
        // Describe turns the refusal into words, so a failing row shows its name and the reason
        // that came back instead of a bare enum number.
        EXPECT_EQ(refusal, c.expected) << c.name << ": " << L::Describe(refusal);
    }
}

// Asks for permission before each step and then takes it, on one record that carries over from
// step to step. The purse goes from 9 to 7 with the buy, to 6 and 5 with the two moves, and to 2
// with the expansion.
TEST(ZooLegalityTest, EveryAllowedChoiceIsCarriedOutAsNamedAndPaysItsPrice) {
    GameData data = ThreeSeats(9);
    Player& buyer = data.players[0];
    data.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    buyer.zooData.barn.AddPad(Animal(ANIMAL_TYPE_LEOPARD));
    Stall(Enc(data, 0, 0), 0);

    // ASSERT stops the test at the first failure, because the later steps count on the coins and
    // the barn that this one leaves behind.
    ASSERT_EQ(L::CheckBuy(buyer, data.GetPlayer(1), 0, 1, 3), L::ALLOWED);
    ZooRules::Placement placement;
    ASSERT_TRUE(ZooRules::Buy(buyer, data.players[1], 0, 1, 3, &placement));
    EXPECT_EQ(placement.slot, 3);
    // The bought camel is alone among 5 slots, so no coins for a full enclosure come in to blur
    // the price.
    EXPECT_EQ(buyer.coins, 9 - L::Price(MONEY_ACTION_BUY));

    // The leopard is item 0 of the buyer's own barn, as the bought camel went straight into the
    // enclosure and never entered that barn.
    ASSERT_EQ(L::CheckMoveFromBarn(buyer, 0, 2, 4), L::ALLOWED);
    ASSERT_TRUE(ZooRules::MoveFromBarn(buyer, 0, 2, 4, &placement));
    EXPECT_EQ(placement.slot, 4);
    // Stalls have places of their own, so the leopard that now lives in enclosure 2 does not stand
    // in the way.
    ASSERT_EQ(L::CheckMoveMarketplace(buyer, 0, 2), L::ALLOWED);
    ASSERT_TRUE(ZooRules::MoveMarketplace(buyer, 0, 2));
    ASSERT_EQ(L::CheckExpand(buyer), L::ALLOWED);
    ASSERT_TRUE(ZooRules::Expand(buyer));
    EXPECT_EQ(buyer.coins,
              9 - L::Price(MONEY_ACTION_BUY) - 2 * L::Price(MONEY_ACTION_MOVE) - L::Price(MONEY_ACTION_EXPAND));
    // With 2 coins left and the extra enclosure already active, both reasons for a refusal apply.
    // The missing coin is the one reported, so the purse is looked at first.
    EXPECT_EQ(L::CheckExpand(buyer), L::TOO_FEW_COINS);
}

// Writes the prices out as plain numbers, since the test above takes them from Price itself. The
// purses in the tables of this file are chosen around these values, so changing a price means
// going through those rows too.
TEST(ZooLegalityTest, PricesOfTheMoneyActions) {
    const struct {
        MONEY_ACTION_TYPE action;
        unsigned short price;
    } cases[] = {{MONEY_ACTION_EXPAND, 3}, {MONEY_ACTION_MOVE, 1},    {MONEY_ACTION_SWAP, 1},
                 {MONEY_ACTION_BUY, 2},    {MONEY_ACTION_RELEASE, 2}, {MONEY_ACTION_NONE, 0}};
    for (const auto& c : cases) EXPECT_EQ(L::Price(c.action), c.price) << c.action;
}

// Asks whether an action can be offered to the seat at all, before a target is chosen. Most purses
// sit right at a price or one coin below it, such as 2 and 3 coins for the expansion that costs 3.
TEST(ZooLegalityTest, AvailabilityOfEachMoneyAction) {
    struct Case {
        const char* name;
        unsigned short coins;
        std::function<void(GameData&)> arrange;
        MONEY_ACTION_TYPE action;
        bool available;
    } cases[] = {
        {"expand with 2 coins", 2, Nothing, MONEY_ACTION_EXPAND, false},
        {"expand with 3 coins", 3, Nothing, MONEY_ACTION_EXPAND, true},
        {"expand with the extra enclosure active", 3, [](GameData& d) { d.players[0].zooData.AddExtraEnclosure(); },
         MONEY_ACTION_EXPAND, false},
        {"buy with 1 coin", 1, [](GameData& d) { d.players[2].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         MONEY_ACTION_BUY, false},
        {"buy with every other barn empty", 2,
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); }, MONEY_ACTION_BUY, false},
        {"buy from seat 2", 2,
         [](GameData& d) { d.players[2].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1)); }, MONEY_ACTION_BUY,
         true},
        {"release with an empty barn", 2, Nothing, MONEY_ACTION_RELEASE, false},
        {"release with 1 coin", 1, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         MONEY_ACTION_RELEASE, false},
        {"release a barn pad", 2, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL)); },
         MONEY_ACTION_RELEASE, true},
        {"swap without a coin", 0,
         [](GameData& d) {
             // One animal each would fit either way, so the empty purse is what makes the swap
             // unavailable.
             Fill(Enc(d, 0, 0), 1, ANIMAL_TYPE_CAMEL);
             Fill(Enc(d, 0, 1), 1, ANIMAL_TYPE_PANDA);
         },
         MONEY_ACTION_SWAP, false},
        {"swap of two enclosures with animals", 1,
         [](GameData& d) {
             Fill(Enc(d, 0, 0), 1, ANIMAL_TYPE_CAMEL);
             Fill(Enc(d, 0, 1), 1, ANIMAL_TYPE_PANDA);
         },
         MONEY_ACTION_SWAP, true},
        {"swap with one enclosure holding animals and an empty barn", 1,
         [](GameData& d) { Fill(Enc(d, 0, 0), 2, ANIMAL_TYPE_CAMEL); }, MONEY_ACTION_SWAP, false},
        {"swap through the barn", 1,
         [](GameData& d) {
             // Enclosures 1 and 2 are empty and offer no swap, so the single zebra in the barn is
             // the one possible partner. One zebra fits the 4 slots.
             Fill(Enc(d, 0, 0), 2, ANIMAL_TYPE_CAMEL);
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
         },
         MONEY_ACTION_SWAP, true},
        {"swap of 4 and 6 slots holding 3 and 5", 1,
         [](GameData& d) {
             // The 3 camels would fit 6 slots, but the 5 pandas do not fit 4. Enclosure 1 and the
             // barn are empty, so no other pair is left to try.
             Fill(Enc(d, 0, 0), 3, ANIMAL_TYPE_CAMEL);
             Fill(Enc(d, 0, 2), 5, ANIMAL_TYPE_PANDA);
         },
         MONEY_ACTION_SWAP, false},
        {"move with only barn stalls and no stall in the zoo", 1,
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1)); }, MONEY_ACTION_MOVE,
         false},
        {"move a barn animal with every active enclosure full", 1,
         [](GameData& d) {
             // The three fills use up 4, 5 and 6 slots and the extra enclosure is not active. The
             // coin and the barn animal are there, but the leopard has nowhere to go, and the zoo
             // has no stall that could be moved instead.
             Fill(Enc(d, 0, 0), 4, ANIMAL_TYPE_CAMEL);
             Fill(Enc(d, 0, 1), 5, ANIMAL_TYPE_PANDA);
             Fill(Enc(d, 0, 2), 6, ANIMAL_TYPE_ZEBRA);
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_LEOPARD));
         },
         MONEY_ACTION_MOVE, false},
        {"move a barn animal", 1, [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_LEOPARD)); },
         MONEY_ACTION_MOVE, true},
        {"move a stall", 1, [](GameData& d) { Stall(Enc(d, 0, 1), 0); }, MONEY_ACTION_MOVE, true},
        {"move without a coin", 0, [](GameData& d) { Stall(Enc(d, 0, 1), 0); }, MONEY_ACTION_MOVE, false},
        {"no action", 9, Nothing, MONEY_ACTION_NONE, false},
    };
    for (const Case& c : cases) {
        GameData data = ThreeSeats(c.coins);
        c.arrange(data);
        EXPECT_EQ(L::IsAvailable(data, data.players[0], c.action), c.available) << c.name;
    }
}

// Works through one zoo that is filled further between the questions, so every expectation rests
// on the lines before it. Moving or removing a fill changes the answers below it.
TEST(ZooLegalityTest, SwapAndMoveSelections) {
    GameData data = ThreeSeats(1);
    ZooData& zoo = data.players[0].zooData;
    // Enclosure 0 (4 slots) holds 3, enclosure 2 (6 slots) holds 6: they cannot exchange.
    Fill(zoo.enclosures[0], 3, ANIMAL_TYPE_CAMEL);
    Fill(zoo.enclosures[2], 6, ANIMAL_TYPE_PANDA);
    // Enclosure 1 is still empty at this point and cannot serve as a partner either, so enclosure
    // 0 has nobody to exchange with.
    EXPECT_FALSE(L::SwapPossible(zoo, 0));
    EXPECT_FALSE(L::SwapPossible(zoo, 1)) << "an empty enclosure offers no swap";
    // The 4 zebras give enclosure 0 a partner: 3 camels fit 5 slots and 4 zebras fit 4.
    Fill(zoo.enclosures[1], 4, ANIMAL_TYPE_ZEBRA);
    EXPECT_TRUE(L::SwapPossible(zoo, 0));
    EXPECT_FALSE(L::SwapPossible(zoo, 2)) << "its 6 animals fit neither the 4 nor the 5 slots";

    // Five camels in the barn separate the three sizes: too many for 4 slots, exactly enough for
    // 5, and one fewer than 6.
    for (int i = 0; i < 5; ++i) zoo.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    EXPECT_FALSE(L::AnimalTypeSwapPossible(zoo, 0, ANIMAL_TYPE_CAMEL)) << "5 barn animals into 4 slots";
    EXPECT_TRUE(L::AnimalTypeSwapPossible(zoo, 1, ANIMAL_TYPE_CAMEL));
    EXPECT_FALSE(L::AnimalTypeSwapPossible(zoo, 3, ANIMAL_TYPE_CAMEL)) << "the inactive extra enclosure";
    // This question names no species, so it is enough that some species in the barn fits. Camels
    // are the only ones there, which makes the answer follow their number: 5 go into 6 slots but
    // not into 4.
    EXPECT_TRUE(L::BarnSwapPossible(zoo, 2));
    EXPECT_FALSE(L::BarnSwapPossible(zoo, 0));

    // Enclosure 0 with two stalls and enclosure 1 with one: 1 can go to 2, and 0 can too.
    Player& player = data.players[0];
    // These two stalls fill both places of enclosure 0, and the one below fills the single place
    // of enclosure 1. Enclosure 2 stays free for the moment and is the one target left.
    Stall(zoo.enclosures[0], 0);
    Stall(zoo.enclosures[0], 1);
    Stall(zoo.enclosures[1], 0);
    EXPECT_TRUE(L::MarketMovePossible(player, 1));
    EXPECT_FALSE(L::MarketMovePossible(player, 2)) << "no stall to move";
    // Takes the last free stall place among the active enclosures. Enclosure 3 still has room, but
    // it does not count before it is bought.
    Stall(zoo.enclosures[2], 0);
    EXPECT_FALSE(L::MarketMovePossible(player, 0)) << "every other active stall place is full";
    zoo.AddExtraEnclosure();
    EXPECT_TRUE(L::MarketMovePossible(player, 0)) << "the active extra enclosure has room";
}

// The purse is 0 because the question takes no player, just the zoo, the pad and the enclosure. No
// slot is named either, so it tells whether an enclosure could be lit up as a target, not where
// the pad would land.
TEST(ZooLegalityTest, DropTargetsTakeWhatFits) {
    GameData data = ThreeSeats(0);
    ZooData& zoo = data.players[0].zooData;
    // Filled with the same species that the first case offers, so the lack of room is the reason
    // for the no, not the species.
    Fill(zoo.enclosures[0], 4, ANIMAL_TYPE_CAMEL);
    Fill(zoo.enclosures[1], 1, ANIMAL_TYPE_PANDA);
    // Enclosure 1 now has no stall place left but still has four free animal slots, which shows
    // that the two kinds of pad are judged apart: it takes the panda and turns away the stall.
    Stall(zoo.enclosures[1], 0);
    const struct {
        const char* name;
        Pad pad;
        short enclosure;
        bool takes;
    } cases[] = {
        {"full enclosure", Animal(ANIMAL_TYPE_CAMEL), 0, false},
        {"same species", Animal(ANIMAL_TYPE_PANDA), 1, true},
        {"other species", Animal(ANIMAL_TYPE_CAMEL), 1, false},
        {"empty enclosure", Animal(ANIMAL_TYPE_CAMEL), 2, true},
        {"inactive extra enclosure", Animal(ANIMAL_TYPE_CAMEL), 3, false},
        {"stall into a free stall place", Pad::Marketplace(MARKETPLACE_TYPE_2), 0, true},
        {"stall into a full stall place", Pad::Marketplace(MARKETPLACE_TYPE_2), 1, false},
        {"stall into the inactive extra enclosure", Pad::Marketplace(MARKETPLACE_TYPE_2), 3, false},
        {"coin", Pad::Coin(), 2, false},
        {"no such enclosure", Animal(ANIMAL_TYPE_CAMEL), 7, false},
    };
    // Enclosure 7 does not exist, and a plain false is expected for it, so a number out of range
    // must be caught before it is used as an index.
    for (const auto& c : cases) EXPECT_EQ(L::TakesPad(zoo, c.pad, c.enclosure), c.takes) << c.name;
}

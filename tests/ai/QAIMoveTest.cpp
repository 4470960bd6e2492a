/*
 * Checks the moves the computer player chooses from: whether Check accepts them, what Apply
 * changes, which messages Execute sends, and which candidates the engine creates. Check and Apply
 * need only a GameData, so those tests pass nullptr as the client. Execute goes through the
 * fixture's client, and the messages are read back from the fixture's server in the order they
 * were sent. Creating a candidate does not make it legal; Check still has to decide that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AIEngineFixture.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageID.h"
#include "ai/QAIDrawPadMove.h"
#include "ai/QAIMABuyMove.h"
#include "ai/QAIMAExpandMove.h"
#include "ai/QAIMAMoveMove.h"
#include "ai/QAIMASellMove.h"
#include "ai/QAIMASwapMove.h"
#include "ai/QAITakeTruckMove.h"
#include "rules/TGMData.h"

using aitest::Animal;
using aitest::PutAnimals;
using aitest::PutOnTruck;

namespace {

class QAIMoveTest : public AIEngineFixture {
protected:
    // The signature shared by the engine's CreateMA...Moves methods, so that one helper can run
    // each of them.
    typedef void (QAI::*Maker)(std::vector<QAIMove*>&, QAIPlayer*, GameData&);
    // Runs one of these methods for seat 0 on the fixture's data. The caller owns the returned
    // moves and has to pass them to Delete.
    std::vector<QAIMove*> Candidates(Maker make) {
        std::vector<QAIMove*> moves;
        QAI& maker = engine;
        (maker.*make)(moves, Record(0), data);
        return moves;
    }
    // Clears the vector after freeing the moves, so it keeps no dangling pointers.
    static void Delete(std::vector<QAIMove*>& moves) {
        for (QAIMove* move : moves) delete move;
        moves.clear();
    }
};

}  // namespace

// Most of the illegal cases break one rule and leave the others satisfied, so a refusal can be
// traced to that rule. Enclosure or source -1 stands for the barn.
TEST_F(QAIMoveTest, ChecksRefuseWhatTheRulesWouldRefuse) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> position;
        std::function<QAIMove*()> move;
        bool legal;
    } cases[] = {
        {"draw onto a truck with room", [](GameData&) {}, [] { return new QAIDrawPadMove(nullptr, 0, Pad(), 1); },
         true},
        {"draw onto a full truck",
         [](GameData& d) {
             // Three pads fill the truck.
             PutOnTruck(d, 1, {Pad::Coin(), Pad::Coin(), Pad::Coin()});
         },
         [] { return new QAIDrawPadMove(nullptr, 0, Pad(), 1); }, false},
        {"draw onto a taken truck", [](GameData& d) { d.trucks[1].available = false; },
         [] { return new QAIDrawPadMove(nullptr, 0, Pad(), 1); }, false},
        {"draw from an empty deck", [](GameData& d) { d.padsLeft = 0; },
         [] { return new QAIDrawPadMove(nullptr, 0, Pad(), 1); }, false},
        {"any move of a seat out of the round", [](GameData& d) { d.players[0].inRound = false; },
         [] { return new QAIDrawPadMove(nullptr, 0, Pad(), 1); }, false},
        {"take an empty truck", [](GameData&) {},
         [] { return new QAITakeTruckMove(nullptr, 0, 0, std::vector<QAIPadPlacing>()); }, false},
        {"expand with 2 coins", [](GameData&) {}, [] { return new QAIMAExpandMove(nullptr, 0); }, false},
        {"expand with 3 coins", [](GameData& d) { d.players[0].coins = 3; },
         [] { return new QAIMAExpandMove(nullptr, 0); }, true},
        {"expand twice",
         [](GameData& d) {
             // Three coins would pay for the expansion, so the refusal comes from the extra
             // enclosure being there already.
             d.players[0].coins = 3;
             d.players[0].zooData.AddExtraEnclosure();
         },
         [] { return new QAIMAExpandMove(nullptr, 0); }, false},
        {"swap six animals into four slots",
         [](GameData& d) {
             // The three pandas would fit into the six slots, but the six camels not into the
             // four. Both directions have to fit.
             PutAnimals(d, 0, 2, ANIMAL_TYPE_CAMEL, 6);
             PutAnimals(d, 0, 0, ANIMAL_TYPE_PANDA, 3);
         },
         [] { return new QAIMASwapMove(nullptr, 0, 0, 2, ANIMAL_TYPE_NONE, false); }, false},
        {"swap four and three",
         [](GameData& d) {
             // Four camels fit the four slots and three pandas the six, so this swap is legal.
             PutAnimals(d, 0, 2, ANIMAL_TYPE_CAMEL, 4);
             PutAnimals(d, 0, 0, ANIMAL_TYPE_PANDA, 3);
         },
         [] { return new QAIMASwapMove(nullptr, 0, 0, 2, ANIMAL_TYPE_NONE, false); }, true},
        {"swap without a coin",
         [](GameData& d) {
             // The same animals as in the legal swap above; only the missing coin makes the
             // difference.
             d.players[0].coins = 0;
             PutAnimals(d, 0, 2, ANIMAL_TYPE_CAMEL, 4);
             PutAnimals(d, 0, 0, ANIMAL_TYPE_PANDA, 3);
         },
         [] { return new QAIMASwapMove(nullptr, 0, 0, 2, ANIMAL_TYPE_NONE, false); }, false},
        {"swap more barn animals than the enclosure holds",
         [](GameData& d) {
             // Five zebras are one more than the four slots of enclosure 0.
             for (int i = 0; i < 5; ++i) d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA));
         },
         [] { return new QAIMASwapMove(nullptr, 0, -1, 0, ANIMAL_TYPE_ZEBRA, true); }, false},
        {"swap the barn into the unbought enclosure",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_ZEBRA)); },
         [] { return new QAIMASwapMove(nullptr, 0, 3, -1, ANIMAL_TYPE_ZEBRA, true); }, false},
        {"move a barn animal into a full enclosure",
         [](GameData& d) {
             // The species matches, but no slot is free, and the move carries -1 as its slot.
             PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 4);
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
         },
         [] { return new QAIMAMoveMove(nullptr, 0, 0, -1, 0, -1, PAD_TYPE_ANIMAL); }, false},
        {"move a barn animal to a foreign species",
         [](GameData& d) {
             // Slot 2 is free, so the species alone is the reason for the refusal.
             PutAnimals(d, 0, 0, ANIMAL_TYPE_CAMEL, 1);
             d.players[0].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA));
         },
         [] { return new QAIMAMoveMove(nullptr, 0, 0, 2, 0, -1, PAD_TYPE_ANIMAL); }, false},
        {"move a barn stall as an animal",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1)); },
         [] { return new QAIMAMoveMove(nullptr, 0, 0, 0, 0, -1, PAD_TYPE_ANIMAL); }, false},
        {"move the stall of slot 1",
         [](GameData& d) {
             // The stall is in the second slot and the first is empty; the move must still be
             // found legal.
             d.players[0].zooData.enclosures[0].marketplaceSlots[1].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1),
                                                                          nullptr);
         },
         [] { return new QAIMAMoveMove(nullptr, 0, 1, -1, -1, 0, PAD_TYPE_MARKETPLACE); }, true},
        {"move a stall from an enclosure without one", [](GameData&) {},
         [] { return new QAIMAMoveMove(nullptr, 0, 1, -1, -1, 0, PAD_TYPE_MARKETPLACE); }, false},
        {"move of another pad type", [](GameData&) {},
         [] { return new QAIMAMoveMove(nullptr, 0, 1, 0, 0, 0, PAD_TYPE_COIN); }, false},
        {"release what the barn lacks", [](GameData&) {}, [] { return new QAIMASellMove(nullptr, 0, 0); }, false},
        {"release with 2 coins",
         [](GameData& d) { d.players[0].zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1)); },
         [] { return new QAIMASellMove(nullptr, 0, 0); }, true},
    };
    for (const Case& c : cases) {
        // A seat starts with 2 coins. That is why expanding fails without any set-up, while
        // releasing a pad passes.
        data = aitest::MakeGame(3);
        c.position(data);
        std::unique_ptr<QAIMove> move(c.move());
        EXPECT_EQ(move->Check(data), c.legal) << c.name;
    }
}

// A buy that finds no place would be refused by every participant; it must not pass as legal.
TEST_F(QAIMoveTest, BuyNeedsAFreeSlotThatTakesTheAnimal) {
    // In seat 1's barn the camel is item 0 and the panda item 1; the table uses item 2 for a pad
    // that is not there.
    data.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    data.players[1].zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA));
    struct Case {
        const char* name;
        // How many camels stand in enclosure 0 before the purchase. They fill the slots from 0, so
        // with three of them slot 3 is the free one.
        int camels;
        short item;
        short slot;
        unsigned short coins;
        bool legal;
    } cases[] = {
        {"a camel into the free slot", 3, 0, 3, 2, true},
        {"a camel into a used slot", 3, 0, 0, 2, false},
        {"a camel into the full enclosure (slot -1)", 4, 0, -1, 2, false},
        {"a panda among camels", 3, 1, 3, 2, false},
        {"an item the barn lacks", 3, 2, 3, 2, false},
        {"with one coin", 3, 0, 3, 1, false},
    };
    for (const Case& c : cases) {
        Enclosure& target = EnclosureOf(0, 0);
        // `data` is not rebuilt between these cases, so the enclosure has to be emptied and the
        // coins set anew each time.
        target.ClearAnimalSlots();
        PutAnimals(data, 0, 0, ANIMAL_TYPE_CAMEL, c.camels);
        Seat(0).coins = c.coins;
        // The arguments after the seat are seller, barn item, enclosure and slot. The price is 2
        // coins, so the last case fails with 1.
        QAIMABuyMove buy(nullptr, 0, 1, c.item, 0, c.slot);
        EXPECT_EQ(buy.Check(data), c.legal) << c.name;
    }
    // A seat cannot buy from itself.
    QAIMABuyMove fromItself(nullptr, 0, 0, 0, 0, 3);
    EXPECT_FALSE(fromItself.Check(data));
}

TEST_F(QAIMoveTest, ApplyLeavesTheGivenDataAlone) {
    PutAnimals(data, 0, 0, ANIMAL_TYPE_CAMEL, 3);
    PutOnTruck(data, 0, {Animal(ANIMAL_TYPE_CAMEL), Pad::Coin()});
    // A copy taken before the move, to compare the original with afterwards.
    const GameData before = data;
    // A placing names the truck slot, the enclosure and the slot in it. The camel from truck slot
    // 0 goes to slot 3 and completes the enclosure; the coin gets no placing.
    QAITakeTruckMove take(nullptr, 0, 0, {QAIPadPlacing(0, 0, 3)});
    GameData after = take.Apply(data);
    // In the original the slot is still free and the truck still loaded. In the returned copy the
    // enclosure is full, the seat has left the round, and the truck is empty and taken.
    EXPECT_FALSE(EnclosureOf(0, 0).animalSlots[3].IsUsed());
    EXPECT_TRUE(data.trucks[0] == before.trucks[0]);
    EXPECT_TRUE(after.players[0].zooData.enclosures[0].AnimalSlotsFull());
    EXPECT_FALSE(after.players[0].inRound);
    EXPECT_FALSE(after.trucks[0].available);
    EXPECT_TRUE(after.trucks[0].IsEmpty());
    EXPECT_EQ(after.players[0].coins, before.players[0].coins) << "coins on the truck are the table's to credit";
}

// The moves are only executed here, not checked, so their numbers need not fit the position. They
// differ from field to field so that mixed-up arguments would show.
TEST_F(QAIMoveTest, ExecuteSendsTheMessagesOfTheMove) {
    std::unique_ptr<QAIMove> moves[] = {
        std::unique_ptr<QAIMove>(new QAIDrawPadMove(&client, 0, Pad(), 2)),
        std::unique_ptr<QAIMove>(
            new QAITakeTruckMove(&client, 0, 1, {QAIPadPlacing(2, -1, -1), QAIPadPlacing(0, 3, 4)})),
        std::unique_ptr<QAIMove>(new QAITakeTruckMove(&client, 0, 2, std::vector<QAIPadPlacing>())),
        std::unique_ptr<QAIMove>(new QAIMAExpandMove(&client, 0)),
        std::unique_ptr<QAIMove>(new QAIMABuyMove(&client, 0, 2, 5, 1, 4)),
        std::unique_ptr<QAIMove>(new QAIMASellMove(&client, 0, 3)),
        std::unique_ptr<QAIMove>(new QAIMASwapMove(&client, 0, 0, 2, ANIMAL_TYPE_NONE, false)),
        std::unique_ptr<QAIMove>(new QAIMAMoveMove(&client, 0, 1, 2, 4, -1, PAD_TYPE_ANIMAL)),
        std::unique_ptr<QAIMove>(new QAIMAMoveMove(&client, 0, 1, -1, -1, 2, PAD_TYPE_MARKETPLACE)),
    };
    for (std::unique_ptr<QAIMove>& move : moves) move->Execute();
    // Message ids by move: drawing sends 2 and 4; taking truck 1 sends 6 and then one 8 for each
    // of its two placings; the truck without placings sends just 6. Expanding sends 12, buying 19,
    // releasing 22, swapping 16 and each of the two moves 25.
    const std::vector<unsigned> expected = {2, 4, 6, 8, 8, 6, 12, 19, 22, 16, 25, 25};
    // An assertion, because the numbers passed to Message below are positions in this list.
    ASSERT_EQ(server.Ids(), expected);

    // The second message of a draw carries the truck the pad goes to; the first message of a taken
    // truck carries that truck's number.
    EXPECT_EQ(server.Message<TGMData<unsigned short>>(1)->value, 2);
    EXPECT_EQ(server.Message<TGMData<unsigned short>>(2)->value, 1);
    std::unique_ptr<GMTruckSlotPlaced> toBarn = server.Message<GMTruckSlotPlaced>(3);
    EXPECT_EQ(toBarn->truckSlotID, 2);
    // The barn destination is sent as enclosure -1.
    EXPECT_EQ(toBarn->destEncID, -1);
    std::unique_ptr<GMTruckSlotPlaced> toExtra = server.Message<GMTruckSlotPlaced>(4);
    EXPECT_EQ(toExtra->truckSlotID, 0);
    EXPECT_EQ(toExtra->destEncID, 3);
    EXPECT_EQ(toExtra->destSlotID, 4);
    std::unique_ptr<GMMABuy> buy = server.Message<GMMABuy>(7);
    // The player in the message is the seller, not the seat that buys.
    EXPECT_EQ(buy->playerID, 2);
    EXPECT_EQ(buy->barnItemID, 5);
    EXPECT_EQ(buy->destEncID, 1);
    EXPECT_EQ(buy->destSlotID, 4);
    EXPECT_EQ(server.Message<GMMARelease>(8)->barnItemID, 3);
    std::unique_ptr<GMMASwap> swap = server.Message<GMMASwap>(9);
    EXPECT_EQ(swap->selectedEncID1, 0);
    EXPECT_EQ(swap->selectedEncID2, 2);
    EXPECT_FALSE(swap->swapWithBarn);
    std::unique_ptr<GMMAMove> fromBarn = server.Message<GMMAMove>(10);
    // Source -1 in the move becomes the moveFromBarn flag, and the pad is then named by its barn
    // item.
    EXPECT_TRUE(fromBarn->moveFromBarn);
    EXPECT_FALSE(fromBarn->moveMarketWithinZoo);
    EXPECT_EQ(fromBarn->barnItemID, 4);
    EXPECT_EQ(fromBarn->destEncID, 1);
    EXPECT_EQ(fromBarn->destSlotID, 2);
    std::unique_ptr<GMMAMove> stall = server.Message<GMMAMove>(11);
    EXPECT_TRUE(stall->moveMarketWithinZoo);
    // The message names the source enclosure first and the destination second, while the move's
    // constructor takes the destination first.
    EXPECT_EQ(stall->selectedEnc1, 2);
    EXPECT_EQ(stall->selectedEnc2, 1);
}

TEST_F(QAIMoveTest, CandidatesOfTheMoneyActions) {
    // Enclosure 0: two camels; 2: one panda; the extra enclosure is not bought.
    PutAnimals(data, 0, 0, ANIMAL_TYPE_CAMEL, 2);
    PutAnimals(data, 0, 2, ANIMAL_TYPE_PANDA, 1);
    Seat(0).zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    Seat(0).zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    // The seller's barn holds camels last of its animals, then a stall.
    Seat(1).zooData.barn.AddPad(Animal(ANIMAL_TYPE_FLAMINGO));
    // The camels are items 1 and 2 of this barn, because the flamingo before them is item 0.
    Seat(1).zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
    Seat(1).zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    Seat(1).zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1));
    Seat(2).zooData.barn.AddPad(Animal(ANIMAL_TYPE_PANDA));

    std::vector<QAIMove*> expand = Candidates(&QAI::CreateMAExpandMoves);
    EXPECT_EQ(expand.size(), 1u);
    Delete(expand);

    std::vector<QAIMove*> swaps = Candidates(&QAI::CreateMASwapMoves);
    ASSERT_EQ(swaps.size(), 1u) << "only the pair of non-empty active enclosures";
    EXPECT_EQ(static_cast<QAIMASwapMove*>(swaps[0])->GetEnclosure1(), 0);
    EXPECT_EQ(static_cast<QAIMASwapMove*>(swaps[0])->GetEnclosure2(), 2);
    Delete(swaps);

    std::vector<QAIMove*> moves = Candidates(&QAI::CreateMAMoveMoves);
    ASSERT_EQ(moves.size(), 1u) << "the barn camel into the camels' enclosure; the stall makes none";
    QAIMAMoveMove* move = static_cast<QAIMAMoveMove*>(moves[0]);
    EXPECT_EQ(move->GetDestination(), 0);
    // The candidate already names a slot, and it has to be one that is free.
    EXPECT_FALSE(EnclosureOf(0, 0).animalSlots[move->GetDestinationSlot()].IsUsed());
    Delete(moves);

    std::vector<QAIMove*> buys = Candidates(&QAI::CreateMABuyMoves);
    // An assertion, because the loop uses the index of each purchase to read `expected`.
    ASSERT_EQ(buys.size(), 3u);
    // Both camels of seat 1 go to the camels in enclosure 0, and the panda of seat 2 to the panda
    // in enclosure 2. The flamingo makes no candidate although enclosure 1 is empty, and neither
    // does the stall.
    const short expected[][3] = {{1, 1, 0}, {1, 2, 0}, {2, 0, 2}};  // seller, barn item, destination
    for (unsigned i = 0; i < buys.size(); ++i) {
        QAIMABuyMove* buy = static_cast<QAIMABuyMove*>(buys[i]);
        EXPECT_EQ(buy->GetSeller(), expected[i][0]) << i;
        EXPECT_EQ(buy->GetBarnItem(), expected[i][1]) << i;
        EXPECT_EQ(buy->GetDestination(), expected[i][2]) << i;
        // Each purchase also has to pass Check, so its slot must be free and the seat must have
        // the 2 coins.
        EXPECT_TRUE(buy->Check(data)) << i;
    }
    Delete(buys);

    std::vector<QAIMove*> releases = Candidates(&QAI::CreateMASellMoves);
    EXPECT_EQ(releases.size(), 2u) << "every barn pad, stalls included";
    Delete(releases);

    std::vector<QAIMove*> none;
    // Without a seat record nothing is added to the list.
    engine.CreateMASellMoves(none, nullptr, data);
    EXPECT_TRUE(none.empty());
}

// A full enclosure of the right species still yields a candidate. Its slot is -1 because none is
// free, and Check is what rejects it, so candidates have to be checked before use.
TEST_F(QAIMoveTest, MoveCandidateForAFullEnclosureCarriesNoSlot) {
    PutAnimals(data, 0, 0, ANIMAL_TYPE_CAMEL, 4);
    Seat(0).zooData.barn.AddPad(Animal(ANIMAL_TYPE_CAMEL));
    std::vector<QAIMove*> moves = Candidates(&QAI::CreateMAMoveMoves);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(static_cast<QAIMAMoveMove*>(moves[0])->GetDestinationSlot(), -1);
    EXPECT_FALSE(moves[0]->Check(data));
    Delete(moves);
}

/*
 * Hands the game client one message at a time and checks its whole reaction: the events it adds,
 * whether it waits, what it answers, what it tells the board and the state it ends in. The first
 * suite is a table whose rows arrange a position, make a message and list the expected results.
 * Where a message is shown first, it stays pending until its animation is over and is applied
 * then; the others are applied on arrival. The second suite queues or delivers messages and polls
 * the client frame by frame, to check their order and what happens while the game is not running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageID.h"
#include "rules/TGMData.h"
#include "rules/ZooRules.h"

namespace {

using namespace GameMessageID;

const unsigned short OTHER_SEAT = 1;
// The truck that OnTruck loads. Its number comes back in the expected board calls, such as
// "SelectTruckID 1".
const unsigned short TRUCK = 1;
// An animation is over long before this; a message still waiting then waits for good.
const unsigned SHOW_LIMIT_MS = 20000;

typedef std::vector<std::string> Events;
// Changes the game data before the message arrives. A row with nullptr keeps the position made by
// SetUp.
typedef std::function<void(GameData&)> Position;

// Fills the slots from 0 upwards, one for each gender, and leaves the rest as they are: three
// genders occupy slots 0 to 2. The list must not be longer than the enclosure has slots.
void Animals(Player& player, int enclosure, std::vector<ANIMAL_GENDER> genders, ANIMAL_TYPE species) {
    for (size_t i = 0; i < genders.size(); ++i)
        player.zooData.GetEnclosure(enclosure)->animalSlots[i].SetUp(Pad::Animal(species, genders[i]), nullptr);
}
// The truck is emptied first, so it holds just the given pads, pad 0 in slot 0 and so on. It also
// becomes the selected truck; an empty list leaves a selected truck without a load.
void OnTruck(GameData& data, std::vector<Pad> pads) {
    Truck* truck = data.GetTruck(TRUCK);
    truck->RemoveAllPads();
    for (unsigned short slot = 0; slot < pads.size(); ++slot) truck->AddPad(pads[slot], slot);
    data.selectedTruck = TRUCK;
}

struct ReceivedCase {
    const char* name;
    // Another participant's message, shown before it is applied; else the echo of the owner's own.
    bool fromOther;
    Position position;
    // A function rather than a message, because the table is built once while each run has to hand
    // the client a newly allocated message.
    std::function<GameMessage*()> message;
    // The events added as the message arrives, whether it then waits for its animation, and the
    // events its application adds once that has ended.
    Events onArrival;
    // Where this is false the message is applied on arrival, so all its events stand in onArrival
    // and onceApplied is empty.
    bool waits;
    Events onceApplied;
    // What the client answers by itself, and what it tells the board besides the message applied.
    std::vector<std::string> replies;
    // The complete list of calls in their order; an empty list means that the board hears of
    // nothing but the applied message.
    std::vector<std::string> boardCalls;
    CLIENT_STATE stateAfter;
};

// A failing case names itself.
void PrintTo(const ReceivedCase& c, std::ostream* out) { *out << c.name; }

// The seat that sent the message is on turn; every zoo is empty and every seat holds three coins
// unless the case arranges otherwise.
class ReceivedMessagesTable : public BoardPartsFixture, public testing::WithParamInterface<ReceivedCase> {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        // A fatal failure in the base SetUp returns only from there, so without this check the
        // loop would go on with parts that may not have been built.
        if (HasFatalFailure()) return;
        for (unsigned short seat = 0; seat < SEATS; ++seat) {
            EmptyZoo(seat);
            Seat(seat).coins = 3;
        }
        // Drops what was sent during the preparation, so that the replies checked later belong to
        // the message of the case.
        TakeSent();
    }
    // Runs the events frame by frame until the message has been applied.
    void RunUntilApplied() {
        while (client->HasPendingMessage() && Elapsed() < SHOW_LIMIT_MS) RunTo(Elapsed() + FRAME_MS);
    }
};

TEST_P(ReceivedMessagesTable, AReceivedMessageAddsItsEventsAndIsAppliedAfterThem) {
    const ReceivedCase& c = GetParam();
    Data().currentPlayer = c.fromOther ? OTHER_SEAT : OWNER;
    // An empty std::function throws when called, so rows without a position are skipped here.
    if (c.position) c.position(Data());
    MarkEvents();
    GameMessage* message = c.message();
    // The id is read before the message is handed over; the pointer is not used after that.
    const unsigned id = message->GetID();
    if (c.fromOther)
        ReceiveFromOther(message);
    else
        ReceiveOwnEcho(message);
    EXPECT_EQ(c.onArrival, EventsSinceMark());
    EXPECT_EQ(c.waits, client->IsWaiting());
    EXPECT_EQ(c.waits, client->HasPendingMessage());
    // A new mark separates the events of the application from those of the arrival. If nothing is
    // pending, the run below ends at once and no events are expected.
    MarkEvents();
    RunUntilApplied();
    // The wait gives up after SHOW_LIMIT_MS, so a message that is never applied fails here instead
    // of hanging the test.
    ASSERT_FALSE(client->HasPendingMessage()) << "the message was never applied";
    EXPECT_EQ(c.onceApplied, EventsSinceMark());
    // Taken once for both stages, so answers given on arrival and on application appear in one
    // list.
    EXPECT_EQ(c.replies, TakeSent());
    EXPECT_EQ(c.boardCalls, board.calls);
    EXPECT_EQ(std::vector<unsigned>{id}, board.applied) << "the board hears of the message applied once";
    EXPECT_EQ(c.stateAfter, client->GetState());
}

const Pad CAMEL = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
const Pad STALL = Pad::Marketplace(MARKETPLACE_TYPE_2);
// Short names let a row be read as the order of the slots: {F, N, M, N} is female, none, male,
// none.
const ANIMAL_GENDER M = ANIMAL_GENDER_MALE;
const ANIMAL_GENDER F = ANIMAL_GENDER_FEMALE;
const ANIMAL_GENDER N = ANIMAL_GENDER_NONE;

GameMessage* Bare(unsigned id) { return new GameMessage(id); }
// The payload type is part of the message's class: TGMData<unsigned short> and TGMData<short> are
// unrelated types. Truck messages carry the first and seat messages the second, so the two helpers
// cannot stand in for each other.
GameMessage* OnTruckMessage(unsigned id, unsigned short truck) { return new TGMData<unsigned short>(id, truck); }
GameMessage* SeatMessage(unsigned id, short seat) { return new TGMData<short>(id, seat); }

// The events by their class names.
const char* const BUBBLE = "UIEventBubble";
const char* const BIG_BUTTON = "UIEventAIBigButton";
const char* const UNLOAD = "UIEventAITruckUnload";
// This is the UIEventEndOfTurn event and has nothing to do with the paused game state.
const char* const PAUSE = "UIEventEndOfTurn";
const char* const PUFF = "UIEventAnimalInEnclosure";
const char* const BARN_INFO = "UIEventBarnInfo";
const char* const STALL_PANEL = "UIEventMarketplaceUpdate";
const char* const PAYMENT = "UIEventRemoveMoney";
const char* const HEARTS = "UIEventHearts";
const char* const TO_BARN = "UIEventBabyToBarn";
const char* const BANNER = "UIEventFlyingText";

std::string Reply(unsigned id) { return GameMessage(id).ToText(); }
// The full text of the expected answer, so a wrong species, enclosure or slot fails the comparison
// as well as a wrong kind of message.
std::string YoungPlaced(ANIMAL_TYPE species, short enclosure, unsigned short slot) {
    return GMChildPlaced(ZooRules::MakeYoung(species), enclosure, slot).ToText();
}

// The values of a row follow the order of the fields in ReceivedCase, so a field added there needs
// its value at the same place in each row.
const ReceivedCase RECEIVED_CASES[] = {
    // Another participant's moves: a bubble or an animation first, the message applied at its end.
    {"a pad drawn",
     true,
     nullptr,
     [] { return new GMPadDrawn(CAMEL, 40); },
     {BUBBLE},
     true,
     {},
     {},
     {"UncoverPad"},
     CLIENT_STATE_PAD_UNCOVERED},
    {"a pad put on a truck",
     true,
     [](GameData& d) { d.drawnPad = CAMEL; },
     [] { return OnTruckMessage(PlacePad, TRUCK); },
     {BIG_BUTTON},
     true,
     {},
     {Reply(EndTurn)},
     {"TruckAddPad 1 landed"},
     CLIENT_STATE_IDLE},
    {"a truck taken",
     true,
     [](GameData& d) {
         // The load holds a coin besides the camel, and the row expects a single CollectedCoin in
         // answer.
         OnTruck(d, {CAMEL, Pad::Coin()});
     },
     [] { return OnTruckMessage(GetTruck, TRUCK); },
     {BUBBLE},
     true,
     {},
     {Reply(CollectedCoin)},
     {"SelectTruckID 1", "ViewZoo 0"},
     CLIENT_STATE_TRUCK_TAKEN},
    {"a truck pad into an enclosure",
     true,
     [](GameData& d) { OnTruck(d, {CAMEL}); },
     [] { return new GMTruckSlotPlaced(0, 0, 0); },
     {UNLOAD},
     true,
     {PAUSE, PUFF},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a truck pad into the barn",
     true,
     [](GameData& d) { OnTruck(d, {CAMEL}); },
     [] { return new GMTruckSlotPlaced(0, -1, 0); },
     {UNLOAD},
     true,
     {PAUSE, BARN_INFO},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a stall from the truck",
     true,
     [](GameData& d) { OnTruck(d, {STALL}); },
     [] { return new GMTruckSlotPlaced(0, 1, 0); },
     {UNLOAD},
     true,
     {PAUSE, STALL_PANEL},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"an expand",
     true,
     nullptr,
     [] { return Bare(MoneyActionExpand); },
     {BUBBLE},
     true,
     {PAYMENT, PAUSE},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a swap of two enclosures",
     true,
     [](GameData& d) {
         // Three camels in enclosure 0 change places with the four zebras in enclosure 2.
         // Enclosure 0 has four animal slots, so the zebras just fit.
         Animals(*d.GetPlayer(OTHER_SEAT), 0, {M, F, N}, ANIMAL_TYPE_CAMEL);
         Animals(*d.GetPlayer(OTHER_SEAT), 2, {N, N, N, N}, ANIMAL_TYPE_ZEBRA);
     },
     [] { return new GMMASwap(0, 2, false, ANIMAL_TYPE_NONE); },
     {BUBBLE},
     true,
     {PAYMENT},
     {Reply(MoneyActionSwapDone)},
     {},
     CLIENT_STATE_SWAP_APPLIED},
    // The seller's coin follows the bank's as the next event of the payment.
    {"a buy",
     true,
     [](GameData& d) { d.GetPlayer(2)->zooData.barn.AddPad(CAMEL); },
     [] { return new GMMABuy(2, 0, 1, 0); },
     {BUBBLE},
     true,
     {PAYMENT, PAUSE, PUFF},
     {},
     {},
     CLIENT_STATE_BUY_APPLIED},
    {"a release",
     true,
     [](GameData& d) { d.GetPlayer(OTHER_SEAT)->zooData.barn.AddPad(STALL); },
     [] { return new GMMARelease(0); },
     {BUBBLE},
     true,
     {PAYMENT},
     {},
     {"BarnShowRemovePad"},
     CLIENT_STATE_RELEASE_APPLIED},
    {"a move from the barn",
     true,
     [](GameData& d) { d.GetPlayer(OTHER_SEAT)->zooData.barn.AddPad(CAMEL); },
     [] { return new GMMAMove(GMMAMove::FromBarn(0, 1, 0)); },
     {BUBBLE},
     true,
     {PAYMENT, PAUSE, PUFF},
     {},
     {},
     CLIENT_STATE_MOVE_APPLIED},
    {"a stall move",
     true,
     [](GameData& d) { d.GetPlayer(OTHER_SEAT)->zooData.GetEnclosure(0)->marketplaceSlots[0].SetUp(STALL, nullptr); },
     [] { return new GMMAMove(GMMAMove::MarketWithinZoo(0, 2)); },
     {BUBBLE},
     true,
     {PAYMENT},
     {},
     {},
     CLIENT_STATE_MOVE_APPLIED},
    {"the next round",
     true,
     nullptr,
     [] { return Bare(StartNextRound); },
     {BANNER, PAUSE},
     true,
     {},
     {},
     {"ResetTruckButtons"},
     CLIENT_STATE_IDLE},
    {"the game over",
     true,
     nullptr,
     [] { return Bare(GameOver); },
     {BANNER, PAUSE},
     true,
     {},
     {},
     {"GameOver"},
     CLIENT_STATE_IDLE},
    // The thinking bubble repeats until the next message of that seat: nothing waits for it.
    {"the thinking notice",
     true,
     nullptr,
     [] { return Bare(PlayerThinking); },
     {BUBBLE},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},

    // Applied at once, whoever sent them.
    // The young animal goes to a free slot drawn at random: each birth here leaves one free slot.
    {"a birth",
     true,
     [](GameData& d) {
         // Slots 0 to 2 of the four are taken, so the random draw can only give slot 3, the one in
         // the expected answer.
         Animals(*d.GetPlayer(OTHER_SEAT), 0, {M, F, N}, ANIMAL_TYPE_PANDA);
     },
     [] { return new GMChildBorn(0); },
     {HEARTS, HEARTS},
     false,
     {},
     {YoungPlaced(ANIMAL_TYPE_PANDA, 0, 3)},
     {},
     CLIENT_STATE_IDLE},
    {"a young animal placed",
     true,
     [](GameData& d) {
         Animals(*d.GetPlayer(OTHER_SEAT), 1, {M, F}, ANIMAL_TYPE_PANDA);
     },
     [] { return new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_PANDA), 1, 2); },
     {PAUSE, PAUSE, PUFF},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a young animal without room",
     true,
     [](GameData& d) {
         // All four slots are taken. The message carries -1 instead of an enclosure, and the young
         // animal is shown on its way to the barn.
         Animals(*d.GetPlayer(OTHER_SEAT), 0, {M, F, N, N}, ANIMAL_TYPE_CAMEL);
     },
     [] { return new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL), -1, 0); },
     {TO_BARN},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a next player announced",
     true,
     nullptr,
     [] { return SeatMessage(NextPlayerAnnounce, 2); },
     {},
     false,
     {},
     {},
     {"RaiseNextPlayerMessageFlag 2"},
     CLIENT_STATE_IDLE},
    {"the next player",
     true,
     nullptr,
     [] { return SeatMessage(NextPlayer, 2); },
     {},
     false,
     {},
     {},
     {"SwitchPlayer 2"},
     CLIENT_STATE_IDLE},
    {"a coin collected",
     true,
     [](GameData& d) { OnTruck(d, {Pad::Coin()}); },
     [] { return Bare(CollectedCoin); },
     {},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a truck emptied",
     true,
     [](GameData& d) { OnTruck(d, {}); },
     [] { return Bare(TruckEmpty); },
     {},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a seat leaving the round",
     true,
     nullptr,
     [] { return Bare(PlayerLeftRound); },
     {},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"a bare notice",
     true,
     nullptr,
     [] { return Bare(MoneyActionSwapStart); },
     {},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},

    // The owner's own echoes are applied without a show.
    {"own pad into an enclosure",
     false,
     [](GameData& d) { OnTruck(d, {CAMEL}); },
     [] { return new GMTruckSlotPlaced(0, 2, 0); },
     {PAUSE, PUFF},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"own pad into the barn",
     false,
     [](GameData& d) { OnTruck(d, {CAMEL}); },
     [] { return new GMTruckSlotPlaced(0, -1, 0); },
     {PAUSE, BARN_INFO},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"own expand",
     false,
     nullptr,
     [] { return Bare(MoneyActionExpand); },
     {PAYMENT, PAUSE},
     false,
     {},
     {},
     {},
     CLIENT_STATE_IDLE},
    {"own release",
     false,
     [](GameData& d) { d.GetPlayer(BoardPartsFixture::OWNER)->zooData.barn.AddPad(STALL); },
     [] { return new GMMARelease(0); },
     {PAYMENT},
     false,
     {},
     {},
     {"BarnShowRemovePad"},
     CLIENT_STATE_RELEASE_APPLIED},
    {"own birth",
     false,
     [](GameData& d) {
         // Enclosure 1 has five animal slots and 0 to 3 are taken, which leaves slot 4 for the
         // young animal.
         Animals(*d.GetPlayer(BoardPartsFixture::OWNER), 1, {F, N, M, N}, ANIMAL_TYPE_PANDA);
     },
     [] { return new GMChildBorn(1); },
     {HEARTS, HEARTS},
     false,
     {},
     {YoungPlaced(ANIMAL_TYPE_PANDA, 1, 4)},
     {},
     CLIENT_STATE_IDLE},
};

INSTANTIATE_TEST_SUITE_P(Messages, ReceivedMessagesTable, testing::ValuesIn(RECEIVED_CASES),
                         [](const testing::TestParamInfo<ReceivedCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants each one unique, so the row names with their spaces
                             // are converted, and no two rows may end up with the same result.
                             return boardparts::TestName(info.param.name);
                         });

// The order of the match on the board: a message shown for another participant is applied once
// its animation has ended, and no later message is taken before.
class ReceivedMessagesInOrder : public BoardPartsFixture {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        for (unsigned short seat = 0; seat < SEATS; ++seat) EmptyZoo(seat);
        Data().currentPlayer = OTHER_SEAT;
        // One camel in slot 0 of the selected truck: the pad that the queued GMTruckSlotPlaced
        // messages put into enclosure 0.
        OnTruck(Data(), {CAMEL});
    }
    // Looks at OTHER_SEAT even after the turn has passed to seat 2, so the last checks still see
    // the zoo that received the camel.
    int AnimalsOfTheSeatOnTurn() { return Seat(OTHER_SEAT).zooData.GetEnclosure(0)->GetAnimalCount(); }
    // Frames of the events, each with the client's poll, until the time has passed.
    void PlayFor(unsigned ms) {
        const unsigned end = Elapsed() + ms;
        while (Elapsed() < end) {
            RunTo(Elapsed() + FRAME_MS);
            // The poll comes after the events have moved on, so an animation that ended in this
            // frame is already over when the client looks for its next message.
            client->PollNextMessage();
        }
    }
};

TEST_F(ReceivedMessagesInOrder, AShownMessageHoldsTheNextOneUntilItsAnimationHasEnded) {
    QueueFromOther(new GMTruckSlotPlaced(0, 0, 0));
    QueueFromOther(SeatMessage(NextPlayer, 2));
    client->PollNextMessage();
    ASSERT_TRUE(client->IsWaiting());
    // No frame runs between these polls, so the animation cannot end and polling alone must not
    // take the second message or apply the first.
    for (int frame = 0; frame < 5; ++frame) client->PollNextMessage();
    EXPECT_EQ(static_cast<unsigned>(TruckSlotPlaced), client->GetPendingID()) << "the next message was taken";
    EXPECT_EQ(0, AnimalsOfTheSeatOnTurn()) << "applied before its animation";
    EXPECT_EQ(OTHER_SEAT, Data().currentPlayer);
    PlayFor(SHOW_LIMIT_MS);
    EXPECT_FALSE(client->HasPendingMessage());
    EXPECT_EQ(1, AnimalsOfTheSeatOnTurn());
    // Seat 2 comes from the second message, so this also shows that the queue went on after the
    // wait.
    EXPECT_EQ(2, Data().currentPlayer) << "the next message follows once the first is applied";
}

// An animation that ends while the game is paused or left leaves its message until the running
// game polls again.
TEST_F(ReceivedMessagesInOrder, AnAnimationEndingOutsideTheRunningGameIsAppliedBackInIt) {
    for (GAME_STATE held : {GAME_STATE_PAUSED, GAME_STATE_MENU}) {
        SCOPED_TRACE(held);
        // The second pass needs an empty enclosure and a loaded truck again: the camel placed in
        // the first pass would otherwise be counted, and its pad has left the truck.
        for (EnclosureSlot& slot : Seat(OTHER_SEAT).zooData.GetEnclosure(0)->animalSlots) slot.Clear();
        OnTruck(Data(), {CAMEL});
        ReceiveFromOther(new GMTruckSlotPlaced(0, 0, 0));
        ASSERT_TRUE(client->IsWaiting());
        SetGameState(held);
        // PlayFor polls in each frame too, so the client is asked many times while the game is
        // held and must still keep the message.
        PlayFor(SHOW_LIMIT_MS);
        EXPECT_TRUE(client->HasPendingMessage());
        EXPECT_EQ(0, AnimalsOfTheSeatOnTurn());
        SetGameState(GAME_STATE_GAME);
        // A single poll, with no further frame, has to be enough to apply the message once the
        // game runs again.
        client->PollNextMessage();
        EXPECT_FALSE(client->HasPendingMessage());
        EXPECT_EQ(1, AnimalsOfTheSeatOnTurn());
    }
}

}  // namespace

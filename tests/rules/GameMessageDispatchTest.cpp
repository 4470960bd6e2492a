/*
 * Checks that GMFactory::Dispatch turns a message id into a call of the matching handler function,
 * with the very object that was sent. A table pairs ids with function names, and a recording
 * handler notes what was called, so one loop can cover the whole table. The remaining tests cover
 * field values, ids or classes that do not fit, and a handler that keeps the default functions.
 */
#include <gtest/gtest.h>

#include "ZooTestHelpers.h"

#include <memory>
#include <string>
#include <vector>

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageHandler.h"
#include "rules/GameMessageID.h"

namespace {

using zootest::CaptureLog;

// Records the name of every function called and the message it was given.
class RecordingHandler : public GameMessageHandler {
public:
    std::vector<std::string> calls;
    // Borrowed, not owned: it points at the dispatched message and may be read only while that
    // message lives.
    const GameMessage* last = nullptr;

// The function name is turned into the text that kRoutes is compared with. The override keyword
// makes a changed signature in the base class a compile error instead of a function that is
// silently no longer called.
#define RECORD(function, type) \
    void function(const type& message) override { Note(#function, message); }
    RECORD(OnStartGame, GMGameSetup)
    RECORD(OnDrawPadRequest, GameMessage)
    RECORD(OnPadDrawn, GMPadDrawn)
    RECORD(OnPlacePad, TruckMessage)
    RECORD(OnEndTurn, GameMessage)
    RECORD(OnGetTruck, TruckMessage)
    RECORD(OnCollectedCoin, GameMessage)
    RECORD(OnTruckSlotPlaced, GMTruckSlotPlaced)
    RECORD(OnTruckEmpty, GameMessage)
    RECORD(OnChildBorn, GMChildBorn)
    RECORD(OnChildPlaced, GMChildPlaced)
    RECORD(OnExpand, GameMessage)
    RECORD(OnSwapStart, GameMessage)
    RECORD(OnSwapCancel, GameMessage)
    RECORD(OnSwapDone, GameMessage)
    RECORD(OnSwap, GMMASwap)
    RECORD(OnBuyStart, GameMessage)
    RECORD(OnBuyCancel, GameMessage)
    RECORD(OnBuy, GMMABuy)
    RECORD(OnReleaseStart, GameMessage)
    RECORD(OnReleaseCancel, GameMessage)
    RECORD(OnRelease, GMMARelease)
    RECORD(OnMoveStart, GameMessage)
    RECORD(OnMoveCancel, GameMessage)
    RECORD(OnMove, GMMAMove)
    RECORD(OnPlayerLeftRound, GameMessage)
    RECORD(OnNextPlayerAnnounce, SeatMessage)
    RECORD(OnNextPlayer, SeatMessage)
    RECORD(OnGameOver, GameMessage)
    RECORD(OnStartNextRound, GameMessage)
    RECORD(OnPlayerThinking, GameMessage)
    RECORD(OnUnknown, GameMessage)
#undef RECORD

private:
    // Takes the base class so that one function serves every message type. The address is kept
    // rather than a copy, which lets a test check identity.
    void Note(const char* name, const GameMessage& message) {
        calls.push_back(name);
        last = &message;
    }
};

struct Route {
    unsigned id;
    const char* function;
};

// One row for each id, in any order, since the test looks at each row by itself. A new message id
// needs a row here and a RECORD line above.
const Route kRoutes[] = {
    {GameMessageID::StartGame, "OnStartGame"},
    {GameMessageID::DrawPadRequest, "OnDrawPadRequest"},
    {GameMessageID::DrawPad, "OnPadDrawn"},
    {GameMessageID::PlacePad, "OnPlacePad"},
    {GameMessageID::EndTurn, "OnEndTurn"},
    {GameMessageID::GetTruck, "OnGetTruck"},
    {GameMessageID::CollectedCoin, "OnCollectedCoin"},
    {GameMessageID::TruckSlotPlaced, "OnTruckSlotPlaced"},
    {GameMessageID::TruckEmpty, "OnTruckEmpty"},
    {GameMessageID::ChildBorn, "OnChildBorn"},
    {GameMessageID::ChildPlaced, "OnChildPlaced"},
    {GameMessageID::MoneyActionExpand, "OnExpand"},
    {GameMessageID::MoneyActionSwapStart, "OnSwapStart"},
    {GameMessageID::MoneyActionSwapCancel, "OnSwapCancel"},
    {GameMessageID::MoneyActionSwapDone, "OnSwapDone"},
    {GameMessageID::MoneyActionSwap, "OnSwap"},
    {GameMessageID::MoneyActionBuyStart, "OnBuyStart"},
    {GameMessageID::MoneyActionBuyCancel, "OnBuyCancel"},
    {GameMessageID::MoneyActionBuy, "OnBuy"},
    {GameMessageID::MoneyActionReleaseStart, "OnReleaseStart"},
    {GameMessageID::MoneyActionReleaseCancel, "OnReleaseCancel"},
    {GameMessageID::MoneyActionRelease, "OnRelease"},
    {GameMessageID::MoneyActionMoveStart, "OnMoveStart"},
    {GameMessageID::MoneyActionMoveCancel, "OnMoveCancel"},
    {GameMessageID::MoneyActionMove, "OnMove"},
    {GameMessageID::PlayerLeftRound, "OnPlayerLeftRound"},
    {GameMessageID::NextPlayerAnnounce, "OnNextPlayerAnnounce"},
    {GameMessageID::NextPlayer, "OnNextPlayer"},
    {GameMessageID::GameOver, "OnGameOver"},
    {GameMessageID::StartNextRound, "OnStartNextRound"},
    {GameMessageID::PlayerThinking, "OnPlayerThinking"},
};

}  // namespace

TEST(GameMessageDispatchTest, EveryIdReachesItsOwnFunctionWithTheSameMessage) {
    // Fails when an id is added without a row: the table has 31 rows, so Last has to be 31.
    ASSERT_EQ(sizeof(kRoutes) / sizeof(kRoutes[0]), static_cast<size_t>(GameMessageID::Last));
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.id);
        std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(route.id));
        // A fresh handler for each row keeps the call list down to this one dispatch.
        RecordingHandler handler;
        EXPECT_TRUE(GMFactory::Dispatch(*message, handler));
        // Comparing the whole list also catches a second call, not just a wrong one.
        EXPECT_EQ(handler.calls, std::vector<std::string>{route.function});
        EXPECT_EQ(handler.last, message.get());
    }
}

TEST(GameMessageDispatchTest, TypedFieldsArriveAsSent) {
    RecordingHandler handler;
    GMMABuy buy(2, 5, 1, 3);
    ASSERT_TRUE(GMFactory::Dispatch(buy, handler));
    // The cast is valid because last still points at buy, which is a local of this test and has
    // exactly this class.
    const GMMABuy& seen = static_cast<const GMMABuy&>(*handler.last);
    EXPECT_EQ(seen.playerID, 2);
    EXPECT_EQ(seen.barnItemID, 5);
    EXPECT_EQ(seen.destEncID, 1);
    EXPECT_EQ(seen.destSlotID, 3);

    TGMData<short> seat(GameMessageID::NextPlayer, 4);
    ASSERT_TRUE(GMFactory::Dispatch(seat, handler));
    EXPECT_EQ(static_cast<const TGMData<short>&>(*handler.last).value, 4);
}

TEST(GameMessageDispatchTest, UnknownIdsAndMismatchedClassesAreLoggedAndGoToUnknown) {
    // Shared pointers to the base class let messages of different classes sit in one table and
    // free themselves.
    struct Case {
        std::shared_ptr<GameMessage> message;
    } cases[] = {
        {std::make_shared<GameMessage>(0)},
        {std::make_shared<GameMessage>(GameMessageID::Last + 1)},
        // A bare message under the id of a message with fields, and a seat number under a truck's id.
        {std::make_shared<GameMessage>(GameMessageID::DrawPad)},
        {std::make_shared<TGMData<short>>(GameMessageID::GetTruck, 1)},
        {std::make_shared<TGMData<unsigned short>>(GameMessageID::ChildBorn, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message->GetID());
        RecordingHandler handler;
        // Starts as true, so that the false expected below can only come from Dispatch.
        bool delivered = true;
        const std::string log = CaptureLog([&] { delivered = GMFactory::Dispatch(*c.message, handler); });
        EXPECT_FALSE(delivered);
        // A refused message still reaches the handler once, through OnUnknown; the false result is
        // what tells it from a delivered one.
        EXPECT_EQ(handler.calls, std::vector<std::string>{"OnUnknown"});
        EXPECT_NE(log.find("not handled"), std::string::npos) << log;
    }
}

TEST(GameMessageDispatchTest, AHandlerThatOverridesNothingIgnoresEveryMessage) {
    // The base class has to stay usable by itself, so a new handler function needs an empty
    // default body and can't be pure virtual. Being ignored still counts as delivered.
    GameMessageHandler quiet;
    for (const Route& route : kRoutes) {
        std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(route.id));
        EXPECT_TRUE(GMFactory::Dispatch(*message, quiet));
    }
}

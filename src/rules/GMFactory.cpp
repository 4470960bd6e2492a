/*
 * Ties message ids to classes in both directions. CreateGameMessage builds an empty object of the
 * class that belongs to an id, and Dispatch later uses the id of a message to pick the handler
 * function and the class it expects. The two switches have to agree: if they name different
 * classes for an id, the cast in Deliver fails and the message ends in OnUnknown. A new message
 * with data needs a case in both, a bare one only in Dispatch.
 */
#include "rules/GMFactory.h"

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageHandler.h"
#include "rules/GameMessageID.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "rules/TGMData.h"

// Each call allocates a new object that nothing here keeps or frees, so it is the caller's to
// release. Its fields hold their defaults until they are filled, for instance by FromXml.
GameMessage* GMFactory::CreateGameMessage(unsigned id) {
    switch (id) {
        case GameMessageID::StartGame: return KEONEW GMGameSetup();
        case GameMessageID::DrawPad: return KEONEW GMPadDrawn();
        case GameMessageID::PlacePad:
        // One class serves both truck ids, so the id has to be passed in; the classes with a
        // single id set their own.
        case GameMessageID::GetTruck: return KEONEW TGMData<unsigned short>(id);
        case GameMessageID::TruckSlotPlaced: return KEONEW GMTruckSlotPlaced();
        case GameMessageID::ChildBorn: return KEONEW GMChildBorn();
        case GameMessageID::ChildPlaced: return KEONEW GMChildPlaced();
        case GameMessageID::MoneyActionSwap: return KEONEW GMMASwap();
        case GameMessageID::MoneyActionBuy: return KEONEW GMMABuy();
        case GameMessageID::MoneyActionRelease: return KEONEW GMMARelease();
        case GameMessageID::MoneyActionMove: return KEONEW GMMAMove();
        case GameMessageID::NextPlayerAnnounce:
        case GameMessageID::NextPlayer: return KEONEW TGMData<short>(id);
        // Ids without data of their own also land here, and for them a bare message is the normal
        // case. Only an id outside StartGame to Last is logged, and even that one yields an
        // object.
        default:
            if (id < GameMessageID::StartGame || id > GameMessageID::Last)
                KEO_LOG_WARN("Unknown message id %u; it travels as a bare message.", id);
            return KEONEW GameMessage(id);
    }
}

namespace {

// Checks the class of a message before calling the handler, because the id alone does not prove
// it. The call goes through a pointer to a virtual member of GameMessageHandler, so the override
// of the actual handler runs, even where that class declares it private as BroadcastRecord does.
template <class Typed>
bool Deliver(const GameMessage& message, GameMessageHandler& handler,
             void (GameMessageHandler::*function)(const Typed&)) {
    // The pointer form of the cast gives null on a mismatch instead of throwing. For Typed =
    // GameMessage it always succeeds, so the bare messages are accepted whatever their class.
    const Typed* typed = dynamic_cast<const Typed*>(&message);
    if (!typed) {
        KEO_LOG_WARN("Message %u is not of the class of its id; it is not handled.", message.GetID());
        handler.OnUnknown(message);
        return false;
    }
    (handler.*function)(*typed);
    // True means that the handler function was called, not that the rules accepted the message;
    // the handlers return nothing.
    return true;
}

}  // namespace

// Calls exactly one handler function for each message: the one of its id, or OnUnknown when the id
// has no case or the class does not fit. In both of those cases the result is false.
bool GMFactory::Dispatch(const GameMessage& message, GameMessageHandler& handler) {
    typedef GameMessageHandler H;
    switch (message.GetID()) {
        case GameMessageID::StartGame: return Deliver<GMGameSetup>(message, handler, &H::OnStartGame);
        case GameMessageID::DrawPadRequest: return Deliver<GameMessage>(message, handler, &H::OnDrawPadRequest);
        case GameMessageID::DrawPad: return Deliver<GMPadDrawn>(message, handler, &H::OnPadDrawn);
        // The type named here must match what CreateGameMessage builds for the id, in this case
        // the object carrying a truck number.
        case GameMessageID::PlacePad: return Deliver<H::TruckMessage>(message, handler, &H::OnPlacePad);
        case GameMessageID::EndTurn: return Deliver<GameMessage>(message, handler, &H::OnEndTurn);
        case GameMessageID::GetTruck: return Deliver<H::TruckMessage>(message, handler, &H::OnGetTruck);
        case GameMessageID::CollectedCoin: return Deliver<GameMessage>(message, handler, &H::OnCollectedCoin);
        case GameMessageID::TruckSlotPlaced: return Deliver<GMTruckSlotPlaced>(message, handler, &H::OnTruckSlotPlaced);
        case GameMessageID::TruckEmpty: return Deliver<GameMessage>(message, handler, &H::OnTruckEmpty);
        case GameMessageID::ChildBorn: return Deliver<GMChildBorn>(message, handler, &H::OnChildBorn);
        case GameMessageID::ChildPlaced: return Deliver<GMChildPlaced>(message, handler, &H::OnChildPlaced);
        case GameMessageID::MoneyActionExpand: return Deliver<GameMessage>(message, handler, &H::OnExpand);
        case GameMessageID::MoneyActionSwapStart: return Deliver<GameMessage>(message, handler, &H::OnSwapStart);
        case GameMessageID::MoneyActionSwapCancel: return Deliver<GameMessage>(message, handler, &H::OnSwapCancel);
        case GameMessageID::MoneyActionSwapDone: return Deliver<GameMessage>(message, handler, &H::OnSwapDone);
        case GameMessageID::MoneyActionSwap: return Deliver<GMMASwap>(message, handler, &H::OnSwap);
        case GameMessageID::MoneyActionBuyStart: return Deliver<GameMessage>(message, handler, &H::OnBuyStart);
        case GameMessageID::MoneyActionBuyCancel: return Deliver<GameMessage>(message, handler, &H::OnBuyCancel);
        case GameMessageID::MoneyActionBuy: return Deliver<GMMABuy>(message, handler, &H::OnBuy);
        case GameMessageID::MoneyActionReleaseStart: return Deliver<GameMessage>(message, handler, &H::OnReleaseStart);
        case GameMessageID::MoneyActionReleaseCancel:
            return Deliver<GameMessage>(message, handler, &H::OnReleaseCancel);
        case GameMessageID::MoneyActionRelease: return Deliver<GMMARelease>(message, handler, &H::OnRelease);
        case GameMessageID::MoneyActionMoveStart: return Deliver<GameMessage>(message, handler, &H::OnMoveStart);
        case GameMessageID::MoneyActionMoveCancel: return Deliver<GameMessage>(message, handler, &H::OnMoveCancel);
        case GameMessageID::MoneyActionMove: return Deliver<GMMAMove>(message, handler, &H::OnMove);
        case GameMessageID::PlayerLeftRound: return Deliver<GameMessage>(message, handler, &H::OnPlayerLeftRound);
        // Announcement and actual change of turn carry the same kind of data but reach different
        // functions; BroadcastRecord overrides only the one for NextPlayer.
        case GameMessageID::NextPlayerAnnounce:
            return Deliver<H::SeatMessage>(message, handler, &H::OnNextPlayerAnnounce);
        case GameMessageID::NextPlayer: return Deliver<H::SeatMessage>(message, handler, &H::OnNextPlayer);
        case GameMessageID::GameOver: return Deliver<GameMessage>(message, handler, &H::OnGameOver);
        case GameMessageID::StartNextRound: return Deliver<GameMessage>(message, handler, &H::OnStartNextRound);
        case GameMessageID::PlayerThinking: return Deliver<GameMessage>(message, handler, &H::OnPlayerThinking);
        // Unlike in CreateGameMessage, a bare message needs its own case here. Without one it is
        // logged as unknown and not handled, even if its id lies between StartGame and Last.
        default:
            KEO_LOG_WARN("Unknown message id %u; it is not handled.", message.GetID());
            handler.OnUnknown(message);
            return false;
    }
}

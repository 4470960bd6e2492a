#ifndef GAMEMESSAGEHANDLER_H
#define GAMEMESSAGEHANDLER_H

#include "rules/TGMData.h"

class GameMessage;
class GMChildBorn;
class GMChildPlaced;
class GMGameSetup;
class GMMABuy;
class GMMAMove;
class GMMARelease;
class GMMASwap;
class GMPadDrawn;
class GMTruckSlotPlaced;

// Whatever takes game messages: one function for each message id, called by
// `GMFactory::Dispatch` with the message as its own class. Every function does nothing unless a
// participant overrides it, so a participant names only the messages it acts on.
class GameMessageHandler {
public:
    typedef TGMData<unsigned short> TruckMessage;
    typedef TGMData<short> SeatMessage;

    virtual ~GameMessageHandler();

    virtual void OnStartGame(const GMGameSetup&) {}
    virtual void OnDrawPadRequest(const GameMessage&) {}
    virtual void OnPadDrawn(const GMPadDrawn&) {}
    virtual void OnPlacePad(const TruckMessage&) {}
    virtual void OnEndTurn(const GameMessage&) {}
    virtual void OnGetTruck(const TruckMessage&) {}
    virtual void OnCollectedCoin(const GameMessage&) {}
    virtual void OnTruckSlotPlaced(const GMTruckSlotPlaced&) {}
    virtual void OnTruckEmpty(const GameMessage&) {}
    virtual void OnChildBorn(const GMChildBorn&) {}
    virtual void OnChildPlaced(const GMChildPlaced&) {}
    virtual void OnExpand(const GameMessage&) {}
    virtual void OnSwapStart(const GameMessage&) {}
    virtual void OnSwapCancel(const GameMessage&) {}
    virtual void OnSwapDone(const GameMessage&) {}
    virtual void OnSwap(const GMMASwap&) {}
    virtual void OnBuyStart(const GameMessage&) {}
    virtual void OnBuyCancel(const GameMessage&) {}
    virtual void OnBuy(const GMMABuy&) {}
    virtual void OnReleaseStart(const GameMessage&) {}
    virtual void OnReleaseCancel(const GameMessage&) {}
    virtual void OnRelease(const GMMARelease&) {}
    virtual void OnMoveStart(const GameMessage&) {}
    virtual void OnMoveCancel(const GameMessage&) {}
    virtual void OnMove(const GMMAMove&) {}
    virtual void OnPlayerLeftRound(const GameMessage&) {}
    virtual void OnNextPlayerAnnounce(const SeatMessage&) {}
    virtual void OnNextPlayer(const SeatMessage&) {}
    virtual void OnGameOver(const GameMessage&) {}
    virtual void OnStartNextRound(const GameMessage&) {}
    virtual void OnPlayerThinking(const GameMessage&) {}
    // An id the game does not know, or a message whose class does not belong to its id.
    virtual void OnUnknown(const GameMessage&) {}
};

#endif

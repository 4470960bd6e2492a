#include "GMFactory.h"

#include "GMChildBorn.h"
#include "GMChildPlaced.h"
#include "GMGameSetup.h"
#include "GMMABuy.h"
#include "GMMAMove.h"
#include "GMMARelease.h"
#include "GMMASwap.h"
#include "GMPadDrawn.h"
#include "GMTruckSlotPlaced.h"
#include "GameMessageID.h"
#include "KEOLogger.h"
#include "KEOMemory.h"
#include "TGMData.h"

GameMessage* GMFactory::CreateGameMessage(unsigned id) {
    switch (id) {
        case GameMessageID::StartGame:
            return KEONEW GMGameSetup();
        case GameMessageID::DrawPad:
            return KEONEW GMPadDrawn();
        case GameMessageID::PlacePad:
        case GameMessageID::GetTruck:
            return KEONEW TGMData<unsigned short>(id);
        case GameMessageID::TruckSlotPlaced:
            return KEONEW GMTruckSlotPlaced();
        case GameMessageID::ChildBorn:
            return KEONEW GMChildBorn();
        case GameMessageID::ChildPlaced:
            return KEONEW GMChildPlaced();
        case GameMessageID::MoneyActionSwap:
            return KEONEW GMMASwap();
        case GameMessageID::MoneyActionBuy:
            return KEONEW GMMABuy();
        case GameMessageID::MoneyActionRelease:
            return KEONEW GMMARelease();
        case GameMessageID::MoneyActionMove:
            return KEONEW GMMAMove();
        case GameMessageID::NextPlayerAnnounce:
        case GameMessageID::NextPlayer:
            return KEONEW TGMData<short>(id);
        default:
            if (id < GameMessageID::StartGame || id > GameMessageID::Last)
                KEO_LOG_WARN("Unknown message id %u; it travels as a bare message.", id);
            return KEONEW GameMessage(id);
    }
}

#include "QAIClient.h"

#include "GMChildBorn.h"
#include "GMChildPlaced.h"
#include "GMFactory.h"
#include "GMGameSetup.h"
#include "GMMABuy.h"
#include "GMMAMove.h"
#include "GMMARelease.h"
#include "GMMASwap.h"
#include "GMPadDrawn.h"
#include "GMTruckSlotPlaced.h"
#include "GameMessageID.h"
#include "GameServer.h"
#include "KEOLogger.h"
#include "KEOMemory.h"
#include "QAI.h"
#include "QAIStatistics.h"
#include "TGMData.h"
#include "ZooRules.h"

QAIClient::QAIClient(GameServer* server)
    : KEOLocalClient(-1, server), gameServer(server), engine(nullptr), active(true), pendingYoung(0), deferredSeat(-1) {
    engine.reset(KEONEW QAI(this));
}

QAIClient::~QAIClient() {
    QAIStatistics::DeleteSharedStatistics();
    engine.reset();
}

void QAIClient::SendMessage(GameMessage* message) {
    if (!message) return;
    KEOPacket packet(message->GetID(), GetClientID());
    packet.SetPacketData(*message);
    SendPacket(packet);
    delete message;
}

void QAIClient::SendMessage(unsigned id) { SendMessage(GMFactory::CreateGameMessage(id)); }

bool QAIClient::IsActive() {
    Player* current = gameData.GetCurrentPlayer();
    return active && current && current->cpu;
}

bool QAIClient::PollNextMessage() {
    KEOPacket packet(0, -1);
    if (!PollPacket(&packet)) return false;
    GameMessage* message = GMFactory::CreateGameMessage(packet.GetID());
    message->Deserialize(packet.GetData(), packet.GetSize());
    HandleNextMessage(message);
    delete message;
    return true;
}

void QAIClient::HandleNextMessage(GameMessage* message) {
    if (!message) return;
    switch (message->GetID()) {
        case GameMessageID::StartGame: HandleStartGame(message); break;
        case GameMessageID::DrawPad: HandleDrawPad(message); break;
        case GameMessageID::PlacePad: HandlePlacePad(message); break;
        case GameMessageID::GetTruck: HandleGetTruck(message); break;
        case GameMessageID::CollectedCoin: HandleCollectedCoin(); break;
        case GameMessageID::TruckSlotPlaced: HandleTruckSlotPlaced(message); break;
        case GameMessageID::TruckEmpty: HandleTruckEmpty(); break;
        case GameMessageID::ChildBorn: HandleChildBorn(message); break;
        case GameMessageID::ChildPlaced: HandleChildPlaced(message); break;
        case GameMessageID::MoneyActionExpand: HandleMoneyActionExpand(); break;
        case GameMessageID::MoneyActionSwap: HandleMoneyActionSwap(message); break;
        case GameMessageID::MoneyActionBuy: HandleMoneyActionBuy(message); break;
        case GameMessageID::MoneyActionRelease: HandleMoneyActionRelease(message); break;
        case GameMessageID::MoneyActionMove: HandleMoneyActionMove(message); break;
        case GameMessageID::PlayerLeftRound:
            if (Player* current = gameData.GetCurrentPlayer()) current->inRound = false;
            break;
        case GameMessageID::NextPlayer: HandleNextPlayer(message); break;
        case GameMessageID::StartNextRound: HandleStartNextRound(); break;
        default: break;
    }
}

void QAIClient::HandleStartGame(GameMessage* message) {
    const GMGameSetup* setup = static_cast<GMGameSetup*>(message);
    if (gameData.started) {
        KEO_LOG_WARN("The match is already set up; a second message 1 is ignored.");
        return;
    }
    gameData.started = true;
    gameData.playerCount = setup->playerCount;
    gameData.padsLeft = static_cast<int16_t>(setup->padCount);
    for (unsigned short i = 0; i < setup->playerCount && i < GMGameSetup::MAX_PLAYERS; ++i) {
        Player player;
        player.name = setup->names[i];
        player.character = setup->characters[i];
        player.cpu = setup->cpu[i];
        player.zooData.CreateEnclosures();
        gameData.players.push_back(player);
    }
    gameData.CreateTrucks();
    engine->Initialize(gameData);
}

void QAIClient::HandleDrawPad(GameMessage* message) {
    const GMPadDrawn* drawn = static_cast<GMPadDrawn*>(message);
    gameData.drawnPad = drawn->pad;
    gameData.padsLeft = static_cast<int16_t>(drawn->padCount);
    QAIStatistics* statistics = QAIStatistics::SharedStatistics();
    statistics->SetPadCount(drawn->padCount);
    statistics->AddDrawnPad(drawn->pad);
}

void QAIClient::HandlePlacePad(GameMessage* message) {
    const unsigned short truckIndex = static_cast<TGMData<unsigned short>*>(message)->value;
    Truck* truck = gameData.GetTruck(truckIndex);
    if (!truck) {
        KEO_LOG_WARN("Message 4 names truck %d, which the match does not have.", truckIndex);
        return;
    }
    if (gameData.drawnPad.IsNone()) return;
    if (truck->AddPad(gameData.drawnPad)) engine->EvaluateUpdate(gameData, static_cast<short>(truckIndex));
}

void QAIClient::HandleGetTruck(GameMessage* message) {
    const unsigned short truckIndex = static_cast<TGMData<unsigned short>*>(message)->value;
    Truck* truck = gameData.GetTruck(truckIndex);
    if (!truck) {
        KEO_LOG_WARN("Message 6 names truck %d, which the match does not have.", truckIndex);
        return;
    }
    gameData.selectedTruck = static_cast<int16_t>(truckIndex);
    truck->available = false;
}

void QAIClient::HandleCollectedCoin() {
    if (Player* current = gameData.GetCurrentPlayer()) ZooRules::GainCoins(*current, 1);
}

void QAIClient::HandleTruckSlotPlaced(GameMessage* message) {
    const GMTruckSlotPlaced* placed = static_cast<GMTruckSlotPlaced*>(message);
    Player* current = gameData.GetCurrentPlayer();
    Truck* truck = gameData.GetTruck(gameData.selectedTruck);
    if (!current || !truck || placed->truckSlotID >= Truck::SLOT_COUNT) {
        KEO_LOG_WARN("Message 8 for truck %d, slot %d does not fit the match; ignored.", gameData.selectedTruck,
                     placed->truckSlotID);
        return;
    }
    gameData.selectedTruckSlot = static_cast<int16_t>(placed->truckSlotID);
    const Pad pad = *truck->GetPad(placed->truckSlotID);
    truck->RemovePad(placed->truckSlotID);
    if (pad.IsNone()) {
        KEO_LOG_WARN("Slot %d of truck %d holds no pad to place; ignored.", placed->truckSlotID, gameData.selectedTruck);
        return;
    }
    // The same rule as the board, the coins of a newly full enclosure included.
    ZooRules::PlacePad(*current, pad, placed->destEncID, static_cast<short>(placed->destSlotID));
}

void QAIClient::HandleTruckEmpty() {
    Truck* truck = gameData.GetTruck(gameData.selectedTruck);
    if (!truck) return;
    truck->RemoveAllPads();
    truck->available = false;
}

void QAIClient::HandleChildBorn(GameMessage* message) {
    Player* current = gameData.GetCurrentPlayer();
    Enclosure* enclosure = current ? current->zooData.GetEnclosure(static_cast<GMChildBorn*>(message)->encID) : nullptr;
    if (enclosure && ZooRules::SterilizeCouple(*enclosure)) ++pendingYoung;
}

void QAIClient::HandleChildPlaced(GameMessage* message) {
    const GMChildPlaced* placed = static_cast<GMChildPlaced*>(message);
    if (Player* current = gameData.GetCurrentPlayer())
        ZooRules::PlacePad(*current, placed->pad, placed->destEncID, static_cast<short>(placed->destSlotID));
    if (pendingYoung > 0) --pendingYoung;
    if (pendingYoung > 0 || deferredSeat == -1) return;
    const short seat = deferredSeat;
    deferredSeat = -1;
    if (seat == gameData.currentPlayer && IsActive()) engine->Decide(seat, gameData);
}

void QAIClient::DecideWhenSettled(short seat) {
    if (pendingYoung == 0) {
        engine->Decide(seat, gameData);
        return;
    }
    // Deciding now could send a pad into the slot that the young animal is about to take.
    KEO_LOG_DEBUG("Seat %d decides once %d young animals are placed.", seat, pendingYoung);
    deferredSeat = seat;
}

void QAIClient::HandleMoneyActionExpand() {
    if (Player* current = gameData.GetCurrentPlayer()) ZooRules::Expand(*current);
}

void QAIClient::HandleMoneyActionSwap(GameMessage* message) {
    const GMMASwap* swap = static_cast<GMMASwap*>(message);
    if (Player* current = gameData.GetCurrentPlayer())
        ZooRules::Swap(*current, swap->selectedEncID1, swap->selectedEncID2, swap->swapWithBarn, swap->barnAnimalType,
                       nullptr);
}

void QAIClient::HandleMoneyActionBuy(GameMessage* message) {
    const GMMABuy* buy = static_cast<GMMABuy*>(message);
    Player* current = gameData.GetCurrentPlayer();
    Player* seller = gameData.GetPlayer(buy->playerID);
    if (!current || !seller) {
        KEO_LOG_WARN("Message 19 names seller %d, who does not play; ignored.", buy->playerID);
        return;
    }
    ZooRules::Buy(*current, *seller, buy->barnItemID, static_cast<short>(buy->destEncID),
                  static_cast<short>(buy->destSlotID), nullptr);
}

void QAIClient::HandleMoneyActionRelease(GameMessage* message) {
    if (Player* current = gameData.GetCurrentPlayer())
        ZooRules::Release(*current, static_cast<GMMARelease*>(message)->barnItemID);
}

void QAIClient::HandleMoneyActionMove(GameMessage* message) {
    const GMMAMove* move = static_cast<GMMAMove*>(message);
    Player* current = gameData.GetCurrentPlayer();
    if (!current) return;
    if (move->moveFromBarn) ZooRules::MoveFromBarn(*current, move->barnItemID, move->destEncID, move->destSlotID, nullptr);
    else if (move->moveMarketWithinZoo) ZooRules::MoveMarketplace(*current, move->selectedEnc1, move->selectedEnc2);
}

void QAIClient::HandleNextPlayer(GameMessage* message) {
    const short seat = static_cast<TGMData<short>*>(message)->value;
    if (seat < 0 || seat >= gameData.GetPlayerCount()) {
        KEO_LOG_WARN("Message 28 names seat %d, which the match does not have.", seat);
        return;
    }
    gameData.currentPlayer = static_cast<uint16_t>(seat);
    if (IsActive()) DecideWhenSettled(seat);
}

void QAIClient::HandleStartNextRound() {
    gameData.StartNewRound();
    engine->Reset();
}

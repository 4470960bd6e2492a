#include "QAIClient.h"

#include "BroadcastRules.h"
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
        case GameMessageID::PlayerLeftRound: BroadcastRules::LeaveRound(gameData); break;
        case GameMessageID::NextPlayer: HandleNextPlayer(message); break;
        case GameMessageID::StartNextRound: HandleStartNextRound(); break;
        default: break;
    }
}

void QAIClient::HandleStartGame(GameMessage* message) {
    if (BroadcastRules::StartGame(gameData, *static_cast<GMGameSetup*>(message))) engine->Initialize(gameData);
}

void QAIClient::HandleDrawPad(GameMessage* message) {
    const GMPadDrawn* drawn = static_cast<GMPadDrawn*>(message);
    BroadcastRules::PadDrawn(gameData, *drawn);
    QAIStatistics* statistics = QAIStatistics::SharedStatistics();
    statistics->SetPadCount(drawn->padCount);
    statistics->AddDrawnPad(drawn->pad);
}

void QAIClient::HandlePlacePad(GameMessage* message) {
    const unsigned short truckIndex = static_cast<TGMData<unsigned short>*>(message)->value;
    bool placed = false;
    BroadcastRules::PutDrawnPadOnTruck(gameData, truckIndex, &placed);
    if (placed) engine->EvaluateUpdate(gameData, static_cast<short>(truckIndex));
}

void QAIClient::HandleGetTruck(GameMessage* message) {
    if (Truck* truck = BroadcastRules::TakeTruck(gameData, static_cast<TGMData<unsigned short>*>(message)->value))
        truck->available = false;
}

void QAIClient::HandleCollectedCoin() { BroadcastRules::CollectCoin(gameData); }

void QAIClient::HandleTruckSlotPlaced(GameMessage* message) {
    // The same rule as the board, the coins of a newly full enclosure included.
    BroadcastRules::PlaceTruckPad(gameData, *static_cast<GMTruckSlotPlaced*>(message), nullptr);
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

void QAIClient::HandleMoneyActionExpand() { BroadcastRules::Expand(gameData); }

void QAIClient::HandleMoneyActionSwap(GameMessage* message) {
    BroadcastRules::Swap(gameData, *static_cast<GMMASwap*>(message), nullptr);
}

void QAIClient::HandleMoneyActionBuy(GameMessage* message) {
    BroadcastRules::Buy(gameData, *static_cast<GMMABuy*>(message), nullptr);
}

void QAIClient::HandleMoneyActionRelease(GameMessage* message) {
    BroadcastRules::Release(gameData, *static_cast<GMMARelease*>(message));
}

void QAIClient::HandleMoneyActionMove(GameMessage* message) {
    BroadcastRules::Move(gameData, *static_cast<GMMAMove*>(message), nullptr);
}

void QAIClient::HandleNextPlayer(GameMessage* message) {
    const short seat = static_cast<TGMData<short>*>(message)->value;
    if (BroadcastRules::NextPlayer(gameData, seat) && IsActive()) DecideWhenSettled(seat);
}

void QAIClient::HandleStartNextRound() {
    gameData.StartNewRound();
    engine->Reset();
}

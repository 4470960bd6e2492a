/*
 * Turns packets from the server into messages and dispatches each to a handler, which applies the
 * matching broadcast rule to the client's own game data. The engine evaluates and decides from
 * that data, and messages go out as packets through SendMessage. A change of turn to a computer
 * seat starts a decision at once, or stores the seat while young animals are still unplaced; the
 * last placement then starts it.
 */
#include "ai/QAIClient.h"

#include "rules/BroadcastRules.h"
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
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "ai/QAI.h"
#include "ai/QAIStatistics.h"
#include "rules/TGMData.h"

QAIClient::QAIClient(GameServer* server)
    : KEOLocalClient(-1, server), gameServer(server), engine(nullptr), active(true), pendingYoung(0), deferredSeat(-1) {
    // The engine receives a pointer to this client, so it is created in the body, after all
    // members are initialised.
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
    // HandleNextMessage does not take ownership, so the message is freed here and a handler must
    // not keep its reference.
    delete message;
    return true;
}

void QAIClient::HandleNextMessage(GameMessage* message) {
    if (message) GMFactory::Dispatch(*message, *this);
}

void QAIClient::OnStartGame(const GMGameSetup& setup) {
    if (BroadcastRules::StartGame(gameData, setup)) engine->Initialize(gameData);
}

void QAIClient::OnPadDrawn(const GMPadDrawn& drawn) {
    BroadcastRules::PadDrawn(gameData, drawn);
    QAIStatistics* statistics = QAIStatistics::SharedStatistics();
    statistics->SetPadCount(drawn.padCount);
    // Goals read the remaining deck count of a species from these shared statistics, so each drawn
    // pad has to be reported.
    statistics->AddDrawnPad(drawn.pad);
}

void QAIClient::OnPlacePad(const TruckMessage& message) {
    bool placed = false;
    BroadcastRules::PutDrawnPadOnTruck(gameData, message.value, &placed);
    // Only a pad that really reached the truck triggers a new evaluation.
    if (placed) engine->EvaluateUpdate(gameData, static_cast<short>(message.value));
}

void QAIClient::OnGetTruck(const TruckMessage& message) {
    // Goals and the fallback move test this flag, so a taken truck stops being a target.
    if (Truck* truck = BroadcastRules::TakeTruck(gameData, message.value)) truck->available = false;
}

void QAIClient::OnCollectedCoin(const GameMessage&) { BroadcastRules::CollectCoin(gameData); }

void QAIClient::OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) {
    // The same rule as the board, the coins of a newly full enclosure included.
    BroadcastRules::PlaceTruckPad(gameData, placed, nullptr);
}

void QAIClient::OnTruckEmpty(const GameMessage&) { BroadcastRules::EmptyTruck(gameData); }

void QAIClient::OnChildBorn(const GMChildBorn& born) {
    if (BroadcastRules::ChildBorn(gameData, born, nullptr)) ++pendingYoung;
}

void QAIClient::OnChildPlaced(const GMChildPlaced& placed) {
    BroadcastRules::PlaceYoung(gameData, placed, nullptr);
    // The counter is unsigned; the guard keeps a placement without a counted birth from wrapping
    // it. With two births pending, the first placement leaves 1 and returns, the second reaches 0
    // and goes on.
    if (pendingYoung > 0) --pendingYoung;
    if (pendingYoung > 0 || deferredSeat == -1) return;
    const short seat = deferredSeat;
    deferredSeat = -1;
    // The turn may have passed on or the client been switched off during the wait; the stored
    // decision is then dropped.
    if (seat == gameData.currentPlayer && IsActive()) engine->Decide(seat, gameData);
}

void QAIClient::DecideWhenSettled(short seat) {
    if (pendingYoung == 0) {
        engine->Decide(seat, gameData);
        return;
    }
    // Deciding now could send a pad into the slot that the young animal is about to take.
    KEO_LOG_DEBUG("Seat %d decides once %d young animals are placed.", seat, pendingYoung);
    // There is room for one seat, so a later deferral replaces an earlier one.
    deferredSeat = seat;
}

void QAIClient::OnExpand(const GameMessage&) { BroadcastRules::Expand(gameData); }

void QAIClient::OnSwap(const GMMASwap& swap) { BroadcastRules::Swap(gameData, swap, nullptr); }

void QAIClient::OnBuy(const GMMABuy& buy) { BroadcastRules::Buy(gameData, buy, nullptr); }

void QAIClient::OnRelease(const GMMARelease& release) { BroadcastRules::Release(gameData, release); }

void QAIClient::OnMove(const GMMAMove& move) { BroadcastRules::Move(gameData, move, nullptr); }

void QAIClient::OnPlayerLeftRound(const GameMessage&) { BroadcastRules::LeaveRound(gameData); }

void QAIClient::OnNextPlayer(const SeatMessage& message) {
    // IsActive looks at the current player, so it is tested after the rule has changed the turn.
    if (BroadcastRules::NextPlayer(gameData, message.value) && IsActive()) DecideWhenSettled(message.value);
}

void QAIClient::OnStartNextRound(const GameMessage&) {
    gameData.StartNewRound();
    engine->Reset();
}

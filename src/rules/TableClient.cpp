/*
 * Runs a match participant by polling: each packet is rebuilt into a message, dispatched to its
 * handler, applied to the local game data by BroadcastRules and then passed to the seat duties
 * where a reply may be due. Outgoing messages take the opposite path, through the duties, which
 * count them, and back into Transmit, which packs and sends them. Handlers change the data before
 * calling the duties, since the duties decide from the updated state.
 */
#include "rules/TableClient.h"

#include "rules/BroadcastRules.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GameServer.h"
#include "core/KEOMemory.h"
#include "rules/ZooRules.h"

// The duties only store the reference to this client while it is being built; they call Transmit
// through it later.
TableClient::TableClient(GameServer* server)
    : KEOLocalClient(-1, server), duties(*this), gameOver(false), lastOriginator(-1) {}

TableClient::~TableClient() {}

bool TableClient::PollNextMessage() {
    KEOPacket packet(0, -1);
    if (!PollPacket(&packet)) return false;
    lastOriginator = packet.GetOriginatorID();
    // The echo is counted off before handling, and the answer is tried only afterwards. A
    // ChildBorn echo may take the count from 1 to 0, but its handler sends ChildPlaced and raises
    // it to 1 again, so NextPlayer keeps waiting.
    if (lastOriginator == GetClientID()) duties.EchoReceived(packet.GetID());
    GameMessage* message = GMFactory::CreateGameMessage(packet.GetID());
    message->Deserialize(packet.GetData(), packet.GetSize());
    HandleMsg(message);
    delete message;
    duties.AnswerAnnouncementWhenSettled();
    return true;
}

void TableClient::SendMsg(unsigned id) { duties.Send(id); }

// Going through the duties rather than straight to Transmit keeps the echo count right for
// messages sent from outside as well.
void TableClient::SendMsg(GameMessage* message) { duties.Send(message); }

// Owns the message from here on and deletes it once the packet is sent, so callers must not touch
// it again.
void TableClient::Transmit(GameMessage* message) {
    if (!message) return;
    KEOPacket packet(message->GetID(), GetClientID());
    packet.SetPacketData(*message);
    SendPacket(packet);
    delete message;
}

// The message stays with the caller, and no echo is counted here; PollNextMessage does both jobs
// around this call.
void TableClient::HandleMsg(GameMessage* message) {
    if (message) GMFactory::Dispatch(*message, *this);
}

void TableClient::OnStartGame(const GMGameSetup& setup) { BroadcastRules::StartGame(gameData, setup); }

void TableClient::OnPadDrawn(const GMPadDrawn& drawn) { BroadcastRules::PadDrawn(gameData, drawn); }

void TableClient::OnPlacePad(const TruckMessage& message) {
    BroadcastRules::PutDrawnPadOnTruck(gameData, message.value, nullptr);
    duties.PadPutOnTruck();
}

void TableClient::OnGetTruck(const TruckMessage& message) {
    if (Truck* truck = BroadcastRules::TakeTruck(gameData, message.value)) duties.TruckTaken(gameData, *truck);
}

void TableClient::OnCollectedCoin(const GameMessage&) { BroadcastRules::CollectCoin(gameData); }

void TableClient::OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) {
    ZooRules::Placement placement;
    if (BroadcastRules::PlaceTruckPad(gameData, placed, &placement))
        duties.TruckPadPlaced(gameData, placement.enclosure);
}

void TableClient::OnChildBorn(const GMChildBorn& born) {
    Pad young;
    const bool bred = BroadcastRules::ChildBorn(gameData, born, &young);
    // Called even when nothing was bred, because the duties must still take back the announced
    // birth.
    duties.ChildBorn(gameData, born.encID, bred ? &young : nullptr);
}

void TableClient::OnChildPlaced(const GMChildPlaced& placed) {
    duties.YoungPlaced(placed.destEncID, placed.destSlotID);
    BroadcastRules::PlaceYoung(gameData, placed, nullptr);
}

void TableClient::OnExpand(const GameMessage&) { BroadcastRules::Expand(gameData); }

void TableClient::OnSwap(const GMMASwap& swap) {
    // Stays -1 unless the swap reports an enclosure; the duties then announce no birth but still
    // send MoneyActionSwapDone.
    short birthEnclosure = -1;
    BroadcastRules::Swap(gameData, swap, &birthEnclosure);
    duties.Swapped(gameData, birthEnclosure);
}

void TableClient::OnBuy(const GMMABuy& buy) {
    ZooRules::Placement placement;
    if (BroadcastRules::Buy(gameData, buy, &placement)) duties.PadPlaced(gameData, placement.enclosure);
}

void TableClient::OnRelease(const GMMARelease& release) { BroadcastRules::Release(gameData, release); }

void TableClient::OnMove(const GMMAMove& move) {
    ZooRules::Placement placement;
    if (BroadcastRules::Move(gameData, move, &placement)) duties.PadPlaced(gameData, placement.enclosure);
}

void TableClient::OnPlayerLeftRound(const GameMessage&) { BroadcastRules::LeaveRound(gameData); }

// Only stores the seat. PollNextMessage tries the answer right after this handler, so it can leave
// in the same poll if no echo is pending.
void TableClient::OnNextPlayerAnnounce(const SeatMessage& message) { duties.NextPlayerAnnounced(message.value); }

void TableClient::OnNextPlayer(const SeatMessage& message) {
    // A seat the rules turn down leaves the births and promised slots of the running turn in
    // place.
    if (BroadcastRules::NextPlayer(gameData, message.value)) duties.TurnChanged();
}

void TableClient::OnGameOver(const GameMessage&) { gameOver = true; }

void TableClient::OnStartNextRound(const GameMessage&) { gameData.StartNewRound(); }

#include "TableClient.h"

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
#include "TGMData.h"
#include "ZooRules.h"

TableClient::TableClient(GameServer* server)
    : KEOLocalClient(-1, server), truckReported(true), gameOver(false), lastOriginator(-1), pendingEchoes(0), announcedSeat(-1) {
    for (unsigned short& announced : announcedBirths) announced = 0;
}

TableClient::~TableClient() {}

bool TableClient::PollNextMessage() {
    KEOPacket packet(0, -1);
    if (!PollPacket(&packet)) return false;
    lastOriginator = packet.GetOriginatorID();
    if (lastOriginator == GetClientID() && IsSettledByEcho(packet.GetID()) && pendingEchoes > 0) --pendingEchoes;
    GameMessage* message = GMFactory::CreateGameMessage(packet.GetID());
    message->Deserialize(packet.GetData(), packet.GetSize());
    HandleMsg(message);
    delete message;
    AnswerAnnouncementWhenSettled();
    return true;
}

bool TableClient::IsSettledByEcho(unsigned id) {
    return id == GameMessageID::CollectedCoin || id == GameMessageID::TruckEmpty || id == GameMessageID::ChildBorn ||
           id == GameMessageID::ChildPlaced;
}

void TableClient::AnswerAnnouncementWhenSettled() {
    if (announcedSeat < 0 || pendingEchoes > 0) return;
    const short seat = announcedSeat;
    announcedSeat = -1;
    SendMsg(KEONEW TGMData<short>(GameMessageID::NextPlayer, seat));
}

void TableClient::SendMsg(unsigned id) { SendMsg(GMFactory::CreateGameMessage(id)); }

void TableClient::SendMsg(GameMessage* message) {
    if (!message) return;
    if (IsSettledByEcho(message->GetID())) ++pendingEchoes;
    KEOPacket packet(message->GetID(), GetClientID());
    packet.SetPacketData(*message);
    SendPacket(packet);
    delete message;
}

void TableClient::HandleMsg(GameMessage* message) {
    if (!message) return;
    switch (message->GetID()) {
        case GameMessageID::StartGame:
            HandleStartGame(message);
            break;
        case GameMessageID::DrawPad:
            HandlePadDrawn(message);
            break;
        case GameMessageID::PlacePad:
            HandlePlacePad(message);
            break;
        case GameMessageID::GetTruck:
            HandleGetTruck(message);
            break;
        case GameMessageID::CollectedCoin:
            BroadcastRules::CollectCoin(gameData);
            break;
        case GameMessageID::TruckSlotPlaced:
            HandleTruckSlotPlaced(message);
            break;
        case GameMessageID::ChildBorn:
            HandleChildBorn(message);
            break;
        case GameMessageID::MoneyActionExpand:
            BroadcastRules::Expand(gameData);
            break;
        case GameMessageID::MoneyActionSwap:
            HandleSwap(message);
            break;
        case GameMessageID::MoneyActionBuy:
            HandleBuy(message);
            break;
        case GameMessageID::MoneyActionRelease:
            HandleRelease(message);
            break;
        case GameMessageID::MoneyActionMove:
            HandleMove(message);
            break;
        case GameMessageID::PlayerLeftRound:
            BroadcastRules::LeaveRound(gameData);
            break;
        case GameMessageID::NextPlayerAnnounce:
            announcedSeat = static_cast<TGMData<short>*>(message)->value;
            break;
        case GameMessageID::NextPlayer:
            if (BroadcastRules::NextPlayer(gameData, static_cast<TGMData<short>*>(message)->value))
                for (unsigned short& announced : announcedBirths) announced = 0;
            break;
        case GameMessageID::GameOver:
            gameOver = true;
            break;
        case GameMessageID::StartNextRound:
            gameData.StartNewRound();
            break;
        default:
            break;
    }
}

void TableClient::HandleStartGame(GameMessage* message) {
    BroadcastRules::StartGame(gameData, *static_cast<GMGameSetup*>(message));
}

void TableClient::HandlePadDrawn(GameMessage* message) {
    BroadcastRules::PadDrawn(gameData, *static_cast<GMPadDrawn*>(message));
}

void TableClient::HandlePlacePad(GameMessage* message) {
    BroadcastRules::PutDrawnPadOnTruck(gameData, static_cast<TGMData<unsigned short>*>(message)->value, nullptr);
    // The turn of a draw ends once the pad has landed, whoever drew it.
    SendMsg(GameMessageID::EndTurn);
}

void TableClient::HandleGetTruck(GameMessage* message) {
    Truck* truck = BroadcastRules::TakeTruck(gameData, static_cast<TGMData<unsigned short>*>(message)->value);
    if (!truck) return;
    truckReported = false;
    // Coins are credited at once, the other pads wait for their placements.
    for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) {
        if (!truck->GetPad(slot)->IsCoin()) continue;
        SendMsg(GameMessageID::CollectedCoin);
        truck->RemovePad(slot);
    }
    ReportTruckEmptyIfDone();
}

void TableClient::HandleTruckSlotPlaced(GameMessage* message) {
    ZooRules::Placement placement;
    if (!BroadcastRules::PlaceTruckPad(gameData, *static_cast<GMTruckSlotPlaced*>(message), &placement)) return;
    AnnounceBirthIfDue(placement.enclosure);
    ReportTruckEmptyIfDone();
}

void TableClient::ReportTruckEmptyIfDone() {
    Truck* truck = gameData.GetTruck(gameData.selectedTruck);
    if (truckReported || !truck || !truck->IsEmpty()) return;
    truckReported = true;
    truck->available = false;
    SendMsg(GameMessageID::TruckEmpty);
}

void TableClient::AnnounceBirthIfDue(short enclosureIndex) {
    Player* current = gameData.GetCurrentPlayer();
    const Enclosure* enclosure = current ? current->zooData.GetEnclosure(enclosureIndex) : nullptr;
    if (!enclosure) return;
    unsigned short& announced = announcedBirths[enclosureIndex];
    if (ZooRules::CouplesCount(*enclosure) <= announced) return;
    ++announced;
    SendMsg(KEONEW GMChildBorn(enclosureIndex));
}

void TableClient::HandleChildBorn(GameMessage* message) {
    const short enclosureIndex = static_cast<GMChildBorn*>(message)->encID;
    Player* current = gameData.GetCurrentPlayer();
    if (enclosureIndex >= 0 && enclosureIndex < ZooData::ENCLOSURE_COUNT && announcedBirths[enclosureIndex] > 0)
        --announcedBirths[enclosureIndex];
    Pad young;
    if (!current || !ZooRules::Birth(*current, enclosureIndex, &young)) return;
    // The young animal's place is chosen here, by chance, and travels in message 11.
    const short slot = current->zooData.GetEnclosure(enclosureIndex)->GetRandomAnimalSlotID();
    ZooRules::Placement placement = ZooRules::PlacePad(*current, young, slot < 0 ? -1 : enclosureIndex, slot);
    AnnounceBirthIfDue(placement.enclosure);
    if (placement.enclosure < 0) SendMsg(KEONEW GMChildPlaced(young, -1, 0));
    else SendMsg(KEONEW GMChildPlaced(young, placement.enclosure, static_cast<unsigned short>(placement.slot)));
}

void TableClient::HandleSwap(GameMessage* message) {
    short birthEnclosure = -1;
    BroadcastRules::Swap(gameData, *static_cast<GMMASwap*>(message), &birthEnclosure);
    AnnounceBirthIfDue(birthEnclosure);
    SendMsg(GameMessageID::MoneyActionSwapDone);
}

void TableClient::HandleBuy(GameMessage* message) {
    ZooRules::Placement placement;
    if (BroadcastRules::Buy(gameData, *static_cast<GMMABuy*>(message), &placement)) AnnounceBirthIfDue(placement.enclosure);
}

void TableClient::HandleRelease(GameMessage* message) {
    BroadcastRules::Release(gameData, *static_cast<GMMARelease*>(message));
}

void TableClient::HandleMove(GameMessage* message) {
    ZooRules::Placement placement;
    if (BroadcastRules::Move(gameData, *static_cast<GMMAMove*>(message), &placement)) AnnounceBirthIfDue(placement.enclosure);
}

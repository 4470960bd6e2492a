#include "TableClient.h"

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
    Player* current = gameData.GetCurrentPlayer();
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
            if (current) ZooRules::GainCoins(*current, 1);
            break;
        case GameMessageID::TruckSlotPlaced:
            HandleTruckSlotPlaced(message);
            break;
        case GameMessageID::ChildBorn:
            HandleChildBorn(message);
            break;
        case GameMessageID::MoneyActionExpand:
            if (current) ZooRules::Expand(*current);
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
            if (current) current->inRound = false;
            break;
        case GameMessageID::NextPlayerAnnounce:
            announcedSeat = static_cast<TGMData<short>*>(message)->value;
            break;
        case GameMessageID::NextPlayer: {
            const short seat = static_cast<TGMData<short>*>(message)->value;
            if (seat >= 0 && seat < gameData.GetPlayerCount()) {
                gameData.currentPlayer = static_cast<uint16_t>(seat);
                for (unsigned short& announced : announcedBirths) announced = 0;
            } else KEO_LOG_WARN("Message 28 names seat %d, which the match does not have.", seat);
            break;
        }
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
}

void TableClient::HandlePadDrawn(GameMessage* message) {
    const GMPadDrawn* drawn = static_cast<GMPadDrawn*>(message);
    gameData.drawnPad = drawn->pad;
    gameData.padsLeft = static_cast<int16_t>(drawn->padCount);
}

void TableClient::HandlePlacePad(GameMessage* message) {
    const unsigned short truckIndex = static_cast<TGMData<unsigned short>*>(message)->value;
    Truck* truck = gameData.GetTruck(truckIndex);
    if (!truck) KEO_LOG_WARN("Message 4 names truck %d, which the match does not have.", truckIndex);
    else if (!truck->AddPad(gameData.drawnPad)) KEO_LOG_WARN("Truck %d is full; the drawn pad is not put on it.", truckIndex);
    // The turn of a draw ends once the pad has landed, whoever drew it.
    SendMsg(GameMessageID::EndTurn);
}

void TableClient::HandleGetTruck(GameMessage* message) {
    const unsigned short truckIndex = static_cast<TGMData<unsigned short>*>(message)->value;
    Truck* truck = gameData.GetTruck(truckIndex);
    if (!truck) {
        KEO_LOG_WARN("Message 6 names truck %d, which the match does not have.", truckIndex);
        return;
    }
    gameData.selectedTruck = static_cast<int16_t>(truckIndex);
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
    const GMTruckSlotPlaced* placed = static_cast<GMTruckSlotPlaced*>(message);
    Player* current = gameData.GetCurrentPlayer();
    Truck* truck = gameData.GetTruck(gameData.selectedTruck);
    if (!current || !truck || placed->truckSlotID >= Truck::SLOT_COUNT) {
        KEO_LOG_WARN("Message 8 for truck %d, slot %d does not fit the match; ignored.", gameData.selectedTruck,
                     placed->truckSlotID);
        return;
    }
    gameData.selectedTruckSlot = static_cast<int16_t>(placed->truckSlotID);
    const Pad pad = gameData.GetSelectedPadFromTruck();
    if (pad.IsNone()) {
        KEO_LOG_WARN("Slot %d of truck %d holds no pad to place; ignored.", placed->truckSlotID, gameData.selectedTruck);
        return;
    }
    const short slot = static_cast<short>(placed->destSlotID);
    ZooRules::Placement placement = ZooRules::PlacePad(*current, pad, placed->destEncID, slot);
    AnnounceBirthIfDue(placement.enclosure);
    truck->RemovePad(placed->truckSlotID);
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
    const GMMASwap* swap = static_cast<GMMASwap*>(message);
    Player* current = gameData.GetCurrentPlayer();
    short birthEnclosure = -1;
    if (current)
        ZooRules::Swap(*current, swap->selectedEncID1, swap->selectedEncID2, swap->swapWithBarn, swap->barnAnimalType,
                       &birthEnclosure);
    AnnounceBirthIfDue(birthEnclosure);
    SendMsg(GameMessageID::MoneyActionSwapDone);
}

void TableClient::HandleBuy(GameMessage* message) {
    const GMMABuy* buy = static_cast<GMMABuy*>(message);
    Player* current = gameData.GetCurrentPlayer();
    Player* seller = gameData.GetPlayer(buy->playerID);
    if (!current || !seller) {
        KEO_LOG_WARN("Message 19 names seller %d, who does not play; ignored.", buy->playerID);
        return;
    }
    ZooRules::Placement placement;
    if (ZooRules::Buy(*current, *seller, buy->barnItemID, static_cast<short>(buy->destEncID),
                      static_cast<short>(buy->destSlotID), &placement))
        AnnounceBirthIfDue(placement.enclosure);
}

void TableClient::HandleRelease(GameMessage* message) {
    Player* current = gameData.GetCurrentPlayer();
    if (current) ZooRules::Release(*current, static_cast<GMMARelease*>(message)->barnItemID);
}

void TableClient::HandleMove(GameMessage* message) {
    const GMMAMove* move = static_cast<GMMAMove*>(message);
    Player* current = gameData.GetCurrentPlayer();
    if (!current) return;
    if (move->moveFromBarn) {
        ZooRules::Placement placement;
        if (ZooRules::MoveFromBarn(*current, move->barnItemID, move->destEncID, move->destSlotID, &placement))
            AnnounceBirthIfDue(placement.enclosure);
    } else if (move->moveMarketWithinZoo) {
        ZooRules::MoveMarketplace(*current, move->selectedEnc1, move->selectedEnc2);
    }
}

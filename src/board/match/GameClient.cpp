#include "board/match/GameClient.h"

#include "board/match/ClientListener.h"
#include "board/match/MessageShow.h"
#include "board/events/BoardEffects.h"
#include "rules/BroadcastRules.h"
#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEOMemory.h"
#include "rules/Player.h"
#include "scene/SceneHost.h"
#include "board/events/UIEventEndOfTurn.h"
#include "scene/UIEventManager.h"
#include "board/money/MoneyActions.h"
#include "board/zoo/ZooPager.h"

namespace {

// An expand holds the next turn while the new enclosure fades in.
const int EXPAND_HOLD_MS = 3000;

}  // namespace

GameClient::GameClient(GameServer* server, ClientListener* owner, GameData& gameData, SceneHost* sceneHost)
    : KEOLocalClient(-1, server),
      board(owner),
      data(gameData),
      host(sceneHost),
      show(gameData, owner, sceneHost),
      duties(*this),
      state(CLIENT_STATE_NOT_STARTED),
      pending(nullptr),
      waiting(false),
      endedWhileHeld(false),
      gameOver(false),
      shownEventID(-1),
      swapBirthEnclosure(-1),
      birthEnclosure(-1),
      youngDelayMs(0) {
    // On the board the taken truck is reported emptied once its bar has closed.
    duties.SetTruckReportWaitsForBar(board != nullptr);
    SetState(CLIENT_STATE_NOT_STARTED);
}

// The shown message's event calls back into this client, so it is unhooked in the manager it was
// added to: the host's, which outlives the board that owns the client.
GameClient::~GameClient() {
    UIEventManager* events = Events();
    if (QUIEvent* shown = events && shownEventID >= 0 ? events->GetEvent(shownEventID) : nullptr)
        shown->SetEventEndedCallback(nullptr);
    delete pending;
    pending = nullptr;
}

bool GameClient::InRunningGame() const { return host && host->GetGameState() == GAME_STATE_GAME; }

UIEventManager* GameClient::Events() const { return show.Events(); }

void GameClient::SetState(CLIENT_STATE value) {
    state = value;
    if (value != CLIENT_STATE_NOT_STARTED && board) board->UpdateGameUI();
}

unsigned GameClient::GetPendingID() const { return pending ? pending->GetID() : 0; }

void GameClient::SendMsg(unsigned id) { duties.Send(id); }

void GameClient::SendMsg(GameMessage* message) { duties.Send(message); }

void GameClient::Transmit(GameMessage* message) {
    if (!message) return;
    KEOPacket packet(message->GetID(), GetClientID());
    packet.SetPacketData(*message);
    SendPacket(packet);
    delete message;
}

void GameClient::PollNextMessage() {
    if (pending) {
        // An animation that ended while the game was held left its message here.
        if (endedWhileHeld && InRunningGame()) HandleNextMessage();
        return;
    }
    KEOPacket packet(0, -1);
    if (!PollPacket(&packet)) return;
    if (packet.GetOriginatorID() == GetClientID()) duties.EchoReceived(packet.GetID());
    pending = GMFactory::CreateGameMessage(packet.GetID());
    pending->Deserialize(packet.GetData(), packet.GetSize());
    if (packet.GetOriginatorID() != GetClientID()) waiting = ShowMsg(pending);
    if (!waiting) HandleNextMessage();
}

void GameClient::HandleNextMessage() {
    if (!pending) return;
    waiting = false;
    endedWhileHeld = false;
    shownEventID = -1;
    GameMessage* message = pending;
    HandleMsg(message);
    // Handling may end the match and delete the board with this client; the message goes first.
    delete message;
    pending = nullptr;
}

void GameClient::AnimationEnded() {
    if (!pending) return;
    if (InRunningGame())
        HandleNextMessage();
    else
        endedWhileHeld = true;
}

ZooPager* GameClient::Pages() const { return board ? &board->GetZooPager() : nullptr; }

void GameClient::ShowWithEvent(QUIEvent* event, int delayMs) {
    UIEventManager* events = Events();
    if (!events) {
        delete event;
        return;
    }
    event->SetEventEndedCallback([this](unsigned) { AnimationEnded(); });
    shownEventID = events->AddEvent(event, delayMs);
}

bool GameClient::ShowMsg(GameMessage* message) {
    if (!message) return false;
    int delay = 0;
    QUIEvent* event = show.EventFor(*message, &delay);
    if (!event) return false;
    ShowWithEvent(event, delay);
    return Events() != nullptr;
}

void GameClient::HandleMsg(GameMessage* message) {
    if (!message) return;
    GMFactory::Dispatch(*message, *this);
    if (board) board->MessageApplied(message->GetID());
}

bool GameClient::AnswerAnnouncement() { return duties.AnswerAnnouncementWhenSettled(); }

void GameClient::DropAnnouncement() { duties.NextPlayerAnnounced(-1); }

void GameClient::OnStartGame(const GMGameSetup& setup) {
    if (!BroadcastRules::StartGame(data, setup)) return;
    if (board) board->StartGame();
}

void GameClient::OnPadDrawn(const GMPadDrawn& drawn) {
    BroadcastRules::PadDrawn(data, drawn);
    if (board) board->UncoverPad(data.drawnPad);
    SetState(CLIENT_STATE_PAD_UNCOVERED);
}

void GameClient::OnPlacePad(const TruckMessage& message) {
    if (host) host->PlaySound("SFX_04_Button_Click");
    bool landed = false;
    BroadcastRules::PutDrawnPadOnTruck(data, message.value, &landed);
    if (board) board->TruckAddPad(message.value, landed);
    duties.PadPutOnTruck();
}

void GameClient::OnGetTruck(const TruckMessage& message) {
    Truck* truck = BroadcastRules::TakeTruck(data, message.value);
    if (!truck) return;
    // Whoever unloads, the draw pile and the trucks on offer give way to the taken truck.
    SetState(CLIENT_STATE_TRUCK_TAKEN);
    // The bar takes the truck's pads, coins included, before the duties credit the coins.
    if (board) board->SelectTruckID(static_cast<short>(message.value));
    // The tutorial's script ends its seats' trucks itself.
    if (!IsCurrentSeatScripted()) duties.TruckTaken(data, *truck);
    if (board) board->ViewZoo(board->GetViewedZoo(), false);
}

void GameClient::TruckBarClosed() {
    if (Truck* truck = data.GetTruck(data.selectedTruck)) truck->available = false;
    SetState(CLIENT_STATE_TRUCK_EMPTY);
    duties.TruckBarClosed(data);
}

bool GameClient::IsCurrentSeatScripted() const { return board && board->IsScriptedSeat(data.currentPlayer); }

// The coins of a taken truck fly from the taken truck's bar, all of them in one flight.
void GameClient::OnCollectedCoin(const GameMessage&) { BroadcastRules::CollectCoin(data); }

void GameClient::OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) {
    ZooRules::Placement placement;
    const BoardEffects::Before before = BoardEffects::Capture(data);
    const Pad pad = data.selectedTruck < 0
                        ? Pad()
                        : data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), placed.truckSlotID);
    if (!BroadcastRules::PlaceTruckPad(data, placed, &placement)) return;
    BoardEffects::ShowPlacement(Events(), data, Pages(), placement, pad, before);
    if (IsCurrentSeatScripted())
        duties.PadPlaced(data, placement.enclosure);
    else
        duties.TruckPadPlaced(data, placement.enclosure);
}

// The truck is off the table for the rest of the round, whoever reported it.
void GameClient::OnTruckEmpty(const GameMessage&) { BroadcastRules::EmptyTruck(data); }

void GameClient::OnChildBorn(const GMChildBorn& born) {
    youngDelayMs = born.encID == swapBirthEnclosure ? SWAP_BIRTH_DELAY_MS : 0;
    // The hearts find the parents by their gender, which the birth takes from them.
    show.ShowParentHearts(born.encID, youngDelayMs);
    swapBirthEnclosure = -1;
    birthEnclosure = born.encID;
    Pad young;
    const bool bred = BroadcastRules::ChildBorn(data, born, &young);
    short youngSlot = -1;
    duties.ChildBorn(data, born.encID, bred ? &young : nullptr, &youngSlot);
    // A young animal without room goes to the barn in silence.
    if (youngSlot >= 0 && host) host->PlaySoundDelayed("SFX_33_Baby", BoardEffects::YOUNG_CRIES_AFTER_MS);
}

void GameClient::OnChildPlaced(const GMChildPlaced& placed) {
    ZooRules::Placement placement;
    const BoardEffects::Before before = BoardEffects::Capture(data);
    duties.YoungPlaced(placed.destEncID, placed.destSlotID);
    const int delayMs = youngDelayMs;
    youngDelayMs = 0;
    const short bornIn = birthEnclosure;
    birthEnclosure = -1;
    if (!BroadcastRules::PlaceYoung(data, placed, &placement)) return;
    // The young animal stays hidden until its parents' hearts are over, and after a barn swap
    // until the newcomers have flown in as well.
    if (board && placement.enclosure >= 0) {
        board->GetZooPager().DelayNextSprite(static_cast<unsigned short>(data.currentPlayer), placement.enclosure,
                                             placement.slot, BoardEffects::YOUNG_ARRIVES_AFTER_MS + delayMs);
    }
    BoardEffects::ShowYoungPlaced(Events(), data, Pages(), placement, placed.pad, before, delayMs, bornIn);
}

void GameClient::OnExpand(const GameMessage&) {
    const BoardEffects::Before before = BoardEffects::Capture(data);
    BroadcastRules::Expand(data);
    BoardEffects::ShowPayment(Events(), data, before);
    if (UIEventManager* events = Events()) events->AddEvent(KEONEW UIEventEndOfTurn(EXPAND_HOLD_MS));
}

void GameClient::OnSwap(const GMMASwap& swap) {
    short birthEnclosure = -1;
    const BoardEffects::Before before = BoardEffects::Capture(data);
    BroadcastRules::Swap(data, swap, &birthEnclosure);
    BoardEffects::ShowPayment(Events(), data, before);
    if (board) board->GetMoneyActions().Swap_DoExecute(swap, before.zoo.barn);
    swapBirthEnclosure = swap.swapWithBarn ? birthEnclosure : -1;
    duties.Swapped(data, birthEnclosure);
}

void GameClient::OnBuy(const GMMABuy& buy) {
    ZooRules::Placement placement;
    const BoardEffects::Before before = BoardEffects::Capture(data);
    Player* seller = data.GetPlayer(buy.playerID);
    const unsigned sellerCoins = seller ? seller->coins : 0;
    const Pad* bought = seller ? seller->zooData.barn.GetPad(buy.barnItemID) : nullptr;
    const Pad pad = bought ? *bought : Pad();
    const bool placed = BroadcastRules::Buy(data, buy, &placement);
    BoardEffects::ShowPurchase(Events(), data, before, buy.playerID, sellerCoins);
    if (placed) BoardEffects::ShowPlacement(Events(), data, Pages(), placement, pad, before);
    // Whoever bought, the draw pile and the trucks give way until the next turn; only the
    // owner's own buy has a pick to take away.
    const bool ownPick = state == CLIENT_STATE_BUY_CHOSEN;
    SetState(CLIENT_STATE_BUY_APPLIED);
    if (board && ownPick) board->GetMoneyActions().Buy_RemoveBarnPick();
    if (placed) duties.PadPlaced(data, placement.enclosure);
}

void GameClient::OnRelease(const GMMARelease& release) {
    const BoardEffects::Before before = BoardEffects::Capture(data);
    const Player* releaser = data.GetCurrentPlayer();
    const Pad* released = releaser && release.barnItemID >= 0
                              ? releaser->zooData.barn.GetPad(static_cast<unsigned short>(release.barnItemID))
                              : nullptr;
    if (board && released) board->BarnShowRemovePad(*released);
    BroadcastRules::Release(data, release);
    BoardEffects::ShowPayment(Events(), data, before);
    SetState(CLIENT_STATE_RELEASE_APPLIED);
}

void GameClient::OnMove(const GMMAMove& move) {
    ZooRules::Placement placement;
    const BoardEffects::Before before = BoardEffects::Capture(data);
    const Player* mover = data.GetCurrentPlayer();
    const Pad* fromBarn = mover && move.moveFromBarn && move.barnItemID >= 0
                              ? mover->zooData.barn.GetPad(static_cast<unsigned short>(move.barnItemID))
                              : nullptr;
    const Pad pad = fromBarn ? *fromBarn : Pad();
    const bool moved = BroadcastRules::Move(data, move, &placement);
    BoardEffects::ShowPayment(Events(), data, before);
    if (moved && move.moveFromBarn) BoardEffects::ShowPlacement(Events(), data, Pages(), placement, pad, before);
    const bool ownPick = state == CLIENT_STATE_MOVE_CHOSEN && move.moveFromBarn;
    SetState(CLIENT_STATE_MOVE_APPLIED);
    if (board && ownPick) board->GetMoneyActions().Move_RemoveBarnPick();
    // Any seat's stall move is shown flying.
    if (board && !move.moveFromBarn) board->GetMoneyActions().Move_MarketExecute(move.selectedEnc1, move.selectedEnc2);
    if (moved) duties.PadPlaced(data, placement.enclosure);
}

void GameClient::OnPlayerLeftRound(const GameMessage&) { BroadcastRules::LeaveRound(data); }

void GameClient::OnNextPlayerAnnounce(const SeatMessage& message) {
    duties.NextPlayerAnnounced(message.value);
    if (board) board->RaiseNextPlayerMessageFlag(message.value);
}

void GameClient::OnNextPlayer(const SeatMessage& message) {
    if (!BroadcastRules::NextPlayer(data, message.value)) return;
    duties.TurnChanged();
    swapBirthEnclosure = -1;
    birthEnclosure = -1;
    youngDelayMs = 0;
    SetState(CLIENT_STATE_IDLE);
    if (board) board->SwitchPlayer(message.value);
}

void GameClient::OnGameOver(const GameMessage&) {
    gameOver = true;
    if (board) board->GameOver();
}

void GameClient::OnStartNextRound(const GameMessage&) {
    data.StartNewRound();
    if (board) board->ResetTruckButtons();
    SetState(CLIENT_STATE_IDLE);
}

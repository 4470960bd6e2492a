#include "board/Board.h"

#include "board/controls/BigButton.h"
#include "board/seat/BoardGates.h"
#include "board/layout/BoardLayout.h"
#include "board/tutorial/BoardTutorial.h"
#include "board/controls/CoinButton.h"
#include "board/trucks/DropTargets.h"
#include "board/trucks/FieldTaps.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "input/KEOInput.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "board/money/BarnPickButton.h"
#include "board/moves/BoardMoves.h"
#include "board/moves/TruckPadDrag.h"
#include "scene/SceneAssets.h"
#include "board/controls/PlayerDisplay.h"
#include "ai/QAIClient.h"
#include "board/zoo/ZooSlotPlace.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "board/trucks/SelectedTruck.h"
#include "scene/ResHelperFuctions.h"
#include "scene/SpriteCard.h"
#include "board/layout/SpriteLayer.h"
#include "scene/SpriteManager.h"
#include "board/trucks/TruckButton.h"
#include "board/trucks/TruckSlotButton.h"
#include "tutorial/TutorialManager.h"
#include "scene/UIEventLoading.h"
#include "scene/UIEventManager.h"
#include "board/zoo/WidgetZoo.h"
#include "board/zoo/ZooOverviewContainer.h"

#include <algorithm>
#include <string>

namespace {

// A page view held back by a running animation is tried again this much later; one held by the
// tutorial or by messages still waiting sooner.
const unsigned VIEW_RETRY_ANIMATION_MS = 200;
const unsigned VIEW_RETRY_SHORT_MS = 100;
const TKEOPoint<int> RELEASED_CARD_START(60, 270);
const TKEOPoint<int> RELEASED_CARD_END(150, -70);
const unsigned RELEASED_CARD_MOVE_MS = 750;
const unsigned RELEASED_CARD_DELAY_MS = 500;
const short RELEASED_CARD_SIDEWAYS = 120;
const short RELEASED_CARD_ARC = 30;
const unsigned RELEASED_CARD_LIFETIME_MS = 1500;

}  // namespace

Board::Board(SceneHost& sceneHost)
    : KEOWidget(0),
      host(sceneHost),
      gates(&sceneHost),
      mouseDragEnabled(true),
      pager(KEONEW ZooPager(*this, *this, gates, host)),
      pacing(*pager, gates, host),
      turnFocus(*this, host),
      selectedTruck(nullptr),
      zooOverview(nullptr) {
    SetMouseMoveListener(this);
    layout.reset(KEONEW BoardLayout(*this, *this, *this, *pager, host));
}

// The clients unregister through the server, so they go first. The controls, pages and layers
// are children and leave with the widget tree.
Board::~Board() {
    // The manager outlives the board by a moment; its steps must not find the board, nor the match
    // the tutorial's side of it was handed, then. The host is whole whenever the board goes: at
    // shutdown the application has let go of its manager already, and the gates find none.
    if (TutorialManager* manager = gates.Manager()) {
        if (manager->GetMatch() == tutorialMatch.get()) {
            manager->SetMatch(nullptr);
            manager->SetComputerSeatsSwitch(nullptr);
        }
    }
    tutorialMatch.reset();
    gameClient.reset();
    aiClient.reset();
    server.reset();
    padDrag.reset();
    fieldTaps.reset();
    dropTargets.reset();
    moves.reset();
    layout.reset();
    // The page container and the blind are children once the game has started; before that they
    // are still ours.
    pager.reset();
    seats.SetGameData(nullptr);
    gameData.reset();
    ownZooOverview.reset();
    zooOverview = nullptr;
    spriteManager.reset();
}

void Board::Init() {
    QGameSetup* setup = host.GetGameSetup();
    gameData.reset(setup ? KEONEW GameData(*setup) : KEONEW GameData());
    seats.SetGameData(gameData.get());
    spriteManager.reset(KEONEW SpriteManager());
    server.reset(KEONEW GameServer(setup));
    gameClient.reset(KEONEW GameClient(server.get(), this, *gameData, &host));
    ownZooOverview.reset(KEONEW ZooOverviewContainer(gameData.get(), gameClient.get(), gates, host));
    zooOverview = ownZooOverview.get();
    aiClient.reset(KEONEW QAIClient(server.get()));
    // The money actions send through the client, so they come after it.
    moneyActions = std::make_unique<MoneyActions>(MoneyActionFrame::Wiring{
        *gameData, *gameClient, *layout, *host.GetEventManager(), *this, pager->GetPages(), *this, *this, host});
    tutorialMatch.reset(KEONEW BoardTutorial(*this, *gameData, *server, *aiClient, *gameClient, host));
    if (TutorialManager* manager = gates.Manager()) manager->SetMatch(tutorialMatch.get());
    // A tutorial step plays the computer seats itself; the board's computer client waits meanwhile.
    if (TutorialManager* tutorial = gates.Manager()) {
        tutorial->SetComputerSeatsSwitch([this](bool on) {
            if (aiClient) aiClient->SetActive(on);
        });
    }
    server->Init(gameData->playerCount);
}

void Board::StartGame() {
    pacing.Reset();
    pager->CreatePages(*gameData, *this);
    AddWidget(KEONEW SpriteLayer(*spriteManager));
    std::unique_ptr<SelectedTruck> bar(KEONEW SelectedTruck(host.GetEventManager()));
    selectedTruck = bar.get();
    CreateUnloading();
    layout->CreateGameUI(*gameData, *dropTargets, *moves);
    dropTargets->Install();
    padDrag->Install();
    ViewZoo(gameData->currentPlayer, false);
    // The blind hangs over the controls; the taken-truck bar stays over the blind.
    AddWidget(ownZooOverview.release(), "Overview Container");
    AddWidget(bar.release(), "Selected Big Truck");
    if (UIEventManager* events = host.GetEventManager()) {
        if (auto* loading = dynamic_cast<UIEventLoading*>(events->GetEvent(std::string("Loading"))))
            loading->DoneLoading();
    }
    KEOResourceManager::SharedResourceManager()->DumpMemoryUsage();
    if (KEOInput* input = host.GetInput()) input->SetInputDisabled(false);
    UpdateGameUI();
    QGameSetup* setup = host.GetGameSetup();
    TutorialManager* manager = gates.Manager();
    if (setup && manager && setup->GetRunTutorial()) {
        seats.SetTutorialGame(true);
        manager->StartTutorialGame();
    }
}

void Board::CreateUnloading() {
    moves.reset(KEONEW BoardMoves(
        BoardMoves::Wiring{gates, seats, *gameData, *gameClient, *layout, *pager, *selectedTruck, *this}));
    dropTargets.reset(KEONEW DropTargets(*layout, *gameData, *gameClient, *selectedTruck, *moneyActions, *moves, host));
    fieldTaps.reset(
        KEONEW FieldTaps(*moves, gates, *layout, *gameData, *selectedTruck, *dropTargets, *moneyActions, host));
    padDrag.reset(KEONEW TruckPadDrag(gates, *gameData, *selectedTruck, *dropTargets, *pager, *this, host));
}

void Board::Update() {
    KEOWidget::Update();
    if (gameClient) gameClient->PollNextMessage();
    // Applying a message may have ended the match.
    if (!gameClient) return;
    if (aiClient) aiClient->PollNextMessage();
    pager->Update();
    if (spriteManager) spriteManager->Update();
    pager->ShowPagesAfterSlide();
    turnFocus.Recover(GetTurnFocus());
    // The new player's page came with the switch itself; a page the player has turned to since stays.
    if (host.GetGameState() == GAME_STATE_GAME && pacing.SwitchCompletes()) {
        if (gameData->currentPlayer != pacing.GetNextPlayer()) ViewZoo(pacing.GetNextPlayer(), false);
        UpdateGuiForNextPlayer();
    }
    // A running step changes its gates as it goes; the fields it opens are offered at once.
    if (gates.StepRuns() && gameClient && gameClient->GetState() == CLIENT_STATE_TRUCK_TAKEN) ShowPlacementTargets();
    pacing.AnswerNextPlayer(*gameClient);
}

void Board::UpdateGuiForNextPlayer() {
    if (layout->playerDisplay) layout->playerDisplay->Refresh();
    UpdateGameUI();
}

void Board::Draw(KEOGraphics* g) {
    const GAME_STATE state = host.GetGameState();
    if (state != GAME_STATE_GAME && state != GAME_STATE_PAUSED) return;
    // The picture is one pixel wide and is scaled about its centre: from the middle of the
    // screen it covers the whole width.
    g->DrawImageTransform(SceneAssets::Image("BackgroundBlue"), 240, 0, 0, 480.0f, 1.0f);
}

void Board::GameOver() { host.OpenMenu(ScreenId::GAME_OVER, true, 0); }

void Board::MessageApplied(unsigned messageId) {
    if (selectedTruck && gameData) selectedTruck->SyncWithTruck(*gameData);
    UpdateSelectedTruckStatus();
    RefreshViews();
    // The player who took a truck is faded on the strip until the next round.
    if (messageId == GameMessageID::PlayerLeftRound && layout->playerDisplay) layout->playerDisplay->Refresh();
    if (messageId == GameMessageID::NextPlayer || messageId == GameMessageID::PlayerLeftRound) UpdateGameUI();
}

void Board::RefreshViews() {
    if (!gameData || pager->GetPages().empty()) return;
    pager->SyncAll();
    layout->RefreshTrucks(*gameData);
    // The pads of the taken truck stand in its bar, not on the small truck as well.
    const short taken = gameData->selectedTruck;
    if (selectedTruck && selectedTruck->IsOpen() && taken >= 0 &&
        static_cast<size_t>(taken) < layout->truckButtons.size()) {
        for (TruckSlotButton* slot : layout->truckButtons[static_cast<size_t>(taken)]->slotButtons)
            slot->SetVisible(false);
    }
    // In the tutorial game the pads its steps lay on the pile later are counted from the start.
    TutorialManager* tutorial = gates.Manager();
    const int toLay = tutorial ? static_cast<int>(tutorial->PadsStillToLay()) : 0;
    if (layout->bigButton) layout->bigButton->SetPadsLeft(gameData->padsLeft + toLay);
    UpdateGameUI();
}

void Board::UncoverPad(const Pad& pad) {
    // The card becomes draggable once it has turned over.
    SetBigButtonDragable(false);
    if (layout->bigButton) layout->bigButton->SetUncovered(pad);
    host.PlaySound("SFX_01_Get_Card");
}

void Board::ClearUncovered() {
    SetBigButtonDragable(false);
    if (layout->bigButton) layout->bigButton->ClearUncovered(false);
}

void Board::SetBigButtonDragable(bool on) {
    BigButton* big = layout->bigButton;
    if (!on || !big || !big->GetCardSurface() || !big->HasUncovered()) {
        SetDragObject(nullptr);
        return;
    }
    // The pick rectangle is the button's place when it has slid in.
    KEODragObject* card = KEONEW KEODragObject(
        CARD_OBJECT_ID,
        KEONEW TKEORect<int>(BoardLayout::BIG_BUTTON_X, BoardLayout::BIG_BUTTON_Y, big->width, big->height));
    card->surface = big->GetCardSurface();
    SetDragObject(card);
}

// Only the owner drags the card; a computer seat's card stays where it lies.
void Board::DrawnCardTurned() { SetBigButtonDragable(IsOwnerTurn()); }

bool Board::IsCardDragable() const { return dragObject && dragObject->objectId == CARD_OBJECT_ID; }

bool Board::IsCardDragged() const {
    KEOWidgetManager* widgets = host.GetWidgetManager();
    return IsCardDragable() && widgets && widgets->GetDraggedWidget() == this;
}

void Board::TruckAddPad(unsigned short truck, bool landed) {
    ClearUncovered();
    if (landed) gates.ReportPadOnTruck(truck);
}

// The next player's page starts to slide in while the announcement waits for its answer, which
// leaves only once the page stands still; an announcement a tutorial step answers turns no page.
void Board::RaiseNextPlayerMessageFlag(short seat) { pacing.Announced(seat, *gameClient); }

void Board::SwitchPlayer(short seat) {
    pacing.Switched(seat);
    if (layout->playerDisplay) layout->playerDisplay->Refresh();
    turnFocus.FocusForTurn(GetTurnFocus());
    gates.ReportNextPlayer(seat);
}

KEOWidget* Board::GetTurnFocus() {
    if (seats.IsComputerTurn() && layout->pauseButton) return layout->pauseButton;
    return this;
}

bool Board::IsScriptedSeat(unsigned short seat) const { return seats.IsScriptedSeat(seat); }

unsigned Board::PageViewRetryDelay() const {
    UIEventManager* events = host.GetEventManager();
    if (events && events->IsUIEventActive()) return VIEW_RETRY_ANIMATION_MS;
    if (gates.PreventViewZoo() || (gameClient && !gameClient->IsFinished())) return VIEW_RETRY_SHORT_MS;
    return 0;
}

void Board::PageTurned() {
    if (layout->playerDisplay) layout->playerDisplay->Refresh();
}

bool Board::IsOwnerTurn() const { return seats.IsOwnerTurn(); }

bool Board::IsMenuOpen() const {
    for (ScreenId id : {ScreenId::BUY, ScreenId::MONEY_ACTION, ScreenId::BARN, ScreenId::GAME_OVER, ScreenId::MANUAL,
                        ScreenId::OPTIONS}) {
        if (host.IsMenuOpen(id)) return true;
    }
    return false;
}

void Board::UpdateGameUI() {
    if (!gameData || !gameClient || !layout->bigButton) return;
    const CLIENT_STATE state = gameClient->GetState();
    BoardLayout::Situation situation;
    situation.state = state;
    Player* current = gameData->GetCurrentPlayer();
    situation.computerTurn = seats.IsComputerTurn();
    situation.paused = host.GetGameState() == GAME_STATE_PAUSED;
    situation.tutorialRunning = gates.StepRuns();
    situation.moneyActionMenuOpen = host.IsMenuOpen(ScreenId::MONEY_ACTION);
    situation.panelOpen = host.IsMenuOpen(ScreenId::BUY) || host.IsMenuOpen(ScreenId::BARN) ||
                          host.IsMenuOpen(ScreenId::GAME_OVER) || host.IsMenuOpen(ScreenId::OPTIONS);
    situation.instructionsOpen = host.IsMenuOpen(ScreenId::MANUAL);
    situation.moneyActionAffordable = current && moneyActions->AnyMoneyActionAvailable(current);
    const BoardLayout::Availability decision = BoardLayout::Decide(situation);
    SetMouseDragEnabled(layout->ApplyAvailability(decision, gameData->AllTrucksFull()));
    const bool trucksShown = state != CLIENT_STATE_TRUCK_TAKEN && state != CLIENT_STATE_SWAP_CHOSEN &&
                             state != CLIENT_STATE_SWAP_APPLIED && state != CLIENT_STATE_BUY_CHOSEN &&
                             state != CLIENT_STATE_BUY_APPLIED && state != CLIENT_STATE_MOVE_CHOSEN &&
                             state != CLIENT_STATE_MOVE_APPLIED && !IsMenuOpen() && !situation.paused;
    layout->UpdateTruckButtonPositions(*gameData, trucksShown);
    ShowPlacementTargets();
}

void Board::MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) {
    if (!mouseDragEnabled) return;
    switch (pager->Swipe(type, start, end, ms)) {
        case ZooPager::SwipeResult::ENDS_LIKE_A_DRAG: MouseDragEnded(start, end, ms); break;
        case ZooPager::SwipeResult::ROLLS_OVERVIEW_DOWN:
            if (zooOverview) zooOverview->Show();
            break;
        case ZooPager::SwipeResult::TURNED:
        case ZooPager::SwipeResult::NOTHING: break;
    }
}

void Board::MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> last, TKEOPoint<int> current, unsigned ms) {
    (void)ms;
    if (mouseDragEnabled) pager->DragFrom(start, last, current);
}

void Board::MouseDragEnded(TKEOPoint<int>& start, TKEOPoint<int> end, unsigned ms) {
    (void)start;
    (void)end;
    (void)ms;
    // A touch cancelled while the visitor button was held gives the button no release.
    KEOWidgetButton* visitor = layout->visitorButton;
    if (visitor && visitor->IsPressed()) visitor->MouseLeave();
    if (visitorOverlay.IsShown()) ButtonDepress(BoardLayout::ID_VISITOR_BUTTON);
    pager->SnapToNearest();
}

CLIENT_STATE Board::GetClientState() { return gameClient ? gameClient->GetState() : CLIENT_STATE_NOT_STARTED; }

bool Board::ButtonPress(unsigned id) {
    if (id == BoardLayout::ID_PAUSE_BUTTON) return OpenPauseMenu();
    if (id == BoardLayout::ID_COIN_BUTTON) return PressCoinButton();
    if (moneyActions->ButtonPress(id)) return true;
    if (id == BoardLayout::ID_BIG_BUTTON) return moves && moves->Draw().Send();
    if (id == BoardLayout::ID_VISITOR_BUTTON) return ShowVisitorOverlay();
    if (id >= BoardLayout::ID_TRUCK_FIRST && id < BoardLayout::ID_TRUCK_FIRST + layout->truckButtons.size()) {
        const unsigned short truck = static_cast<unsigned short>(id - BoardLayout::ID_TRUCK_FIRST);
        // At the start of the owner's turn the press is the owner's, even on an empty or refused truck.
        const bool turnBegun = gameClient && IsOwnerTurn() && gameClient->GetState() == CLIENT_STATE_IDLE;
        return (moves && (moves->CardToTruck().Send(truck) || moves->TakeTruck().Send(truck))) || turnBegun;
    }
    return fieldTaps && fieldTaps->Begin(id);
}

// Outside the running game the press is left to others; an open menu is not opened again.
bool Board::OpenPauseMenu() {
    if (host.GetGameState() != GAME_STATE_GAME) return false;
    if (!host.GetMenuManager() || host.IsMenuOpen(ScreenId::IN_GAME_MENU)) return true;
    host.PlaySound("SFX_04_Button_Click");
    host.OpenMenu(ScreenId::IN_GAME_MENU, true, 0);
    return true;
}

bool Board::PressCoinButton() {
    CoinButton* coin = layout->coinButton;
    if (!coin || !gates.MoneyAction()) return false;
    if (!IsOwnerTurn() || !gameClient || gameClient->GetState() != CLIENT_STATE_IDLE) return false;
    if (coin->IsOpened())
        coin->StartCloseSequence();
    else
        coin->StartOpenSequence();
    gates.ReportButtonPress(BoardLayout::ID_COIN_BUTTON);
    return true;
}

void Board::ShowPlacementTargets() {
    if (fieldTaps) fieldTaps->ShowPlacementTargets();
}

void Board::SelectTruckID(short truck) {
    if (!gameData) return;
    gameData->selectedTruck = truck;
    // Every truck taken this round keeps its mark until the next round.
    if (truck < 0) {
        for (TruckButton* button : layout->truckButtons) button->SetSelected(false);
        return;
    }
    if (static_cast<size_t>(truck) < layout->truckButtons.size()) layout->truckButtons[truck]->SetSelected(true);
    if (!selectedTruck) return;
    // Only the owner's own pads can be dragged; a computer seat's are shown while they fly.
    selectedTruck->Fill(*gameData, truck, IsOwnerTurn());
}

void Board::ResetTruckButtons() {
    if (!gameData) return;
    const size_t count = std::min<size_t>(gameData->playerCount, layout->truckButtons.size());
    for (size_t t = 0; t < count; ++t) {
        TruckButton* button = layout->truckButtons[t];
        // Only the mark goes: the wagon's picture and its slots' truck state stay as they are.
        button->ClearSelectedMark();
        for (TruckSlotButton* slot : button->slotButtons) slot->SetSelected(false);
    }
}

void Board::UpdateSelectedTruckStatus() {
    if (dropTargets) dropTargets->UpdateSelectedTruckStatus();
}

// A released pad's card leaves the barn upwards off the screen.
void Board::BarnShowRemovePad(Pad pad) {
    host.PlaySound("SFX_37_Barn_Add");
    SpriteCard* card = spriteManager ? dynamic_cast<SpriteCard*>(spriteManager->AddInstance(ST_CARD)) : nullptr;
    if (!card) return;
    card->RotateStart(0.0);
    card->SetPadImage(GetMediumSurface(pad));
    card->SetPos(RELEASED_CARD_START.x, RELEASED_CARD_START.y);
    card->MoveTo(RELEASED_CARD_END.x, RELEASED_CARD_END.y, RELEASED_CARD_MOVE_MS, RELEASED_CARD_DELAY_MS,
                 RELEASED_CARD_SIDEWAYS, RELEASED_CARD_ARC);
    card->SetRemoveRequest(RELEASED_CARD_LIFETIME_MS);
}

static_assert(BarnPickButton::OBJECT_ID == Board::BARN_PICK_DRAG_ID, "the drop targets know the pick's pad by this id");

bool Board::IsBarnOpenable() const {
    if (!gameClient || pager->IsSliding()) return false;
    return gameClient->GetState() == CLIENT_STATE_IDLE && IsOwnerTurn();
}

bool Board::ShowVisitorOverlay() {
    if (!gameData) return false;
    visitorOverlay.Show(*gameData, GetViewedZoo(), host.GetEventManager());
    host.PlaySound("SFX_04_Button_Click");
    return true;
}

bool Board::ButtonDepress(unsigned id) {
    if (FieldTaps::IsPlacementField(id)) return fieldTaps && fieldTaps->End(id);
    if (id != BoardLayout::ID_VISITOR_BUTTON) return false;
    visitorOverlay.Hide(host.GetEventManager());
    return true;
}

void Board::ButtonMouseLeave(unsigned id) {
    if (fieldTaps) fieldTaps->Left(id);
    if (id == BoardLayout::ID_VISITOR_BUTTON) ButtonDepress(id);
}

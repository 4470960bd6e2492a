#ifndef BOARD_H
#define BOARD_H

#include <memory>
#include <vector>

#include "board/seat/BoardGates.h"
#include "board/seat/SeatTurn.h"
#include "board/match/TurnFocus.h"
#include "board/match/TurnPacing.h"
#include "board/money/MoneyBoard.h"
#include "board/match/ClientListener.h"
#include "board/controls/ControlsHost.h"
#include "board/trucks/DragIDs.h"
#include "board/zoo/ZooPageHost.h"
#include "board/zoo/ZooPager.h"
#include "board/zoo/ZooPagerHost.h"
#include "scene/BoardServices.h"
#include "ui/KEOButtonListener.h"
#include "ui/KEOMouseMoveListener.h"
#include "board/events/VisitorOverlay.h"
#include "ui/KEOWidget.h"
#include "board/money/MoneyActions.h"
#include "rules/Pad.h"
#include "core/TKEOPoint.h"

class BoardLayout;
class BoardMoves;
class BoardTutorial;
class DropTargets;
class FieldTaps;
class GameClient;
class GameData;
class GameServer;
class KEOGraphics;
class QAIClient;
class SceneHost;
class SelectedTruck;
class SpriteManager;
class TruckPadDrag;
class WidgetZoo;
class ZooOverviewContainer;

// The match screen: owns the match (the rules server, the human seats' client, the computer
// seats' client and its own copy of the game data), holds the controls and the zoo pages as
// children, and drives the match once per frame. The controls live in BoardLayout, each zoo in a
// WidgetZoo slid by the ZooPager, the drop side of unloading in DropTargets, the tutorial's taps
// in FieldTaps, the owner's moves in BoardMoves, the turns' pace in TurnPacing and the turn's
// focus in TurnFocus; the board itself takes the messages. Its parts reach it only through the
// small interfaces it implements.
class Board : public KEOWidget,
              public KEOButtonListener,
              public KEOMouseMoveListener,
              public BoardServices,
              public MoneyBoard,
              public ClientListener,
              public ControlsHost,
              public ZooPageHost,
              public ZooPagerHost {
public:
    static const int PAGE_STEP = ZooPager::PAGE_STEP;
    static const unsigned PAGE_SLIDE_MS = ZooPager::PAGE_SLIDE_MS;
    // The drag object of the drawn card on the big button.
    static const unsigned short CARD_OBJECT_ID = DragIDs::CARD;
    // Drag object ids: the pads of the taken truck and the pad picked from a barn.
    static const unsigned TRUCK_PAD_DRAG_FIRST = DragIDs::TRUCK_PAD_FIRST;
    static const unsigned TRUCK_PAD_DRAG_LAST = DragIDs::TRUCK_PAD_LAST;
    static const unsigned BARN_PICK_DRAG_ID = DragIDs::BARN_PICK;

    // The host (the application) outlives the board; its parts are handed the host and the gates.
    explicit Board(SceneHost& host);
    // The clients leave before the server they are registered with.
    ~Board() override;

    // Creates the match: the game data, the server and both clients, the money actions, and deals.
    // The panels over the match are made from its parts afterwards, by whoever registers them.
    void Init();
    // Whether Init has made the match, so the panels over it can be made from its parts.
    bool IsMatchMade() const { return moneyActions != nullptr; }
    void Update() override;
    void Draw(KEOGraphics* g) override;

    bool ButtonPress(unsigned id) override;
    bool ButtonDepress(unsigned id) override;
    void ButtonMouseLeave(unsigned id) override;
    // Swipes turn the zoo pages or roll the overview down; drags move the pages, and the end of a
    // drag (or a cancelled touch) lets them snap to the nearest page. The pager has the rules.
    void MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) override;
    void MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> last, TKEOPoint<int> current, unsigned ms) override;
    void MouseDragEnded(TKEOPoint<int>& start, TKEOPoint<int> end, unsigned ms) override;

    // The message switch: what the human seats' client has applied.
    // StartGame applied: the zoo pages, the sprite layer and the controls.
    void StartGame() override;
    void GameOver() override;
    // Every message applied by the human client: the views follow the game data.
    void MessageApplied(unsigned messageId) override;
    void UncoverPad(const Pad& pad) override;
    // The echo of a drawn pad put onto that truck has been applied: the card leaves the button;
    // the tutorial hears of it when the pad went on.
    void TruckAddPad(unsigned short truck, bool landed) override;
    // GetTruck applied, before the coins leave the truck: the taken truck comes down in its bar.
    void SelectTruckID(short truck) override;
    // The new round takes the taken marks off every truck.
    void ResetTruckButtons() override;
    // MoneyActionRelease: the released pad's card flies out of the barn on the board's own sprite layer.
    void BarnShowRemovePad(Pad pad) override;
    // NextPlayerAnnounce: an answer NextPlayer is owed and goes out under the pacing rule.
    void RaiseNextPlayerMessageFlag(short seat) override;
    // NextPlayer applied: the turn switch completes after its countdown.
    void SwitchPlayer(short seat) override;

    // Shows the zoo page of the player with a slide. Unless forced it is postponed while a counted
    // animation runs, the tutorial holds the view, or the owner's client still has messages waiting.
    void ViewZoo(unsigned short player, bool force) override { pager->ViewZoo(player, force); }
    unsigned short GetViewedZoo() const override { return pager->GetViewedZoo(); }
    ZooPager& GetZooPager() override { return *pager; }
    void SetMouseDragEnabled(bool enabled) { mouseDragEnabled = enabled; }
    bool IsMouseDragEnabled() const { return mouseDragEnabled; }

    // The owner's moves, each with its check and its send; the board changes when the echo
    // comes. Null before the match has started.
    BoardMoves* GetMoves() const { return moves.get(); }

    // The drawn card can be picked up from the big button and dragged onto a truck once it has
    // turned over on the owner's turn.
    bool IsCardDragable() const;
    bool IsCardDragged() const override;

    // Closes the bar once the taken truck has nothing left to place; nothing while no truck is
    // taken or the bar is closed.
    void UpdateSelectedTruckStatus();

    // Whether the player on turn is a human seat of this device (not one the tutorial moves).
    bool IsOwnerTurn() const;
    // Where the touches go while no menu holds them: the pause button alone while a computer seat
    // plays, so the pages and the cards stay as they are; the board on a human seat's turn.
    KEOWidget* GetTurnFocus();
    // In the tutorial game every seat but the owner's is moved by the script alone.
    bool IsScriptedSeat(unsigned short seat) const override;

    GameData* GetGameData() override { return gameData.get(); }
    void UpdateGameUI() override;
    CLIENT_STATE GetClientState() override;

    GameClient* GetGameClient() const { return gameClient.get(); }
    // What the tutorial lets the owner touch; the money actions' rows ask it.
    const BoardGates& GetGates() const { return gates; }
    // Made by Init.
    MoneyActions& GetMoneyActions() override { return *moneyActions; }
    QAIClient* GetAIClient() const { return aiClient.get(); }
    GameServer* GetServer() const { return server.get(); }
    SpriteManager* GetSpriteManager() const { return spriteManager.get(); }
    BoardLayout* GetLayout() const override { return layout.get(); }
    SelectedTruck* GetSelectedTruck() const override { return selectedTruck; }
    // The drop side of unloading; null before the match has started.
    DropTargets* GetDropTargets() const { return dropTargets.get(); }
    ZooOverviewContainer* GetZooOverview() const { return zooOverview; }
    const std::vector<WidgetZoo*>& GetZooPages() const { return pager->GetPages(); }
    KEOWidget* GetPageContainer() const { return pager->GetContainer(); }
    bool IsViewPending() const { return pager->IsViewPending(); }
    // The answers NextPlayer owed and sent, and the turn switch waiting to complete.
    const TurnPacing& GetTurnPacing() const { return pacing; }

    const VisitorOverlay& GetVisitorOverlay() const { return visitorOverlay; }

private:
    // Builds the taken truck's bar and the parts that unload it, before the controls they serve.
    void CreateUnloading();
    // A turn switch has completed: the strip, the big button and the controls follow the new turn.
    void UpdateGuiForNextPlayer();
    void RefreshViews();
    void ShowPlacementTargets();
    bool IsMenuOpen() const;
    void ClearUncovered();
    // The drawn card can be picked up from the big button and dragged onto a truck, or not.
    void SetBigButtonDragable(bool on);
    // Flies the coin to the middle and opens the money actions, or back.
    bool PressCoinButton();
    // The pause button: the pause menu opens with a click while the game runs.
    bool OpenPauseMenu();
    // The visitor button shows the viewed zoo's scoring while it is held.
    bool ShowVisitorOverlay();

    // What the parts tell the board.
    void DrawnCardTurned() override;
    bool IsBarnOpenable() const override;
    unsigned PageViewRetryDelay() const override;
    void PageTurned() override;

    SceneHost& host;
    const BoardGates gates;
    SeatTurn seats;
    bool mouseDragEnabled;
    std::unique_ptr<GameData> gameData;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<GameClient> gameClient;
    std::unique_ptr<QAIClient> aiClient;
    std::unique_ptr<ZooPager> pager;
    TurnPacing pacing;
    TurnFocus turnFocus;
    std::unique_ptr<BoardLayout> layout;
    VisitorOverlay visitorOverlay;
    std::unique_ptr<SpriteManager> spriteManager;
    // A child once the game has started.
    SelectedTruck* selectedTruck;
    std::unique_ptr<BoardMoves> moves;
    std::unique_ptr<DropTargets> dropTargets;
    std::unique_ptr<FieldTaps> fieldTaps;
    std::unique_ptr<TruckPadDrag> padDrag;
    // Ours until the game starts; then a child, and the pointer stays.
    std::unique_ptr<ZooOverviewContainer> ownZooOverview;
    ZooOverviewContainer* zooOverview;
    std::unique_ptr<BoardTutorial> tutorialMatch;
    std::unique_ptr<MoneyActions> moneyActions;
};

#endif

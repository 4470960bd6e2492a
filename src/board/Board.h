#ifndef BOARD_H
#define BOARD_H

#include <memory>
#include <vector>

#include "board/money/MoneyBoard.h"
#include "scene/BoardServices.h"
#include "ui/KEOButtonListener.h"
#include "ui/KEOMouseMoveListener.h"
#include "board/zoo/VisitorOverlay.h"
#include "ui/KEOWidget.h"
#include "board/money/MoneyActions.h"
#include "rules/Pad.h"
#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

class BoardLayout;
class BoardTutorial;
class DropTargets;
class GameClient;
class GameData;
class GameServer;
class KEOGraphics;
class QAIClient;
class SelectedTruck;
class SpriteManager;
class WidgetZoo;
class ZooOverviewContainer;

// The match screen: owns the match (the rules server, the human seats' client, the computer
// seats' client and its own copy of the game data), holds the controls and the zoo pages as
// children, and drives the match once per frame. The controls live in BoardLayout, each zoo in a
// WidgetZoo; the board itself takes the messages and paces the turns.
class Board : public KEOWidget,
              public KEOButtonListener,
              public KEOMouseMoveListener,
              public BoardServices,
              public MoneyBoard {
public:
    // Frames a completed turn switch waits before the next player's zoo is shown.
    static const int SWITCH_COUNTDOWN_FRAMES = 100;
    static const int PAGE_STEP = 580;
    static const unsigned PAGE_SLIDE_MS = 500;
    // The longest downward swipe that rolls the zoo overview down.
    static const unsigned OVERVIEW_SWIPE_MAX_MS = 999;
    // A swipe this short, or this slow, only snaps the pages back to the nearest one.
    static const int SWIPE_SNAP_DISTANCE = 50;
    static const unsigned SWIPE_MAX_MS = 1000;
    // A sideways swipe longer than this turns to the next or the previous zoo.
    static const int SWIPE_PAGE_DISTANCE = 150;
    // A drag moves the pages once the finger is this far sideways from where it started.
    static const int DRAG_START_DISTANCE = 19;
    // How far the pages may be dragged past the first and the last page.
    static const int DRAG_OVERSHOOT = 100;
    // The drag object of the drawn card on the big button.
    static const unsigned short CARD_OBJECT_ID = 500;
    // Drag object ids: the pads of the taken truck and the pad picked from a barn.
    static const unsigned TRUCK_PAD_DRAG_FIRST = 501;
    static const unsigned TRUCK_PAD_DRAG_LAST = 515;
    static const unsigned BARN_PICK_DRAG_ID = 517;

    Board();
    // The clients leave before the server they are registered with.
    ~Board() override;

    // The one board while a match runs, else null.
    static Board* Shared();

    // Creates the match: the game data, the in-game menus, the server and both clients, and deals.
    void Init();
    void Update() override;
    void Draw(KEOGraphics* g) override;

    bool ButtonPress(unsigned id) override;
    // Swipes turn the zoo pages or roll the overview down; drags move the pages, and the end of a
    // drag (or a cancelled touch) lets them snap to the nearest page.
    void MouseMove(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) override;
    void MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> last, TKEOPoint<int> current, unsigned ms) override;
    void MouseDragEnded(TKEOPoint<int>& start, TKEOPoint<int> end, unsigned ms) override;
    // Where a drag must start to move the pages.
    static TKEORect<int> PageDragArea() { return TKEORect<int>(50, 50, 370, 220); }

    // Message 1 applied: the zoo pages, the sprite layer and the controls.
    void StartGame();
    void GameOver();
    // Every message applied by the human client: the views follow the game data.
    void MessageApplied(unsigned messageId);

    void UncoverPad(const Pad& pad);
    void ClearUncovered();
    // The echo of a drawn pad put onto that truck has been applied: the card leaves the button;
    // the tutorial hears of it when the pad went on.
    void TruckAddPad(unsigned short truck, bool landed);
    // The drawn card can be picked up from the big button and dragged onto a truck, or not.
    void SetBigButtonDragable(bool on);
    bool IsCardDragable() const;
    // The card is under the finger, on its way to a truck.
    bool IsCardDragged() const;
    // Message 27: an answer 28 is owed and goes out under the pacing rule.
    void RaiseNextPlayerMessageFlag(short seat);
    // Message 28 applied: the turn switch completes after its countdown.
    void SwitchPlayer(short seat);
    // Shows the zoo page of the player with a slide. Unless forced it is postponed while a counted
    // animation runs, the tutorial holds the view, or the owner's client still has messages waiting.
    void ViewZoo(unsigned short player, bool force) override;
    // Marks the page viewed now and slides to it once the delay has run.
    void ViewZooDelayed(unsigned short player, unsigned delayMs);
    unsigned short GetViewedZoo() const override { return viewedZoo; }
    void SetMouseDragEnabled(bool enabled) { mouseDragEnabled = enabled; }
    bool IsMouseDragEnabled() const { return mouseDragEnabled; }

    // The owner's moves. Each only sends its message; the board changes when the echo comes.
    // False, with nothing sent, when the move is not open now.
    bool RequestDraw();
    bool PutDrawnPadOnTruck(unsigned short truck);
    bool TakeTruck(unsigned short truck);
    bool PlaceTruckPad(unsigned short truckSlot, short enclosure, unsigned short slot);
    // Flies the coin to the middle and opens the money actions, or back.
    bool PressCoinButton();
    // The pause button: the pause menu opens with a click while the game runs.
    bool OpenPauseMenu();

    // Message 6 applied, before the coins leave the truck: the taken truck comes down in its bar.
    void SelectTruckID(short truck);
    // The new round takes the taken marks off every truck.
    void ResetTruckButtons();
    // Closes the bar once the taken truck has nothing left to place; nothing while no truck is
    // taken or the bar is closed.
    void UpdateSelectedTruckStatus();
    // The taken truck's bar has closed: the truck is reported emptied.
    void SelectedTruckHidden();
    // Message 22: the released pad's card flies out of the barn on the board's own sprite layer.
    void BarnShowRemovePad(Pad pad);
    void TruckPadDragStarted(unsigned dragId);
    void TruckPadDragEnded();
    // The fields where the pad may be dropped light up (null: the pad of the taken truck being
    // dragged); true when an enclosure or stall field is lit.
    bool ShowAvailableEnclosures(const Pad* pad);
    void HideAvailableEnclosures();
    // The drop callback of every field.
    static bool ObjectDropCallback(unsigned targetId, unsigned objectId);
    void SetDesiredSlotIDforAnimalPlacement(unsigned slot);
    unsigned GetDesiredSlotIDforAnimalPlacement() const;
    int GetCheckedDesiredSlotIDforAnimalPlacement(unsigned enclosure) const;
    SelectedTruck* GetSelectedTruck() const { return selectedTruck; }

    // While a tutorial step runs the fields it opens are offered and a tap on one places a pad
    // of the taken truck of that kind there (PAD_TYPE_NONE: the next pad into the barn).
    bool PlaceOnField(short enclosure, PAD_TYPE kind);
    // Only a clean tap places: the finger lifted on the field it went down on, no farther than the
    // drag threshold away. A swipe or a drag that starts on a lit field places nothing.
    bool BeginFieldTap(unsigned field);
    bool EndFieldTap(unsigned field);
    bool FieldTapStillClean(unsigned field) const;

    // Whether the player on turn is a human seat of this device (not one the tutorial moves).
    bool IsOwnerTurn() const;
    // In the tutorial game every seat but the owner's is moved by the script alone.
    bool IsScriptedSeat(unsigned short seat) const;
    bool IsTutorialGame() const { return tutorialGame; }
    // Whether nothing holds the next answer 28 back: no counted animation, no moving page, no
    // postponed view.
    bool IsSettled() const;

    GameData* GetGameData() override { return gameData; }
    void UpdateGameUI() override;
    CLIENT_STATE GetClientState() override;
    void Buy_SelectPadFromBarn(unsigned short playerIndex, unsigned short barnIndex) override;
    void Buy_Cancel() override;
    void Swap_Execute() override;
    void Swap_Cancel() override;
    void Release_Execute() override;
    void Release_Cancel() override;
    void Move_Execute() override;
    void Move_Cancel() override;

    GameClient* GetGameClient() const { return gameClient; }
    // Made by Init.
    MoneyActions& GetMoneyActions() { return *moneyActions; }
    QAIClient* GetAIClient() const { return aiClient; }
    GameServer* GetServer() const { return server; }
    SpriteManager* GetSpriteManager() const { return spriteManager; }
    BoardLayout* GetLayout() const { return layout; }
    ZooOverviewContainer* GetZooOverview() const { return zooOverview; }
    const std::vector<WidgetZoo*>& GetZooPages() const { return zooPages; }
    // The player's page makes the figures its zoo has gained and drops those it has lost.
    void SyncZooPage(unsigned short player);
    KEOWidget* GetPageContainer() const { return pageContainer; }
    bool IsSwitchPending() const { return switchPending; }
    unsigned short GetPendingNotices() const { return pendingNotices; }
    bool IsViewPending() const { return viewPending; }
    // How many answers 28 this board has sent.
    unsigned GetAnswersSent() const { return answersSent; }

    // Screen positions for the animations of other players' moves.
    TKEOPoint<int> GetBigButtonCardPos() const;
    int GetNextFreeTruckSlot(unsigned short truck) const;
    // Where an unloaded pad lands: the slot's own position on the current player's zoo page, which
    // stands at the screen's origin while that zoo is shown. A stall names no slot of its own, so
    // it lands on the next free stall place, where it is put.
    TKEOPoint<int> GetZooTargetScreenPos(short enclosure, unsigned short slot, const Pad& pad) const;

    // The visitor button shows the viewed zoo's scoring while it is held.
    bool ShowVisitorOverlay();
    bool ButtonDepress(unsigned id) override;
    void ButtonMouseLeave(unsigned id) override;
    const VisitorOverlay& GetVisitorOverlay() const { return visitorOverlay; }

private:
    void CreateMenus();
    void UpdateTurnSwitch();
    void MarkViewed(unsigned short player);
    void AnswerNextPlayer();
    void RefreshViews();
    // While the owner unloads a truck, the fields where its next pad fits are offered.
    void ShowPlacementTargets();
    // The slot of the taken truck's pad that a tap on the field places; -1 for none.
    int PadForField(short enclosure, PAD_TYPE kind) const;
    bool IsPlacementAllowed(short enclosure, PAD_TYPE kind);
    void OfferBarnExplanation();
    bool IsMenuOpen() const;

    bool mouseDragEnabled;
    GameClient* gameClient;
    QAIClient* aiClient;
    bool initialised;
    GameServer* server;
    GameData* gameData;
    KEOWidget* pageContainer;
    bool pageContainerAdded;
    std::vector<WidgetZoo*> zooPages;
    BoardLayout* layout;
    VisitorOverlay visitorOverlay;
    bool switchPending;
    int switchCountdown;
    unsigned short nextPlayer;
    unsigned short pendingNotices;
    short noticePlayer;
    bool pagesNeedShowing;
    bool viewPending;
    unsigned short pendingView;
    unsigned viewDueTime;
    unsigned short viewedZoo;
    SpriteManager* spriteManager;
    unsigned answersSent;
    SelectedTruck* selectedTruck;
    DropTargets* dropTargets;
    ZooOverviewContainer* zooOverview;
    bool zooOverviewAdded;
    // The truck slot whose pad the owner placed last by a tap, until its echo takes it off the truck.
    int placedSlot;
    // The lit field a finger went down on during a step (0: none), and where it went down.
    unsigned tappedField;
    TKEOPoint<int> fieldTapStart;
    BoardTutorial* tutorialMatch;
    bool tutorialGame;
    // A drag has moved the pages since they last snapped.
    bool pagesDragged;
    std::unique_ptr<MoneyActions> moneyActions;
};

#endif

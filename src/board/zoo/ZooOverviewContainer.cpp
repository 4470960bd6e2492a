#include "board/zoo/ZooOverviewContainer.h"

#include "board/seat/BoardGates.h"
#include "board/seat/ClientLink.h"
#include "rules/GameData.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"
#include "board/trucks/SelectedTruck.h"
#include "board/zoo/ZooOverview.h"

ZooOverviewContainer::ZooOverviewContainer(GameData* data, const ClientLink* gameClient, const BoardGates& boardGates,
                                           SceneHost& screenHost)
    : KEOWidget(0),
      overview(nullptr),
      handle(nullptr),
      lowerEdge(nullptr),
      gameData(data),
      client(gameClient),
      gates(boardGates),
      screen(screenHost),
      hiding(false) {
    buffered = false;
    Resize(0, 0, 480, HEIGHT);
    Move(0, -HEIGHT);
    lowerEdge = SceneAssets::PictureButton(0, nullptr, "overview_rollo1", 0, 320, 480, 25);
    AddWidget(lowerEdge, "Overview_Handle_ROLLO");
    handle = SceneAssets::PictureButton(HANDLE_ID, this, "overview_rollo2", 228, 345, 24, 27);
    AddWidget(handle, "Overview_Handle_Button");
}

ZooOverviewContainer::~ZooOverviewContainer() {}

bool ZooOverviewContainer::IsBlocked() const {
    // The pads of a taken truck are placed first, whoever unloads it; the overview would hide
    // where they go.
    if (client && client->GetState() != CLIENT_STATE_TRUCK_TAKEN) return false;
    return gameData && SelectedTruck::NextSlotToPlace(*gameData) >= 0;
}

void ZooOverviewContainer::RollTo(int targetY) {
    DoMove(TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)),
           TKEOPoint<float>(0.0f, static_cast<float>(targetY)), ROLL_MS, 0, 0, 0);
}

void ZooOverviewContainer::Show() {
    if (IsBlocked() || !gates.Overview()) return;
    // Every roll-down brings a fresh overview with fresh toggles, also one that turns a roll-up
    // around; that roll-up no longer ends in a removal, or the blind would come down empty.
    if (overview) overview->SetRemoveRequest(true, false);
    overview = new ZooOverview(0, &screen);
    overview->Init(gameData);
    AddWidget(overview, "ZooOverview");
    hiding = false;
    RollTo(0);
    screen.PlaySound("SFX_28_Menu_Down");
}

void ZooOverviewContainer::Hide() {
    hiding = true;
    RollTo(-HEIGHT);
    screen.PlaySound("SFX_29_Menu_Up");
}

void ZooOverviewContainer::Update() {
    KEOWidget::Update();
    // The handle hangs over the middle slot of the taken truck's bar: while pads wait there it
    // stands aside, so a press on that pad lifts the pad.
    if (handle) handle->SetDisabled(IsBlocked());
    if (!hiding || moving) return;
    hiding = false;
    if (overview) overview->SetRemoveRequest(true, false);
    overview = nullptr;
}

bool ZooOverviewContainer::ButtonPress(unsigned id) {
    // A truck taken in this very frame has not yet put the handle aside: the press goes on to the bar.
    if (id != HANDLE_ID || IsBlocked()) return false;
    Show();
    return true;
}

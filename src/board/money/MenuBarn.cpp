/*
 * Shows a barn as a grid of pad buttons and passes a tapped pad to the release, swap or move in
 * progress. Open builds the buttons in barn order, so a button's id minus ID_FIRST_SLOT is its
 * index both in slots and in the barn, and ButtonPress relies on that. The client's state decides
 * whose barn is shown, which pads can be chosen and which action receives the tap. StartClose only
 * begins the slide that Update steps, while Close drops the buttons and tells the actions.
 */
#include "board/money/MenuBarn.h"

#include "board/seat/ClientLink.h"
#include "board/money/MoneyBoard.h"
#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "board/money/MoneyActions.h"
#include "scene/ResHelperFuctions.h"
#include "board/trucks/TruckSlotButton.h"
#include "rules/ZooData.h"
#include "scene/SceneHost.h"

namespace {

const int FALLBACK_WIDTH = 280;
const int FALLBACK_HEIGHT = 260;
const int GRID_X = 45;
const int GRID_Y = 50;
const int GRID_STEP = 45;
const int SLOT_SIZE = 50;
const unsigned COLUMNS = 4;

}  // namespace

MenuBarn::MenuBarn(GameData& gameData, const ClientLink& gameClient, MoneyActions& moneyActions, MoneyBoard& owner,
                   SceneHost& screenHost)
    : data(gameData), client(gameClient), actions(moneyActions), board(owner), host(screenHost), shownPlayer(0) {
    modal = true;
    buffered = false;
    KEOSurface* back = SceneAssets::Image("barn_back");
    const int w = SceneAssets::ImageWidth(back, FALLBACK_WIDTH);
    const int h = SceneAssets::ImageHeight(back, FALLBACK_HEIGHT);
    // Centres the panel on (240, 160): at the fallback size of 280 by 260 its corner lies at (100,
    // 30).
    Resize(240 - w / 2, 160 - h / 2, w, h);
}

MenuBarn::~MenuBarn() {}

// A release takes any pad and a move only animals. A swap needs an animal whose type can be
// exchanged with the chosen enclosure or, while none is chosen (-1), with at least one enclosure.
// In other states nothing is ruled out, so a barn that is only being looked at is not greyed.
bool MenuBarn::Choosable(const Pad& pad, int state) const {
    if (state == CLIENT_STATE_RELEASE_CHOSEN) return true;
    if (state == CLIENT_STATE_MOVE_CHOSEN) return pad.type == PAD_TYPE_ANIMAL;
    if (state != CLIENT_STATE_SWAP_CHOSEN) return true;
    if (pad.type != PAD_TYPE_ANIMAL) return false;
    const int chosen = actions.Swap_GetSelectedEnclosure();
    if (chosen != -1) return actions.SwapHelper_AnimalTypeSwapPossible(static_cast<unsigned>(chosen), pad.animalType);
    for (unsigned e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        if (actions.SwapHelper_AnimalTypeSwapPossible(e, pad.animalType)) return true;
    }
    return false;
}

void MenuBarn::Open(unsigned mode) {
    (void)mode;
    KEOWidgetButton* close = new KEOWidgetButton(ID_CLOSE, this);
    close->SetName("MenuBack_CloseButton");
    close->imageNormal = SceneAssets::Image("dialog_close");
    close->imagePressed = close->imageNormal;
    close->Resize(239, -2, SceneAssets::ImageWidth(close->imageNormal, 40),
                  SceneAssets::ImageHeight(close->imageNormal, 40));
    AddWidget(close);
    slots.clear();
    const int state = client.GetState();
    shownPlayer = board.GetViewedZoo();
    const bool choosing = state == CLIENT_STATE_RELEASE_CHOSEN || state == CLIENT_STATE_MOVE_CHOSEN;
    // All three choosing states show the current player's barn, because ButtonPress looks the
    // tapped pad up there. A swap leaves the viewed zoo as it is; a release or a move turns to the
    // current player's.
    if (choosing || state == CLIENT_STATE_SWAP_CHOSEN) {
        shownPlayer = data.currentPlayer;
        if (choosing) board.ViewZoo(data.currentPlayer, false);
    }
    Player* player = data.GetPlayer(shownPlayer);
    if (player) {
        Barn& barn = player->zooData.barn;
        KEOSurface* selection = SceneAssets::Image("icon_selected");
        KEOSurface* greyed = SceneAssets::Image("icon_disabled");
        for (unsigned short k = 0; k < barn.GetPadCount(); ++k) {
            Pad* pad = barn.GetPad(k);
            TruckSlotButton* slot = new TruckSlotButton(ID_FIRST_SLOT + k, this);
            slot->SetPadImage(GetMediumSurface(*pad), pad->animalGender);
            slot->selectedImage = selection;
            slot->disabledImage = greyed;
            // Rows fill from the left, four to a row: pad 5 falls in column 1 of row 1, at x 90
            // and y 95.
            slot->Resize(GRID_X + GRID_STEP * static_cast<int>(k % COLUMNS),
                         GRID_Y + GRID_STEP * static_cast<int>(k / COLUMNS), SLOT_SIZE, SLOT_SIZE);
            if (!Choosable(*pad, state)) {
                slot->SetDisabled(true);
                slot->EnableDisabledLayer(true);
            }
            AddWidget(slot);
            slots.push_back(slot);
        }
    }
    KEOMenuBase::Open(0);
    board.UpdateGameUI();
}

void MenuBarn::Draw(KEOGraphics* g) {
    if (!g) return;
    if (KEOSurface* back = SceneAssets::Image("barn_back")) g->DrawImage(back, 0, 0);
}

void MenuBarn::Update() {
    KEOMenuBase::Update();
    MenuSlide::Step(this, CLOSE_MS, host);
}

void MenuBarn::StartClose() { MenuSlide::StartClosing(this, host); }

void MenuBarn::Close() {
    // Once the list is empty, ButtonPress turns down every slot id.
    slots.clear();
    SetRemoveRequest(true, true);
    KEOMenuBase::Close();
    actions.BarnPanelClosed();
    board.UpdateGameUI();
}

bool MenuBarn::ButtonPress(unsigned id) {
    // A panel sliding out ignores further taps, so a choice or a cancel cannot be made twice.
    if (menuState == KEO_MENU_CLOSING) return false;
    const int state = client.GetState();
    if (id == ID_CLOSE) {
        host.PlaySound("SFX_04_Button_Click");
        StartClose();
        if (state == CLIENT_STATE_RELEASE_CHOSEN) actions.Release_Cancel();
        return true;
    }
    // The lower bound is tested first because the ids are unsigned: a smaller id would wrap to a
    // huge index in the subtraction.
    if (id < ID_FIRST_SLOT || id >= ID_FIRST_SLOT + TAPPABLE_SLOTS || id - ID_FIRST_SLOT >= slots.size()) return false;
    const unsigned short k = static_cast<unsigned short>(id - ID_FIRST_SLOT);
    TruckSlotButton* slot = slots[k];
    Player* player = data.GetCurrentPlayer();
    const Pad* pad = player ? player->zooData.barn.GetPad(k) : nullptr;
    // The pad is looked up and judged again at the tap, as the barn or the swap's chosen enclosure
    // may have changed since Open. While an action is choosing, an unsuitable tap still counts as
    // handled.
    if (!pad || !Choosable(*pad, state))
        return state == CLIENT_STATE_RELEASE_CHOSEN || state == CLIENT_STATE_SWAP_CHOSEN ||
               state == CLIENT_STATE_MOVE_CHOSEN;
    switch (state) {
        case CLIENT_STATE_RELEASE_CHOSEN:
            // The mark and the sound follow only when the release accepts the pad.
            if (actions.Release_SelectPadFromBarn(k)) {
                host.PlaySound("SFX_04_Button_Click");
                slot->SetSelected(true);
            }
            return true;
        case CLIENT_STATE_SWAP_CHOSEN:
            slot->SetSelected(true);
            actions.Swap_SelectBarn(pad->animalType);
            return true;
        case CLIENT_STATE_MOVE_CHOSEN:
            host.PlaySound("SFX_04_Button_Click");
            slot->SetSelected(true);
            actions.Move_SelectBarn(k);
            // Of the three choices, only a move starts the closing slide here.
            StartClose();
            return true;
        default: return false;
    }
}

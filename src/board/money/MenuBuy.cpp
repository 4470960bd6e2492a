/*
 * Builds, pages and closes a panel that offers the barn pads of the players who are not on turn.
 * Opening creates the widgets row by row and records each row's buttons in rows, which paging,
 * hiding and press handling then work from. A press is matched against the rows by id: a pad goes
 * to the money choices together with its player index, an arrow shifts its row by one slot.
 * Drawing walks the players in the same order as opening, so frames and portraits line up with the
 * buttons. Closing empties rows along with the removal of the buttons, so every opening starts
 * from nothing.
 */
#include "board/money/MenuBuy.h"

#include "scene/BoardServices.h"
#include "scene/MoneyChoices.h"
#include "scene/CharacterPictures.h"
#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "scene/ResHelperFuctions.h"
#include "board/trucks/TruckSlotButton.h"
#include "scene/SceneHost.h"

#include <string>

namespace {

const int FIRST_ROW_Y = 27;
const int ROW_STEP = 72;
const int FIRST_SLOT_X = 85;
const int SLOT_STEP = 42;
const int SLOT_SIZE = 40;

// Keeps the ids of different rows apart: player 0 starts at 1000, player 2 at 3000. Pad 4 of
// player 1 is therefore 2000 + 83 + 4 = 2087. The close button's 79 lies below every base, so it
// cannot be taken for a row button.
unsigned RowBase(unsigned short playerIndex) { return 1000u * (playerIndex + 1u); }

// The button takes the size of its normal picture; with the fallback of 0 it has no area when that
// picture is missing. The caller must hand the result to AddWidget, which makes it a child of the
// panel.
KEOWidgetButton* MakeImageButton(unsigned id, KEOButtonListener* listener, const char* name, const char* normal,
                                 const char* pressed, int x, int y) {
    KEOWidgetButton* button = new KEOWidgetButton(id, listener);
    button->SetName(name);
    button->imageNormal = SceneAssets::Image(normal);
    button->imagePressed = SceneAssets::Image(pressed);
    button->Resize(x, y, SceneAssets::ImageWidth(button->imageNormal, 0),
                   SceneAssets::ImageHeight(button->imageNormal, 0));
    return button;
}

}  // namespace

MenuBuy::MenuBuy(SceneHost& screenHost, BoardServices* boardServices, MoneyChoices* moneyChoices)
    : board(boardServices), choices(moneyChoices), host(screenHost) {
    modal = true;
    buffered = false;
    KEOSurface* panel = SceneAssets::Image("barn_players_back");
    const int w = SceneAssets::ImageWidth(panel, FALLBACK_WIDTH);
    const int h = SceneAssets::ImageHeight(panel, FALLBACK_HEIGHT);
    // Centres the panel on the point (240, 160). With the fallback size of 340 by 300 its corner
    // is at (70, 10).
    Resize(240 - w / 2, 160 - h / 2, w, h);
}

MenuBuy::~MenuBuy() {}

void MenuBuy::Open(unsigned mode) {
    (void)mode;
    AddCloseButton();
    GameData* data = board ? board->GetGameData() : nullptr;
    if (data) {
        int rowY = FIRST_ROW_Y;
        for (unsigned short p = 0; p < data->GetPlayerCount(); ++p) {
            // The player on turn gets no row, and rowY moves on only after a row was added, so no
            // gap is left in the place of the skipped player.
            if (p == data->currentPlayer) continue;
            AddRow(p, rowY);
            rowY += ROW_STEP;
        }
    }
    // Must follow the building of the rows: AddRow creates a button for every pad, and those past
    // the fifth would otherwise show. Pad 5 starts at 85 + 42 * 5 = 295, on top of the right arrow
    // at 296.
    UpdateBarnSlotsStatus();
    KEOMenuBase::Open(0);
    if (board) board->UpdateGameUI();
}

void MenuBuy::AddCloseButton() {
    AddWidget(MakeImageButton(BUTTON_CLOSE, this, "MenuBuy_CloseButton", "dialog_close", "dialog_close", 315, -5));
}

// Needs a board with game data, which Open has checked. The buttons are made in barn order, so a
// button's place in slotButtons is also the index of its pad in the barn; PressInRow relies on
// that.
void MenuBuy::AddRow(unsigned short playerIndex, int rowY) {
    const unsigned base = RowBase(playerIndex);
    BarnOverview row;
    row.firstVisibleSlot = 0;
    row.playerIndex = playerIndex;
    Player* player = board->GetGameData()->GetPlayer(playerIndex);
    Barn& barn = player->zooData.barn;
    KEOSurface* selection = SceneAssets::Image("icon_selected");
    for (unsigned short k = 0; k < barn.GetPadCount(); ++k) {
        Pad* pad = barn.GetPad(k);
        TruckSlotButton* slot = new TruckSlotButton(base + FIRST_SLOT_OFFSET + k, this);
        slot->SetPadImage(GetMediumSurface(*pad), pad->animalGender);
        slot->selectedImage = selection;
        slot->Resize(FIRST_SLOT_X + SLOT_STEP * k, rowY, SLOT_SIZE, SLOT_SIZE);
        AddWidget(slot);
        row.slotButtons.push_back(slot);
    }
    row.leftButtonID = base + LEFT_OFFSET;
    AddWidget(MakeImageButton(row.leftButtonID, this, "MenuBuy_LeftButton", "barn_button_left_norm",
                              "barn_button_left_hi", 57, rowY + 4));
    row.rightButtonID = base + RIGHT_OFFSET;
    AddWidget(MakeImageButton(row.rightButtonID, this, "MenuBuy_RightButton", "barn_button_right_norm",
                              "barn_button_right_hi", 296, rowY + 4));
    rows.push_back(row);
}

void MenuBuy::UpdateBarnSlotsStatus() {
    for (BarnOverview& row : rows) {
        const size_t first = row.firstVisibleSlot;
        for (size_t k = 0; k < row.slotButtons.size(); ++k) {
            // With first = 2 the slots 2 to 6 are shown. A barn with five pads or fewer shows all
            // of them.
            const bool shown = k >= first && k < first + VISIBLE_SLOTS;
            // An invisible widget would still take touches, so the touch reaction goes too.
            row.slotButtons[k]->SetVisible(shown);
            row.slotButtons[k]->SetMouseVisible(shown);
        }
    }
}

bool MenuBuy::ButtonPress(unsigned id) {
    // Once closing has begun nothing is accepted, so a second tap during the slide cannot pick
    // another pad or cancel a pick already made.
    if (menuState == KEO_MENU_CLOSING) return false;
    if (id == BUTTON_CLOSE) {
        host.PlaySound("SFX_04_Button_Click");
        StartClose();
        if (choices) choices->Buy_Cancel();
        return true;
    }
    for (BarnOverview& row : rows) {
        if (PressInRow(row, id)) return true;
    }
    return false;
}

bool MenuBuy::PressInRow(BarnOverview& row, unsigned id) {
    // The id range depends on the number of buttons in the row, not on the paging. The index k
    // stays the pad's index in the barn however far the row was shifted.
    const unsigned firstSlot = RowBase(row.playerIndex) + FIRST_SLOT_OFFSET;
    if (id >= firstSlot && id < firstSlot + row.slotButtons.size()) {
        const unsigned short k = static_cast<unsigned short>(id - firstSlot);
        host.PlaySound("SFX_04_Button_Click");
        row.slotButtons[k]->SetSelected(true);
        if (choices) choices->Buy_SelectPadFromBarn(row.playerIndex, k);
        StartClose();
        return true;
    }
    if (id == row.leftButtonID) {
        // The shift and the counter must change together: slot k stands at 85 + 42 * (k -
        // firstVisibleSlot), and the status update shows five slots from the counter on. At the
        // left end the press is still consumed but moves nothing.
        if (row.firstVisibleSlot > 0) {
            ShiftRow(row, SLOT_STEP);
            --row.firstVisibleSlot;
        }
        UpdateBarnSlotsStatus();
        return true;
    }
    if (id == row.rightButtonID) {
        // Stops when the last pad is in view. With seven pads the row can move at 0 and 1 (7 > 5,
        // 7 > 6) but not at 2 (7 > 7 fails).
        if (row.slotButtons.size() > static_cast<size_t>(row.firstVisibleSlot) + VISIBLE_SLOTS) {
            ShiftRow(row, -SLOT_STEP);
            ++row.firstVisibleSlot;
        }
        UpdateBarnSlotsStatus();
        return true;
    }
    return false;
}

void MenuBuy::ShiftRow(BarnOverview& row, int dx) {
    for (TruckSlotButton* slot : row.slotButtons) slot->Resize(slot->x + dx, slot->y, slot->width, slot->height);
}

void MenuBuy::StartClose() { MenuSlide::StartClosing(this, host); }

void MenuBuy::Update() {
    KEOMenuBase::Update();
    MenuSlide::Step(this, CLOSE_MS, host);
}

void MenuBuy::Close() {
    // The rows hold plain pointers to the buttons, so they are dropped before the buttons go.
    rows.clear();
    // The buttons are children: they are deleted with the removal.
    SetRemoveRequest(true, true);
    KEOMenuBase::Close();
    if (board) board->UpdateGameUI();
}

void MenuBuy::Draw(KEOGraphics* g) {
    if (!g) return;
    g->DrawImage(SceneAssets::Image("barn_players_back"), 0, 0);
    GameData* data = board ? board->GetGameData() : nullptr;
    if (!data) return;
    int r = 0;
    for (unsigned short p = 0; p < data->GetPlayerCount(); ++p) {
        // Skips the same player as Open and counts r only for drawn rows, which keeps each
        // portrait beside its pads: row 1 has its portrait at 33 + 72 = 105 and its pads at 27 +
        // 72 = 99.
        if (p == data->currentPlayer) continue;
        g->DrawImage(SceneAssets::Image("barn_players"), 20, 4 + ROW_STEP * r);
        const char* portrait = CharacterPictures::OverviewPortrait(data->GetPlayer(p)->character);
        if (portrait) g->DrawImage(SceneAssets::Image(portrait), 24, 33 + ROW_STEP * r);
        ++r;
    }
}

/*
 * Lists the five money actions, lets the player on turn start one of them, and then gets out of
 * the way. Opening asks the money actions once per row what is available and stores the answers,
 * which drawing and press handling both use until the next opening. A press only marks the menu as
 * closing; the next Update does the closing itself, returns the focus and starts the coin button's
 * sequence. Presses count only in the fully open state, which Update sets once the menu has
 * stopped moving.
 */
#include "board/money/MenuMoneyAction.h"

#include "ui/KEOWidgetManager.h"

#include "board/seat/BoardGates.h"
#include "board/controls/CoinButton.h"
#include "board/layout/BoardLayout.h"
#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "board/money/MoneyActions.h"
#include "board/money/MoneyBoard.h"

namespace {

// The coins are only the number of coin pictures drawn for the row; nothing is charged from this
// value.
struct Row {
    MONEY_ACTION_TYPE action;
    const char* icon;
    const char* label;
    int coins;
};

// The order is binding: a row's index is its button id minus ID_FIRST_ROW, so 59 is expand and 63
// is release. The expand-only gate in ButtonPress also counts on expand being the first row.
const Row ROWS[MenuMoneyAction::ROW_COUNT] = {
    {MONEY_ACTION_EXPAND, "moneyaction_icon_expand", "MoneyAction.Expand", 3},
    {MONEY_ACTION_MOVE, "moneyaction_icon_move", "MoneyAction.Move", 1},
    {MONEY_ACTION_SWAP, "moneyaction_icon_swap", "MoneyAction.Swap", 1},
    {MONEY_ACTION_BUY, "moneyaction_icon_buy", "MoneyAction.Buy", 2},
    {MONEY_ACTION_RELEASE, "moneyaction_icon_sell", "MoneyAction.Release", 2},
};

const int ROW_X = 17;
const int FIRST_ROW_Y = 43;
const int ROW_STEP = 42;
// The labels stand right of the icons, in the font the frame is drawn with; the menu is drawn at
// its own origin.
const int LABEL_X = 120;
const int LABEL_DY = 12;
const int FIRST_LABEL_DY = 9;
// The coins are placed from the right edge leftwards. A price of 3 puts them at 239, 229 and 219,
// so the last coin stands in one column for all rows.
const int LAST_COIN_X = 239;
const int COIN_STEP = 10;

int RowY(int row) { return FIRST_ROW_Y + ROW_STEP * row; }

}  // namespace

MenuMoneyAction::MenuMoneyAction(GameData& gameData, MoneyActions& moneyActions, BoardLayout& boardLayout,
                                 const BoardGates& boardGates, MoneyBoard& owner, KEOWidget& focusBack,
                                 SceneHost& screenHost)
    : data(gameData),
      actions(moneyActions),
      layout(boardLayout),
      gates(boardGates),
      board(owner),
      focusOwner(focusBack),
      host(screenHost) {
    buffered = false;
    // Until the first Open no row is available, so IsRowAvailable has a defined answer before
    // then.
    for (bool& available : rowAvailable) available = false;
}

MenuMoneyAction::~MenuMoneyAction() {}

// An index outside the table gives MONEY_ACTION_NONE instead of reading past its end.
int MenuMoneyAction::RowAction(int row) { return row >= 0 && row < ROW_COUNT ? ROWS[row].action : MONEY_ACTION_NONE; }

void MenuMoneyAction::Open(unsigned mode) {
    (void)mode;
    KEOWidgetButton* back = new KEOWidgetButton(ID_BACK, this);
    back->SetName("MenuMoneyAction_BackButton");
    back->imageNormal = SceneAssets::Image("dialog_close");
    back->imagePressed = back->imageNormal;
    back->Resize(239, -2, SceneAssets::ImageWidth(back->imageNormal, 40),
                 SceneAssets::ImageHeight(back->imageNormal, 40));
    AddWidget(back, "BackButton");
    Resize(95, 15, 290, 290);
    KEOMenuBase::Open(0);
    Player* current = data.GetCurrentPlayer();
    KEOSurface* rowImage = SceneAssets::Image("moneyaction_button_norm");
    for (int i = 0; i < ROW_COUNT; ++i) {
        // Without a player on turn ActionAvailable answers false, so all rows are faded and only
        // the back button remains.
        rowAvailable[i] = actions.ActionAvailable(current, ROWS[i].action);
        if (!rowAvailable[i]) continue;
        KEOWidgetButton* button = new KEOWidgetButton(ID_FIRST_ROW + static_cast<unsigned>(i), this);
        button->Resize(ROW_X, RowY(i), SceneAssets::ImageWidth(rowImage, 256), SceneAssets::ImageHeight(rowImage, 40));
        AddWidget(button);
    }
    // The board holds the focus during the match; the rows can be touched only with it here.
    if (KEOWidgetManager* widgets = host.GetWidgetManager()) widgets->SetFocus(this);
    board.UpdateGameUI();
}

void MenuMoneyAction::Draw(KEOGraphics* g) {
    if (!g) return;
    if (KEOSurface* back = SceneAssets::Image("dialog_coin")) g->DrawImage(back, 0, 0);
    KEOSurface* rowImage = SceneAssets::Image("moneyaction_button_norm");
    KEOSurface* coin = SceneAssets::Image("overview_coin");
    for (int i = 0; i < ROW_COUNT; ++i) {
        const int y = RowY(i);
        // The opacity stays set in the graphics object, so each row sets its own and the end of
        // Draw puts it back to 1; otherwise a faded last row would fade whatever is drawn next.
        g->SetOpacity(rowAvailable[i] ? 1.0f : 0.4f);
        if (rowImage) g->DrawImage(rowImage, ROW_X, y);
        if (KEOSurface* icon = SceneAssets::Image(ROWS[i].icon)) g->DrawImage(icon, 22, y + 3);
        // The first label stands a little higher within its row.
        g->DrawText(SceneAssets::Text(ROWS[i].label), LABEL_X, y + (i == 0 ? FIRST_LABEL_DY : LABEL_DY));
        for (int c = 0; c < ROWS[i].coins; ++c) {
            if (coin) g->DrawImage(coin, LAST_COIN_X - COIN_STEP * c, y + 3);
        }
    }
    g->SetOpacity(1.0f);
}

void MenuMoneyAction::Update() {
    KEOMenuBase::Update();
    // ButtonPress wants KEO_MENU_OPEN, so this step is what makes the rows usable; taps during the
    // opening movement are refused.
    if (menuState == KEO_MENU_OPENING && !IsMoving()) {
        menuState = KEO_MENU_OPEN;
    } else if (menuState == KEO_MENU_CLOSING) {
        // Closing waits for this Update because StartClose is called from within a button's press,
        // while the buttons must still exist. Moving on to KEO_MENU_CLOSED keeps the focus change
        // and the coin button's sequence to one run per closing.
        if (KEOMenuManager* menus = host.GetMenuManager()) menus->Close(name);
        menuState = KEO_MENU_CLOSED;
        if (KEOWidgetManager* widgets = host.GetWidgetManager()) widgets->SetFocus(&focusOwner);
        if (layout.coinButton) layout.coinButton->StartCloseSequence();
    }
}

void MenuMoneyAction::StartClose() { menuState = KEO_MENU_CLOSING; }

void MenuMoneyAction::Close() {
    // The buttons are children and are made anew at every opening.
    SetRemoveRequest(true, true);
    KEOMenuBase::Close();
    board.UpdateGameUI();
}

bool MenuMoneyAction::ButtonPress(unsigned id) {
    if (menuState != KEO_MENU_OPEN) return false;
    // While the gate is set only id 59 passes. The back button with 58 is refused too, so the menu
    // cannot be left without choosing expand.
    if (gates.ExpandOnly() && id != ID_FIRST_ROW) return false;
    if (id == ID_BACK) {
        host.PlaySound("SFX_04_Button_Click");
        StartClose();
        return true;
    }
    if (id < ID_FIRST_ROW || id >= ID_FIRST_ROW + ROW_COUNT) return false;
    const int row = static_cast<int>(id - ID_FIRST_ROW);
    // An unavailable row has no button, but the id may still arrive by another way, so the stored
    // answer is checked again.
    if (!rowAvailable[row]) return false;
    host.PlaySound("SFX_04_Button_Click");
    StartClose();
    // The player on turn's own zoo is brought up before the action starts, as another player's may
    // be in view.
    board.ViewZoo(data.currentPlayer, false);
    actions.StartAction(ROWS[row].action, data.GetCurrentPlayer());
    // Only a press that started an action is reported; the back button and refused rows return
    // earlier.
    gates.ReportButtonPress(id);
    return true;
}

#include "board/match/TurnFocus.h"

#include "scene/SceneHost.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetManager.h"

namespace {

// Whether inner is outer or lies somewhere below it.
bool IsWithin(const KEOWidgetContainer* inner, const KEOWidgetContainer* outer) {
    for (const KEOWidgetContainer* w = inner; w; w = w->parent) {
        if (w == outer) return true;
    }
    return false;
}

// A menu on its way out takes no more presses; the options, handing the screen back to the pause
// menu, finish closing only once the game runs again.
bool IsClosingMenu(const KEOWidget* w) {
    const auto* menu = dynamic_cast<const KEOMenuBase*>(w);
    return menu && menu->GetMenuState() == KEO_MENU_CLOSING;
}

}  // namespace

TurnFocus::TurnFocus(KEOWidget& boardWidget, SceneHost& sceneHost) : board(boardWidget), host(sceneHost) {}

void TurnFocus::FocusForTurn(KEOWidget* turnWidget) {
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (!widgets) return;
    KEOWidget* focus = widgets->GetFocus();
    // An open menu outside the board (the options or the manual over the pause menu) keeps it.
    if (focus && focus->inTree && !IsWithin(focus, &board) && !IsClosingMenu(focus)) return;
    if (focus == turnWidget) return;
    widgets->SetFocus(turnWidget);
    // A button of the board held down now would never hear the finger lift.
    widgets->LetGoOfButtonsOutside(turnWidget);
}

void TurnFocus::Recover(KEOWidget* turnWidget) {
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (!widgets || !board.inTree) return;
    KEOWidget* focus = widgets->GetFocus();
    if (focus && focus->inTree && !IsClosingMenu(focus)) return;
    FocusForTurn(turnWidget);
}

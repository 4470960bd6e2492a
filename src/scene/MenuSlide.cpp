/*
 * Moves a menu from opening to open and from closing to closed. StartClosing stamps the game
 * clock, and Step, run once per frame, measures the slide out against that stamp.
 */
#include "scene/MenuSlide.h"

#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "scene/SceneHost.h"

void MenuSlide::StartClosing(KEOMenuBase* menu, const SceneHost& host) {
    menu->menuState = KEO_MENU_CLOSING;
    menu->closeStartTime = host.GetGameClock();
}

bool MenuSlide::Step(KEOMenuBase* menu, unsigned closeMillis, const SceneHost& host) {
    const unsigned now = host.GetGameClock();
    if (menu->menuState == KEO_MENU_OPENING) {
        if (!menu->IsMoving()) menu->menuState = KEO_MENU_OPEN;
        return false;
    }
    // With closeMillis 300 and a close begun at 1000, the first frame at 1300 or later closes the
    // menu. A closed menu also returns here, so true is reported once per close.
    if (menu->menuState != KEO_MENU_CLOSING || now - menu->closeStartTime < closeMillis) {
        return false;
    }
    // The menu is still written to after Close, so it must outlive its removal from the manager.
    if (KEOMenuManager* menus = host.GetMenuManager()) menus->Close(menu->name);
    menu->menuState = KEO_MENU_CLOSED;
    return true;
}

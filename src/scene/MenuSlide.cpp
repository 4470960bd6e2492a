#include "scene/MenuSlide.h"

#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "scene/MenuServices.h"

void MenuSlide::StartClosing(KEOMenuBase* menu) {
    menu->menuState = KEO_MENU_CLOSING;
    menu->closeStartTime = MenuServices::GameTime();
}

bool MenuSlide::Step(KEOMenuBase* menu, unsigned closeMillis) {
    if (menu->menuState == KEO_MENU_OPENING) {
        if (!menu->IsMoving()) menu->menuState = KEO_MENU_OPEN;
        return false;
    }
    if (menu->menuState != KEO_MENU_CLOSING || MenuServices::GameTime() - menu->closeStartTime < closeMillis) {
        return false;
    }
    if (keoMenuManager) keoMenuManager->Close(menu->name);
    menu->menuState = KEO_MENU_CLOSED;
    return true;
}

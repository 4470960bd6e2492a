/*
 * Maps names to menus and keeps the names a second time in registration order, because drawing and
 * deletion walk that list and not the map. Adding, forgetting and deleting change both together,
 * so a listed name has its entry in the map. The other calls look a menu up by name and hand the
 * work to it.
 */
#include "ui/KEOMenuManager.h"

#include "core/KEOLogger.h"
#include "ui/KEOMenuBase.h"

#include <algorithm>

KEOMenuManager* keoMenuManager = nullptr;

KEOMenuManager::KEOMenuManager() {}

KEOMenuManager::~KEOMenuManager() {
    if (keoMenuManager == this) keoMenuManager = nullptr;
}

int KEOMenuManager::GetType() const { return 6; }

bool KEOMenuManager::AddMenu(std::string name, KEOMenuBase* menu) {
    if (!menu || registry.count(name) != 0) return false;
    menu->name = name;
    registry[name] = menu;
    registrationOrder.push_back(name);
    return true;
}

KEOMenuBase* KEOMenuManager::GetMenu(std::string name) {
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

void KEOMenuManager::Open(std::string name, bool flag, unsigned mode) {
    (void)flag;
    KEOMenuBase* menu = GetMenu(name);
    if (!menu) {
        KEO_LOG_WARN("No menu registered as '%s'; nothing opened.", name.c_str());
        return;
    }
    // Cleared here too, since Open is virtual and an override need not call the base.
    menu->removeRequest = false;
    menu->Open(mode);
}

void KEOMenuManager::Close(std::string name) {
    KEOMenuBase* menu = GetMenu(name);
    if (menu) menu->Close();
}

bool KEOMenuManager::AreAllMenusAtRest() const {
    return std::all_of(registry.begin(), registry.end(), [](const TKEOKeyValueMap<KEOMenuBase*>::value_type& entry) {
        // A null entry counts as closed, and an empty registry as at rest.
        const int state = entry.second ? entry.second->GetMenuState() : KEO_MENU_CLOSED;
        return state == KEO_MENU_CLOSED || state == KEO_MENU_OPEN;
    });
}

bool KEOMenuManager::IsOpen(std::string name) {
    KEOMenuBase* menu = GetMenu(name);
    return menu ? menu->IsOpen() : false;
}

void KEOMenuManager::DrawAfter(KEOGraphics* g) {
    // Copied: a menu may register another while it draws.
    std::vector<std::string> names = registrationOrder;
    for (const std::string& name : names) {
        // Looked up afresh, so a menu deleted during this walk gives null here.
        KEOMenuBase* menu = GetMenu(name);
        if (menu) menu->DrawAfter(g);
    }
}

void KEOMenuManager::ForgetMenu(KEOMenuBase* menu) {
    for (auto it = registry.begin(); it != registry.end(); ++it) {
        if (it->second != menu) continue;
        // The name goes first: it->first is gone once the entry is erased.
        registrationOrder.erase(std::remove(registrationOrder.begin(), registrationOrder.end(), it->first),
                                registrationOrder.end());
        registry.erase(it);
        return;
    }
}

void KEOMenuManager::DeleteAll() {
    std::vector<std::string> names;
    // Both members are emptied before the first delete, because a menu's destructor calls
    // ForgetMenu, which must not change what this loop walks.
    names.swap(registrationOrder);
    TKEOKeyValueMap<KEOMenuBase*> menus;
    menus.swap(registry);
    for (const std::string& name : names) {
        KEOMenuBase* menu = menus[name];
        if (!menu) continue;
        if (menu->inTree) {
            menu->SetRemoveRequest(true, false);
        } else {
            delete menu;
        }
    }
}

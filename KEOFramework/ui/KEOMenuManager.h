#ifndef KEOMENUMANAGER_H
#define KEOMENUMANAGER_H

#include <string>
#include <vector>

#include "core/TKEOKeyValueMap.h"

class KEOGraphics;
class KEOMenuBase;

// The registry of menus by name. A registered menu belongs to the registry until DeleteAll.
class KEOMenuManager {
public:
    KEOMenuManager();
    // Destroys the registry only: menus still registered are not deleted.
    virtual ~KEOMenuManager();

    KEOMenuManager(const KEOMenuManager&) = delete;
    KEOMenuManager& operator=(const KEOMenuManager&) = delete;

    virtual int GetType() const;

    // Refuses a taken name (false); the caller then keeps the menu.
    bool AddMenu(std::string name, KEOMenuBase* menu);
    KEOMenuBase* GetMenu(std::string name);
    // A name nobody registered logs a WARN and changes nothing.
    void Open(std::string name, bool flag, unsigned mode);
    void Close(std::string name);
    bool IsOpen(std::string name);
    // Every registered menu, open or not, in registration order.
    void DrawAfter(KEOGraphics* g);
    // Deletes every menu: one in the widget tree through its removal request (the widget manager
    // deletes it at the end of its next update), any other at once.
    void DeleteAll();
    size_t GetMenuCount() const { return registry.size(); }
    // True while no registered menu is sliding in or out: each is closed or open.
    bool AreAllMenusAtRest() const;
    // Called by a menu that is deleted while still registered, so the registry never holds a
    // freed menu.
    void ForgetMenu(KEOMenuBase* menu);

private:
    TKEOKeyValueMap<KEOMenuBase*> registry;
    std::vector<std::string> registrationOrder;
};

// The global menu manager, created by KEOApplication::DoInit and deleted by DoQuit.
extern KEOMenuManager* keoMenuManager;

#endif

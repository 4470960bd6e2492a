#ifndef KEOMENUBASE_H
#define KEOMENUBASE_H

#include <string>

#include "ui/KEOButtonListener.h"
#include "ui/KEOWidget.h"

// Values of KEOMenuBase::menuState. The base sets only the opening state; each menu advances
// the others through its own slides.
enum KEOMenuStateEnum { KEO_MENU_CLOSED = 0, KEO_MENU_OPENING = 1, KEO_MENU_OPEN = 2, KEO_MENU_CLOSING = 3 };

// The base of every menu: a widget with id 0 that is the listener of its own buttons, opened
// and closed by name through the menu manager.
class KEOMenuBase : public KEOWidget, public KEOButtonListener {
public:
    KEOMenuBase();
    ~KEOMenuBase() override;

    int GetType() const override;

    // Joins the top level of the widget tree (over everything added before) and starts opening.
    virtual void Open(unsigned mode);
    virtual void StartClose();
    virtual void Close();
    virtual bool IsOpen();
    // Drawn after the whole widget tree.
    virtual void DrawAfter(KEOGraphics* g);

    // The registered name; the widget's own name (GetName) is separate.
    const std::string& GetMenuName() const { return name; }
    int GetMenuState() const { return menuState; }

    bool isOpen;
    // The name under which the menu is registered; hides the widget's name inside menus.
    std::string name;
    int menuState;
    // Written and read by the menus' own closing waits; the base never touches it.
    unsigned closeStartTime;
};

#endif

#ifndef KEOKEYBOARDLISTENER_H
#define KEOKEYBOARDLISTENER_H

#include <string>

// Receives the keyboard events routed to a widget: typed text (empty for the delete key) and the
// return key that ends the input.
class KEOKeyboardListener {
public:
    virtual bool KeyPressed(std::string& text) {
        (void)text;
        return false;
    }
    virtual void KeyInputEnded() {}

    virtual ~KEOKeyboardListener() = default;
};

#endif

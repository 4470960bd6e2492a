#ifndef KEOBUTTONLISTENER_H
#define KEOBUTTONLISTENER_H

// Receives the presses of buttons; a true result means the event was handled and is not offered
// to further widgets. Listeners are never owned by the buttons that call them.
class KEOButtonListener {
public:
    virtual bool ButtonPress(unsigned id) {
        (void)id;
        return false;
    }
    virtual bool ButtonDepress(unsigned id) {
        (void)id;
        return false;
    }
    virtual void ButtonMouseEnter(unsigned id) { (void)id; }
    virtual void ButtonMouseLeave(unsigned id) { (void)id; }

    virtual ~KEOButtonListener() = default;
};

#endif

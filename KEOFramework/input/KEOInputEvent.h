#ifndef KEOINPUTEVENT_H
#define KEOINPUTEVENT_H

#include <string>

// Values of KEOInputEvent::type.
enum KEOInputEventTypeEnum {
    KEO_INPUT_TOUCH_BEGAN = 0,
    KEO_INPUT_TOUCH_ENDED = 1,
    KEO_INPUT_TOUCH_MOVED = 2,
    KEO_INPUT_TOUCH_CANCELLED = 3,
    KEO_INPUT_KEYBOARD = 4
};

// Values of KEOInputEvent::subType for keyboard events.
enum KEOInputKeyboardEnum { KEO_INPUT_KEY_TEXT = 1, KEO_INPUT_KEY_RETURN = 2 };
// The text of a key whose character the keyboard's single-byte encoding cannot hold (the ASCII
// substitute character): the key was pressed, but nothing can be typed.
const char KEO_INPUT_KEY_UNREPRESENTABLE = '\x1a';

// One touch or keystroke, as the platform delivers it. Touch events use timestamp and the
// position (screen pixels of the 480 x 320 landscape screen); keyboard events use subType and
// text (one-byte Latin-1; empty for the delete key).
class KEOInputEvent {
public:
    KEOInputEvent();

    int type;
    int subType;
    std::string text;
    double timestamp;
    double x;
    double y;
};

#endif

/*
 * Turns SDL mouse, finger and key events into the game's own input events and appends them to
 * keoInput. Pointer positions are mapped from the window to the game screen, and activeTouches
 * remembers each pointer that went down on the screen with its last position. Moves and releases
 * count only for pointers found there, so a touch always starts with a began event. Keys pass only
 * while the on-screen keyboard is marked visible, and typed text is converted and filtered first.
 */
#include "platform/sdl/KEOSDLEventTranslator.h"

#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLScreenMapping.h"
#include "platform/sdl/KEOSDLUtil.h"
#include "core/KEOTimer.h"

#include <cstring>

namespace {
// Only these two types restrict what can be typed.
const KEOKeyboardTypeEnum KEYBOARD_NUMBER_PAD = 1;
const KEOKeyboardTypeEnum KEYBOARD_PHONE_PAD = 2;
}  // namespace

// Until SetWindowSize is called, the window is taken to be as large as the screen.
KEOSDLEventTranslator::KEOSDLEventTranslator(int screenW, int screenH)
    : screenWidth(screenW),
      screenHeight(screenH),
      windowWidth(screenW),
      windowHeight(screenH),
      keyboardVisible(false),
      keyboardType(0),
      activeTouches() {}

void KEOSDLEventTranslator::SetWindowSize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
}

// True means the event kind belongs here, even if the event itself was ignored; false leaves it to
// the caller.
bool KEOSDLEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also report their fingers as a mouse; the finger events count.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(MOUSE_POINTER, event.button.x, event.button.y);
            } else {
                PointerUp(MOUSE_POINTER, event.button.x, event.button.y);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) PointerMoved(MOUSE_POINTER, event.motion.x, event.motion.y);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come normalised to the window.
            double x = static_cast<double>(event.tfinger.x) * windowWidth;
            // A finger at 0.5 in a window 640 high lands at 320.
            double y = static_cast<double>(event.tfinger.y) * windowHeight;
            PointerId id = static_cast<PointerId>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                PointerDown(id, x, y);
            } else if (event.type == SDL_FINGERMOTION) {
                PointerMoved(id, x, y);
            } else {
                PointerUp(id, x, y);
            }
            return true;
        }
        // Characters come from text events and not from key presses, so the keyboard layout is
        // already applied.
        case SDL_TEXTINPUT: TypeText(event.text.text); return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                PressDelete();
            } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                PressReturn();
            }
            return true;
        case SDL_KEYUP:
        case SDL_TEXTEDITING: return true;
        default: return false;
    }
}

void KEOSDLEventTranslator::PointerDown(PointerId id, double windowX, double windowY) {
    KEOSDLScreenMapping mapping(screenWidth, screenHeight, windowWidth, windowHeight);
    TKEOPoint<int> point;
    // A press in a bar is not remembered, so its later moves and release are dropped as well.
    if (!mapping.WindowToScreen(windowX, windowY, &point)) return;
    activeTouches[id] = point;
    QueueTouch(KEO_INPUT_TOUCH_BEGAN, point);
}

void KEOSDLEventTranslator::PointerMoved(PointerId id, double windowX, double windowY) {
    auto touch = activeTouches.find(id);
    if (touch == activeTouches.end()) return;  // hovering, or a touch that began in a bar
    KEOSDLScreenMapping mapping(screenWidth, screenHeight, windowWidth, windowHeight);
    TKEOPoint<int> point;
    // The result is ignored on purpose: a touch that began on the screen continues when the
    // pointer leaves it.
    mapping.WindowToScreen(windowX, windowY, &point);
    if (point == touch->second) return;  // sub-pixel motion at a scale above 1
    touch->second = point;
    QueueTouch(KEO_INPUT_TOUCH_MOVED, point);
}

void KEOSDLEventTranslator::PointerUp(PointerId id, double windowX, double windowY) {
    auto touch = activeTouches.find(id);
    // Also drops the late release of a touch that CancelTouches has already ended.
    if (touch == activeTouches.end()) return;
    KEOSDLScreenMapping mapping(screenWidth, screenHeight, windowWidth, windowHeight);
    TKEOPoint<int> point;
    mapping.WindowToScreen(windowX, windowY, &point);
    activeTouches.erase(touch);
    QueueTouch(KEO_INPUT_TOUCH_ENDED, point);
}

void KEOSDLEventTranslator::CancelTouches() {
    // Uses the last position stored for each pointer, as no new one comes with a cancellation.
    for (const auto& touch : activeTouches) QueueTouch(KEO_INPUT_TOUCH_CANCELLED, touch.second);
    activeTouches.clear();
}

void KEOSDLEventTranslator::ShowKeyboard(KEOKeyboardTypeEnum type) {
    keyboardVisible = true;
    keyboardType = type;
}

// The type stays set but has no effect until the keyboard is shown again.
void KEOSDLEventTranslator::HideKeyboard() { keyboardVisible = false; }

void KEOSDLEventTranslator::TypeText(const std::string& utf8) {
    if (!keyboardVisible) return;
    // An é arrives as two UTF-8 bytes and leaves as the single byte 0xE9.
    const std::string latin1 = KEOSDLUtil::UTF8ToLatin1(utf8);
    // A character outside Latin-1 still reaches the listener, which can refuse it audibly.
    if (latin1.empty() && !utf8.empty()) {
        QueueKeyboard(KEO_INPUT_KEY_TEXT, std::string(1, KEO_INPUT_KEY_UNREPRESENTABLE));
        return;
    }
    std::string text = FilterForKeyboardType(latin1);
    // Text that was filtered away completely must not be queued, because an empty text means the
    // delete key.
    if (!text.empty()) QueueKeyboard(KEO_INPUT_KEY_TEXT, text);
}

void KEOSDLEventTranslator::PressDelete() {
    if (keyboardVisible) QueueKeyboard(KEO_INPUT_KEY_TEXT, "");
}

void KEOSDLEventTranslator::PressReturn() {
    if (keyboardVisible) QueueKeyboard(KEO_INPUT_KEY_RETURN, "");
}

std::string KEOSDLEventTranslator::FilterForKeyboardType(const std::string& latin1) const {
    // Other keyboard types let everything through.
    if (keyboardType != KEYBOARD_NUMBER_PAD && keyboardType != KEYBOARD_PHONE_PAD) return latin1;
    const char* offered = keyboardType == KEYBOARD_NUMBER_PAD ? "0123456789" : "0123456789*#+";
    std::string kept;
    for (char c : latin1) {
        // strchr also finds the terminating zero, so a zero byte needs its own test. From "12a#"
        // the number pad keeps "12" and the phone pad "12#".
        if (c != '\0' && std::strchr(offered, c)) kept.push_back(c);
    }
    return kept;
}

void KEOSDLEventTranslator::QueueTouch(int type, const TKEOPoint<int>& point) {
    // Checked before allocating, so nothing leaks while there is no queue.
    if (!keoInput) return;
    KEOInputEvent* e = KEONEW KEOInputEvent();
    e->type = type;
    // Milliseconds become seconds: 1500 gives 1.5.
    e->timestamp = KEOTimerGetMillis() / 1000.0;
    e->x = point.x;
    e->y = point.y;
    // The queue owns e from here and may already have deleted it, so it must not be touched again.
    keoInput->AddInputEvent(e);
}

void KEOSDLEventTranslator::QueueKeyboard(int subType, const std::string& text) {
    if (!keoInput) return;
    // Timestamp and position keep their zeros, since keyboard events do not use them.
    KEOInputEvent* e = KEONEW KEOInputEvent();
    e->type = KEO_INPUT_KEYBOARD;
    e->subType = subType;
    e->text = text;
    keoInput->AddInputEvent(e);
}

#ifndef KEOSDLEVENTTRANSLATOR_H
#define KEOSDLEVENTTRANSLATOR_H

#include <map>
#include <string>

#include "core/KEOFramework.h"
#include "core/TKEOPoint.h"

#include <SDL.h>

// Turns SDL's mouse, touch and keyboard events into KEOInputEvents on the global input queue,
// with positions in screen pixels.
//
// The mouse's left button and every finger are touches. A touch that begins in a letterbox bar
// is dropped with everything that follows it; a touch that begins on the picture is followed to
// its end, its moves and end clamped to the screen's edge, so a drag that overshoots the picture
// still ends. The physical keyboard types only while the game shows its on-screen keyboard.
class KEOSDLEventTranslator {
public:
    KEOSDLEventTranslator(int screenWidth, int screenHeight);

    // The window's size in the coordinates SDL reports pointer positions in.
    void SetWindowSize(int width, int height);

    // True when the event was a pointer or keyboard event (queued or deliberately dropped).
    bool Translate(const SDL_Event& event);

    // Ends every touch in progress with a cancel, as when the window loses focus mid-press.
    void CancelTouches();

    void ShowKeyboard(KEOKeyboardTypeEnum type);
    void HideKeyboard();
    bool IsKeyboardVisible() const { return keyboardVisible; }
    KEOKeyboardTypeEnum GetKeyboardType() const { return keyboardType; }

    // The keyboard entry points, shared by SDL's events and the headless harness. Text arrives
    // in UTF-8 and is queued as Latin-1; characters the keyboard type does not offer, or that have
    // no Latin-1 form, are left out, and nothing is queued when no character is left (an empty
    // text would mean the delete key).
    void TypeText(const std::string& utf8);
    void PressDelete();
    void PressReturn();

private:
    // Pointer ids: the mouse has its own, fingers use SDL's finger ids.
    typedef long long PointerId;
    static const PointerId MOUSE_POINTER = -1;

    void PointerDown(PointerId id, double windowX, double windowY);
    void PointerMoved(PointerId id, double windowX, double windowY);
    void PointerUp(PointerId id, double windowX, double windowY);
    void QueueTouch(int type, const TKEOPoint<int>& point);
    void QueueKeyboard(int subType, const std::string& text);
    std::string FilterForKeyboardType(const std::string& latin1) const;

    int screenWidth;
    int screenHeight;
    int windowWidth;
    int windowHeight;
    bool keyboardVisible;
    KEOKeyboardTypeEnum keyboardType;
    // The touches that began on the picture, with their last screen position.
    std::map<PointerId, TKEOPoint<int>> activeTouches;
};

#endif

#ifndef SIDEMENUKIT_H
#define SIDEMENUKIT_H

#include <string>

#include "scene/ScreenId.h"

class KEOButtonListener;
class KEOMenuBase;
class KEOWidget;
class KEOWidgetButton;
class SceneHost;

// The pieces that the options, profile and shop menus share: the back button in the lower left
// corner, the slides in and out, the wait before a closing menu hands over, and the way back to
// another screen.
class SideMenuKit {
public:
    static const unsigned BUTTON_BACK = 58;
    static const char* const SOUND_CLICK;

    // The back button at (4, 250) with the size of its picture, added to the menu.
    static KEOWidgetButton* AddBackButton(KEOMenuBase* menu, KEOButtonListener* listener);
    // A plain button with a normal and a pressed picture, sized by the normal one.
    static KEOWidgetButton* MakeButton(unsigned id, KEOButtonListener* listener, const std::string& normal,
                                       const std::string& pressed, int x, int y);
    // A straight slide without a delay.
    static void Slide(KEOWidget* widget, float fromX, float fromY, float toX, float toY, unsigned millis);
    // Milliseconds of the game clock from start to now, safe across the clock's wrap.
    static unsigned Since(unsigned start, unsigned now);
    // Opens the screen through the host's menu manager, gives it the focus and, when asked, puts
    // it in front of the others; without a menu manager nothing opens.
    static void HandOver(const SceneHost& host, ScreenId id, bool toFront);
    // 240 minus half the width, the half rounded down: x of a picture centred on the screen.
    static int CentredX(int width);
};

#endif

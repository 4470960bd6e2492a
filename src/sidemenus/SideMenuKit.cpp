/*
 * Builds and places the widgets that several side menus share and switches from one screen to
 * another. It keeps no state: each call works on the menu, widget or host passed in.
 */
#include "sidemenus/SideMenuKit.h"

#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "core/TKEOPoint.h"

const char* const SideMenuKit::SOUND_CLICK = "SFX_04_Button_Click";

namespace {
// The sizes the layout assumes when a picture is missing from the catalogue, so that the
// buttons can still be touched.
const int FALLBACK_WIDTH = 64;
const int FALLBACK_HEIGHT = 48;
}  // namespace

// The button is not attached to anything yet; the caller has to add it to a menu, as AddBackButton
// does.
KEOWidgetButton* SideMenuKit::MakeButton(unsigned id, KEOButtonListener* listener, const std::string& normal,
                                         const std::string& pressed, int x, int y) {
    KEOWidgetButton* button = new KEOWidgetButton(id, listener);
    button->imageNormal = SceneAssets::Image(normal);
    button->imagePressed = SceneAssets::Image(pressed);
    button->Resize(x, y, SceneAssets::ImageWidth(button->imageNormal, FALLBACK_WIDTH),
                   SceneAssets::ImageHeight(button->imageNormal, FALLBACK_HEIGHT));
    return button;
}

KEOWidgetButton* SideMenuKit::AddBackButton(KEOMenuBase* menu, KEOButtonListener* listener) {
    KEOWidgetButton* button = MakeButton(BUTTON_BACK, listener, "button_left_norm.png", "button_left_hi.png", 4, 250);
    menu->AddWidget(button);
    return button;
}

void SideMenuKit::Slide(KEOWidget* widget, float fromX, float fromY, float toX, float toY, unsigned millis) {
    widget->DoMove(TKEOPoint<float>(fromX, fromY), TKEOPoint<float>(toX, toY), millis, 0, 0, 0);
}

// Unsigned subtraction wraps along with the clock: with 32 bits, a start of 4294967290 and a now
// of 10 give 16.
unsigned SideMenuKit::Since(unsigned start, unsigned now) { return now - start; }

void SideMenuKit::HandOver(const SceneHost& host, ScreenId id, bool toFront) {
    host.OpenMenu(id, false, 0);
    KEOMenuBase* menu = host.GetMenu(id);
    KEOWidgetManager* widgets = host.GetWidgetManager();
    // The request to open has already been made here; only focus and order are skipped.
    if (!menu || !widgets) return;
    widgets->SetFocus(menu);
    if (toFront) widgets->PutInFront(menu);
}

// A width of 101 gives 240 - 50 = 190.
int SideMenuKit::CentredX(int width) { return 240 - width / 2; }

/*
 * Shows a text box whose time runs from construction, not from the first update, since the
 * constructor takes the start time and marks the event initialized. A duration of -1 turns expiry
 * off.
 */
#include "UIEventDisplayText.h"

#include "KEOGraphics.h"
#include "MenuServices.h"
#include "SceneHost.h"

namespace {

const char* BOX_IMAGE = "dialoginfo_ingame";
const int BOX_FALLBACK_WIDTH = 340;

}  // namespace

UIEventDisplayText::UIEventDisplayText(std::string value, TKEOPoint<int> at, int durationMs)
    : duration(durationMs), start(static_cast<int>(SceneHost::GetGameTime())), position(at), text(std::move(value)) {
    initialized = true;
    if (duration == -1) ignoreActive = true;
}

UIEventDisplayText::~UIEventDisplayText() {}

void UIEventDisplayText::Update() {
    // With start 1000 and duration 500 the box ends at the first update at 1500 or later.
    if (duration != -1 && start + duration <= static_cast<int>(SceneHost::GetGameTime())) SetZombie();
}

void UIEventDisplayText::DrawBeforeSprites(KEOGraphics* g) {
    if (!g) return;
    KEOSurface* box = MenuServices::Image(BOX_IMAGE);
    if (box) g->DrawImage(box, position.x, position.y);
    g->SetFont(MenuServices::Font("default_font"));
    const int width = MenuServices::ImageWidth(box, BOX_FALLBACK_WIDTH);
    // Leaves 15 pixels on both sides, so a 340 wide box wraps at 310. The check keeps a narrower
    // box from turning a negative width into a huge unsigned one.
    g->DrawTextWrapped(text, position.x + 15, position.y + 5, static_cast<unsigned>(width > 30 ? width - 30 : 0));
}

/*
 * Shows a bubble beside one seat for a fixed time counted from its first update, then retires
 * itself. The seat is taken at construction, so the bubble stays at the same card when the turn
 * passes on. Type 0 restarts its clock after each cycle; Cancel just sets a flag, which Update
 * reads when the cycle is over.
 */
#include "UIEventBubble.h"

#include "GameData.h"
#include "KEOGraphics.h"
#include "MenuServices.h"
#include "SceneHost.h"

namespace {

const int BUBBLE_X = 62;
// Has to match PlayerDisplay::CARD_STEP, or the bubbles drift away from their cards.
const int CARD_STEP = 52;

}  // namespace

UIEventBubble::UIEventBubble(int bubbleType, GameData* gameData)
    : type(bubbleType),
      data(gameData),
      seat(gameData ? static_cast<short>(gameData->currentPlayer) : 0),
      begin(0),
      cancelled(false) {}

UIEventBubble::~UIEventBubble() {}

const char* UIEventBubble::IconName() const {
    switch (type) {
        case 1: return "bubble_icon_bigbutton";
        case 2: return "bubble_icon_wagon";
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: return "icon_coin";
        // Type 0 and unknown types get a bubble without an icon.
        default: return nullptr;
    }
}

void UIEventBubble::Cancel() { cancelled = true; }

void UIEventBubble::Update() {
    const unsigned now = SceneHost::GetGameTime();
    if (!initialized) {
        initialized = true;
        begin = now;
    }
    // Begun at 5000, the bubble holds through 6199 and its cycle ends at 6200.
    if (now - begin < SHOW_MS) return;
    // The thinking bubble starts its next cycle until it is cancelled.
    if (type == 0 && !cancelled) {
        begin = now;
        return;
    }
    SetZombie();
}

void UIEventBubble::DrawBeforeSprites(KEOGraphics* g) {
    if (!initialized) return;
    KEOSurface* bubble = MenuServices::Image("bubble_medium");
    const int x = BUBBLE_X;
    const int y = QUIEvent::ClampYToScreen(CARD_STEP * seat - 4);
    g->DrawImage(bubble, x, y);
    if (const char* icon = IconName()) {
        KEOSurface* picture = MenuServices::Image(icon);
        const int w = MenuServices::ImageWidth(bubble, 60);
        const int h = MenuServices::ImageHeight(bubble, 50);
        // Centres the icon and lifts it by 3 pixels; a 20 wide icon in a 60 wide bubble starts 20
        // pixels in.
        g->DrawImage(picture, x + (w - MenuServices::ImageWidth(picture, 0)) / 2,
                     y + (h - MenuServices::ImageHeight(picture, 0)) / 2 - 3);
    }
}

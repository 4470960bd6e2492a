/*
 * Draws the barn's deduction beside an icon and steps it through three phases by the game clock.
 * The clock starts in the constructor, not at the first Update, so any wait in between counts
 * towards the phases. Each Update moves on by at most one phase.
 */
#include "board/events/UIEventBarnInfo.h"

#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"

UIEventBarnInfo::UIEventBarnInfo(int current, int extra)
    : startTime(SceneHost::SharedGameClock()),
      nextBlink(0),
      text(DeductionText(current)),
      deduction(current),
      added(extra),
      visible(true),
      phase(PHASE_SHOWN) {}

UIEventBarnInfo::~UIEventBarnInfo() {}

std::string UIEventBarnInfo::DeductionText(int value) { return value == 0 ? "0" : "- " + std::to_string(value); }

void UIEventBarnInfo::Update() {
    initialized = true;
    const unsigned now = SceneHost::SharedGameClock();
    const unsigned elapsed = now - startTime;
    switch (phase) {
        case PHASE_SHOWN:
            if (elapsed >= BLINK_FROM_MS) {
                phase = PHASE_BLINKING;
                nextBlink = now;
            }
            break;
        case PHASE_BLINKING:
            // The signed difference keeps this test right when the unsigned clock wraps past its
            // maximum.
            if (static_cast<int>(now - nextBlink) >= 0) {
                visible = !visible;
                nextBlink = now + BLINK_MS;
            }
            if (elapsed >= CHANGE_AT_MS) {
                phase = PHASE_CHANGED;
                // Blinking may have stopped with the text hidden. A deduction of 4 with 2 added
                // then reads "- 6".
                visible = true;
                text = "- " + std::to_string(deduction + added);
            }
            break;
        default:
            if (elapsed >= END_AT_MS) SetZombie();
            break;
    }
}

void UIEventBarnInfo::DrawBeforeSprites(KEOGraphics* g) {
    g->SetFont(SceneAssets::Font("default_font"));
    g->DrawImage(SceneAssets::Image("visitor_icon2"), 50, 220);
    if (visible) g->DrawText(text, 90, 232);
}

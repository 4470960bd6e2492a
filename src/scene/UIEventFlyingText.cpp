/*
 * Slides a text box in from the left, holds it in the middle and slides it out to the right. The
 * times are measured from showTime, fixed in the constructor together with the text's offset
 * inside the box. Update derives phase and x from the clock, and drawing uses the values it last
 * set.
 */
#include "scene/UIEventFlyingText.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/Tween.h"

UIEventFlyingText::UIEventFlyingText(std::string message, unsigned delayMs)
    : showTime(SceneHost::SharedGameClock() + delayMs),
      delay(delayMs),
      text(std::move(message)),
      phase(delayMs == 0 ? PHASE_IN : PHASE_WAITING),
      boxPosition(START_X, BOX_Y),
      textOffset(0, 0),
      boxWidth(0) {
    initialized = true;
    KEOSurface* box = SceneAssets::Image("dialog_round_info");
    boxWidth = SceneAssets::ImageWidth(box, 0);
    // Measured with the font that draws it, so the line is centred in its box.
    KEOFont* font = SceneAssets::Font("default_font");
    const int textWidth = font ? static_cast<int>(font->GetStringWidth(text)) : 0;
    const int textHeight = font ? static_cast<int>(font->GetHeight()) : 0;
    textOffset = TKEOPoint<int>(boxWidth / 2 - textWidth / 2, SceneAssets::ImageHeight(box, 0) / 2 - textHeight / 2);
}

void UIEventFlyingText::Joined() { PlaySound("SFX_29_Menu_Up"); }

// The middle of a width of 480: a box 300 wide stands at x = 90.
int UIEventFlyingText::CentreX() const { return 240 - boxWidth / 2; }

void UIEventFlyingText::Update() {
    const unsigned now = SceneHost::SharedGameClock();
    // The signed difference stays right when the clock wraps: at 900 with showTime 1000 it is
    // -100, so not yet shown.
    const bool shown = static_cast<int>(now - showTime) >= 0;
    const unsigned since = shown ? now - showTime : 0;
    // Separate tests, not a switch, let one late update pass several phases: 2100 ms after
    // showTime a waiting banner goes straight to PHASE_OUT and the last tween places it.
    if (phase == PHASE_WAITING && shown) phase = PHASE_IN;
    if (phase == PHASE_IN) {
        boxPosition.x = Tween<int>(START_X, CentreX(), showTime, IN_MS).ValueAt(now);
        if (since >= IN_MS) phase = PHASE_STANDING;
    }
    if (phase == PHASE_STANDING && shown && since >= LEAVE_AT_MS) {
        PlaySound("SFX_28_Menu_Down");
        phase = PHASE_OUT;
    }
    if (phase == PHASE_OUT) boxPosition.x = Tween<int>(CentreX(), 480, showTime + LEAVE_AT_MS, OUT_MS).ValueAt(now);
    if (shown && since >= END_AT_MS) SetZombie();
}

void UIEventFlyingText::DrawBeforeSprites(KEOGraphics* g) {
    if (phase == PHASE_WAITING) return;
    g->DrawImage(SceneAssets::Image("dialog_round_info"), boxPosition);
    g->SetFont(SceneAssets::Font("default_font"));
    g->DrawText(text, boxPosition.x + textOffset.x, boxPosition.y + textOffset.y);
}

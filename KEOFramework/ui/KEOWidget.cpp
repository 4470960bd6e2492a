/*
 * Runs a slide as a function of time: DoMove records the end points and the start, and Update
 * works out the position from the time elapsed, so irregular updates add up no error. Start and
 * current time both come from GetClockTime and are comparable only while the clock stays the same.
 */
#include "ui/KEOWidget.h"

#include "core/KEOLerp.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"

#include <cmath>

KEOTimer* KEOWidget::clock = nullptr;

KEOWidget::KEOWidget(unsigned widgetId)
    : KEOWidgetContainer(widgetId),
      name("unset"),
      visible(true),
      hasFocus(false),
      moveStart(0),
      moveDuration(0),
      moving(false),
      moveAmplitudeX(0),
      moveAmplitudeY(0) {}

KEOWidget::~KEOWidget() {}

int KEOWidget::GetType() const { return KEO_WIDGET_TYPE_WIDGET; }

void KEOWidget::SetClock(KEOTimer* timer) { clock = timer; }

KEOTimer* KEOWidget::GetClock() { return clock; }

unsigned KEOWidget::GetClockTime() { return clock ? clock->GetOverallTime() : KEOTimerGetMillis(); }

void KEOWidget::DoMove(TKEOPoint<float> from, TKEOPoint<float> to, unsigned durationMs, unsigned delayMs,
                       short amplitudeX, short amplitudeY) {
    moveFrom = from;
    moveTo = to;
    moveDuration = durationMs;
    moveAmplitudeX = amplitudeX;
    moveAmplitudeY = amplitudeY;
    moving = true;
    moveStart = GetClockTime() + delayMs;
}

void KEOWidget::Update() {
    if (!moving) return;
    unsigned now = GetClockTime();
    // Still in the delay. Without this return the unsigned subtraction below would wrap to a huge
    // time and end the slide at once.
    if (now < moveStart) return;
    // 100 ms into a 400 ms slide, t is 0.25.
    float t = static_cast<float>(now - moveStart) / static_cast<float>(moveDuration);
    // A zero duration gives no number (0 / 0) or infinity: the slide is over at once.
    if (std::isnan(t) || t > 1.0f) {
        // Lands exactly on the target, as updates seldom fall on t = 1.
        Move(static_cast<int>(moveTo.x), static_cast<int>(moveTo.y));
        moving = false;
        return;
    }
    TKEOPoint<float> p = Lerp(moveFrom, moveTo, t);
    const double pi = 3.14159265358979323846;
    // The sine is 0 at both ends and -1 at t = 0.5, so an amplitude of 20 takes 20 from y halfway.
    if (moveAmplitudeY != 0) p.y = static_cast<float>(p.y + std::sin(-pi * t) * moveAmplitudeY);
    if (moveAmplitudeX != 0) p.x = static_cast<float>(p.x + std::sin(-pi * t) * moveAmplitudeX);
    Move(static_cast<int>(p.x), static_cast<int>(p.y));
}

void KEOWidget::SetClickBox(TKEORect<int> r) {
    clickBoxSet = true;
    clickBox = r;
}

void KEOWidget::ClearClickBox() {
    clickBoxSet = false;
    clickBox.x = 0;
    clickBox.y = 0;
}

void KEOWidget::SetVisible(bool value) { visible = value; }

void KEOWidget::Resize(int newX, int newY, int newWidth, int newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    if (!buffered) return;
    // Leaves buffer null, and it stays null for an empty size or without a renderer.
    FreeBuffer();
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (renderer && newWidth > 0 && newHeight > 0) {
        buffer = renderer->CreateSurface(static_cast<unsigned>(newWidth), static_cast<unsigned>(newHeight), 32, true);
    }
    // The new surface has no picture yet; the flag makes the next DrawAll paint it.
    MarkDirty();
}

void KEOWidget::Move(int newX, int newY) {
    x = newX;
    y = newY;
}

/*
 * Counts game time from its first update and retires itself once the duration has passed; a
 * duration of 0 ends it in that same update.
 */
#include "UIEventEndOfTurn.h"

#include "SceneHost.h"

UIEventEndOfTurn::UIEventEndOfTurn(unsigned durationMs) : duration(durationMs), begin(0) {}

UIEventEndOfTurn::~UIEventEndOfTurn() {}

void UIEventEndOfTurn::Update() {
    const unsigned now = SceneHost::GetGameTime();
    if (!initialized) {
        initialized = true;
        begin = now;
    }
    if (now - begin >= duration) SetZombie();
}

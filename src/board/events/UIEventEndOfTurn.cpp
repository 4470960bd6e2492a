/*
 * Holds up the match by staying alive for a set time.
 */
#include "board/events/UIEventEndOfTurn.h"

#include "scene/SceneHost.h"

UIEventEndOfTurn::UIEventEndOfTurn(int durationMs) : startTime(SceneHost::SharedGameClock()), duration(durationMs) {}

UIEventEndOfTurn::~UIEventEndOfTurn() {}

void UIEventEndOfTurn::Update() {
    initialized = true;
    // Must come before the cast below, which would turn -1 into a huge duration.
    if (duration == UNTIL_KILLED) return;
    if (SceneHost::SharedGameClock() - startTime > static_cast<unsigned>(duration)) SetZombie();
}

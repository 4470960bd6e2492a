#include "audio/KEOFade.h"

#include "core/KEOTimer.h"

KEOFade::KEOFade() : state(NONE), duration(0), start(0), target(0.0f) {}

void KEOFade::Start(State newState, unsigned ms, float targetVolume) {
    state = newState;
    duration = ms;
    start = KEOTimerGetMillis();
    target = targetVolume;
}

void KEOFade::Reset() {
    state = NONE;
    duration = 0;
}

float KEOFade::Step(unsigned now, bool* fadedOut) {
    *fadedOut = false;
    // Ending on elapsed time rather than on the volume passing its goal: with a target of 0
    // the volume never passes it, and the fade (and whatever waits for it) would never end.
    unsigned elapsed = now - start;
    bool done = elapsed >= duration;
    float progress = done ? 1.0f : static_cast<float>(elapsed) / static_cast<float>(duration);
    float volume = 0.0f;
    if (state == FADING_IN) {
        volume = target * progress;
    } else if (state == FADING_OUT) {
        volume = target - target * progress;
        *fadedOut = done;
    }
    if (done) {
        if (state == FADING_OUT) volume = 0.0f;
        if (state == FADING_IN) volume = target;
        state = NONE;
    }
    return volume;
}

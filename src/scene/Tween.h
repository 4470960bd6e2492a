#ifndef TWEEN_H
#define TWEEN_H

#include <algorithm>

#include "core/KEOLerp.h"
#include "core/TKEOPoint.h"

// How a tween shares out its way over its duration.
enum class Easing {
    // Evenly from the start value to the end value, which it holds exactly at the end.
    LINEAR,
    // Out to the end value at half time and back to the start value, along half a sine wave: the
    // hump of the sprites' bowed paths.
    BOW
};

// The share of the way between the start and the end value that an easing has reached when the
// share t (0 to 1) of the duration has gone by.
double Ease(Easing easing, double t);

// A value that goes from a start value to an end value over a duration of the game clock. It is
// asked for its value at a time the caller has read, so several values of one frame agree, and a
// clock that stands still (the paused game) holds it where it is. Before its start it has its start
// value; once its duration has passed, its end value (for LINEAR).
template <typename T>
class Tween {
public:
    Tween() : from(), to(), start(0), duration(0), easing(Easing::LINEAR) {}
    Tween(T fromValue, T toValue, unsigned startTime, unsigned durationMs, Easing shape = Easing::LINEAR)
        : from(fromValue), to(toValue), start(startTime), duration(durationMs), easing(shape) {}

    bool HasStarted(unsigned now) const { return now >= start; }
    // Over once the clock has passed the end: the value at the end itself is still shown. A tween
    // without a duration is over at its start.
    bool IsFinished(unsigned now) const { return HasStarted(now) && (duration == 0 || Progress(now) > 1.0); }
    // The share of the duration gone by: 0 before the start, above 1 after the end.
    double Progress(unsigned now) const {
        if (!HasStarted(now)) return 0.0;
        if (duration == 0) return 1.0;
        return static_cast<double>(now - start) / static_cast<double>(duration);
    }
    T ValueAt(unsigned now) const {
        if (!HasStarted(now)) return from;
        const double t = std::min(Progress(now), 1.0);
        if (easing == Easing::LINEAR && t >= 1.0) return to;
        return Mix(from, to, Ease(easing, t));
    }

    T GetFrom() const { return from; }
    T GetTo() const { return to; }
    unsigned GetStartTime() const { return start; }
    unsigned GetDuration() const { return duration; }

private:
    // Each kind of value is mixed in its own precision, as the pictures have always been drawn.
    static float Mix(float a, float b, double share) { return Lerp(a, b, static_cast<float>(share)); }
    static double Mix(double a, double b, double share) { return a + (b - a) * share; }
    // Whole numbers step in whole units, truncated toward the start value.
    static int Mix(int a, int b, double share) { return a + static_cast<int>((b - a) * share); }
    // Points move in whole pixels, as the framework moves them.
    static TKEOPoint<float> Mix(TKEOPoint<float> a, TKEOPoint<float> b, double share) {
        return Lerp(a, b, static_cast<float>(share));
    }

    T from;
    T to;
    unsigned start;
    unsigned duration;
    Easing easing;
};

#endif

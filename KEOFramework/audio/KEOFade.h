#ifndef KEOFADE_H
#define KEOFADE_H

// A linear volume fade of one sound or track, timed on KEOTimerGetMillis.
class KEOFade {
public:
    enum State { NONE = 0, FADING_OUT = 1, FADING_IN = 2 };

    KEOFade();

    // A fade-in rises from 0 to target, a fade-out falls from target to 0, over duration ms.
    void Start(State state, unsigned duration, float target);
    void Reset();

    // The volume at now. The fade ends once duration ms have passed (at once for duration 0),
    // whatever the target; *fadedOut tells that a fade-out has just ended.
    float Step(unsigned now, bool* fadedOut);

    State GetState() const { return state; }
    bool IsRunning() const { return state != NONE; }
    unsigned GetDuration() const { return duration; }
    unsigned GetStart() const { return start; }
    float GetTarget() const { return target; }

private:
    State state;
    unsigned duration;
    unsigned start;
    float target;
};

#endif

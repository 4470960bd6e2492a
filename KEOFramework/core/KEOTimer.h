#ifndef KEOTIMER_H
#define KEOTIMER_H

// The monotonic millisecond clock. Readings wrap after about 49.7 days; subtract them as unsigned.
unsigned KEOTimerGetMillis();
unsigned KEOTimerGetSystemMillis();

// A virtual clock for tests and the headless driver: while it is on, KEOTimerGetMillis returns
// the virtual reading, which moves only when it is advanced.
void KEOTimerUseVirtualClock(bool enabled, unsigned startMillis = 0);
bool KEOTimerIsVirtualClock();
void KEOTimerAdvanceVirtualClock(unsigned millis);

// A pausable millisecond clock: its reading is the monotonic clock minus the time spent paused.
class KEOTimer {
public:
    KEOTimer();

    void Start();
    void Reset();
    void Pause();
    void Resume();
    bool IsPaused() const { return paused; }
    bool IsRunning() const { return running; }
    unsigned GetTime();
    unsigned GetOverallTime() { return GetTime(); }

private:
    unsigned time;
    unsigned pauseStart;
    unsigned pausedTotal;
    bool running;
    bool paused;
};

#endif

/*
 * Supplies a millisecond clock that can be switched from the system's monotonic clock to a
 * hand-driven one, and a timer that subtracts paused spans from it. The timer reads through the
 * same function, so it follows either clock.
 */
#include "core/KEOTimer.h"

#include <atomic>
#include <ctime>

namespace {
std::atomic<bool> gVirtualClock{false};
std::atomic<unsigned> gVirtualMillis{0};
}  // namespace

unsigned KEOTimerGetMillis() {
    if (gVirtualClock.load()) return gVirtualMillis.load();
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    double nanos = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    // Going through the wider integer makes the value wrap modulo 2^32; converting an oversized
    // double straight to unsigned is undefined.
    return static_cast<unsigned>(static_cast<unsigned long long>(nanos / 1000000.0));
}

unsigned KEOTimerGetSystemMillis() { return KEOTimerGetMillis(); }

void KEOTimerUseVirtualClock(bool enabled, unsigned startMillis) {
    // The reading is stored before the switch, so a thread that sees the clock switched on also
    // sees its start value.
    gVirtualMillis.store(startMillis);
    gVirtualClock.store(enabled);
}

bool KEOTimerIsVirtualClock() { return gVirtualClock.load(); }

void KEOTimerAdvanceVirtualClock(unsigned millis) { gVirtualMillis.fetch_add(millis); }

KEOTimer::KEOTimer() : time(0), pauseStart(0), pausedTotal(0), running(false), paused(false) {}

void KEOTimer::Start() {
    running = true;
    // A restart while paused begins unpaused; keeping the flag would make the next Resume add
    // the whole clock reading to the paused total.
    paused = false;
    Reset();
}

void KEOTimer::Reset() {
    time = 0;
    pauseStart = 0;
    pausedTotal = 0;
}

void KEOTimer::Pause() {
    if (!running || paused) return;
    paused = true;
    pauseStart = KEOTimerGetMillis();
}

void KEOTimer::Resume() {
    if (!running || !paused) return;
    paused = false;
    pausedTotal += KEOTimerGetMillis() - pauseStart;
}

unsigned KEOTimer::GetTime() {
    // Pausing at 1000 and resuming at 1400 makes a clock of 2000 read 1600. When paused or not
    // started, the value stored last is returned.
    if (running && !paused) time = KEOTimerGetMillis() - pausedTotal;
    return time;
}

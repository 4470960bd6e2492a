#ifndef LAUNCHCLOCK_H
#define LAUNCHCLOCK_H

// Clocks shared by the two programs that the launch benchmark starts.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace LaunchClock {

// The system-wide monotonic clock in nanoseconds: the benchmark reads it before it starts a
// program, the program when it reaches its mark, so their difference is the launch time with
// the dynamic loader and every static constructor included.
inline long long MonotonicNanos() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Processor time of the whole process so far, every thread (the rasteriser's too) included. On a
// machine shared with other work it varies far less than the wall time.
inline double CpuMicros() {
    rusage usage;
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1.0;
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

// Processor time of the calling thread alone: the main thread's path to its mark, without the
// rasteriser's and the audio mixer's threads.
inline double ThreadCpuMicros() {
    timespec now;
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return -1.0;
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// The three figures of a program's first frame.
inline void ReportFirstFrame() {
    std::printf("first-frame %lld\nfirst-frame-cpu %.3f\nfirst-frame-thread-cpu %.3f\n", MonotonicNanos(), CpuMicros(),
                ThreadCpuMicros());
    std::fflush(stdout);
}

inline double MicrosSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The headless platform: the offscreen video driver and OpenAL's null output, unless the caller
// chose others.
inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
}

// One result line for the benchmark that started this program: "KEY VALUE".
inline void Report(const char* key, double value) {
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

inline void ReportNanos(const char* key, long long value) {
    std::printf("%s %lld\n", key, value);
    std::fflush(stdout);
}

}  // namespace LaunchClock

#endif

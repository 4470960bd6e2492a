#ifndef KEOMUSICINFO_H
#define KEOMUSICINFO_H

#include <string>

// One request of the music player: which track, when, and how it starts.
class KEOMusicInfo {
public:
    KEOMusicInfo(const std::string& id, unsigned requestTime, unsigned delay, bool loop, bool fadeIn, bool fadingOut,
                 unsigned fadeDuration);

    std::string id;
    unsigned delay;
    bool started;
    bool seenPlaying;
    bool loop;
    bool fadeIn;
    // Set on the current request once its track has been told to fade out.
    bool fadingOut;
    unsigned fadeDuration;
    // KEOTimerGetMillis() when a delayed request was made, 0 otherwise.
    unsigned requestTime;
};

#endif

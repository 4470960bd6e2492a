#ifndef KEODELAYEDSOUND_H
#define KEODELAYEDSOUND_H

#include <string>

// A sound effect waiting to be started delay ms after start.
struct KEODelayedSound {
    std::string id;
    unsigned start;
    int delay;
};

#endif

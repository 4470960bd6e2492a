#ifndef QAIPAD_H
#define QAIPAD_H

#include <cstdint>

#include "rules/Pad.h"

// A pad waiting to be placed by the placing search, with the truck slot it came from.
struct QAIPad {
    // The slot of a young animal born during the search: it came from no truck.
    static const int16_t BORN = -1;

    QAIPad() : truckSlot(BORN) {}
    QAIPad(const Pad& from, int16_t slot) : pad(from), truckSlot(slot) {}

    Pad pad;
    int16_t truckSlot;
};

#endif

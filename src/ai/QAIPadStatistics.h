#ifndef QAIPADSTATISTICS_H
#define QAIPADSTATISTICS_H

#include <cstdint>

#include "rules/Pad.h"

// What is left in the deck of one kind of pad; all five fields of the pad name the kind.
class QAIPadStatistics {
public:
    QAIPadStatistics(const Pad& pad, unsigned short count, float probability)
        : pad(pad), probability(probability), initialCount(count), countLeft(count) {}

    Pad pad;
    // Count left over the pad count at the time of the last change.
    float probability;
    uint16_t initialCount;
    uint16_t countLeft;
};

#endif

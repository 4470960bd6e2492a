#ifndef QAIPADPLACING_H
#define QAIPADPLACING_H

#include <cstdint>

// Where one pad of a truck goes: an enclosure of the seat's zoo and a slot in it (an animal slot
// for an animal, a stall slot for a stall), or the barn with enclosure and slot -1.
struct QAIPadPlacing {
    QAIPadPlacing() : truckSlot(0), enclosure(-1), slot(-1) {}
    QAIPadPlacing(uint16_t fromSlot, int16_t toEnclosure, int16_t toSlot)
        : truckSlot(fromSlot), enclosure(toEnclosure), slot(toSlot) {}

    bool operator==(const QAIPadPlacing& other) const {
        return truckSlot == other.truckSlot && enclosure == other.enclosure && slot == other.slot;
    }
    bool operator!=(const QAIPadPlacing& other) const { return !(*this == other); }

    uint16_t truckSlot;
    int16_t enclosure;
    int16_t slot;
};

#endif

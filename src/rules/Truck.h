#ifndef TRUCK_H
#define TRUCK_H

#include "rules/Pad.h"

// Collects up to three pads during a round. Places are not closed up when a pad leaves, so a
// truck may hold pads in places 1 and 2 with place 0 empty.
class Truck {
public:
    static const unsigned short SLOT_COUNT = 3;

    Truck();

    // Writes the pad into that place, replacing what stood there; the place must be 0 to 2.
    bool AddPad(Pad pad, unsigned short slot);
    // Writes the pad into the next free place; false, with nothing written, on a full truck.
    bool AddPad(Pad pad);
    Pad* GetPad(unsigned short slot);
    const Pad* GetPad(unsigned short slot) const;
    short GetNextFreePadSlot() const;
    short GetLastVisiblePad() const;
    bool IsFull() const { return GetNextFreePadSlot() == -1; }
    unsigned short GetUsedPadCount() const;
    bool IsEmpty() const { return GetUsedPadCount() == 0; }
    // False, with nothing changed, for a place outside 0 to 2.
    bool RemovePad(unsigned short slot);
    bool RemoveAllPads();

    bool operator==(const Truck& other) const;

    Pad pads[SLOT_COUNT];
    bool available;
};

#endif

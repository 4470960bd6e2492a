/*
 * Keeps a truck's pads in fixed places, where a cleared pad marks a free one. Searches, counts and
 * the full and empty tests read the places afresh, so no separate count has to be kept in step.
 */
#include "rules/Truck.h"

Truck::Truck() : available(true) {}

bool Truck::AddPad(Pad pad, unsigned short slot) {
    if (slot >= SLOT_COUNT) return false;
    pads[slot] = pad;
    return true;
}

bool Truck::AddPad(Pad pad) {
    short slot = GetNextFreePadSlot();
    if (slot < 0) return false;
    pads[slot] = pad;
    return true;
}

Pad* Truck::GetPad(unsigned short slot) { return slot < SLOT_COUNT ? &pads[slot] : nullptr; }

const Pad* Truck::GetPad(unsigned short slot) const { return slot < SLOT_COUNT ? &pads[slot] : nullptr; }

// Takes the lowest gap, not the place after the last pad: with 0 and 2 filled it returns 1.
short Truck::GetNextFreePadSlot() const {
    for (unsigned short i = 0; i < SLOT_COUNT; ++i) {
        if (pads[i].IsNone()) return static_cast<short>(i);
    }
    return -1;
}

short Truck::GetLastVisiblePad() const {
    // The index is signed so that the loop can end below zero.
    for (short i = SLOT_COUNT - 1; i >= 0; --i) {
        if (!pads[i].IsNone()) return i;
    }
    return -1;
}

unsigned short Truck::GetUsedPadCount() const {
    unsigned short count = 0;
    for (const Pad& pad : pads) {
        if (!pad.IsNone()) ++count;
    }
    return count;
}

bool Truck::RemovePad(unsigned short slot) {
    if (slot >= SLOT_COUNT) return false;
    pads[slot].Clear();
    return true;
}

bool Truck::RemoveAllPads() {
    for (unsigned short i = 0; i < SLOT_COUNT; ++i) RemovePad(i);
    return true;
}

// Compares place by place, so the same pads in another order make the trucks unequal.
bool Truck::operator==(const Truck& other) const {
    for (unsigned short i = 0; i < SLOT_COUNT; ++i) {
        if (pads[i] != other.pads[i]) return false;
    }
    return available == other.available;
}

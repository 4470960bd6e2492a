/*
 * Manages the animal and stall places of an enclosure and derives its points from how many are
 * used. Counts, species and free places are worked out from the slots at each call, so they cannot
 * go stale. The points are stored, however, and follow a change of the slots only once CalcPoints
 * has run.
 */
#include "rules/Enclosure.h"

#include "core/KEORandom.h"

Enclosure::Enclosure()
    : active(true), id(0), fullPoints(0), oneShortPoints(0), coinsWhenFull(0), coinsGiven(false), points(0) {}

void Enclosure::AddAnimalSlot(EnclosureSlot slot) { animalSlots.push_back(slot); }

void Enclosure::AddMarketPlaceSlot(EnclosureSlot slot) { marketplaceSlots.push_back(slot); }

EnclosureSlot* Enclosure::GetAnimalSlot(short slotID) {
    if (slotID < 0 || slotID >= GetAnimalSlotsCount()) return nullptr;
    return &animalSlots[static_cast<unsigned>(slotID)];
}

const EnclosureSlot* Enclosure::GetAnimalSlot(short slotID) const {
    if (slotID < 0 || slotID >= GetAnimalSlotsCount()) return nullptr;
    return &animalSlots[static_cast<unsigned>(slotID)];
}

EnclosureSlot* Enclosure::GetMarketplaceSlot(unsigned short index) {
    return index < marketplaceSlots.size() ? &marketplaceSlots[index] : nullptr;
}

const EnclosureSlot* Enclosure::GetMarketplaceSlot(unsigned short index) const {
    return index < marketplaceSlots.size() ? &marketplaceSlots[index] : nullptr;
}

void Enclosure::ClearAnimalSlots() {
    for (EnclosureSlot& slot : animalSlots) slot.Clear();
}

// The first used place speaks for the whole enclosure, so the answer relies on all its animals
// being of one species.
ANIMAL_TYPE Enclosure::GetAnimalType() const {
    for (const EnclosureSlot& slot : animalSlots) {
        if (slot.IsUsed()) return slot.GetPad()->animalType;
    }
    return ANIMAL_TYPE_NONE;
}

short Enclosure::GetAnimalCount() const {
    short count = 0;
    for (const EnclosureSlot& slot : animalSlots) {
        if (slot.IsUsed()) ++count;
    }
    return count;
}

short Enclosure::GetNextFreeAnimalSlotID() const {
    for (unsigned i = 0; i < animalSlots.size(); ++i) {
        if (!animalSlots[i].IsUsed()) return static_cast<short>(i);
    }
    return -1;
}

int Enclosure::GetMarketplaceCount() const {
    int count = 0;
    for (const EnclosureSlot& slot : marketplaceSlots) {
        if (slot.IsUsed()) ++count;
    }
    return count;
}

short Enclosure::GetNextFreeMarketplaceSlotID() const {
    for (unsigned i = 0; i < marketplaceSlots.size(); ++i) {
        if (!marketplaceSlots[i].IsUsed()) return static_cast<short>(i);
    }
    return -1;
}

// Draws places until it hits a free one, so the test for a full enclosure must come first. An
// enclosure without places also counts as full and leaves here with -1.
short Enclosure::GetRandomAnimalSlotID() const {
    if (AnimalSlotsFull()) return -1;
    const int last = GetAnimalSlotsCount() - 1;
    // A free place exists, so the loop ends.
    for (;;) {
        short candidate = static_cast<short>(KEO_Random(0, last));
        if (!animalSlots[static_cast<unsigned>(candidate)].IsUsed()) return candidate;
    }
}

// With five places, five animals give fullPoints and four give oneShortPoints. Three give 3 if at
// least one stall stands there, otherwise 0.
unsigned Enclosure::ComputePoints() const {
    const short animals = GetAnimalCount();
    if (animals == GetAnimalSlotsCount()) return fullPoints;
    if (animals >= GetAnimalSlotsCount() - 1) return oneShortPoints;
    if (!MarketplaceSlotsEmpty()) return static_cast<unsigned>(animals);
    return 0;
}

// Stores the value only when it differs, so a second call without a change in between returns
// false.
bool Enclosure::CalcPoints() {
    const unsigned value = ComputePoints();
    if (value == points) return false;
    points = value;
    return true;
}

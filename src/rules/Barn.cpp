/*
 * Keeps one list of pads in a fixed order and answers questions about it by scanning. AddPad sorts
 * by CompareBarnItems, so pads of one species lie side by side, and the removals close their gaps
 * without disturbing the rest. GetBarnItemRange depends on that order. An index is only a
 * position, so after an addition or removal the same number may name another pad, and a pointer
 * from GetPad may no longer be valid.
 */
#include "rules/Barn.h"

#include <algorithm>

Barn::Barn() {}

// Orders by kind first, then by the fields that matter for that kind. Kinds without a rule of
// their own compare equal, which leaves them in the order they were added.
bool Barn::CompareBarnItems(const Pad& a, const Pad& b) {
    if (a.type != b.type) return a.type < b.type;
    if (a.type == PAD_TYPE_ANIMAL) {
        if (a.animalType != b.animalType) return a.animalType < b.animalType;
        // The two flags differ here, so the result is true exactly when a is the adult: adults
        // stand before young.
        if (a.animalChild != b.animalChild) return !a.animalChild;
        // Young of one species count as equal whatever their gender, so the gender test below
        // sorts adults only.
        if (a.animalChild) return false;
        return a.animalGender < b.animalGender;
    }
    if (a.type == PAD_TYPE_MARKETPLACE) return a.marketplaceType < b.marketplaceType;
    return false;
}

void Barn::AddPad(Pad pad) {
    pads.push_back(pad);
    // Stable, so that even pads the order cannot tell apart keep one order on every participant.
    std::stable_sort(pads.begin(), pads.end(), CompareBarnItems);
}

Pad* Barn::GetPad(unsigned short index) { return index < pads.size() ? &pads[index] : nullptr; }

const Pad* Barn::GetPad(unsigned short index) const { return index < pads.size() ? &pads[index] : nullptr; }

void Barn::RemovePad(unsigned short index) {
    if (index >= pads.size()) return;
    pads.erase(pads.begin() + index);
}

bool Barn::HasType(const Pad& pad) const {
    for (const Pad& held : pads) {
        if (pad.IsAnimal() && held.IsAnimal() && held.animalType == pad.animalType) return true;
        if (pad.IsMarketplace() && held.IsMarketplace() && held.marketplaceType == pad.marketplaceType) return true;
    }
    return false;
}

// The gender of this probe pad is arbitrary, since HasType compares only kind and species.
bool Barn::HasAnimalType(ANIMAL_TYPE type) const { return HasType(Pad::Animal(type, ANIMAL_GENDER_NONE)); }

unsigned short Barn::GetAnimalPadCount() const {
    return static_cast<unsigned short>(
        std::count_if(pads.begin(), pads.end(), [](const Pad& p) { return p.IsAnimal(); }));
}

unsigned short Barn::GetAnimalCount(ANIMAL_TYPE type) const {
    return static_cast<unsigned short>(
        std::count_if(pads.begin(), pads.end(), [type](const Pad& p) { return p.IsAnimal() && p.animalType == type; }));
}

unsigned short Barn::GetAnimalTypeCount() const { return static_cast<unsigned short>(GetAnimalTypes().size()); }

unsigned short Barn::GetMarketTypeCount() const {
    bool seen[MARKETPLACE_TYPE_4 + 1] = {false, false, false, false, false};
    unsigned short kinds = 0;
    for (const Pad& pad : pads) {
        if (!pad.IsMarketplace() || pad.marketplaceType < MARKETPLACE_TYPE_1 ||
            pad.marketplaceType > MARKETPLACE_TYPE_4)
            continue;
        if (!seen[pad.marketplaceType]) ++kinds;
        seen[pad.marketplaceType] = true;
    }
    return kinds;
}

std::vector<ANIMAL_TYPE> Barn::GetAnimalTypes() const {
    std::vector<ANIMAL_TYPE> types;
    for (const Pad& pad : pads) {
        if (pad.IsAnimal() && std::find(types.begin(), types.end(), pad.animalType) == types.end())
            types.push_back(pad.animalType);
    }
    return types;
}

std::vector<Pad> Barn::GetAnimalsOfType(ANIMAL_TYPE type) const {
    std::vector<Pad> animals;
    for (const Pad& pad : pads) {
        if (pad.IsAnimal() && pad.animalType == type) animals.push_back(pad);
    }
    return animals;
}

// The first match fixes first and every match moves end, so matches at 2, 3 and 4 give 2 and 5.
// The result describes one unbroken run only because the list is sorted.
void Barn::GetBarnItemRange(ANIMAL_TYPE type, unsigned short& first, unsigned short& end) const {
    first = 0;
    end = 0;
    bool found = false;
    for (unsigned short i = 0; i < pads.size(); ++i) {
        if (!pads[i].IsAnimal() || pads[i].animalType != type) continue;
        if (!found) first = i;
        found = true;
        end = static_cast<unsigned short>(i + 1);
    }
}

// The pads that stay keep their relative order, so no new sort is needed.
void Barn::RemoveAnimalType(ANIMAL_TYPE type) {
    pads.erase(
        std::remove_if(pads.begin(), pads.end(), [type](const Pad& p) { return p.IsAnimal() && p.animalType == type; }),
        pads.end());
}

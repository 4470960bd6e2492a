/*
 * Builds a zoo's enclosures from a fixed layout table and gives access to them by index.
 * CreateEnclosures has to run before the lookups find anything, because the constructor only
 * clears the marketplace flags. Lookups outside the list yield null, which callers must check.
 */
#include "rules/ZooData.h"

namespace {

struct SlotPosition {
    int x;
    int y;
};

// One row per enclosure. The order of the places matters, since slots are added and numbered in
// that order.
struct EnclosureLayout {
    int id;
    unsigned short fullPoints;
    unsigned short oneShortPoints;
    unsigned short coinsWhenFull;
    bool activeAtStart;
    std::vector<SlotPosition> animalPlaces;
    std::vector<SlotPosition> marketplacePlaces;
};

// Positions are pixels on the zoo page.
const EnclosureLayout kLayouts[ZooData::ENCLOSURE_COUNT] = {
    {0, 5, 4, 1, true, {{318, 71}, {337, 85}, {272, 88}, {301, 91}}, {{251, 51}, {282, 51}}},
    {1, 8, 5, 2, true, {{194, 87}, {179, 113}, {149, 128}, {185, 145}, {169, 163}}, {{151, 72}}},
    {2, 10, 6, 0, true, {{292, 141}, {324, 157}, {273, 168}, {341, 184}, {302, 191}, {284, 223}}, {{371, 244}}},
    {3, 9, 5, 1, false, {{91, 86}, {60, 106}, {92, 126}, {56, 136}, {84, 163}}, {{29, 191}}},
};

EnclosureSlot MakeSlot(const SlotPosition& position, int slotID) {
    EnclosureSlot slot;
    slot.SetEnclPosX(position.x);
    slot.SetEnclPosY(position.y);
    slot.SetSlotID(slotID);
    return slot;
}

}  // namespace

ZooData::ZooData() {
    for (bool& seen : marketplaceTypes) seen = false;
}

// Appends one enclosure per row, so it expects an empty list; list index and id then agree.
void ZooData::CreateEnclosures() {
    // Numbering runs on across enclosures, animal slots before marketplaces: the first row gets 0
    // to 3 and 4 to 5, the second 6 to 10 and 11. Reordering rows or places would renumber the
    // slots.
    int slotID = 0;
    for (const EnclosureLayout& layout : kLayouts) {
        Enclosure enclosure;
        enclosure.id = layout.id;
        enclosure.fullPoints = layout.fullPoints;
        enclosure.oneShortPoints = layout.oneShortPoints;
        enclosure.coinsWhenFull = layout.coinsWhenFull;
        for (const SlotPosition& position : layout.animalPlaces) enclosure.AddAnimalSlot(MakeSlot(position, slotID++));
        for (const SlotPosition& position : layout.marketplacePlaces)
            enclosure.AddMarketPlaceSlot(MakeSlot(position, slotID++));
        // The inactive enclosure is still created, so its index and slot numbers exist before
        // AddExtraEnclosure switches it on.
        if (!layout.activeAtStart) enclosure.SetActive(false);
        enclosures.push_back(enclosure);
    }
}

// Does nothing while the enclosures are not created, and a repeated call changes nothing further.
void ZooData::AddExtraEnclosure() {
    if (Enclosure* extra = GetEnclosure(EXTRA_ENCLOSURE)) extra->SetActive(true);
}

Enclosure* ZooData::GetEnclosure(int index) {
    if (index < 0 || index >= static_cast<int>(enclosures.size())) return nullptr;
    return &enclosures[static_cast<unsigned>(index)];
}

const Enclosure* ZooData::GetEnclosure(int index) const {
    if (index < 0 || index >= static_cast<int>(enclosures.size())) return nullptr;
    return &enclosures[static_cast<unsigned>(index)];
}

// The range test comes before the array access, so a kind outside the four types reads as not
// present.
bool ZooData::HasMarketplaceType(MARKETPLACE_TYPE kind) const {
    return kind >= MARKETPLACE_TYPE_1 && kind <= MARKETPLACE_TYPE_4 && marketplaceTypes[kind];
}

void ZooData::SetMarketplaceType(MARKETPLACE_TYPE kind) {
    if (kind >= MARKETPLACE_TYPE_1 && kind <= MARKETPLACE_TYPE_4) marketplaceTypes[kind] = true;
}

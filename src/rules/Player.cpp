/*
 * Gives a player the starting values and works out the final score, adding what the zoo earns
 * before taking off the barn's penalty.
 */
#include "rules/Player.h"

Player::Player() : cpu(false), coins(START_COINS), inRound(true), character(CHARACTER_NONE) {}

namespace {

// Plain unsigned subtraction would wrap: 3 less 4 has to give 0, not 65535.
unsigned short SubtractFloored(unsigned short sum, unsigned amount) {
    return sum < amount ? 0 : static_cast<unsigned short>(sum - amount);
}

}  // namespace

unsigned short Player::CalcVisitorPoints() {
    unsigned short sum = 0;
    // Indexed by the stall kind itself, so entry 0 stays unused. Flags are enough, as a kind earns
    // its 2 points once, however many stalls show it.
    bool stallKinds[MARKETPLACE_TYPE_4 + 1] = {false, false, false, false, false};
    for (Enclosure& enclosure : zooData.enclosures) {
        if (!enclosure.IsActive()) continue;
        enclosure.CalcPoints();
        sum = static_cast<unsigned short>(sum + enclosure.GetPoints());
        for (const EnclosureSlot& slot : enclosure.marketplaceSlots) {
            const Pad* pad = slot.GetPad();
            if (slot.IsUsed() && pad->IsMarketplace() && pad->marketplaceType >= MARKETPLACE_TYPE_1 &&
                pad->marketplaceType <= MARKETPLACE_TYPE_4)
                stallKinds[pad->marketplaceType] = true;
        }
    }
    for (int kind = MARKETPLACE_TYPE_1; kind <= MARKETPLACE_TYPE_4; ++kind) {
        if (stallKinds[kind]) sum = static_cast<unsigned short>(sum + 2);
    }
    // Each kind in the barn costs 2 points, however many pads it has. From 5 points, two animal
    // kinds leave 1, and one stall kind then takes the score to 0.
    sum = SubtractFloored(sum, 2u * zooData.barn.GetAnimalTypeCount());
    sum = SubtractFloored(sum, 2u * zooData.barn.GetMarketTypeCount());
    return sum;
}

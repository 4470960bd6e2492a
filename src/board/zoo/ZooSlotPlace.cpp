/*
 * Turns an enclosure and slot of the current player's zoo into a point for effects to aim at. Both
 * functions walk from the data to the player, the enclosure and the slot, and check each step for
 * null. They differ in the answer when a step fails: one reports false, the other gives the barn's
 * point.
 */
#include "board/zoo/ZooSlotPlace.h"

#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GameData.h"
#include "rules/Pad.h"
#include "rules/Player.h"

namespace {

const TKEOPoint<int> BARN_TARGET(95, 250);

}  // namespace

// On false, place is left as the caller set it.
bool ZooSlotPlace(GameData* data, short enclosure, short slot, TKEOPoint<int>* place) {
    Player* current = data ? data->GetCurrentPlayer() : nullptr;
    Enclosure* target = current ? current->zooData.GetEnclosure(enclosure) : nullptr;
    const EnclosureSlot* where = target ? target->GetAnimalSlot(slot) : nullptr;
    if (!where) return false;
    *place = TKEOPoint<int>(where->GetPosX(), where->GetPosY());
    return true;
}

TKEOPoint<int> ZooTargetPlace(GameData* data, short enclosure, unsigned short slot, const Pad& pad) {
    Player* current = data ? data->GetCurrentPlayer() : nullptr;
    // A negative enclosure number stands for the barn.
    if (!current || enclosure < 0) return BARN_TARGET;
    Enclosure* target = current->zooData.GetEnclosure(enclosure);
    if (!target) return BARN_TARGET;
    const EnclosureSlot* place = nullptr;
    if (pad.type == PAD_TYPE_MARKETPLACE) {
        // A negative answer means that no stall place is free; slot 0 then serves as the target.
        const short free = target->GetNextFreeMarketplaceSlotID();
        place = target->GetMarketplaceSlot(static_cast<unsigned short>(free < 0 ? 0 : free));
    } else {
        place = target->GetAnimalSlot(static_cast<short>(slot));
    }
    if (!place) return BARN_TARGET;
    return TKEOPoint<int>(place->GetPosX(), place->GetPosY());
}

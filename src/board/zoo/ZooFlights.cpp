/*
 * Animates animal and stall sprites after the zoo's data has changed. The three public calls first
 * record what the page still displays, compare it with the data, call SyncWithZoo, and then set
 * the refreshed sprites at a starting point and let them move to their slots. The recording has to
 * come before the sync, because it relies on the page still showing the old state. When the
 * comparison does not find the expected change, the sync is the only effect.
 */
#include "board/zoo/ZooFlights.h"

#include <vector>

#include "rules/Enclosure.h"
#include "scene/SpriteManager.h"
#include "scene/SpriteZooObject.h"
#include "board/zoo/WidgetZoo.h"
#include "rules/ZooData.h"

namespace {

// The step constants are multiplied by a slot or barn index so that sprites set off one after
// another: in a swap, the animal from slot 3 starts 15 ms after the one from slot 0.
const unsigned SWAP_MS = 450;
const unsigned SWAP_DELAY_STEP_MS = 5;
const short SWAP_HOP = 50;
const unsigned TO_BARN_MS = 750;
const unsigned TO_BARN_DELAY_STEP_MS = 10;
// 100 ms longer than the flight itself, so the sprite reaches the barn before its removal falls
// due.
const unsigned TO_BARN_GONE_MS = 850;
const unsigned FROM_BARN_MS = 1000;
const unsigned FROM_BARN_DELAY_STEP_MS = 20;
const short BARN_HOP = 110;
const unsigned STALL_MS = 500;
const unsigned STALL_DELAY_MS = 50;
const short STALL_HOP = 120;

// An animal or stall as the page shows it before the change.
struct ShownPad {
    Pad pad;
    double x;
    double y;
    // Kept because empty slots are left out of the list, so an entry's place in the list can
    // differ from its slot; the start delay is computed from it.
    short slot;
};

// Copies the positions out of the sprites, so the list stays usable after the page has been
// synced.
std::vector<ShownPad> ShownAnimals(const WidgetZoo& page, const Enclosure& enclosure, short index) {
    std::vector<ShownPad> shown;
    for (short s = 0; s < enclosure.GetAnimalSlotsCount(); ++s) {
        Pad pad;
        if (SpriteBase* sprite = page.GetShownSprite(index, s, false, &pad))
            shown.push_back(ShownPad{pad, sprite->GetPosX(), sprite->GetPosY(), s});
    }
    return shown;
}

std::vector<Pad> PadsOf(const std::vector<ShownPad>& shown) {
    std::vector<Pad> pads;
    for (const ShownPad& entry : shown) pads.push_back(entry.pad);
    return pads;
}

// Empty slots are skipped here as in ShownAnimals, so comparing the two lists depends on the
// animals and their order, not on gaps between them.
std::vector<Pad> AnimalsIn(const Enclosure& enclosure) {
    std::vector<Pad> pads;
    for (const EnclosureSlot& slot : enclosure.animalSlots) {
        if (slot.IsUsed()) pads.push_back(*slot.GetPad());
    }
    return pads;
}

// The animals now in the enclosure, in slot order, with the sprite the page shows for each.
template <typename Fly>
void ForEachAnimal(WidgetZoo& page, const Enclosure& enclosure, short index, Fly fly) {
    unsigned n = 0;
    for (short s = 0; s < enclosure.GetAnimalSlotsCount(); ++s) {
        const EnclosureSlot* slot = enclosure.GetAnimalSlot(s);
        if (!slot || !slot->IsUsed()) continue;
        if (SpriteBase* sprite = page.GetShownSprite(index, s, false)) fly(*sprite, *slot, n);
        // Counts the animal even if the page has no sprite for it, so n stays its rank among the
        // used slots and still fits the entries of a recorded list.
        ++n;
    }
}

void MoveToSlot(SpriteBase& sprite, const EnclosureSlot& slot, unsigned ms, unsigned delay, short hop) {
    sprite.MoveTo(slot.GetPosX() - WidgetZoo::ANIMAL_OFFSET_X, slot.GetPosY() - WidgetZoo::ANIMAL_OFFSET_Y, ms, delay,
                  0, hop);
}

// The animals that came from the other enclosure start where they stood there.
void FlyIn(WidgetZoo& page, const Enclosure& enclosure, short index, const std::vector<ShownPad>& from) {
    ForEachAnimal(page, enclosure, index, [&](SpriteBase& sprite, const EnclosureSlot& slot, unsigned n) {
        // Animal n takes the start of entry n, which works because a swap keeps the order; an
        // animal without an entry stays where the sync put it.
        if (n >= from.size()) return;
        sprite.SetPos(from[n].x, from[n].y);
        MoveToSlot(sprite, slot, SWAP_MS, SWAP_DELAY_STEP_MS * static_cast<unsigned>(from[n].slot), SWAP_HOP);
    });
}

// A stand-in for an animal that leaves for the barn: it flies there and is gone.
void FlyToBarn(WidgetZoo& page, const ShownPad& leaving) {
    auto* sprite = dynamic_cast<SpriteZooObject*>(page.GetSpriteManager()->AddInstance(ST_ZOO_OBJECT));
    // Without a sprite the animal just disappears with the sync, and the rest of the swap goes on.
    if (!sprite) return;
    sprite->SetSoundsEnabled(false);
    sprite->SetAnimalType(leaving.pad.animalType, leaving.pad.animalChild);
    sprite->SetAnimalGender(leaving.pad.animalGender);
    sprite->SetPos(leaving.x, leaving.y);
    sprite->PlayAnimation(0);
    // Follows the height on the page, so an animal standing lower gets a higher ID: y 200 gives
    // 300.
    sprite->SetDrawOrderID(static_cast<unsigned>(leaving.y + 100));
    const unsigned delay = TO_BARN_DELAY_STEP_MS * static_cast<unsigned>(leaving.slot);
    sprite->MoveTo(ZooFlights::BARN_TARGET_X, ZooFlights::BARN_TARGET_Y, TO_BARN_MS, delay, 0, BARN_HOP);
    // Shifted by the same delay as the flight: from slot 3 the animal starts at 30 ms, lands at
    // 780 and is removed at 880.
    sprite->SetRemoveRequest(TO_BARN_GONE_MS + delay);
}

}  // namespace

void ZooFlights::EnclosureSwap(WidgetZoo& page, ZooData& zoo, short a, short b) {
    Enclosure* first = zoo.GetEnclosure(a);
    Enclosure* second = zoo.GetEnclosure(b);
    if (!first || !second || a == b) {
        page.SyncWithZoo();
        return;
    }
    const std::vector<ShownPad> wasInFirst = ShownAnimals(page, *first, a);
    const std::vector<ShownPad> wasInSecond = ShownAnimals(page, *second, b);
    // Both directions must match, in number and order, or nothing flies. Two empty enclosures
    // match as well, but then there is nothing to move.
    const bool swapped = AnimalsIn(*first) == PadsOf(wasInSecond) && AnimalsIn(*second) == PadsOf(wasInFirst);
    page.SyncWithZoo();
    if (!swapped) return;
    FlyIn(page, *second, b, wasInFirst);
    FlyIn(page, *first, a, wasInSecond);
}

void ZooFlights::BarnSwap(WidgetZoo& page, ZooData& zoo, short index, unsigned firstBarnIndex) {
    Enclosure* enclosure = zoo.GetEnclosure(index);
    if (!enclosure) {
        page.SyncWithZoo();
        return;
    }
    const std::vector<ShownPad> leaving = ShownAnimals(page, *enclosure, index);
    // Any difference from what the page shows counts as a swap; the pads that came in are not
    // checked against the barn.
    const bool changed = AnimalsIn(*enclosure) != PadsOf(leaving);
    page.SyncWithZoo();
    if (!changed) return;
    for (const ShownPad& animal : leaving) FlyToBarn(page, animal);
    ForEachAnimal(page, *enclosure, index, [firstBarnIndex](SpriteBase& sprite, const EnclosureSlot& slot, unsigned n) {
        sprite.SetPos(BARN_DOOR_X, BARN_DOOR_Y);
        // The delay continues the barn's own numbering: with firstBarnIndex 2 the newcomers start
        // at 40, 60 and 80 ms.
        MoveToSlot(sprite, slot, FROM_BARN_MS, FROM_BARN_DELAY_STEP_MS * (firstBarnIndex + n), BARN_HOP);
    });
    // Comes last, when the leaving sprites have their order IDs and the newcomers their start
    // positions.
    page.GetSpriteManager()->UpdateDrawOrder();
}

void ZooFlights::StallMove(WidgetZoo& page, ZooData& zoo, short from, short to) {
    Enclosure* source = zoo.GetEnclosure(from);
    Enclosure* target = zoo.GetEnclosure(to);
    bool found = false;
    double startX = 0;
    double startY = 0;
    short arrived = -1;
    if (source && target && from != to) {
        // The page still shows the stall at the place it left, and nothing yet where it went.
        for (short s = 0; s < source->GetMarketplaceSlotsCount() && !found; ++s) {
            const EnclosureSlot* slot = source->GetMarketplaceSlot(static_cast<unsigned short>(s));
            SpriteBase* sprite = page.GetShownSprite(from, s, true);
            // Empty in the data but still with a sprite on the page: this is the place the stall
            // has just left. The first such slot ends the search.
            if (slot && !slot->IsUsed() && sprite) {
                found = true;
                startX = sprite->GetPosX();
                startY = sprite->GetPosY();
            }
        }
        for (short s = 0; s < target->GetMarketplaceSlotsCount() && arrived < 0; ++s) {
            const EnclosureSlot* slot = target->GetMarketplaceSlot(static_cast<unsigned short>(s));
            if (slot && slot->IsUsed() && !page.GetShownSprite(to, s, true)) arrived = s;
        }
    }
    page.SyncWithZoo();
    // arrived is only set when target exists, so this check also guards the use of target below.
    if (!found || arrived < 0) return;
    // Looked up again after the sync, since before it this slot had no sprite.
    SpriteBase* sprite = page.GetShownSprite(to, arrived, true);
    const EnclosureSlot* slot = target->GetMarketplaceSlot(static_cast<unsigned short>(arrived));
    if (!sprite || !slot) return;
    sprite->SetPos(startX, startY);
    sprite->MoveTo(slot->GetPosX() - STALL_LANDING_OFFSET_X, slot->GetPosY() - STALL_LANDING_OFFSET_Y, STALL_MS,
                   STALL_DELAY_MS, 0, STALL_HOP);
}

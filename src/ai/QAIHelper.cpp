/*
 * Collects stateless operations on enclosures, zoos, barns, trucks and players. Several pass
 * straight to ZooRules, while others check conditions or search for a place first. Buying and
 * moving an animal both go through ZOO_AddPad, which chooses between barn and enclosure, and they
 * remove the source pad only once it has succeeded. As an argument -1 means the barn, a slot still
 * to be chosen or any truck, depending on the parameter; as a result it means that nothing was
 * found or placed.
 */
#include "ai/QAIHelper.h"

#include "rules/Barn.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "rules/Player.h"
#include "rules/Truck.h"
#include "rules/ZooData.h"
#include "rules/ZooRules.h"

bool QAIHelper::ENC_CheckForChild(Enclosure& enclosure) {
    return enclosure.IsActive() && ZooRules::HasCouple(enclosure);
}

bool QAIHelper::ENC_SterilizeCouple(Enclosure& enclosure) { return ZooRules::SterilizeCouple(enclosure); }

short QAIHelper::ENC_FreeAnimalSlot(Enclosure& enclosure) { return enclosure.GetRandomAnimalSlotID(); }

short QAIHelper::ENC_AddAnimal(Enclosure& enclosure, Pad& pad, short slot) {
    if (!enclosure.IsActive()) return -1;
    // An occupied enclosure accepts only its own species, while an empty one takes any.
    if (!enclosure.AnimalSlotsEmpty() && enclosure.GetAnimalType() != pad.animalType) return -1;
    if (slot == -1) slot = ENC_FreeAnimalSlot(enclosure);
    // Still -1 after the search means that no animal slot is free.
    if (slot == -1) return -1;
    return ZooRules::PutAnimal(enclosure, pad, slot);
}

short QAIHelper::ENC_FreeMarketplaceSlot(Enclosure& enclosure) { return enclosure.GetNextFreeMarketplaceSlotID(); }

short QAIHelper::ENC_AddMarketplace(Enclosure& enclosure, Pad& pad) { return ZooRules::PutMarketplace(enclosure, pad); }

bool QAIHelper::ZOO_AddPad(Player& player, Pad& pad, short enclosureIndex, short slot) {
    if (enclosureIndex == -1) {
        // The barn branch tests neither species nor slot, so it reports success for every pad.
        player.zooData.barn.AddPad(pad);
        return true;
    }
    Enclosure* enclosure = player.zooData.GetEnclosure(enclosureIndex);
    if (!enclosure) return false;
    if (pad.IsAnimal()) return ENC_AddAnimal(*enclosure, pad, slot) != -1;
    // The slot argument matters for animals only; a marketplace pad goes where the rule puts it.
    if (pad.IsMarketplace()) return ENC_AddMarketplace(*enclosure, pad) != -1;
    return false;
}

bool QAIHelper::ZOO_Buy(Player& buyer, Player& seller, short barnItem, short enclosure, short slot) {
    if (barnItem < 0 || &buyer == &seller) return false;
    const Pad* offered = seller.zooData.barn.GetPad(static_cast<unsigned short>(barnItem));
    if (!offered) return false;
    // The offered pointer leads into the seller's barn, which loses the pad below, so the buyer is
    // given a copy.
    Pad pad = *offered;
    // A failed add returns before the seller's pad is removed or any coins change hands.
    if (!ZOO_AddPad(buyer, pad, enclosure, slot)) return false;
    seller.zooData.barn.RemovePad(static_cast<unsigned short>(barnItem));
    ZooRules::GainCoins(seller, ZooRules::BUY_SELLER_SHARE);
    ZooRules::PayCoins(buyer, ZooRules::BUY_COST);
    return true;
}

bool QAIHelper::ZOO_MoveAnimal(Player& player, unsigned short barnItem, short enclosure, short slot) {
    const Pad* held = player.zooData.barn.GetPad(barnItem);
    if (!held) return false;
    Pad pad = *held;
    if (!ZOO_AddPad(player, pad, enclosure, slot)) return false;
    // Removal and payment wait until the pad has its new place, so a refused move costs nothing.
    player.zooData.barn.RemovePad(barnItem);
    ZooRules::PayCoins(player, ZooRules::MOVE_COST);
    return true;
}

bool QAIHelper::ZOO_MoveMarketplace(Player& player, Enclosure& from, Enclosure& to) {
    return ZooRules::MoveMarketplace(player, from, to);
}

short QAIHelper::ZOO_FindEnclosureForAnimal(ZooData& zoo, ANIMAL_TYPE species) {
    for (unsigned i = 0; i < zoo.enclosures.size(); ++i) {
        const Enclosure& enclosure = zoo.enclosures[i];
        // Full enclosures are passed over as well, so the search can go on to a second one of the
        // same species.
        if (enclosure.IsActive() && !enclosure.AnimalSlotsEmpty() && enclosure.GetAnimalType() == species &&
            !enclosure.AnimalSlotsFull())
            return static_cast<short>(i);
    }
    return -1;
}

bool QAIHelper::ZOO_FreeMarketplaceSlots(Player& player) {
    for (const Enclosure& enclosure : player.zooData.enclosures) {
        if (!enclosure.MarketplaceSlotsFull()) return true;
    }
    return false;
}

Enclosure* QAIHelper::ZOO_EnclosureByType(Player& player, ENC_TYPE type) {
    for (Enclosure& enclosure : player.zooData.enclosures) {
        // The id is compared with the kind's numeric value, and the first match wins.
        if (enclosure.id == static_cast<int>(type)) return &enclosure;
    }
    return nullptr;
}

bool QAIHelper::ZOO_SwapEnc(Enclosure& a, Enclosure& b) { return ZooRules::SwapEnclosures(a, b); }

bool QAIHelper::ZOO_SwapBarn(Barn& barn, Enclosure& enclosure, ANIMAL_TYPE species) {
    return ZooRules::SwapWithBarn(barn, enclosure, species);
}

bool QAIHelper::BARN_Release(Player& player, short barnItem) { return ZooRules::Release(player, barnItem); }

bool QAIHelper::TRUCK_FreeSlotsAvailable(std::vector<Truck>& trucks, short truck) {
    // An index asks about that truck alone, and -1 asks whether any truck will do. With three
    // trucks, index 3 is out of range and gives false.
    if (truck != -1) {
        if (truck < 0 || truck >= static_cast<short>(trucks.size())) return false;
        const Truck& chosen = trucks[static_cast<unsigned>(truck)];
        return chosen.available && chosen.GetNextFreePadSlot() != -1;
    }
    for (const Truck& candidate : trucks) {
        if (candidate.available && candidate.GetNextFreePadSlot() != -1) return true;
    }
    return false;
}

bool QAIHelper::PLAYER_IsActive(GameData& data, short player) {
    // The range is checked against playerCount before the lookup, so with 4 players seat 4 is
    // refused.
    if (player < 0 || player >= static_cast<short>(data.playerCount)) return false;
    Player* found = data.GetPlayer(player);
    return found && found->inRound;
}

/*
 * Answers whether a seat may take an action, without changing any game state. The Check functions
 * test one named choice and return the first reason against it, so the order of their tests
 * decides which reason is reported. Most of the yes-or-no functions look for at least one workable
 * choice, and IsAvailable combines them per action after the price test. Both groups share
 * CheckExchange and CheckBarnExchange, and lean on ZooRules for costs and for the species test, so
 * what is offered, checked and carried out follows the same conditions.
 */
#include "rules/ZooLegality.h"

#include "rules/GameData.h"
#include "rules/ZooRules.h"

// The texts are fragments meant to follow a colon in a log line, as in the swap warnings of
// ZooRules. The switch has no default, so a compiler that warns about unhandled enumerators points
// at a new Refusal without a text; the last return covers values outside the enum.
const char* ZooLegality::Describe(Refusal refusal) {
    switch (refusal) {
        case ALLOWED: return "allowed";
        case TOO_FEW_COINS: return "the seat cannot pay for it";
        case NO_SUCH_SEAT: return "it names a seat that does not play";
        case OWN_BARN: return "it buys from the own barn";
        case NO_SUCH_BARN_ITEM: return "it names a barn item that is not there";
        case NOT_AN_ANIMAL: return "the barn item is no animal";
        case NO_SUCH_ENCLOSURE: return "it names an enclosure the zoo lacks";
        case ENCLOSURE_INACTIVE: return "the enclosure is not active";
        case ALREADY_EXPANDED: return "the zoo is expanded already";
        case NO_SUCH_SLOT: return "it names an animal slot the enclosure lacks";
        case SLOT_USED: return "it names a used animal slot";
        case WRONG_SPECIES_OR_FULL: return "the enclosure refuses the animal";
        case NO_FREE_STALL_SLOT: return "the enclosure has no free stall slot";
        case SAME_ENCLOSURE: return "it names one enclosure twice";
        case ANIMALS_DO_NOT_FIT: return "the animals do not fit";
        case NO_STALL_TO_MOVE: return "the enclosure has no stall to move";
        case NOT_PLACEABLE: return "the pad cannot be placed";
        case NOTHING_TO_MOVE: return "it moves nothing";
        case ENCLOSURE_EMPTY: return "the enclosure holds no animal to exchange";
    }
    return "refused";
}

// Reads the same constants that ZooRules pays with, so a price that was checked is the price that
// is taken.
unsigned short ZooLegality::Price(MONEY_ACTION_TYPE action) {
    switch (action) {
        case MONEY_ACTION_EXPAND: return ZooRules::EXPAND_COST;
        case MONEY_ACTION_MOVE: return ZooRules::MOVE_COST;
        case MONEY_ACTION_SWAP: return ZooRules::SWAP_COST;
        case MONEY_ACTION_BUY: return ZooRules::BUY_COST;
        case MONEY_ACTION_RELEASE: return ZooRules::RELEASE_COST;
        case MONEY_ACTION_NONE: break;
    }
    return 0;
}

// A purse that holds exactly the price is enough: 3 coins allow an expansion, 2 do not.
ZooLegality::Refusal ZooLegality::NeedCoins(const Player& player, MONEY_ACTION_TYPE action) {
    return player.coins < Price(action) ? TOO_FEW_COINS : ALLOWED;
}

// The extra enclosure is one of the four built for a new zoo, so an expansion shows in its active
// state and not in the number of enclosures.
ZooLegality::Refusal ZooLegality::CheckExpand(const Player& player) {
    if (NeedCoins(player, MONEY_ACTION_EXPAND) != ALLOWED) return TOO_FEW_COINS;
    const Enclosure* extra = player.zooData.GetEnclosure(ZooData::EXTRA_ENCLOSURE);
    if (!extra) return NO_SUCH_ENCLOSURE;
    return extra->IsActive() ? ALREADY_EXPANDED : ALLOWED;
}

// Identity is decided by address, so both arguments must be the zoo's own enclosures and not
// copies. Each side's animals are measured against all slots of the other, used ones included,
// because both sides are emptied before they are filled. With 5 animals in a and 4 slots in b the
// answer is ANIMALS_DO_NOT_FIT, whatever b holds.
ZooLegality::Refusal ZooLegality::CheckExchange(const Enclosure& a, const Enclosure& b) {
    if (&a == &b) return SAME_ENCLOSURE;
    if (!a.IsActive() || !b.IsActive()) return ENCLOSURE_INACTIVE;
    if (a.AnimalSlotsEmpty() || b.AnimalSlotsEmpty()) return ENCLOSURE_EMPTY;
    if (a.GetAnimalCount() > b.GetAnimalSlotsCount() || b.GetAnimalCount() > a.GetAnimalSlotsCount())
        return ANIMALS_DO_NOT_FIT;
    return ALLOWED;
}

// The present animals leave first, so the barn count is compared with all slots: 4 barn animals
// fit a full enclosure of 5 slots, 6 do not. The former animals need no test, since the barn takes
// them.
ZooLegality::Refusal ZooLegality::CheckBarnExchange(const Barn& barn, const Enclosure& enclosure, ANIMAL_TYPE species) {
    if (!enclosure.IsActive()) return ENCLOSURE_INACTIVE;
    if (enclosure.AnimalSlotsEmpty()) return ENCLOSURE_EMPTY;
    if (barn.GetAnimalCount(species) > enclosure.GetAnimalSlotsCount()) return ANIMALS_DO_NOT_FIT;
    return ALLOWED;
}

// The same valid index given twice passes the null test and is then refused by CheckExchange as
// SAME_ENCLOSURE.
ZooLegality::Refusal ZooLegality::CheckSwapEnclosures(const Player& player, short enclosure1, short enclosure2) {
    if (NeedCoins(player, MONEY_ACTION_SWAP) != ALLOWED) return TOO_FEW_COINS;
    const Enclosure* a = player.zooData.GetEnclosure(enclosure1);
    const Enclosure* b = player.zooData.GetEnclosure(enclosure2);
    if (!a || !b) return NO_SUCH_ENCLOSURE;
    return CheckExchange(*a, *b);
}

ZooLegality::Refusal ZooLegality::CheckSwapWithBarn(const Player& player, short enclosure, ANIMAL_TYPE species) {
    if (NeedCoins(player, MONEY_ACTION_SWAP) != ALLOWED) return TOO_FEW_COINS;
    const Enclosure* target = player.zooData.GetEnclosure(enclosure);
    if (!target) return NO_SUCH_ENCLOSURE;
    return CheckBarnExchange(player.zooData.barn, *target, species);
}

ZooLegality::Refusal ZooLegality::CheckSwap(const Player& player, short enclosure1, short enclosure2, bool withBarn,
                                            ANIMAL_TYPE species) {
    // With -1 and 2 the barn swap concerns enclosure 2. If both are -1, the lookup yields null and
    // the answer is NO_SUCH_ENCLOSURE.
    if (withBarn) return CheckSwapWithBarn(player, enclosure1 != -1 ? enclosure1 : enclosure2, species);
    return CheckSwapEnclosures(player, enclosure1, enclosure2);
}

namespace {

// The range is tested before the cast because narrowing would change the item: 65536 would become
// 0 and name the first pad, and -1 would become 65535.
const Pad* BarnItem(const Player& player, int item) {
    return item >= 0 && item <= 0xFFFF ? player.zooData.barn.GetPad(static_cast<unsigned short>(item)) : nullptr;
}

}  // namespace

// A missing seller is ruled out before its barn is read. The slot is looked up in the buyer's zoo,
// and enclosure -1 is not accepted here, because CheckAnimalSlot finds no enclosure under it.
ZooLegality::Refusal ZooLegality::CheckBuy(const Player& buyer, const Player* seller, int barnItem, short enclosure,
                                           short slot) {
    if (NeedCoins(buyer, MONEY_ACTION_BUY) != ALLOWED) return TOO_FEW_COINS;
    if (!seller) return NO_SUCH_SEAT;
    if (seller == &buyer) return OWN_BARN;
    const Pad* offered = BarnItem(*seller, barnItem);
    if (!offered) return NO_SUCH_BARN_ITEM;
    if (!offered->IsAnimal()) return NOT_AN_ANIMAL;
    return CheckAnimalSlot(buyer, *offered, enclosure, slot);
}

// Takes a pad of whatever kind, unlike a buy or a move from the barn, which ask for an animal.
ZooLegality::Refusal ZooLegality::CheckRelease(const Player& player, int barnItem) {
    if (NeedCoins(player, MONEY_ACTION_RELEASE) != ALLOWED) return TOO_FEW_COINS;
    return BarnItem(player, barnItem) ? ALLOWED : NO_SUCH_BARN_ITEM;
}

ZooLegality::Refusal ZooLegality::CheckMoveFromBarn(const Player& player, int barnItem, short enclosure, short slot) {
    if (NeedCoins(player, MONEY_ACTION_MOVE) != ALLOWED) return TOO_FEW_COINS;
    const Pad* held = BarnItem(player, barnItem);
    if (!held) return NO_SUCH_BARN_ITEM;
    if (!held->IsAnimal()) return NOT_AN_ANIMAL;
    return CheckAnimalSlot(player, *held, enclosure, slot);
}

// Only the target has to be active; the source merely needs a stall. The stall is found by the
// function that the move itself uses, so check and move agree on it.
ZooLegality::Refusal ZooLegality::CheckMoveMarketplace(const Player& player, short from, short to) {
    if (NeedCoins(player, MONEY_ACTION_MOVE) != ALLOWED) return TOO_FEW_COINS;
    const Enclosure* source = player.zooData.GetEnclosure(from);
    const Enclosure* target = player.zooData.GetEnclosure(to);
    if (!source || !target) return NO_SUCH_ENCLOSURE;
    if (source == target) return SAME_ENCLOSURE;
    if (ZooRules::MarketplaceSlotToMove(*source) < 0) return NO_STALL_TO_MOVE;
    if (!target->IsActive()) return ENCLOSURE_INACTIVE;
    return target->GetNextFreeMarketplaceSlotID() < 0 ? NO_FREE_STALL_SLOT : ALLOWED;
}

// Strict about the named slot: if slot 2 is used, the answer is SLOT_USED even when slot 3 is
// free, whereas ZooRules::ResolveAnimalSlot would fall back to another one. The slot is tested
// before the active state, so a used slot in an inactive enclosure is reported as used.
ZooLegality::Refusal ZooLegality::CheckAnimalSlot(const Player& player, const Pad& pad, short enclosure, short slot) {
    if (!pad.IsAnimal()) return NOT_AN_ANIMAL;
    const Enclosure* target = player.zooData.GetEnclosure(enclosure);
    if (!target) return NO_SUCH_ENCLOSURE;
    const EnclosureSlot* place = target->GetAnimalSlot(slot);
    if (!place) return NO_SUCH_SLOT;
    if (place->IsUsed()) return SLOT_USED;
    if (!target->IsActive()) return ENCLOSURE_INACTIVE;
    // The pad is an animal, the enclosure is active and a free slot is known by now, so a refusal
    // at this point comes from the species.
    return ZooRules::TakesAnimal(*target, pad) ? ALLOWED : WRONG_SPECIES_OR_FULL;
}

// No coins are tested, since a placement costs nothing. The slot matters only for an animal bound
// for an enclosure; for the barn and for a stall it is ignored.
ZooLegality::Refusal ZooLegality::CheckPlacement(const Player& player, const Pad& pad, short enclosure, short slot) {
    if (!pad.IsAnimal() && !pad.IsMarketplace()) return NOT_PLACEABLE;
    if (enclosure == -1) return ALLOWED;
    if (pad.IsAnimal()) return CheckAnimalSlot(player, pad, enclosure, slot);
    const Enclosure* target = player.zooData.GetEnclosure(enclosure);
    if (!target) return NO_SUCH_ENCLOSURE;
    if (!target->IsActive()) return ENCLOSURE_INACTIVE;
    return target->MarketplaceSlotsFull() ? NO_FREE_STALL_SLOT : ALLOWED;
}

bool ZooLegality::TakesPad(const Enclosure& enclosure, const Pad& pad) {
    if (pad.IsAnimal()) return ZooRules::TakesAnimal(enclosure, pad);
    if (pad.IsMarketplace()) return enclosure.IsActive() && !enclosure.MarketplaceSlotsFull();
    return false;
}

bool ZooLegality::TakesPad(const ZooData& zoo, const Pad& pad, short enclosure) {
    const Enclosure* target = zoo.GetEnclosure(enclosure);
    return target && TakesPad(*target, pad);
}

// Leaves coins aside; IsAvailable tests the price before it asks.
bool ZooLegality::SwapPossible(const ZooData& zoo, short index) {
    const Enclosure* a = zoo.GetEnclosure(index);
    if (!a) return false;
    for (short other = 0; other < ZooData::ENCLOSURE_COUNT; ++other) {
        const Enclosure* b = zoo.GetEnclosure(other);
        if (other != index && b && CheckExchange(*a, *b) == ALLOWED) return true;
    }
    return false;
}

bool ZooLegality::AnimalTypeSwapPossible(const ZooData& zoo, short index, ANIMAL_TYPE species) {
    const Enclosure* target = zoo.GetEnclosure(index);
    return target && CheckBarnExchange(zoo.barn, *target, species) == ALLOWED;
}

// Tries only the species that the barn reports, so an empty barn gives false. CheckBarnExchange
// alone would let a species with a count of 0 pass.
bool ZooLegality::BarnSwapPossible(const ZooData& zoo, short index) {
    for (ANIMAL_TYPE species : zoo.barn.GetAnimalTypes()) {
        if (AnimalTypeSwapPossible(zoo, index, species)) return true;
    }
    return false;
}

// Counts animals and not pads, so a barn with nothing but stalls gives false; moving a stall
// between enclosures is answered by MarketMovePossible.
bool ZooLegality::AnimalMovePossible(const Player& player) {
    if (player.zooData.barn.GetAnimalPadCount() == 0) return false;
    for (short index = 0; index < ZooData::ENCLOSURE_COUNT; ++index) {
        const Enclosure* target = player.zooData.GetEnclosure(index);
        if (target && target->IsActive() && !target->AnimalSlotsFull()) return true;
    }
    return false;
}

// The source is skipped as a target, so its own free stall slot does not count as room.
bool ZooLegality::MarketMovePossible(const Player& player, short index) {
    const Enclosure* source = player.zooData.GetEnclosure(index);
    if (!source || source->MarketplaceSlotsEmpty()) return false;
    for (short other = 0; other < ZooData::ENCLOSURE_COUNT; ++other) {
        const Enclosure* target = player.zooData.GetEnclosure(other);
        if (other != index && target && target->IsActive() && !target->MarketplaceSlotsFull()) return true;
    }
    return false;
}

bool ZooLegality::IsAvailable(const GameData& data, const Player& player, MONEY_ACTION_TYPE action) {
    // One price test serves all actions here, since the helpers for swap and move do not look at
    // coins.
    if (action == MONEY_ACTION_NONE || NeedCoins(player, action) != ALLOWED) return false;
    const ZooData& zoo = player.zooData;
    switch (action) {
        case MONEY_ACTION_EXPAND: return CheckExpand(player) == ALLOWED;
        case MONEY_ACTION_BUY:
            for (const Player& seat : data.players) {
                // The own seat is recognised by address, so player must be the element of
                // data.players itself; with a copy, the own barn would count as a seller's.
                if (&seat != &player && seat.zooData.barn.GetPadCount() > 0) return true;
            }
            return false;
        case MONEY_ACTION_RELEASE: return zoo.barn.GetPadCount() > 0;
        case MONEY_ACTION_SWAP:
            for (short index = 0; index < ZooData::ENCLOSURE_COUNT; ++index) {
                if (SwapPossible(zoo, index) || BarnSwapPossible(zoo, index)) return true;
            }
            return false;
        case MONEY_ACTION_MOVE:
            if (AnimalMovePossible(player)) return true;
            for (short index = 0; index < ZooData::ENCLOSURE_COUNT; ++index) {
                if (MarketMovePossible(player, index)) return true;
            }
            return false;
        case MONEY_ACTION_NONE: break;
    }
    return false;
}

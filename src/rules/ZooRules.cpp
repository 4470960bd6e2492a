/*
 * Carries out placements, births and money actions on a player's zoo and purse. Pads bound for an
 * enclosure pass through PlaceInEnclosure, which settles the slot and fills it; PlacedInEnclosure
 * then recounts points, pays for a full enclosure and looks for a couple. Swaps ask ZooLegality
 * first, lift the animals out of both sides and only then fill them. Pads are copied before their
 * source is cleared or removed, and the price of a swap, purchase, move or release is taken after
 * the pads have moved, so a refusal on the way leaves the purse as it was.
 */
#include "rules/ZooRules.h"

#include <vector>

#include "rules/Barn.h"
#include "rules/Enclosure.h"
#include "core/KEOLogger.h"
#include "rules/Player.h"
#include "rules/ZooLegality.h"

namespace {

// The outcome of a pad that has just taken that slot of enclosure index enclosureIndex: pays the
// coins of an enclosure it filled and tells whether a couple now stands there.
ZooRules::Placement PlacedInEnclosure(Player& player, short enclosureIndex, short slot) {
    // The lookup is dereferenced without a test because callers come here only after
    // PlaceInEnclosure returned a slot, which requires that the enclosure exists.
    Enclosure& enclosure = *player.zooData.GetEnclosure(enclosureIndex);
    ZooRules::Placement placement;
    placement.enclosure = enclosureIndex;
    placement.slot = slot;
    placement.placed = true;
    placement.coinsPaid = ZooRules::PayFullEnclosureCoins(player, enclosure);
    placement.couple = ZooRules::HasCouple(enclosure);
    return placement;
}

}  // namespace

// The species is compared only when animals are present, since an empty enclosure accepts a first
// animal of whatever species.
bool ZooRules::TakesAnimal(const Enclosure& enclosure, const Pad& pad) {
    if (!pad.IsAnimal() || !enclosure.IsActive() || enclosure.AnimalSlotsFull()) return false;
    return enclosure.AnimalSlotsEmpty() || enclosure.GetAnimalType() == pad.animalType;
}

// Never picks another slot: it fills the given one or returns -1. The choice of a substitute
// belongs to ResolveAnimalSlot, which PlaceInEnclosure runs first; the tests are repeated here for
// callers that come directly.
short ZooRules::PutAnimal(Enclosure& enclosure, const Pad& pad, short slot) {
    if (!pad.IsAnimal() || !enclosure.IsActive()) return -1;
    if (!enclosure.AnimalSlotsEmpty() && enclosure.GetAnimalType() != pad.animalType) return -1;
    EnclosureSlot* target = enclosure.GetAnimalSlot(slot);
    if (!target) {
        KEO_LOG_WARN("Enclosure %d has no animal slot %d; the animal is refused.", enclosure.id, slot);
        return -1;
    }
    if (target->IsUsed()) {
        KEO_LOG_WARN("Animal slot %d of enclosure %d is used; the animal is refused.", slot, enclosure.id);
        return -1;
    }
    target->SetUp(pad, nullptr);
    return slot;
}

// The slot is not the sender's choice. It follows from the enclosure's state alone, so
// participants with equal data fill the same one.
short ZooRules::PutMarketplace(Enclosure& enclosure, const Pad& pad) {
    if (!pad.IsMarketplace() || !enclosure.IsActive()) return -1;
    const short slot = enclosure.GetNextFreeMarketplaceSlotID();
    if (slot < 0) return -1;
    enclosure.GetMarketplaceSlot(static_cast<unsigned short>(slot))->SetUp(pad, nullptr);
    return slot;
}

short ZooRules::ResolveAnimalSlot(const Enclosure& enclosure, const Pad& pad, short slot) {
    if (!TakesAnimal(enclosure, pad)) return -1;
    const EnclosureSlot* named = enclosure.GetAnimalSlot(slot);
    // A free named slot wins even if a lower one is free as well.
    if (named && !named->IsUsed()) return slot;
    const short lowest = enclosure.GetNextFreeAnimalSlotID();
    // -1 means that no slot was named, so taking the lowest is the normal course and is not
    // logged. With slots 0 and 1 used, naming slot 1 gives slot 2 and a warning, while -1 gives
    // slot 2 silently.
    if (slot != -1)
        KEO_LOG_WARN("Animal slot %d of enclosure %d is not free; the animal takes slot %d.", slot, enclosure.id,
                     lowest);
    return lowest;
}

// The result is an animal slot or a stall slot depending on the kind of pad, so it means nothing
// without the pad. Coins and couples are left to the caller through PlacedInEnclosure.
short ZooRules::PlaceInEnclosure(Player& player, const Pad& pad, short enclosureIndex, short slot) {
    Enclosure* enclosure = player.zooData.GetEnclosure(enclosureIndex);
    if (!enclosure) return -1;
    if (pad.IsAnimal()) {
        const short resolved = ResolveAnimalSlot(*enclosure, pad, slot);
        return resolved < 0 ? -1 : PutAnimal(*enclosure, pad, resolved);
    }
    if (pad.IsMarketplace()) return PutMarketplace(*enclosure, pad);
    return -1;
}

unsigned short ZooRules::PayFullEnclosureCoins(Player& player, Enclosure& enclosure) {
    // The recount comes before the early return, so the points are brought up to date also when no
    // coins are due.
    const bool changed = enclosure.CalcPoints();
    if (!changed || enclosure.coinsGiven || !enclosure.AnimalSlotsFull()) return 0;
    // Marks the enclosure as paid so that later placements, such as a stall added to a full
    // enclosure, earn nothing more. Swaps clear the mark.
    enclosure.coinsGiven = true;
    GainCoins(player, enclosure.coinsWhenFull);
    return enclosure.coinsWhenFull;
}

// A refused enclosure is no failure here: control falls through to the barn, and the result then
// has placed set with enclosure and slot still -1. Only a pad of no kind or a coin returns with
// placed false.
ZooRules::Placement ZooRules::PlacePad(Player& player, const Pad& pad, short enclosureIndex, short slot) {
    Placement result;
    if (pad.IsNone() || pad.IsCoin()) {
        KEO_LOG_ERROR("A pad of kind %d cannot be placed; it is dropped.", pad.type);
        return result;
    }
    if (enclosureIndex != -1) {
        const short used = PlaceInEnclosure(player, pad, enclosureIndex, slot);
        if (used >= 0) return PlacedInEnclosure(player, enclosureIndex, used);
        KEO_LOG_WARN("Enclosure %d (slot %d) cannot take the pad; it goes to the barn.", enclosureIndex, slot);
    }
    player.zooData.barn.AddPad(pad);
    result.placed = true;
    return result;
}

bool ZooRules::HasCouple(const Enclosure& enclosure) { return CouplesCount(enclosure) > 0; }

// Pads without a gender count on neither side. With 3 males and 1 female the result is 1; once
// SterilizeCouple has taken one of each, 2 males and 0 females give 0.
unsigned short ZooRules::CouplesCount(const Enclosure& enclosure) {
    unsigned short males = 0;
    unsigned short females = 0;
    for (const EnclosureSlot& slot : enclosure.animalSlots) {
        if (!slot.IsUsed() || !slot.GetPad()->IsAnimal()) continue;
        if (slot.GetPad()->animalGender == ANIMAL_GENDER_MALE) ++males;
        if (slot.GetPad()->animalGender == ANIMAL_GENDER_FEMALE) ++females;
    }
    return males < females ? males : females;
}

// Both partners are sought before either is changed, so an enclosure with only one gender stays as
// it was. Taking the first of each in slot order makes the choice the same for every participant.
bool ZooRules::SterilizeCouple(Enclosure& enclosure) {
    EnclosureSlot* male = nullptr;
    EnclosureSlot* female = nullptr;
    for (EnclosureSlot& slot : enclosure.animalSlots) {
        if (!slot.IsUsed() || !slot.GetPad()->IsAnimal()) continue;
        if (!male && slot.GetPad()->animalGender == ANIMAL_GENDER_MALE) male = &slot;
        if (!female && slot.GetPad()->animalGender == ANIMAL_GENDER_FEMALE) female = &slot;
    }
    if (!male || !female) return false;
    male->RemoveAnimalGender();
    female->RemoveAnimalGender();
    return true;
}

// The young has no gender, so CouplesCount passes it over and it cannot become a parent.
Pad ZooRules::MakeYoung(ANIMAL_TYPE species) { return Pad::Animal(species, ANIMAL_GENDER_NONE, true); }

// Settles one couple per call; an enclosure with two couples still owes a birth afterwards. The
// young is only handed back, and placing it is up to the caller. With young null the parents still
// lose their gender.
bool ZooRules::Birth(Player& player, short enclosureIndex, Pad* young) {
    Enclosure* enclosure = player.zooData.GetEnclosure(enclosureIndex);
    if (!enclosure || !HasCouple(*enclosure)) {
        KEO_LOG_WARN("No couple stands in enclosure %d; no young animal is born.", enclosureIndex);
        return false;
    }
    const ANIMAL_TYPE species = enclosure->GetAnimalType();
    SterilizeCouple(*enclosure);
    if (young) *young = MakeYoung(species);
    return true;
}

void ZooRules::PayCoins(Player& player, unsigned short amount) {
    // The test precedes the subtraction because the purse is unsigned: 1 coin minus 3, cast back
    // to 16 bits, would leave 65534.
    if (player.coins < amount) {
        KEO_LOG_WARN("%s owes %d coins but holds %d; the purse goes to 0.", player.name.c_str(), amount, player.coins);
        player.coins = 0;
        return;
    }
    player.coins = static_cast<uint16_t>(player.coins - amount);
}

void ZooRules::GainCoins(Player& player, unsigned short amount) {
    player.coins = static_cast<uint16_t>(player.coins + amount);
}

bool ZooRules::Expand(Player& player) {
    PayCoins(player, EXPAND_COST);
    player.zooData.AddExtraEnclosure();
    return true;
}

namespace {

// Each pad is copied out before its slot is cleared. Gaps disappear: animals in slots 0 and 2 come
// back as a list of two.
std::vector<Pad> TakeAnimals(Enclosure& enclosure) {
    std::vector<Pad> animals;
    for (EnclosureSlot& slot : enclosure.animalSlots) {
        if (!slot.IsUsed()) continue;
        animals.push_back(*slot.GetPad());
        slot.Clear();
    }
    return animals;
}

// The animals close up in slot order.
void FillSlots(Enclosure& enclosure, const std::vector<Pad>& animals) {
    // Expects slots that TakeAnimals has just emptied. Animals beyond the last slot would be
    // dropped, so callers first make sure through ZooLegality that the list fits.
    for (unsigned i = 0; i < animals.size() && i < enclosure.animalSlots.size(); ++i)
        enclosure.animalSlots[i].SetUp(animals[i], nullptr);
}

}  // namespace

bool ZooRules::SwapEnclosures(Enclosure& a, Enclosure& b) {
    const ZooLegality::Refusal refusal = ZooLegality::CheckExchange(a, b);
    if (refusal != ZooLegality::ALLOWED) {
        KEO_LOG_WARN("Swap of enclosures %d and %d refused: %s.", a.id, b.id, ZooLegality::Describe(refusal));
        return false;
    }
    // Both lists are taken before either side is filled; otherwise the newcomers would overwrite
    // animals not yet lifted out, or be lifted out with them.
    const std::vector<Pad> fromA = TakeAnimals(a);
    const std::vector<Pad> fromB = TakeAnimals(b);
    FillSlots(a, fromB);
    FillSlots(b, fromA);
    // Both enclosures hold other animals now, so filling them can earn their coins again.
    a.coinsGiven = false;
    b.coinsGiven = false;
    return true;
}

bool ZooRules::SwapWithBarn(Barn& barn, Enclosure& enclosure, ANIMAL_TYPE species) {
    const ZooLegality::Refusal refusal = ZooLegality::CheckBarnExchange(barn, enclosure, species);
    if (refusal != ZooLegality::ALLOWED) {
        KEO_LOG_WARN("Barn swap of species %d with enclosure %d refused: %s.", species, enclosure.id,
                     ZooLegality::Describe(refusal));
        return false;
    }
    const std::vector<Pad> incoming = barn.GetAnimalsOfType(species);
    // If the barn holds 2 animals of the species and the enclosure 4 of the same, the enclosure
    // ends with 2 and the barn with 4.
    const std::vector<Pad> outgoing = TakeAnimals(enclosure);
    FillSlots(enclosure, incoming);
    enclosure.coinsGiven = false;
    // The species leaves the barn before the enclosure's former animals arrive there, so a swap
    // with the enclosure's own species keeps every animal.
    barn.RemoveAnimalType(species);
    for (const Pad& pad : outgoing) barn.AddPad(pad);
    return true;
}

bool ZooRules::Swap(Player& player, short enclosure1, short enclosure2, bool withBarn, ANIMAL_TYPE species,
                    short* birthEnclosure) {
    // Set before anything can be refused, so a failed swap reports -1. A swap between two
    // enclosures leaves it at -1 too.
    if (birthEnclosure) *birthEnclosure = -1;
    bool done = false;
    if (withBarn) {
        const short index = enclosure1 != -1 ? enclosure1 : enclosure2;
        Enclosure* enclosure = player.zooData.GetEnclosure(index);
        if (enclosure)
            done = SwapWithBarn(player.zooData.barn, *enclosure, species);
        else
            KEO_LOG_WARN("Barn swap names no enclosure (%d, %d); refused.", enclosure1, enclosure2);
        // The test of done comes first and also protects the pointer, since done is true only when
        // the enclosure was found.
        if (done && birthEnclosure && HasCouple(*enclosure)) *birthEnclosure = index;
    } else {
        Enclosure* a = player.zooData.GetEnclosure(enclosure1);
        Enclosure* b = player.zooData.GetEnclosure(enclosure2);
        if (a && b && a != b)
            done = SwapEnclosures(*a, *b);
        else
            KEO_LOG_WARN("Swap of enclosures %d and %d refused: no such pair.", enclosure1, enclosure2);
    }
    // SwapEnclosures and SwapWithBarn do not touch the purse, so a direct call to them is free;
    // the coin is taken only here.
    if (done) PayCoins(player, SWAP_COST);
    return done;
}

bool ZooRules::Buy(Player& buyer, Player& seller, int barnItem, short enclosure, short slot, Placement* result) {
    if (&buyer == &seller) {
        KEO_LOG_WARN("%s cannot buy from the own barn; refused.", buyer.name.c_str());
        return false;
    }
    // Tested before the cast to 16 bits, so that an item number out of range cannot turn into a
    // valid one.
    const Pad* offered = barnItem >= 0 && barnItem <= 0xFFFF
                             ? seller.zooData.barn.GetPad(static_cast<unsigned short>(barnItem))
                             : nullptr;
    if (!offered) {
        KEO_LOG_WARN("The barn of %s has no item %d; the purchase is refused.", seller.name.c_str(), barnItem);
        return false;
    }
    // A copy, because the offered pad belongs to the seller's barn and is removed from it further
    // down.
    const Pad pad = *offered;
    Placement placement;
    if (enclosure == -1) {
        buyer.zooData.barn.AddPad(pad);
        placement.placed = true;
    } else {
        // The buyer's side is settled first, as it is the step that can still fail; until then the
        // seller's barn and both purses are untouched.
        const short used = PlaceInEnclosure(buyer, pad, enclosure, slot);
        if (used < 0) {
            KEO_LOG_WARN("Enclosure %d (slot %d) cannot take the bought pad; the purchase is refused.", enclosure,
                         slot);
            return false;
        }
        placement = PlacedInEnclosure(buyer, enclosure, used);
    }
    seller.zooData.barn.RemovePad(static_cast<unsigned short>(barnItem));
    // The buyer pays 2 and the seller receives 1, so one coin leaves play: purses of 5 and 0
    // become 3 and 1. Coins for an enclosure filled by this purchase were added before the price
    // is taken.
    PayCoins(buyer, BUY_COST);
    GainCoins(seller, BUY_SELLER_SHARE);
    if (result) *result = placement;
    return true;
}

bool ZooRules::MoveFromBarn(Player& player, int barnItem, short enclosure, short slot, Placement* result) {
    const Pad* held = barnItem >= 0 && barnItem <= 0xFFFF
                          ? player.zooData.barn.GetPad(static_cast<unsigned short>(barnItem))
                          : nullptr;
    if (!held || !held->IsAnimal()) {
        KEO_LOG_WARN("Barn item %d of %s is no animal to move; refused.", barnItem, player.name.c_str());
        return false;
    }
    // Copied for the same reason as in Buy: the pad is used after the barn has been asked to give
    // it up only if the move succeeds.
    const Pad pad = *held;
    const short used = PlaceInEnclosure(player, pad, enclosure, slot);
    if (used < 0) {
        KEO_LOG_WARN("Enclosure %d (slot %d) cannot take the barn animal; the move is refused.", enclosure, slot);
        return false;
    }
    player.zooData.barn.RemovePad(static_cast<unsigned short>(barnItem));
    const Placement placement = PlacedInEnclosure(player, enclosure, used);
    PayCoins(player, MOVE_COST);
    if (result) *result = placement;
    return true;
}

// Slot 0 goes before slot 1, so the sender names only the enclosure and the stall follows from the
// rule.
short ZooRules::MarketplaceSlotToMove(const Enclosure& from) {
    const EnclosureSlot* first = from.GetMarketplaceSlot(0);
    if (first && first->IsUsed()) return 0;
    const EnclosureSlot* second = from.GetMarketplaceSlot(1);
    if (second && second->IsUsed()) return 1;
    return -1;
}

bool ZooRules::MoveMarketplace(Player& player, Enclosure& from, Enclosure& to) {
    const short source = MarketplaceSlotToMove(from);
    // These tests make the two slot lookups below valid: source is a used slot and the target has
    // a free one.
    if (&from == &to || source < 0 || !to.IsActive() || to.MarketplaceSlotsFull()) {
        KEO_LOG_WARN("Stall move from enclosure %d to %d refused.", from.id, to.id);
        return false;
    }
    EnclosureSlot& sourceSlot = *from.GetMarketplaceSlot(static_cast<unsigned short>(source));
    const short target = to.GetNextFreeMarketplaceSlotID();
    // The sprite handle travels with the pad, unlike in PutMarketplace, which sets up a stall
    // without one. Both are read before the source slot is cleared.
    to.GetMarketplaceSlot(static_cast<unsigned short>(target))
        ->SetUp(*sourceSlot.GetPad(), sourceSlot.GetSpriteHandle());
    sourceSlot.Clear();
    PayCoins(player, MOVE_COST);
    return true;
}

// Equal indices yield the same enclosure twice and are refused by the overload that takes
// references.
bool ZooRules::MoveMarketplace(Player& player, short from, short to) {
    Enclosure* source = player.zooData.GetEnclosure(from);
    Enclosure* target = player.zooData.GetEnclosure(to);
    if (!source || !target) {
        KEO_LOG_WARN("Stall move from enclosure %d to %d refused: no such enclosure.", from, to);
        return false;
    }
    return MoveMarketplace(player, *source, *target);
}

bool ZooRules::Release(Player& player, int barnItem) {
    // Valid items run from 0 to the pad count minus 1: with 3 pads, item 2 can go and item 3 is
    // refused. The bound also keeps the cast below from changing the number.
    if (barnItem < 0 || barnItem >= player.zooData.barn.GetPadCount()) {
        KEO_LOG_WARN("The barn of %s has no item %d to release; refused.", player.name.c_str(), barnItem);
        return false;
    }
    player.zooData.barn.RemovePad(static_cast<unsigned short>(barnItem));
    PayCoins(player, RELEASE_COST);
    return true;
}

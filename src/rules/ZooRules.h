#ifndef ZOORULES_H
#define ZOORULES_H

#include <cstdint>

#include "rules/Pad.h"

class Barn;
class Enclosure;
class Player;

// The zoo rules that every participant applies to its own game data when a message comes back
// from the server: placing pads, pairs and their young, the coins of a full enclosure and the
// money actions. The board, the headless table client and the computer players' model all go
// through these functions, so they cannot disagree. Every rule is deterministic: a choice that is
// left to chance (where a young animal goes) is made by one sender and travels in a message.
//
// Refusals are logged and change nothing, or, for a pad that has already left its truck, send the
// pad to the barn, so no pad is ever lost or put into a used slot.
class ZooRules {
public:
    // The outcome of one placement.
    struct Placement {
        // The enclosure that took the pad, -1 for the barn.
        short enclosure = -1;
        // The animal or stall slot that took the pad, -1 for the barn.
        short slot = -1;
        // Whether the pad is in the zoo or the barn at all.
        bool placed = false;
        // The coins paid because the placement filled an enclosure for the first time.
        unsigned short coinsPaid = 0;
        // A male and a female now stand in the enclosure: a young animal is due (ChildBorn).
        bool couple = false;
    };

    static bool TakesAnimal(const Enclosure& enclosure, const Pad& pad);
    // Puts the animal into that animal slot; -1, logged, for a used or missing slot or an
    // enclosure that does not take the animal.
    static short PutAnimal(Enclosure& enclosure, const Pad& pad, short slot);
    // The first free stall slot of an active enclosure; -1 when there is none.
    static short PutMarketplace(Enclosure& enclosure, const Pad& pad);
    // The placement rule of every participant: the animal slot that a placement naming slot gets.
    // The named slot when it is free; otherwise (-1, a used or a missing slot) the lowest free slot,
    // so that every participant makes the same choice; -1 when the enclosure does not take the
    // animal at all.
    static short ResolveAnimalSlot(const Enclosure& enclosure, const Pad& pad, short slot);
    // An animal or a stall into enclosure index enclosure of the player's zoo, the animal into the
    // slot of ResolveAnimalSlot. -1 when refused.
    static short PlaceInEnclosure(Player& player, const Pad& pad, short enclosure, short slot);

    // A pad from a truck, or a young animal: enclosure -1 is the barn; a pad the enclosure
    // refuses (no free slot that takes it) goes to the barn instead. Pays the coins of a newly full enclosure.
    static Placement PlacePad(Player& player, const Pad& pad, short enclosure, short slot);
    // The board's rule: the coins are paid once, when a placement changes the points of a full
    // enclosure whose coins were not yet given.
    static unsigned short PayFullEnclosureCoins(Player& player, Enclosure& enclosure);

    static bool HasCouple(const Enclosure& enclosure);
    // The births an enclosure still owes: the smaller of its males and females with a gender.
    static unsigned short CouplesCount(const Enclosure& enclosure);
    // The first male and the first female lose their gender; false, with nothing changed, when
    // the enclosure holds no couple.
    static bool SterilizeCouple(Enclosure& enclosure);
    static Pad MakeYoung(ANIMAL_TYPE species);
    // Carries out a birth in enclosure index enclosure: the parents lose their gender and young
    // receives the young animal. False, logged, without a couple.
    static bool Birth(Player& player, short enclosure, Pad* young);

    // Money actions. Each pays only when it succeeds; a refusal is logged and changes nothing.
    static bool Expand(Player& player);
    static bool SwapEnclosures(Enclosure& a, Enclosure& b);
    static bool SwapWithBarn(Barn& barn, Enclosure& enclosure, ANIMAL_TYPE species);
    // The whole swap of MoneyActionSwap, with its coin. With the barn, the enclosure is the first of
    // the two that is set. birthEnclosure (may be null) receives the enclosure in which a couple
    // now stands, -1 for none.
    static bool Swap(Player& player, short enclosure1, short enclosure2, bool withBarn, ANIMAL_TYPE species,
                     short* birthEnclosure);
    static bool Buy(Player& buyer, Player& seller, int barnItem, short enclosure, short slot, Placement* result);
    static bool MoveFromBarn(Player& player, int barnItem, short enclosure, short slot, Placement* result);
    static bool MoveMarketplace(Player& player, Enclosure& from, Enclosure& to);
    static bool MoveMarketplace(Player& player, short from, short to);
    static bool Release(Player& player, int barnItem);

    // Coins never wrap below 0: a payment beyond the purse is logged and empties it.
    static void PayCoins(Player& player, unsigned short amount);
    static void GainCoins(Player& player, unsigned short amount);

    static const unsigned short EXPAND_COST = 3;
    static const unsigned short SWAP_COST = 1;
    static const unsigned short MOVE_COST = 1;
    static const unsigned short BUY_COST = 2;
    static const unsigned short BUY_SELLER_SHARE = 1;
    static const unsigned short RELEASE_COST = 2;

    // The stall a move takes out of from: stall slot 0 when used, else 1; -1 for none.
    static short MarketplaceSlotToMove(const Enclosure& from);
};

#endif

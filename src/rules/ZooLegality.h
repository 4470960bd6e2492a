#ifndef ZOOLEGALITY_H
#define ZOOLEGALITY_H

#include "rules/MoneyActionType.h"
#include "rules/Pad.h"

class Barn;
class Enclosure;
class GameData;
class Player;
class ZooData;

// What a seat may do on the game state as it stands: the price of each money action, whether a
// chosen action or placement may be sent, whether an action can be offered at all, and which
// enclosure takes which pad. Every participant asks here and keeps no rule of its own: the board's
// controls and drop targets, the computer players' moves and the simulation's checks.
//
// A chosen action that may be sent is one that `ZooRules` carries out as named. (A placement that
// a race has made stale, its slot used meanwhile, is still carried out by `ZooRules`' placement
// rule; it is no choice to send.)
class ZooLegality {
public:
    // Why a choice is refused; ALLOWED when it is not.
    enum Refusal {
        ALLOWED = 0,
        TOO_FEW_COINS,
        NO_SUCH_SEAT,
        OWN_BARN,
        NO_SUCH_BARN_ITEM,
        NOT_AN_ANIMAL,
        NO_SUCH_ENCLOSURE,
        ENCLOSURE_INACTIVE,
        ALREADY_EXPANDED,
        NO_SUCH_SLOT,
        SLOT_USED,
        WRONG_SPECIES_OR_FULL,
        NO_FREE_STALL_SLOT,
        SAME_ENCLOSURE,
        ANIMALS_DO_NOT_FIT,
        NO_STALL_TO_MOVE,
        NOT_PLACEABLE,
        NOTHING_TO_MOVE,
        ENCLOSURE_EMPTY
    };
    static const char* Describe(Refusal refusal);

    // The coins an action costs its player; 0 for none. A buy's price includes the seller's share.
    static unsigned short Price(MONEY_ACTION_TYPE action);

    // A chosen money action of player, each checked against its price first.
    static Refusal CheckExpand(const Player& player);
    static Refusal CheckSwapEnclosures(const Player& player, short enclosure1, short enclosure2);
    static Refusal CheckSwapWithBarn(const Player& player, short enclosure, ANIMAL_TYPE species);
    // The exchange itself, whoever pays for it: both enclosures active and holding animals, each
    // side's animals fitting into the other's animal slots. A whole enclosure moved into an empty
    // one would be a placement for one coin, which the game does not sell.
    static Refusal CheckExchange(const Enclosure& a, const Enclosure& b);
    // The enclosure is active, holds animals and has a slot for every barn animal of the species.
    static Refusal CheckBarnExchange(const Barn& barn, const Enclosure& enclosure, ANIMAL_TYPE species);
    // As the swap message names it: with the barn, the enclosure is the first of the two that is set.
    static Refusal CheckSwap(const Player& player, short enclosure1, short enclosure2, bool withBarn,
                             ANIMAL_TYPE species);
    // seller may be null (a seat the match lacks). The bought animal goes into a named free slot.
    static Refusal CheckBuy(const Player& buyer, const Player* seller, int barnItem, short enclosure, short slot);
    static Refusal CheckRelease(const Player& player, int barnItem);
    static Refusal CheckMoveFromBarn(const Player& player, int barnItem, short enclosure, short slot);
    static Refusal CheckMoveMarketplace(const Player& player, short from, short to);

    // A pad of a truck or a young animal: enclosure -1 is the barn, which takes anything placeable;
    // an animal names a free slot of an enclosure that takes it; a stall needs a free stall slot.
    static Refusal CheckPlacement(const Player& player, const Pad& pad, short enclosure, short slot);
    static Refusal CheckAnimalSlot(const Player& player, const Pad& pad, short enclosure, short slot);

    // The drop targets: an active enclosure with room for the pad (an animal of its species or
    // into an empty one; a stall into a free stall slot).
    static bool TakesPad(const Enclosure& enclosure, const Pad& pad);
    static bool TakesPad(const ZooData& zoo, const Pad& pad, short enclosure);

    // Whether an action can be offered to player at all, with at least one choice to make. Swap
    // and move look at the player's own zoo, buy at the barns of the other seats than player.
    static bool IsAvailable(const GameData& data, const Player& player, MONEY_ACTION_TYPE action);
    // Enclosure index holds animals and another enclosure with animals can exchange with it.
    static bool SwapPossible(const ZooData& zoo, short index);
    // Enclosure index holds animals and can take every barn animal of the species.
    static bool AnimalTypeSwapPossible(const ZooData& zoo, short index, ANIMAL_TYPE species);
    static bool BarnSwapPossible(const ZooData& zoo, short index);
    // The barn holds an animal and some active enclosure has a free animal slot.
    static bool AnimalMovePossible(const Player& player);
    // Enclosure index holds a stall and another active enclosure has a free stall slot.
    static bool MarketMovePossible(const Player& player, short index);

private:
    static Refusal NeedCoins(const Player& player, MONEY_ACTION_TYPE action);
};

#endif

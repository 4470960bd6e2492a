#ifndef QAIHELPER_H
#define QAIHELPER_H

#include <vector>

#include "rules/Pad.h"

class Barn;
class Enclosure;
class GameData;
class Player;
class Truck;
class ZooData;

// The enclosure kinds, compared with an enclosure's id; 9 means "found by index".
enum ENC_TYPE {
    ENC_TYPE_FOUR_SLOTS = 0,
    ENC_TYPE_FIVE_SLOTS = 1,
    ENC_TYPE_SIX_SLOTS = 2,
    ENC_TYPE_EXTRA = 3,
    ENC_TYPE_BY_INDEX = 9
};

// The zoo rules as the computer players simulate them on copies of the game data. They share
// their primitives with ZooRules, which applies the real moves, so a simulated move and its
// real effect follow the same rules. Only where the real rules leave a choice to the sender
// (a slot of -1) do these pick a random free slot. Coins and turns are the callers' business.
class QAIHelper {
public:
    static bool ENC_CheckForChild(Enclosure& enclosure);
    static bool ENC_SterilizeCouple(Enclosure& enclosure);
    static short ENC_FreeAnimalSlot(Enclosure& enclosure);
    // -1 when refused; a used slot is refused, never overwritten.
    static short ENC_AddAnimal(Enclosure& enclosure, Pad& pad, short slot);
    static short ENC_FreeMarketplaceSlot(Enclosure& enclosure);
    static short ENC_AddMarketplace(Enclosure& enclosure, Pad& pad);

    static bool ZOO_AddPad(Player& player, Pad& pad, short enclosure, short slot);
    static bool ZOO_Buy(Player& buyer, Player& seller, short barnItem, short enclosure, short slot);
    static bool ZOO_MoveAnimal(Player& player, unsigned short barnItem, short enclosure, short slot);
    static bool ZOO_MoveMarketplace(Player& player, Enclosure& from, Enclosure& to);
    static short ZOO_FindEnclosureForAnimal(ZooData& zoo, ANIMAL_TYPE species);
    static bool ZOO_FreeMarketplaceSlots(Player& player);
    static Enclosure* ZOO_EnclosureByType(Player& player, ENC_TYPE type);
    static bool ZOO_SwapEnc(Enclosure& a, Enclosure& b);
    static bool ZOO_SwapBarn(Barn& barn, Enclosure& enclosure, ANIMAL_TYPE species);

    static bool BARN_Release(Player& player, short barnItem);
    static bool TRUCK_FreeSlotsAvailable(std::vector<Truck>& trucks, short truck);
    static bool PLAYER_IsActive(GameData& data, short player);
};

#endif

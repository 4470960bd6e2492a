/*
 * Turns each broadcast into a change of the game data, leaving most zoo changes to ZooRules. The
 * functions share state between messages: NextPlayer sets the seat that the others act for,
 * PadDrawn stores the pad that PutDrawnPadOnTruck uses, and TakeTruck selects the truck that
 * PlaceTruckPad and EmptyTruck work on. A message applied out of order would therefore hit the
 * wrong player, pad or truck. Optional result pointers may be null and are tested before they are
 * written here.
 */
#include "rules/BroadcastRules.h"

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMGameSetup.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "core/KEOLogger.h"

bool BroadcastRules::StartGame(GameData& data, const GMGameSetup& setup) {
    // Players are appended below, so a second run would add them all again.
    if (data.started) {
        KEO_LOG_WARN("The match is already set up; a second message 1 is ignored.");
        return false;
    }
    data.started = true;
    data.playerCount = setup.playerCount;
    data.padsLeft = static_cast<int16_t>(setup.padCount);
    for (unsigned short i = 0; i < setup.playerCount && i < GMGameSetup::MAX_PLAYERS; ++i) {
        Player player;
        player.name = setup.names[i];
        player.character = setup.characters[i];
        player.cpu = setup.cpu[i];
        // The list stores a copy of the player, so the enclosures have to exist before the
        // push_back.
        player.zooData.CreateEnclosures();
        data.players.push_back(player);
    }
    data.CreateTrucks();
    return true;
}

void BroadcastRules::PadDrawn(GameData& data, const GMPadDrawn& drawn) {
    data.drawnPad = drawn.pad;
    data.padsLeft = static_cast<int16_t>(drawn.padCount);
}

// The return value tells whether the truck exists and placed tells whether a pad went onto it. A
// full truck, or no drawn pad, therefore gives a valid truck with placed false.
Truck* BroadcastRules::PutDrawnPadOnTruck(GameData& data, unsigned short truckIndex, bool* placed) {
    if (placed) *placed = false;
    Truck* truck = data.GetTruck(truckIndex);
    if (!truck) {
        KEO_LOG_WARN("Message 4 names truck %d, which the match does not have.", truckIndex);
        return nullptr;
    }
    if (data.drawnPad.IsNone()) return truck;
    if (!truck->AddPad(data.drawnPad)) {
        KEO_LOG_WARN("Truck %d is full; the drawn pad is not put on it.", truckIndex);
        return truck;
    }
    if (placed) *placed = true;
    return truck;
}

// The selection changes only after the truck has been found, so a wrong index leaves the earlier
// selection in force.
Truck* BroadcastRules::TakeTruck(GameData& data, unsigned short truckIndex) {
    Truck* truck = data.GetTruck(truckIndex);
    if (!truck) {
        KEO_LOG_WARN("Message 6 names truck %d, which the match does not have.", truckIndex);
        return nullptr;
    }
    data.selectedTruck = static_cast<int16_t>(truckIndex);
    return truck;
}

void BroadcastRules::CollectCoin(GameData& data) {
    if (Player* current = data.GetCurrentPlayer()) ZooRules::GainCoins(*current, 1);
}

// Emptying and taking off the table are separate steps: a truck without pads would otherwise still
// be marked available. The selection itself is left alone.
void BroadcastRules::EmptyTruck(GameData& data) {
    Truck* truck = data.GetTruck(data.selectedTruck);
    if (!truck) return;
    truck->RemoveAllPads();
    truck->available = false;
}

// Moves a pad in two steps, off the truck and then into the zoo. The result is written only when
// ZooRules::PlacePad has run; on false the caller's value is untouched.
bool BroadcastRules::PlaceTruckPad(GameData& data, const GMTruckSlotPlaced& placed, ZooRules::Placement* result) {
    Player* current = data.GetCurrentPlayer();
    Truck* truck = data.GetTruck(data.selectedTruck);
    if (!current || !truck || placed.truckSlotID >= Truck::SLOT_COUNT) {
        KEO_LOG_WARN("Message 8 for truck %d, slot %d does not fit the match; ignored.", data.selectedTruck,
                     placed.truckSlotID);
        return false;
    }
    // GetSelectedPadFromTruck takes no arguments, so the slot has to be stored in the game data
    // before the call.
    data.selectedTruckSlot = static_cast<int16_t>(placed.truckSlotID);
    // Taken by value before RemovePad, because the slot no longer holds the pad afterwards.
    const Pad pad = data.GetSelectedPadFromTruck();
    truck->RemovePad(placed.truckSlotID);
    if (pad.IsNone()) {
        KEO_LOG_WARN("Slot %d of truck %d holds no pad to place; ignored.", placed.truckSlotID, data.selectedTruck);
        return false;
    }
    const ZooRules::Placement placement =
        ZooRules::PlacePad(*current, pad, placed.destEncID, static_cast<short>(placed.destSlotID));
    if (result) *result = placement;
    return true;
}

// Without a player on turn the rule is not called and young stays as the caller left it.
bool BroadcastRules::ChildBorn(GameData& data, const GMChildBorn& born, Pad* young) {
    Player* current = data.GetCurrentPlayer();
    return current && ZooRules::Birth(*current, born.encID, young);
}

bool BroadcastRules::PlaceYoung(GameData& data, const GMChildPlaced& placed, ZooRules::Placement* result) {
    Player* current = data.GetCurrentPlayer();
    // The pad comes from the message and not from the game data, so its kind and its young flag
    // are tested before it may enter a zoo.
    if (!current || !placed.pad.IsAnimal() || !placed.pad.animalChild) {
        KEO_LOG_WARN("Message 11 carries no young animal (pad kind %d); ignored.", placed.pad.type);
        return false;
    }
    const ZooRules::Placement placement =
        ZooRules::PlacePad(*current, placed.pad, placed.destEncID, static_cast<short>(placed.destSlotID));
    if (result) *result = placement;
    return true;
}

void BroadcastRules::Expand(GameData& data) {
    if (Player* current = data.GetCurrentPlayer()) ZooRules::Expand(*current);
}

bool BroadcastRules::Swap(GameData& data, const GMMASwap& swap, short* birthEnclosure) {
    // Written before any test, so a caller that ignores a false return still reads -1 and not a
    // leftover value.
    if (birthEnclosure) *birthEnclosure = -1;
    Player* current = data.GetCurrentPlayer();
    if (!current) return false;
    return ZooRules::Swap(*current, swap.selectedEncID1, swap.selectedEncID2, swap.swapWithBarn, swap.barnAnimalType,
                          birthEnclosure);
}

bool BroadcastRules::Buy(GameData& data, const GMMABuy& buy, ZooRules::Placement* result) {
    Player* current = data.GetCurrentPlayer();
    // The message names only the seller; the buyer is the player on turn.
    Player* seller = data.GetPlayer(buy.playerID);
    if (!current || !seller) {
        KEO_LOG_WARN("Message 19 names seller %d, who does not play; ignored.", buy.playerID);
        return false;
    }
    return ZooRules::Buy(*current, *seller, buy.barnItemID, static_cast<short>(buy.destEncID),
                         static_cast<short>(buy.destSlotID), result);
}

bool BroadcastRules::Release(GameData& data, const GMMARelease& release) {
    Player* current = data.GetCurrentPlayer();
    return current && ZooRules::Release(*current, release.barnItemID);
}

bool BroadcastRules::Move(GameData& data, const GMMAMove& move, ZooRules::Placement* result) {
    Player* current = data.GetCurrentPlayer();
    if (!current) return false;
    // The barn flag wins if both flags are set. The stall move does not touch result, and a
    // message with neither flag changes nothing and gives false.
    if (move.moveFromBarn)
        return ZooRules::MoveFromBarn(*current, move.barnItemID, move.destEncID, move.destSlotID, result);
    if (move.moveMarketWithinZoo) return ZooRules::MoveMarketplace(*current, move.selectedEnc1, move.selectedEnc2);
    return false;
}

// Only the flag changes; the player stays on turn until NextPlayer names another seat.
void BroadcastRules::LeaveRound(GameData& data) {
    if (Player* current = data.GetCurrentPlayer()) current->inRound = false;
}

bool BroadcastRules::NextPlayer(GameData& data, short seat) {
    // The seat is signed, so the test has to come before the cast below, which would turn -1 into
    // 65535. With three players, seats 0 to 2 pass and 3 is refused.
    if (seat < 0 || seat >= data.GetPlayerCount()) {
        KEO_LOG_WARN("Message 28 names seat %d, which the match does not have.", seat);
        return false;
    }
    data.currentPlayer = static_cast<uint16_t>(seat);
    return true;
}

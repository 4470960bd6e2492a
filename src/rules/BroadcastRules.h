#ifndef BROADCASTRULES_H
#define BROADCASTRULES_H

#include "rules/ZooRules.h"

class GameData;
class GMChildBorn;
class GMChildPlaced;
class GMGameSetup;
class GMMABuy;
class GMMAMove;
class GMMARelease;
class GMMASwap;
class GMPadDrawn;
class GMTruckSlotPlaced;
class Truck;

// How a client applies one broadcast of the server to its own game data. Every client that keeps
// a copy of the match goes through these functions, so no two copies can drift apart on the same
// message. A client adds only its own duties around them: answers it sends, its model updates.
//
// Each function works on the player on turn (`currentPlayer`) and refuses, with a log line and
// without a change, a message that names a seat, truck or slot the match does not have.
class BroadcastRules {
public:
    // StartGame: the players of the message, their zoos and one truck each. False, with nothing
    // changed, when the match is already set up.
    static bool StartGame(GameData& data, const GMGameSetup& setup);
    // DrawPad.
    static void PadDrawn(GameData& data, const GMPadDrawn& drawn);
    // PlacePad: the drawn pad onto that truck. The truck, or null when the match has no such
    // truck; placed tells whether a pad went onto it.
    static Truck* PutDrawnPadOnTruck(GameData& data, unsigned short truck, bool* placed);
    // GetTruck: the truck becomes the selected one; null when the match has no such truck.
    static Truck* TakeTruck(GameData& data, unsigned short truck);
    // CollectedCoin.
    static void CollectCoin(GameData& data);
    // TruckEmpty: the selected truck is emptied and stays off the table for the rest of the round.
    static void EmptyTruck(GameData& data);
    // TruckSlotPlaced: the pad leaves its place on the selected truck and goes into the zoo or barn.
    // False when there is nothing to place.
    static bool PlaceTruckPad(GameData& data, const GMTruckSlotPlaced& placed, ZooRules::Placement* result);
    // ChildBorn: the couple in that enclosure of the player on turn has bred and its parents
    // lose their gender; young (may be null) receives the young animal. False, logged, without a
    // couple there.
    static bool ChildBorn(GameData& data, const GMChildBorn& born, Pad* young);
    // ChildPlaced: the young animal goes where its message says, by the placement rule of every
    // pad, so a slot taken since its place was chosen sends it to the lowest free one, or to the
    // barn. False, logged, for a pad that is no young animal.
    static bool PlaceYoung(GameData& data, const GMChildPlaced& placed, ZooRules::Placement* result);
    // MoneyActionExpand.
    static void Expand(GameData& data);
    // MoneyActionSwap; birthEnclosure (may be null) as for `ZooRules::Swap`.
    static bool Swap(GameData& data, const GMMASwap& swap, short* birthEnclosure);
    // MoneyActionBuy; result (may be null) receives the placement.
    static bool Buy(GameData& data, const GMMABuy& buy, ZooRules::Placement* result);
    // MoneyActionRelease.
    static bool Release(GameData& data, const GMMARelease& release);
    // MoneyActionMove: a barn animal into the zoo, or a stall between enclosures; result (may be null)
    // receives the placement of a barn animal.
    static bool Move(GameData& data, const GMMAMove& move, ZooRules::Placement* result);
    // PlayerLeftRound.
    static void LeaveRound(GameData& data);
    // NextPlayer: the seat on turn. False, with nothing changed, for a seat the match lacks.
    static bool NextPlayer(GameData& data, short seat);
};

#endif

/*
 * Judges a broadcast against the game state it is about to change and words the breach if there is
 * one. Check builds a checker for the current seat, and the dispatch calls the handler that fits
 * the message, which leaves its finding in breach. Truck choices, births and draws are tested here
 * directly; placements and money actions are put to ZooLegality, and Verdict joins its refusal
 * with a description of the attempt. The state must not have taken the message yet, or a placement
 * would find its own slot used.
 */
#include "MessageChecker.h"

#include <cstdarg>
#include <cstdio>

#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMPadDrawn.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/ZooLegality.h"
#include "rules/ZooRules.h"

namespace {

// The attribute lets the compiler check the arguments against the format string: the format is
// parameter 1 and its values start at parameter 2.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    // A longer text is cut to 299 characters; vsnprintf still ends it with a null.
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

// The empty text for an allowed choice, else what is named and why it is refused.
std::string Verdict(ZooLegality::Refusal refusal, const std::string& what) {
    return refusal == ZooLegality::ALLOWED ? std::string() : what + ": " + ZooLegality::Describe(refusal);
}

}  // namespace

// The checker keeps references to the state and the seat, so it must not outlive them; Check uses
// it as a local object.
MessageChecker::MessageChecker(GameData& data, Player& current) : before(data), seat(current) {}

std::string MessageChecker::Check(const GameMessage& message, GameData& before) {
    Player* seat = before.GetCurrentPlayer();
    // Without a current player there is no seat to judge, and the message passes.
    if (!seat) return "";
    MessageChecker checker(before, *seat);
    GMFactory::Dispatch(message, checker);
    return checker.breach;
}

void MessageChecker::OnPadDrawn(const GMPadDrawn& drawn) {
    if (drawn.pad.IsNone()) breach = "draws from an empty deck";
}

// The id decides which truck test applies: PlacePad needs room and GetTruck needs a pad. The test
// for a missing truck has to come first, since the other two use target without a null check.
void MessageChecker::CheckTruck(unsigned id, unsigned short truck) {
    const Truck* target = before.GetTruck(truck);
    if (!target || !target->available)
        breach = Format("names truck %d, which is not on offer", truck);
    else if (id == GameMessageID::PlacePad && target->IsFull())
        breach = Format("puts a pad onto the full truck %d", truck);
    else if (id == GameMessageID::GetTruck && target->IsEmpty())
        breach = Format("takes the empty truck %d", truck);
}

void MessageChecker::OnPlacePad(const TruckMessage& message) { CheckTruck(message.GetID(), message.value); }

void MessageChecker::OnGetTruck(const TruckMessage& message) { CheckTruck(message.GetID(), message.value); }

void MessageChecker::OnTruckSlotPlaced(const GMTruckSlotPlaced& placed) {
    const Pad pad = before.GetPadFromTruck(static_cast<unsigned short>(before.selectedTruck), placed.truckSlotID);
    // Coins on a truck are refused too, as they go to the purse through CollectedCoin and take no
    // slot.
    if (pad.IsNone() || pad.IsCoin()) {
        breach = Format("places slot %d of the truck, which holds no pad to place", placed.truckSlotID);
        return;
    }
    breach = Verdict(
        ZooLegality::CheckPlacement(seat, pad, placed.destEncID, static_cast<short>(placed.destSlotID)),
        Format("places a pad of kind %d into enclosure %d, slot %d", pad.type, placed.destEncID, placed.destSlotID));
}

void MessageChecker::OnChildBorn(const GMChildBorn& born) {
    const Enclosure* parents = seat.zooData.GetEnclosure(born.encID);
    // The null test must stay ahead of HasCouple, which is given the dereferenced pointer.
    if (!parents || !ZooRules::HasCouple(*parents)) breach = "announces a birth without a couple";
}

void MessageChecker::OnChildPlaced(const GMChildPlaced& placed) {
    if (!placed.pad.IsAnimal() || !placed.pad.animalChild) {
        breach = "places a young animal that is none";
        return;
    }
    breach =
        Verdict(ZooLegality::CheckPlacement(seat, placed.pad, placed.destEncID, static_cast<short>(placed.destSlotID)),
                Format("places a young animal into enclosure %d, slot %d", placed.destEncID, placed.destSlotID));
}

void MessageChecker::OnExpand(const GameMessage&) { breach = Verdict(ZooLegality::CheckExpand(seat), "expands"); }

void MessageChecker::OnSwap(const GMMASwap& swap) {
    breach = Verdict(
        ZooLegality::CheckSwap(seat, swap.selectedEncID1, swap.selectedEncID2, swap.swapWithBarn, swap.barnAnimalType),
        Format("swaps enclosures %d and %d%s", swap.selectedEncID1, swap.selectedEncID2,
               swap.swapWithBarn ? " with the barn" : ""));
}

void MessageChecker::OnBuy(const GMMABuy& buy) {
    breach = Verdict(ZooLegality::CheckBuy(seat, before.GetPlayer(buy.playerID), buy.barnItemID,
                                           static_cast<short>(buy.destEncID), static_cast<short>(buy.destSlotID)),
                     Format("buys barn item %d of seat %d into enclosure %d, slot %d", buy.barnItemID, buy.playerID,
                            buy.destEncID, buy.destSlotID));
}

void MessageChecker::OnRelease(const GMMARelease& release) {
    breach = Verdict(ZooLegality::CheckRelease(seat, release.barnItemID),
                     Format("releases barn item %d", release.barnItemID));
}

void MessageChecker::OnMove(const GMMAMove& move) {
    // If both flags are set, the barn move is the one that is checked; with neither set the
    // message is refused.
    if (move.moveFromBarn) {
        breach = Verdict(
            ZooLegality::CheckMoveFromBarn(seat, move.barnItemID, move.destEncID, move.destSlotID),
            Format("moves barn item %d into enclosure %d, slot %d", move.barnItemID, move.destEncID, move.destSlotID));
    } else if (move.moveMarketWithinZoo) {
        breach = Verdict(ZooLegality::CheckMoveMarketplace(seat, move.selectedEnc1, move.selectedEnc2),
                         Format("moves a stall from enclosure %d to %d", move.selectedEnc1, move.selectedEnc2));
    } else {
        breach = "moves nothing";
    }
}

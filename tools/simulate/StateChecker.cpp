#include "StateChecker.h"

#include <cstdarg>
#include <cstdio>

#include "GMChildBorn.h"
#include "GMChildPlaced.h"
#include "GMMABuy.h"
#include "GMMAMove.h"
#include "GMMARelease.h"
#include "GMMASwap.h"
#include "GMPadDrawn.h"
#include "GMTruckSlotPlaced.h"
#include "GameData.h"
#include "GameMessageID.h"
#include "TGMData.h"
#include "ZooRules.h"

namespace {

// A purse beyond this has wrapped below 0.
const unsigned kSanePurse = 1000;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

bool SameSlots(const std::vector<EnclosureSlot>& a, const std::vector<EnclosureSlot>& b) {
    if (a.size() != b.size()) return false;
    for (unsigned i = 0; i < a.size(); ++i) {
        if (!a[i].SameContent(b[i])) return false;
    }
    return true;
}

std::string CompareTrucks(const GameData& a, const GameData& b) {
    if (a.trucks.size() != b.trucks.size()) return Format("%u trucks against %u", unsigned(a.trucks.size()), unsigned(b.trucks.size()));
    for (unsigned t = 0; t < a.trucks.size(); ++t) {
        if (!(a.trucks[t] == b.trucks[t])) return Format("truck %u differs", t);
    }
    return "";
}

std::string CompareTurn(const GameData& a, const GameData& b) {
    if (a.currentPlayer != b.currentPlayer) return Format("current player %d against %d", a.currentPlayer, b.currentPlayer);
    if (a.players.size() != b.players.size()) return Format("%u players against %u", unsigned(a.players.size()), unsigned(b.players.size()));
    for (unsigned p = 0; p < a.players.size(); ++p) {
        if (a.players[p].inRound != b.players[p].inRound) return Format("seat %u: in the round differs", p);
    }
    return CompareTrucks(a, b);
}

std::string CompareZoo(unsigned seat, const Player& a, const Player& b) {
    if (a.coins != b.coins) return Format("seat %u: %d coins against %d", seat, a.coins, b.coins);
    if (a.zooData.barn.pads != b.zooData.barn.pads) return Format("seat %u: the barns differ", seat);
    if (a.zooData.enclosures.size() != b.zooData.enclosures.size()) return Format("seat %u: enclosure counts differ", seat);
    for (unsigned e = 0; e < a.zooData.enclosures.size(); ++e) {
        const Enclosure& x = a.zooData.enclosures[e];
        const Enclosure& y = b.zooData.enclosures[e];
        if (x.active != y.active || x.coinsGiven != y.coinsGiven) return Format("seat %u, enclosure %u: flags differ", seat, e);
        if (!SameSlots(x.animalSlots, y.animalSlots)) return Format("seat %u, enclosure %u: animal slots differ", seat, e);
        if (!SameSlots(x.marketplaceSlots, y.marketplaceSlots)) return Format("seat %u, enclosure %u: stall slots differ", seat, e);
    }
    return "";
}

std::string CheckEnclosure(unsigned seat, unsigned e, const Enclosure& enclosure) {
    ANIMAL_TYPE species = ANIMAL_TYPE_NONE;
    for (unsigned s = 0; s < enclosure.animalSlots.size(); ++s) {
        const EnclosureSlot& slot = enclosure.animalSlots[s];
        if (!slot.IsUsed()) continue;
        const Pad& pad = *slot.GetPad();
        if (!pad.IsAnimal()) return Format("seat %u, enclosure %u: animal slot %u holds a pad of kind %d", seat, e, s, pad.type);
        if (species != ANIMAL_TYPE_NONE && pad.animalType != species)
            return Format("seat %u, enclosure %u holds species %d and %d", seat, e, species, pad.animalType);
        species = pad.animalType;
    }
    if (!enclosure.IsActive() && species != ANIMAL_TYPE_NONE) return Format("seat %u: the inactive enclosure %u holds animals", seat, e);
    for (unsigned s = 0; s < enclosure.marketplaceSlots.size(); ++s) {
        const EnclosureSlot& slot = enclosure.marketplaceSlots[s];
        if (slot.IsUsed() && !slot.GetPad()->IsMarketplace())
            return Format("seat %u, enclosure %u: stall slot %u holds a pad of kind %d", seat, e, s, slot.GetPad()->type);
    }
    return "";
}

// The animal slot a placement names must be free in an enclosure that takes the animal.
std::string CheckAnimalPlacement(const Player& seat, const Pad& pad, short enclosure, short slot) {
    const Enclosure* target = seat.zooData.GetEnclosure(enclosure);
    if (!target) return Format("names enclosure %d, which the zoo lacks", enclosure);
    const EnclosureSlot* place = target->GetAnimalSlot(slot);
    if (!place) return Format("names animal slot %d of enclosure %d, which it lacks", slot, enclosure);
    if (place->IsUsed()) return Format("names the used animal slot %d of enclosure %d", slot, enclosure);
    if (!ZooRules::TakesAnimal(*target, pad)) return Format("puts species %d into enclosure %d, which refuses it", pad.animalType, enclosure);
    return "";
}

std::string CheckPlacement(const Player& seat, const Pad& pad, short enclosure, short slot) {
    if (enclosure == -1) return "";
    if (pad.IsAnimal()) return CheckAnimalPlacement(seat, pad, enclosure, slot);
    if (pad.IsMarketplace()) {
        const Enclosure* target = seat.zooData.GetEnclosure(enclosure);
        if (!target || !target->IsActive() || target->MarketplaceSlotsFull())
            return Format("puts a stall into enclosure %d, which has no free stall slot", enclosure);
        return "";
    }
    return Format("places a pad of kind %d", pad.type);
}

std::string NeedCoins(const Player& seat, unsigned short cost) {
    return seat.coins < cost ? Format("costs %d coins, the seat holds %d", cost, seat.coins) : "";
}

std::string CheckSwap(const Player& seat, const GMMASwap& swap) {
    if (!NeedCoins(seat, ZooRules::SWAP_COST).empty()) return NeedCoins(seat, ZooRules::SWAP_COST);
    if (swap.swapWithBarn) {
        const short index = swap.selectedEncID1 != -1 ? swap.selectedEncID1 : swap.selectedEncID2;
        const Enclosure* target = seat.zooData.GetEnclosure(index);
        if (!target || !target->IsActive()) return Format("swaps the barn with enclosure %d, which is not active", index);
        if (seat.zooData.barn.GetAnimalCount(swap.barnAnimalType) > target->GetAnimalSlotsCount())
            return Format("swaps more barn animals into enclosure %d than it holds", index);
        return "";
    }
    const Enclosure* a = seat.zooData.GetEnclosure(swap.selectedEncID1);
    const Enclosure* b = seat.zooData.GetEnclosure(swap.selectedEncID2);
    if (!a || !b || a == b || !a->IsActive() || !b->IsActive())
        return Format("swaps enclosures %d and %d, which are no active pair", swap.selectedEncID1, swap.selectedEncID2);
    if (a->GetAnimalCount() > b->GetAnimalSlotsCount() || b->GetAnimalCount() > a->GetAnimalSlotsCount())
        return Format("swaps enclosures %d and %d whose animals do not fit", swap.selectedEncID1, swap.selectedEncID2);
    return "";
}

std::string CheckBuy(GameData& before, const Player& buyer, const GMMABuy& buy) {
    if (!NeedCoins(buyer, ZooRules::BUY_COST).empty()) return NeedCoins(buyer, ZooRules::BUY_COST);
    const Player* seller = before.GetPlayer(buy.playerID);
    if (!seller || seller == &buyer) return Format("buys from seat %d", buy.playerID);
    const Pad* offered = seller->zooData.barn.GetPad(buy.barnItemID);
    if (!offered || !offered->IsAnimal()) return Format("buys barn item %d of seat %d, which is no animal", buy.barnItemID, buy.playerID);
    return CheckAnimalPlacement(buyer, *offered, static_cast<short>(buy.destEncID), static_cast<short>(buy.destSlotID));
}

std::string CheckMove(const Player& seat, const GMMAMove& move) {
    if (!NeedCoins(seat, ZooRules::MOVE_COST).empty()) return NeedCoins(seat, ZooRules::MOVE_COST);
    if (move.moveFromBarn) {
        const Pad* held = move.barnItemID >= 0 ? seat.zooData.barn.GetPad(static_cast<unsigned short>(move.barnItemID)) : nullptr;
        if (!held || !held->IsAnimal()) return Format("moves barn item %d, which is no animal", move.barnItemID);
        return CheckAnimalPlacement(seat, *held, move.destEncID, move.destSlotID);
    }
    if (move.moveMarketWithinZoo) {
        const Enclosure* from = seat.zooData.GetEnclosure(move.selectedEnc1);
        const Enclosure* to = seat.zooData.GetEnclosure(move.selectedEnc2);
        if (!from || !to || from == to || from->MarketplaceSlotsEmpty() || !to->IsActive() || to->MarketplaceSlotsFull())
            return Format("moves a stall from enclosure %d to %d, which cannot be done", move.selectedEnc1, move.selectedEnc2);
        return "";
    }
    return "moves nothing";
}

std::string CheckTruckMessage(GameData& before, unsigned id, unsigned short truck) {
    const Truck* target = before.GetTruck(truck);
    if (!target || !target->available) return Format("names truck %d, which is not on offer", truck);
    if (id == GameMessageID::PlacePad && target->IsFull()) return Format("puts a pad onto the full truck %d", truck);
    if (id == GameMessageID::GetTruck && target->IsEmpty()) return Format("takes the empty truck %d", truck);
    return "";
}

}  // namespace

std::string StateChecker::CompareClients(const GameData& table, const GameData& computer) {
    std::string difference = CompareTurn(table, computer);
    if (!difference.empty()) return difference;
    if (table.padsLeft != computer.padsLeft) return Format("%d pads left against %d", table.padsLeft, computer.padsLeft);
    for (unsigned p = 0; p < table.players.size(); ++p) {
        difference = CompareZoo(p, table.players[p], computer.players[p]);
        if (!difference.empty()) return difference;
    }
    return "";
}

std::string StateChecker::CompareWithServer(const GameData& server, unsigned short deckSize, const GameData& client) {
    if (deckSize != static_cast<unsigned short>(client.padsLeft))
        return Format("the deck holds %d pads, the client counts %d", deckSize, client.padsLeft);
    return CompareTurn(server, client);
}

std::string StateChecker::CheckZoos(const GameData& data) {
    for (unsigned p = 0; p < data.players.size(); ++p) {
        Player seat = data.players[p];
        for (unsigned e = 0; e < seat.zooData.enclosures.size(); ++e) {
            const std::string breach = CheckEnclosure(p, e, seat.zooData.enclosures[e]);
            if (!breach.empty()) return breach;
        }
        for (const Pad& pad : seat.zooData.barn.pads) {
            if (!pad.IsAnimal() && !pad.IsMarketplace()) return Format("seat %u: the barn holds a pad of kind %d", p, pad.type);
        }
        if (seat.coins >= kSanePurse) return Format("seat %u holds %d coins: the purse went below 0", p, seat.coins);
        const unsigned short points = seat.CalcVisitorPoints();
        if (points > MAX_VISITOR_POINTS) return Format("seat %u scores %d visitor points", p, points);
    }
    return "";
}

std::string StateChecker::CheckMessage(const GameMessage& message, GameData& before) {
    Player* seat = before.GetCurrentPlayer();
    if (!seat) return "";
    switch (message.GetID()) {
        case GameMessageID::DrawPad:
            return static_cast<const GMPadDrawn&>(message).pad.IsNone() ? "draws from an empty deck" : "";
        case GameMessageID::PlacePad:
        case GameMessageID::GetTruck:
            return CheckTruckMessage(before, message.GetID(), static_cast<const TGMData<unsigned short>&>(message).value);
        case GameMessageID::TruckSlotPlaced: {
            const GMTruckSlotPlaced& placed = static_cast<const GMTruckSlotPlaced&>(message);
            const Pad pad = before.GetPadFromTruck(static_cast<unsigned short>(before.selectedTruck), placed.truckSlotID);
            if (pad.IsNone() || pad.IsCoin()) return Format("places slot %d of the truck, which holds no pad to place", placed.truckSlotID);
            return CheckPlacement(*seat, pad, placed.destEncID, static_cast<short>(placed.destSlotID));
        }
        case GameMessageID::ChildBorn: {
            const Enclosure* parents = seat->zooData.GetEnclosure(static_cast<const GMChildBorn&>(message).encID);
            return parents && ZooRules::HasCouple(*parents) ? "" : "announces a birth without a couple";
        }
        case GameMessageID::ChildPlaced: {
            const GMChildPlaced& placed = static_cast<const GMChildPlaced&>(message);
            if (!placed.pad.IsAnimal() || !placed.pad.animalChild) return "places a young animal that is none";
            return CheckPlacement(*seat, placed.pad, placed.destEncID, static_cast<short>(placed.destSlotID));
        }
        case GameMessageID::MoneyActionExpand: {
            const Enclosure* extra = seat->zooData.GetEnclosure(ZooData::EXTRA_ENCLOSURE);
            if (!extra || extra->IsActive()) return "expands a zoo that is expanded";
            return NeedCoins(*seat, ZooRules::EXPAND_COST);
        }
        case GameMessageID::MoneyActionSwap:
            return CheckSwap(*seat, static_cast<const GMMASwap&>(message));
        case GameMessageID::MoneyActionBuy:
            return CheckBuy(before, *seat, static_cast<const GMMABuy&>(message));
        case GameMessageID::MoneyActionRelease: {
            const short item = static_cast<const GMMARelease&>(message).barnItemID;
            if (item < 0 || item >= seat->zooData.barn.GetPadCount()) return Format("releases barn item %d, which is not there", item);
            return NeedCoins(*seat, ZooRules::RELEASE_COST);
        }
        case GameMessageID::MoneyActionMove:
            return CheckMove(*seat, static_cast<const GMMAMove&>(message));
        default:
            return "";
    }
}

/*
 * Looks for faults in game states and answers with a text naming the first one found, or with an
 * empty text. The comparisons differ in reach: CompareClients covers turn, trucks, pads left and
 * zoos, CompareZoos the seat on turn and the zoos, CompareWithServer the turn, the trucks and the
 * deck size. CheckZoos needs no second state and tests one by itself. DescribeZoos judges nothing
 * and only writes the zoos out for reading.
 */
#include "StateChecker.h"

#include <cstdarg>
#include <cstdio>

#include "rules/GameData.h"
#include "MessageChecker.h"

namespace {

// A purse beyond this has wrapped below 0.
const unsigned kSanePurse = 1000;

// The attribute lets the compiler check the arguments against the format, which a variadic
// function cannot do itself.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char text[300];
    va_list args;
    va_start(args, format);
    // A longer text is cut to 299 characters and the closing null, never written past the buffer.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

// Position counts: the same pads in other slots are a difference. Sizes are compared first so that
// b[i] exists.
bool SameSlots(const std::vector<EnclosureSlot>& a, const std::vector<EnclosureSlot>& b) {
    if (a.size() != b.size()) return false;
    for (unsigned i = 0; i < a.size(); ++i) {
        if (!a[i].SameContent(b[i])) return false;
    }
    return true;
}

std::string CompareTrucks(const GameData& a, const GameData& b) {
    if (a.trucks.size() != b.trucks.size())
        return Format("%u trucks against %u", unsigned(a.trucks.size()), unsigned(b.trucks.size()));
    for (unsigned t = 0; t < a.trucks.size(); ++t) {
        if (!(a.trucks[t] == b.trucks[t])) return Format("truck %u differs", t);
    }
    return "";
}

// Besides finding differences, this proves that both sides have as many players; CompareClients
// relies on it when it indexes them afterwards.
std::string CompareTurn(const GameData& a, const GameData& b) {
    if (a.currentPlayer != b.currentPlayer)
        return Format("current player %d against %d", a.currentPlayer, b.currentPlayer);
    if (a.players.size() != b.players.size())
        return Format("%u players against %u", unsigned(a.players.size()), unsigned(b.players.size()));
    for (unsigned p = 0; p < a.players.size(); ++p) {
        if (a.players[p].inRound != b.players[p].inRound) return Format("seat %u: in the round differs", p);
    }
    return CompareTrucks(a, b);
}

// Goes from the coarse to the fine, and the enclosure counts must match before the loop reads both
// sides with one index.
std::string CompareZoo(unsigned seat, const Player& a, const Player& b) {
    if (a.coins != b.coins) return Format("seat %u: %d coins against %d", seat, a.coins, b.coins);
    if (a.zooData.barn.pads != b.zooData.barn.pads) return Format("seat %u: the barns differ", seat);
    if (a.zooData.enclosures.size() != b.zooData.enclosures.size())
        return Format("seat %u: enclosure counts differ", seat);
    for (unsigned e = 0; e < a.zooData.enclosures.size(); ++e) {
        const Enclosure& x = a.zooData.enclosures[e];
        const Enclosure& y = b.zooData.enclosures[e];
        if (x.active != y.active || x.coinsGiven != y.coinsGiven)
            return Format("seat %u, enclosure %u: flags differ", seat, e);
        if (!SameSlots(x.animalSlots, y.animalSlots))
            return Format("seat %u, enclosure %u: animal slots differ", seat, e);
        if (!SameSlots(x.marketplaceSlots, y.marketplaceSlots))
            return Format("seat %u, enclosure %u: stall slots differ", seat, e);
    }
    return "";
}

// Writes a pad in short form: a young female of species 4 becomes "4fy", a stall of type 2 "s2", a
// coin "c".
std::string DescribePad(const Pad& pad) {
    if (pad.IsAnimal()) {
        std::string text = std::to_string(pad.animalType);
        if (pad.animalGender == ANIMAL_GENDER_MALE) text += "m";
        if (pad.animalGender == ANIMAL_GENDER_FEMALE) text += "f";
        if (pad.animalChild) text += "y";
        return text;
    }
    if (pad.IsMarketplace()) return "s" + std::to_string(pad.marketplaceType);
    if (pad.IsCoin()) return "c";
    return "-";
}

std::string DescribeSlots(const std::vector<EnclosureSlot>& slots) {
    std::string text;
    for (const EnclosureSlot& slot : slots) {
        if (!text.empty()) text += " ";
        // An unused slot still gets its dash, so a pad's place can be counted off: "4m - 4fy" has
        // its second slot free.
        text += slot.IsUsed() ? DescribePad(*slot.GetPad()) : "-";
    }
    return text;
}

// Used animal slots must hold animals of one species, and stall slots only stalls. Empty slots are
// skipped.
std::string CheckEnclosure(unsigned seat, unsigned e, const Enclosure& enclosure) {
    ANIMAL_TYPE species = ANIMAL_TYPE_NONE;
    for (unsigned s = 0; s < enclosure.animalSlots.size(); ++s) {
        const EnclosureSlot& slot = enclosure.animalSlots[s];
        if (!slot.IsUsed()) continue;
        const Pad& pad = *slot.GetPad();
        if (!pad.IsAnimal())
            return Format("seat %u, enclosure %u: animal slot %u holds a pad of kind %d", seat, e, s, pad.type);
        if (species != ANIMAL_TYPE_NONE && pad.animalType != species)
            return Format("seat %u, enclosure %u holds species %d and %d", seat, e, species, pad.animalType);
        // Each animal is compared with the one before it, which is enough for the whole enclosure:
        // species 3, a gap and 3 pass, while 3, a gap and 5 are reported as "species 3 and 5".
        species = pad.animalType;
    }
    // After the loop, species is still ANIMAL_TYPE_NONE only if no animal was found, so it doubles
    // as the sign of an occupied enclosure.
    if (!enclosure.IsActive() && species != ANIMAL_TYPE_NONE)
        return Format("seat %u: the inactive enclosure %u holds animals", seat, e);
    for (unsigned s = 0; s < enclosure.marketplaceSlots.size(); ++s) {
        const EnclosureSlot& slot = enclosure.marketplaceSlots[s];
        if (slot.IsUsed() && !slot.GetPad()->IsMarketplace())
            return Format("seat %u, enclosure %u: stall slot %u holds a pad of kind %d", seat, e, s,
                          slot.GetPad()->type);
    }
    return "";
}

}  // namespace

std::string StateChecker::CompareClients(const GameData& table, const GameData& computer) {
    std::string difference = CompareTurn(table, computer);
    if (!difference.empty()) return difference;
    if (table.padsLeft != computer.padsLeft)
        return Format("%d pads left against %d", table.padsLeft, computer.padsLeft);
    // Safe to index both sides, as CompareTurn has already compared the number of players.
    for (unsigned p = 0; p < table.players.size(); ++p) {
        difference = CompareZoo(p, table.players[p], computer.players[p]);
        if (!difference.empty()) return difference;
    }
    return "";
}

// Leaves out trucks, rounds and pads left. It repeats the player count check because CompareTurn
// is not called here.
std::string StateChecker::CompareZoos(const GameData& a, const GameData& b) {
    if (a.currentPlayer != b.currentPlayer)
        return Format("current player %d against %d", a.currentPlayer, b.currentPlayer);
    if (a.players.size() != b.players.size())
        return Format("%u players against %u", unsigned(a.players.size()), unsigned(b.players.size()));
    for (unsigned p = 0; p < a.players.size(); ++p) {
        const std::string difference = CompareZoo(p, a.players[p], b.players[p]);
        if (!difference.empty()) return difference;
    }
    return "";
}

std::string StateChecker::CompareWithServer(const GameData& server, unsigned short deckSize, const GameData& client) {
    // Both counts are brought to the same unsigned type, so a client count of -1 would be compared
    // as 65535 rather than as a negative number.
    if (deckSize != static_cast<unsigned short>(client.padsLeft))
        return Format("the deck holds %d pads, the client counts %d", deckSize, client.padsLeft);
    return CompareTurn(server, client);
}

std::string StateChecker::CheckZoos(const GameData& data) {
    for (unsigned p = 0; p < data.players.size(); ++p) {
        // A copy, so CalcVisitorPoints works on this seat and not on the data being checked.
        Player seat = data.players[p];
        for (unsigned e = 0; e < seat.zooData.enclosures.size(); ++e) {
            const std::string breach = CheckEnclosure(p, e, seat.zooData.enclosures[e]);
            if (!breach.empty()) return breach;
        }
        for (const Pad& pad : seat.zooData.barn.pads) {
            if (!pad.IsAnimal() && !pad.IsMarketplace())
                return Format("seat %u: the barn holds a pad of kind %d", p, pad.type);
        }
        // A purse of 2 that pays 3 does not show as a small number: against this unsigned limit,
        // -1 too counts as a huge value and is caught.
        if (seat.coins >= kSanePurse) return Format("seat %u holds %d coins: the purse went below 0", p, seat.coins);
        const unsigned short points = seat.CalcVisitorPoints();
        if (points > MAX_VISITOR_POINTS) return Format("seat %u scores %d visitor points", p, points);
    }
    return "";
}

// The state has to be the one from before the message; once it is applied, the answer no longer
// tells whether it was legal.
std::string StateChecker::CheckMessage(const GameMessage& message, GameData& before) {
    return MessageChecker::Check(message, before);
}

std::string StateChecker::DescribeZoos(const GameData& data) {
    std::string text;
    for (unsigned p = 0; p < data.players.size(); ++p) {
        const Player& seat = data.players[p];
        text += Format("  seat %u, %d coins:", p, seat.coins);
        for (unsigned e = 0; e < seat.zooData.enclosures.size(); ++e) {
            const Enclosure& enclosure = seat.zooData.enclosures[e];
            const std::string slots =
                DescribeSlots(enclosure.animalSlots) + " | " + DescribeSlots(enclosure.marketplaceSlots);
            // Square brackets mark an active enclosure and round ones an inactive one, with
            // animals before the bar and stalls after it: " 0[4m - | s2]" or " 1(- - | -)". Each
            // enclosure is formatted alone, so the limit in Format applies to each and not to the
            // whole text.
            text += Format(enclosure.active ? " %u[%s]" : " %u(%s)", e, slots.c_str());
        }
        text += " barn[";
        for (unsigned i = 0; i < seat.zooData.barn.pads.size(); ++i)
            text += (i ? " " : "") + DescribePad(seat.zooData.barn.pads[i]);
        text += "]\n";
    }
    return text;
}

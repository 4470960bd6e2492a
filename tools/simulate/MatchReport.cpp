/*
 * Turns a finished match into a single JSON object. ToJsonLine ranks the players first, then has
 * PlayerToJson write each seat with its rank, and adds the pads left, the coin books and the move
 * counts. Enclosure slots and the barn both go through PadToJson, so a pad reads the same wherever
 * it lies. Visitor points are calculated on copies of the players, in Ranks and again in
 * PlayerToJson.
 */
#include "MatchReport.h"

#include <algorithm>
#include <sstream>

#include "rules/GameData.h"
#include "CoinLedger.h"
#include "ai/QAIMove.h"
#include "SimulatedMatch.h"

namespace {

// Indexed by the animal type's number, so the order must follow the enum up to
// ANIMAL_TYPE_KANGAROO, the highest index PadToJson lets through.
const char* const kSpecies[] = {"none",  "flamingo",   "camel", "leopard", "elephant",
                                "panda", "chimpanzee", "zebra", "kangaroo"};

struct MoveName {
    QAIMoveType type;
    const char* name;
};
// The names become JSON keys in this order; a move type without an entry here is left out of the
// report.
const MoveName kMoveNames[] = {{QAI_MOVE_DRAW_PAD, "draw"},  {QAI_MOVE_TAKE_TRUCK, "take"}, {QAI_MOVE_EXPAND, "expand"},
                               {QAI_MOVE_SWAP, "swap"},      {QAI_MOVE_MOVE, "move"},       {QAI_MOVE_BUY, "buy"},
                               {QAI_MOVE_RELEASE, "release"}};

// Empty slots are written as null rather than skipped, so a position in the array is the slot's
// index.
std::string Slots(const std::vector<EnclosureSlot>& slots) {
    std::string out = "[";
    for (unsigned i = 0; i < slots.size(); ++i) {
        if (i) out += ",";
        out += slots[i].IsUsed() ? MatchReport::PadToJson(*slots[i].GetPad()) : "null";
    }
    return out + "]";
}

}  // namespace

std::string MatchReport::PadToJson(const Pad& pad) {
    switch (pad.type) {
        case PAD_TYPE_ANIMAL: {
            // A type outside the table falls back to index 0, which keeps the lookup in bounds and
            // prints "none".
            const int species = pad.animalType >= 0 && pad.animalType <= ANIMAL_TYPE_KANGAROO ? pad.animalType : 0;
            std::string name = std::string("\"") + kSpecies[species];
            if (pad.animalGender == ANIMAL_GENDER_MALE) name += "/m";
            if (pad.animalGender == ANIMAL_GENDER_FEMALE) name += "/f";
            if (pad.animalChild) name += "/young";
            return name + "\"";
        }
        case PAD_TYPE_MARKETPLACE: return "\"stall" + std::to_string(pad.marketplaceType) + "\"";
        case PAD_TYPE_COIN: return "\"coin\"";
        default: return "null";
    }
}

// Sorts the seats from best to worst and then inverts that order, so the result is indexed by
// seat. With points 10, 12, 12 and coins 3, 1, 2, the sorted seats are 2, 1, 0 and the ranks come
// out as 3, 2, 1.
std::vector<unsigned> MatchReport::Ranks(GameData& data) {
    struct Standing {
        unsigned index;
        unsigned short points;
        unsigned short coins;
        int character;
    };
    std::vector<Standing> standings;
    for (unsigned i = 0; i < data.players.size(); ++i) {
        // The copy takes whatever CalcVisitorPoints may write to the player's own fields, so that
        // ranking does not alter the match's data.
        Player scored = data.players[i];
        standings.push_back(Standing{i, scored.CalcVisitorPoints(), scored.coins, scored.character});
    }
    std::sort(standings.begin(), standings.end(), [](const Standing& a, const Standing& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.coins != b.coins) return a.coins > b.coins;
        return a.character > b.character;
    });
    std::vector<unsigned> ranks(data.players.size(), 0);
    for (unsigned place = 0; place < standings.size(); ++place) ranks[standings[place].index] = place + 1;
    return ranks;
}

std::string MatchReport::PlayerToJson(Player& player, unsigned rank) {
    std::ostringstream out;
    out << "{\"character\":" << static_cast<int>(player.character) << ",\"enclosures\":[";
    for (unsigned e = 0; e < player.zooData.enclosures.size(); ++e) {
        const Enclosure& enclosure = player.zooData.enclosures[e];
        if (e) out << ",";
        out << "{\"active\":" << (enclosure.IsActive() ? "true" : "false")
            << ",\"animals\":" << Slots(enclosure.animalSlots) << ",\"stalls\":" << Slots(enclosure.marketplaceSlots)
            << "}";
    }
    out << "],\"barn\":[";
    for (unsigned i = 0; i < player.zooData.barn.pads.size(); ++i)
        out << (i ? "," : "") << PadToJson(player.zooData.barn.pads[i]);
    Player scored = player;
    out << "],\"coins\":" << player.coins << ",\"visitorPoints\":" << scored.CalcVisitorPoints() << ",\"rank\":" << rank
        << "}";
    return out.str();
}

std::string MatchReport::ToJsonLine(SimulatedMatch& match) {
    GameData& data = match.GetFinalData();
    const std::vector<unsigned> ranks = Ranks(data);
    std::ostringstream out;
    out << "{\"seed\":" << match.GetOptions().seed << ",\"players\":" << match.GetOptions().players << ",\"seats\":[";
    for (unsigned i = 0; i < data.players.size(); ++i) out << (i ? "," : "") << PlayerToJson(data.players[i], ranks[i]);
    out << "],\"padsLeft\":" << data.padsLeft << ",\"endReason\":\"" << match.GetEndReason() << "\"";
    const CoinLedger& coins = match.GetCoinLedger();
    out << ",\"coinBooks\":{\"trucks\":" << coins.GetTruckCoins() << ",\"fullEnclosures\":" << coins.GetEnclosureCoins()
        << ",\"prices\":" << coins.GetPricesPaid() << "}";
    out << ",\"moves\":{";
    for (unsigned i = 0; i < sizeof(kMoveNames) / sizeof(kMoveNames[0]); ++i)
        out << (i ? "," : "") << "\"" << kMoveNames[i].name << "\":" << match.GetMoveCount(kMoveNames[i].type);
    out << "}}";
    return out.str();
}

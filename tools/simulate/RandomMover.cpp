/*
 * Chooses one move for a seat by chance. Move gathers candidates freely, illegal ones included,
 * from the trucks, the engine's five money action builders and two extra kinds built here, then
 * lets each move's own Check sort them. For a take, the pads are placed one by one in a copy of
 * the player, so the whole plan is ready before the move is built. The moves are heap objects that
 * Move owns and deletes, played or not.
 */
#include "RandomMover.h"

#include <vector>

#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "core/KEORandom.h"
#include "ai/QAI.h"
#include "ai/QAIDrawPadMove.h"
#include "ai/QAIMAMoveMove.h"
#include "ai/QAIMASwapMove.h"
#include "ai/QAIPlayer.h"
#include "ai/QAITakeTruckMove.h"
#include "rules/ZooRules.h"

namespace {

// Every place the pad could go, the barn included; the pad is then put there in the copy, so
// the next pad of the truck sees it.
QAIPadPlacing PlaceAtRandom(Player& seat, const Pad& pad, unsigned short truckSlot) {
    // The barn comes first, so the list is never empty and the draw below has at least one place
    // to pick.
    std::vector<QAIPadPlacing> places(1, QAIPadPlacing(truckSlot, -1, -1));
    for (unsigned e = 0; e < seat.zooData.enclosures.size(); ++e) {
        const Enclosure& enclosure = seat.zooData.enclosures[e];
        if (pad.IsAnimal() && ZooRules::TakesAnimal(enclosure, pad)) {
            // Each free slot is a place of its own: with three free slots in one enclosure and no
            // other enclosure open to the pad, the barn's chance is one in four.
            for (unsigned s = 0; s < enclosure.animalSlots.size(); ++s) {
                if (!enclosure.animalSlots[s].IsUsed()) places.push_back(QAIPadPlacing(truckSlot, short(e), short(s)));
            }
        } else if (pad.IsMarketplace() && enclosure.IsActive() && !enclosure.MarketplaceSlotsFull()) {
            places.push_back(QAIPadPlacing(truckSlot, short(e), enclosure.GetNextFreeMarketplaceSlotID()));
        }
    }
    const QAIPadPlacing chosen = places[static_cast<unsigned>(KEO_Random(0, static_cast<int>(places.size()) - 1))];
    ZooRules::PlacePad(seat, pad, chosen.enclosure, chosen.slot);
    return chosen;
}

QAIMove* TakeAtRandom(QAIClient* client, unsigned short seatIndex, GameData& data, unsigned short truck) {
    Player planned = data.players[seatIndex];
    std::vector<QAIPadPlacing> placings;
    for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) {
        const Pad& pad = data.trucks[truck].pads[slot];
        // Coins and empty slots get no placing.
        if (pad.IsAnimal() || pad.IsMarketplace()) placings.push_back(PlaceAtRandom(planned, pad, slot));
    }
    return KEONEW QAITakeTruckMove(client, seatIndex, truck, placings);
}

// The pairs are made without looking at the rules: 3 enclosures and 2 species in the barn give 6
// swaps and 9 stall moves, even those from an enclosure to itself. Check in Move drops the illegal
// ones.
void AddMoneyActionsTheEngineNeverMakes(std::vector<QAIMove*>& moves, QAIClient* client, unsigned short seatIndex,
                                        GameData& data) {
    const Player& seat = data.players[seatIndex];
    const short enclosures = static_cast<short>(seat.zooData.enclosures.size());
    for (short e = 0; e < enclosures; ++e) {
        for (ANIMAL_TYPE species : seat.zooData.barn.GetAnimalTypes())
            moves.push_back(KEONEW QAIMASwapMove(client, seatIndex, e, -1, species, true));
        for (short to = 0; to < enclosures; ++to)
            moves.push_back(KEONEW QAIMAMoveMove(client, seatIndex, to, -1, -1, e, PAD_TYPE_MARKETPLACE));
    }
}

}  // namespace

bool RandomMover::Move(QAI& engine, QAIClient* client, unsigned short seatIndex, GameData& data) {
    QAIPlayer* record = engine.GetPlayer(static_cast<short>(seatIndex));
    // Must stay ahead of the first KEONEW, so nothing leaks, and of data.players[seatIndex], which
    // is read further down without a range check.
    if (!record || seatIndex >= data.players.size()) return false;
    std::vector<QAIMove*> moves;
    for (unsigned short t = 0; t < data.trucks.size(); ++t) {
        moves.push_back(KEONEW QAIDrawPadMove(client, seatIndex, Pad(), t));
        if (data.trucks[t].available && !data.trucks[t].IsEmpty())
            moves.push_back(TakeAtRandom(client, seatIndex, data, t));
    }
    engine.CreateMAExpandMoves(moves, record, data);
    engine.CreateMASwapMoves(moves, record, data);
    engine.CreateMAMoveMoves(moves, record, data);
    engine.CreateMABuyMoves(moves, record, data);
    engine.CreateMASellMoves(moves, record, data);
    AddMoneyActionsTheEngineNeverMakes(moves, client, seatIndex, data);

    // A rejected move is deleted at once while its pointer stays in moves, so only legal may be
    // used after this loop.
    std::vector<QAIMove*> legal;
    for (QAIMove* move : moves) {
        if (move->Check(data))
            legal.push_back(move);
        else
            delete move;
    }
    if (legal.empty()) return false;
    legal[static_cast<unsigned>(KEO_Random(0, static_cast<int>(legal.size()) - 1))]->Execute();
    for (QAIMove* move : legal) delete move;
    return true;
}

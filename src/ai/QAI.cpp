/*
 * Chooses and sends a computer seat's move. Decide works in stages, money actions first, then
 * trucks to take, then drawing a pad, and a later stage displaces the current choice only with a
 * higher score or when there is none yet. Scoring applies a move to get a second game state and
 * asks goals what that state is worth. Truck placings come from a search that stores its result in
 * the seat's record, so a truck must be evaluated before its placings or score are read.
 * Initialize has to run first, since Decide does nothing for a seat without a record.
 */
#include "ai/QAI.h"

#include "rules/Deck.h"
#include "rules/GameServer.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "ai/QAICleanBarnGoal.h"
#include "ai/QAIClient.h"
#include "ai/QAICollectCoinsGoal.h"
#include "ai/QAIDrawPadMove.h"
#include "ai/QAIFillEnclosureGoal.h"
#include "ai/QAIGoal.h"
#include "ai/QAIHelper.h"
#include "ai/QAIHopefulDrawGoal.h"
#include "ai/QAIMABuyMove.h"
#include "ai/QAIMAExpandMove.h"
#include "ai/QAIMAMoveMove.h"
#include "ai/QAIMASellMove.h"
#include "ai/QAIMASwapMove.h"
#include "ai/QAIMove.h"
#include "ai/QAIPlacingSearch.h"
#include "ai/QAIPlayer.h"
#include "ai/QAISecureEnclosure4Goal.h"
#include "ai/QAISecureEnclosure5Goal.h"
#include "ai/QAISecureEnclosure6Goal.h"
#include "ai/QAISecureEnclosureExtraGoal.h"
#include "ai/QAIStatistics.h"
#include "ai/QAITakeTruckMove.h"
#include "rules/ZooRules.h"

// An evaluatedTruck of -1 means that no truck is being evaluated.
QAI::QAI(QAIClient* owner) : client(owner), evaluatedTruck(-1) {}

// Records and goals are owned here and deleted; the client is only borrowed.
QAI::~QAI() {
    DeleteRecords();
    DeleteGoals(standingGoals);
    DeleteGoals(truckMoveGoals);
    DeleteGoals(hopefulDrawGoals);
    DeleteGoals(drawMoveGoals);
}

void QAI::DeleteRecords() {
    for (QAIPlayer* record : players) delete record;
    players.clear();
}

void QAI::DeleteGoals(std::vector<QAIGoal*>& goals) {
    for (QAIGoal* goal : goals) delete goal;
    // Emptied as well as deleted, so a later call from Initialize or the destructor cannot delete
    // the same goals twice.
    goals.clear();
}

void QAI::DeleteMoves(std::vector<QAIMove*>& moves) {
    for (QAIMove* move : moves) delete move;
    moves.clear();
}

void QAI::Initialize(GameData& data) {
    // A second start would otherwise leave the first match's records and goals behind.
    DeleteRecords();
    DeleteGoals(standingGoals);
    DeleteGoals(hopefulDrawGoals);
    // Records are added in seat order, so a record's position equals its player id. GetPlayer
    // relies on this when it indexes by seat.
    for (unsigned short i = 0; i < data.playerCount; ++i) players.push_back(KEONEW QAIPlayer(i));
    QAIStatistics::SharedStatistics()->Initialize(data.playerCount);

    standingGoals.push_back(KEONEW QAIFillEnclosureGoal(ENC_TYPE_FOUR_SLOTS, 1.3f));
    standingGoals.push_back(KEONEW QAIFillEnclosureGoal(ENC_TYPE_FIVE_SLOTS, 1.2f));
    standingGoals.push_back(KEONEW QAIFillEnclosureGoal(ENC_TYPE_SIX_SLOTS, 1.0f));
    standingGoals.push_back(KEONEW QAIFillEnclosureGoal(ENC_TYPE_EXTRA, 1.2f));
    standingGoals.push_back(KEONEW QAISecureEnclosure4Goal());
    standingGoals.push_back(KEONEW QAISecureEnclosure5Goal());
    standingGoals.push_back(KEONEW QAISecureEnclosure6Goal());
    standingGoals.push_back(KEONEW QAISecureEnclosureExtraGoal());
    standingGoals.push_back(KEONEW QAICollectCoinsGoal());
    standingGoals.push_back(KEONEW QAICleanBarnGoal());

    // Kept apart from the standing goals because Decide scores this list alone, to weigh drawing
    // in general against the best move found so far.
    hopefulDrawGoals.push_back(KEONEW QAIHopefulDrawGoal());
    evaluatedTruck = -1;
}

void QAI::Reset() {
    for (QAIPlayer* record : players) record->Clear();
}

QAIPlayer* QAI::GetPlayer(short index) const {
    if (index < 0 || index >= static_cast<short>(players.size())) return nullptr;
    return players[static_cast<unsigned>(index)];
}

// --- scoring -----------------------------------------------------------------------------------

float QAI::EvaluatePad(const Pad& pad, QAIPlayer* record, GameData& data) {
    Player* seat = record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
    if (!seat) return 0.0f;
    const ZooData& zoo = seat->zooData;
    switch (pad.type) {
        case PAD_TYPE_ANIMAL: {
            bool someEmpty = false;
            // The first enclosure that already holds the species settles the result: 2 with room
            // left, 0 when full. An empty enclosure seen earlier is only remembered, so it counts
            // for 1 only if no enclosure holds the species.
            for (const Enclosure& enclosure : zoo.enclosures) {
                if (!enclosure.AnimalSlotsEmpty() && enclosure.GetAnimalType() == pad.animalType)
                    return enclosure.AnimalSlotsFull() ? 0.0f : 2.0f;
                someEmpty = someEmpty || enclosure.AnimalSlotsEmpty();
            }
            if (someEmpty) return 1.0f;
            // Just the barn remains. A type the barn already holds costs 1, a type new to it costs
            // 2.
            return zoo.barn.HasType(pad) ? -1.0f : -2.0f;
        }
        case PAD_TYPE_MARKETPLACE:
            // A free marketplace slot is worth more with more players: 0.1 * 3 + 0.5 gives 0.8 for
            // three, and five players give 1.0.
            if (QAIHelper::ZOO_FreeMarketplaceSlots(*seat)) return static_cast<float>(0.1 * data.playerCount + 0.5);
            return zoo.barn.HasType(pad) ? -1.0f : -2.0f;
        case PAD_TYPE_COIN: return 1.0f;
        default: return 0.0f;
    }
}

float QAI::EvaluateState(std::vector<QAIGoal*>& goals, QAIPlayer* record, GameData& data) {
    float value = NOT_EVALUATED;
    for (QAIGoal* goal : goals) {
        // Score is read only after Evaluate has accepted the state; a goal that does not apply
        // adds nothing.
        if (!goal || !goal->Evaluate(this, record, data)) continue;
        const float contribution = goal->Score() * goal->Priority();
        // The first contribution replaces the marker instead of being added to it. Contributions
        // of 2.0 and 1.5 thus give 3.5, not -996.5, and a true sum of 0 stays distinct from no
        // goal applying.
        if (value == NOT_EVALUATED)
            value = contribution;
        else
            value += contribution;
    }
    return value;
}

float QAI::EvaluateDelta(std::vector<QAIGoal*>& goals, QAIPlayer* record, GameData& before, GameData& after) {
    float sum = 0.0f;
    for (QAIGoal* goal : goals) {
        if (!goal) continue;
        // Score takes no game state, so the value for before must be taken before the same goal is
        // evaluated on after. A goal that applies only afterwards, with score 2 and priority 1.2,
        // adds 2.4; one that stops applying subtracts its former value.
        const float was = goal->Evaluate(this, record, before) ? goal->Score() * goal->Priority() : 0.0f;
        const float is = goal->Evaluate(this, record, after) ? goal->Score() * goal->Priority() : 0.0f;
        sum += is - was;
    }
    return sum;
}

float QAI::EvaluateMove(QAIMove* move, QAIPlayer* record, GameData& data) {
    if (!move) return NOT_EVALUATED;
    std::vector<QAIGoal*> ownGoals;
    // The move creates these goals for this one evaluation, and they are deleted below once the
    // state has been scored.
    move->CreateGoals(ownGoals);
    GameData after = move->Apply(data);
    const float value = EvaluateState(ownGoals, record, after);
    DeleteGoals(ownGoals);
    return value;
}

float QAI::EvaluateMove(QAIMove* move, std::vector<QAIGoal*>& goals, QAIPlayer* record, GameData& data) {
    if (!move) return NOT_EVALUATED;
    std::vector<QAIGoal*> ownGoals;
    move->CreateGoals(ownGoals);
    GameData after = move->Apply(data);
    // When none of the move's own goals applies, the second term is -1000 and the sum stays near
    // it. A change of 2 then gives -998, which still beats NOT_EVALUATED in KeepBest, while a
    // change of 0 gives exactly -1000 and does not.
    const float value = EvaluateDelta(goals, record, data, after) + EvaluateState(ownGoals, record, after);
    DeleteGoals(ownGoals);
    return value;
}

namespace {

// The two ways of scoring share the choice of the best: strictly better replaces, ties keep the
// earlier move; every move not kept is deleted.
template <typename Score>
float KeepBest(std::vector<QAIMove*>& moves, GameData& data, QAIMove** best, Score score) {
    // Together with the strict comparison below, this start value means that a move scoring
    // exactly NOT_EVALUATED is deleted, so best can stay untouched even when legal moves were
    // given.
    float bestValue = QAI::NOT_EVALUATED;
    for (QAIMove* move : moves) {
        if (!move) continue;
        // Illegal moves are dropped before scoring, so the Create functions may offer candidates
        // without testing every rule themselves.
        if (!move->Check(data)) {
            delete move;
            continue;
        }
        const float value = score(move);
        if (value > bestValue) {
            if (best) {
                // The previous holder is deleted before it is replaced, so the caller must pass a
                // pointer that is null or owns a live move.
                delete *best;
                *best = move;
            } else {
                delete move;
            }
            bestValue = value;
        } else {
            delete move;
        }
    }
    moves.clear();
    return bestValue;
}

}  // namespace

// The vector is a copy but the moves in it are not: after the call, the caller's own vector still
// points at deleted moves and at the one kept, and must be cleared without deleting.
float QAI::EvaluateMoves(std::vector<QAIMove*> moves, QAIPlayer* record, GameData& data, QAIMove** best) {
    return KeepBest(moves, data, best, [&](QAIMove* move) { return EvaluateMove(move, record, data); });
}

float QAI::EvaluateMoves(std::vector<QAIMove*> moves, std::vector<QAIGoal*>& goals, QAIPlayer* record, GameData& data,
                         QAIMove** best) {
    return KeepBest(moves, data, best, [&](QAIMove* move) { return EvaluateMove(move, goals, record, data); });
}

// --- the decision ------------------------------------------------------------------------------

void QAI::Decide(short player, GameData& data) {
    if (player < 0 || player >= static_cast<short>(data.playerCount)) return;
    QAIPlayer* record = GetPlayer(player);
    Player* seat = data.GetPlayer(player);
    // A seat that has left the round sends nothing, not even an emergency move.
    if (!record || !seat || !seat->inRound) return;

    float best = NOT_EVALUATED;
    QAIMove* chosen = nullptr;
    std::vector<QAIMove*> candidates;

    // Without coins the money actions are skipped altogether. Swaps and moves are offered from the
    // first coin on, expanding needs its own cost, and selling shares the threshold for buying.
    if (seat->coins != 0) {
        if (seat->coins >= ZooRules::EXPAND_COST) CreateMAExpandMoves(candidates, record, data);
        CreateMASwapMoves(candidates, record, data);
        CreateMAMoveMoves(candidates, record, data);
        if (seat->coins >= ZooRules::BUY_COST) {
            CreateMABuyMoves(candidates, record, data);
            CreateMASellMoves(candidates, record, data);
        }
        // chosen stays null when no money action scored above NOT_EVALUATED.
        best = EvaluateMoves(candidates, record, data, &chosen);
        candidates.clear();
    }

    QAIMove* truckMove = nullptr;
    CreateTakeTruckMoves(candidates, record, data);
    const float truckValue = EvaluateMoves(candidates, truckMoveGoals, record, data, &truckMove);
    candidates.clear();
    DeleteGoals(truckMoveGoals);
    // A tie keeps the money action: with 1.5 on both sides the truck move is deleted. With no
    // money action chosen, the truck move is taken over whatever its score, and it may itself be
    // null.
    if (truckValue > best || !chosen) {
        best = truckValue;
        delete chosen;
        chosen = truckMove;
    } else {
        delete truckMove;
    }

    // Draw candidates are built with the pad on top of the deck. Clearing first makes sure that no
    // pad from an earlier decision is used when the deck cannot be reached.
    nextPad.Clear();
    if (client && client->GetServer() && client->GetServer()->GetDeck())
        nextPad = client->GetServer()->GetDeck()->Peek();

    CreateDrawPadMoves(candidates, record, data);
    if (!candidates.empty()) {
        // Drawing competes as a single option. This one score decides whether to draw at all, and
        // the truck to draw onto is picked only afterwards.
        const float hope = EvaluateState(hopefulDrawGoals, record, data);
        if (hope > best || !chosen) {
            delete chosen;
            // Must be null here, because KeepBest deletes whatever it finds in best and this move
            // is already gone. If no draw is kept either, chosen remains null and the emergency
            // move follows.
            chosen = nullptr;
            // The returned score is not needed: the draws compete only with each other at this
            // point.
            EvaluateMoves(candidates, drawMoveGoals, record, data, &chosen);
            DeleteGoals(drawMoveGoals);
        } else {
            // These moves never went through KeepBest, which would have deleted them, so they are
            // deleted here.
            DeleteMoves(candidates);
        }
        candidates.clear();
    }
    nextPad.Clear();

    if (chosen) {
        chosen->Execute();
        delete chosen;
    } else {
        DoEmergencyMove(record, data);
    }
}

void QAI::DoEmergencyMove(QAIPlayer* record, GameData& data) {
    if (!record) return;
    float bestValue = NOT_EVALUATED;
    short bestTruck = -1;
    std::vector<QAIPadPlacing> bestPlacings;
    for (unsigned t = 0; t < data.trucks.size(); ++t) {
        std::vector<QAIPadPlacing> placings;
        if (!FreshTruckPlacings(record, data, t, placings)) continue;
        // Reads the score that the evaluation inside FreshTruckPlacings has just stored, so the
        // two calls cannot change places.
        const float value = record->GetTruckScore(static_cast<short>(t));
        // Unlike KeepBest, ties go to the later truck: scores of 1.0 and 1.0 pick the second. The
        // >= also lets a truck at exactly NOT_EVALUATED through if it has placings. Trucks without
        // placings are left to the fallback.
        if (value >= bestValue && !placings.empty()) {
            bestValue = value;
            bestTruck = static_cast<short>(t);
            bestPlacings = placings;
        }
    }
    if (bestTruck != -1) {
        QAITakeTruckMove move(client, record->GetPlayerID(), static_cast<unsigned short>(bestTruck), bestPlacings);
        move.Execute();
        return;
    }
    if (!DoFallbackMove(record, data))
        KEO_LOG_ERROR("Seat %d has no legal move: no pad to draw and no truck to take.", record->GetPlayerID());
}

bool QAI::DoFallbackMove(QAIPlayer* record, GameData& data) {
    for (unsigned t = 0; t < data.trucks.size(); ++t) {
        QAIDrawPadMove draw(client, record->GetPlayerID(), nextPad, static_cast<unsigned short>(t));
        // Trucks are tried in index order and the first legal draw is sent, with no scoring.
        // Taking a truck is considered only when every draw has failed.
        if (!draw.Check(data)) continue;
        KEO_LOG_DEBUG("Seat %d draws onto truck %u: nothing better qualified.", record->GetPlayerID(), t);
        draw.Execute();
        return true;
    }
    for (unsigned t = 0; t < data.trucks.size(); ++t) {
        std::vector<QAIPadPlacing> placings;
        if (!FreshTruckPlacings(record, data, t, placings)) continue;
        // A truck of coins only has no placings at all.
        QAITakeTruckMove take(client, record->GetPlayerID(), static_cast<unsigned short>(t), placings);
        if (!take.Check(data)) continue;
        KEO_LOG_DEBUG("Seat %d takes truck %u: nothing better qualified.", record->GetPlayerID(), t);
        take.Execute();
        return true;
    }
    // Neither a draw nor a take passed, so nothing was sent and the caller logs it.
    return false;
}

bool QAI::FreshTruckPlacings(QAIPlayer* record, GameData& data, unsigned truck, std::vector<QAIPadPlacing>& placings) {
    const Truck& target = data.trucks[truck];
    // These are the conditions under which SearchTruck returns early and leaves the old evaluation
    // in the record. Testing them first ensures that the placings read below are from a new
    // search. The index must already be within the truck list.
    if (!target.available || target.IsEmpty()) return false;
    EvaluateTruck(record, data, static_cast<short>(truck));
    record->GetTruckPlacings(static_cast<short>(truck), placings);
    return true;
}

// --- candidates --------------------------------------------------------------------------------

void QAI::CreateMAExpandMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    Player* seat = record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
    if (!seat) return;
    const Enclosure* extra = QAIHelper::ZOO_EnclosureByType(*seat, ENC_TYPE_EXTRA);
    // At most one candidate, and none once the extra enclosure is active. The cost was checked by
    // Decide.
    if (extra && !extra->IsActive()) moves.push_back(KEONEW QAIMAExpandMove(client, record->GetPlayerID()));
}

void QAI::CreateMASwapMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    Player* seat = record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
    if (!seat) return;
    const std::vector<Enclosure>& enclosures = seat->zooData.enclosures;
    for (unsigned i = 0; i < enclosures.size(); ++i) {
        if (!enclosures[i].IsActive() || enclosures[i].AnimalSlotsEmpty()) continue;
        // Starting after i lists each pair once and never pairs an enclosure with itself: occupied
        // enclosures 0, 1 and 2 give 0-1, 0-2 and 1-2.
        for (unsigned j = i + 1; j < enclosures.size(); ++j) {
            if (!enclosures[j].IsActive() || enclosures[j].AnimalSlotsEmpty()) continue;
            moves.push_back(KEONEW QAIMASwapMove(client, record->GetPlayerID(), static_cast<short>(i),
                                                 static_cast<short>(j), ANIMAL_TYPE_NONE, false));
        }
    }
}

void QAI::CreateMAMoveMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    Player* seat = record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
    if (!seat) return;
    Barn& barn = seat->zooData.barn;
    for (unsigned short item = 0; item < barn.GetPadCount(); ++item) {
        const Pad pad = *barn.GetPad(item);
        if (!pad.IsAnimal()) continue;
        for (unsigned e = 0; e < seat->zooData.enclosures.size(); ++e) {
            Enclosure& enclosure = seat->zooData.enclosures[e];
            // A barn animal is offered only to enclosures that already hold its species, never to
            // an empty one. Whether there is room is not tested here; legality is left to the
            // move's Check.
            if (enclosure.AnimalSlotsEmpty() || enclosure.GetAnimalType() != pad.animalType) continue;
            moves.push_back(KEONEW QAIMAMoveMove(client, record->GetPlayerID(), static_cast<short>(e),
                                                 enclosure.GetRandomAnimalSlotID(), static_cast<short>(item), -1,
                                                 PAD_TYPE_ANIMAL));
        }
    }
}

void QAI::CreateMABuyMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    Player* seat = record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
    if (!seat) return;
    for (unsigned e = 0; e < seat->zooData.enclosures.size(); ++e) {
        Enclosure& enclosure = seat->zooData.enclosures[e];
        const ANIMAL_TYPE species = enclosure.GetAnimalType();
        // Purchases are driven by the buyer's enclosures, so one without a species produces no
        // candidates.
        if (species == ANIMAL_TYPE_NONE) continue;
        for (QAIPlayer* other : players) {
            // The seat's own barn is not a source to buy from.
            if (!other || other == record) continue;
            const Player* seller = data.GetPlayer(other->GetPlayerID());
            if (!seller || !seller->zooData.barn.HasAnimalType(species)) continue;
            unsigned short first = 0;
            unsigned short end = 0;
            seller->zooData.barn.GetBarnItemRange(species, first, end);
            // The range excludes its end: first 2 and end 4 offer items 2 and 3, each as a
            // separate move.
            for (unsigned short item = first; item < end; ++item)
                moves.push_back(KEONEW QAIMABuyMove(client, record->GetPlayerID(),
                                                    static_cast<short>(other->GetPlayerID()), static_cast<short>(item),
                                                    static_cast<short>(e), enclosure.GetRandomAnimalSlotID()));
        }
    }
}

void QAI::CreateMASellMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    Player* seat = record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
    if (!seat) return;
    // Every pad in the barn is offered, whatever its type.
    for (unsigned short item = 0; item < seat->zooData.barn.GetPadCount(); ++item)
        moves.push_back(KEONEW QAIMASellMove(client, record->GetPlayerID(), static_cast<short>(item)));
}

void QAI::CreateTakeTruckMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    if (!record) return;
    for (unsigned t = 0; t < data.trucks.size(); ++t) {
        const Truck& truck = data.trucks[t];
        if (!truck.available || truck.IsEmpty()) continue;
        // The search must run before the placings are read, as GetTruckPlacings returns what the
        // record holds.
        EvaluateTruck(record, data, static_cast<short>(t));
        std::vector<QAIPadPlacing> placings;
        record->GetTruckPlacings(static_cast<short>(t), placings);
        moves.push_back(
            KEONEW QAITakeTruckMove(client, record->GetPlayerID(), static_cast<unsigned short>(t), placings));
    }
}

void QAI::CreateDrawPadMoves(std::vector<QAIMove*>& moves, QAIPlayer* record, GameData& data) {
    if (!record) return;
    for (unsigned t = 0; t < data.trucks.size(); ++t) {
        const Truck& truck = data.trucks[t];
        // An empty truck is a valid target here, whereas taking skips it. All candidates share the
        // same nextPad, so they differ only in the truck.
        if (!truck.available || truck.IsFull()) continue;
        moves.push_back(KEONEW QAIDrawPadMove(client, record->GetPlayerID(), nextPad, static_cast<unsigned short>(t)));
    }
}

// --- truck evaluation and the placing search ---------------------------------------------------

void QAI::EvaluateUpdate(GameData& data, short truck) {
    evaluatedTruck = truck;
    // One snapshot serves the searches of all seats. It is taken even for an index outside the
    // truck list, for which no search runs.
    baseGameData = data;
    if (truck >= 0 && truck < static_cast<short>(data.trucks.size())) {
        for (QAIPlayer* record : players) SearchTruck(record, data, truck);
    }
    evaluatedTruck = -1;
}

void QAI::EvaluateTruck(QAIPlayer* record, GameData& data, short truck) {
    // Saved and put back so that a call made during another truck's evaluation leaves that index
    // as it was. Outside any evaluation, this restores -1.
    const int16_t outerTruck = evaluatedTruck;
    evaluatedTruck = truck;
    baseGameData = data;
    SearchTruck(record, data, truck);
    evaluatedTruck = outerTruck;
}

void QAI::SearchTruck(QAIPlayer* record, GameData& data, short truck) {
    const Truck* target = truck >= 0 ? data.GetTruck(truck) : nullptr;
    // Returning here leaves the record's earlier evaluation of the truck in place, since the reset
    // comes later.
    if (!record || !target || !target->available || target->IsEmpty()) return;
    std::deque<QAIPad> pads;
    for (unsigned short slot = 0; slot < Truck::SLOT_COUNT; ++slot) {
        const Pad& pad = *target->GetPad(slot);
        // Empty slots are skipped, so each pad carries its slot number: pads in slots 0 and 2
        // stand first and second in the queue but are still known as 0 and 2.
        if (!pad.IsNone()) pads.push_back(QAIPad(pad, static_cast<int16_t>(slot)));
    }
    std::vector<QAIPadPlacing> placings;
    // The search keeps the best placement in the record, so the old result has to be cleared
    // first; otherwise a higher score from an earlier zoo could outlast the new ones.
    record->ResetTruckEvaluation(truck);
    EvaluatePlacings(record, data, pads, placings);
}

void QAI::EvaluatePlacings(QAIPlayer* record, GameData& data, std::deque<QAIPad>& pads,
                           std::vector<QAIPadPlacing>& placings) {
    if (!record) return;
    // The search works from baseGameData and evaluatedTruck, so both must be set beforehand, as
    // EvaluateUpdate and EvaluateTruck do.
    QAIPlacingSearch search(*this, *record, standingGoals, baseGameData, searchGameData, evaluatedTruck);
    search.Run(data, pads, placings);
}

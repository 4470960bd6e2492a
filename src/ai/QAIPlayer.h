#ifndef QAIPLAYER_H
#define QAIPLAYER_H

#include <cstdint>
#include <vector>

#include "ai/QAIPadPlacing.h"

// The engine's record of one seat: for every truck, what taking it now would be worth to the
// seat and where its pads would go. Kept for human seats too, since goals weigh what a truck
// gives to the other players.
class QAIPlayer {
public:
    // A match has at most this many trucks, one per player.
    static const unsigned short TRUCK_COUNT = 5;

    explicit QAIPlayer(unsigned short id);

    // Every truck back to not evaluated.
    void Clear();
    unsigned short GetPlayerID() const { return playerID; }

    // QAI::NOT_EVALUATED for a truck that is not evaluated or does not exist.
    float GetTruckScore(short truck) const;
    void ResetTruckEvaluation(short truck);
    // Keeps the better placement: a strictly greater value replaces the stored one; an equal or
    // lower value only fills an empty placing list.
    void UpdateTruckEvaluation(short truck, float value, const std::vector<QAIPadPlacing>& placings);
    // Inserts the stored placings at the front of out; false for a truck that does not exist.
    bool GetTruckPlacings(short truck, std::vector<QAIPadPlacing>& out) const;

private:
    static bool IsTruckIndex(short truck) { return truck >= 0 && truck < TRUCK_COUNT; }

    uint16_t playerID;
    std::vector<float> truckValues;
    std::vector<std::vector<QAIPadPlacing>> truckPlacings;
};

#endif

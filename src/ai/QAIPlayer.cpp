/*
 * Keeps two parallel tables indexed by truck, one of values and one of placing lists, which the
 * constructor fills through Clear and which stay at TRUCK_COUNT entries. Updates keep the better
 * result seen so far, and the getters hand that result back. Since a value can only rise, a truck
 * must be reset before it is judged in a changed position.
 */
#include "ai/QAIPlayer.h"

#include "ai/QAI.h"

QAIPlayer::QAIPlayer(unsigned short id) : playerID(id) { Clear(); }

void QAIPlayer::Clear() {
    truckValues.assign(TRUCK_COUNT, QAI::NOT_EVALUATED);
    truckPlacings.assign(TRUCK_COUNT, std::vector<QAIPadPlacing>());
}

float QAIPlayer::GetTruckScore(short truck) const {
    return IsTruckIndex(truck) ? truckValues[static_cast<unsigned>(truck)] : QAI::NOT_EVALUATED;
}

void QAIPlayer::ResetTruckEvaluation(short truck) {
    if (!IsTruckIndex(truck)) return;
    truckValues[static_cast<unsigned>(truck)] = QAI::NOT_EVALUATED;
    truckPlacings[static_cast<unsigned>(truck)].clear();
}

void QAIPlayer::UpdateTruckEvaluation(short truck, float value, const std::vector<QAIPadPlacing>& placings) {
    if (!IsTruckIndex(truck)) return;
    float& stored = truckValues[static_cast<unsigned>(truck)];
    std::vector<QAIPadPlacing>& storedPlacings = truckPlacings[static_cast<unsigned>(truck)];
    // With 3.0 stored, an update of 2.0 changes nothing unless the stored list is empty; then the
    // new placings go in while the value stays 3.0.
    if (stored < value) {
        stored = value;
        storedPlacings = placings;
    } else if (storedPlacings.empty() && !placings.empty()) {
        storedPlacings = placings;
    }
}

bool QAIPlayer::GetTruckPlacings(short truck, std::vector<QAIPadPlacing>& out) const {
    if (!IsTruckIndex(truck)) return false;
    const std::vector<QAIPadPlacing>& stored = truckPlacings[static_cast<unsigned>(truck)];
    // Whatever out already holds stays behind the inserted placings, and true is returned even
    // when nothing is stored.
    out.insert(out.begin(), stored.begin(), stored.end());
    return true;
}

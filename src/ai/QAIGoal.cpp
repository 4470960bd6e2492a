/*
 * Supplies the default goal, which does not apply to any position, and the seat and truck lookups
 * that derived goals share.
 */
#include "ai/QAIGoal.h"

#include "rules/GameData.h"
#include "ai/QAIPlayer.h"

QAIGoal::QAIGoal() : priority(1.0f), score(0.0f) {}

QAIGoal::QAIGoal(float goalPriority) : priority(goalPriority), score(0.0f) {}

QAIGoal::~QAIGoal() {}

bool QAIGoal::Evaluate(QAI*, QAIPlayer*, GameData&) { return false; }

Player* QAIGoal::SeatOf(QAIPlayer* record, GameData& data) {
    return record ? data.GetPlayer(record->GetPlayerID()) : nullptr;
}

// Negative indexes stop here and do not reach GetTruck.
Truck* QAIGoal::TruckOf(GameData& data, short truck) { return truck < 0 ? nullptr : data.GetTruck(truck); }

/*
 * Decides whether a seat's enclosure of one type has a stall, with type, priority and activation
 * rule set by the derived constructors.
 */
#include "ai/QAISecureEnclosureGoal.h"

#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "ai/QAIHelper.h"

QAISecureEnclosureGoal::QAISecureEnclosureGoal(int id, float goalPriority, bool active)
    : QAIGoal(goalPriority), enclosureID(id), needsActive(active) {}

bool QAISecureEnclosureGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    Player* seat = SeatOf(record, data);
    const Enclosure* enclosure =
        seat ? QAIHelper::ZOO_EnclosureByType(*seat, static_cast<ENC_TYPE>(enclosureID)) : nullptr;
    // The null test must come first; on false, score keeps its earlier value.
    if (!enclosure || (needsActive && !enclosure->IsActive()) || enclosure->MarketplaceSlotsEmpty()) return false;
    score = 1.0f;
    return true;
}

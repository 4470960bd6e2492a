/*
 * Scores the seat's extra enclosure at its full points once it is active.
 */
#include "ai/QAIExpandZooGoal.h"

#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "ai/QAIHelper.h"

QAIExpandZooGoal::QAIExpandZooGoal() : QAIGoal(1.0f) {}

bool QAIExpandZooGoal::Evaluate(QAI*, QAIPlayer* record, GameData& data) {
    Player* seat = SeatOf(record, data);
    const Enclosure* extra = seat ? QAIHelper::ZOO_EnclosureByType(*seat, ENC_TYPE_EXTRA) : nullptr;
    if (!extra || !extra->IsActive()) return false;
    // Raised from 1.0 only when the goal applies: 4 full points then weigh 6.
    priority = 1.5f;
    score = static_cast<float>(extra->fullPoints);
    return true;
}

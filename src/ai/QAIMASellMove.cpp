/*
 * Models and sends the release of one barn pad, identified by its index barnItem. Check asks the
 * rules, Apply releases the pad on a copy, and Execute sends the same index.
 */
#include "ai/QAIMASellMove.h"

#include "rules/GMMARelease.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "ai/QAICleanBarnGoal.h"
#include "ai/QAIClient.h"
#include "ai/QAIHelper.h"
#include "rules/ZooLegality.h"

QAIMASellMove::QAIMASellMove(QAIClient* owner, unsigned short player, short item)
    : QAIMove(QAI_MOVE_RELEASE, owner, player), barnItem(item) {}

bool QAIMASellMove::Check(GameData& data) {
    if (!QAIMove::Check(data)) return false;
    return ZooLegality::CheckRelease(*SeatOf(data), barnItem) == ZooLegality::ALLOWED;
}

GameData QAIMASellMove::Apply(GameData& data) {
    GameData after = data;
    // The result is ignored, so a caller cannot tell a refused release from the returned data;
    // Check has to come first.
    if (Player* seat = SeatOf(after)) QAIHelper::BARN_Release(*seat, barnItem);
    return after;
}

void QAIMASellMove::Execute() {
    if (client) client->SendMessage(KEONEW GMMARelease(barnItem));
}

void QAIMASellMove::CreateGoals(std::vector<QAIGoal*>& goals) { goals.push_back(KEONEW QAICleanBarnGoal()); }

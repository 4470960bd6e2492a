/*
 * Models and sends the purchase of the extra enclosure. Check asks the rules about the seat, Apply
 * adds the enclosure to a copy of the game data, and Execute sends a bare message id, since the
 * move has no parameters.
 */
#include "ai/QAIMAExpandMove.h"

#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "core/KEOMemory.h"
#include "ai/QAIClient.h"
#include "ai/QAIExpandZooGoal.h"
#include "rules/ZooLegality.h"

QAIMAExpandMove::QAIMAExpandMove(QAIClient* owner, unsigned short player) : QAIMove(QAI_MOVE_EXPAND, owner, player) {}

bool QAIMAExpandMove::Check(GameData& data) {
    if (!QAIMove::Check(data)) return false;
    // Dereferencing is allowed only because the base check has just found the seat.
    return ZooLegality::CheckExpand(*SeatOf(data)) == ZooLegality::ALLOWED;
}

GameData QAIMAExpandMove::Apply(GameData& data) {
    GameData after = data;
    if (Player* seat = SeatOf(after)) seat->zooData.AddExtraEnclosure();
    return after;
}

void QAIMAExpandMove::Execute() {
    if (client) client->SendMessage(GameMessageID::MoneyActionExpand);
}

void QAIMAExpandMove::CreateGoals(std::vector<QAIGoal*>& goals) { goals.push_back(KEONEW QAIExpandZooGoal()); }

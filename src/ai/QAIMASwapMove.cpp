/*
 * Swaps animals in one of two ways, chosen by withBarn. A barn swap exchanges one species with a
 * single enclosure, which either index may name; otherwise both indices name enclosures and the
 * species plays no part in Apply. Check and Execute pass on all the values unchanged, while Apply
 * and CreateGoals resolve the barn swap's enclosure themselves.
 */
#include "ai/QAIMASwapMove.h"

#include "rules/GMMASwap.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "ai/QAIClient.h"
#include "ai/QAIFillEnclosureGoal.h"
#include "ai/QAIFillFromBarnGoal.h"
#include "ai/QAIHelper.h"
#include "rules/ZooLegality.h"

QAIMASwapMove::QAIMASwapMove(QAIClient* owner, unsigned short player, short first, short second,
                             ANIMAL_TYPE barnSpecies, bool barn)
    : QAIMove(QAI_MOVE_SWAP, owner, player),
      enclosure1(first),
      enclosure2(second),
      species(barnSpecies),
      withBarn(barn) {}

bool QAIMASwapMove::Check(GameData& data) {
    if (!QAIMove::Check(data)) return false;
    return ZooLegality::CheckSwap(*SeatOf(data), enclosure1, enclosure2, withBarn, species) == ZooLegality::ALLOWED;
}

GameData QAIMASwapMove::Apply(GameData& data) {
    GameData after = data;
    Player* seat = SeatOf(after);
    if (!seat) return after;
    if (withBarn) {
        // Indices -1 and 2 select enclosure 2, and 1 and -1 select enclosure 1.
        if (Enclosure* target = seat->zooData.GetEnclosure(BarnSwapEnclosure()))
            QAIHelper::ZOO_SwapBarn(seat->zooData.barn, *target, species);
        return after;
    }
    Enclosure* a = seat->zooData.GetEnclosure(enclosure1);
    Enclosure* b = seat->zooData.GetEnclosure(enclosure2);
    // An enclosure is not swapped with itself, and a missing one leaves the copy unchanged.
    if (a && b && a != b) QAIHelper::ZOO_SwapEnc(*a, *b);
    return after;
}

void QAIMASwapMove::Execute() {
    if (client) client->SendMessage(KEONEW GMMASwap(enclosure1, enclosure2, withBarn, species));
}

void QAIMASwapMove::CreateGoals(std::vector<QAIGoal*>& goals) {
    if (withBarn) {
        goals.push_back(KEONEW QAIFillEnclosureGoal(BarnSwapEnclosure(), 0.0f));
        return;
    }
    // Both enclosures have new contents after the swap, so each gets its own goal.
    goals.push_back(KEONEW QAIFillFromBarnGoal(enclosure1));
    goals.push_back(KEONEW QAIFillFromBarnGoal(enclosure2));
}

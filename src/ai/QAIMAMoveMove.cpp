/*
 * Carries out two kinds of move, chosen by padType in Check, Apply and Execute alike. An animal
 * move uses barnItem, destination and destinationSlot; a stall move uses source and destination.
 * Another pad type fails Check, leaves the copy unchanged in Apply and sends nothing.
 */
#include "ai/QAIMAMoveMove.h"

#include "rules/GMMAMove.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "ai/QAICleanBarnGoal.h"
#include "ai/QAIClient.h"
#include "ai/QAIFillEnclosureGoal.h"
#include "ai/QAIHelper.h"
#include "rules/ZooLegality.h"
#include "rules/ZooRules.h"

// The item comes before the source here, while the fields are declared the other way round. Both
// are shorts, so swapped arguments would compile without complaint.
QAIMAMoveMove::QAIMAMoveMove(QAIClient* owner, unsigned short player, short target, short targetSlot, short item,
                             short from, PAD_TYPE kind)
    : QAIMove(QAI_MOVE_MOVE, owner, player),
      padType(kind),
      destination(target),
      destinationSlot(targetSlot),
      source(from),
      barnItem(item) {}

bool QAIMAMoveMove::Check(GameData& data) {
    if (!QAIMove::Check(data)) return false;
    const Player& seat = *SeatOf(data);
    if (padType == PAD_TYPE_ANIMAL)
        return ZooLegality::CheckMoveFromBarn(seat, barnItem, destination, destinationSlot) == ZooLegality::ALLOWED;
    if (padType == PAD_TYPE_MARKETPLACE)
        return ZooLegality::CheckMoveMarketplace(seat, source, destination) == ZooLegality::ALLOWED;
    return false;
}

GameData QAIMAMoveMove::Apply(GameData& data) {
    GameData after = data;
    Player* seat = SeatOf(after);
    if (!seat) return after;
    if (padType == PAD_TYPE_ANIMAL) {
        // The sign is tested before the cast, because -1 would turn into index 65535.
        const Pad* held = barnItem >= 0 ? seat->zooData.barn.GetPad(static_cast<unsigned short>(barnItem)) : nullptr;
        if (!held) return after;
        // ZOO_AddPad takes a non-const reference, so it gets a copy and the pad in the barn stays
        // as it was.
        Pad pad = *held;
        if (QAIHelper::ZOO_AddPad(*seat, pad, destination, destinationSlot)) {
            // The animal leaves the barn and the cost is paid only once the pad has found its
            // place; after a refusal the copy still equals the input.
            seat->zooData.barn.RemovePad(static_cast<unsigned short>(barnItem));
            ZooRules::PayCoins(*seat, ZooRules::MOVE_COST);
        }
    } else if (padType == PAD_TYPE_MARKETPLACE) {
        Enclosure* from = seat->zooData.GetEnclosure(source);
        Enclosure* to = seat->zooData.GetEnclosure(destination);
        if (from && to) QAIHelper::ZOO_MoveMarketplace(*seat, *from, *to);
    }
    return after;
}

void QAIMAMoveMove::Execute() {
    if (!client) return;
    if (padType == PAD_TYPE_ANIMAL)
        client->SendMessage(KEONEW GMMAMove(GMMAMove::FromBarn(barnItem, destination, destinationSlot)));
    else if (padType == PAD_TYPE_MARKETPLACE)
        client->SendMessage(KEONEW GMMAMove(GMMAMove::MarketWithinZoo(source, destination)));
}

void QAIMAMoveMove::CreateGoals(std::vector<QAIGoal*>& goals) {
    goals.push_back(KEONEW QAIFillEnclosureGoal(destination, 1.4f));
    goals.push_back(KEONEW QAICleanBarnGoal());
}

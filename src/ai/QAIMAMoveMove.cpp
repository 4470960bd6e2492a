#include "QAIMAMoveMove.h"

#include "GMMAMove.h"
#include "GameData.h"
#include "KEOMemory.h"
#include "QAICleanBarnGoal.h"
#include "QAIClient.h"
#include "QAIFillEnclosureGoal.h"
#include "QAIHelper.h"
#include "ZooRules.h"

QAIMAMoveMove::QAIMAMoveMove(QAIClient* owner, unsigned short player, short target, short targetSlot, short item,
                             short from, PAD_TYPE kind)
    : QAIMove(QAI_MOVE_MOVE, owner, player),
      padType(kind),
      destination(target),
      destinationSlot(targetSlot),
      source(from),
      barnItem(item) {}

short QAIMAMoveMove::MarketplaceSlotToMove(const Enclosure& from) {
    const EnclosureSlot* first = from.GetMarketplaceSlot(0);
    if (first && first->IsUsed()) return 0;
    const EnclosureSlot* second = from.GetMarketplaceSlot(1);
    if (second && second->IsUsed()) return 1;
    return -1;
}

bool QAIMAMoveMove::CheckAnimal(Player& seat) const {
    const Pad* held = barnItem >= 0 ? seat.zooData.barn.GetPad(static_cast<unsigned short>(barnItem)) : nullptr;
    const Enclosure* target = seat.zooData.GetEnclosure(destination);
    if (!held || !held->IsAnimal() || !target) return false;
    const EnclosureSlot* slot = target->GetAnimalSlot(destinationSlot);
    return slot && !slot->IsUsed() && ZooRules::TakesAnimal(*target, *held);
}

bool QAIMAMoveMove::CheckMarketplace(Player& seat) const {
    const Enclosure* from = seat.zooData.GetEnclosure(source);
    Enclosure* to = seat.zooData.GetEnclosure(destination);
    if (!from || !to || from == to || !to->IsActive()) return false;
    return MarketplaceSlotToMove(*from) != -1 && QAIHelper::ENC_FreeMarketplaceSlot(*to) != -1;
}

bool QAIMAMoveMove::Check(GameData& data) {
    if (!QAIMove::Check(data)) return false;
    Player* seat = SeatOf(data);
    if (seat->coins < ZooRules::MOVE_COST) return false;
    if (padType == PAD_TYPE_ANIMAL) return CheckAnimal(*seat);
    if (padType == PAD_TYPE_MARKETPLACE) return CheckMarketplace(*seat);
    return false;
}

GameData QAIMAMoveMove::Apply(GameData& data) {
    GameData after = data;
    Player* seat = SeatOf(after);
    if (!seat) return after;
    if (padType == PAD_TYPE_ANIMAL) {
        const Pad* held = barnItem >= 0 ? seat->zooData.barn.GetPad(static_cast<unsigned short>(barnItem)) : nullptr;
        if (!held) return after;
        Pad pad = *held;
        if (QAIHelper::ZOO_AddPad(*seat, pad, destination, destinationSlot)) {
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

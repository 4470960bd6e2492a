/*
 * Models and sends the purchase of a barn animal from another seat. Check asks the rules, Apply
 * plays the purchase on a copy of the game data, and Execute only sends a message. The same four
 * numbers feed all three, so what is scored is what is sent.
 */
#include "ai/QAIMABuyMove.h"

#include "rules/GMMABuy.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "ai/QAIClient.h"
#include "ai/QAIFillEnclosureGoal.h"
#include "ai/QAIHelper.h"
#include "rules/ZooLegality.h"

QAIMABuyMove::QAIMABuyMove(QAIClient* owner, unsigned short player, short sellerSeat, short item, short target,
                           short targetSlot)
    : QAIMove(QAI_MOVE_BUY, owner, player),
      seller(sellerSeat),
      barnItem(item),
      destination(target),
      destinationSlot(targetSlot) {}

bool QAIMABuyMove::Check(GameData& data) {
    if (!QAIMove::Check(data)) return false;
    // The base check has already proved that the seat exists, so it can be dereferenced; the
    // seller is passed on as a pointer.
    return ZooLegality::CheckBuy(*SeatOf(data), data.GetPlayer(seller), barnItem, destination, destinationSlot) ==
           ZooLegality::ALLOWED;
}

GameData QAIMABuyMove::Apply(GameData& data) {
    GameData after = data;
    // Both players must be looked up in the copy, or the purchase would change the caller's data.
    Player* buyer = SeatOf(after);
    Player* owner = after.GetPlayer(seller);
    if (buyer && owner) QAIHelper::ZOO_Buy(*buyer, *owner, barnItem, destination, destinationSlot);
    return after;
}

void QAIMABuyMove::Execute() {
    if (!client) return;
    // The message takes unsigned values, so a slot of -1 is passed as 65535.
    client->SendMessage(KEONEW GMMABuy(static_cast<unsigned short>(seller), static_cast<unsigned short>(barnItem),
                                       static_cast<unsigned short>(destination),
                                       static_cast<unsigned short>(destinationSlot)));
}

void QAIMABuyMove::CreateGoals(std::vector<QAIGoal*>& goals) {
    goals.push_back(KEONEW QAIFillEnclosureGoal(static_cast<short>(destination), 1.0f));
}

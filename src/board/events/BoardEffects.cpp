/*
 * Turns the difference between a snapshot and the current game data into queued UI events. Capture
 * has to run before the message is applied; afterwards a Show function compares the two states and
 * queues what changed. ShowYoungPlaced builds on ShowPlacement, and ShowPurchase falls back to
 * ShowPayment unless both the bank and the seller received coins. The game data is mostly just
 * read here, but ShowStallKind also records the new stall kind in the zoo.
 */
#include "board/events/BoardEffects.h"

#include "board/zoo/ZooPager.h"
#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GameData.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "board/events/UIEventAnimalInEnclosure.h"
#include "board/events/UIEventBabyToBarn.h"
#include "board/events/UIEventBarnInfo.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "board/events/UIEventEndOfTurn.h"
#include "scene/UIEventManager.h"
#include "board/events/UIEventMarketplaceUpdate.h"
#include "scene/UIEventMoneyChange.h"
#include "scene/UIEventRemoveMoney.h"
#include "rules/ZooData.h"
#include "scene/ResHelperFuctions.h"

#include <string>

namespace {

// Limits the coin count handed to UIEventRemoveMoney, not the price: a payment of 5 is passed on
// as 3, one of 2 stays 2.
const unsigned MAX_COINS_SHOWN = 3;

unsigned CoinsOf(GameData& data, int player) {
    const Player* p = data.GetPlayer(player);
    return p ? p->coins : 0;
}

// The panel over an enclosure the placement filled or nearly filled; a bonus paid just now flies
// from the panel to the card.
void ShowEnclosurePanel(UIEventManager* events, GameData& data, Enclosure& enclosure,
                        const ZooRules::Placement& placement, const BoardEffects::Before& before) {
    // Animal slots still free after the placement. With 5 slots and 4 animals this is 1, which
    // still brings up the panel; with 2 or more free and no bonus, no panel is queued.
    const short missing = static_cast<short>(enclosure.GetAnimalSlotsCount() - enclosure.GetAnimalCount());
    const unsigned player = data.currentPlayer;
    // An enclosure filled for the first time shows its bonus flight, also when it pays nothing.
    const Enclosure* was = before.zoo.GetEnclosure(placement.enclosure);
    // The flag is compared with the snapshot because coinsGiven alone can't tell an enclosure
    // filled just now from one filled earlier.
    const bool filledNow = placement.coinsPaid > 0 || (was && !was->coinsGiven && enclosure.coinsGiven);
    if (filledNow) {
        // The panel shows the bonus as it stood before this placement paid it.
        Enclosure unpaid = enclosure;
        // Cleared on a local copy, so the match's own enclosure keeps its flag. The copy ends with
        // this block, so the pointer to it is good only while the event is being constructed.
        unpaid.coinsGiven = false;
        events->AddEvent(
            KEONEW UIEventEnclosureUpdate(&unpaid, player, static_cast<int>(before.coins), true, &data, events));
    } else if (missing <= 1) {
        events->AddEvent(KEONEW UIEventEnclosureUpdate(&enclosure, player, 0, false, &data, events));
    }
}

void ShowStallKind(UIEventManager* events, GameData& data, const Pad& pad) {
    ZooData* zoo = data.GetPlayersZooData(data.currentPlayer);
    const MARKETPLACE_TYPE kind = pad.marketplaceType;
    // A kind the zoo already has ends here, so a second stall of the same kind queues no panel.
    if (!zoo || kind < MARKETPLACE_TYPE_1 || kind > MARKETPLACE_TYPE_4 || zoo->HasMarketplaceType(kind)) return;
    // The panel shows the kinds the zoo had and then checks the new one.
    events->AddEvent(KEONEW UIEventMarketplaceUpdate(data.currentPlayer, kind, &data, events));
    // Must stay after the event's construction, or the new kind would already be in the zoo when
    // the event is made.
    zoo->SetMarketplaceType(kind);
}

}  // namespace

BoardEffects::Before BoardEffects::Capture(GameData& data) {
    Before before;
    // The snapshot holds its own ZooData, separate from the player's. Without a current player,
    // player stays -1, which ShowPayment and ShowPurchase take as nothing to show.
    if (Player* current = data.GetCurrentPlayer()) {
        before.player = data.currentPlayer;
        before.coins = current->coins;
        before.zoo = current->zooData;
    }
    return before;
}

int BoardEffects::BarnDeduction(const Barn& barn) {
    // Counts types, not pads: 1 market type and 3 animal types give 2 * (1 + 3) = 8, however many
    // pads lie in the barn.
    return 2 * (barn.GetMarketTypeCount() + barn.GetAnimalTypeCount());
}

int BoardEffects::BarnDeductionAdded(const Barn& barn, const Pad& pad) {
    if (!pad.IsAnimal() && !pad.IsMarketplace()) return 0;
    // Expects the barn as it was before the pad went in. Asked afterwards, HasType would find the
    // pad itself and the answer would be 0 even for a new type.
    return barn.HasType(pad) ? 0 : 2;
}

void BoardEffects::ShowPlacement(UIEventManager* events, GameData& data, ZooPager* pages,
                                 const ZooRules::Placement& placement, const Pad& pad, const Before& before,
                                 int arrivalDelayMs) {
    Player* current = data.GetCurrentPlayer();
    if (!events || !current || !placement.placed) return;
    Pad described = pad;
    const std::string description = GetPadDescription(described);
    KEO_LOG_DEBUG("player %d encl: %d %s", static_cast<int>(data.currentPlayer), placement.enclosure,
                  description.c_str());
    events->AddEvent(KEONEW UIEventEndOfTurn(PLACEMENT_PAUSE_MS));
    // A negative enclosure stands for the barn. Both numbers come from the snapshot: with 2 types
    // there before and a pad of a third, the panel gets 4 and 2.
    if (placement.enclosure < 0) {
        events->AddEvent(
            KEONEW UIEventBarnInfo(BarnDeduction(before.zoo.barn), BarnDeductionAdded(before.zoo.barn, pad)));
    } else if (Enclosure* enclosure = current->zooData.GetEnclosure(placement.enclosure)) {
        if (pad.IsAnimal()) {
            events->AddEvent(KEONEW UIEventAnimalInEnclosure(&data, placement.enclosure, placement.slot),
                             arrivalDelayMs);
        } else if (pad.IsMarketplace()) {
            ShowStallKind(events, data, pad);
        }
        ShowEnclosurePanel(events, data, *enclosure, placement, before);
    }
    // The new figure stands on its page before the placement is reported finished.
    if (pages) pages->SyncPage(static_cast<unsigned short>(data.currentPlayer));
    KEO_LOG_DEBUG("finished: player %d encl: %d %s", static_cast<int>(data.currentPlayer), placement.enclosure,
                  description.c_str());
}

bool BoardEffects::HoldsItsKind(GameData& data, short enclosure, const Pad& young) {
    Player* current = data.GetCurrentPlayer();
    // Negative indices are turned away before GetEnclosure is asked, so the default bornIn of -1
    // gives false.
    const Enclosure* e = current && enclosure >= 0 ? current->zooData.GetEnclosure(enclosure) : nullptr;
    return e && e->AnimalSlotsFull() && e->GetAnimalType() == young.animalType;
}

short BoardEffects::BirthEnclosure(GameData& data, const Pad& young) {
    Player* current = data.GetCurrentPlayer();
    if (!current) return -1;
    // The lowest matching index wins, so with two full enclosures of one species the second is not
    // returned. That is why ShowYoungPlaced tries bornIn through HoldsItsKind first.
    for (short e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* enclosure = current->zooData.GetEnclosure(e);
        if (enclosure && enclosure->AnimalSlotsFull() && enclosure->GetAnimalType() == young.animalType) return e;
    }
    return -1;
}

void BoardEffects::ShowYoungPlaced(UIEventManager* events, GameData& data, ZooPager* pages,
                                   const ZooRules::Placement& placement, const Pad& young, const Before& before,
                                   int delayMs, short bornIn) {
    // The snapshot must belong to the player still on turn, because the enclosures looked up below
    // are those of the current player.
    if (!events || !placement.placed || before.player != data.currentPlayer) return;
    if (placement.enclosure < 0) {
        // The young animal waits over the enclosure it was born in; two full enclosures may hold its
        // species.
        const short enclosure = HoldsItsKind(data, bornIn, young) ? bornIn : BirthEnclosure(data, young);
        // This path returns without ShowPlacement, so neither the placement pause nor the barn
        // panel is queued. A delayMs of 400 makes the event due after 1500 + 400 = 1900 ms.
        events->AddEvent(KEONEW UIEventBabyToBarn(&data, enclosure, young), YOUNG_TO_BARN_DELAY_MS + delayMs);
        return;
    }
    // Queued ahead of the pause that ShowPlacement adds itself. With a delayMs of 400 this one
    // lasts 2400 ms and the clouds are held back 1950 ms.
    events->AddEvent(KEONEW UIEventEndOfTurn(BIRTH_PAUSE_MS + delayMs));
    ShowPlacement(events, data, pages, placement, young, before, YOUNG_ARRIVES_AFTER_MS + delayMs);
}

void BoardEffects::ShowPayment(UIEventManager* events, GameData& data, const Before& before) {
    if (!events || before.player < 0) return;
    const unsigned after = CoinsOf(data, before.player);
    // Coins are unsigned, so a balance that rose has to leave before the subtraction, which would
    // otherwise wrap to a huge number. Going from 7 to 5 coins gives 2 paid.
    if (after >= before.coins) return;
    const unsigned paid = before.coins - after;
    events->AddEvent(KEONEW UIEventRemoveMoney(before.player, static_cast<int>(before.coins),
                                               static_cast<int>(paid < MAX_COINS_SHOWN ? paid : MAX_COINS_SHOWN)));
}

void BoardEffects::ShowPurchase(UIEventManager* events, GameData& data, const Before& buyer, int seller,
                                unsigned sellerCoinsBefore) {
    if (!events || buyer.player < 0 || seller == buyer.player) return;
    const unsigned after = CoinsOf(data, buyer.player);
    const unsigned sellerAfter = CoinsOf(data, seller);
    if (after >= buyer.coins) return;
    const unsigned toSeller = sellerAfter > sellerCoinsBefore ? sellerAfter - sellerCoinsBefore : 0;
    // If the buyer goes from 5 to 3 coins and the seller from 1 to 2, toSeller is 1 and toBank is
    // 2 - 1 = 1. The unsigned subtraction relies on the seller gaining no more than the buyer
    // paid.
    const unsigned toBank = buyer.coins - after - toSeller;
    if (toBank == 0 || toSeller == 0) {
        ShowPayment(events, data, buyer);
        return;
    }
    // The seller's coin sets off once the bank's coin has gone, but waits on the buyer's card from
    // the start: it joins the manager only then, so both are handed the sprites now, in the order
    // of their making.
    auto* bank = KEONEW UIEventRemoveMoney(buyer.player, static_cast<int>(buyer.coins),
                                           static_cast<int>(toBank < MAX_COINS_SHOWN ? toBank : MAX_COINS_SHOWN),
                                           events->GetSpriteManager());
    // The second event starts from the buyer's balance after the bank's share, 5 - 1 = 4 in the
    // example above. Only the bank event is added to the manager; this one is reached through it.
    bank->SetNextEvent(KEONEW UIEventMoneyChange(buyer.player, static_cast<int>(buyer.coins - toBank), seller,
                                                 static_cast<int>(sellerCoinsBefore), static_cast<int>(toSeller),
                                                 events->GetSpriteManager()));
    events->AddEvent(bank);
}

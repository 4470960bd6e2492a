/*
 * Opens and closes a set of kept-alive score panels for one zoo. Show creates them through the
 * event manager and stores just their ids, with enclosures at 0 to 3 and the stall panel last.
 * Hide looks the ids up again, because a panel may have ended in the meantime.
 */
#include "board/events/VisitorOverlay.h"

#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "scene/UIEventManager.h"
#include "board/events/UIEventMarketplaceUpdate.h"
#include "rules/ZooData.h"

// The stall panel checks the kinds the zoo has; a stall may have come by a move or a swap since.
void VisitorOverlay::RefreshStallKinds(ZooData& zoo) {
    // This adds kinds and clears none, so a kind recorded earlier stays recorded.
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        const Enclosure* enclosure = zoo.GetEnclosure(e);
        for (const EnclosureSlot& slot : enclosure->marketplaceSlots) {
            if (slot.IsUsed() && slot.GetPad()->IsMarketplace()) zoo.SetMarketplaceType(slot.GetPad()->marketplaceType);
        }
    }
}

VisitorOverlay::VisitorOverlay() : panelIDs{-1, -1, -1, -1, -1}, shown(false) {}

void VisitorOverlay::Show(GameData& data, unsigned short player, UIEventManager* events) {
    if (shown) Hide(events);
    ZooData* zoo = data.GetPlayersZooData(player);
    if (!events || !zoo) return;
    // Must run before the stall panel is made, whose constructor reads the recorded kinds.
    RefreshStallKinds(*zoo);
    // The stall panel comes first, so the enclosure panels are drawn over it.
    auto* stalls = KEONEW UIEventMarketplaceUpdate(player, MARKETPLACE_TYPE_NONE, &data, events);
    stalls->SetKeepAlive(true);
    panelIDs[PANELS - 1] = events->AddEvent(stalls);
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT && e < PANELS - 1; ++e) {
        // With coin flight off, a bonus coin stays on its panel and the coin count of 0 is not
        // used.
        auto* panel = KEONEW UIEventEnclosureUpdate(zoo->GetEnclosure(e), player, 0, false, &data, events);
        panel->SetKeepAlive(true);
        panelIDs[e] = events->AddEvent(panel);
    }
    shown = true;
}

void VisitorOverlay::Hide(UIEventManager* events) {
    for (int& id : panelIDs) {
        // An id of -1 or a vanished event gives null, which fails both casts and is passed over.
        QUIEvent* e = events && id > 0 ? events->GetEvent(id) : nullptr;
        if (auto* panel = dynamic_cast<UIEventEnclosureUpdate*>(e)) {
            // Both calls are needed: a kept panel ignores the forced end, and without the force it
            // would wait out its lifetime.
            panel->SetKeepAlive(false);
            panel->OverrideKeepAliveTime();
        } else if (auto* stalls = dynamic_cast<UIEventMarketplaceUpdate*>(e)) {
            stalls->SetKeepAlive(false);
            stalls->OverrideKeepAliveTime();
        }
        id = -1;
    }
    shown = false;
}

/*
 * Draws the stall-kind panel and, after a pause, adds a newly placed kind to it. The constructor
 * records which kinds the zoo has and counts 2 points for each. Update later counts the new kind
 * once and starts a visitor-point figure, which the destructor kills. The game data is read again
 * at that moment, so it has to outlive the pause.
 */
#include "board/events/UIEventMarketplaceUpdate.h"

#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "scene/SceneAssets.h"
#include "board/events/OverlayServices.h"
#include "scene/SceneHost.h"
#include "scene/UIEventManager.h"
#include "board/events/UIEventVisitorPoints.h"
#include "rules/ZooData.h"

namespace {
// Indexed by stall kind 1 to 4; entry 0 is a filler. Kind 2 is drawn at x 170 + 58 = 228.
const int CHECK_X[5] = {0, 37, 58, 79, 100};
}

UIEventMarketplaceUpdate::UIEventMarketplaceUpdate(unsigned who, MARKETPLACE_TYPE kind, GameData* given,
                                                   UIEventManager* manager)
    : visitorPointsID(-1),
      player(who),
      stallPoints(0),
      present(),
      newKind(kind),
      newKindShown(false),
      newKindCounted(false),
      keepAlive(false),
      endForced(false),
      startTime(SceneHost::SharedGameClock()),
      data(given),
      events(manager) {
    ZooData* zoo = data ? data->GetPlayersZooData(static_cast<unsigned short>(player)) : nullptr;
    // Three kinds present give 6 points; without data or a zoo all four stay unchecked and the
    // count is 0.
    for (int k = MARKETPLACE_TYPE_1; k <= MARKETPLACE_TYPE_4; ++k) {
        present[k] = zoo && zoo->HasMarketplaceType(static_cast<MARKETPLACE_TYPE>(k));
        if (present[k]) stallPoints += 2;
    }
    stallPointsText = std::to_string(stallPoints);
}

// Just remembers the manager, and a given one wins; the figure itself waits for Update.
void UIEventMarketplaceUpdate::Joined() {
    if (!events) events = manager;
}

UIEventMarketplaceUpdate::~UIEventMarketplaceUpdate() {
    if (events && visitorPointsID > 0) events->KillEvent(visitorPointsID);
}

bool UIEventMarketplaceUpdate::IsChecked(int kind) const {
    if (kind < MARKETPLACE_TYPE_1 || kind > MARKETPLACE_TYPE_4) return false;
    return present[kind] || (kind == newKind && newKindShown);
}

void UIEventMarketplaceUpdate::Update() {
    initialized = true;
    const unsigned elapsed = SceneHost::SharedGameClock() - startTime;
    if (elapsed > NEW_KIND_AFTER_MS) {
        newKindShown = true;
        // Adds 2 without looking at present, so the panel has to be made before the zoo records
        // the new kind. With no new kind this step is skipped and the panel stays as built.
        if (!newKindCounted && newKind >= MARKETPLACE_TYPE_1 && newKind <= MARKETPLACE_TYPE_4) {
            newKindCounted = true;
            stallPoints += 2;
            stallPointsText = std::to_string(stallPoints);
            // The total is fetched now, not at construction, so it reflects the zoo at this
            // moment.
            auto* figure =
                KEONEW UIEventVisitorPoints(static_cast<int>(player), OverlayServices::VisitorPoints(data, player));
            figure->SetKeepAlive(true);
            if (events)
                visitorPointsID = events->AddEvent(figure);
            else
                delete figure;
            PlaySound("SFX_34_ExpandZoo");
        }
    }
    // A forced end still waits until keepAlive is cleared.
    if ((elapsed > LIFETIME_MS || endForced) && !keepAlive) SetZombie();
}

void UIEventMarketplaceUpdate::DrawBeforeSprites(KEOGraphics* g) {
    g->DrawImage(SceneAssets::Image("visitor_stand_types_back"), 170, 65);
    for (int k = MARKETPLACE_TYPE_1; k <= MARKETPLACE_TYPE_4; ++k) {
        if (!IsChecked(k)) continue;
        g->DrawImage(SceneAssets::Image("small_stand_icon" + std::to_string(k)), 170 + CHECK_X[k], 76);
        g->DrawImage(SceneAssets::Image("visitor_stand_types_checkmark"), 170 + CHECK_X[k], 76);
    }
    g->SetFont(SceneAssets::Font("default_font"));
    g->DrawText(stallPointsText, 295, 78);
}

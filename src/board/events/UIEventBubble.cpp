/*
 * Draws bubbles that appear one after another beside a player's card, the largest with an icon for
 * the bubble's type. The constructor places the bubbles before it makes the icon, since the icon
 * is centred in the large one. Update sets the flags that DrawBeforeSprites reads to decide how
 * much to show. A THINKING bubble repeats its cycle until it is cancelled; the other types end
 * after one.
 */
#include "board/events/UIEventBubble.h"

#include "rules/GameData.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "scene/SceneAssets.h"
#include "board/controls/PlayerCard.h"
#include "board/controls/PlayerDisplay.h"
#include "scene/ResHelperFuctions.h"
#include "scene/SceneHost.h"

namespace {

// THINKING gets null here and so shows no icon; TRUCK isn't listed because CreateEventIcon
// composes its picture instead.
const char* IconName(int type) {
    switch (type) {
        case UIEventBubble::DRAW: return "bubble_icon_bigbutton";
        case UIEventBubble::EXPAND: return "moneyaction_icon_expand";
        case UIEventBubble::BUY: return "moneyaction_icon_buy";
        case UIEventBubble::SWAP: return "moneyaction_icon_swap";
        case UIEventBubble::MOVE: return "moneyaction_icon_move";
        case UIEventBubble::RELEASE: return "moneyaction_icon_sell";
        default: return nullptr;
    }
}

// A missing image counts as 0 wide and high, so the positions can still be worked out.
int Width(KEOSurface* s) { return s ? static_cast<int>(s->GetWidth()) : 0; }
int Height(KEOSurface* s) { return s ? static_cast<int>(s->GetHeight()) : 0; }

// The card of the player in the strip, when there is one.
const KEOWidgetButton* CardOf(const PlayerDisplay* strip, unsigned player) {
    // The player number doubles as the index into the strip's cards.
    if (!strip || player >= strip->GetCards().size()) return nullptr;
    return strip->GetCards()[player];
}

}  // namespace

UIEventBubble::UIEventBubble(int bubbleType, GameData* gameData, const PlayerDisplay* strip)
    : type(bubbleType),
      data(gameData),
      cycleStart(0),
      smallPos(0, 0),
      mediumPos(0, 0),
      largePos(0, 0),
      iconPos(0, 0),
      mediumShown(false),
      largeShown(false),
      cancelled(false),
      smallImage(SceneAssets::Image("bubble_small")),
      mediumImage(SceneAssets::Image("bubble_medium")),
      largeImage(SceneAssets::Image("bubble_large")),
      icon(nullptr),
      iconOwned(false) {
    CalcBubblePositions(strip);
    CreateEventIcon();
}

UIEventBubble::~UIEventBubble() {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    // Only the composed truck picture belongs to the bubble. The other icons come from SceneAssets
    // and must not be freed here.
    if (iconOwned && icon && renderer) renderer->FreeSurface(icon);
    icon = nullptr;
}

void UIEventBubble::CalcBubblePositions(const PlayerDisplay* strip) {
    const unsigned player = data ? data->currentPlayer : 0;
    int x = LEFT_X;
    int y = DEFAULT_Y;
    // Centres the small bubble on the card's height: a card at y 100 that is 60 high and an image
    // 20 high give 100 + 30 - 10 = 120. Without a card the default height stays.
    if (const KEOWidgetButton* card = CardOf(strip, player))
        y = card->GetPosAbs().y + static_cast<int>(card->GetHeight()) / 2 - Height(smallImage) / 2;
    smallPos = TKEOPoint<int>(x, y);
    x += Width(smallImage);
    if (player <= 1) {
        // The upper cards: the bubbles share their top edge and grow downwards.
        mediumPos = TKEOPoint<int>(x, y);
        largePos = TKEOPoint<int>(x + Width(mediumImage), y);
        return;
    }
    // The lower cards: they share their bottom edge and grow upwards.
    const int mediumY = y - (Height(mediumImage) - Height(smallImage));
    mediumPos = TKEOPoint<int>(x, mediumY);
    // With y at 120 and images 20, 35 and 60 high, the medium bubble starts at 105 and the large
    // one at 80, so all three end at 140.
    largePos = TKEOPoint<int>(x + Width(mediumImage), mediumY - (Height(largeImage) - Height(mediumImage)));
}

void UIEventBubble::CreateEventIcon() {
    if (type == TRUCK) {
        icon = CreateTruckIcon();
        iconOwned = icon != nullptr;
    } else if (const char* name = IconName(type)) {
        icon = SceneAssets::Image(name);
    }
    if (!icon) return;
    // A large bubble at x 200 that is 80 wide puts an icon 30 wide at 200 + 40 - 15 = 225.
    iconPos = TKEOPoint<int>(largePos.x + Width(largeImage) / 2 - Width(icon) / 2,
                             largePos.y + Height(largeImage) / 2 - Height(icon) / 2);
}

// The truck being taken with its pads. Slots emptied already are skipped, so the pads stand
// side by side from the front of the truck.
KEOSurface* UIEventBubble::CreateTruckIcon() {
    KEOSurface* wagon = SceneAssets::Image("bubble_icon_wagon");
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (!wagon || !renderer) return nullptr;
    KEOSurface* composed =
        renderer->CreateSurface(wagon->GetWidth(), wagon->GetHeight(), wagon->GetBitsPerPixel(), true);
    if (!composed) return nullptr;
    KEOGraphics* g = composed->GetGraphics();
    // The new surface is still handed back, so CreateEventIcon marks it as owned and the
    // destructor frees it.
    if (!g) return composed;
    g->DrawImage(wagon, 0, 0);
    Truck* truck = data ? data->GetTruck(data->selectedTruck) : nullptr;
    int shown = 0;
    // Without data or a truck the loop doesn't run and the icon is the bare wagon.
    for (unsigned short slot = 0; truck && slot < Truck::SLOT_COUNT; ++slot) {
        Pad pad = *truck->GetPad(slot);
        if (pad.IsNone()) continue;
        // The position follows the count of pads, not the slot: pads in slots 0 and 2 land at x 22
        // and 44.
        if (KEOSurface* small = GetSmallSurface(pad)) g->DrawImage(small, 22 + 22 * shown, 2);
        // Counts a pad even when it has no small picture, which leaves its place on the wagon
        // empty.
        ++shown;
    }
    delete g;
    return composed;
}

void UIEventBubble::Initialize() {
    initialized = true;
    cycleStart = SceneHost::SharedGameClock();
    cancelled = false;
}

// Just sets a flag, which Update looks at when a THINKING cycle is over, so the running cycle is
// still shown to its end.
void UIEventBubble::Cancel() { cancelled = true; }

void UIEventBubble::Update() {
    if (!initialized) Initialize();
    const unsigned now = SceneHost::SharedGameClock();
    const unsigned elapsed = now - cycleStart;
    if (elapsed >= MEDIUM_AFTER_MS) mediumShown = true;
    if (elapsed >= LARGE_AFTER_MS) largeShown = true;
    if (elapsed < SHOW_MS) return;
    if (type == THINKING && !cancelled) {
        // The next cycle starts again with the small bubble alone, timed from now.
        mediumShown = false;
        largeShown = false;
        cycleStart = now;
        return;
    }
    SetZombie();
}

// The small bubble shows from the moment the bubble is queued, before its cycle starts.
void UIEventBubble::DrawBeforeSprites(KEOGraphics* g) {
    if (!g) return;
    g->DrawImage(smallImage, smallPos);
    if (mediumShown) g->DrawImage(mediumImage, mediumPos);
    if (!largeShown) return;
    g->DrawImage(largeImage, largePos);
    if (icon) g->DrawImage(icon, iconPos);
}

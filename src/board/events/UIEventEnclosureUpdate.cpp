/*
 * Draws one enclosure's score panel and can send its coin bonus off to a player. The constructor
 * works out the texts, images and places once and keeps no pointer to the enclosure, so later
 * changes in the zoo do not reach an open panel. Update compares the shared game clock with the
 * construction time to launch the coins and to end the panel. The visitor-point figure is a
 * separate event tied to this one by its id: ShowFigure starts it, the destructor kills it.
 */
#include "board/events/UIEventEnclosureUpdate.h"

#include "rules/Enclosure.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "scene/SceneAssets.h"
#include "board/events/OverlayServices.h"
#include "scene/SceneHost.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "scene/UIEventManager.h"
#include "board/events/UIEventVisitorPoints.h"

namespace {
// Layout of one enclosure's panel: its corner, the animal counts that reach the full and the
// one-short score, and the x offset of the full-points text.
struct PanelPlace {
    TKEOPoint<int> position;
    int fullAt;
    int oneShortAt;
    int fullTextX;
};

// Indexed by enclosure id, so the rows must stay in the order of the ids 0 to 3.
const PanelPlace PANEL_PLACES[4] = {
    {TKEOPoint<int>(270, 115), 4, 3, 61},
    {TKEOPoint<int>(155, 180), 5, 4, 61},
    {TKEOPoint<int>(270, 200), 6, 5, 57},
    {TKEOPoint<int>(80, 105), 5, 4, 61},
};
}  // namespace

UIEventEnclosureUpdate::UIEventEnclosureUpdate(Enclosure* enclosure, unsigned who, int coins, bool flight,
                                               GameData* data, UIEventManager* manager)
    : visitorPointsID(-1),
      player(who),
      visitorPoints(OverlayServices::VisitorPoints(data, who)),
      coinsBefore(coins),
      panelPosition(0, 0),
      coinPosition(0, 0),
      stripPosition(0, 0),
      stripRect(0, 0, 0, 20),
      twoCoins(false),
      stripImage(nullptr),
      coinBackground(nullptr),
      coinImage(nullptr),
      coinBackgroundWanted(false),
      coinShown(false),
      keepAlive(false),
      endForced(false),
      coinFlight(flight),
      startTime(0),
      events(manager) {
    // Without a manager the figure has to wait for Joined, which does nothing when one was given
    // here, so the figure starts once.
    if (events) ShowFigure();
    stripImage = SceneAssets::Image("visitor_field_overlay");
    const int id = enclosure ? enclosure->id : -1;
    oneShortText = std::to_string(enclosure ? enclosure->oneShortPoints : 0);
    fullText = std::to_string(enclosure ? enclosure->fullPoints : 0);
    int width = 0;
    int fullTextX = 61;
    // No enclosure (id -1) or an id out of range leaves the panel at (0, 0) without a highlight.
    if (id >= 0 && id < 4) {
        const PanelPlace& place = PANEL_PLACES[id];
        panelPosition = place.position;
        fullTextX = place.fullTextX;
        const int animals = enclosure->GetAnimalCount();
        // The strip starts at panel x + 39, so width 16 ends at 55, short of the full-points text,
        // and width 36 ends at 75. For enclosure 0, 4 animals give 36, 3 give 16 and fewer give 0.
        if (animals == place.fullAt)
            width = 36;
        else if (animals == place.oneShortAt)
            width = 16;
    }
    stripRect = TKEORect<int>(0, 0, width, 20);
    oneShortTextPosition = TKEOPoint<int>(panelPosition.x + 43, panelPosition.y + 15);
    fullTextPosition = TKEOPoint<int>(panelPosition.x + fullTextX, panelPosition.y + 15);
    stripPosition = TKEOPoint<int>(panelPosition.x + 39, panelPosition.y + 11);
    coinPosition = TKEOPoint<int>(panelPosition.x + 80, panelPosition.y + 12);
    const int bonus = enclosure ? enclosure->coinsWhenFull : 0;
    // Once the bonus has been given, the background still shows but without its coin.
    if (bonus == 1 || bonus == 2) {
        twoCoins = bonus == 2;
        coinBackgroundWanted = true;
        coinBackground = SceneAssets::Image(twoCoins ? "visitor_coin2_back" : "visitor_coin1_back");
        if (!enclosure->coinsGiven) {
            coinShown = true;
            coinImage = SceneAssets::Image(twoCoins ? "visitor_coin2" : "visitor_coin1");
        }
    }
    startTime = SceneHost::SharedGameClock();
}

void UIEventEnclosureUpdate::Joined() {
    if (events) return;
    events = manager;
    ShowFigure();
}

// The total shows for as long as the panel lives.
void UIEventEnclosureUpdate::ShowFigure() {
    auto* figure = KEONEW UIEventVisitorPoints(static_cast<int>(player), visitorPoints);
    figure->SetKeepAlive(true);
    visitorPointsID = events->AddEvent(figure);
}

UIEventEnclosureUpdate::~UIEventEnclosureUpdate() {
    if (events && visitorPointsID > 0) events->KillEvent(visitorPointsID);
}

// Replaces the drawn coin by a flight event and clears coinShown, so Update launches it once. For
// enclosure 0 the coin is at (350, 127) and p at (340, 117); two coins use (347, 117) and (340,
// 117).
void UIEventEnclosureUpdate::SendCoins() {
    const TKEOPoint<int> p(coinPosition.x - 10, coinPosition.y - 10);
    const TKEOPoint<int> none(0, 0);
    QUIEvent* coins = twoCoins
                          ? KEONEW UIEventCoinsToPlayer(static_cast<int>(player), coinsBefore, coinsBefore + 2, true,
                                                        TKEOPoint<int>(p.x + 7, p.y), p, none,
                                                        events ? events->GetSpriteManager() : nullptr)
                          : KEONEW UIEventCoinsToPlayer(static_cast<int>(player), coinsBefore, coinsBefore + 1, true, p,
                                                        none, none, events ? events->GetSpriteManager() : nullptr);
    if (events)
        events->AddEvent(coins);
    else
        delete coins;
    coinShown = false;
    coinImage = nullptr;
}

void UIEventEnclosureUpdate::Update() {
    initialized = true;
    const unsigned elapsed = SceneHost::SharedGameClock() - startTime;
    if (elapsed > COIN_FLIGHT_AFTER_MS && coinShown && coinFlight) SendCoins();
    // keepAlive outweighs both the elapsed time and a forced end, so closing a kept panel early
    // takes clearing it as well.
    if ((elapsed > LIFETIME_MS || endForced) && !keepAlive) SetZombie();
}

void UIEventEnclosureUpdate::DrawBeforeSprites(KEOGraphics* g) {
    g->DrawImage(SceneAssets::Image("visitor_back"), panelPosition);
    if (coinBackground) g->DrawImage(coinBackground, coinPosition);
    if (coinImage) g->DrawImage(coinImage, coinPosition.x + 1, coinPosition.y + 1);
    g->SetFont(SceneAssets::Font("default_font"));
    // Without the strip image the panel ends itself, even when kept alive.
    if (!stripImage) {
        SetZombie();
        return;
    }
    if (stripRect.width > 0) g->DrawSubImage(stripImage, stripRect, stripPosition);
    g->DrawText(oneShortText, oneShortTextPosition);
    g->DrawText(fullText, fullTextPosition);
}

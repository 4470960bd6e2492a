/*
 * Draws an icon and a fixed number at a height set by the player's index. The text is made at
 * construction, so a changed total needs a new event.
 */
#include "board/events/UIEventVisitorPoints.h"

#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"

// Cards are 52 apart: player 0 gives y 28, player 2 gives 132.
UIEventVisitorPoints::UIEventVisitorPoints(int player, int points)
    : startTime(0), position(50, 28 + 52 * player), pointsText(std::to_string(points)), keepAlive(false) {}

UIEventVisitorPoints::~UIEventVisitorPoints() {}

void UIEventVisitorPoints::Init() {
    initialized = true;
    startTime = SceneHost::SharedGameClock();
}

void UIEventVisitorPoints::Update() {
    // The lifetime counts from the first update, so waiting before that costs no display time.
    if (!initialized) Init();
    if (!keepAlive && SceneHost::SharedGameClock() - startTime > LIFETIME_MS) SetZombie();
}

void UIEventVisitorPoints::DrawBeforeSprites(KEOGraphics* g) {
    g->PushState();
    g->SetFont(SceneAssets::Font("game_font"));
    g->DrawImage(SceneAssets::Image("visitor_icon2"), position);
    g->DrawText(pointsText, position.x + 40, position.y + 9);
    g->PopState();
}

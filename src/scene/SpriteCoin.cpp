/*
 * Draws the coin picture, looked up once at construction, over whatever the base sprite shows.
 */
#include "scene/SpriteCoin.h"

#include "gfx/KEOGraphics.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"

SpriteCoin::SpriteCoin()
    : SpriteBase(),
      coin(dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource("overview_coin"))) {}

SpriteCoin::~SpriteCoin() {}

void SpriteCoin::Draw(KEOGraphics* g) {
    if (!g) return;
    SpriteBase::Draw(g);
    // The base has already restored its own graphics state, so the coin's drawing gets a push and
    // pop of its own.
    g->PushState();
    TKEOPoint<int> at(DrawX(), DrawY());
    if (rotated || scaled) {
        g->DrawImageTransform(coin, at, angle, static_cast<float>(scaleFactor), static_cast<float>(scaleFactor));
    } else {
        g->DrawImage(coin, at);
    }
    g->PopState();
}

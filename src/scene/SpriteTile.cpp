/*
 * Draws the tile's rectangle of its image; without graphics or an image, nothing.
 */
#include "scene/SpriteTile.h"

#include "gfx/KEOGraphics.h"

SpriteTile::SpriteTile() : SpriteBase(), image(nullptr), tileRect(0, 0, 0, 0) {}

SpriteTile::~SpriteTile() {}

void SpriteTile::Draw(KEOGraphics* g) {
    if (g && image) g->DrawSubImage(image, tileRect, DrawX(), DrawY());
}

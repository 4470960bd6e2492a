/*
 * Draws the pad image over whatever the base sprite shows; without a pad image nothing is drawn,
 * not even the base.
 */
#include "scene/SpriteCard.h"

#include "gfx/KEOGraphics.h"

SpriteCard::SpriteCard() : SpriteBase(), padImage(nullptr) {}

SpriteCard::~SpriteCard() {}

void SpriteCard::Draw(KEOGraphics* g) {
    if (!g || !padImage) return;
    SpriteBase::Draw(g);
    TKEOPoint<int> at(DrawX(), DrawY());
    if (rotated) {
        g->DrawImageTransform(padImage, at, angle, 1.0f, 1.0f);
    } else {
        g->DrawImage(padImage, at);
    }
}

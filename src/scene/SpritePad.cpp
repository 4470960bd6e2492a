/*
 * Draws one whole image at the sprite's draw position; without graphics, nothing.
 */
#include "scene/SpritePad.h"

#include "gfx/KEOGraphics.h"

SpritePad::SpritePad() : SpriteBase(), image(nullptr) {}

SpritePad::~SpritePad() {}

void SpritePad::Draw(KEOGraphics* g) {
    if (g) g->DrawImage(image, DrawX(), DrawY());
}

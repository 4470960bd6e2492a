/*
 * Passes the widget tree's draw call on to a sprite manager it references.
 */
#include "board/layout/SpriteLayer.h"

#include "scene/SpriteManager.h"

SpriteLayer::SpriteLayer(SpriteManager& boardSprites) : KEOWidget(0), sprites(boardSprites) {}

SpriteLayer::~SpriteLayer() {}

void SpriteLayer::Draw(KEOGraphics* g) { sprites.Draw(g); }

/*
 * Draws the sprites of the shared board's manager as one widget, or nothing while either is
 * missing.
 */
#include "board/SpriteLayer.h"

#include "board/Board.h"
#include "scene/SpriteManager.h"

SpriteLayer::SpriteLayer() : KEOWidget(0) {}

SpriteLayer::~SpriteLayer() {}

void SpriteLayer::Draw(KEOGraphics* g) {
    Board* board = Board::Shared();
    if (board && board->GetSpriteManager()) board->GetSpriteManager()->Draw(g);
}

#ifndef COINANCHORS_H
#define COINANCHORS_H

#include <string>

#include "core/TKEOPoint.h"

class KEOGraphics;
class KEOSurface;
class SpriteBase;
class SpriteManager;

// Where the coin events draw on a player's card of the strip on the left, and the helpers they
// share: the coin icon, the "%dx" count and a coin sprite in the sprites they are given.
namespace CoinAnchors {
// The coin icon on the card of player (0 to 4).
TKEOPoint<int> Coin(int player);
// The coin count beside it.
TKEOPoint<int> Count(int player);
std::string CountText(int coins);
// A coin sprite at the point; null without sprites.
SpriteBase* NewCoin(SpriteManager* sprites, TKEOPoint<int> at);
// Requests the removal of the coin at once and forgets it.
void DropCoin(SpriteBase*& coin);
void DrawCoinIcon(KEOGraphics* g, int player);
}  // namespace CoinAnchors

#endif

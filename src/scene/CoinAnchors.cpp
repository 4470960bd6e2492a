/*
 * Places the coin drawings on the player cards by arithmetic on the player index and wraps the
 * making and dropping of coin sprites so that missing sprites or pictures are skipped.
 */
#include "scene/CoinAnchors.h"

#include <cstdio>

#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"

// Cards are 52 pixels apart: player 0 gets y 8 and player 4 gets 4 * 52 + 8 = 216.
TKEOPoint<int> CoinAnchors::Coin(int player) { return TKEOPoint<int>(55, 52 * player + 8); }

TKEOPoint<int> CoinAnchors::Count(int player) { return TKEOPoint<int>(55, 52 * player + 10); }

std::string CoinAnchors::CountText(int coins) {
    char text[16];
    snprintf(text, sizeof text, "%dx", coins);
    return text;
}

SpriteBase* CoinAnchors::NewCoin(SpriteManager* sprites, TKEOPoint<int> at) {
    SpriteBase* coin = sprites ? sprites->AddInstance(ST_COIN) : nullptr;
    if (coin) coin->SetPos(at.x, at.y);
    return coin;
}

// Takes the pointer by reference to null the caller's copy, so a second drop does nothing.
void CoinAnchors::DropCoin(SpriteBase*& coin) {
    if (coin) coin->SetRemoveRequest(0);
    coin = nullptr;
}

void CoinAnchors::DrawCoinIcon(KEOGraphics* g, int player) {
    if (KEOSurface* icon = SceneAssets::Image("overview_coin")) g->DrawImage(icon, Coin(player));
}

/*
 * Takes up to three coins through a chain of timed states: rest, hop, flight, landed. Update
 * advances at most one state per call and restarts stateStart on each change, so a late frame
 * pushes the later states back instead of shortening them. StartHop and StartFlight only give the
 * coins their targets; the sprites do the moving. The shown count depends on the state, so the
 * card changes its figure on landing, before Update drops the coins.
 */
#include "scene/UIEventCoinsToPlayer.h"

#include "scene/CoinAnchors.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "scene/Tween.h"

namespace {
// Coins that grow in reach their full size half way through the hop.
const unsigned GROW_MS = UIEventCoinsToPlayer::HOP_MS / 2;
}  // namespace

UIEventCoinsToPlayer::UIEventCoinsToPlayer(int who, unsigned coinsBefore, unsigned coinsAfter, bool grow,
                                           TKEOPoint<int> start1, TKEOPoint<int> start2, TKEOPoint<int> start3,
                                           SpriteManager* sprites)
    : starts{start1, start2, start3},
      coins(),
      countBefore(CoinAnchors::CountText(static_cast<int>(coinsBefore))),
      countAfter(CoinAnchors::CountText(static_cast<int>(coinsAfter))),
      player(who),
      scaleIn(grow),
      stateStart(0),
      state(STATE_RESTING) {
    MakeSpritesIn(sprites);
}

void UIEventCoinsToPlayer::MakeSprites(SpriteManager* sprites) {
    for (int i = 0; i < 3; ++i) {
        // The slot of a skipped start stays null, which is why the later loops test each pointer.
        if (starts[i].x == 0 && starts[i].y == 0) continue;
        coins[i] = CoinAnchors::NewCoin(sprites, starts[i]);
        if (coins[i] && scaleIn) coins[i]->SetScaleFactor(0.5);
    }
    if (scaleIn) KEO_LOG_DEBUG("init scalefactor: %f", 0.5);
}

UIEventCoinsToPlayer::~UIEventCoinsToPlayer() {
    for (SpriteBase*& coin : coins) CoinAnchors::DropCoin(coin);
}

// Called from the first Update, so the rest is counted from then and not from the constructor.
void UIEventCoinsToPlayer::Init() {
    initialized = true;
    stateStart = SceneHost::SharedGameClock();
    state = STATE_RESTING;
}

void UIEventCoinsToPlayer::StartHop() {
    for (int i = 0; i < 3; ++i) {
        SpriteBase* coin = coins[i];
        if (!coin) continue;
        const double x = coin->GetPosX() - 30;
        const int y = ClampYToScreen(static_cast<int>(coin->GetPosY()) + 60);
        // Two arguments grow with the index to keep the coins out of step: 400 and 0 for the
        // first, 500 and 100 for the third.
        coin->MoveTo(x, y, 400 + 50 * i, 50 * i, 10, 0);
    }
}

void UIEventCoinsToPlayer::StartFlight() {
    const TKEOPoint<int> anchor = CoinAnchors::Coin(player);
    for (int i = 0; i < 3; ++i) {
        if (coins[i]) coins[i]->MoveTo(anchor.x, anchor.y, 500 + 100 * i, 50 * i, 0, 50);
    }
}

void UIEventCoinsToPlayer::Update() {
    if (!initialized) Init();
    const unsigned now = SceneHost::SharedGameClock();
    for (SpriteBase* coin : coins) {
        // The cast keeps the low 16 bits of the clock, so the value passed starts again from 0
        // after 65535.
        if (coin) coin->RotateStart(static_cast<unsigned short>(now));
    }
    const unsigned elapsed = now - stateStart;
    switch (state) {
        case STATE_RESTING:
            if (elapsed > REST_MS) {
                state = STATE_HOPPING;
                stateStart = now;
                StartHop();
            }
            break;
        case STATE_HOPPING:
            if (scaleIn) {
                // At 150 of the 300 ms the scale is 0.75; from 300 on it holds 1.0. It is set
                // before the state can change, so even one long frame leaves the coins at full
                // size.
                const double scale = Tween<double>(0.5, 1.0, stateStart, GROW_MS).ValueAt(now);
                for (SpriteBase* coin : coins) {
                    if (coin) coin->SetScaleFactor(scale);
                }
            }
            if (elapsed > HOP_MS) {
                state = STATE_FLYING;
                stateStart = now;
                StartFlight();
            }
            break;
        case STATE_FLYING:
            if (elapsed > FLIGHT_MS) {
                PlaySound("SFX_25_coin_pickup");
                state = STATE_LANDED;
                stateStart = now;
            }
            break;
        case STATE_LANDED:
            if (elapsed > LANDED_MS) {
                for (SpriteBase*& coin : coins) CoinAnchors::DropCoin(coin);
                SetZombie();
            }
            break;
        default: KEO_LOG_WARN("unkown state in coin move event!"); break;
    }
}

void UIEventCoinsToPlayer::DrawAfterSprites(KEOGraphics* g) {
    CoinAnchors::DrawCoinIcon(g, player);
    g->SetFont(SceneAssets::Font("game_font"));
    g->DrawText(GetShownCount(), CoinAnchors::Count(player));
}

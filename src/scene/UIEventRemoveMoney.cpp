/*
 * Runs up to three coins through one chain of states, waiting, leaving, rising and falling, each
 * with its own start time, while a shared count blinks and drops. Update calls UpdateCoin for each
 * coin still held and ends the event once none is left. A move is started in one pass, and the
 * next state is entered in a later one, when the coin is seen moving.
 */
#include "scene/UIEventRemoveMoney.h"

#include "scene/CoinAnchors.h"
#include "gfx/KEOGraphics.h"
#include "scene/ParticleEngine.h"
#include "scene/SceneHost.h"
#include "scene/SpriteCoin.h"

UIEventRemoveMoney::UIEventRemoveMoney(int who, int coinsBefore, int coinCount, SpriteManager* sprites)
    : coins(),
      player(who),
      count(coinCount < 1   ? 1
            : coinCount > 3 ? 3
                            : coinCount),
      countText(CoinAnchors::CountText(coinsBefore)),
      shownCoins(coinsBefore),
      coinStates(),
      coinStarts(),
      lastBlink(0),
      showCount(true),
      blinkCount(true) {
    MakeSpritesIn(sprites);
}

void UIEventRemoveMoney::MakeSprites(SpriteManager* sprites) {
    for (int i = 0; i < count; ++i) coins[i] = CoinAnchors::NewCoin(sprites, CoinAnchors::Coin(player));
}

// Deleted early (the board closing mid-payment), the coins must not stay behind on screen.
UIEventRemoveMoney::~UIEventRemoveMoney() {
    for (SpriteBase*& coin : coins) CoinAnchors::DropCoin(coin);
}

// Backdated starts stagger the coins: coin 2 begins 400 ms in the past and leaves after just over
// 300 ms, coin 1 after 500, coin 0 after 700. With a clock below 400 the unsigned subtraction
// wraps, and now - coinStarts[i] wraps back to the right span.
void UIEventRemoveMoney::Init() {
    initialized = true;
    const unsigned now = SceneHost::SharedGameClock();
    // The last coin leaves first.
    for (int i = 0; i < 3; ++i) coinStarts[i] = now - 200u * static_cast<unsigned>(i);
    lastBlink = now;
}

void UIEventRemoveMoney::AddTrail(int index, float lifetime) {
    auto* coin = dynamic_cast<SpriteCoin*>(coins[index]);
    if (!coin) return;
    const KEOVector2D at(static_cast<float>(coin->GetPosX()), static_cast<float>(coin->GetPosY()));
    ParticleEngine::getInstance()->addStaticParticle(coin->GetSurface(), at, lifetime, true);
}

void UIEventRemoveMoney::UpdateCoin(int i, unsigned now) {
    SpriteBase* coin = coins[i];
    coin->RotateStart(static_cast<unsigned short>(2 * now));
    switch (coinStates[i]) {
        case COIN_WAITING:
            if (now - coinStarts[i] > LEAVE_AFTER_MS) {
                --shownCoins;
                countText = CoinAnchors::CountText(shownCoins);
                coinStates[i] = COIN_LEAVING;
            }
            break;
        case COIN_LEAVING:
            if (!coin->IsMoving()) {
                coin->MoveTo(150, 150, RISE_MS, 0, 0, 100);
            } else {
                // The first coin to get here ends the blinking for all of them, and the count
                // stays visible from then on.
                blinkCount = false;
                showCount = true;
                coinStates[i] = COIN_RISING;
                coinStarts[i] = now;
                PlaySound("SFX_41_Spend_Coin");
            }
            break;
        case COIN_RISING:
            // Adds a particle only on passes where the clock is a multiple of 10, whereas the fall
            // adds one on each pass.
            if (now % 10 == 0) AddTrail(i, 500);
            if (now - coinStarts[i] > RISE_MS) {
                if (!coin->IsMoving()) {
                    coin->MoveTo(240, 340, 700, 0, 0, 100);
                } else {
                    coinStates[i] = COIN_FALLING;
                    coinStarts[i] = now;
                }
            }
            break;
        case COIN_FALLING:
            AddTrail(i, 100);
            if (now - coinStarts[i] > FALL_MS) {
                coinStarts[i] = now;
                // The slot itself is passed, not the local copy of the pointer, because Update
                // reads coins[i] afterwards to see whether the coin is still held.
                CoinAnchors::DropCoin(coins[i]);
            }
            break;
        default: break;
    }
}

void UIEventRemoveMoney::Update() {
    if (!initialized) Init();
    const unsigned now = SceneHost::SharedGameClock();
    if (now - lastBlink > 199) {
        if (blinkCount) showCount = !showCount;
        lastBlink = now;
    }
    bool held = false;
    for (int i = 0; i < 3; ++i) {
        if (!coins[i]) continue;
        UpdateCoin(i, now);
        held = held || coins[i] != nullptr;
    }
    if (!held) SetZombie();
}

void UIEventRemoveMoney::DrawAfterSprites(KEOGraphics* g) {
    CoinAnchors::DrawCoinIcon(g, player);
    if (showCount) g->DrawText(countText, CoinAnchors::Count(player));
}

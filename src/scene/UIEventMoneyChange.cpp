/*
 * Plays a payment as a timeline in game time, counted from the first Update. Update picks the
 * step: the payer's count blinks, Pay lowers it and launches the coin, Receive raises the other
 * count once the coin has stopped, and at last both counts fade and the event marks itself for
 * deletion. The flags paid and arrived keep Pay and Receive from running twice, although their
 * time windows span many passes.
 */
#include "scene/UIEventMoneyChange.h"

#include "scene/CoinAnchors.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "scene/Tween.h"

// The parameter paid hides the member of the same name here: amount takes the parameter, while the
// flag paid starts false.
UIEventMoneyChange::UIEventMoneyChange(int from, int fromCoins, int to, int toCoins, int paid, SpriteManager* sprites)
    : coin(nullptr),
      payer(from),
      receiver(to),
      payerCoins(fromCoins),
      receiverCoins(toCoins),
      amount(paid),
      payerText(CoinAnchors::CountText(fromCoins)),
      receiverText(CoinAnchors::CountText(toCoins)),
      startTime(0),
      showPayer(true),
      showReceiver(true),
      blinkPayer(false),
      blinkReceiver(false),
      lastBlink(0),
      opacity(1.0),
      arrived(false),
      paid(false) {
    MakeSpritesIn(sprites);
    KEO_LOG_DEBUG("created money swap event");
}

void UIEventMoneyChange::MakeSprites(SpriteManager* sprites) {
    coin = CoinAnchors::NewCoin(sprites, CoinAnchors::Coin(payer));
}

// Deleted early (the board closing mid-payment), the coin must not stay behind on screen.
UIEventMoneyChange::~UIEventMoneyChange() { CoinAnchors::DropCoin(coin); }

void UIEventMoneyChange::Init() {
    initialized = true;
    startTime = lastBlink = SceneHost::SharedGameClock();
}

void UIEventMoneyChange::Pay() {
    payerCoins -= amount;
    payerText = CoinAnchors::CountText(payerCoins);
    KEO_LOG_DEBUG("MOVE!");
    PlaySound("SFX_41_Spend_Coin");
    const TKEOPoint<int> target = CoinAnchors::Coin(receiver);
    if (coin) coin->MoveTo(target.x, target.y, 1000, 0, -50, 0);
    paid = true;
    arrived = false;
    // The blink may be in its hidden half at this moment, so the lowered count is shown again
    // explicitly.
    blinkPayer = false;
    showPayer = true;
}

void UIEventMoneyChange::Receive() {
    PlaySound("SFX_25_coin_pickup");
    KEO_LOG_DEBUG("Arrived");
    receiverCoins += amount;
    receiverText = CoinAnchors::CountText(receiverCoins);
    arrived = true;
    blinkReceiver = true;
    showReceiver = false;
}

void UIEventMoneyChange::Blink(unsigned now) {
    // Toggles are at least 200 ms apart. lastBlink moves on even while nothing blinks, so a
    // count's first toggle can come sooner than 200 ms after its flag is set.
    if (now - lastBlink <= 199) return;
    if (blinkPayer) showPayer = !showPayer;
    if (blinkReceiver) showReceiver = !showReceiver;
    lastBlink = now;
}

void UIEventMoneyChange::Update() {
    if (!initialized) Init();
    const unsigned now = SceneHost::SharedGameClock();
    const int t = static_cast<int>(now - startTime);
    // Without a coin (no sprites) the counts still change on time; only the flight is missing.
    const bool moving = coin && coin->IsMoving();
    // With a flight of 1000 ms, Pay comes at about 1000 and Receive at about 2000; the limit of
    // 3000 leaves room for late frames. Without a coin, Receive follows on the pass after Pay.
    if (t < PAY_AT_MS) {
        if (t > 400) blinkPayer = true;
    } else if (t < 2000 && !moving && !paid) {
        Pay();
    } else if (t < 3000 && !moving && !arrived) {
        Receive();
    } else if (t > FADE_FROM_MS) {
        blinkReceiver = false;
        showReceiver = true;
        CoinAnchors::DropCoin(coin);
        opacity = Tween<double>(1.0, 0.0, startTime + FADE_FROM_MS, FADE_MS).ValueAt(now);
    }
    if (t > END_AFTER_MS) {
        KEO_LOG_DEBUG("removing money swap event");
        SetZombie();
    }
    Blink(now);
}

void UIEventMoneyChange::DrawAfterSprites(KEOGraphics* g) {
    g->PushState();
    g->SetFont(SceneAssets::Font("game_font"));
    g->SetOpacity(static_cast<float>(opacity));
    CoinAnchors::DrawCoinIcon(g, payer);
    if (showPayer) g->DrawText(payerText, CoinAnchors::Count(payer));
    CoinAnchors::DrawCoinIcon(g, receiver);
    if (showReceiver) g->DrawText(receiverText, CoinAnchors::Count(receiver));
    g->PopState();
}

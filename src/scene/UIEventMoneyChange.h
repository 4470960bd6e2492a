#ifndef UIEVENTMONEYCHANGE_H
#define UIEVENTMONEYCHANGE_H

#include <string>

#include "scene/QUIEvent.h"

class SpriteBase;
class SpriteManager;

// One coin travels from a payer's card to a receiver's: the payer's count blinks and drops,
// the coin flies, the receiver's count rises and blinks, then both fade out.
class UIEventMoneyChange : public QUIEvent {
public:
    static constexpr int PAY_AT_MS = 1000;
    static constexpr int FADE_FROM_MS = 3400;
    static constexpr int END_AFTER_MS = 4000;
    // The counts fade out until the event ends.
    static constexpr int FADE_MS = END_AFTER_MS - FADE_FROM_MS;

    // The coin lives in the sprites given, made at once; handed none, it is made as the event
    // joins its manager, in the manager's sprites.
    UIEventMoneyChange(int payer, int payerCoins, int receiver, int receiverCoins, int amount,
                       SpriteManager* sprites = nullptr);
    // Removes the coin if it is still held.
    ~UIEventMoneyChange() override;

    void Update() override;
    void DrawAfterSprites(KEOGraphics* g) override;

    SpriteBase* GetCoin() const { return coin; }
    const std::string& GetPayerText() const { return payerText; }
    const std::string& GetReceiverText() const { return receiverText; }
    bool IsPayerShown() const { return showPayer; }
    bool IsReceiverShown() const { return showReceiver; }
    bool IsPayerBlinking() const { return blinkPayer; }
    bool IsReceiverBlinking() const { return blinkReceiver; }
    double GetOpacity() const { return opacity; }

private:
    void MakeSprites(SpriteManager* sprites) override;
    void Init();
    void Pay();
    void Receive();
    void Blink(unsigned now);

    SpriteBase* coin;
    int payer;
    int receiver;
    int payerCoins;
    int receiverCoins;
    int amount;
    std::string payerText;
    std::string receiverText;
    unsigned startTime;
    bool showPayer;
    bool showReceiver;
    bool blinkPayer;
    bool blinkReceiver;
    unsigned lastBlink;
    double opacity;
    bool arrived;
    bool paid;
};

#endif

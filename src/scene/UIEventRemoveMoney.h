#ifndef UIEVENTREMOVEMONEY_H
#define UIEVENTREMOVEMONEY_H

#include <string>

#include "scene/QUIEvent.h"

class SpriteBase;
class SpriteManager;

// One to three coins leave a player's card for the bank: the count drops as each coin leaves,
// and each coin hops up and falls off the bottom of the screen trailing shrinking coin images.
class UIEventRemoveMoney : public QUIEvent {
public:
    enum { COIN_WAITING = 0, COIN_LEAVING = 1, COIN_RISING = 2, COIN_FALLING = 3 };
    static constexpr unsigned LEAVE_AFTER_MS = 700;
    static constexpr unsigned RISE_MS = 700;
    static constexpr unsigned FALL_MS = 1000;

    // count is clamped to 1..3. The coins live in the sprites given, made at once; handed none,
    // they are made as the event joins its manager, in the manager's sprites.
    UIEventRemoveMoney(int player, int coinsBefore, int count, SpriteManager* sprites = nullptr);
    // Removes the coins still held.
    ~UIEventRemoveMoney() override;

    void Update() override;
    void DrawAfterSprites(KEOGraphics* g) override;

    SpriteBase* GetCoin(int index) const { return index >= 0 && index < 3 ? coins[index] : nullptr; }
    int GetCoinState(int index) const { return index >= 0 && index < 3 ? coinStates[index] : -1; }
    int GetShownCoins() const { return shownCoins; }
    const std::string& GetCountText() const { return countText; }
    bool IsCountShown() const { return showCount; }
    bool IsCountBlinking() const { return blinkCount; }

private:
    void MakeSprites(SpriteManager* sprites) override;
    void Init();
    void UpdateCoin(int index, unsigned now);
    void AddTrail(int index, float lifetime);

    SpriteBase* coins[3];
    int player;
    int count;
    std::string countText;
    int shownCoins;
    int coinStates[3];
    unsigned coinStarts[3];
    unsigned lastBlink;
    bool showCount;
    bool blinkCount;
};

#endif

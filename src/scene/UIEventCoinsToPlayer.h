#ifndef UIEVENTCOINSTOPLAYER_H
#define UIEVENTCOINSTOPLAYER_H

#include <string>

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

class SpriteBase;
class SpriteManager;

// One to three spinning coins hop from where they were won and fly to a player's card; when
// they have landed the card's count shows the new figure.
class UIEventCoinsToPlayer : public QUIEvent {
public:
    enum { STATE_RESTING = 0, STATE_HOPPING = 1, STATE_FLYING = 3, STATE_LANDED = 4 };
    static constexpr unsigned REST_MS = 500;
    static constexpr unsigned HOP_MS = 600;
    static constexpr unsigned FLIGHT_MS = 500;
    static constexpr unsigned LANDED_MS = 1500;

    // A coin is made for each start point other than (0, 0); scaleIn grows them from half size
    // while they hop. The coins live in the sprites given, made at once; handed none, they are made
    // as the event joins its manager, in the manager's sprites.
    UIEventCoinsToPlayer(int player, unsigned coinsBefore, unsigned coinsAfter, bool scaleIn, TKEOPoint<int> start1,
                         TKEOPoint<int> start2, TKEOPoint<int> start3, SpriteManager* sprites = nullptr);
    // Removes the coins still held.
    ~UIEventCoinsToPlayer() override;

    void Update() override;
    void DrawAfterSprites(KEOGraphics* g) override;

    int GetState() const { return state; }
    SpriteBase* GetCoin(int index) const { return index >= 0 && index < 3 ? coins[index] : nullptr; }
    // The count the card shows now.
    const std::string& GetShownCount() const { return state < STATE_LANDED ? countBefore : countAfter; }

private:
    void MakeSprites(SpriteManager* sprites) override;
    void Init();
    void StartHop();
    void StartFlight();

    TKEOPoint<int> starts[3];
    SpriteBase* coins[3];
    std::string countBefore;
    std::string countAfter;
    int player;
    bool scaleIn;
    unsigned stateStart;
    int state;
};

#endif

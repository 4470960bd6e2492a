#ifndef UIEVENTHEARTS_H
#define UIEVENTHEARTS_H

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

class SpriteBase;
class GameData;
class SpriteManager;

// Four small hearts rising from a parent animal of a breeding couple (enclosure -1: the barn).
// The hearts rise from construction on (handed no sprites, from joining the manager, whose sprites
// they take), and the time counts from construction.
class UIEventHearts : public QUIEvent {
public:
    static constexpr int HEARTS = 4;
    static constexpr unsigned LIFETIME_MS = 1250;
    static const TKEOPoint<int> BARN_PLACE;

    // The hearts rise from the slot of the current player's zoo in the data (-1: the barn).
    UIEventHearts(GameData* data, int enclosure, int slot, SpriteManager* sprites = nullptr);
    // Removes the hearts.
    ~UIEventHearts() override;

    void Update() override;

    SpriteBase* GetHeart(int index) const { return index >= 0 && index < HEARTS ? hearts[index] : nullptr; }
    TKEOPoint<int> GetOrigin() const { return origin; }

private:
    void MakeSprites(SpriteManager* sprites) override;

    unsigned startTime;
    SpriteBase* hearts[HEARTS];
    TKEOPoint<int> origin;
};

#endif

#ifndef UIEVENTBABYTOBARN_H
#define UIEVENTBABYTOBARN_H

#include "rules/Pad.h"
#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

class SpriteBase;
class GameData;
class KEOSurface;
class SpriteManager;

// A young animal born into a full enclosure: its image spins over the enclosure's third slot
// from construction on (handed no sprites, from joining the manager, whose sprites it takes), and
// when the event starts it flies to the barn corner.
class UIEventBabyToBarn : public QUIEvent {
public:
    static constexpr unsigned LIFETIME_MS = 1500;
    static const TKEOPoint<int> BARN_CORNER;

    // The young animal waits over the enclosure of the current player's zoo in the data.
    UIEventBabyToBarn(GameData* data, int enclosure, Pad young, SpriteManager* sprites = nullptr);
    // Removes the image.
    ~UIEventBabyToBarn() override;

    void Update() override;

    SpriteBase* GetSprite() const { return sprite; }

private:
    void MakeSprites(SpriteManager* sprites) override;
    void Init();

    unsigned startTime;
    TKEOPoint<int> place;
    KEOSurface* picture;
    SpriteBase* sprite;
};

#endif

#ifndef UIEVENTANIMALINENCLOSURE_H
#define UIEVENTANIMALINENCLOSURE_H

#include "scene/QUIEvent.h"
#include "core/TKEOPoint.h"

class SpriteBase;
class GameData;
class SpriteManager;

// A puff of six small clouds at an animal slot of the current player's zoo when an animal pad
// is placed there. The clouds appear only when the event starts.
class UIEventAnimalInEnclosure : public QUIEvent {
public:
    static constexpr int CLOUDS = 6;
    static constexpr unsigned LIFETIME_MS = 1300;

    // The clouds puff at the slot of the current player's zoo in the data, once the event starts.
    UIEventAnimalInEnclosure(GameData* data, int enclosure, int slot, SpriteManager* sprites = nullptr);
    // Removes the clouds.
    ~UIEventAnimalInEnclosure() override;

    void Update() override;

    SpriteBase* GetCloud(int index) const { return index >= 0 && index < CLOUDS ? clouds[index] : nullptr; }
    // The point the clouds start from; (0, 0) before the start or when the slot is unknown.
    TKEOPoint<int> GetBasePoint() const { return base; }

private:
    void Init();

    unsigned startTime;
    SpriteBase* clouds[CLOUDS];
    GameData* data;
    int enclosure;
    int slot;
    SpriteManager* sprites;
    TKEOPoint<int> base;
};

#endif

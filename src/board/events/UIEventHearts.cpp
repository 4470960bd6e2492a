/*
 * Starts four heart sprites at one origin and removes them with the event. The constructor settles
 * the origin first, then has the sprites made, and Update ends the event by the clock.
 */
#include "board/events/UIEventHearts.h"

#include "board/events/BirthEffectSprites.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "board/zoo/ZooSlotPlace.h"

const TKEOPoint<int> UIEventHearts::BARN_PLACE(50, 260);

namespace {
struct HeartPath {
    const char* image;
    int dx;
    int dy;
    unsigned total;
    unsigned delay;
    short sideways;
    short vertical;
};

// One row per heart, with dx and dy relative to the origin: from the barn at (50, 260) the third
// heart moves to (45, 221).
const HeartPath HEART_PATHS[UIEventHearts::HEARTS] = {
    {"heart1_small", 5, -30, 700, 100, 5, 0},
    {"heart1_small", 10, -35, 700, 150, 0, -5},
    {"heart2_small", -5, -39, 700, 50, 3, 0},
    {"heart2_small", 15, -25, 700, 200, 0, 3},
};
}  // namespace

UIEventHearts::UIEventHearts(GameData* data, int enclosure, int slot, SpriteManager* owner)
    : startTime(0), hearts(), origin(BARN_PLACE) {
    // A slot whose place cannot be found falls back to the barn, whatever the lookup left in
    // origin.
    if (enclosure != -1 && !ZooSlotPlace(data, static_cast<short>(enclosure), static_cast<short>(slot), &origin)) {
        origin = BARN_PLACE;
    }
    // The origin must be final here, since MakeSprites reads it for both the start and the target.
    MakeSpritesIn(owner);
    startTime = SceneHost::SharedGameClock();
}

void UIEventHearts::MakeSprites(SpriteManager* sprites) {
    for (int i = 0; i < HEARTS; ++i) {
        const HeartPath& path = HEART_PATHS[i];
        hearts[i] = BirthEffectSprites::Make(sprites, path.image, origin.x, origin.y);
        if (hearts[i]) {
            hearts[i]->MoveTo(origin.x + path.dx, origin.y + path.dy, path.total, path.delay, path.sideways,
                              path.vertical);
        }
    }
}

UIEventHearts::~UIEventHearts() {
    for (SpriteBase*& heart : hearts) BirthEffectSprites::Drop(heart);
}

void UIEventHearts::Update() {
    initialized = true;
    if (SceneHost::SharedGameClock() - startTime > LIFETIME_MS) SetZombie();
}

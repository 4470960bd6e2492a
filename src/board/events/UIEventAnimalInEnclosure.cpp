/*
 * Lets small clouds drift apart from one animal slot, each along its own row of a fixed table. The
 * constructor only stores its arguments; the first Update finds the slot's place and makes the
 * clouds. They stay in the array until the destructor drops them, so they last as long as the
 * event object.
 */
#include "board/events/UIEventAnimalInEnclosure.h"

#include "board/events/BirthEffectSprites.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "scene/UIEventManager.h"
#include "board/zoo/ZooSlotPlace.h"

namespace {
// The target is the base point plus dx and dy; the other numbers go to MoveTo as they are, in
// field order.
struct CloudPath {
    const char* image;
    int dx;
    int dy;
    unsigned total;
    unsigned delay;
    short sideways;
    short vertical;
};

const CloudPath CLOUD_PATHS[UIEventAnimalInEnclosure::CLOUDS] = {
    {"keo_cloud1", -12, 3, 700, 100, 5, 0},  {"keo_cloud2", -15, -2, 700, 150, 0, -5},
    {"keo_cloud3", 5, 5, 700, 50, 3, 0},     {"keo_cloud4", 2, -4, 700, 200, 0, 3},
    {"keo_cloud1", -3, -2, 700, 150, 0, -5}, {"keo_cloud2", 5, 5, 700, 50, 3, 0},
};
}  // namespace

UIEventAnimalInEnclosure::UIEventAnimalInEnclosure(GameData* gameData, int enclosureIndex, int slotIndex,
                                                   SpriteManager* owner)
    : startTime(0), clouds(), data(gameData), enclosure(enclosureIndex), slot(slotIndex), sprites(owner), base(0, 0) {}

UIEventAnimalInEnclosure::~UIEventAnimalInEnclosure() {
    for (SpriteBase*& cloud : clouds) BirthEffectSprites::Drop(cloud);
}

void UIEventAnimalInEnclosure::Init() {
    initialized = true;
    startTime = SceneHost::SharedGameClock();
    TKEOPoint<int> place;
    // An unknown slot leaves the event without clouds, but it still runs out its lifetime since
    // startTime is set.
    if (!ZooSlotPlace(data, static_cast<short>(enclosure), static_cast<short>(slot), &place)) return;
    // A slot at (200, 150) gives the base (182, 140), from which the first cloud drifts to (170,
    // 143).
    base = TKEOPoint<int>(place.x - 18, place.y - 10);
    // Handed no sprites, the clouds take those of the manager that runs the event.
    SpriteManager* owner = sprites ? sprites : manager ? manager->GetSpriteManager() : nullptr;
    for (int i = 0; i < CLOUDS; ++i) {
        const CloudPath& path = CLOUD_PATHS[i];
        SpriteBase* cloud = BirthEffectSprites::Make(owner, path.image, base.x, base.y);
        // The entry stays null, which GetCloud hands on and Drop accepts.
        if (!cloud) continue;
        cloud->SetScaleFactor(0.8);
        cloud->AutoScale(0.8, 0, 500, 500);
        cloud->AutoRotate(0, 180, 2000, 250);
        cloud->MoveTo(base.x + path.dx, base.y + path.dy, path.total, path.delay, path.sideways, path.vertical);
        clouds[i] = cloud;
    }
}

void UIEventAnimalInEnclosure::Update() {
    if (!initialized) Init();
    if (SceneHost::SharedGameClock() - startTime > LIFETIME_MS) SetZombie();
}

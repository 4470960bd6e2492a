/*
 * Spins a young animal's picture over its enclosure and later moves it to the barn corner. The
 * constructor settles place and picture before MakeSpritesIn, because MakeSprites needs both; the
 * flight and the lifetime begin with the first Update.
 */
#include "board/events/UIEventBabyToBarn.h"

#include "board/events/BirthEffectSprites.h"
#include "scene/ResHelperFuctions.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "board/zoo/ZooSlotPlace.h"

const TKEOPoint<int> UIEventBabyToBarn::BARN_CORNER(50, 230);

UIEventBabyToBarn::UIEventBabyToBarn(GameData* data, int enclosure, Pad young, SpriteManager* owner)
    : startTime(0), place(BARN_CORNER), picture(GetMediumSurface(young)), sprite(nullptr) {
    // place already holds the barn corner, which remains the position if the lookup writes
    // nothing.
    ZooSlotPlace(data, static_cast<short>(enclosure), 2, &place);
    MakeSpritesIn(owner);
}

void UIEventBabyToBarn::MakeSprites(SpriteManager* sprites) {
    sprite = BirthEffectSprites::Make(sprites, picture, place.x, place.y);
    if (sprite) sprite->AutoRotate(0, 720, 700, 400);
}

UIEventBabyToBarn::~UIEventBabyToBarn() { BirthEffectSprites::Drop(sprite); }

void UIEventBabyToBarn::Init() {
    initialized = true;
    startTime = SceneHost::SharedGameClock();
    if (sprite) sprite->MoveTo(BARN_CORNER.x, BARN_CORNER.y, 1000, 400, 0, 100);
}

void UIEventBabyToBarn::Update() {
    if (!initialized) Init();
    if (SceneHost::SharedGameClock() - startTime > LIFETIME_MS) SetZombie();
}

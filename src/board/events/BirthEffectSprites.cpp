/*
 * Puts single-image sprites on screen at a given point and takes them off again; the overload with
 * an image id looks the surface up in SceneAssets and forwards it.
 */
#include "board/events/BirthEffectSprites.h"

#include "scene/SceneAssets.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"

SpriteBase* BirthEffectSprites::Make(SpriteManager* sprites, KEOSurface* image, int x, int y) {
    SpriteBase* sprite = sprites ? sprites->AddInstance(ST_BASE) : nullptr;
    if (!sprite) return nullptr;
    sprite->AddSurface(image);
    sprite->SetPos(x, y);
    return sprite;
}

SpriteBase* BirthEffectSprites::Make(SpriteManager* sprites, const std::string& imageId, int x, int y) {
    return Make(sprites, SceneAssets::Image(imageId), x, y);
}

void BirthEffectSprites::Drop(SpriteBase*& sprite) {
    if (sprite) sprite->SetRemoveRequest(0);
    // A second Drop through the same pointer then does nothing.
    sprite = nullptr;
}

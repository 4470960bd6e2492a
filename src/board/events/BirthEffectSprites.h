#ifndef BIRTHEFFECTSPRITES_H
#define BIRTHEFFECTSPRITES_H

#include <string>

class KEOSurface;
class SpriteBase;
class SpriteManager;

// The plain sprites of the birth and placement effects, made in the event sprites.
namespace BirthEffectSprites {
// A plain sprite showing the image at (x, y); null without sprites.
SpriteBase* Make(SpriteManager* sprites, KEOSurface* image, int x, int y);
SpriteBase* Make(SpriteManager* sprites, const std::string& imageId, int x, int y);
// Requests the removal at once and forgets the sprite.
void Drop(SpriteBase*& sprite);
}  // namespace BirthEffectSprites

#endif

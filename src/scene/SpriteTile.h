#ifndef SPRITETILE_H
#define SPRITETILE_H

#include "scene/SpriteBase.h"
#include "core/TKEORect.h"

class KEOSurface;

// A rectangle cut from an image, its top left corner at the sprite's position.
class SpriteTile : public SpriteBase {
public:
    SpriteTile();
    ~SpriteTile() override;

    void Draw(KEOGraphics* g) override;

    void SetImage(KEOSurface* value) { image = value; }
    KEOSurface* GetImage() const { return image; }
    void SetTileRect(const TKEORect<int>& rect) { tileRect = rect; }
    const TKEORect<int>& GetTileRect() const { return tileRect; }

private:
    KEOSurface* image;
    TKEORect<int> tileRect;
};

#endif

#ifndef SPRITECOIN_H
#define SPRITECOIN_H

#include "scene/SpriteBase.h"

class KEOSurface;

// A flying coin: the image "overview_coin", turned and scaled like the sprite.
class SpriteCoin : public SpriteBase {
public:
    SpriteCoin();
    ~SpriteCoin() override;

    void Draw(KEOGraphics* g) override;

    KEOSurface* GetSurface() const { return coin; }

private:
    KEOSurface* coin;
};

#endif

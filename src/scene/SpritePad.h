#ifndef SPRITEPAD_H
#define SPRITEPAD_H

#include "scene/SpriteBase.h"

class KEOSurface;

// One image drawn plainly at the sprite's position, without turning or scaling.
class SpritePad : public SpriteBase {
public:
    SpritePad();
    ~SpritePad() override;

    void Draw(KEOGraphics* g) override;

    void SetImage(KEOSurface* value) { image = value; }
    KEOSurface* GetImage() const { return image; }

private:
    KEOSurface* image;
};

#endif

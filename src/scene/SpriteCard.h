#ifndef SPRITECARD_H
#define SPRITECARD_H

#include "scene/SpriteBase.h"

class KEOSurface;

// A pad card: one pad image set by its creator, turned but never scaled.
class SpriteCard : public SpriteBase {
public:
    SpriteCard();
    ~SpriteCard() override;

    void Draw(KEOGraphics* g) override;

    void SetPadImage(KEOSurface* image) { padImage = image; }
    KEOSurface* GetPadImage() const { return padImage; }

private:
    KEOSurface* padImage;
};

#endif

#ifndef SPRITELAYER_H
#define SPRITELAYER_H

#include "ui/KEOWidget.h"

class KEOGraphics;
class SpriteManager;

// Draws the board's own sprites inside the board's widget tree, over the zoo pages and under
// the controls.
class SpriteLayer : public KEOWidget {
public:
    explicit SpriteLayer(SpriteManager& sprites);
    ~SpriteLayer() override;

    void Draw(KEOGraphics* g) override;

private:
    SpriteManager& sprites;
};

#endif

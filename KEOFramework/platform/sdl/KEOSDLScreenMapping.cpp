#include "platform/sdl/KEOSDLScreenMapping.h"

#include <algorithm>
#include <cmath>

KEOSDLScreenMapping::KEOSDLScreenMapping(int screenW, int screenH, int windowW, int windowH)
    : screenWidth(std::max(1, screenW)),
      screenHeight(std::max(1, screenH)),
      windowWidth(std::max(0, windowW)),
      windowHeight(std::max(0, windowH)),
      scale(1.0),
      picture() {
    double fit =
        std::min(static_cast<double>(windowWidth) / screenWidth, static_cast<double>(windowHeight) / screenHeight);
    scale = fit >= 1.0 ? std::floor(fit) : fit;
    if (scale <= 0.0) scale = 1.0;  // a window of no size: keep the arithmetic finite
    int w = static_cast<int>(std::lround(screenWidth * scale));
    int h = static_cast<int>(std::lround(screenHeight * scale));
    picture = TKEORect<int>((windowWidth - w) / 2, (windowHeight - h) / 2, w, h);
}

bool KEOSDLScreenMapping::WindowToScreen(double windowX, double windowY, TKEOPoint<int>* screen) const {
    double pixelX = std::floor(windowX);
    double pixelY = std::floor(windowY);
    double relX = pixelX - picture.x;
    double relY = pixelY - picture.y;
    bool inside = relX >= 0 && relY >= 0 && relX < picture.width && relY < picture.height && pixelX < windowWidth &&
                  pixelY < windowHeight;
    if (screen) {
        screen->x = ToScreen(relX, picture.width, screenWidth);
        screen->y = ToScreen(relY, picture.height, screenHeight);
    }
    return inside;
}

// At a whole scale every screen pixel owns a block of window pixels. Below scale 1 window pixels
// skip screen pixels; the first and last window pixels still land on the screen's edges.
int KEOSDLScreenMapping::ToScreen(double relative, int pictureSize, int screenSize) const {
    double clamped = std::clamp(relative, 0.0, pictureSize - 1.0);
    double mapped = scale >= 1.0 || pictureSize < 2 ? std::floor(clamped * screenSize / pictureSize)
                                                    : std::round(clamped * (screenSize - 1) / (pictureSize - 1));
    return static_cast<int>(std::clamp(mapped, 0.0, screenSize - 1.0));
}

TKEORect<int> KEOSDLScreenMapping::GetViewport() const {
    return TKEORect<int>(picture.x, windowHeight - (picture.y + picture.height), picture.width, picture.height);
}

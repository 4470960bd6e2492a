#ifndef CATALOGUEPICTURE_H
#define CATALOGUEPICTURE_H

#include <cstdlib>
#include <vector>

#include "HeadlessGL.h"
#include "gfx/KEOSurface.h"
#include "harness/KEOSDLHarness.h"
#include "scene/SceneAssets.h"

// A picture of the running game's catalogue, by its image id, with its texels as the GPU holds
// them, to compare with what a frame shows; no texels when the catalogue has no such picture.
struct CataloguePicture {
    explicit CataloguePicture(const char* id) : surface(SceneAssets::Image(id)) {
        if (!surface) return;
        pixels = ReadSurfacePixels(surface);
        width = static_cast<int>(surface->GetWidth());
        height = static_cast<int>(surface->GetHeight());
    }
    Pixel At(int x, int y) const { return PixelAt(pixels, width, x, y); }
    bool Opaque(int x, int y) const { return At(x, y).a == 255; }

    KEOSurface* surface;
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
};

// Whether a frame's pixel shows the texel; textures may keep fewer bits per channel than the file.
inline bool ShowsTexel(const Pixel& texel, const KEOSDLHarness::Pixel& frame) {
    return std::abs(texel.r - frame.red) <= 8 && std::abs(texel.g - frame.green) <= 8 &&
           std::abs(texel.b - frame.blue) <= 8;
}

#endif

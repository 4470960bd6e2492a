#ifndef GFXTESTSUPPORT_H
#define GFXTESTSUPPORT_H

#include "gfx/GLESExtensions.h"
#include "gfx/GLESRenderer.h"
#include "HeadlessGL.h"
#include "gfx/KEOColor.h"
#include "resources/KEOResourceManager.h"
#include "StubPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A folder of its own for the files one test writes; removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const std::string& name) const { return root + "/" + name; }
    bool WriteText(const std::string& name, const std::string& text) const;
    bool WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const;

private:
    std::string root;
};

// Writes a PNG of 1 to 4 channels whose pixel (x, y) is colorAt(x, y), RGBA.
bool WritePicture(const std::string& path, int width, int height, int channels,
                  const std::function<Pixel(int x, int y)>& colorAt);

// A headless screen with a renderer on it, on a platform with the desktop's resource factory and
// file manager.
class GLFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The frame's start as the application does it: target the screen, begin, clear to black.
    void BeginFrame();
    // A picture file written to the test's folder and loaded through the renderer.
    KEOSurface* MakePicture(int width, int height, int channels, const std::function<Pixel(int, int)>& colorAt);
    KEOSurface* MakeSolid(int width, int height, Pixel color, int channels = 4);
    Pixel At(int x, int y) { return gl->ReadPixel(x, y); }
    void FreeLater(KEOSurface* surface) { owned.push_back(surface); }

    virtual bool OwnFramebuffer() const { return false; }

    std::unique_ptr<StubPlatform> platform;
    std::unique_ptr<HeadlessGL> gl;
    std::unique_ptr<GLESRenderer> renderer;
    std::unique_ptr<TempFolder> folder;
    std::vector<KEOSurface*> owned;
    int pictures = 0;
};

// While it lives, pictures take power-of-two storage as on a driver that needs it.
struct PaddedTextures {
    PaddedTextures() { GLESExtensions::AllowTextureNPOT(false); }
    ~PaddedTextures() { GLESExtensions::AllowTextureNPOT(true); }
    PaddedTextures(const PaddedTextures&) = delete;
    PaddedTextures& operator=(const PaddedTextures&) = delete;
};

// Channels that differ by at most tolerance.
::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance = 3);
std::ostream& operator<<(std::ostream& out, const Pixel& p);

#endif

#include "platform/sdl/KEOSDLWindow.h"

#include <gtest/gtest.h>

#include <GLES/gl.h>
#include <SDL.h>

#include <dirent.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/GLESExtensions.h"
#include "core/KEOFramework.h"
#include "platform/sdl/KEOSDLFramebuffer.h"
#include "platform/sdl/KEOSDLFramework.h"
#include "platform/sdl/KEOSDLScreenMapping.h"
#include "core/KEOTimer.h"

namespace {

struct RGBA {
    int r, g, b;
    bool operator==(const RGBA& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const RGBA& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

const RGBA kBlack = {0, 0, 0};
const RGBA kRed = {255, 0, 0};
const RGBA kGreen = {0, 255, 0};
const RGBA kBlue = {0, 0, 255};

// Paints the bound target red with a green top-left and a blue bottom-right screen pixel, using
// scissor boxes in the game's top-left coordinates (GL counts y from the bottom).
void PaintCornerPattern(int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, height - 1, 1, 1);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(width - 1, 0, 1, 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

RGBA At(const std::vector<unsigned char>& rgba, int width, int x, int y) {
    const unsigned char* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return RGBA{p[0], p[1], p[2]};
}

// A window pixel of the default framebuffer, top-left origin.
RGBA WindowPixel(int x, int y, int drawableHeight) {
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(x, drawableHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return RGBA{p[0], p[1], p[2]};
}

// The threads of this process whose name begins with prefix.
int CountThreadsNamed(const std::string& prefix) {
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return 0;
    while (dirent* entry = readdir(tasks)) {
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && name.compare(0, prefix.size(), prefix) == 0) ++count;
    }
    closedir(tasks);
    return count;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        platform.reset(new KEOSDLFramework());
        window = static_cast<KEOSDLWindow*>(platform->CreateWindow());
    }
    void TearDown() override {
        delete window;
        platform.reset();
    }

    std::unique_ptr<KEOSDLFramework> platform;
    KEOSDLWindow* window = nullptr;
};

TEST_F(WindowTest, IsOneLandscapeScreenWhateverTheRequest) {
    EXPECT_EQ(window, platform->CreateWindow());
    window->Initialize(100, 100, true, KEO_WINDOW_LANDSCAPE);
    EXPECT_EQ(480u, window->GetWidth());
    EXPECT_EQ(320u, window->GetHeight());
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_EQ(0, window->GetContextBounds().x);
    EXPECT_EQ(480, window->GetContextBounds().width);
    EXPECT_EQ(320, window->GetContextBounds().height);
    ASSERT_NE(nullptr, window->GetSDLWindow());
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->GetSDLWindow(), &w, &h);
    EXPECT_EQ(960, w) << "the default scale is 2";
    EXPECT_EQ(640, h);

    testing::internal::CaptureStdout();
    window->Initialize(800, 600, false, KEO_WINDOW_PORTRAIT);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos,
              log.find("Window was already initialized. Only one window available on this platform."));
    EXPECT_EQ(480u, window->GetWidth());
    EXPECT_TRUE(window->IsFullscreen());
}

TEST_F(WindowTest, ScaleSetsTheInitialWindowSize) {
    window->SetScale(3);
    window->Initialize(480, 320, false, KEO_WINDOW_LANDSCAPE);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->GetSDLWindow(), &w, &h);
    EXPECT_EQ(1440, w);
    EXPECT_EQ(960, h);
}

TEST_F(WindowTest, TimersAreNewEveryTimeAndStopped) {
    KEOTimer* a = platform->CreateTimer();
    KEOTimer* b = platform->CreateTimer();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->IsRunning());
    delete a;
    delete b;
}

// The game draws into the screen-sized framebuffer in top-left coordinates; the read-back comes
// out top row first.
TEST_F(WindowTest, ScreenReadsBackTopRowFirst) {
    window->Initialize(480, 320, false, KEO_WINDOW_LANDSCAPE);
    ASSERT_TRUE(window->InitializeContext());
    ASSERT_TRUE(window->HasFramebuffer());
    ASSERT_TRUE(window->MakeCurrentContext());
    PaintCornerPattern(480, 320);

    std::vector<unsigned char> rgba;
    ASSERT_TRUE(window->ReadScreenPixels(&rgba));
    ASSERT_EQ(480u * 320u * 4u, rgba.size());
    EXPECT_EQ(kGreen, At(rgba, 480, 0, 0));
    EXPECT_EQ(kBlue, At(rgba, 480, 479, 319));
    EXPECT_EQ(kRed, At(rgba, 480, 1, 0));
    EXPECT_EQ(kRed, At(rgba, 480, 0, 1));
}

// Presenting puts the picture upright into the viewport, each screen pixel a whole block of
// window pixels, with black bars around it, and leaves the game's GL state as it was.
TEST_F(WindowTest, PresentingScalesUprightIntoTheLetterbox) {
    window->Initialize(480, 320, false, KEO_WINDOW_LANDSCAPE);
    ASSERT_TRUE(window->InitializeContext());
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window->GetSDLWindow(), &drawableWidth, &drawableHeight);
    ASSERT_EQ(960, drawableWidth);
    ASSERT_EQ(640, drawableHeight);

    KEOSDLFramebuffer picture;
    ASSERT_TRUE(picture.Create(480, 320));
    picture.Bind();
    PaintCornerPattern(480, 320);
    glViewport(3, 4, 5, 6);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);

    // Scale 1 centred in the 960 x 640 drawable: the picture covers (240, 160) to (719, 479).
    picture.PresentInto(TKEORect<int>(240, 160, 480, 320), 960, 640);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(3, viewport[0]);
    EXPECT_EQ(6, viewport[3]);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(picture.GetFramebufferId(), GLESExtensions::GetBoundFramebuffer());

    glDisable(GL_SCISSOR_TEST);
    GLESExtensions::BindFramebuffer(0);
    EXPECT_EQ(kBlack, WindowPixel(0, 0, 640));
    EXPECT_EQ(kBlack, WindowPixel(239, 160, 640));
    EXPECT_EQ(kBlack, WindowPixel(720, 479, 640));
    EXPECT_EQ(kGreen, WindowPixel(240, 160, 640));
    EXPECT_EQ(kRed, WindowPixel(241, 160, 640));
    EXPECT_EQ(kBlue, WindowPixel(719, 479, 640));

    // Scale 2 filling the drawable: each screen pixel is a 2 x 2 block.
    picture.PresentInto(KEOSDLScreenMapping(480, 320, 960, 640).GetViewport(), 960, 640);
    GLESExtensions::BindFramebuffer(0);
    EXPECT_EQ(kGreen, WindowPixel(0, 0, 640));
    EXPECT_EQ(kGreen, WindowPixel(1, 1, 640));
    EXPECT_EQ(kRed, WindowPixel(2, 0, 640));
    EXPECT_EQ(kRed, WindowPixel(0, 2, 640));
    EXPECT_EQ(kBlue, WindowPixel(958, 638, 640));
    EXPECT_EQ(kBlue, WindowPixel(959, 639, 640));
    EXPECT_EQ(kRed, WindowPixel(957, 639, 640));

    // Back to scale 1: the bars are black again, not what the full picture left there.
    picture.PresentInto(TKEORect<int>(240, 160, 480, 320), 960, 640);
    GLESExtensions::BindFramebuffer(0);
    EXPECT_EQ(kBlack, WindowPixel(0, 0, 640));
    EXPECT_EQ(kBlack, WindowPixel(239, 160, 640));
    EXPECT_EQ(kBlack, WindowPixel(959, 639, 640));
    EXPECT_EQ(kGreen, WindowPixel(240, 160, 640));
}

// A framebuffer the driver cannot make is reported and leaves the screen's own target bound.
TEST_F(WindowTest, FramebufferThatCannotBeMadeIsLoggedAndLeavesTheScreenBound) {
    window->Initialize(480, 320, false, KEO_WINDOW_LANDSCAPE);
    ASSERT_TRUE(window->InitializeContext());
    ASSERT_TRUE(window->HasFramebuffer());
    unsigned screen = GLESExtensions::GetBoundFramebuffer();

    KEOSDLFramebuffer tooLarge;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tooLarge.Create(1 << 16, 1 << 16));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("ERROR  failed to make complete framebuffer object")) << log;
    EXPECT_FALSE(tooLarge.IsCreated());
    EXPECT_EQ(screen, GLESExtensions::GetBoundFramebuffer());
    while (glGetError() != GL_NO_ERROR) {}
}

// The software driver's rasteriser threads each signal the end of a frame through a mutex of its
// own; the game's thread could free it while the last of them still unlocked it, which corrupted
// the heap about once in a thousand board matches. With no rasteriser threads there is no such
// moment.
TEST_F(WindowTest, TheSoftwareDriverDrawsWithoutThreadsOfItsOwn) {
    window->Initialize(480, 320, false, KEO_WINDOW_LANDSCAPE);
    ASSERT_TRUE(window->InitializeContext());
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    EXPECT_EQ(0, CountThreadsNamed("llvmpipe-"));
}

TEST_F(WindowTest, WithoutAWindowThereIsNoContextAndNoCrash) {
    // Initialize was never called: no SDL window to draw into.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(window->InitializeContext());
    EXPECT_FALSE(window->MakeCurrentContext());
    window->DisplayContext();
    std::vector<unsigned char> rgba;
    EXPECT_FALSE(window->ReadScreenPixels(&rgba));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("ERROR")) << log;
}

}  // namespace

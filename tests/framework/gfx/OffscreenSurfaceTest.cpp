/*
 * Checks that drawing can be diverted into surfaces in the middle of a frame and then carry on
 * where it was. A KEOGraphics object on a surface makes that surface the render context, and the
 * end of its scope brings back the previous one, with its colour, opacity and clipping. The tests
 * therefore set some state on the outer target, draw in an inner scope, and then look at both sets
 * of pixels. A last test, outside the fixture, checks the texture layout of surfaces at several
 * depths.
 */
#include "GfxTestSupport.h"
#include "gfx/GLESRenderer.h"
#include "gfx/GLESSurface.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const Pixel kBlack{0, 0, 0, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kWhite{255, 255, 255, 255};
const Pixel kClear{0, 0, 0, 0};

// Run once with the screen on framebuffer 0 and once with a screen that has a framebuffer of its
// own: after a surface the renderer must return to whichever the screen uses.
class OffscreenSurfaceTest : public GLFixture, public ::testing::WithParamInterface<bool> {
protected:
    // GLFixture::SetUp asks this when it creates the screen, so the test parameter picks the kind
    // of framebuffer.
    bool OwnFramebuffer() const override { return GetParam(); }

    KEOSurface* MakeTarget(unsigned width, unsigned height, unsigned char bits = 32, bool alpha = true) {
        KEOSurface* surface = renderer->CreateSurface(width, height, bits, alpha);
        // Handing the surface over here means that tests must not free it themselves.
        FreeLater(surface);
        return surface;
    }
};

TEST_P(OffscreenSurfaceTest, SurfaceDrawnMidFrameKeepsTheRestOfTheFrame) {
    KEOSurface* green = MakeSolid(16, 16, kGreen, 3);
    KEOSurface* white = MakeSolid(10, 10, kWhite, 4);
    KEOSurface* target = MakeTarget(64, 32);
    ASSERT_TRUE(green && white && target);

    BeginFrame();
    KEOGraphics screen(nullptr);
    screen.SetColor(KEOColor::RED);
    // This goes straight to the renderer, which fills with the colour last set through the
    // graphics object.
    renderer->RenderFilledRect(0, 0, 100, 100);
    // Opacity and clip box are set before the detour and not repeated after it, so the later
    // checks on them pass only if they were restored.
    screen.SetOpacity(0.5f);
    screen.SetClipRect(TKEORect<int>(0, 0, 300, 320));
    screen.EnableClipping(true);
    {
        KEOGraphics inner(target);
        inner.DrawImage(green, 0, 0);
    }
    // The screen is the target again, not cleared, with its opacity and clipping.
    EXPECT_EQ(renderer->GetRenderContext(), gl.get());
    // A count left above zero would mean that a target was set aside and not returned to.
    EXPECT_EQ(renderer->GetSuspendedCount(), 0u);
    EXPECT_EQ(At(50, 50), kRed);
    screen.DrawImage(white, 200, 200);
    // White at half opacity over black gives about 127.5 per channel; Near allows for either
    // rounding.
    EXPECT_TRUE(Near(At(205, 205), Pixel{128, 128, 128, 255}));
    screen.SetOpacity(1.0f);
    // The green picture fills only the surface's first 16 x 16 pixels, so on screen it spans 150
    // to 165 and 10 to 25. At (170, 10) the surface is transparent and the black screen shows
    // through.
    screen.DrawImage(target, 150, 10);
    // The picture spans x 295 to 304 and the clip box ends at 300, so 299 is white and 300 stays
    // black.
    screen.DrawImage(white, 295, 100);
    EXPECT_EQ(At(150, 10), kGreen);
    EXPECT_EQ(At(165, 25), kGreen);
    EXPECT_EQ(At(170, 10), kBlack);
    EXPECT_EQ(At(299, 105), kWhite);
    EXPECT_EQ(At(300, 105), kBlack);
    screen.EnableClipping(false);
    renderer->EndRender();
}

TEST_P(OffscreenSurfaceTest, SurfaceIsClearedWholeAndClipsUnmirrored) {
    KEOSurface* target = MakeTarget(64, 32);
    ASSERT_NE(target, nullptr);
    {
        KEOGraphics fill(target);
        fill.SetColor(KEOColor::BLUE);
        // Filling the surface with blue first makes the clear visible: any texel that the next use
        // fails to clear would still be blue.
        renderer->RenderFilledRect(0, 0, 64, 32);
    }
    ASSERT_EQ(PixelAt(ReadSurfacePixels(target), 64, 63, 31), kBlue);

    BeginFrame();
    // The screen's clip box must not limit the surface's clear, nor cut into its drawing.
    renderer->Clip(0, 0, 4, 4);
    renderer->SetClipping(true);
    {
        KEOGraphics inner(target);
        inner.SetColor(KEOColor::WHITE);
        // Only rows 0 to 7 may take the white fill. A box mirrored from top to bottom would light
        // rows 24 to 31 instead, which the check at (63, 31) would catch.
        inner.SetClipRect(TKEORect<int>(0, 0, 64, 8));
        inner.EnableClipping(true);
        renderer->RenderFilledRect(0, 0, 64, 32);
        inner.EnableClipping(false);
    }
    std::vector<unsigned char> pixels = ReadSurfacePixels(target);
    EXPECT_EQ(PixelAt(pixels, 64, 0, 0), kWhite);
    EXPECT_EQ(PixelAt(pixels, 64, 63, 7), kWhite);
    EXPECT_EQ(PixelAt(pixels, 64, 10, 8), kClear);
    EXPECT_EQ(PixelAt(pixels, 64, 63, 31), kClear);
    // Back on the screen, its own clipping holds again.
    EXPECT_TRUE(renderer->IsClipping());
    renderer->SetColor(KEOColor::GREEN);
    // The fill asks for the whole screen, but the 4 x 4 box set before the detour must still hold:
    // (1, 1) turns green and (10, 10) stays black.
    renderer->RenderFilledRect(0, 0, 480, 320);
    EXPECT_EQ(At(1, 1), kGreen);
    EXPECT_EQ(At(10, 10), kBlack);
    renderer->SetClipping(false);
    renderer->EndRender();
}

TEST_P(OffscreenSurfaceTest, SurfaceInsideASurfaceReturnsToEachInTurn) {
    KEOSurface* outer = MakeTarget(32, 32);
    KEOSurface* inner = MakeTarget(8, 8);
    ASSERT_TRUE(outer && inner);
    BeginFrame();
    {
        KEOGraphics outerGraphics(outer);
        renderer->SetColor(KEOColor::RED);
        renderer->RenderFilledRect(0, 0, 16, 32);
        {
            KEOGraphics innerGraphics(inner);
            renderer->SetColor(KEOColor::GREEN);
            renderer->RenderFilledRect(0, 0, 8, 8);
        }
        // Leaving the inner scope must lead back to the outer surface, not straight to the screen.
        EXPECT_EQ(renderer->GetRenderContext(), outer);
        // The outer surface's colour came back with it, and it tints pictures.
        outerGraphics.DrawImage(inner, 0, 20);
        // The picture drawn just before was tinted red, and green times red is black, as (2, 22)
        // shows. With white the next one keeps its green at x and y 20 to 27.
        outerGraphics.SetColor(KEOColor::WHITE);
        outerGraphics.DrawImage(inner, 20, 20);
    }
    EXPECT_EQ(renderer->GetRenderContext(), gl.get());
    std::vector<unsigned char> pixels = ReadSurfacePixels(outer);
    EXPECT_EQ(PixelAt(pixels, 32, 0, 0), kRed);
    EXPECT_EQ(PixelAt(pixels, 32, 20, 20), kGreen);
    EXPECT_EQ(PixelAt(pixels, 32, 27, 27), kGreen);
    EXPECT_EQ(PixelAt(pixels, 32, 2, 22), kBlack);
    // This point lies right of the red half and above both pictures, so it still holds the cleared
    // value.
    EXPECT_EQ(PixelAt(pixels, 32, 18, 2), kClear);
    renderer->EndRender();
}

TEST_P(OffscreenSurfaceTest, SurfaceDeletedWhileCurrentIsForgotten) {
    // Created without MakeTarget, because this test frees the surface itself and the fixture would
    // free it a second time.
    KEOSurface* target = renderer->CreateSurface(16, 16, 32, true);
    BeginFrame();
    renderer->SetRenderContext(target);
    EXPECT_EQ(renderer->GetRenderContext(), target);
    renderer->FreeSurface(target);
    // Freeing the current target must make the screen current again, or the next fill would go to
    // a deleted surface.
    EXPECT_EQ(renderer->GetRenderContext(), gl.get());
    renderer->SetColor(KEOColor::BLUE);
    renderer->RenderFilledRect(0, 0, 10, 10);
    EXPECT_EQ(At(5, 5), kBlue);
    renderer->EndRender();
}

TEST_P(OffscreenSurfaceTest, SurfaceThatCannotBeATargetDrawsNowhere) {
    // One byte of alpha per texel is not colour-renderable, so the surface has no framebuffer.
    KEOSurface* mask = MakeTarget(16, 16, 8, false);
    ASSERT_NE(mask, nullptr);
    BeginFrame();
    testing::internal::CaptureStdout();
    {
        KEOGraphics graphics(mask);
        renderer->SetColor(KEOColor::WHITE);
        // The fill is as large as the screen, so if it leaked there instead of being dropped, (5,
        // 5) would turn white.
        renderer->RenderFilledRect(0, 0, 480, 320);
    }
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(renderer->GetRenderContext(), gl.get());
    renderer->EndRender();
}

INSTANTIATE_TEST_SUITE_P(Screens, OffscreenSurfaceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OwnFramebuffer" : "DefaultFramebuffer";
                         });

TEST(OffscreenFormats, EachDepthGetsItsTextureLayout) {
    // This test has no fixture, so the screen is declared before the renderer and outlives it.
    HeadlessGL gl;
    ASSERT_TRUE(gl.IsReady()) << gl.GetError();
    GLESRenderer renderer;
    renderer.SetRenderContext(&gl);
    struct Case {
        unsigned char bits;
        bool alpha;
    } cases[] = {{32, true}, {16, true}, {16, false}, {8, false}};
    for (const Case& c : cases) {
        GLESSurface* s = dynamic_cast<GLESSurface*>(renderer.CreateSurface(100, 30, c.bits, c.alpha));
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->GetTextureId(), 0u);
        // Sides are rounded up to powers of two, 100 to 128 and 30 to 32. U and V are the used
        // shares of the texture: 100 / 128 = 0.78125 and 30 / 32 = 0.9375.
        EXPECT_FLOAT_EQ(s->GetTextureWidth(), 128.0f);
        EXPECT_FLOAT_EQ(s->GetTextureHeight(), 32.0f);
        EXPECT_FLOAT_EQ(s->GetU(), 0.78125f);
        EXPECT_FLOAT_EQ(s->GetV(), 0.9375f);
        EXPECT_EQ(s->GetBitsPerPixel(), c.bits);
        EXPECT_EQ(s->HasAlpha(), c.alpha);
        EXPECT_FALSE(s->IsAlphaPremultiplied());
        EXPECT_EQ(s->GetId(), "");
        renderer.FreeSurface(s);
    }
    // Freeing null must be accepted and do nothing harmful.
    renderer.FreeSurface(nullptr);
    renderer.Destroy();
}

}  // namespace

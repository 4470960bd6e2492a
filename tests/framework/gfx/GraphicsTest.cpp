/*
 * Checks the drawing front end by what it leaves on a headless screen, in a surface or in a
 * recording font. Each test makes its pictures through the fixture, begins a frame, draws through
 * a KEOGraphics object and then reads pixels back. A null target stands for the 480 x 320 screen,
 * while a surface as target redirects the drawing into that surface. The drawing object reaches
 * the renderer through a shared pointer, which one test takes away for a while.
 */
#include "GfxTestSupport.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "RecordingFont.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const Pixel kBlack{0, 0, 0, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kWhite{255, 255, 255, 255};

class GraphicsTest : public GLFixture {
protected:
    // Whether the screen is lit exactly inside [x0, x1) x [y0, y1), sampled just inside and just
    // outside each edge.
    ::testing::AssertionResult Covers(int x0, int y0, int x1, int y1) {
        // For the box 140, 60, 160, 160 the centre is (150, 110): x = 140 and 159 must be lit, x =
        // 139 and 160 dark, and likewise y = 60 and 159 against 59 and 160.
        int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        struct Probe {
            int x, y;
            bool lit;
        } probes[] = {{x0, cy, true},      {x1 - 1, cy, true}, {cx, y0, true},      {cx, y1 - 1, true},
                      {x0 - 1, cy, false}, {x1, cy, false},    {cx, y0 - 1, false}, {cx, y1, false}};
        for (const Probe& p : probes) {
            // Probes beyond the screen's edge have no pixel to read and are skipped, so a box may
            // touch the border.
            if (p.x < 0 || p.y < 0 || p.x >= 480 || p.y >= 320) continue;
            // Anything but opaque black counts as lit; the colour itself is not checked here.
            bool lit = !(At(p.x, p.y) == kBlack);
            if (lit != p.lit)
                return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is " << (lit ? "lit" : "dark");
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GraphicsTest, DefaultStateAndTheDefaultFont) {
    {
        // This object goes out of scope before the font is registered; the one made afterwards
        // must find it under the name "default_font".
        KEOGraphics g(nullptr);
        EXPECT_EQ(g.GetColor(), KEOColor::WHITE);
        EXPECT_FLOAT_EQ(g.GetOpacity(), 1.0f);
        EXPECT_EQ(g.GetTranslation(), TKEOPoint<int>(0, 0));
        EXPECT_EQ(g.GetClipRect().width, 480);
        EXPECT_EQ(g.GetClipRect().height, 320);
        EXPECT_EQ(g.GetFont(), nullptr);
    }
    RecordingFont* font = KEONEW RecordingFont();
    KEOResourceManager::SharedResourceManager()->AddResource("default_font", font);
    KEOGraphics g(nullptr);
    EXPECT_EQ(g.GetFont(), font);
}

TEST_F(GraphicsTest, PushedStateComesBackOnPop) {
    KEOSurface* white = MakeSolid(10, 10, kWhite, 4);
    ASSERT_NE(white, nullptr);
    RecordingFont font;
    BeginFrame();
    KEOGraphics g(nullptr);
    g.PopState();  // an empty stack changes nothing
    EXPECT_EQ(g.GetStateDepth(), 0u);
    EXPECT_EQ(g.GetColor(), KEOColor::WHITE);

    g.PushState();
    g.Translate(TKEOPoint<int>(10, 5));
    g.SetColor(KEOColor::RED);
    g.SetOpacity(0.25f);
    g.SetFont(&font);
    // Clipping is not enabled, so this small box does not cut the picture drawn below at (10, 5).
    g.SetClipRect(TKEORect<int>(1, 2, 3, 4));
    // The pushed level ends on a different opacity from the 0.25 set earlier, so the white picture
    // is drawn at full strength.
    g.SetOpacity(1.0f);
    g.DrawImage(white, 0, 0);
    g.PopState();

    // The translation alone puts the picture's corner at (10, 5); the pixel to its left stays
    // black.
    EXPECT_EQ(At(10, 5), kWhite);
    EXPECT_EQ(At(9, 5), kBlack);
    EXPECT_EQ(g.GetTranslation(), TKEOPoint<int>(0, 0));
    EXPECT_EQ(g.GetColor(), KEOColor::WHITE);
    EXPECT_FLOAT_EQ(g.GetOpacity(), 1.0f);
    EXPECT_EQ(g.GetFont(), nullptr);
    EXPECT_EQ(g.GetClipRect().width, 480);
    // The popped opacity is sent again: pictures draw unfaded.
    g.DrawImage(white, 100, 100);
    EXPECT_EQ(At(105, 105), kWhite);
}

TEST_F(GraphicsTest, TextPenIncludesTheTranslationOnce) {
    RecordingFont font;
    KEOGraphics g(nullptr);
    g.SetFont(&font);
    g.Translate(TKEOPoint<int>(10, 20));
    // The pen lands at (10 + 3, 20 + 4) = (13, 24) for both overloads; a translation applied twice
    // would give (23, 44).
    g.DrawText("x", 3, 4);
    g.DrawText("y", TKEOPoint<int>(3, 4));
    ASSERT_EQ(font.lines.size(), 2u);
    EXPECT_EQ(font.lines[0], (RecordingFont::Line{"x", 13, 24}));
    EXPECT_EQ(font.lines[1], (RecordingFont::Line{"y", 13, 24}));
    EXPECT_EQ(g.GetTranslation(), TKEOPoint<int>(10, 20));
    // Without a font both text calls must return quietly, so the recorded count stays at two.
    g.SetFont(nullptr);
    g.DrawText("z", 0, 0);
    g.DrawTextWrapped("z", 0, 0, 100);
    EXPECT_EQ(font.lines.size(), 2u);
}

TEST_F(GraphicsTest, UnturnedUnscaledTransformDrawsLikeAPlainPicture) {
    // Every pixel has its own colour, so a shift, mirror or resampling shows in the comparison.
    // The largest values, 29 * 8 = 232 and 19 * 12 = 228, still fit a byte.
    KEOSurface* picture = MakePicture(30, 20, 3, [](int x, int y) { return Pixel{x * 8, y * 12, 128, 255}; });
    ASSERT_NE(picture, nullptr);
    BeginFrame();
    {
        KEOGraphics g(nullptr);
        g.DrawImage(picture, TKEOPoint<int>(40, 30));
    }
    // The whole screen serves as the reference, so each form below must match it exactly, with no
    // tolerance.
    std::vector<unsigned char> plain = gl->ReadScreen();
    std::function<void(KEOGraphics&)> forms[] = {
        [&](KEOGraphics& g) { g.DrawImageTransform(picture, 40, 30, 0, 1.0f, 1.0f); },
        [&](KEOGraphics& g) { g.DrawImageTransform(picture, TKEOPoint<int>(40, 30), 0, 1.0f, 1.0f); },
        [&](KEOGraphics& g) { g.DrawImageTransform(picture, TKEOPoint<float>(40.0f, 30.0f), 0, 1.0f, 1.0f); },
        [&](KEOGraphics& g) {
            g.Translate(TKEOPoint<int>(40, 30));
            // A full turn must give the same pixels as no turn, and the translation must replace
            // the position given in the other forms.
            g.DrawImageTransform(picture, 0, 0, 360, 1.0f, 1.0f);
        },
    };
    for (size_t i = 0; i < sizeof forms / sizeof forms[0]; ++i) {
        // The previous frame is closed before a new one begins; on the first pass that is the
        // reference frame.
        renderer->EndRender();
        BeginFrame();
        KEOGraphics g(nullptr);
        forms[i](g);
        EXPECT_TRUE(gl->ReadScreen() == plain) << "form " << i;
    }
}

TEST_F(GraphicsTest, RotationAndScaleTurnAboutTheCentre) {
    // Drawn at (100, 100), the bar has its centre at (150, 110) and half extents 50 and 10. A
    // quarter turn swaps them, giving x 140 to 160 and y 60 to 160; doubling gives 50 to 250 and
    // 90 to 130.
    KEOSurface* bar = MakeSolid(100, 20, kRed, 3);
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* name;
        std::function<void(KEOGraphics&)> draw;
        // The box expected to be lit, with x1 and y1 exclusive. At 90 degrees with x scale 2,
        // turning first gives half extents 20 and 50, hence 130 to 170 across; stretching first
        // gives 10 and 100, hence 10 to 210 down.
        int x0, y0, x1, y1;
    } cases[] = {
        {"quarter turn", [&](KEOGraphics& g) { g.DrawImageTransform(bar, 100, 100, 90, 1.0f, 1.0f); }, 140, 60, 160,
         160},
        {"half turn", [&](KEOGraphics& g) { g.DrawImageTransform(bar, 100, 100, 180, 1.0f, 1.0f); }, 100, 100, 200,
         120},
        {"double size", [&](KEOGraphics& g) { g.DrawImageTransform(bar, 100, 100, 0, 2.0f, 2.0f); }, 50, 90, 250, 130},
        // The (x, y) form turns first and then stretches along the screen's x axis ...
        {"turned then stretched", [&](KEOGraphics& g) { g.DrawImageTransform(bar, 100, 100, 90, 2.0f, 1.0f); }, 130, 60,
         170, 160},
        // ... the point forms stretch the picture along its own length and then turn it.
        {"stretched then turned",
         [&](KEOGraphics& g) { g.DrawImageTransform(bar, TKEOPoint<int>(100, 100), 90, 2.0f, 1.0f); }, 140, 10, 160,
         210},
        {"translated",
         [&](KEOGraphics& g) {
             // The translation and the position add up to (100, 100), so the box equals that of
             // the plain quarter turn.
             g.Translate(TKEOPoint<int>(50, 50));
             g.DrawImageTransform(bar, TKEOPoint<float>(50.0f, 50.0f), 90, 1.0f, 1.0f);
         },
         140, 60, 160, 160},
    };
    for (const Case& c : cases) {
        BeginFrame();
        {
            KEOGraphics g(nullptr);
            c.draw(g);
        }
        EXPECT_TRUE(Covers(c.x0, c.y0, c.x1, c.y1)) << c.name;
        renderer->EndRender();
    }
}

TEST_F(GraphicsTest, NullSurfacesDrawNothing) {
    BeginFrame();
    KEOGraphics g(nullptr);
    testing::internal::CaptureStdout();
    g.DrawImage(nullptr, 0, 0);
    g.DrawImage(nullptr, TKEOPoint<int>(0, 0));
    g.DrawSubImage(nullptr, TKEORect<int>(0, 0, 1, 1), 0, 0);
    g.DrawImageTransform(nullptr, 0, 0, 0, 1.0f, 1.0f);
    // The exact match means that the four null calls together print this message just once.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "null pointer passed in DrawImage()\n");
}

TEST_F(GraphicsTest, WithoutARendererNothingIsDrawn) {
    KEOSurface* white = MakeSolid(10, 10, kWhite, 4);
    RecordingFont font;
    BeginFrame();
    // Only the shared pointer is cleared; the fixture still owns the renderer, so the picture made
    // above stays valid.
    KEORenderer::SetSharedRenderer(nullptr);
    {
        KEOGraphics g(white);
        g.SetFont(&font);
        g.DrawImage(white, 0, 0);
        g.DrawImageTransform(white, 0, 0, 45, 2.0f, 2.0f);
        g.EnableClipping(true);
        g.PushState();
        g.PopState();
        // The clip size comes from the target surface, so it is right even with no renderer to
        // ask.
        EXPECT_EQ(g.GetClipRect().width, 10);
    }
    // The pointer outlives this block, so it is put back by hand.
    KEORenderer::SetSharedRenderer(renderer.get());
    EXPECT_EQ(At(1, 1), kBlack);
}

TEST_F(GraphicsTest, SurfaceGraphicsDrawIntoTheSurface) {
    KEOSurface* red = MakeSolid(4, 4, kRed, 3);
    KEOSurface* target = renderer->CreateSurface(16, 16, 32, true);
    FreeLater(target);
    KEOGraphics* g = target->GetGraphics();
    EXPECT_EQ(g->GetTarget(), target);
    EXPECT_EQ(g->GetClipRect().width, 16);
    g->DrawImage(red, 2, 3);
    // The caller owns the object from GetGraphics(). Deleting it ends the drawing into the surface
    // before the pixels are read.
    delete g;
    std::vector<unsigned char> pixels = ReadSurfacePixels(target);
    // The 4 x 4 picture covers x 2 to 5 and y 3 to 6. Its two opposite corners are red, and (6,
    // 7), just past the last one, keeps the transparent black of a fresh surface.
    EXPECT_EQ(PixelAt(pixels, 16, 2, 3), kRed);
    EXPECT_EQ(PixelAt(pixels, 16, 5, 6), kRed);
    EXPECT_EQ(PixelAt(pixels, 16, 6, 7), (Pixel{0, 0, 0, 0}));
}

}  // namespace

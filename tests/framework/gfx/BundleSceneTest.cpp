/*
 * Runs a small application on the real platform layer with the baked bundle and checks that its
 * art reaches the screen. The harness launches SceneApplication, which fetches its resources by id
 * and draws the same scene each frame while its animation follows the game timer. The test reads
 * the frame back, counts lit pixels in the area of each item, then waits and compares the
 * animation's cell with the earlier frame. Without a baked bundle the test is skipped.
 */
#include "gfx/KEOAnimatedSurface.h"
#include "app/KEOApplication.h"
#include "gfx/KEOBitmapFont.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "harness/KEOSDLHarness.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A scene of the baked bundle's art drawn through the real platform: a picture, PVR textures,
// text in both fonts and an animation.
class SceneApplication : public KEOApplication {
public:
    void Start() override {
        // Null if the id is missing or names another kind of resource, so each later use tests the
        // pointer first.
        animation = Get<KEOAnimatedSurface>("flamingo_idle");
        if (animation) animation->StartAnimation(gameTimer->GetOverallTime());
    }
    void Update() override {
        if (animation) animation->Update(gameTimer->GetOverallTime());
    }
    void Draw() override {
        KEOGraphics g(nullptr);
        g.DrawSubImage(Get<KEOSurface>("overview_background"), TKEORect<int>(0, 0, 240, 160), 240, 0);
        g.DrawSubImage(Get<KEOSurface>("PublisherLogo"), TKEORect<int>(120, 80, 240, 140), 240, 180);
        g.DrawImageTransform(Get<KEOSurface>("heart1_small"), 40, 260, 0, 3.0f, 3.0f);
        g.SetFont(Get<KEOBitmapFont>("default_font"));
        g.DrawText("Quillabee 1.0", 10, 10);
        g.SetFont(Get<KEOBitmapFont>("game_font"));
        g.SetColor(KEOColor::KEO_ORANGE);
        g.DrawTextWrapped("A zoo of flamingos, camels and pandas", 10, 40, 200);
        // Back to white before the animation is drawn, so that the orange of the text does not
        // carry over to it.
        g.SetColor(KEOColor::WHITE);
        if (animation) animation->Draw(&g, 120, 180);
    }

    template <typename T>
    static T* Get(const char* id) {
        // The cast gives null for a resource of another type as well as for a missing one. The
        // manager keeps the object; callers just borrow the pointer.
        return dynamic_cast<T*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    }

    KEOAnimatedSurface* animation = nullptr;
};

bool BundleIsBaked() {
    struct stat info;
    return stat((std::string(KEO_TEST_BUNDLE) + "/resources.xml").c_str(), &info) == 0;
}

// Counts the pixels that are not pure black in a frame 480 pixels wide. The right and bottom
// bounds are excluded, so (0, 0, 2, 2) looks at four pixels, and alpha is ignored.
int CountLit(const std::vector<unsigned char>& rgba, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = &rgba[(static_cast<size_t>(y) * 480 + x) * 4];
            if (p[0] + p[1] + p[2] > 0) ++lit;
        }
    return lit;
}

TEST(BundleScene, PicturesTexturesTextAndAnimationReachTheScreen) {
    if (!BundleIsBaked()) GTEST_SKIP() << "the bundle is not baked (build the target 'bundle')";
    KEOSDLHarness harness;
    ASSERT_TRUE(harness.Launch([](int, char**) {
        KEONEW SceneApplication();
        return 0;
    }));
    harness.Wait(200);
    for (const char* id : {"overview_background", "PublisherLogo", "heart1_small", "default_font", "game_font",
                           "flamingo_idle", "sheet_flamingo"}) {
        KEOResource* r = KEOResourceManager::SharedResourceManager()->GetResource(id);
        // Stops here on a missing resource, because the next line uses the pointer.
        ASSERT_NE(r, nullptr) << id;
        EXPECT_TRUE(r->IsLoaded()) << id;
    }
    std::vector<unsigned char> first;
    ASSERT_TRUE(harness.ReadPixels(&first));
    // Guards the index arithmetic below, which assumes 480 by 320 pixels of 4 bytes.
    ASSERT_EQ(first.size(), 480u * 320 * 4);
    // Asks for more than 34560 of the 38400 pixels, which leaves room for black spots in the art
    // itself.
    EXPECT_GT(CountLit(first, 240, 0, 480, 160), 240 * 160 * 9 / 10);  // the opaque PVR quarter
    EXPECT_GT(CountLit(first, 240, 180, 480, 320), 0);                 // the picture
    EXPECT_GT(CountLit(first, 28, 248, 76, 290), 100);                 // the scaled RGBA PVR
    EXPECT_GT(CountLit(first, 10, 10, 200, 26), 50);                   // the default font's line
    EXPECT_GT(CountLit(first, 10, 40, 210, 100), 100);                 // the wrapped game-font text
    // Shows that the background is black; otherwise the counts above would prove nothing.
    EXPECT_EQ(CountLit(first, 0, 120, 100, 170), 0);                   // nothing drawn there
    EXPECT_GT(CountLit(first, 120, 180, 178, 238), 0);                 // the animation's cell
    std::string out = std::string(KEO_TEST_BUNDLE) + "/../driver-out";
    // The result is not looked at, as the folder may be there from an earlier run. A folder that
    // really cannot be made shows up in the capture below.
    mkdir(out.c_str(), 0755);
    EXPECT_TRUE(harness.CaptureFrame(out + "/gfx-scene.png"));

    harness.Wait(400);  // three frames of 130 ms later the flamingo has moved on
    std::vector<unsigned char> later;
    ASSERT_TRUE(harness.ReadPixels(&later));
    // One differing colour value within the 58 by 58 cell is enough, and both loops stop at the
    // first one found.
    bool animated = false;
    for (int y = 180; y < 238 && !animated; ++y)
        for (int x = 120; x < 178 && !animated; ++x) {
            size_t i = (static_cast<size_t>(y) * 480 + x) * 4;
            animated = first[i] != later[i] || first[i + 1] != later[i + 1] || first[i + 2] != later[i + 2];
        }
    EXPECT_TRUE(animated);
    harness.Quit();
}

}  // namespace

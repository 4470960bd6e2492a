#include "board/trucks/TruckSlotButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessGL.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "app/QuillabeeApplication.h"
#include "SetupTestApp.h"

namespace {

const int PAD_SIZE = 40;

// Slot buttons compose their pictures with the real renderer and the bundle's gender marks.
class TruckSlotButtonTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        ASSERT_TRUE(Launch([] { return new QuillabeeApplication(); }));
        renderer = KEORenderer::SharedRenderer();
        ASSERT_NE(nullptr, renderer);
        padImage = MakePadImage();
    }
    void TearDown() override {
        if (padImage) renderer->FreeSurface(padImage);
        SetupTestApp::TearDown();
    }

    // A pad picture that is transparent where the gender marks go (top left) and opaque blue in
    // its bottom right quarter, as the stall and coin icons leave room for the marks.
    KEOSurface* MakePadImage() {
        KEOSurface* image = renderer->CreateSurface(PAD_SIZE, PAD_SIZE, 32, true);
        KEOGraphics g(image);
        g.SetColor(KEOColor::BLUE);
        renderer->RenderFilledRect(PAD_SIZE / 2, PAD_SIZE / 2, PAD_SIZE / 2, PAD_SIZE / 2);
        return image;
    }

    static std::vector<unsigned char> Composed(TruckSlotButton& button, ANIMAL_GENDER gender, KEOSurface* image) {
        button.SetPadImage(image, gender);
        return ReadSurfacePixels(button.GetPadPicture());
    }

    static bool AnyOpaque(const std::vector<unsigned char>& pixels, int size, int within) {
        for (int y = 0; y < within; ++y)
            for (int x = 0; x < within; ++x)
                if (PixelAt(pixels, size, x, y).a != 0) return true;
        return false;
    }

    KEORenderer* renderer = nullptr;
    KEOSurface* padImage = nullptr;
};

TEST_F(TruckSlotButtonTest, AReusedSlotShowsOnlyItsNewPadAndMark) {
    {
        TruckSlotButton fresh(10, nullptr);
        const std::vector<unsigned char> plain = Composed(fresh, ANIMAL_GENDER_NONE, padImage);
        ASSERT_EQ(static_cast<size_t>(PAD_SIZE * PAD_SIZE * 4), plain.size());
        EXPECT_FALSE(AnyOpaque(plain, PAD_SIZE, PAD_SIZE / 2)) << "no mark without a gender";
        EXPECT_EQ((Pixel{0, 0, 255, 255}), PixelAt(plain, PAD_SIZE, 30, 30));
    }
    for (ANIMAL_GENDER gender : {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE}) {
        TruckSlotButton fresh(10, nullptr);
        EXPECT_TRUE(AnyOpaque(Composed(fresh, gender, padImage), PAD_SIZE, PAD_SIZE / 2))
            << "gender " << gender << " draws its mark at the top left";
    }

    // One button reused for a run of pads, as a truck slot is: after every pad it shows exactly
    // what a new button would, whatever the earlier pads left there.
    TruckSlotButton reused(10, nullptr);
    const ANIMAL_GENDER run[] = {ANIMAL_GENDER_FEMALE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE,
                                 ANIMAL_GENDER_NONE};
    for (size_t i = 0; i < sizeof(run) / sizeof(run[0]); ++i) {
        TruckSlotButton fresh(11, nullptr);
        EXPECT_EQ(Composed(fresh, run[i], padImage), Composed(reused, run[i], padImage)) << "pad " << i;
    }
}

}  // namespace

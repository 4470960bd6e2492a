#include "MoneyActionsFixture.h"

#include <cstdlib>
#include <vector>

#include "CataloguePicture.h"
#include "HeadlessGL.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneAssets.h"

namespace {

using moneytest::MoneyActionsTest;

bool Differ(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
}

class CoinButtonFaceTest : public MoneyActionsTest {};

}  // namespace

// The coin button stands in the big button's frame with the coin's face on it, and shows the lit
// face while the finger holds it down.
TEST_F(CoinButtonFaceTest, TheFrameCarriesTheCoinFaceThatLightsWhileHeld) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) { d.GetPlayer(0)->coins = 3; });
    CoinButton* button = TheBoard()->GetLayout()->coinButton;
    ASSERT_TRUE(RunUntil([&] {
        return button->IsVisible() && button->x == CoinButton::HOME_X && button->y == CoinButton::HOME_Y &&
               !button->IsMoving();
    }));
    const CataloguePicture back("big_button_back");
    const CataloguePicture norm("coin_button_norm");
    const CataloguePicture lit("coin_button_hi");
    ASSERT_FALSE(back.pixels.empty());
    ASSERT_FALSE(norm.pixels.empty());
    ASSERT_FALSE(lit.pixels.empty());
    EXPECT_EQ(back.width, button->width);
    EXPECT_EQ(back.height, button->height);

    // A point where the two faces differ, and one of the frame that no face covers.
    int faceX = -1, faceY = -1, frameX = -1, frameY = -1;
    for (int y = 0; y < back.height; ++y) {
        for (int x = 0; x < back.width; ++x) {
            const int fx = x - CoinButton::FACE_X;
            const bool onFace = fx >= 0 && fx < norm.width && y < norm.height;
            if (onFace && faceX < 0 && norm.Opaque(fx, y) && lit.Opaque(fx, y) &&
                Differ(norm.At(fx, y), lit.At(fx, y))) {
                faceX = fx;
                faceY = y;
            }
            const bool faceClear = !onFace || (norm.At(fx, y).a == 0 && (fx >= lit.width || lit.At(fx, y).a == 0));
            if (frameX < 0 && back.Opaque(x, y) && faceClear) {
                frameX = x;
                frameY = y;
            }
        }
    }
    ASSERT_GE(faceX, 0) << "the two faces look alike";
    ASSERT_GE(frameX, 0) << "the faces cover the whole frame";
    const int left = CoinButton::HOME_X, top = CoinButton::HOME_Y;
    const int faceLeft = left + CoinButton::FACE_X;

    harness->StepFrames(1);
    EXPECT_TRUE(ShowsTexel(norm.At(faceX, faceY), harness->ReadPixel(faceLeft + faceX, top + faceY)))
        << "the plain face";
    EXPECT_TRUE(ShowsTexel(back.At(frameX, frameY), harness->ReadPixel(left + frameX, top + frameY))) << "the frame";

    // The press starts the flight to the middle at once, the face turning about its centre, so
    // the lit face is looked for there.
    const int cx = button->width / 2 - CoinButton::FACE_X, cy = button->height / 2;
    ASSERT_TRUE(norm.Opaque(cx, cy) && lit.Opaque(cx, cy));
    ASSERT_TRUE(Differ(norm.At(cx, cy), lit.At(cx, cy))) << "the faces look alike at their centre";
    harness->Press(left + button->width / 2, top + button->height / 2);
    harness->StepFrames(1);
    ASSERT_TRUE(button->IsPressed());
    const KEOSDLHarness::Pixel centre =
        harness->ReadPixel(button->x + button->width / 2, button->y + button->height / 2);
    EXPECT_TRUE(ShowsTexel(lit.At(cx, cy), centre)) << "the lit face";
    EXPECT_FALSE(ShowsTexel(norm.At(cx, cy), centre));
    harness->Release(left + button->width / 2, top + button->height / 2);
}

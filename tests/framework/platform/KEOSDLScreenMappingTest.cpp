/*
 * Checks how a 480 x 320 screen is fitted into a window and how window positions turn back into
 * screen pixels. Three parameterised tests build a mapping from each row of one table and compare
 * the picture, the viewport, the corners and points outside the picture. The plain tests that
 * follow cover blocks of pixels, fractional positions and an empty window.
 */
#include "platform/sdl/KEOSDLScreenMapping.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace {

struct MappingCase {
    const char* name;
    int windowWidth;
    int windowHeight;
    // Window pixels, counted from the top left. In a 1000 x 700 window factor 3 would need 1440 x
    // 960, so 2 is used, and the bars are (1000 - 960) / 2 = 20 wide and (700 - 640) / 2 = 30
    // high.
    TKEORect<int> picture;
    double scale;
};

// Whole factors, letterbox bars on either axis, and a window smaller than the screen.
const MappingCase kCases[] = {
    {"scale 1", 480, 320, TKEORect<int>(0, 0, 480, 320), 1.0},
    {"scale 2", 960, 640, TKEORect<int>(0, 0, 960, 640), 2.0},
    {"scale 3", 1440, 960, TKEORect<int>(0, 0, 1440, 960), 3.0},
    {"scale 2 with bars on all sides", 1000, 700, TKEORect<int>(20, 30, 960, 640), 2.0},
    {"scale 2 in a tall window", 960, 1000, TKEORect<int>(0, 180, 960, 640), 2.0},
    {"scale 3 in a wide window", 1500, 960, TKEORect<int>(30, 0, 1440, 960), 3.0},
    {"just short of scale 2", 959, 640, TKEORect<int>(239, 160, 480, 320), 1.0},
    {"smaller than the screen", 240, 160, TKEORect<int>(0, 0, 240, 160), 0.5},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MappingCase.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.windowWidth << " x " << c.windowHeight; }

class ScreenMappingCases : public testing::TestWithParam<MappingCase> {};

TEST_P(ScreenMappingCases, CentresTheLargestWholeScaleThatFits) {
    const MappingCase& c = GetParam();
    KEOSDLScreenMapping mapping(480, 320, c.windowWidth, c.windowHeight);
    EXPECT_EQ(c.scale, mapping.GetScale());
    EXPECT_EQ(c.picture.x, mapping.GetPicture().x);
    EXPECT_EQ(c.picture.y, mapping.GetPicture().y);
    EXPECT_EQ(c.picture.width, mapping.GetPicture().width);
    EXPECT_EQ(c.picture.height, mapping.GetPicture().height);

    TKEORect<int> viewport = mapping.GetViewport();
    EXPECT_EQ(c.picture.x, viewport.x);
    EXPECT_EQ(c.windowHeight - c.picture.y - c.picture.height, viewport.y) << "glViewport counts y from the bottom";
}

TEST_P(ScreenMappingCases, PictureCornersMapToScreenCorners) {
    const MappingCase& c = GetParam();
    KEOSDLScreenMapping mapping(480, 320, c.windowWidth, c.windowHeight);
    const TKEORect<int>& p = c.picture;
    TKEOPoint<int> topLeft;
    TKEOPoint<int> bottomRight;
    EXPECT_TRUE(mapping.WindowToScreen(p.x, p.y, &topLeft));
    // The far edges are exclusive, so the last pixel inside is one less than position plus size.
    EXPECT_TRUE(mapping.WindowToScreen(p.x + p.width - 1, p.y + p.height - 1, &bottomRight));
    EXPECT_EQ(TKEOPoint<int>(0, 0), topLeft);
    EXPECT_EQ(TKEOPoint<int>(479, 319), bottomRight);
}

TEST_P(ScreenMappingCases, BarsAreOutsideAndClampToTheNearestEdge) {
    const MappingCase& c = GetParam();
    KEOSDLScreenMapping mapping(480, 320, c.windowWidth, c.windowHeight);
    const TKEORect<int>& p = c.picture;
    TKEOPoint<int> point;
    EXPECT_FALSE(mapping.WindowToScreen(p.x - 1, p.y + 10, &point));
    // Only x is clamped here, as row 10 lies inside the picture: 10 / 2 gives screen row 5, 10 / 3
    // is cut to 3, and at scale 0.5 it is 20.
    EXPECT_EQ(TKEOPoint<int>(0, c.scale >= 1 ? static_cast<int>(10 / c.scale) : 20), point);
    EXPECT_FALSE(mapping.WindowToScreen(p.x + p.width, p.y + p.height, &point));
    EXPECT_EQ(TKEOPoint<int>(479, 319), point);
    EXPECT_FALSE(mapping.WindowToScreen(-50, -50, &point));
    EXPECT_EQ(TKEOPoint<int>(0, 0), point);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenMappingCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MappingCase>& info) {
                             // Test names may hold only letters, digits and underscores, so blanks
                             // are replaced; two rows whose names became equal would clash.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// Every window pixel of a block maps to the same screen pixel, and neighbouring blocks to
// neighbouring screen pixels.
TEST(KEOSDLScreenMapping, EachScreenPixelOwnsAWholeBlockOfWindowPixels) {
    for (int scale = 1; scale <= 3; ++scale) {
        KEOSDLScreenMapping mapping(480, 320, 480 * scale, 320 * scale);
        // At scale 3 this covers window x 0 to 11, where 3, 4 and 5 must give screen x 1.
        for (int wx = 0; wx < 4 * scale; ++wx) {
            TKEOPoint<int> point;
            ASSERT_TRUE(mapping.WindowToScreen(wx, 0, &point));
            EXPECT_EQ(wx / scale, point.x) << "scale " << scale << " window x " << wx;
        }
    }
}

TEST(KEOSDLScreenMapping, FractionalPositionsFallInTheirPixel) {
    KEOSDLScreenMapping mapping(480, 320, 960, 640);
    TKEOPoint<int> point;
    EXPECT_TRUE(mapping.WindowToScreen(959.9, 639.9, &point));
    EXPECT_EQ(TKEOPoint<int>(479, 319), point);
    // 1.99 / 2 is 0.995 and falls in pixel 0, while 2.0 is already the first position of pixel 1.
    EXPECT_TRUE(mapping.WindowToScreen(1.99, 2.0, &point));
    EXPECT_EQ(TKEOPoint<int>(0, 1), point);
}

TEST(KEOSDLScreenMapping, AWindowOfNoSizeStaysFinite) {
    KEOSDLScreenMapping mapping(480, 320, 0, 0);
    TKEOPoint<int> point(7, 7);
    EXPECT_FALSE(mapping.WindowToScreen(0, 0, &point));
    EXPECT_GE(point.x, 0);
    EXPECT_LE(point.x, 479);
}

}  // namespace

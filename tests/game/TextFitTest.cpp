/*
 * Checks how TextFit shortens a text to a pixel width, using a font with fixed character widths so
 * that each expected cut can be worked out by hand.
 */
#include "KEOFont.h"
#include "TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every character 10 pixels wide, the ellipsis 12, so cuts land on known widths.
class FixedWidthFont : public KEOFont {
public:
    FixedWidthFont() : KEOFont("fixed", "fixed.xml") {}
    int GetCharWidth(const unsigned char& code) override { return code == 0x85 ? 12 : 10; }
    int GetStringWidth(const std::string& text) override {
        int width = 0;
        for (unsigned char c : text) width += GetCharWidth(c);
        return width;
    }
};

struct FitCase {
    const char* name;
    std::string text;
    int width;
    std::string expected;
};

TEST(TextFitTest, CutsTextsWiderThanTheirStripAndEndsThemWithAnEllipsis) {
    const std::string e(1, TextFit::ELLIPSIS);
    // The ellipsis takes its 12 pixels first. "Bruno" is 50 wide, so at 49 there are 37 left,
    // enough for three letters. At 62, "Anna Maria" has 50 left, which would hold "Anna " with its
    // blank, but the blank is dropped. Below 12 not even the ellipsis fits and the result is
    // empty.
    const FitCase cases[] = {
        {"fits exactly", "Bruno", 50, "Bruno"},
        {"fits with room", "Bruno", 100, "Bruno"},
        {"one pixel too narrow", "Bruno", 49, "Bru" + e},
        {"cut keeps what fits with the ellipsis", "Alexandra", 52, "Alex" + e},
        {"no blank before the ellipsis", "Anna Maria", 62, "Anna" + e},
        {"empty text", "", 10, ""},
        {"room for the ellipsis only", "Bruno", 12, e},
        {"no room even for the ellipsis", "Bruno", 11, ""},
        {"no room at all", "Bruno", 0, ""},
    };
    FixedWidthFont font;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fitted = TextFit::CutToWidth(&font, c.text, c.width);
        EXPECT_EQ(fitted, c.expected);
        EXPECT_LE(font.GetStringWidth(fitted), std::max(c.width, 0));
    }
}

TEST(TextFitTest, WithoutAFontTheTextStaysWhole) {
    // With no font there is nothing to measure by, so the width of 5 is ignored.
    EXPECT_EQ(TextFit::CutToWidth(nullptr, "Bartholomew", 5), "Bartholomew");
}

}  // namespace

/*
 * Checks how a text is cut to a pixel width and closed with an ellipsis, and how FittedText keeps
 * a cut from frame to frame. Fonts with fixed character widths make each expected cut plain
 * arithmetic, and a counting variant bounds the measuring work.
 */
#include "menus/FittedText.h"
#include "gfx/KEOFont.h"
#include "menus/TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every character 10 pixels wide, the ellipsis 12, so cuts land on known widths.
class FixedWidthFont : public KEOFont {
public:
    FixedWidthFont() : KEOFont("fixed", "fixed.xml") {}
    // The byte 0x85 is the ellipsis in Windows-1252, so "Alex" with it is 40 + 12 = 52 pixels.
    int GetCharWidth(const unsigned char& code) override { return code == 0x85 ? 12 : 10; }
    int GetStringWidth(const std::string& text) override {
        int width = 0;
        for (unsigned char c : text) width += GetCharWidth(c);
        return width;
    }
};

// Counts how often a text is measured: the cost of a cut grows with it.
class CountingFont : public FixedWidthFont {
public:
    // Counts whole-string measurements; the character widths added up inside are not counted.
    int GetStringWidth(const std::string& text) override {
        ++measured;
        return FixedWidthFont::GetStringWidth(text);
    }
    int measured = 0;
};

struct FitCase {
    const char* name;
    std::string text;
    int width;
    std::string expected;
};

// At 49 pixels "Brun" with the ellipsis needs 52, so "Bru" with 42 remains. At 62 "Anna " would
// fit exactly, but its trailing blank is dropped.
TEST(TextFitTest, CutsTextsWiderThanTheirStripAndEndsThemWithAnEllipsis) {
    const std::string e(1, TextFit::ELLIPSIS);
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

TEST(TextFitTest, AVeryLongNameIsCutWithAFewMeasurements) {
    const std::string e(1, TextFit::ELLIPSIS);
    const FitCase cases[] = {
        {"five thousand characters", std::string(5000, 'n'), 132, std::string(12, 'n') + e},
        {"blanks at the cut", std::string(6, 'n') + std::string(4994, ' '), 132, std::string(6, 'n') + e},
        {"blanks only in front", std::string(4999, ' ') + "n", 132, e},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh font per case starts the count at zero.
        CountingFont font;
        EXPECT_EQ(TextFit::CutToWidth(&font, c.text, c.width), c.expected);
        // One measurement per halving of the text, not one per character dropped.
        EXPECT_LE(font.measured, 16);
    }
}

TEST(TextFitTest, AFittedTextIsCutAgainOnlyWhenItChanges) {
    CountingFont font;
    FittedText shown;
    const std::string e(1, TextFit::ELLIPSIS);
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(shown.Fit(&font, "Alexandra", 52), "Alex" + e);
    const int oneCut = font.measured;
    EXPECT_LE(oneCut, 6);
    EXPECT_EQ(shown.Fit(&font, "Bruno", 52), "Bruno");
    // The text is the same but the strip is narrower, so the kept result must not be reused.
    EXPECT_EQ(shown.Fit(&font, "Bruno", 49), "Bru" + e);
    // Losing the font counts as a change as well: the whole text comes back, not the cut one from
    // the line before.
    EXPECT_EQ(shown.Fit(nullptr, "Bruno", 49), "Bruno");
}

TEST(TextFitTest, WithoutAFontTheTextStaysWhole) {
    EXPECT_EQ(TextFit::CutToWidth(nullptr, "Bartholomew", 5), "Bartholomew");
}

}  // namespace

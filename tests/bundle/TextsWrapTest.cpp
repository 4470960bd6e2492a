// The line count the fit tests rely on follows the game's word wrap.

#include "TextsSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <filesystem>
#include <fstream>

namespace {

// A font in which every glyph is 10 pixels wide and the pair "AV" is 2 pixels closer.
texts::FontMetrics TenPixelFont() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("texts_wrap_font_" + std::to_string(::getpid()) + ".xml");
    {
        std::ofstream out(path);
        out << "<font><common lineHeight=\"12\" base=\"10\"/><chars>";
        for (int c = 32; c < 256; ++c)
            out << "<char id=\"" << c
                << "\" x=\"0\" y=\"0\" width=\"9\" height=\"12\" xoffset=\"0\" yoffset=\"0\" xadvance=\"10\"/>";
        out << "</chars><kernings><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings></font>";
    }
    texts::FontMetrics font;
    EXPECT_TRUE(font.Load(path.string()));
    std::filesystem::remove(path);
    return font;
}

}  // namespace

TEST(TextsWrapTest, MeasuresAdvancesAndKerning) {
    const texts::FontMetrics font = TenPixelFont();
    EXPECT_EQ(font.StringWidth(""), 0);
    EXPECT_EQ(font.StringWidth("AV"), 18);
    EXPECT_EQ(font.StringWidth("VA"), 20);
    EXPECT_EQ(font.StringWidth("\xE4\xDF"), 20);  // Latin-1 bytes are glyphs of their own
    EXPECT_EQ(font.LineHeight(), 12);
}

TEST(TextsWrapTest, CountsLinesAsTheGameWrapsThem) {
    const texts::FontMetrics font = TenPixelFont();
    struct Case {
        const char* text;
        int width;
        int lines;
    };
    const Case cases[] = {
        {"", 100, 1},          {"aaa bbb", 70, 1},      // exactly the width
        {"aaa bbb", 69, 2},    {"aaa bbb ccc", 70, 2},  // the line keeps the blank between its words
        {"one\ntwo", 1000, 2}, {"one\n\ntwo", 1000, 3},
        {"end\n", 1000, 2},  // a closing line break leaves an empty line
        {"aaaa", 30, -1},    // a word wider than the width cannot be placed
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts::WrappedLineCount(font, c.text, c.width), c.lines) << '"' << c.text << "\" at " << c.width;
}

/*
 * Checks how a text box wraps its text and sizes itself, using a fake font of fixed character
 * width so that the line counts can be worked out by hand. The table builds a box for each text
 * and compares its height with the expected number of lines. The single tests cover a change of
 * text on an existing box and a box without a font.
 */
#include "UiTestSupport.h"

#include "ui/KEOWidgetTextBox.h"

namespace {

struct WrapCase {
    const char* name;
    std::string text;
    int wrapWidth;
    // The number of lines expected after wrapping, from which the test derives the height.
    int lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class TextBoxWrapTest : public UiTest, public testing::WithParamInterface<WrapCase> {};

// Every character of the font is 10 pixels wide; a line is 12 + 3 pixels high.
TEST_P(TextBoxWrapTest, HeightCountsTheWrappedLines) {
    const WrapCase& c = GetParam();
    FakeFont font(12, 3, 10);
    KEOWidgetTextBox box(&font, c.wrapWidth, c.text);
    EXPECT_EQ(c.lines * 15, box.GetTextHeight());
    // The width stays the wrap width whatever the text does: "abcdefghij" needs 100 pixels, yet
    // its box remains 30 wide.
    EXPECT_EQ(c.wrapWidth, box.GetWidth());
    EXPECT_EQ(c.lines * 15, box.GetHeight());
}

// Widths follow from 10 pixels a character, spaces included. "aaa bbb" takes 70, so it fits a box
// of exactly 70 and breaks at 60. In "aa bb cc dd ee" two words with their space fill 50, which
// gives three lines. An empty text still counts as one line, and a newline at the end opens
// another.
INSTANTIATE_TEST_SUITE_P(Texts, TextBoxWrapTest,
                         testing::Values(WrapCase{"empty", "", 100, 1}, WrapCase{"newline", "a\nb", 1000, 2},
                                         WrapCase{"newline_narrow", "a\nb", 5, 2}, WrapCase{"fits", "aaa bbb", 70, 1},
                                         WrapCase{"two_words_too_wide_together", "aaa bbb", 60, 2},
                                         WrapCase{"three_lines", "aa bb cc dd ee", 50, 3},
                                         WrapCase{"blank_line", "one\n\ntwo", 1000, 3},
                                         WrapCase{"trailing_newline", "one\n", 1000, 2},
                                         // A word wider than the box stands alone on its line and overflows.
                                         WrapCase{"long_word_alone", "abcdefghij", 30, 1},
                                         WrapCase{"long_word_between", "ab abcdefghij cd", 30, 3},
                                         WrapCase{"long_word_then_newline", "abcdefghij\nab", 30, 2},
                                         WrapCase{"tab_delimits", "aaa\tbbb", 60, 2}),
                         [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

class TextBoxTest : public UiTest {};

TEST_F(TextBoxTest, SetTextResizesAtTheOriginAndMarksDirty) {
    FakeFont font(10, 0, 10);
    KEOWidgetTextBox box(&font, 50, "one");
    EXPECT_EQ(0u, box.GetID());
    EXPECT_TRUE(box.buffered);
    box.Move(30, 40);
    // Cleared so that the check below sees the flag set by SetText and not one left from before.
    box.dirty = false;
    // "one two" would need 70 of the 50 pixels, so each word gets a line: three lines of 10 make
    // 30. The new text also puts the box back at (0, 0), so a caller has to move it again
    // afterwards.
    box.SetText("one two three");
    EXPECT_EQ(0, box.x);
    EXPECT_EQ(0, box.y);
    EXPECT_EQ(30, box.GetHeight());
    EXPECT_TRUE(box.dirty);
}

TEST_F(TextBoxTest, NullFontMeasuresNothing) {
    KEOWidgetTextBox box(nullptr, 50, "some text");
    EXPECT_EQ(0, box.GetTextHeight());
    // Drawing without a font must return without using the null graphics; the test passes by
    // getting through both calls.
    box.DrawSurface(nullptr);
    box.Draw(nullptr);
}

}  // namespace

/*
 * Loads bitmap fonts from XML descriptors and checks their metrics, the pixels they draw, how
 * broken input fails and how text is wrapped. The fixture writes a small descriptor and its glyph
 * page into one folder, and LoadFont runs the load while collecting the log. Width tests read sums
 * from the font, drawing tests go through KEOGraphics and read pixels back from the frame. The
 * wrapping tests need no glyphs: a RecordingFont notes each line it is asked to draw and where.
 */
#include "GfxTestSupport.h"
#include "gfx/KEOBitmapFont.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "RecordingFont.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

const Pixel kBlack{0, 0, 0, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};

// A page of two glyphs: A (red, 8 x 10 at 0, 0) and V (green, 8 x 10 at 8, 0).
const char* const kDescriptor = R"(<?xml version="1.0"?>
<font>
  <info face="Tiny" size="10"/>
  <common lineHeight="12" base="10"/>
  <pages><page id="0" file="tiny_page.png"/><page id="1" file="ignored.png"/></pages>
  <chars count="5">
    <char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="86" x="8" y="0" width="8" height="10" xoffset="0" yoffset="0" xadvance="11"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="322" x="0" y="0" width="8" height="10" xoffset="0" yoffset="0" xadvance="7"/>
    <char id="67" x="abc" y="0" width="8" height="10" xoffset="0" yoffset="0"/>
    <char x="0" y="0" width="8" height="10" xoffset="0" yoffset="0" xadvance="3"/>
  </chars>
  <kernings count="3">
    <kerning first="65" second="86" amount="-2"/>
    <kerning first="999" second="65" amount="50"/>
    <kerning first="86" second="32" amount="1"/>
  </kernings>
</font>
)";

// The page's left half is red and its right half green, matching the rectangles of A and V in the
// descriptor, so a pixel's colour tells which glyph drew it. The descriptor names its page by file
// name, so both files go into the same folder.
class BitmapFontTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        WritePicture(folder->Path("tiny_page.png"), 16, 10, 4, [](int x, int) { return x < 8 ? kRed : kGreen; });
        folder->WriteText("tiny.fnt", kDescriptor);
    }

    // Loads a descriptor; the log of the load goes to `log`.
    bool LoadFont(KEOBitmapFont& font, std::string* log = nullptr) {
        testing::internal::CaptureStdout();
        bool ok = font.Load();
        // Fetched whether or not the load succeeded, because an open capture would make the next
        // CaptureStdout abort the run.
        std::string out = testing::internal::GetCapturedStdout();
        if (log) *log = out;
        return ok;
    }
};

TEST_F(BitmapFontTest, MetricsFollowAdvanceAndKerning) {
    KEOBitmapFont font("tiny", folder->Path("tiny.fnt"));
    std::string log;
    ASSERT_TRUE(LoadFont(font, &log));
    EXPECT_EQ(font.GetHeight(), 12);
    EXPECT_EQ(font.GetLineSpacing(), 0);
    // A pair's amount is added between its two glyphs, in the order given: "V " is 11 + 1 + 5 =
    // 17. In "A V" the blank separates the letters, so the -2 of (A, V) does not apply. "B" finds
    // a glyph because code 322 is reduced to a byte: 322 - 256 = 66.
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"AV", 19},  // 10 - 2 + 11
        {"VA", 21},  // no pair for (V, A)
        {"", 0},
        {"A\tA", 20},  // the tab has no glyph
        {"V ", 17},    // V's pair with the blank counts
        {"A V", 10 + 5 + 11},
        {"B", 7},  // char 322 lands in slot 66
        {"C", 0},  // its advance is missing
    };
    for (const Case& c : cases) EXPECT_EQ(font.GetStringWidth(c.text), c.width) << '"' << c.text << '"';
    // Stays 0 even for a glyph with an advance of 10; text is measured with GetStringWidth.
    EXPECT_EQ(font.GetCharWidth('A'), 0);
    EXPECT_EQ(font.GetCharInfo('A').offset, TKEOPoint<int>(1, 2));
    EXPECT_EQ(font.GetCharInfo('A').GetKerning('V'), -2);
    // A pair the descriptor does not list has a kerning of 0.
    EXPECT_EQ(font.GetCharInfo('A').GetKerning('A'), 0);
    // The malformed attributes are named in the log.
    EXPECT_NE(log.find("lacks an integer 'x'"), std::string::npos) << log;
    // Code 67 has both faults, x="abc" and no xadvance, and one char element has no id. None of
    // them stops the load, which succeeded above.
    EXPECT_NE(log.find("lacks an integer 'xadvance'"), std::string::npos) << log;
    EXPECT_NE(log.find("without an integer 'id'"), std::string::npos) << log;
    font.Free();
}

TEST_F(BitmapFontTest, GlyphsAreDrawnAtThePenPlusTheirOffset) {
    KEOBitmapFont font("tiny", folder->Path("tiny.fnt"));
    ASSERT_TRUE(LoadFont(font));
    BeginFrame();
    {
        KEOGraphics g(nullptr);
        g.SetFont(&font);
        g.Translate(TKEOPoint<int>(10, 20));
        g.DrawText("AV", 100, 50);
        // The drawing must leave the translation as the caller set it.
        EXPECT_EQ(g.GetTranslation(), TKEOPoint<int>(10, 20));
    }
    // A at pen (110, 70) + (1, 2); V at pen 110 + 10 - 2.
    EXPECT_EQ(At(111, 72), kRed);
    // A is 8 by 10 pixels, so it covers x 111 to 118 and y 72 to 81. The kerning makes V begin in
    // column 118, so 117 is the last column that belongs to A alone.
    EXPECT_EQ(At(117, 81), kRed);
    EXPECT_EQ(At(110, 72), kBlack);
    EXPECT_EQ(At(118, 70), kGreen);
    // The far corner of V, which starts at (118, 70): 118 + 7 = 125 and 70 + 9 = 79.
    EXPECT_EQ(At(125, 79), kGreen);
    EXPECT_EQ(At(126, 75), kBlack);
    // Ends the frame before the font gives up the page that was drawn from.
    renderer->EndRender();
    font.Free();
}

TEST_F(BitmapFontTest, FreeAndReloadRestoreGlyphsAndPage) {
    // Has to stand before the load, because the size of the page's texture is settled there.
    PaddedTextures padded;
    KEOBitmapFont font("tiny", folder->Path("tiny.fnt"));
    ASSERT_TRUE(LoadFont(font));
    unsigned size = font.Size();
    // The page is 16 by 10 pixels. Its height is padded to 16, and at 4 bytes a pixel that makes
    // 1024.
    EXPECT_EQ(size, 4u * 16 * 16);
    font.Free();
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(font.GetPage(), nullptr);
    EXPECT_EQ(font.GetStringWidth("AV"), 0);
    EXPECT_EQ(font.Size(), 0u);
    ASSERT_TRUE(LoadFont(font));
    // Again 10 - 2 + 11: a second load into the same object must neither lose the kerning nor add
    // it twice.
    EXPECT_EQ(font.GetStringWidth("AV"), 19);
    EXPECT_EQ(font.Size(), size);
    font.Free();
}

TEST_F(BitmapFontTest, BrokenDescriptorsFailToLoad) {
    folder->WriteText("malformed.fnt", "<font><common lineHeight=\"12\"></font>");
    // Has a page but no glyphs. The table expects the descriptor itself to be named as unreadable,
    // not gone.png, so the lack of glyphs counts before the missing picture. The next descriptor
    // has a glyph and gets as far as the picture.
    folder->WriteText("nopage.fnt",
                      "<font><common lineHeight=\"12\" base=\"10\"/><pages><page id=\"0\" file=\"gone.png\"/></pages>"
                      "</font>");
    folder->WriteText("gonepage.fnt",
                      "<font><common lineHeight=\"12\" base=\"10\"/><pages><page id=\"0\" file=\"gone.png\"/></pages>"
                      "<chars><char id=\"65\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" xoffset=\"0\" yoffset=\"0\" "
                      "xadvance=\"4\"/></chars></font>");
    // Parses, but would draw every text as nothing.
    folder->WriteText("noglyphs.fnt", "<font><common lineHeight=\"12\" base=\"10\"/><chars/></font>");
    // Its page lies outside the folder (the picture is there, but is not read).
    const std::string page =
        "<pages><page id=\"0\" file=\"PAGE\"/></pages><chars><char id=\"65\" x=\"0\" "
        "y=\"0\" width=\"1\" height=\"1\" xoffset=\"0\" yoffset=\"0\" xadvance=\"4\"/></chars>";
    // Fills the page name into a copy, so the template keeps its PAGE mark for the next call. The
    // template is captured by reference and must outlive the lambda.
    auto withPage = [&page](const std::string& file) {
        std::string text = page;
        text.replace(text.find("PAGE"), 4, file);
        return "<font><common lineHeight=\"12\" base=\"10\"/>" + text + "</font>";
    };
    folder->WriteText("uppage.fnt", withPage("../tiny_page.png"));
    folder->WriteText("absolutepage.fnt", withPage(folder->Path("tiny_page.png")));
    struct Case {
        const char* name;
        // The file the font names as the one it could not read.
        std::string unreadable;
    } cases[] = {
        {"absent.fnt", folder->Path("absent.fnt")},
        {"malformed.fnt", folder->Path("malformed.fnt")},
        {"nopage.fnt", folder->Path("nopage.fnt")},
        {"gonepage.fnt", "gone.png"},
        {"noglyphs.fnt", folder->Path("noglyphs.fnt")},
        {"uppage.fnt", folder->Path("uppage.fnt")},
        {"absolutepage.fnt", folder->Path("absolutepage.fnt")},
    };
    for (const Case& c : cases) {
        KEOBitmapFont font("broken", folder->Path(c.name));
        EXPECT_FALSE(LoadFont(font)) << c.name;
        EXPECT_FALSE(font.IsLoaded()) << c.name;
        // A failed load must leave no page behind, just as after Free.
        EXPECT_EQ(font.GetPage(), nullptr) << c.name;
        EXPECT_EQ(font.GetUnreadableFile(), c.unreadable) << c.name;
    }
    // Without a page there is nothing to draw glyphs from, but the metrics load.
    folder->WriteText("metrics.fnt",
                      "<font><common lineHeight=\"9\" base=\"7\"/><chars><char id=\"65\" x=\"0\" y=\"0\" width=\"1\" "
                      "height=\"1\" xoffset=\"0\" yoffset=\"0\" xadvance=\"4\"/></chars></font>");
    // This descriptor has no pages element at all, which is allowed, whereas a page that cannot be
    // read makes the load fail.
    KEOBitmapFont metrics("metrics", folder->Path("metrics.fnt"));
    ASSERT_TRUE(LoadFont(metrics));
    EXPECT_EQ(metrics.GetUnreadableFile(), "");
    EXPECT_EQ(metrics.GetHeight(), 9);
    EXPECT_EQ(metrics.GetStringWidth("AA"), 8);
    BeginFrame();
    KEOGraphics g(nullptr);
    g.SetFont(&metrics);
    // No pixel is checked; the call just has to get through without a page to draw from.
    g.DrawText("AA", 0, 0);
}

TEST_F(BitmapFontTest, AbsurdNumbersAreCappedWithAWarning) {
    folder->WriteText("huge.fnt",
                      "<font><common lineHeight=\"99999999999\" base=\"7\"/><chars>"
                      "<char id=\"65\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" xoffset=\"-5000000000\" "
                      "yoffset=\"0\" xadvance=\"3000000000\"/>"
                      "<char id=\"66\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" xoffset=\"0\" yoffset=\"0\" "
                      "xadvance=\"4096\"/></chars>"
                      "<kernings><kerning first=\"65\" second=\"66\" amount=\"-2147483649\"/></kernings></font>");
    KEOBitmapFont font("huge", folder->Path("huge.fnt"));
    std::string log;
    ASSERT_TRUE(LoadFont(font, &log));
    // The cap works in both directions: the advance of 3000000000 becomes cap and the kerning of
    // -2147483649 becomes -cap. "AB" therefore measures cap - cap + cap.
    const int cap = KEOBitmapFont::MAX_METRIC;
    EXPECT_EQ(font.GetHeight(), cap);
    for (const char* name : {"'lineHeight'", "'xadvance'", "'xoffset'", "'amount'"}) {
        EXPECT_NE(log.find(std::string("WARN   Font 'huge': ")), std::string::npos) << log;
        EXPECT_NE(log.find(name), std::string::npos) << name << ": " << log;
    }
    EXPECT_EQ(log.find("'yoffset'"), std::string::npos) << "a value in range is no warning: " << log;
    // Widths add up without running past int, even for long strings.
    struct Case {
        std::string text;
        // At 4096 for each B, 600000 of them come to 2457600000, more than an int can hold, so the
        // width stops at INT_MAX. A thousand still fit and are summed exactly.
        int width;
    } cases[] = {
        {"A", cap},
        {"AB", cap - cap + cap},
        {"BB", 2 * cap},
        {std::string(1000, 'B'), 1000 * cap},
        {std::string(600000, 'B'), INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(font.GetStringWidth(c.text), c.width) << c.text.size();
}

TEST_F(BitmapFontTest, APageWithoutItsFileIsNamedInTheLog) {
    folder->WriteText("nofile.fnt",
                      "<font><common lineHeight=\"12\" base=\"10\"/><pages><page id=\"0\"/></pages></font>");
    KEOBitmapFont font("nofile", folder->Path("nofile.fnt"));
    std::string log;
    // A page element without a file is an error, unlike a descriptor with no page element, which
    // loads for its metrics.
    EXPECT_FALSE(LoadFont(font, &log));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_NE(log.find("Font 'nofile': its page has no 'file'"), std::string::npos) << log;
}

TEST_F(BitmapFontTest, FontFailingInTheCatalogueIsReportedById) {
    KEOResourceManager* manager = KEOResourceManager::SharedResourceManager();
    manager->AddResource("broken_font", KEONEW KEOBitmapFont("broken_font", folder->Path("absent.fnt")));
    testing::internal::CaptureStdout();
    KEOResource* font = manager->GetResource("broken_font");
    std::string log = testing::internal::GetCapturedStdout();
    // The manager returns the font although it failed to load, so the failure shows in IsLoaded
    // and in the log, not as null.
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->IsLoaded());
    EXPECT_NE(log.find("[KEOResourceManager] ERROR  Could not load resource 'broken_font'."), std::string::npos) << log;
}

class WrapTest : public GLFixture {};

TEST_F(WrapTest, LinesBreakAtDelimitersAndLongWordsStandAlone) {
    using Line = RecordingFont::Line;
    struct Case {
        const char* text;
        unsigned width;
        // The delimiter at a break belongs to neither line. Two newlines in a row give an empty
        // line that still takes its 12 units of height. A word wider than the limit is neither cut
        // nor dropped but gets a line to itself, and with a width of 0 that holds for each word.
        std::vector<Line> lines;
    } cases[] = {
        {"aaa bbb", 30, {{"aaa", 0, 0}, {"bbb", 0, 12}}},
        {"one\ntwo", 1000, {{"one", 0, 0}, {"two", 0, 12}}},
        {"a\n\nb", 1000, {{"a", 0, 0}, {"", 0, 12}, {"b", 0, 24}}},
        {"a b c", 100, {{"a b c", 0, 0}}},
        {"aa bb cc", 50, {{"aa bb", 0, 0}, {"cc", 0, 12}}},
        {"aa\tbb", 30, {{"aa", 0, 0}, {"bb", 0, 12}}},
        {"xx loooooong yy", 40, {{"xx", 0, 0}, {"loooooong", 0, 12}, {"yy", 0, 24}}},
        {"xx looooooong", 40, {{"xx", 0, 0}, {"looooooong", 0, 12}}},
        {"looooooong xx", 40, {{"looooooong", 0, 0}, {"xx", 0, 12}}},
        {"looooooong\nxx", 40, {{"looooooong", 0, 0}, {"xx", 0, 12}}},
        {"looooooong", 40, {{"looooooong", 0, 0}}},
        {"ab cd", 0, {{"ab", 0, 0}, {"cd", 0, 12}}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, because the lines collect inside the font.
        RecordingFont font;
        KEOGraphics g(nullptr);
        g.SetFont(&font);
        g.DrawTextWrapped(c.text, 0, 0, c.width);
        // Stops the test on a wrong count, since the loop below indexes both lists by the same i.
        ASSERT_EQ(font.lines.size(), c.lines.size()) << '"' << c.text << '"';
        // Text and height are compared here; the x position is checked in the next test.
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(font.lines[i].text, c.lines[i].text) << '"' << c.text << "\" line " << i;
            EXPECT_EQ(font.lines[i].y, c.lines[i].y) << '"' << c.text << "\" line " << i;
        }
    }
}

TEST_F(WrapTest, LinesStartAtThePositionPlusTranslation) {
    RecordingFont font(10, 8);
    KEOGraphics g(nullptr);
    g.SetFont(&font);
    g.Translate(TKEOPoint<int>(100, 200));
    g.DrawTextWrapped("ab cd", 5, 7, 20);
    ASSERT_EQ(font.lines.size(), 2u);
    // Position plus translation: 5 + 100 = 105 and 7 + 200 = 207. The second line starts at the
    // same x, 8 units lower, as set by the font's second argument.
    EXPECT_EQ(font.lines[0], (RecordingFont::Line{"ab", 105, 207}));
    EXPECT_EQ(font.lines[1], (RecordingFont::Line{"cd", 105, 215}));
}

}  // namespace

/*
 * Tests the baked form of a bitmap font: Encode turns a font's contents into bytes tied to one
 * descriptor text, and Decode reads them back or gives a reason for refusing. The first tests work
 * on bytes in memory. The fixture then places a .kfont file beside the descriptor and loads a
 * KEOBitmapFont, to see which of the two files it used. A baked file that does not match its
 * descriptor or is damaged must cost a warning, not the font.
 */
#include "GfxTestSupport.h"
#include "gfx/KEOBitmapFont.h"
#include "gfx/KEOFontFile.h"
#include "gfx/KEOSurface.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

const Pixel kRed{255, 0, 0, 255};

const char* const kDescriptor = R"(<?xml version="1.0"?>
<font>
  <common lineHeight="12" base="10"/>
  <pages><page id="0" file="tiny_page.png"/></pages>
  <chars count="2">
    <char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="86" x="8" y="0" width="8" height="10" xoffset="0" yoffset="0" xadvance="11"/>
  </chars>
  <kernings count="1">
    <kerning first="65" second="86" amount="-2"/>
  </kernings>
</font>
)";

// The code is a long long, wider than the file can store, so that tests can also build glyphs that
// Encode has to refuse.
KEOFontFile::Glyph MakeGlyph(long long code, int x, int y, int width, int height, int xOffset, int yOffset,
                             int xAdvance) {
    KEOFontFile::Glyph g;
    g.code = code;
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
    g.xOffset = xOffset;
    g.yOffset = yOffset;
    g.xAdvance = xAdvance;
    return g;
}

KEOFontFile::Kerning MakePair(long long first, int second, int amount) {
    KEOFontFile::Kerning k;
    k.first = first;
    k.second = second;
    k.amount = amount;
    return k;
}

KEOFontFile::Contents MakeContents(int lineHeight, const std::string& page, std::vector<KEOFontFile::Glyph> glyphs,
                                   std::vector<KEOFontFile::Kerning> kernings) {
    KEOFontFile::Contents c;
    // Both flags are set because Encode turns down contents that lack a line height or a page.
    c.hasLineHeight = true;
    c.lineHeight = lineHeight;
    c.hasPage = true;
    c.page = page;
    c.glyphs = std::move(glyphs);
    c.kernings = std::move(kernings);
    return c;
}

// What the descriptor above says, as the baker would bake it.
KEOFontFile::Contents TinyContents() {
    // Must stay in step with kDescriptor, since tests expect the width of "AV" to be 10 - 2 + 11 =
    // 19 from either source.
    return MakeContents(12, "tiny_page.png",
                        {MakeGlyph(65, 0, 0, 8, 10, 1, 2, 10), MakeGlyph(86, 8, 0, 8, 10, 0, 0, 11)},
                        {MakePair(65, 86, -2)});
}

bool Decodes(const std::vector<unsigned char>& bytes, const std::string& descriptor, KEOFontFile::Contents* out,
             std::string* error) {
    // The descriptor must be the text the bytes were encoded with, or Decode refuses them.
    // MAX_METRIC is the same limit the font puts on numbers read from XML.
    return KEOFontFile::Decode(bytes.data(), bytes.size(), descriptor, KEOBitmapFont::MAX_METRIC, out, error);
}

TEST(FontFileTest, EveryGlyphAndPairReadsBackExactly) {
    const int big = KEOBitmapFont::MAX_METRIC;
    struct Case {
        const char* name;
        KEOFontFile::Contents contents;
    } cases[] = {
        {"the tiny font", TinyContents()},
        {"no glyphs, no pairs", MakeContents(0, "p.png", {}, {})},
        {"negative and extreme metrics",
         MakeContents(-big, "page with spaces.png",
                      {MakeGlyph(0, -big, big, 0, big, -1, -big, big), MakeGlyph(255, 1, 2, 3, 4, 5, 6, -7)},
                      {MakePair(0, -big, big), MakePair(255, 0, -big)})},
        {"codes beyond a byte and pairs of no glyph",
         MakeContents(9, "x.png", {MakeGlyph(321, 1, 1, 1, 1, 0, 0, 3), MakeGlyph(-5, 0, 0, 0, 0, 0, 0, 1)},
                      {MakePair(INT_MAX, 65, 1), MakePair(INT_MIN, 66, -1), MakePair(321, 321, 2)})},
        {"a page name of the longest length", MakeContents(5, std::string(KEOFontFile::MAX_PAGE_NAME, 'n'), {}, {})},
    };
    // Need not describe the contents; what matters is that Encode and Decode get the same text.
    const std::string descriptor = "<font/>";
    for (const Case& c : cases) {
        const std::vector<unsigned char> bytes = KEOFontFile::Encode(c.contents, descriptor);
        // An empty result is how Encode says that it cannot store the contents.
        ASSERT_FALSE(bytes.empty()) << c.name;
        KEOFontFile::Contents read;
        std::string error;
        EXPECT_TRUE(Decodes(bytes, descriptor, &read, &error)) << c.name << ": " << error;
        // Codes such as 321 and -5 come back as they were, so the file does not reduce them to a
        // byte.
        EXPECT_TRUE(read == c.contents) << c.name;
    }
}

TEST(FontFileTest, WhatTheFileCannotHoldIsNotEncoded) {
    KEOFontFile::Contents noPage = TinyContents();
    noPage.hasPage = false;
    KEOFontFile::Contents noLineHeight = TinyContents();
    noLineHeight.hasLineHeight = false;
    KEOFontFile::Contents longName = TinyContents();
    longName.page = std::string(KEOFontFile::MAX_PAGE_NAME + 1, 'n');
    KEOFontFile::Contents wideCode = TinyContents();
    // Needs more than 32 bits. INT_MAX and INT_MIN, used as codes above, are still stored.
    wideCode.glyphs[0].code = 1LL << 40;
    KEOFontFile::Contents widePair = TinyContents();
    widePair.kernings[0].first = -(1LL << 40);
    // Each variant differs from encodable contents in one point, so each refusal has a single
    // cause.
    for (const KEOFontFile::Contents& c : {noPage, noLineHeight, longName, wideCode, widePair}) {
        EXPECT_TRUE(KEOFontFile::Encode(c, kDescriptor).empty());
    }
}

TEST(FontFileTest, TheBakedNameReplacesTheDescriptorsExtension) {
    EXPECT_EQ(KEOFontFile::NameFor("game_font.xml"), "game_font.kfont");
    EXPECT_EQ(KEOFontFile::NameFor("/a.b/tiny.fnt"), "/a.b/tiny.kfont");
    // Only a dot in the file name starts an extension; the one in the folder "/a.b" must not be
    // cut at.
    EXPECT_EQ(KEOFontFile::NameFor("/a.b/plain"), "/a.b/plain.kfont");
}

class BakedFontTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        WritePicture(folder->Path("tiny_page.png"), 16, 10, 4, [](int, int) { return kRed; });
        folder->WriteText("tiny.xml", kDescriptor);
    }

    bool LoadFont(KEOBitmapFont& font, std::string* log) {
        testing::internal::CaptureStdout();
        bool ok = font.Load();
        *log = testing::internal::GetCapturedStdout();
        return ok;
    }
};

// A baked file made from this very descriptor stands in for it: here it says otherwise than the
// descriptor, which shows which of the two was read.
TEST_F(BakedFontTest, TheBakedGlyphsAreReadInPlaceOfTheDescriptor) {
    KEOFontFile::Contents wider = TinyContents();
    wider.glyphs[0].xAdvance = 30;
    // Encoded with the exact text of tiny.xml, as otherwise the font would reject it and read the
    // descriptor.
    ASSERT_TRUE(folder->WriteBytes("tiny.kfont", KEOFontFile::Encode(wider, kDescriptor)));
    KEOBitmapFont font("tiny", folder->Path("tiny.xml"));
    std::string log;
    ASSERT_TRUE(LoadFont(font, &log));
    EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
    // The baked advance gives 39, where the descriptor would give 19.
    EXPECT_EQ(font.GetStringWidth("AV"), 30 - 2 + 11);
    EXPECT_EQ(font.GetHeight(), 12);
    ASSERT_NE(font.GetPage(), nullptr);
    EXPECT_EQ(font.GetPage()->GetWidth(), 16u);
}

// Whatever is wrong with the baked file, the font says so once and reads its descriptor.
TEST_F(BakedFontTest, ADamagedBakedFileIsToldAndTheDescriptorRead) {
    const std::vector<unsigned char> good = KEOFontFile::Encode(TinyContents(), kDescriptor);
    ASSERT_FALSE(good.empty());
    // Changes a copy, so each damaged file differs from the good bytes in one way alone.
    auto changed = [&good](const std::function<void(std::vector<unsigned char>&)>& change) {
        std::vector<unsigned char> bytes = good;
        change(bytes);
        return bytes;
    };
    // Writes the lowest byte first, as the file stores its words: 2 becomes 02 00 00 00.
    auto setWord = [](std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t word) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(word >> (8 * i));
    };
    // The glyphs follow the header and the page name, whose 13 characters take 13 bytes. The width
    // case writes 12 bytes further on, past the glyph's code, x and y.
    const std::size_t firstGlyph = KEOFontFile::HEADER_SIZE + std::string("tiny_page.png").size();
    KEOFontFile::Contents unnamed = TinyContents();
    // Encode accepts an empty name as long as the page flag is set, so it is Decode that has to
    // refuse it.
    unnamed.page.clear();
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "is shorter than its header"},
        {"cut in its header", changed([](std::vector<unsigned char>& b) { b.resize(20); }),
         "is shorter than its header"},
        {"another tag", changed([](std::vector<unsigned char>& b) { b[0] = 'X'; }), "lacks its tag"},
        {"a later version", changed([&](std::vector<unsigned char>& b) { setWord(b, 4, 2); }),
         "has an unknown version"},
        {"baked from another descriptor", KEOFontFile::Encode(TinyContents(), std::string(kDescriptor) + " "),
         "was baked from another descriptor"},
        {"cut short by a byte", changed([](std::vector<unsigned char>& b) { b.pop_back(); }), "is cut short"},
        {"a byte too many", changed([](std::vector<unsigned char>& b) { b.push_back(0); }), "goes on past its end"},
        {"a glyph count beyond any font", changed([&](std::vector<unsigned char>& b) { setWord(b, 20, 0xFFFFFFFFu); }),
         "claims more than a font holds"},
        {"a page name longer than any",
         changed([&](std::vector<unsigned char>& b) { setWord(b, 28, KEOFontFile::MAX_PAGE_NAME + 1); }),
         "claims more than a font holds"},
        {"a width beyond any page",
         changed([&](std::vector<unsigned char>& b) { setWord(b, firstGlyph + 12, KEOBitmapFont::MAX_METRIC + 1); }),
         "has a metric beyond any glyph page"},
        {"no page name", KEOFontFile::Encode(unnamed, kDescriptor), "has no page name"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(folder->WriteBytes("tiny.kfont", c.bytes)) << c.name;
        KEOBitmapFont font("tiny", folder->Path("tiny.xml"));
        std::string log;
        // The load must succeed for each damaged file, because the descriptor is still there to
        // fall back on.
        ASSERT_TRUE(LoadFont(font, &log)) << c.name;
        const std::string told = std::string("Font 'tiny': its baked glyphs '") + folder->Path("tiny.kfont") + "' " +
                                 c.reason + "; the descriptor is read instead.";
        EXPECT_NE(log.find(told), std::string::npos) << c.name << ": " << log;
        // These values come from the descriptor, so nothing read from the damaged file before it
        // was refused may remain in the font.
        EXPECT_EQ(font.GetStringWidth("AV"), 10 - 2 + 11) << c.name;
        EXPECT_EQ(font.GetCharInfo('A').offset.y, 2) << c.name;
    }
}

TEST_F(BakedFontTest, WithoutABakedFileTheDescriptorIsReadQuietly) {
    KEOBitmapFont font("tiny", folder->Path("tiny.xml"));
    std::string log;
    ASSERT_TRUE(LoadFont(font, &log));
    // Having no baked file is an ordinary state, unlike a damaged one, and must not cause a
    // warning.
    EXPECT_EQ(log.find("WARN"), std::string::npos) << log;
    EXPECT_EQ(font.GetStringWidth("AV"), 19);
}

}  // namespace

// The texts fit where the screens draw them, measured with the baked bitmap fonts: one-line
// texts within their picture, wrapped texts with no word wider than the wrap width and no more
// lines than their box has room for.

#include "TextsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace {

using texts::FontUse;
using texts::TextKind;
using texts::TextLayout;

// Compares text sizes in the baked fonts with the room that a table of layouts grants them. The
// fixture loads the catalogue, both fonts and the message file of each language; the cases then go
// through files and layouts, turn a layout's picture and margin into pixels, and measure with the
// fonts the layout allows. A layout whose picture is not in the catalogue is passed over, and its
// picture is noted and printed when the case ends.
class TextsFitTest : public ::testing::Test {
protected:
    // Missing fonts or catalogue skip the case, since nothing can be measured, but a missing
    // message file fails it.
    void SetUp() override {
        if (!catalogue.Load(texts::BundleDir()))
            GTEST_SKIP() << "no resources.xml in the bundle yet: the fonts are not baked";
        const bool game = LoadFont("game_font", gameFont);
        const bool fallback = LoadFont("default_font", defaultFont);
        if (!game || !fallback) GTEST_SKIP() << "the bitmap fonts \"game_font\" and \"default_font\" are not baked yet";
        for (const std::string& language : texts::Languages()) {
            files.push_back(texts::LoadMessageFile(language));
            ASSERT_TRUE(files.back().found) << files.back().path;
        }
    }

    // The set names a picture once, however many languages and layouts asked for it. GoogleTest
    // builds a new fixture for each case, so the list belongs to one case.
    void TearDown() override {
        if (!unknownPictures.empty()) {
            std::cout << "[          ] not checked, picture missing from the catalogue:";
            for (const std::string& id : unknownPictures) std::cout << ' ' << id;
            std::cout << '\n';
        }
    }

    // An empty path means the catalogue has no file for this font; that and a failed load both
    // give false.
    bool LoadFont(const char* id, texts::FontMetrics& font) {
        const std::string path = catalogue.FileOf("font", id);
        return !path.empty() && font.Load(path);
    }

    // The fonts a text may be drawn with. Texts drawn in whatever font the drawing state holds
    // must fit in either.
    std::vector<const texts::FontMetrics*> FontsFor(FontUse use) const {
        switch (use) {
            case FontUse::Game: return {&gameFont};
            case FontUse::Default: return {&defaultFont};
            // Leaves the switch for the return below, which gives both fonts, the stricter choice.
            case FontUse::Either: break;
        }
        return {&gameFont, &defaultFont};
    }

    // The pixels given by a picture dimension minus a margin, or fixed; false when the picture
    // is not in the catalogue.
    bool Extent(const char* image, int pixels, bool height, int& extent) {
        // Without a picture, pixels is the extent itself; with one, it is the margin taken off. A
        // picture 200 wide with pixels 20 leaves 180.
        if (!image) {
            extent = pixels;
            return true;
        }
        int w = 0;
        int h = 0;
        if (!catalogue.ImageSize(image, w, h)) {
            // The extent is left unset here, so callers must skip the layout on false.
            unknownPictures.insert(image);
            return false;
        }
        extent = (height ? h : w) - pixels;
        return true;
    }

    texts::Catalogue catalogue;
    texts::FontMetrics gameFont;
    texts::FontMetrics defaultFont;
    std::vector<texts::MessageFile> files;
    std::set<std::string> unknownPictures;
};

// Tells the fonts apart by address, which works because FontsFor hands out pointers to the
// fixture's own members, not copies.
std::string FontName(const texts::FontMetrics* font, const texts::FontMetrics& game) {
    return font == &game ? "game_font" : "default_font";
}

}  // namespace

TEST_F(TextsFitTest, OneLineTextsFitTheirPicture) {
    for (const texts::MessageFile& file : files) {
        for (const TextLayout& layout : texts::TextLayouts()) {
            if (layout.kind != TextKind::OneLine) continue;
            int width = 0;
            if (!Extent(layout.widthImage, layout.widthPixels, false, width)) continue;
            // The suffix is drawn along with the text and so counts towards its width. A key
            // absent from the file makes at() throw, which fails the case.
            const std::string text = file.texts.at(layout.key) + layout.suffix;
            EXPECT_EQ(text.find('\n'), std::string::npos) << file.path << ": " << layout.key << " is drawn on one line";
            for (const texts::FontMetrics* font : FontsFor(layout.font))
                EXPECT_LE(font->StringWidth(text), width)
                    << file.path << ": \"" << text << "\" (" << layout.key << ") is too wide for the " << layout.where
                    << " in " << FontName(font, gameFont);
        }
    }
}

TEST_F(TextsFitTest, WrappedTextsBreakOnlyBetweenWordsThatFit) {
    for (const texts::MessageFile& file : files) {
        for (const TextLayout& layout : texts::TextLayouts()) {
            if (layout.kind != TextKind::Wrapped) continue;
            int width = 0;
            if (!Extent(layout.widthImage, layout.widthPixels, false, width)) continue;
            // Wrapping can break a line only between words, so a single word wider than the box
            // would stick out however the text is wrapped.
            for (const texts::FontMetrics* font : FontsFor(layout.font))
                for (const std::string& word : texts::Words(file.texts.at(layout.key)))
                    EXPECT_LE(font->StringWidth(word), width)
                        << file.path << ": the word \"" << word << "\" of " << layout.key << " is wider than the "
                        << layout.where << " in " << FontName(font, gameFont);
        }
    }
}

TEST_F(TextsFitTest, WrappedTextsFitTheHeightOfTheirBox) {
    for (const texts::MessageFile& file : files) {
        for (const TextLayout& layout : texts::TextLayouts()) {
            // A layout with neither a height picture nor a height in pixels sets no limit to its
            // lines, so there is nothing to compare.
            if (layout.kind != TextKind::Wrapped || (!layout.heightImage && layout.heightPixels == 0)) continue;
            int width = 0;
            int height = 0;
            // The width is worked out first because it decides the line count. If its picture is
            // missing, the height's picture is not looked up and so not noted either.
            if (!Extent(layout.widthImage, layout.widthPixels, false, width) ||
                !Extent(layout.heightImage, layout.heightPixels, true, height))
                continue;
            for (const texts::FontMetrics* font : FontsFor(layout.font)) {
                const int lines = texts::WrappedLineCount(*font, file.texts.at(layout.key), width);
                if (lines < 0) continue;  // a word too wide: reported by the test above
                // Exactly full still fits: 4 lines of 18 px need 72 px, which passes in a box of
                // 72 and fails in one of 71.
                EXPECT_LE(lines * font->LineHeight(), height)
                    << file.path << ": " << layout.key << " needs " << lines << " lines of " << font->LineHeight()
                    << " px in " << FontName(font, gameFont) << ", the " << layout.where << " has room for " << height
                    << " px";
            }
        }
    }
}

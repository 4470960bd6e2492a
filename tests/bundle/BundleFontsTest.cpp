/*
 * Checks the font descriptors as plain XML, without launching the engine. Each font id listed at
 * the bottom is looked up in the catalogue, its descriptor is parsed with TinyXML, and its glyph
 * boxes are held against the size of the page picture. The codes collected from the chars element
 * then serve the coverage and kerning checks, so the glyphs have to be read before those.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <tinyxml.h>

#include <set>
#include <string>
#include <vector>

#include "BundleCatalogue.h"

namespace {

// A missing attribute is recorded as a failure but does not stop the test; the caller goes on with
// 0. The element itself must not be null.
int Int(const TiXmlElement* element, const char* name) {
    int value = 0;
    EXPECT_EQ(element->QueryIntAttribute(name, &value), TIXML_SUCCESS)
        << element->Value() << " lacks the integer attribute " << name;
    return value;
}

class BundleFontsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BundleFontsTest, DescriptorHasEveryLatin1GlyphOnItsPageAndKerningPairs) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    const BundleResource* font = catalogue.Find(GetParam());
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->kind, "font");

    TiXmlDocument descriptor;
    ASSERT_TRUE(descriptor.LoadFile(BundleCatalogue::BundlePath(font->filename).c_str()));
    const TiXmlElement* root = descriptor.RootElement();
    ASSERT_NE(root, nullptr);
    const TiXmlElement* common = root->FirstChildElement("common");
    ASSERT_NE(common, nullptr);
    const int lineHeight = Int(common, "lineHeight");
    EXPECT_GE(lineHeight, 10);
    EXPECT_LE(Int(common, "base"), lineHeight);

    const TiXmlElement* pages = root->FirstChildElement("pages");
    ASSERT_NE(pages, nullptr);
    const TiXmlElement* page = pages->FirstChildElement("page");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Attribute("file"), nullptr);
    const std::vector<unsigned char> pageBytes =
        BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(page->Attribute("file")));
    int pageWidth = 0, pageHeight = 0, channels = 0;
    // Reads just the picture's header, which is enough for size and channel count and leaves no
    // pixels to free.
    ASSERT_TRUE(stbi_info_from_memory(pageBytes.data(), static_cast<int>(pageBytes.size()), &pageWidth, &pageHeight,
                                      &channels));
    EXPECT_EQ(channels, 4) << "glyphs need their alpha";

    std::set<int> codes;
    const TiXmlElement* chars = root->FirstChildElement("chars");
    ASSERT_NE(chars, nullptr);
    for (const TiXmlElement* c = chars->FirstChildElement("char"); c != nullptr; c = c->NextSiblingElement("char")) {
        const int id = Int(c, "id");
        // insert reports false for a code already present, which is how a duplicate glyph shows
        // up.
        EXPECT_TRUE(codes.insert(id).second) << "glyph " << id << " twice";
        const int x = Int(c, "x"), y = Int(c, "y"), w = Int(c, "width"), h = Int(c, "height");
        // The offsets may have either sign, so the calls are made just for the check inside Int
        // that the attribute is there.
        Int(c, "xoffset");
        Int(c, "yoffset");
        EXPECT_GT(Int(c, "xadvance"), 0) << "glyph " << id << " does not move the pen";
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= pageWidth && y + h <= pageHeight)
            << "glyph " << id << " lies outside its page";
    }
    for (int code = 32; code <= 255; ++code) {
        EXPECT_EQ(codes.count(code), 1u) << "no glyph for byte " << code;
    }
    // The German texts' own letters have ink, not just an advance.
    for (unsigned char letter : {0xE4, 0xF6, 0xFC, 0xC4, 0xD6, 0xDC, 0xDF}) {
        // codes holds ids and no sizes, so the elements are walked again for each of the seven
        // letters. The product is 0 as soon as either side of the box is.
        for (const TiXmlElement* c = chars->FirstChildElement("char"); c != nullptr;
             c = c->NextSiblingElement("char")) {
            if (Int(c, "id") == letter) {
                EXPECT_GT(Int(c, "width") * Int(c, "height"), 0) << "byte " << int(letter);
            }
        }
    }

    const TiXmlElement* kernings = root->FirstChildElement("kernings");
    ASSERT_NE(kernings, nullptr);
    int pairs = 0;
    bool av = false;
    for (const TiXmlElement* k = kernings->FirstChildElement("kerning"); k != nullptr;
         k = k->NextSiblingElement("kerning")) {
        // Both halves of a pair must be glyphs of this font, or the kerning could not apply to
        // anything.
        EXPECT_EQ(codes.count(Int(k, "first")), 1u);
        EXPECT_EQ(codes.count(Int(k, "second")), 1u);
        EXPECT_NE(Int(k, "amount"), 0);
        // Once the pair is found, av stays true for the rest of the loop. A negative amount pulls
        // the second letter closer.
        av = av || (Int(k, "first") == 'A' && Int(k, "second") == 'V' && Int(k, "amount") < 0);
        ++pairs;
    }
    EXPECT_GT(pairs, 50);
    EXPECT_TRUE(av) << "A and V should close up";
}

INSTANTIATE_TEST_SUITE_P(Fonts, BundleFontsTest, ::testing::Values("default_font", "game_font"));

}  // namespace

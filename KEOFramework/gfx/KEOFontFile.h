#ifndef KEOFONTFILE_H
#define KEOFONTFILE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The glyph table of a bitmap font's XML descriptor, baked beside it into a compact file, so that
// loading a font reads a few kilobytes instead of parsing a document of thousands of elements.
// The descriptor stays the font's source: the baked file names the descriptor's length and
// checksum, and a file that does not match the descriptor beside it is not used.
//
// The file, little-endian: the tag "KEOF", the version 1, the descriptor's length and checksum,
// the line height, the counts of glyphs and of kerning pairs and the length of the page's file
// name (32-bit words); then the page's file name; then each glyph (code, x, y, width, height,
// x offset, y offset, advance) and each kerning pair (first, second, amount) as signed 32-bit
// words, in the descriptor's order. The last pair ends the file.
class KEOFontFile {
public:
    struct Glyph {
        long long code = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
        bool operator==(const Glyph& other) const;
    };
    struct Kerning {
        long long first = 0;
        int second = 0;
        int amount = 0;
        bool operator==(const Kerning& other) const;
    };
    // What a descriptor says, element by element; a descriptor without a "common" element or
    // without a page says so in hasLineHeight and hasPage.
    struct Contents {
        bool hasLineHeight = false;
        int lineHeight = 0;
        bool hasPage = false;
        std::string page;
        std::vector<Glyph> glyphs;
        std::vector<Kerning> kernings;
        bool operator==(const Contents& other) const;
    };

    static const char* const EXTENSION;
    static const std::size_t HEADER_SIZE = 32;
    // Far more than a font of 256 glyphs has; a header that claims more is damaged.
    static const std::uint32_t MAX_GLYPHS = 65536;
    static const std::uint32_t MAX_KERNINGS = 1u << 20;
    static const std::uint32_t MAX_PAGE_NAME = 1024;

    // The baked file's name for a descriptor: its name with the extension replaced.
    static std::string NameFor(const std::string& descriptor);
    static std::uint32_t Checksum(const std::string& descriptorText);

    // Empty when a number does not fit the file (a code or a first character beyond 32 bits, a
    // page name longer than MAX_PAGE_NAME) or the descriptor has no line height or page.
    static std::vector<unsigned char> Encode(const Contents& contents, const std::string& descriptorText);
    // False with the reason in *error unless the bytes are a whole, well-formed file made from
    // exactly descriptorText; every metric lies within +-maxMetric.
    static bool Decode(const unsigned char* bytes, std::size_t length, const std::string& descriptorText, int maxMetric,
                       Contents* contents, std::string* error);
};

#endif

/*
 * Turns a font's contents into a compact binary file and back. Encode writes a header of eight
 * four-byte fields, the page name, then the glyphs and kerning pairs as little-endian words;
 * Decode reads the same order, so the two must change together. The header carries the size and
 * checksum of the descriptor's text, which lets Decode refuse a bake that no longer matches its
 * descriptor. KEOBitmapFont finds the file through NameFor and falls back on the XML when Decode
 * fails.
 */
#include "gfx/KEOFontFile.h"

#include "core/KEOByteOrder.h"

#include <climits>
#include <cstring>

const char* const KEOFontFile::EXTENSION = ".kfont";

namespace {

const unsigned char TAG[4] = {'K', 'E', 'O', 'F'};
// Decode refuses any other number, so a change of layout needs a new one to keep old files from
// being misread.
const std::uint32_t VERSION = 1;
// Must equal the number of values Encode lists for a glyph, as Decode uses it to work out the
// file's length.
const std::size_t GLYPH_WORDS = 8;
const std::size_t KERNING_WORDS = 3;

void PutWord(std::vector<unsigned char>* out, std::uint32_t word) { KEO_AppendWordLE(*out, word); }

// Keeps the low 32 bits, so -1 becomes 0xFFFFFFFF. A value outside the range of int would not come
// back from Signed, which is why Encode tests the wide ones with FitsWord first.
void PutSigned(std::vector<unsigned char>* out, long long value) { PutWord(out, static_cast<std::uint32_t>(value)); }

bool FitsWord(long long value) { return value >= INT_MIN && value <= INT_MAX; }

std::uint32_t Word(const unsigned char* bytes) { return KEO_ReadWordLE(bytes); }

int Signed(const unsigned char* bytes) {
    const std::uint32_t word = Word(bytes);
    // Rebuilds a negative number without converting an out-of-range word to int. For 0xFFFFFFFE
    // the complement is 1, and -1 - 1 gives -2.
    return word <= INT_MAX ? static_cast<int>(word) : -static_cast<int>(~word) - 1;
}

bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

bool KEOFontFile::Glyph::operator==(const Glyph& o) const {
    return code == o.code && x == o.x && y == o.y && width == o.width && height == o.height && xOffset == o.xOffset &&
           yOffset == o.yOffset && xAdvance == o.xAdvance;
}

bool KEOFontFile::Kerning::operator==(const Kerning& o) const {
    return first == o.first && second == o.second && amount == o.amount;
}

bool KEOFontFile::Contents::operator==(const Contents& o) const {
    return hasLineHeight == o.hasLineHeight && lineHeight == o.lineHeight && hasPage == o.hasPage && page == o.page &&
           glyphs == o.glyphs && kernings == o.kernings;
}

std::string KEOFontFile::NameFor(const std::string& descriptor) {
    const std::string::size_type slash = descriptor.find_last_of('/');
    const std::string::size_type dot = descriptor.find_last_of('.');
    // A dot counts only after the last slash: "fonts/menu.fnt" becomes "fonts/menu.kfont", while
    // "fonts.v2/menu" keeps its folder and becomes "fonts.v2/menu.kfont".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? descriptor.substr(0, dot) : descriptor) + EXTENSION;
}

// FNV-1a: enough to tell a descriptor that was edited after the bake from the one baked.
std::uint32_t KEOFontFile::Checksum(const std::string& descriptorText) {
    std::uint32_t hash = 2166136261u;
    // Read as unsigned char so that bytes above 127 are not sign-extended, which would make the
    // sum depend on the platform's char. The multiplication wraps modulo 2^32, as the hash
    // expects.
    for (unsigned char byte : descriptorText) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

std::vector<unsigned char> KEOFontFile::Encode(const Contents& contents, const std::string& descriptorText) {
    std::vector<unsigned char> out;
    // An empty result means the contents cannot be baked. The format has no mark for a missing
    // line height or page, and Decode sets both as present, so contents lacking either are
    // refused.
    if (!contents.hasLineHeight || !contents.hasPage || contents.page.size() > MAX_PAGE_NAME ||
        contents.glyphs.size() > MAX_GLYPHS || contents.kernings.size() > MAX_KERNINGS ||
        descriptorText.size() > UINT32_MAX) {
        return out;
    }
    for (const Glyph& g : contents.glyphs) {
        // Only codes are tested, here and for the first of each pair, because they are held as
        // long long; the other numbers are already int.
        if (!FitsWord(g.code)) return out;
    }
    for (const Kerning& k : contents.kernings) {
        if (!FitsWord(k.first)) return out;
    }
    out.reserve(HEADER_SIZE + contents.page.size() +
                4 * (GLYPH_WORDS * contents.glyphs.size() + KERNING_WORDS * contents.kernings.size()));
    for (unsigned char byte : TAG) out.push_back(byte);
    PutWord(&out, VERSION);
    PutWord(&out, static_cast<std::uint32_t>(descriptorText.size()));
    PutWord(&out, Checksum(descriptorText));
    PutSigned(&out, contents.lineHeight);
    PutWord(&out, static_cast<std::uint32_t>(contents.glyphs.size()));
    PutWord(&out, static_cast<std::uint32_t>(contents.kernings.size()));
    PutWord(&out, static_cast<std::uint32_t>(contents.page.size()));
    for (char c : contents.page) out.push_back(static_cast<unsigned char>(c));
    for (const Glyph& g : contents.glyphs) {
        for (long long word :
             {g.code, static_cast<long long>(g.x), static_cast<long long>(g.y), static_cast<long long>(g.width),
              static_cast<long long>(g.height), static_cast<long long>(g.xOffset), static_cast<long long>(g.yOffset),
              static_cast<long long>(g.xAdvance)}) {
            PutSigned(&out, word);
        }
    }
    for (const Kerning& k : contents.kernings) {
        PutSigned(&out, k.first);
        PutSigned(&out, k.second);
        PutSigned(&out, k.amount);
    }
    return out;
}

bool KEOFontFile::Decode(const unsigned char* bytes, std::size_t length, const std::string& descriptorText,
                         int maxMetric, Contents* contents, std::string* error) {
    if (!bytes || length < HEADER_SIZE) return Fail(error, "is shorter than its header");
    if (std::memcmp(bytes, TAG, 4) != 0) return Fail(error, "lacks its tag");
    if (Word(bytes + 4) != VERSION) return Fail(error, "has an unknown version");
    // The size is compared first, so the checksum is worked out only for a text of the right
    // length.
    if (Word(bytes + 8) != descriptorText.size() || Word(bytes + 12) != Checksum(descriptorText)) {
        return Fail(error, "was baked from another descriptor");
    }
    const std::uint32_t glyphCount = Word(bytes + 20);
    const std::uint32_t kerningCount = Word(bytes + 24);
    const std::uint32_t pageLength = Word(bytes + 28);
    // These limits come before the counts are used for the length below or for sizing the vectors,
    // so a damaged count cannot ask for a huge allocation.
    if (glyphCount > MAX_GLYPHS || kerningCount > MAX_KERNINGS || pageLength > MAX_PAGE_NAME) {
        return Fail(error, "claims more than a font holds");
    }
    const std::size_t expected =
        HEADER_SIZE + pageLength + 4 * (GLYPH_WORDS * glyphCount + KERNING_WORDS * kerningCount);
    // The exact length is what lets the loops below read without checking bounds. A page name of 8
    // bytes, 2 glyphs and 1 pair need 8 + 4 * (8 * 2 + 3 * 1) = 84 bytes after the header.
    if (length != expected) return Fail(error, length < expected ? "is cut short" : "goes on past its end");

    // Filled apart from the caller's record, which is assigned only after every check has passed;
    // KEOBitmapFont reuses that record for the XML after a failure.
    Contents read;
    read.hasLineHeight = true;
    read.lineHeight = Signed(bytes + 16);
    read.hasPage = true;
    const unsigned char* at = bytes + HEADER_SIZE;
    read.page.assign(reinterpret_cast<const char*>(at), pageLength);
    // A zero byte inside the name would cut it short wherever it is used as a C string.
    if (read.page.empty() || read.page.find('\0') != std::string::npos) return Fail(error, "has no page name");
    at += pageLength;
    auto metric = [&](int value) { return value >= -maxMetric && value <= maxMetric; };
    bool inRange = metric(read.lineHeight);
    read.glyphs.resize(glyphCount);
    for (Glyph& g : read.glyphs) {
        int words[GLYPH_WORDS];
        for (int& word : words) {
            word = Signed(at);
            at += 4;
        }
        g.code = words[0];
        g.x = words[1];
        g.y = words[2];
        g.width = words[3];
        g.height = words[4];
        g.xOffset = words[5];
        g.yOffset = words[6];
        g.xAdvance = words[7];
        // Starts at 1 because word 0 is the character code, which is no metric and may exceed
        // maxMetric; the first code of a pair is left out for the same reason.
        for (std::size_t i = 1; i < GLYPH_WORDS; ++i) inRange = inRange && metric(words[i]);
    }
    read.kernings.resize(kerningCount);
    for (Kerning& k : read.kernings) {
        k.first = Signed(at);
        k.second = Signed(at + 4);
        k.amount = Signed(at + 8);
        at += 4 * KERNING_WORDS;
        inRange = inRange && metric(k.second) && metric(k.amount);
    }
    // Range failures are gathered through both loops and reported once here, before anything
    // reaches the caller.
    if (!inRange) return Fail(error, "has a metric beyond any glyph page");
    *contents = read;
    return true;
}

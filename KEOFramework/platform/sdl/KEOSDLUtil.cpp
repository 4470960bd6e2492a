/*
 * Converts text between UTF-8 and Latin-1. The 256 Latin-1 values equal the first 256 Unicode code
 * points, so both directions need only bit operations and no table. Decoding can lose characters;
 * encoding has a form for every byte.
 */
#include "platform/sdl/KEOSDLUtil.h"

namespace {

// Length of the UTF-8 sequence that starts with lead, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::string KEOSDLUtil::UTF8ToLatin1(const std::string& utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int length = SequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For the bytes C3 A9 it is 0x7F >> 2 =
        // 0x1F, which leaves 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
        unsigned codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms are malformed too; they would smuggle in control bytes.
        static const unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!wellFormed || codePoint < kSmallest[length]) {
            // Skipping one byte, not the whole length, keeps a good character that follows a
            // broken sequence.
            ++i;
            continue;
        }
        if (codePoint <= 0xFF) out.push_back(static_cast<char>(codePoint));
        i += length;
    }
    return out;
}

std::string KEOSDLUtil::Latin1ToUTF8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char c : latin1) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            // Two bytes are enough up to 0xFF: 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

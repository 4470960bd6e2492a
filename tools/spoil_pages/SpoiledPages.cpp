/*
 * Finds the pages in a run of Ogg bytes, then appends damaged copies of them or rewrites a header
 * in place. WholePageLength sets the page bounds that the splitting, measuring and rate change
 * rely on. Append takes its numbering from the target's last header, and AppendSpoiledCopy
 * renumbers and damages one copy at a time. Both kinds of edit use SetChecksum, which has to run
 * after the page's other bytes have their final values.
 */
#include "SpoiledPages.h"

#include <cstdint>
#include <cstring>

#include <ogg/ogg.h>

namespace SpoiledPages {

namespace {

const std::size_t kFixedHeaderBytes = 27;
const std::size_t kFlagsAt = 5;
const std::size_t kSerialAt = 14;
const std::size_t kSequenceAt = 18;
const std::size_t kChecksumAt = 22;
const std::size_t kLacingCountAt = 26;
const unsigned char kBeginningOfStream = 0x02;
const unsigned char kEndOfStream = 0x04;
// The identification header: packet type 1, "vorbis", the version, the channel count, then the
// sample rate as a 32-bit little-endian word.
const unsigned char kIdentification[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
const std::size_t kRateAt = 12;

// Adding to the offset avoids subtracting from an unsigned size, which would wrap for input
// shorter than a header.
bool IsPageHeaderAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return at + kFixedHeaderBytes <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0;
}

// The length of a whole page at the offset, or 0 when the bytes there are none.
std::size_t WholePageLength(const std::vector<unsigned char>& bytes, std::size_t at) {
    if (!IsPageHeaderAt(bytes, at)) return 0;
    std::size_t lacingValues = bytes[at + kLacingCountAt];
    std::size_t length = kFixedHeaderBytes + lacingValues;
    // The lacing table must lie inside the bytes before its values are summed. Lacing values 255
    // and 10 make a page of 27 + 2 + 265 = 294 bytes.
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 0; i < lacingValues; ++i) length += bytes[at + kFixedHeaderBytes + i];
    return at + length <= bytes.size() ? length : 0;
}

std::vector<std::vector<unsigned char>> WholePages(const std::vector<unsigned char>& bytes) {
    std::vector<std::vector<unsigned char>> pages;
    // A whole page has at least its 27 header bytes, so a length of 0 can only mean the end of the
    // run, and each round moves forward.
    for (std::size_t at = 0, length = 0; (length = WholePageLength(bytes, at)) > 0; at += length) {
        pages.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
    }
    return pages;
}

// The top byte is widened to unsigned first, since shifting it by 24 as an int could reach the
// sign bit.
std::uint32_t ReadWord(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void WriteWord(unsigned char* bytes, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

// The serial number and sequence number of the last page header in the bytes, whole or not.
bool LastPageHeader(const std::vector<unsigned char>& bytes, std::uint32_t* serial, std::uint32_t* sequence) {
    // Searches backwards from the last offset where a header fits. The test comes before the
    // decrement, so offset 0 is tried too: 27 bytes give a start of 1 and one try, fewer give
    // none.
    for (std::size_t at = bytes.size() >= kFixedHeaderBytes ? bytes.size() - kFixedHeaderBytes + 1 : 0; at-- > 0;) {
        if (!IsPageHeaderAt(bytes, at)) continue;
        *serial = ReadWord(&bytes[at + kSerialAt]);
        *sequence = ReadWord(&bytes[at + kSequenceAt]);
        return true;
    }
    return false;
}

// The view only points into the page, so libogg writes the checksum straight into the page's own
// header.
void SetChecksum(unsigned char* page, std::size_t length) {
    ogg_page view;
    view.header = page;
    view.header_len = static_cast<long>(kFixedHeaderBytes + page[kLacingCountAt]);
    view.body = page + view.header_len;
    view.body_len = static_cast<long>(length) - view.header_len;
    ogg_page_checksum_set(&view);
}

// A copy that is a whole page to look at, numbered as the copies go on, whose checksum is the
// right one with a bit flipped.
void AppendSpoiledCopy(std::vector<unsigned char> page, bool beginsStream, std::uint32_t serial, std::uint32_t sequence,
                       std::vector<unsigned char>* target) {
    // Just the two stream flags are cleared; the other bits of the source page are kept.
    unsigned char flags = page[kFlagsAt] & ~(kBeginningOfStream | kEndOfStream);
    page[kFlagsAt] = beginsStream ? flags | kBeginningOfStream : flags;
    WriteWord(&page[kSerialAt], serial);
    WriteWord(&page[kSequenceAt], sequence);
    SetChecksum(page.data(), page.size());
    // The flip has to follow SetChecksum, which would otherwise overwrite it.
    page[kChecksumAt] ^= 0x01;
    target->insert(target->end(), page.begin(), page.end());
}

}  // namespace

bool Append(const std::vector<unsigned char>& source, std::vector<unsigned char>* target, std::size_t bytes,
            Continuation continuation) {
    std::vector<std::vector<unsigned char>> pages = WholePages(source);
    if (pages.empty()) return false;
    std::uint32_t serial = 0;
    std::uint32_t sequence = 0;
    bool found = LastPageHeader(*target, &serial, &sequence);
    if (continuation == GO_ON_FROM_LAST_PAGE) {
        if (!found) return false;
        ++sequence;
    } else {
        // One above the last serial number found keeps the new stream apart from that page's
        // stream.
        serial = found ? serial + 1 : 1;
        sequence = 0;
    }
    // The goal is fixed before the target grows. With source pages of 100 and 50 bytes and 220
    // wanted, the copies add 100, 50 and 100, so 250 in all; with 0 wanted nothing is added and
    // the result is still true.
    const std::size_t wanted = target->size() + bytes;
    for (std::size_t copy = 0; target->size() < wanted; ++copy) {
        bool beginsStream = continuation == NEW_STREAM && copy == 0;
        AppendSpoiledCopy(pages[copy % pages.size()], beginsStream, serial, sequence++, target);
    }
    return true;
}

bool ClaimSampleRate(std::vector<unsigned char>* bytes, std::uint32_t rate) {
    const std::size_t length = WholePageLength(*bytes, 0);
    if (length == 0) return false;
    const std::size_t body = kFixedHeaderBytes + (*bytes)[kLacingCountAt];
    // The body must reach the end of the rate word, 12 + 4 = 16 bytes, which also keeps the
    // seven-byte compare inside the page.
    if (length < body + kRateAt + 4 || std::memcmp(&(*bytes)[body], kIdentification, sizeof kIdentification) != 0)
        return false;
    WriteWord(&(*bytes)[body + kRateAt], rate);
    SetChecksum(bytes->data(), length);
    return true;
}

// Pages of 58 and 100 bytes followed by 30 stray bytes give 158; bytes that do not begin with a
// whole page give 0.
std::size_t WholePagesLength(const std::vector<unsigned char>& bytes) {
    std::size_t at = 0;
    for (std::size_t length = 0; (length = WholePageLength(bytes, at)) > 0;) at += length;
    return at;
}

}  // namespace SpoiledPages

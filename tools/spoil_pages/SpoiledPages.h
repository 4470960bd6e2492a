#ifndef SPOILEDPAGES_H
#define SPOILEDPAGES_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Copies of an Ogg file's pages whose checksums are wrong: whole pages to look at, which a
// reader that checks checksums takes as no page at all. A damaged install leaves such pages
// after the data, sometimes megabytes of them. And a header spoiled under a right checksum.
namespace SpoiledPages {

enum Continuation {
    // The copies go on from the target's last page header: its serial number, the sequence
    // numbers that follow.
    GO_ON_FROM_LAST_PAGE,
    // The copies begin a stream of their own, with a serial number of its own.
    NEW_STREAM,
};

// Appends spoiled copies of the whole pages of source, in turn and over again, to target until
// it has grown by at least bytes. False when source holds no whole page, or when the copies are
// to go on from target and target holds no page header.
bool Append(const std::vector<unsigned char>& source, std::vector<unsigned char>* target, std::size_t bytes,
            Continuation continuation);

// Makes the Vorbis identification header on the first page claim the sample rate, and that
// page's checksum right again, so that only a reader of the header can tell. False when the first
// page is not whole or holds no identification header.
bool ClaimSampleRate(std::vector<unsigned char>* bytes, std::uint32_t rate);

// The bytes of the whole pages at the start, up to the first page that is cut short or missing;
// their checksums are not looked at.
std::size_t WholePagesLength(const std::vector<unsigned char>& bytes);

}  // namespace SpoiledPages

#endif

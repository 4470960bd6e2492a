#include "audio/OggFileStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/KEOLogger.h"
#include "resources/KEOFile.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

namespace {

// The fixed part of a page header: capture pattern "OggS", version, flags, granule position,
// serial number, sequence number, checksum, and the count of lacing values that follow it.
const std::size_t kFixedHeaderBytes = 27;
const std::size_t kMaxLacingValues = 255;
const unsigned char kCapturePattern[] = {'O', 'g', 'g', 'S'};
const std::size_t kVersionAt = 4;
const std::size_t kFlagsAt = 5;
const std::size_t kChecksumAt = 22;
const std::size_t kChecksumBytes = 4;
const std::size_t kLacingCountAt = 26;
const unsigned char kKnownFlags = 0x07;
const unsigned char kBeginningOfStream = 0x02;
const unsigned char kEndOfStream = 0x04;
// Bytes scanned at once while looking for the next page, and the least the walk reads at once,
// so a scan that moves on a few bytes at a time costs a read only every few pages.
const std::size_t kScanChunkBytes = 16 * 1024;
// The walk drops the bytes it has passed once they are this many, so its buffer stays a few
// pages long however long the file.
const std::size_t kPassedBytesKept = 64 * 1024;

// libogg writes a page's checksum into its header, so it is given a copy of the header and the
// walk's buffer stays as it was read.
bool ChecksumFits(const unsigned char* page, std::size_t length) {
    unsigned char header[kFixedHeaderBytes + kMaxLacingValues];
    const std::size_t headerLength = kFixedHeaderBytes + page[kLacingCountAt];
    std::memcpy(header, page, headerLength);
    ogg_page view;
    view.header = header;
    view.header_len = static_cast<long>(headerLength);
    view.body = const_cast<unsigned char*>(page + headerLength);  // only read
    view.body_len = static_cast<long>(length - headerLength);
    ogg_page_checksum_set(&view);
    return std::memcmp(header + kChecksumAt, page + kChecksumAt, kChecksumBytes) == 0;
}

// Whether the bytes there, as far as they go, can start a page header.
bool MayBeginPage(const unsigned char* bytes, std::size_t count) {
    if (count == 0 || std::memcmp(bytes, kCapturePattern, std::min(count, sizeof kCapturePattern)) != 0) return false;
    if (count > kVersionAt && bytes[kVersionAt] != 0) return false;
    return count <= kFlagsAt || (bytes[kFlagsAt] & ~kKnownFlags) == 0;
}

struct Page {
    enum Kind { GOOD, CUT_SHORT, NONE };
    Kind kind = NONE;
    unsigned char flags = 0;
    // Header, lacing values and body.
    std::uint64_t length = 0;
};

}  // namespace

// The walk over the pages from the start of the file to the end of the Ogg data. It reads the
// file forward through a buffer of a few pages, so no byte is read twice however often the
// search for the next page looks at it, and it checksums no more than the file's size and two
// windows: a file made of overlapping page headers that claim the largest bodies would otherwise
// cost a page's checksum at every step.
class OggFileStream::PageWalk {
public:
    explicit PageWalk(OggFileStream* stream)
        : stream(*stream), checkBudget(stream->fileSize + 2 * static_cast<std::uint64_t>(RESYNC_WINDOW_BYTES)) {}

    void Run();

private:
    Page ReadPage(std::uint64_t at);
    Page MeasurePage(std::uint64_t at, const unsigned char* bytes, std::size_t got) const;
    bool ChargeCheck(std::uint64_t length);
    bool FindNextPage(std::uint64_t from, std::uint64_t* found, Page* page);
    // count of the file's bytes from the offset, or as many as the file holds from there; got is
    // fewer only after a read error. Offsets asked for never go back.
    const unsigned char* Bytes(std::uint64_t at, std::size_t count, std::size_t* got);
    void DropPassedBytes(std::uint64_t at);

    OggFileStream& stream;
    std::vector<unsigned char> buffer;
    // The file offset of the buffer's first byte.
    std::uint64_t bufferAt = 0;
    std::uint64_t checkBudget;
    bool outOfBudget = false;
};

OggFileStream::~OggFileStream() { Close(); }

void OggFileStream::Close() {
    if (file) std::fclose(file);
    file = nullptr;
}

OggFileStream::OpenResult OggFileStream::Open(const std::string& path) {
    Close();
    fileSize = dataEnd = position = bytesChecked = 0;
    pagesFound = false;
    bytesRead = 0;
    openError.clear();
    file = KEOFile::OpenReadStream(path, &openError);
    struct stat info;
    if (file && fstat(fileno(file), &info) != 0) openError = std::strerror(errno);
    if (!file || !openError.empty()) {
        Close();
        return FILE_UNREADABLE;
    }
    fileSize = static_cast<std::uint64_t>(info.st_size);
    if (fileSize > KEOFile::MAX_WHOLE_FILE_BYTES) {
        KEO_LOG_ERROR("Could not read '%s': it is larger than %u bytes.", path.c_str(), KEOFile::MAX_WHOLE_FILE_BYTES);
        Close();
        return FILE_TOO_LARGE;
    }
    PageWalk(this).Run();
    return FILE_OPEN;
}

std::uint64_t OggFileStream::UnreadBytes() const { return pagesFound ? fileSize - dataEnd : 0; }

void OggFileStream::PageWalk::Run() {
    std::uint64_t at = 0;
    bool afterEndOfStream = false;
    while (at < stream.fileSize) {
        Page page = ReadPage(at);
        if (page.kind == Page::NONE) {
            // After the end of a stream only a page right there chains another one on.
            if (afterEndOfStream || !FindNextPage(at, &at, &page)) break;
        }
        // A chained stream begins with its first page.
        if (afterEndOfStream && (page.flags & kBeginningOfStream) == 0) break;
        stream.pagesFound = true;
        if (page.kind == Page::CUT_SHORT) {
            stream.dataEnd = stream.fileSize;
            return;
        }
        at += page.length;
        stream.dataEnd = at;
        afterEndOfStream = (page.flags & kEndOfStream) != 0;
    }
    if (!stream.pagesFound) stream.dataEnd = std::min<std::uint64_t>(stream.fileSize, RESYNC_WINDOW_BYTES);
}

// A good page, the start of one that the end of the file cuts short, or none: a page whose
// checksum is wrong is none, as is any page once the checks have used up their budget.
Page OggFileStream::PageWalk::ReadPage(std::uint64_t at) {
    std::size_t got = 0;
    const unsigned char* bytes = Bytes(at, kFixedHeaderBytes + kMaxLacingValues, &got);
    Page page = MeasurePage(at, bytes, got);
    if (page.kind != Page::GOOD) return page;
    std::size_t length = static_cast<std::size_t>(page.length);
    bytes = Bytes(at, length, &got);
    if (got < length || !ChargeCheck(length) || !ChecksumFits(bytes, length)) page.kind = Page::NONE;
    return page;
}

// The page that the header there claims, taken as good until its checksum is checked. Bytes
// fewer than the file holds there were not read, and tell nothing of a page.
Page OggFileStream::PageWalk::MeasurePage(std::uint64_t at, const unsigned char* bytes, std::size_t got) const {
    if (!MayBeginPage(bytes, got)) return Page();
    const std::uint64_t left = stream.fileSize - at;
    Page page;
    page.kind = Page::CUT_SHORT;
    if (got > kFlagsAt) page.flags = bytes[kFlagsAt];
    const std::size_t lacingValues = got > kLacingCountAt ? bytes[kLacingCountAt] : 0;
    const std::size_t headerLength = kFixedHeaderBytes + lacingValues;
    if (got < headerLength) return got == left ? page : Page();
    page.length = headerLength;
    for (std::size_t i = 0; i < lacingValues; ++i) page.length += bytes[kFixedHeaderBytes + i];
    if (page.length <= left) page.kind = Page::GOOD;
    return page;
}

bool OggFileStream::PageWalk::ChargeCheck(std::uint64_t length) {
    if (outOfBudget || length > checkBudget) {
        outOfBudget = true;
        return false;
    }
    checkBudget -= length;
    stream.bytesChecked += length;
    return true;
}

// The next good page after the offset, within the window. A page there that the end of the file
// cuts short is left out: nothing leads to it, and the decoder could make nothing of it.
bool OggFileStream::PageWalk::FindNextPage(std::uint64_t from, std::uint64_t* found, Page* page) {
    const std::uint64_t limit = std::min(stream.fileSize, from + 1 + RESYNC_WINDOW_BYTES);
    for (std::uint64_t at = from + 1; at < limit && !outOfBudget;) {
        std::size_t got = 0;
        const unsigned char* bytes =
            Bytes(at, static_cast<std::size_t>(std::min<std::uint64_t>(kScanChunkBytes, limit - at)), &got);
        if (got == 0) return false;
        const void* pattern = std::memchr(bytes, kCapturePattern[0], got);
        if (!pattern) {
            at += got;
            continue;
        }
        at += static_cast<std::uint64_t>(static_cast<const unsigned char*>(pattern) - bytes);
        Page candidate = ReadPage(at);
        if (candidate.kind == Page::GOOD) {
            *found = at;
            *page = candidate;
            return true;
        }
        ++at;
    }
    return false;
}

const unsigned char* OggFileStream::PageWalk::Bytes(std::uint64_t at, std::size_t count, std::size_t* got) {
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, stream.fileSize - at));
    DropPassedBytes(at);
    std::uint64_t bufferEnd = bufferAt + buffer.size();
    if (at + count > bufferEnd) {
        std::size_t missing = static_cast<std::size_t>(std::min<std::uint64_t>(
            std::max<std::uint64_t>(at + count - bufferEnd, kScanChunkBytes), stream.fileSize - bufferEnd));
        std::size_t kept = buffer.size();
        buffer.resize(kept + missing);
        buffer.resize(kept + stream.ReadAt(bufferEnd, buffer.data() + kept, missing));
    }
    *got = static_cast<std::size_t>(std::min<std::uint64_t>(count, bufferAt + buffer.size() - at));
    return buffer.data() + (at - bufferAt);
}

void OggFileStream::PageWalk::DropPassedBytes(std::uint64_t at) {
    if (at < bufferAt || at > bufferAt + buffer.size()) {
        buffer.clear();
        bufferAt = at;
    } else if (at - bufferAt >= kPassedBytesKept) {
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at - bufferAt));
        bufferAt = at;
    }
}

std::size_t OggFileStream::ReadAt(std::uint64_t at, void* destination, std::size_t count) {
    std::size_t done = 0;
    while (done < count && file) {
        ssize_t got =
            pread(fileno(file), static_cast<char*>(destination) + done, count - done, static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR) continue;
        // An error leaves errno set, which is how the decoder tells it from the end of the data.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytesRead += done;
    return done;
}

int OggFileStream::OpenDecoder(OggVorbis_File* decoder) {
    ov_callbacks callbacks = {&OggFileStream::ReadCallback, &OggFileStream::SeekCallback, nullptr,
                              &OggFileStream::TellCallback};
    position = 0;
    return ov_open_callbacks(this, decoder, nullptr, 0, callbacks);
}

std::size_t OggFileStream::ReadCallback(void* destination, std::size_t size, std::size_t count, void* datasource) {
    OggFileStream* stream = static_cast<OggFileStream*>(datasource);
    if (size == 0 || stream->position >= stream->dataEnd) return 0;
    std::uint64_t left = stream->dataEnd - stream->position;
    std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left / size, count) * size);
    std::size_t got = stream->ReadAt(stream->position, destination, wanted);
    stream->position += got;
    return got / size;
}

int OggFileStream::SeekCallback(void* datasource, std::int64_t offset, int whence) {
    OggFileStream* stream = static_cast<OggFileStream*>(datasource);
    std::int64_t base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<std::int64_t>(stream->position); break;
        // The end is where the Ogg data ends, so the decoder's search for the last page starts there.
        case SEEK_END: base = static_cast<std::int64_t>(stream->dataEnd); break;
        default: return -1;
    }
    if (base + offset < 0) return -1;
    stream->position = static_cast<std::uint64_t>(base + offset);
    return 0;
}

long OggFileStream::TellCallback(void* datasource) {
    return static_cast<long>(static_cast<OggFileStream*>(datasource)->position);
}

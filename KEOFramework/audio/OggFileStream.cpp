#include "audio/OggFileStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "core/KEOLogger.h"
#include "resources/KEOFile.h"

#include <vorbis/vorbisfile.h>

namespace {

// The fixed part of a page header: capture pattern "OggS", version, flags, granule position,
// serial number, sequence number, checksum, and the count of lacing values that follow it.
const std::size_t kFixedHeaderBytes = 27;
const std::size_t kMaxLacingValues = 255;
const unsigned char kCapturePattern[] = {'O', 'g', 'g', 'S'};
const std::size_t kVersionAt = 4;
const std::size_t kFlagsAt = 5;
const std::size_t kLacingCountAt = 26;
const unsigned char kKnownFlags = 0x07;
const unsigned char kBeginningOfStream = 0x02;
const unsigned char kEndOfStream = 0x04;
// Bytes scanned at once while looking for the next page.
const std::size_t kScanChunkBytes = 16 * 1024;

}  // namespace

struct OggFileStream::PageHeader {
    enum Kind { PAGE, CUT_SHORT, NONE };
    Kind kind = NONE;
    unsigned char flags = 0;
    // Header, lacing values and body.
    std::uint64_t length = 0;
};

OggFileStream::~OggFileStream() { Close(); }

void OggFileStream::Close() {
    if (file) std::fclose(file);
    file = nullptr;
}

OggFileStream::OpenResult OggFileStream::Open(const std::string& path) {
    Close();
    fileSize = dataEnd = position = 0;
    pagesFound = false;
    bytesRead = 0;
    file = KEOFile::OpenReadStream(path, nullptr);
    struct stat info;
    if (!file || fstat(fileno(file), &info) != 0) {
        Close();
        return FILE_UNREADABLE;
    }
    fileSize = static_cast<std::uint64_t>(info.st_size);
    if (fileSize > KEOFile::MAX_WHOLE_FILE_BYTES) {
        KEO_LOG_ERROR("Could not read '%s': it is larger than %u bytes.", path.c_str(), KEOFile::MAX_WHOLE_FILE_BYTES);
        Close();
        return FILE_TOO_LARGE;
    }
    FindDataEnd();
    return FILE_OPEN;
}

std::uint64_t OggFileStream::UnreadBytes() const { return pagesFound ? fileSize - dataEnd : 0; }

void OggFileStream::FindDataEnd() {
    std::uint64_t at = 0;
    bool afterEndOfStream = false;
    // Real files cost the walk a few bytes a page; a file made to look like pages everywhere
    // could keep it searching, so it never reads much more than the file holds.
    const std::uint64_t walkBudget = fileSize + 2 * static_cast<std::uint64_t>(RESYNC_WINDOW_BYTES);
    while (at < fileSize && bytesRead.load() <= walkBudget) {
        PageHeader page;
        if (!ReadPageHeader(at, &page)) {
            // After the end of a stream only a page right there chains another one on.
            if (afterEndOfStream || !FindNextPage(at, &at)) break;
            continue;
        }
        // A chained stream begins with its first page.
        if (afterEndOfStream && (page.flags & kBeginningOfStream) == 0) break;
        pagesFound = true;
        if (page.kind == PageHeader::CUT_SHORT || page.length > fileSize - at) {
            dataEnd = fileSize;
            return;
        }
        at += page.length;
        dataEnd = at;
        afterEndOfStream = (page.flags & kEndOfStream) != 0;
    }
    if (!pagesFound) dataEnd = std::min<std::uint64_t>(fileSize, RESYNC_WINDOW_BYTES);
}

bool OggFileStream::ReadPageHeader(std::uint64_t at, PageHeader* page) {
    unsigned char header[kFixedHeaderBytes + kMaxLacingValues];
    std::size_t got =
        ReadAt(at, header, static_cast<std::size_t>(std::min<std::uint64_t>(kFixedHeaderBytes, fileSize - at)));
    page->kind = PageHeader::NONE;
    if (!MayBeginPage(header, got)) return false;
    page->kind = PageHeader::CUT_SHORT;
    if (got > kFlagsAt) page->flags = header[kFlagsAt];
    if (got <= kLacingCountAt) return true;
    std::size_t lacingValues = header[kLacingCountAt];
    got += ReadAt(at + got, header + got,
                  static_cast<std::size_t>(std::min<std::uint64_t>(lacingValues, fileSize - at - got)));
    if (got < kFixedHeaderBytes + lacingValues) return true;
    page->kind = PageHeader::PAGE;
    page->length = kFixedHeaderBytes + lacingValues;
    for (std::size_t i = 0; i < lacingValues; ++i) page->length += header[kFixedHeaderBytes + i];
    return true;
}

bool OggFileStream::FindNextPage(std::uint64_t from, std::uint64_t* found) {
    unsigned char chunk[kScanChunkBytes];
    std::uint64_t limit = std::min(fileSize, from + 1 + RESYNC_WINDOW_BYTES);
    // Chunks overlap by the pattern's length less one, so a pattern across two chunks is seen.
    for (std::uint64_t start = from + 1; start + sizeof kCapturePattern <= limit;
         start += sizeof chunk - (sizeof kCapturePattern - 1)) {
        std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, limit - start));
        std::size_t got = ReadAt(start, chunk, wanted);
        for (std::size_t i = 0; i + sizeof kCapturePattern <= got; ++i) {
            if (!MayBeginPage(chunk + i, got - i)) continue;
            PageHeader page;
            if (ReadPageHeader(start + i, &page)) {
                *found = start + i;
                return true;
            }
        }
        if (got < wanted) break;
    }
    return false;
}

// Whether the bytes there, as far as they go, can start a page header.
bool OggFileStream::MayBeginPage(const unsigned char* bytes, std::size_t count) {
    if (count == 0 || std::memcmp(bytes, kCapturePattern, std::min(count, sizeof kCapturePattern)) != 0) return false;
    if (count > kVersionAt && bytes[kVersionAt] != 0) return false;
    return count <= kFlagsAt || (bytes[kFlagsAt] & ~kKnownFlags) == 0;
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

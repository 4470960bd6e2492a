#ifndef OGGFILESTREAM_H
#define OGGFILESTREAM_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

typedef struct OggVorbis_File OggVorbis_File;

// An Ogg file of the bundle as vorbisfile reads it: a seekable stream that ends where the file's
// Ogg pages end. Opening walks the pages from the start, checking each one's checksum, to find
// that end, so whatever follows the last good page (a damaged or half-overwritten install, pages
// that only look whole) is never read, neither by the decoder's search for the last page nor
// while decoding.
//
// One thread reads at a time: the music hands its stream to its audio thread once it is primed.
class OggFileStream {
public:
    enum OpenResult { FILE_OPEN, FILE_UNREADABLE, FILE_TOO_LARGE };

    OggFileStream() = default;
    ~OggFileStream();
    OggFileStream(const OggFileStream&) = delete;
    OggFileStream& operator=(const OggFileStream&) = delete;

    // Opens a regular file and finds where its Ogg data ends. A file larger than
    // KEOFile::MAX_WHOLE_FILE_BYTES is refused with an ERROR naming it, before anything is read.
    OpenResult Open(const std::string& path);
    // ov_open_callbacks over the data up to DataEnd(); its result. ov_clear leaves the file open:
    // it closes with this object, which must outlive the decoder.
    int OpenDecoder(OggVorbis_File* decoder);
    // Closes the file; what was measured and counted stays until the next Open.
    void Close();
    // Why the last Open found the file unreadable; empty after one that opened it.
    const std::string& OpenError() const { return openError; }

    std::uint64_t FileSize() const { return fileSize; }
    // Where the Ogg data ends: after the last good page that follows on from the first, or where
    // a page is missing (or its checksum is wrong) and no good one follows within
    // RESYNC_WINDOW_BYTES. A page whose body runs past the end of the file where the pages lead
    // (a file cut short) takes the data to the end of the file. A file without any page is taken
    // as it is, up to RESYNC_WINDOW_BYTES.
    std::uint64_t DataEnd() const { return dataEnd; }
    // Bytes after the Ogg data, which are never read; 0 for a file without any page.
    std::uint64_t UnreadBytes() const;
    // Bytes read from the file since Open, the page walk included. Any thread may ask.
    std::uint64_t BytesRead() const { return bytesRead.load(); }
    // Bytes whose checksum the page walk computed: no more than the file's size and two
    // RESYNC_WINDOW_BYTES, whatever the file holds.
    std::uint64_t BytesChecked() const { return bytesChecked; }

    // How far past a missing page the walk looks for the next one: a few of the largest pages.
    static const unsigned RESYNC_WINDOW_BYTES = 256 * 1024;
    // The largest page: its header, 255 lacing values and 255 segments of 255 bytes.
    static constexpr unsigned MAX_PAGE_BYTES = 27 + 255 + 255 * 255;

private:
    class PageWalk;

    std::size_t ReadAt(std::uint64_t at, void* destination, std::size_t count);

    // Decoder callbacks; datasource is the stream.
    static std::size_t ReadCallback(void* destination, std::size_t size, std::size_t count, void* datasource);
    static int SeekCallback(void* datasource, std::int64_t offset, int whence);
    static long TellCallback(void* datasource);

    std::FILE* file = nullptr;
    std::string openError;
    std::uint64_t fileSize = 0;
    std::uint64_t dataEnd = 0;
    bool pagesFound = false;
    std::uint64_t bytesChecked = 0;
    // The decoder's position; touched only by the thread that decodes.
    std::uint64_t position = 0;
    std::atomic<std::uint64_t> bytesRead{0};
};

#endif

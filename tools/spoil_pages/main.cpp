// Spoils an Ogg file as a damaged install leaves it:
//   quillabee_spoil_pages FILE BYTES [--new-stream]
//   quillabee_spoil_pages FILE --rate HZ
// The first appends spoiled copies of the file's own whole pages: they go on from the file's last
// page header, or with --new-stream begin a stream of their own; the file grows by at least
// BYTES. It prints how many bytes of the file then follow the whole pages it had: what a reader
// that takes only pages with right checksums leaves unread. The second makes the file's
// identification header claim the sample rate HZ (any 32-bit number), its checksum kept right.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "SpoiledPages.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: quillabee_spoil_pages FILE BYTES [--new-stream]\n"
                 "       quillabee_spoil_pages FILE --rate HZ\n");
}

bool ParseNumber(const char* text, unsigned long long* number) {
    char* end = nullptr;
    *number = std::strtoull(text, &end, 10);
    return *text != '\0' && *text != '-' && *end == '\0';
}

bool ReadFile(const char* path, std::vector<unsigned char>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quillabee_spoil_pages: cannot read '%s'\n", path);
        return false;
    }
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteFile(const char* path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "quillabee_spoil_pages: cannot write '%s'\n", path);
        return false;
    }
    return true;
}

int ClaimRate(const char* path, unsigned long long rate) {
    std::vector<unsigned char> file;
    if (!ReadFile(path, &file)) return 1;
    if (!SpoiledPages::ClaimSampleRate(&file, static_cast<std::uint32_t>(rate))) {
        std::fprintf(stderr, "quillabee_spoil_pages: '%s' begins with no Vorbis identification header\n", path);
        return 1;
    }
    return WriteFile(path, file) ? 0 : 1;
}

int AppendPages(const char* path, unsigned long long bytes, SpoiledPages::Continuation continuation) {
    std::vector<unsigned char> file;
    if (!ReadFile(path, &file)) return 1;
    const std::vector<unsigned char> pages = file;
    if (!SpoiledPages::Append(pages, &file, static_cast<std::size_t>(bytes), continuation)) {
        std::fprintf(stderr, "quillabee_spoil_pages: '%s' holds no whole Ogg page\n", path);
        return 1;
    }
    if (!WriteFile(path, file)) return 1;
    std::printf("%zu\n", file.size() - SpoiledPages::WholePagesLength(pages));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long number = 0;
    if (argc == 4 && std::strcmp(argv[2], "--rate") == 0) {
        if (!ParseNumber(argv[3], &number) || number > std::numeric_limits<std::uint32_t>::max()) {
            Usage();
            return 2;
        }
        return ClaimRate(argv[1], number);
    }
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--new-stream") != 0) ||
        !ParseNumber(argv[2], &number)) {
        Usage();
        return 2;
    }
    return AppendPages(argv[1], number, argc == 4 ? SpoiledPages::NEW_STREAM : SpoiledPages::GO_ON_FROM_LAST_PAGE);
}

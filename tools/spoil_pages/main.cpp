// Appends to an Ogg file spoiled copies of its own whole pages, as a damaged install leaves them:
//   quillabee_spoil_pages FILE BYTES [--new-stream]
// The copies go on from the file's last page header, or with --new-stream begin a stream of
// their own; the file grows by at least BYTES. Prints how many bytes of the file then follow the
// whole pages it had: what a reader that takes only pages with right checksums leaves unread.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "SpoiledPages.h"

namespace {

void Usage() { std::fprintf(stderr, "usage: quillabee_spoil_pages FILE BYTES [--new-stream]\n"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--new-stream") != 0)) {
        Usage();
        return 2;
    }
    char* end = nullptr;
    unsigned long long bytes = std::strtoull(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0') {
        Usage();
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quillabee_spoil_pages: cannot read '%s'\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<unsigned char> pages = file;
    SpoiledPages::Continuation continuation = argc == 4 ? SpoiledPages::NEW_STREAM : SpoiledPages::GO_ON_FROM_LAST_PAGE;
    if (!SpoiledPages::Append(pages, &file, static_cast<std::size_t>(bytes), continuation)) {
        std::fprintf(stderr, "quillabee_spoil_pages: '%s' holds no whole Ogg page\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "quillabee_spoil_pages: cannot write '%s'\n", argv[1]);
        return 1;
    }
    std::printf("%zu\n", file.size() - SpoiledPages::WholePagesLength(pages));
    return 0;
}

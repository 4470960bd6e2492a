/*
 * Creates a uniquely named directory per object, rewrites one file in it for each input, and
 * removes both at destruction.
 */
#include "FuzzScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Memory-backed when the machine has it: an input is written for every run.
std::string ScratchRoot() {
    struct stat info;
    if (stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return "/tmp";
}

}  // namespace

FuzzScratchFile::FuzzScratchFile(const std::string& name) {
    std::string pattern = ScratchRoot() + "/keo-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own mutable buffer.
    const char* made = mkdtemp(&pattern[0]);
    if (!made) std::abort();
    folder = std::string(made) + "/";
    path = folder + name;
}

FuzzScratchFile::~FuzzScratchFile() {
    unlink(path.c_str());
    // rmdir only removes an empty directory, so the file has to go first.
    rmdir(folder.c_str());
}

bool FuzzScratchFile::Write(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    // Closing flushes buffered bytes and can itself fail. It comes first in the expression so the
    // file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

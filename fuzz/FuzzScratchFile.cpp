#include "FuzzScratchFile.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

FuzzScratchFile::FuzzScratchFile(const std::string& name) {
    char pattern[] = "/tmp/keo-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    folder = std::string(made) + "/";
    path = folder + name;
}

FuzzScratchFile::~FuzzScratchFile() {
    unlink(path.c_str());
    rmdir(folder.c_str());
}

bool FuzzScratchFile::Write(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

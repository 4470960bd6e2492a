/*
 * Saves baked files into one folder, skipping those already there with the same bytes. The text
 * overload converts its string and hands over to the byte overload, which compares, writes and
 * counts. The counters and the failure flag are atomic, so threads can share one object if they
 * write different names.
 */
#include "BakeOutput.h"

#include <cstdio>
#include <fstream>
#include <iterator>

BakeOutput::BakeOutput(std::string directory) : directory(std::move(directory)) {}

bool BakeOutput::Write(const std::string& name, const std::string& text) {
    return Write(name, std::vector<unsigned char>(text.begin(), text.end()));
}

bool BakeOutput::Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = directory + "/" + name;
    if (IsAlreadyOnDisk(path, bytes)) {
        ++unchanged;
        return true;
    }
    // Write beside the target and rename, so an interrupted bake never leaves half a file.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) {
        ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // The close runs even after a short write, and its own failure counts, since buffered
        // bytes may reach the disk only there.
        ok = (std::fclose(file) == 0) && ok;
    }
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::fprintf(stderr, "quillabee_baker: could not write '%s'\n", path.c_str());
        std::remove(temporary.c_str());
        failed = true;
        return false;
    }
    ++written;
    return true;
}

bool BakeOutput::IsAlreadyOnDisk(const std::string& path, const std::vector<unsigned char>& bytes) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<unsigned char> existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return existing == bytes;
}

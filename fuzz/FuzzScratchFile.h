#ifndef FUZZSCRATCHFILE_H
#define FUZZSCRATCHFILE_H

#include <cstddef>
#include <cstdint>
#include <string>

// One file in a private temporary folder that each input is written to, for readers that take
// a path. The folder goes when the object does.
class FuzzScratchFile {
public:
    explicit FuzzScratchFile(const std::string& name);
    ~FuzzScratchFile();

    // Replaces the file's content; false when it cannot be written.
    bool Write(const uint8_t* data, size_t size);
    const std::string& Path() const { return path; }
    const std::string& Folder() const { return folder; }

private:
    std::string folder;
    std::string path;
};

#endif

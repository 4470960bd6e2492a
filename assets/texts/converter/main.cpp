// quillabee_textconv SOURCE OUTPUT: writes the ISO-8859-1 message file for one UTF-8 source.
// On any error nothing is written and an existing OUTPUT is removed, so the build cannot go on
// with a stale file.

#include "MessageFileConverter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Binary mode hands the source bytes over unchanged, without line-end translation. An empty file
// counts as read and gives empty contents.
bool ReadFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes a sibling file first and renames it over the target, so path never holds a half-written
// text. The shared directory keeps the rename within one file system.
bool WriteFileAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Closing here flushes the buffer, so a full disk shows in the stream state before the
        // rename. The destructor would hide that failure.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quillabee_textconv SOURCE.txt OUTPUT.messages\n";
        return 2;
    }
    const std::string sourcePath = argv[1];
    const std::string outputPath = argv[2];

    std::string utf8Source;
    if (!ReadFile(sourcePath, utf8Source)) {
        std::cerr << sourcePath << ": cannot read the message source\n";
        // The result is ignored because an output that does not exist is fine here.
        std::remove(outputPath.c_str());
        return 1;
    }

    MessageFileConverter converter;
    if (!converter.Convert(sourcePath, utf8Source)) {
        // Prints all the collected errors, so one run can report several bad lines.
        for (const std::string& error : converter.GetErrors()) std::cerr << error << '\n';
        std::remove(outputPath.c_str());
        return 1;
    }
    if (!WriteFileAtomically(outputPath, converter.GetLatin1())) {
        std::cerr << outputPath << ": cannot write the message file\n";
        return 1;
    }
    return 0;
}

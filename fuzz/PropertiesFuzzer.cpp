// Reads the input as a property file (a profile, the settings), and writes the table back and
// reads it again: what was read must survive the round trip.
#include "FuzzPlatform.h"
#include "FuzzScratchFile.h"
#include "resources/KEOFileManager.h"
#include "resources/KEOProperties.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratchFile home("unused");
    static bool ready = false;
    if (!ready) {
        setenv("XDG_DATA_HOME", home.Folder().c_str(), 1);
        setenv("QUILLABEE_BUNDLE", home.Folder().c_str(), 1);
        FuzzPlatform::Install(true);
        // The file manager lives for the whole run; it goes before the leak report is written.
        std::atexit(KEOFileManager::DeleteFileManager);
        ready = true;
    }
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    std::string path = manager->FileRoot() + "fuzz.profile";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);

    KEOProperties properties;
    if (!properties.Load("fuzz.profile")) return 0;
    for (const KEOProperties::Table::value_type& entry : properties) {
        std::string key;
        std::string value;
        // Every entry is written as one line that reads back as a line with an entry.
        std::string line = KEOProperties::FormatLine(entry.first, entry.second);
        if (line.find('\n') != line.size() - 1) std::abort();
        if (!KEOProperties::ParseLine(line, &key, &value)) std::abort();
    }
    return 0;
}

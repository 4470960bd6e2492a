/*
 * Loads a small text file of keys and values into a map once, at construction, and answers lookups
 * from that map. Load keeps every value as trimmed text and judges none of them; GetBool
 * interprets a value when it is asked for, so a bad one is reported then. Changes made to the file
 * later are not seen by an existing object.
 */
#include "platform/sdl/KEOSDLUserDefaults.h"

#include "resources/KEOFile.h"
#include "core/KEOLogger.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    std::string::size_type last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

const char* const KEOSDLUserDefaults::FILE_NAME = "UserDefaults.txt";

KEOSDLUserDefaults::KEOSDLUserDefaults(const std::string& folder) : path(folder + FILE_NAME), values() { Load(); }

void KEOSDLUserDefaults::Load() {
    // Missing is the usual case and says nothing; anything else that cannot be read is logged.
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return;
    std::string text;
    if (!KEOFile::ReadWholeFile(path, &text)) return;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first equals sign splits the line: "a = b=c" gives the key "a" and the value
        // "b=c".
        std::string::size_type equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = Trim(line.substr(0, equals));
        // A repeated key keeps its last value. "key =" stores an empty value, so HasKey is true
        // while GetBool warns and falls back.
        if (!key.empty()) values[key] = Trim(line.substr(equals + 1));
    }
}

bool KEOSDLUserDefaults::HasKey(const std::string& key) const { return values.count(key) != 0; }

bool KEOSDLUserDefaults::GetBool(const std::string& key, bool fallback) const {
    auto entry = values.find(key);
    if (entry == values.end()) return fallback;
    std::string value = Lower(entry->second);
    if (value == "true" || value == "yes" || value == "on" || value == "1") return true;
    if (value == "false" || value == "no" || value == "off" || value == "0") return false;
    KEO_LOG_WARN("%s: '%s' is not a boolean for %s; using %s", path.c_str(), entry->second.c_str(), key.c_str(),
                 fallback ? "true" : "false");
    return fallback;
}

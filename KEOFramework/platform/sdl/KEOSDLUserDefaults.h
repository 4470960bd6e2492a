#ifndef KEOSDLUSERDEFAULTS_H
#define KEOSDLUSERDEFAULTS_H

#include <map>
#include <string>

// The user's defaults: a small text file "UserDefaults.txt" in the Documents folder, one
// "key = value" line per flag, edited by the player (the game only reads it). Boolean values
// are true, yes, on or 1, and false, no, off or 0, in any case.
class KEOSDLUserDefaults {
public:
    static const char* const FILE_NAME;

    // Reads the file in folder (ending in "/"); a missing file leaves the defaults empty.
    explicit KEOSDLUserDefaults(const std::string& folder);

    bool HasKey(const std::string& key) const;
    // fallback when the key is absent or its value is not a boolean (logged at WARN).
    bool GetBool(const std::string& key, bool fallback) const;

    const std::string& GetPath() const { return path; }

private:
    void Load();

    std::string path;
    std::map<std::string, std::string> values;
};

#endif

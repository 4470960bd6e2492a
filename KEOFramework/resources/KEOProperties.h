#ifndef KEOPROPERTIES_H
#define KEOPROPERTIES_H

#include <set>
#include <string>

#include "core/TKEOKeyValueMap.h"

class KEOFileManager;

// A table of string keys and values with typed access, stored as lines of "key = value".
// Reading: lines that are empty, start with "#" or hold no "=" are skipped; key and value are
// trimmed of blanks and tabs; "{n}" in a value is a line break; a later line wins; a CRLF line
// reads like an LF line. Writing turns line breaks back into "{n}".
class KEOProperties {
public:
    typedef TKEOKeyValueMap<std::string> Table;

    KEOProperties();
    ~KEOProperties();

    // Adds the entries of the file (the bundle's copy first, else the Documents one), leaving out lines
    // that are not text (counted in GetSkippedBinaryLines); false, with the
    // table unchanged, when there is no readable file. A file that is there but cannot be read
    // (not a regular file, a read error, absurdly large) is logged at ERROR and is never
    // replaced by a later Save.
    bool Load(const std::string& fileName);
    // Replaces the Documents file whole: the entries go to a temporary file beside it, made new
    // (whatever file or link stood in its place is removed, never written through), which is
    // synced and renamed over the old one. On any failure an ERROR names the file and the old
    // file stays as it was. A file that exists but cannot be read is not replaced (ERROR).
    bool Save(const std::string& fileName) const;

    // The stored value, NO_VALUE for a missing key.
    const std::string& GetValue(const std::string& key) const;
    int GetIntValue(const std::string& key) const;
    bool GetBoolValue(const std::string& key) const;
    bool HasValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
    void SetValue(const std::string& key, const char* value);
    void SetValue(const std::string& key, int value);
    void SetValue(const std::string& key, bool value);
    void RemoveValue(const std::string& key);
    void Clear();

    unsigned GetCount() const;
    Table::const_iterator begin() const { return table.begin(); }
    Table::const_iterator end() const { return table.end(); }

    // Lines of the last Load that were not text (a NUL or another control byte) and were left out.
    unsigned GetSkippedBinaryLines() const { return skippedBinaryLines; }
    // The path the last successful Load read, empty before one.
    const std::string& GetLoadedPath() const { return loadedPath; }

    // A line that holds a control byte other than tab, carriage return and its line break is not
    // text.
    static bool IsTextLine(const std::string& line);
    // Parses one line; false when the line holds no entry.
    static bool ParseLine(const std::string& line, std::string* key, std::string* value);
    // The line that Save writes for an entry, line break included.
    static std::string FormatLine(const std::string& key, const std::string& value);

    static const std::string NO_VALUE;

private:
    bool CanReplace(KEOFileManager* manager, const std::string& fileName) const;

    Table table;
    std::set<std::string> unreadableFiles;
    unsigned skippedBinaryLines;
    std::string loadedPath;
};

#endif

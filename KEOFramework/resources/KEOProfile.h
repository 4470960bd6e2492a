#ifndef KEOPROFILE_H
#define KEOPROFILE_H

#include <string>

#include "resources/KEOProperties.h"

class KEOFileManager;

// A named, persistent KEOProperties kept in the Documents folder as name + ".profile".
class KEOProfile {
public:
    explicit KEOProfile(const std::string& name);
    // Saves nothing.
    virtual ~KEOProfile();

    // Hooks: Load runs after the file was read, Save before it is written.
    virtual bool Load();
    virtual bool Save();

    // Reads the file, then calls Load; the hook is not called when the file is missing. Lines
    // that are not text or whose key IsKnownKey refuses are left out, with one WARN naming the
    // file and the name its copy is to be kept under.
    bool DoLoad();
    // Calls Save, then writes the file; true only when both succeed. The first save after a load
    // that left lines out first keeps the old file beside it under the first free name of
    // file name + DAMAGED_FILE_EXT, then the same with ".1", ".2", ... up to DAMAGED_COPY_NAMES
    // names; a name where anything stands, a link included, is never written. When no copy can be
    // made, nothing is written and the save fails.
    bool DoSave();
    // The last save failed: memory holds changes that the file lacks, and reading the file again
    // would throw them away.
    bool HasUnsavedChanges() const { return unsavedChanges; }

    const std::string& GetName() const { return name; }
    const std::string& GetFileName() const { return fileName; }
    KEOProperties& GetProperties() { return properties; }
    const KEOProperties& GetProperties() const { return properties; }

    static const std::string PROFILE_FILE_EXT;
    // Added to the file name of the kept copy of a damaged profile.
    static const std::string DAMAGED_FILE_EXT;
    // How many names a kept copy may take, so that a folder full of them ends the search.
    static constexpr unsigned DAMAGED_COPY_NAMES = 100;

protected:
    // Whether a key belongs in this profile; every key does unless a profile says otherwise.
    virtual bool IsKnownKey(const std::string& key) const;

    KEOProperties properties;

private:
    unsigned RemoveUnknownKeys();
    // File name + DAMAGED_FILE_EXT for 0, then with ".1", ".2", ... after it.
    std::string DamagedCopyName(unsigned number) const;
    void TellDamage(unsigned leftOut) const;
    unsigned FirstFreeDamagedCopy(KEOFileManager* manager, unsigned number) const;
    bool KeepDamagedCopy();
    bool CopyUnderFreeName(KEOFileManager* manager) const;
    bool WriteFile();

    std::string name;
    std::string fileName;
    // The file on disk held lines that the next save will not write back.
    bool damagedOnDisk;
    bool unsavedChanges;
};

#endif

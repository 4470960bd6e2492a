#ifndef KEOPROFILE_H
#define KEOPROFILE_H

#include <string>

#include "KEOProperties.h"

// A named, persistent KEOProperties kept in the Documents folder as name + ".profile".
class KEOProfile {
public:
    explicit KEOProfile(const std::string& name);
    // Saves nothing.
    virtual ~KEOProfile();

    // Hooks: Load runs after the file was read, Save before it is written.
    virtual bool Load();
    virtual bool Save();

    // Reads the file, then calls Load; the hook is not called when the file is missing.
    bool DoLoad();
    // Calls Save, then writes the file; true only when both succeed.
    bool DoSave();

    const std::string& GetName() const { return name; }
    const std::string& GetFileName() const { return fileName; }
    KEOProperties& GetProperties() { return properties; }
    const KEOProperties& GetProperties() const { return properties; }

    static const std::string PROFILE_FILE_EXT;

protected:
    KEOProperties properties;

private:
    std::string name;
    std::string fileName;
};

#endif

#include "KEOProfile.h"

#include "KEOLogger.h"

const std::string KEOProfile::PROFILE_FILE_EXT = ".profile";

KEOProfile::KEOProfile(const std::string& name) : name(name), fileName(name + PROFILE_FILE_EXT) {}

KEOProfile::~KEOProfile() {}

bool KEOProfile::Load() { return true; }

bool KEOProfile::Save() { return true; }

bool KEOProfile::DoLoad() {
    if (!properties.Load(fileName)) return false;
    return Load();
}

bool KEOProfile::DoSave() {
    if (!Save()) {
        KEO_LOG_WARN("Profile '%s' refused to be saved.", name.c_str());
        return false;
    }
    return properties.Save(fileName);
}

#include "resources/KEOProfile.h"

#include "resources/KEOFileManager.h"
#include "core/KEOLogger.h"

#include <vector>

const std::string KEOProfile::PROFILE_FILE_EXT = ".profile";
const std::string KEOProfile::DAMAGED_FILE_EXT = ".damaged";

KEOProfile::KEOProfile(const std::string& name)
    : name(name), fileName(name + PROFILE_FILE_EXT), damagedOnDisk(false), unsavedChanges(false) {}

KEOProfile::~KEOProfile() {}

bool KEOProfile::Load() { return true; }

bool KEOProfile::Save() { return true; }

bool KEOProfile::IsKnownKey(const std::string&) const { return true; }

bool KEOProfile::DoLoad() {
    if (!properties.Load(fileName)) return false;
    const unsigned leftOut = properties.GetSkippedBinaryLines() + RemoveUnknownKeys();
    // The main menu reads the profile again each time it is built; the damage is told once.
    if (leftOut > 0 && !damagedOnDisk) {
        KEO_LOG_WARN(
            "Profile '%s' is damaged: %u %s not text or %s an unknown key and %s left out; the file "
            "is kept beside it as '%s' before it is next saved.",
            properties.GetLoadedPath().c_str(), leftOut, leftOut == 1 ? "line is" : "lines are",
            leftOut == 1 ? "holds" : "hold", leftOut == 1 ? "is" : "are", (fileName + DAMAGED_FILE_EXT).c_str());
    }
    if (leftOut > 0) damagedOnDisk = true;
    return Load();
}

unsigned KEOProfile::RemoveUnknownKeys() {
    std::vector<std::string> unknown;
    for (const KEOProperties::Table::value_type& entry : properties)
        if (!IsKnownKey(entry.first)) unknown.push_back(entry.first);
    for (const std::string& key : unknown) properties.RemoveValue(key);
    return static_cast<unsigned>(unknown.size());
}

// The player may want back what a damaged file held, so it is not replaced before it is copied;
// a copy made earlier is never replaced.
bool KEOProfile::KeepDamagedCopy() {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    if (!manager) return false;
    const std::string copyName = fileName + DAMAGED_FILE_EXT;
    const std::string copyPath = manager->FileRoot() + copyName;
    if (manager->ExistsFile(copyPath) || !manager->ExistsFile(manager->FileRoot() + fileName)) {
        damagedOnDisk = false;
        return true;
    }
    if (!manager->CopyFile(fileName, copyName, false)) {
        KEO_LOG_ERROR("Could not save '%s': the damaged file could not be kept as '%s', so it is kept as it is.",
                      fileName.c_str(), copyPath.c_str());
        manager->DeleteFile(copyName);
        return false;
    }
    KEO_LOG_INFO("The damaged profile is kept as '%s'.", copyPath.c_str());
    damagedOnDisk = false;
    return true;
}

bool KEOProfile::DoSave() {
    unsavedChanges = !WriteFile();
    return !unsavedChanges;
}

bool KEOProfile::WriteFile() {
    if (!Save()) {
        KEO_LOG_WARN("Profile '%s' refused to be saved.", name.c_str());
        return false;
    }
    if (damagedOnDisk && !KeepDamagedCopy()) return false;
    return properties.Save(fileName);
}

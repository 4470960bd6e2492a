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
    if (leftOut > 0 && !damagedOnDisk) TellDamage(leftOut);
    if (leftOut > 0) damagedOnDisk = true;
    return Load();
}

std::string KEOProfile::DamagedCopyName(unsigned number) const {
    const std::string first = fileName + DAMAGED_FILE_EXT;
    return number == 0 ? first : first + "." + std::to_string(number);
}

void KEOProfile::TellDamage(unsigned leftOut) const {
    const std::string path = properties.GetLoadedPath();
    const char* lines = leftOut == 1 ? "line is not text or holds an unknown key and is"
                                     : "lines are not text or hold an unknown key and are";
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    const unsigned number = manager ? FirstFreeDamagedCopy(manager, 0) : 0;
    if (number < DAMAGED_COPY_NAMES) {
        KEO_LOG_WARN(
            "Profile '%s' is damaged: %u %s left out; the file is kept beside it as '%s' before it is "
            "next saved.",
            path.c_str(), leftOut, lines, DamagedCopyName(number).c_str());
        return;
    }
    KEO_LOG_WARN(
        "Profile '%s' is damaged: %u %s left out; every name for a copy beside it, '%s' to '%s', is "
        "taken, so it is not saved over until one is free.",
        path.c_str(), leftOut, lines, DamagedCopyName(0).c_str(), DamagedCopyName(DAMAGED_COPY_NAMES - 1).c_str());
}

// A link counts as taken whatever it names: a link to nowhere is no free name, and the copy is
// never written through it.
unsigned KEOProfile::FirstFreeDamagedCopy(KEOFileManager* manager, unsigned number) const {
    const std::string root = manager->FileRoot();
    while (number < DAMAGED_COPY_NAMES && manager->ExistsEntry(root + DamagedCopyName(number))) ++number;
    return number;
}

unsigned KEOProfile::RemoveUnknownKeys() {
    std::vector<std::string> unknown;
    for (const KEOProperties::Table::value_type& entry : properties)
        if (!IsKnownKey(entry.first)) unknown.push_back(entry.first);
    for (const std::string& key : unknown) properties.RemoveValue(key);
    return static_cast<unsigned>(unknown.size());
}

// The player may want back what a damaged file held, so it is not replaced before it is copied.
bool KEOProfile::KeepDamagedCopy() {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    if (!manager) return false;
    if (manager->ExistsFile(manager->FileRoot() + fileName) && !CopyUnderFreeName(manager)) return false;
    damagedOnDisk = false;
    return true;
}

// A copy made earlier, by this damage or another, is never replaced.
bool KEOProfile::CopyUnderFreeName(KEOFileManager* manager) const {
    const std::string root = manager->FileRoot();
    for (unsigned number = FirstFreeDamagedCopy(manager, 0); number < DAMAGED_COPY_NAMES;
         number = FirstFreeDamagedCopy(manager, number + 1)) {
        const std::string copyName = DamagedCopyName(number);
        // A name still taken here came to be taken since the look; the next one is tried.
        const KEONewFileResult made = manager->CopyToNewFile(fileName, copyName);
        if (made == KEO_NEW_FILE_WRITTEN) {
            KEO_LOG_INFO("The damaged profile is kept as '%s'.", (root + copyName).c_str());
            return true;
        }
        if (made == KEO_NEW_FILE_FAILED) {
            KEO_LOG_ERROR("Could not save '%s': the damaged file could not be kept as '%s', so it is kept as it is.",
                          (root + fileName).c_str(), (root + copyName).c_str());
            return false;
        }
    }
    KEO_LOG_ERROR(
        "Could not save '%s': every name for a copy of the damaged file, '%s' to '%s', is taken, so it is "
        "kept as it is.",
        (root + fileName).c_str(), (root + DamagedCopyName(0)).c_str(),
        (root + DamagedCopyName(DAMAGED_COPY_NAMES - 1)).c_str());
    return false;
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

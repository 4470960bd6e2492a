#include "app/InstallCheck.h"

#include "resources/KEOResource.h"
#include "resources/KEOResourceGroup.h"
#include "resources/KEOResourceManager.h"

#include <algorithm>
#include <set>

namespace {

const char* const MENU_GROUPS[] = {"startup", "menu"};

// Pictures and fonts name files of their own; an animation names a picture resource, and sounds
// and music may be missing without harm.
bool NamesNeededFile(const KEOResource& resource) {
    return resource.GetType() == KEO_RESOURCE_TYPE_IMAGE || resource.GetType() == KEO_RESOURCE_TYPE_FONT;
}

void CollectMissing(const KEOResource* resource, std::set<std::string>* missing) {
    if (!resource || !NamesNeededFile(*resource)) return;
    if (KEOResource::FindFile(resource->GetFilename()).empty()) missing->insert(resource->GetFilename());
}

}  // namespace

std::vector<std::string> InstallCheck::MissingNeededFiles(KEOResourceManager& resources) {
    std::set<std::string> missing;
    for (const KEOResource* resource : resources.GetUngroupedResources()) CollectMissing(resource, &missing);
    for (const char* name : MENU_GROUPS) {
        const KEOResourceGroup* group = resources.GetGroup(name);
        if (!group) continue;
        for (const KEOResource* resource : group->GetResources()) CollectMissing(resource, &missing);
    }
    return std::vector<std::string>(missing.begin(), missing.end());
}

std::string InstallCheck::Report(const std::vector<std::string>& missingFiles) {
    std::string list;
    for (const std::string& file : missingFiles) list += (list.empty() ? "'" : ", '") + file + "'";
    return "Quillabee cannot start: the installation is damaged. " +
           std::string(missingFiles.size() == 1 ? "This file is" : "These files are") +
           " missing from the game's folder: " + list + ". Install the game again.";
}

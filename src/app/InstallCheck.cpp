/*
 * Finds out whether the files and texts the menus depend on are present and usable, and words the
 * result for the player. CheckNeededFiles collects the resources, looks for each file and then
 * loads it to see whether it can be decoded. Text files are tested elsewhere and join the same
 * findings through AddTextFile. Report turns both lists into one message.
 */
#include "app/InstallCheck.h"

#include "gfx/KEOBitmapFont.h"
#include "resources/KEOMessages.h"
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

bool IsThere(const std::string& file) { return !KEOResource::FindFile(file).empty(); }

// The file to name for a resource that did not load: a font tells which of its files failed.
std::string UnreadableFileOf(const KEOResource& resource) {
    const KEOBitmapFont* font = dynamic_cast<const KEOBitmapFont*>(&resource);
    if (font && !font->GetUnreadableFile().empty()) return font->GetUnreadableFile();
    return resource.GetFilename();
}

std::string Quoted(const std::vector<std::string>& files) {
    std::string list;
    // Two files come out as 'a.png', 'b.png'; the comma is left out while the list is still empty.
    for (const std::string& file : files) list += (list.empty() ? "'" : ", '") + file + "'";
    return list;
}

}  // namespace

std::vector<KEOResource*> InstallCheck::NeededResources(KEOResourceManager& resources) {
    std::vector<KEOResource*> needed;
    auto add = [&needed](KEOResource* resource) {
        // Null entries and other resource types are dropped here, but a file named by two
        // resources stays in twice.
        if (resource && NamesNeededFile(*resource)) needed.push_back(resource);
    };
    for (KEOResource* resource : resources.GetUngroupedResources()) add(resource);
    for (const char* name : MENU_GROUPS) {
        const KEOResourceGroup* group = resources.GetGroup(name);
        if (!group) continue;
        for (KEOResource* resource : group->GetResources()) add(resource);
    }
    return needed;
}

InstallCheck::Findings InstallCheck::CheckNeededFiles(KEOResourceManager& resources) {
    // Sets make each file appear once, however many resources name it, and give the sorted order
    // that AddTextFile relies on.
    std::set<std::string> missing;
    std::set<std::string> unreadable;
    for (const KEOResource* resource : NeededResources(resources)) {
        if (!IsThere(resource->GetFilename())) {
            missing.insert(resource->GetFilename());
            // A file that is not there is not loaded, so it cannot be listed as unreadable too.
            continue;
        }
        // Asking the manager for the resource is what loads it; IsLoaded below then tells whether
        // that worked.
        const KEOResource* loaded = resources.GetResource(resource->GetId());
        if (!loaded || loaded->IsLoaded()) continue;
        // A font's page may be the file that is missing.
        const std::string file = UnreadableFileOf(*loaded);
        (IsThere(file) ? unreadable : missing).insert(file);
    }
    Findings findings;
    findings.missing.assign(missing.begin(), missing.end());
    findings.unreadable.assign(unreadable.begin(), unreadable.end());
    return findings;
}

void InstallCheck::Findings::AddTextFile(const std::string& file) {
    std::vector<std::string>& list = IsThere(file) ? unreadable : missing;
    // Inserting at the lower bound keeps the list sorted without sorting it again; a repeated name
    // would be added a second time.
    list.insert(std::lower_bound(list.begin(), list.end(), file), file);
}

const std::vector<std::string>& InstallCheck::NeededTextKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The included text must be a list of string initializers.
    static const std::vector<std::string> keys = {
#include "NeededTextKeys.inc"
    };
    return keys;
}

unsigned InstallCheck::CountMissingTexts(const KEOMessages& messages) {
    return messages.CountMissing(NeededTextKeys());
}

std::string InstallCheck::Report(const Findings& findings) {
    // The opening and closing sentences appear even with empty findings, so callers test IsWhole
    // first.
    std::string report = "Quillabee cannot start: the installation is damaged.";
    if (!findings.missing.empty()) {
        report += std::string(findings.missing.size() == 1 ? " This file is" : " These files are") +
                  " missing from the game's folder: " + Quoted(findings.missing) + ".";
    }
    if (!findings.unreadable.empty()) {
        report += std::string(findings.unreadable.size() == 1 ? " This file is" : " These files are") +
                  " in the game's folder but cannot be read: " + Quoted(findings.unreadable) + ".";
    }
    return report + " Install the game again.";
}

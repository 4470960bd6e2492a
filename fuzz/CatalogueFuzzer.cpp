// Reads the input as the resource catalogue, then asks for every id and group it names, as the
// game does: duplicates, groups and animations over other resources are all exercised.
#include "FuzzPlatform.h"
#include "FuzzScratchFile.h"
#include "resources/KEOResourceGroup.h"
#include "resources/KEOResourceManager.h"
#include "resources/KEOXmlFile.h"

#include <tinyxml.h>

#include <string>
#include <vector>

namespace {

// Appends ids in document order and keeps duplicates, so an id that occurs twice is later
// requested and released twice. Only groups are descended into: a group "a" holding an element "b"
// adds "a" to groups and "b" to ids.
void CollectIds(const TiXmlElement* element, std::vector<std::string>* ids, std::vector<std::string>* groups) {
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* id = child->Attribute("id");
        // Skipping here also passes over everything inside a group that has no id.
        if (!id) continue;
        if (child->ValueStr() == "group") {
            groups->push_back(id);
            CollectIds(child, ids, groups);
        } else {
            ids->push_back(id);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratchFile file("resources.xml");
    FuzzPlatform::Install(false);
    if (!file.Write(data, size)) return 0;

    std::vector<std::string> ids;
    std::vector<std::string> groups;
    TiXmlDocument document;
    // This separate parse only gathers names; without a root element both lists stay empty, yet
    // the manager still loads the file.
    KEOXmlFile::Parse(std::string(reinterpret_cast<const char*>(data), size), &document);
    if (document.RootElement()) CollectIds(document.RootElement(), &ids, &groups);

    KEOResourceManager* manager = KEOResourceManager::SharedResourceManager();
    manager->LoadResources(file.Path());
    for (const std::string& group : groups) {
        manager->LoadGroup(manager->GetGroup(group));
        manager->ReleaseGroup(group);
    }
    // Ids inside groups come up again here, one at a time, after their group was released.
    for (const std::string& id : ids) {
        manager->GetResource(id);
        manager->ReleaseResource(id);
    }
    manager->DumpMemoryUsage();
    // The manager is shared by the whole process, so it is deleted to keep one input's catalogue
    // out of the next run.
    KEOResourceManager::DeleteResourceManager();
    return 0;
}

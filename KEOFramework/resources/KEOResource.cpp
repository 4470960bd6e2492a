#include "resources/KEOResource.h"

#include "resources/FileUtil.h"
#include "core/KEOLogger.h"

#include <tinyxml.h>

#include <set>

#include <sys/stat.h>

namespace {

std::string AttributeOrEmpty(TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// An animation's "filename" is the id of another resource, and a stream names nothing.
bool NamesAFile(KEOResourceType type) {
    return type == KEO_RESOURCE_TYPE_IMAGE || type == KEO_RESOURCE_TYPE_FONT || type == KEO_RESOURCE_TYPE_AUDIO ||
           type == KEO_RESOURCE_TYPE_MUSIC;
}

// Kept for the whole run: the loaders and the install check ask by name alone, and the same
// name made by the program (a test's absolute path) stays usable as long as no catalogue gave it.
std::set<std::string>& RefusedCatalogueNames() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

KEOResource::KEOResource() : type(KEO_RESOURCE_TYPE_GROUP), loaded(false), failedToLoad(false) {}

KEOResource::KEOResource(const std::string& resourceId, const std::string& resourceFile, KEOResourceType resourceType)
    : id(resourceId), filename(resourceFile), type(resourceType), loaded(false), failedToLoad(false) {}

KEOResource::KEOResource(TiXmlElement* element, KEOResourceType resourceType)
    : type(element ? resourceType : KEO_RESOURCE_TYPE_GROUP), loaded(false), failedToLoad(false) {
    if (!element) return;
    id = AttributeOrEmpty(element, "id");
    filename = AttributeOrEmpty(element, "filename");
    if (NamesAFile(type)) CheckCatalogueFileName(id, filename);
}

KEOResource::~KEOResource() {}

bool KEOResource::Load() { return true; }

void KEOResource::Free() {}

unsigned KEOResource::Size() { return 0; }

bool KEOResource::CheckCatalogueFileName(const std::string& id, const std::string& name) {
    if (name.empty() || FileUtil::StaysInside(name)) return true;
    KEO_LOG_ERROR("Resource '%s': the file '%s' lies outside the game's folder and is not read.", id.c_str(),
                  name.c_str());
    RefusedCatalogueNames().insert(name);
    return false;
}

FileUtil::MissingFile KEOResource::ExplainNotFound(const std::string& name) {
    if (RefusedCatalogueNames().count(name) > 0) return FileUtil::MissingFile();
    return FileUtil::ExplainMissing(name);
}

std::string KEOResource::FindFile(const std::string& name) {
    if (name.empty() || RefusedCatalogueNames().count(name) > 0) return std::string();
    if (name[0] != '/' && !FileUtil::StaysInside(name)) return std::string();
    std::string path = FileUtil::GetFullPath(name);
    if (!path.empty()) return path;
    struct stat info;
    if ((stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) || FileUtil::IsLinkLoop(name)) return name;
    return std::string();
}

#include "resources/KEOResource.h"

#include "resources/FileUtil.h"

#include <tinyxml.h>

#include <sys/stat.h>

namespace {

std::string AttributeOrEmpty(TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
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
}

KEOResource::~KEOResource() {}

bool KEOResource::Load() { return true; }

void KEOResource::Free() {}

unsigned KEOResource::Size() { return 0; }

std::string KEOResource::FindFile(const std::string& name) {
    if (name.empty()) return std::string();
    std::string path = FileUtil::GetFullPath(name);
    if (!path.empty()) return path;
    struct stat info;
    if (stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return name;
    return std::string();
}

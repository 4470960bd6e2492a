/*
 * Reads the bundle's XML catalogue into a flat list of resources in document order, each tagged
 * with the group it stood in. Load must succeed before the lookups find anything. The lookups hand
 * out pointers into that list, which stay valid until the next Load or the end of the catalogue.
 */
#include "BundleCatalogue.h"

#include <tinyxml.h>

#include <fstream>
#include <iterator>

namespace {
bool IsResourceKind(const std::string& name) {
    return name == "image" || name == "animation" || name == "font" || name == "audio" || name == "music";
}

BundleResource ReadResource(const TiXmlElement* element, const std::string& group) {
    BundleResource resource;
    resource.kind = element->Value();
    resource.group = group;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        resource.attributes[a->Name()] = a->Value();
    }
    // Indexing the map adds an empty entry when the attribute is absent, so a resource without an
    // id or filename gets an empty string and still loads.
    resource.id = resource.attributes["id"];
    resource.filename = resource.attributes["filename"];
    return resource;
}
}  // namespace

std::string BundleCatalogue::BundlePath(const std::string& name) { return std::string(KEO_TEST_BUNDLE) + "/" + name; }

// A file that can't be opened gives an empty vector, just like an empty file, so callers test for
// emptiness.
std::vector<unsigned char> BundleCatalogue::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool BundleCatalogue::Load(const std::string& path) {
    // Cleared before parsing, so a failed load leaves an empty catalogue and not the previous one.
    resources.clear();
    groupNames.clear();
    TiXmlDocument document;
    if (!document.LoadFile(path.c_str()) || document.RootElement() == nullptr) {
        return false;
    }
    for (const TiXmlElement* child = document.RootElement()->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (IsResourceKind(name)) {
            resources.push_back(ReadResource(child, ""));
        } else if (name == "group") {
            const char* id = child->Attribute("id");
            // A group without an id is kept under an empty name, which its members then share with
            // resources outside the groups.
            groupNames.push_back(id != nullptr ? id : "");
            for (const TiXmlElement* member = child->FirstChildElement(); member != nullptr;
                 member = member->NextSiblingElement()) {
                // Only direct children count: a group nested in a group is skipped with its
                // contents.
                if (IsResourceKind(member->Value())) {
                    resources.push_back(ReadResource(member, groupNames.back()));
                }
            }
        }
    }
    return true;
}

// The first match in document order wins when an id occurs twice.
const BundleResource* BundleCatalogue::Find(const std::string& id) const {
    for (const BundleResource& resource : resources) {
        if (resource.id == id) {
            return &resource;
        }
    }
    return nullptr;
}

std::vector<const BundleResource*> BundleCatalogue::OfKind(const std::string& kind) const {
    std::vector<const BundleResource*> found;
    for (const BundleResource& resource : resources) {
        if (resource.kind == kind) {
            found.push_back(&resource);
        }
    }
    return found;
}

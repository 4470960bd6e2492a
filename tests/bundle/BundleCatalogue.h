#pragma once

#include <map>
#include <string>
#include <vector>

// The baked catalogue as the bundle tests see it, read with TinyXML like the game reads it.
struct BundleResource {
    std::string kind;  // element name: "image", "animation", "font", "audio", "music"
    std::string id;
    std::string filename;
    std::string group;  // empty outside every group
    std::map<std::string, std::string> attributes;
};

class BundleCatalogue {
public:
    static std::string BundlePath(const std::string& name);
    static std::vector<unsigned char> ReadFile(const std::string& path);

    // Reads "resources.xml" of the baked bundle; false when it is missing or malformed.
    bool Load(const std::string& path);
    const std::vector<BundleResource>& GetResources() const { return resources; }
    std::vector<std::string> GetGroupNames() const { return groupNames; }
    const BundleResource* Find(const std::string& id) const;
    std::vector<const BundleResource*> OfKind(const std::string& kind) const;

private:
    std::vector<BundleResource> resources;
    std::vector<std::string> groupNames;
};

#pragma once

#include <string>
#include <utility>
#include <vector>

enum class ResourceKind { Image, Animation, Font, Audio, Music };

struct CatalogueEntry {
    ResourceKind kind = ResourceKind::Image;
    std::string id;
    std::string filename;
    std::string group;                                            // empty: a single resource outside every group
    std::vector<std::pair<std::string, std::string>> attributes;  // further attributes, in order
};

// The resource catalogue "resources.xml": every resource the game asks for by id, with the file
// that holds it, in the groups the application loads and releases per phase.
class Catalogue {
public:
    // The groups in the order they are written.
    static const std::vector<std::string>& GroupNames();
    static const char* ElementName(ResourceKind kind);

    void Add(CatalogueEntry entry);
    bool Has(const std::string& id) const;
    const std::vector<CatalogueEntry>& GetEntries() const { return entries; }
    std::string ToXml() const;

private:
    static std::string Escape(const std::string& text);
    static void AppendElement(std::string& xml, const CatalogueEntry& entry, const char* indent);

    std::vector<CatalogueEntry> entries;
};

/*
 * Collects resource entries under unique ids and writes them out as XML. Add checks each id
 * through Has, and ToXml lists entries without a group first, then one element per name in
 * GroupNames. Within each part the entries keep the order in which they were added.
 */
#include "Catalogue.h"

#include <cstdio>
#include <cstdlib>

const std::vector<std::string>& Catalogue::GroupNames() {
    static const std::vector<std::string> names = {"startup", "menu", "animations", "audio", "game", "game_over"};
    return names;
}

const char* Catalogue::ElementName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Image: return "image";
        case ResourceKind::Animation: return "animation";
        case ResourceKind::Font: return "font";
        case ResourceKind::Audio: return "audio";
        case ResourceKind::Music: return "music";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "image";
}

void Catalogue::Add(CatalogueEntry entry) {
    // Ids are the game's only handle on a resource; a second entry would silently replace the
    // first when the catalogue is read, so it is a mistake in the baker itself.
    if (Has(entry.id)) {
        std::fprintf(stderr, "quillabee_baker: resource id '%s' declared twice\n", entry.id.c_str());
        std::abort();
    }
    entries.push_back(std::move(entry));
}

bool Catalogue::Has(const std::string& id) const {
    for (const CatalogueEntry& entry : entries) {
        if (entry.id == id) {
            return true;
        }
    }
    return false;
}

// Works on one character at a time, so the ampersands it inserts are not escaped again: "a&b"
// becomes "a&amp;b".
std::string Catalogue::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

void Catalogue::AppendElement(std::string& xml, const CatalogueEntry& entry, const char* indent) {
    xml += indent;
    xml += "<";
    xml += ElementName(entry.kind);
    xml += " id=\"" + Escape(entry.id) + "\" filename=\"" + Escape(entry.filename) + "\"";
    for (const auto& attribute : entry.attributes) {
        // Only the value is escaped, so the attribute name must already be valid XML.
        xml += " " + attribute.first + "=\"" + Escape(attribute.second) + "\"";
    }
    xml += " />\n";
}

std::string Catalogue::ToXml() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<resources>\n";
    for (const CatalogueEntry& entry : entries) {
        if (entry.group.empty()) {
            AppendElement(xml, entry, "  ");
        }
    }
    // A group without entries still gets its opening and closing tags. An entry whose group is
    // neither empty nor in this list matches no pass and is left out of the XML.
    for (const std::string& group : GroupNames()) {
        xml += "  <group id=\"" + group + "\">\n";
        for (const CatalogueEntry& entry : entries) {
            if (entry.group == group) {
                AppendElement(xml, entry, "    ");
            }
        }
        xml += "  </group>\n";
    }
    xml += "</resources>\n";
    return xml;
}

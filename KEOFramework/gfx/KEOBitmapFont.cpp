#include "gfx/KEOBitmapFont.h"

#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "resources/KEOXmlAttribute.h"
#include "resources/KEOXmlFile.h"

#include <climits>

#include <tinyxml.h>

#include <map>
#include <vector>

namespace {

// The descriptor is outside input: a missing or malformed attribute counts as 0, and a number
// beyond any glyph page is capped, each with a warning.
int IntAttribute(TiXmlElement* element, const char* name, const std::string& font) {
    long long value = 0;
    if (KEOXmlAttribute::ReadInteger(element, name, &value) != KEOXmlAttribute::INTEGER) {
        KEO_LOG_WARN("Font '%s': element '%s' lacks an integer '%s'; 0 is used.", font.c_str(), element->Value(), name);
        return 0;
    }
    long long read = value;
    if (KEOXmlAttribute::Clamp(&value, -KEOBitmapFont::MAX_METRIC, KEOBitmapFont::MAX_METRIC)) {
        KEO_LOG_WARN("Font '%s': element '%s' has '%s' %lld; %lld is used.", font.c_str(), element->Value(), name, read,
                     value);
    }
    return static_cast<int>(value);
}

// The kerning pairs of a descriptor by their first character, each list in document order, so
// that every glyph finds its own pairs without reading all of them again. A pair whose "first"
// is not an integer belongs to no glyph.
typedef std::map<long long, std::vector<TiXmlElement*>> KerningsByFirst;

KerningsByFirst IndexKernings(TiXmlElement* kernings) {
    KerningsByFirst index;
    for (TiXmlElement* k = kernings ? kernings->FirstChildElement("kerning") : nullptr; k;
         k = k->NextSiblingElement("kerning")) {
        long long first = 0;
        if (KEOXmlAttribute::ReadInteger(k, "first", &first) == KEOXmlAttribute::INTEGER) index[first].push_back(k);
    }
    return index;
}

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

KEOBitmapFont::KEOBitmapFont(const std::string& id, const std::string& filename)
    : KEOFont(id, filename), page(nullptr) {}

KEOBitmapFont::KEOBitmapFont(TiXmlElement* element) : KEOFont(element), page(nullptr) {}

KEOBitmapFont::~KEOBitmapFont() { Free(); }

bool KEOBitmapFont::Load() {
    Free();
    std::string path = FindFile(filename);
    TiXmlDocument document;
    if (path.empty() || !KEOXmlFile::Load(path, &document)) {
        KEO_LOG_WARN("Could not read font descriptor '%s'.", filename.c_str());
        return false;
    }
    TiXmlElement* root = document.RootElement();
    if (!root) return false;

    if (TiXmlElement* common = root->FirstChildElement("common")) {
        height = IntAttribute(common, "lineHeight", id);
        lineSpacing = 0;
    }
    TiXmlElement* pages = root->FirstChildElement("pages");
    TiXmlElement* pageElement = pages ? pages->FirstChildElement("page") : nullptr;
    if (pageElement) {
        KEORenderer* renderer = KEORenderer::SharedRenderer();
        const char* file = pageElement->Attribute("file");
        if (!file) {
            KEO_LOG_WARN("Font '%s': its page has no 'file'.", id.c_str());
            return false;
        }
        if (!renderer) return false;
        // The page may also lie beside its descriptor rather than among the bundle's resources.
        std::string pagePath = FindFile(file);
        if (pagePath.empty()) pagePath = FolderOf(path) + file;
        page = renderer->CreateSurface(pagePath);
        if (!page) {
            KEO_LOG_WARN("Font '%s': could not load its page '%s'.", id.c_str(), file);
            return false;
        }
    }
    ReadGlyphs(root);
    loaded = true;
    return true;
}

void KEOBitmapFont::ReadGlyphs(TiXmlElement* root) {
    TiXmlElement* chars = root->FirstChildElement("chars");
    const KerningsByFirst kernings = IndexKernings(root->FirstChildElement("kernings"));
    for (TiXmlElement* c = chars ? chars->FirstChildElement("char") : nullptr; c; c = c->NextSiblingElement("char")) {
        long long code = 0;
        if (KEOXmlAttribute::ReadInteger(c, "id", &code) != KEOXmlAttribute::INTEGER) {
            KEO_LOG_WARN("Font '%s': a char without an integer 'id' is left out.", id.c_str());
            continue;
        }
        KEOFontCharInfo glyph;
        glyph.rect = TKEORect<int>(IntAttribute(c, "x", id), IntAttribute(c, "y", id), IntAttribute(c, "width", id),
                                   IntAttribute(c, "height", id));
        glyph.offset = TKEOPoint<int>(IntAttribute(c, "xoffset", id), IntAttribute(c, "yoffset", id));
        glyph.xAdvance = IntAttribute(c, "xadvance", id);
        KerningsByFirst::const_iterator pairs = kernings.find(code);
        if (pairs != kernings.end()) {
            for (TiXmlElement* k : pairs->second) {
                glyph.SetKerning(IntAttribute(k, "second", id), IntAttribute(k, "amount", id));
            }
        }
        AddCharInfo(static_cast<unsigned char>(code & 0xFF), glyph);
    }
}

void KEOBitmapFont::Free() {
    if (page) {
        KEORenderer* renderer = KEORenderer::SharedRenderer();
        if (renderer) {
            renderer->FreeSurface(page);
        } else {
            delete page;
        }
        page = nullptr;
    }
    ClearGlyphs();
    loaded = false;
}

void KEOBitmapFont::ClearGlyphs() {
    for (KEOFontCharInfo& glyph : glyphs) glyph = KEOFontCharInfo();
}

unsigned KEOBitmapFont::Size() { return page ? page->Size() : 0; }

int KEOBitmapFont::GetStringWidth(const std::string& text) {
    // Summed wide: a long enough string of capped advances still passes the range of int.
    long long width = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const KEOFontCharInfo& glyph = glyphs[static_cast<unsigned char>(text[i])];
        width += glyph.xAdvance;
        if (i + 1 < text.size()) width += glyph.GetKerning(static_cast<unsigned char>(text[i + 1]));
    }
    if (width > INT_MAX) return INT_MAX;
    return width < INT_MIN ? INT_MIN : static_cast<int>(width);
}

void KEOBitmapFont::DrawString(KEOGraphics* graphics, const std::string& text, int x, int y) {
    if (!graphics) return;
    TKEOPoint<int> pen(x, y);
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const KEOFontCharInfo& glyph = glyphs[static_cast<unsigned char>(text[i])];
        graphics->DrawSubImage(page, glyph.rect, pen + glyph.offset);
        pen.x += glyph.xAdvance;
        if (i + 1 < text.size()) pen.x += glyph.GetKerning(static_cast<unsigned char>(text[i + 1]));
    }
}

/*
 * Loads a font's glyph table and page picture, then measures and draws text from them. Load reads
 * the descriptor's text, fills a KEOFontFile::Contents from the baked file or else from the XML,
 * creates the page through the renderer and last copies the glyphs into a table of 256 slots.
 * GetStringWidth and DrawString walk a text over that table in the same way, so a measured width
 * equals the distance the pen moves. Free empties the table and gives the page back; Load and the
 * destructor both start there.
 */
#include "gfx/KEOBitmapFont.h"

#include "resources/FileUtil.h"
#include "resources/KEOFile.h"
#include "gfx/KEOFontFile.h"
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
    // Clamp changes the value in place, so the number as read is kept for the warning.
    long long read = value;
    if (KEOXmlAttribute::Clamp(&value, -KEOBitmapFont::MAX_METRIC, KEOBitmapFont::MAX_METRIC)) {
        KEO_LOG_WARN("Font '%s': element '%s' has '%s' %lld; %lld is used.", font.c_str(), element->Value(), name, read,
                     value);
    }
    return static_cast<int>(value);
}

// Keeps the slash, so a file name can be appended directly: "fonts/menu.fnt" gives "fonts/". A
// path without a slash gives an empty string, which leaves the appended name as it is.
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
    // Frees the earlier page before a new one is made. It also means that a Load that fails leaves
    // no page, blank glyphs and loaded false, whatever the font held before.
    Free();
    unreadableFile.clear();
    std::string path = FindFile(filename);
    std::string text;
    KEOFontFile::Contents contents;
    if (path.empty() || !KEOFile::ReadWholeFile(path, &text)) {
        KEO_LOG_WARN("Could not read font descriptor '%s'.", filename.c_str());
        unreadableFile = filename;
        return false;
    }
    // Both readers fill the same contents. That works because Decode writes to it only when it
    // succeeds, so ReadDescriptor starts from an untouched record.
    if (!ReadBaked(text, &contents) && !ReadDescriptor(text, &contents)) {
        unreadableFile = filename;
        return false;
    }
    // A descriptor that parses but names no glyph would draw every text as nothing.
    if (contents.glyphs.empty()) {
        KEO_LOG_WARN("Font '%s': its descriptor '%s' describes no glyphs.", id.c_str(), filename.c_str());
        unreadableFile = filename;
        return false;
    }

    // Without a line height the font keeps the height it had, which is 0 from the constructor.
    if (contents.hasLineHeight) {
        height = contents.lineHeight;
        lineSpacing = 0;
    }
    if (contents.hasPage) {
        KEORenderer* renderer = KEORenderer::SharedRenderer();
        if (!renderer) return false;
        // A descriptor is a file of the install like the catalogue: its page stays inside the
        // game's folder.
        if (!FileUtil::StaysInside(contents.page)) {
            KEO_LOG_ERROR("Font '%s': its page '%s' lies outside the game's folder and is not read.", id.c_str(),
                          contents.page.c_str());
            unreadableFile = filename;
            return false;
        }
        // The page may also lie beside its descriptor rather than among the bundle's resources.
        std::string pagePath = FindFile(contents.page);
        // With the descriptor at "fonts/menu.fnt" and the page "menu.png", this tries
        // "fonts/menu.png".
        if (pagePath.empty()) pagePath = FolderOf(path) + contents.page;
        page = renderer->CreateSurface(pagePath);
        if (!page) {
            KEO_LOG_WARN("Font '%s': could not load its page '%s'.", id.c_str(), contents.page.c_str());
            unreadableFile = contents.page;
            return false;
        }
    }
    // Filled last, after every step that can fail, so glyphs are never in the table without the
    // page they were described with.
    FillGlyphs(contents);
    loaded = true;
    return true;
}

// The glyphs baked beside the descriptor, when there are any and they were baked from exactly
// this descriptor; a damaged file is told and the descriptor read instead.
bool KEOBitmapFont::ReadBaked(const std::string& descriptorText, KEOFontFile::Contents* contents) const {
    // No baked file is an ordinary case and returns false without a log line; only a file that was
    // read and then refused is warned about.
    const std::string bakedName = KEOFontFile::NameFor(filename);
    const std::string bakedPath = FindFile(bakedName);
    std::string bytes;
    if (bakedPath.empty() || !KEOFile::ReadWholeFile(bakedPath, &bytes)) return false;
    std::string problem;
    // The descriptor's text goes along so that Decode can compare its size and checksum with those
    // stored at the bake. MAX_METRIC sets the same range that IntAttribute enforces on the XML,
    // but here a value outside it refuses the file rather than being capped.
    if (KEOFontFile::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), descriptorText,
                            MAX_METRIC, contents, &problem)) {
        return true;
    }
    KEO_LOG_WARN("Font '%s': its baked glyphs '%s' %s; the descriptor is read instead.", id.c_str(), bakedName.c_str(),
                 problem.c_str());
    return false;
}

// Fills contents from the XML. A missing "common", "pages" or "chars" element is accepted and
// leaves its part unset, but a page element without a file name fails the load.
bool KEOBitmapFont::ReadDescriptor(const std::string& text, KEOFontFile::Contents* contents) const {
    TiXmlDocument document;
    if (!KEOXmlFile::ParseFileText(text, &document)) {
        KEO_LOG_WARN("Could not read font descriptor '%s'.", filename.c_str());
        return false;
    }
    TiXmlElement* root = document.RootElement();
    if (!root) return false;

    if (TiXmlElement* common = root->FirstChildElement("common")) {
        contents->hasLineHeight = true;
        contents->lineHeight = IntAttribute(common, "lineHeight", id);
    }
    TiXmlElement* pages = root->FirstChildElement("pages");
    // Only the first page element is read, as the font holds a single page.
    if (TiXmlElement* pageElement = pages ? pages->FirstChildElement("page") : nullptr) {
        const char* file = pageElement->Attribute("file");
        if (!file) {
            KEO_LOG_WARN("Font '%s': its page has no 'file'.", id.c_str());
            return false;
        }
        contents->hasPage = true;
        contents->page = file;
    }
    ReadGlyphs(root, contents);
    return true;
}

void KEOBitmapFont::ReadGlyphs(TiXmlElement* root, KEOFontFile::Contents* contents) const {
    TiXmlElement* chars = root->FirstChildElement("chars");
    // The loop does not run when there is no "chars" element; Load then refuses the font for its
    // empty glyph list.
    for (TiXmlElement* c = chars ? chars->FirstChildElement("char") : nullptr; c; c = c->NextSiblingElement("char")) {
        KEOFontFile::Glyph glyph;
        // The code is read in full, without the cap on metrics, because kerning pairs are matched
        // against the whole number. A default of 0 would put a broken entry in slot 0, so the
        // entry is skipped.
        if (KEOXmlAttribute::ReadInteger(c, "id", &glyph.code) != KEOXmlAttribute::INTEGER) {
            KEO_LOG_WARN("Font '%s': a char without an integer 'id' is left out.", id.c_str());
            continue;
        }
        glyph.x = IntAttribute(c, "x", id);
        glyph.y = IntAttribute(c, "y", id);
        glyph.width = IntAttribute(c, "width", id);
        glyph.height = IntAttribute(c, "height", id);
        glyph.xOffset = IntAttribute(c, "xoffset", id);
        glyph.yOffset = IntAttribute(c, "yoffset", id);
        glyph.xAdvance = IntAttribute(c, "xadvance", id);
        contents->glyphs.push_back(glyph);
    }
    // A pair whose "first" is not an integer belongs to no glyph.
    TiXmlElement* kernings = root->FirstChildElement("kernings");
    for (TiXmlElement* k = kernings ? kernings->FirstChildElement("kerning") : nullptr; k;
         k = k->NextSiblingElement("kerning")) {
        KEOFontFile::Kerning pair;
        if (KEOXmlAttribute::ReadInteger(k, "first", &pair.first) != KEOXmlAttribute::INTEGER) continue;
        pair.second = IntAttribute(k, "second", id);
        pair.amount = IntAttribute(k, "amount", id);
        contents->kernings.push_back(pair);
    }
}

// Each glyph takes the pairs whose first character is its code, in the descriptor's order; its
// slot is the code's low byte, and a later glyph of the same slot replaces an earlier one.
void KEOBitmapFont::FillGlyphs(const KEOFontFile::Contents& contents) {
    // Grouping the pairs first saves searching the whole list for each glyph. The map holds
    // pointers into contents.kernings, which stays unchanged for the length of this call.
    std::map<long long, std::vector<const KEOFontFile::Kerning*>> pairsByFirst;
    for (const KEOFontFile::Kerning& pair : contents.kernings) pairsByFirst[pair.first].push_back(&pair);
    for (const KEOFontFile::Glyph& g : contents.glyphs) {
        KEOFontCharInfo glyph;
        glyph.rect = TKEORect<int>(g.x, g.y, g.width, g.height);
        glyph.offset = TKEOPoint<int>(g.xOffset, g.yOffset);
        glyph.xAdvance = g.xAdvance;
        auto pairs = pairsByFirst.find(g.code);
        if (pairs != pairsByFirst.end()) {
            // A pair given twice keeps its last amount. The lookups while measuring and drawing
            // pass one byte, so only a second code from 0 to 255 can be found there.
            for (const KEOFontFile::Kerning* pair : pairs->second) glyph.SetKerning(pair->second, pair->amount);
        }
        // Code 321 (0x141) lands in slot 65, the slot of 'A', though its pairs were looked up
        // under 321.
        AddCharInfo(static_cast<unsigned char>(g.code & 0xFF), glyph);
    }
}

void KEOBitmapFont::Free() {
    if (page) {
        // The font owns its page. The renderer that created it takes it back, and the page is
        // deleted directly only when there is no renderer left.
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

// Blank glyphs have an advance of 0 and no kerning, so bytes that the next descriptor does not
// describe add no width.
void KEOBitmapFont::ClearGlyphs() {
    for (KEOFontCharInfo& glyph : glyphs) glyph = KEOFontCharInfo();
}

// Counts the page alone, not the glyph table, and gives 0 while nothing is loaded.
unsigned KEOBitmapFont::Size() { return page ? page->Size() : 0; }

int KEOBitmapFont::GetStringWidth(const std::string& text) {
    // Summed wide: a long enough string of capped advances still passes the range of int.
    long long width = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: a byte above 127 would otherwise give a negative
        // index.
        const KEOFontCharInfo& glyph = glyphs[static_cast<unsigned char>(text[i])];
        width += glyph.xAdvance;
        // Kerning applies between two characters, so the last one adds only its advance. Advances
        // of 10 and 12 with a kerning of -1 give 10 - 1 + 12 = 21.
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
        // The offset shifts only where this glyph is drawn; the pen itself moves by advance and
        // kerning, exactly as GetStringWidth adds them up.
        graphics->DrawSubImage(page, glyph.rect, pen + glyph.offset);
        pen.x += glyph.xAdvance;
        if (i + 1 < text.size()) pen.x += glyph.GetKerning(static_cast<unsigned char>(text[i + 1]));
    }
}

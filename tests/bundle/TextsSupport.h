#ifndef TEXTSSUPPORT_H
#define TEXTSSUPPORT_H

#include <map>
#include <string>
#include <vector>

// What the text tests need of the bundle: the baked message files read line by line the way the
// game's property reader takes them, the bitmap fonts' metrics and the pictures' sizes.
namespace texts {

// One baked message file. The texts have "{n}" already turned into line breaks.
struct MessageFile {
    bool found = false;
    std::string path;
    std::string bytes;                         // the whole file as written
    std::vector<std::string> lines;            // split at "\n"
    std::vector<std::string> keys;             // in file order, repeats included
    std::map<std::string, std::string> texts;  // last text per key, as the game reads it
};

std::string BundleDir();
std::string SourceRoot();
const std::vector<std::string>& Languages();
MessageFile LoadMessageFile(const std::string& language);

// Where and how a text is drawn. Widths and heights come from a picture of the bundle minus a
// margin, or are fixed when no picture is named.
enum class TextKind { OneLine, Wrapped };
enum class FontUse { Game, Default, Either };

struct TextLayout {
    const char* key;
    TextKind kind;
    FontUse font;
    const char* widthImage;   // null: widthPixels is the width itself
    int widthPixels;          // with an image: subtracted from its width
    const char* heightImage;  // wrapped texts only; null with heightPixels 0: no height limit
    int heightPixels;
    const char* suffix;  // measured after the text (a number the game appends)
    const char* where;   // for failure messages
};

// Every localised key with the places it is drawn; a key drawn in two places is listed twice.
const std::vector<TextLayout>& TextLayouts();
std::vector<std::string> ListedKeys();

// The pixels a line of text inks, relative to the pen at the top left of the line; empty
// (right < left) for a text without visible glyphs.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left || bottom < top; }
};

// A bitmap font read from its descriptor in the bundle.
class FontMetrics {
public:
    bool Load(const std::string& descriptorPath);
    int StringWidth(const std::string& text) const;
    int LineHeight() const { return lineHeight; }
    // Every pixel the glyphs of the text cover, drawn the way the game's font draws a line: each
    // glyph at the pen plus its offset, the pen moving on by advance and kerning.
    InkBox Ink(const std::string& text) const;

private:
    struct GlyphBox {
        int xoffset = 0, yoffset = 0, width = 0, height = 0;
    };
    int advance[256] = {};
    GlyphBox glyphs[256];
    std::map<int, std::map<int, int>> kerning;
    int lineHeight = 0;
};

// The resource catalogue "resources.xml" of the bundle: file names of images and fonts by id.
class Catalogue {
public:
    bool Load(const std::string& bundleDir);
    // Empty when the catalogue has no such element.
    std::string FileOf(const std::string& kind, const std::string& id) const;
    // Width and height of an image id read from its PNG or PVR header; false when unknown.
    bool ImageSize(const std::string& id, int& width, int& height) const;

private:
    std::string dir;
    std::map<std::string, std::string> files;  // "kind:id" -> file name
};

// Lines the game's word wrap makes of a text at a width; -1 when a word alone is wider than the
// width, which the wrap cannot place.
int WrappedLineCount(const FontMetrics& font, const std::string& text, int width);
std::vector<std::string> Words(const std::string& text);

}  // namespace texts

#endif

#ifndef KEOBITMAPFONT_H
#define KEOBITMAPFONT_H

#include "gfx/KEOFont.h"
#include "gfx/KEOFontCharInfo.h"
#include "gfx/KEOFontFile.h"

#include <string>

class KEOSurface;
class TiXmlElement;

// A font whose glyphs lie on one page picture, described by an XML descriptor (elements
// "common", "pages", "chars" and "kernings"), or by the glyph file baked from that descriptor
// beside it (KEOFontFile), which is read in its place while it matches the descriptor.
class KEOBitmapFont : public KEOFont {
public:
    static const int GLYPH_COUNT = 256;
    // Metrics read from a descriptor stop at this size either way (the largest texture side).
    static const int MAX_METRIC = 4096;

    KEOBitmapFont(const std::string& id, const std::string& filename);
    explicit KEOBitmapFont(TiXmlElement* element);
    ~KEOBitmapFont() override;
    KEOBitmapFont(const KEOBitmapFont&) = delete;
    KEOBitmapFont& operator=(const KEOBitmapFont&) = delete;

    bool Load() override;
    void Free() override;
    unsigned Size() override;

    int GetStringWidth(const std::string& text) override;
    void DrawString(KEOGraphics* graphics, const std::string& text, int x, int y) override;

    const KEOFontCharInfo& GetCharInfo(unsigned char code) const { return glyphs[code]; }
    void AddCharInfo(unsigned char code, const KEOFontCharInfo& info) { glyphs[code] = info; }
    KEOSurface* GetPage() const { return page; }
    // The file that made the last Load fail (the descriptor or its page); empty after a load
    // that succeeded or failed for want of a renderer.
    const std::string& GetUnreadableFile() const { return unreadableFile; }

private:
    bool ReadBaked(const std::string& descriptorText, KEOFontFile::Contents* contents) const;
    bool ReadDescriptor(const std::string& text, KEOFontFile::Contents* contents) const;
    void ReadGlyphs(TiXmlElement* root, KEOFontFile::Contents* contents) const;
    void FillGlyphs(const KEOFontFile::Contents& contents);
    void ClearGlyphs();

    KEOFontCharInfo glyphs[GLYPH_COUNT];
    KEOSurface* page;
    std::string unreadableFile;
};

#endif

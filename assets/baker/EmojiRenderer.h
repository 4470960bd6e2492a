#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>

// Colour emoji from the Noto Color Emoji font: a bitmap font with one strike of 109 pixels per
// em. Each glyph is rendered once through FreeType and kept as a cairo surface for scaling.
class EmojiRenderer {
public:
    EmojiRenderer(const EmojiRenderer&) = delete;
    EmojiRenderer& operator=(const EmojiRenderer&) = delete;

    static EmojiRenderer& Shared();
    static const char* FONT_PATH;

    bool IsReady() const { return face != nullptr; }
    // The emoji as a premultiplied ARGB surface, owned by the renderer; null when the font lacks it.
    cairo_surface_t* GetGlyph(unsigned codepoint);

private:
    EmojiRenderer();
    cairo_surface_t* Render(unsigned codepoint);

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::map<unsigned, cairo_surface_t*> glyphs;
    std::mutex lock;
};

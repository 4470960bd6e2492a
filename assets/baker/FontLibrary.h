#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <string>

enum class FontStyle { Title, Bold, Regular };

// The text fonts of the bake, opened once for all worker threads. cairo locks a face while it
// draws with it; direct FreeType calls go through GetLock().
class FontLibrary {
public:
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& Shared();

    bool IsReady() const { return ready; }
    cairo_font_face_t* GetCairoFace(FontStyle style) const;
    FT_Face GetFreeTypeFace(FontStyle style) const;
    std::mutex& GetLock() { return lock; }
    static std::string GetPath(FontStyle style);

private:
    FontLibrary();

    static constexpr int STYLE_COUNT = 3;
    FT_Library library = nullptr;
    FT_Face faces[STYLE_COUNT] = {};
    cairo_font_face_t* cairoFaces[STYLE_COUNT] = {};
    bool ready = false;
    std::mutex lock;
};

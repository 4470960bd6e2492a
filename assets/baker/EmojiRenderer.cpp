/*
 * Loads colour glyphs from one font face and caches them by code point. GetGlyph looks in the
 * cache under the lock and calls Render on a miss; a null face, left by a failed constructor,
 * makes every lookup return null.
 */
#include "EmojiRenderer.h"

#include <cstdio>
#include <cstring>

const char* EmojiRenderer::FONT_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

EmojiRenderer& EmojiRenderer::Shared() {
    // Never deleted, so the surfaces it hands out outlive all bake jobs.
    static EmojiRenderer* shared = new EmojiRenderer();
    return *shared;
}

EmojiRenderer::EmojiRenderer() {
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, FONT_PATH, 0, &face) != 0) {
        std::fprintf(stderr, "quillabee_baker: could not open the emoji font '%s'\n", FONT_PATH);
        face = nullptr;
        return;
    }
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0) {
        std::fprintf(stderr, "quillabee_baker: the emoji font has no bitmap strike\n");
        face = nullptr;
    }
}

cairo_surface_t* EmojiRenderer::GetGlyph(unsigned codepoint) {
    // Held during rendering too, because every load overwrites the face's single glyph slot.
    std::lock_guard<std::mutex> guard(lock);
    auto found = glyphs.find(codepoint);
    if (found != glyphs.end()) {
        return found->second;
    }
    cairo_surface_t* glyph = Render(codepoint);
    // A null result is cached as well, so a missing emoji is reported once per code point.
    glyphs[codepoint] = glyph;
    return glyph;
}

cairo_surface_t* EmojiRenderer::Render(unsigned codepoint) {
    if (face == nullptr) {
        return nullptr;
    }
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        std::fprintf(stderr, "quillabee_baker: no colour emoji for U+%04X\n", codepoint);
        return nullptr;
    }
    // FreeType's BGRA bitmaps are premultiplied, as cairo's ARGB32 is on a little-endian machine.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copies row by row, since FreeType's pitch and cairo's stride may differ.
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        std::memcpy(data + row * stride, bitmap.buffer + row * bitmap.pitch, bitmap.width * 4);
    }
    // Tells cairo that its pixels were changed directly.
    cairo_surface_mark_dirty(surface);
    return surface;
}

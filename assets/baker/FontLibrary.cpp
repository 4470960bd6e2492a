/*
 * Opens the text fonts once and keeps each as a FreeType face and as a cairo face made from it.
 * Both arrays are indexed by the value of FontStyle. After a failure IsReady() is false and the
 * faces that did not open stay null.
 */
#include "FontLibrary.h"

#include <cairo-ft.h>

#include <cstdio>

FontLibrary& FontLibrary::Shared() {
    // Lives to the end of the process: cairo may hold its font faces in its caches until then.
    static FontLibrary* shared = new FontLibrary();
    return *shared;
}

std::string FontLibrary::GetPath(FontStyle style) {
    switch (style) {
        case FontStyle::Title: return "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
        case FontStyle::Bold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        case FontStyle::Regular: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
    return "";
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "quillabee_baker: FreeType could not be initialised\n");
        return;
    }
    ready = true;
    // Walks the styles by number, so STYLE_COUNT must equal the number of FontStyle values.
    for (int i = 0; i < STYLE_COUNT; ++i) {
        const std::string path = GetPath(static_cast<FontStyle>(i));
        if (FT_New_Face(library, path.c_str(), 0, &faces[i]) != 0) {
            std::fprintf(stderr, "quillabee_baker: could not open font '%s'\n", path.c_str());
            // The loop goes on, so one run reports each font that is missing.
            ready = false;
            continue;
        }
        cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
    }
}

cairo_font_face_t* FontLibrary::GetCairoFace(FontStyle style) const { return cairoFaces[static_cast<int>(style)]; }

FT_Face FontLibrary::GetFreeTypeFace(FontStyle style) const { return faces[static_cast<int>(style)]; }

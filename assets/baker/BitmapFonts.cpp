/*
 * Bakes bitmap fonts: each look becomes a page picture, an XML descriptor and an encoded table of
 * the glyph figures. Add registers a catalogue entry and a job per look, and the job runs Bake.
 * Bake measures the glyphs, packs their boxes, draws them into the page, then gathers kerning and
 * writes the descriptor and table. The vector of glyphs carries the results from step to step, so
 * packing has to come after measuring and before drawing or describing. Kerning travels as a flat
 * list of first code, second code and amount.
 */
#include "BitmapFonts.h"

#include <cairo-ft.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BakeOutput.h"
#include "BundlePlan.h"
#include "Canvas.h"
#include "FontLibrary.h"
#include "gfx/KEOFontFile.h"
#include "Palette.h"
#include "Painter.h"

namespace BitmapFonts {

namespace {

struct FontLook {
    std::string id;
    FontStyle style;
    double pixelSize;
    Color fill;
    double outline;  // pixels around each glyph, 0 for none
    Color outlineColor;
    double shadow;  // drop shadow offset, 0 for none
};

// Width and height stay 0 for a glyph without ink; Pack and the drawing loop skip it by its zero
// width, while its advance is still written out.
struct Glyph {
    int code = 0;
    unsigned index = 0;  // glyph of the font, 0 when it has none
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int left = 0, top = 0;  // ink box relative to the pen on the baseline
};

constexpr int PAGE_WIDTH = 256;
constexpr int FIRST_CODE = 32;
constexpr int LAST_CODE = 255;

// Bytes 128 to 159 carry the Windows-1252 characters (the euro sign, typographic quotes, dashes)
// rather than Latin-1's invisible control codes; 0 marks a byte without a character.
unsigned CodepointOf(int code) {
    static const unsigned windows1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code == 127) {
        return 0;
    }
    if (code >= 128 && code < 160) {
        return windows1252[code - 128];
    }
    return static_cast<unsigned>(code);
}

void ApplyOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// What the descriptor says, as the game's font file holds it, so that the game need not parse it.
KEOFontFile::Contents GlyphTable(const FontLook& look, const std::vector<Glyph>& glyphs, int lineHeight,
                                 const std::vector<int>& kerning) {
    KEOFontFile::Contents table;
    table.hasLineHeight = true;
    table.lineHeight = lineHeight;
    table.hasPage = true;
    table.page = look.id + ".png";
    for (const Glyph& g : glyphs) {
        KEOFontFile::Glyph glyph;
        glyph.code = g.code;
        glyph.x = g.x;
        glyph.y = g.y;
        glyph.width = g.width;
        glyph.height = g.height;
        glyph.xOffset = g.xoffset;
        glyph.yOffset = g.yoffset;
        glyph.xAdvance = g.xadvance;
        table.glyphs.push_back(glyph);
    }
    // Each pair takes three numbers in a row; testing i + 2 keeps the unsigned index inside the
    // list, also when it is empty.
    for (size_t i = 0; i + 2 < kerning.size(); i += 3) {
        KEOFontFile::Kerning pair;
        pair.first = kerning[i];
        pair.second = kerning[i + 1];
        pair.amount = kerning[i + 2];
        table.kernings.push_back(pair);
    }
    return table;
}

// Shelf packing of the glyph boxes into a page of fixed width; returns the page's height.
int Pack(std::vector<Glyph>& glyphs) {
    // Positions start at 1 and each box leaves one free pixel after it, so neighbouring glyphs do
    // not touch and the page keeps a clear border.
    int x = 1, y = 1, shelf = 0;
    for (Glyph& g : glyphs) {
        if (g.width == 0) {
            continue;
        }
        // The extra 1 reserves the gap at the right edge: with a page of 256, a box 20 wide still
        // fits at x = 235, but at x = 236 it opens a new shelf. A box wider than 254 cannot fit on
        // any shelf.
        if (x + g.width + 1 > PAGE_WIDTH) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        g.x = x;
        g.y = y;
        x += g.width + 1;
        shelf = std::max(shelf, g.height);
    }
    return y + shelf + 1;
}

std::string Descriptor(const FontLook& look, const std::vector<Glyph>& glyphs, int lineHeight, int base, int pageHeight,
                       const std::vector<int>& kerning) {
    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n";
    char line[256];
    std::snprintf(line, sizeof line, "  <info face=\"%s\" size=\"%d\" />\n",
                  look.style == FontStyle::Regular ? "DejaVu Sans" : "DejaVu Sans Bold",
                  static_cast<int>(look.pixelSize));
    xml += line;
    std::snprintf(line, sizeof line,
                  "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"1\" />\n", lineHeight,
                  base, PAGE_WIDTH, pageHeight);
    xml += line;
    xml += "  <pages>\n    <page id=\"0\" file=\"" + look.id + ".png\" />\n  </pages>\n";
    std::snprintf(line, sizeof line, "  <chars count=\"%zu\">\n", glyphs.size());
    xml += line;
    for (const Glyph& g : glyphs) {
        std::snprintf(line, sizeof line,
                      "    <char id=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"%d\" "
                      "yoffset=\"%d\" xadvance=\"%d\" page=\"0\" />\n",
                      g.code, g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
        xml += line;
    }
    xml += "  </chars>\n";
    std::snprintf(line, sizeof line, "  <kernings count=\"%zu\">\n", kerning.size() / 3);
    xml += line;
    for (size_t i = 0; i + 2 < kerning.size(); i += 3) {
        std::snprintf(line, sizeof line, "    <kerning first=\"%d\" second=\"%d\" amount=\"%d\" />\n", kerning[i],
                      kerning[i + 1], kerning[i + 2]);
        xml += line;
    }
    xml += "  </kernings>\n</font>\n";
    return xml;
}

// Kerning pairs in whole pixels, read with a FreeType face of the job's own (cairo holds the
// shared one while other threads draw).
std::vector<int> KerningPairs(const FontLook& look, const std::vector<Glyph>& glyphs) {
    std::vector<int> pairs;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return pairs;
    }
    if (FT_New_Face(library, FontLibrary::GetPath(look.style).c_str(), 0, &face) == 0) {
        // Unscaled kerning comes in the font's design units, so no pixel size has to be set on
        // this face. With 2048 units per em and 11 pixels, -150 units give -0.81 and round to -1,
        // while -90 give -0.48 and the pair is dropped.
        const double scale = look.pixelSize / face->units_per_EM;
        for (const Glyph& first : glyphs) {
            for (const Glyph& second : glyphs) {
                if (first.index == 0 || second.index == 0 || !FT_HAS_KERNING(face)) {
                    continue;
                }
                FT_Vector delta;
                if (FT_Get_Kerning(face, first.index, second.index, FT_KERNING_UNSCALED, &delta) != 0) {
                    continue;
                }
                const int amount = static_cast<int>(std::lround(delta.x * scale));
                if (amount != 0) {
                    pairs.push_back(first.code);
                    pairs.push_back(second.code);
                    pairs.push_back(amount);
                }
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return pairs;
}

void DrawGlyph(cairo_t* cr, const FontLook& look, const Glyph& g) {
    // Shifts the pen so that the padded box starts exactly at its packed place: with x = 1 and
    // left = -2 the pen stands at 3.
    const double penX = g.x - g.left;
    const double penY = g.y - g.top;
    cairo_glyph_t glyph{g.index, penX, penY};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow comes first so that the glyph covers it. It gets the outline's stroke as well, so
    // its shape is as wide as the outlined glyph above it.
    if (look.shadow > 0) {
        cairo_glyph_t shadow{g.index, penX + look.shadow, penY + look.shadow};
        cairo_new_path(cr);
        cairo_glyph_path(cr, &shadow, 1);
        if (look.outline > 0) {
            cairo_set_line_width(cr, look.outline * 2);
            Painter::SetColor(cr, Palette::SHADOW.WithAlpha(0.5));
            cairo_stroke_preserve(cr);
        }
        Painter::SetColor(cr, Palette::SHADOW.WithAlpha(0.5));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_glyph_path(cr, &glyph, 1);
    if (look.outline > 0) {
        // A stroke is centred on the contour, so the pen is twice the outline. The fill that
        // follows is painted over the inner half: a pen of 3.2 leaves 1.6 pixels outside the
        // glyph.
        cairo_set_line_width(cr, look.outline * 2);
        Painter::SetColor(cr, look.outlineColor);
        cairo_stroke_preserve(cr);
    }
    Painter::SetColor(cr, look.fill);
    cairo_fill(cr);
}

void Bake(const FontLook& look, BakeOutput& out) {
    // Metrics come from a scratch context with the same font settings as the page.
    Canvas scratch(4, 4, false);
    cairo_t* cr = scratch.GetContext();
    cairo_set_font_face(cr, FontLibrary::Shared().GetCairoFace(look.style));
    cairo_set_font_size(cr, look.pixelSize);
    ApplyOptions(cr);
    cairo_font_extents_t fontExtents;
    cairo_font_extents(cr, &fontExtents);
    // Room on each side for outline and shadow plus a spare pixel: 0.8 without a shadow gives 1 +
    // 1 = 2, while 1.6 with a shadow of 1 gives 3 + 1 = 4.
    const int pad = static_cast<int>(std::ceil(look.outline + look.shadow)) + 1;
    const int base = static_cast<int>(std::lround(fontExtents.ascent)) + pad / 2;
    const int lineHeight = static_cast<int>(std::ceil(fontExtents.ascent + fontExtents.descent)) + pad;

    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    // The locked face serves the character lookup alone. No cairo call may come before the unlock,
    // because cairo may want the lock of the same face itself.
    FT_Face face = cairo_ft_scaled_font_lock_face(scaled);
    std::vector<Glyph> glyphs;
    for (int code = FIRST_CODE; code <= LAST_CODE; ++code) {
        Glyph g;
        g.code = code;
        const unsigned codepoint = CodepointOf(code);
        g.index = codepoint == 0 || face == nullptr ? 0 : FT_Get_Char_Index(face, codepoint);
        glyphs.push_back(g);
    }
    cairo_ft_scaled_font_unlock_face(scaled);

    // The list was filled in code order from 32, so entry 0 is the space; its advance is used for
    // codes without a glyph.
    cairo_glyph_t space{glyphs[0].index, 0, 0};
    cairo_text_extents_t spaceExtents;
    cairo_scaled_font_glyph_extents(scaled, &space, 1, &spaceExtents);
    for (Glyph& g : glyphs) {
        if (g.index == 0) {  // a byte without a character still moves the pen like a space
            g.xadvance = static_cast<int>(std::lround(spaceExtents.x_advance));
            g.index = 0;
            continue;
        }
        cairo_glyph_t glyph{g.index, 0, 0};
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(scaled, &glyph, 1, &extents);
        g.xadvance = static_cast<int>(std::lround(extents.x_advance));
        if (extents.width <= 0 || extents.height <= 0) {
            continue;
        }
        // Left and top round down, right and bottom round up, so partly covered pixels stay
        // inside. With a bearing of 0.6, a width of 6.1 and a padding of 2, left is -2, right is 9
        // and the box is 11 wide.
        g.left = static_cast<int>(std::floor(extents.x_bearing)) - pad;
        g.top = static_cast<int>(std::floor(extents.y_bearing)) - pad;
        const int right = static_cast<int>(std::ceil(extents.x_bearing + extents.width)) + pad;
        const int bottom = static_cast<int>(std::ceil(extents.y_bearing + extents.height)) + pad;
        g.width = right - g.left;
        g.height = bottom - g.top;
        g.xoffset = g.left;
        // Top is measured from the baseline and is negative above it; adding base turns it into a
        // distance from the top of the line, so base 12 and top -10 give 2.
        g.yoffset = base + g.top;
    }

    const int pageHeight = Pack(glyphs);
    Canvas page(PAGE_WIDTH, pageHeight, false);
    cairo_t* pc = page.GetContext();
    // Face, size and options must equal those of the scratch context, or the drawn ink would no
    // longer fit the measured boxes.
    cairo_set_font_face(pc, FontLibrary::Shared().GetCairoFace(look.style));
    cairo_set_font_size(pc, look.pixelSize);
    ApplyOptions(pc);
    for (const Glyph& g : glyphs) {
        if (g.width > 0) {
            DrawGlyph(pc, look, g);
        }
    }
    out.Write(look.id + ".png", page.EncodePng());
    const std::vector<int> kerning = KerningPairs(look, glyphs);
    const std::string descriptor = Descriptor(look, glyphs, lineHeight, base, pageHeight, kerning);
    out.Write(look.id + ".xml", descriptor);
    out.Write(KEOFontFile::NameFor(look.id + ".xml"),
              KEOFontFile::Encode(GlyphTable(look, glyphs, lineHeight, kerning), descriptor));
}

}  // namespace

void Add(BundlePlan& plan) {
    const FontLook looks[] = {
        // Body texts, figures on panels: dark cocoa ink with a light rim so it also reads on the
        // darker banners.
        {"default_font", FontStyle::Bold, 11, Palette::INK, 0.8, Palette::WHITE.WithAlpha(0.55), 0},
        // Titles, buttons and counters: white with a cocoa outline and a soft drop shadow.
        {"game_font", FontStyle::Bold, 15, Palette::WHITE, 1.6, Palette::INK, 1},
    };
    for (const FontLook& look : looks) {
        CatalogueEntry entry;
        entry.kind = ResourceKind::Font;
        entry.id = look.id;
        entry.filename = look.id + ".xml";
        plan.AddEntry(entry);
        // The look is copied into the job, because the array ends with Add. The job writes the
        // file that the entry above names, so both build the name from the same id.
        plan.AddJob(look.id, [look](BakeOutput& out) { Bake(look, out); });
    }
}

}  // namespace BitmapFonts

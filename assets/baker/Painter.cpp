/*
 * Draws the shared building blocks of the artwork with cairo: panels, buttons, text, emoji and
 * small symbols. The path helpers only append an outline, and the caller fills or strokes it; the
 * other shapes paint straight away in the caller's coordinates. Text and TextWidth go through
 * SelectFont, so that what is measured matches what is drawn, and the emoji functions fetch a
 * bitmap from the shared renderer and scale it. Several painters leave their colour and line width
 * set on the context, so a caller should set its own before drawing on. Most also expect no
 * pending path, since a leftover one would be painted along with theirs.
 */
#include "Painter.h"

#include <cmath>
#include <cstdint>

#include "EmojiRenderer.h"

namespace Painter {

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double EMOJI_CELL = 128.0;  // the strike's em box, in pixels of the bitmap

// Grey antialiasing avoids the coloured edges of subpixel rendering, which would be baked into a
// picture. With hinting off, glyph shapes and advances are not rounded to pixels, so text keeps
// its proportions at different sizes.
void ApplyFontOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void SelectFont(cairo_t* cr, FontStyle style, double size) {
    cairo_set_font_face(cr, FontLibrary::Shared().GetCairoFace(style));
    cairo_set_font_size(cr, size);
    ApplyFontOptions(cr);
}
}  // namespace

void SetColor(cairo_t* cr, const Color& color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side, or the corners would overlap: a 20x10 box asked
    // for radius 9 gets 5 and becomes a pill.
    const double r = std::min(radius, std::min(w, h) / 2);
    // Without a new subpath, cairo would draw a line from the current point to the first arc. The
    // straight sides need no calls, as each arc is joined to the end of the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// Builds a blur from stacked rounded boxes, drawn from the largest to the smallest. A spread of 4
// gives 8 layers growing the box by 4 down to 0.5. The layers are moved down by 0.6 of the spread,
// so the shadow shows more below the box than above it.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread) {
    const int steps = std::max(1, static_cast<int>(spread * 2));
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        // Outer layers are fainter. With 8 layers the outermost gets 0.025 of the palette shadow's
        // alpha and the innermost 0.2; the eight together add up to 0.9 of it.
        const double alpha = Palette::SHADOW.a * 1.6 / steps * (1.0 - (i - 1.0) / steps);
        RoundedRectPath(cr, x - grow, y - grow + spread * 0.6, w + 2 * grow, h + 2 * grow, radius + grow);
        SetColor(cr, Palette::SHADOW.WithAlpha(alpha));
        cairo_fill(cr);
    }
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Color& top, const Color& bottom,
           const Color& border, double inset) {
    // The inset makes room for the shadow and is uneven because the shadow hangs down: an inset of
    // 10 leaves 10 at the sides, 6 above and 12 below. With an inset of 0 the panel fills the box
    // and has no shadow.
    const double px = x + inset;
    const double py = y + inset * 0.6;
    const double pw = w - 2 * inset;
    const double ph = h - inset * 1.8;
    if (inset > 0) {
        SoftShadow(cr, px, py, pw, ph, radius, inset);
    }
    RoundedRectPath(cr, px, py, pw, ph, radius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, py, 0, py + ph);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // The border is a fourteenth of the shorter side, kept between 1.5 and 3: a side of 28 gives
    // 2, and from 42 up it stays at 3.
    const double borderWidth = std::max(1.5, std::min(3.0, std::min(w, h) / 14));
    cairo_set_line_width(cr, borderWidth);
    SetColor(cr, border);
    cairo_stroke(cr);
    // A thin light line inside the border gives the frame its rounded, polished edge.
    RoundedRectPath(cr, px + borderWidth, py + borderWidth, pw - 2 * borderWidth, ph - 2 * borderWidth,
                    std::max(0.0, radius - borderWidth));
    cairo_set_line_width(cr, 1);
    SetColor(cr, Palette::WHITE.WithAlpha(0.55));
    cairo_stroke(cr);
}

// Disabled discards the given colours, so disabled buttons look alike whatever their kind; a look
// that is neither disabled nor pressed passes the colours through.
ButtonColors Tint(ButtonColors colors, ButtonLook look) {
    if (look == ButtonLook::Disabled) {
        return ButtonColors{Palette::GREY, Palette::GREY_DARK};
    }
    if (look == ButtonLook::Pressed) {
        return ButtonColors{colors.face.Darker(0.08), colors.edge.Darker(0.1)};
    }
    return colors;
}

void Button(cairo_t* cr, double x, double y, double w, double h, double radius, ButtonColors colors, ButtonLook look,
            double depth) {
    const ButtonColors c = Tint(colors, look);
    const double sink = look == ButtonLook::Pressed ? depth * 0.7 : 0;
    // The face gives up depth so that the side can show below it. With h 40 and depth 4 the face
    // is 35 high and spans 0.5 to 35.5, while the side reaches 39.5. Pressed, the face sinks by
    // 2.8 to end at 38.3, and the side stays put, so the button keeps its outer size.
    const double faceH = h - depth - 1;
    // The side of the button, under the face.
    RoundedRectPath(cr, x + 0.5, y + depth + 0.5, w - 1, faceH, radius);
    SetColor(cr, c.edge.Darker(0.25));
    cairo_fill(cr);
    // The face with a glossy top half.
    const double fy = y + 0.5 + sink;
    RoundedRectPath(cr, x + 0.5, fy, w - 1, faceH, radius);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, fy, 0, fy + faceH);
    const Color top = c.face.Lighter(0.25);
    const Color bottom = c.edge;
    // The stops are fully opaque whatever alpha the colours carry, which keeps the darker side
    // from showing through the face.
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(fill, 0.55, c.face.r, c.face.g, c.face.b, 1);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, c.edge.Darker(0.35));
    cairo_stroke(cr);
    // The gloss follows fy, so it sinks with a pressed face.
    RoundedRectPath(cr, x + 3, fy + 2.5, w - 6, faceH * 0.42, std::max(1.0, radius - 2));
    SetColor(cr, Palette::WHITE.WithAlpha(look == ButtonLook::Disabled ? 0.18 : 0.3));
    cairo_fill(cr);
}

// Returns the advance, not the inked width, so trailing spaces count. The save and restore pair
// gives the caller its own font back.
double TextWidth(cairo_t* cr, const std::string& text, FontStyle style, double size) {
    cairo_save(cr);
    SelectFont(cr, style, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    return extents.x_advance;
}

// Here y is the baseline, while x is the left edge, the middle or the right edge depending on
// align. The outline is not part of the measured width, so it sticks out past the aligned edge.
void Text(cairo_t* cr, const std::string& text, FontStyle style, double size, double x, double y, TextAlign align,
          const Color& fill, double outline, const Color& outlineColor) {
    const double width = TextWidth(cr, text, style, size);
    double left = x;
    if (align == TextAlign::Centre) {
        left = x - width / 2;
    } else if (align == TextAlign::Right) {
        left = x - width;
    }
    cairo_save(cr);
    SelectFont(cr, style, size);
    cairo_move_to(cr, left, y);
    // The text becomes a path rather than being shown directly, so that the same shape can be both
    // outlined and filled.
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        // Round joins keep sharp glyph corners from growing long spikes in the outline.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on its path and the fill then covers the inner half, so the width is
        // doubled to leave the full outline visible outside.
        cairo_set_line_width(cr, outline * 2);
        SetColor(cr, outlineColor);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// Here size stands for the 128-pixel em box, not the bitmap. A 136x128 bitmap at size 32 is scaled
// by 0.25 and covers 34x32, centred on cx, cy.
void PaintGlyph(cairo_t* cr, cairo_surface_t* glyph, double cx, double cy, double size, double alpha) {
    const double scale = size / EMOJI_CELL;
    const double gw = cairo_image_surface_get_width(glyph);
    const double gh = cairo_image_surface_get_height(glyph);
    cairo_save(cr);
    cairo_translate(cr, cx - gw * scale / 2, cy - gh * scale / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, glyph, 0, 0);
    // A box filter: the sharper filters ring below zero and above full coverage at the glyph's
    // outline, which leaves colour without coverage (a green or purple fringe once the picture is
    // stored with straight alpha).
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}
}  // namespace

// A codepoint for which the renderer returns null draws nothing and reports nothing; the two
// variants below do the same. None of the three releases the glyph surface.
void Emoji(cairo_t* cr, unsigned codepoint, double cx, double cy, double size, double alpha) {
    cairo_surface_t* glyph = EmojiRenderer::Shared().GetGlyph(codepoint);
    if (glyph != nullptr) {
        PaintGlyph(cr, glyph, cx, cy, size, alpha);
    }
}

void EmojiGrey(cairo_t* cr, unsigned codepoint, double cx, double cy, double size, double alpha) {
    cairo_surface_t* glyph = EmojiRenderer::Shared().GetGlyph(codepoint);
    if (glyph == nullptr) {
        return;
    }
    // The scratch picture leaves a margin for bitmaps wider than the em box: size 24 gives 27 + 2
    // = 29 pixels a side. It has one pixel per unit, so a context that is scaled up will enlarge
    // it rather than redraw it sharper.
    const int side = static_cast<int>(std::ceil(size * 1.1)) + 2;
    cairo_surface_t* grey = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* g = cairo_create(grey);
    // The glyph is copied before it is changed, because Desaturate works in place and would
    // otherwise grey the renderer's own surface.
    PaintGlyph(g, glyph, side / 2.0, side / 2.0, size, 1.0);
    cairo_destroy(g);
    // Full removal of colour, then a quarter of the way to white.
    Desaturate(grey, 1.0, 0.25);
    cairo_save(cr);
    cairo_set_source_surface(cr, grey, cx - side / 2.0, cy - side / 2.0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(grey);
}

void EmojiSilhouette(cairo_t* cr, unsigned codepoint, double cx, double cy, double size, const Color& color) {
    cairo_surface_t* glyph = EmojiRenderer::Shared().GetGlyph(codepoint);
    if (glyph == nullptr) {
        return;
    }
    const double scale = size / EMOJI_CELL;
    const double gw = cairo_image_surface_get_width(glyph);
    const double gh = cairo_image_surface_get_height(glyph);
    cairo_save(cr);
    SetColor(cr, color);
    cairo_translate(cr, cx - gw * scale / 2, cy - gh * scale / 2);
    cairo_scale(cr, scale, scale);
    // The mask uses just the glyph's alpha and ignores its colours, so the shape comes out in the
    // one given colour, with soft edges kept.
    cairo_mask_surface(cr, glyph, 0, 0);
    cairo_restore(cr);
}

// Changes the pixels in place: amount moves the colours towards their grey value and lighten then
// moves them towards white, both from 0 to 1. The surface must be an ARGB32 image, as the code
// reads 32-bit premultiplied pixels.
void Desaturate(cairo_surface_t* surface, double amount, double lighten) {
    // Cairo must finish pending drawing before the pixels are touched directly, and must be told
    // afterwards that they changed, which is what the mark_dirty call at the end is for.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, since cairo may pad them beyond width * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) & 0xFF;
            double r = (p >> 16) & 0xFF;
            double g = (p >> 8) & 0xFF;
            double b = p & 0xFF;
            // The weights add up to 1, so the grey of a premultiplied pixel stays within its
            // alpha. An opaque 200, 100, 50 gives 60 + 59 + 5.5 = 124.5; with amount 1 and lighten
            // 0.25 it ends at 157.125, stored as 157. A fully transparent pixel stays zero.
            const double l = 0.3 * r + 0.59 * g + 0.11 * b;
            r += (l - r) * amount;
            g += (l - g) * amount;
            b += (l - b) * amount;
            r += (a - r) * lighten;  // premultiplied white is the alpha itself
            g += (a - g) * lighten;
            b += (a - b) * lighten;
            auto channel = [](double v) {
                return static_cast<std::uint32_t>(std::lround(std::max(0.0, std::min(255.0, v))));
            };
            row[x] = (channel(a) << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Places points * 2 corners at equal angles, alternating between the two radii and starting
// straight up. Five points give a corner every 36 degrees. The first line_to acts as a move,
// because the new subpath has no current point yet.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -PI / 2 + i * PI / points;
        const double radius = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + std::cos(angle) * radius, cy + std::sin(angle) * radius);
    }
    cairo_close_path(cr);
}

// Two mirrored curves run from the tip to the notch and back. At size 10 the tip lies 4.75 below
// cy and the notch 2.25 above it.
void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void Coin(cairo_t* cr, double cx, double cy, double radius) {
    // A darker disc, lowered by 0.12 of the radius, shows under the face as the coin's thickness.
    cairo_arc(cr, cx, cy + radius * 0.12, radius, 0, 2 * PI);
    SetColor(cr, Palette::GOLD_DARK.Darker(0.2));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
    // The gradient's inner circle lies up and to the left of the centre, which puts the shine
    // there.
    cairo_pattern_t* fill =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(fill, 0.6, Palette::GOLD.r, Palette::GOLD.g, Palette::GOLD.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, Palette::GOLD_DARK.r, Palette::GOLD_DARK.g, Palette::GOLD_DARK.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.1));
    SetColor(cr, Palette::GOLD_DARK.Darker(0.25));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, radius * 0.68, 0, 2 * PI);
    cairo_set_line_width(cr, std::max(0.8, radius * 0.08));
    SetColor(cr, Palette::GOLD_DARK.WithAlpha(0.7));
    cairo_stroke(cr);
    StarPath(cr, cx, cy, radius * 0.45, radius * 0.2);
    SetColor(cr, Color::Hex(0xFFF3B0));
    cairo_fill(cr);
}

// Both symbols are line drawings that fit around cx, cy within size; the circle is moved off
// centre to balance the arrow or the cross.
void GenderSymbol(cairo_t* cr, double cx, double cy, double size, bool male, const Color& color, double lineWidth) {
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double r = size * 0.26;
    if (male) {
        const double ox = cx - size * 0.1;
        const double oy = cy + size * 0.1;
        cairo_arc(cr, ox, oy, r, 0, 2 * PI);
        cairo_stroke(cr);
        // 0.7071 is the cosine of 45 degrees, so the shaft starts on the circle's edge. The
        // circle's centre and the tip lie on one diagonal through cx, cy, which makes the shaft
        // point straight away from the circle.
        const double d = r * 0.7071;
        const double tipX = cx + size * 0.36;
        const double tipY = cy - size * 0.36;
        cairo_move_to(cr, ox + d, oy - d);
        cairo_line_to(cr, tipX, tipY);
        cairo_move_to(cr, tipX - size * 0.24, tipY);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, tipX, tipY + size * 0.24);
        cairo_stroke(cr);
    } else {
        // At size 10 the circle has radius 2.6 and ends 1.4 below cy; the stem goes on from there
        // to 4.4, with the crossbar at 2.8.
        const double oy = cy - size * 0.12;
        cairo_arc(cr, cx, oy, r, 0, 2 * PI);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, oy + r);
        cairo_line_to(cr, cx, cy + size * 0.44);
        cairo_move_to(cr, cx - size * 0.17, cy + size * 0.28);
        cairo_line_to(cr, cx + size * 0.17, cy + size * 0.28);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void GenderBadge(cairo_t* cr, double cx, double cy, double radius, bool male) {
    cairo_arc(cr, cx, cy + radius * 0.1, radius, 0, 2 * PI);
    SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
    SetColor(cr, male ? Palette::MALE : Palette::FEMALE);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.18));
    SetColor(cr, Palette::WHITE);
    cairo_stroke(cr);
    // The symbol's size is 1.3 radii, well under the disc's diameter, so it stays clear of the
    // white rim. The floors on both line widths keep them visible on tiny badges: at radius 5 the
    // symbol's line is 1.2 instead of 1.1.
    GenderSymbol(cr, cx, cy, radius * 1.3, male, Palette::WHITE, std::max(1.2, radius * 0.22));
}

void Arrow(cairo_t* cr, double cx, double cy, double size, bool pointsRight, const Color& fill) {
    // Multiplying the x offsets by dir mirrors the arrow about cx, so one list of corners serves
    // both directions.
    const double dir = pointsRight ? 1 : -1;
    const double h = size / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + dir * h, cy);
    cairo_line_to(cr, cx + dir * 0.05 * size, cy - h * 0.9);
    cairo_line_to(cr, cx + dir * 0.05 * size, cy - h * 0.38);
    cairo_line_to(cr, cx - dir * h, cy - h * 0.38);
    cairo_line_to(cr, cx - dir * h, cy + h * 0.38);
    cairo_line_to(cr, cx + dir * 0.05 * size, cy + h * 0.38);
    cairo_line_to(cr, cx + dir * 0.05 * size, cy + h * 0.9);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(2.0, size * 0.12));
    SetColor(cr, Palette::INK.WithAlpha(0.55));
    // The dark outline is stroked before the fill, which covers its inner half: at size 40 the
    // stroke is 4.8 wide and 2.4 of it shows.
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Cross(cairo_t* cr, double cx, double cy, double size, const Color& color, double lineWidth) {
    const double h = size / 2;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, lineWidth);
    SetColor(cr, color);
    cairo_move_to(cr, cx - h, cy - h);
    cairo_line_to(cr, cx + h, cy + h);
    cairo_move_to(cr, cx + h, cy - h);
    cairo_line_to(cr, cx - h, cy + h);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CheckMark(cairo_t* cr, double cx, double cy, double size, const Color& color, double lineWidth) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - size * 0.42, cy + size * 0.02);
    cairo_line_to(cr, cx - size * 0.12, cy + size * 0.32);
    cairo_line_to(cr, cx + size * 0.45, cy - size * 0.36);
    // The dark stroke is 2 wider than the coloured one over it, giving a border of 1 on each side
    // that keeps the mark readable on pale ground.
    cairo_set_line_width(cr, lineWidth + 2);
    SetColor(cr, Palette::INK.WithAlpha(0.6));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, lineWidth);
    SetColor(cr, color);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double size, const Color& color) {
    const double s = size / 2;
    // Each puff is an x offset, a y offset and a radius, in halves of size. At size 100 the second
    // one is centred 6 above cy with radius 27.5.
    const double puffs[][3] = {
        {-0.5, 0.15, 0.42}, {0.0, -0.12, 0.55}, {0.5, 0.12, 0.45}, {-0.2, 0.3, 0.4}, {0.25, 0.32, 0.4}};
    cairo_new_path(cr);
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * PI);
    }
    // The winding rule joins the overlapping circles into one shape, and filling them together
    // keeps a translucent colour even where they overlap. The rule stays set on the context
    // afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, color);
    cairo_fill(cr);
}

// The point x, y is the centre of the note's head, not of the whole sign; the stem rises 0.8 of
// the size above it. At size 20 the head is 8.8 wide and 6.6 high.
void MusicNote(cairo_t* cr, double x, double y, double size, const Color& color) {
    cairo_save(cr);
    SetColor(cr, color);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.75);
    cairo_arc(cr, 0, 0, size * 0.22, 0, 2 * PI);
    // The squash is undone before painting, since it is meant for the head alone and would also
    // flatten the stem and its pen.
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, size * 0.09));
    cairo_move_to(cr, x + size * 0.2, y);
    cairo_line_to(cr, x + size * 0.2, y - size * 0.8);
    cairo_curve_to(cr, x + size * 0.4, y - size * 0.6, x + size * 0.55, y - size * 0.55, x + size * 0.5,
                   y - size * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace Painter

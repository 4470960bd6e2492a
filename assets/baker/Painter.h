#pragma once

#include <cairo.h>

#include <string>

#include "FontLibrary.h"
#include "Palette.h"

enum class ButtonLook { Normal, Pressed, Disabled };
enum class TextAlign { Left, Centre, Right };

// A candy button: a lighter and a darker shade of one colour.
struct ButtonColors {
    Color face;
    Color edge;
};

// The drawing vocabulary shared by every picture of the bundle, so that all screens speak the
// same look: rounded wooden-framed panels with a soft shadow, raised buttons, outlined text.
namespace Painter {

void SetColor(cairo_t* cr, const Color& color);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread);

// A cream panel with a wooden border and a soft shadow; the shadow takes `inset` pixels of the
// given rectangle on each side (more at the bottom).
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Color& top = Palette::CREAM,
           const Color& bottom = Palette::CREAM_SHADE, const Color& border = Palette::WOOD, double inset = 3);

// A raised button filling the rectangle: `depth` pixels of its height show its side below the
// face; pressed, the face sinks onto the side; disabled, it turns grey.
void Button(cairo_t* cr, double x, double y, double w, double h, double radius, ButtonColors colors, ButtonLook look,
            double depth = 5);
ButtonColors Tint(ButtonColors colors, ButtonLook look);

namespace Buttons {
constexpr ButtonColors ORANGE{Palette::ORANGE, Palette::ORANGE_DARK};
constexpr ButtonColors GREEN{Palette::GREEN, Palette::GREEN_DARK};
constexpr ButtonColors BLUE{Palette::BLUE, Palette::BLUE_DARK};
constexpr ButtonColors RED{Palette::RED, Palette::RED_DARK};
constexpr ButtonColors CREAM{Palette::CREAM, Palette::WOOD};
}  // namespace Buttons

// UTF-8 text with its baseline at y, aligned on x; an outline of `outline` pixels when above 0.
void Text(cairo_t* cr, const std::string& text, FontStyle style, double size, double x, double y, TextAlign align,
          const Color& fill, double outline = 0, const Color& outlineColor = Palette::INK);
double TextWidth(cairo_t* cr, const std::string& text, FontStyle style, double size);

// A colour emoji centred on (cx, cy), `size` pixels high.
void Emoji(cairo_t* cr, unsigned codepoint, double cx, double cy, double size, double alpha = 1.0);
// The same emoji drained of colour (locked or unavailable things).
void EmojiGrey(cairo_t* cr, unsigned codepoint, double cx, double cy, double size, double alpha = 1.0);
// A shadow of the emoji's shape, for a figure floating above the ground.
void EmojiSilhouette(cairo_t* cr, unsigned codepoint, double cx, double cy, double size, const Color& color);

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
void HeartPath(cairo_t* cr, double cx, double cy, double size);
void Coin(cairo_t* cr, double cx, double cy, double radius);
// A round badge with the male or female mark, as on the pads.
void GenderBadge(cairo_t* cr, double cx, double cy, double radius, bool male);
void GenderSymbol(cairo_t* cr, double cx, double cy, double size, bool male, const Color& color, double lineWidth);
void Arrow(cairo_t* cr, double cx, double cy, double size, bool pointsRight, const Color& fill);
void Cross(cairo_t* cr, double cx, double cy, double size, const Color& color, double lineWidth);
void CheckMark(cairo_t* cr, double cx, double cy, double size, const Color& color, double lineWidth);
void Cloud(cairo_t* cr, double cx, double cy, double size, const Color& color);
void MusicNote(cairo_t* cr, double x, double y, double size, const Color& color);

// Pixels drained to grey, for the disabled look of a finished picture.
void Desaturate(cairo_surface_t* surface, double amount, double lighten);

}  // namespace Painter

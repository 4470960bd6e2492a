/*
 * Holds the colour value type of the drawing code and the named colours built from it. Hex turns a
 * packed number into channels at compile time, and the shading helpers all go through Mix,
 * returning a new colour and leaving the original as it was.
 */
#pragma once

#include <algorithm>

// One colour, channels 0..1, not premultiplied.
struct Color {
    double r, g, b, a;

    // Red sits in the top byte, so 0xFFA534 gives 255, 165 and 52, or about 1.0, 0.647 and 0.204.
    // Bits above the lowest 24 are masked off.
    static constexpr Color Hex(unsigned rgb, double alpha = 1.0) {
        return Color{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    Color WithAlpha(double alpha) const { return Color{r, g, b, alpha}; }
    // t is not clamped: 0 gives this colour, 1 the other, and values beyond can leave the 0..1
    // range.
    Color Mix(const Color& other, double t) const {
        return Color{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // The white target carries this colour's own alpha, so only the shade moves.
    Color Lighter(double t) const { return Mix(Color{1, 1, 1, a}, t); }
    Color Darker(double t) const { return Mix(Color{0, 0, 0, a}, t); }
};

// The one palette of the whole game: warm cream panels framed in wood, fresh greens and sky
// blues, candy-coloured buttons and dark cocoa ink.
namespace Palette {
constexpr Color INK = Color::Hex(0x4A2E1B);
constexpr Color CREAM = Color::Hex(0xFFF6DF);
constexpr Color CREAM_SHADE = Color::Hex(0xF4DFAE);
constexpr Color WOOD = Color::Hex(0x9B6335);
constexpr Color WOOD_DARK = Color::Hex(0x6E4322);
constexpr Color ORANGE = Color::Hex(0xFFA534);
constexpr Color ORANGE_DARK = Color::Hex(0xE06A10);
constexpr Color GREEN = Color::Hex(0x86D050);
constexpr Color GREEN_DARK = Color::Hex(0x4C9A2A);
constexpr Color BLUE = Color::Hex(0x62C0F4);
constexpr Color BLUE_DARK = Color::Hex(0x2B7FC8);
constexpr Color RED = Color::Hex(0xF0604C);
constexpr Color RED_DARK = Color::Hex(0xB8382A);
constexpr Color GREY = Color::Hex(0xC4BCB0);
constexpr Color GREY_DARK = Color::Hex(0x8C8478);
constexpr Color SKY_TOP = Color::Hex(0x7CCBFA);
constexpr Color SKY_BOTTOM = Color::Hex(0xD6F0FF);
constexpr Color GRASS = Color::Hex(0x9CD868);
constexpr Color GRASS_DARK = Color::Hex(0x6CB040);
constexpr Color SAND = Color::Hex(0xEED8A0);
constexpr Color DIRT = Color::Hex(0xCFA66A);
constexpr Color MALE = Color::Hex(0x3E8EF0);
constexpr Color FEMALE = Color::Hex(0xF2609E);
constexpr Color GOLD = Color::Hex(0xFFCB2F);
constexpr Color GOLD_DARK = Color::Hex(0xC98A10);
constexpr Color SILVER = Color::Hex(0xD8DDE4);
constexpr Color BRONZE = Color::Hex(0xD98C4A);
constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color SHADOW = Color::Hex(0x2A1A0C, 0.35);
}  // namespace Palette

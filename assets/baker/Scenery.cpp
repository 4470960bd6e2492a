#include "Scenery.h"

#include <cmath>

#include "Painter.h"
#include "Fauna.h"

namespace Scenery {

namespace {

const double LOADING_BAND_X = 166;
const double LOADING_BAND_Y = 254;
const double LOADING_BAND_WIDTH = 148;
const double LOADING_BAND_HEIGHT = 32;

}  // namespace

void Sky(cairo_t* cr, double width, double height) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, Palette::SKY_TOP.r, Palette::SKY_TOP.g, Palette::SKY_TOP.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, Palette::SKY_BOTTOM.r, Palette::SKY_BOTTOM.g, Palette::SKY_BOTTOM.b);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void Hill(cairo_t* cr, double width, double height, double crest, double amplitude, double phase, double wavelength,
          bool dark) {
    cairo_move_to(cr, 0, height);
    for (double x = 0; x <= width; x += 4) {
        cairo_line_to(cr, x, crest + amplitude * std::sin(phase + x / wavelength * 6.2832));
    }
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    const Color top = dark ? Palette::GRASS_DARK : Palette::GRASS;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, crest - amplitude, 0, height);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.Lighter(0.15).r, top.Lighter(0.15).g, top.Lighter(0.15).b);
    cairo_pattern_add_color_stop_rgb(fill, 1, top.Darker(0.12).r, top.Darker(0.12).g, top.Darker(0.12).b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void StartScreen(cairo_t* cr) {
    Sky(cr, 480, 320);
    // sun with soft rays
    cairo_arc(cr, 410, 52, 46, 0, 6.2832);
    Painter::SetColor(cr, Color::Hex(0xFFF3B0, 0.45));
    cairo_fill(cr);
    cairo_arc(cr, 410, 52, 30, 0, 6.2832);
    Painter::SetColor(cr, Color::Hex(0xFFE066));
    cairo_fill(cr);
    Painter::Cloud(cr, 90, 48, 70, Palette::WHITE.WithAlpha(0.9));
    Painter::Cloud(cr, 250, 30, 50, Palette::WHITE.WithAlpha(0.8));
    Painter::Cloud(cr, 350, 95, 40, Palette::WHITE.WithAlpha(0.7));
    Hill(cr, 480, 320, 170, 14, 0.4, 420, true);
    Hill(cr, 480, 320, 205, 10, 2.1, 300, false);
    // trees on the far hill
    const double trees[][3] = {{30, 168, 40}, {70, 176, 30}, {440, 160, 42}, {205, 170, 28}};
    for (const auto& tree : trees) {
        Painter::Emoji(cr, 0x1F333, tree[0], tree[1], tree[2]);
    }
    Painter::Emoji(cr, 0x1F334, 470, 190, 46);
    // the wooden fence of the zoo
    for (double x = -6; x < 486; x += 24) {
        Painter::RoundedRectPath(cr, x, 226, 7, 34, 2);
        Painter::SetColor(cr, Palette::WOOD);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 233, 480, 5);
    cairo_rectangle(cr, 0, 247, 480, 5);
    Painter::SetColor(cr, Palette::WOOD_DARK);
    cairo_fill(cr);
    // meadow in front
    cairo_rectangle(cr, 0, 258, 480, 62);
    Painter::SetColor(cr, Palette::GRASS);
    cairo_fill(cr);
    const auto& animals = Species::Animals();
    // The animals leave the middle of the meadow free for the loading screen's band; those under
    // it are small enough to stand below it.
    const double spots[][3] = {{48, 268, 40},  {112, 290, 36}, {178, 305, 24}, {240, 306, 24},
                               {302, 305, 24}, {368, 290, 36}, {435, 268, 40}, {16, 303, 26}};
    for (size_t i = 0; i < animals.size(); ++i) {
        cairo_save(cr);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, spots[i][0], (spots[i][1] + spots[i][2] * 0.42) / 0.3, spots[i][2] * 0.4, 0, 6.2832);
        cairo_restore(cr);
        Painter::SetColor(cr, Palette::SHADOW.WithAlpha(0.25));
        cairo_fill(cr);
        Painter::Emoji(cr, animals[i].emoji, spots[i][0], spots[i][1], spots[i][2]);
    }
    const double flowers[][2] = {{80, 312}, {145, 312}, {209, 313}, {271, 313}, {335, 312}, {405, 311}, {468, 300}};
    for (size_t i = 0; i < 7; ++i) {
        Painter::Emoji(cr, i % 2 == 0 ? 0x1F337 : 0x1F33C, flowers[i][0], flowers[i][1], 14);
    }
    // The band on which the loading screen writes its line (centred on x 240 at y 260).
    Painter::RoundedRectPath(cr, LOADING_BAND_X, LOADING_BAND_Y, LOADING_BAND_WIDTH, LOADING_BAND_HEIGHT, 12);
    Painter::SetColor(cr, Palette::WOOD_DARK);
    cairo_fill(cr);
    // The title stands wholly under the main menu's encyclopedia panel (280 x 190 at the top
    // left), so the menu never shows a fragment of it.
    Painter::Text(cr, "Quillabee", FontStyle::Title, 44, 140, 122, TextAlign::Centre, Palette::WHITE, 4,
                  Palette::WOOD_DARK);
    Painter::Text(cr, "Quillabee", FontStyle::Title, 44, 140, 120, TextAlign::Centre, Palette::ORANGE, 0);
    Painter::Emoji(cr, 0x1F41D, 246, 78, 28);
}

void GameScreen(cairo_t* cr) {
    Painter::Panel(cr, 0, 0, 466, 308, 18);
    // faint paw prints across the board, so large empty areas do not look bare
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 7; ++col) {
            const double x = 40 + col * 66 + (row % 2) * 33;
            const double y = 36 + row * 58;
            Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.07));
            cairo_arc(cr, x, y + 5, 7, 0, 6.2832);
            cairo_fill(cr);
            const double toes[][2] = {{-8, -5}, {-3, -10}, {3, -10}, {8, -5}};
            for (const auto& toe : toes) {
                cairo_arc(cr, x + toe[0], y + toe[1], 2.6, 0, 6.2832);
                cairo_fill(cr);
            }
        }
    }
}

}  // namespace Scenery

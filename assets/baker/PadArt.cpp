/*
 * Registers the pad pictures with the bundle plan, along with the marks and stall sprites that go
 * with them. Add walks the species and stall lists and passes their entries to AddPadFamily, which
 * makes a medium, a small and optionally a card picture from one emoji and one tone. The drawing
 * sits in lambdas that capture their inputs by value, so they hold no references into the loops
 * that create them. Within a pad the tile is painted first, because the emoji and the heart lie on
 * top of it.
 */
#include "PadArt.h"

#include <string>

#include "BundlePlan.h"
#include "Painter.h"
#include "Fauna.h"

namespace PadArt {

namespace {

const char* GAME = "game";

// A pad: a rounded tile with a white rim, tinted by what it shows.
void Tile(cairo_t* cr, double x, double y, double w, double h, const Color& tone, bool young) {
    const double radius = w * 0.22;
    // The shadow reaches down to y + h while the face ends at y + h - 1.5, so a strip 1.5 high
    // shows below the tile.
    Painter::RoundedRectPath(cr, x + 0.5, y + 1.5, w - 1, h - 1.5, radius);
    Painter::SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
    Painter::RoundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 2, radius);
    const Color top = young ? Color::Hex(0xFFF8D8) : tone.Lighter(0.72);
    const Color bottom = young ? Color::Hex(0xFFE9A8) : tone.Lighter(0.35);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // The rim grows with the tile: 1 wide on a 20-pixel pad, 2 on 40 and 3 on 60. The path is kept
    // so that the thin dark line runs along the middle of the white one.
    cairo_set_line_width(cr, std::max(1.0, w / 20));
    Painter::SetColor(cr, Palette::WHITE);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    Painter::SetColor(cr, tone.Darker(0.35).WithAlpha(0.8));
    cairo_stroke(cr);
}

// A young animal sits smaller on a warm tile with a little heart beside it.
void YoungMark(cairo_t* cr, double x, double y, double size) {
    Painter::HeartPath(cr, x, y, size);
    Painter::SetColor(cr, Palette::FEMALE);
    cairo_fill_preserve(cr);
    // The rim is 1.08 wide on a heart of size 9; the floor of 0.6 is what a heart of size 5 just
    // reaches.
    cairo_set_line_width(cr, std::max(0.6, size * 0.12));
    Painter::SetColor(cr, Palette::WHITE);
    cairo_stroke(cr);
}

// Registers one motif at 40x40 and 20x20, and at 60x61 as well unless card is empty. A young
// animal's emoji shrinks from 30 to 23, or from 15 to 12 on the small pad, which leaves the lower
// right corner to the heart.
void AddPadFamily(BundlePlan& plan, const std::string& medium, const std::string& small, const std::string& card,
                  unsigned emoji, const Color& tone, bool young) {
    plan.AddImage(medium, GAME, 40, 40, false, [=](cairo_t* cr, int w, int h) {
        Tile(cr, 0, 0, w, h, tone, young);
        Painter::Emoji(cr, emoji, w / 2.0, h / 2.0 - 0.5, young ? 23 : 30);
        if (young) {
            YoungMark(cr, w - 9, h - 10, 9);
        }
    });
    plan.AddImage(small, GAME, 20, 20, false, [=](cairo_t* cr, int w, int h) {
        Tile(cr, 0, 0, w, h, tone, young);
        Painter::Emoji(cr, emoji, w / 2.0, h / 2.0 - 0.5, young ? 12 : 15);
        if (young) {
            YoungMark(cr, w - 4.5, h - 5, 5);
        }
    });
    if (!card.empty()) {
        plan.AddImage(card, GAME, 60, 61, false, [=](cairo_t* cr, int w, int h) {
            // The card gets the plain toned tile whatever young says. The pale disc, with a radius
            // of 21.6 on a width of 60, sets the emoji off from the tile.
            Tile(cr, 0, 0, w, h, tone, false);
            cairo_arc(cr, w / 2.0, h / 2.0 - 1, w * 0.36, 0, 6.2832);
            Painter::SetColor(cr, Palette::WHITE.WithAlpha(0.55));
            cairo_fill(cr);
            Painter::Emoji(cr, emoji, w / 2.0, h / 2.0 - 1, 42);
        });
    }
}

void AddGenderMarks(BundlePlan& plan) {
    for (bool male : {true, false}) {
        // The badge is centred half a pixel above the middle because GenderBadge drops a shadow
        // below its disc. Its height is taken from w, which relies on the picture being square.
        plan.AddImage(male ? "icon_male" : "icon_female", GAME, 14, 14, false,
                      [=](cairo_t* cr, int w, int) { Painter::GenderBadge(cr, w / 2.0, w / 2.0 - 0.5, 6, male); });
        plan.AddImage(male ? "bb_card_male_icon" : "bb_card_female_icon", GAME, 16, 16, false,
                      [=](cairo_t* cr, int w, int) { Painter::GenderBadge(cr, w / 2.0, w / 2.0 - 0.5, 7, male); });
    }
}

// A market stall as it stands in the zoo: a little booth under a striped awning.
void Booth(cairo_t* cr, int w, int h, const StallKind& stall) {
    const double cx = w / 2.0;
    // Scaling y by 0.35 flattens a circle into a shadow on the ground. The centre is divided by
    // the same factor so that it lands at h - 4, which is 44 in a 48-pixel sprite. The scale is
    // undone before the fill, but the path keeps its flattened shape.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.35);
    cairo_arc(cr, cx, (h - 4) / 0.35, w * 0.42, 0, 6.2832);
    cairo_restore(cr);
    Painter::SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
    // counter
    Painter::RoundedRectPath(cr, 7, h * 0.5, w - 14, h * 0.42, 3);
    Painter::SetColor(cr, Color::Hex(0xFFF1D2));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_stroke(cr);
    // posts
    Painter::SetColor(cr, Palette::WOOD);
    cairo_rectangle(cr, 8, h * 0.28, 2.5, h * 0.3);
    cairo_rectangle(cr, w - 10.5, h * 0.28, 2.5, h * 0.3);
    cairo_fill(cr);
    // awning with scalloped stripes
    const int stripes = 5;
    const double aw = w - 6;
    const double sx = 3;
    const double sy = h * 0.12;
    const double ah = h * 0.2;
    // Five stripes share the width w - 6: in a 48-pixel sprite each is 8.4 wide and the first runs
    // from 3 to 11.4. Even indices take the stall's tone, so with an odd count both outer stripes
    // are coloured.
    for (int i = 0; i < stripes; ++i) {
        const double x0 = sx + aw * i / stripes;
        const double x1 = sx + aw * (i + 1) / stripes;
        cairo_move_to(cr, x0, sy);
        cairo_line_to(cr, x1, sy);
        cairo_line_to(cr, x1, sy + ah);
        cairo_arc_negative(cr, (x0 + x1) / 2, sy + ah, (x1 - x0) / 2, 0, 3.14159);
        cairo_close_path(cr);
        Painter::SetColor(cr, i % 2 == 0 ? stall.tone : Palette::WHITE);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        Painter::SetColor(cr, stall.tone.Darker(0.4));
        cairo_stroke(cr);
    }
    // The emoji comes last so that it lies over the counter's face.
    Painter::Emoji(cr, stall.emoji, cx, h * 0.64, 20);
}

void AddMarks(BundlePlan& plan) {
    plan.AddImage("icon_selected", GAME, 49, 50, false, [](cairo_t* cr, int w, int h) {
        // Three translucent strokes, centred 1, 2 and 3 pixels from the edge and each 2 wide,
        // overlap into a glow that thickens towards the ring drawn next.
        for (int i = 3; i >= 1; --i) {
            Painter::RoundedRectPath(cr, 4 - i, 4 - i, w - 8 + 2 * i, h - 8 + 2 * i, 9 + i);
            cairo_set_line_width(cr, 2);
            Painter::SetColor(cr, Palette::GOLD.WithAlpha(0.22));
            cairo_stroke(cr);
        }
        Painter::RoundedRectPath(cr, 3.5, 3.5, w - 7, h - 7, 9);
        cairo_set_line_width(cr, 3);
        Painter::SetColor(cr, Palette::GOLD);
        // The white line reuses the path of the 3-wide gold ring, leaving a pixel of gold on
        // either side of it.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1);
        Painter::SetColor(cr, Palette::WHITE);
        cairo_stroke(cr);
    });
    plan.AddImage("icon_disabled", GAME, 41, 42, false, [](cairo_t* cr, int w, int h) {
        Painter::RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 2, 9);
        Painter::SetColor(cr, Color::Hex(0x6E6A64, 0.62));
        cairo_fill(cr);
    });
    plan.AddImage("overview_coin", GAME, 16, 16, false,
                  [](cairo_t* cr, int w, int h) { Painter::Emoji(cr, Species::COIN_EMOJI, w / 2.0, h / 2.0, 15); });
}

}  // namespace

void Add(BundlePlan& plan) {
    for (const AnimalSpecies& animal : Species::Animals()) {
        AddPadFamily(plan, "icon_" + animal.name, "small_icon_" + animal.name, "bb_card_" + animal.name, animal.emoji,
                     animal.tone, false);
        AddPadFamily(plan, "icon_" + animal.name + "_child", "small_icon_" + animal.name + "_child", "", animal.emoji,
                     animal.tone, true);
    }
    const auto& stalls = Species::Stalls();
    for (size_t i = 0; i < stalls.size(); ++i) {
        // Stall pictures are numbered from 1, so index 0 becomes stand_icon1, small_stand_icon1,
        // bb_card_stand1 and marketplace1. Reordering the stall list therefore changes which
        // picture a name stands for.
        const std::string n = std::to_string(i + 1);
        AddPadFamily(plan, "stand_icon" + n, "small_stand_icon" + n, "bb_card_stand" + n, stalls[i].emoji,
                     stalls[i].tone, false);
        // Booth's lambda captures this copy of the stall instead of a reference into the list.
        const StallKind stall = stalls[i];
        plan.AddImage("marketplace" + n, GAME, 48, 48, false,
                      [=](cairo_t* cr, int w, int h) { Booth(cr, w, h, stall); });
    }
    AddPadFamily(plan, "icon_coin", "small_icon_coin", "bb_card_coin", Species::COIN_EMOJI, Palette::GOLD, false);
    AddGenderMarks(plan);
    AddMarks(plan);
}

}  // namespace PadArt

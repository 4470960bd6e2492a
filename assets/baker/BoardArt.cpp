/*
 * Draws the pictures of the game board: the zoo page with its yards, slot and field marks, trucks,
 * the pile to draw from, buttons, the barn and the zoo overview. Add calls one registering
 * function per group, and each hands the plan an id, a size and a painter that draws into a cairo
 * context. FencedYard and ZooPage use page coordinates, and the picture painters shift the context
 * to fit. Pictures that are laid over each other rely on matching offsets, so a moved yard has to
 * move in its partners too.
 */
#include "BoardArt.h"

#include <cmath>
#include <string>

#include "BundlePlan.h"
#include "Painter.h"
#include "Scenery.h"
#include "Fauna.h"

namespace BoardArt {

namespace {

const char* GAME = "game";
constexpr double TAU = 6.28318530718;

// Enclosures of a zoo page as ellipses around their slots, in page coordinates.
struct Yard {
    // Centre and half sizes: 315, 93, 62, 36 reaches from x 253 to 377 and from y 57 to 129.
    double cx, cy, rx, ry;
};
constexpr Yard ENCLOSURES[] = {{315, 93, 62, 36}, {181, 137, 50, 64}, {317, 194, 62, 64}};
constexpr Yard EXTRA_ENCLOSURE = {84, 136, 44, 64};
constexpr double STALL_PLACES[][2] = {{255, 55}, {286, 55}, {155, 76}, {375, 248}, {33, 195}};

// Builds the ellipse as a scaled unit circle. The scale is undone before returning, so a later
// stroke has an even width, and the new sub-path prevents a joining line from the previous point.
// Both radii must be non-zero, because cairo puts the context in an error state for a scale of 0.
// The ellipse is added to the current path, and the caller fills or strokes it.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, TAU);
    cairo_restore(cr);
}

// A fenced yard: a patch of meadow with a low wooden fence of posts around it.
void FencedYard(cairo_t* cr, const Yard& yard, const Color& ground) {
    // The shadow is 4 pixels larger all round and 4 lower, so a picture of a yard needs at least 8
    // free pixels below it.
    EllipsePath(cr, yard.cx, yard.cy + 4, yard.rx + 4, yard.ry + 4);
    Painter::SetColor(cr, Palette::SHADOW.WithAlpha(0.2));
    cairo_fill(cr);
    EllipsePath(cr, yard.cx, yard.cy, yard.rx, yard.ry);
    // The bright spot sits above the centre, as if lit from above. The outer circle has the longer
    // of the two radii, so the colour reaches the ground's own tone at the far ends of the yard.
    cairo_pattern_t* fill =
        cairo_pattern_create_radial(yard.cx, yard.cy - yard.ry * 0.3, 4, yard.cx, yard.cy, std::max(yard.rx, yard.ry));
    const Color light = ground.Lighter(0.25);
    cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, ground.r, ground.g, ground.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    EllipsePath(cr, yard.cx, yard.cy, yard.rx, yard.ry);
    cairo_set_line_width(cr, 3);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_stroke(cr);
    // Pi times the sum of the radii approximates the circumference, with one post for each 14
    // pixels: 62 and 36 give 98 * 3.14 / 14 = 21.98, cut to 21 posts. They are set at equal
    // angles, so their spacing varies along a long yard.
    const int posts = static_cast<int>((yard.rx + yard.ry) * 3.14 / 14);
    for (int i = 0; i < posts; ++i) {
        const double a = TAU * i / posts;
        const double x = yard.cx + yard.rx * std::cos(a);
        const double y = yard.cy + yard.ry * std::sin(a);
        Painter::RoundedRectPath(cr, x - 2, y - 6, 4, 8, 1.5);
        Painter::SetColor(cr, Palette::WOOD_DARK);
        cairo_fill(cr);
    }
}

void Plaza(cairo_t* cr, double cx, double cy) {
    EllipsePath(cr, cx, cy + 2, 22, 15);
    Painter::SetColor(cr, Palette::SAND.Darker(0.12));
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, 21, 14);
    Painter::SetColor(cr, Palette::SAND);
    cairo_fill(cr);
}

// The handle by which the zoo overview is pulled down; it hangs from the top edge of the board.
const int OVERVIEW_HANDLE_X = 228;
const int OVERVIEW_HANDLE_WIDTH = 24;
const int OVERVIEW_HANDLE_HEIGHT = 27;

void OverviewHandle(cairo_t* cr) {
    const double w = OVERVIEW_HANDLE_WIDTH;
    const double h = OVERVIEW_HANDLE_HEIGHT;
    // Starts 8 pixels above the picture, so most of the upper rounding is cut off and the handle
    // looks attached to the edge; its lower end is at -8 + 33 = 25 of the 27 rows.
    Painter::RoundedRectPath(cr, 1, -8, w - 2, h + 6, 9);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_fill(cr);
    cairo_move_to(cr, w / 2.0 - 6, h / 2.0 - 1);
    cairo_line_to(cr, w / 2.0, h / 2.0 + 5);
    cairo_line_to(cr, w / 2.0 + 6, h / 2.0 - 1);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Painter::SetColor(cr, Palette::WHITE);
    cairo_stroke(cr);
}

// The whole zoo page without its extra enclosure, at page coordinates.
void ZooPage(cairo_t* cr) {
    // The ground runs past the part that is shown: ZooBackground takes x -30 to 510 and y 14 to
    // 320, inside the -40 to 560 and 0 to 330 painted here. A picture reaching further would get
    // bare edges.
    cairo_rectangle(cr, -40, 0, 600, 330);
    Painter::SetColor(cr, Palette::GRASS);
    cairo_fill(cr);
    // mown stripes
    for (double y = 10; y < 330; y += 28) {
        cairo_rectangle(cr, -40, y, 600, 14);
        Painter::SetColor(cr, Palette::GRASS.Lighter(0.07));
        cairo_fill(cr);
    }
    // winding sand paths between the yards
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 20);
    Painter::SetColor(cr, Palette::SAND);
    // Three branches meet at (240, 140): the first passes through it and the other two start
    // there. One stroke draws them together, and the round caps smooth the ends at the junction.
    cairo_move_to(cr, -40, 230);
    cairo_curve_to(cr, 80, 250, 160, 215, 240, 140);
    cairo_curve_to(cr, 280, 110, 240, 60, 200, 40);
    cairo_move_to(cr, 240, 140);
    cairo_curve_to(cr, 300, 150, 420, 150, 520, 120);
    cairo_move_to(cr, 240, 140);
    cairo_curve_to(cr, 230, 220, 330, 290, 400, 330);
    cairo_stroke(cr);
    // a pond and trees along the edges
    EllipsePath(cr, 430, 110, 40, 22);
    Painter::SetColor(cr, Palette::BLUE.Lighter(0.2));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    Painter::SetColor(cr, Palette::BLUE_DARK.WithAlpha(0.5));
    cairo_stroke(cr);
    const double trees[][3] = {{-14, 40, 40},  {24, 30, 34},   {410, 40, 36},  {480, 60, 40},
                               {240, 300, 30}, {500, 200, 44}, {440, 290, 36}, {-10, 300, 40}};
    for (const auto& tree : trees) {
        Painter::Emoji(cr, 0x1F333, tree[0], tree[1], tree[2]);
    }
    for (const Yard& yard : ENCLOSURES) {
        FencedYard(cr, yard, Palette::GRASS_DARK.Lighter(0.2));
    }
    // the spot of the extra enclosure, until it is bought
    EllipsePath(cr, EXTRA_ENCLOSURE.cx, EXTRA_ENCLOSURE.cy, EXTRA_ENCLOSURE.rx, EXTRA_ENCLOSURE.ry);
    const double dashes[] = {6, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 2);
    Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.45));
    cairo_stroke(cr);
    // The dash belongs to the context and would otherwise break up the outlines of the shelf and
    // barn below.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const auto& place : STALL_PLACES) {
        Plaza(cr, place[0], place[1]);
    }
    // the barn, with a straw shelf at its foot for the first pads in it
    Painter::RoundedRectPath(cr, 4, 268, 144, 32, 8);
    Painter::SetColor(cr, Color::Hex(0xF0D27A));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_stroke(cr);
    cairo_move_to(cr, 62, 266);
    cairo_line_to(cr, 62, 226);
    cairo_line_to(cr, 100, 204);
    cairo_line_to(cr, 138, 226);
    cairo_line_to(cr, 138, 266);
    cairo_close_path(cr);
    Painter::SetColor(cr, Palette::RED);
    cairo_fill_preserve(cr);
    Painter::SetColor(cr, Palette::RED_DARK);
    cairo_stroke(cr);
    cairo_rectangle(cr, 86, 238, 28, 28);
    Painter::SetColor(cr, Palette::WHITE);
    cairo_fill(cr);
    cairo_move_to(cr, 86, 238);
    cairo_line_to(cr, 114, 266);
    cairo_move_to(cr, 114, 238);
    cairo_line_to(cr, 86, 266);
    cairo_set_line_width(cr, 2);
    Painter::SetColor(cr, Palette::RED_DARK);
    cairo_stroke(cr);
}

// A truck facing left, as it stands on the right edge of the board; its bed holds the pads.
void Truck(cairo_t* cr, double w, double h, double cabWidth) {
    // Vertical measures scale with h: at 50 pixels the wheels have a radius of 8 and the bed runs
    // from 5 to 50 - 9.6 = 40.4. The cab takes the left cabWidth pixels and the bed the rest.
    const double wheelR = h * 0.16;
    const double bedTop = h * 0.1;
    const double bedBottom = h - wheelR * 1.2;
    // bed
    Painter::RoundedRectPath(cr, cabWidth - 2, bedTop + h * 0.55, w - cabWidth + 1, bedBottom - bedTop - h * 0.55, 3);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_fill(cr);
    // The load area is half transparent cream over the full bed, so the wooden strip painted
    // before it still shows through as the floor.
    Painter::RoundedRectPath(cr, cabWidth, bedTop, w - cabWidth - 1, bedBottom - bedTop, 5);
    Painter::SetColor(cr, Palette::CREAM.WithAlpha(0.55));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_stroke(cr);
    // cab
    cairo_move_to(cr, cabWidth, bedBottom);
    cairo_line_to(cr, 2, bedBottom);
    cairo_line_to(cr, 2, h * 0.5);
    cairo_curve_to(cr, 2, h * 0.32, cabWidth * 0.25, h * 0.2, cabWidth * 0.55, h * 0.2);
    cairo_line_to(cr, cabWidth, h * 0.2);
    cairo_close_path(cr);
    Painter::SetColor(cr, Palette::ORANGE);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    Painter::SetColor(cr, Palette::ORANGE_DARK);
    cairo_stroke(cr);
    Painter::RoundedRectPath(cr, cabWidth * 0.3, h * 0.28, cabWidth * 0.55, h * 0.22, 3);
    Painter::SetColor(cr, Palette::SKY_BOTTOM);
    cairo_fill(cr);
    // wheels
    for (double x : {cabWidth * 0.5, w - cabWidth * 0.6}) {
        // The centre is one radius and one pixel above the bottom, so with a height of 50 the tyre
        // ends at 41 + 8 = 49. Wheels come last to cover the lower edges of bed and cab.
        cairo_arc(cr, x, h - wheelR - 1, wheelR, 0, TAU);
        Painter::SetColor(cr, Color::Hex(0x3A3A3A));
        cairo_fill(cr);
        cairo_arc(cr, x, h - wheelR - 1, wheelR * 0.45, 0, TAU);
        Painter::SetColor(cr, Palette::GREY);
        cairo_fill(cr);
    }
}

void AddZooPage(BundlePlan& plan) {
    plan.AddImage(
        "BackgroundBlue", GAME, 1, 320, true, [](cairo_t* cr, int w, int h) { Scenery::Sky(cr, w, h); },
        ImageFile::PvrRgb565);
    plan.AddImage("ZooBackground", GAME, 540, 306, true, [](cairo_t* cr, int, int) {
        cairo_translate(cr, 30, -14);  // drawn at page (-30, 14)
        ZooPage(cr);
    });
    plan.AddImage("ZooExtraEnclosure", GAME, 150, 175, false, [](cairo_t* cr, int, int) {
        // The yard's page centre (84, 136) lands at (92, 88) here. Its shadow then reaches from 44
        // to 140 across and down to 160, inside the 150 x 175 picture.
        cairo_translate(cr, 8, -48);  // drawn at page (-8, 48)
        FencedYard(cr, EXTRA_ENCLOSURE, Palette::SAND.Mix(Palette::GRASS_DARK, 0.35));
    });
    // Slot marks lie under the feet of the animal that stands in the slot: its sprite is drawn at
    // slot - (19, 17) and stands 51 pixels down its cell, so its feet are at slot + (10, 34).
    plan.AddImage("EnclosureSlot", GAME, 22, 40, false, [](cairo_t* cr, int, int) {
        EllipsePath(cr, 10.5, 33, 10, 5.5);
        Painter::SetColor(cr, Palette::DIRT.WithAlpha(0.6));
        cairo_fill(cr);
    });
    for (bool male : {true, false}) {
        // drawn at slot + (-4, 11): the feet are at (14, 23) of the picture
        plan.AddImage(male ? "EnclosureSlotMale" : "EnclosureSlotFemale", GAME, 30, 30, false,
                      [=](cairo_t* cr, int, int) {
                          const Color tone = male ? Palette::MALE : Palette::FEMALE;
                          // Half the width, 13.5, plus half of the 1.5 stroke is 14.25, so the
                          // ring stays inside the 30 pixel picture, from 0.25 to 28.75.
                          EllipsePath(cr, 14.5, 22, 13.5, 6.5);
                          Painter::SetColor(cr, tone.WithAlpha(0.45));
                          cairo_fill_preserve(cr);
                          cairo_set_line_width(cr, 1.5);
                          Painter::SetColor(cr, tone);
                          cairo_stroke(cr);
                      });
    }
}

void AddFields(BundlePlan& plan) {
    struct Field {
        const char* normal;
        const char* hover;
        int w, h;
    };
    const Field fields[] = {{"SelectField_4Slots", "select_field_4_hi", 150, 105},
                            {"SelectField_5Slots", "select_field_5_hi", 130, 160},
                            {"SelectField_6Slots", "select_field_6_hi", 150, 160},
                            {"SelectField_Extra", "select_field_extra_hi", 120, 165},
                            {"SelectField_Marketplace", "select_stand_hi", 64, 56},
                            {"SelectField_Barn", "SelectField_Barn_hi", 176, 106}};
    for (const Field& field : fields) {
        for (bool hover : {false, true}) {
            // The painter keeps a copy of hover and takes w and h from its own parameters, so it
            // does not refer back to the local table.
            plan.AddImage(hover ? field.hover : field.normal, GAME, field.w, field.h, false,
                          [=](cairo_t* cr, int w, int h) {
                              const Color tone = hover ? Palette::GOLD : Palette::WHITE;
                              Painter::RoundedRectPath(cr, 3, 3, w - 6, h - 6, 18);
                              Painter::SetColor(cr, tone.WithAlpha(hover ? 0.35 : 0.2));
                              cairo_fill_preserve(cr);
                              const double dashes[] = {8, 5};
                              cairo_set_dash(cr, dashes, 2, 0);
                              cairo_set_line_width(cr, hover ? 3.5 : 2.5);
                              Painter::SetColor(cr, hover ? Palette::ORANGE : Palette::WHITE.WithAlpha(0.9));
                              cairo_stroke(cr);
                          });
        }
    }
    plan.AddImage("mark_hi01", GAME, 22, 40, false, [](cairo_t* cr, int, int) {
        EllipsePath(cr, 10.5, 32, 10, 6.5);
        Painter::SetColor(cr, Palette::GREEN.Lighter(0.4).WithAlpha(0.8));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        Painter::SetColor(cr, Palette::WHITE);
        cairo_stroke(cr);
    });
    plan.AddImage("mark_hi03", GAME, 22, 40, false, [](cairo_t* cr, int, int) {
        EllipsePath(cr, 10.5, 32, 10.5, 7);
        Painter::SetColor(cr, Palette::GOLD);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        Painter::SetColor(cr, Palette::ORANGE_DARK);
        cairo_stroke(cr);
        Painter::StarPath(cr, 10.5, 32, 5.5, 2.4);
        Painter::SetColor(cr, Palette::WHITE);
        cairo_fill(cr);
    });
}

void AddTrucksAndDrawPile(BundlePlan& plan) {
    plan.AddImage("wagon_norm", GAME, 130, 50, false, [](cairo_t* cr, int w, int h) { Truck(cr, w, h, 34); });
    // The truck is drawn 177 wide, which leaves the last 30 pixels of the 207 wide picture empty.
    plan.AddImage("big_wagon1", GAME, 207, 51, false, [](cairo_t* cr, int w, int h) { Truck(cr, w - 30, h, 38); });
    plan.AddImage("overview_wagon", GAME, 80, 20, false, [](cairo_t* cr, int w, int h) { Truck(cr, w, h, 16); });
    plan.AddImage("bubble_icon_wagon", GAME, 90, 28, false, [](cairo_t* cr, int w, int h) { Truck(cr, w, h, 20); });

    plan.AddImage("big_button_back", GAME, 70, 71, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 14, Palette::WOOD.Lighter(0.3), Palette::WOOD, Palette::WOOD_DARK, 2);
    });
    // The pile of face-down pads that the player taps to draw.
    auto pile = [](ButtonLook look) {
        // The returned painter holds its own copy of the look, so it can be stored in the plan, or
        // called inside another painter, after this function has ended.
        return [=](cairo_t* cr, int w, int h) {
            const double offset = look == ButtonLook::Pressed ? 2 : 0;
            // Counts down so that the front pad is painted last: the pads start at (10, 4), (8, 6)
            // and (6, 8), each one further left and lower than the one behind it. A pressed pile
            // moves all three down by 2.
            for (int i = 2; i >= 0; --i) {
                const double x = 6 + i * 2;
                const double y = 8 - i * 2 + offset;
                Painter::RoundedRectPath(cr, x, y, w - 16, h - 16, 10);
                Painter::SetColor(cr, i == 0 ? Palette::GREEN : Palette::GREEN_DARK.Mix(Palette::GREEN, 0.4 * i));
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 2);
                Painter::SetColor(cr, Palette::WHITE);
                cairo_stroke(cr);
            }
            if (look == ButtonLook::Disabled) {
                Painter::EmojiGrey(cr, 0x1F43E, w / 2.0 - 2, h / 2.0 - 1 + offset, 30);
            } else {
                Painter::Emoji(cr, 0x1F43E, w / 2.0 - 2, h / 2.0 - 1 + offset, 30);
            }
        };
    };
    plan.AddImage("big_button_norm", GAME, 68, 70, false, pile(ButtonLook::Normal));
    plan.AddImage("big_button_hi", GAME, 68, 70, false, [=](cairo_t* cr, int w, int h) {
        pile(ButtonLook::Pressed)(cr, w, h);
        // Lies exactly on the front pad: its y of 10 is the pad's 8 plus the 2 of the pressed
        // look.
        Painter::RoundedRectPath(cr, 6, 10, w - 16, h - 16, 10);
        Painter::SetColor(cr, Palette::WHITE.WithAlpha(0.25));
        cairo_fill(cr);
    });
    plan.AddImage("big_button_disabled", GAME, 76, 77, false, [=](cairo_t* cr, int w, int h) {
        cairo_translate(cr, 4, 3);
        pile(ButtonLook::Disabled)(cr, w - 8, h - 6);
        // Desaturate is given the whole surface, so it has to follow the drawing. The surface
        // belongs to the context and must not be destroyed here.
        cairo_surface_t* target = cairo_get_target(cr);
        Painter::Desaturate(target, 1.0, 0.15);
    });
    plan.AddImage("bubble_icon_bigbutton", GAME, 50, 50, false,
                  [=](cairo_t* cr, int w, int h) { pile(ButtonLook::Normal)(cr, w, h); });
    plan.AddImage("big_button_display", GAME, 40, 18, false, [](cairo_t* cr, int w, int h) {
        Painter::RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 7);
        Painter::SetColor(cr, Palette::CREAM);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        Painter::SetColor(cr, Palette::WOOD);
        cairo_stroke(cr);
    });
    plan.AddImage("big_button_display_red_stone", GAME, 10, 10, false, [](cairo_t* cr, int w, int h) {
        cairo_arc(cr, w / 2.0, h / 2.0, 4, 0, TAU);
        Painter::SetColor(cr, Palette::RED);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        Painter::SetColor(cr, Palette::RED_DARK);
        cairo_stroke(cr);
        cairo_arc(cr, w / 2.0 - 1.2, h / 2.0 - 1.2, 1.3, 0, TAU);
        Painter::SetColor(cr, Palette::WHITE.WithAlpha(0.8));
        cairo_fill(cr);
    });
}

// A corner radius of half the width makes the button round in a square picture: 48 pixels give a
// width of 46 and a radius of 23. The ticket and the cross are centred at (h - 4) / 2 by the
// callers, in step with the 4 passed last here, so change these together.
void RoundButton(cairo_t* cr, int w, int h, ButtonColors colors, ButtonLook look) {
    Painter::Button(cr, 1, 1, w - 2, h - 1, (w - 2) / 2.0, colors, look, 4);
}

void AddButtons(BundlePlan& plan) {
    plan.AddImage("ingame_pause", GAME, 48, 48, false, [](cairo_t* cr, int w, int h) {
        RoundButton(cr, w, h, Painter::Buttons::BLUE, ButtonLook::Normal);
        Painter::SetColor(cr, Palette::WHITE);
        // Two bars at 15 to 21 and 27 to 33, evenly placed around the middle at 24; both go into
        // one path and are filled together.
        Painter::RoundedRectPath(cr, w / 2.0 - 9, 12, 6, 18, 2);
        Painter::RoundedRectPath(cr, w / 2.0 + 3, 12, 6, 18, 2);
        cairo_fill(cr);
    });
    for (bool pressed : {false, true}) {
        plan.AddImage(
            pressed ? "visitor_button_hi" : "visitor_button_norm", GAME, 48, 48, false, [=](cairo_t* cr, int w, int h) {
                RoundButton(cr, w, h, Painter::Buttons::GREEN, pressed ? ButtonLook::Pressed : ButtonLook::Normal);
                Painter::Emoji(cr, 0x1F3AB, w / 2.0, (h - 4) / 2.0 + (pressed ? 3 : 0), 26);
            });
    }
    plan.AddImage("ingame_continue", GAME, 180, 50, false, [](cairo_t* cr, int w, int h) {
        Painter::Button(cr, 0, 0, w, h, 16, Painter::Buttons::GREEN, ButtonLook::Normal);
        // The triangle's tip lies halfway between its other corners: with a height of 50 these are
        // at 10 and 35 and the tip at 22.5.
        cairo_move_to(cr, w / 2.0 - 9, 10);
        cairo_line_to(cr, w / 2.0 + 13, (h - 5) / 2.0);
        cairo_line_to(cr, w / 2.0 - 9, h - 15);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 4);
        Painter::SetColor(cr, Palette::GREEN_DARK.Darker(0.3));
        // The dark stroke comes first and the white fill goes over it, so its inner half
        // disappears and the triangle keeps its full size.
        cairo_stroke_preserve(cr);
        Painter::SetColor(cr, Palette::WHITE);
        cairo_fill(cr);
    });
    plan.AddImage("dialog_close", GAME, 36, 36, false, [](cairo_t* cr, int w, int h) {
        RoundButton(cr, w, h, Painter::Buttons::RED, ButtonLook::Normal);
        Painter::Cross(cr, w / 2.0, (h - 4) / 2.0, 12, Palette::WHITE, 4);
    });
    for (bool right : {false, true}) {
        for (bool pressed : {false, true}) {
            const std::string id =
                std::string("barn_button_") + (right ? "right" : "left") + (pressed ? "_hi" : "_norm");
            plan.AddImage(id, GAME, 28, 40, false, [=](cairo_t* cr, int w, int h) {
                Painter::Button(cr, 0, 0, w, h, 9, Painter::Buttons::ORANGE,
                                pressed ? ButtonLook::Pressed : ButtonLook::Normal, 4);
                Painter::Arrow(cr, w / 2.0, (h - 4) / 2.0 + (pressed ? 3 : 0), 18, right, Palette::WHITE);
            });
        }
    }
}

void AddBarn(BundlePlan& plan) {
    plan.AddImage("barn_pick", GAME, 124, 96, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 16);
        Painter::RoundedRectPath(cr, 57, 22, 54, 54, 10);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.16));
        cairo_fill(cr);
    });
    plan.AddImage("barn_back", GAME, 280, 250, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 20, Color::Hex(0xFBE7B0), Color::Hex(0xF0CE7C), Palette::WOOD, 4);
        Painter::RoundedRectPath(cr, 14, 12, w - 28, 30, 10);
        Painter::SetColor(cr, Palette::RED.Lighter(0.35));
        cairo_fill(cr);
        Painter::Emoji(cr, 0x1F6D6, 34, 27, 24);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // Places are 45 apart and the squares 44 wide, starting one pixel up and left of
                // each place, so a gap of one pixel stays between them. The last column ends at 45
                // + 135 - 1 + 44 = 223.
                Painter::RoundedRectPath(cr, 45 + 45 * c - 1, 50 + 45 * r - 1, 44, 44, 9);
                Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.14));
                cairo_fill(cr);
            }
        }
    });
    plan.AddImage("barn_players_back", GAME, 340, 300, false,
                  [](cairo_t* cr, int w, int h) { Painter::Panel(cr, 0, 0, w, h, 20); });
    plan.AddImage("barn_players", GAME, 300, 72, false, [](cairo_t* cr, int w, int h) {
        Painter::RoundedRectPath(cr, 2, 4, w - 4, h - 8, 14);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.12));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.4));
        cairo_stroke(cr);
    });
}

// The zoo overview shows every seat's zoo in miniature on a panel of 160 x 160: the places of its
// pads are fixed, 20 x 20 icons relative to the seat's zoo origin at (21, 9) of the panel. The
// yards below are drawn around those places, so every animal stands inside its own fence.
constexpr double MINI_ZOO_X = 21;
constexpr double MINI_ZOO_Y = 9;
constexpr double MINI_ICON = 20;

// A miniature fenced yard around a block of icon places: a patch of meadow inside a wooden fence
// with posts, as the yards of the zoo page look from far away.
void MiniYard(cairo_t* cr, double x, double y, double w, double h, const Color& ground) {
    Painter::RoundedRectPath(cr, x, y + 1.5, w, h, 7);
    Painter::SetColor(cr, Palette::SHADOW.WithAlpha(0.18));
    cairo_fill(cr);
    Painter::RoundedRectPath(cr, x, y, w, h, 7);
    Painter::SetColor(cr, ground);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    Painter::SetColor(cr, Palette::WOOD);
    cairo_stroke(cr);
    Painter::SetColor(cr, Palette::WOOD_DARK);
    // Posts sit across the fence line, 2 pixels to each side of it, at a step of 11. The limit
    // stops the row short of the far corner: a yard 68 wide gets posts at 5, 16, 27, 38, 49 and
    // 60.
    for (double px = x + 5; px < x + w - 3; px += 11) {
        cairo_rectangle(cr, px - 1, y - 2, 2, 4);
        cairo_rectangle(cr, px - 1, y + h - 2, 2, 4);
    }
    for (double py = y + 8; py < y + h - 5; py += 11) {
        cairo_rectangle(cr, x - 2, py - 1, 4, 2);
        cairo_rectangle(cr, x + w - 2, py - 1, 4, 2);
    }
    cairo_fill(cr);
}

// The spot of one animal: a trodden patch under the icon that stands there.
void MiniSlot(cairo_t* cr, double x, double y) {
    // x and y are the icon's upper left corner; the patch is centred 16 pixels down the 20 pixel
    // icon, at its feet.
    EllipsePath(cr, x + MINI_ICON / 2, y + MINI_ICON - 4, 8.5, 3.5);
    Painter::SetColor(cr, Palette::DIRT.WithAlpha(0.45));
    cairo_fill(cr);
}

// The sand place of a market stall.
void MiniStallPlace(cairo_t* cr, double x, double y) {
    // The rim is 22 wide and the sand 20, set one pixel in from the left, so the overview marks
    // pass a point one pixel up and left of the icon place. The sand starts level with the rim,
    // which makes the darker tone show below it.
    Painter::RoundedRectPath(cr, x, y, MINI_ICON + 2, MINI_ICON + 2, 8);
    Painter::SetColor(cr, Palette::SAND.Darker(0.1));
    cairo_fill(cr);
    Painter::RoundedRectPath(cr, x + 1, y, MINI_ICON, MINI_ICON, 7);
    Painter::SetColor(cr, Palette::SAND);
    cairo_fill(cr);
}

// A little red barn with its white cross, seen from the front.
void MiniBarn(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h * 0.42);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w, y + h * 0.42);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Painter::SetColor(cr, Palette::RED);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    Painter::SetColor(cr, Palette::RED_DARK);
    cairo_stroke(cr);
    // The door is a square centred at the foot of the front. In a barn of 30 x 22 it measures 12.6
    // and starts 8.7 from the left and 9.4 from the top.
    const double door = w * 0.42;
    const double dx = x + (w - door) / 2;
    const double dy = y + h - door;
    cairo_rectangle(cr, dx, dy, door, door);
    Painter::SetColor(cr, Palette::WHITE);
    cairo_fill(cr);
    cairo_move_to(cr, dx, dy);
    cairo_line_to(cr, dx + door, dy + door);
    cairo_move_to(cr, dx + door, dy);
    cairo_line_to(cr, dx, dy + door);
    cairo_set_line_width(cr, 1.2);
    Painter::SetColor(cr, Palette::RED_DARK);
    cairo_stroke(cr);
}

// One seat's meadow: mown grass, a sand path and a tree, the barn at the bottom left and a
// sand place for the portrait at the bottom right. The yards come with "overview_marks", which
// is drawn only for the seats in the match, so a seat that does not play shows an empty meadow.
void MiniZoo(cairo_t* cr, double x, double y) {
    Painter::Panel(cr, x, y, 160, 160, 16, Palette::GRASS.Lighter(0.12), Palette::GRASS, Palette::WOOD, 3);
    // The clip keeps stripes, path and tree inside the panel's border; the path alone runs from 5
    // pixels left of the panel to 5 right of it. The restore has to lift the clip again, because
    // clips only ever shrink and the next seat would be cut away.
    cairo_save(cr);
    Painter::RoundedRectPath(cr, x + 3, y + 3, 154, 154, 13);
    cairo_clip(cr);
    for (double sy = y + 12; sy < y + 160; sy += 18) {
        cairo_rectangle(cr, x, sy, 160, 9);
    }
    Painter::SetColor(cr, Palette::GRASS.Lighter(0.07));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    Painter::SetColor(cr, Palette::SAND);
    cairo_move_to(cr, x - 5, y + 150);
    cairo_curve_to(cr, x + 40, y + 150, x + 60, y + 140, x + 78, y + 128);
    cairo_curve_to(cr, x + 92, y + 118, x + 120, y + 104, x + 165, y + 104);
    cairo_stroke(cr);
    Painter::Emoji(cr, 0x1F333, x + 150, y + 146, 16);
    cairo_restore(cr);
    MiniBarn(cr, x + 6, y + 134, 30, 22);
    EllipsePath(cr, x + 123, y + 124, 19, 17);
    Painter::SetColor(cr, Palette::SAND.WithAlpha(0.85));
    cairo_fill(cr);
}

// The panel of the trucks and the overview's buttons: a yard with a lane for each truck.
void TruckYard(cairo_t* cr, double x, double y) {
    Painter::Panel(cr, x, y, 160, 160, 16, Palette::CREAM, Palette::CREAM_SHADE, Palette::WOOD, 3);
    Painter::RoundedRectPath(cr, x + 64, y + 45, 92, 109, 9);
    Painter::SetColor(cr, Palette::GREY.Lighter(0.25));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    Painter::SetColor(cr, Palette::WHITE.WithAlpha(0.8));
    const double dashes[] = {5, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    for (int lane = 1; lane < 5; ++lane) {
        // Four dashed lines split the yard into five lanes, 21 pixels apart. The half pixel
        // centres a line of width 1 on one pixel row, so for a whole y it stays sharp: the first
        // covers row 70.
        cairo_move_to(cr, x + 68, y + 50 + 21 * lane - 0.5);
        cairo_line_to(cr, x + 152, y + 50 + 21 * lane - 0.5);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void AddOverview(BundlePlan& plan) {
    plan.AddImage(
        "overview_background", GAME, 480, 320, true,
        [](cairo_t* cr, int, int) {
            // Fills the whole picture first, so the corners outside the rounded panels have a
            // colour too.
            Painter::SetColor(cr, Palette::CREAM_SHADE);
            cairo_paint(cr);
            for (int seat = 0; seat < 5; ++seat) {
                // Seats fill a grid of three columns row by row: seat 4 lands at (160, 160). The
                // sixth place, at (320, 160), is left for the truck yard.
                MiniZoo(cr, (seat % 3) * 160, (seat / 3) * 160);
            }
            TruckYard(cr, 320, 160);
        },
        ImageFile::PvrRgb565);
    // The three yards of a seat, drawn at the seat's zoo origin + (31, 0); in this picture the
    // icon places lie at the zoo origin's offsets less (31, 0).
    plan.AddImage("overview_marks", GAME, 96, 124, false, [](cairo_t* cr, int, int) {
        // Turns offsets from the zoo origin into places in this picture, so the animal place (103,
        // 0) lands at x = 72. The yards must be wide enough for whole icons: the first covers 27
        // to 95, and its icons 30 to 92.
        const double ox = -31;
        const Color ground = Palette::GRASS_DARK.Lighter(0.2);
        // enclosure 0: four animals, two stalls in its top row
        MiniYard(cr, ox + 58, 1, 68, 44, ground);
        // enclosure 1: five animals in a column, its stall above
        MiniYard(cr, 0.5, 20, 20, 102, ground);
        // enclosure 2: six animals in two rows
        MiniYard(cr, ox + 58, 50, 68, 43, ground);
        // In order, the four places of enclosure 0, the five of enclosure 1 and the six of
        // enclosure 2. They have to match the yards above, whose sizes are written out separately.
        const double animals[][2] = {{103, 0},  {61, 20}, {82, 20}, {103, 20}, {30, 20}, {30, 40}, {30, 60}, {30, 80},
                                     {30, 100}, {61, 50}, {80, 50}, {103, 50}, {61, 70}, {82, 70}, {103, 70}};
        for (const auto& a : animals) MiniSlot(cr, ox + a[0], a[1]);
        const double stalls[][2] = {{61, 0}, {82, 0}, {30, 0}, {61, 90}};
        for (const auto& st : stalls) MiniStallPlace(cr, ox + st[0] - 1, st[1] - 1);
    });
    // The bought enclosure, drawn at the seat's zoo origin: five animals in a column, its stall
    // below them.
    plan.AddImage("overview_marks_extra", GAME, 22, 124, false, [](cairo_t* cr, int, int) {
        MiniYard(cr, 1, 1, 20, 99, Palette::SAND.Mix(Palette::GRASS_DARK, 0.35));
        // Five places of 20 fill rows 0 to 100, and the stall place follows at 101, ending at 123
        // of the 124 rows.
        for (int k = 0; k < 5; ++k) MiniSlot(cr, 0, 20 * k);
        MiniStallPlace(cr, 0, 101);
    });
    for (bool empty : {false, true}) {
        plan.AddImage(empty ? "overview_barn_empty" : "overview_barn", GAME, 160, 160, false,
                      [=](cairo_t* cr, int w, int h) {
                          if (empty) {
                              Painter::Panel(cr, 0, 0, w, h, 16, Palette::GREY.Lighter(0.4), Palette::GREY,
                                             Palette::GREY_DARK, 3);
                              Painter::EmojiGrey(cr, 0x1F6D6, w / 2.0, h / 2.0, 56, 0.6);
                              return;
                          }
                          Painter::Panel(cr, 0, 0, w, h, 16, Color::Hex(0xFBE7B0, 0.96), Color::Hex(0xF0CE7C, 0.96),
                                         Palette::WOOD, 3);
                          Painter::Emoji(cr, 0x1F6D6, 22, 20, 22);
                      });
    }
    plan.AddImage("overview_rollo1", GAME, 480, 25, false, [](cairo_t* cr, int w, int h) {
        // The board ends at row 19 and the darker edge covers 17 to 23, overlapping it, which
        // leaves two clear rows at the bottom of the 25.
        cairo_rectangle(cr, 0, 0, w, h - 6);
        Painter::SetColor(cr, Palette::WOOD);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, h - 8, w, 6);
        Painter::SetColor(cr, Palette::WOOD_DARK);
        cairo_fill(cr);
        for (double x = 10; x < w; x += 30) {
            cairo_rectangle(cr, x, 3, 14, 2);
        }
        Painter::SetColor(cr, Palette::WOOD.Lighter(0.3));
        cairo_fill(cr);
    });
    // The painter is shared with PaintBoardBehindMenus, so a change to the handle shows in both
    // places.
    plan.AddImage("overview_rollo2", GAME, OVERVIEW_HANDLE_WIDTH, OVERVIEW_HANDLE_HEIGHT, false,
                  [](cairo_t* cr, int, int) { OverviewHandle(cr); });
    struct Toggle {
        const char* id;
        unsigned emoji;
        bool lit;
    };
    const Toggle toggles[] = {{"overview_barn_button_norm", 0x1F6D6, false},
                              {"overview_barn_button_hi", 0x1F6D6, true},
                              {"overview_visitor_button_hi", Species::COIN_EMOJI, true},
                              {"overview_visitor_button_low", 0x1F3AB, false}};
    for (const Toggle& t : toggles) {
        plan.AddImage(t.id, GAME, 58, 58, false, [=](cairo_t* cr, int w, int h) {
            Painter::Button(cr, 0, 0, w, h, 14, t.lit ? Painter::Buttons::ORANGE : Painter::Buttons::CREAM,
                            ButtonLook::Normal);
            Painter::Emoji(cr, t.emoji, w / 2.0, (h - 5) / 2.0, 34);
        });
    }
    plan.AddImage("visitor_icon_overview", GAME, 20, 20, false,
                  [](cairo_t* cr, int w, int h) { Painter::Emoji(cr, 0x1F3AB, w / 2.0, h / 2.0, 19); });
}

}  // namespace

void Add(BundlePlan& plan) {
    AddZooPage(plan);
    AddFields(plan);
    AddTrucksAndDrawPile(plan);
    AddButtons(plan);
    AddBarn(plan);
    AddOverview(plan);
}

// Puts the board together as one 480 x 320 scene: sky, then zoo page, then the handle on top. Page
// coordinates are used unshifted here. Save and restore give the caller its settings back and end
// the clip before the handle is drawn.
void PaintBoardBehindMenus(cairo_t* cr) {
    cairo_save(cr);
    Scenery::Sky(cr, 480, 320);
    // The page in view draws its background at (-30, 14); the sky shows above it.
    cairo_rectangle(cr, -30, 14, 540, 306);
    // Cuts the page to the area that ZooBackground covers; without the clip its grass would start
    // at y 0 and hide the sky in the top 14 rows.
    cairo_clip(cr);
    ZooPage(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // 228 plus half the handle's width of 24 is 240, the middle of the 480 wide scene.
    cairo_translate(cr, OVERVIEW_HANDLE_X, 0);
    OverviewHandle(cr);
    cairo_restore(cr);
}

}  // namespace BoardArt

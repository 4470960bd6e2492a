/*
 * Registers the pictures for money actions, notices, visitor scoring and small effects with a
 * BundlePlan. The Add functions only queue drawing lambdas; nothing is painted until the jobs run,
 * so each lambda must carry its values by copy. Every picture here joins the same group and is
 * declared non-opaque, because the areas around its shapes have to stay transparent.
 */
#include "EventArt.h"

#include <string>

#include "BundlePlan.h"
#include "Painter.h"
#include "Fauna.h"

namespace EventArt {

namespace {

// Must match a name in Catalogue::GroupNames, or ToXml leaves these pictures out.
const char* GAME = "game";
// A full turn in radians, the end angle for a complete circle in cairo_arc.
constexpr double TAU = 6.28318530718;

// Builds a unit circle under a scaled matrix, which gives an ellipse that fits the picture. For 26
// by 22 the radii are 11 and 9; the outline adds one pixel, which leaves one pixel free at each
// edge.
void Bubble(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, (w - 4) / 2.0, (h - 4) / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, TAU);
    // Restoring drops the scale but keeps the path. Stroking under the scale would make the line
    // far too thick and uneven.
    cairo_restore(cr);
    Painter::SetColor(cr, Palette::WHITE);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.8));
    cairo_stroke(cr);
}

void AddBubbles(BundlePlan& plan) {
    plan.AddImage("bubble_small", GAME, 16, 14, false, Bubble);
    plan.AddImage("bubble_medium", GAME, 26, 22, false, Bubble);
    // Uses a rounded rectangle instead of the ellipse. The inset of 2 leaves room for the outer
    // half of the outline.
    plan.AddImage("bubble_large", GAME, 112, 72, false, [](cairo_t* cr, int w, int h) {
        Painter::RoundedRectPath(cr, 2, 2, w - 4, h - 4, 28);
        Painter::SetColor(cr, Palette::WHITE);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.8));
        cairo_stroke(cr);
    });
}

// The five money actions, by their resource name.
struct MoneyAction {
    // Becomes the end of the resource id, as in "moneyaction_icon_expand", so renaming it changes
    // the id the game has to ask for.
    const char* name;
    unsigned emoji;
};
constexpr MoneyAction MONEY_ACTIONS[] = {
    {"expand", 0x2795}, {"move", 0x2194}, {"swap", 0x1F500}, {"buy", 0x1F6D2}, {"sell", 0x1F44B}};

void AddMoneyActions(BundlePlan& plan) {
    for (const MoneyAction& action : MONEY_ACTIONS) {
        // Copied into a local, which the lambda then captures by value for its later run.
        const unsigned emoji = action.emoji;
        plan.AddImage(std::string("moneyaction_icon_") + action.name, GAME, 38, 38, false,
                      [=](cairo_t* cr, int w, int h) {
                          // The shadow disc sits one pixel lower than the gold one. In a picture
                          // of 38 pixels it reaches down to 38, while the gold disc and its
                          // outline end at 19 + 17.5 + 1 = 37.5, so a thin rim shows below.
                          cairo_arc(cr, w / 2.0, h / 2.0 + 1, w / 2.0 - 1, 0, TAU);
                          Painter::SetColor(cr, Palette::SHADOW);
                          cairo_fill(cr);
                          cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5, 0, TAU);
                          Painter::SetColor(cr, Palette::GOLD.Lighter(0.5));
                          // Keeps the path for the outline; a plain fill would clear it and leave
                          // nothing to stroke.
                          cairo_fill_preserve(cr);
                          cairo_set_line_width(cr, 2);
                          Painter::SetColor(cr, Palette::GOLD_DARK);
                          cairo_stroke(cr);
                          Painter::Emoji(cr, emoji, w / 2.0, h / 2.0, 24);
                      });
    }
    plan.AddImage("moneyaction_button_norm", GAME, 256, 40, false, [](cairo_t* cr, int w, int h) {
        Painter::Button(cr, 0, 0, w, h, 13, Painter::Buttons::CREAM, ButtonLook::Normal, 4);
    });
    plan.AddImage("dialog_coin", GAME, 290, 290, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 20);
        // The strip spans y from 10 to 38, so the emoji at y = 24 sits on its middle line.
        Painter::RoundedRectPath(cr, 14, 10, w - 28, 28, 10);
        Painter::SetColor(cr, Palette::GOLD.Lighter(0.45));
        cairo_fill(cr);
        Painter::Emoji(cr, Species::COIN_EMOJI, w / 2.0, 24, 22);
    });
    // Makes two pictures of equal size, so the button can change its look without changing its
    // bounds.
    for (bool pressed : {false, true}) {
        plan.AddImage(pressed ? "coin_button_hi" : "coin_button_norm", GAME, 68, 70, false,
                      [=](cairo_t* cr, int w, int h) {
                          // In a picture 70 high the coin's centre moves from 33 to 35 when
                          // pressed. That is also the centre of the dark veil drawn over it, so
                          // the two line up.
                          const double dy = pressed ? 2 : 0;
                          Painter::Coin(cr, w / 2.0, h / 2.0 - 2 + dy, 30);
                          if (pressed) {
                              cairo_arc(cr, w / 2.0, h / 2.0, 30, 0, TAU);
                              Painter::SetColor(cr, Palette::WOOD_DARK.WithAlpha(0.18));
                              cairo_fill(cr);
                          }
                      });
    }
}

void AddNotices(BundlePlan& plan) {
    plan.AddImage("dialoginfo_ingame", GAME, 340, 64, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 16, Palette::CREAM.WithAlpha(0.97), Palette::CREAM_SHADE.WithAlpha(0.97),
                       Palette::WOOD, 3);
    });
    plan.AddImage("dialog_round_info", GAME, 320, 50, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 22, Palette::ORANGE.Lighter(0.4), Palette::ORANGE, Palette::ORANGE_DARK, 3);
    });
    plan.AddImage("dialog_ingame", GAME, 350, 200, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 20);
        // Bottom right, beside the centred button: the text runs along the top up to the margin.
        Painter::Emoji(cr, 0x1F41D, w - 28, h - 26, 24);
    });
}

void AddScoring(BundlePlan& plan) {
    plan.AddImage("visitor_back", GAME, 104, 42, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 14, Palette::CREAM.WithAlpha(0.95), Palette::CREAM_SHADE.WithAlpha(0.95),
                       Palette::WOOD, 2);
        Painter::Emoji(cr, 0x1F3AB, 21, h / 2.0 - 1, 22);
    });
    plan.AddImage("visitor_field_overlay", GAME, 36, 20, false, [](cairo_t* cr, int w, int h) {
        // Fills the picture right to its edges; without an outline no margin is needed.
        Painter::RoundedRectPath(cr, 0, 0, w, h, 6);
        Painter::SetColor(cr, Palette::GOLD.WithAlpha(0.55));
        cairo_fill(cr);
    });
    // Each pass adds a background and a coin picture, with ids such as "visitor_coin1_back" and
    // "visitor_coin1". The backgrounds look the same for both counts.
    for (int coins = 1; coins <= 2; ++coins) {
        const std::string n = std::to_string(coins);
        plan.AddImage("visitor_coin" + n + "_back", GAME, 20, 18, false, [](cairo_t* cr, int w, int h) {
            Painter::RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 6);
            Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.22));
            cairo_fill(cr);
        });
        plan.AddImage("visitor_coin" + n, GAME, 18, 16, false, [=](cairo_t* cr, int w, int h) {
            if (coins == 1) {
                Painter::Emoji(cr, Species::COIN_EMOJI, w / 2.0, h / 2.0, 15);
            } else {
                // Two smaller coins centred at x = 6 and x = 12 in a picture 18 wide; the second
                // is painted over the first.
                Painter::Emoji(cr, Species::COIN_EMOJI, w / 2.0 - 3, h / 2.0, 13);
                Painter::Emoji(cr, Species::COIN_EMOJI, w / 2.0 + 3, h / 2.0, 13);
            }
        });
    }
    plan.AddImage("visitor_icon2", GAME, 34, 34, false,
                  [](cairo_t* cr, int w, int h) { Painter::Emoji(cr, 0x1F3AB, w / 2.0, h / 2.0, 32); });
    plan.AddImage("visitor_stand_types_back", GAME, 150, 36, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 12, Palette::CREAM.WithAlpha(0.95), Palette::CREAM_SHADE.WithAlpha(0.95),
                       Palette::WOOD, 2);
        // The slots start at x = 36, 57, 78 and 99. Each is 22 wide at a step of 21, so neighbours
        // share one pixel column, and the last ends at 121 of 150.
        for (int i = 0; i < 4; ++i) {
            Painter::RoundedRectPath(cr, 36 + 21 * i, 10, 22, 22, 5);
            Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.12));
            cairo_fill(cr);
        }
        Painter::Emoji(cr, 0x1F3AA, 18, h / 2.0, 22);
    });
    plan.AddImage("visitor_stand_types_checkmark", GAME, 20, 20, false,
                  [](cairo_t* cr, int w, int h) { Painter::CheckMark(cr, w / 2.0, h / 2.0, 16, Palette::GREEN, 3.5); });
}

void AddEffects(BundlePlan& plan) {
    const double clouds[][2] = {{34, 26}, {28, 22}, {40, 30}, {24, 20}};
    // The bound has to match the number of rows in the table above; the ids count from 1,
    // "keo_cloud1" to "keo_cloud4".
    for (int i = 0; i < 4; ++i) {
        const int w = static_cast<int>(clouds[i][0]);
        const int h = static_cast<int>(clouds[i][1]);
        plan.AddImage("keo_cloud" + std::to_string(i + 1), GAME, w, h, false, [](cairo_t* cr, int cw, int ch) {
            // Grey goes first and one pixel lower, so it shows as a soft shadow under the white
            // cloud.
            Painter::Cloud(cr, cw / 2.0, ch / 2.0 + 1, cw * 0.8, Palette::GREY.WithAlpha(0.5));
            Painter::Cloud(cr, cw / 2.0, ch / 2.0, cw * 0.8, Palette::WHITE.WithAlpha(0.95));
        });
    }
    const Color hearts[] = {Palette::FEMALE, Palette::RED};
    for (int i = 0; i < 2; ++i) {
        // A copy per pass, so each queued job keeps its own colour after the array is gone.
        const Color tone = hearts[i];
        // The first heart ships as an RGBA texture file, the others as pictures.
        plan.AddImage(
            "heart" + std::to_string(i + 1) + "_small", GAME, 16, 14, false,
            [=](cairo_t* cr, int w, int h) {
                // Centred in the picture; the path is kept after filling so that the white outline
                // follows the same shape.
                Painter::HeartPath(cr, w / 2.0, h / 2.0, 13);
                Painter::SetColor(cr, tone);
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 1.2);
                Painter::SetColor(cr, Palette::WHITE);
                cairo_stroke(cr);
            },
            i == 0 ? ImageFile::PvrRgba8888 : ImageFile::Texture);
    }
}

}  // namespace

// The calls share no state besides the plan, so their order only affects the order of entries and
// jobs. Ids must stay unique across all of them, because Catalogue::Add aborts on a repeated one.
void Add(BundlePlan& plan) {
    AddBubbles(plan);
    AddMoneyActions(plan);
    AddNotices(plan);
    AddScoring(plan);
    AddEffects(plan);
}

}  // namespace EventArt

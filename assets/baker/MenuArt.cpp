/*
 * Registers the pictures of the title, the menus, the match setup, the game-over screen, the
 * player portraits and the manual's masks. Add hands one BundlePlan through the section functions,
 * and each picture goes into it as an id, a group, a size and a drawing function. Those functions
 * capture by value, so they stay valid after the section that made them has returned. ButtonPair,
 * Portrait and DarkeningLayer are shared between sections to keep related pictures alike.
 * Positions are pixels of the picture itself, except in the masks, which draw in screen
 * coordinates.
 */
#include "MenuArt.h"

#include <cmath>
#include <string>

#include "BoardArt.h"
#include "BundlePlan.h"
#include "Painter.h"
#include "Scenery.h"
#include "Fauna.h"

namespace MenuArt {

namespace {

const char* SHARED = "";  // pictures of both phases stay single resources, loaded on first use
const char* MENU = "menu";
const char* GAME = "game";
const char* GAME_OVER = "game_over";
const char* STARTUP = "startup";
// The depth of the side under a button face, as Painter::Button draws it by default.
const double TAB_DEPTH = 5;

// The layer that darkens the board under the game-over screens and the menus of a paused match.
void DarkeningLayer(cairo_t* cr) {
    // At 0.55 opacity a red value of 255 below comes out near 129 (255 x 0.45 + 26 x 0.55). The
    // gameover_layer picture and the in-game manual masks both use this, so their shades stay
    // equal.
    Painter::SetColor(cr, Color::Hex(0x1A1008, 0.55));
    cairo_paint(cr);
}

// The seat cards are tall enough for a name line of the game font below the portrait, and short
// enough that the upper row ends above the lower one.
const int SEAT_CARD_HEIGHT = 138;

// Looks the character up by the name used in the resource ids. An unknown name gives the first
// character instead of an error, so a misspelt one shows up only as a wrong picture. The reference
// points into the static table and stays valid.
const Character& CharacterFor(const std::string& portrait) {
    for (const Character& c : Species::Characters()) {
        if (c.portrait == portrait) {
            return c;
        }
    }
    return Species::Characters().front();
}

// Registers the normal and the pressed picture of one button. Both come from the same closure and
// differ only in the look, so their size and outline cannot drift apart. Without an icon the face
// stays plain, for text that is not part of the picture.
void ButtonPair(BundlePlan& plan, const std::string& normal, const std::string& pressed, const std::string& group,
                int w, int h, ButtonColors colors, double radius, const DrawFunction& icon = nullptr) {
    auto make = [=](ButtonLook look) {
        return [=](cairo_t* cr, int width, int height) {
            Painter::Button(cr, 0, 0, width, height, radius, colors, look);
            if (icon) {
                cairo_save(cr);
                if (look == ButtonLook::Pressed) {
                    // The icon goes down with the pressed face. The 3.5 is 0.7 of the depth of 5,
                    // the same share AddManualMasks uses for a sunken tab, so the two belong
                    // together.
                    cairo_translate(cr, 0, 3.5);
                }
                // Leaves out the 5 pixels of the button's side, so that the icon is centred on the
                // face alone. On a button 46 high the back arrow sits at y 20.5, or at 24 when
                // pressed.
                icon(cr, width, height - 5);
                cairo_restore(cr);
            }
        };
    };
    plan.AddImage(normal, group, w, h, false, make(ButtonLook::Normal));
    plan.AddImage(pressed, group, w, h, false, make(ButtonLook::Pressed));
}

// Draws a shadow, a shaded disc, a white rim and the emoji, in that order, each over the last. The
// radius sets the disc; half the rim and the shadow's 1.5 pixels reach beyond it, so a picture
// needs some room around the circle.
void Portrait(cairo_t* cr, double cx, double cy, double radius, const Character& c, bool grey) {
    cairo_arc(cr, cx, cy + 1.5, radius, 0, 6.2832);
    Painter::SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 6.2832);
    const Color tone = grey ? Palette::GREY : c.tone;
    // The inner circle lies above the centre, which puts the highlight at the top. With radius 38
    // it is 15.2 higher and 7.6 wide in radius, still well inside the disc.
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy - radius * 0.4, radius * 0.2, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(fill, 0, tone.Lighter(0.55).r, tone.Lighter(0.55).g, tone.Lighter(0.55).b);
    cairo_pattern_add_color_stop_rgb(fill, 1, tone.r, tone.g, tone.b);
    cairo_set_source(cr, fill);
    // Keeps the circle as the current path, because the rim below strokes the same one.
    cairo_fill_preserve(cr);
    // Drops only this function's reference; cairo holds its own while the pattern is the source.
    cairo_pattern_destroy(fill);
    // The rim is 9 percent of the radius but at least 1.5 pixels: radius 38 gives 3.42, while
    // radius 14 would give 1.26 and is raised to 1.5.
    cairo_set_line_width(cr, std::max(1.5, radius * 0.09));
    Painter::SetColor(cr, Palette::WHITE);
    cairo_stroke(cr);
    if (grey) {
        Painter::EmojiGrey(cr, c.emoji, cx, cy + radius * 0.05, radius * 1.45, 0.8);
    } else {
        Painter::Emoji(cr, c.emoji, cx, cy + radius * 0.05, radius * 1.45);
    }
}

void AddTitleArt(BundlePlan& plan) {
    plan.AddImage("PublisherLogo", STARTUP, 480, 320, true, [](cairo_t* cr, int w, int h) {
        // The gradient runs to radius 300, just past the corners, which are about 288 from the
        // centre of a 480 x 320 picture, so the outer colour is almost reached there.
        cairo_pattern_t* bg = cairo_pattern_create_radial(w / 2.0, h / 2.0, 20, w / 2.0, h / 2.0, 300);
        cairo_pattern_add_color_stop_rgb(bg, 0, 1.0, 0.97, 0.88);
        cairo_pattern_add_color_stop_rgb(bg, 1, 0.98, 0.82, 0.5);
        cairo_set_source(cr, bg);
        cairo_paint(cr);
        cairo_pattern_destroy(bg);
        // a honeycomb around the bee
        for (int i = 0; i < 6; ++i) {
            // Steps of 60 degrees give the six corners, the first at (302, 128). With no current
            // point, cairo treats the first line_to as a move_to, so no separate start is needed.
            const double angle = i * 3.14159 / 3;
            cairo_line_to(cr, 240 + 62 * std::cos(angle), 128 + 62 * std::sin(angle));
        }
        // Without this the stroke would leave out the side from the last corner back to the first.
        cairo_close_path(cr);
        Painter::SetColor(cr, Palette::GOLD);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        Painter::SetColor(cr, Palette::GOLD_DARK);
        cairo_stroke(cr);
        Painter::Emoji(cr, 0x1F41D, 240, 128, 78);
        Painter::Text(cr, "KEO", FontStyle::Title, 46, 240, 240, TextAlign::Centre, Palette::WHITE, 4,
                      Palette::WOOD_DARK);
        Painter::Text(cr, "games for everyone", FontStyle::Title, 16, 240, 268, TextAlign::Centre, Palette::WOOD_DARK);
    });
    plan.AddImage("startscreen.png", SHARED, 480, 320, true, [](cairo_t* cr, int, int) { Scenery::StartScreen(cr); });
    plan.AddImage("gamescreen.png", SHARED, 466, 308, false, [](cairo_t* cr, int, int) { Scenery::GameScreen(cr); });
    plan.AddImage("gameover_layer", SHARED, 480, 320, false, [](cairo_t* cr, int, int) { DarkeningLayer(cr); });
}

void AddMainMenu(BundlePlan& plan) {
    plan.AddImage("startscreen_statsbar.png", MENU, 480, 126, false, [](cairo_t* cr, int w, int h) {
        // The panel spans x -20 to 500 and ends below the picture, so its sides and lower corners
        // are cut off and only the top edge shows, as a bar across the full width.
        Painter::Panel(cr, -20, 16, w + 40, h + 10, 22, Palette::CREAM, Palette::CREAM_SHADE, Palette::WOOD, 4);
        // The star count's field with the star at its left end, the player's name plate under it
        // (both where the game writes into them), the medals on the right.
        Painter::RoundedRectPath(cr, 134, 64, 122, 30, 11);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.14));
        cairo_fill(cr);
        Painter::Emoji(cr, 0x2B50, 149, 79, 24);
        Painter::RoundedRectPath(cr, 136, 96, 136, 28, 10);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.14));
        cairo_fill(cr);
        // Each row is a code point and the centre x and y. The code points pass through double
        // without loss and are cast back below.
        const double medals[][3] = {{0x1F947, 412, 42}, {0x1F948, 382, 73}, {0x1F949, 406, 104}};
        for (const auto& m : medals) {
            Painter::Emoji(cr, static_cast<unsigned>(m[0]), m[1], m[2], 26);
        }
        Painter::Emoji(cr, 0x1F333, 44, 70, 50);
        Painter::Emoji(cr, 0x1F337, 90, 100, 20);
        Painter::Emoji(cr, 0x1F33B, 112, 88, 22);
    });
    for (const char* gender : {"m", "f"}) {
        // A copy, which the drawing functions below capture in turn.
        const Character c = CharacterFor(std::string("player1") + gender);
        for (const char* suffix : {".png", "_high.png"}) {
            // Compares as std::string, since comparing the two char pointers would compare
            // addresses and not the text.
            const bool high = std::string(suffix) == "_high.png";
            plan.AddImage(std::string("startscreen_player1") + gender + suffix, MENU, 100, 110, false,
                          [=](cairo_t* cr, int w, int h) {
                              Painter::Panel(cr, 0, 0, w, h, 18,
                                             high ? Palette::GOLD.Lighter(0.6) : c.tone.Lighter(0.7),
                                             high ? Palette::GOLD : c.tone.Lighter(0.25), Palette::WOOD, 3);
                              Portrait(cr, w / 2.0, h / 2.0 - 2, 38, c, false);
                          });
        }
    }
    ButtonPair(plan, "main_button_norm.png", "main_button_hi.png", SHARED, 180, 50, Painter::Buttons::ORANGE, 16);
    plan.AddImage("mainmenu_encyclopedia", MENU, 280, 190, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 16);
        // the book's green heading band and a meadow at the top right where the animals stand
        Painter::RoundedRectPath(cr, 10, 12, w - 20, 36, 10);
        Painter::SetColor(cr, Palette::GREEN.Lighter(0.45));
        cairo_fill(cr);
        cairo_save(cr);
        // The scale applies only while the circle is added, which turns it into a flat ellipse 52
        // wide and 15.6 high in half axes. Dividing 66 by 0.3 cancels the scale for the centre, so
        // it lands on y 66. The path is not part of the saved state and survives the restore, so
        // the fill below still finds it.
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 205, 66 / 0.3, 52, 0, 6.2832);
        cairo_restore(cr);
        Painter::SetColor(cr, Palette::GRASS.WithAlpha(0.7));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.25));
        // With a height of 190 this gives six lines, from y 94 to 169. The added half pixel puts a
        // line of width 1 on the middle of a pixel row, so it stays sharp instead of spreading
        // over two rows.
        for (double y = 94; y < h - 12; y += 15) {
            cairo_move_to(cr, 18, y + 0.5);
            cairo_line_to(cr, w - 22, y + 0.5);
        }
        cairo_stroke(cr);
    });
    plan.AddImage("startscreen_textfield.png", SHARED, 267, 190, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 18);
        // The light field holds a dialog's words: a notice's five lines from y 14, a question's
        // from y 30. It ends above y 130, where the purchase dialog's buttons begin.
        Painter::RoundedRectPath(cr, 14, 12, w - 28, 116, 10);
        Painter::SetColor(cr, Palette::WHITE.WithAlpha(0.45));
        cairo_fill(cr);
    });
    ButtonPair(plan, "dialog_button2_norm", "dialog_button2_hi", SHARED, 120, 45, Painter::Buttons::BLUE, 14);
    ButtonPair(plan, "dialog_button.png", "dialog_button_hi.png", MENU, 110, 40, Painter::Buttons::ORANGE, 13);
}

void AddGameSetup(BundlePlan& plan) {
    const DrawFunction back = [](cairo_t* cr, int w, int h) {
        Painter::Arrow(cr, w / 2.0, h / 2.0, 30, false, Palette::WHITE);
    };
    ButtonPair(plan, "button_left_norm.png", "button_left_hi.png", SHARED, 70, 46, Painter::Buttons::BLUE, 14, back);
    ButtonPair(plan, "main_button2_norm", "main_button2_hi", MENU, 92, 46, Painter::Buttons::GREEN, 14);

    enum class Seat { Open, Off, Closed };
    // Builds the drawing function of a seat card for one character and one state. The inner
    // capture copies the character although it arrives as a reference, so the closure does not
    // depend on the caller's object.
    auto seatCard = [](const Character& c, Seat seat) {
        return [=](cairo_t* cr, int w, int h) {
            // Off and Closed share the grey colours; only Closed adds the lock.
            const bool grey = seat != Seat::Open;
            Painter::Panel(cr, 0, 0, w, h, 16, grey ? Palette::GREY.Lighter(0.5) : c.tone.Lighter(0.7),
                           grey ? Palette::GREY : c.tone.Lighter(0.2), grey ? Palette::GREY_DARK : Palette::WOOD, 2);
            if (seat == Seat::Closed) {
                Portrait(cr, w / 2.0, 52, 36, c, true);
                // Drawn after the portrait so that the lock lies on top of it.
                Painter::Emoji(cr, 0x1F512, w / 2.0, 56, 40);
            } else {
                Portrait(cr, w / 2.0, 52, 38, c, seat == Seat::Off);
            }
            // the name plate, around the line the game writes the name on
            Painter::RoundedRectPath(cr, 6, 104, w - 12, 30, 6);
            Painter::SetColor(cr, grey ? Palette::GREY_DARK.WithAlpha(0.5) : Palette::WOOD.WithAlpha(0.75));
            cairo_fill(cr);
        };
    };
    // The entries are taken by index without a check, so the table must keep at least six
    // characters in their present order.
    const auto& characters = Species::Characters();
    plan.AddImage("game_player_1m.png", MENU, 130, SEAT_CARD_HEIGHT, false, seatCard(characters[0], Seat::Open));
    plan.AddImage("game_player_1f.png", MENU, 130, SEAT_CARD_HEIGHT, false, seatCard(characters[1], Seat::Open));
    // The seat number is also the index, because player 1 fills entries 0 and 1. Each of these
    // four seats gets three cards: open, disabled and closed.
    for (int seat = 2; seat <= 5; ++seat) {
        const Character& c = characters[seat];
        const std::string n = std::to_string(seat);
        plan.AddImage("game_player_" + n + ".png", MENU, 130, SEAT_CARD_HEIGHT, false, seatCard(c, Seat::Open));
        plan.AddImage("game_player_" + n + "_disabled.png", MENU, 130, SEAT_CARD_HEIGHT, false, seatCard(c, Seat::Off));
        plan.AddImage("game_player_" + n + "_closed.png", MENU, 130, SEAT_CARD_HEIGHT, false,
                      seatCard(c, Seat::Closed));
    }
    // The computer markers lie over the seat card; only their badge in the corner is drawn.
    for (bool on : {true, false}) {
        plan.AddImage(on ? "player_cpu_norm" : "player_cpu_off", MENU, 130, 128, false, [=](cairo_t* cr, int, int) {
            // The rest of the picture is left unpainted, so the seat card shows through around the
            // badge.
            cairo_arc(cr, 20, 21.5, 17, 0, 6.2832);
            Painter::SetColor(cr, Palette::SHADOW);
            cairo_fill(cr);
            cairo_arc(cr, 20, 20, 17, 0, 6.2832);
            Painter::SetColor(cr, on ? Palette::BLUE : Palette::GREY);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2.5);
            Painter::SetColor(cr, Palette::WHITE);
            cairo_stroke(cr);
            if (on) {
                Painter::Emoji(cr, 0x1F916, 20, 20, 24);
            } else {
                Painter::EmojiGrey(cr, 0x1F916, 20, 20, 24, 0.7);
            }
        });
    }
}

void AddGameOver(BundlePlan& plan) {
    // The two frames share one geometry, so the portrait's window stays in the same place whether
    // or not the player won; colours and the trophy are what differs.
    for (bool best : {false, true}) {
        plan.AddImage(best ? "gameover_player_back_hi" : "gameover_player_back", GAME_OVER, 120, 165, false,
                      [=](cairo_t* cr, int w, int h) {
                          // The portrait lies under the frame and shows through its round window.
                          cairo_push_group(cr);
                          Painter::Panel(cr, 0, 0, w, h, 18, best ? Palette::GOLD.Lighter(0.55) : Palette::CREAM,
                                         best ? Palette::GOLD : Palette::CREAM_SHADE,
                                         best ? Palette::GOLD_DARK : Palette::WOOD, 4);
                          Painter::RoundedRectPath(cr, 20, 124, 88, 28, 10);
                          Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.16));
                          cairo_fill(cr);
                          cairo_arc(cr, 68, 55, 24, 0, 6.2832);
                          // CLEAR makes the window fully transparent instead of painting it. It
                          // works on the group's own surface, where only the frame has been drawn
                          // so far, and the finished frame is then painted in one go.
                          cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                          cairo_fill(cr);
                          // Must come back before the rim is drawn, or the stroke would erase as
                          // well.
                          cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                          // A line of width 3 at radius 25.5 covers 24 to 27, so its inner edge
                          // meets the edge of the hole and leaves no gap.
                          cairo_arc(cr, 68, 55, 25.5, 0, 6.2832);
                          cairo_set_line_width(cr, 3);
                          Painter::SetColor(cr, best ? Palette::GOLD_DARK : Palette::WOOD);
                          cairo_stroke(cr);
                          cairo_pop_group_to_source(cr);
                          cairo_paint(cr);
                          if (best) {
                              Painter::Emoji(cr, 0x1F3C6, 24, 24, 24);
                          }
                      });
    }
    const unsigned medals[] = {0x1F947, 0x1F948, 0x1F949};
    for (int i = 0; i < 3; ++i) {
        const unsigned medal = medals[i];
        // The places in the ids count from 1, so the first medal in the array becomes
        // gameover_medal_place1.
        plan.AddImage("gameover_medal_place" + std::to_string(i + 1), GAME_OVER, 40, 40, false,
                      [=](cairo_t* cr, int w, int h) { Painter::Emoji(cr, medal, w / 2.0, h / 2.0, 38); });
    }
    // The panel rests at y 10 and reaches the bottom of the screen, with the continue button
    // (y 260) inside it. The title band holds the title line (y 15); the ruled lines fall halfway
    // between the six rows the game writes from y 45 on, 35 pixels apart.
    plan.AddImage("gameover_dialog", GAME_OVER, 310, 310, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 20);
        Painter::RoundedRectPath(cr, 14, 8, w - 28, 34, 12);
        Painter::SetColor(cr, Palette::ORANGE.Lighter(0.5));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.25));
        // Five lines separate the six rows; they fall at y 74, 109, 144, 179 and 214.
        for (int row = 0; row < 5; ++row) {
            const double y = 74 + 35 * row;
            cairo_move_to(cr, 24, y + 0.5);
            cairo_line_to(cr, w - 24, y + 0.5);
        }
        cairo_stroke(cr);
        Painter::Emoji(cr, 0x2B50, 32, 25, 22);
        Painter::Emoji(cr, 0x2B50, w - 32, 25, 22);
    });
}

// Each character gets two sizes, with ids made from its portrait name, such as pd_player1m_norm
// and overview_player1m. A changed name in the table therefore changes the ids too.
void AddPortraits(BundlePlan& plan) {
    for (const Character& c : Species::Characters()) {
        plan.AddImage("pd_" + c.portrait + "_norm", GAME, 52, 50, false,
                      [=](cairo_t* cr, int, int) { Portrait(cr, 28, 25, 21, c, false); });
        // The centre sits half a pixel above the middle to leave room for the shadow: its lower
        // edge is at 15.5 + 1.5 + 14 = 31, inside the 32 rows.
        plan.AddImage("overview_" + c.portrait, GAME, 32, 32, false,
                      [=](cairo_t* cr, int, int) { Portrait(cr, 16, 15.5, 14, c, false); });
    }
    for (bool active : {false, true}) {
        plan.AddImage(active ? "pd_back_active" : "pd_back_norm", GAME, 68, 63, false, [=](cairo_t* cr, int w, int h) {
            // A tab that comes out of the left edge of the screen.
            const Color top = active ? Palette::ORANGE.Lighter(0.35) : Palette::CREAM;
            const Color bottom = active ? Palette::ORANGE : Palette::CREAM_SHADE;
            // Starting 20 pixels left of the picture cuts off the left border and its round
            // corners, while the right edge ends exactly at the picture's width.
            Painter::Panel(cr, -20, 0, w + 20, h - 6, 16, top, bottom, active ? Palette::ORANGE_DARK : Palette::WOOD,
                           3);
        });
    }
}

void AddSideMenus(BundlePlan& plan) {
    plan.AddImage("options_back", SHARED, 244, 54, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 16, Palette::CREAM_SHADE, Palette::CREAM_SHADE.Darker(0.08), Palette::WOOD, 2);
    });
    plan.AddImage("options_button", SHARED, 72, 44, false, [](cairo_t* cr, int w, int h) {
        Painter::Button(cr, 0, 0, w, h, 13, Painter::Buttons::ORANGE, ButtonLook::Normal, 4);
    });
    for (bool checked : {false, true}) {
        plan.AddImage(checked ? "CheckBox_hi" : "CheckBox_norm", SHARED, 40, 40, false, [=](cairo_t* cr, int w, int h) {
            Painter::Button(cr, 0, 0, w, h, 9, Painter::Buttons::CREAM, ButtonLook::Normal, 4);
            if (checked) {
                // Takes off the same 4 pixels that are passed to Button above, so the mark is
                // centred on the face, at y 18, and not on the whole picture.
                Painter::CheckMark(cr, w / 2.0, (h - 4) / 2.0, 24, Palette::GREEN, 5);
            }
        });
    }
    for (bool chosen : {true, false}) {
        plan.AddImage(
            chosen ? "PlayerBack_hi" : "PlayerBack_norm", MENU, 114, 130, false, [=](cairo_t* cr, int w, int h) {
                // Draws five translucent rectangles from the largest to the smallest, each one
                // pixel further in. They add up towards the card and so form a soft glow: for the
                // chosen card the outermost ring has an opacity of 0.12, and where all five
                // overlap it is about 0.47 (1 - 0.88 to the fifth).
                for (int i = 5; i >= 1; --i) {
                    Painter::RoundedRectPath(cr, 6 - i, 6 - i, w - 12 + 2 * i, h - 12 + 2 * i, 20 + i);
                    Painter::SetColor(cr, (chosen ? Palette::GOLD : Palette::WHITE).WithAlpha(chosen ? 0.12 : 0.05));
                    cairo_fill(cr);
                }
                // The same bounds as the last glow rectangle, so the glow starts right at the
                // card's edge.
                Painter::RoundedRectPath(cr, 5, 5, w - 10, h - 10, 20);
                Painter::SetColor(cr, chosen ? Palette::GOLD.WithAlpha(0.75) : Palette::WOOD.WithAlpha(0.18));
                cairo_fill(cr);
            });
    }
    for (bool pressed : {false, true}) {
        plan.AddImage(pressed ? "LineEdit_hi" : "LineEdit", MENU, 200, 36, false, [=](cairo_t* cr, int w, int h) {
            // The inset of 1.5 keeps the border inside the picture, since half of its 2.5 width,
            // 1.25, falls outside the path.
            Painter::RoundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 12);
            Painter::SetColor(cr, pressed ? Color::Hex(0xFFF9C8) : Palette::WHITE);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2.5);
            Painter::SetColor(cr, pressed ? Palette::ORANGE : Palette::WOOD);
            cairo_stroke(cr);
            // A faint strip along the top, inside the border, makes the field look sunken.
            Painter::RoundedRectPath(cr, 4, 4, w - 8, 7, 4);
            Painter::SetColor(cr, Palette::WOOD.WithAlpha(0.08));
            cairo_fill(cr);
        });
    }
    plan.AddImage("shop_points.png", MENU, 150, 40, false, [](cairo_t* cr, int w, int h) {
        Painter::Panel(cr, 0, 0, w, h, 14, Palette::CREAM, Palette::CREAM_SHADE, Palette::WOOD, 2);
    });
    plan.AddImage("star.png", MENU, 28, 28, false,
                  [](cairo_t* cr, int w, int h) { Painter::Emoji(cr, 0x2B50, w / 2.0, h / 2.0, 27); });
    const struct {
        const char* id;
        ButtonLook look;
    } bars[] = {{"shop_bar.png", ButtonLook::Normal},
                {"shop_bar_hi.png", ButtonLook::Pressed},
                {"shop_bar_closed.png", ButtonLook::Disabled}};
    // The three pictures share size and layout, so a bar can change its state without anything on
    // it moving.
    for (const auto& bar : bars) {
        const ButtonLook look = bar.look;
        plan.AddImage(bar.id, MENU, 428, 43, false, [=](cairo_t* cr, int w, int h) {
            Painter::Button(cr, 0, 0, w, h, 14, Painter::Buttons::CREAM, look, 4);
            // the price plate on the right
            Painter::RoundedRectPath(cr, 300, 6, 116, h - 14, 9);
            // The plate spans x 300 to 416, which leaves 12 pixels to the right edge. It is
            // fainter on a closed bar, to match the disabled look.
            Painter::SetColor(cr, Palette::WOOD.WithAlpha(look == ButtonLook::Disabled ? 0.1 : 0.15));
            cairo_fill(cr);
        });
    }
    for (int seat = 4; seat <= 5; ++seat) {
        // As in the setup menu, the seat number serves as the index into the table.
        const Character c = Species::Characters()[seat];
        for (bool bought : {true, false}) {
            plan.AddImage("shop_player_" + std::to_string(seat) + (bought ? ".png" : "_closed.png"), MENU, 60, 46,
                          false, [=](cairo_t* cr, int, int) {
                              Portrait(cr, 30, 22, 20, c, !bought);
                              // A seat not yet bought is grey with a small lock at the lower
                              // right, so the face stays visible, unlike the seat cards, where the
                              // lock covers the middle.
                              if (!bought) {
                                  Painter::Emoji(cr, 0x1F512, 44, 32, 20);
                              }
                          });
        }
    }
}

void AddManualMasks(BundlePlan& plan) {
    // The masks hide the text that scrolls out of the reading area: each repeats the part of the
    // screen it covers (the start screen, or the paused match's darkened board), and leaves the
    // chapter tabs (drawn under it) uncovered.
    auto behindTheManual = [](cairo_t* cr, bool withStartScreen) {
        if (withStartScreen) {
            // The start screen is used as it is; only the board of a paused match is darkened.
            Scenery::StartScreen(cr);
            return;
        }
        BoardArt::PaintBoardBehindMenus(cr);
        // Has to follow the board, because it darkens what is already painted.
        DarkeningLayer(cr);
    };
    auto topMask = [=](bool withStartScreen) {
        // Copies the background helper into the returned function, since the local one ends with
        // AddManualMasks.
        return [=](cairo_t* cr, int, int) {
            behindTheManual(cr, withStartScreen);
            cairo_save(cr);
            // Centres the 466 x 308 game screen on the 480 x 320 screen: 14 / 2 = 7 and 12 / 2 =
            // 6. The bottom mask uses the same offset, and both must follow if that picture's size
            // changes. The restore puts the holes below back into screen coordinates.
            cairo_translate(cr, 7, 6);
            Scenery::GameScreen(cr);
            cairo_restore(cr);
            // Each hole is the part of a tab that is opaque in both its looks: the chosen tab's face
            // sinks, leaving its top rows clear, and no text scrolled up behind it may show there.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            // With a depth of 5 this is 3.5, so the holes start at y 8.5 instead of 5.
            const double sink = TAB_DEPTH * 0.7;
            const double bottom = 45 - 0.5;
            for (double x : {30.0, 180.0, 330.0}) {
                // The hole is half a pixel inside the tab on the left, 30.5 to 149.5 for the
                // first, and runs from y 8.5 down to 49.5. The CLEAR operator stays set after the
                // loop, so anything drawn later in this function would erase instead of paint.
                Painter::RoundedRectPath(cr, x + 0.5, 5 + sink, 119, bottom - sink, 14);
                cairo_fill(cr);
            }
        };
    };
    auto bottomMask = [=](bool withStartScreen) {
        return [=](cairo_t* cr, int, int) {
            // Moves the screen up so that its rows 296 to 320 fall on this picture, which is 24
            // high; the rest is clipped. The offset and the height have to change together. The
            // shift for the game screen below adds to it, giving (7, -290) in all.
            cairo_translate(cr, 0, -296);
            behindTheManual(cr, withStartScreen);
            cairo_translate(cr, 7, 6);
            Scenery::GameScreen(cr);
        };
    };
    // The Main masks match the manual opened from the start screen and the InGame ones the manual
    // of a paused match. They cover the top 60 and the bottom 24 rows, so text can show in rows 60
    // to 295.
    plan.AddImage("MainMaskUp", SHARED, 480, 60, false, topMask(true));
    plan.AddImage("MainMaskDown", SHARED, 480, 24, false, bottomMask(true));
    plan.AddImage("InGameMaskUp", SHARED, 480, 60, false, topMask(false));
    plan.AddImage("InGameMaskDown", SHARED, 480, 24, false, bottomMask(false));
}

}  // namespace

// The only function here visible to other sources. A new section has to be called from it, or its
// pictures never reach the plan.
void Add(BundlePlan& plan) {
    AddTitleArt(plan);
    AddMainMenu(plan);
    AddGameSetup(plan);
    AddGameOver(plan);
    AddPortraits(plan);
    AddSideMenus(plan);
    AddManualMasks(plan);
}

}  // namespace MenuArt

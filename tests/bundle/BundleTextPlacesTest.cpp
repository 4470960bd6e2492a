// The texts that the menus draw at fixed points of their pictures land on a plain part of the
// picture made for them: a name strip, a field, a row between two ruled lines, a band. Each place
// is measured with the baked font and the widest text either language puts there; the pixels
// under the text's ink (and one pixel around it) must lie inside the picture and be nearly one
// colour, so no border, ruled line, icon or animal runs through the text.

#include "BundlePicture.h"
#include "TextsSupport.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using texts::FontMetrics;
using texts::InkBox;

enum class Anchor { Left, Right, Centre };

struct TextPlace {
    const char* where;
    const char* image;
    int x, y;  // the pen: the line's top, and its left end, right end or centre
    Anchor anchor;
    const char* font;
    std::vector<std::string> keys;   // localised texts drawn there, in both languages
    std::vector<std::string> texts;  // texts drawn as they stand (figures)
    int cutWidth;                    // > 0: the game cuts longer texts to this width
};

// What one picture's pixels look like.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    bool Load(const std::string& path) {
        BundlePicture picture;
        if (!BundlePicture::ReadFile(path, &picture)) return false;
        width = picture.width;
        height = picture.height;
        rgba = std::move(picture.rgba);
        return true;
    }
    // The largest spread of any channel over the box, 0 for a box of one colour.
    int Spread(const InkBox& box) const {
        int spread = 0;
        for (int c = 0; c < 4; ++c) {
            int low = 255, high = 0;
            for (int y = box.top; y <= box.bottom; ++y)
                for (int x = box.left; x <= box.right; ++x) {
                    const int v = rgba[(static_cast<size_t>(y) * width + x) * 4 + c];
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            spread = std::max(spread, high - low);
        }
        return spread;
    }
};

// The menus' own limits, in the pictures' pixels.
const int SEAT_NAME_WIDTH = 100;                        // seat names, cut by the setup screen
const int OWNER_NAME_WIDTH = 124;                       // the owner's name on the main menu's statistics bar
const std::string WIDEST_GAME_FONT_STARS = "88888888";  // wider counts take the smaller font
const std::string WIDEST_STARS = "2147483647";
const std::string WIDEST_GAME_FONT_MEDALS = "888";
const std::string WIDEST_MEDALS = "8888";
// A spread this large is a line, an edge or a picture under the text, not a shaded fill.
const int PLAIN_SPREAD = 40;

std::vector<TextPlace> Places() {
    const std::vector<std::string> names = {"GameSetup.Slot2.Name", "GameSetup.Slot3.Name", "GameSetup.Slot4.Name",
                                            "GameSetup.Slot5.Name", "GameSetup.HumanPlayer"};
    std::vector<TextPlace> places;
    for (const char* card : {"game_player_1m.png", "game_player_1f.png", "game_player_2.png", "game_player_3.png",
                             "game_player_4.png", "game_player_5.png"})
        places.push_back({"seat name strip", card, 15, 109, Anchor::Left, "game_font", names, {}, SEAT_NAME_WIDTH});
    places.push_back({"owner's name plate",
                      "startscreen_statsbar.png",
                      143,
                      98,
                      Anchor::Left,
                      "game_font",
                      {"GameSetup.HumanPlayer"},
                      {},
                      OWNER_NAME_WIDTH});
    places.push_back({"star field",
                      "startscreen_statsbar.png",
                      245,
                      71,
                      Anchor::Right,
                      "game_font",
                      {},
                      {"0", WIDEST_GAME_FONT_STARS},
                      0});
    places.push_back({"star field, small figures",
                      "startscreen_statsbar.png",
                      245,
                      75,
                      Anchor::Right,
                      "default_font",
                      {},
                      {WIDEST_STARS},
                      0});
    const struct {
        const char* where;
        int right, y;
    } medals[] = {{"gold medal count", 462, 33}, {"silver medal count", 432, 64}, {"bronze medal count", 456, 95}};
    for (const auto& medal : medals) {
        places.push_back({medal.where,
                          "startscreen_statsbar.png",
                          medal.right,
                          medal.y,
                          Anchor::Right,
                          "game_font",
                          {},
                          {"0", WIDEST_GAME_FONT_MEDALS},
                          0});
        places.push_back({medal.where,
                          "startscreen_statsbar.png",
                          medal.right,
                          medal.y + 4,
                          Anchor::Right,
                          "default_font",
                          {},
                          {WIDEST_MEDALS},
                          0});
    }
    places.push_back({"bonus panel title",
                      "gameover_dialog",
                      155,
                      15,
                      Anchor::Centre,
                      "game_font",
                      {"GameOver.Dialog.Title"},
                      {},
                      0});
    const char* rows[] = {
        "GameOver.Dialog.Rang",          "GameOver.Dialog.VisitorPoints", "GameOver.Dialog.Bonus.MaxVisitor",
        "GameOver.Dialog.Bonus.4Player", "GameOver.Dialog.Bonus.5Player", "GameOver.Dialog.StarsOverall"};
    for (int row = 0; row < 6; ++row) {
        places.push_back(
            {"bonus panel label", "gameover_dialog", 30, 45 + 35 * row, Anchor::Left, "game_font", {rows[row]}, {}, 0});
        places.push_back({"bonus panel figure",
                          "gameover_dialog",
                          230,
                          45 + 35 * row,
                          Anchor::Left,
                          "game_font",
                          {},
                          {"-", "0", "99999"},
                          0});
    }
    for (const char* frame : {"gameover_player_back", "gameover_player_back_hi"})
        places.push_back({"player row points", frame, 66, 133, Anchor::Left, "default_font", {}, {"0", "999"}, 0});
    places.push_back({"loading band", "startscreen.png", 240, 260, Anchor::Centre, "game_font", {}, {"LOADING..."}, 0});
    return places;
}

class BundleTextPlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(catalogue.Load(texts::BundleDir()));
        for (const char* id : {"game_font", "default_font"}) {
            const std::string file = catalogue.FileOf("font", id);
            ASSERT_FALSE(file.empty()) << id;
            ASSERT_TRUE(fonts[id].Load(file)) << id;
        }
        for (const std::string& language : texts::Languages()) {
            files.push_back(texts::LoadMessageFile(language));
            ASSERT_TRUE(files.back().found) << files.back().path;
        }
    }

    // The texts measured at a place: every language's text of each key, and the figures.
    std::vector<std::string> TextsAt(const TextPlace& place) const {
        std::vector<std::string> all = place.texts;
        for (const std::string& key : place.keys)
            for (const texts::MessageFile& file : files) {
                const auto text = file.texts.find(key);
                if (text != file.texts.end()) all.push_back(text->second);
            }
        return all;
    }

    // The ink of a text at its place, with one pixel of room around it.
    InkBox Placed(const TextPlace& place, const FontMetrics& font, const std::string& text) const {
        InkBox ink = font.Ink(text);
        if (place.cutWidth > 0 && font.StringWidth(text) > place.cutWidth) {
            // Cut to the width: the line ends at the width plus the last glyph's overhang.
            const InkBox wide = font.Ink("W");
            ink.right = place.cutWidth + (wide.right - font.StringWidth("W"));
        }
        int penX = place.x;
        if (place.anchor == Anchor::Right) penX -= font.StringWidth(text);
        if (place.anchor == Anchor::Centre) penX -= font.StringWidth(text) / 2;
        return {penX + ink.left - 1, place.y + ink.top - 1, penX + ink.right + 1, place.y + ink.bottom + 1};
    }

    texts::Catalogue catalogue;
    std::map<std::string, FontMetrics> fonts;
    std::vector<texts::MessageFile> files;
};

TEST_F(BundleTextPlacesTest, EveryFixedTextLiesOnAPlainPartOfItsPicture) {
    for (const TextPlace& place : Places()) {
        SCOPED_TRACE(std::string(place.where) + " on " + place.image);
        const std::string file = catalogue.FileOf("image", place.image);
        ASSERT_FALSE(file.empty()) << "no such picture";
        Picture picture;
        ASSERT_TRUE(picture.Load(file));
        const std::vector<std::string> measured = TextsAt(place);
        ASSERT_FALSE(measured.empty());
        // Names also come as long as the game allows; a seat's names are cut to the strip.
        std::vector<std::string> all = measured;
        if (place.cutWidth > 0) all.push_back(std::string(40, 'W'));
        for (const std::string& text : all) {
            SCOPED_TRACE("\"" + text + "\"");
            const InkBox box = Placed(place, fonts.at(place.font), text);
            ASSERT_FALSE(box.Empty());
            ASSERT_GE(box.left, 0);
            ASSERT_GE(box.top, 0);
            ASSERT_LT(box.right, picture.width);
            ASSERT_LT(box.bottom, picture.height);
            EXPECT_LE(picture.Spread(box), PLAIN_SPREAD)
                << "the text's pixels " << box.left << "," << box.top << " to " << box.right << "," << box.bottom
                << " cross a line or a picture";
        }
    }
}

// The bonus panel's rows: a label ends before its figure begins, in either language.
TEST_F(BundleTextPlacesTest, BonusLabelsEndBeforeTheirFigures) {
    const FontMetrics& font = fonts.at("game_font");
    const int figureLeft = 230 + font.Ink("9").left;
    for (const char* key :
         {"GameOver.Dialog.Rang", "GameOver.Dialog.VisitorPoints", "GameOver.Dialog.Bonus.MaxVisitor",
          "GameOver.Dialog.Bonus.4Player", "GameOver.Dialog.Bonus.5Player", "GameOver.Dialog.StarsOverall"})
        for (const texts::MessageFile& file : files) {
            const std::string& label = file.texts.at(key);
            EXPECT_LT(30 + font.Ink(label).right + 4, figureLeft) << file.path << ": " << label;
        }
}

// The continue button stands inside the bonus panel, and the panel on the screen.
TEST_F(BundleTextPlacesTest, ContinueButtonStandsInsideTheBonusPanel) {
    int panelWidth = 0, panelHeight = 0, buttonWidth = 0, buttonHeight = 0;
    ASSERT_TRUE(catalogue.ImageSize("gameover_dialog", panelWidth, panelHeight));
    ASSERT_TRUE(catalogue.ImageSize("main_button_norm.png", buttonWidth, buttonHeight));
    EXPECT_LE(260 + buttonHeight, panelHeight);
    EXPECT_LE(buttonWidth, panelWidth - 2 * 10);
    EXPECT_LE(10 + panelHeight, 320) << "the panel rests at y 10 of the 320 pixels high screen";
}

// The seat cards of the upper row end above those of the lower row.
TEST_F(BundleTextPlacesTest, SeatCardsOfTheTwoRowsDoNotOverlap) {
    int width = 0, height = 0;
    ASSERT_TRUE(catalogue.ImageSize("game_player_2.png", width, height));
    EXPECT_LE(25 + height, 163);
    EXPECT_LE(163 + height, 320);
}

}  // namespace

/*
 * Draws three fixed scenes of pictures, text and animations. Init loads the German messages and
 * fetches the animations, ShowScene picks a scene and sets the start times, and from then on
 * Update advances the animations on the game timer while Draw paints the chosen scene. Init has to
 * come before the animation scene is drawn, because that scene indexes the vectors Init fills.
 * Pictures and fonts are looked up by id at each use, and failed lookups of either kind, or of an
 * animation, end up in one list.
 */
#include "GalleryApplication.h"

#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOAnimation.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "resources/KEOLocale.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"

#include <algorithm>

namespace {

struct Species {
    const char* id;
    const char* textKey;  // names the species in the encyclopedia's text keys
};

// The order sets the columns of the scenes, and DrawFonts takes the last entry as its kangaroo, so
// a new species belongs before that one.
const Species kSpecies[] = {
    {"flamingo", "Flamingo"}, {"camel", "Camel"},           {"leopard", "Leopard"}, {"elephant", "Elephant"},
    {"panda", "Panda"},       {"chimpanzee", "Chimpanzee"}, {"zebra", "Zebra"},     {"kangaroo", "Kangaroo"},
};
const int kSpeciesCount = static_cast<int>(sizeof(kSpecies) / sizeof(kSpecies[0]));

// A call, a turn and a hop or two: the extras shown beside the idle loops.
const char* const kExtras[] = {"flamingo_anim1", "camel_anim3",      "leopard_anim2", "elephant_anim3",
                               "panda_anim2",    "chimpanzee_anim2", "zebra_anim4",   "kangaroo_anim4"};

const KEOColor kInk(92, 56, 30, 255);
const int kScreenWidth = 480;
const int kCellSize = KEOAnimatedSurface::CELL_SIZE;

// For the kangaroo and the suffix .Title the key is Encyclopedia.Kangaroo.Title.
std::string Encyclopedia(const KEOMessages& messages, const Species& species, const std::string& suffix) {
    return messages.GetMessage(std::string("Encyclopedia.") + species.textKey + suffix);
}

}  // namespace

GalleryApplication::GalleryApplication() : scene(SCENE_PICTURES) { name = "gallery"; }

void GalleryApplication::Init() {
    german.SetMessagesIdentifier("quillabee");
    // A failed load goes on the same list as a missing picture, so it is reported in the same way.
    if (!german.LoadMessages(KEOLocale("de", ""))) NoteMissing("quillabee_de.messages");
    // Null results are stored as well; leaving one out would shift the later species into the
    // wrong columns.
    for (const Species& species : kSpecies) idles.push_back(Animation(std::string(species.id) + "_idle"));
    // A second pass, so that all adults come first and the young one of species i sits at i +
    // kSpeciesCount: the kangaroo is 7, its child 15.
    for (const Species& species : kSpecies) idles.push_back(Animation(std::string(species.id) + "_child_idle"));
    for (const char* id : kExtras) extras.push_back(Extra{Animation(id), 0, false});
}

void GalleryApplication::ShowScene(Scene next, unsigned showInMillis) {
    scene = next;
    unsigned now = gameTimer->GetOverallTime();
    unsigned showAt = now + showInMillis;
    for (KEOAnimatedSurface* idle : idles) {
        if (idle) idle->StartAnimation(now);
    }
    for (Extra& extra : extras) {
        // Lets the extra play again when a scene is shown anew.
        extra.started = false;
        if (!extra.animation) continue;
        // Half of one pass is delay times frame count over two. With 20 frames of 100 ms that is
        // 1000 ms, so for a picture due in 1500 ms the extra starts 500 ms from now.
        unsigned half = extra.animation->GetDelay() * extra.animation->GetAnimation()->GetFrameCount() / 2;
        // The values are unsigned, so a plain subtraction would wrap around when half is larger
        // than showAt. A start time that has already passed makes the next Update start the extra.
        extra.startAt = showAt > half ? showAt - half : 0;
    }
}

void GalleryApplication::Update() {
    unsigned now = gameTimer->GetOverallTime();
    for (KEOAnimatedSurface* idle : idles) {
        if (idle) idle->Update(now);
    }
    for (Extra& extra : extras) {
        if (!extra.animation) continue;
        // Starts once, on the first update at or after startAt; the flag keeps later updates from
        // restarting it.
        if (!extra.started && now >= extra.startAt) {
            extra.animation->StartAnimation(now);
            extra.started = true;
        }
        extra.animation->Update(now);
    }
}

void GalleryApplication::Draw() {
    KEOGraphics g(nullptr);
    switch (scene) {
        case SCENE_PICTURES: DrawPictures(g); break;
        case SCENE_FONTS: DrawFonts(g); break;
        case SCENE_ANIMATIONS: DrawAnimations(g); break;
    }
}

// Cards, stalls, slot marks and buttons over the PVR zoo overview.
void GalleryApplication::DrawPictures(KEOGraphics& g) {
    g.DrawImage(Picture("overview_background"), 0, 0);
    for (int i = 0; i < kSpeciesCount; ++i) {
        // Columns are 59 pixels apart, so the eighth card starts at 4 + 7 * 59 = 417.
        g.DrawImage(Picture(std::string("bb_card_") + kSpecies[i].id), 4 + i * 59, 8);
    }
    for (int i = 0; i < 4; ++i) g.DrawImage(Picture("bb_card_stand" + std::to_string(i + 1)), 4 + i * 59, 76);
    g.DrawImage(Picture("bb_card_coin"), 240, 76);
    const char* young[] = {"flamingo", "panda", "zebra", "kangaroo"};
    for (int i = 0; i < 4; ++i) {
        g.DrawImage(Picture(std::string("icon_") + young[i] + "_child"), 306 + i * 43, 86);
    }
    for (int i = 0; i < 4; ++i) g.DrawImage(Picture("marketplace" + std::to_string(i + 1)), 8 + i * 54, 146);
    g.DrawImage(Picture("EnclosureSlotMale"), 228, 155);
    g.DrawImage(Picture("EnclosureSlotFemale"), 264, 155);
    g.DrawImage(Picture("star.png"), 302, 156);
    g.DrawImage(Picture("wagon_norm"), 340, 145);
    g.DrawImage(Picture("big_button_norm"), 8, 214);
    g.DrawImage(Picture("coin_button_norm"), 82, 214);
    g.DrawImage(Picture("ingame_pause"), 160, 225);
    g.DrawImage(Picture("visitor_button_norm"), 214, 225);
    g.DrawImage(Picture("main_button_norm.png"), 280, 228);
    g.SetFont(Font("game_font"));
    DrawLabel(g, german.GetMessage("MainMenu.PlayButton"), 370, 243);
}

// The encyclopedia's page of one animal in both fonts, German umlauts and sharp s included.
void GalleryApplication::DrawFonts(KEOGraphics& g) {
    g.DrawImage(Picture("startscreen.png"), 0, 0);
    g.DrawImage(Picture("dialog_ingame"), 65, 20);
    const Species& kangaroo = kSpecies[kSpeciesCount - 1];
    g.SetFont(Font("game_font"));
    DrawLabel(g, Encyclopedia(german, kangaroo, ".Title"), 240, 32);
    g.SetFont(Font("default_font"));
    g.SetColor(kInk);
    g.DrawTextWrapped(Encyclopedia(german, kangaroo, ""), 85, 66, 310);
    // The bytes are Latin-1 codes. The literal is split because a hex escape swallows every hex
    // digit that follows, and the e after 0xDF would become part of it.
    g.DrawText(
        "Gr\xF6\xDF"
        "e \xB7 M\xFCnzen \xB7 Pl\xE4ttchen \xB7 \xC4"
        "rger",
        85, 176);
    // Back to white before the next picture, which the ink would otherwise tint.
    g.SetColor(KEOColor::WHITE);
    g.DrawImage(Picture("options_back"), 118, 236);
    g.SetFont(Font("game_font"));
    DrawLabel(g,
              "\xC4pfel, \xD6l, \xDC"
              "ber, s\xFC\xDF",
              240, 252);
}

// Every species' idle loop, its young one's, and one extra each, caught halfway through.
void GalleryApplication::DrawAnimations(KEOGraphics& g) {
    // The zoo's ground is 306 pixels high; scaled about its centre it fills the screen.
    const float fill = 320.0f / 306.0f;
    // With its top at 7 the picture's centre is at 7 + 153 = 160, so 306 pixels grown to 320 reach
    // from 0 to 320.
    g.DrawImageTransform(Picture("ZooBackground"), -20, 7, 0, fill, fill);
    const int left = (kScreenWidth - kSpeciesCount * kCellSize) / 2;
    for (int i = 0; i < kSpeciesCount; ++i) {
        const int x = left + i * kCellSize;
        const size_t adult = static_cast<size_t>(i);
        const size_t young = adult + static_cast<size_t>(kSpeciesCount);
        if (idles[adult]) idles[adult]->Draw(&g, x, 24);
        if (idles[young]) idles[young]->Draw(&g, x, 126);
        // Extras are indexed by species, so kExtras needs one entry for each, in the same order.
        if (extras[adult].animation) extras[adult].animation->Draw(&g, x, 228);
    }
}

// Takes half the measured width off centreX: a text 61 wide centred on 240 starts at 210. It
// measures with the font last set on g, so SetFont must come first; with no font nothing is drawn.
void GalleryApplication::DrawLabel(KEOGraphics& g, const std::string& text, int centreX, int y) {
    KEOFont* font = g.GetFont();
    if (!font) return;
    g.DrawText(text, centreX - font->GetStringWidth(text) / 2, y);
}

// A resource of another type fails the cast and is noted like an absent one. The pointer is
// returned even then, so callers can receive null.
KEOSurface* GalleryApplication::Picture(const std::string& id) {
    KEOSurface* surface = dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    if (!surface || !surface->IsLoaded()) NoteMissing(id);
    return surface;
}

KEOFont* GalleryApplication::Font(const std::string& id) {
    KEOFont* font = dynamic_cast<KEOFont*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    if (!font || !font->IsLoaded()) NoteMissing(id);
    return font;
}

KEOAnimatedSurface* GalleryApplication::Animation(const std::string& id) {
    KEOAnimatedSurface* animation =
        dynamic_cast<KEOAnimatedSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    if (!animation || !animation->IsLoaded()) NoteMissing(id);
    return animation;
}

// Scenes ask for the same ids on every draw, so an id is added only the first time.
void GalleryApplication::NoteMissing(const std::string& id) {
    if (std::find(missing.begin(), missing.end(), id) == missing.end()) missing.push_back(id);
}

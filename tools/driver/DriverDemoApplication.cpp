/*
 * Builds one fixed scene from bundled resources and keeps it running through the framework's
 * application hooks. Init creates the players, looks up the pictures and fonts and makes the
 * widgets; Start and the repeated Update and Draw calls rely on that, and Quit deletes the
 * players. Input returns through two paths: the button calls ButtonDepress, which raises the press
 * count behind the counter text and the tally, and the truck's callback calls PadAccepted, which
 * places the pad. A picture or animation that can't be found stays null and is skipped when
 * drawing.
 */
#include "DriverDemoApplication.h"

#include "DriverDemoPad.h"
#include "DriverDemoPaint.h"
#include "DriverDemoTarget.h"
#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "audio/KEOMusicPlayer.h"
#include "resources/KEOResourceManager.h"
#include "platform/sdl/KEOSDLUtil.h"
#include "audio/KEOSoundPlayer.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"

#include <string>

namespace {

const char* const BACKDROP_ID = "BackgroundBlue";
const char* const PICTURE_ID = "ZooBackground";
const char* const ANIMATION_ID = "flamingo_idle";
const char* const BUTTON_NORMAL_ID = "main_button_norm.png";
const char* const BUTTON_PRESSED_ID = "main_button_hi.png";
const char* const PAD_PICTURE_ID = "bb_card_panda";
const char* const CARGO_ID = "icon_panda";
const char* const TRUCK_ID = "wagon_norm";
const char* const GAME_FONT_ID = "game_font";
const char* const EFFECT_ID = "SFX_04_Button_Click";
const char* const MUSIC_ID = "MusicMenu";

const TKEORect<int> PICTURE_SOURCE(150, 90, 170, 110);
const TKEOPoint<int> PICTURE_AT(10, 56);
const TKEOPoint<int> ANIMATION_AT(200, 80);
const TKEORect<int> BUTTON_RECT(10, 250, 180, 50);
// The pad starts clear of the truck: it ends at x 290 and the truck begins at x 320, so nothing
// counts as placed until it is dragged.
const TKEORect<int> PAD_RECT(230, 160, 60, 61);
const TKEORect<int> TARGET_RECT(320, 90, 130, 62);
const TKEOPoint<int> DEFAULT_LINE_AT(10, 6);
const TKEOPoint<int> GAME_LINE_AT(10, 24);
const TKEOPoint<int> PAD_LABEL_AT(200, 228);
const TKEOPoint<int> COUNTER_AT(200, 252);
const TKEOPoint<int> TALLY_AT(200, 282);
const int TALLY_SIZE = 10;
const int TALLY_GAP = 4;
const TKEORect<int> MUSIC_LAMP(450, 290, 20, 20);
const TKEOPoint<int> MUSIC_LABEL_AT(372, 292);

const KEOColor TALLY_LIT(0, 200, 0, 255);
const KEOColor TALLY_DARK(40, 40, 40, 255);
const KEOColor MUSIC_ON(0, 200, 0, 255);
const KEOColor MUSIC_OFF(200, 0, 0, 255);

// The width of the backdrop strip stretched over the whole screen.
const float SCREEN_WIDTH = 480.0f;

// Gives null both for an unknown id and for a resource of another type, so callers must cope with
// null. The scene doesn't delete what it gets here.
template <typename T>
T* Fetch(const char* id) {
    T* resource = dynamic_cast<T*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
    if (!resource) KEO_LOG_WARN("The demo scene has no resource '%s'; it is left out", id);
    return resource;
}

}  // namespace

int DriverDemoApplication::Main(int, char**) {
    KEONEW DriverDemoApplication();
    return 0;
}

DriverDemoApplication::DriverDemoApplication()
    : soundPlayer(nullptr),
      musicPlayer(nullptr),
      backdrop(nullptr),
      picture(nullptr),
      animation(nullptr),
      defaultFont(nullptr),
      gameFont(nullptr),
      button(nullptr),
      pad(nullptr),
      target(nullptr),
      presses(0) {
    name = "Quillabee demo";
}

// Quit leaves both pointers null, and deleting null does nothing, so the players are never deleted
// twice.
DriverDemoApplication::~DriverDemoApplication() {
    // Quit has normally run; an application deleted without it still stops its sounds.
    delete soundPlayer;
    delete musicPlayer;
}

void DriverDemoApplication::Init() {
    soundPlayer = KEONEW KEOSoundPlayer();
    musicPlayer = KEONEW KEOMusicPlayer();
    backdrop = Fetch<KEOSurface>(BACKDROP_ID);
    picture = Fetch<KEOSurface>(PICTURE_ID);
    animation = Fetch<KEOAnimatedSurface>(ANIMATION_ID);
    defaultFont = Fetch<KEOFont>(DEFAULT_FONT_NAME.c_str());
    gameFont = Fetch<KEOFont>(GAME_FONT_ID);
    // The fonts hold one Latin-1 character per byte.
    defaultLine = KEOSDLUtil::UTF8ToLatin1("default_font: Grüße aus Köln, Äpfel, Öl, Übermaß");
    // In UTF-8 the ß is the two bytes C3 9F; converted it is the single byte DF, which the font
    // can look up as one character.
    gameLine = KEOSDLUtil::UTF8ToLatin1("game_font: Fußgänger ärgern Bären, ÄÖÜ äöü ß");
    CreateWidgets();
}

void DriverDemoApplication::CreateWidgets() {
    // Without a widget manager the scene has no button, truck or pad, and their pointers stay
    // null. The rest is still drawn, and IsPadPlaced reports false.
    if (!keoWidgetManager) return;
    button = KEONEW KEOWidgetButton(BUTTON_ID, this);
    button->imageNormal = Fetch<KEOSurface>(BUTTON_NORMAL_ID);
    button->imagePressed = Fetch<KEOSurface>(BUTTON_PRESSED_ID);
    button->Resize(BUTTON_RECT.x, BUTTON_RECT.y, BUTTON_RECT.width, BUTTON_RECT.height);
    button->SetText("Play a sound");
    keoWidgetManager->AddWidget(button, "DemoButton");

    // The truck and the pad are given the same PAD_OBJECT_ID, 7; change it for both or for
    // neither.
    target =
        KEONEW DriverDemoTarget(TARGET_ID, PAD_OBJECT_ID, Fetch<KEOSurface>(TRUCK_ID), Fetch<KEOSurface>(CARGO_ID));
    target->Resize(TARGET_RECT.x, TARGET_RECT.y, TARGET_RECT.width, TARGET_RECT.height);
    // The callback holds a bare `this`, so it must not be called once the application is gone.
    target->SetAcceptCallback([this](unsigned short) { PadAccepted(); });
    keoWidgetManager->AddWidget(target, "DemoTarget");

    pad = KEONEW DriverDemoPad(PAD_ID, PAD_OBJECT_ID, Fetch<KEOSurface>(PAD_PICTURE_ID));
    pad->Resize(PAD_RECT.x, PAD_RECT.y, PAD_RECT.width, PAD_RECT.height);
    keoWidgetManager->AddWidget(pad, "DemoPad");
}

// Needs Init first, as the music player is used without a check. The animation starts on the same
// clock that Update passes to it; a different one would put its frames out of step.
void DriverDemoApplication::Start() {
    if (animation) animation->StartAnimation(gameTimer->GetOverallTime());
    musicPlayer->Play(MUSIC_ID, true);
    KEO_LOG_INFO("Demo scene started");
}

void DriverDemoApplication::Update() {
    KEOApplication::Update();
    if (animation) animation->Update(gameTimer->GetOverallTime());
    if (soundPlayer) soundPlayer->Update();
    if (musicPlayer) musicPlayer->Update();
}

// Painted from back to front: the backdrop covers the full width and must come first, and the
// widgets come last so that a dragged pad stays above the scene.
void DriverDemoApplication::Draw() {
    KEOGraphics g(nullptr);
    DrawBackdrop(&g);
    if (picture) g.DrawSubImage(picture, PICTURE_SOURCE, PICTURE_AT);
    if (animation) animation->Draw(&g, ANIMATION_AT.x, ANIMATION_AT.y);
    DrawTexts(&g);
    DrawTally(&g);
    DrawMusicLamp(&g);
    // DrawTexts restores the earlier font when it pops its state, so the font for the widgets'
    // labels has to be set here.
    g.SetFont(defaultFont);
    if (keoWidgetManager) keoWidgetManager->DrawAll(&g);
}

// The PVR backdrop is a one-pixel column of a vertical gradient, widened to the screen.
void DriverDemoApplication::DrawBackdrop(KEOGraphics* g) {
    if (!backdrop) return;
    // For a column one pixel wide the half is 0.5 and the scale 480. The column is placed at
    // 239.5, which puts its middle at 240, and widening it about that middle covers 0 to 480.
    const float halfColumn = backdrop->GetWidth() / 2.0f;
    const float scale = SCREEN_WIDTH / static_cast<float>(backdrop->GetWidth());
    g->DrawImageTransform(backdrop, TKEOPoint<float>(SCREEN_WIDTH / 2.0f - halfColumn, 0.0f), 0, scale, 1.0f);
}

void DriverDemoApplication::DrawTexts(KEOGraphics* g) {
    // The saved state keeps the fonts and colours chosen below from reaching the lamps and widgets
    // drawn afterwards.
    g->PushState();
    g->SetFont(defaultFont);
    g->DrawText(defaultLine, DEFAULT_LINE_AT);
    g->SetFont(gameFont);
    g->SetColor(KEOColor::KEO_ORANGE);
    g->DrawText(gameLine, GAME_LINE_AT);
    g->SetColor(KEOColor::WHITE);
    g->DrawText("Presses: " + std::to_string(presses), COUNTER_AT);
    g->SetFont(defaultFont);
    g->DrawText(IsPadPlaced() ? "The panda rides the truck." : "Drag the panda onto the truck.", PAD_LABEL_AT);
    g->DrawText("Music", MUSIC_LABEL_AT);
    g->PopState();
}

void DriverDemoApplication::DrawTally(KEOGraphics* g) {
    for (int i = 0; i < TALLY_LAMPS; ++i) {
        // Lamps are 14 pixels apart, so the tenth starts at 200 + 9 * 14 = 326. Three presses
        // light lamps 0 to 2; beyond ten presses the row stays full while the counter text goes on
        // rising.
        TKEORect<int> lamp(TALLY_AT.x + i * (TALLY_SIZE + TALLY_GAP), TALLY_AT.y, TALLY_SIZE, TALLY_SIZE);
        DriverDemoPaint::Fill(g, lamp, i < presses ? TALLY_LIT : TALLY_DARK);
    }
}

void DriverDemoApplication::DrawMusicLamp(KEOGraphics* g) {
    // Before Init and after Quit there is no player, and the lamp shows the off colour.
    bool playing = musicPlayer && musicPlayer->IsPlaying(nullptr);
    DriverDemoPaint::Fill(g, MUSIC_LAMP, playing ? MUSIC_ON : MUSIC_OFF);
}

void DriverDemoApplication::Quit() {
    // The players go before the framework shuts the audio system down.
    delete soundPlayer;
    // Update, ButtonDepress and the music lamp test these pointers, so clearing them lets those
    // methods still be called after Quit.
    soundPlayer = nullptr;
    delete musicPlayer;
    musicPlayer = nullptr;
}

// A press of any other id changes nothing and returns false. The count rises even when there is no
// sound player, so the tally doesn't depend on audio.
bool DriverDemoApplication::ButtonDepress(unsigned id) {
    if (id != BUTTON_ID) return false;
    ++presses;
    if (soundPlayer) soundPlayer->Play(EFFECT_ID, 0);
    KEO_LOG_INFO("Demo button pressed %d time(s)", presses);
    return true;
}

bool DriverDemoApplication::IsPadPlaced() const { return pad && pad->IsPlaced(); }

// Run by the truck's accept callback. The label under the truck changes at the next draw, once the
// pad reports itself placed.
void DriverDemoApplication::PadAccepted() {
    if (pad) pad->Place();
    KEO_LOG_INFO("Demo truck took the pad");
}

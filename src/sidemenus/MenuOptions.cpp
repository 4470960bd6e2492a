/*
 * Builds the options screen on each opening, keeps it in step with the game setup and takes it
 * down when closed. Open creates the buttons and the check box, then fills them through the same
 * setters a press uses, so the marked level and the applied volume change together. A press also
 * stores its level in the setup, while the check box is read when closing starts. The
 * calledFromInGame flag picks the slide direction, the extra layer behind the menu and the menu to
 * return to; it must be raised before Open, and Close clears it.
 */
#include "sidemenus/MenuOptions.h"

#include "scene/MenuFadeInSwitch.h"

#include "gfx/KEOGraphics.h"
#include "ui/KEOMenuManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetCheckBox.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "sidemenus/SideMenuKit.h"

namespace {

// offsetX counts from the left edge of the row's bar, which ColumnX supplies, so the buttons move
// with the bar.
struct Level {
    const char* text;
    int offsetX;
};

// The labels are only labels: what each level plays at is the game setup's.
const Level LEVELS[MenuOptions::LEVEL_COUNT] = {
    {"0%", 6},
    {"50%", 83},
    {"100%", 160},
};

// Top of the buttons in each row; the bar behind them starts ROW_BAR_ABOVE higher, so the music
// bar is drawn at 65 and the effects bar at 160.
const int MUSIC_ROW_Y = 70;
const int EFFECTS_ROW_Y = 165;
const int ROW_BAR_ABOVE = 5;
const int FALLBACK_BAR_WIDTH = 240;

}  // namespace

MenuOptions::MenuOptions(SceneHost& screenHost)
    : KEOMenuBase(),
      calledFromInGame(false),
      musicButtons(),
      effectsButtons(),
      tutorialCheckBox(nullptr),
      backgroundImage(nullptr),
      gameSetup(screenHost.GetGameSetup()),
      host(screenHost) {
    Resize(0, 0, 480, 320);
}

MenuOptions::~MenuOptions() {}

void MenuOptions::RaiseFlagCalledFromInGame() { calledFromInGame = true; }

// Open places the buttons and Draw places the bars from this one result, which keeps them aligned;
// the fallback width stands in when the bar image is missing.
int MenuOptions::ColumnX() const {
    return SideMenuKit::CentredX(SceneAssets::ImageWidth(SceneAssets::Image("options_back"), FALLBACK_BAR_WIDTH));
}

// Has to run before Open adds anything, because it marks every current child for removal and would
// take the new widgets too.
void MenuOptions::DropPendingClose() {
    if (menuState != KEO_MENU_CLOSING) return;
    for (KEOWidget* child : children) child->SetRemoveRequest(true, false);
    ForgetWidgets();
}

// Clears the pointers without deleting anything; the null checks in ShowLevel and StartClose rely
// on this once the widgets are on their way out.
void MenuOptions::ForgetWidgets() {
    for (int level = 0; level < LEVEL_COUNT; ++level) musicButtons[level] = effectsButtons[level] = nullptr;
    tutorialCheckBox = nullptr;
}

// The normal image is taken away so that a level shows just its text until ShowLevel marks it as
// the chosen one.
KEOWidgetButton* MenuOptions::AddLevelButton(unsigned buttonId, int level, int x, int y) {
    KEOWidgetButton* button = SideMenuKit::MakeButton(buttonId, this, "options_button", "options_button", x, y);
    button->SetText(LEVELS[level].text);
    button->imageNormal = nullptr;
    AddWidget(button);
    return button;
}

void MenuOptions::Open(unsigned mode) {
    (void)mode;
    DropPendingClose();
    SideMenuKit::AddBackButton(this, this);
    const int x0 = ColumnX();
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        // The level is added to the first id, so music uses 47 to 49 and effects 50 to 52;
        // ButtonPress subtracts the same base to get the level back.
        musicButtons[level] = AddLevelButton(BUTTON_MUSIC_0 + level, level, x0 + LEVELS[level].offsetX, MUSIC_ROW_Y);
    }
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        effectsButtons[level] =
            AddLevelButton(BUTTON_EFFECTS_0 + level, level, x0 + LEVELS[level].offsetX, EFFECTS_ROW_Y);
    }

    tutorialCheckBox = new KEOWidgetCheckBox(CHECKBOX_TUTORIAL, this);
    tutorialCheckBox->imageUnchecked = SceneAssets::Image("CheckBox_norm");
    tutorialCheckBox->imageChecked = SceneAssets::Image("CheckBox_hi");
    tutorialCheckBox->imageDisabled = nullptr;
    const int boxWidth = SceneAssets::ImageWidth(tutorialCheckBox->imageUnchecked, 40);
    tutorialCheckBox->Resize(SideMenuKit::CentredX(boxWidth), 250, boxWidth,
                             SceneAssets::ImageHeight(tutorialCheckBox->imageUnchecked, 40));
    AddWidget(tutorialCheckBox);
    if (gameSetup) tutorialCheckBox->SetChecked(gameSetup->GetAskTutorial());

    backgroundImage = SceneAssets::Image("gamescreen.png");
    // Needs the buttons to exist already, since the setters mark the stored level on its row as
    // well as applying it to the host.
    if (gameSetup) {
        SetMusicVol(gameSetup->GetMusicVolume());
        SetEffectsVol(gameSetup->GetEffectsVolume());
    }
    if (calledFromInGame) {
        SideMenuKit::Slide(this, 0, -320, 0, 0, SLIDE_MILLIS);
    } else {
        SideMenuKit::Slide(this, -480, 0, 0, 0, SLIDE_MILLIS);
    }
    KEOMenuBase::Open(0);
}

// The chosen button gets its pressed image as its normal one, and the others lose theirs. With
// level 1, button 1 looks held down while 0 and 2 show bare text.
void MenuOptions::ShowLevel(KEOWidgetButton* const (&row)[LEVEL_COUNT], int level) {
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        if (!row[i]) continue;
        row[i]->imageNormal = i == level ? row[i]->imagePressed : nullptr;
        row[i]->MarkDirty();
    }
}

// The range check comes first, so a bad level alters neither the row nor the volume. Storing the
// level is left to ButtonPress, as Open passes in a value that came from the setup.
void MenuOptions::SetMusicVol(int level) {
    if (!QGameSetup::IsVolumeLevel(level)) return;
    ShowLevel(musicButtons, level);
    host.SetMusicLevel(level);
}

void MenuOptions::SetEffectsVol(int level) {
    if (!QGameSetup::IsVolumeLevel(level)) return;
    ShowLevel(effectsButtons, level);
    host.SetEffectsLevel(level);
}

// Presses during the opening or closing slide are refused. An id of 48 gives music level 1, and 52
// gives effects level 2; the check box id 53 lies outside both ranges and returns false.
bool MenuOptions::ButtonPress(unsigned buttonId) {
    if (menuState != KEO_MENU_OPEN) return false;
    if (buttonId == SideMenuKit::BUTTON_BACK) {
        host.PlaySound(SideMenuKit::SOUND_CLICK);
        StartClose();
        return true;
    }
    if (buttonId >= BUTTON_MUSIC_0 && buttonId < BUTTON_MUSIC_0 + LEVEL_COUNT) {
        const int level = static_cast<int>(buttonId - BUTTON_MUSIC_0);
        host.PlaySound(SideMenuKit::SOUND_CLICK);
        SetMusicVol(level);
        if (gameSetup) gameSetup->SetMusicVolume(level);
        return true;
    }
    if (buttonId >= BUTTON_EFFECTS_0 && buttonId < BUTTON_EFFECTS_0 + LEVEL_COUNT) {
        const int level = static_cast<int>(buttonId - BUTTON_EFFECTS_0);
        // The click starts before the new level, so silencing the effects still sounds once.
        host.PlaySound(SideMenuKit::SOUND_CLICK);
        SetEffectsVol(level);
        if (gameSetup) gameSetup->SetEffectsVolume(level);
        return true;
    }
    return false;
}

// The check box must be read here, while its pointer is still set, because Close forgets the
// widgets.
void MenuOptions::StartClose() {
    MenuSlide::StartClosing(this, host);
    if (gameSetup && tutorialCheckBox) gameSetup->SetAskTutorial(tutorialCheckBox->IsChecked());
    // Written now rather than only when the close completes: from the pause menu that wait lasts
    // until play resumes, and leaving the match first would drop the menu with the choices unsaved.
    host.SaveProfile(gameSetup);
    if (calledFromInGame) {
        // The pause menu comes back at once, with no fade over the paused board.
        KEOMenuBase* pauseMenu = host.GetMenu(ScreenId::IN_GAME_MENU);
        // The flag is raised before OpenMenu so that it is already set when the pause menu opens.
        // The cast gives null if that menu is absent or has no such switch, and the opening then
        // goes ahead without it.
        if (MenuFadeInSwitch* fadeIn = dynamic_cast<MenuFadeInSwitch*>(pauseMenu)) fadeIn->RaiseIgnoreFadeInFlag();
        host.OpenMenu(ScreenId::IN_GAME_MENU, false, 0);
        SideMenuKit::Slide(this, 0, 0, 0, -320, SLIDE_MILLIS);
    } else {
        SideMenuKit::Slide(this, 0, 0, -480, 0, SLIDE_MILLIS);
    }
}

void MenuOptions::Update() {
    KEOMenuBase::Update();
    // The close forgets where the menu was called from.
    const bool backToPause = calledFromInGame;
    // Step stands left of the && so that it runs on every update, also for a menu opened from the
    // pause menu; swapping the two would leave that closing unfinished. The hand-over is skipped
    // in that case because StartClose has already opened the pause menu.
    if (MenuSlide::Step(this, SLIDE_MILLIS, host) && !backToPause)
        SideMenuKit::HandOver(host, ScreenId::MAIN_MENU, false);
}

// Clearing the flag makes the next opening count as one from the main menu unless the flag is
// raised again first.
void MenuOptions::Close() {
    calledFromInGame = false;
    host.SaveProfile();
    KEOMenuBase::Close();
    SetRemoveRequest(true, true);
    ForgetWidgets();
}

void MenuOptions::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED) return;
    // The layer is drawn only while the menu rests, so it does not appear during the slide down or
    // back up.
    if (calledFromInGame && !moving) {
        KEOSurface* layer = SceneAssets::Image("gameover_layer");
        if (layer) g->DrawImage(layer, 0, 0);
    }
    if (backgroundImage) g->DrawImage(backgroundImage, 7, 6);
    KEOSurface* bar = SceneAssets::Image("options_back");
    const int x0 = ColumnX();
    g->DrawText(SceneAssets::Text("MainMenu.Options.MusicVolume"), 180, 35);
    if (bar) g->DrawImage(bar, x0, MUSIC_ROW_Y - ROW_BAR_ABOVE);
    g->DrawText(SceneAssets::Text("MainMenu.Options.SoundVolume"), 180, 130);
    if (bar) g->DrawImage(bar, x0, EFFECTS_ROW_Y - ROW_BAR_ABOVE);
    g->DrawText(SceneAssets::Text("MainMenu.Options.Tutorial"), 180, 220);
}

void MenuOptions::DrawAfter(KEOGraphics* g) { (void)g; }

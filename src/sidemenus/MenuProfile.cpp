/*
 * Lets the player pick one of two avatars, type a name and reset the profile. Avatar choices go
 * into the game setup at once, but typed text collects in editName and reaches the setup only when
 * key input ends. Open builds the widgets and starts the slide in; Update turns the finished slide
 * into the open state, in which buttons are accepted. StartClose saves and slides out, and Update
 * later hands over to the main menu and closes this one. Close forgets the widget pointers, so the
 * code that uses them outside Open checks for null.
 */
#include "sidemenus/MenuProfile.h"

#include "menus/DialogConfirm.h"
#include "gfx/KEOFont.h"
#include "core/KEOFramework.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOMenuManager.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "sidemenus/SideMenuKit.h"

namespace {

const char* const IMAGE_MALE = "startscreen_player1m.png";
const char* const IMAGE_FEMALE = "startscreen_player1f.png";
const char* const SOUND_TYPE = "SFX_06_Type";
const char* const SOUND_DELETE = "SFX_07_Delete";
const char* const SOUND_FAIL = "SFX_05_Button_Fail";
const int NAME_FIELD_Y = 60;
const int HINT_ABOVE_FIELD = 25;
// How far the mark behind an avatar reaches left of and above its button: a button at 110, 110 has
// its mark drawn at 103, 99.
const int MARK_LEFT = 7;
const int MARK_ABOVE = 11;

}  // namespace

MenuProfile::MenuProfile(SceneHost& screenHost)
    : KEOMenuBase(),
      gameSetup(screenHost.GetGameSetup()),
      maleButton(nullptr),
      femaleButton(nullptr),
      resetButton(nullptr),
      backgroundImage(nullptr),
      editName(),
      nameField(nullptr),
      host(screenHost) {
    // The menu is its own keyboard listener, with KeyPressed and KeyInputEnded as the handlers.
    keyboardListener = this;
    Resize(0, 0, 480, 320);
}

MenuProfile::~MenuProfile() {
    KEOResourceManager* resources = KEOResourceManager::SharedResourceManager();
    for (const char* id : {"gamescreen.png", "startscreen_player1m_high.png", "startscreen_player1f_high.png",
                           IMAGE_MALE, IMAGE_FEMALE}) {
        resources->ReleaseResource(id);
    }
}

// Both button states use the same picture, so a press does not show which avatar is chosen; the
// marks from DrawAvatarMarks do that.
KEOWidgetButton* MenuProfile::AddAvatarButton(unsigned buttonId, const char* image, int buttonX,
                                              const char* childName) {
    KEOWidgetButton* button = SideMenuKit::MakeButton(buttonId, this, image, image, buttonX, 110);
    AddWidget(button, childName);
    return button;
}

void MenuProfile::Open(unsigned mode) {
    (void)mode;
    KEOMenuBase::Open(0);
    backgroundImage = SceneAssets::Image("gamescreen.png");
    SideMenuKit::AddBackButton(this, this);
    maleButton = AddAvatarButton(BUTTON_MALE, IMAGE_MALE, 110, "Profile Player Button 1");

    KEOSurface* field = SceneAssets::Image("LineEdit");
    nameField = SideMenuKit::MakeButton(BUTTON_NAME, this, "LineEdit", "LineEdit_hi", 0, NAME_FIELD_Y);
    nameField->alignment = KEO_ALIGN_CENTER;
    // The button is made at x 0 and centred afterwards, because its own width serves as the
    // fallback when the field image is missing.
    nameField->Move(SideMenuKit::CentredX(SceneAssets::ImageWidth(field, nameField->GetWidth())), NAME_FIELD_Y);
    AddWidget(nameField, "Profile Player Name Select");

    femaleButton = AddAvatarButton(BUTTON_FEMALE, IMAGE_FEMALE, 250, "Profile Player Button 2");

    // Starts each opening from the stored name of player 0, dropping any text left over from an
    // earlier edit; without a setup the edit starts empty.
    editName = PlayerNameEdit(gameSetup ? gameSetup->GetPlayerName(0) : std::string());
    ShowName();

    resetButton = SideMenuKit::MakeButton(BUTTON_RESET, this, "main_button_norm.png", "main_button_hi.png", 0, 250);
    resetButton->SetText(SceneAssets::Text("Profile.Delete"));
    resetButton->alignment = KEO_ALIGN_CENTER;
    resetButton->Move(SideMenuKit::CentredX(resetButton->GetWidth()), 250);
    AddWidget(resetButton, "Profile Reset Button");

    SideMenuKit::Slide(this, -480, 0, 0, 0, SLIDE_MILLIS);
}

void MenuProfile::ShowName() {
    if (nameField) nameField->SetText(editName.GetText());
}

void MenuProfile::ShowKeyboard(bool show) {
    KEOFramework* platform = KEOFramework::GetInstance();
    if (platform) platform->ShowVirtualKeyboard(show, 0);
}

// Sets the pictures again and marks both buttons for redrawing. It does not read the chosen
// avatar, so it may run before or after the setup is changed, as the two avatar cases in
// ButtonPress do.
void MenuProfile::RefreshAvatars() {
    if (maleButton) {
        maleButton->imageNormal = maleButton->imagePressed = SceneAssets::Image(IMAGE_MALE);
        maleButton->MarkDirty();
    }
    if (femaleButton) {
        femaleButton->imageNormal = femaleButton->imagePressed = SceneAssets::Image(IMAGE_FEMALE);
        femaleButton->MarkDirty();
    }
}

// Accepts nothing until Update has seen the opening slide end, and nothing once StartClose has
// run.
bool MenuProfile::ButtonPress(unsigned buttonId) {
    if (menuState != KEO_MENU_OPEN) return false;
    switch (buttonId) {
        case SideMenuKit::BUTTON_BACK:
            host.PlaySound(SideMenuKit::SOUND_CLICK);
            StartClose();
            return true;
        case BUTTON_MALE:
            host.PlaySound(SideMenuKit::SOUND_CLICK);
            if (gameSetup) gameSetup->SetPlayerMale(true);
            RefreshAvatars();
            return true;
        case BUTTON_FEMALE:
            host.PlaySound(SideMenuKit::SOUND_CLICK);
            RefreshAvatars();
            if (gameSetup) gameSetup->SetPlayerMale(false);
            return true;
        case BUTTON_NAME:
            host.PlaySound(SideMenuKit::SOUND_CLICK);
            // The field keeps showing the old name until the first key replaces it.
            editName.Clear();
            ShowKeyboard(true);
            return true;
        case BUTTON_RESET: AskForReset(); return true;
        default: return false;
    }
}

// Only asks the question; the profile is wiped in ResetPlayersProfile. A dialog that is already
// open is left as it is, so its headline and cancel setting are not overwritten.
void MenuProfile::AskForReset() {
    if (host.IsMenuOpen(ScreenId::CONFIRM_DIALOG)) return;
    DialogConfirm* dialog = dynamic_cast<DialogConfirm*>(host.GetMenu(ScreenId::CONFIRM_DIALOG));
    if (!dialog) return;
    dialog->SetTextHeadline(SceneAssets::Text("InfoDialog.ReallyResetProfile"));
    dialog->EnableCancel(true);
    host.OpenMenu(ScreenId::CONFIRM_DIALOG, false, 0);
}

// An empty key means delete. After a successful delete the field is updated, and the key then goes
// on to the common path below. For other keys the || stops at the first failed test, so text with
// nothing typable never reaches Type. The result is false when the key was refused, and the name
// shown then stays as it was.
bool MenuProfile::KeyPressed(std::string& key) {
    if (key.empty() && editName.DeleteLast()) {
        host.PlaySound(SOUND_DELETE);
        ShowName();
    }
    // The delete key passes here too: it sounds like a typed key and appends nothing. A key that
    // types nothing else (a character the keyboard cannot deliver) is refused like a full name.
    if ((!key.empty() && !PlayerNameEdit::HasTypable(key)) || !editName.Type(key)) {
        host.PlaySound(SOUND_FAIL);
        return false;
    }
    host.PlaySound(SOUND_TYPE);
    ShowName();
    return true;
}

// Here the edited text becomes the name of player 0 in the setup; it is not saved yet, which
// StartClose does for a normal exit.
void MenuProfile::KeyInputEnded() {
    if (gameSetup) gameSetup->SetPlayerName(0, editName.GetText());
    ShowKeyboard(false);
}

// The name is read back after the reset, so the field shows what the setup holds now and not the
// old edit. The save follows at once instead of waiting for the menu to close.
void MenuProfile::ResetPlayersProfile() {
    QGameSetup* setup = host.GetGameSetup();
    if (setup) setup->ResetProfile();
    editName = PlayerNameEdit(gameSetup ? gameSetup->GetPlayerName(0) : std::string());
    ShowName();
    host.SaveProfile(setup);
}

// Changing the state first makes ButtonPress refuse further presses during the slide. The main
// menu is not opened here: Update does that once SLIDE_MILLIS have passed on the game clock since
// closeStartTime.
void MenuProfile::StartClose() {
    menuState = KEO_MENU_CLOSING;
    host.SaveProfile();
    // A keyboard left open would keep typing into a menu that is gone; the text not ended with
    // Return is dropped, as the next opening reads the name from the profile.
    ShowKeyboard(false);
    closeStartTime = host.GetGameClock();
    SideMenuKit::Slide(this, 0, 0, -480, 0, SLIDE_MILLIS);
}

void MenuProfile::Update() {
    KEOMenuBase::Update();
    if (menuState == KEO_MENU_OPENING && !moving) {
        menuState = KEO_MENU_OPEN;
    } else if (menuState == KEO_MENU_CLOSING &&
               SideMenuKit::Since(closeStartTime, host.GetGameClock()) >= SLIDE_MILLIS) {
        // The main menu is handed the screen before this one closes, and is put in front
        // afterwards.
        SideMenuKit::HandOver(host, ScreenId::MAIN_MENU, false);
        KEOMenuManager* menus = host.GetMenuManager();
        if (menus) menus->Close(name);
        KEOMenuBase* main = host.GetMenu(ScreenId::MAIN_MENU);
        KEOWidgetManager* widgets = host.GetWidgetManager();
        if (main && widgets) widgets->PutInFront(main);
        // Leaving the closing state keeps this branch from running again on the next update and
        // makes Draw return early.
        menuState = KEO_MENU_CLOSED;
    }
}

// Nothing is saved here, so a caller that skips StartClose must save the profile itself.
void MenuProfile::Close() {
    KEOMenuBase::Close();
    SetRemoveRequest(true, true);
    ForgetWidgets();
}

// With these null, ShowName, RefreshAvatars and DrawAvatarMarks do nothing, and Draw falls back to
// NAME_FIELD_Y.
void MenuProfile::ForgetWidgets() { maleButton = femaleButton = resetButton = nameField = nullptr; }

// Reads the choice from the setup on each draw, so a press shows without any extra state here.
// Without a setup the female avatar is marked as chosen. The caller must pass a valid g, which
// Draw has checked.
void MenuProfile::DrawAvatarMarks(KEOGraphics* g) {
    if (!maleButton || !femaleButton) return;
    const bool male = gameSetup && gameSetup->IsPlayerMale();
    KEOWidgetButton* chosen = male ? maleButton : femaleButton;
    KEOWidgetButton* other = male ? femaleButton : maleButton;
    KEOSurface* hi = SceneAssets::Image("PlayerBack_hi");
    KEOSurface* norm = SceneAssets::Image("PlayerBack_norm");
    if (hi) g->DrawImage(hi, chosen->x - MARK_LEFT, chosen->y - MARK_ABOVE);
    if (norm) g->DrawImage(norm, other->x - MARK_LEFT, other->y - MARK_ABOVE);
}

void MenuProfile::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED) return;
    if (backgroundImage) g->DrawImage(backgroundImage, 7, 6);
    DrawAvatarMarks(g);
    KEOFont* font = SceneAssets::Font("game_font");
    if (font) g->SetFont(font);
    const std::string hint = SceneAssets::Text("NewUser.EnterName");
    const int hintWidth = font ? static_cast<int>(font->GetStringWidth(hint)) : 0;
    const int fieldY = nameField ? nameField->y : NAME_FIELD_Y;
    // Centres the hint on x 240: a width of 100 starts it at 190. Without a font the width counts
    // as 0 and the text starts at 240. With the field at 60, the hint is drawn at y 35.
    g->DrawText(hint, 240 - hintWidth / 2, fieldY - HINT_ABOVE_FIELD);
}

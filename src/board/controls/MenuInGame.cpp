/*
 * Runs the pause menu through its opening, its closing and the hand-over to a side menu or to
 * quitting. Open pauses the game, builds the buttons and starts their slides. ButtonPress only
 * begins a closing: StartClose sends the buttons off, Update waits out the closing time and asks
 * the menu manager to close the menu, and Close drops the buttons and passes on a quit. The
 * submenu and quit flags carry the player's choice across that delay, so they have to be set
 * before the step that reads them.
 */
#include "board/controls/MenuInGame.h"

#include "scene/BoardServices.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/MenuCalledFromInGame.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/Tween.h"

namespace {

const char* const LAYER_IMAGE = "gameover_layer";
const char* const CLICK = "SFX_04_Button_Click";
const int SCREEN_WIDTH = 480;

TKEOPoint<float> At(int x, int y) { return TKEOPoint<float>(static_cast<float>(x), static_cast<float>(y)); }

// The pause menu is made by the board, which hands it its host; without one it stays silent.
void PlayClick(SceneHost* host) {
    if (host) host->PlaySound(CLICK);
}

}  // namespace

MenuInGame::MenuInGame(BoardServices* boardServices, SceneHost* sceneHost)
    : board(boardServices),
      host(sceneHost),
      fadeStart(0),
      fadingIn(false),
      fadingOut(false),
      ignoreFadeIn(false),
      submenuFlag(false),
      quitFlag(false),
      opacity(0.0),
      continueButton(nullptr),
      helpButton(nullptr),
      optionsButton(nullptr),
      quitButton(nullptr) {
    modal = true;
    buffered = false;
    Resize(0, 0, 480, 320);
}

MenuInGame::~MenuInGame() {}

void MenuInGame::SetGameState(GAME_STATE state) {
    if (host) host->SetGameState(state);
}

// The result is null for an unknown id, and for the four known ones before the first Open and
// after Close.
KEOWidgetButton* MenuInGame::GetButton(unsigned id) const {
    switch (id) {
        case BUTTON_CONTINUE: return continueButton;
        case BUTTON_HELP: return helpButton;
        case BUTTON_OPTIONS: return optionsButton;
        case BUTTON_QUIT: return quitButton;
        default: return nullptr;
    }
}

KEOWidgetButton* MenuInGame::AddSlidingButton(unsigned id, const char* image, const char* pressedImage,
                                              const char* textKey, int startX, int y, unsigned slideMs,
                                              unsigned delayMs) {
    KEOWidgetButton* button = new KEOWidgetButton(id, this);
    button->imageNormal = SceneAssets::Image(image);
    button->imagePressed = SceneAssets::Image(pressedImage);
    if (textKey) button->SetText(SceneAssets::Text(textKey));
    const int w = SceneAssets::ImageWidth(button->imageNormal, 0);
    const int h = SceneAssets::ImageHeight(button->imageNormal, 0);
    button->Resize(startX, y, w, h);
    // The button ends centred across the screen: a picture 200 pixels wide stops at x = 240 - 100
    // = 140. Its size comes from the normal picture, so that must be set before it is measured.
    button->DoMove(At(startX, y), At(SCREEN_WIDTH / 2 - w / 2, y), slideMs, delayMs);
    AddWidget(button);
    return button;
}

void MenuInGame::Open(unsigned mode) {
    (void)mode;
    SetGameState(GAME_STATE_PAUSED);
    fadingIn = false;
    // A closing leaves this flag raised, so it must be lowered here, or UpdateFade would go on
    // holding the reopened layer at opacity 0.
    fadingOut = false;
    submenuFlag = false;
    quitFlag = false;
    // Back from a side menu before the last closing ended: the buttons of that opening go first.
    RemoveAllWidgets(true, false);
    // The delays stagger the arrivals: Continue is in place after 250 ms, Help after 400, Options
    // after 450 and Quit after 500.
    continueButton = AddSlidingButton(BUTTON_CONTINUE, "ingame_continue", "ingame_continue", nullptr, -120, 65, 250, 0);
    continueButton->SetName("MenuInGame_ContinueButton");
    helpButton = AddSlidingButton(BUTTON_HELP, "main_button_norm.png", "main_button_hi.png", "MainMenu.HelpButton",
                                  -250, 125, 300, 100);
    optionsButton = AddSlidingButton(BUTTON_OPTIONS, "main_button_norm.png", "main_button_hi.png",
                                     "MainMenu.OptionsButton", -250, 180, 300, 150);
    quitButton = AddSlidingButton(BUTTON_QUIT, "main_button_norm.png", "main_button_hi.png", "ingame.QuitGame", -250,
                                  235, 300, 200);
    KEOMenuBase::Open(0);
    if (board) board->UpdateGameUI();
    // The flag is only read here and stays raised until Close, so it must be raised before Open to
    // have an effect.
    if (ignoreFadeIn) {
        opacity = 1.0;
    } else {
        fadeStart = KEOWidget::GetClockTime();
        fadingIn = true;
        opacity = 0.0;
    }
    menuState = KEO_MENU_OPEN;
}

void MenuInGame::RaiseIgnoreFadeInFlag() { ignoreFadeIn = true; }

bool MenuInGame::ButtonPress(unsigned id) {
    // Once a closing has begun further presses are dropped, so a second one can neither restart
    // the slides nor change the choice already made.
    if (menuState == KEO_MENU_CLOSING) return false;
    switch (id) {
        case BUTTON_CONTINUE:
            PlayClick(host);
            StartClose();
            SetGameState(GAME_STATE_GAME);
            break;
        case BUTTON_HELP:
        case BUTTON_OPTIONS:
            PlayClick(host);
            // A side menu that is not there leaves the pause menu open; the menu manager says why.
            if (OpenSideMenu(id == BUTTON_HELP ? ScreenId::MANUAL : ScreenId::OPTIONS)) {
                // StartClose reads this flag to decide about the fade, so it is set first. The
                // game state is left alone on this path: the match stays paused under the side
                // menu.
                submenuFlag = true;
                StartClose();
            }
            break;
        case BUTTON_QUIT:
            SetGameState(GAME_STATE_GAME);
            PlayClick(host);
            // Quitting is only noted here; the host learns of it in Close, after the buttons have
            // slid out.
            quitFlag = true;
            StartClose();
            break;
        default: break;
    }
    return false;
}

KEOMenuManager* MenuInGame::Menus() const { return host ? host->GetMenuManager() : nullptr; }

bool MenuInGame::OpenSideMenu(ScreenId id) {
    KEOMenuManager* menus = Menus();
    if (!menus) return false;
    KEOMenuBase* menu = host->GetMenu(id);
    if (!menu) {
        // The open request is made even though the menu was not found, so that the failure gets
        // reported; false then keeps the pause menu open.
        host->OpenMenu(id, true, 0);
        return false;
    }
    // Only menus that implement MenuCalledFromInGame are told where they were called from, and
    // they learn it before they open.
    if (MenuCalledFromInGame* returning = dynamic_cast<MenuCalledFromInGame*>(menu)) {
        returning->RaiseFlagCalledFromInGame();
    }
    host->OpenMenu(id, true, 0);
    if (KEOWidgetManager* widgets = host ? host->GetWidgetManager() : nullptr) {
        widgets->SetFocus(menu);
        widgets->PutInFront(menu);
    }
    return true;
}

void MenuInGame::SlideOut(KEOWidgetButton* button, unsigned slideMs, unsigned delayMs) {
    if (!button) return;
    // The slide starts from the button's present place, so one still on its way in turns round
    // without a jump. It ends at x = 480, just past the right edge.
    button->DoMove(At(button->x, button->y), At(SCREEN_WIDTH, button->y), slideMs, delayMs);
}

// The last button to leave is Quit, gone after 60 + 275 = 335 ms and so within the 500 ms of
// CLOSE_MS.
void MenuInGame::StartClose() {
    SlideOut(continueButton, 175, 0);
    SlideOut(helpButton, 225, 20);
    SlideOut(optionsButton, 250, 40);
    SlideOut(quitButton, 275, 60);
    menuState = KEO_MENU_CLOSING;
    closeStartTime = KEOWidget::GetClockTime();
    // For a side menu the layer does not fade out, which keeps the board dark while the other menu
    // takes over.
    if (!submenuFlag) {
        fadeStart = closeStartTime;
        fadingOut = true;
    }
}

void MenuInGame::UpdateFade(unsigned now) {
    if (fadingIn) {
        const Tween<float> fade(0.0f, 1.0f, fadeStart, FADE_IN_MS);
        if (fade.IsFinished(now)) {
            opacity = 1.0;
            fadingIn = false;
        } else {
            opacity = fade.ValueAt(now);
        }
    }
    // The flag stays raised once the layer has gone, so it stays unseen until the menu leaves.
    if (fadingOut) {
        const Tween<float> fade(1.0f, 0.0f, fadeStart, FADE_OUT_MS);
        opacity = fade.IsFinished(now) ? 0.0 : fade.ValueAt(now);
    }
}

void MenuInGame::Update() {
    KEOMenuBase::Update();
    const unsigned now = KEOWidget::GetClockTime();
    UpdateFade(now);
    // The unsigned difference stays right even when the clock wraps round. CLOSE_MS equals
    // FADE_OUT_MS, so the layer has finished fading when the menu goes.
    if (menuState == KEO_MENU_CLOSING && now - closeStartTime >= CLOSE_MS) {
        if (KEOMenuManager* menus = Menus()) menus->Close(GetMenuName());
        // The state is set after the manager's call, and also when there is no manager; from here
        // on Draw paints nothing.
        menuState = KEO_MENU_CLOSED;
    }
}

void MenuInGame::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED) return;
    KEOSurface* layer = SceneAssets::Image(LAYER_IMAGE);
    // Opacity matters only during a fade; otherwise the layer is drawn at full strength.
    if (!fadingIn && !fadingOut) {
        g->DrawImage(layer, 0, 0);
        return;
    }
    g->PushState();
    g->SetOpacity(static_cast<float>(opacity));
    g->DrawImage(layer, 0, 0);
    g->PopState();
}

void MenuInGame::Close() {
    ignoreFadeIn = false;
    SetRemoveRequest(true, true);
    // The buttons are on their way out, so the pointers are cleared and GetButton and SlideOut
    // meet null instead of a removed button.
    continueButton = helpButton = optionsButton = quitButton = nullptr;
    KEOMenuBase::Close();
    if (board) board->UpdateGameUI();
    if (quitFlag) {
        // The flag is lowered before the host is told, so one choice to quit is passed on once
        // even if Close runs again.
        quitFlag = false;
        if (host) host->RaiseQuitGameFlag();
    }
}

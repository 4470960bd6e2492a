#include "app/QuillabeeApplication.h"

#include "board/Board.h"
#include "app/InstallCheck.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "input/KEOInput.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "ui/KEOMenuManager.h"
#include "resources/KEOMessages.h"
#include "audio/KEOMusicPlayer.h"
#include "core/KEORandom.h"
#include "resources/KEOResourceManager.h"
#include "audio/KEOSoundPlayer.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidgetManager.h"
#include "app/PreferredLanguages.h"
#include "app/ScreenFactory.h"
#include "menus/DialogConfirm.h"
#include "ui/KEOMenuBase.h"
#include "rules/QGameSetup.h"
#include "scene/SpriteManager.h"
#include "sidemenus/DialogShopConfirm.h"
#include "sidemenus/MenuShop.h"
#include "tutorial/TutorialManager.h"
#include "scene/UIEventLoading.h"

namespace {

const char* const APPLICATION_NAME = "Quillabee";
const char* const MESSAGES_IDENTIFIER = "quillabee";
const char* const MENU_MUSIC = "MusicMenu";
const char* const GAME_FONT = "game_font";
const char* const LOGO_IMAGE = "PublisherLogo";
const char* const START_SCREEN = "startscreen.png";
const unsigned MUSIC_FADE_MILLIS = 1000;
// The exit status of an install that cannot run.
const int BROKEN_INSTALL_STATUS = 1;

KEOResourceManager* Resources() { return KEOResourceManager::SharedResourceManager(); }

void LoadGroup(const char* name) { Resources()->LoadGroup(Resources()->GetGroup(name)); }

KEOSurface* Image(const char* id) { return dynamic_cast<KEOSurface*>(Resources()->GetResource(id)); }

}  // namespace

QuillabeeApplication::QuillabeeApplication()
    : KEOApplication(),
      gameState(GAME_STATE_NONE),
      logoStart(0),
      board(nullptr),
      gameFont(nullptr),
      musicPlayer(nullptr),
      soundPlayer(nullptr),
      gameSetup(nullptr),
      tutorialManager(nullptr),
      startGameFlag(false),
      quitGameFlag(false),
      loadingEventID(-1),
      eventManager(*this),
      spriteManager(nullptr),
      saveFailureNotice(*this) {
    name = APPLICATION_NAME;
    showFPS = false;
    KEO_RandomDoSeed();
    gameSetup = KEONEW QGameSetup();
}

QuillabeeApplication::~QuillabeeApplication() {
    delete gameSetup;
    gameSetup = nullptr;
    DeleteTutorialManager();
}

QuillabeeApplication* QuillabeeApplication::SharedQuillabeeApplication() {
    return dynamic_cast<QuillabeeApplication*>(KEOApplication::SharedApplication());
}

KEOLocale QuillabeeApplication::ChooseMessagesLocale(const std::vector<std::string>& preferredLanguages) {
    if (!preferredLanguages.empty() && preferredLanguages.front() == "de") return KEOLocale::GERMAN;
    return KEOLocale::ENGLISH;
}

void QuillabeeApplication::Init() {
    // A broken install says so and ends before anything is shown or saved. The needed pictures
    // and fonts are decoded here, once: the menus find them loaded.
    InstallCheck::Findings findings = InstallCheck::CheckNeededFiles(*Resources());
    for (const std::string& file : ChooseLanguage()) findings.AddTextFile(file);
    if (!findings.IsWhole()) {
        QuitWithStatus(BROKEN_INSTALL_STATUS, InstallCheck::Report(findings));
        return;
    }
    gameFont = dynamic_cast<KEOFont*>(Resources()->GetResource(GAME_FONT));
    soundPlayer = KEONEW KEOSoundPlayer();
    musicPlayer = KEONEW KEOMusicPlayer();
    tutorialManager = nullptr;
    ApplyVolumes();
}

// The texts of the preferred language, else those of the other shipped language, so that no
// screen shows its raw text keys. A file counts only when it holds a text for every key the game
// needs. Returns the text files tried when neither would do.
std::vector<std::string> QuillabeeApplication::ChooseLanguage() {
    std::vector<std::string> languages = PreferredLanguages::FromEnvironment();
    KEOLocale locale = ChooseMessagesLocale(languages);
    if (languages.empty())
        KEO_LOG_INFO("No preferred language is set: texts in '%s'.", locale.GetLanguage().c_str());
    else
        KEO_LOG_INFO("Preferred language '%s': texts in '%s'.", languages.front().c_str(),
                     locale.GetLanguage().c_str());
    const KEOLocale other =
        locale.GetLanguage() == KEOLocale::GERMAN.GetLanguage() ? KEOLocale::ENGLISH : KEOLocale::GERMAN;
    std::vector<std::string> unread;
    for (const KEOLocale& candidate : {locale, other}) {
        // Read apart from the shared table, so a damaged file leaves nothing of itself behind.
        KEOMessages texts;
        texts.SetMessagesIdentifier(MESSAGES_IDENTIFIER);
        const bool read = texts.LoadMessages(candidate);
        unread.push_back(texts.GetMessagesFileName());
        if (!read) {
            KEO_LOG_ERROR("Could not read the texts '%s'.", unread.back().c_str());
            continue;
        }
        const unsigned missing = InstallCheck::CountMissingTexts(texts);
        if (missing > 0) {
            KEO_LOG_ERROR("The texts '%s' are damaged: %u of the %zu texts the game needs are missing.",
                          unread.back().c_str(), missing, InstallCheck::NeededTextKeys().size());
            continue;
        }
        if (unread.size() > 1) KEO_LOG_WARN("The texts are shown from '%s' instead.", unread.back().c_str());
        *KEOMessages::SharedMessages() = texts;
        return std::vector<std::string>();
    }
    return unread;
}

// Levels outside the table leave the volume as it stands.
void QuillabeeApplication::ApplyVolumes() {
    SetMusicLevel(gameSetup->GetMusicVolume());
    SetEffectsLevel(gameSetup->GetEffectsVolume());
}

void QuillabeeApplication::Start() {
    spriteManager = KEONEW SpriteManager();
    LoadGroup("startup");
    gameState = GAME_STATE_LOGO;
    logoStart = gameTimer ? gameTimer->GetOverallTime() : 0;
}

void QuillabeeApplication::Update() {
    if (menuMusicDue) StartMenuMusic();
    if (gameState == GAME_STATE_LOGO && GetGameClock() >= logoStart + LOGO_MILLIS) StartUpDone();
    if (KEOWidgetManager* widgets = GetWidgetManager()) widgets->UpdateAll();
    // The screen is about to be replaced (a match starting or ending): the notice waits for the new
    // one, or it would open on a dialog that is deleted in this very frame.
    if (!startGameFlag && !quitGameFlag) saveFailureNotice.Update(gameState);
    if (soundPlayer) soundPlayer->Update();
    if (musicPlayer) musicPlayer->Update();
    if (spriteManager) spriteManager->Update();
    if (startGameFlag) {
        // An event id that names no event any more counts as a finished loading screen.
        UIEventLoading* loading = dynamic_cast<UIEventLoading*>(eventManager.GetEvent(loadingEventID));
        if (!loading || loading->IsReady()) StartBoard();
    }
    if (quitGameFlag) {
        CloseBoard();
        return;
    }
    eventManager.UpdateUIEvents();
    UpdateTutorial();
}

void QuillabeeApplication::StartUpDone() {
    Resources()->ReleaseGroup("startup");
    // The menus show one animal at a time and play few effects: those load when first shown or
    // played, so the first menu frame waits for the menu's own pictures only.
    LoadGroup("menu");
    OpenMainMenu();
    // Opening the track decodes its first buffers; the main menu shows first, and the music
    // follows one frame later.
    menuMusicDue = true;
    SetGameState(GAME_STATE_MENU);
}

void QuillabeeApplication::StartMenuMusic() {
    menuMusicDue = false;
    if (musicPlayer) musicPlayer->Play(MENU_MUSIC, true);
}

// The setup screen and the dialog that the main menu's play button and the profile's reset ask
// through come first, then the main menu itself.
void QuillabeeApplication::OpenMainMenu() {
    if (!GetMenuManager()) return;
    ScreenFactory::Register(ScreenId::GAME_SETUP, *this);
    ScreenFactory::Register(ScreenId::CONFIRM_DIALOG, *this);
    KEOMenuBase* menu = ScreenFactory::Register(ScreenId::MAIN_MENU, *this);
    if (!menu) return;
    RegisterSideMenus();
    OpenMenu(ScreenId::MAIN_MENU, false, 0);
    if (KEOWidgetManager* widgets = GetWidgetManager()) widgets->SetFocus(menu);
}

// The menus that the main menu's buttons open (the shop, the profile, the options and the
// manual); each hands back to the main menu when it closes. They are made afresh with every main
// menu, as the switch to the board deletes all menus. The shop's confirmation follows the shop,
// which asks through it; a dialog that cannot be registered leaves the shop without one.
void QuillabeeApplication::RegisterSideMenus() {
    if (auto* shop = dynamic_cast<MenuShop*>(ScreenFactory::Register(ScreenId::SHOP, *this))) {
        KEOMenuBase* dialog = ScreenFactory::Register(ScreenId::SHOP_CONFIRM, *this, *shop);
        shop->SetConfirmDialog(dynamic_cast<DialogShopConfirm*>(dialog));
    }
    for (ScreenId id : {ScreenId::PROFILE, ScreenId::OPTIONS, ScreenId::MANUAL}) {
        ScreenFactory::Register(id, *this);
    }
}

unsigned QuillabeeApplication::GetGameClock() const {
    return gameTimer ? gameTimer->GetOverallTime() : KEOTimerGetMillis();
}

void QuillabeeApplication::SetGameState(GAME_STATE state) {
    if (gameTimer) {
        if (state == GAME_STATE_PAUSED && !gameTimer->IsPaused()) gameTimer->Pause();
        if (state == GAME_STATE_GAME && gameTimer->IsPaused()) gameTimer->Resume();
    }
    gameState = state;
}

void QuillabeeApplication::RaiseStartGameFlag() {
    startGameFlag = true;
    UIEventLoading* loading = KEONEW UIEventLoading(eventManager.GetSpriteManager());
    loading->SetEventName("Loading");
    loadingEventID = eventManager.AddEvent(loading);
}

void QuillabeeApplication::RaiseQuitGameFlag() { quitGameFlag = true; }

void QuillabeeApplication::ProfileNotSaved() { saveFailureNotice.Report(); }

void QuillabeeApplication::StartBoard() {
    // Emptied as well; the board takes input again once its game has started.
    if (KEOInput* input = GetInput()) input->SetInputDisabled(true);
    startGameFlag = false;
    if (KEOMenuManager* menus = GetMenuManager()) menus->DeleteAll();
    if (musicPlayer) {
        // The fade-in waits for the fade-out, so the menu music starts again from its beginning.
        musicPlayer->FadeOut(MENU_MUSIC, MUSIC_FADE_MILLIS);
        musicPlayer->FadeIn(MENU_MUSIC, MUSIC_FADE_MILLIS, true);
    }
    // Every match has one: the board asks its gates and reports to it whether or not the
    // tutorial game is played.
    DeleteTutorialManager();
    tutorialManager = KEONEW TutorialManager(*this);
    Resources()->ReleaseGroup("menu");
    LoadGroup("game");
    // A match shows every animal and plays every effect: they load behind the loading screen,
    // never in the middle of a turn.
    LoadGroup("animations");
    LoadGroup("audio");
    if (!SaveProfile(gameSetup)) KEO_LOG_WARN("The profile could not be saved before the game.");
    SetGameState(GAME_STATE_GAME);
    Resources()->ReleaseResource(START_SCREEN);
    board = CreateBoard();
    if (!board) {
        KEO_LOG_WARN("No board could be built; back to the main menu.");
        if (KEOInput* input = GetInput()) input->SetInputDisabled(false);
        RaiseQuitGameFlag();
    }
}

// The board is the application's board before Init runs, so everything Init and the first frames
// call can already reach it.
Board* QuillabeeApplication::CreateBoard() {
    Board* made = KEONEW Board(*this);
    board = made;
    made->Resize(0, 0, 480, 320);
    made->Init();
    RegisterMatchScreens(*made);
    if (KEOWidgetManager* widgets = GetWidgetManager()) {
        widgets->AddWidget(made);
        widgets->SetFocus(made);
    }
    return made;
}

// The panels over the match, made from the board's parts, then the manual and the options that
// its pause menu opens. The front end's menus were deleted as the match started, its confirmation
// dialog with them: the match's own takes the name.
void QuillabeeApplication::RegisterMatchScreens(Board& made) {
    for (ScreenId id : {ScreenId::BUY, ScreenId::CONFIRM_DIALOG, ScreenId::MONEY_ACTION, ScreenId::BARN,
                        ScreenId::GAME_OVER, ScreenId::IN_GAME_MENU}) {
        ScreenFactory::Register(id, *this, made);
    }
    ScreenFactory::Register(ScreenId::MANUAL, *this);
    ScreenFactory::Register(ScreenId::OPTIONS, *this);
}

void QuillabeeApplication::CloseBoard() {
    quitGameFlag = false;
    if (KEOMenuManager* menus = GetMenuManager()) menus->DeleteAll();
    if (KEOWidgetManager* widgets = GetWidgetManager()) widgets->RemoveAllWidgets(true, true);
    board = nullptr;
    Resources()->ReleaseGroup("game");
    LoadGroup("menu");
    if (KEOWidgetManager* widgets = GetWidgetManager()) widgets->ClearFocus();
    SetGameState(GAME_STATE_MENU);
    OpenMainMenu();
    eventManager.DeleteAllUIEvents();
    DeleteTutorialManager();
}

void QuillabeeApplication::UpdateTutorial() {
    if (tutorialManager) tutorialManager->Update();
}

void QuillabeeApplication::DrawTutorial(KEOGraphics* g) {
    if (tutorialManager) tutorialManager->Draw(g);
}

// The pointer is cleared first: whatever runs while the manager goes finds none.
void QuillabeeApplication::DeleteTutorialManager() {
    TutorialManager* manager = tutorialManager;
    tutorialManager = nullptr;
    delete manager;
}

TutorialGates* QuillabeeApplication::GetTutorialGates() const { return tutorialManager; }

void QuillabeeApplication::Draw() {
    KEOGraphics g(nullptr);
    if (gameState == GAME_STATE_LOGO) g.DrawImage(Image(LOGO_IMAGE), 0, 0);
    if (gameState == GAME_STATE_MENU) g.DrawImage(Image(START_SCREEN), 0, 0);
    g.SetFont(gameFont);
    // The notice opens by itself over whatever screen is there and takes every touch until it is
    // answered, so it stands over all of that screen's layers, a tutorial page included.
    DialogConfirm* notice = saveFailureNotice.GetStandingDialog();
    if (KEOWidgetManager* widgets = GetWidgetManager()) widgets->DrawAllBut(&g, notice);
    if (KEOMenuManager* menus = GetMenuManager()) menus->DrawAfter(&g);
    if (gameState != GAME_STATE_PAUSED) eventManager.Draw(&g);
    if (tutorialManager && gameState == GAME_STATE_GAME) DrawTutorial(&g);
    if (notice && notice->IsVisible()) {
        g.SetFont(gameFont);
        notice->DrawAll(&g);
    }
}

void QuillabeeApplication::Quit() {
    delete spriteManager;
    spriteManager = nullptr;
    DeleteTutorialManager();
    delete soundPlayer;
    soundPlayer = nullptr;
    delete musicPlayer;
    musicPlayer = nullptr;
    // Events free pictures as they go, so they go while the resource manager is still there.
    eventManager.DeleteAllUIEvents();

    Resources()->ReleaseResource(GAME_FONT);
    gameFont = nullptr;
    for (const char* group : {"game", "animations", "game_over", "audio"}) Resources()->ReleaseGroup(group);

    // The framework deletes the menus, the whole widget tree (the board with it) and the input
    // right after this.
    board = nullptr;
}

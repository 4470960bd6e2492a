#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/QuillabeeApplication.h"
#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "board/controls/MenuInGame.h"
#include "menus/DialogConfirm.h"
#include "menus/GameOverDetails.h"
#include "menus/MenuGameOver.h"
#include "menus/MenuGameSetup.h"
#include "menus/MenuMain.h"
#include "menus/SaveFailureNotice.h"
#include "menus/TextFit.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOSurface.h"
#include "CataloguePicture.h"
#include "HeadlessGL.h"
#include "MouseOwner.h"
#include "rules/Deck.h"
#include "rules/GameServer.h"
#include "rules/QGameSetup.h"
#include "scene/SceneAssets.h"
#include "scene/UIEventManager.h"
#include "SetupFakeBoard.h"
#include "SetupTestApp.h"
#include "sidemenus/SideMenuKit.h"
#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialManager.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"

namespace {

namespace fs = std::filesystem;

const char* const OLD_PROFILE = "MusicVolume = 1\nPlayerStars = 25000\nPlayerName_0 = Ida\n";

// A point on screen and the colour one of the notice's pictures gives it.
struct NoticePoint {
    const char* what;
    int x;
    int y;
    Pixel texel;
};

// The real game on a data folder whose profile cannot be replaced: a folder stands where a save
// writes its new file first, which stops a save made as root as well.
class SaveFailureNoticeTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        SealFolder();
        std::ofstream(Folder() / "GameSetup.profile", std::ios::binary) << OLD_PROFILE;
        ASSERT_TRUE(LaunchToMainMenu());
    }

    fs::path Folder() const { return fs::path(documents) / "quillabee"; }
    void SealFolder() {
        fs::create_directories(Folder() / "GameSetup.profile.tmp");
        std::ofstream(Folder() / "GameSetup.profile.tmp" / "kept") << "in the way";
    }
    void UnsealFolder() { fs::remove_all(Folder() / "GameSetup.profile.tmp"); }

    DialogConfirm* Dialog() const { return dynamic_cast<DialogConfirm*>(Menu("DialogConfirm")); }
    bool NoticeOpen() const { return Dialog() && Dialog()->IsOpen() && Dialog()->IsNotice(); }

    // Opens the options from the main menu, picks a music level and goes back.
    void ChangeMusicInOptions(int levelX) {
        harness->Tap(382, 122);
        harness->Wait(600);
        ASSERT_TRUE(Menu("Options")->IsOpen());
        harness->Tap(levelX, 90);
        harness->Wait(50);
        harness->Tap(38, 280);
        harness->Wait(50);
    }

    void AnswerNotice() {
        ASSERT_TRUE(NoticeOpen());
        TapWidget(FindButton(Dialog(), DialogConfirm::BUTTON_YES));
        harness->Wait(400);
        EXPECT_FALSE(Dialog()->IsOpen());
    }

    bool WaitFor(const std::function<bool()>& done, unsigned ms) {
        for (unsigned waited = 0; waited < ms && !done(); waited += 16) harness->Wait(16);
        return done();
    }

    TutorialBoxWidget* Box() const {
        TutorialManager* tutor = App()->GetTutorialManager();
        return tutor ? tutor->GetTutorialBox() : nullptr;
    }
    bool PageShows(const char* key) const {
        return Box() && Box()->IsShown() && Box()->GetBoxText() == SceneAssets::Text(key);
    }
    bool NoticeAtRest() const { return NoticeOpen() && Dialog()->GetMenuState() == KEO_MENU_OPEN; }

    // Yes to the setup screen's tutorial question; returns once the board is there.
    void StartTutorialGame() {
        OpenSetupScreen();
        TapWidget(FindButton(Menu("GameSetup"), MenuGameSetup::BUTTON_PLAY));
        harness->Wait(250);
        auto* question = Dialog();
        ASSERT_TRUE(question && question->IsOpen() && question->isTutorialQuestion);
        TapWidget(FindButton(question, DialogConfirm::BUTTON_YES));
        ASSERT_TRUE(WaitFor([&] { return App()->GetBoard() != nullptr; }, 3000));
    }

    // Points where the notice's panel and its button lie over the screen below, each where that
    // picture is opaque: the frame at the top of the panel's middle, and the button's left end,
    // clear of its caption. The notice must be at rest.
    std::vector<NoticePoint> NoticePoints() const {
        std::vector<NoticePoint> points;
        const CataloguePicture panel("startscreen_textfield.png");
        const CataloguePicture button("dialog_button2_norm");
        KEOWidgetButton* yes = FindButton(Dialog(), DialogConfirm::BUTTON_YES);
        if (panel.pixels.empty() || button.pixels.empty() || !yes) return points;
        const int middle = panel.width / 2;
        for (int y = 0; y < panel.height; ++y) {
            if (panel.At(middle, y).a < 255) continue;
            points.push_back({"the notice's panel", Dialog()->x + middle, Dialog()->y + y, panel.At(middle, y)});
            break;
        }
        const TKEORect<int> yesRect = yes->GetRectAbs();
        const int row = button.height / 2;
        for (int x = 2; x < button.width / 4; ++x) {
            if (button.At(x, row).a < 255) continue;
            points.push_back({"the notice's button", yesRect.x + x, yesRect.y + row, button.At(x, row)});
            break;
        }
        return points;
    }

    // The notice is drawn over the screen below (the tutorial's page, the game-over screen), which
    // lies under each of the points; once the notice is answered, that screen shows there again.
    void ExpectNoticeDrawnOverThenAnswered() {
        harness->StepFrames(1);
        const std::vector<NoticePoint> points = NoticePoints();
        ASSERT_EQ(2u, points.size());
        for (const NoticePoint& p : points) EXPECT_TRUE(ShowsTexel(p.texel, harness->ReadPixel(p.x, p.y))) << p.what;
        AnswerNotice();
        harness->StepFrames(1);
        for (const NoticePoint& p : points) EXPECT_FALSE(ShowsTexel(p.texel, harness->ReadPixel(p.x, p.y))) << p.what;
    }

    MenuGameOver* GameOver() const { return dynamic_cast<MenuGameOver*>(Menu("GameOver")); }
    bool GameOverOpen() const { return GameOver() && GameOver()->IsOpen(); }
    // The bonus panel has dropped in and the notice, when there is one, rests over it.
    bool BonusPanelAtRest() const {
        MenuGameOver* gameOver = GameOver();
        return gameOver && gameOver->GetDetails() && !gameOver->GetDetails()->IsMoving() &&
               (!NoticeOpen() || NoticeAtRest());
    }
    void TapContinueOnTheGameOver() { TapWidget(GameOver()->GetDetails()->GetContinueButton()); }

    // The match of the owner and two computer seats from the main menu, dealt from a seed; its
    // start is saved, then the folder refuses every save. The server's deck is cut to fewer pads
    // than another round needs, so the first round is the match's last.
    void StartLastRoundOnASealedFolder() {
        UnsealFolder();
        ASSERT_NO_FATAL_FAILURE(StartMatchFromMainMenu(MatchSeats(2, MATCH_SEED)));
        SealFolder();
        Deck* deck = App()->GetBoard()->GetServer()->GetDeck();
        while (deck->Size() > PADS_IN_THE_LAST_ROUND) deck->DrawFirst();
    }

    // The owner plays by taps and drags, the computer seats by themselves, until the game-over
    // screen opens.
    bool PlayToTheGameOver() {
        MouseOwner owner(*harness);
        for (int frame = 0; frame < LAST_ROUND_FRAME_LIMIT && !GameOverOpen(); ++frame) {
            if (Board* board = App()->GetBoard()) owner.Act(*board);
            harness->StepFrames(1);
        }
        return GameOverOpen();
    }

    // Steps frames until the notice opens and names the screen under it: the game-over screen
    // with its sequence state, or the main menu.
    std::string WhereTheNoticeOpens(int frameLimit) {
        for (int frame = 0; frame < frameLimit; ++frame) {
            harness->StepFrames(1);
            if (!NoticeOpen()) continue;
            if (GameOver() && GameOver()->IsOpen())
                return "the game-over screen in sequence state " + std::to_string(GameOver()->GetSequenceState());
            return MainMenuOpen() ? "the main menu" : "another screen: " + OpenMenus();
        }
        return "nowhere";
    }

    // The game-over screen over the main menu, ranking the players of the setup's seats.
    void OpenGameOverOverTheMainMenu() {
        fakeBoard.SeatPlayers(*Setup());
        ASSERT_NE(nullptr, keoMenuManager);
        ASSERT_TRUE(keoMenuManager->AddMenu("GameOver", new MenuGameOver(*App(), &fakeBoard)));
        keoMenuManager->Open("GameOver", false, 0);
    }

    static constexpr unsigned MATCH_SEED = 5;
    static constexpr unsigned short PADS_IN_THE_LAST_ROUND = 15;
    static constexpr int LAST_ROUND_FRAME_LIMIT = 30000;
    SetupFakeBoard fakeBoard;
};

TEST_F(SaveFailureNoticeTest, AFailedSaveIsToldOnceInTheRunAndTheOldProfileStays) {
    ChangeMusicInOptions(156);
    // The options save as they start to slide out; the notice waits for the main menu to rest.
    EXPECT_TRUE(App()->GetSaveFailureNotice().IsDue());
    EXPECT_FALSE(NoticeOpen());
    harness->Wait(900);
    ASSERT_TRUE(MainMenuOpen());
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(Dialog(), keoWidgetManager->GetModalWidget());
    EXPECT_EQ(nullptr, FindButton(Dialog(), DialogConfirm::BUTTON_CANCEL));
    const std::string& text = Dialog()->GetTextHeadline();
    EXPECT_EQ(0u, text.find(SceneAssets::Text(SaveFailureNotice::TEXT_KEY))) << text;
    EXPECT_NE(std::string::npos, text.find("quillabee")) << "names the folder: " << text;
    AnswerNotice();
    // The choice holds for this run.
    EXPECT_EQ(0, Setup()->GetMusicVolume());

    ChangeMusicInOptions(318);
    harness->Wait(900);
    ASSERT_TRUE(MainMenuOpen());
    EXPECT_FALSE(NoticeOpen());
    EXPECT_FALSE(App()->GetSaveFailureNotice().IsDue());
    EXPECT_TRUE(App()->GetSaveFailureNotice().WasShown());
    EXPECT_EQ(OLD_PROFILE, ProfileFile());
}

// A main menu is built afresh after every match and reads the profile again; after a failed
// save that file no longer holds what the player chose, so the choice would be undone.
TEST_F(SaveFailureNoticeTest, AMainMenuBuiltAfterAFailedSaveKeepsTheChangesOfTheRun) {
    ChangeMusicInOptions(156);
    ASSERT_EQ(0, Setup()->GetMusicVolume());
    ASSERT_TRUE(Setup()->HasUnsavedChanges());
    delete new MenuMain(*App());
    EXPECT_EQ(0, Setup()->GetMusicVolume());

    // Once a save succeeds again, the file is the whole truth and is read as before.
    fs::remove_all(fs::path(documents) / "quillabee" / "GameSetup.profile.tmp");
    ASSERT_TRUE(Setup()->DoSave());
    EXPECT_FALSE(Setup()->HasUnsavedChanges());
    Setup()->SetMusicVolume(3);
    delete new MenuMain(*App());
    EXPECT_EQ(0, Setup()->GetMusicVolume());
}

// A save that fails in the options over the paused board leaves the notice due; the player quits
// the match before the game runs again, and the notice must wait for the main menu rather than
// open on the board's dialog as the board is deleted.
TEST_F(SaveFailureNoticeTest, ANoticeDueAsTheMatchIsLeftOpensOnTheMainMenu) {
    const fs::path folder = fs::path(documents) / "quillabee";
    fs::remove_all(folder / "GameSetup.profile.tmp");
    StartMatchFromMainMenu(2);
    ASSERT_NE(nullptr, App()->GetBoard());
    fs::create_directories(folder / "GameSetup.profile.tmp");
    std::ofstream(folder / "GameSetup.profile.tmp" / "kept") << "in the way";

    TapWidget(FindButton(App()->GetBoard(), BoardLayout::ID_PAUSE_BUTTON));
    harness->Wait(600);
    MenuInGame* pause = dynamic_cast<MenuInGame*>(Menu("InGame"));
    ASSERT_TRUE(pause && pause->IsOpen());
    TapWidget(pause->GetButton(MenuInGame::BUTTON_OPTIONS));
    harness->Wait(700);
    ASSERT_TRUE(Menu("Options")->IsOpen());
    TapWidget(FindButton(Menu("Options"), SideMenuKit::BUTTON_BACK));
    harness->Wait(700);
    ASSERT_TRUE(App()->GetSaveFailureNotice().IsDue());
    ASSERT_TRUE(pause->IsOpen());
    TapWidget(pause->GetButton(MenuInGame::BUTTON_QUIT));
    bool seen = false;
    for (int frame = 0; frame < 180 && !seen; ++frame) {
        harness->Wait(17);
        seen = NoticeOpen();
    }
    EXPECT_TRUE(seen) << "the notice was never on screen";
    EXPECT_TRUE(MainMenuOpen());
}

// The purchase stays for this run, as the shop shows it, and the player is told in the same
// words that it will not be kept.
TEST_F(SaveFailureNoticeTest, APurchaseThatCannotBeSavedHoldsForTheRunAndIsTold) {
    harness->Tap(382, 77);
    harness->Wait(600);
    ASSERT_TRUE(Menu("Shop")->IsOpen());
    harness->Tap(200, 85);
    harness->Wait(300);
    ASSERT_TRUE(Menu("ShopConfirm")->IsOpen());
    harness->Tap(320, 190);
    harness->Wait(600);
    EXPECT_EQ(15000, Setup()->GetStars());
    EXPECT_EQ(PLAYERSTATE_OFF, Setup()->GetPlayerState(3));
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(0u, Dialog()->GetTextHeadline().find(SceneAssets::Text(SaveFailureNotice::TEXT_KEY)));
    AnswerNotice();
    EXPECT_TRUE(Menu("Shop")->IsOpen());
    EXPECT_EQ(OLD_PROFILE, ProfileFile());
}

// The tutorial's page is drawn after everything else of the frame; the notice, which takes every
// touch before the page's Continue, must stand over it.
TEST_F(SaveFailureNoticeTest, TheSaveAtTheStartOfTheTutorialIsToldOverItsFirstPage) {
    StartTutorialGame();
    EXPECT_TRUE(App()->GetSaveFailureNotice().IsDue());
    // Not over the loading screen: the board takes no touch until it has gone.
    UIEventManager* events = App()->GetEventManager();
    int openedAt = -1;
    for (int frame = 0; frame < 600 && events->GetEvent(std::string("Loading")); ++frame) {
        if (openedAt < 0 && NoticeOpen()) openedAt = frame;
        harness->StepFrames(1);
    }
    EXPECT_EQ(-1, openedAt) << "the notice opened over the loading screen";
    ASSERT_TRUE(WaitFor([&] { return PageShows("Tutorial.1") && NoticeAtRest(); }, 2000));

    // A tap on the page's Continue is the notice's, and lands on none of its buttons.
    TapWidget(Box()->GetContinueButton());
    harness->Wait(300);
    EXPECT_TRUE(NoticeOpen());
    EXPECT_TRUE(PageShows("Tutorial.1"));
    ExpectNoticeDrawnOverThenAnswered();

    TapWidget(Box()->GetContinueButton());
    EXPECT_TRUE(WaitFor([&] { return PageShows("Tutorial.2"); }, 1000));
    EXPECT_FALSE(NoticeOpen());
    EXPECT_EQ(OLD_PROFILE, ProfileFile());
}

// A page without Continue lets the board be played, and the options of the pause menu can be
// opened over it; their failed save is told once the game runs again, over that page.
TEST_F(SaveFailureNoticeTest, TheOptionsOverThePausedTutorialAreToldOverItsPage) {
    UnsealFolder();
    StartTutorialGame();
    for (const char* key : {"Tutorial.1", "Tutorial.2"}) {
        ASSERT_TRUE(WaitFor([&] { return PageShows(key); }, 5000)) << key;
        TapWidget(Box()->GetContinueButton());
        harness->Wait(100);
    }
    ASSERT_TRUE(WaitFor([&] { return PageShows("Tutorial.3"); }, 1000));
    ASSERT_FALSE(Box()->GetContinueButton()->IsVisible());
    SealFolder();

    TapWidget(App()->GetBoard()->GetLayout()->pauseButton);
    ASSERT_TRUE(WaitFor([&] { return Menu("InGame") && Menu("InGame")->IsOpen(); }, 2000));
    harness->Wait(600);
    MenuInGame* pause = dynamic_cast<MenuInGame*>(Menu("InGame"));
    TapWidget(pause->GetButton(MenuInGame::BUTTON_OPTIONS));
    harness->Wait(700);
    ASSERT_TRUE(Menu("Options")->IsOpen());
    harness->Tap(156, 90);
    harness->Wait(50);
    TapWidget(FindButton(Menu("Options"), SideMenuKit::BUTTON_BACK));
    harness->Wait(700);
    ASSERT_TRUE(App()->GetSaveFailureNotice().IsDue());
    TapWidget(pause->GetButton(MenuInGame::BUTTON_CONTINUE));
    ASSERT_TRUE(WaitFor([&] { return PageShows("Tutorial.3") && NoticeAtRest(); }, 2000));
    ExpectNoticeDrawnOverThenAnswered();
}

// The game-over screen is modal, and a player may close the window on it: the stars that could
// not be saved are told over it, and it has its touches back, continue and all, once the notice
// is answered.
TEST_F(SaveFailureNoticeTest, TheStarsOfAMatchThatCannotBeSavedAreToldOverTheGameOver) {
    ASSERT_NO_FATAL_FAILURE(StartLastRoundOnASealedFolder());
    const std::string savedAtTheStart = ProfileFile();
    ASSERT_NE(OLD_PROFILE, savedAtTheStart) << "the start of the match was not saved";
    const int starsBefore = Setup()->GetStars();
    ASSERT_TRUE(PlayToTheGameOver());
    ASSERT_FALSE(App()->GetSaveFailureNotice().WasShown()) << "a save failed before the game over";

    EXPECT_EQ("the game-over screen in sequence state 4", WhereTheNoticeOpens(1200));
    ASSERT_TRUE(NoticeOpen());
    EXPECT_EQ(Dialog(), keoWidgetManager->GetModalWidget());
    EXPECT_GT(Setup()->GetStars(), starsBefore) << "the stars hold for the run";
    ASSERT_TRUE(WaitFor([&] { return BonusPanelAtRest(); }, 3000));

    // While the notice stands it takes every tap, the one on the panel's continue too.
    TapContinueOnTheGameOver();
    harness->Wait(700);
    EXPECT_TRUE(NoticeOpen());
    ASSERT_TRUE(GameOverOpen());
    EXPECT_EQ(MenuGameOver::SEQUENCE_BONUS, GameOver()->GetSequenceState());
    ExpectNoticeDrawnOverThenAnswered();
    EXPECT_EQ(GameOver(), keoWidgetManager->GetModalWidget());

    TapContinueOnTheGameOver();
    EXPECT_EQ(MenuGameOver::SEQUENCE_FADE_OUT, GameOver()->GetSequenceState());
    EXPECT_TRUE(WaitFor([&] { return MainMenuOpen(); }, 3000)) << OpenMenus();
    EXPECT_EQ(nullptr, App()->GetBoard());
    EXPECT_FALSE(NoticeOpen());
    EXPECT_EQ(savedAtTheStart, ProfileFile());
}

// The notice opens over the game-over screen only while it waits for the player's continue:
// one due while the screen fades in and ranks waits for the bonus, one due as it fades out waits
// for the main menu after it.
TEST_F(SaveFailureNoticeTest, ANoticeDueAsTheGameOverFadesInWaitsForItsBonus) {
    App()->ProfileNotSaved();
    ASSERT_NO_FATAL_FAILURE(OpenGameOverOverTheMainMenu());
    EXPECT_EQ("the game-over screen in sequence state 4", WhereTheNoticeOpens(1200));
}

TEST_F(SaveFailureNoticeTest, ANoticeDueAsTheGameOverFadesOutWaitsForTheMainMenu) {
    UnsealFolder();
    ASSERT_NO_FATAL_FAILURE(OpenGameOverOverTheMainMenu());
    ASSERT_TRUE(WaitFor([&] { return BonusPanelAtRest(); }, 15000));
    ASSERT_FALSE(NoticeOpen());
    TapContinueOnTheGameOver();
    App()->ProfileNotSaved();
    EXPECT_EQ("the main menu", WhereTheNoticeOpens(600));
}

// A match may end while the notice stands: the game-over screen opens under it, and the notice
// keeps the touches until it is answered; then the game-over screen has them.
TEST_F(SaveFailureNoticeTest, AGameOverOpeningUnderAStandingNoticeLeavesItTheTouches) {
    App()->ProfileNotSaved();
    ASSERT_TRUE(WaitFor([&] { return NoticeAtRest(); }, 2000));
    ASSERT_NO_FATAL_FAILURE(OpenGameOverOverTheMainMenu());
    harness->StepFrames(2);
    ASSERT_TRUE(GameOverOpen());
    EXPECT_EQ(Dialog(), keoWidgetManager->GetModalWidget());
    ASSERT_NO_FATAL_FAILURE(AnswerNotice());
    EXPECT_EQ(GameOver(), keoWidgetManager->GetModalWidget());
    ASSERT_TRUE(WaitFor([&] { return BonusPanelAtRest(); }, 15000));
    TapContinueOnTheGameOver();
    EXPECT_EQ(MenuGameOver::SEQUENCE_FADE_OUT, GameOver()->GetSequenceState());
}

// Every character 10 pixels wide.
class TenPixelFont : public KEOFont {
public:
    TenPixelFont() : KEOFont("ten", "") {}
    int GetStringWidth(const std::string& text) override { return 10 * static_cast<int>(text.size()); }
};

// The folder has the line below the words; one too long for it keeps its end.
TEST(SaveFailureNoticeText, TheFolderHasTheLineBelowTheWords) {
    TenPixelFont font;
    const std::string words = SceneAssets::Text(SaveFailureNotice::TEXT_KEY);
    struct Case {
        const char* folder;
        int width;
        std::string line;
    } cases[] = {
        {"~/.local/share/quillabee", 240, "~/.local/share/quillabee"},
        {"/work/very/deep/share/quillabee", 200, std::string(1, TextFit::ELLIPSIS) + "/share/quillabee"},
        {"/averyveryverylongfolder", 100, TextFit::CutToWidth(&font, "/averyveryverylongfolder", 100)},
    };
    for (const Case& c : cases) EXPECT_EQ(words + "\n" + c.line, SaveFailureNotice::Text(c.folder, &font, c.width));
}

}  // namespace

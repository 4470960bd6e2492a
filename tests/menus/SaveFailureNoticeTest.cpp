#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/QuillabeeApplication.h"
#include "board/Board.h"
#include "board/BoardLayout.h"
#include "board/controls/MenuInGame.h"
#include "menus/DialogConfirm.h"
#include "menus/MenuMain.h"
#include "menus/SaveFailureNotice.h"
#include "menus/TextFit.h"
#include "gfx/KEOFont.h"
#include "rules/QGameSetup.h"
#include "scene/SceneAssets.h"
#include "SetupTestApp.h"
#include "sidemenus/SideMenuKit.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"

namespace {

namespace fs = std::filesystem;

const char* const OLD_PROFILE = "MusicVolume = 1\nPlayerStars = 25000\nPlayerName_0 = Ida\n";

// The real game on a data folder whose profile cannot be replaced: a folder stands where a save
// writes its new file first, which stops a save made as root as well.
class SaveFailureNoticeTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        const fs::path folder = fs::path(documents) / "quillabee";
        fs::create_directories(folder / "GameSetup.profile.tmp");
        std::ofstream(folder / "GameSetup.profile.tmp" / "kept") << "in the way";
        std::ofstream(folder / "GameSetup.profile", std::ios::binary) << OLD_PROFILE;
        ASSERT_TRUE(LaunchToMainMenu());
    }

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

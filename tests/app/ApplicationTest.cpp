/*
 * Runs the whole application headless and checks what a player would meet: the choice of language,
 * the way from the logo through the main menu and loading screen to the board and back, the drawn
 * frames, the values from the profile, the game clock and the clean-up. Environment and profile
 * have to be prepared before the launch, after which a test steps frames or virtual time and looks
 * at the application, its managers and the pixels. ProbeApplication notes the state at the moment
 * a board is asked for. Small probe events and widgets report through pointers to the test's own
 * variables when they are updated or deleted.
 */
#include "app/QuillabeeApplication.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "board/Board.h"
#include "BundlePicture.h"
#include "HeadlessApp.h"
#include "gfx/KEOAnimatedSurface.h"
#include "input/KEOInput.h"
#include "core/KEOMemory.h"
#include "ui/KEOMenuManager.h"
#include "audio/KEOMusicInfo.h"
#include "audio/KEOMusicPlayer.h"
#include "resources/KEOResourceManager.h"
#include "audio/KEOSoundPlayer.h"
#include "gfx/KEOSurface.h"
#include "gfx/KEOTextureFile.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "tutorial/TutorialManager.h"
#include "menus/MenuMain.h"
#include "app/PreferredLanguages.h"
#include "scene/QUIEvent.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"
#include "scene/SpriteManager.h"
#include "scene/SpriteZooObject.h"
#include "scene/UIEventLoading.h"

namespace {

// A picture of the bundle by its image id, decoded independently of the game.
struct Picture {
    explicit Picture(const std::string& id) {
        // Swaps a trailing .png for the extension of the bundle's texture files:
        // "PublisherLogo.png" becomes "PublisherLogo" plus that extension, and an id without .png
        // is used whole. If reading fails, data stays null, which ExpectPictureAt checks before it
        // reads a pixel.
        const std::string stem =
            id.size() > 4 && id.compare(id.size() - 4, 4, ".png") == 0 ? id.substr(0, id.size() - 4) : id;
        if (BundlePicture::ReadFile(std::string(KEO_TEST_BUNDLE) + "/" + stem + KEOTextureFile::EXTENSION, &picture)) {
            data = picture.rgba.data();
            width = picture.width;
            height = picture.height;
            channels = picture.channels;
        }
    }
    // Four bytes per pixel, row by row: in a picture 480 wide, point (2, 1) starts at byte (480 +
    // 2) × 4 = 1928. Nothing is checked here, so the point must lie inside the picture.
    const unsigned char* At(int x, int y) const { return data + (static_cast<size_t>(y) * width + x) * 4; }

    BundlePicture picture;
    // Points into the buffer of the member above. Pass a Picture by reference, since the pointer
    // in a copy would still lead to the original's pixels.
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
};

// Records what the board would have been built into.
struct BoardRequest {
    // The counter and the flags start at zero and false, so an expectation on them also fails when
    // no board was ever asked for.
    int calls = 0;
    GAME_STATE state = GAME_STATE_NONE;
    bool startFlagCleared = false;
    bool menusDeleted = false;
    bool profileSaved = false;
    // The match's tutorial as the board would find it.
    bool tutorialManagerMade = false;
    bool gatesAreTheManagers = false;
    // Shows a tutorial page that holds the input, as the tutorial game's first step does.
    bool showTutorialPage = false;
};

class ProbeApplication : public QuillabeeApplication {
public:
    explicit ProbeApplication(BoardRequest* request) : request(request) {}

protected:
    // Takes its notes before calling the base class, so they show the application just as the
    // board's construction finds it. The real board is still built afterwards, which lets the
    // tests go on into the match and leave it again.
    Board* CreateBoard() override {
        if (request) {
            ++request->calls;
            request->state = GetGameState();
            request->startFlagCleared = !IsStartGameFlagRaised();
            request->menusDeleted = keoMenuManager && keoMenuManager->GetMenuCount() == 0;
            request->profileSaved = std::filesystem::exists(ProfilePath());
            TutorialManager* tutorial = GetTutorialManager();
            request->tutorialManagerMade = tutorial != nullptr;
            // The gates, the application's manager and the one found through RunningOn must be one
            // and the same object.
            request->gatesAreTheManagers =
                tutorial && GetTutorialGates() == tutorial && TutorialManager::RunningOn(*this) == tutorial;
            if (tutorial && request->showTutorialPage) tutorial->DisplayTutorialText("page", true);
        }
        return QuillabeeApplication::CreateBoard();
    }

public:
    // Needs XDG_DATA_HOME to be set, because a null pointer may not go into a std::string; SetUp
    // sets it before any launch.
    static std::string ProfilePath() {
        return std::string(std::getenv("XDG_DATA_HOME")) + "/quillabee/GameSetup.profile";
    }

private:
    BoardRequest* request;
};

// The variables from which the preferred languages are read. SetUp clears them so that the
// language of the machine running the tests does not decide the texts.
const char* const LANGUAGE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

class ApplicationTest : public HeadlessApp {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // Each test has a directory under its own name, emptied first, so a profile saved by an
        // earlier run cannot change the result. The quillabee folder is made here because
        // WriteProfile opens its file without creating folders.
        home = std::filesystem::path(KEO_TEST_BUNDLE).parent_path() / "test-home" / "app" / info->name();
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "quillabee");
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        for (const char* name : LANGUAGE_VARIABLES) unsetenv(name);
    }

    void WriteProfile(const std::map<std::string, std::string>& values) {
        std::ofstream out(home / "quillabee" / "GameSetup.profile");
        for (const auto& kv : values) out << kv.first << "=" << kv.second << "\n";
    }

    bool LaunchGame(BoardRequest* request = nullptr) {
        // Keeps a harness that Relaunch has already made and creates one only for a test's first
        // launch.
        if (!harness) harness.reset(new KEOSDLHarness());
        return Launch([request] { return new ProbeApplication(request); });
    }

    // The old harness goes first: its destructor switches the virtual clock off.
    void Relaunch() {
        harness.reset();
        harness.reset(new KEOSDLHarness());
    }

    QuillabeeApplication* App() { return QuillabeeApplication::SharedQuillabeeApplication(); }
    // Null when there is no menu manager, when no menu is registered as Main, or when that menu is
    // of another class.
    MenuMain* Main() { return keoMenuManager ? dynamic_cast<MenuMain*>(keoMenuManager->GetMenu("Main")) : nullptr; }

    // Launches and runs until the main menu has slid in.
    void ShowMainMenu() {
        // A failed ASSERT leaves only this helper, not the test that called it; callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(LaunchGame());
        harness->Wait(500);
        ASSERT_NE(nullptr, Main());
    }

    // The frame's pixel equals the picture's pixel drawn at (left, top), where the picture is opaque;
    // textures may keep fewer bits per channel than the file.
    void ExpectPictureAt(const Picture& picture, int left, int top, int px, int py) {
        ASSERT_NE(nullptr, picture.data);
        const unsigned char* p = picture.At(px, py);
        // Where the picture is translucent, the frame holds a blend with what lies behind it, and
        // a comparison would say nothing.
        ASSERT_EQ(255, p[3]) << "choose an opaque point of the picture";
        KEOSDLHarness::Pixel f = harness->ReadPixel(left + px, top + py);
        // Cutting a channel from eight to five bits loses at most 7, for example 255 becomes 248,
        // so a tolerance of 8 covers it.
        EXPECT_NEAR(p[0], f.red, 8) << "at " << left + px << "," << top + py;
        EXPECT_NEAR(p[1], f.green, 8) << "at " << left + px << "," << top + py;
        EXPECT_NEAR(p[2], f.blue, 8) << "at " << left + px << "," << top + py;
    }

    // How many pixels of the frame's rectangle differ from the picture drawn at (left, top).
    int PixelsDifferingFrom(const Picture& picture, int left, int top, int x, int y, int w, int h) {
        std::vector<unsigned char> frame;
        EXPECT_TRUE(harness->ReadPixels(&frame));
        int differing = 0;
        for (int yy = y; yy < y + h; ++yy) {
            for (int xx = x; xx < x + w; ++xx) {
                // Turns frame coordinates into picture coordinates: row 292 of the frame is row 98
                // of a picture drawn at top 194. The rectangle has to lie within the drawn
                // picture, as At does not check its bounds.
                const unsigned char* p = picture.At(xx - left, yy - top);
                const unsigned char* f = frame.data() + (static_cast<size_t>(yy) * 480 + xx) * 4;
                // Pixels that are not opaque are left out, since the background shows through them
                // and they would count as differences.
                if (p[3] == 255 &&
                    (std::abs(p[0] - f[0]) > 8 || std::abs(p[1] - f[1]) > 8 || std::abs(p[2] - f[2]) > 8)) {
                    ++differing;
                }
            }
        }
        return differing;
    }

    std::filesystem::path home;
};

TEST(LanguageChoiceTest, OnlyAFirstLanguageOfExactlyDeSelectsGerman) {
    struct Case {
        std::vector<std::string> languages;
        const char* expected;
    } cases[] = {
        {{"de"}, "de"}, {{"de", "en"}, "de"}, {{"en", "de"}, "en"}, {{"de-CH"}, "en"},
        {{"fr"}, "en"}, {{""}, "en"},         {{}, "en"},
    };
    // Only the first entry counts and it is compared whole: "de" in second place or "de-CH" in
    // first gives English, and so do an empty name and an empty list.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, QuillabeeApplication::ChooseMessagesLocale(c.languages).GetLanguage())
            << testing::PrintToString(c.languages);
    }
}

TEST(LanguageChoiceTest, TheEnvironmentGivesLanguagesAsGettextReadsIt) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::vector<std::string> expected;
    } cases[] = {
        {"de:en", "", "", "en_US.UTF-8", {"de", "en"}},
        {"", "", "", "de_DE.UTF-8", {"de"}},
        {"", "", "de_AT@euro", "en_US", {"de"}},
        {"", "en_GB.UTF-8", "de_DE", "de_DE", {"en"}},
        {"", "C.UTF-8", "", "de_DE", {}},
        {"::fr_FR:", "", "", "", {"fr"}},
        {"", "", "", "POSIX", {}},
        {"", "", "", "", {}},
    };
    // LANGUAGE is a list split at colons with empty parts skipped, so "::fr_FR:" gives "fr". After
    // it come LC_ALL, LC_MESSAGES and LANG, and the first that is not empty decides. Territory,
    // encoding and modifier are cut off: "de_AT@euro" gives "de". C and POSIX name no language,
    // and "C.UTF-8" in LC_ALL still hides the German LANG behind it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, PreferredLanguages::Parse(c.language, c.lcAll, c.lcMessages, c.lang))
            << c.language << "|" << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

TEST_F(ApplicationTest, ShowsTheLogoThenTheMainMenuWithMusicAndAnimals) {
    ASSERT_TRUE(LaunchGame());
    EXPECT_EQ(GAME_STATE_LOGO, App()->GetGameState());
    // Two frames are too short for the logo to give way; the wait of 100 further down brings the
    // menu.
    harness->StepFrames(2);
    EXPECT_EQ(GAME_STATE_LOGO, App()->GetGameState());
    Picture logo("PublisherLogo.png");
    for (auto point : {std::make_pair(240, 130), std::make_pair(10, 10), std::make_pair(200, 215)}) {
        ExpectPictureAt(logo, 0, 0, point.first, point.second);
    }
    Capture("app-logo.png");

    harness->Wait(100);
    EXPECT_EQ(GAME_STATE_MENU, App()->GetGameState());
    ASSERT_NE(nullptr, Main());
    EXPECT_TRUE(keoMenuManager->IsOpen("Main"));
    const KEOMusicInfo* music = App()->GetMusicPlayer()->GetCurrentMusic();
    ASSERT_NE(nullptr, music);
    EXPECT_EQ("MusicMenu", music->id);
    EXPECT_TRUE(music->loop);

    // Gives the menu time to slide in; the positions below are those at rest and would not match
    // earlier.
    harness->Wait(400);
    MenuMain* menu = Main();
    // The buttons are 45 high and stand without a gap, so each top is the one before plus 45: 10,
    // 55, 100, 145.
    const std::pair<unsigned, int> rests[] = {{MenuMain::BUTTON_PLAY, 10},
                                              {MenuMain::BUTTON_SHOP, 55},
                                              {MenuMain::BUTTON_OPTIONS, 100},
                                              {MenuMain::BUTTON_HELP, 145}};
    for (const auto& rest : rests) {
        KEOWidgetButton* button = menu->GetButton(rest.first);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(292, button->x);
        EXPECT_EQ(rest.second, button->y);
        EXPECT_EQ(180, button->GetWidth());
        EXPECT_EQ(45, button->GetHeight());
    }
    ASSERT_NE(nullptr, menu->GetButton(MenuMain::BUTTON_AVATAR));
    EXPECT_EQ(273, menu->GetButton(MenuMain::BUTTON_AVATAR)->x);
    EXPECT_EQ(198, menu->GetButton(MenuMain::BUTTON_AVATAR)->y);

    // The frame shows the menu's pictures where they rest, over the start screen.
    Picture button("main_button_norm.png");
    Picture statsBar("startscreen_statsbar.png");
    Picture panel("mainmenu_encyclopedia.png");
    Picture avatar("startscreen_player1f.png");
    Picture background("startscreen.png");
    for (int top : {10, 55, 100, 145}) ExpectPictureAt(button, 292, top, 4, 22);
    ExpectPictureAt(statsBar, 0, 194, 10, 60);
    ExpectPictureAt(panel, 0, 0, 6, 120);
    ExpectPictureAt(avatar, 273, 198, 50, 4);
    ExpectPictureAt(background, 0, 0, 284, 191);
    // The area lies inside the first button, where the bare picture would match nearly everywhere;
    // more than 20 differing pixels mean that text was drawn over it.
    EXPECT_GT(PixelsDifferingFrom(button, 292, 10, 340, 20, 80, 25), 20) << "the button has its text";
    Capture("app-main-menu.png");

    // The encyclopedia starts with the zebra: two grown animals and a young one.
    const std::vector<SpriteBase*>& sprites = App()->GetSpriteManager()->GetDrawList();
    // Stops here on a wrong count, because the sprites are then read by index; the third is the
    // young one.
    ASSERT_EQ(3u, sprites.size());
    for (int i = 0; i < 3; ++i) {
        SpriteZooObject* animal = dynamic_cast<SpriteZooObject*>(sprites[i]);
        ASSERT_NE(nullptr, animal);
        EXPECT_EQ(ANIMAL_TYPE_ZEBRA, animal->GetAnimalType());
        EXPECT_EQ(i == 2, animal->IsChild());
        EXPECT_NE(nullptr, animal->GetAnimations().at(0));
    }
    EXPECT_EQ(167, sprites[0]->GetPosX());
    EXPECT_EQ(10, sprites[0]->GetPosY());
}

// The main menu loads its animals as it builds them, so they are in its very first frame; the
// music, whose opening decodes, starts one frame later.
TEST_F(ApplicationTest, TheFirstMenuFrameShowsItsAnimalsAndTheMusicStartsInTheNext) {
    ASSERT_TRUE(LaunchGame());
    // Steps frame by frame and stops at the first one in the menu phase, which a longer wait would
    // run past. After 30 frames it gives up and the next line reports the failure.
    for (int frame = 0; frame < 30 && App()->GetGameState() != GAME_STATE_MENU; ++frame) harness->StepFrames(1);
    ASSERT_EQ(GAME_STATE_MENU, App()->GetGameState());
    const std::vector<SpriteBase*>& sprites = App()->GetSpriteManager()->GetDrawList();
    ASSERT_EQ(3u, sprites.size());
    for (SpriteBase* sprite : sprites) {
        SpriteZooObject* animal = dynamic_cast<SpriteZooObject*>(sprite);
        ASSERT_NE(nullptr, animal);
        KEOAnimatedSurface* animation = animal->GetAnimations().at(0);
        ASSERT_NE(nullptr, animation);
        EXPECT_TRUE(animation->IsLoaded());
        ASSERT_NE(nullptr, animation->GetSheet());
        EXPECT_TRUE(animation->GetSheet()->IsLoaded());
    }
    // Still null in the menu's first frame; the single step that follows must be enough to start
    // the music.
    EXPECT_EQ(nullptr, App()->GetMusicPlayer()->GetCurrentMusic());
    harness->StepFrames(1);
    const KEOMusicInfo* music = App()->GetMusicPlayer()->GetCurrentMusic();
    ASSERT_NE(nullptr, music);
    EXPECT_EQ("MusicMenu", music->id);
    EXPECT_TRUE(music->loop);
}

TEST_F(ApplicationTest, APressPlaysTheClickAndSlidesTheMenuOutOnce) {
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    MenuMain* menu = Main();
    // The centre of the play button: 292 + 180 / 2 = 382 across and 10 + 45 / 2, rounded down, =
    // 32 down. The menu must be closing before the release, so the press alone sets it off.
    harness->Press(382, 32);
    harness->StepFrames(1);
    EXPECT_GE(App()->GetSoundPlayer()->GetPlayingCount(), 1u) << "the click sounds";
    EXPECT_EQ(KEO_MENU_CLOSING, menu->GetMenuState());
    harness->Release(382, 32);
    harness->Wait(100);

    // A second press during the slide is still reported as handled, but it must not restart the
    // closing: a new start time would make the menu jump back.
    unsigned closeStart = menu->closeStartTime;
    EXPECT_TRUE(menu->ButtonPress(MenuMain::BUTTON_SHOP));
    EXPECT_EQ(closeStart, menu->closeStartTime) << "presses while closing are ignored";
    ASSERT_NE(nullptr, menu->GetButton(MenuMain::BUTTON_PLAY));
    // Part of the way through the slide: the button has moved up from its rest at 10, and the
    // panel lies between its rest at 0 and -300 on the left.
    EXPECT_LT(menu->GetButton(MenuMain::BUTTON_PLAY)->y, 10);
    EXPECT_GT(menu->GetPanelPosition().x, -300.0f);
    EXPECT_LT(menu->GetPanelPosition().x, 0.0f);

    harness->Wait(300);
    EXPECT_FALSE(keoMenuManager->IsOpen("Main"));
    // The buttons go once the slide has ended, so the menu returns none for an id that worked
    // before.
    EXPECT_EQ(nullptr, menu->GetButton(MenuMain::BUTTON_PLAY));
    EXPECT_TRUE(App()->GetSpriteManager()->GetDrawList().empty()) << "the animals leave with the menu";
    // The next menu is checked only if it is registered; when it is, it must be open and hold the
    // focus.
    if (keoMenuManager->GetMenu("GameSetup")) {
        EXPECT_TRUE(keoMenuManager->IsOpen("GameSetup"));
        EXPECT_EQ(keoMenuManager->GetMenu("GameSetup"), keoWidgetManager->GetFocus());
    }
    Capture("app-after-play.png");
}

TEST_F(ApplicationTest, AButtonWhoseMenuIsMissingLogsAndTheMenuStaysUsable) {
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    // The options menu is registered with every main menu; without it, its button finds none.
    delete keoMenuManager->GetMenu("Options");
    // Deleting a menu also takes it out of the manager, so the lookup gives null and not a
    // dangling pointer.
    ASSERT_EQ(nullptr, keoMenuManager->GetMenu("Options"));
    testing::internal::CaptureStdout();
    harness->Tap(382, 122);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("No menu registered as 'Options'")) << log;
    // Long enough for a slide to finish: had the press begun to close the menu, it would be gone
    // by now and the button no longer at 100.
    harness->Wait(400);
    EXPECT_TRUE(keoMenuManager->IsOpen("Main"));
    EXPECT_EQ(KEO_MENU_OPEN, Main()->GetMenuState());
    EXPECT_EQ(100, Main()->GetButton(MenuMain::BUTTON_OPTIONS)->y);
}

TEST_F(ApplicationTest, TheEnvironmentChoosesGermanOrEnglishTexts) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* play;
        const char* help;
    } cases[] = {
        {{{"LANGUAGE", "de:en"}}, "Spielen", "Hilfe"},
        {{{"LANG", "de_DE.UTF-8"}}, "Spielen", "Hilfe"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Play", "Help"},
        {{}, "Play", "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.environment));
        // Clears what the case before has set. LANGUAGE from the first case would otherwise
        // outrank LC_ALL in the third and turn its English texts German.
        for (const char* name : LANGUAGE_VARIABLES) unsetenv(name);
        for (const auto& kv : c.environment) setenv(kv.first.c_str(), kv.second.c_str(), 1);
        Relaunch();
        ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
        EXPECT_EQ(c.play, Main()->GetButton(MenuMain::BUTTON_PLAY)->GetText());
        EXPECT_EQ(c.help, Main()->GetButton(MenuMain::BUTTON_HELP)->GetText());
    }
}

TEST_F(ApplicationTest, TheLogSaysWhichLanguageIsPreferredOrThatNoneIsSet) {
    struct Case {
        const char* language;
        const char* line;
    } cases[] = {
        {nullptr, "INFO   No preferred language is set: texts in 'en'."},
        {"C", "INFO   No preferred language is set: texts in 'en'."},
        {"de", "INFO   Preferred language 'de': texts in 'de'."},
        {"fr", "INFO   Preferred language 'fr': texts in 'en'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language ? c.language : "unset");
        // A null entry means that the variable is not set at all, which must give the same log
        // line as "C".
        if (c.language)
            setenv("LANG", c.language, 1);
        else
            unsetenv("LANG");
        Relaunch();
        // The capture covers the launch alone and ends before the assertion, so a failed launch
        // does not leave the output redirected.
        testing::internal::CaptureStdout();
        const bool launched = LaunchGame();
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(launched);
        EXPECT_NE(std::string::npos, log.find(c.line)) << log;
        // With no language set, the log must say so and not report an empty name in quotes.
        EXPECT_EQ(std::string::npos, log.find("Preferred language ''")) << log;
    }
}

TEST_F(ApplicationTest, ThePlayersNameStarsAndMedalsComeFromTheProfile) {
    // The keys have to be written exactly as the profile is read, including the spelling
    // MedalsBronce, whose 1 is expected as the bronze text below.
    WriteProfile({{"PlayerName_0", "Hanna"},
                  {"PlayerStars", "12"},
                  {"MedalsGold", "3"},
                  {"MedalsSilver", "2"},
                  {"MedalsBronce", "1"},
                  {"IsPlayerMale", "true"}});
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    MenuMain* menu = Main();
    EXPECT_EQ("12", menu->GetStarsText());
    EXPECT_EQ("3", menu->GetGoldText());
    EXPECT_EQ("2", menu->GetSilverText());
    EXPECT_EQ("1", menu->GetBronzeText());
    EXPECT_EQ("Hanna", App()->GetGameSetup()->GetPlayerName(0));
    // IsPlayerMale selects the picture ending in 1m; without a profile the menu shows the one
    // ending in 1f. The comparison is by pointer, so the button must use the very resource that
    // the manager holds.
    EXPECT_EQ(KEOResourceManager::SharedResourceManager()->GetResource("startscreen_player1m.png"),
              static_cast<KEOResource*>(menu->GetButton(MenuMain::BUTTON_AVATAR)->imageNormal));

    // Text stands on the bar where the name and the figures go.
    Picture statsBar("startscreen_statsbar.png");
    EXPECT_GT(PixelsDifferingFrom(statsBar, 0, 194, 143, 292, 60, 16), 10) << "the name";
    EXPECT_GT(PixelsDifferingFrom(statsBar, 0, 194, 215, 265, 30, 16), 10) << "the stars";
    EXPECT_GT(PixelsDifferingFrom(statsBar, 0, 194, 440, 227, 22, 16), 10) << "the gold medals";
    Capture("app-profile.png");
}

TEST_F(ApplicationTest, MusicVolumeLevelsOutsideTheTableLeaveTheVolume) {
    // Levels 0 to 2 stand for 0.0, 0.3 and 1.0. Level 7 has no entry, and as each case launches
    // anew, the 1.0 it expects is the volume the player had before any level was applied.
    const std::pair<const char*, float> cases[] = {{"0", 0.0f}, {"1", 0.3f}, {"2", 1.0f}, {"7", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Has to be written before the launch that is meant to read it.
        WriteProfile({{"MusicVolume", c.first}});
        Relaunch();
        ASSERT_TRUE(LaunchGame());
        EXPECT_FLOAT_EQ(c.second, App()->GetMusicPlayer()->GetVolume());
    }
}

TEST_F(ApplicationTest, TheStartGameFlagWaitsForTheLoadingScreenThenSwitchesPhases) {
    BoardRequest request;
    ASSERT_TRUE(LaunchGame(&request));
    harness->Wait(500);
    // The loading screen exists as soon as the flag is raised, without a frame in between, so its
    // event can be looked up at once.
    App()->RaiseStartGameFlag();
    QUIEvent* loading = App()->GetEventManager()->GetEvent(App()->GetLoadingEventID());
    ASSERT_NE(nullptr, dynamic_cast<UIEventLoading*>(loading));
    EXPECT_EQ("Loading", loading->GetEventName());

    // After 700 the loading screen is still up and no board may have been asked for; the 200 that
    // follow carry it past its end, and exactly one request must have come.
    harness->Wait(700);
    EXPECT_EQ(0, request.calls) << "the menus stay under the loading screen";
    EXPECT_EQ(GAME_STATE_MENU, App()->GetGameState());
    harness->Wait(200);
    ASSERT_EQ(1, request.calls);
    EXPECT_EQ(GAME_STATE_GAME, request.state);
    // By the time the board is built, the start flag is down, the menus are deleted and the
    // profile is saved. A flag left raised would ask for another board.
    EXPECT_TRUE(request.startFlagCleared);
    EXPECT_TRUE(request.menusDeleted);
    EXPECT_TRUE(request.profileSaved);

    // The board runs the match until it is left; leaving brings a fresh main menu, with input.
    harness->StepFrames(1);
    EXPECT_EQ(GAME_STATE_GAME, App()->GetGameState());
    ASSERT_NE(nullptr, App()->GetBoard());
    // Raising the flag only asks for the end of the match; the next frame deletes the board,
    // lowers the flag and builds the menu.
    App()->RaiseQuitGameFlag();
    harness->StepFrames(1);
    EXPECT_EQ(nullptr, App()->GetBoard());
    EXPECT_EQ(GAME_STATE_MENU, App()->GetGameState());
    EXPECT_FALSE(App()->IsQuitGameFlagRaised());
    ASSERT_NE(nullptr, Main());
    EXPECT_TRUE(keoMenuManager->IsOpen("Main"));
    EXPECT_EQ(nullptr, App()->GetEventManager()->GetEvent("Loading"));
    harness->Wait(400);
    // Falls on the options button of the new menu, 100 + 45 / 2 = 122 down. The count of requests
    // must stay at 1, so coming back starts no second match.
    harness->Tap(382, 122);
    EXPECT_TRUE(keoMenuManager->IsOpen("Main"));
    EXPECT_EQ(1, request.calls);
}

// Every match has its tutorial manager from the start of the board to its close; a page that held
// the input goes with the board and leaves no touch routed to it.
TEST_F(ApplicationTest, TheTutorialManagerLivesFromTheBoardsStartToItsClose) {
    BoardRequest request;
    // Makes the probe open a page that holds the input while the board is being created, so there
    // is something to clean up when the match ends.
    request.showTutorialPage = true;
    ASSERT_TRUE(LaunchGame(&request));
    harness->Wait(500);
    EXPECT_EQ(nullptr, App()->GetTutorialManager()) << "none outside a match";
    EXPECT_EQ(nullptr, App()->GetTutorialGates());
    App()->RaiseStartGameFlag();
    // Removes the loading screen so that the next frame starts the board, without the long wait.
    App()->GetEventManager()->KillEvent(App()->GetLoadingEventID());
    harness->StepFrames(1);
    ASSERT_EQ(1, request.calls);
    EXPECT_TRUE(request.tutorialManagerMade);
    EXPECT_TRUE(request.gatesAreTheManagers);

    // The board runs the match with its manager until the match is left.
    harness->StepFrames(1);
    EXPECT_EQ(request.tutorialManagerMade, App()->GetTutorialManager() != nullptr);
    App()->RaiseQuitGameFlag();
    harness->StepFrames(1);
    EXPECT_EQ(nullptr, App()->GetTutorialManager());
    // A tutorial widget still registered here would go on receiving touches after its board is
    // gone, and the menu could not be used.
    EXPECT_EQ(nullptr, keoWidgetManager->GetTutorialWidget());
    harness->Wait(400);
    harness->Tap(382, 122);
    harness->StepFrames(2);
    EXPECT_TRUE(keoMenuManager->IsOpen("Main"));
}

TEST_F(ApplicationTest, AGoneLoadingScreenStartsTheBoardAtOnce) {
    BoardRequest request;
    ASSERT_TRUE(LaunchGame(&request));
    harness->Wait(500);
    App()->RaiseStartGameFlag();
    // Once the event is gone there is nothing left to wait for: a missing event has to count as a
    // finished one, or the board would never start.
    App()->GetEventManager()->KillEvent(App()->GetLoadingEventID());
    harness->StepFrames(1);
    EXPECT_EQ(1, request.calls);
}

// An event that counts its updates and says when it is deleted.
class CountingEvent : public QUIEvent {
public:
    // Both pointers lead to variables of the test, which must live until the event is deleted,
    // because the destructor still writes through one of them.
    CountingEvent(int* updates, bool* deleted) : updates(updates), deleted(deleted) {}
    ~CountingEvent() override { *deleted = true; }
    void Update() override { ++*updates; }

private:
    int* updates;
    bool* deleted;
};

TEST_F(ApplicationTest, TheFrameThatClosesTheBoardUpdatesNoEvents) {
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    int updates = 0;
    bool deleted = false;
    // The event manager takes the event over and deletes it when the board closes, so the test
    // must not delete it.
    App()->GetEventManager()->AddEvent(KEONEW CountingEvent(&updates, &deleted));
    harness->StepFrames(1);
    EXPECT_EQ(1, updates);
    App()->RaiseQuitGameFlag();
    harness->StepFrames(1);
    // The frame that handles the quit deletes the event without updating it once more, so the
    // count stays at the 1 of the frame before.
    EXPECT_EQ(1, updates);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(GAME_STATE_MENU, App()->GetGameState());
    EXPECT_NE(nullptr, Main());
}

TEST_F(ApplicationTest, PausingStopsTheGameClockOnce) {
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    // Sets the phase directly, without a board, as only the effect on the game clock matters here.
    App()->SetGameState(GAME_STATE_GAME);
    unsigned before = SceneHost::SharedGameClock();
    App()->SetGameState(GAME_STATE_PAUSED);
    harness->Wait(300);
    // Pausing twice must not count twice, since a single return to the game phase has to set the
    // clock going again.
    App()->SetGameState(GAME_STATE_PAUSED);
    harness->Wait(300);
    EXPECT_EQ(before, SceneHost::SharedGameClock());
    App()->SetGameState(GAME_STATE_GAME);
    harness->Wait(200);
    // Of the 800 that pass in all, the 600 spent paused must not count; only the last 200 may show
    // on the game clock.
    unsigned ran = SceneHost::SharedGameClock() - before;
    EXPECT_NEAR(200, static_cast<int>(ran), 17);
    // Setting the running phase again must not act as a switch and stop the clock.
    App()->SetGameState(GAME_STATE_GAME);
    EXPECT_FALSE(App()->gameTimer->IsPaused());
}

// Screens reach the application only through the host interface it hands them: its event
// animations play through the same host, and a phase set through it pauses the game clock.
TEST_F(ApplicationTest, TheRunningApplicationIsTheHostItHandsItsScreens) {
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    // From here on the calls go through the interface, as a screen would make them, and the effect
    // is then read from the application itself.
    SceneHost* host = App();
    ASSERT_NE(nullptr, host->GetEventManager());
    EXPECT_EQ(host, &host->GetEventManager()->GetHost()) << "the event animations play through the same host";
    EXPECT_EQ(GAME_STATE_MENU, host->GetGameState());
    host->SetGameState(GAME_STATE_PAUSED);
    EXPECT_TRUE(App()->gameTimer->IsPaused());
    // Leaves the paused phase again before the fixture shuts the application down.
    host->SetGameState(GAME_STATE_MENU);
}

// A widget that says when it is deleted.
class ProbeWidget : public KEOWidget {
public:
    explicit ProbeWidget(bool* deleted) : KEOWidget(900), deleted(deleted) {}
    ~ProbeWidget() override { *deleted = true; }

private:
    bool* deleted;
};

TEST_F(ApplicationTest, QuittingDeletesTheWholeWidgetTree) {
    ASSERT_NO_FATAL_FAILURE(ShowMainMenu());
    bool holderDeleted = false;
    bool childDeleted = false;
    ProbeWidget* holder = new ProbeWidget(&holderDeleted);
    // The child belongs to the holder and the holder to the manager, so neither is deleted by the
    // test.
    holder->AddWidget(new ProbeWidget(&childDeleted));
    keoWidgetManager->AddWidget(holder);
    // Quits inside the test, while both flags still exist for the destructors to write to and can
    // be checked afterwards.
    harness->Quit();
    EXPECT_TRUE(holderDeleted);
    EXPECT_TRUE(childDeleted) << "a board's own widgets go with it";
}

}  // namespace

/*
 * Drives the options menu in a running application by taps and elapsed time, then reads the result
 * back from three places: the audio, the setup in memory and the saved profile. A volume level
 * reaches the first two at once and the profile when the menu starts to close; the tutorial switch
 * stays in its check box until the back button is pressed. The menu is entered either from the
 * main menu or from a pause menu, and the flag raised before opening decides which of them it
 * returns to. The last test draws the panel with a recording font to check positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/KEOMusicPlayer.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetCheckBox.h"
#include "sidemenus/MenuOptions.h"
#include "scene/SceneAssets.h"
#include "audio/OALSound.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "SideMenuFixture.h"

namespace {

// A font that draws nothing and writes down every line it is asked to draw, with its pen.
class RecordingFont : public KEOFont {
public:
    // One call of DrawString: the text as passed, and the pen position before anything could move
    // it.
    struct Line {
        std::string text;
        int x;
        int y;
    };
    RecordingFont() : KEOFont("recording_font", "") {}
    // Ignores the graphics object, so the font needs no glyphs or picture. The lines stay in the
    // order in which they were drawn.
    void DrawString(KEOGraphics*, const std::string& text, int x, int y) override { lines.push_back({text, x, y}); }
    std::vector<Line> lines;
};

// A stand-in for the pause menu: registered as "InGame"; counts how often it is opened.
class PauseMenuStandIn : public KEOMenuBase {
public:
    // Counts first and then opens as a normal menu does, so the menu manager sees a real state
    // change.
    void Open(unsigned mode) override {
        ++opened;
        KEOMenuBase::Open(mode);
    }
    int opened = 0;
};

// Helpers that look up the menu and its widgets afresh on each call, because closing and reopening
// the menu replaces the widgets.
class OptionsMenuTest : public SideMenuFixture {
protected:
    // Gives null when no menu of that name is registered or when it has another type.
    MenuOptions* Options() const { return dynamic_cast<MenuOptions*>(Menu("Options")); }
    void Open() { OpenFromMain("Options", OPTIONS_X, OPTIONS_Y); }
    // Both volumes are read from the audio side and not from the setup, so a level that is stored
    // but never applied is noticed.
    float MusicVolume() const { return App()->GetMusicPlayer()->GetVolume(); }
    float EffectsVolume() const { return OALSound::GetMasterGain(); }
    KEOWidgetButton* Level(unsigned id) const { return FindButton(Options(), id); }
    // Children already marked for removal are left out. They can still hang in the list after a
    // close, and would make a rebuilt menu look as if it had two sets.
    int CountChildren(unsigned id) const {
        int count = 0;
        for (KEOWidget* child : Options()->children) count += child->GetID() == id && !child->removeRequest;
        return count;
    }
    // Opens the options as the pause menu does, over a paused game (the main menu gone).
    PauseMenuStandIn* OpenFromPause() {
        // The main menu has to be gone first, so that a later check can tell whether the options
        // menu wrongly brought it back.
        Menu("Main")->StartClose();
        harness->Wait(MAIN_SLIDE + 100);
        // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failure
        // here is reported, but the caller goes on.
        EXPECT_FALSE(Menu("Main")->IsOpen());
        PauseMenuStandIn* pause = new PauseMenuStandIn();
        // Registered under the name before the options menu opens, so that it can be found when
        // that menu closes.
        EXPECT_TRUE(keoMenuManager->AddMenu("InGame", pause));
        // The flag goes up before Open and marks this visit as coming from the match; it is down
        // again once the menu has fully closed.
        Options()->RaiseFlagCalledFromInGame();
        keoMenuManager->Open("Options", false, 0);
        keoWidgetManager->SetFocus(Options());
        keoWidgetManager->PutInFront(Options());
        // Paused only after the menu has been told to open. The opening slide still finishes in
        // this state, unlike the wait at closing.
        App()->SetGameState(GAME_STATE_PAUSED);
        harness->Wait(SLIDE + 100);
        return pause;
    }
};

TEST_F(OptionsMenuTest, OpensFromTheMainMenuWithTheStoredLevelsAndReturnsToIt) {
    Open();
    EXPECT_EQ(Options(), keoWidgetManager->GetFocus());
    EXPECT_EQ(0, Options()->x);
    // The defaults: the full levels are marked, the others show only their text.
    KEOSurface* mark = SceneAssets::Image("options_button");
    for (unsigned id = 47; id <= 52; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(nullptr, Level(id));
        // The six level buttons carry the mark as their pressed picture. The normal picture tells
        // which level is chosen: the mark for the chosen one and null for the others.
        EXPECT_EQ(mark, Level(id)->imagePressed);
        EXPECT_EQ(id == 49 || id == 52 ? mark : nullptr, Level(id)->imageNormal);
    }
    EXPECT_FLOAT_EQ(1.0f, MusicVolume());
    EXPECT_FLOAT_EQ(1.0f, EffectsVolume());

    TapBack(Options());
    ExpectBackAtMain("Options");
    // A second opening builds a fresh set of widgets.
    Open();
    EXPECT_EQ(1, CountChildren(47));
    EXPECT_EQ(1, CountChildren(53));
}

TEST_F(OptionsMenuTest, ALevelReachesTheAudioAtOnceAndTheProfileFileWhenTheMenuCloses) {
    // Each case gives the button, both gains expected after the tap, and the profile key with its
    // level as text. The gain of the row that is not touched must stay at 1. The middle levels
    // differ: 0.3 for music and 0.4 for effects.
    struct Case {
        unsigned button;
        float music;
        float effects;
        const char* key;
        const char* stored;
    } cases[] = {
        {47, 0.0f, 1.0f, "MusicVolume", "0"},   {48, 0.3f, 1.0f, "MusicVolume", "1"},
        {49, 1.0f, 1.0f, "MusicVolume", "2"},   {50, 1.0f, 0.0f, "EffectsVolume", "0"},
        {51, 1.0f, 0.4f, "EffectsVolume", "1"}, {52, 1.0f, 1.0f, "EffectsVolume", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both levels go back to 2 in memory and in the file, since the previous case has left its
        // own level behind.
        Setup()->SetMusicVolume(2);
        Setup()->SetEffectsVolume(2);
        ASSERT_TRUE(Setup()->DoSave());
        Open();
        TapWidget(Level(c.button));
        // The tap needs a frame to be handled before the volumes are read.
        harness->StepFrames(1);
        EXPECT_FLOAT_EQ(c.music, MusicVolume());
        EXPECT_FLOAT_EQ(c.effects, EffectsVolume());
        // Gives the first id of the button's group of three: 51 belongs to the row that starts at
        // 50, so 50 to 52 are checked.
        const unsigned row = c.button < 50 ? 47 : 50;
        for (unsigned id = row; id < row + 3; ++id) {
            // Exactly the tapped button shows its mark. The mark of the level chosen before, which
            // was 2, must be gone.
            EXPECT_EQ(id == c.button ? Level(id)->imagePressed : nullptr, Level(id)->imageNormal) << id;
        }
        // The first letter of the key picks the getter: M for the music level, otherwise the
        // effects level.
        EXPECT_EQ(std::string(c.stored),
                  std::to_string(c.key[0] == 'M' ? Setup()->GetMusicVolume() : Setup()->GetEffectsVolume()));
        // Skipped for level 2, because the file holds "2" anyway and could not show whether it had
        // been written early.
        if (std::string(c.stored) != "2") {
            EXPECT_EQ("2", SavedValue(c.key)) << "not written before closing";
        }
        TapWidget(FindChild(Options(), 58));
        harness->StepFrames(1);
        EXPECT_EQ(c.stored, SavedValue(c.key)) << "written when the menu starts closing";
        // Long enough for the options to slide out and the main menu to slide in, one after the
        // other.
        harness->Wait(SLIDE + MAIN_SLIDE + 100);
        ExpectBackAtMain("Options");
    }
}

TEST_F(OptionsMenuTest, AStoredLevelOutsideTheThreeMarksNothingAndKeepsTheVolume) {
    // The scale runs from 0 to 2, so one value lies above it and the other below.
    Setup()->SetMusicVolume(7);
    Setup()->SetEffectsVolume(-1);
    // A gain other than the default shows that opening the menu leaves the player alone.
    App()->GetMusicPlayer()->SetVolume(0.3f);
    Open();
    for (unsigned id = 47; id <= 52; ++id) EXPECT_EQ(nullptr, Level(id)->imageNormal) << id;
    EXPECT_FLOAT_EQ(0.3f, MusicVolume());
    EXPECT_FLOAT_EQ(1.0f, EffectsVolume());
    TapBack(Options());
    EXPECT_EQ("7", SavedValue("MusicVolume")) << "kept until a level is chosen";
}

TEST_F(OptionsMenuTest, PressesWhileSlidingDoNothing) {
    harness->Tap(OPTIONS_X, OPTIONS_Y);
    // Stops partway through the slide; the next line makes sure of that before the presses are
    // tried.
    harness->Wait(100);
    ASSERT_EQ(KEO_MENU_OPENING, Options()->GetMenuState());
    // Calls the handler directly, so the answer can be read: false means that the press was not
    // taken.
    EXPECT_FALSE(Options()->ButtonPress(48));
    EXPECT_FALSE(Options()->ButtonPress(58));
    EXPECT_FLOAT_EQ(1.0f, MusicVolume());
    EXPECT_EQ(2, Setup()->GetMusicVolume());
    harness->Wait(SLIDE);
    ASSERT_EQ(KEO_MENU_OPEN, Options()->GetMenuState());
    // Taken now that the menu rests, and this starts the closing slide in which the next press is
    // refused again.
    EXPECT_TRUE(Options()->ButtonPress(58));
    harness->Wait(100);
    EXPECT_FALSE(Options()->ButtonPress(50));
    EXPECT_FLOAT_EQ(1.0f, EffectsVolume());
    EXPECT_FALSE(Options()->ButtonPress(53)) << "the check box needs no answer";
}

TEST_F(OptionsMenuTest, TheTutorialSwitchIsStoredWhenTheBackButtonIsPressed) {
    ASSERT_TRUE(Setup()->GetAskTutorial());
    Open();
    KEOWidgetCheckBox* box = Options()->GetTutorialCheckBox();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->IsChecked());
    TapWidget(box);
    EXPECT_FALSE(box->IsChecked());
    // Until the back button is pressed the new state lives only in the check box.
    EXPECT_TRUE(Setup()->GetAskTutorial()) << "stored only when leaving";
    TapWidget(FindChild(Options(), 58));
    EXPECT_FALSE(Setup()->GetAskTutorial());
    EXPECT_EQ("false", SavedValue("AskTutorial"));
    // A toggle while the menu slides out is not stored; the next opening shows the stored value.
    TapWidget(box);
    harness->Wait(SLIDE + MAIN_SLIDE + 100);
    EXPECT_FALSE(Setup()->GetAskTutorial());
    Open();
    EXPECT_FALSE(Options()->GetTutorialCheckBox()->IsChecked());
}

TEST_F(OptionsMenuTest, FromThePauseMenuItReturnsThereAndSavesBeforeTheMatchCanBeLeft) {
    PauseMenuStandIn* pause = OpenFromPause();
    ASSERT_EQ(KEO_MENU_OPEN, Options()->GetMenuState());
    EXPECT_TRUE(Options()->IsCalledFromInGame());
    TapWidget(Level(48));
    TapWidget(Options()->GetTutorialCheckBox());
    TapWidget(FindChild(Options(), 58));
    // One frame is enough: the return to the pause menu and the saving do not wait for the slide.
    harness->StepFrames(1);
    EXPECT_EQ(1, pause->opened) << "the pause menu is back at once";
    EXPECT_EQ("1", SavedValue("MusicVolume"));
    EXPECT_EQ("false", SavedValue("AskTutorial"));
    // The closing wait runs on the game clock, which stands still while paused.
    harness->Wait(2000);
    EXPECT_EQ(KEO_MENU_CLOSING, Options()->GetMenuState());
    EXPECT_TRUE(Options()->IsOpen());
    EXPECT_FALSE(Menu("Main")->IsOpen()) << "the main menu stays closed";

    // Leaving the match drops every menu; a fresh main menu reloads the profile file.
    Setup()->DoLoad();
    EXPECT_EQ(1, Setup()->GetMusicVolume());
    EXPECT_FALSE(Setup()->GetAskTutorial());

    // Lets the game clock run again, so the closing that was held up can finish.
    App()->SetGameState(GAME_STATE_GAME);
    harness->Wait(SLIDE + 100);
    EXPECT_EQ(KEO_MENU_CLOSED, Options()->GetMenuState());
    EXPECT_FALSE(Options()->IsCalledFromInGame());
    EXPECT_FALSE(Menu("Main")->IsOpen());
}

TEST_F(OptionsMenuTest, ReopenedFromThePauseWhileAnEarlierCloseWaitsItHasOneSetOfWidgets) {
    OpenFromPause();
    TapWidget(FindChild(Options(), 58));
    harness->Wait(SLIDE + 100);
    // The reopening below is only of interest while the earlier close is still pending, so this is
    // asserted.
    ASSERT_EQ(KEO_MENU_CLOSING, Options()->GetMenuState());

    // Raised again, as the pause menu would do for each visit.
    Options()->RaiseFlagCalledFromInGame();
    keoMenuManager->Open("Options", false, 0);
    harness->Wait(SLIDE + 100);
    ASSERT_EQ(KEO_MENU_OPEN, Options()->GetMenuState());
    // Counts how often the manager lists the menu. A second entry would mean that the reopening
    // added it without noticing that it was still there.
    int entries = 0;
    for (KEOWidget* w : keoWidgetManager->children) entries += w == Options();
    EXPECT_EQ(1, entries);
    for (unsigned id : {47u, 50u, 53u, 58u}) EXPECT_EQ(1, CountChildren(id)) << id;
    // Eight children: six level buttons, the check box and the back button.
    EXPECT_EQ(9u - 1u, Options()->children.size());
    // Shows that the buttons left after the reopening still work and are not remains of the first
    // visit.
    TapWidget(Level(50));
    EXPECT_FLOAT_EQ(0.0f, EffectsVolume());
}

// The panel as it rests: the three labels start at x 180 whatever their length, so the short
// music label stands left of the centre; the level buttons stand from the left edge of the bar
// centred on the screen, 5 pixels below the bar's top; the check box is centred on the screen.
TEST_F(OptionsMenuTest, TheLabelsBarsAndButtonsStandWhereThePanelPutsThem) {
    Open();
    KEOSurface* bar = SceneAssets::Image("options_back");
    KEOSurface* box = SceneAssets::Image("CheckBox_norm");
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, box);
    // Halves the width in whole numbers, so an odd width rounds down: a bar 231 wide starts at 240
    // - 115 = 125.
    const int x0 = 240 - static_cast<int>(bar->GetWidth()) / 2;

    KEOSurface* target = KEORenderer::SharedRenderer()->CreateSurface(480, 320, 32, true);
    ASSERT_NE(nullptr, target);
    RecordingFont font;
    {
        // The block ends the life of the graphics object before the surface it draws on is freed.
        KEOGraphics g(target);
        // The labels are drawn with the font set here, which is how they end up in the recording.
        g.SetFont(&font);
        Options()->Draw(&g);
    }
    KEORenderer::SharedRenderer()->FreeSurface(target);
    const struct {
        const char* key;
        int x;
        int y;
    } labels[] = {
        {"MainMenu.Options.MusicVolume", 180, 35},
        {"MainMenu.Options.SoundVolume", 180, 130},
        {"MainMenu.Options.Tutorial", 180, 220},
    };
    // Must be exact, because the loop indexes the table of labels with the number of recorded
    // lines.
    ASSERT_EQ(3u, font.lines.size());
    for (size_t i = 0; i < font.lines.size(); ++i) {
        SCOPED_TRACE(labels[i].key);
        EXPECT_EQ(SceneAssets::Text(labels[i].key), font.lines[i].text);
        EXPECT_EQ(labels[i].x, font.lines[i].x);
        EXPECT_EQ(labels[i].y, font.lines[i].y);
    }

    // The buttons of a row are 77 apart (6, 83, 160), and both rows use the same offsets from the
    // bar's left edge.
    const struct {
        unsigned id;
        int x;
        int y;
    } widgets[] = {
        {47, x0 + 6, 70},
        {48, x0 + 83, 70},
        {49, x0 + 160, 70},
        {50, x0 + 6, 165},
        {51, x0 + 83, 165},
        {52, x0 + 160, 165},
        {53, 240 - static_cast<int>(box->GetWidth()) / 2, 250},
        {58, 4, 250},
    };
    for (const auto& w : widgets) {
        SCOPED_TRACE(w.id);
        KEOWidgetContainer* widget = FindChild(Options(), w.id);
        ASSERT_NE(nullptr, widget);
        // Absolute positions, so the menu itself has to be at rest at x 0 for these numbers to
        // hold.
        EXPECT_EQ(w.x, widget->GetRectAbs().x);
        EXPECT_EQ(w.y, widget->GetRectAbs().y);
    }
}

}  // namespace

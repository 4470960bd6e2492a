/*
 * Drives the profile menu by taps and keyboard input and follows each change through its stages. A
 * typed name lives in the edit until Return hands it to the setup, and the profile file gets it
 * when the menu is left; leaving without Return drops it. The avatar reaches the setup at once and
 * the file on leaving. The reset goes through a confirm dialog and saves straight away while the
 * menu stays open. Keyboard input is UTF-8, but the name is kept in Latin-1, so lengths and
 * deletes count characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/DialogConfirm.h"
#include "audio/KEOSoundPlayer.h"
#include "ui/KEOWidgetButton.h"
#include "menus/MenuMain.h"
#include "sidemenus/MenuProfile.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "SideMenuFixture.h"

namespace {

// The typing helpers each run two frames after the event, so a test can read the menu's state
// directly after calling them.
class ProfileMenuTest : public SideMenuFixture {
protected:
    MenuProfile* Profile() const { return dynamic_cast<MenuProfile*>(Menu("Profile")); }
    // The dialog is a menu of its own and is registered whether or not it is showing, so tests ask
    // IsOpen rather than comparing with null.
    DialogConfirm* Dialog() const { return dynamic_cast<DialogConfirm*>(Menu("DialogConfirm")); }
    void Open() { OpenFromMain("Profile", AVATAR_X, AVATAR_Y); }
    // The assertion ends only this helper. A test goes on typing even if the keyboard has not come
    // up.
    void TapNameField() {
        TapWidget(Profile()->GetNameField());
        ASSERT_TRUE(harness->IsKeyboardVisible());
    }
    // Takes UTF-8, as the platform sends it, while the names read back are Latin-1: "\xc3\xbc"
    // goes in and "\xfc" comes out.
    void Type(const std::string& utf8) {
        harness->Type(utf8);
        harness->StepFrames(2);
    }
    void Delete() {
        harness->PressDelete();
        harness->StepFrames(2);
    }
    void Return() {
        harness->PressReturn();
        harness->StepFrames(2);
    }
};

TEST_F(ProfileMenuTest, OpensFromTheAvatarAndReturnsToTheMainMenu) {
    // Set before opening, because the menu fills its name field from the setup as it opens.
    Setup()->SetPlayerName(0, "Hanna");
    Open();
    EXPECT_EQ(Profile(), keoWidgetManager->GetFocus());
    EXPECT_EQ("Hanna", Profile()->GetNameField()->GetText());
    // The field is centred on a screen 480 wide, whatever its own width is.
    EXPECT_EQ(240 - Profile()->GetNameField()->GetWidth() / 2, Profile()->GetNameField()->x);
    KEOWidgetButton* reset = FindButton(Profile(), MenuProfile::BUTTON_RESET);
    ASSERT_NE(nullptr, reset);
    EXPECT_EQ(SceneAssets::Text("Profile.Delete"), reset->GetText());
    TapBack(Profile());
    ExpectBackAtMain("Profile");
}

TEST_F(ProfileMenuTest, ATypedNameReachesTheProfileOnReturnAndTheFileWhenLeaving) {
    Setup()->SetPlayerName(0, "Old");
    // Puts "Old" into the file, so that the later checks can tell an unwritten name from a written
    // one.
    ASSERT_TRUE(Setup()->DoSave());
    Open();
    TapNameField();
    EXPECT_EQ("Old", Profile()->GetNameField()->GetText()) << "the old name shows until the first key";
    // Editing starts from an empty text although the field still shows the old name, so the first
    // key replaces the name instead of adding to it.
    EXPECT_EQ("", Profile()->GetEditName());
    Type("J");
    EXPECT_EQ("J", Profile()->GetNameField()->GetText());
    Type("\xc3\xbc");  // an umlaut typed on the keyboard, UTF-8 from the platform
    Type("rgen");
    EXPECT_EQ("J\xfcrgen", Profile()->GetEditName());
    EXPECT_EQ("Old", Setup()->GetPlayerName(0)) << "stored only on Return";
    Return();
    EXPECT_FALSE(harness->IsKeyboardVisible());
    EXPECT_EQ("J\xfcrgen", Setup()->GetPlayerName(0));
    EXPECT_EQ("Old", SavedValue("PlayerName_0")) << "written when the menu closes";
    TapBack(Profile());
    EXPECT_EQ("J\xfcrgen", SavedValue("PlayerName_0"));
}

TEST_F(ProfileMenuTest, TheNameHoldsEightCharactersAndDeletesWholeOnes) {
    Open();
    TapNameField();
    // The eight letters fill the name; the umlaut and the x after them are dropped.
    Type("Annegret\xc3\xa4x");
    EXPECT_EQ("Annegret", Profile()->GetEditName());
    // Two deletes leave six letters, so two of the three umlauts typed next fit.
    Delete();
    Delete();
    EXPECT_EQ("Annegr", Profile()->GetEditName());
    Type("\xc3\xb6\xc3\xb6\xc3\xb6");
    EXPECT_EQ("Annegr\xf6\xf6", Profile()->GetEditName());
    // Ten deletes for eight characters: the two extra ones meet an empty name and must do no harm.
    for (int i = 0; i < 10; ++i) Delete();
    EXPECT_EQ("", Profile()->GetEditName());
    // Return on an empty name stores it; the next read brings back the default name.
    Return();
    // The default name is built on reading, from the translated word, two spaces and the player's
    // index.
    EXPECT_EQ(SceneAssets::Text("GameSetup.HumanPlayer") + "  0", Setup()->GetPlayerName(0));
}

TEST_F(ProfileMenuTest, ACharacterTheKeyboardCannotDeliverIsRefusedAloud) {
    Open();
    TapNameField();
    KEOSoundPlayer* player = App()->GetSoundPlayer();
    ASSERT_NE(nullptr, player);
    std::vector<std::string> heard;
    player->SetStartListener([&](const std::string& id) {
        // Keeps only the two sounds that answer a key; others that start meanwhile would disturb
        // the order compared below.
        if (id == "SFX_06_Type" || id == "SFX_05_Button_Fail") heard.push_back(id);
    });
    Type("A");
    // Neither this sign nor the next has a Latin-1 code. They are three and four bytes long, yet
    // each gives one refusal and not one for each byte.
    Type("\xE2\x82\xAC");      // the euro sign
    Type("\xF0\x9F\x90\x98");  // an emoji
    Type("b");
    // Taken off before the test ends, since the listener refers to the local list.
    player->SetStartListener(nullptr);
    EXPECT_EQ("Ab", Profile()->GetEditName());
    EXPECT_EQ((std::vector<std::string>{"SFX_06_Type", "SFX_05_Button_Fail", "SFX_05_Button_Fail", "SFX_06_Type"}),
              heard);
}

TEST_F(ProfileMenuTest, LeavingWithTheKeyboardUpHidesItAndDropsTheUnendedText) {
    Setup()->SetPlayerName(0, "Kept");
    Open();
    TapNameField();
    Type("Lost");
    TapBack(Profile());
    EXPECT_FALSE(harness->IsKeyboardVisible());
    EXPECT_EQ("Kept", Setup()->GetPlayerName(0));
    // Types once more after the menu has been left, to show that no key still reaches the name.
    harness->Type("x");
    harness->StepFrames(2);
    EXPECT_EQ("Kept", Setup()->GetPlayerName(0));
}

TEST_F(ProfileMenuTest, TheChosenAvatarIsSavedWhenLeaving) {
    // Guards the start value; with the male avatar already chosen the tap below would prove
    // nothing.
    ASSERT_FALSE(Setup()->IsPlayerMale());
    Open();
    TapWidget(Profile()->GetMaleButton());
    EXPECT_TRUE(Setup()->IsPlayerMale());
    // Compared with "true" and not with "false", so that a file without this key passes as well.
    EXPECT_NE("true", SavedValue("IsPlayerMale"));
    TapBack(Profile());
    EXPECT_EQ("true", SavedValue("IsPlayerMale"));
    // The main menu shows the chosen avatar.
    KEOWidgetButton* avatar = dynamic_cast<MenuMain*>(Menu("Main"))->GetButton(MenuMain::BUTTON_AVATAR);
    EXPECT_EQ(SceneAssets::Image("startscreen_player1m.png"), avatar->imageNormal);
    OpenFromMain("Profile", AVATAR_X, AVATAR_Y);
    TapWidget(Profile()->GetFemaleButton());
    EXPECT_FALSE(Setup()->IsPlayerMale());
}

TEST_F(ProfileMenuTest, PressesWhileSlidingDoNothing) {
    harness->Tap(AVATAR_X, AVATAR_Y);
    harness->Wait(100);
    ASSERT_EQ(KEO_MENU_OPENING, Profile()->GetMenuState());
    // Calls the handler directly and reads its answer, so the refusal does not depend on hitting a
    // moving button.
    EXPECT_FALSE(Profile()->ButtonPress(MenuProfile::BUTTON_MALE));
    EXPECT_FALSE(Profile()->ButtonPress(MenuProfile::BUTTON_RESET));
    EXPECT_FALSE(Setup()->IsPlayerMale());
    // A press of reset that was taken would have opened the dialog.
    EXPECT_FALSE(Dialog()->IsOpen());
}

TEST_F(ProfileMenuTest, TheResetAsksFirstAndThenClearsAndSavesTheProfile) {
    // Each value differs from what a fresh profile holds, so the reset has something to clear in
    // each of them.
    Setup()->SetPlayerName(0, "Ada");
    Setup()->SetStars(4200);
    Setup()->SetPlayerMale(true);
    Setup()->SetShopItemBought(QGameSetup::SHOP_ITEM_SLOT4, true);
    Setup()->SetPlayerState(3, PLAYERSTATE_OFF);
    ASSERT_TRUE(Setup()->DoSave());
    Open();
    TapWidget(FindButton(Profile(), MenuProfile::BUTTON_RESET));
    // Gives the dialog time to open; the waits below do the same for closing.
    harness->Wait(250);
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(SceneAssets::Text("InfoDialog.ReallyResetProfile"), Dialog()->GetTextHeadline());
    ASSERT_NE(nullptr, FindButton(Dialog(), DialogConfirm::BUTTON_CANCEL));

    // Cancel keeps everything.
    TapWidget(FindButton(Dialog(), DialogConfirm::BUTTON_CANCEL));
    harness->Wait(250);
    EXPECT_FALSE(Dialog()->IsOpen());
    // Read after the dialog has gone, so a reset that came late would also be caught.
    EXPECT_EQ(4200, Setup()->GetStars());
    EXPECT_EQ("Ada", Profile()->GetNameField()->GetText());
    EXPECT_FALSE(FindButton(Profile(), MenuProfile::BUTTON_RESET)->IsPressed()) << "the button looks normal again";

    TapWidget(FindButton(Profile(), MenuProfile::BUTTON_RESET));
    harness->Wait(250);
    TapWidget(FindButton(Dialog(), DialogConfirm::BUTTON_YES));
    harness->Wait(250);
    const std::string defaultName = SceneAssets::Text("GameSetup.HumanPlayer") + "  0";
    EXPECT_EQ(defaultName, Profile()->GetNameField()->GetText());
    // The reset does not close the menu, so the file checks below show that it saves without
    // waiting for the player to leave.
    EXPECT_EQ(KEO_MENU_OPEN, Profile()->GetMenuState()) << "the menu stays open";
    EXPECT_FALSE(FindButton(Profile(), MenuProfile::BUTTON_RESET)->IsPressed());
    // After the reset the saved profile has no entry for the stars or the bought slot, while the
    // name is written out as the default.
    EXPECT_EQ("<missing>", SavedValue("PlayerStars"));
    EXPECT_EQ("<missing>", SavedValue("Bought_Slot4"));
    EXPECT_EQ(defaultName, SavedValue("PlayerName_0"));
    EXPECT_FALSE(Setup()->IsPlayerMale());
    // The state goes back to closed, not to the off that was saved before.
    EXPECT_EQ(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(3));
}

}  // namespace

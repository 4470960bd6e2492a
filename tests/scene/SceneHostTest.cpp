#include "scene/SceneHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "GameClockFixture.h"
#include "rules/QGameSetup.h"
#include "scene/AbsentHost.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"

namespace {

// A setup whose save is refused before any file is written, as a full or locked disk ends one.
class RefusingSetup : public QGameSetup {
public:
    RefusingSetup() : QGameSetup(false) {}
    bool Save() override { return false; }
};

// A host with the setup and the menu manager the test gives it, which counts the failed saves it
// is told of.
class CountingHost : public AbsentHost {
public:
    QGameSetup* GetGameSetup() const override { return setup; }
    KEOMenuManager* GetMenuManager() const override { return menus; }
    void ProfileNotSaved() override { ++notices; }

    QGameSetup* setup = nullptr;
    KEOMenuManager* menus = nullptr;
    int notices = 0;
};

// A screen that says when it is freed.
class TrackedScreen : public KEOMenuBase {
public:
    explicit TrackedScreen(bool& freed) : freed(freed) {}
    ~TrackedScreen() override { freed = true; }

private:
    bool& freed;
};

class SceneHostTest : public GameClockFixture {
protected:
    void TearDown() override {
        own.DeleteAll();
        GameClockFixture::TearDown();
    }

    KEOMenuManager own;
    CountingHost host;
};

TEST_F(SceneHostTest, ASaveWithoutASetupFailsWithoutANotice) {
    EXPECT_FALSE(host.SaveProfile());
    EXPECT_FALSE(host.SaveProfile(nullptr));
    EXPECT_EQ(0, host.notices);
}

// The player is told of every failed save; the host's notice decides whether it shows once.
TEST_F(SceneHostTest, AFailedSaveIsToldToTheHostEachTime) {
    RefusingSetup refusing;
    host.setup = &refusing;
    EXPECT_FALSE(host.SaveProfile());
    EXPECT_EQ(1, host.notices);
    EXPECT_TRUE(refusing.HasUnsavedChanges());
    RefusingSetup other;
    EXPECT_FALSE(host.SaveProfile(&other));
    EXPECT_EQ(2, host.notices);
}

TEST_F(SceneHostTest, AHostWithoutPlayersOrAClockOfItsOwnWorksSilently) {
    host.PlaySound("SFX_04_Button_Click");
    host.PlaySoundDelayed("SFX_33_Baby", 500);
    EXPECT_EQ(SceneHost::SharedGameClock(), host.GetGameClock());
    At(250);
    EXPECT_EQ(CLOCK_START + 250, host.GetGameClock());
}

TEST_F(SceneHostTest, AScreenIsRegisteredUnderItsNameAndOwnedByTheManager) {
    host.menus = &own;
    bool freed = false;
    KEOMenuBase* added = host.AddMenu(ScreenId::BARN, std::make_unique<TrackedScreen>(freed));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(added, own.GetMenu("Barn"));
    EXPECT_EQ(added, host.GetMenu(ScreenId::BARN));
    EXPECT_EQ("Barn", added->GetMenuName());
    EXPECT_FALSE(freed);

    host.OpenMenu(ScreenId::BARN, false, 0);
    EXPECT_TRUE(own.IsOpen("Barn"));
    EXPECT_TRUE(host.IsMenuOpen(ScreenId::BARN));
    EXPECT_FALSE(host.IsMenuOpen(ScreenId::BUY));
    host.CloseMenu(ScreenId::BARN);
    EXPECT_FALSE(own.IsOpen("Barn"));

    own.DeleteAll();
    EXPECT_TRUE(freed);
}

// A refused screen is freed at once, and the one registered before stays.
TEST_F(SceneHostTest, ARefusedScreenIsFreed) {
    host.menus = &own;
    bool firstFreed = false;
    bool secondFreed = false;
    KEOMenuBase* first = host.AddMenu(ScreenId::SHOP, std::make_unique<TrackedScreen>(firstFreed));
    EXPECT_EQ(nullptr, host.AddMenu(ScreenId::SHOP, std::make_unique<TrackedScreen>(secondFreed)));
    EXPECT_TRUE(secondFreed);
    EXPECT_FALSE(firstFreed);
    EXPECT_EQ(first, own.GetMenu("Shop"));
    EXPECT_EQ(1u, own.GetMenuCount());

    host.menus = nullptr;
    bool orphanFreed = false;
    EXPECT_EQ(nullptr, host.AddMenu(ScreenId::BUY, std::make_unique<TrackedScreen>(orphanFreed)));
    EXPECT_TRUE(orphanFreed);
    EXPECT_EQ(nullptr, host.AddMenu(ScreenId::BUY, nullptr));
}

TEST_F(SceneHostTest, AHostWithoutAMenuManagerHasNoScreens) {
    host.OpenMenu(ScreenId::MAIN_MENU, false, 0);
    host.CloseMenu(ScreenId::MAIN_MENU);
    EXPECT_FALSE(host.IsMenuOpen(ScreenId::MAIN_MENU));
    EXPECT_EQ(nullptr, host.GetMenu(ScreenId::MAIN_MENU));
}

}  // namespace

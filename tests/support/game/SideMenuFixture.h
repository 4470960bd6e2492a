#ifndef SIDEMENUFIXTURE_H
#define SIDEMENUFIXTURE_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetManager.h"
#include "SetupTestApp.h"

// The real game at its main menu, with the side menus reached through the main menu's buttons as
// a player reaches them.
class SideMenuFixture : public SetupTestApp {
protected:
    // Where the main menu's buttons rest.
    static constexpr int SHOP_X = 382, SHOP_Y = 77;
    static constexpr int OPTIONS_X = 382, OPTIONS_Y = 122;
    static constexpr int AVATAR_X = 323, AVATAR_Y = 255;
    // The side menus slide for 500 ms.
    static constexpr unsigned SLIDE = 500;
    static constexpr unsigned MAIN_SLIDE = 300;

    void SetUp() override {
        SetupTestApp::SetUp();
        ASSERT_TRUE(LaunchToMainMenu());
    }

    // Taps a main-menu button and waits until the menu it opens rests.
    void OpenFromMain(const char* menu, int x, int y) {
        harness->Tap(x, y);
        harness->Wait(SLIDE + 100);
        ASSERT_NE(nullptr, Menu(menu));
        ASSERT_EQ(KEO_MENU_OPEN, Menu(menu)->GetMenuState()) << menu;
    }

    // The back button of the open side menu, and the wait until the main menu has slid back in.
    void TapBack(KEOMenuBase* menu) {
        TapWidget(FindChild(menu, 58));
        harness->Wait(SLIDE + MAIN_SLIDE + 100);
    }

    void ExpectBackAtMain(const char* menu) {
        EXPECT_FALSE(Menu(menu)->IsOpen()) << menu;
        EXPECT_EQ(KEO_MENU_CLOSED, Menu(menu)->GetMenuState()) << menu;
        EXPECT_TRUE(Menu(menu)->children.empty()) << "the widgets of " << menu << " go when it closes";
        EXPECT_TRUE(Menu("Main")->IsOpen());
        EXPECT_EQ(Menu("Main"), keoWidgetManager->GetFocus());
    }

    // The value stored for key in the profile file, or "<missing>".
    std::string SavedValue(const std::string& key) const {
        std::istringstream lines(ProfileFile());
        std::string line;
        while (std::getline(lines, line)) {
            std::string::size_type eq = line.find('=');
            if (eq == std::string::npos) continue;
            if (Trim(line.substr(0, eq)) == key) return Trim(line.substr(eq + 1));
        }
        return "<missing>";
    }

    static std::string Trim(const std::string& text) {
        std::string::size_type first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos) return "";
        std::string::size_type last = text.find_last_not_of(" \t\r");
        return text.substr(first, last - first + 1);
    }
};

#endif

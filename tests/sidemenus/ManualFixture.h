#ifndef MANUALFIXTURE_H
#define MANUALFIXTURE_H

// The manual without the application: fonts of known metrics and small pictures registered
// under the manual's resource ids, and texts whose line counts the tests choose.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "gfx/KEOFont.h"
#include "resources/KEOMessages.h"
#include "resources/KEOResourceManager.h"
#include "scene/AbsentHost.h"
#include "gfx/KEOSurface.h"
#include "sidemenus/MenuInstructions.h"
#include "StubPicture.h"

// Every character is `advance` pixels wide; a line is height + spacing pixels high.
class FixedMetricsFont : public KEOFont {
public:
    FixedMetricsFont(const std::string& fontId, int lineHeight, int spacing, int advance)
        : KEOFont(fontId, ""), charAdvance(advance) {
        height = lineHeight;
        lineSpacing = spacing;
    }
    int GetCharWidth(const unsigned char&) override { return charAdvance; }
    int GetStringWidth(const std::string& text) override { return static_cast<int>(text.size()) * charAdvance; }

private:
    int charAdvance;
};

class ManualFixture : public testing::Test {
protected:
    // Body lines are 12 pixels high, headline lines 20; both fonts wrap at 70 characters.
    static const int BODY_LINE = 12;
    static const int HEADLINE_LINE = 20;

    void SetUp() override {
        RegisterResources();
        SetTexts(DefaultTexts());
    }

    void TearDown() override {
        // A container does not own its children: closing would have deleted them.
        if (menu) menu->RemoveAllWidgets(true, true);
        menu.reset();
        for (const auto& text : DefaultTexts()) KEOMessages::SharedMessages()->RemoveValue(text.first);
        KEOResourceManager::DeleteResourceManager();
    }

    // A new catalogue with the fixture's fonts and pictures, less those listed as missing.
    void RegisterResources() {
        KEOResourceManager::DeleteResourceManager();
        resources = KEOResourceManager::SharedResourceManager();
        AddFont("default_font", 10, 2);
        AddFont("game_font", 16, 4);
        for (const char* id : {"dialog_button2_hi", "dialog_button2_norm"}) AddPicture(id, 120, 45);
        for (const char* id : {"button_left_norm.png", "button_left_hi.png"}) AddPicture(id, 70, 46);
        AddPicture("gamescreen.png", 466, 308);
        for (const char* id :
             {"bubble_icon_bigbutton", "bubble_icon_wagon", "moneyaction_icon_move", "moneyaction_icon_swap",
              "moneyaction_icon_buy", "moneyaction_icon_sell", "moneyaction_icon_expand"}) {
            AddPicture(id, 38, 38);
        }
    }

    // Takes resources out of the catalogue: GetResource gives null for them from now on.
    void RemoveResources(const std::set<std::string>& ids) {
        missing = ids;
        RegisterResources();
    }

    void AddFont(const std::string& id, int lineHeight, int spacing) {
        if (missing.count(id)) return;
        resources->AddResource(id, new FixedMetricsFont(id, lineHeight, spacing, 6));
    }
    void AddPicture(const std::string& id, unsigned w, unsigned h) {
        if (missing.count(id)) return;
        resources->AddResource(id, new StubPicture(id, w, h));
    }

    // A text of that many lines, made both by explicit breaks and by wrapping: its first line
    // holds 80 characters of words, which wrap at 70 into two lines.
    static std::string Lines(int count) {
        if (count == 1) return "one line";
        std::string text = "eighty characters of words wrap once at seventy characters for sure, yes indeed";
        for (int i = 2; i < count; ++i) text += "\nline";
        return text;
    }

    // Line counts chosen so that every row of chapter 1 lands on a different y.
    static std::map<std::string, std::string> DefaultTexts() {
        return {
            {"Manual.Chapter1", "Play"},
            {"Manual.Chapter2", "Zoo"},
            {"Manual.Chapter3", "Score"},
            {"Manual.Chapter1.Text1", Lines(2)},
            {"Manual.Chapter1.Text2", Lines(1)},
            {"Manual.Chapter1.Text3.HeadLine", Lines(1)},
            {"Manual.Chapter1.Text3", Lines(3)},
            {"Manual.Chapter1.Text3.2", Lines(1)},
            {"Manual.Chapter1.Text4.HeadLine", Lines(1)},
            {"Manual.Chapter1.Text4", Lines(2)},
            {"Manual.Chapter1.Text4.2", Lines(1)},
            {"Manual.Chapter1.Text13.HeadLine", Lines(1)},
            {"Manual.Chapter1.Text13", Lines(1)},
            {"Manual.Chapter1.Text14", Lines(2)},
            {"Manual.Chapter1.Text14.2", Lines(1)},
            {"Manual.Chapter1.Text15", Lines(1)},
            {"Manual.Chapter1.Text16", Lines(1)},
            {"Manual.Chapter1.Text16.2", Lines(1)},
            {"Manual.Chapter1.Text17", Lines(1)},
            {"Manual.Chapter1.Text17.2", Lines(1)},
            {"Manual.Chapter1.Text18", Lines(1)},
            {"Manual.Chapter1.Text18.2", Lines(1)},
            {"Manual.Chapter1.Text19", Lines(2)},
            {"Manual.Chapter1.Text19.2", Lines(1)},
            {"Manual.Chapter2.Text1", Lines(3)},
            {"Manual.Chapter2.Text2", Lines(1)},
            {"Manual.Chapter2.Text3", Lines(2)},
            {"Manual.Chapter3.Text1", Lines(1)},
            {"Manual.Chapter3.Text2", Lines(2)},
            {"Manual.Chapter3.Text3", Lines(1)},
            {"Manual.Chapter3.Text4", Lines(1)},
            {"Manual.Chapter3.Text5", Lines(3)},
            {"Manual.Chapter3.Text6", Lines(1)},
            {"Manual.Chapter3.Text7", Lines(1)},
        };
    }

    static void SetTexts(const std::map<std::string, std::string>& texts) {
        for (const auto& text : texts) KEOMessages::SharedMessages()->SetValue(text.first, text.second);
    }

    // Opens a new manual and lets it take input as if its slide had ended.
    MenuInstructions* OpenManual() {
        menu.reset(new MenuInstructions(host));
        menu->Open(0);
        menu->menuState = KEO_MENU_OPEN;
        return menu.get();
    }

    KEOSurface* Picture(const std::string& id) { return dynamic_cast<KEOSurface*>(resources->GetResource(id)); }

    AbsentHost host;
    KEOResourceManager* resources = nullptr;
    std::set<std::string> missing;
    std::unique_ptr<MenuInstructions> menu;
};

#endif

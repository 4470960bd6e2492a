/*
 * Opens the manual menu through the fixture and compares its widget tree with positions worked out
 * by hand. Three tables describe the chapter columns row by row, and one helper walks a column and
 * its table in step. The later tests first take away a text, a font or a picture and then open the
 * manual, because the columns are measured while the menu opens. They check how far the rows below
 * move, so a change to a gap or a line height shows up in several tests at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetTextBox.h"
#include "ManualFixture.h"
#include "sidemenus/MenuInstructions.h"

namespace {

// One element of a chapter as it must stand: a text box (font, key, y, height) or an icon (id,
// picture, name, x, y).
struct Expected {
    // Decides how the row is read: true makes ExpectColumn look for a button, false for a text
    // box.
    bool icon;
    const char* fontOrPicture;
    const char* keyOrName;
    // Compared for icon rows only; text rows carry 0 here. Ids are not unique within a chapter:
    // 9994 and 9997 each stand for two icons.
    unsigned id;
    int x;
    int y;
    // Compared for text rows only. ExpectColumn checks icons against a fixed 80 by 80.
    int height;
};

// The x is fixed at 0, so a text box that is indented fails the comparison in ExpectColumn.
Expected Text(const char* font, const char* key, int y, int height) { return {false, font, key, 0, 0, y, height}; }
// A line of the default font is 12 high. Three lines at y 56 take 36 and end at 92, so the icon
// after them stands at 102.
Expected Body(const char* key, int y, int lines) { return Text("default_font", key, y, 12 * lines); }
// A headline counts as one line of 20: the one at y 36 puts its body text at 56.
Expected Head(const char* key, int y) { return Text("game_font", key, y, 20); }
// The height of 80 does not push the next text down by 80. That text starts 45 to 60 below the
// icon's top and so overlaps the lower part of the button's rectangle.
Expected Icon(unsigned id, const char* picture, const char* name, int x, int y) {
    return {true, picture, name, id, x, y, 80};
}

// The fixture's line counts: a text after a text abuts it, an icon stands 10 below the text
// above it, and the text under an icon starts 60 (big button), 45 (truck) or 50 (money
// actions) below the icon's top.
const std::vector<Expected> CHAPTER1 = {
    Body("Manual.Chapter1.Text1", 0, 2),
    Body("Manual.Chapter1.Text2", 24, 1),
    Head("Manual.Chapter1.Text3.HeadLine", 36),
    Body("Manual.Chapter1.Text3", 56, 3),
    Icon(9993, "bubble_icon_bigbutton", "img bigbutton", 50, 102),
    Body("Manual.Chapter1.Text3.2", 162, 1),
    Head("Manual.Chapter1.Text4.HeadLine", 174),
    Body("Manual.Chapter1.Text4", 194, 2),
    Icon(9994, "bubble_icon_wagon", "img truckbutton", 50, 228),
    Body("Manual.Chapter1.Text4.2", 273, 1),
    Head("Manual.Chapter1.Text13.HeadLine", 285),
    Body("Manual.Chapter1.Text13", 305, 1),
    Body("Manual.Chapter1.Text14", 317, 2),
    Icon(9994, "moneyaction_icon_move", "img MA_move", 0, 351),
    Body("Manual.Chapter1.Text14.2", 401, 1),
    Body("Manual.Chapter1.Text15", 413, 1),
    Icon(9995, "moneyaction_icon_swap", "img MA_swap", 0, 435),
    Body("Manual.Chapter1.Text14.2", 485, 1),
    Body("Manual.Chapter1.Text16", 497, 1),
    Icon(9996, "moneyaction_icon_buy", "img MA_buy", 0, 519),
    Body("Manual.Chapter1.Text16.2", 569, 1),
    Body("Manual.Chapter1.Text17", 581, 1),
    Icon(9997, "moneyaction_icon_sell", "img MA_sell", 0, 603),
    Body("Manual.Chapter1.Text17.2", 653, 1),
    Body("Manual.Chapter1.Text18", 665, 1),
    Icon(9997, "moneyaction_icon_expand", "img MA_expand", 0, 687),
    Body("Manual.Chapter1.Text18.2", 737, 1),
    Body("Manual.Chapter1.Text19", 749, 2),
    Body("Manual.Chapter1.Text19.2", 773, 1),
};

// Without icons or headlines the column is a plain sum: three lines give 36, one more gives 48,
// and the last text starts there.
const std::vector<Expected> CHAPTER2 = {
    Body("Manual.Chapter2.Text1", 0, 3),
    Body("Manual.Chapter2.Text2", 36, 1),
    Body("Manual.Chapter2.Text3", 48, 2),
};

// The running sum of the line counts 1, 2, 1, 1, 3, 1 times 12 gives the tops 12, 36, 48, 60, 96
// and 108.
const std::vector<Expected> CHAPTER3 = {
    Body("Manual.Chapter3.Text1", 0, 1),   Body("Manual.Chapter3.Text2", 12, 2), Body("Manual.Chapter3.Text3", 36, 1),
    Body("Manual.Chapter3.Text4", 48, 1),  Body("Manual.Chapter3.Text5", 60, 3), Body("Manual.Chapter3.Text6", 96, 1),
    Body("Manual.Chapter3.Text7", 108, 1),
};

// Copies the pointers in their stored order so that a test can address a row by index. The widgets
// still belong to the tree, so the result must not be used after the menu is gone.
std::vector<KEOWidget*> Children(KEOWidget* w) {
    return std::vector<KEOWidget*>(w->children.begin(), w->children.end());
}

class ManualLayoutTest : public ManualFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the chapters after
    // a broken one are still compared. The assertions that return early also require the helper to
    // be void.
    void ExpectColumn(KEOWidget* chapter, const std::vector<Expected>& rows) {
        ASSERT_NE(nullptr, chapter);
        std::vector<KEOWidget*> children = Children(chapter);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(rows.size(), children.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const Expected& row = rows[i];
            // Rows are counted from 1 in the failure text, so "row 17" is index 16 of the column.
            SCOPED_TRACE("row " + std::to_string(i + 1) + " " + row.keyOrName);
            KEOWidget* w = children[i];
            // Positions are relative to the chapter widget: the first row is at y 0 although the
            // chapter itself stands at y 60 in the menu.
            EXPECT_EQ(row.x, w->x);
            EXPECT_EQ(row.y, w->y);
            if (row.icon) {
                KEOWidgetButton* icon = dynamic_cast<KEOWidgetButton*>(w);
                ASSERT_NE(nullptr, icon);
                EXPECT_EQ(row.id, icon->GetID());
                EXPECT_EQ(row.keyOrName, icon->GetName());
                EXPECT_EQ(80, icon->GetWidth());
                EXPECT_EQ(80, icon->GetHeight());
                // Without a listener a tap on the icon reports to nobody; the icons are
                // illustrations made from buttons.
                EXPECT_EQ(nullptr, icon->GetListener());
                EXPECT_EQ(Picture(row.fontOrPicture), icon->imageNormal);
                // One picture serves both states, so an icon does not change its look under a
                // finger.
                EXPECT_EQ(icon->imageNormal, icon->imagePressed);
                EXPECT_EQ(nullptr, icon->imageDisabled);
                EXPECT_TRUE(icon->GetText().empty());
            } else {
                KEOWidgetTextBox* box = dynamic_cast<KEOWidgetTextBox*>(w);
                ASSERT_NE(nullptr, box);
                EXPECT_EQ("Text box on scroll widget", box->GetName());
                // The text is looked up by key, so rewording the manual does not break this line.
                // A new line count would still move the rows below.
                EXPECT_EQ(KEOMessages::SharedMessages()->GetMessage(row.keyOrName), box->GetText());
                EXPECT_EQ(resources->GetResource(row.fontOrPicture), box->font);
                EXPECT_EQ(row.height, box->GetTextHeight());
                EXPECT_EQ(420, box->GetWidth());
            }
        }
    }
};

// Each chapter is compared in its own block so that its trace message ends before the next one
// starts.
TEST_F(ManualLayoutTest, EveryChapterStacksItsBlocksAndEndsAtTheTopOfItsLastText) {
    MenuInstructions* manual = OpenManual();
    {
        SCOPED_TRACE("chapter 1");
        ExpectColumn(manual->GetChapterWidget(1), CHAPTER1);
    }
    {
        SCOPED_TRACE("chapter 2");
        ExpectColumn(manual->GetChapterWidget(2), CHAPTER2);
    }
    {
        SCOPED_TRACE("chapter 3");
        ExpectColumn(manual->GetChapterWidget(3), CHAPTER3);
    }
    // The height reaches to the top of the last text and not to its bottom: the last row of
    // chapter 1 starts at 773 and ends at 785, and 773 is expected.
    EXPECT_EQ(773, manual->GetChapterHeight(1));
    EXPECT_EQ(48, manual->GetChapterHeight(2));
    EXPECT_EQ(108, manual->GetChapterHeight(3));
    // Chapter 1 is the one shown after opening, so the "shown" getters must agree with the ones
    // that take a number.
    EXPECT_EQ(manual->GetChapterWidget(1), manual->GetShownChapterWidget());
    EXPECT_EQ(773, manual->GetShownChapterHeight());
}

// The order of the children is part of what is checked: the chapters at 0 to 2, the back button at
// 3 and the tabs at 4 to 6.
TEST_F(ManualLayoutTest, OpensWithSevenChildrenAndChapterOneShown) {
    MenuInstructions* manual = OpenManual();
    std::vector<KEOWidget*> children = Children(manual);
    ASSERT_EQ(7u, children.size());
    const char* names[] = {"Chaper 1 instruction widget", "Chaper 2 instruction widget", "Chaper 3 instruction widget"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(manual->GetChapterWidget(i + 1), children[i]);
        EXPECT_EQ(names[i], children[i]->GetName());
        EXPECT_EQ(0u, children[i]->GetID());
        EXPECT_EQ(35, children[i]->x);
        EXPECT_EQ(60, children[i]->y);
        // The chapter widgets have no size of their own although they hold the columns, so their
        // extent has to be taken from GetChapterHeight.
        EXPECT_EQ(0, children[i]->GetWidth());
        EXPECT_EQ(0, children[i]->GetHeight());
        // The three chapters share one position, so only the visible flag keeps them from being
        // drawn over each other.
        EXPECT_EQ(i == 0, children[i]->IsVisible());
    }

    struct Button {
        unsigned id;
        int x, y, w, h;
        const char* normal;
        const char* pressed;
        const char* caption;
    };
    // The tab of the shown chapter has the highlighted picture in both states, while the other two
    // have it only when pressed. The tabs are 120 wide and 150 apart.
    const Button buttons[] = {
        {58, 4, 250, 70, 46, "button_left_norm.png", "button_left_hi.png", ""},
        {67, 30, 5, 120, 40, "dialog_button2_hi", "dialog_button2_hi", "Play"},
        {68, 180, 5, 120, 40, "dialog_button2_norm", "dialog_button2_hi", "Zoo"},
        {69, 330, 5, 120, 40, "dialog_button2_norm", "dialog_button2_hi", "Score"},
    };
    // The offset of 3 skips the chapter widgets.
    for (int i = 0; i < 4; ++i) {
        const Button& b = buttons[i];
        SCOPED_TRACE("button " + std::to_string(b.id));
        KEOWidgetButton* button = dynamic_cast<KEOWidgetButton*>(children[3 + i]);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(b.id, button->GetID());
        // The cast gives both sides the same pointer type, as the listener is a base class of the
        // menu.
        EXPECT_EQ(static_cast<KEOButtonListener*>(manual), button->GetListener());
        EXPECT_EQ(b.x, button->x);
        EXPECT_EQ(b.y, button->y);
        EXPECT_EQ(b.w, button->GetWidth());
        EXPECT_EQ(b.h, button->GetHeight());
        EXPECT_EQ(Picture(b.normal), button->imageNormal);
        EXPECT_EQ(Picture(b.pressed), button->imagePressed);
        EXPECT_EQ(b.caption, button->GetText());
    }
    // Tabs are counted from 1 and the back button comes before them, so tab 1 is child 4.
    EXPECT_EQ(children[4], manual->GetChapterTab(1));
}

// Builds the menu by hand instead of through OpenManual, to see it closed first and then in the
// first moment of its slide.
TEST_F(ManualLayoutTest, OpeningStartsTheSlideFromTheLeft) {
    menu.reset(new MenuInstructions(host));
    EXPECT_EQ(KEO_MENU_CLOSED, menu->GetMenuState());
    menu->Open(7);
    EXPECT_EQ(KEO_MENU_OPENING, menu->GetMenuState());
    // An opening menu already counts as open; IsMoving tells the slide from the rest position.
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->IsMoving());
    // The slide starts 480 to the left, which is one screen width, and ends at 0.
    EXPECT_EQ(-480.0f, menu->moveFrom.x);
    EXPECT_EQ(0.0f, menu->moveTo.x);
    // The children exist as soon as Open returns, before the slide has run.
    EXPECT_EQ(7u, menu->children.size());
}

TEST_F(ManualLayoutTest, AMissingKeyShowsTheKeyAndPushesTheRestDown) {
    // An empty text counts as missing: the key itself is shown, one line long.
    SetTexts({{"Manual.Chapter2.Text1", ""}});
    MenuInstructions* manual = OpenManual();
    std::vector<KEOWidget*> column = Children(manual->GetChapterWidget(2));
    ASSERT_EQ(3u, column.size());
    EXPECT_EQ("Manual.Chapter2.Text1", dynamic_cast<KEOWidgetTextBox*>(column[0])->GetText());
    // The first text normally has three lines and ends at 36. The key takes one line, so the
    // second text starts at 12 and the third at 24.
    EXPECT_EQ(12, column[1]->y);
    EXPECT_EQ(24, manual->GetChapterHeight(2));
}

TEST_F(ManualLayoutTest, AMissingHeadlineFontFallsBackToTheDefaultFont) {
    RemoveResources({"game_font"});
    MenuInstructions* manual = OpenManual();
    std::vector<KEOWidget*> column = Children(manual->GetChapterWidget(1));
    // Index 2 is the first headline of chapter 1.
    KEOWidgetTextBox* headline = dynamic_cast<KEOWidgetTextBox*>(column[2]);
    ASSERT_NE(nullptr, headline);
    EXPECT_EQ(resources->GetResource("default_font"), headline->font);
    EXPECT_EQ(12, headline->GetTextHeight());
    // Each of the three headlines is 8 pixels lower than in the headline font.
    EXPECT_EQ(773 - 3 * 8, manual->GetChapterHeight(1));
}

TEST_F(ManualLayoutTest, WithoutAnyFontTheTextsMeasureNothingAndTheIconsKeepTheirGaps) {
    RemoveResources({"game_font", "default_font"});
    MenuInstructions* manual = OpenManual();
    std::vector<KEOWidget*> column = Children(manual->GetChapterWidget(1));
    ASSERT_EQ(29u, column.size());
    // Only the icons move the column down: 10 above each, then 60, 45 and 5 x 50 below.
    EXPECT_EQ(10, column[4]->y);
    EXPECT_EQ(70, column[5]->y);
    EXPECT_EQ(80, column[8]->y);
    EXPECT_EQ(125, column[9]->y);
    EXPECT_EQ(425, manual->GetChapterHeight(1));
    // The cast gives null for icons, so they are passed over.
    for (KEOWidget* w : column) {
        KEOWidgetTextBox* box = dynamic_cast<KEOWidgetTextBox*>(w);
        if (box) {
            EXPECT_EQ(nullptr, box->font);
        }
    }
    // Chapter 2 has no icons, so nothing is left to move its texts apart.
    EXPECT_EQ(0, manual->GetChapterHeight(2));
}

TEST_F(ManualLayoutTest, MissingPicturesLeaveEmptyButtonsAndAnUnchangedColumn) {
    // Must come before the menu is opened, since the buttons take their pictures while they are
    // built.
    RemoveResources({"moneyaction_icon_swap", "dialog_button2_norm", "button_left_norm.png", "gamescreen.png"});
    MenuInstructions* manual = OpenManual();
    std::vector<KEOWidget*> column = Children(manual->GetChapterWidget(1));
    KEOWidgetButton* swap = dynamic_cast<KEOWidgetButton*>(column[16]);
    ASSERT_NE(nullptr, swap);
    EXPECT_EQ(nullptr, swap->imageNormal);
    // An icon's size is fixed and not read from its picture, which is why the column below it
    // stays where it was.
    EXPECT_EQ(80, swap->GetHeight());
    EXPECT_EQ(773, manual->GetChapterHeight(1));

    std::vector<KEOWidget*> children = Children(manual);
    ASSERT_EQ(7u, children.size());
    // The back button and the tabs of the missing picture are still made, with no size.
    EXPECT_EQ(0, children[3]->GetWidth());
    EXPECT_EQ(0, children[3]->GetHeight());
    // Tab 1 uses only the highlighted picture, which is still there, so it keeps its width. Tabs 2
    // and 3 take their size from the removed one.
    EXPECT_EQ(120, children[4]->GetWidth());
    EXPECT_EQ(0, children[5]->GetWidth());
    EXPECT_EQ(0, children[6]->GetHeight());
}

}  // namespace

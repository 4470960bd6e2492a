/*
 * Drives the buy panel through the running app with a fake board that records the calls it gets as
 * text. The fixture fills the barns in the board's game data, and opening the panel builds its
 * rows from them, so a barn has to be filled before the panel opens. Taps then go through real
 * widgets, and the tests read back slot positions, visibility, the menu state and the recorded
 * calls. A last test builds the panel on its own, without the app.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rules/GameData.h"
#include "ui/KEOMenuManager.h"
#include "resources/KEOResourceManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "board/money/MenuBuy.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "scene/AbsentHost.h"
#include "app/QuillabeeApplication.h"
#include "SetupFakeBoard.h"
#include "SetupTestApp.h"
#include "board/trucks/TruckSlotButton.h"

namespace {

const ANIMAL_TYPE SPECIES[] = {ANIMAL_TYPE_FLAMINGO, ANIMAL_TYPE_CAMEL,      ANIMAL_TYPE_LEOPARD, ANIMAL_TYPE_ELEPHANT,
                               ANIMAL_TYPE_PANDA,    ANIMAL_TYPE_CHIMPANZEE, ANIMAL_TYPE_ZEBRA,   ANIMAL_TYPE_KANGAROO};

// Three players, the second on turn: the panel shows the barns of the first and the third.
class MenuBuyTest : public SetupTestApp {
protected:
    // Seat 1 is on turn, so the panel should list seats 0 and 2. Seven pads in one barn and three
    // in the other give one row that can page and one that cannot.
    void SetUp() override {
        SetupTestApp::SetUp();
        ASSERT_TRUE(LaunchToMainMenu());
        QGameSetup seats(false);
        board.SeatPlayers(seats);
        board.data.currentPlayer = 1;
        FillBarn(0, 7);
        FillBarn(2, 3);
        panel = new MenuBuy(*App(), &board, &board);
        ASSERT_TRUE(keoMenuManager->AddMenu("Buy", panel));
    }

    // Replaces the whole barn, so a test can call it again for the same seat with another count.
    // Pad 0 is a marketplace and the rest are animals whose species and gender follow the index:
    // pad 1 is a male camel, pad 2 a female leopard. Zero pads leaves an empty barn.
    void FillBarn(unsigned short player, unsigned short pads) {
        Barn& barn = board.data.players[player].zooData.barn;
        barn = Barn();
        for (unsigned short k = 0; k < pads; ++k) {
            barn.AddPad(k == 0 ? Pad::Marketplace(MARKETPLACE_TYPE_2)
                               : Pad::Animal(SPECIES[k % 8], k % 2 ? ANIMAL_GENDER_MALE : ANIMAL_GENDER_FEMALE));
        }
    }

    void OpenPanel() {
        keoMenuManager->Open("Buy", false, 1000);
        harness->StepFrames(1);
        ASSERT_EQ(KEO_MENU_OPEN, panel->GetMenuState());
    }

    const BarnOverview& Row(size_t r) const { return panel->GetRows().at(r); }
    // Also checks on every slot that being drawn and taking touches go together, so a slot paged
    // out of view cannot be picked.
    std::vector<unsigned short> VisibleSlots(size_t r) const {
        std::vector<unsigned short> shown;
        const BarnOverview& row = Row(r);
        for (unsigned short k = 0; k < row.slotButtons.size(); ++k) {
            TruckSlotButton* slot = row.slotButtons[k];
            EXPECT_EQ(slot->IsVisible(), slot->GetMouseVisible());
            if (slot->IsVisible()) shown.push_back(k);
        }
        return shown;
    }
    // The button is looked up by the id its row holds, since both rows have the same pair. The
    // extra frame runs before the caller reads the slots.
    void TapPaging(size_t r, bool right) {
        TapWidget(FindChild(panel, right ? Row(r).rightButtonID : Row(r).leftButtonID));
        harness->StepFrames(1);
    }

    SetupFakeBoard board;
    MenuBuy* panel = nullptr;
};

TEST_F(MenuBuyTest, OneRowPerOtherPlayerWithItsBarnAndPagingButtons) {
    OpenPanel();
    EXPECT_EQ(70, panel->x);
    EXPECT_EQ(10, panel->y);
    EXPECT_EQ(panel, keoWidgetManager->GetModalWidget());
    EXPECT_EQ(1, board.uiUpdates);
    ASSERT_EQ(2u, panel->GetRows().size());
    struct Expected {
        unsigned short player;
        int y;
        size_t slots;
    };
    // Seat 1 has no row because it is on turn; the second row stands 72 pixels below the first.
    const Expected rows[] = {{0, 27, 7}, {2, 99, 3}};
    for (size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const BarnOverview& row = Row(r);
        // Ids are grouped in thousands by seat, not by row: seat 0 has 1080 and 1081 for paging
        // and slots from 1083, seat 2 has 3080, 3081 and slots from 3083.
        const unsigned base = 1000u * (rows[r].player + 1u);
        EXPECT_EQ(rows[r].player, row.playerIndex);
        EXPECT_EQ(base + 80, row.leftButtonID);
        EXPECT_EQ(base + 81, row.rightButtonID);
        ASSERT_EQ(rows[r].slots, row.slotButtons.size());
        for (size_t k = 0; k < row.slotButtons.size(); ++k) {
            EXPECT_EQ(base + 83 + k, row.slotButtons[k]->GetID());
            EXPECT_EQ(85 + 42 * static_cast<int>(k), row.slotButtons[k]->x);
            EXPECT_EQ(rows[r].y, row.slotButtons[k]->y);
            EXPECT_NE(nullptr, row.slotButtons[k]->GetPadPicture());
        }
        KEOWidgetContainer* left = FindChild(panel, row.leftButtonID);
        ASSERT_NE(nullptr, left);
        EXPECT_EQ(57, left->x);
        EXPECT_EQ(rows[r].y + 4, left->y);
        EXPECT_EQ(296, FindChild(panel, row.rightButtonID)->x);
    }
    // A row shows at most five slots: the fifth stands at x 253, and a sixth at 295 would run into
    // the right button at 296.
    EXPECT_EQ((std::vector<unsigned short>{0, 1, 2, 3, 4}), VisibleSlots(0));
    EXPECT_EQ((std::vector<unsigned short>{0, 1, 2}), VisibleSlots(1));
    Capture("menu-buy.png");
}

// One letter in presses is one tap, R or L, and firstVisibleAfter needs an entry for each of them
// because the test indexes it by press.
struct PagingCase {
    unsigned short pads;
    const char* presses;
    std::vector<unsigned short> firstVisibleAfter;
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.pads << " pads, presses " << c.presses; }

class MenuBuyPagingTest : public MenuBuyTest, public testing::WithParamInterface<PagingCase> {};

TEST_P(MenuBuyPagingTest, PagesOneSlotAtATimeWithinTheBarn) {
    const PagingCase& c = GetParam();
    // Must come before the panel opens, since the rows are built then.
    FillBarn(0, c.pads);
    OpenPanel();
    const std::string presses = c.presses;
    for (size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1) + " " + presses[i]);
        TapPaging(0, presses[i] == 'R');
        const unsigned short first = c.firstVisibleAfter[i];
        EXPECT_EQ(first, Row(0).firstVisibleSlot);
        std::vector<unsigned short> expected;
        for (unsigned short k = first; k < c.pads && k < first + 5; ++k) expected.push_back(k);
        EXPECT_EQ(expected, VisibleSlots(0));
        // Hidden slots shift along with the visible ones. With first at 2, slot 0 stands at x 1
        // and slot 6 at 253.
        for (unsigned short k = 0; k < c.pads; ++k)
            EXPECT_EQ(85 + 42 * (k - first), Row(0).slotButtons[k]->x) << "slot " << k;
    }
    // The other row pages by itself.
    EXPECT_EQ(0, Row(1).firstVisibleSlot);
    EXPECT_TRUE(board.calls.empty());
}

// The first visible slot stops at pads minus five: with 7 pads the third R stays at 2, and the
// third L stays at 0. Barns of five or fewer never move, and an empty one still answers its
// buttons.
INSTANTIATE_TEST_SUITE_P(Barns, MenuBuyPagingTest,
                         testing::Values(PagingCase{3, "RL", {0, 0}}, PagingCase{5, "RRL", {0, 0, 0}},
                                         PagingCase{7, "RRRLLL", {1, 2, 2, 1, 0, 0}}, PagingCase{0, "RL", {0, 0}}),
                         [](const testing::TestParamInfo<PagingCase>& info) {
                             // Test names must be unique within the suite, so each case needs its
                             // own pad count.
                             return std::to_string(info.param.pads) + "Pads";
                         });

TEST_F(MenuBuyTest, APickNamesThePadByItsIdAfterPagingAndClosesThePanel) {
    OpenPanel();
    TapPaging(0, true);
    TapPaging(0, true);
    // The leftmost visible slot of the first row is now the barn's third pad.
    harness->Tap(panel->x + 85 + 20, panel->y + 27 + 20);
    // The call carries the seat and the pad's place in the barn, 2, not its place on screen, 0.
    EXPECT_EQ(std::vector<std::string>{"Buy_SelectPadFromBarn(0,2)"}, board.calls);
    EXPECT_TRUE(Row(0).slotButtons[2]->IsSelected());
    EXPECT_EQ(KEO_MENU_CLOSING, panel->GetMenuState());
    Capture("menu-buy-picked.png");

    // While it closes the panel answers nothing, not even its close button.
    EXPECT_FALSE(panel->ButtonPress(MenuBuy::BUTTON_CLOSE));
    // 3083 is the first slot of seat 2's row.
    EXPECT_FALSE(panel->ButtonPress(3083));
    harness->Wait(400);
    EXPECT_TRUE(panel->IsOpen());
    harness->Wait(150);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->inTree);
    // The rows go once the panel has closed, so Row() would throw from here on.
    EXPECT_TRUE(panel->GetRows().empty());
    EXPECT_EQ(2, board.uiUpdates);
    EXPECT_EQ(1u, board.calls.size());
}

TEST_F(MenuBuyTest, TheCloseButtonCancelsTheBuyOnceEvenWhenTappedTwice) {
    OpenPanel();
    KEOWidgetContainer* close = FindChild(panel, MenuBuy::BUTTON_CLOSE);
    ASSERT_NE(nullptr, close);
    EXPECT_EQ(315, close->x);
    EXPECT_EQ(-5, close->y);
    TapWidget(close);
    // The second tap lands while the panel is closing and must not reach the board again.
    TapWidget(close);
    harness->Wait(600);
    EXPECT_EQ(std::vector<std::string>{"Buy_Cancel"}, board.calls);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(MenuBuyTest, EachOpeningRebuildsTheRowsFromTheGameData) {
    OpenPanel();
    TapWidget(FindChild(panel, MenuBuy::BUTTON_CLOSE));
    harness->Wait(600);
    board.data.currentPlayer = 0;
    FillBarn(1, 2);
    OpenPanel();
    ASSERT_EQ(2u, panel->GetRows().size());
    EXPECT_EQ(1, Row(0).playerIndex);
    EXPECT_EQ(2u, Row(0).slotButtons.size());
    // Seat 1 now has the first row, and the id follows the seat: 1000 * 2 + 83.
    EXPECT_EQ(2083u, Row(0).slotButtons[0]->GetID());
    EXPECT_EQ(2, Row(1).playerIndex);
}

TEST(MenuBuyArtTest, ThePanelKeepsItsSizeAndPlaceWithoutItsPicture) {
    // No catalogue is loaded here, so every picture is missing.
    {
        AbsentHost host;
        MenuBuy panel(host, nullptr, nullptr);
        EXPECT_EQ(MenuBuy::FALLBACK_WIDTH, panel.GetWidth());
        EXPECT_EQ(MenuBuy::FALLBACK_HEIGHT, panel.GetHeight());
        EXPECT_EQ(240 - MenuBuy::FALLBACK_WIDTH / 2, panel.x);
        EXPECT_EQ(160 - MenuBuy::FALLBACK_HEIGHT / 2, panel.y);
    }
    // Runs after the inner scope, so the panel is destroyed before the resource manager goes.
    KEOResourceManager::DeleteResourceManager();
}

}  // namespace

/*
 * Checks the zoo overview in two layers. The first builds a small match by hand, asks
 * ZooOverview::Compose for its flat list of images, pads and texts, and compares ids and exact
 * coordinates. The second starts a match on the board, rolls the blind down and up by taps, swipes
 * or direct calls to Show, and waits for the movement to end before it looks at the blind's
 * position, its overview and the modal widget. Its figures test joins the two by composing from
 * the running match's game data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "ui/KEOWidgetManager.h"
#include "rules/Player.h"
#include "board/trucks/SelectedTruck.h"
#include "rules/Truck.h"
#include "board/zoo/ZooOverview.h"
#include "board/zoo/ZooOverviewContainer.h"

namespace {

// What the overview shows of a small match of its own, without a screen.
class OverviewComposeTest : public testing::Test {
protected:
    void SetUp() override {
        data.players.resize(3);
        data.playerCount = 3;
        data.trucks.resize(3);
        for (Player& p : data.players) {
            // The figures test relies on this zero: seat 0 must have no coins for its coin and
            // figure to be left out.
            p.coins = 0;
            p.zooData.CreateEnclosures();
        }
    }
    std::vector<OverviewItem> Items(bool barns = false, bool visitors = false) {
        return ZooOverview::Compose(data, barns, visitors);
    }
    // Matches the exact position and keeps the order of composing. Items of different kinds can
    // share a spot, so callers still check the kind or the count.
    static std::vector<OverviewItem> At(const std::vector<OverviewItem>& items, int x, int y) {
        std::vector<OverviewItem> found;
        for (const OverviewItem& item : items) {
            if (item.x == x && item.y == y) found.push_back(item);
        }
        return found;
    }
    static bool HasImage(const std::vector<OverviewItem>& items, const std::string& id, int x, int y) {
        for (const OverviewItem& item : At(items, x, y)) {
            if (item.kind == OverviewItem::IMAGE && item.id == id) return true;
        }
        return false;
    }
    static int CountImage(const std::vector<OverviewItem>& items, const std::string& id) {
        int n = 0;
        // The id must match in full, so counting "overview_barn" does not take in
        // "overview_barn_empty".
        for (const OverviewItem& item : items) n += item.kind == OverviewItem::IMAGE && item.id == id;
        return n;
    }
    // The x values come in the order Compose listed the pads, unsorted, so a comparison with a
    // whole vector checks the drawing order as well as the places.
    static std::vector<int> PadXs(const std::vector<OverviewItem>& items, int y) {
        std::vector<int> xs;
        for (const OverviewItem& item : items) {
            if (item.kind == OverviewItem::PAD && item.y == y) xs.push_back(item.x);
        }
        return xs;
    }

    GameData data;
};

TEST_F(OverviewComposeTest, ThreePlayersShowThreeZoosThreeTrucksAndTwoEmptyLowerBarns) {
    const std::vector<OverviewItem> items = Items(true);
    EXPECT_EQ(3, CountImage(items, "overview_marks"));
    // Truck rows are 21 apart: 210, 231 and 252. The pad test below reads truck 1 at y 231 for
    // this reason.
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(HasImage(items, "overview_wagon", 387, 210 + 21 * row));
    EXPECT_EQ(3, CountImage(items, "overview_wagon"));
    // Panels are 160 wide and three to a row, so the unused seats 3 and 4 fall at x 0 and 160 of
    // the second row.
    EXPECT_TRUE(HasImage(items, "overview_barn_empty", 0, 160));
    EXPECT_TRUE(HasImage(items, "overview_barn_empty", 160, 160));
    EXPECT_EQ(3, CountImage(items, "overview_barn"));
}

TEST_F(OverviewComposeTest, FiveFullSeatsShowEveryBarn) {
    data.players.resize(5);
    data.playerCount = 5;
    for (Player& p : data.players) {
        // The resize keeps the three players from SetUp, which already have enclosures; just the
        // two added ones need theirs.
        if (p.zooData.enclosures.empty()) p.zooData.CreateEnclosures();
    }
    data.trucks.resize(5);
    const std::vector<OverviewItem> items = Items(true);
    EXPECT_EQ(5, CountImage(items, "overview_marks"));
    EXPECT_EQ(5, CountImage(items, "overview_barn"));
    EXPECT_EQ(0, CountImage(items, "overview_barn_empty"));
    EXPECT_TRUE(HasImage(items, "overview_wagon", 387, 210 + 21 * 4));
}

// The figure beside each avatar: coins only when there are some, visitor points always.
TEST_F(OverviewComposeTest, FiguresFollowCoinsAndVisitorPoints) {
    data.players[1].coins = 7;
    const std::vector<OverviewItem> coins = Items();
    EXPECT_TRUE(At(coins, 86, 125).empty()) << "a player without coins shows neither coin nor figure";
    // Seat 1 lies one panel to the right of seat 0, so its coin is at 86 + 160 = 246. The figure
    // stands 15 to the left of the coin and 4 lower, at (231, 129), and a text item carries its
    // wording in id.
    ASSERT_TRUE(HasImage(coins, "overview_coin", 246, 125));
    ASSERT_EQ(1u, At(coins, 231, 129).size());
    EXPECT_EQ("7x", At(coins, 231, 129)[0].id);

    const std::vector<OverviewItem> points = Items(false, true);
    for (unsigned short seat = 0; seat < 3; ++seat) {
        const int x = seat == 0 ? 86 : seat == 1 ? 246 : 406;
        EXPECT_TRUE(HasImage(points, "visitor_icon_overview", x, 125));
        ASSERT_EQ(1u, At(points, x - 15, 129).size()) << "seat " << seat;
        // The expected text comes from the player's own CalcVisitorPoints, so this checks where
        // and how the points are shown, not how they are counted.
        EXPECT_EQ(ZooOverview::Figure(data.players[seat].CalcVisitorPoints()), At(points, x - 15, 129)[0].id);
    }
    EXPECT_EQ("0x", ZooOverview::Figure(0));
}

// Pads of a truck stand packed from the right in slot order, whatever slot they are in.
TEST_F(OverviewComposeTest, TrucksShowTheirPadsPackedFromTheRight) {
    struct Case {
        const char* name;
        std::vector<unsigned short> slots;
    };
    const Case cases[] = {
        {"empty", {}},
        {"two from the start", {0, 1}},
        {"gap at the start", {1, 2}},
        {"gap in the middle", {0, 2}},
        {"last only", {2}},
        {"full", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        // A new truck for each case; otherwise pads from the case before would still occupy their
        // slots.
        data.trucks[1] = Truck();
        // The type is the slot number plus one, so each pad tells which slot it came from: slot 2
        // carries type 3.
        for (unsigned short slot : c.slots) data.trucks[1].AddPad(Pad::Marketplace(MARKETPLACE_TYPE(slot + 1)), slot);
        const std::vector<OverviewItem> items = Items();
        std::vector<int> expected;
        // Pads are 20 apart going left, counted by pad and not by slot. Slots {0, 2} therefore
        // give 445 and 425, with no hole for the empty slot 1.
        for (size_t k = 0; k < c.slots.size(); ++k) expected.push_back(445 - 20 * static_cast<int>(k));
        EXPECT_EQ(expected, PadXs(items, 231)) << c.name;
        for (const OverviewItem& item : items) {
            if (item.kind == OverviewItem::PAD) {
                EXPECT_NE(PAD_TYPE_NONE, item.pad.type) << c.name;
            }
        }
        // Slot order: the first pad on the truck stands rightmost.
        if (!c.slots.empty()) {
            for (const OverviewItem& item : At(items, 445, 231)) {
                // For slots {1, 2} the pad at 445 must be of type 2, the one put into slot 1. The
                // comparison of positions above has already made sure that a pad stands there, so
                // this loop does not pass by finding nothing.
                EXPECT_EQ(MARKETPLACE_TYPE(c.slots[0] + 1), item.pad.marketplaceType) << c.name;
            }
        }
    }
}

TEST_F(OverviewComposeTest, ABarnOfSixFillsFiveThenStartsTheNextRow) {
    for (int i = 0; i < 6; ++i)
        data.players[2].zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE(1 + i % 8), ANIMAL_GENDER_MALE));
    const std::vector<OverviewItem> hidden = Items(false);
    EXPECT_TRUE(PadXs(hidden, 30).empty()) << "barns stay hidden until asked for";
    // Seat 2's panel stands at (320, 0).
    const std::vector<OverviewItem> items = Items(true);
    // Barn pads start 20 right of and 30 below the panel's corner and step by 25, so five run from
    // 340 to 440 and the sixth drops to y 30 + 25 = 55. The extra parentheses keep the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ((std::vector<int>{340, 365, 390, 415, 440}), PadXs(items, 30));
    EXPECT_EQ((std::vector<int>{340}), PadXs(items, 55));
}

TEST_F(OverviewComposeTest, AnimalsCarryTheirGenderMarkStallsAndYoungDoNot) {
    Enclosure* first = data.players[0].zooData.GetEnclosure(0);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, first->GetAnimalSlot(0));
    first->GetAnimalSlot(0)->SetUp(Pad::Animal(ANIMAL_TYPE(3), ANIMAL_GENDER_FEMALE), nullptr);
    first->GetAnimalSlot(1)->SetUp(Pad::Animal(ANIMAL_TYPE(3), ANIMAL_GENDER_NONE, true), nullptr);
    first->GetMarketplaceSlot(0)->SetUp(Pad::Marketplace(MARKETPLACE_TYPE(2)), nullptr);
    const std::vector<OverviewItem> items = Items();
    // Seat 0's zoo origin is (21, 9): slot 0 at (124, 9), slot 1 at (82, 29), stall 0 at (82, 9).
    EXPECT_EQ(1u, PadXs(At(items, 124, 9), 9).size());
    // The mark sits 3 left of and 16 above its animal: (124 - 3, 9 - 16) = (121, -7). The same
    // offset from the young animal in slot 1 gives the spot (79, 13) that must stay empty.
    EXPECT_TRUE(HasImage(items, "icon_female", 121, -7));
    EXPECT_EQ(1u, PadXs(At(items, 82, 29), 29).size());
    EXPECT_TRUE(At(items, 79, 13).empty()) << "a young animal has no gender mark";
    EXPECT_EQ(1u, PadXs(At(items, 82, 9), 9).size());
    EXPECT_EQ(0, CountImage(items, "icon_male"));
    EXPECT_EQ(1, CountImage(items, "icon_female"));
}

TEST_F(OverviewComposeTest, TheExtraEnclosureShowsOnlyWhileActive) {
    Enclosure* extra = data.players[1].zooData.GetEnclosure(3);
    ASSERT_NE(nullptr, extra);
    ASSERT_NE(nullptr, extra->GetAnimalSlot(0));
    extra->GetAnimalSlot(0)->SetUp(Pad::Animal(ANIMAL_TYPE(5), ANIMAL_GENDER_MALE), nullptr);
    // The animal stays in its slot while the enclosure is inactive, so what is shown has to depend
    // on the active flag and not on whether the slots are filled.
    extra->SetActive(false);
    EXPECT_FALSE(HasImage(Items(), "overview_marks_extra", 178, 9));
    EXPECT_TRUE(PadXs(Items(), 9).end() == std::find(PadXs(Items(), 9).begin(), PadXs(Items(), 9).end(), 177));
    extra->SetActive(true);
    EXPECT_TRUE(HasImage(Items(), "overview_marks_extra", 178, 9));
    // With the usual offset of a gender mark this belongs to the animal at (177, 9).
    EXPECT_TRUE(HasImage(Items(), "icon_male", 174, -7));
}

// The blind on the running board, rolled by the player's own touches.
class ZooOverviewTest : public InGameFixture {
protected:
    ZooOverviewContainer* Blind() const { return TheBoard()->GetZooOverview(); }
    bool IsDown() const { return Blind()->y == 0 && Blind()->GetOverview() != nullptr; }
    // Parked means more than out of sight: the overview itself must be gone, so a pointer to it
    // may not be kept across a roll-up.
    bool IsParked() const { return Blind()->y == -ZooOverviewContainer::HEIGHT && Blind()->GetOverview() == nullptr; }

    // Way 0 taps the handle, any other way swipes 160 down in 300 ms. The wait of 700 ms outlasts
    // the roll, so callers can check the resting state straight away.
    void RollDown(int way) {
        if (way == 0) {
            harness->Tap(240, 12);
        } else {
            harness->Drag(240, 80, 240, 240, 300);
        }
        harness->Wait(700);
    }
    void RollUp(int way) {
        if (way == 0) {
            KEOWidgetContainer* close = FindChild(Blind()->GetOverview(), ZooOverview::BUTTON_CLOSE);
            // A failed assertion here leaves just this helper, so callers still have to check that
            // the blind is parked.
            ASSERT_NE(nullptr, close);
            TapWidget(close);
        } else {
            // At 300 ms this stays below the 500 ms from which an upward swipe no longer closes
            // the blind.
            harness->Drag(240, 240, 240, 60, 300);
        }
        harness->Wait(700);
    }
};

TEST_F(ZooOverviewTest, RollsDownByHandleOrSwipeAndUpByCloseOrSwipe) {
    StartMatch(2);
    ASSERT_NE(nullptr, Blind());
    ASSERT_TRUE(IsParked());
    const char* downWays[] = {"handle", "downward swipe"};
    const char* upWays[] = {"close button", "upward swipe"};
    for (int down = 0; down < 2; ++down) {
        for (int up = 0; up < 2; ++up) {
            // All four pairs run in one match, each starting from the parked state the last one
            // left; the trace names the pair that failed.
            SCOPED_TRACE(std::string(downWays[down]) + " then " + upWays[up]);
            RollDown(down);
            ASSERT_TRUE(IsDown());
            EXPECT_EQ(Blind()->GetOverview(), keoWidgetManager->GetModalWidget());
            RollUp(up);
            EXPECT_TRUE(IsParked());
            EXPECT_EQ(nullptr, keoWidgetManager->GetModalWidget());
        }
    }
}

TEST_F(ZooOverviewTest, ASlowUpwardSwipeLeavesItOpenAndTogglesStartAfreshEachTime) {
    StartMatch(2);
    RollDown(0);
    ASSERT_TRUE(IsDown());
    // The same path as the closing swipe in RollUp, but over 700 ms instead of 300, so time alone
    // makes the difference.
    harness->Drag(240, 240, 240, 60, 700);
    harness->Wait(700);
    EXPECT_TRUE(IsDown()) << "a swipe of 500 ms or more is no close";

    ZooOverview* overview = Blind()->GetOverview();
    TapWidget(overview->GetBarnToggle());
    TapWidget(overview->GetVisitorToggle());
    EXPECT_TRUE(overview->IsShowingBarns());
    EXPECT_TRUE(overview->IsShowingVisitorPoints());
    RollUp(0);
    RollDown(0);
    ASSERT_TRUE(IsDown());
    // Asks the blind for its overview again, since the pointer taken before the roll-up belongs to
    // the one that was removed.
    EXPECT_FALSE(Blind()->GetOverview()->IsShowingBarns());
    EXPECT_FALSE(Blind()->GetOverview()->IsShowingVisitorPoints());
}

// Rolled down again while it rolls up, the blind comes down with a fresh overview that stays.
TEST_F(ZooOverviewTest, ARollDownDuringARollUpBringsAFreshOverview) {
    StartMatch(2);
    RollDown(0);
    ASSERT_TRUE(IsDown());
    // Switching the barns on marks this overview, so a later one with the toggle off can be told
    // from it.
    TapWidget(Blind()->GetOverview()->GetBarnToggle());
    ASSERT_TRUE(Blind()->GetOverview()->IsShowingBarns());
    TapWidget(FindChild(Blind()->GetOverview(), ZooOverview::BUTTON_CLOSE));
    // Long enough for the roll-up to be under way and too short for it to end; the assertion below
    // confirms that the blind is caught in between.
    harness->Wait(200);
    ASSERT_TRUE(Blind()->IsMoving()) << "the blind is on its way up";
    Blind()->Show();
    harness->Wait(700);
    ASSERT_TRUE(IsDown());
    EXPECT_FALSE(Blind()->GetOverview()->IsShowingBarns()) << "the toggles start afresh";
    EXPECT_EQ(Blind()->GetOverview(), keoWidgetManager->GetModalWidget());
    // Waits out another full roll, so that an ending left over from the interrupted roll-up would
    // show by taking the new overview away.
    harness->Wait(700);
    EXPECT_TRUE(IsDown()) << "the turned-around roll-up removes nothing";
}

// While it is down the overview shows what the board's game data holds, and follows it live.
TEST_F(ZooOverviewTest, ShowsEachZoosFiguresFromTheGameData) {
    StartMatch(2);
    GameData* data = TheBoard()->GetGameData();
    data->GetPlayer(0)->coins = 3;
    data->GetPlayer(2)->coins = 11;
    RollDown(0);
    ASSERT_TRUE(IsDown());
    const int figureX[] = {71, 231, 391};
    // Composes anew from the same game data on each call, so a change of coins between two calls
    // shows in the second. An empty string means that the seat has no figure.
    auto figureAt = [&](bool visitors, unsigned short seat) {
        for (const OverviewItem& item : ZooOverview::Compose(*data, false, visitors)) {
            if (item.kind == OverviewItem::TEXT && item.x == figureX[seat] && item.y == 129) return item.id;
        }
        // Both returns of the lambda must have the same type, so the empty result is a std::string
        // and not a literal.
        return std::string();
    };
    for (unsigned short seat = 0; seat < 3; ++seat) {
        const unsigned coins = data->GetPlayer(seat)->coins;
        EXPECT_EQ(coins ? ZooOverview::Figure(coins) : std::string(), figureAt(false, seat)) << "seat " << seat;
        EXPECT_EQ(ZooOverview::Figure(data->GetPlayer(seat)->CalcVisitorPoints()), figureAt(true, seat))
            << "seat " << seat;
    }
    EXPECT_EQ(std::string("11x"), figureAt(false, 2));
    data->GetPlayer(2)->coins = 12;
    EXPECT_EQ(std::string("12x"), figureAt(false, 2)) << "the overview follows the match live";
}

TEST_F(ZooOverviewTest, TheOwnersUnloadingTruckHoldsTheBlindBack) {
    StartMatch(2);
    // Plays on until a truck has been taken and NextSlotToPlace still gives a slot, 0 included, so
    // the unloading is not yet over when Show is called.
    ASSERT_TRUE(PlayUntil([this] {
        return TheBoard()->GetClientState() == CLIENT_STATE_TRUCK_TAKEN &&
               SelectedTruck::NextSlotToPlace(*TheBoard()->GetGameData()) >= 0;
    }));
    Blind()->Show();
    harness->Wait(700);
    // The full wait comes first, so a blind that had merely started late would be noticed here.
    EXPECT_TRUE(IsParked());
}

}  // namespace

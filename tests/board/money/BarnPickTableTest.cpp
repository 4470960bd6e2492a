#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/money/BarnPickButton.h"

namespace {

const unsigned short SELLER = 1;

// Where the pick stands ms after the sampling began, and whether it has asked to leave the tree.
struct PickSample {
    unsigned ms;
    int y;
    bool removed;
};

// A buy or a move that brings up the pick; optionally what ends the action once the pick rests.
// The samples count from the choice of the pad, or from the end when there is one.
struct PickSlideCase {
    const char* name;
    std::function<void(MoneyActions&, Player& owner)> choose;
    std::function<void(MoneyActions&)> end;
    std::vector<PickSample> samples;
};

// A failing case names itself.
void PrintTo(const PickSlideCase& c, std::ostream* out) { *out << c.name; }

void ChooseToBuy(MoneyActions& a, Player& owner) {
    a.StartAction(MONEY_ACTION_BUY, &owner);
    a.Buy_SelectPadFromBarn(SELLER, 0);
}
void ChooseToMove(MoneyActions& a, Player& owner) {
    a.StartAction(MONEY_ACTION_MOVE, &owner);
    a.Move_SelectBarn(0);
}

// The owner's barn and the seller's each hold a camel, every enclosure is empty; the owner has
// the coins for every action.
class BarnPickSlide : public BoardPartsFixture, public testing::WithParamInterface<PickSlideCase> {
protected:
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        for (unsigned short seat = 0; seat < SEATS; ++seat) EmptyZoo(seat);
        Seat(OWNER).coins = 3;
        Seat(OWNER).zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
        Seat(SELLER).zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE));
    }

    // Moves the clock to ms after from and gives the pick its frame.
    void RunPick(BarnPickButton* pick, unsigned from, unsigned ms) {
        At(from + ms);
        pick->Update();
    }
};

// The screen ends at y 320 and the close button stands 8 pixels above the card, so a card below
// y 328 shows nothing: at 150 ms, while the panel that chose the pad is still closing, nothing of
// the pick may show under it.
TEST_P(BarnPickSlide, ThePickMovesOnTheClockAsItsActionGoes) {
    const PickSlideCase& c = GetParam();
    c.choose(*moneyActions, Seat(OWNER));
    BarnPickButton* pick = moneyActions->GetBarnPick();
    ASSERT_NE(nullptr, pick);
    EXPECT_EQ(BarnPickButton::REST_X, pick->x);
    EXPECT_EQ(128, pick->GetWidth());
    EXPECT_EQ(96, pick->GetHeight());
    unsigned from = Elapsed();
    if (c.end) {
        RunPick(pick, from, 600);
        ASSERT_EQ(224, pick->y) << "the pick never came to rest";
        c.end(*moneyActions);
        EXPECT_EQ(nullptr, moneyActions->GetBarnPick());
        from = Elapsed();
    }
    for (const PickSample& sample : c.samples) {
        RunPick(pick, from, sample.ms);
        EXPECT_EQ(sample.y, pick->y) << "at " << sample.ms << " ms";
        EXPECT_EQ(BarnPickButton::REST_X, pick->x) << "at " << sample.ms << " ms";
        EXPECT_EQ(sample.removed, pick->removeRequest) << "at " << sample.ms << " ms";
    }
}

const std::vector<PickSample> RISING = {
    {0, 420, false}, {150, 362, false}, {350, 283, false}, {500, 224, false}, {800, 224, false},
};
const std::vector<PickSample> LEAVING = {
    {0, 224, false},
    {150, 277, false},
    {299, 329, false},
    {300, 330, true},
};

const PickSlideCase PICK_SLIDE_CASES[] = {
    {"buy: the pick rises from below the screen", ChooseToBuy, nullptr, RISING},
    {"move of a barn animal: the pick rises the same way", ChooseToMove, nullptr, RISING},
    {"buy placed: the pick drops out of sight and leaves", ChooseToBuy, [](MoneyActions& a) { a.Buy_RemoveBarnPick(); },
     LEAVING},
    {"buy cancelled: the same way down", ChooseToBuy, [](MoneyActions& a) { a.Buy_Cancel(); }, LEAVING},
    {"move placed: the same way down", ChooseToMove, [](MoneyActions& a) { a.Move_RemoveBarnPick(); }, LEAVING},
    {"move cancelled: the same way down", ChooseToMove, [](MoneyActions& a) { a.Move_Cancel(); }, LEAVING},
};

INSTANTIATE_TEST_SUITE_P(Slides, BarnPickSlide, testing::ValuesIn(PICK_SLIDE_CASES),
                         [](const testing::TestParamInfo<PickSlideCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

}  // namespace

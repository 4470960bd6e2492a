/*
 * Carries out money actions, or breaks them off, by taps and drags at screen positions, then
 * checks what the seats, the client and the server's barns hold. Small helpers for one touch are
 * combined into whole plays; one parameterized test finishes its play and compares the seats with
 * an outcome worked out from the state before, another cancels and expects no change. Both start
 * from the same common position, so the field, slot and coin numbers in the plays depend on it.
 * Helpers wait for panels to open or close between touches, since a touch goes to whatever stands
 * at that point.
 */
#include "MoneyActionsFixture.h"

#include "scene/SceneAssets.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "board/zoo/ZooFlights.h"

using namespace moneytest;

namespace {

// The owner plays the money actions with the mouse alone: taps and drags at the places the
// controls stand on the screen.
class MoneyActionsByMouseTest : public MoneyActionsTest {
public:
    BoardLayout* Layout() const { return TheBoard()->GetLayout(); }

    // A fatal assertion leaves only the function it stands in. The tap helpers therefore return
    // void and their callers wrap them in ASSERT_NO_FATAL_FAILURE; without the wrapper a play
    // would go on tapping after a failed step.
    void TapCoin() {
        ASSERT_NO_FATAL_FAILURE(TapWidget(Layout()->coinButton));
        ASSERT_TRUE(WaitMenuOpen("MoneyAction")) << "the coin button did not open the menu";
    }
    // Rows count from 0 in the order expand, move, swap, buy, release, as the plays below use
    // them. The wait for the menu to close keeps the next tap from landing on the menu instead of
    // the board.
    void TapRow(int row) {
        ASSERT_NO_FATAL_FAILURE(TapCoin());
        KEOWidgetButton* button = FindButton(MenuNamed("MoneyAction"), MenuMoneyAction::ID_FIRST_ROW + row);
        ASSERT_NE(nullptr, button) << "row " << row << " is not offered";
        ASSERT_NO_FATAL_FAILURE(TapWidget(button));
        ASSERT_TRUE(RunUntil([&] { return !MenuNamed("MoneyAction")->IsOpen(); }, 600));
    }
    void TapBack() {
        ASSERT_NO_FATAL_FAILURE(TapCoin());
        ASSERT_NO_FATAL_FAILURE(TapWidget(FindButton(MenuNamed("MoneyAction"), MenuMoneyAction::ID_BACK)));
        // The coin button has to be idle as well, because the next action starts with a tap on it.
        ASSERT_TRUE(
            RunUntil([&] { return !MenuNamed("MoneyAction")->IsOpen() && Layout()->coinButton->IsIdle(); }, 600));
    }
    void TapOffered(KEOWidgetButton* field) {
        // Checked before the tap, so a field that the action does not offer is reported as such
        // and not as a later step that had no effect.
        ASSERT_TRUE(field->IsVisible() && !field->disabled) << "the field is not offered";
        ASSERT_NO_FATAL_FAILURE(TapWidget(field));
    }
    // The picture a field shows, pressed or not (the confirmation may take the lifting finger).
    void ExpectShows(KEOWidgetButton* field, const char* image) {
        EXPECT_EQ(SceneAssets::Image(image), field->imageNormal) << image;
        EXPECT_EQ(SceneAssets::Image(image), field->imagePressed) << image;
    }
    void TapEnclosureField(int e) { ASSERT_NO_FATAL_FAILURE(TapOffered(Layout()->enclosureFields[e])); }
    void TapStallField(int e) { ASSERT_NO_FATAL_FAILURE(TapOffered(Layout()->stallFields[e])); }
    void TapBarnField() { ASSERT_NO_FATAL_FAILURE(TapOffered(Layout()->barnField)); }
    void TapDialog(unsigned button) {
        ASSERT_TRUE(WaitMenuOpen("DialogConfirm")) << "no confirmation was asked";
        ASSERT_NO_FATAL_FAILURE(TapWidget(FindButton(MenuNamed("DialogConfirm"), button)));
    }
    void TapBarnSlot(unsigned k) {
        ASSERT_TRUE(WaitMenuOpen("Barn"));
        auto* barn = dynamic_cast<MenuBarn*>(MenuNamed("Barn"));
        // k counts the slots the panel shows, from 0. The check stops a number beyond them before
        // the list is indexed with it.
        ASSERT_LT(k, barn->GetSlots().size());
        ASSERT_NO_FATAL_FAILURE(TapWidget(barn->GetSlots()[k]));
    }
    void TapBarnClose() {
        ASSERT_TRUE(WaitMenuOpen("Barn"));
        ASSERT_NO_FATAL_FAILURE(TapWidget(FindButton(MenuNamed("Barn"), MenuBarn::ID_CLOSE)));
    }
    void TapBuySlot(unsigned seat, unsigned k) {
        ASSERT_TRUE(WaitMenuOpen("Buy"));
        // Each seat has its own block of a thousand IDs: seat 2, slot 0 gives 3000 +
        // FIRST_SLOT_OFFSET.
        const unsigned id = 1000u * (seat + 1) + MenuBuy::FIRST_SLOT_OFFSET + k;
        ASSERT_NO_FATAL_FAILURE(TapWidget(FindButton(MenuNamed("Buy"), id)));
    }
    void TapBuyClose() {
        ASSERT_TRUE(WaitMenuOpen("Buy"));
        ASSERT_NO_FATAL_FAILURE(TapWidget(FindButton(MenuNamed("Buy"), MenuBuy::BUTTON_CLOSE)));
    }
    TKEOPoint<int> Centre(KEOWidgetContainer* w) const {
        // The rectangle is the absolute one, so the result can be handed to the harness as a
        // screen position. Halves are dropped: a width of 101 adds 50.
        const TKEORect<int> rect = w->GetRectAbs();
        return TKEOPoint<int>(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    void DragPickTo(int e) {
        const TKEOPoint<int> from = PickCentre();
        // An x of 0 is taken to mean that no pick is resting, and the drag is not tried. Where the
        // pad lands is not checked here, as some callers drop it on an enclosure that refuses it.
        ASSERT_NE(0, from.x);
        const TKEOPoint<int> to = Centre(Layout()->enclosureFields[e]);
        harness->Drag(from.x, from.y, to.x, to.y, 400);
    }
    void TapPickClose() {
        // The close button is searched among the pick's own children, so the pick has to be there
        // first.
        BarnPickButton* pick = RestingPick();
        ASSERT_NE(nullptr, pick);
        ASSERT_NO_FATAL_FAILURE(TapWidget(FindChild(pick, BarnPickButton::ID_CLOSE)));
    }

    // The index in the list is the seat number; ExpectSeats and the outcome functions rely on that
    // order.
    std::vector<Holdings> AllSeats() {
        std::vector<Holdings> seats;
        for (unsigned short seat = 0; seat < TheBoard()->GetGameData()->GetPlayerCount(); ++seat)
            seats.push_back(Seat(seat));
        return seats;
    }
    // Every seat as the board and the computer client see it, and the barns as the server keeps
    // them (it follows the pads that buy and release take out of a barn, nothing else).
    void ExpectSeats(const std::vector<Holdings>& expected, bool serverBarns) {
        // These expectations do not stop at the first difference, so one run reports each seat
        // that is off. serverBarns is false for the swaps with the barn and the move out of it,
        // where the server's list is not expected to follow.
        for (unsigned short seat = 0; seat < expected.size(); ++seat) {
            EXPECT_EQ(expected[seat], Seat(seat)) << "seat " << seat;
            if (serverBarns) {
                EXPECT_EQ(expected[seat].barn, ServerBarn(seat)) << "the server's barn of seat " << seat;
            }
        }
        ExpectCopiesAgree();
    }
};

// What the owner holds at the start of every case below, and what the other seats hold.
void CommonPosition(GameData& d) {
    // Enclosure 0 holds three camels and a stall, enclosure 2 four zebras, and enclosure 1 stays
    // empty as the target for a bought or moved animal. Five coins cover the dearest action, the
    // expand for 3, which the cancel test also plays at its end. A change here has to be carried
    // into the outcomes and into the slot numbers of the plays.
    Player& owner = *d.GetPlayer(0);
    owner.coins = 5;
    Fill(owner, 0, 3, ANIMAL_TYPE_CAMEL);
    Fill(owner, 2, 4, ANIMAL_TYPE_ZEBRA);
    AddStall(owner, 0);
    owner.zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_PANDA));
    owner.zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    d.GetPlayer(2)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
}

// Whole plays from the coin button to the last touch. They return when that touch is done and do
// not wait for the action to be applied; the test that runs them does.
class MoneyActionsMouseCases : public MoneyActionsByMouseTest {
public:
    void Expand() { ASSERT_NO_FATAL_FAILURE(TapRow(0)); }
    void SwapEnclosures() {
        ASSERT_NO_FATAL_FAILURE(TapRow(2));
        ASSERT_NO_FATAL_FAILURE(TapEnclosureField(0));
        ASSERT_NO_FATAL_FAILURE(TapEnclosureField(2));
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_YES));
    }
    // Chooses the barn side first and the enclosure second. Slot 0 is the panda, so one panda
    // moves into enclosure 0 and its three camels go to the barn.
    void SwapWithBarn() {
        ASSERT_NO_FATAL_FAILURE(TapRow(2));
        ASSERT_NO_FATAL_FAILURE(TapBarnField());
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(0));
        ASSERT_NO_FATAL_FAILURE(TapEnclosureField(0));
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_YES));
    }
    // The barn field stays offered after the pandas are chosen, and the flamingo replaces them.
    void SwapWithBarnSpeciesChosenAgain() {
        ASSERT_NO_FATAL_FAILURE(TapRow(2));
        ASSERT_NO_FATAL_FAILURE(TapBarnField());
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(1));
        // The panel has to be closed before the barn field is tapped again, or the tap could land
        // on the panel.
        ASSERT_TRUE(RunUntil([&] { return !MenuNamed("Barn")->IsOpen(); }, 600));
        ASSERT_NO_FATAL_FAILURE(TapBarnField());
        // Slot 0 is the flamingo although it was added to the barn last, so the slots of this
        // panel do not follow the order in which the pads were added.
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(0));
        ASSERT_NO_FATAL_FAILURE(TapEnclosureField(0));
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_YES));
    }
    // The drop itself finishes the buy. No confirmation follows it, unlike in the swaps, the
    // release and the stall move.
    void Buy() {
        ASSERT_NO_FATAL_FAILURE(TapRow(3));
        ASSERT_NO_FATAL_FAILURE(TapBuySlot(2, 0));
        ASSERT_NO_FATAL_FAILURE(DragPickTo(1));
    }
    void Release() {
        ASSERT_NO_FATAL_FAILURE(TapRow(4));
        // Slot 1 is the stall pad, so the panda is what stays behind in the barn.
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(1));
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_YES));
    }
    void MoveBarnAnimal() {
        ASSERT_NO_FATAL_FAILURE(TapRow(1));
        ASSERT_NO_FATAL_FAILURE(TapBarnField());
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(0));
        ASSERT_NO_FATAL_FAILURE(DragPickTo(1));
    }
    // The first field tapped is where the stall comes from, the second where it goes: from
    // enclosure 0 to enclosure 2.
    void MoveStall() {
        ASSERT_NO_FATAL_FAILURE(TapRow(1));
        ASSERT_NO_FATAL_FAILURE(TapStallField(0));
        ASSERT_NO_FATAL_FAILURE(TapStallField(2));
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_YES));
    }
};

// Points to one of the plays above. The test calls it on itself, which works because its fixture
// derives from MoneyActionsMouseCases.
typedef void (MoneyActionsMouseCases::*MousePlay)();

// One play and what it must lead to. The last two fields have defaults, but entries are filled by
// position: a case that needs only extra still has to write -1 for stallLandsIn, as the flamingo
// case does.
struct MouseCase {
    const char* name;
    MousePlay play;
    // The seats after the action, from the seats before it.
    std::function<void(std::vector<Holdings>&)> outcome;
    // Whether zoo sprites fly to their new places when the echo arrives.
    bool flies;
    // Whether the server's barns follow the action.
    bool serverBarns;
    // The enclosure a moved stall flew to: it stays at its landing point there.
    short stallLandsIn = -1;
    // What the owner holds beyond the common position.
    Position extra = nullptr;
};

// The static local is built at the first call, so the list is ready when its size is read for
// registering the tests, before any of them runs. The test parameter is an index into this list,
// so a new entry is picked up without touching the range.
const std::vector<MouseCase>& MouseCases() {
    static const std::vector<MouseCase> cases = {
        {"expand", &MoneyActionsMouseCases::Expand,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 3;
             // The extra enclosure has index 3, after the three that are open from the start.
             s[0].active[3] = true;
         },
         false, true},
        {"swap of two enclosures", &MoneyActionsMouseCases::SwapEnclosures,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 1;
             // Species and number travel together in one value, so the four zebras end up in
             // enclosure 0 and the three camels in enclosure 2.
             std::swap(s[0].animals[0], s[0].animals[2]);
         },
         true, true},
        {"swap with the barn", &MoneyActionsMouseCases::SwapWithBarn,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 1;
             // Species times ten plus one stands for the single panda. In the barn list an animal
             // is its species number and a stall is 100 plus its type, so three camel entries take
             // the place of the panda's.
             s[0].animals[0] = ANIMAL_TYPE_PANDA * 10 + 1;
             s[0].barn = {ANIMAL_TYPE_CAMEL, ANIMAL_TYPE_CAMEL, ANIMAL_TYPE_CAMEL, 100 + MARKETPLACE_TYPE_2};
         },
         true, false},
        {"swap with the barn, a second species replacing the first",
         &MoneyActionsMouseCases::SwapWithBarnSpeciesChosenAgain,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 1;
             s[0].animals[0] = ANIMAL_TYPE_FLAMINGO * 10 + 1;
             // The panda is still in the barn, because only the species chosen last is exchanged.
             // Choosing twice does not cost more either: the swap still takes 1 coin.
             s[0].barn = {ANIMAL_TYPE_CAMEL, ANIMAL_TYPE_CAMEL, ANIMAL_TYPE_CAMEL, ANIMAL_TYPE_PANDA,
                          100 + MARKETPLACE_TYPE_2};
         },
         true, false, -1, [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_FLAMINGO)); }},
        {"buy, the pick dragged", &MoneyActionsMouseCases::Buy,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 2;
             s[0].animals[1] = ANIMAL_TYPE_LEOPARD * 10 + 1;
             // The owner pays 2 coins, but the seller in seat 2 receives only 1; the other coin
             // goes to no seat.
             s[2].coins += 1;
             s[2].barn.clear();
         },
         false, true},
        {"release", &MoneyActionsMouseCases::Release,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 2;
             s[0].barn = {ANIMAL_TYPE_PANDA};
         },
         false, true},
        {"move of a barn animal, the pick dragged", &MoneyActionsMouseCases::MoveBarnAnimal,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 1;
             s[0].animals[1] = ANIMAL_TYPE_PANDA * 10 + 1;
             s[0].barn = {100 + MARKETPLACE_TYPE_2};
         },
         false, false},
        {"move of a stall", &MoneyActionsMouseCases::MoveStall,
         [](std::vector<Holdings>& s) {
             s[0].coins -= 1;
             s[0].stalls[0] -= 1;
             s[0].stalls[2] += 1;
         },
         true, true, 2},
    };
    return cases;
}

class MoneyActionsCarriedOutByMouseTest : public MoneyActionsMouseCases, public testing::WithParamInterface<int> {
public:
    const MouseCase& Case() const { return MouseCases()[static_cast<size_t>(GetParam())]; }

    // Every animal and stall of the owner's zoo stands at its place, and nothing else is left; a
    // stall that flew into enclosure stallLandsIn stands where its flight ended.
    void ExpectZooAtRest(short stallLandsIn = -1) {
        int landed = 0;
        WidgetZoo* page = TheBoard()->GetZooPages()[OWNER];
        ZooData& zoo = *TheBoard()->GetGameData()->GetPlayersZooData(OWNER);
        size_t pads = 0;
        // Walks over the slots in the owner's game data, looks up the sprite shown for each used
        // one and counts them. After the stall move that makes 3 camels + 4 zebras + 1 stall = 8,
        // and the page's list must hold just as many sprites; a ninth would be left over from the
        // flight.
        for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
            Enclosure* enclosure = zoo.GetEnclosure(e);
            for (short s = 0; s < enclosure->GetAnimalSlotsCount(); ++s) {
                const EnclosureSlot* slot = enclosure->GetAnimalSlot(s);
                if (!slot->IsUsed()) continue;
                ++pads;
                SpriteBase* sprite = page->GetShownSprite(e, s, false);
                ASSERT_NE(nullptr, sprite) << "enclosure " << e << " slot " << s;
                // A sprite's position is its slot's position less a fixed offset, one pair of
                // numbers for animals and another for stalls.
                EXPECT_DOUBLE_EQ(slot->GetPosX() - WidgetZoo::ANIMAL_OFFSET_X, sprite->GetPosX());
                EXPECT_DOUBLE_EQ(slot->GetPosY() - WidgetZoo::ANIMAL_OFFSET_Y, sprite->GetPosY());
            }
            for (short s = 0; s < enclosure->GetMarketplaceSlotsCount(); ++s) {
                const EnclosureSlot* slot = enclosure->GetMarketplaceSlot(static_cast<unsigned short>(s));
                if (!slot->IsUsed()) continue;
                ++pads;
                SpriteBase* sprite = page->GetShownSprite(e, s, true);
                ASSERT_NE(nullptr, sprite) << "stall place " << e << " slot " << s;
                // Both coordinates must match the landing point exactly. A moved stall that stands
                // at the ordinary place instead passes the two checks below but leaves landed at
                // 0, which the comparison after the loops reports.
                if (e == stallLandsIn && sprite->GetPosX() == slot->GetPosX() - ZooFlights::STALL_LANDING_OFFSET_X &&
                    sprite->GetPosY() == slot->GetPosY() - ZooFlights::STALL_LANDING_OFFSET_Y) {
                    ++landed;
                    continue;
                }
                EXPECT_DOUBLE_EQ(slot->GetPosX() - WidgetZoo::STALL_OFFSET_X, sprite->GetPosX());
                EXPECT_DOUBLE_EQ(slot->GetPosY() - WidgetZoo::STALL_OFFSET_Y, sprite->GetPosY());
            }
        }
        EXPECT_EQ(stallLandsIn >= 0 ? 1 : 0, landed) << "the moved stall is not where its flight ended";
        EXPECT_EQ(pads, page->GetSpriteManager()->GetUpdateList().size()) << "a sprite of the flight was left behind";
        for (SpriteBase* sprite : page->GetSpriteManager()->GetUpdateList()) EXPECT_FALSE(sprite->IsMoving());
    }
    size_t MovingSprites() {
        size_t moving = 0;
        for (SpriteBase* sprite : TheBoard()->GetZooPages()[OWNER]->GetSpriteManager()->GetUpdateList())
            moving += sprite->IsMoving() ? 1 : 0;
        return moving;
    }
};

TEST_P(MoneyActionsCarriedOutByMouseTest, TheOwnerCarriesOutTheActionWithTapsAndDrags) {
    const MouseCase& c = Case();
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([&c](GameData& d) {
        CommonPosition(d);
        if (c.extra) c.extra(d);
    });
    // Read after the position is arranged and before the play begins. The outcome then changes
    // this copy, so coins are given as differences and seats that an outcome does not mention must
    // stay as they were.
    std::vector<Holdings> expected = AllSeats();
    c.outcome(expected);
    const Holdings before = Owner();
    ASSERT_NO_FATAL_FAILURE((this->*c.play)());
    // The echo lands: what flies is in the air at once.
    ASSERT_TRUE(RunUntil([&] { return !(Owner() == before); })) << "the action was never applied";
    if (c.flies) {
        EXPECT_GT(MovingSprites(), 0u) << "nothing flew to its new place";
    }
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    ExpectSeats(expected, c.serverBarns);
    EXPECT_EQ(nullptr, Actions().GetBarnPick());
    EXPECT_EQ(-1, Actions().GetHintEventID());
    // The end of the turn does not promise that the sprites have landed, so they get time to come
    // to rest before their places are compared.
    harness->Wait(1500);
    ExpectZooAtRest(c.stallLandsIn);
}

INSTANTIATE_TEST_SUITE_P(EveryAction, MoneyActionsCarriedOutByMouseTest,
                         testing::Range(0, static_cast<int>(MouseCases().size())));

// ---- cancelling by mouse

class MoneyActionsCancelledByMouseTest : public MoneyActionsByMouseTest, public testing::WithParamInterface<int> {
public:
    void BackFromTheMenu() { ASSERT_NO_FATAL_FAILURE(TapBack()); }
    void SwapAtTheConfirmation() {
        ASSERT_NO_FATAL_FAILURE(TapRow(2));
        ASSERT_NO_FATAL_FAILURE(TapEnclosureField(0));
        ASSERT_NO_FATAL_FAILURE(TapEnclosureField(2));
        // The two chosen enclosures stay lit under the question.
        ExpectShows(Layout()->enclosureFields[0], "select_field_4_hi");
        ExpectShows(Layout()->enclosureFields[2], "select_field_6_hi");
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_CANCEL));
    }
    // The pad is already on the pick when the buy is broken off, so this way out also shows that
    // seat 2 still has its leopard afterwards.
    void BuyAtThePick() {
        ASSERT_NO_FATAL_FAILURE(TapRow(3));
        ASSERT_NO_FATAL_FAILURE(TapBuySlot(2, 0));
        ASSERT_NO_FATAL_FAILURE(TapPickClose());
    }
    void BuyAtThePanel() {
        ASSERT_NO_FATAL_FAILURE(TapRow(3));
        ASSERT_NO_FATAL_FAILURE(TapBuyClose());
    }
    void ReleaseAtTheConfirmation() {
        ASSERT_NO_FATAL_FAILURE(TapRow(4));
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(0));
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_CANCEL));
    }
    void ReleaseAtThePanel() {
        ASSERT_NO_FATAL_FAILURE(TapRow(4));
        ASSERT_NO_FATAL_FAILURE(TapBarnClose());
    }
    // The pad dropped where it does not fit first: it stays on the pick.
    void MoveAtThePickAfterAMissedDrop() {
        ASSERT_NO_FATAL_FAILURE(TapRow(1));
        ASSERT_NO_FATAL_FAILURE(TapBarnField());
        ASSERT_NO_FATAL_FAILURE(TapBarnSlot(0));
        // Enclosure 0 holds camels and refuses the panda. The pick and its pad are checked before
        // the close button is tapped; otherwise a drop that was wrongly accepted could pass for a
        // cancelled move.
        ASSERT_NO_FATAL_FAILURE(DragPickTo(0));
        harness->Wait(300);
        ASSERT_NE(nullptr, Actions().GetBarnPick());
        ASSERT_EQ(PAD_TYPE_ANIMAL, Actions().GetBarnPick()->GetPad().type);
        ASSERT_NO_FATAL_FAILURE(TapPickClose());
    }
    void StallMoveAtTheConfirmation() {
        ASSERT_NO_FATAL_FAILURE(TapRow(1));
        ASSERT_NO_FATAL_FAILURE(TapStallField(0));
        ASSERT_NO_FATAL_FAILURE(TapStallField(1));
        ExpectShows(Layout()->stallFields[0], "select_stand_hi");
        ExpectShows(Layout()->stallFields[1], "select_stand_hi");
        // Stall field 2 is offered but not chosen, so it keeps the plain picture while the two
        // chosen fields show the lit one.
        ExpectShows(Layout()->stallFields[2], "SelectField_Marketplace");
        ASSERT_NO_FATAL_FAILURE(TapDialog(DialogConfirm::BUTTON_CANCEL));
    }
};

TEST_P(MoneyActionsCancelledByMouseTest, CancellingLeavesEverythingAsItWasAndCostsNothing) {
    struct Case {
        const char* name;
        void (MoneyActionsCancelledByMouseTest::*cancel)();
    };
    const Case cases[] = {
        {"the menu's back button", &MoneyActionsCancelledByMouseTest::BackFromTheMenu},
        {"swap at the confirmation", &MoneyActionsCancelledByMouseTest::SwapAtTheConfirmation},
        {"buy with the pick's close button", &MoneyActionsCancelledByMouseTest::BuyAtThePick},
        {"buy with the panel's close button", &MoneyActionsCancelledByMouseTest::BuyAtThePanel},
        {"release at the confirmation", &MoneyActionsCancelledByMouseTest::ReleaseAtTheConfirmation},
        {"release with the barn panel's close button", &MoneyActionsCancelledByMouseTest::ReleaseAtThePanel},
        {"barn-animal move with the pick's close button",
         &MoneyActionsCancelledByMouseTest::MoveAtThePickAfterAMissedDrop},
        {"stall move at the confirmation", &MoneyActionsCancelledByMouseTest::StallMoveAtTheConfirmation},
    };
    // The range of the instantiation below is written as a number. A ninth entry needs Range(0, 9)
    // or it would not run, and a range beyond the table stops here before the array is indexed.
    ASSERT_LT(static_cast<size_t>(GetParam()), sizeof(cases) / sizeof(cases[0]));
    const Case& c = cases[GetParam()];
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange(CommonPosition);
    const std::vector<Holdings> before = AllSeats();
    ASSERT_NO_FATAL_FAILURE((this->*c.cancel)());
    // Which of the panels was open depends on the case, so the wait covers the four of them; one
    // that is closed already does not hold it up.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !MenuNamed("Barn")->IsOpen() && !MenuNamed("Buy")->IsOpen() &&
                   !MenuNamed("DialogConfirm")->IsOpen() && !MenuNamed("MoneyAction")->IsOpen();
        },
        600));
    harness->Wait(600);
    EXPECT_EQ(CLIENT_STATE_IDLE, State());
    EXPECT_EQ(OWNER, TheBoard()->GetGameData()->currentPlayer) << "the turn goes on";
    // The server's barns are compared in each of the cases here, since a cancelled action takes no
    // pad out of a barn.
    ExpectSeats(before, true);
    EXPECT_EQ(nullptr, Actions().GetBarnPick());
    EXPECT_EQ(-1, Actions().GetHintEventID());
    for (unsigned e = 0; e < 4; ++e) {
        EXPECT_FALSE(Layout()->enclosureFields[e]->IsVisible()) << "enclosure field " << e;
        EXPECT_FALSE(Layout()->stallFields[e]->IsVisible()) << "stall field " << e;
    }
    EXPECT_FALSE(Layout()->barnField->IsVisible());
    // Nothing is left over to catch a touch: the next action starts by mouse at once.
    ASSERT_NO_FATAL_FAILURE(TapRow(0));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    // 5 - 3 = 2 coins: the expand was paid for and the cancelled action before it was not.
    EXPECT_EQ(before[0].coins - 3, Owner().coins);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, MoneyActionsCancelledByMouseTest, testing::Range(0, 8));

// ---- the drag of the barn pick

TEST_F(MoneyActionsByMouseTest, ThePicksPadIsDraggedOnlyFromItsPictureAndLandsOnlyWhereItFits) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange(CommonPosition);
    const std::vector<Holdings> before = AllSeats();
    ASSERT_NO_FATAL_FAILURE(TapRow(3));
    ASSERT_NO_FATAL_FAILURE(TapBuySlot(2, 0));
    const TKEOPoint<int> picture = PickCentre();
    // Kept for a comparison further down: after the refused drop the same pick must still be
    // there, not a new one.
    BarnPickButton* pick = Actions().GetBarnPick();
    ASSERT_NE(nullptr, pick);
    const TKEOPoint<int> field1 = Centre(Layout()->enclosureFields[1]);

    // From the portrait beside the picture nothing is dragged.
    const TKEORect<int> card = pick->GetRectAbs();
    // The point 20 right of and 60 below the card's corner lies on the portrait. The drag ends on
    // a field that would take the leopard, so only its starting point can be the reason that
    // nothing happens.
    harness->Drag(card.x + 20, card.y + 60, field1.x, field1.y, 400);
    harness->Wait(300);
    ASSERT_EQ(GAME_STATE_GAME, App()->GetGameState()) << "a touch on the card reached the pause button under it";
    EXPECT_EQ(before, AllSeats());
    EXPECT_EQ(CLIENT_STATE_BUY_CHOSEN, State());

    // From the picture: while the pad is held, the owner's zoo is on screen with the fields that
    // take a leopard.
    TheBoard()->ViewZoo(1, true);
    // Seat 1's zoo was brought into view just before, so the return to the owner's zoo checked
    // below has to come from taking up the pad.
    harness->Press(picture.x, picture.y);
    harness->StepFrames(1);
    // The finger moves a little and stays down, so the fields can be read while the pad is held; a
    // call to Drag would already have let it go.
    harness->Move(picture.x + 10, picture.y - 30);
    harness->Wait(600);
    EXPECT_EQ(OWNER, TheBoard()->GetViewedZoo());
    EXPECT_FALSE(Layout()->enclosureFields[0]->IsVisible()) << "the camels' enclosure takes no leopard";
    EXPECT_TRUE(Layout()->enclosureFields[1]->IsVisible());
    EXPECT_FALSE(Layout()->enclosureFields[2]->IsVisible()) << "the zebras' enclosure takes no leopard";
    // Let go over the camels: refused, the pad stays on the pick.
    const TKEOPoint<int> field0 = Centre(Layout()->enclosureFields[0]);
    harness->Move(field0.x, field0.y);
    // The move gets a frame of its own, so that the pad is over the camels' field when it is let
    // go.
    harness->StepFrames(1);
    harness->Release(field0.x, field0.y);
    harness->Wait(300);
    EXPECT_EQ(before, AllSeats());
    ASSERT_EQ(pick, Actions().GetBarnPick());
    EXPECT_EQ(PAD_TYPE_ANIMAL, pick->GetPad().type);

    // The drag starts from the centre measured at the beginning, so it also shows that the refused
    // pad can be taken up again from the same place. Enclosure 1 is empty and takes the leopard,
    // which leaves the owner 5 - 2 = 3 coins.
    harness->Drag(picture.x, picture.y, field1.x, field1.y, 400);
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(ANIMAL_TYPE_LEOPARD * 10 + 1, Owner().animals[1]);
    EXPECT_EQ(before[0].coins - 2, Owner().coins);
}

}  // namespace

namespace {

TEST_F(MoneyActionsByMouseTest, TheBarnPanelOfAMoveStandsClearOfTheHintAndClosingItKeepsTheMove) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange(CommonPosition);
    ASSERT_NO_FATAL_FAILURE(TapRow(1));
    // An ID of -1 stands for no hint, so at this point the move's hint is on the screen.
    EXPECT_NE(-1, Actions().GetHintEventID());
    ASSERT_NO_FATAL_FAILURE(TapBarnField());
    ASSERT_TRUE(WaitMenuOpen("Barn"));
    EXPECT_EQ(-1, Actions().GetHintEventID()) << "the hint would cover the panel's close button";
    ASSERT_NO_FATAL_FAILURE(TapBarnClose());
    ASSERT_TRUE(RunUntil([&] { return !MenuNamed("Barn")->IsOpen(); }, 600));
    EXPECT_EQ(CLIENT_STATE_MOVE_CHOSEN, State()) << "the move goes on";
    EXPECT_NE(-1, Actions().GetHintEventID()) << "its hint is back";
    // The move is played to its end to show that closing the panel did not merely keep the state
    // but left a move that can still be carried out.
    ASSERT_NO_FATAL_FAILURE(TapBarnField());
    ASSERT_NO_FATAL_FAILURE(TapBarnSlot(0));
    ASSERT_NO_FATAL_FAILURE(DragPickTo(1));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(ANIMAL_TYPE_PANDA * 10 + 1, Owner().animals[1]);
}

}  // namespace

/*
 * Plays the actions paid for in coins through the board's buttons, menus, dialogs and drags, and
 * checks what they leave in the zoos, barns and coin counts. A typical test reaches the owner's
 * turn, lays out a position with Arrange, picks a row of the coin menu, makes the choices that row
 * asks for and waits for the turn to end. The order matters: the position must stand before the
 * row is chosen, since what the board offers is worked out from it. Results are read as compact
 * holdings, with ExpectCopiesAgree comparing the copies of the match. Other tests send a message
 * directly, past the menus, to see how a refusal or another participant's action is handled.
 */
#include "MoneyActionsFixture.h"

#include "LanguageOverride.h"

#include "board/controls/BigButton.h"
#include "rules/GMMABuy.h"
#include "rules/GMMARelease.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "board/trucks/TruckButton.h"
#include "board/zoo/ZooFlights.h"

using namespace moneytest;

namespace {

// ---- which actions are offered

struct AvailabilityCase {
    const char* name;
    int coins;
    // The flags stand in the order of the menu rows, so expand is row 0 and release is row 4. In
    // the table below a swapped pair of flags would still compile, so keep this order when adding
    // a case.
    bool expand, move, swap, buy, release;
    // The rest of the owner's zoo and the other barns.
    Position position;
};

// All positions run in one match, so a case must not depend on the one before it. This works
// because Arrange starts each position afresh: the late cases with empty enclosures expect no swap
// although earlier cases filled them.
TEST_F(MoneyActionsTest, EachActionIsOfferedExactlyWhenItIsAffordableAndHasAChoice) {
    const std::vector<AvailabilityCase> cases = {
        {"no coins, full zoo", 0, false, false, false, false, false,
         [](GameData& d) {
             // The zoo has material for a move, a swap and a release, so with no coins it is the
             // price alone that rules them out.
             Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
             Fill(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_ZEBRA);
             d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_PANDA));
         }},
        {"3 coins, empty zoo", 3, true, false, false, false, false, [](GameData&) {}},
        {"3 coins, extra enclosure bought", 3, false, false, false, false, false,
         [](GameData& d) { d.GetPlayer(0)->zooData.GetEnclosure(3)->SetActive(true); }},
        {"2 coins, own barn holds a pad", 2, false, false, false, false, true,
         [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2)); }},
        {"1 coin, own barn and another barn hold pads", 1, false, true, false, false, false,
         [](GameData& d) {
             // One coin pays for moving the panda. Buying the camel and releasing the panda cost
             // two each, and with every enclosure empty there is nothing to swap.
             d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_PANDA));
             d.GetPlayer(1)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_CAMEL));
         }},
        {"2 coins, only another seat's barn holds a pad", 2, false, false, false, true, false,
         [](GameData& d) { d.GetPlayer(2)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_CAMEL)); }},
        {"1 coin, two enclosures that can exchange", 1, false, false, true, false, false,
         [](GameData& d) {
             // Both directions must fit: 4 zebras go into the 4 slots of enclosure 0, and 3 camels
             // into the 6 of enclosure 2.
             Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
             Fill(*d.GetPlayer(0), 2, 4, ANIMAL_TYPE_ZEBRA);
         }},
        {"1 coin, 3 and 5 animals in 4 and 6 slots", 1, false, false, false, false, false,
         [](GameData& d) {
             // One animal more than the case before breaks the exchange: 5 zebras do not fit the 4
             // slots of enclosure 0, even though the 3 camels would fit enclosure 2.
             Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
             Fill(*d.GetPlayer(0), 2, 5, ANIMAL_TYPE_ZEBRA);
         }},
        {"1 coin, one enclosure and a fitting barn species", 1, false, true, true, false, false,
         [](GameData& d) {
             // The single zebra can move to an empty enclosure, or change places with the two
             // camels, which go to the barn. No second filled enclosure is needed for a swap with
             // the barn.
             Fill(*d.GetPlayer(0), 0, 2, ANIMAL_TYPE_CAMEL);
             d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_ZEBRA));
         }},
        {"1 coin, a barn animal but every active enclosure full: only the barn swap", 1, false, false, true, false,
         false,
         [](GameData& d) {
             // With 4, 5 and 6 animals every active enclosure is full, so the leopard has no place
             // to move to and no two enclosures can exchange. A barn swap still works because it
             // empties the enclosure before the leopard enters.
             Fill(*d.GetPlayer(0), 0, 4, ANIMAL_TYPE_CAMEL);
             Fill(*d.GetPlayer(0), 1, 5, ANIMAL_TYPE_ZEBRA);
             Fill(*d.GetPlayer(0), 2, 6, ANIMAL_TYPE_PANDA);
             d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
         }},
        {"1 coin, barn holds only stalls and no enclosure a stall", 1, false, false, false, false, false,
         [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_1)); }},
        {"1 coin, a stall and a free stall place elsewhere", 1, false, true, false, false, false,
         [](GameData& d) { AddStall(*d.GetPlayer(0), 0); }},
    };
    // A fatal assertion inside a helper returns from that helper alone. The wrapper makes the test
    // stop as well, which is why calls to asserting helpers are wrapped throughout.
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    CoinButton* coin = TheBoard()->GetLayout()->coinButton;
    for (const AvailabilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The coins are set before the position is laid out, so a position could still override
        // them.
        Arrange([&c](GameData& d) {
            d.GetPlayer(0)->coins = c.coins;
            c.position(d);
        });
        // The player is looked up again after each Arrange instead of being kept from one case to
        // the next.
        Player* owner = TheBoard()->GetGameData()->GetCurrentPlayer();
        EXPECT_EQ(c.expand, Actions().ActionExpandAvailable(owner));
        EXPECT_EQ(c.move, Actions().ActionMoveAvailable(owner));
        EXPECT_EQ(c.swap, Actions().ActionSwapAvailable(owner));
        EXPECT_EQ(c.buy, Actions().ActionBuyAvailable(owner));
        EXPECT_EQ(c.release, Actions().ActionReleaseAvailable(owner));
        // The expected overall answer is derived from the five flags, so a new case needs no
        // separate value for it or for the coin button, whose disabled flag must be the opposite.
        const bool any = c.expand || c.move || c.swap || c.buy || c.release;
        EXPECT_EQ(any, Actions().AnyMoneyActionAvailable(owner));
        EXPECT_EQ(!any, coin->disabled) << "the coin button is offered only with an action to offer";
    }
}

TEST_F(MoneyActionsTest, TheMenuFadesTheRowsThatCannotBeUsedAndTheirTouchesDoNothing) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        // One coin rules out expand, buy and release by price. Move is affordable but has neither
        // a barn pad nor a stall to take, which leaves swap as the one usable row.
        d.GetPlayer(0)->coins = 1;
        Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
        Fill(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_ZEBRA);
    });
    CoinButton* coin = TheBoard()->GetLayout()->coinButton;
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_COIN_BUTTON));
    // The press takes effect over several frames: the button is already busy here, while the menu
    // is awaited further down.
    EXPECT_FALSE(coin->IsIdle());
    TheBoard()->ButtonPress(BoardLayout::ID_COIN_BUTTON);  // a second press during the flight starts nothing
    ASSERT_TRUE(WaitMenuOpen("MoneyAction"));
    EXPECT_TRUE(coin->IsOpened());
    // Once the menu is open, the coin has grown to four times its size and is hidden. Closing the
    // menu has to undo both, which the end of the test checks.
    EXPECT_FLOAT_EQ(4.0f, coin->GetScale());
    EXPECT_FALSE(coin->IsVisible());
    auto* menu = dynamic_cast<MenuMoneyAction*>(MenuNamed("MoneyAction"));
    for (int row = 0; row < MenuMoneyAction::ROW_COUNT; ++row) {
        // The expectation comes from the action a row stands for and not from a row number, so
        // this loop keeps working if the rows are reordered.
        const bool swapRow = MenuMoneyAction::RowAction(row) == MONEY_ACTION_SWAP;
        EXPECT_EQ(swapRow, menu->IsRowAvailable(row)) << "row " << row;
        // An unusable row must have no button to find, and a press sent by its ID must be turned
        // down too, so neither way of reaching it starts the action.
        EXPECT_EQ(swapRow, FindButton(menu, MenuMoneyAction::ID_FIRST_ROW + row) != nullptr) << "row " << row;
        if (!swapRow) {
            EXPECT_FALSE(menu->ButtonPress(MenuMoneyAction::ID_FIRST_ROW + row));
        }
    }
    // Opening the menu and pressing dead rows leaves the client idle; a state for a chosen action
    // is entered when a usable row is pressed.
    EXPECT_EQ(CLIENT_STATE_IDLE, State());
    ASSERT_TRUE(menu->ButtonPress(MenuMoneyAction::ID_BACK));
    // Both conditions are needed, as the menu and the coin's flight home need not finish in the
    // same frame. The checks below would otherwise catch the coin on its way.
    ASSERT_TRUE(RunUntil([&] { return !menu->IsOpen() && coin->IsIdle(); }, 600));
    EXPECT_FALSE(coin->IsOpened());
    EXPECT_FLOAT_EQ(1.0f, coin->GetScale());
    EXPECT_EQ(CoinButton::HOME_X, coin->x);
    EXPECT_EQ(CoinButton::HOME_Y, coin->y);
    EXPECT_EQ(1, Owner().coins);
}

// ---- each action carried out by the owner

TEST_F(MoneyActionsTest, ExpandPaysThreeCoinsAndOpensTheExtraEnclosureEverywhere) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    // One coin more than the price, so that the 1 left over shows that exactly 3 were taken and
    // not the whole purse.
    Arrange([](GameData& d) { d.GetPlayer(0)->coins = 4; });
    // Expanding needs no further choice and no confirmation: picking the row is enough to end the
    // turn.
    ASSERT_NO_FATAL_FAILURE(ChooseRow(0));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    // The board's own copy is awaited separately, so the checks below do not depend on the extra
    // enclosure opening before the turn is seen to end.
    ASSERT_TRUE(RunUntil([&]() -> bool { return HoldingsOf(*TheBoard()->GetGameData(), OWNER).active[3]; }));
    EXPECT_EQ(1, Owner().coins);
    EXPECT_TRUE(Owner().active[3]);
    ExpectCopiesAgree();
}

TEST_F(MoneyActionsTest, SwapOfTwoEnclosuresExchangesTheirAnimalsForOneCoin) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    // Enclosure 2 takes part only through the barn: its six animals fit no other enclosure.
    Arrange([](GameData& d) {
        // The first position gives enclosure 2 the barn as its single partner: one leopard fits
        // its 6 slots, while its 6 zebras fit neither of the other enclosures.
        d.GetPlayer(0)->coins = 2;
        Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
        Fill(*d.GetPlayer(0), 2, 6, ANIMAL_TYPE_ZEBRA);
        Fill(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_PANDA);
        d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    EXPECT_EQ(CLIENT_STATE_SWAP_CHOSEN, State());
    EXPECT_NE(-1, Actions().GetHintEventID());
    BoardLayout* layout = TheBoard()->GetLayout();
    // Field IDs are consecutive, so an enclosure's index is added to the first ID. The same holds
    // for the stall fields, the menu rows and the barn slots.
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 2));
    // Six animals fit neither the four slots of enclosure 0 nor the five of enclosure 1.
    EXPECT_TRUE(layout->barnField->IsVisible());
    EXPECT_FALSE(layout->enclosureFields[0]->IsVisible());
    EXPECT_FALSE(layout->enclosureFields[1]->IsVisible());
    // The press result is ignored on purpose. What counts is that no partner is recorded, and -1
    // stands for none.
    TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 0);
    EXPECT_EQ(-1, Actions().GetSwap().GetSelectedEnc2()) << "a partner that cannot take the animals is not chosen";
    // The position changes in the middle of the swap, while enclosure 2 stays chosen. With 4
    // zebras instead of 6 the enclosure can now exchange with enclosure 0, so the same press that
    // was turned down before leads to the confirmation.
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 2;
        Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
        Fill(*d.GetPlayer(0), 2, 4, ANIMAL_TYPE_ZEBRA);
        Fill(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_PANDA);
    });
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 0));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(1, Owner().coins);
    // Holdings pack an enclosure into one number, species times ten plus the count, so a single
    // comparison covers both. Here 4 zebras must stand where the 3 camels were.
    EXPECT_EQ(ANIMAL_TYPE_ZEBRA * 10 + 4, Owner().animals[0]);
    EXPECT_EQ(ANIMAL_TYPE_CAMEL * 10 + 3, Owner().animals[2]);
    EXPECT_EQ(-1, Actions().GetHintEventID());
    ExpectCopiesAgree();
}

// An empty enclosure is no partner: its field stays hidden after the first choice, pressing it
// chooses nothing, and during the whole swap no field marks free slots.
TEST_F(MoneyActionsTest, AnEmptyEnclosureIsNeverOfferedAsASwapPartner) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 1;
        Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
        // These two enclosures can exchange, 3 camels into 5 slots and 2 pandas into 4, so
        // enclosure 2 is left out for being empty and not for want of a possible swap.
        Fill(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_PANDA);
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    BoardLayout* layout = TheBoard()->GetLayout();
    for (FieldSelectionButton* field : layout->enclosureFields) EXPECT_FALSE(field->IsSlotsDrawEnabled());
    // Enclosure 2 is hidden before any choice is made as well; the check after the first choice
    // makes sure it does not come back as a target.
    EXPECT_FALSE(layout->enclosureFields[2]->IsVisible());
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 0));
    EXPECT_TRUE(layout->enclosureFields[1]->IsVisible());
    EXPECT_FALSE(layout->enclosureFields[2]->IsVisible()) << "the empty enclosure is offered after the first choice";
    TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 2);
    EXPECT_EQ(-1, Actions().GetSwap().GetSelectedEnc2());
    // The dialog is looked up before it is asked whether it is open, because the lookup may yield
    // null.
    EXPECT_FALSE(MenuNamed("DialogConfirm") && MenuNamed("DialogConfirm")->IsOpen());

    // Cancelled, the fields mark free slots again for the next placement.
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 1));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_CANCEL));
    EXPECT_EQ(CLIENT_STATE_IDLE, State());
    for (FieldSelectionButton* field : layout->enclosureFields) EXPECT_TRUE(field->IsSlotsDrawEnabled());
}

// A choice that no longer holds when the player says yes is not sent: the server would refuse it
// and send nothing back. The player's own client cancels instead, so the turn goes on and every
// copy of the match stays as it was.
TEST_F(MoneyActionsTest, ASwapTheRulesRefuseIsNotSentAndTheTurnGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 1;
        Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
        Fill(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_PANDA);
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 0));
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 1));
    // Enclosure 1 is emptied in every copy while the confirmation is open.
    Arrange([](GameData& d) {
        // Leaving enclosure 1 out is what empties it, since Arrange keeps nothing of the earlier
        // position. The coin must be given again for the same reason.
        d.GetPlayer(0)->coins = 1;
        Fill(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
    });
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    // Returning to idle is the visible sign that the client cancelled by itself; the test does
    // nothing more after the yes.
    ASSERT_TRUE(RunUntil([&] { return State() == CLIENT_STATE_IDLE; }, 120));
    // A condition that is never true makes RunUntil use up its whole limit, so this is a plain
    // wait and its result carries no meaning.
    RunUntil([] { return false; }, 60);  // time for an echo that must not come
    EXPECT_EQ(OWNER, TheBoard()->GetGameData()->currentPlayer);
    EXPECT_EQ(1, Owner().coins);
    EXPECT_EQ(ANIMAL_TYPE_CAMEL * 10 + 3, Owner().animals[0]);
    EXPECT_FALSE(TheBoard()->GetLayout()->bigButton->GetDisabled()) << "the player may still draw";
    ExpectCopiesAgree();
}

TEST_F(MoneyActionsTest, SwapWithTheBarnSendsTheEnclosuresAnimalsToTheBarn) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        // Two camels against one zebra shows that the counts need not match: the enclosure ends
        // with 1 animal and the barn gains 2.
        d.GetPlayer(0)->coins = 1;
        Fill(*d.GetPlayer(0), 0, 2, ANIMAL_TYPE_CAMEL);
        d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_ZEBRA));
        d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_3));
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    ASSERT_TRUE(TheBoard()->GetLayout()->barnField->IsVisible());
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_BARN_FIELD));
    ASSERT_TRUE(WaitMenuOpen("Barn"));
    auto* barn = dynamic_cast<MenuBarn*>(MenuNamed("Barn"));
    ASSERT_EQ(2u, barn->GetSlots().size());
    // The barn is sorted: animals before stalls; a stall cannot be swapped.
    EXPECT_FALSE(barn->GetSlots()[0]->disabled);
    EXPECT_TRUE(barn->GetSlots()[1]->disabled);
    // Slot 0 is the zebra. A swap takes a species and not a single pad, so the slot serves merely
    // to name the species.
    ASSERT_TRUE(barn->ButtonPress(MenuBarn::ID_FIRST_SLOT));
    EXPECT_TRUE(Actions().GetSwap().IsWithBarn());
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 0));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(0, Owner().coins);
    EXPECT_EQ(ANIMAL_TYPE_ZEBRA * 10 + 1, Owner().animals[0]);
    // In the barn list an animal appears as its species number and a stall as 100 plus its type,
    // so the two kinds cannot be mixed up in the comparison. The stall must outlast the swap, last
    // in order.
    EXPECT_EQ((std::vector<int>{ANIMAL_TYPE_CAMEL, ANIMAL_TYPE_CAMEL, 100 + MARKETPLACE_TYPE_3}), Owner().barn);
    ExpectCopiesAgree();
}

// ---- what a swap offers while it is being chosen

// One choice of a swap: the field of an enclosure, or a barn species through the barn panel.
struct SwapChoice {
    short enclosure;  // -1: the barn species
    // Read only when enclosure is -1. For an enclosure it stays zero, and Choose does not look at
    // it.
    ANIMAL_TYPE species;
};
const SwapChoice SWAP_LEOPARDS = {-1, ANIMAL_TYPE_LEOPARD};
const SwapChoice SWAP_FLAMINGO = {-1, ANIMAL_TYPE_FLAMINGO};
SwapChoice SwapEnclosure(short e) { return {e, static_cast<ANIMAL_TYPE>(0)}; }

// Camels 3 of 4 slots, pandas 2 of 5, zebras 4 of 6: every two enclosures can exchange. Five
// leopards fit only the enclosures of 5 and 6 slots; a single flamingo fits any of the three.
void SwapPosition(GameData& d, bool flamingo) {
    Player& owner = *d.GetPlayer(0);
    owner.coins = 1;
    Fill(owner, 0, 3, ANIMAL_TYPE_CAMEL);
    Fill(owner, 1, 2, ANIMAL_TYPE_PANDA);
    Fill(owner, 2, 4, ANIMAL_TYPE_ZEBRA);
    // A barn swap takes every pad of the species, so the number of leopards decides which
    // enclosures they fit: 5 are too many for 4 slots and just enough for 5.
    for (int i = 0; i < 5; ++i) owner.zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
    if (flamingo) owner.zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_FLAMINGO));
}

// Plays a swap as a list of choices, so that a test can state the order of enclosures and species
// as data. Choose handles either kind and hands a species on to ChooseSpecies, which goes through
// the barn panel. Both assert fatally, so callers must wrap them or a failed choice will not stop
// the test.
class SwapChoicesTest : public MoneyActionsTest {
protected:
    BoardLayout* Layout() const { return TheBoard()->GetLayout(); }
    // Before the dialog is first needed the lookup may give null, which counts as not open.
    bool DialogOpen() const { return MenuNamed("DialogConfirm") && MenuNamed("DialogConfirm")->IsOpen(); }

    // Through the barn field and the barn panel, as the player chooses; the panel closes again.
    void ChooseSpecies(ANIMAL_TYPE species) {
        // The field must be both shown and enabled. Checking this first gives a clear message when
        // the board has withdrawn the barn, instead of a press that fails without a reason.
        ASSERT_TRUE(Layout()->barnField->IsVisible() && !Layout()->barnField->disabled) << "no barn field";
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_BARN_FIELD));
        ASSERT_TRUE(WaitMenuOpen("Barn"));
        const Barn& barn = TheBoard()->GetGameData()->GetCurrentPlayer()->zooData.barn;
        // Finds the first pad of the species. Any pad of it would do, because the swap goes by
        // species. The index is then used as the panel slot, which relies on the panel listing the
        // pads in the barn's own order.
        unsigned short k = 0;
        while (k < barn.GetPadCount() && barn.GetPad(k)->animalType != species) ++k;
        ASSERT_LT(k, barn.GetPadCount()) << "no such species in the barn";
        ASSERT_TRUE(MenuNamed("Barn")->ButtonPress(MenuBarn::ID_FIRST_SLOT + k));
        // The panel takes time to close. Waiting here keeps the next choice from being made while
        // it is still open.
        ASSERT_TRUE(RunUntil([&] { return !MenuNamed("Barn")->IsOpen(); }, 600));
    }
    void Choose(const SwapChoice& choice) {
        if (choice.enclosure == -1) {
            ASSERT_NO_FATAL_FAILURE(ChooseSpecies(choice.species));
            return;
        }
        ASSERT_TRUE(Layout()->enclosureFields[choice.enclosure]->IsVisible()) << "enclosure " << choice.enclosure;
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + choice.enclosure));
    }
};

// Checks the state after the last choice of each case, not after every step. Each case begins with
// a fresh position and ends with a cancel, so no coin is spent and the owner's turn lasts through
// the whole table.
TEST_F(SwapChoicesTest, TheFieldsFollowEveryChoiceUntilTheConfirmationAsks) {
    struct Case {
        const char* name;
        bool flamingo;
        std::vector<SwapChoice> choices;
        // After the last choice.
        std::vector<bool> enclosureFields;
        bool barnField;
        bool confirmation;
        ANIMAL_TYPE species;
        // Whether a hint is still up after the last choice. It depends on the order: an enclosure
        // chosen last takes it away, while a species chosen last leaves it beside the
        // confirmation.
        bool hint;
    };
    // Zero is what the swap reports as its barn species while none is chosen, so the same value
    // serves as the expected result.
    const ANIMAL_TYPE none = static_cast<ANIMAL_TYPE>(0);
    // The barn field depends on what can still follow. After enclosure 0 without the flamingo, the
    // 5 leopards do not fit its 4 slots and the barn is withdrawn; after enclosure 1 they just fit
    // its 5 slots and the barn stays. The fourth field is expected hidden in each case, because
    // the extra enclosure has not been opened.
    const std::vector<Case> cases = {
        {"a species first: the enclosures it fits, and the barn stays offered",
         true,
         {SWAP_LEOPARDS},
         {false, true, true, false},
         true,
         false,
         ANIMAL_TYPE_LEOPARD,
         true},
        {"a second species replaces the first and offers the enclosures it fits",
         true,
         {SWAP_LEOPARDS, SWAP_FLAMINGO},
         {true, true, true, false},
         true,
         false,
         ANIMAL_TYPE_FLAMINGO,
         true},
        {"a second species that fits fewer enclosures withdraws the others",
         true,
         {SWAP_FLAMINGO, SWAP_LEOPARDS},
         {false, true, true, false},
         true,
         false,
         ANIMAL_TYPE_LEOPARD,
         true},
        {"a species, then an enclosure it fits: the confirmation asks over the fields",
         true,
         {SWAP_LEOPARDS, SwapEnclosure(1)},
         {false, true, true, false},
         true,
         true,
         ANIMAL_TYPE_LEOPARD,
         false},
        {"an enclosure that can swap with the barn: the barn stays offered",
         false,
         {SwapEnclosure(1)},
         {true, true, true, false},
         true,
         false,
         none,
         true},
        {"an enclosure that no barn species fits: the barn is withdrawn",
         false,
         {SwapEnclosure(0)},
         {true, true, true, false},
         false,
         false,
         none,
         true},
        {"an enclosure, then a species it fits: the confirmation asks and the hint stays with it",
         false,
         {SwapEnclosure(2), SWAP_LEOPARDS},
         {true, true, true, false},
         true,
         true,
         ANIMAL_TYPE_LEOPARD,
         true},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange([&c](GameData& d) { SwapPosition(d, c.flamingo); });
        ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
        for (const SwapChoice& choice : c.choices) ASSERT_NO_FATAL_FAILURE(Choose(choice));
        // An expected dialog is awaited. Where none is expected, some frames must pass first, or a
        // dialog that opens late by mistake would go unnoticed.
        if (c.confirmation) {
            ASSERT_TRUE(WaitMenuOpen("DialogConfirm"));
        } else {
            harness->StepFrames(30);
        }
        EXPECT_EQ(c.confirmation, DialogOpen());
        for (unsigned e = 0; e < 4; ++e) {
            // Visible and enabled are compared separately, since a field that is hidden but still
            // enabled, or shown but dead, would be wrong as well.
            EXPECT_EQ(c.enclosureFields[e], Layout()->enclosureFields[e]->IsVisible()) << "enclosure field " << e;
            EXPECT_EQ(c.enclosureFields[e], !Layout()->enclosureFields[e]->disabled) << "enclosure field " << e;
        }
        EXPECT_EQ(c.barnField, Layout()->barnField->IsVisible());
        EXPECT_EQ(c.barnField, !Layout()->barnField->disabled);
        // The barn flag and the species must tell the same story: a swap counts as one with the
        // barn exactly when a species is set.
        EXPECT_EQ(c.species != none, Actions().GetSwap().IsWithBarn());
        EXPECT_EQ(c.species, Actions().GetSwap().GetBarnAnimalType());
        EXPECT_EQ(c.hint, Actions().GetHintEventID() != -1);
        // With the dialog open the swap is cancelled through its button, as a player would do it.
        // Without a dialog there is no such button, so the action is cancelled directly.
        if (c.confirmation) {
            ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_CANCEL));
            // The dialog must be gone before the next case, which would otherwise take this one
            // for its own.
            ASSERT_TRUE(RunUntil([&] { return !DialogOpen(); }, 600));
        } else {
            Actions().Swap_Cancel();
        }
        // Fatal, because the next case chooses a menu row and needs an idle client to do so.
        ASSERT_EQ(CLIENT_STATE_IDLE, State());
        EXPECT_EQ(-1, Actions().GetHintEventID());
    }
}

// The species sent is the last one chosen: the flamingo takes the camels' place, and the five
// leopards chosen before it stay in the barn.
TEST_F(SwapChoicesTest, TheSwapSentCarriesTheLastSpeciesChosen) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) { SwapPosition(d, true); });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    ASSERT_NO_FATAL_FAILURE(ChooseSpecies(ANIMAL_TYPE_LEOPARD));
    EXPECT_FALSE(Layout()->enclosureFields[0]->IsVisible()) << "five leopards do not fit four slots";
    ASSERT_NO_FATAL_FAILURE(ChooseSpecies(ANIMAL_TYPE_FLAMINGO));
    EXPECT_FALSE(DialogOpen()) << "no enclosure is chosen yet";
    ASSERT_NO_FATAL_FAILURE(Choose(SwapEnclosure(0)));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(0, Owner().coins);
    EXPECT_EQ(ANIMAL_TYPE_FLAMINGO * 10 + 1, Owner().animals[0]);
    // The barn held 5 leopards and 1 flamingo. The flamingo leaves, 3 camels come in, and the
    // sorted barn lists the camels ahead of the leopards.
    std::vector<int> barn(3, ANIMAL_TYPE_CAMEL);
    barn.insert(barn.end(), 5, ANIMAL_TYPE_LEOPARD);
    EXPECT_EQ(barn, Owner().barn);
    ExpectCopiesAgree();
}

// The newcomers of a barn swap leave the barn door 20 ms apart by their places in the barn: with
// two flamingos ahead of them in the barn, the zebras wait 40 and 60 ms before they set off.
TEST_F(MoneyActionsTest, BarnSwapNewcomersLeaveTheDoorByTheirPlaceInTheBarn) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 1;
        Fill(*d.GetPlayer(0), 1, 1, ANIMAL_TYPE_CAMEL);
        // The species alternate so that the delays reveal which order is used. Sorted, the
        // flamingos take places 0 and 1 and the zebras 2 and 3, which gives 2 * 20 = 40 and 3 * 20
        // = 60 ms. In the order of adding, the zebras would have places 0 and 2 and leave after 0
        // and 40 ms.
        for (ANIMAL_TYPE species : {ANIMAL_TYPE_ZEBRA, ANIMAL_TYPE_FLAMINGO, ANIMAL_TYPE_ZEBRA, ANIMAL_TYPE_FLAMINGO})
            d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(species, ANIMAL_GENDER_NONE));
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    // The species is chosen directly, without the barn panel, since this test is about the flight
    // and not about the choice.
    Actions().Swap_SelectBarn(ANIMAL_TYPE_ZEBRA);
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 1));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    WidgetZoo* page = TheBoard()->GetZooPages()[OWNER];
    auto newcomer = [&](short slot) {
        Pad shown;
        // The page fills in which pad the sprite shows. Anything other than a zebra gives null, so
        // the camel that held slot 0 before the swap is not mistaken for a newcomer.
        SpriteBase* sprite = page->GetShownSprite(1, slot, false, &shown);
        return shown.animalType == ANIMAL_TYPE_ZEBRA ? sprite : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return newcomer(0) && newcomer(1); }, 600));
    // Time is counted from the first frame in which both newcomers are on the page, read from the
    // shared game clock and not from a count of frames.
    const unsigned landed = SceneHost::SharedGameClock();
    auto atTheDoor = [&](short slot) {
        SpriteBase* sprite = newcomer(slot);
        // The comparison is exact on purpose: the smallest step away from the door counts as
        // having set off.
        return sprite && sprite->GetPosX() == ZooFlights::BARN_DOOR_X && sprite->GetPosY() == ZooFlights::BARN_DOOR_Y;
    };
    const unsigned delays[] = {40, 60};
    // Runs until 60 + 20 = 80 ms have passed, so that the later zebra is also seen after it has
    // left. Each round must step a frame, since the loop ends only when the game clock moves on.
    while (SceneHost::SharedGameClock() - landed <= delays[1] + 20) {
        const unsigned elapsed = SceneHost::SharedGameClock() - landed;
        for (short slot = 0; slot < 2; ++slot) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " at " << elapsed << " ms");
            // The limit itself still belongs to the wait. At 40 ms both zebras are at the door; at
            // 50 ms slot 0 must have left while slot 1 is still waiting.
            EXPECT_EQ(elapsed <= delays[slot], atTheDoor(slot));
        }
        harness->StepFrames(1);
    }
}

TEST_F(MoneyActionsTest, BuyTakesAPadFromAnotherBarnAndPaysTheSellerOneCoin) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        // Starting with 3 coins shows both halves of the price: the buyer ends with 1, having paid
        // 2, and 1 of those reaches the seller.
        d.GetPlayer(0)->coins = 3;
        d.GetPlayer(2)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(3));
    EXPECT_EQ(CLIENT_STATE_BUY_CHOSEN, State());
    // Button IDs in the buy panel go by thousands, starting at 1000 for seat 0, so seat 2 has its
    // first pad at 3000 plus the offset. The choice read back below uses the plain seat number
    // again.
    ASSERT_NO_FATAL_FAILURE(PressMenu("Buy", 1000u * 3u + MenuBuy::FIRST_SLOT_OFFSET));
    ASSERT_NE(nullptr, Actions().GetBarnPick());
    EXPECT_EQ(2, Actions().GetBuy().GetChoice().playerID);
    EXPECT_EQ(TheBoard()->GetGameData()->GetPlayer(2)->character, Actions().GetBarnPick()->GetPlayerCharacterID())
        << "the pick shows the seller";
    ASSERT_NE(nullptr, RestingPick());
    BoardLayout* layout = TheBoard()->GetLayout();
    for (unsigned e = 0; e < 4; ++e)
        EXPECT_FALSE(layout->enclosureFields[e]->IsVisible()) << "enclosure field " << e << " lit before the drag";
    // The pad is placed only by a drop: a press on the field is left to the board and buys nothing.
    EXPECT_FALSE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 1));
    // Gives a purchase started by mistake enough frames to show up in the state or the coins.
    harness->StepFrames(30);
    EXPECT_EQ(CLIENT_STATE_BUY_CHOSEN, State());
    EXPECT_EQ(3, Owner().coins);
    // Taking up and letting go are separate steps, so the target field can be checked in the
    // middle of the drag, when it is meant to be lit.
    ASSERT_NO_FATAL_FAILURE(TakeUpPickOver(1));
    ASSERT_TRUE(layout->enclosureFields[1]->IsVisible());
    ASSERT_NO_FATAL_FAILURE(LetGoPickOver(1));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(nullptr, Actions().GetBarnPick());
    EXPECT_EQ(MONEY_ACTION_NONE, Actions().GetCurrentActionType());
    EXPECT_EQ(1, Owner().coins);
    EXPECT_EQ(ANIMAL_TYPE_LEOPARD * 10 + 1, Owner().animals[1]);
    EXPECT_EQ(1, Seat(2).coins);
    EXPECT_TRUE(Seat(2).barn.empty());
    // The server's barn is read as well as the seat's holdings, so a pad that vanished from the
    // display alone would not pass.
    EXPECT_TRUE(ServerBarn(2).empty());
    ExpectCopiesAgree();
}

TEST_F(MoneyActionsTest, ReleaseGivesUpTheChosenBarnPadForTwoCoins) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 2;
        d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_CAMEL));
        d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_PANDA));
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(4));
    EXPECT_EQ(CLIENT_STATE_RELEASE_CHOSEN, State());
    // The barn lists the camel and then the panda, so slot 1 is the panda. Choosing the second pad
    // shows that the index is respected and not just the first pad taken.
    ASSERT_NO_FATAL_FAILURE(PressMenu("Barn", MenuBarn::ID_FIRST_SLOT + 1));
    EXPECT_FALSE(Actions().Release_SelectPadFromBarn(0)) << "a second choice while one is pending is refused";
    // The refused call must not disturb the pending choice either: the panda at index 1 is still
    // the pad the dialog asks about.
    EXPECT_EQ(1, Actions().GetRelease().GetBarnItemID());
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    // Once the release is applied the choice must be cleared, as an index left behind would point
    // into a barn that has since become shorter.
    EXPECT_EQ(-1, Actions().GetRelease().GetBarnItemID());
    EXPECT_EQ(0, Owner().coins);
    EXPECT_EQ(std::vector<int>{ANIMAL_TYPE_CAMEL}, Owner().barn);
    EXPECT_EQ(std::vector<int>{ANIMAL_TYPE_CAMEL}, ServerBarn(OWNER));
    ExpectCopiesAgree();
}

TEST_F(MoneyActionsTest, MoveTakesABarnAnimalIntoAnEnclosure) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 1;
        // The camel leaves three of four slots free, so when this enclosure is not offered later,
        // the reason is the species and not the space.
        Fill(*d.GetPlayer(0), 0, 1, ANIMAL_TYPE_CAMEL);
        d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_ZEBRA));
        d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
    });
    ASSERT_NO_FATAL_FAILURE(ChooseRow(1));
    EXPECT_EQ(CLIENT_STATE_MOVE_CHOSEN, State());
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_BARN_FIELD));
    ASSERT_TRUE(WaitMenuOpen("Barn"));
    auto* barn = dynamic_cast<MenuBarn*>(MenuNamed("Barn"));
    ASSERT_EQ(2u, barn->GetSlots().size());
    EXPECT_TRUE(barn->GetSlots()[1]->disabled) << "a stall cannot be moved out of the barn";
    ASSERT_TRUE(barn->ButtonPress(MenuBarn::ID_FIRST_SLOT));
    ASSERT_NE(nullptr, Actions().GetBarnPick());
    ASSERT_NE(nullptr, RestingPick());
    BoardLayout* layout = TheBoard()->GetLayout();
    EXPECT_FALSE(layout->barnField->IsVisible()) << "the barn animal is chosen";
    for (unsigned e = 0; e < 4; ++e)
        EXPECT_FALSE(layout->enclosureFields[e]->IsVisible()) << "enclosure field " << e << " lit before the drag";
    // The pad is placed only by a drop: a press on the field is left to the board and moves nothing.
    EXPECT_FALSE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 1));
    harness->StepFrames(30);
    EXPECT_EQ(CLIENT_STATE_MOVE_CHOSEN, State());
    EXPECT_EQ(1, Owner().coins);
    // The fields light up during the drag, so which enclosures take the zebra can be checked only
    // from here on.
    ASSERT_NO_FATAL_FAILURE(TakeUpPickOver(1));
    EXPECT_FALSE(layout->enclosureFields[0]->IsVisible()) << "the camels' enclosure takes no zebra";
    ASSERT_TRUE(layout->enclosureFields[1]->IsVisible());
    ASSERT_NO_FATAL_FAILURE(LetGoPickOver(1));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(nullptr, Actions().GetBarnPick());
    EXPECT_EQ(0, Owner().coins);
    EXPECT_EQ(ANIMAL_TYPE_ZEBRA * 10 + 1, Owner().animals[1]);
    EXPECT_EQ(std::vector<int>{100 + MARKETPLACE_TYPE_2}, Owner().barn);
    ExpectCopiesAgree();
}

TEST_F(MoneyActionsTest, MoveTakesAStallOnlyToAFreeStallPlace) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    // Enclosure 1 has its stall place used: it is never offered, so its stall is never overwritten.
    Arrange([](GameData& d) {
        d.GetPlayer(0)->coins = 1;
        AddStall(*d.GetPlayer(0), 0);
        // Enclosure 1 gets one stall and then more until it reports itself full, so the test does
        // not rely on how many stall places it has.
        AddStall(*d.GetPlayer(0), 1);
        while (!d.GetPlayer(0)->zooData.GetEnclosure(1)->MarketplaceSlotsFull()) AddStall(*d.GetPlayer(0), 1);
    });
    // Taken before the action because the stall checks at the end are relative: enclosure 0 must
    // lose one and enclosure 1 must keep what it had.
    const Holdings before = Owner();
    ASSERT_NO_FATAL_FAILURE(ChooseRow(1));
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_STALL_FIELD_FIRST + 0));
    BoardLayout* layout = TheBoard()->GetLayout();
    EXPECT_FALSE(layout->stallFields[1]->IsVisible());
    TheBoard()->ButtonPress(BoardLayout::ID_STALL_FIELD_FIRST + 1);
    // The refused press must leave the target unset, so that the next press on enclosure 2 is
    // still taken as the choice of a target.
    EXPECT_EQ(-1, Actions().GetMove().GetChoice().selectedEnc2);
    ASSERT_TRUE(layout->stallFields[2]->IsVisible());
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_STALL_FIELD_FIRST + 2));
    ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_YES));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    EXPECT_EQ(0, Owner().coins);
    EXPECT_EQ(before.stalls[0] - 1, Owner().stalls[0]);
    EXPECT_EQ(before.stalls[1], Owner().stalls[1]);
    EXPECT_EQ(1, Owner().stalls[2]);
    EXPECT_EQ(MONEY_ACTION_NONE, Actions().GetCurrentActionType());
    ExpectCopiesAgree();
}

// ---- cancelling

class MoneyActionsCancelTest : public MoneyActionsTest, public testing::WithParamInterface<int> {
public:
    // The cancelling methods have to be public: the test's table takes their addresses by this
    // class's name, and the test body belongs to a derived class, from which C++ would not allow
    // that for protected members.
    void CancelSwap() {
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 0));
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 1));
        ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_CANCEL));
    }
    void CancelBuyAtThePick() {
        // Seat 1 owns the pad for sale, hence 2 thousands. Choosing it brings up the pick, whose
        // close button belongs to the board and not to the panel.
        ASSERT_NO_FATAL_FAILURE(PressMenu("Buy", 1000u * 2u + MenuBuy::FIRST_SLOT_OFFSET));
        ASSERT_NE(nullptr, Actions().GetBarnPick());
        ASSERT_TRUE(TheBoard()->ButtonPress(BarnPickButton::ID_CLOSE));
    }
    // Leaves while no pad is chosen yet, so there is no pick to remove; the action alone has to be
    // undone.
    void CancelBuyAtThePanel() { ASSERT_NO_FATAL_FAILURE(PressMenu("Buy", MenuBuy::BUTTON_CLOSE)); }
    void CancelRelease() {
        ASSERT_NO_FATAL_FAILURE(PressMenu("Barn", MenuBarn::ID_FIRST_SLOT));
        ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_CANCEL));
    }
    void CancelReleaseAtThePanel() { ASSERT_NO_FATAL_FAILURE(PressMenu("Barn", MenuBarn::ID_CLOSE)); }
    void CancelBarnMove() {
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_BARN_FIELD));
        ASSERT_NO_FATAL_FAILURE(PressMenu("Barn", MenuBarn::ID_FIRST_SLOT));
        // The pick's close button is pressed on the board, so the panel lying over it has to be
        // closed first.
        ASSERT_TRUE(RunUntil([&] { return !MenuNamed("Barn")->IsOpen(); }, 600));
        ASSERT_TRUE(TheBoard()->ButtonPress(BarnPickButton::ID_CLOSE));
    }
    void CancelStallMove() {
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_STALL_FIELD_FIRST + 0));
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_STALL_FIELD_FIRST + 1));
        ASSERT_NO_FATAL_FAILURE(AnswerDialog(DialogConfirm::BUTTON_CANCEL));
    }
};

TEST_P(MoneyActionsCancelTest, CancellingLeavesEverythingAsItWasAndCostsNothing) {
    struct Case {
        const char* name;
        int row;
        // A pointer to a member function, so each case names its own way out while setup and
        // checks are shared. It is called on the running test object.
        void (MoneyActionsCancelTest::*cancel)();
    };
    const Case cases[] = {
        {"swap at the confirmation", 2, &MoneyActionsCancelTest::CancelSwap},
        {"buy with the pick's close button", 3, &MoneyActionsCancelTest::CancelBuyAtThePick},
        {"buy with the panel's close button", 3, &MoneyActionsCancelTest::CancelBuyAtThePanel},
        {"release at the confirmation", 4, &MoneyActionsCancelTest::CancelRelease},
        {"release with the barn panel's close button", 4, &MoneyActionsCancelTest::CancelReleaseAtThePanel},
        {"barn-animal move with the pick's close button", 1, &MoneyActionsCancelTest::CancelBarnMove},
        {"stall move at the confirmation", 1, &MoneyActionsCancelTest::CancelStallMove},
    };
    const Case& c = cases[GetParam()];
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        Player& owner = *d.GetPlayer(0);
        // One position serves every case: it has a filled pair of enclosures, a stall to move, a
        // pad in the owner's barn and one in another barn, and more coins than any single action
        // costs.
        owner.coins = 5;
        Fill(owner, 0, 2, ANIMAL_TYPE_CAMEL);
        Fill(owner, 1, 3, ANIMAL_TYPE_ZEBRA);
        AddStall(owner, 0);
        owner.zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_PANDA));
        d.GetPlayer(1)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
    });
    const Holdings owner = Owner();
    const Holdings seller = Seat(1);
    ASSERT_NO_FATAL_FAILURE(ChooseRow(c.row));
    // Shows that the action really began. Without this, a row that did nothing would pass every
    // check that nothing has changed.
    ASSERT_NE(CLIENT_STATE_IDLE, State());
    ASSERT_NO_FATAL_FAILURE((this->*c.cancel)());
    // The panels close over several frames, and the state is checked only after all three are
    // gone.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !MenuNamed("Barn")->IsOpen() && !MenuNamed("Buy")->IsOpen() && !MenuNamed("DialogConfirm")->IsOpen();
        },
        600));
    // Leaves time for a message sent by mistake to come back and change the match before the
    // comparison.
    harness->StepFrames(30);
    EXPECT_EQ(CLIENT_STATE_IDLE, State());
    EXPECT_EQ(OWNER, TheBoard()->GetGameData()->currentPlayer) << "the turn goes on";
    EXPECT_EQ(owner, Owner());
    EXPECT_EQ(seller, Seat(1));
    ExpectCopiesAgree();
    EXPECT_EQ(nullptr, Actions().GetBarnPick());
    EXPECT_EQ(-1, Actions().GetHintEventID());
    BoardLayout* layout = TheBoard()->GetLayout();
    for (unsigned e = 0; e < 4; ++e) {
        EXPECT_FALSE(layout->enclosureFields[e]->IsVisible()) << "enclosure field " << e;
        EXPECT_FALSE(layout->stallFields[e]->IsVisible()) << "stall field " << e;
    }
    EXPECT_FALSE(layout->barnField->IsVisible());
    // The player may start another action at once.
    ASSERT_NO_FATAL_FAILURE(ChooseRow(0));
    ASSERT_NO_FATAL_FAILURE(WaitForTurnEnd());
    // Five coins less the 3 for expanding leaves 2, which also confirms that the cancelled action
    // took nothing.
    EXPECT_EQ(2, Owner().coins);
}

// Each number is an index into the case table inside the test. The end of the range must match the
// table's seven entries: too small skips the last cases, too large reads beyond the array.
INSTANTIATE_TEST_SUITE_P(EveryWayOut, MoneyActionsCancelTest, testing::Range(0, 7));

// ---- messages that break the limits

TEST_F(MoneyActionsTest, ASwapThatBreaksTheSlotLimitsIsRefusedAndLosesNoBarnAnimal) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        Player& owner = *d.GetPlayer(0);
        owner.coins = 1;
        Fill(owner, 0, 1, ANIMAL_TYPE_CAMEL);
        // Five zebras are one too many for the 4 slots of enclosure 0. If the swap were carried
        // out anyway, one of them would have no place, and that is the loss this test guards
        // against.
        for (int i = 0; i < 5; ++i) owner.zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_ZEBRA));
    });
    const Holdings before = Owner();
    EXPECT_FALSE(Actions().SwapHelper_AnimalTypeSwapPossible(0, ANIMAL_TYPE_ZEBRA));
    // Sent past the board's own check, the server refuses it: nothing goes out, nothing changes
    // in any copy, and the owner is still on turn.
    TheBoard()->GetGameClient()->SetState(CLIENT_STATE_SWAP_CHOSEN);
    // The message names enclosure 0, no second enclosure, the barn and the zebras. The state was
    // set by hand above because no menu row has been chosen here to do it.
    TheBoard()->GetGameClient()->SendMsg(new GMMASwap(0, -1, true, ANIMAL_TYPE_ZEBRA));
    // Uses up the whole limit, since a refusal sends nothing back that could be waited for.
    RunUntil([] { return false; }, 120);
    EXPECT_EQ(OWNER, TheBoard()->GetGameData()->currentPlayer);
    EXPECT_EQ(before, Owner());
    ExpectCopiesAgree();
    // No answer means that nothing resets the client, so the chosen state set by hand has to be
    // cancelled here.
    Actions().Swap_Cancel();
    EXPECT_EQ(CLIENT_STATE_IDLE, State());
}

// A money action of another participant clears the controls exactly as the owner's own: the
// draw pile leaves, and for a buy or a move the trucks on offer too, until the next turn.
TEST_F(MoneyActionsTest, AnotherParticipantsMoneyActionClearsTheControlsAsTheOwnersOwnWould) {
    struct Case {
        const char* name;
        Position position;
        // A function and not a ready message, so that each message is created just before it is
        // sent, after its position has been laid out.
        std::function<GameMessage*()> message;
        CLIENT_STATE state;
        bool trucksAway;
    };
    const std::vector<Case> cases = {
        {"a release",
         [](GameData& d) {
             d.GetPlayer(0)->coins = 2;
             d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_CAMEL));
         },
         [] { return new GMMARelease(0); }, CLIENT_STATE_RELEASE_APPLIED, false},
        {"a buy",
         [](GameData& d) {
             d.GetPlayer(0)->coins = 2;
             d.GetPlayer(1)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_ZEBRA));
         },
         [] { return new GMMABuy(1, 0, 0, 0); }, CLIENT_STATE_BUY_APPLIED, true},
        {"a move from the barn",
         [](GameData& d) {
             d.GetPlayer(0)->coins = 1;
             d.GetPlayer(0)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_PANDA));
         },
         [] { return new GMMAMove(GMMAMove::FromBarn(0, 1, 0)); }, CLIENT_STATE_MOVE_APPLIED, true},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses up a turn, so the later ones must wait until play has come round to the
        // owner again.
        ASSERT_TRUE(RunUntil([&] { return OwnersTurnSettled(); })) << "the owner's turn never came";
        Arrange(c.position);
        ASSERT_EQ(CLIENT_STATE_IDLE, State());
        TheBoard()->GetAIClient()->SendMessage(c.message());
        // The wait is for the applied state of this very action, which is the moment when the
        // controls are told to leave.
        ASSERT_TRUE(RunUntil([&] { return State() == c.state; }, 600)) << "state " << State();
        BoardLayout* layout = TheBoard()->GetLayout();
        // This is the position the button is heading for, not where it is now, so the check holds
        // as soon as the flight begins.
        EXPECT_FLOAT_EQ(490.0f, layout->bigButton->moveTo.x) << "the draw pile leaves";
        for (unsigned t = 0; t < layout->truckButtons.size(); ++t) {
            // The comparison works both ways: for a buy or a move every truck must be heading out,
            // and for a release every truck must stay.
            EXPECT_EQ(c.trucksAway, layout->truckButtons[t]->moveTo.x >= 480.0f) << "truck " << t;
        }
        ExpectCopiesAgree();
    }
}

}  // namespace

namespace {

// The menu with every row and the barn panel of a release, in each language, for the docs.
class MoneyActionScreensTest : public MoneyActionsTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The language is set before the base setup, so that whatever the fixture builds is
        // already in it, and restored after the base teardown, so that the game ends in the
        // language it started with.
        language.Set(GetParam());
        MoneyActionsTest::SetUp();
    }
    void TearDown() override {
        MoneyActionsTest::TearDown();
        language.Restore();
    }
    LanguageOverride language;
};

TEST_P(MoneyActionScreensTest, TheMenuShowsEveryRowAndTheBarnPanelItsPads) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) {
        Player& owner = *d.GetPlayer(0);
        owner.coins = 5;
        Fill(owner, 0, 2, ANIMAL_TYPE_CAMEL);
        Fill(owner, 1, 3, ANIMAL_TYPE_ZEBRA);
        AddStall(owner, 0);
        // The pads are chosen to need a second row: five animals and the stall added below make
        // six, with four to a row. The two pandas keep a slot each.
        for (ANIMAL_TYPE species :
             {ANIMAL_TYPE_PANDA, ANIMAL_TYPE_PANDA, ANIMAL_TYPE_FLAMINGO, ANIMAL_TYPE_ELEPHANT, ANIMAL_TYPE_KANGAROO}) {
            owner.zooData.barn.AddPad(AnimalPad(species));
        }
        owner.zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
        d.GetPlayer(1)->zooData.barn.AddPad(AnimalPad(ANIMAL_TYPE_LEOPARD));
    });
    const std::string language = GetParam();
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_COIN_BUTTON));
    ASSERT_TRUE(WaitMenuOpen("MoneyAction"));
    auto* menu = dynamic_cast<MenuMoneyAction*>(MenuNamed("MoneyAction"));
    // Every action has its price and its object here: a stall and barn pads to move, enclosures to
    // swap, pads to release and a leopard to buy.
    for (int row = 0; row < MenuMoneyAction::ROW_COUNT; ++row) EXPECT_TRUE(menu->IsRowAvailable(row)) << "row " << row;
    harness->StepFrames(2);
    // The language is part of the file name, so the runs do not overwrite each other's pictures.
    // An empty result from the capture counts as a failure.
    EXPECT_FALSE(Capture("money-action-menu-" + language + ".png").empty());
    ASSERT_TRUE(menu->ButtonPress(MenuMoneyAction::ID_FIRST_ROW + 4));
    ASSERT_TRUE(WaitMenuOpen("Barn"));
    auto* barn = dynamic_cast<MenuBarn*>(MenuNamed("Barn"));
    EXPECT_EQ(6u, barn->GetSlots().size());
    // Four to a row: the fifth pad starts the second row.
    EXPECT_EQ(barn->GetSlots()[0]->x, barn->GetSlots()[4]->x);
    EXPECT_EQ(barn->GetSlots()[0]->y + 45, barn->GetSlots()[4]->y);
    // Lets the panel settle before the picture is taken.
    harness->StepFrames(30);
    EXPECT_FALSE(Capture("barn-panel-" + language + ".png").empty());
}

// A swap with the leopards chosen first: the fields of the enclosures they fit and the barn field
// beside them, then the barn panel opened again over them.
TEST_P(MoneyActionScreensTest, TheSwapKeepsTheBarnFieldAfterASpeciesIsChosen) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    Arrange([](GameData& d) { SwapPosition(d, true); });
    const std::string language = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseRow(2));
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_BARN_FIELD));
    // The barn is sorted: the flamingo, then the five leopards.
    ASSERT_NO_FATAL_FAILURE(PressMenu("Barn", MenuBarn::ID_FIRST_SLOT + 1));
    // The panel must be gone before the capture, which is meant to show the fields that lie
    // beneath it.
    ASSERT_TRUE(RunUntil([&] { return !MenuNamed("Barn")->IsOpen(); }, 600));
    harness->StepFrames(30);
    BoardLayout* layout = TheBoard()->GetLayout();
    EXPECT_TRUE(layout->barnField->IsVisible());
    EXPECT_FALSE(Capture("swap-species-chosen-" + language + ".png").empty());
    ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_BARN_FIELD));
    // The panel opening a second time shows that the barn field is not merely drawn but still
    // accepts another choice of species.
    ASSERT_TRUE(WaitMenuOpen("Barn"));
    harness->StepFrames(30);
    EXPECT_FALSE(Capture("swap-species-again-" + language + ".png").empty());
}

// Each test of the class runs once per language, and the value is used both as the language
// setting and in the picture names.
INSTANTIATE_TEST_SUITE_P(Languages, MoneyActionScreensTest, testing::Values("en", "de"));

}  // namespace

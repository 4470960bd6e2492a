/*
 * Calls the money actions directly, without menus or mouse, and checks what a series of choices
 * sends, which board fields it lights and when an action is offered at all. Four tables each feed
 * one parameterized test: a position fills zoos and barns, the choices call MoneyActions where the
 * table has them, and the result is compared with the row. A drop is imitated by BarnPickDropped
 * with the ID of a field, and taking up the pad by the start callback of its drag object. Unless a
 * row refreshes the fields itself, the choice alone has to bring them up to date.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoardPartsFixture.h"
#include "board/money/BarnPickButton.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GameMessageID.h"
#include "ui/KEODragObject.h"

namespace {

// The field IDs run on from the first one, so ENCLOSURE + 2 is the field of enclosure 2.
const unsigned ENCLOSURE = BoardLayout::ID_ENCLOSURE_FIELD_FIRST;
// The seat whose barn the buy cases fill. It must not be the owner's, since a buy is not offered
// when only the own barn holds something.
const unsigned short SELLER = 1;

// Fills slots 0 to count - 1, so two camels leave slot 2 as the next free one. The index is not
// checked here, so count must fit the enclosure.
void Animals(Player& player, int enclosure, int count, ANIMAL_TYPE species) {
    for (int i = 0; i < count; ++i)
        player.zooData.GetEnclosure(enclosure)->animalSlots[i].SetUp(Pad::Animal(species, ANIMAL_GENDER_MALE), nullptr);
}
void Stall(Player& player, int enclosure, unsigned short place) {
    player.zooData.GetEnclosure(enclosure)->marketplaceSlots[place].SetUp(Pad::Marketplace(MARKETPLACE_TYPE_3),
                                                                          nullptr);
}
// Takes the number of stall places from the enclosure itself, so none stays free whatever its
// size.
void StallsFull(Player& player, int enclosure) {
    Enclosure* target = player.zooData.GetEnclosure(enclosure);
    for (unsigned short place = 0; place < target->marketplaceSlots.size(); ++place) Stall(player, enclosure, place);
}

// The owner's zoo, the seats' barns and the owner's coins as a case needs them.
typedef std::function<void(GameData&)> Position;
// What the player does with the actions, as the board's menus, panels and fields pass it on.
typedef std::function<void(MoneyActions&, Player& owner)> Choices;

// A null position means that the empty zoos are enough; choices is called without a check and must
// be set. The sent list holds the messages in their order, the start message of the action
// included.
struct ActionCase {
    const char* name;
    Position position;
    Choices choices;
    std::vector<std::string> sent;
    CLIENT_STATE stateAfter;
};

// A failing case names itself.
void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.name; }

// The finger lands on the pad of the resting pick: the widget manager starts the drag of its
// object and calls the object's start callback.
void TakeUpPick(MoneyActions& a) {
    BarnPickButton* pick = a.GetBarnPick();
    ASSERT_NE(nullptr, pick) << "no barn pick";
    ASSERT_NE(nullptr, pick->dragObject) << "the pick holds no pad";
    // Only the start of the drag is imitated. Nothing lets the pad go afterwards unless the case
    // itself drops it or cancels the action.
    pick->dragObject->startCallback(pick->dragObject->objectId);
}

// Messages are compared in their text form. This overload serves those made of an ID alone, such
// as the starts and cancels; the other takes messages that carry a choice.
std::string Wire(unsigned id) { return GameMessage(id).ToText(); }
std::string Wire(const GameMessage& message) { return message.ToText(); }

// Every zoo and barn empty, the owner on turn with three coins.
class MoneyActionsTableBase : public BoardPartsFixture {
protected:
    // The base set-up comes first, and after a fatal failure in it the seats are left alone, as
    // they may not be usable. Three coins pay for the dearest action, the expand, so no case built
    // on this fixture fails for lack of money.
    void SetUp() override {
        BoardPartsFixture::SetUp();
        if (HasFatalFailure()) return;
        for (unsigned short seat = 0; seat < SEATS; ++seat) EmptyZoo(seat);
        Seat(OWNER).coins = 3;
    }
};

class MoneyActionsTable : public MoneyActionsTableBase, public testing::WithParamInterface<ActionCase> {};

// Every action is started from the owner's quiet turn; the messages are what reached the server.
TEST_P(MoneyActionsTable, TheConfirmedChoiceIsSentAndARefusedOneIsNot) {
    const ActionCase& c = GetParam();
    if (c.position) c.position(Data());
    c.choices(*moneyActions, Seat(OWNER));
    // The whole list is compared, so an extra, missing or misplaced message fails the case. A
    // refused choice shows as a start message that stands alone.
    EXPECT_EQ(c.sent, TakeSent());
    EXPECT_EQ(c.stateAfter, client->GetState());
}

using namespace GameMessageID;

// An expand needs no further choice: one message goes out and the client is idle. The other
// actions send a start message and enter a state of their own; a confirmed choice leaves them in
// it, a cancel brings the client back to idle. The texts made by Wire are built together with this
// table, before any test runs, so they cannot depend on a fixture's set-up.
const ActionCase ACTION_CASES[] = {
    {"expand",
     nullptr,
     [](MoneyActions& a, Player& p) { a.StartAction(MONEY_ACTION_EXPAND, &p); },
     {Wire(MoneyActionExpand)},
     CLIENT_STATE_IDLE},

    {"release of the chosen barn pad",
     [](GameData& d) {
         d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
         d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_RELEASE, &p);
         // The camel was added first and is barn item 0, the stall is item 1, so the message has
         // to carry 1.
         EXPECT_TRUE(a.Release_SelectPadFromBarn(1));
         a.Release_Execute();
     },
     {Wire(MoneyActionReleaseStart), Wire(GMMARelease(1))},
     CLIENT_STATE_RELEASE_CHOSEN},
    {"release keeps the first choice while it is asked",
     [](GameData& d) {
         d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
         d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_RELEASE, &p);
         EXPECT_TRUE(a.Release_SelectPadFromBarn(0));
         // The second choice is refused with false and item 0 stays chosen, so the release sends
         // 0. The pad the player is asked about is thus the pad that goes.
         EXPECT_FALSE(a.Release_SelectPadFromBarn(1));
         a.Release_Execute();
     },
     {Wire(MoneyActionReleaseStart), Wire(GMMARelease(0))},
     CLIENT_STATE_RELEASE_CHOSEN},
    {"release with nothing chosen",
     [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2)); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_RELEASE, &p);
         // Without a chosen pad there is nothing to send. The action is not ended by this either:
         // no cancel goes out and the state stays at the release.
         a.Release_Execute();
     },
     {Wire(MoneyActionReleaseStart)},
     CLIENT_STATE_RELEASE_CHOSEN},
    {"release cancelled",
     nullptr,
     [](MoneyActions& a, Player& p) {
         // The action starts even though the barn is empty, and the start message is sent. Whether
         // it has anything to work on is the question of ActionAvailable, which the offer cases
         // below cover.
         a.StartAction(MONEY_ACTION_RELEASE, &p);
         a.Release_Cancel();
     },
     {Wire(MoneyActionReleaseStart), Wire(MoneyActionReleaseCancel)},
     CLIENT_STATE_IDLE},

    {"swap of two enclosures",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
         Animals(*d.GetPlayer(0), 2, 4, ANIMAL_TYPE_ZEBRA);
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.Swap_SelectEnclosure(0);
         a.Swap_SelectEnclosure(2);
         // The message names both enclosures and no species. In a swap with the barn the second
         // enclosure is -1 instead and the species is named.
         a.Swap_Execute();
     },
     {Wire(MoneyActionSwapStart), Wire(GMMASwap(0, 2, false, ANIMAL_TYPE_NONE))},
     CLIENT_STATE_SWAP_CHOSEN},
    {"swap of an enclosure with a barn species",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 0, 2, ANIMAL_TYPE_CAMEL);
         d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE));
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.Swap_SelectEnclosure(0);
         a.Swap_SelectBarn(ANIMAL_TYPE_ZEBRA);
         a.Swap_Execute();
     },
     {Wire(MoneyActionSwapStart), Wire(GMMASwap(0, -1, true, ANIMAL_TYPE_ZEBRA))},
     CLIENT_STATE_SWAP_CHOSEN},
    {"swap of a barn species chosen first",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_CAMEL);
         d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE));
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.Swap_SelectBarn(ANIMAL_TYPE_ZEBRA);
         // The order of the two choices leaves no trace in the message: the enclosure comes first,
         // then -1, then the barn species, just as when the enclosure is chosen first.
         a.Swap_SelectEnclosure(1);
         a.Swap_Execute();
     },
     {Wire(MoneyActionSwapStart), Wire(GMMASwap(1, -1, true, ANIMAL_TYPE_ZEBRA))},
     CLIENT_STATE_SWAP_CHOSEN},
    {"swap of enclosures that cannot exchange",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
         // Three camels and four zebras can change places, three camels and five zebras cannot. A
         // refused pair ends the whole action: a cancel goes out in place of the swap and the
         // client is idle again.
         Animals(*d.GetPlayer(0), 2, 5, ANIMAL_TYPE_ZEBRA);
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.Swap_SelectEnclosure(0);
         a.Swap_SelectEnclosure(2);
         a.Swap_Execute();
     },
     {Wire(MoneyActionSwapStart), Wire(MoneyActionSwapCancel)},
     CLIENT_STATE_IDLE},
    {"swap that no longer holds when it is answered",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
         Animals(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_PANDA);
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.Swap_SelectEnclosure(0);
         a.Swap_SelectEnclosure(1);
         // The pandas disappear between the choice and the answer, so the pair has to be tested
         // again when the swap is executed. With one side empty the cancel is sent, although both
         // choices were valid when they were made.
         for (EnclosureSlot& slot : p.zooData.GetEnclosure(1)->animalSlots) slot.Clear();
         a.Swap_Execute();
     },
     {Wire(MoneyActionSwapStart), Wire(MoneyActionSwapCancel)},
     CLIENT_STATE_IDLE},
    {"swap cancelled",
     nullptr,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.Swap_Cancel();
     },
     {Wire(MoneyActionSwapStart), Wire(MoneyActionSwapCancel)},
     CLIENT_STATE_IDLE},

    {"buy dropped onto a free enclosure",
     [](GameData& d) { d.GetPlayer(SELLER)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE)); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         // The message carries the seller's seat, the barn item, the enclosure and the slot in it.
         // Enclosure 2 is empty, so this drop gives 1, 0, 2, 0.
         a.BarnPickDropped(ENCLOSURE + 2);
     },
     {Wire(MoneyActionBuyStart), Wire(GMMABuy(SELLER, 0, 2, 0))},
     CLIENT_STATE_BUY_CHOSEN},
    {"buy beside its kind takes the next free slot",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 1, 2, ANIMAL_TYPE_CAMEL);
         d.GetPlayer(SELLER)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         // The two camels hold slots 0 and 1, so the bought one goes to slot 2 of enclosure 1.
         a.BarnPickDropped(ENCLOSURE + 1);
     },
     {Wire(MoneyActionBuyStart), Wire(GMMABuy(SELLER, 0, 1, 2))},
     CLIENT_STATE_BUY_CHOSEN},
    {"buy dropped onto another kind",
     [](GameData& d) {
         Animals(*d.GetPlayer(0), 0, 1, ANIMAL_TYPE_PANDA);
         d.GetPlayer(SELLER)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         // The panda in enclosure 0 keeps the camel out. Nothing is sent and the buy stays open,
         // so the pad can still be dropped elsewhere.
         a.BarnPickDropped(ENCLOSURE + 0);
     },
     {Wire(MoneyActionBuyStart)},
     CLIENT_STATE_BUY_CHOSEN},
    {"buy dropped twice",
     [](GameData& d) { d.GetPlayer(SELLER)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE)); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         a.BarnPickDropped(ENCLOSURE + 2);
         // Enclosure 1 would take the camel too, but the first drop has already sent the buy, and
         // the same pad must not be bought twice.
         a.BarnPickDropped(ENCLOSURE + 1);
     },
     {Wire(MoneyActionBuyStart), Wire(GMMABuy(SELLER, 0, 2, 0))},
     CLIENT_STATE_BUY_CHOSEN},
    {"buy of a barn item that is not there",
     nullptr,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         // The seller's barn is empty, so there is no item 0. The drop and the execute after it
         // find no pad and send nothing.
         a.Buy_SelectPadFromBarn(SELLER, 0);
         a.BarnPickDropped(ENCLOSURE + 2);
         a.Buy_Execute();
     },
     {Wire(MoneyActionBuyStart)},
     CLIENT_STATE_BUY_CHOSEN},
    {"buy cancelled",
     nullptr,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_Cancel();
     },
     {Wire(MoneyActionBuyStart), Wire(MoneyActionBuyCancel)},
     CLIENT_STATE_IDLE},

    {"move of a barn animal",
     [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE)); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
         // The message carries barn item 0, enclosure 1 and slot 0. It names no seat, since the
         // pad comes from the owner's own barn.
         a.BarnPickDropped(ENCLOSURE + 1);
     },
     {Wire(MoneyActionMoveStart), Wire(GMMAMove::FromBarn(0, 1, 0))},
     CLIENT_STATE_MOVE_CHOSEN},
    {"move of a barn stall is never picked",
     [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2)); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         // A stall pad in the barn does not get onto a pick, so neither the drop nor the execute
         // has anything to place.
         a.Move_SelectBarn(0);
         a.BarnPickDropped(ENCLOSURE + 1);
         a.Move_Execute();
     },
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN},
    {"move of a stall to a free stall place",
     [](GameData& d) { Stall(*d.GetPlayer(0), 0, 0); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectEnclosure(0);
         // The first chosen enclosure is where the stall stands, the second where it goes, and
         // MarketWithinZoo takes them in that order.
         a.Move_SelectEnclosure(2);
         a.Move_Execute();
     },
     {Wire(MoneyActionMoveStart), Wire(GMMAMove::MarketWithinZoo(0, 2))},
     CLIENT_STATE_MOVE_CHOSEN},
    {"move of a stall onto taken stall places",
     [](GameData& d) {
         Stall(*d.GetPlayer(0), 0, 0);
         // With no stall place free in enclosure 1 the second choice is refused. The move then has
         // a stall but no target, so executing it sends nothing and the action stays open.
         StallsFull(*d.GetPlayer(0), 1);
     },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectEnclosure(0);
         a.Move_SelectEnclosure(1);
         a.Move_Execute();
     },
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN},
    {"move from an enclosure without a stall",
     [](GameData& d) { Stall(*d.GetPlayer(0), 0, 0); },
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         // Enclosure 1 has no stall, so it cannot be the start of a move. Enclosure 2 has none
         // either and does not become the start in its place, so the execute has nothing to send.
         a.Move_SelectEnclosure(1);
         a.Move_SelectEnclosure(2);
         a.Move_Execute();
     },
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN},
    {"move cancelled",
     nullptr,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_Cancel();
     },
     {Wire(MoneyActionMoveStart), Wire(MoneyActionMoveCancel)},
     CLIENT_STATE_IDLE},
};

// A gtest parameter name may hold only letters, digits and underscores, so the row's text goes
// through TestName. The names must also differ from one another, so two rows should not get the
// same text.
INSTANTIATE_TEST_SUITE_P(Choices, MoneyActionsTable, testing::ValuesIn(ACTION_CASES),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// An action is offered only from its price on, and only with something to work on.
struct OfferCase {
    const char* name;
    MONEY_ACTION_TYPE action;
    unsigned short coins;
    Position position;
    bool offered;
};

// A failing case names itself.
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class MoneyActionOffers : public BoardPartsFixture, public testing::WithParamInterface<OfferCase> {};

TEST_P(MoneyActionOffers, AnActionIsOfferedFromItsPriceOnWithSomethingToDo) {
    const OfferCase& c = GetParam();
    // This fixture does not go through MoneyActionsTableBase, so the seats are emptied here and
    // the owner gets the coins of the row instead of three.
    for (unsigned short seat = 0; seat < SEATS; ++seat) EmptyZoo(seat);
    Seat(OWNER).coins = c.coins;
    if (c.position) c.position(Data());
    EXPECT_EQ(c.offered, moneyActions->ActionAvailable(&Seat(OWNER), c.action));
}

// The tables below copy these positions while they are built. Objects at file level are built in
// the order in which they stand, so the positions have to stay above the tables.
const Position TWO_ENCLOSURES_THAT_EXCHANGE = [](GameData& d) {
    Animals(*d.GetPlayer(0), 0, 3, ANIMAL_TYPE_CAMEL);
    Animals(*d.GetPlayer(0), 2, 4, ANIMAL_TYPE_ZEBRA);
};
const Position A_STALL_ONLY = [](GameData& d) { Stall(*d.GetPlayer(0), 0, 0); };
const Position ANOTHER_BARN = [](GameData& d) {
    d.GetPlayer(SELLER)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
};
const Position OWN_BARN_STALL = [](GameData& d) {
    d.GetPlayer(0)->zooData.barn.AddPad(Pad::Marketplace(MARKETPLACE_TYPE_2));
};

// Gives a swap exactly one barn species and one enclosure to exchange it with.
const Position BARN_ZEBRA_AND_TWO_CAMELS = [](GameData& d) {
    Animals(*d.GetPlayer(0), 0, 2, ANIMAL_TYPE_CAMEL);
    d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_FEMALE));
};
// Gives a move both of its kinds at once, a barn animal and a stall in enclosure 0, so the cases
// can show that choosing one puts out the field of the other.
const Position BARN_CAMEL_AND_A_STALL = [](GameData& d) {
    d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
    Stall(*d.GetPlayer(0), 0, 0);
};
// The panda occupies enclosure 0, so a camel from the seller's barn fits only into enclosures 1
// and 2.
const Position A_PANDA_AND_ANOTHER_BARN = [](GameData& d) {
    Animals(*d.GetPlayer(0), 0, 1, ANIMAL_TYPE_PANDA);
    d.GetPlayer(SELLER)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE));
};

// Each price is tried at its limit and one coin below it: 3 and 2 for the expand, 2 and 1 for the
// buy and the release, 1 and 0 for the swap and the move. The remaining rows have coins enough but
// nothing to do: the extra enclosure is open already, only the own barn holds a pad, or the barn
// is empty.
const OfferCase OFFER_CASES[] = {
    {"expand for 3 coins", MONEY_ACTION_EXPAND, 3, nullptr, true},
    {"expand for 2 coins", MONEY_ACTION_EXPAND, 2, nullptr, false},
    {"expand once bought", MONEY_ACTION_EXPAND, 3,
     [](GameData& d) { d.GetPlayer(0)->zooData.GetEnclosure(3)->SetActive(true); }, false},
    {"swap for 1 coin", MONEY_ACTION_SWAP, 1, TWO_ENCLOSURES_THAT_EXCHANGE, true},
    {"swap for no coin", MONEY_ACTION_SWAP, 0, TWO_ENCLOSURES_THAT_EXCHANGE, false},
    {"move of a stall for 1 coin", MONEY_ACTION_MOVE, 1, A_STALL_ONLY, true},
    {"move of a stall for no coin", MONEY_ACTION_MOVE, 0, A_STALL_ONLY, false},
    {"buy for 2 coins", MONEY_ACTION_BUY, 2, ANOTHER_BARN, true},
    {"buy for 1 coin", MONEY_ACTION_BUY, 1, ANOTHER_BARN, false},
    {"buy from the own barn only", MONEY_ACTION_BUY, 2,
     [](GameData& d) { d.GetPlayer(0)->zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE)); },
     false},
    {"release for 2 coins", MONEY_ACTION_RELEASE, 2, OWN_BARN_STALL, true},
    {"release for 1 coin", MONEY_ACTION_RELEASE, 1, OWN_BARN_STALL, false},
    {"nothing to work on", MONEY_ACTION_RELEASE, 2, nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Prices, MoneyActionOffers, testing::ValuesIn(OFFER_CASES),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// The fields on the board that a running action offers after each choice.
struct FieldsCase {
    const char* name;
    Position position;
    Choices choices;
    // The lit fields in one string: the barn first, then E for an enclosure and S for a stall
    // field with its number, or "nothing" when none is lit. The order matters, as the strings are
    // compared whole.
    std::string lit;
};

// A failing case names itself.
void PrintTo(const FieldsCase& c, std::ostream* out) { *out << c.name; }

class MoneyActionFields : public MoneyActionsTableBase, public testing::WithParamInterface<FieldsCase> {};

TEST_P(MoneyActionFields, TheFieldsFollowTheChoices) {
    const FieldsCase& c = GetParam();
    if (c.position) c.position(Data());
    c.choices(*moneyActions, Seat(OWNER));
    EXPECT_EQ(c.lit, LitFields());
}

const FieldsCase FIELDS_CASES[] = {
    {"swap: the enclosures that can exchange", TWO_ENCLOSURES_THAT_EXCHANGE,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         // Lights the fields for the row. The next row leaves the refresh out, so there the choice
         // itself has to bring the fields up to date.
         a.UpdateFields();
     },
     "E0 E2"},
    {"swap: the partner of the chosen enclosure", TWO_ENCLOSURES_THAT_EXCHANGE,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         // The chosen enclosure stays lit beside its partner, so the fields are the same two as
         // before the choice.
         a.Swap_SelectEnclosure(0);
     },
     "E0 E2"},
    {"swap: an enclosure and a barn species", BARN_ZEBRA_AND_TWO_CAMELS,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.UpdateFields();
     },
     "barn E0"},
    {"swap cancelled", TWO_ENCLOSURES_THAT_EXCHANGE,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         a.UpdateFields();
         // The fields were lit before, so the cancel has something to put out, and no refresh
         // follows that could do it instead.
         a.Swap_Cancel();
     },
     "nothing"},
    {"move: a barn animal and a stall", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) { a.StartAction(MONEY_ACTION_MOVE, &p); }, "barn S0"},
    {"move: the barn animal picked, the barn and the stalls go and no enclosure lights", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         // The chosen animal now lies on the pick. The enclosures wait until it is taken up, but
         // the barn and stall fields go out at once, so a second thing to move cannot be chosen
         // beside it.
         a.Move_SelectBarn(0);
     },
     "nothing"},
    {"move: the board's refresh while the pick rests lights nothing", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
         a.UpdateFields();
     },
     "nothing"},
    {"move: the pick taken up lights the enclosures that take it", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
         // Enclosures 0, 1 and 2 hold no animals and take the camel; the stall in enclosure 0 is
         // no hindrance. E3 is missing because the extra enclosure has not been opened.
         TakeUpPick(a);
     },
     "E0 E1 E2"},
    {"move: the pick let go over no field keeps them lit", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
         TakeUpPick(a);
         // Letting go over no field brings no call to BarnPickDropped, so this refresh must still
         // treat the pad as taken up.
         a.UpdateFields();
     },
     "E0 E1 E2"},
    {"move: the stall chosen", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         // The barn field goes out once a stall is chosen. The stall's own field S0 stays lit
         // together with the free places S1 and S2.
         a.Move_SelectEnclosure(0);
     },
     "S0 S1 S2"},
    {"move: the barn animal dropped", BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
         TakeUpPick(a);
         // An accepted drop ends the choice, so the enclosures go out without a refresh.
         a.BarnPickDropped(ENCLOSURE + 1);
     },
     "nothing"},
    {"buy: the pad picked lights no enclosure", A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         a.UpdateFields();
     },
     "nothing"},
    {"buy: the pick taken up lights the enclosures that take the camel", A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         TakeUpPick(a);
     },
     "E1 E2"},
    {"buy: the pick dropped where the camel does not fit keeps them lit", A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         TakeUpPick(a);
         // The panda's enclosure refuses the camel. The pad is still to be placed, so the refresh
         // afterwards has to find the two fitting enclosures lit.
         a.BarnPickDropped(ENCLOSURE + 0);
         a.UpdateFields();
     },
     "E1 E2"},
    {"buy: the pick taken up and the buy cancelled", A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         TakeUpPick(a);
         a.Buy_Cancel();
         // The pick was taken up when the buy ended. The refresh checks that nothing of it is left
         // that could light the enclosures again.
         a.UpdateFields();
     },
     "nothing"},
    {"buy: the pad dropped", A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         TakeUpPick(a);
         a.BarnPickDropped(ENCLOSURE + 1);
     },
     "nothing"},
    {"release", OWN_BARN_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_RELEASE, &p);
         // A release is chosen from the barn panel, so even a refresh lights no field on the board
         // for it.
         a.UpdateFields();
     },
     "nothing"},
};

INSTANTIATE_TEST_SUITE_P(Fields, MoneyActionFields, testing::ValuesIn(FIELDS_CASES),
                         [](const testing::TestParamInfo<FieldsCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

// A press on one of the board's fields while an action runs: a swap chooses its enclosures and a
// move its stalls by presses, but the barn pick's pad is placed only by a drop, so a press on an
// enclosure field during a buy or a move is left to the rest of the board.
struct PressCase {
    const char* name;
    Position position;
    Choices choices;
    unsigned field;
    // What ButtonPress returns: true when the action has used the press, false when it leaves the
    // press to others.
    bool taken;
    std::vector<std::string> sent;
    CLIENT_STATE stateAfter;
    std::string litAfter;
};

// A failing case names itself.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class MoneyActionFieldPresses : public MoneyActionsTableBase, public testing::WithParamInterface<PressCase> {};

TEST_P(MoneyActionFieldPresses, OnlyTheSwapAndTheStallMoveTakeAPressOnAField) {
    const PressCase& c = GetParam();
    if (c.position) c.position(Data());
    c.choices(*moneyActions, Seat(OWNER));
    // Messages, state and fields are read after the press, so a press that is not taken must leave
    // them as the choices left them.
    EXPECT_EQ(c.taken, moneyActions->ButtonPress(c.field));
    EXPECT_FALSE(fieldTaps->Begin(c.field)) << "the fields are the action's, no tap of a truck pad";
    EXPECT_EQ(c.sent, TakeSent());
    EXPECT_EQ(c.stateAfter, client->GetState());
    EXPECT_EQ(c.litAfter, LitFields());
}

// The rows cover both answers. Enclosure fields are not taken during a buy or a move, lit or not.
// A press on stall field 0 has the same effect as Move_SelectEnclosure(0) in the table above: the
// barn goes out and S0, S1 and S2 are lit. The barn field is taken too, but opening the panel
// chooses nothing yet, so the barn and S0 stay lit.
const PressCase PRESS_CASES[] = {
    {"buy: a lit enclosure field pressed places nothing",
     A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         a.Buy_SelectPadFromBarn(SELLER, 0);
         // The pad is taken up and enclosure 1 would accept it in a drop, so the row shows that a
         // lit field alone does not make a press count.
         TakeUpPick(a);
     },
     ENCLOSURE + 1,
     false,
     {Wire(MoneyActionBuyStart)},
     CLIENT_STATE_BUY_CHOSEN,
     "E1 E2"},
    {"buy: an enclosure field pressed while the pick rests",
     A_PANDA_AND_ANOTHER_BARN,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_BUY, &p);
         // Enclosure 2 is free but not lit while the pad rests, and the press must not light it
         // either.
         a.Buy_SelectPadFromBarn(SELLER, 0);
     },
     ENCLOSURE + 2,
     false,
     {Wire(MoneyActionBuyStart)},
     CLIENT_STATE_BUY_CHOSEN,
     "nothing"},
    {"move: a lit enclosure field pressed places nothing",
     BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
         TakeUpPick(a);
     },
     ENCLOSURE + 1,
     false,
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN,
     "E0 E1 E2"},
    {"move: an enclosure field pressed while the pick rests",
     BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_MOVE, &p);
         a.Move_SelectBarn(0);
     },
     ENCLOSURE + 2,
     false,
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN,
     "nothing"},
    {"swap: a press chooses an enclosure",
     TWO_ENCLOSURES_THAT_EXCHANGE,
     [](MoneyActions& a, Player& p) {
         a.StartAction(MONEY_ACTION_SWAP, &p);
         // The press that follows chooses only the first of two enclosures, so no swap is sent
         // yet, and E0 stays lit with its partner E2.
         a.UpdateFields();
     },
     ENCLOSURE + 0,
     true,
     {Wire(MoneyActionSwapStart)},
     CLIENT_STATE_SWAP_CHOSEN,
     "E0 E2"},
    {"move: a press chooses the stall to move",
     BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) { a.StartAction(MONEY_ACTION_MOVE, &p); },
     BoardLayout::ID_STALL_FIELD_FIRST + 0,
     true,
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN,
     "S0 S1 S2"},
    {"move: the barn field is taken and opens the barn panel",
     BARN_CAMEL_AND_A_STALL,
     [](MoneyActions& a, Player& p) { a.StartAction(MONEY_ACTION_MOVE, &p); },
     BoardLayout::ID_BARN_FIELD,
     true,
     {Wire(MoneyActionMoveStart)},
     CLIENT_STATE_MOVE_CHOSEN,
     "barn S0"},
};

INSTANTIATE_TEST_SUITE_P(Presses, MoneyActionFieldPresses, testing::ValuesIn(PRESS_CASES),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return boardparts::TestName(info.param.name);
                         });

}  // namespace

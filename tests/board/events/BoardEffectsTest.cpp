/*
 * Hands rule messages to the board's client and checks which animations they leave behind, with
 * what texts, delays and durations. A test starts a match, waits for the owner's turn, lays out a
 * zoo, barn or truck by hand and then calls Apply, which collects the events that the message
 * added. Added picks out those of one type and DelayOf tells how long they still have to wait.
 * Most checks run before the next frame, because the events belong to the event manager and their
 * delays shrink as the clock runs; the tests that follow a timeline step the frames themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/events/BoardEffects.h"
#include "rules/GMChildBorn.h"
#include "rules/GMChildPlaced.h"
#include "rules/GMFactory.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "rules/GMTruckSlotPlaced.h"
#include "board/match/GameClient.h"
#include "rules/GameMessageID.h"
#include "InGameFixture.h"
#include "audio/KEOSoundPlayer.h"
#include "core/KEOTimer.h"
#include "scene/ResHelperFuctions.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "board/events/UIEventAnimalInEnclosure.h"
#include "board/events/UIEventBabyToBarn.h"
#include "board/events/UIEventBarnInfo.h"
#include "board/events/UIEventEndOfTurn.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "board/events/UIEventHearts.h"
#include "scene/UIEventMoneyChange.h"
#include "scene/UIEventRemoveMoney.h"
#include "board/zoo/ZooPager.h"
#include "board/zoo/ZooSlotPlace.h"

namespace {

// The seat on turn in these tests. StartMatch(2) adds two computer seats, so seat 2 can serve as
// the seller further down.
const unsigned short OWNER = 0;

// Takes all animals and stalls out of the enclosures and puts a new barn in place of the old one.
// Coins and an enclosure's coinsGiven mark stay as they are, so a case that depends on them sets
// them itself.
void EmptyZoo(Player& player) {
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        Enclosure* enclosure = player.zooData.GetEnclosure(e);
        for (EnclosureSlot& slot : enclosure->animalSlots) slot.Clear();
        for (EnclosureSlot& slot : enclosure->marketplaceSlots) slot.Clear();
    }
    player.zooData.barn = Barn();
}

// Writes one animal per gender into the slots from 0 upwards. Slots beyond the list keep what they
// held, so EmptyZoo comes first, and the list must not be longer than the enclosure's slots, as
// nothing checks it here. ANIMAL_GENDER_NONE stands for a young animal.
void Fill(Player& player, int enclosure, const std::vector<ANIMAL_GENDER>& genders, ANIMAL_TYPE species) {
    Enclosure* target = player.zooData.GetEnclosure(enclosure);
    for (size_t i = 0; i < genders.size(); ++i) target->animalSlots[i].SetUp(Pad::Animal(species, genders[i]), nullptr);
}

// The text of a console line written through the logger, without its "[source] LEVEL" prefix.
std::string WithoutLogPrefix(const std::string& line) {
    if (line.empty() || line[0] != '[') return line;
    const size_t source = line.find("] ");
    if (source == std::string::npos) return line;
    // Skips the level and the blanks behind it: in "[board] INFO player 0" the source ends at 6,
    // the level starts at 8, the next blank is at 12 and the text begins at 13. A line with
    // nothing after its level gives an empty string.
    const size_t text = line.find_first_not_of(' ', line.find(' ', source + 2));
    return text == std::string::npos ? std::string() : line.substr(text);
}

// The messages of a match applied by the board's client at the owner's turn, and the animations
// they leave in the event manager.
class BoardEffectsTest : public InGameFixture {
protected:
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT in a helper leaves only
    // the helper and the test would go on without a settled turn.
    void StartAtOwnersTurn() {
        ASSERT_NO_FATAL_FAILURE(StartMatch(2));
        // The owner does not act: the match waits at the owner's turn.
        for (int i = 0; i < 20000 && !OwnersTurnSettled(); ++i) harness->StepFrames(1);
        ASSERT_TRUE(OwnersTurnSettled()) << "the owner's turn never came";
    }
    GameData& Data() { return *TheBoard()->GetGameData(); }
    Player& Seat(unsigned short seat) { return *Data().GetPlayer(seat); }

    // Applies the message as the client does with a broadcast; the events it adds are kept.
    void Apply(GameMessage* message) {
        // Takes over the message and deletes it, so it must come from new or the factory. New
        // events are told from old ones by their IDs, which relies on later events getting higher
        // numbers: with a newest ID of 41, whatever has 42 or more was added by this message.
        added.clear();
        int newest = 0;
        for (QUIEvent* e : Events()->GetEvents()) newest = std::max(newest, e->GetID());
        TheBoard()->GetGameClient()->HandleMsg(message);
        delete message;
        for (QUIEvent* e : Events()->GetEvents()) {
            if (e->GetID() > newest) added.push_back(e);
        }
    }
    // Looks only at events that stood in the manager's list after Apply. An event chained behind
    // another one isn't found here and has to be reached through GetNextEvent.
    template <typename Event>
    std::vector<Event*> Added() const {
        std::vector<Event*> found;
        for (QUIEvent* e : added) {
            if (auto* wanted = dynamic_cast<Event*>(e)) found.push_back(wanted);
        }
        return found;
    }
    // How long after now the event starts: 0 for a running one.
    int DelayOf(QUIEvent* e) const {
        for (QUIEvent* running : Events()->GetEvents()) {
            if (running == e && e->GetStartTime() > 0)
                return e->GetStartTime() - static_cast<int>(SceneHost::SharedGameClock());
        }
        return 0;
    }

    // Borrowed pointers: the event manager owns the events and may drop them once frames run. Each
    // Apply starts the list anew.
    std::vector<QUIEvent*> added;
};

// An event carries at most three coins, which is just enough for the dearest action in the table,
// the expansion.
int CoinsOnTheWay(const UIEventRemoveMoney& e) {
    int coins = 0;
    for (int i = 0; i < 3; ++i) coins += e.GetCoin(i) ? 1 : 0;
    return coins;
}

// The message is a function and not a pointer, because Apply deletes what it gets and each case
// needs a new one. The arrange step runs after the zoo has been emptied and the coins set.
struct PaymentCase {
    const char* name;
    unsigned short coins;
    std::function<void(Player&)> arrange;
    std::function<GameMessage*()> message;
    int price;
};

// The price of every money action leaves the card of the player on turn, one coin for each coin
// paid, counted down from what the player held.
TEST_F(BoardEffectsTest, EachMoneyActionsPriceLeavesThePlayersCardAsCoins) {
    // The coins differ from case to case and cover the price each time: the expansion leaves 4 - 3
    // = 1, and the move from the barn spends the last coin.
    const std::vector<PaymentCase> cases = {
        {"expand", 4, [](Player&) {}, [] { return GMFactory::CreateGameMessage(GameMessageID::MoneyActionExpand); }, 3},
        {"swap of two enclosures", 2,
         [](Player& p) {
             Fill(p, 0, {ANIMAL_GENDER_MALE}, ANIMAL_TYPE_CAMEL);
             Fill(p, 1, {ANIMAL_GENDER_MALE}, ANIMAL_TYPE_PANDA);
         },
         [] { return new GMMASwap(0, 1, false, ANIMAL_TYPE_NONE); }, 1},
        {"release", 3, [](Player& p) { p.zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE)); },
         [] {
             auto* release = new GMMARelease();
             release->barnItemID = 0;
             return release;
         },
         2},
        {"move from the barn", 1,
         [](Player& p) { p.zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE)); },
         [] {
             auto* move = new GMMAMove();
             move->moveFromBarn = true;
             move->barnItemID = 0;
             move->destEncID = 1;
             move->destSlotID = 0;
             return move;
         },
         1},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        Seat(OWNER).coins = c.coins;
        c.arrange(Seat(OWNER));
        Apply(c.message());
        // Checked first, because an action the rules turned down would make the missing payment
        // look like a fault of the animation.
        ASSERT_EQ(c.coins - c.price, Seat(OWNER).coins) << "the action was not applied";
        const std::vector<UIEventRemoveMoney*> payments = Added<UIEventRemoveMoney>();
        ASSERT_EQ(1u, payments.size());
        // The text starts at the count held before paying: the expansion shows "4x" and sends
        // three coins, although the player's data already says 1.
        EXPECT_EQ(std::to_string(c.coins) + "x", payments[0]->GetCountText());
        EXPECT_EQ(c.price, CoinsOnTheWay(*payments[0]));
        EXPECT_EQ(0, DelayOf(payments[0]));
    }
}

TEST_F(BoardEffectsTest, ABuyPaysTheBankThenTheSellerOnceTheBanksCoinHasGone) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    EmptyZoo(Seat(OWNER));
    EmptyZoo(Seat(2));
    Seat(OWNER).coins = 3;
    Seat(2).coins = 1;
    Seat(2).zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_LEOPARD, ANIMAL_GENDER_FEMALE));
    // The owner pays two coins in all, one to the bank and one to the seller, and so goes from 3
    // to 1.
    Apply(new GMMABuy(2, 0, 1, 0));
    ASSERT_EQ(1, Seat(OWNER).coins);
    const std::vector<UIEventRemoveMoney*> toBank = Added<UIEventRemoveMoney>();
    ASSERT_EQ(1u, toBank.size());
    EXPECT_EQ("3x", toBank[0]->GetCountText());
    EXPECT_EQ(1, CoinsOnTheWay(*toBank[0]));
    // The seller's payment hangs on the bank's event as its successor, so it can't start before
    // that one is over.
    auto* toSeller = dynamic_cast<UIEventMoneyChange*>(toBank[0]->GetNextEvent());
    ASSERT_NE(nullptr, toSeller) << "the seller's coin waits for the bank's";
    // The payer's count has already dropped by the bank's coin, from 3 to 2; the receiver still
    // shows the 1 held before the new coin arrives.
    EXPECT_EQ("2x", toSeller->GetPayerText());
    EXPECT_EQ("1x", toSeller->GetReceiverText());
    EXPECT_TRUE(Added<UIEventMoneyChange>().empty()) << "it must not run at the same time";
    EXPECT_EQ(1u, Added<UIEventAnimalInEnclosure>().size()) << "the bought animal arrives in a puff";
}

// The barn's pads before the placement, the pad that is added, and the deduction text expected
// before and after it.
struct BarnCase {
    const char* name;
    std::vector<Pad> barn;
    Pad pad;
    std::string before;
    std::string after;
};

// A pad put into the barn shows the barn's deduction as it was, blinks, and then shows it with
// the pad: a species or stall kind new to the barn costs two points more.
TEST_F(BoardEffectsTest, APadInTheBarnShowsTheDeductionBeforeAndAfterIt) {
    const Pad camel = Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_MALE);
    const Pad stall = Pad::Marketplace(MARKETPLACE_TYPE_2);
    // An empty barn reads "0", without a minus sign. Kinds count, not pads: a camel and a stall
    // make "- 4", while a second camel of the other gender or a second stall of the same type adds
    // nothing.
    const std::vector<BarnCase> cases = {
        {"first pad", {}, camel, "0", "- 2"},
        {"species already there", {camel}, Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_FEMALE), "- 2", "- 2"},
        {"new stall kind", {camel}, stall, "- 2", "- 4"},
        {"stall kind already there", {camel, stall}, stall, "- 4", "- 4"},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const BarnCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        for (const Pad& held : c.barn) Seat(OWNER).zooData.barn.AddPad(held);
        // The message names a slot of the truck but not the truck itself, so the selected truck
        // has to be set beforehand.
        Data().selectedTruck = 0;
        Truck* truck = Data().GetTruck(0);
        // Pads from the match or from the case before would otherwise still lie on the truck.
        truck->RemoveAllPads();
        truck->AddPad(c.pad, 1);
        // The 1 is the truck slot the pad was just put on, and the enclosure -1 means the barn.
        Apply(new GMTruckSlotPlaced(1, -1, 0));
        ASSERT_EQ(c.barn.size() + 1, Seat(OWNER).zooData.barn.GetPadCount());
        const std::vector<UIEventBarnInfo*> deduction = Added<UIEventBarnInfo>();
        ASSERT_EQ(1u, deduction.size());
        UIEventBarnInfo* shown = deduction[0];
        EXPECT_EQ(c.before, shown->GetText());
        const std::vector<UIEventEndOfTurn*> pauses = Added<UIEventEndOfTurn>();
        ASSERT_EQ(1u, pauses.size()) << "each placement holds the next turn back";
        EXPECT_EQ(BoardEffects::PLACEMENT_PAUSE_MS, pauses[0]->GetDuration());
        // Frames run from here on, so the collected pointers are given up. Only the deduction is
        // followed further, and it lives longer than the loop below runs.
        added.clear();
        // Run its own timeline (it lives 2600 ms): the change comes at 1500 ms.
        const unsigned start = SceneHost::SharedGameClock();
        // The limit lies 100 ms behind the expected change. If the change comes later, the loop
        // ends anyway and the old text fails the check.
        while (SceneHost::SharedGameClock() - start < 1600 && shown->GetPhase() != UIEventBarnInfo::PHASE_CHANGED)
            harness->StepFrames(1);
        EXPECT_EQ(c.after, shown->GetText());
    }
}

// The parents of a birth send up hearts. The young animal, once its place comes back, appears in
// its slot after the hearts; without room it waits over its parents' enclosure and then flies to
// the barn.
TEST_F(BoardEffectsTest, AYoungAnimalAppearsInItsSlotOrFliesToTheBarnAfterTheHearts) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    {
        SCOPED_TRACE("birth");
        EmptyZoo(Seat(OWNER));
        Fill(Seat(OWNER), 1, {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE}, ANIMAL_TYPE_PANDA);
        Apply(new GMChildBorn(1));
        // One event for each parent.
        EXPECT_EQ(2u, Added<UIEventHearts>().size());
    }
    {
        SCOPED_TRACE("no room");
        EmptyZoo(Seat(OWNER));
        // Four animals fill enclosure 0, so the young animal is sent with enclosure -1.
        Fill(Seat(OWNER), 0, {ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE},
             ANIMAL_TYPE_CAMEL);
        Apply(new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL), -1, 0));
        // The rules' data has the young animal in the barn at once; only the picture of its flight
        // is late.
        ASSERT_EQ(1, Seat(OWNER).zooData.barn.GetPadCount());
        const std::vector<UIEventBabyToBarn*> flights = Added<UIEventBabyToBarn>();
        ASSERT_EQ(1u, flights.size());
        EXPECT_EQ(BoardEffects::YOUNG_TO_BARN_DELAY_MS, DelayOf(flights[0]));
        ASSERT_NE(nullptr, flights[0]->GetSprite()) << "the young animal waits over the enclosure";
        TKEOPoint<int> third(0, 0);
        // Slots count from 0, so index 2 is the third place of enclosure 0. The expected point
        // comes from the board's own layout function and not from fixed pixels.
        ASSERT_TRUE(ZooSlotPlace(&Data(), 0, 2, &third));
        EXPECT_EQ(third.x, flights[0]->GetSprite()->GetPosX());
        EXPECT_EQ(third.y, flights[0]->GetSprite()->GetPosY());
        EXPECT_TRUE(Added<UIEventAnimalInEnclosure>().empty());
        EXPECT_TRUE(Added<UIEventBarnInfo>().empty()) << "a young animal is no placement into the barn";
    }
    {
        SCOPED_TRACE("a free slot");
        EmptyZoo(Seat(OWNER));
        Fill(Seat(OWNER), 1, {ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE}, ANIMAL_TYPE_PANDA);
        // The two animals stand in slots 0 and 1 and the young one goes to slot 3, so slot 2 stays
        // empty and the enclosure counts three animals.
        Apply(new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_PANDA), 1, 3));
        EXPECT_EQ(0, Seat(OWNER).zooData.barn.GetPadCount());
        EXPECT_EQ(3, Seat(OWNER).zooData.GetEnclosure(1)->GetAnimalCount());
        EXPECT_TRUE(Added<UIEventBabyToBarn>().empty());
        const std::vector<UIEventAnimalInEnclosure*> clouds = Added<UIEventAnimalInEnclosure>();
        ASSERT_EQ(1u, clouds.size());
        EXPECT_EQ(BoardEffects::YOUNG_ARRIVES_AFTER_MS, DelayOf(clouds[0]));
        std::vector<int> pauses;
        for (UIEventEndOfTurn* pause : Added<UIEventEndOfTurn>()) pauses.push_back(pause->GetDuration());
        // The order in which the two pauses are added doesn't matter. Sorting makes the lists
        // comparable, and the expected one must then be in rising order too.
        std::sort(pauses.begin(), pauses.end());
        EXPECT_EQ((std::vector<int>{BoardEffects::PLACEMENT_PAUSE_MS, BoardEffects::BIRTH_PAUSE_MS}), pauses);
    }
}

// A young animal without room waits over the enclosure it was born in, also when an enclosure
// before it is full of the same species.
TEST_F(BoardEffectsTest, AYoungAnimalWithoutRoomWaitsOverTheEnclosureItWasBornIn) {
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    EmptyZoo(Seat(OWNER));
    // Enclosure 0 holds the same species and is full as well, so a search by species alone would
    // stop here and put the young animal over the wrong place.
    Fill(Seat(OWNER), 0, {ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE},
         ANIMAL_TYPE_CAMEL);
    Fill(Seat(OWNER), 2,
         {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE,
          ANIMAL_GENDER_NONE},
         ANIMAL_TYPE_CAMEL);
    // The birth has to be applied first: the placement that follows carries only -1, so this
    // message is the one that names enclosure 2.
    Apply(new GMChildBorn(2));
    Apply(new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_CAMEL), -1, 0));
    const std::vector<UIEventBabyToBarn*> flights = Added<UIEventBabyToBarn>();
    ASSERT_EQ(1u, flights.size());
    ASSERT_NE(nullptr, flights[0]->GetSprite());
    TKEOPoint<int> third(0, 0);
    ASSERT_TRUE(ZooSlotPlace(&Data(), 2, 2, &third));
    EXPECT_EQ(third.x, flights[0]->GetSprite()->GetPosX());
    EXPECT_EQ(third.y, flights[0]->GetSprite()->GetPosY());
}

// A pair that came in from the barn by a swap breeds only once the newcomers have flown in: its
// young animal's arrival waits 2000 ms longer, in a free slot as on its way to the barn. The next
// birth is not held back.
TEST_F(BoardEffectsTest, AYoungAnimalOfABarnSwapWaitsUntilTheNewcomersHaveFlownIn) {
    const int wait = GameClient::SWAP_BIRTH_DELAY_MS;
    struct Case {
        const char* name;
        short enclosure;
        unsigned short youngSlot;
        std::vector<ANIMAL_GENDER> barn;
    };
    // Two zebras leave room in enclosure 1, where the young one gets slot 2. Four zebras fill
    // enclosure 0, so there the young one must go to the barn and its slot number has no bearing
    // on the checks.
    const std::vector<Case> cases = {
        {"a free slot", 1, 2, {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE}},
        {"no room", 0, 0, {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE}},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        // One coin pays for the swap.
        Seat(OWNER).coins = 1;
        // A single camel is what the zebras from the barn change places with.
        Fill(Seat(OWNER), c.enclosure, {ANIMAL_GENDER_NONE}, ANIMAL_TYPE_CAMEL);
        for (ANIMAL_GENDER gender : c.barn) Seat(OWNER).zooData.barn.AddPad(Pad::Animal(ANIMAL_TYPE_ZEBRA, gender));
        Apply(new GMMASwap(c.enclosure, -1, true, ANIMAL_TYPE_ZEBRA));
        // Makes sure that the swap took place and all the zebras moved in, since otherwise the
        // birth below wouldn't be one of a barn swap.
        ASSERT_EQ(static_cast<int>(c.barn.size()), Seat(OWNER).zooData.GetEnclosure(c.enclosure)->GetAnimalCount());
        Apply(new GMChildBorn(c.enclosure));
        // The parents' hearts wait with the birth.
        const std::vector<UIEventHearts*> hearts = Added<UIEventHearts>();
        ASSERT_EQ(2u, hearts.size());
        for (UIEventHearts* heart : hearts) EXPECT_EQ(wait, DelayOf(heart));
        const bool room = c.barn.size() < 4;
        // The same test on the barn's size decides the enclosure here and the expected events
        // below: two zebras give the enclosure itself, four give -1.
        Apply(new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_ZEBRA), room ? c.enclosure : -1, c.youngSlot));
        if (room) {
            const std::vector<UIEventAnimalInEnclosure*> clouds = Added<UIEventAnimalInEnclosure>();
            ASSERT_EQ(1u, clouds.size());
            EXPECT_EQ(BoardEffects::YOUNG_ARRIVES_AFTER_MS + wait, DelayOf(clouds[0]));
            std::vector<int> pauses;
            for (UIEventEndOfTurn* pause : Added<UIEventEndOfTurn>()) pauses.push_back(pause->GetDuration());
            // Other pauses may have been added too, so the longer birth pause is looked for among
            // them instead of comparing the whole list.
            EXPECT_NE(pauses.end(), std::find(pauses.begin(), pauses.end(), BoardEffects::BIRTH_PAUSE_MS + wait));
        } else {
            const std::vector<UIEventBabyToBarn*> flights = Added<UIEventBabyToBarn>();
            ASSERT_EQ(1u, flights.size());
            EXPECT_EQ(BoardEffects::YOUNG_TO_BARN_DELAY_MS + wait, DelayOf(flights[0]));
        }
        // A later birth in the same zoo is shown at its usual pace.
        EmptyZoo(Seat(OWNER));
        // No frame runs between the two births, so an extra wait that the client had kept for more
        // than one birth would show up here.
        Fill(Seat(OWNER), 1, {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE}, ANIMAL_TYPE_PANDA);
        Apply(new GMChildBorn(1));
        for (UIEventHearts* heart : Added<UIEventHearts>()) EXPECT_EQ(0, DelayOf(heart));
        Apply(new GMChildPlaced(ZooRules::MakeYoung(ANIMAL_TYPE_PANDA), 1, 3));
        const std::vector<UIEventAnimalInEnclosure*> later = Added<UIEventAnimalInEnclosure>();
        ASSERT_EQ(1u, later.size());
        EXPECT_EQ(BoardEffects::YOUNG_ARRIVES_AFTER_MS, DelayOf(later[0]));
    }
}

// The young animal's cry sounds once, 1550 ms after its birth, as it arrives in its slot; it does
// not sound when its sprite is made, nor for a young animal that goes to the barn.
TEST_F(BoardEffectsTest, AYoungAnimalCriesOnce1550MsAfterItsBirthAndNotOnItsWayToTheBarn) {
    // The cries are the expected moments, counted from the birth; an empty list means that the
    // young animal stays silent.
    struct Case {
        const char* name;
        int enclosure;
        std::vector<ANIMAL_GENDER> zoo;
        bool intoTheBarn;
        std::vector<unsigned> cries;
    };
    const std::vector<Case> cases = {
        {"a free slot", 1, {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE}, false, {BoardEffects::YOUNG_CRIES_AFTER_MS}},
        {"a full enclosure",
         0,
         {ANIMAL_GENDER_MALE, ANIMAL_GENDER_FEMALE, ANIMAL_GENDER_NONE, ANIMAL_GENDER_NONE},
         true,
         {}},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    KEOSoundPlayer* player = App()->GetSoundPlayer();
    ASSERT_NE(nullptr, player);
    std::vector<unsigned> heard;
    unsigned birth = 0;
    // The listener hears of every sound that starts and keeps only the cry. It measures from
    // birth, which each case sets anew, and holds references to this test's locals.
    player->SetStartListener([&](const std::string& id) {
        if (id == "SFX_33_Baby") heard.push_back(KEOTimerGetMillis() - birth);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        Fill(Seat(OWNER), c.enclosure, c.zoo, ANIMAL_TYPE_KANGAROO);
        // The reference stays good for the whole case, and the loop below reads the growing animal
        // count through it.
        const Enclosure& parents = *Seat(OWNER).zooData.GetEnclosure(c.enclosure);
        const int animals = parents.GetAnimalCount();
        heard.clear();
        // Stamped before the message is applied, so a cry during Apply itself would be measured as
        // well.
        birth = KEOTimerGetMillis();
        // Only the birth is applied by hand here. The placement comes through the running match,
        // which is why this test steps frames.
        Apply(new GMChildBorn(static_cast<short>(c.enclosure)));
        // The young animal's place comes back from the server a frame or two later.
        unsigned placedAt = 0;
        // Runs on well past the 1550 ms, so a second cry would be heard too and the count of cries
        // would no longer match.
        while (KEOTimerGetMillis() - birth < 3000) {
            harness->StepFrames(1);
            const bool placed =
                c.intoTheBarn ? Seat(OWNER).zooData.barn.GetPadCount() == 1 : parents.GetAnimalCount() == animals + 1;
            // Zero stands for "not placed yet", so this branch runs once, in the first frame that
            // shows the young animal in its place.
            if (placed && placedAt == 0) {
                placedAt = KEOTimerGetMillis() - birth;
                EXPECT_TRUE(heard.empty()) << "no cry as the young animal's sprite is made";
            }
        }
        ASSERT_NE(0u, placedAt) << "the young animal was never placed";
        EXPECT_LT(placedAt, BoardEffects::YOUNG_CRIES_AFTER_MS);
        ASSERT_EQ(c.cries.size(), heard.size());
        // The cry starts with the first frame at or after its moment.
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_GE(heard[i], c.cries[i]);
            // Frames come in steps, so the cry can't be expected to the millisecond; up to 40 ms
            // late is accepted, but nothing early.
            EXPECT_LT(heard[i], c.cries[i] + 40);
        }
    }
    // The listener refers to heard and birth, which end with this test, while the player belongs
    // to the application.
    player->SetStartListener(nullptr);
}

// The lines a placement writes on the console through the logger: its start, the figure made for
// an animal, and its end once the figure stands on the page.
TEST_F(BoardEffectsTest, APlacementWritesItsStartTheNewFigureAndItsEndOnTheConsole) {
    struct Case {
        const char* name;
        Pad pad;
        short enclosure;
        short slot;
        std::vector<std::string> lines;
    };
    Pad zebra = Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_MALE);
    Pad stall = Pad::Marketplace(MARKETPLACE_TYPE_3);
    // The descriptions come from the same helper the program offers, so the test fixes the frame
    // of each line and not the wording for a pad.
    const std::string z = GetPadDescription(zebra);
    const std::string st = GetPadDescription(stall);
    const std::vector<Case> cases = {
        {"an animal into an enclosure",
         zebra,
         1,
         2,
         {"player 0 encl: 1 " + z, "done creating sprite for " + z + " in slot 2", "finished: player 0 encl: 1 " + z}},
        {"a stall", stall, 0, 0, {"player 0 encl: 0 " + st, "finished: player 0 encl: 0 " + st}},
        {"an animal into the barn", zebra, -1, 0, {"player 0 encl: -1 " + z, "finished: player 0 encl: -1 " + z}},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        // Brings the page in line with the emptied zoo. This happens before the capture starts, so
        // whatever it may print stays out of the compared lines.
        TheBoard()->GetZooPager().SyncPage(OWNER);
        Data().selectedTruck = 0;
        Truck* truck = Data().GetTruck(0);
        truck->RemoveAllPads();
        truck->AddPad(c.pad, 1);
        // The capture spans Apply alone, and all three lines have to appear within it, without a
        // frame being run.
        testing::internal::CaptureStdout();
        Apply(new GMTruckSlotPlaced(1, c.enclosure, c.slot));
        std::istringstream out(testing::internal::GetCapturedStdout());
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);) {
            line = WithoutLogPrefix(line);
            // Other console lines are passed over. The start "cant create" is on the list although
            // no case expects it, so that such a line would break the comparison.
            for (const char* start : {"player ", "done creating sprite", "finished: ", "cant create"}) {
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the line begins with the text.
                if (line.rfind(start, 0) == 0) lines.push_back(line);
            }
        }
        EXPECT_EQ(c.lines, lines);
    }
}

// An enclosure filled for the first time shows its panel with the bonus flying to the card, also
// the enclosure of six that pays nothing; one short of full shows the panel alone.
TEST_F(BoardEffectsTest, AnEnclosureFilledForTheFirstTimeSendsItsBonusEvenOfNoCoins) {
    // The flag for the coin flight and the coins paid are kept apart, because a filled enclosure
    // can send a flight that brings nothing.
    struct Case {
        const char* name;
        int enclosure;
        int animalsBefore;
        bool coinFlight;
        int coinsPaid;
    };
    const std::vector<Case> cases = {
        {"the enclosure of six filled", 2, 5, true, 0},
        {"the enclosure of five filled", 1, 4, true, 2},
        {"the enclosure of six one short", 2, 4, false, 0},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        Seat(OWNER).coins = 1;
        Enclosure* target = Seat(OWNER).zooData.GetEnclosure(c.enclosure);
        // EmptyZoo leaves this mark alone, and two of the cases use enclosure 2, so without the
        // reset the later one would start with the mark of the earlier one.
        target->coinsGiven = false;
        Fill(Seat(OWNER), c.enclosure, std::vector<ANIMAL_GENDER>(c.animalsBefore, ANIMAL_GENDER_NONE),
             ANIMAL_TYPE_CAMEL);
        Data().selectedTruck = 0;
        Truck* truck = Data().GetTruck(0);
        truck->RemoveAllPads();
        truck->AddPad(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_NONE), 0);
        // The animals before fill slots 0 to animalsBefore - 1, so the new one goes to the slot of
        // that number: with five in the enclosure it is slot 5, the sixth and last.
        Apply(new GMTruckSlotPlaced(0, static_cast<short>(c.enclosure), static_cast<short>(c.animalsBefore)));
        ASSERT_EQ(c.animalsBefore + 1, target->GetAnimalCount()) << "the animal was not placed";
        const std::vector<UIEventEnclosureUpdate*> panels = Added<UIEventEnclosureUpdate>();
        ASSERT_EQ(1u, panels.size());
        EXPECT_EQ(c.coinFlight, panels[0]->HasCoinFlight());
        // Filling the enclosure of five turns the one coin into 1 + 2 = 3; the enclosure of six
        // leaves it at 1, full or not.
        EXPECT_EQ(1 + c.coinsPaid, Seat(OWNER).coins);
    }
}

// The hearts rise over the first male and the first female, in the order of their slots.
TEST_F(BoardEffectsTest, TheParentsHeartsRiseInTheOrderOfTheirSlots) {
    // The numbers in hearts are slots, listed in the order in which the events are expected.
    struct Case {
        const char* name;
        std::vector<ANIMAL_GENDER> zoo;
        std::vector<short> hearts;
    };
    const ANIMAL_GENDER M = ANIMAL_GENDER_MALE;
    const ANIMAL_GENDER F = ANIMAL_GENDER_FEMALE;
    const ANIMAL_GENDER N = ANIMAL_GENDER_NONE;
    // In the second case slot 0 holds a young animal, the first female is in slot 1 and the only
    // male in slot 3. The female in slot 2 comes second of her kind and gets no hearts, which
    // gives 1 and 3.
    const std::vector<Case> cases = {
        {"a female before a male", {F, M}, {0, 1}},
        {"a young animal, two females and a male", {N, F, F, M}, {1, 3}},
        {"a male before a female", {M, N, F}, {0, 2}},
    };
    ASSERT_NO_FATAL_FAILURE(StartAtOwnersTurn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyZoo(Seat(OWNER));
        Fill(Seat(OWNER), 1, c.zoo, ANIMAL_TYPE_ZEBRA);
        Apply(new GMChildBorn(1));
        const std::vector<UIEventHearts*> hearts = Added<UIEventHearts>();
        ASSERT_EQ(c.hearts.size(), hearts.size());
        for (size_t i = 0; i < hearts.size(); ++i) {
            TKEOPoint<int> place(0, 0);
            // The expected slot is turned into a point on the page, since the event knows only
            // where its hearts start and not which slot they belong to.
            ASSERT_TRUE(ZooSlotPlace(&Data(), 1, c.hearts[i], &place));
            EXPECT_EQ(place.x, hearts[i]->GetOrigin().x) << "hearts " << i;
            EXPECT_EQ(place.y, hearts[i]->GetOrigin().y) << "hearts " << i;
        }
    }
}

}  // namespace

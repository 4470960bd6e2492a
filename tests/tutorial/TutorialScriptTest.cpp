// The scripted steps against the manager and a stand-in for the board: what each step shows,
// sends and allows at every beat of the tutorial game, and the barn explanation.

#include <map>
#include <sstream>

#include "rules/Deck.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessage.h"
#include "rules/GameMessageID.h"
#include "resources/KEOMessages.h"
#include "rules/Player.h"
#include "rules/QGameSetup.h"
#include "rules/TGMData.h"
#include "tutorial/TutorialBarn.h"
#include "tutorial/TutorialBigButtonPress.h"
#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialConditionDropPad.h"
#include "tutorial/TutorialConditionNextPlayer.h"
#include "tutorial/TutorialConditionPadOnTruck.h"
#include "tutorial/TutorialConditionSelectTruck.h"
#include "tutorial/TutorialDropPad.h"
#include "TutorialFixture.h"
#include "tutorial/TutorialMarketplace.h"
#include "tutorial/TutorialMatch.h"
#include "tutorial/TutorialMoneyActionExtend.h"
#include "scene/UIEventDisplayText.h"
#include "scene/UIEventManager.h"

namespace {

// The profile, with every save noted and a copy of what it wrote.
class RecordingSetup : public QGameSetup {
public:
    // The copy is taken before the base class saves, so `saved` holds the properties as they stood
    // at the call. A change made later shows up in it only after another save.
    bool Save() override {
        ++saves;
        saved = GetProperties();
        return QGameSetup::Save();
    }
    int saves = 0;
    KEOProperties saved;
};

// The board as the steps see it: a deck, the board's game data, and a log of the messages the
// scripted seats sent, as "28:1", "2", "4:0", "6:1", "8:0>1.0", "9".
class StandInMatch : public TutorialMatch {
public:
    // Three seats, and forty camels, a species none of the tests expects, so a pad put in by a
    // step can't be mistaken for one that was already in the deck.
    StandInMatch() {
        data.playerCount = 3;
        data.players.resize(3);
        for (int i = 0; i < 40; ++i) deck.PushBack(Pad::Animal(ANIMAL_TYPE_CAMEL, ANIMAL_GENDER_NONE));
    }
    GameData* GetGameData() override { return &data; }
    Deck* GetServerDeck() override { return &deck; }
    void SetTutorialPadsAside() override { ++padsSetAside; }
    // Takes ownership of the message, so the line is built first and the delete comes last. With
    // ID 8, truckSlotID 0, destEncID 1 and destSlotID 0 the line reads "8:0>1.0".
    void SendAsScriptedSeat(GameMessage* message) override {
        std::ostringstream line;
        line << message->GetID();
        // TGMData<short> and TGMData<unsigned short> are unrelated types, so each needs its own
        // cast. A message that matches none of the three casts is logged by its ID alone.
        if (auto* seat = dynamic_cast<TGMData<short>*>(message)) line << ":" << seat->value;
        if (auto* truck = dynamic_cast<TGMData<unsigned short>*>(message)) line << ":" << truck->value;
        if (auto* placed = dynamic_cast<GMTruckSlotPlaced*>(message))
            line << ":" << placed->truckSlotID << ">" << placed->destEncID << "." << placed->destSlotID;
        sent.push_back(line.str());
        delete message;
    }
    void SendAsScriptedSeat(unsigned messageId) override { sent.push_back(std::to_string(messageId)); }
    // One unforced view turns forcedViews false for good, so a single check at the end of a test
    // covers the whole run.
    void ViewZoo(unsigned short seat, bool force) override {
        views.push_back(seat);
        forcedViews = forcedViews && force;
    }
    void UpdateGameUI() override {}
    void LetOwnerDraw() override { ++ownerDraws; }
    // Flights, unloads, overlays and holds take their ids from one counter, so no two share an id
    // and the first is 1. That leaves -1 free to mean "none yet" in keptOverlay and released.
    int ShowCardFlight(unsigned short) override { return ++animations; }
    int ShowTruckUnload(unsigned short, short, unsigned short) override { return ++animations; }
    int ShowKeptVisitorOverlay(unsigned short, short) override { return keptOverlay = ++animations; }
    void ReleaseVisitorOverlay(int id) override { released = id; }
    // No time passes here: the length is logged, and a callback waits in pendingEnds until a
    // "timer" beat runs it. A hold without a callback appears in `holds` only, so the two lists
    // can differ in length.
    int HoldMatch(int ms, QUIEvent::EndedCallback ended) override {
        holds.push_back(ms);
        if (ended) pendingEnds.push_back(ended);
        return ++animations;
    }

    GameData data;
    Deck deck;
    int padsSetAside = 0;
    int ownerDraws = 0;
    int animations = 0;
    int keptOverlay = -1;
    int released = -1;
    bool forcedViews = true;
    std::vector<std::string> sent;
    std::vector<unsigned short> views;
    std::vector<int> holds;
    std::vector<QUIEvent::EndedCallback> pendingEnds;
};

// One beat of the script: what happens, then what the player must see and what the step sent.
struct Beat {
    // "continue", "draw", "coin", "expand", "truck T" (a pad onto truck T), "seat S", "take T",
    // "drop E animal|stall|any", "wait MS", "timer" (the step's next timed wait ends).
    std::string happens;
    // The box's key while it is on screen, "" for a hidden box.
    std::string box;
    // The one floating hint's key, "" for none.
    std::string floating;
    // Compared in full and in order with what was logged during this beat alone; an empty list
    // asserts that nothing was sent.
    std::vector<std::string> sent;
    // Gates asserted afterwards: "draw", "coin", "expand-only", "select T", "load T", "animal E",
    // "stall E", each prefixed with "+" (open) or "-" (closed).
    std::vector<std::string> gates;
};

// Plays scripts against the manager and host of the base fixture. Play takes the beats in order,
// Happen turns a beat's words into a wait, a callback or a condition built by Report, and
// ShownBoxKey, FloatingKey and GateOpen read back what the player would see and may do.
class TutorialScriptTest : public TutorialFixture {
protected:
    // The base fixture goes first because the lines after it already use its host and manager. The
    // event manager must be in the host before a step starts, since the floating hints are looked
    // up there.
    void SetUp() override {
        TutorialFixture::SetUp();
        events.reset(new UIEventManager(*host));
        host->events = events.get();
        host->setup = &setup;
        manager->SetMatch(&match);
        // The seats start as human and the tutorial as due, the reverse of what the tutorial game
        // must leave in the profile, so the tests can tell that the steps changed them.
        setup.SetPlayerState(1, PLAYERSTATE_HUMAN);
        setup.SetPlayerState(2, PLAYERSTATE_HUMAN);
        setup.SetRunTutorial(true);
    }
    // Undoes SetUp from the outside in: the manager lets go of the match and its steps while the
    // event manager still exists, and the host drops its pointer before the event manager is
    // destroyed.
    void TearDown() override {
        manager->SetMatch(nullptr);
        manager->ClearAll();
        host->events = nullptr;
        events.reset();
        TutorialFixture::TearDown();
    }

    // Splits the beat into a word, a number and a kind. Parts that are absent stay 0 and empty, so
    // "continue" parses as well as "drop 1 stall". The caller gets a new object, and Happen hands
    // it to ConditionHappened without deleting it.
    TutorialCondition* Report(const std::string& happens) {
        std::istringstream words(happens);
        std::string what, kind;
        int value = 0;
        words >> what >> value >> kind;
        if (what == "continue") return new TutorialConditionButtonPress(64);
        if (what == "draw") return new TutorialConditionButtonPress(1);
        if (what == "coin") return new TutorialConditionButtonPress(3);
        if (what == "expand") return new TutorialConditionButtonPress(59);
        if (what == "truck") return new TutorialConditionPadOnTruck(value);
        if (what == "seat") return new TutorialConditionNextPlayer(value);
        if (what == "take") return new TutorialConditionSelectTruck(value);
        if (what == "drop") {
            // A kind other than "animal" or "stall", such as the "any" of "drop -1 any", gives
            // PAD_TYPE_NONE.
            const PAD_TYPE pad = kind == "animal"  ? PAD_TYPE_ANIMAL
                                 : kind == "stall" ? PAD_TYPE_MARKETPLACE
                                                   : PAD_TYPE_NONE;
            return new TutorialConditionDropPad(value, pad);
        }
        // An unknown word ends here, and Happen turns the null into a failed assertion that prints
        // the beat.
        return nullptr;
    }

    // Waits and timers are handled before Report, which doesn't know them. A failed assertion
    // leaves only this method, so Play still goes on to check the beat and the ones after it.
    void Happen(const std::string& happens) {
        if (happens.rfind("wait", 0) == 0) {
            // The number starts at character 5, after "wait ". One millisecond is added so that a
            // wait of exactly that length is over however its end is compared: "wait 2500"
            // advances by 2501.
            Advance(static_cast<unsigned>(std::stoi(happens.substr(5))) + 1);
        } else if (happens == "timer") {
            ASSERT_FALSE(match.pendingEnds.empty());
            // The callback is copied out and removed before it runs, because it may start another
            // hold. That would append to pendingEnds and could move the very element being called.
            QUIEvent::EndedCallback ended = match.pendingEnds.front();
            match.pendingEnds.erase(match.pendingEnds.begin());
            ended(0);
        } else {
            TutorialCondition* condition = Report(happens);
            ASSERT_NE(nullptr, condition) << happens;
            manager->ConditionHappened(condition);
        }
        // Conditions and elapsed time take effect on screen only through a frame and an event
        // update, so both run before Play looks at the box and the hint.
        Frame();
        events->UpdateUIEvents();
    }

    // A box that was never made and one that is hidden both give "", so a beat with an empty box
    // accepts either.
    std::string ShownBoxKey() const {
        TutorialBoxWidget* box = manager->GetTutorialBox();
        if (!box || !box->IsShown()) return "";
        return KeyOf(box->GetBoxText());
    }
    // Tries the event ids 1 to 499 and keeps the text events among them; other events and unused
    // ids fail the cast. A second text event fails the test. A run that reached id 500 would need
    // a higher limit, or its hint would go unseen.
    std::string FloatingKey() {
        std::string key;
        for (int id = 1; id < 500; ++id) {
            if (auto* text = dynamic_cast<UIEventDisplayText*>(events->GetEvent(id))) {
                EXPECT_EQ("", key) << "one floating hint at a time";
                key = KeyOf(text->GetText());
            }
        }
        return key;
    }
    // The texts are looked up as they are shown; without message files each is its own key.
    static std::string KeyOf(const std::string& text) { return text; }

    // Takes the gate without its sign: "select 2" asks about truck 2, while "draw" has no number
    // and ignores the value. Animal and stall gates keep the sign of the number because the
    // scripts also ask about -1.
    bool GateOpen(const std::string& gate) const {
        std::istringstream words(gate);
        std::string name;
        int value = 0;
        words >> name >> value;
        if (name == "draw") return manager->IsAllowedBigButton();
        if (name == "coin") return manager->IsAllowedMoneyAction();
        if (name == "expand-only") return manager->IsAllowedExpandOnly();
        if (name == "select") return manager->IsAllowedTruckSelect(static_cast<unsigned>(value));
        if (name == "load") return manager->IsAllowedTruckDrop(static_cast<unsigned>(value));
        if (name == "animal") return manager->IsAllowedAnimalPlacement(value);
        if (name == "stall") return manager->IsAllowedMarketPlacement(value);
        // Without this failure a misspelt gate with a "-" would pass unnoticed, because the false
        // returned below is just what such a gate expects.
        ADD_FAILURE() << "no gate " << gate;
        return false;
    }

    // State carries over from beat to beat and from one Play call to the next, so a beat can't be
    // moved or dropped without changing those after it.
    void Play(const std::vector<Beat>& beats) {
        for (const Beat& beat : beats) {
            SCOPED_TRACE(beat.happens);
            // Remembers the length of the log, so only the lines added by this beat are compared.
            // If 7 were logged before and 10 after, the last three must equal the beat's list.
            const size_t before = match.sent.size();
            Happen(beat.happens);
            EXPECT_EQ(beat.box, ShownBoxKey());
            EXPECT_EQ(beat.floating, FloatingKey());
            EXPECT_EQ(beat.sent, std::vector<std::string>(match.sent.begin() + before, match.sent.end()));
            // Only a leading "+" expects an open gate; any other first character expects a closed
            // one. Gates the beat doesn't list go unchecked.
            for (const std::string& gate : beat.gates) EXPECT_EQ(gate[0] == '+', GateOpen(gate.substr(1))) << gate;
        }
    }

    std::unique_ptr<UIEventManager> events;
    RecordingSetup setup;
    StandInMatch match;
};

TEST_F(TutorialScriptTest, TheRiggedDeckDrawsInItsOrderAndEveryPadIsWhole) {
    const unsigned short dealt = match.deck.Size();
    manager->StartTutorialGame();
    EXPECT_EQ(1, match.padsSetAside);
    ASSERT_EQ(dealt + 12u, match.deck.Size()) << "the eight pads set aside leave through the board, not here";
    const Pad male = Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE);
    const Pad female = Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_FEMALE);
    const Pad stall = Pad::Marketplace(MARKETPLACE_TYPE_1);
    // In drawing order: coins come at draws 2 and 11, the one stall at draw 5, and the last
    // elephant has no gender.
    const std::vector<Pad> expected = {
        male,   Pad::Coin(), female, female, stall,       female,
        female, female,      female, female, Pad::Coin(), Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_NONE)};
    for (size_t draw = 0; draw < expected.size(); ++draw) {
        const Pad pad = match.deck.GetPads()[draw];
        EXPECT_EQ(expected[draw], pad) << "draw " << draw + 1;
        // No field is left over from the pad before: a stall has no species, an animal no stall.
        if (pad.IsMarketplace()) {
            EXPECT_EQ(ANIMAL_TYPE_NONE, pad.animalType) << "draw " << draw + 1;
        } else {
            EXPECT_EQ(MARKETPLACE_TYPE_NONE, pad.marketplaceType) << "draw " << draw + 1;
        }
    }
    // Later matches have computer opponents, saved at once in case this one is left.
    ASSERT_EQ(1, setup.saves);
    // Read from the copy made by the save, not from the live profile, which shows that the new
    // states were set before the save and not after it.
    EXPECT_EQ("2", setup.saved.GetValue("PlayerState_1"));
    EXPECT_EQ("2", setup.saved.GetValue("PlayerState_2"));
    EXPECT_EQ(1, match.ownerDraws);
}

TEST_F(TutorialScriptTest, TheTutorialGameShowsSendsAndAllowsWhatEachBeatNeeds) {
    manager->StartTutorialGame();
    ASSERT_EQ(TUTORIAL_TYPE_ID_BIG_BUTTON, manager->GetActiveTutorial()->GetID());
    EXPECT_EQ("Tutorial.1", ShownBoxKey());
    const std::vector<std::string> none;
    // Beats that repeat the box or hint of the one before mostly report something the step isn't
    // waiting for, or only part of what it needs. "take 1" leaves Tutorial.8 up because truck 0 is
    // the one to take, and "take 0" then clears it.
    Play({
        // The big button: two pages, then the draw button is the only way on.
        {"draw", "Tutorial.1", "", none, {"+draw", "-coin"}},
        {"continue", "Tutorial.2", "", none, {}},
        {"continue", "Tutorial.3", "", none, {}},
        // A pad onto a truck; the script plays seats 1 and 2 onto truck 0.
        {"draw", "Tutorial.4", "", none, {"+load 0", "-load 1", "-load 2", "-coin"}},
        {"truck 0", "Tutorial.4", "", none, {}},
        {"continue", "", "Tutorial.5", none, {"+load 0", "-load 2"}},
        {"seat 1", "", "Tutorial.5", none, {}},
        {"truck 0", "", "Tutorial.6", {"28:1", "2", "4:0", "28:2", "2", "4:0", "28:0"}, {"+load 1", "+load 2"}},
        {"truck 0", "", "Tutorial.6", none, {}},
        {"seat 1", "", "Tutorial.6", none, {}},
        {"seat 2", "", "Tutorial.6", none, {}},
        {"seat 0", "Tutorial.7", "", none, {"-draw", "-select 0", "-select 1"}},
        // Taking a truck: only truck 0, and the coin page a moment later.
        {"continue", "", "Tutorial.8", none, {"-draw", "-coin", "+select 0", "-select 1", "-load 0", "-animal 0"}},
        {"take 1", "", "Tutorial.8", none, {}},
        {"take 0", "", "", none, {}},
        {"wait 2500", "Tutorial.9", "", none, {}},
        {"continue", "Tutorial.10", "", none, {"-stall 0", "-animal -1", "+animal 0", "-animal 1", "+select 0"}},
        // Placing animals: the young, the visitor points, then whole turns of seats 1 and 2.
        {"drop 0 animal", "Tutorial.10", "", none, {}},
        {"continue", "", "Tutorial.13", none, {}},
        {"drop 1 animal", "", "Tutorial.13", none, {}},
        {"drop 0 animal", "", "Tutorial.16", none, {}},
        {"drop 0 animal", "", "", none, {}},
        {"timer", "", "", none, {}},
        {"wait 1000", "Tutorial.11", "", none, {}},
        {"continue", "Tutorial.14", "", none, {}},
        {"continue", "", "", none, {}},
        {"timer", "Tutorial.12", "", none, {}},
        {"continue", "Tutorial.15", "", none, {}},
        {"continue",
         "",
         "Tutorial.6",
         {"28:1", "2", "4:1", "28:2", "2", "4:2", "28:1", "6:1", "8:0>1.0", "9", "28:2", "6:2", "8:0>2.0", "9", "28:0"},
         {}},
        {"seat 2", "", "Tutorial.6", none, {}},
        {"seat 1", "", "Tutorial.6", none, {}},
        {"seat 2", "", "Tutorial.6", none, {}},
        {"seat 1", "", "Tutorial.6", none, {}},
        {"seat 2", "", "Tutorial.6", none, {}},
        // The extra enclosure: three coins, the coin button, then only the expand row.
        {"seat 0", "Tutorial.17", "", {"28:0"}, {"-draw", "+coin", "-expand-only"}},
        {"seat 0", "Tutorial.17", "", none, {}},
        {"coin", "", "Tutorial.18", none, {"+expand-only"}},
        {"expand", "", "", none, {}},
        {"wait 4000", "Tutorial.19", "", none, {}},
        {"continue", "", "Tutorial.6", {"28:1"}, {}},
        {"seat 1", "", "Tutorial.6", {"2", "4:1", "28:2"}, {}},
        {"seat 2", "", "Tutorial.6", {"2", "4:1", "28:0"}, {}},
        // Market stalls: a flamingo onto truck 2, two scripted pads onto it, then three placements.
        {"seat 0", "", "Tutorial.20", none, {"+draw", "-coin", "-select 2", "-load 2", "-expand-only"}},
        {"draw", "", "Tutorial.21", none, {"-load 0", "+load 2"}},
        {"truck 0", "", "Tutorial.21", none, {}},
        {"truck 2", "", "Tutorial.22", {"28:1", "2", "4:2", "28:2", "2", "4:2", "28:0"}, {}},
        {"truck 2", "", "Tutorial.22", none, {}},
        {"seat 1", "", "", none, {}},
        {"seat 2", "", "", none, {}},
        {"seat 0", "", "Tutorial.23", none, {"-draw", "-coin", "+select 2", "-select 0"}},
        {"take 2", "", "Tutorial.24", none, {"+animal 0", "-animal 1", "-stall 1", "-animal -1", "-stall -1"}},
        {"drop 1 stall", "", "Tutorial.24", none, {}},
        {"drop 0 animal", "", "", none, {"-animal 0", "+stall 1", "-animal 1"}},
        {"wait 5000", "Tutorial.25", "", none, {}},
        {"continue", "", "Tutorial.28", none, {}},
        {"drop 1 animal", "", "Tutorial.28", none, {}},
        {"drop 1 stall", "", "Tutorial.26", none, {"+animal 1", "-stall 1", "-animal 0"}},
        {"drop 1 animal", "", "", none, {"-animal 1", "-stall 1", "-draw"}},
        {"wait 3500", "Tutorial.27", "", none, {}},
        {"continue", "Tutorial.29", "", none, {}},
        {"continue", "Tutorial.30", "", none, {}},
        {"continue", "Tutorial.31", "", none, {}},
        {"continue", "Tutorial.32", "", none, {}},
    });
    // Checked while the closing page is still open, so the flags must already be in the file if
    // the player leaves without pressing on.
    EXPECT_FALSE(setup.GetAskTutorial());
    EXPECT_FALSE(setup.GetRunTutorial());
    EXPECT_EQ("false", setup.saved.GetValue("RunTutorial")) << "saved with the closing page";
    EXPECT_EQ("false", setup.saved.GetValue("AskTutorial"));
    EXPECT_FALSE(host->quitRaised);

    // Played separately so that the checks above fall between the last page opening and closing.
    // With no step left the permissions are open again; expand-only is a restriction on the coin
    // action, not a permission, so here it must be false.
    Play({{"continue", "", "", {}, {"+draw", "+coin", "+select 0", "+load 2", "+animal -1", "-expand-only"}}});
    EXPECT_TRUE(host->quitRaised) << "the last page ends the game";
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_EQ(0u, manager->GetQueuedCount());
    EXPECT_TRUE(match.forcedViews) << "the script's views are all forced";
    // The whole run holds the match three times. The waits of 1000, 3500 and 4000 in the script
    // aren't among them, so they run on the clock that Advance moves.
    EXPECT_EQ(std::vector<int>({TutorialMatch::FOREVER, 2500, 5000}), match.holds);
}

TEST_F(TutorialScriptTest, TheExtraEnclosureStepPaysOnlyTheBoardsCopyAndRigsZebraThenKangaroo) {
    // Starts on the wrong seat and with 3 coins, so that the switch to seat 0 and the three coins
    // paid, making 6, can both be seen.
    match.data.currentPlayer = 2;
    match.data.players[0].coins = 3;
    // The step is queued by itself, without the tutorial game, so the pads at the front of the
    // deck can only be its own or the camels.
    manager->AddTutorial(new TutorialMoneyActionExtend(*manager));
    manager->ActivateNextTutorial();
    EXPECT_EQ(0, match.data.currentPlayer);
    EXPECT_EQ(6, match.data.players[0].coins);
    EXPECT_EQ(Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE), match.deck.GetPads()[0]);
    EXPECT_EQ(Pad::Animal(ANIMAL_TYPE_KANGAROO, ANIMAL_GENDER_NONE), match.deck.GetPads()[1]);
    EXPECT_EQ(std::vector<unsigned short>{0}, match.views);
}

// The barn explanation comes once per device, never while another step runs, and nothing can be
// placed until its three pages are read.
TEST_F(TutorialScriptTest, TheBarnIsExplainedOnceAndHoldsEveryPlacementMeanwhile) {
    ASSERT_TRUE(manager->StartBarnExplanationIfDue(&setup));
    EXPECT_FALSE(manager->StartBarnExplanationIfDue(&setup)) << "one at a time";
    // The running step still counts as queued, so a refused second request leaves the count at 1.
    EXPECT_EQ(1u, manager->GetQueuedCount());
    EXPECT_EQ("Tutorial.40", ShownBoxKey());
    const std::vector<std::string> none;
    const std::vector<std::string> closed = {"-animal -1", "-stall -1", "-animal 0", "-stall 3"};
    Play({
        {"drop -1 any", "Tutorial.40", "", none, closed},
        {"continue", "Tutorial.41", "", none, closed},
        {"continue", "Tutorial.43", "", none, closed},
    });
    // The third page is on screen but not yet confirmed, so the explanation doesn't count as seen
    // until the next "continue".
    EXPECT_FALSE(setup.GetHasSeenBarnTutorial());
    Play({{"continue", "", "", none, {"+animal -1", "+stall -1", "+animal 0"}}});
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_TRUE(setup.GetHasSeenBarnTutorial());
    EXPECT_EQ(0, setup.saves) << "the flag goes to the file with the profile's next save";
    // The refusal above came from the step that was running; none runs now, so this one rests on
    // the flag in the profile.
    EXPECT_FALSE(manager->StartBarnExplanationIfDue(&setup)) << "seen on this device";
}

// The profile hasn't seen the barn explanation yet, so the refusal must come from the running
// game, whose first step has to stay active.
TEST_F(TutorialScriptTest, NoBarnExplanationDuringTheTutorialGame) {
    manager->StartTutorialGame();
    EXPECT_FALSE(manager->StartBarnExplanationIfDue(&setup));
    EXPECT_EQ(TUTORIAL_TYPE_ID_BIG_BUTTON, manager->GetActiveTutorial()->GetID());
}

// The event manager may end the step's timed waits after the match has gone; they then find
// no manager and do nothing.
TEST_F(TutorialScriptTest, TheTimedWaitsOfThePlacingStepDoNothingOnceTheMatchIsGone) {
    // Only the host's pointer is cleared. The manager itself lives on, so the last check can still
    // ask it whether a box was made.
    host->gates = nullptr;
    TutorialDropPad::BabyWaitEnded(*host);
    TutorialDropPad::PointsWaitEnded(*host);
    EXPECT_EQ(nullptr, manager->GetTutorialBox()) << "no box was made for a match that is gone";
}

}  // namespace

/*
 * Plays the tutorial game through the running application, in English and in German, by tapping
 * widgets and screen points and then reading the board, client, server and saved profile. The
 * fixture switches the language through the environment before the application is launched and
 * restores it afterwards. Both tests enter through the setup screen's question and go page by
 * page: WaitFor polls until a text, step or client state appears, then the test acts and checks
 * the outcome. Each polling round also samples the draw button's figure, so pileRises can be
 * checked at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/controls/BigButton.h"
#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "board/controls/CoinButton.h"
#include "menus/DialogConfirm.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "rules/GameServer.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "board/trucks/MarketSelectionButton.h"
#include "menus/MenuGameSetup.h"
#include "board/controls/MenuInGame.h"
#include "board/controls/PlayerCard.h"
#include "board/controls/PlayerDisplay.h"
#include "board/zoo/ZooPager.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "SetupTestApp.h"
#include "rules/Truck.h"
#include "board/trucks/TruckButton.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMarketplace.h"
#include "tutorial/TutorialMoneyActionExtend.h"
#include "scene/UIEventDisplayText.h"
#include "scene/UIEventManager.h"

namespace {

// The screen point tapped for the draw button. It is a fixed position, not read from the layout,
// so moving the button means changing these two numbers as well.
const int DRAW_X = 445;
const int DRAW_Y = 284;
// The default limit of WaitFor, counted in harness time: at 16 ms a round it allows 1875 rounds
// before the last check.
const unsigned STEP_WAIT_MS = 30000;

// The variables that conventionally choose a program's message language. SetUp clears them all so
// that the machine's own settings cannot compete with the test parameter.
const char* const LANGUAGE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The whole tutorial game through the real application, played with taps alone from the setup
// screen's tutorial question to the fresh main menu, in the language given.
class TutorialGameTest : public SetupTestApp, public testing::WithParamInterface<std::string> {
protected:
    // The language has to be in place before the test body calls LaunchToMainMenu, so it is set
    // here and not in the tests.
    void SetUp() override {
        SetupTestApp::SetUp();
        for (const char* name : LANGUAGE_VARIABLES) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, because the pointer from getenv may not outlive
            // that call. An unset variable is stored as an empty string, and the flag in had tells
            // it from one that was set but empty.
            saved.emplace_back(name, value ? value : "");
            had.push_back(value != nullptr);
            unsetenv(name);
        }
        // LANGUAGE is one of the variables saved above, so TearDown also undoes this setting.
        setenv("LANGUAGE", GetParam().c_str(), 1);
    }
    // The application side is torn down first, while the test's language still holds; after that
    // each variable gets its old value back or is unset again.
    void TearDown() override {
        SetupTestApp::TearDown();
        for (size_t i = 0; i < saved.size(); ++i) {
            if (had[i])
                setenv(saved[i].first.c_str(), saved[i].second.c_str(), 1);
            else
                unsetenv(saved[i].first.c_str());
        }
    }

    // A text on screen is the language's own, never a key that the text files lack.
    static void ExpectWorded(const std::string& text, const char* key) {
        // Two nets: a lookup that returns the key itself fails here, and a text with a key inside
        // it, such as "See Tutorial.5", fails on the next line.
        EXPECT_NE(key, text);
        EXPECT_EQ(std::string::npos, text.find("Tutorial.")) << text;
    }

    Board* TheBoard() const { return App()->GetBoard(); }
    TutorialManager* Tutor() const { return App()->GetTutorialManager(); }
    // Null while there is no board, so it can be asked between matches; the result still has to be
    // checked there.
    GameData* Data() const { return TheBoard() ? TheBoard()->GetGameData() : nullptr; }
    // Unlike Data(), this needs a board: call it only when TheBoard() is known to be non-null, as
    // NotePile does by testing the board first.
    BoardLayout* Layout() const { return TheBoard()->GetLayout(); }

    // Gives 0 when there is no manager or no running step, so wait conditions can ask it before
    // the match exists and after it has gone.
    int ActiveStep() const {
        TutorialManager* tutor = Tutor();
        return tutor && tutor->GetActiveTutorial() ? tutor->GetActiveTutorial()->GetID() : 0;
    }

    // Checks the condition before letting time pass, so one that already holds returns at once.
    // Every round samples the pile first, which is how the pile watch covers the game without the
    // tests calling it.
    bool WaitFor(const std::function<bool()>& done, unsigned ms = STEP_WAIT_MS) {
        for (unsigned waited = 0; waited < ms; waited += 16) {
            NotePile();
            if (done()) return true;
            harness->Wait(16);
        }
        // A last look, since the condition may have come true during the final 16 ms wait.
        return done();
    }

    // The figure on the draw button, watched all through the game: the pile only ever shrinks.
    void NotePile() {
        // Without a board or button nothing is sampled and shownPile keeps its last figure, even
        // across a return to the main menu.
        if (!TheBoard() || !Layout() || !Layout()->bigButton) return;
        const int figure = Layout()->bigButton->GetPadsLeft();
        // A rise is noted rather than asserted, so the game plays on and the end of the test can
        // list them all. Going from 40 to 41 stores "40 -> 41"; an equal or smaller figure stores
        // nothing.
        if (shownPile >= 0 && figure > shownPile)
            pileRises.push_back(std::to_string(shownPile) + " -> " + std::to_string(figure));
        // The new figure becomes the reference even after a rise, so a single jump is listed once
        // and not again on each later round.
        shownPile = figure;
    }
    // -1 means that no figure has been seen yet, so the first sample cannot count as a rise.
    int shownPile = -1;
    std::vector<std::string> pileRises;

    // Null when no tutorial manager exists; the two queries below rely on that to answer false
    // instead of failing.
    TutorialBoxWidget* Box() const { return Tutor() ? Tutor()->GetTutorialBox() : nullptr; }
    // Compares with the text looked up in the current language, so the same page keys serve both
    // the English and the German run.
    bool BoxShows(const char* key) const {
        TutorialBoxWidget* box = Box();
        return box && box->IsShown() && box->GetBoxText() == SceneAssets::Text(key);
    }
    bool BoxHasContinue() const { return Box() && Box()->IsShown() && Box()->GetContinueButton()->IsVisible(); }
    // Waits for the page with its Continue button and presses it.
    void ContinuePage(const char* key) {
        // Text and button are awaited together, because a page can also stand without Continue, as
        // Tutorial.3 does. A failed ASSERT leaves only this helper; the calling test goes on with
        // its next line.
        ASSERT_TRUE(WaitFor([&] { return BoxShows(key) && BoxHasContinue(); })) << key;
        ExpectWorded(Box()->GetBoxText(), key);
        TapWidget(Box()->GetContinueButton());
        // Gives the press time to be handled before the caller looks at the step or at the next
        // page.
        harness->Wait(100);
    }

    // The floating hints on the board now.
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> texts;
        UIEventManager* events = App()->GetEventManager();
        // Probes the event ids 1 to 4999 one by one. dynamic_cast yields null for a null pointer
        // as well as for an event of another kind, so both are skipped. Without an event manager
        // the loop does not start and the list stays empty.
        for (int id = 1; events && id < 5000; ++id) {
            if (auto* text = dynamic_cast<UIEventDisplayText*>(events->GetEvent(id))) texts.push_back(text->GetText());
        }
        return texts;
    }
    bool FloatingShows(const char* key) const {
        const std::vector<std::string> texts = FloatingTexts();
        // Exactly one hint must float. If a second one is still up the answer is false even when
        // the right text is among them, so a WaitFor on this also waits for the old hint to go.
        if (texts.size() != 1 || texts.front() != SceneAssets::Text(key)) return false;
        // Reached only after a match, so polling for a hint that has not come yet records no
        // failures.
        ExpectWorded(texts.front(), key);
        return true;
    }

    // The owner's page is the one on screen or sliding in, and the strip sets off the owner's card
    // alone.
    void ExpectOwnZooShown(const char* when) const {
        // Adds the moment to each failure message below, since the same checks run more than once
        // in a game.
        SCOPED_TRACE(when);
        EXPECT_EQ(0, TheBoard()->GetViewedZoo());
        const std::vector<PlayerCard*>& cards = Layout()->playerDisplay->GetCards();
        // Seat 0 belongs to the player at the screen and its card stands at x 0; each other card
        // must sit at minus TUCKED_IN. A card caught in between fails, so the strip must have come
        // to rest.
        for (size_t seat = 0; seat < cards.size(); ++seat)
            EXPECT_EQ(seat == 0 ? 0 : -PlayerDisplay::TUCKED_IN, cards[seat]->x) << "card " << seat;
    }

    // The number indexes the layout's buttons directly, so it must be that of a truck in this
    // match.
    void TapTruck(unsigned short truck) { TapWidget(Layout()->truckButtons[truck]); }
    // Reads the client's data, not the server's, in slot order. Empty slots are included, so the
    // result has SLOT_COUNT entries and can be compared with a full list.
    std::vector<Pad> TruckPads(unsigned short truck) const {
        std::vector<Pad> pads;
        for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) pads.push_back(Data()->GetPadFromTruck(truck, s));
        return pads;
    }
    // Takes the path a player takes: main menu, setup screen, play, yes to the tutorial question.
    // It returns once the first step runs and the loading screen has gone. It launches the
    // application, so it fits only the start of a test.
    void StartTutorialFromSetupScreen() {
        ASSERT_TRUE(LaunchToMainMenu());
        OpenSetupScreen();
        auto* screen = dynamic_cast<MenuGameSetup*>(Menu("GameSetup"));
        ASSERT_NE(nullptr, screen);
        TapWidget(FindButton(screen, MenuGameSetup::BUTTON_PLAY));
        harness->Wait(250);
        auto* question = dynamic_cast<DialogConfirm*>(Menu("DialogConfirm"));
        // The flag tells the tutorial question from other uses of the same confirm dialog.
        ASSERT_TRUE(question && question->IsOpen() && question->isTutorialQuestion);
        TapWidget(FindButton(question, DialogConfirm::BUTTON_YES));
        ASSERT_TRUE(WaitFor([&] { return TheBoard() && ActiveStep() == TUTORIAL_TYPE_ID_BIG_BUTTON; }, 10000));
        // The pile counts every pad the tutorial lays on it, those of later steps included.
        const size_t laidLater =
            TutorialMoneyActionExtend::RiggedDraws().size() + TutorialMarketplace::RiggedDraws().size();
        // With 60 pads in the server's deck and 5 to be laid later, the button must read 65.
        // Counting them from the start keeps the figure from rising when a later step lays its
        // pads.
        EXPECT_EQ(static_cast<int>(TheBoard()->GetServer()->GetDeck()->Size() + laidLater),
                  Layout()->bigButton->GetPadsLeft());
        // The first page waits for the loading screen to leave the board.
        UIEventManager* events = App()->GetEventManager();
        // The loading event must exist at first; otherwise the loop below would end at once and
        // prove nothing.
        ASSERT_NE(nullptr, events->GetEvent(std::string("Loading")));
        // Advances one frame at a time, so that a page showing for a single frame over the loading
        // screen is noticed. It gives up after 600 frames, and the assertion after the loop then
        // fails.
        for (int frame = 0; frame < 600 && events->GetEvent(std::string("Loading")); ++frame) {
            EXPECT_FALSE(Box() && Box()->IsShown()) << "a page over the loading screen, frame " << frame;
            harness->StepFrames(1);
        }
        ASSERT_EQ(nullptr, events->GetEvent(std::string("Loading")));
    }

    // Name and old value of each variable, in the order of LANGUAGE_VARIABLES; entry i belongs
    // with had[i].
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<bool> had;
};

// The steps follow in the order big button, pad on truck, select truck, drop pad, money action,
// marketplace. Each section starts from the state the one before it left, so sections cannot be
// moved or dropped singly.
TEST_P(TutorialGameTest, TheWholeTutorialByTapsEndsInAFreshMainMenuWithTheTutorialSwitchedOff) {
    StartTutorialFromSetupScreen();
    if (GetParam() == "de") {
        // Shows that the German run is in German at all: ExpectWorded would be content with
        // English text. rfind with position 0 gives 0 only when the text starts with the word.
        EXPECT_EQ(0u, SceneAssets::Text("Tutorial.1").rfind("Willkommen", 0)) << SceneAssets::Text("Tutorial.1");
    }
    // Both pointers hold while the match lasts. After the last page the board goes, so the closing
    // checks ask the application anew.
    Board* board = TheBoard();
    GameServer* server = board->GetServer();
    // Seat 0 is played by taps, seats 1 and 2 by the script.
    ASSERT_EQ(3u, Data()->GetPlayerCount());

    // The big button and the rigged deck: while a page with Continue shows, the board takes nothing.
    ContinuePage("Tutorial.1");
    harness->Tap(DRAW_X, DRAW_Y);
    harness->Wait(100);
    EXPECT_EQ(TUTORIAL_TYPE_ID_BIG_BUTTON, ActiveStep()) << "the box held the press";
    ContinuePage("Tutorial.2");
    // This page has no Continue button: the press on the draw button is itself what carries the
    // step on.
    ASSERT_TRUE(WaitFor([&] { return BoxShows("Tutorial.3") && !BoxHasContinue(); }));
    harness->Tap(DRAW_X, DRAW_Y);
    ASSERT_TRUE(WaitFor([&] { return ActiveStep() == TUTORIAL_TYPE_ID_PAD_ON_TRUCK; }));

    // A pad onto a truck: only truck 0 takes it; then the script plays seats 1 and 2.
    ContinuePage("Tutorial.4");
    ASSERT_TRUE(WaitFor([&] { return board->GetGameClient()->GetState() == CLIENT_STATE_PAD_UNCOVERED; }));
    // The rigged deck makes the first draw known, which the checks on truck contents further down
    // build on.
    EXPECT_EQ(Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE), Data()->drawnPad);
    EXPECT_TRUE(FloatingShows("Tutorial.5"));
    // The closed truck is tried first, while the pad is still in hand; after the tap on truck 0
    // there would be nothing left to refuse.
    TapTruck(1);
    harness->Wait(300);
    EXPECT_TRUE(TruckPads(1)[0].IsNone()) << "truck 1 is closed to the drawn pad";
    TapTruck(0);
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.6"); }));
    ASSERT_TRUE(WaitFor([&] { return ActiveStep() == TUTORIAL_TYPE_ID_SELECT_TRUCK; }));
    // Slot 0 holds the pad tapped there by the player; the coin and the female elephant came in
    // the turns of the other two seats.
    EXPECT_EQ((std::vector<Pad>{Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE), Pad::Coin(),
                                Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_FEMALE)}),
              TruckPads(0));
    EXPECT_EQ(0, Data()->currentPlayer);
    EXPECT_EQ(0, server->GetGameData()->currentPlayer) << "the server's turn is back with the owner too";

    // Taking a truck: the draw button is closed; only truck 0 may be taken.
    ContinuePage("Tutorial.7");
    EXPECT_TRUE(FloatingShows("Tutorial.8"));
    harness->Tap(DRAW_X, DRAW_Y);
    harness->Wait(300);
    // An accepted draw would have moved the client to CLIENT_STATE_PAD_UNCOVERED, as it did in the
    // step before.
    EXPECT_EQ(CLIENT_STATE_IDLE, board->GetGameClient()->GetState()) << "the draw button is closed";
    TapTruck(0);
    ASSERT_TRUE(WaitFor([&] { return board->GetGameClient()->GetState() == CLIENT_STATE_TRUCK_TAKEN; }));
    ContinuePage("Tutorial.9");
    ASSERT_EQ(TUTORIAL_TYPE_ID_DROP_PAD, ActiveStep());

    // Placing animals: only enclosure 0 takes them; the young is born; the other seats play.
    ContinuePage("Tutorial.10");
    EXPECT_TRUE(FloatingShows("Tutorial.13"));
    EXPECT_FALSE(Layout()->barnField->IsVisible()) << "the barn is closed";
    ASSERT_TRUE(WaitFor([&] { return Layout()->enclosureFields[0]->IsVisible(); }));
    // A swipe (as if to open the overview) or a short drag that starts on the lit field places
    // nothing; only the tap does.
    const std::vector<Pad> unloading = TruckPads(0);
    // The field's position is taken once and used for both drags; its centre is the starting
    // point, so a field at x 100 with width 60 is touched at 130.
    const TKEORect<int> field = Layout()->enclosureFields[0]->GetRectAbs();
    const int fieldX = field.x + field.width / 2;
    const int fieldY = field.y + field.height / 2;
    // Makes sure the short drag also ends on the field. Otherwise its refusal could come from
    // leaving the field and would say nothing about drags.
    ASSERT_TRUE(field.Contains(fieldX + 30, fieldY));
    harness->Drag(fieldX, fieldY, fieldX, fieldY + 120, 300);
    harness->Wait(500);
    harness->Drag(fieldX, fieldY, fieldX + 30, fieldY, 300);
    harness->Wait(500);
    // Checked after both gestures: the truck still holds the same pads and the enclosure is empty.
    EXPECT_EQ(unloading, TruckPads(0));
    EXPECT_EQ(0, Data()->GetPlayer(0)->zooData.GetEnclosure(0)->GetAnimalCount());
    ASSERT_TRUE(Layout()->enclosureFields[0]->IsVisible());
    // The truck's two elephants take one tap each. The wait for the next hint and for the field to
    // light up again keeps the second tap from coming too early.
    TapWidget(Layout()->enclosureFields[0]);
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.16"); }));
    ASSERT_TRUE(WaitFor([&] { return Layout()->enclosureFields[0]->IsVisible(); }));
    TapWidget(Layout()->enclosureFields[0]);
    ContinuePage("Tutorial.11");
    // Two were placed by taps, so a count of 3 shows that the birth happened without a tap of its
    // own.
    EXPECT_EQ(3, Data()->GetPlayer(0)->zooData.GetEnclosure(0)->GetAnimalCount()) << "two parents and the young";
    ContinuePage("Tutorial.14");
    ContinuePage("Tutorial.12");
    ContinuePage("Tutorial.15");
    EXPECT_TRUE(FloatingShows("Tutorial.6"));
    ASSERT_TRUE(WaitFor([&] { return ActiveStep() == TUTORIAL_TYPE_ID_MONEY_EXTEND; }));
    // Each scripted truck was ended once: the new round has every seat in it, on the server too.
    for (unsigned short seat = 0; seat < 3; ++seat) {
        // Client and server keep separate data, so the new round is checked in both; a turn ended
        // on one side alone would show as a difference here.
        EXPECT_TRUE(server->GetGameData()->GetPlayer(seat)->inRound) << "seat " << seat;
        EXPECT_TRUE(Data()->GetPlayer(seat)->inRound) << "seat " << seat;
    }
    for (unsigned short truck = 0; truck < 3; ++truck) EXPECT_TRUE(server->GetGameData()->GetTruck(truck)->available);
    // What the scripted turns left behind: an animal in enclosure 1 for seat 1 and a stall in
    // enclosure 2 for seat 2.
    EXPECT_EQ(1, Data()->GetPlayer(1)->zooData.GetEnclosure(1)->GetAnimalCount());
    EXPECT_EQ(1, Data()->GetPlayer(2)->zooData.GetEnclosure(2)->GetMarketplaceCount());

    // The expand money action: the menu takes only its expand row.
    ASSERT_TRUE(WaitFor([&] { return BoxShows("Tutorial.17") && Layout()->coinButton->IsVisible(); }));
    harness->Wait(500);
    TapWidget(Layout()->coinButton);
    ASSERT_TRUE(WaitFor([&] { return keoMenuManager->IsOpen("MoneyAction") && FloatingShows("Tutorial.18"); }));
    KEOMenuBase* moneyMenu = Menu("MoneyAction");
    harness->Wait(500);
    // Button 58 is the menu's back button and 59, tapped below, its expand row. Back is tried
    // first, because the expand row completes the action.
    TapWidget(FindButton(moneyMenu, 58));
    harness->Wait(500);
    EXPECT_TRUE(keoMenuManager->IsOpen("MoneyAction")) << "the back button does nothing meanwhile";
    TapWidget(FindButton(moneyMenu, 59));
    ContinuePage("Tutorial.19");
    ASSERT_TRUE(WaitFor([&] { return ActiveStep() == TUTORIAL_TYPE_ID_MARKETPLACE; }));
    // Enclosure 3 is the extra one, which the expansion has just opened.
    EXPECT_TRUE(Data()->GetPlayer(0)->zooData.GetEnclosure(3)->IsActive());
    // The third entry is a default Pad, which stands for an empty slot.
    EXPECT_EQ((std::vector<Pad>{Pad::Animal(ANIMAL_TYPE_ZEBRA, ANIMAL_GENDER_NONE),
                                Pad::Animal(ANIMAL_TYPE_KANGAROO, ANIMAL_GENDER_NONE), Pad()}),
              TruckPads(1));

    // Market stalls: a flamingo onto truck 2, the other seats add a stall and an elephant.
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.20"); }));
    harness->Tap(DRAW_X, DRAW_Y);
    ASSERT_TRUE(WaitFor([&] { return board->GetGameClient()->GetState() == CLIENT_STATE_PAD_UNCOVERED; }));
    EXPECT_TRUE(FloatingShows("Tutorial.21"));
    TapTruck(0);
    harness->Wait(300);
    // The hint is unchanged after the tap on truck 0, so the drawn pad is still waiting for its
    // truck.
    EXPECT_TRUE(FloatingShows("Tutorial.21")) << "truck 0 is closed";
    TapTruck(2);
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.23"); }));
    // Told to take the truck, the player looks at the own zoo; the scripted seats' turns, played
    // back behind it, turn no page.
    ExpectOwnZooShown("as the truck is to be taken");
    // A plain wait, not a condition: the point is that nothing changes while the other turns are
    // played back.
    harness->Wait(3000);
    ExpectOwnZooShown("a few seconds later");
    EXPECT_EQ(0, TheBoard()->GetZooPager().GetContainer()->x) << "the owner's page has slid in and stays";
    EXPECT_EQ(
        (std::vector<Pad>{Pad::Animal(ANIMAL_TYPE_FLAMINGO, ANIMAL_GENDER_NONE), Pad::Marketplace(MARKETPLACE_TYPE_1),
                          Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_NONE)}),
        TruckPads(2));
    TapTruck(2);
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.24"); }));
    ASSERT_TRUE(WaitFor([&] { return Layout()->enclosureFields[0]->IsVisible(); }));
    // Pads are placed one at a time in truck order: flamingo, stall, elephant. A lit stall field
    // now would offer a target for a pad that is not yet due.
    EXPECT_FALSE(Layout()->stallFields[1]->IsVisible()) << "the stall waits for its turn";
    TapWidget(Layout()->enclosureFields[0]);
    ContinuePage("Tutorial.25");
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.28") && Layout()->stallFields[1]->IsVisible(); }));
    TapWidget(Layout()->stallFields[1]);
    ASSERT_TRUE(WaitFor([&] { return FloatingShows("Tutorial.26") && Layout()->enclosureFields[1]->IsVisible(); }));
    TapWidget(Layout()->enclosureFields[1]);
    for (const char* page : {"Tutorial.27", "Tutorial.29", "Tutorial.30", "Tutorial.31"}) ContinuePage(page);
    // Waited for without pressing Continue, so that the profile can be read while the last page is
    // still open.
    ASSERT_TRUE(WaitFor([&] { return BoxShows("Tutorial.32"); }));
    EXPECT_NE(std::string::npos, ProfileFile().find("RunTutorial = false")) << "saved with the last page";
    ContinuePage("Tutorial.32");

    // From here on there is no match, so Data() is null and Layout() must not be called.
    ASSERT_TRUE(WaitFor([&] { return !TheBoard() && Menu("Main") && Menu("Main")->IsOpen(); }, 5000));
    EXPECT_EQ(nullptr, App()->GetTutorialManager());
    EXPECT_FALSE(Setup()->GetAskTutorial());
    EXPECT_FALSE(Setup()->GetRunTutorial());
    EXPECT_EQ(PLAYERSTATE_CPU, Setup()->GetPlayerState(1));
    EXPECT_EQ(PLAYERSTATE_CPU, Setup()->GetPlayerState(2));
    // The file is read again after the return to the menu and must agree with the settings just
    // checked in memory.
    const std::string file = ProfileFile();
    for (const char* line : {"AskTutorial = false", "RunTutorial = false", "PlayerState_1 = 2", "PlayerState_2 = 2"})
        EXPECT_NE(std::string::npos, file.find(line)) << line << "\n" << file;
    EXPECT_TRUE(pileRises.empty()) << "the pile grew: " << testing::PrintToString(pileRises);
}

// Left from the pause menu while the other seats' turns of the fourth step play back, the game
// returns to a clean main menu, and the next tutorial game starts again from its first page.
TEST_P(TutorialGameTest, QuitInTheMiddleOfTheFourthStepAndTheNextTutorialStartsFromItsFirstPage) {
    StartTutorialFromSetupScreen();
    ContinuePage("Tutorial.1");
    ContinuePage("Tutorial.2");
    ASSERT_TRUE(WaitFor([&] { return BoxShows("Tutorial.3") && !BoxHasContinue(); }));
    harness->Tap(DRAW_X, DRAW_Y);
    ASSERT_TRUE(WaitFor([&] { return ActiveStep() == TUTORIAL_TYPE_ID_PAD_ON_TRUCK; }));
    // The page appears during the press, so the button could otherwise stay down with its release
    // lost to the box.
    EXPECT_FALSE(Layout()->bigButton->IsPressed()) << "the page that came with the press let the draw button go";
    ContinuePage("Tutorial.4");
    ASSERT_TRUE(WaitFor([&] { return TheBoard()->GetGameClient()->GetState() == CLIENT_STATE_PAD_UNCOVERED; }));
    TapTruck(0);
    ASSERT_TRUE(WaitFor([&] { return ActiveStep() == TUTORIAL_TYPE_ID_SELECT_TRUCK; }));
    ContinuePage("Tutorial.7");
    TapTruck(0);
    ASSERT_TRUE(WaitFor([&] { return TheBoard()->GetGameClient()->GetState() == CLIENT_STATE_TRUCK_TAKEN; }));
    ContinuePage("Tutorial.9");
    ContinuePage("Tutorial.10");
    // One round for each elephant on truck 0; the wait for the field makes sure that the next pad
    // is ready to be placed.
    for (int pad = 0; pad < 2; ++pad) {
        ASSERT_TRUE(WaitFor([&] { return Layout()->enclosureFields[0]->IsVisible(); })) << "pad " << pad;
        TapWidget(Layout()->enclosureFields[0]);
        harness->Wait(300);
    }
    for (const char* page : {"Tutorial.11", "Tutorial.14", "Tutorial.12", "Tutorial.15"}) ContinuePage(page);
    ASSERT_EQ(TUTORIAL_TYPE_ID_DROP_PAD, ActiveStep()) << "the other seats' turns are still to come";

    TapWidget(Layout()->pauseButton);
    ASSERT_TRUE(WaitFor([&] { return Menu("InGame") && Menu("InGame")->IsOpen(); }, 2000));
    harness->Wait(500);
    TapWidget(FindButton(Menu("InGame"), MenuInGame::BUTTON_QUIT));
    ASSERT_TRUE(WaitFor([&] { return !TheBoard() && Menu("Main") && Menu("Main")->IsOpen(); }, 5000)) << OpenMenus();
    EXPECT_EQ(nullptr, App()->GetTutorialManager());
    // A tutorial or modal widget still registered here would belong to a match that no longer
    // exists.
    EXPECT_EQ(nullptr, keoWidgetManager->GetTutorialWidget());
    EXPECT_EQ(nullptr, keoWidgetManager->GetModalWidget());
    for (KEOWidget* top : keoWidgetManager->children)
        EXPECT_NE(std::string(TutorialManager::TEXT_BOX_NAME), top->GetName()) << "no page left behind";
    // Quitting leaves the switch on, which is why the question must come again below; the finished
    // game switches it off.
    EXPECT_TRUE(Setup()->GetRunTutorial()) << "the tutorial was not finished";
    harness->Wait(1000);
    // The next match deals a new pile: the watch starts again.
    shownPile = -1;

    // The way from the setup screen is repeated here step by step, because
    // StartTutorialFromSetupScreen would launch the application a second time.
    OpenSetupScreen();
    auto* screen = dynamic_cast<MenuGameSetup*>(Menu("GameSetup"));
    ASSERT_NE(nullptr, screen);
    TapWidget(FindButton(screen, MenuGameSetup::BUTTON_PLAY));
    harness->Wait(250);
    auto* question = dynamic_cast<DialogConfirm*>(Menu("DialogConfirm"));
    ASSERT_TRUE(question && question->IsOpen() && question->isTutorialQuestion) << "the question comes again";
    TapWidget(FindButton(question, DialogConfirm::BUTTON_YES));
    ASSERT_TRUE(WaitFor([&] { return TheBoard() && ActiveStep() == TUTORIAL_TYPE_ID_BIG_BUTTON; }, 10000));
    ContinuePage("Tutorial.1");
    // Nothing of the abandoned game may show: no pad in hand, and the first slot of each truck
    // empty.
    EXPECT_EQ(Pad(), Data()->drawnPad);
    ASSERT_EQ(3u, Data()->GetPlayerCount());
    for (unsigned short truck = 0; truck < 3; ++truck) EXPECT_TRUE(TruckPads(truck)[0].IsNone()) << "truck " << truck;
    ContinuePage("Tutorial.2");
    ASSERT_TRUE(WaitFor([&] { return BoxShows("Tutorial.3") && !BoxHasContinue(); }));
    harness->Tap(DRAW_X, DRAW_Y);
    ASSERT_TRUE(WaitFor([&] { return TheBoard()->GetGameClient()->GetState() == CLIENT_STATE_PAD_UNCOVERED; }));
    EXPECT_EQ(Pad::Animal(ANIMAL_TYPE_ELEPHANT, ANIMAL_GENDER_MALE), Data()->drawnPad) << "the deck is rigged again";
    // The list was not cleared between the matches, so this covers the abandoned game as well as
    // the new one.
    EXPECT_TRUE(pileRises.empty()) << "the pile grew: " << testing::PrintToString(pileRises);
}

// The language code becomes the ending of each test's name, so a new value has to consist of
// characters GoogleTest allows there; a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialGameTest, testing::Values(std::string("en"), std::string("de")),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

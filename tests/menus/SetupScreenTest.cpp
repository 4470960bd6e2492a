/*
 * Drives the setup screen of a launched application the way a player would: taps go through the
 * harness, time passes in frames or milliseconds, and the result is read back from the widgets,
 * the profile in memory, the saved profile file and single screen pixels. The fixtures build on
 * SetupTestApp, and their helpers turn a zero-based seat index into the matching button, marker or
 * profile entry. Most tests first prepare purchases and seat states, then open the screen, then
 * tap. How long a test waits matters, because many checks look at a state that lasts just until
 * the next animation or loading step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "menus/DialogConfirm.h"
#include "rules/GameData.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "menus/MenuGameSetup.h"
#include "menus/MenuMain.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "sidemenus/SideMenuKit.h"
#include "SetupTestApp.h"
#include "tutorial/TutorialManager.h"
#include "scene/UIEventManager.h"

namespace {

// Seat constants are zero-based indexes while pictures and texts count from one: SEAT_4 is 3, its
// picture is game_player_4 and its profile line is PlayerState_3.
const unsigned short SEAT_2 = 1;
const unsigned short SEAT_3 = 2;
const unsigned short SEAT_4 = 3;
const unsigned short SEAT_5 = 4;

// Launches the application in SetUp, so anything that must be in the profile file before launch
// cannot be tested with this fixture.
class SetupScreenTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // the main menu being there.
        ASSERT_TRUE(LaunchToMainMenu());
    }

    // Looks the menu up afresh on each call and gives null when it is absent or of another type,
    // so a test should assert on the result before following it.
    MenuGameSetup* Screen() const { return dynamic_cast<MenuGameSetup*>(Menu("GameSetup")); }
    DialogConfirm* Dialog() const { return dynamic_cast<DialogConfirm*>(Menu("DialogConfirm")); }
    KEOWidgetButton* SeatButton(unsigned short seat) const {
        return FindButton(Screen(), MenuGameSetup::BUTTON_SEAT_1 + seat);
    }
    // The owner's seat has no marker, so the marker ids start at the second seat and lag one
    // behind the index: SEAT_4 (3) gives MARKER_SEAT_2 + 2. Pass 1 or more; 0 would name the id
    // before the first marker.
    KEOWidgetButton* Marker(unsigned short seat) const {
        return FindButton(Screen(), MenuGameSetup::MARKER_SEAT_2 + seat - 1);
    }
    void TapSeat(unsigned short seat) {
        TapWidget(SeatButton(seat));
        harness->Wait(50);
    }
    // Steps a single frame so that the caller can still see the raised start flag and the closing
    // screen; after a longer wait the application has lowered the flag.
    void TapPlay() {
        TapWidget(FindButton(Screen(), MenuGameSetup::BUTTON_PLAY));
        harness->StepFrames(1);
    }
    // The dialog slides in for 200 ms.
    void WaitForDialog() { harness->Wait(250); }
    // Seats 4 and 5 become usable once bought: the shop leaves them off.
    void Buy(unsigned short seat) {
        // Every seat other than SEAT_4 is booked as slot 5, so call this with SEAT_4 or SEAT_5
        // alone. The tests buy before opening the screen.
        Setup()->SetShopItemBought(seat == SEAT_4 ? QGameSetup::SHOP_ITEM_SLOT4 : QGameSetup::SHOP_ITEM_SLOT5, true);
        Setup()->SetPlayerState(seat, PLAYERSTATE_OFF);
    }
    // The list begins at the second seat and may be short: {CPU, OFF} sets indexes 1 and 2 and
    // leaves the last two seats as they were.
    void SetSeats(const std::vector<PlayerState>& seats2to5) {
        for (unsigned short i = 0; i < seats2to5.size(); ++i) Setup()->SetPlayerState(i + 1, seats2to5[i]);
    }
    // Checks button and marker of one seat against a state. Pictures are compared by address,
    // which works as long as SceneAssets hands out the same surface for the same name. The two
    // ASSERTs leave just this helper, so the calling test carries on after them.
    void ExpectSeatShows(unsigned short seat, PlayerState state) {
        SCOPED_TRACE("seat index " + std::to_string(seat));
        KEOWidgetButton* button = SeatButton(seat);
        KEOWidgetButton* marker = Marker(seat);
        ASSERT_NE(nullptr, button);
        ASSERT_NE(nullptr, marker);
        const std::string number = std::to_string(seat + 1);
        KEOSurface* seatImage = SceneAssets::Image("game_player_" + number + ".png");
        switch (state) {
            case PLAYERSTATE_HUMAN:
                EXPECT_EQ(seatImage, button->imageNormal);
                EXPECT_EQ(SceneAssets::Text("GameSetup.HumanPlayer"), button->GetText());
                EXPECT_EQ(SceneAssets::Image("player_cpu_off"), marker->imageNormal);
                break;
            case PLAYERSTATE_CPU:
                EXPECT_EQ(seatImage, button->imageNormal);
                EXPECT_EQ(SceneAssets::Text("GameSetup.Slot" + number + ".Name"), button->GetText());
                EXPECT_EQ(SceneAssets::Image("player_cpu_norm"), marker->imageNormal);
                break;
            // Takes both the switched-off and the closed state, since a closed seat has the same
            // normal picture; its lock shows through GetCurrentImage while the button is disabled.
            default:
                EXPECT_EQ(SceneAssets::Image("game_player_" + number + "_disabled.png"), button->imageNormal);
                EXPECT_EQ("", button->GetText());
                EXPECT_EQ(nullptr, marker->imageNormal);
                break;
        }
        // Pressing must not change the look, so both pictures have to be replaced together when a
        // seat changes state.
        EXPECT_EQ(button->imageNormal, button->imagePressed);
        EXPECT_EQ(marker->imageNormal, marker->imagePressed);
    }
};

TEST_F(SetupScreenTest, PlayOnTheMainMenuOpensTheScreenWithTheProfilesSeats) {
    OpenSetupScreen();
    ASSERT_NE(nullptr, Screen());
    EXPECT_TRUE(Screen()->IsOpen());
    EXPECT_EQ(KEO_MENU_OPEN, Screen()->GetMenuState());
    // The owner's seat shows the profile's player name, so it is checked apart from the other
    // seats, which show a text from the assets.
    EXPECT_EQ(Setup()->GetPlayerName(0), SeatButton(0)->GetText());
    ExpectSeatShows(SEAT_2, PLAYERSTATE_CPU);
    ExpectSeatShows(SEAT_3, PLAYERSTATE_CPU);
    Capture("setup-screen.png");
}

TEST_F(SetupScreenTest, EachPressStepsASeatOffHumanComputerAndOffAgain) {
    Buy(SEAT_4);
    // Gives the seats different starting points in the cycle: SEAT_2 begins as human, so its first
    // press must give computer, while SEAT_3 and SEAT_4 begin switched off and must turn human
    // first.
    SetSeats({PLAYERSTATE_HUMAN, PLAYERSTATE_OFF, PLAYERSTATE_OFF});
    OpenSetupScreen();
    // The entry at position n of after is the state expected once the seat has been pressed n + 1
    // times.
    struct Case {
        unsigned short seat;
        std::vector<PlayerState> after;
    };
    const Case cases[] = {
        {SEAT_2, {PLAYERSTATE_CPU, PLAYERSTATE_OFF, PLAYERSTATE_HUMAN, PLAYERSTATE_CPU}},
        {SEAT_3, {PLAYERSTATE_HUMAN, PLAYERSTATE_CPU, PLAYERSTATE_OFF, PLAYERSTATE_HUMAN}},
        {SEAT_4, {PLAYERSTATE_HUMAN, PLAYERSTATE_CPU, PLAYERSTATE_OFF}},
    };
    for (const Case& c : cases) {
        // Profile and widgets are compared after each press, so a picture that lags one step
        // behind is caught at the press where it happens.
        for (size_t press = 0; press < c.after.size(); ++press) {
            SCOPED_TRACE("seat index " + std::to_string(c.seat) + ", press " + std::to_string(press + 1));
            TapSeat(c.seat);
            EXPECT_EQ(c.after[press], Setup()->GetPlayerState(c.seat));
            ExpectSeatShows(c.seat, c.after[press]);
        }
    }
    // Nothing is written until the game starts.
    EXPECT_EQ(std::string::npos, ProfileFile().find("PlayerState_1 = 2"));
}

TEST_F(SetupScreenTest, ClosedSeatsShowTheirLockAndIgnoreTouches) {
    OpenSetupScreen();
    for (unsigned short seat : {SEAT_4, SEAT_5}) {
        SCOPED_TRACE("seat index " + std::to_string(seat));
        KEOWidgetButton* button = SeatButton(seat);
        ASSERT_NE(nullptr, button);
        EXPECT_TRUE(button->GetDisabled());
        // Asks for the picture in use instead of imageNormal, because the lock belongs to the
        // disabled look of the button.
        EXPECT_EQ(SceneAssets::Image("game_player_" + std::to_string(seat + 1) + "_closed.png"),
                  button->GetCurrentImage());
        EXPECT_EQ(nullptr, Marker(seat)->imageNormal);
        // The tap lands on a disabled button, so the state must still be closed afterwards.
        TapSeat(seat);
        EXPECT_EQ(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(seat));
    }
}

TEST_F(SetupScreenTest, OwnersSeatAndComputerMarkersConsumeNothing) {
    OpenSetupScreen();
    MenuGameSetup* screen = Screen();
    // Hands the ids straight to the handler, without a touch on a widget, so the return value
    // alone tells whether the screen took the press.
    for (unsigned id : {121u, 126u, 127u, 128u, 129u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(screen->ButtonPress(id));
    }
    EXPECT_EQ(PLAYERSTATE_CPU, Setup()->GetPlayerState(SEAT_2));
}

// One seating for the start check: seats2to5 leaves out the owner, who takes part in each game, so
// two occupied seats in the list already make three players.
struct StartCase {
    const char* name;
    std::vector<PlayerState> seats2to5;
    bool starts;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase; without it a failing case is printed as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because the base is already a test fixture; TestWithParam would bring in
// testing::Test a second time.
class SetupStartCheckTest : public SetupScreenTest, public testing::WithParamInterface<StartCase> {};

TEST_P(SetupStartCheckTest, PlayStartsOnlyWithThreePlayers) {
    // Both shop seats are bought first, as a seat that was not bought is shown closed whatever
    // state the case gives it.
    Buy(SEAT_4);
    Buy(SEAT_5);
    SetSeats(GetParam().seats2to5);
    // With the tutorial question off, a dialog that opens after the tap on play can be taken for
    // the message about too few players.
    Setup()->SetAskTutorial(false);
    OpenSetupScreen();
    // Asks the rule itself before the tap, so a failure shows whether the rule or the reaction to
    // the button is wrong.
    EXPECT_EQ(GetParam().starts, Screen()->StartConditionsFulfilled());
    TapPlay();
    if (GetParam().starts) {
        EXPECT_TRUE(App()->IsStartGameFlagRaised());
        EXPECT_NE(nullptr, App()->GetEventManager()->GetEvent(std::string("Loading")));
        EXPECT_FALSE(Setup()->GetRunTutorial());
        // One frame after the tap the screen is still sliding out, hence closing and not yet
        // closed.
        EXPECT_EQ(KEO_MENU_CLOSING, Screen()->GetMenuState());
        EXPECT_FALSE(Dialog()->IsOpen());
    } else {
        WaitForDialog();
        EXPECT_FALSE(App()->IsStartGameFlagRaised());
        ASSERT_TRUE(Dialog()->IsOpen());
        EXPECT_EQ(SceneAssets::Text("InfoDialog.InfoMinPlayers.Msg"), Dialog()->GetTextHeadline());
        // The message offers a single answer; the cancel button belongs to the tutorial question,
        // which uses the same dialog.
        EXPECT_EQ(nullptr, FindButton(Dialog(), DialogConfirm::BUTTON_CANCEL));
        KEOWidgetButton* yes = FindButton(Dialog(), DialogConfirm::BUTTON_YES);
        ASSERT_NE(nullptr, yes);
        EXPECT_EQ(138, yes->x);
        EXPECT_EQ(140, yes->y);
        // The answer only closes the message; the screen stays for another try.
        TapWidget(yes);
        // Leaves the dialog time to slide out before it is expected to be closed.
        harness->Wait(300);
        EXPECT_FALSE(Dialog()->IsOpen());
        EXPECT_FALSE(App()->IsStartGameFlagRaised());
        EXPECT_EQ(KEO_MENU_OPEN, Screen()->GetMenuState());
    }
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Seats, SetupStartCheckTest,
    testing::Values(
        StartCase{"AllOthersOff", {PLAYERSTATE_OFF, PLAYERSTATE_OFF, PLAYERSTATE_OFF, PLAYERSTATE_OFF}, false},
        StartCase{"OneComputer", {PLAYERSTATE_CPU, PLAYERSTATE_OFF, PLAYERSTATE_OFF, PLAYERSTATE_OFF}, false},
        StartCase{"OneHumanInSeat5", {PLAYERSTATE_OFF, PLAYERSTATE_OFF, PLAYERSTATE_OFF, PLAYERSTATE_HUMAN}, false},
        StartCase{"HumanAndComputer", {PLAYERSTATE_HUMAN, PLAYERSTATE_CPU, PLAYERSTATE_OFF, PLAYERSTATE_OFF}, true},
        StartCase{"BoughtSeatsOnly", {PLAYERSTATE_OFF, PLAYERSTATE_OFF, PLAYERSTATE_CPU, PLAYERSTATE_HUMAN}, true},
        StartCase{"FullTable", {PLAYERSTATE_CPU, PLAYERSTATE_CPU, PLAYERSTATE_HUMAN, PLAYERSTATE_CPU}, true}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The owner and one computer make two players. Seats 4 and 5 were not bought and are closed; if
// they counted, the sum would be four and the game could start.
TEST_F(SetupScreenTest, ClosedSeatsDoNotCountAsPlayers) {
    SetSeats({PLAYERSTATE_CPU, PLAYERSTATE_OFF});
    OpenSetupScreen();
    EXPECT_FALSE(Screen()->StartConditionsFulfilled());
}

// The tutorial question: yes plays the tutorial with three humans, cancel the chosen game.
class SetupTutorialQuestionTest : public SetupScreenTest, public testing::WithParamInterface<bool> {};

// Runs once per answer. The seats chosen here, computer, off and computer, make three players with
// the owner, so play gets past the player check and reaches the question.
TEST_P(SetupTutorialQuestionTest, TheAnswerDecidesTheGameAndIsSavedWithTheProfile) {
    const bool yes = GetParam();
    Buy(SEAT_4);
    SetSeats({PLAYERSTATE_CPU, PLAYERSTATE_OFF, PLAYERSTATE_CPU});
    OpenSetupScreen();
    TapPlay();
    WaitForDialog();
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_TRUE(Dialog()->isTutorialQuestion);
    EXPECT_EQ(SceneAssets::Text("Tutorial.PlayTutorialDialog.Text"), Dialog()->GetTextHeadline());
    ASSERT_NE(nullptr, FindButton(Dialog(), DialogConfirm::BUTTON_CANCEL));
    // Each answer writes a picture of its own name, so the second run does not overwrite the
    // first.
    Capture(yes ? "setup-tutorial-question.png" : "setup-tutorial-question-2.png");

    TapWidget(FindButton(Dialog(), yes ? DialogConfirm::BUTTON_YES : DialogConfirm::BUTTON_CANCEL));
    // A single frame keeps the start flag and the closing state visible before loading goes on.
    harness->StepFrames(1);
    EXPECT_TRUE(App()->IsStartGameFlagRaised());
    EXPECT_EQ(yes, Setup()->GetRunTutorial());
    EXPECT_EQ(KEO_MENU_CLOSING, Screen()->GetMenuState());
    // Yes replaces the chosen seats by two humans and switches seat 4 off, while cancel keeps the
    // choice. Seat 5 was not bought and stays closed in both.
    const std::vector<PlayerState> expected =
        yes ? std::vector<PlayerState>{PLAYERSTATE_HUMAN, PLAYERSTATE_HUMAN, PLAYERSTATE_OFF, PLAYERSTATE_CLOSED}
            : std::vector<PlayerState>{PLAYERSTATE_CPU, PLAYERSTATE_OFF, PLAYERSTATE_CPU, PLAYERSTATE_CLOSED};
    for (unsigned short i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], Setup()->GetPlayerState(i + 1));

    // Once the loading screen is ready the application saves the profile and starts the match.
    harness->Wait(1000);
    EXPECT_FALSE(App()->IsStartGameFlagRaised());
    // What is saved can differ from what is played, so the file is compared with a copy that the
    // tutorial branch adjusts.
    std::vector<PlayerState> saved = expected;
    if (yes) {
        // The tutorial game's first step saves the second and third seats as computer for later
        // matches; this one keeps its three humans.
        for (int i = 0; i < 600 && !(App()->GetTutorialManager() && App()->GetTutorialManager()->IsTutorialActive());
             ++i)
            harness->StepFrames(1);
        // The loop above also ends after 600 frames without success, so the condition is checked
        // again before the file is read.
        ASSERT_TRUE(App()->GetTutorialManager() && App()->GetTutorialManager()->IsTutorialActive());
        saved[0] = saved[1] = PLAYERSTATE_CPU;
    }
    const std::string file = ProfileFile();
    // Streams the whole file into the failure message, since a missing line says little about what
    // was written instead.
    EXPECT_NE(std::string::npos, file.find(yes ? "RunTutorial = true" : "RunTutorial = false")) << file;
    for (unsigned short i = 0; i < saved.size(); ++i) {
        // Builds the line from the enum's number, as the profile stores it; for i = 2 the key is
        // PlayerState_3, which is seat 4.
        const std::string line = "PlayerState_" + std::to_string(i + 1) + " = " + std::to_string(saved[i]);
        EXPECT_NE(std::string::npos, file.find(line)) << line << "\n" << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SetupTutorialQuestionTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Yes" : "Cancel"; });

// Two taps arrive before the dialog is gone, and the second must not raise another loading event.
TEST_F(SetupScreenTest, ADoubleTapOnTheTutorialAnswerStartsOneGame) {
    OpenSetupScreen();
    TapPlay();
    WaitForDialog();
    ASSERT_TRUE(Dialog()->IsOpen());
    KEOWidgetButton* yes = FindButton(Dialog(), DialogConfirm::BUTTON_YES);
    ASSERT_NE(nullptr, yes);
    // Reads the button's place before the first tap, so the second tap hits the same point
    // whatever the dialog has done by then.
    const TKEORect<int> r = yes->GetRectAbs();
    harness->Tap(r.x + r.width / 2, r.y + r.height / 2);
    const int loadingEvent = App()->GetLoadingEventID();
    ASSERT_TRUE(App()->IsStartGameFlagRaised());
    harness->Tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(loadingEvent, App()->GetLoadingEventID());
    // Looks for the following id, on the footing that a second event would have been numbered
    // directly after the first.
    EXPECT_EQ(nullptr, App()->GetEventManager()->GetEvent(loadingEvent + 1));
}

TEST_F(SetupScreenTest, BackReopensTheMainMenuOnceTheScreenHasSlidOut) {
    OpenSetupScreen();
    TapWidget(FindButton(Screen(), MenuGameSetup::BUTTON_BACK));
    // After 200 ms the screen is still on its way out and the main menu must not be open yet; by
    // 400 ms the two have changed places.
    harness->Wait(200);
    EXPECT_FALSE(Menu("Main")->IsOpen());
    EXPECT_TRUE(Screen()->IsOpen());
    harness->Wait(200);
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_TRUE(Menu("Main")->IsOpen());
    EXPECT_FALSE(App()->IsStartGameFlagRaised());
}

TEST_F(SetupScreenTest, TouchesWhileTheScreenSlidesInAreIgnored) {
    // Taps the main menu directly because OpenSetupScreen returns with the screen already open,
    // and this test needs the moment before.
    harness->Tap(380, 30);
    harness->StepFrames(2);
    // Guards the test's own timing: were the screen already open, the press below would be a
    // normal one and prove nothing about sliding in.
    ASSERT_EQ(KEO_MENU_OPENING, Screen()->GetMenuState());
    EXPECT_FALSE(Screen()->ButtonPress(MenuGameSetup::BUTTON_SEAT_1 + SEAT_2));
    EXPECT_EQ(PLAYERSTATE_CPU, Setup()->GetPlayerState(SEAT_2));
}

}  // namespace

namespace {

// From the same start, match after match: the seats that play are the ones the screen shows,
// never one more.
TEST_F(SetupScreenTest, EveryMatchFromAnUntouchedScreenHasTheShownSeats) {
    // Without the tutorial question and the barn tutorial each round goes straight from play to
    // the board.
    Setup()->SetAskTutorial(false);
    Setup()->SetHasSeenBarnTutorial(true);
    for (int match = 0; match < 6; ++match) {
        SCOPED_TRACE("match " + std::to_string(match + 1));
        OpenSetupScreen();
        ASSERT_NE(nullptr, Screen());
        ExpectSeatShows(SEAT_4, PLAYERSTATE_CLOSED);
        TapPlay();
        ASSERT_TRUE(App()->IsStartGameFlagRaised());
        // A failed ASSERT inside WaitForBoard would leave just that helper; this wrapper ends the
        // test too, before the board is used.
        ASSERT_NO_FATAL_FAILURE(WaitForBoard());
        harness->Wait(1500);
        // The untouched profile has the owner and computers in seats 2 and 3, which makes three. A
        // closed seat that slipped into the match would make it four.
        EXPECT_EQ(3, App()->GetBoard()->GetGameData()->GetPlayerCount());
        EXPECT_EQ(3u, App()->GetBoard()->GetZooPages().size());
        App()->RaiseQuitGameFlag();
        harness->Wait(1500);
        // The next round opens the setup screen from the main menu, so the test stops here if the
        // match did not lead back to it.
        ASSERT_TRUE(Menu("Main") && Menu("Main")->IsOpen());
    }
}

}  // namespace

namespace {

// How seats 4 and 5 look on screen, for each state they can hold, whether the state was set on
// a new profile or read from one saved earlier. A seat never bought in the shop is closed,
// whatever state the profile gives it.
struct SeatLookCase {
    // The name serves both as the end of the test name and as part of the captured picture's file
    // name.
    const char* name;
    PlayerState state;
    // Chooses the route: true writes the state to the profile file before launch, false sets it in
    // the running application.
    bool saved;
    bool bought;
};

void PrintTo(const SeatLookCase& c, std::ostream* os) { *os << c.name; }

// Builds on SetupTestApp and not on SetupScreenTest, whose SetUp already launches; the saved cases
// must write their file first.
class SetupSeatLookTest : public SetupTestApp, public testing::WithParamInterface<SeatLookCase> {
protected:
    // Call it before LaunchToMainMenu. The stream is a temporary, so the file is written and
    // closed when the statement ends.
    void SaveProfile(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(documents) / "quillabee");
        std::ofstream(std::filesystem::path(documents) / "quillabee" / "GameSetup.profile") << text;
    }
};

// A point inside the picture of seat 4 and of seat 5: the padlock of a closed seat, the grey
// portrait of a seat switched off, the coloured portrait of a seat that plays.
const int LOOK_POINTS[][2] = {{165, 235}, {304, 234}};

struct Look {
    unsigned char red, green, blue;
};

// Human and computer share one colour because the portrait is the same; the pixel check cannot
// tell them apart, which the comparison of the stored state does.
Look ExpectedLook(PlayerState state) {
    switch (state) {
        case PLAYERSTATE_CLOSED: return {226, 166, 16};
        case PLAYERSTATE_OFF: return {150, 149, 147};
        default: return {121, 85, 72};
    }
}

TEST_P(SetupSeatLookTest, SeatsFourAndFiveShowTheirState) {
    const SeatLookCase& c = GetParam();
    const std::string state = std::to_string(static_cast<int>(c.state));
    // An unbought seat is expressed by leaving the purchase lines out, not by writing false.
    const std::string bought = c.bought ? "Bought_Slot4 = true\nBought_Slot5 = true\n" : "";
    if (c.saved)
        SaveProfile("PlayerName_0 = Anna\nPlayerState_3 = " + state + "\nPlayerState_4 = " + state + "\n" + bought);
    ASSERT_TRUE(LaunchToMainMenu());
    // A new profile exists once the application runs, so these values are set after launch but
    // before the screen opens.
    if (!c.saved) {
        Setup()->SetPlayerState(3, c.state);
        Setup()->SetPlayerState(4, c.state);
        Setup()->SetShopItemBought(QGameSetup::SHOP_ITEM_SLOT4, c.bought);
        Setup()->SetShopItemBought(QGameSetup::SHOP_ITEM_SLOT5, c.bought);
    }
    OpenSetupScreen();
    auto* screen = dynamic_cast<MenuGameSetup*>(Menu("GameSetup"));
    ASSERT_NE(nullptr, screen);
    Capture(std::string("setup-seat-look-") + c.name + ".png");
    // The purchase outranks the state: ComputerNeverBoughtSaved stores computer with bought false,
    // so the seat must read as closed, be disabled and show the lock colour.
    const PlayerState shown = c.bought ? c.state : PLAYERSTATE_CLOSED;
    const Look expected = ExpectedLook(shown);
    for (unsigned short seat = 3; seat <= 4; ++seat) {
        SCOPED_TRACE("seat index " + std::to_string(seat));
        EXPECT_EQ(shown, Setup()->GetPlayerState(seat));
        KEOWidgetButton* button = FindButton(screen, MenuGameSetup::BUTTON_SEAT_1 + seat);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(shown == PLAYERSTATE_CLOSED, button->GetDisabled());
        // The points are listed from seat index 3 on, hence the subtraction.
        const KEOSDLHarness::Pixel p = harness->ReadPixel(LOOK_POINTS[seat - 3][0], LOOK_POINTS[seat - 3][1]);
        // A tolerance of 14 keeps the looks apart by red alone: 107 to 135 for a playing seat, 136
        // to 164 for one switched off, 212 to 240 for a closed one. A wider one would let the
        // first two overlap.
        EXPECT_NEAR(expected.red, p.red, 14);
        EXPECT_NEAR(expected.green, p.green, 14);
        EXPECT_NEAR(expected.blue, p.blue, 14);
    }
}

INSTANTIATE_TEST_SUITE_P(States, SetupSeatLookTest,
                         testing::Values(SeatLookCase{"ClosedNew", PLAYERSTATE_CLOSED, false, false},
                                         SeatLookCase{"ClosedSaved", PLAYERSTATE_CLOSED, true, false},
                                         SeatLookCase{"OffNew", PLAYERSTATE_OFF, false, true},
                                         SeatLookCase{"OffSaved", PLAYERSTATE_OFF, true, true},
                                         SeatLookCase{"HumanNew", PLAYERSTATE_HUMAN, false, true},
                                         SeatLookCase{"HumanSaved", PLAYERSTATE_HUMAN, true, true},
                                         SeatLookCase{"ComputerNew", PLAYERSTATE_CPU, false, true},
                                         SeatLookCase{"ComputerSaved", PLAYERSTATE_CPU, true, true},
                                         SeatLookCase{"OffNeverBoughtNew", PLAYERSTATE_OFF, false, false},
                                         SeatLookCase{"OffNeverBoughtSaved", PLAYERSTATE_OFF, true, false},
                                         SeatLookCase{"ComputerNeverBoughtSaved", PLAYERSTATE_CPU, true, false}),
                         [](const testing::TestParamInfo<SeatLookCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Seats 4 and 5 that were never bought look and act closed, however the player comes back to the
// setup screen: from the screen itself, from the shop, from the options, after a match.
TEST_F(SetupScreenTest, UnboughtSeatsStayClosedOnEveryWayBackToTheScreen) {
    Setup()->SetHasSeenBarnTutorial(true);
    Setup()->SetAskTutorial(false);
    // Opens a side menu from the main menu and comes back. The button must have a target menu, as
    // the result is dereferenced. The ASSERT leaves just this lambda; the check for an open main
    // menu after each trip ends the test.
    auto viaMainButton = [&](unsigned mainButton) {
        TapWidget(FindButton(Menu("Main"), mainButton));
        harness->Wait(800);
        KEOMenuBase* side = Menu(ScreenName(*MenuMain::TargetMenu(mainButton)));
        ASSERT_NE(nullptr, side);
        TapWidget(FindButton(side, SideMenuKit::BUTTON_BACK));
        harness->Wait(900);
    };
    struct Trip {
        const char* name;
        std::function<void()> go;
    };
    // The trips share one running application and run in this order, each starting from the main
    // menu where the one before ended. The first does nothing, so it covers the plain first
    // opening.
    const Trip trips[] = {
        {"the first opening", [] {}},
        {"back from the screen",
         [&] {
             OpenSetupScreen();
             TapWidget(FindButton(Screen(), MenuGameSetup::BUTTON_BACK));
             harness->Wait(900);
         }},
        {"the shop", [&] { viaMainButton(MenuMain::BUTTON_SHOP); }},
        {"the options", [&] { viaMainButton(MenuMain::BUTTON_OPTIONS); }},
        {"a match",
         [&] {
             OpenSetupScreen();
             TapPlay();
             WaitForBoard();
             harness->Wait(1500);
             App()->RaiseQuitGameFlag();
             harness->Wait(1500);
         }},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        trip.go();
        ASSERT_TRUE(Menu("Main") && Menu("Main")->IsOpen());
        OpenSetupScreen();
        ASSERT_NE(nullptr, Screen());
        for (unsigned short seat : {SEAT_4, SEAT_5}) {
            SCOPED_TRACE("seat index " + std::to_string(seat));
            EXPECT_EQ(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(seat));
            ASSERT_NE(nullptr, SeatButton(seat));
            EXPECT_TRUE(SeatButton(seat)->GetDisabled());
            // The same points and lock colour as in LOOK_POINTS and ExpectedLook; a change to the
            // artwork has to be made in both places.
            const int x = seat == SEAT_4 ? 165 : 304;
            const KEOSDLHarness::Pixel p = harness->ReadPixel(x, seat == SEAT_4 ? 235 : 234);
            EXPECT_NEAR(226, p.red, 14);
            EXPECT_NEAR(166, p.green, 14);
            EXPECT_NEAR(16, p.blue, 14);
        }
        // Returns to the main menu, which the next trip needs as its starting point.
        TapWidget(FindButton(Screen(), MenuGameSetup::BUTTON_BACK));
        harness->Wait(900);
    }
}

}  // namespace

namespace {

// A purchase an earlier version recorded under the seat's name of its day is taken over when the
// setup screen opens, so the bought seat is open there even before the shop has been visited.
TEST_F(SetupScreenTest, AnEarlierVersionsPurchaseOpensItsSeatOnTheSetupScreen) {
    KEOProperties& profile = Setup()->GetProperties();
    // Removes today's key so that the old one is the sole record of the purchase.
    profile.RemoveValue(QGameSetup::ShopItemKey(QGameSetup::SHOP_ITEM_SLOT5));
    profile.SetValue("Bought_Theo", true);
    // Starts the seat closed, so that finding it open later shows that opening the screen changed
    // it.
    Setup()->SetPlayerState(SEAT_5, PLAYERSTATE_CLOSED);
    OpenSetupScreen();
    ASSERT_NE(nullptr, Screen());
    EXPECT_TRUE(Setup()->IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
    EXPECT_NE(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(SEAT_5));
    ASSERT_NE(nullptr, SeatButton(SEAT_5));
    EXPECT_FALSE(SeatButton(SEAT_5)->GetDisabled());
    EXPECT_EQ(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(SEAT_4)) << "the other seat was never bought";
}

}  // namespace

/*
 * Gives each test a private data folder, launches the game in it and drives it by frame steps,
 * taps and direct calls. SetUp points XDG_DATA_HOME at the folder ahead of the launch, and
 * TearDown puts the variable back. The launch methods create the application and step it to the
 * main menu; from there a test taps its way to the setup screen or starts a match through the
 * start flag. The waiting loops have a frame budget, so a screen that does not come ends the loop
 * instead of hanging the run.
 */
#include "SetupTestApp.h"

#include "board/Board.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "core/KEORandom.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "menus/GameOverDetails.h"
#include "menus/MenuGameOver.h"
#include "menus/MenuMain.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

void SetupTestApp::SetUp() {
    const char* current = std::getenv("XDG_DATA_HOME");
    hadDataHome = current != nullptr;
    // Copied at once, because the setenv below may invalidate the pointer getenv returned. The
    // separate flag tells an unset variable from one set to an empty text.
    if (current) previousDataHome = current;
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have slashes in their names.
    std::string folder = "quillabee-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    for (char& c : folder)
        if (c == '/') c = '_';
    // The process id in the name keeps test programs that run at the same time out of each other's
    // folders.
    fs::path home = fs::temp_directory_path() / folder;
    std::error_code ignored;
    // A folder left by an earlier process with the same id could hold a saved profile, so it is
    // emptied before use.
    fs::remove_all(home, ignored);
    fs::create_directories(home, ignored);
    documents = home.string();
    setenv("XDG_DATA_HOME", documents.c_str(), 1);
}

// Needs a launched application, since Setup() is used here without a null check. It skips the
// setup screen and writes the seats straight into the game setup.
void SetupTestApp::StartMatchFromMainMenu(const MatchSeats& seats) {
    Setup()->SetRunTutorial(false);
    Setup()->SetAskTutorial(false);
    if (seats.markBarnExplained) Setup()->SetHasSeenBarnTutorial(true);
    // Every seat is written, so none keeps its state from before: with seats.computers at 2, seat
    // 0 is human, seats 1 and 2 are computers and any later seat is off.
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        PlayerState state = PLAYERSTATE_OFF;
        if (seat == 0)
            state = PLAYERSTATE_HUMAN;
        else if (seat <= seats.computers)
            state = PLAYERSTATE_CPU;
        Setup()->SetPlayerState(seat, state);
    }
    // Seeded just before the start flag, so numbers drawn while the menus were running do not
    // shift the deal.
    if (seats.seed) KEO_RandomSeed(*seats.seed);
    App()->RaiseStartGameFlag();
    WaitForBoard();
}

// A failed ASSERT leaves only this function, not its caller, so a test that goes on to use the
// board must check for a fatal failure itself.
void SetupTestApp::WaitForBoard() {
    auto shown = [this] { return App()->GetBoard() && !App()->GetBoard()->GetZooPages().empty(); };
    for (int i = 0; i < 600 && !shown(); ++i) harness->StepFrames(1);
    ASSERT_NE(nullptr, App()->GetBoard());
    ASSERT_TRUE(shown()) << "the board never showed its zoo pages";
}

// Usable as a loop condition from the start: without an application, board or client it answers
// false instead of failing.
bool SetupTestApp::OwnersTurnSettled() const {
    Board* board = App() ? App()->GetBoard() : nullptr;
    if (!board || !board->GetGameClient()) return false;
    GameClient* client = board->GetGameClient();
    return board->GetGameData()->currentPlayer == 0 && client->GetState() == CLIENT_STATE_IDLE &&
           !client->HasPendingMessage() && board->GetTurnPacing().IsSettled() &&
           board->GetTurnPacing().GetPendingNotices() == 0 && !board->GetTurnPacing().IsSwitchPending();
}

void SetupTestApp::TearDown() {
    // The base class tears down first, while the variable still names the test's folder, so a
    // write during that step cannot land in the user's own data.
    HeadlessApp::TearDown();
    if (hadDataHome) {
        setenv("XDG_DATA_HOME", previousDataHome.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    std::error_code ignored;
    fs::remove_all(documents, ignored);
}

bool SetupTestApp::LaunchToMainMenu() {
    if (!Launch([] { return new QuillabeeApplication(); })) return false;
    return WaitForMainMenu();
}

bool SetupTestApp::WaitForMainMenu() {
    // The logo and the loading take about a second of game time; the budget leaves room for a slow
    // machine without waiting on real time.
    const int frameBudget = 600;
    for (int frame = 0; frame < frameBudget && !MainMenuOpen(); ++frame) harness->StepFrames(1);
    if (!MainMenuOpen()) {
        ADD_FAILURE() << "the main menu did not open within " << frameBudget << " frames; open: " << OpenMenus();
        return false;
    }
    // Its buttons, stats bar, avatar and panel slide in on the game clock.
    harness->Wait(MenuMain::SLIDE_MILLIS + 100);
    // Asked again because the menu may have changed state during the wait.
    return MainMenuOpen();
}

bool SetupTestApp::MainMenuOpen() const {
    KEOMenuBase* main = Menu("Main");
    return main && main->IsOpen() && main->GetMenuState() == KEO_MENU_OPEN;
}

std::string SetupTestApp::OpenMenus() const {
    std::string names;
    // Without a widget manager the loop runs over an empty list. The cast passes over top-level
    // widgets that are not menus.
    for (KEOWidget* top : keoWidgetManager ? keoWidgetManager->children : std::list<KEOWidget*>()) {
        KEOMenuBase* menu = dynamic_cast<KEOMenuBase*>(top);
        if (!menu || !menu->IsOpen()) continue;
        names +=
            (names.empty() ? "" : ", ") + menu->GetName() + " (state " + std::to_string(menu->GetMenuState()) + ")";
    }
    return names.empty() ? "none" : names;
}

bool SetupTestApp::LaunchToMainMenu(unsigned seed) {
    if (!Launch([] { return new QuillabeeApplication(); })) return false;
    // The application seeds from the clock when it is made; the main menu comes only after the logo.
    KEO_RandomSeed(seed);
    return WaitForMainMenu();
}

void SetupTestApp::OpenSetupScreen() {
    // The play button of the main menu rests at (292, 10).
    harness->Tap(380, 30);
    harness->Wait(700);
}

QuillabeeApplication* SetupTestApp::App() const { return QuillabeeApplication::SharedQuillabeeApplication(); }

QGameSetup* SetupTestApp::Setup() const { return App() ? App()->GetGameSetup() : nullptr; }

KEOMenuBase* SetupTestApp::Menu(const std::string& name) const {
    return keoMenuManager ? keoMenuManager->GetMenu(name) : nullptr;
}

std::string SetupTestApp::ProfileFile() const {
    std::ifstream in(fs::path(documents) / "quillabee" / "GameSetup.profile");
    std::stringstream text;
    // A missing file leaves the stream unopened, and nothing is then added to the text.
    text << in.rdbuf();
    return text.str();
}

// Searches depth first and never tests c itself. A match deep inside an early child is found
// before a later direct child with the same id.
KEOWidgetContainer* SetupTestApp::FindChild(KEOWidgetContainer* c, unsigned id) {
    if (!c) return nullptr;
    for (KEOWidget* child : c->children) {
        KEOWidgetContainer* w = child;
        if (w->id == id) return w;
        if (KEOWidgetContainer* deeper = FindChild(w, id)) return deeper;
    }
    return nullptr;
}

// Null also when the first widget with that id is not a button; the search does not go on to a
// later one.
KEOWidgetButton* SetupTestApp::FindButton(KEOWidgetContainer* c, unsigned id) {
    return dynamic_cast<KEOWidgetButton*>(FindChild(c, id));
}

void SetupTestApp::TapWidget(KEOWidgetContainer* w) {
    ASSERT_NE(nullptr, w);
    // The absolute rectangle is needed because taps are in screen coordinates. With x 100 and
    // width 51 the tap goes to 125.
    TKEORect<int> r = w->GetRectAbs();
    harness->Tap(r.x + r.width / 2, r.y + r.height / 2);
}

void SetupTestApp::ContinueFromGameOver(MenuGameOver* gameOver) {
    ASSERT_NE(nullptr, gameOver);
    for (int i = 0;
         i < 1200 && !(gameOver->GetDetails() && gameOver->GetSequenceState() == MenuGameOver::SEQUENCE_BONUS); ++i)
        harness->StepFrames(1);
    // The loop may also have ended on its budget of 1200 frames, so the details are checked before
    // they are used.
    ASSERT_NE(nullptr, gameOver->GetDetails());
    harness->Wait(2500);
    TapWidget(gameOver->GetDetails()->GetContinueButton());
    harness->Wait(700);
}

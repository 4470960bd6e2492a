#include "BoardMatchRunner.h"

#include "board/Board.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "ui/KEOMenuManager.h"
#include "core/KEORandom.h"
#include "platform/sdl/KEOFrameworkAppDelegate.h"
#include "harness/KEOSDLHarness.h"
#include "core/KEOTimer.h"
#include "ai/QAIClient.h"
#include "board/trucks/SelectedTruck.h"
#include "rules/QGameSetup.h"
#include "scene/ScreenId.h"
#include "app/QuillabeeApplication.h"
#include "ScriptedOwner.h"
#include "StateChecker.h"
#include "ZooPageChecker.h"

namespace {

// The game with its frames updated but never drawn: the animations still run on the game
// clock, only the pictures are left out.
class UndrawnApplication : public QuillabeeApplication {
public:
    void Draw() override {}
};

unsigned launchSeed = 1;

int LaunchUndrawn(int, char**) {
    new UndrawnApplication();
    KEO_RandomSeed(launchSeed);
    return 0;
}

// The turn as a short text: the player on turn and per truck its availability and pad kinds.
std::string Describe(const GameData& data) {
    std::string text = "player " + std::to_string(data.currentPlayer) + " trucks";
    for (const Truck& truck : data.trucks) {
        text += truck.available ? " [" : " (";
        for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) text += std::to_string(truck.GetPad(s)->type);
        text += truck.available ? "]" : ")";
    }
    return text;
}

QuillabeeApplication* App() { return QuillabeeApplication::SharedQuillabeeApplication(); }

// What the match waits for when it stands still.
std::string DescribeWait() {
    Board* board = App() ? App()->GetBoard() : nullptr;
    if (!board || !board->GetGameClient()) return "no board";
    const GameClient* client = board->GetGameClient();
    return "client state " + std::to_string(client->GetState()) + ", pending message " +
           std::to_string(client->GetPendingID()) + (client->IsWaiting() ? " (waiting)" : "") + ", notices " +
           std::to_string(board->GetTurnPacing().GetPendingNotices()) +
           (board->GetTurnPacing().IsSettled() ? ", settled" : ", not settled") +
           (board->IsOwnerTurn() ? ", the owner's turn" : "") + ", seat to answer " +
           std::to_string(client->GetDuties().GetAnnouncedSeat()) +
           (client->GetDuties().IsSettled() ? "" : ", own echoes outstanding") + "; " + Describe(*board->GetGameData());
}

// One frame of 16 or 17 ms of game time with its update only. The screen is never looked at, and
// clearing and presenting it in software is what a frame would cost most.
void StepUndrawnFrame(unsigned frame) {
    const unsigned FRAMES_PER_SECOND = 60;
    KEOTimerAdvanceVirtualClock((frame + 1) * 1000 / FRAMES_PER_SECOND - frame * 1000 / FRAMES_PER_SECOND);
    if (KEOFrameworkAppDelegate* delegate = KEOFrameworkAppDelegate::SharedDelegate()) delegate->PumpEvents();
    if (App()) App()->DoUpdate();
}

}  // namespace

BoardMatchRunner::BoardMatchRunner(const Options& value) : options(value) {}

bool BoardMatchRunner::Fail(const std::string& why) {
    violation = why;
    return false;
}

bool BoardMatchRunner::Interrupt() {
    interrupted = true;
    return Fail("the game was asked to quit");
}

bool BoardMatchRunner::Run() {
    launchSeed = options.seed;
    KEOSDLHarness harness;
    if (!harness.Launch(LaunchUndrawn)) return Fail("the game did not launch");
    // Past the publisher logo to the main menu.
    harness.Wait(1500);
    if (harness.IsTerminated()) return Interrupt();
    QGameSetup* setup = App() ? App()->GetGameSetup() : nullptr;
    if (!setup) return Fail("no game setup");
    setup->SetRunTutorial(false);
    // The barn explanation waits for Continue presses that the simulated owner does not make.
    setup->SetHasSeenBarnTutorial(true);
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        PlayerState state = PLAYERSTATE_OFF;
        if (seat == 0)
            state = PLAYERSTATE_HUMAN;
        else if (seat < options.players)
            state = PLAYERSTATE_CPU;
        setup->SetPlayerState(seat, state);
    }
    App()->RaiseStartGameFlag();
    ScriptedOwner owner;
    bool ok = true;
    for (frames = 0; frames < options.maxFrames; ++frames) {
        Board* board = App()->GetBoard();
        if (board && keoMenuManager && keoMenuManager->IsOpen(ScreenName(ScreenId::GAME_OVER))) break;
        const unsigned applied = board ? board->GetTurnPacing().GetAnswersSent() : 0;
        if (board) owner.Act(*board);
        StepUndrawnFrame(frames);
        // The frame that met the quit request has deleted the application.
        if (harness.IsTerminated()) {
            ok = Interrupt();
            break;
        }
        board = App()->GetBoard();
        if (!board || !board->GetGameData()->started) continue;
        GameClient* client = board->GetGameClient();
        QAIClient* computer = board->GetAIClient();
        // An exchange is settled when no message is in flight for either client.
        if (client->HasPendingMessage() || !client->IsFinished() || !computer->IsFinished()) continue;
        if (applied == board->GetTurnPacing().GetAnswersSent() && frames % 10 != 0) continue;
        ++checks;
        GameData& shown = *board->GetGameData();
        // While a taken truck is unloaded the computer players' copy has already marked it as
        // gone and the table's copy marks it once its bar has closed; the copies meet again after it.
        const Truck* taken = shown.GetTruck(shown.selectedTruck);
        const SelectedTruck* bar = board->GetSelectedTruck();
        const bool unloading = taken && taken->available && (!taken->IsEmpty() || (bar && bar->IsOpen()));
        std::string breach = unloading ? std::string() : StateChecker::CompareClients(shown, computer->GetGameData());
        if (breach.empty()) breach = StateChecker::CheckZoos(shown);
        // Once nothing is shown any more, each animal stands at its own slot on its page.
        if (breach.empty() && board->GetTurnPacing().IsSettled()) breach = ZooPageChecker::CheckAnimalPlaces(*board);
        if (!breach.empty()) {
            ok = Fail(breach + " in frame " + std::to_string(frames) + "\n board: " + Describe(shown) + "\n" +
                      StateChecker::DescribeZoos(shown) + " computer: " + Describe(computer->GetGameData()) + "\n" +
                      StateChecker::DescribeZoos(computer->GetGameData()));
            break;
        }
    }
    ownerMoves = owner.GetMoves();
    if (interrupted) return false;
    if (ok && frames >= options.maxFrames) ok = Fail("the match stalled: " + DescribeWait());
    if (ok && !(App()->GetBoard() && App()->GetBoard()->GetGameClient()->IsGameOver())) ok = Fail("no game over");
    if (ok) {
        // The game over leads back to a fresh main menu.
        App()->RaiseQuitGameFlag();
        harness.StepFrames(2);
        if (harness.IsTerminated()) return Interrupt();
        if (App()->GetBoard() || !keoMenuManager->IsOpen(ScreenName(ScreenId::MAIN_MENU)))
            ok = Fail("no main menu after the game over");
    }
    harness.Quit();
    return ok;
}

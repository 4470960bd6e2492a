#ifndef INGAMEFIXTURE_H
#define INGAMEFIXTURE_H

#include "board/Board.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "ScriptedOwner.h"
#include "MatchSeats.h"
#include "SetupTestApp.h"
#include "scene/UIEventManager.h"

#include <functional>

// The real game with a running match of the owner (seat 0) and computer seats, for the screens
// shown over the board.
class InGameFixture : public SetupTestApp {
protected:
    // Launches the game up to its main menu; a fixture may run another application.
    virtual bool LaunchGame() { return LaunchToMainMenu(); }

    // Launches the game and starts a match of those seats from its main menu.
    void StartMatch(const MatchSeats& seats) {
        ASSERT_TRUE(LaunchGame());
        ASSERT_NO_FATAL_FAILURE(StartMatchFromMainMenu(seats));
        // The controls slide in after the start.
        harness->Wait(1000);
    }
    Board* TheBoard() const { return App()->GetBoard(); }
    UIEventManager* Events() const { return App()->GetEventManager(); }
    GAME_STATE State() const { return App()->GetGameState(); }

    // Plays the owner's seat until the condition holds; false when the frames run out first.
    template <typename Condition>
    bool PlayUntil(Condition done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (Board* board = TheBoard()) owner.Act(*board);
            harness->StepFrames(1);
        }
        return done();
    }

    // Everything the owner sent has come back and been applied, and nothing moves.
    bool Quiet() const {
        Board* board = TheBoard();
        GameClient* client = board->GetGameClient();
        return client->IsFinished() && !client->HasPendingMessage() && board->GetTurnPacing().IsSettled();
    }
    bool OwnerIdle() const {
        Board* board = TheBoard();
        return board->IsOwnerTurn() && board->GetGameClient()->GetState() == CLIENT_STATE_IDLE && Quiet();
    }
    // Frames without the owner's policy until the condition holds.
    bool WaitFor(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) harness->StepFrames(1);
        return done();
    }

    ScriptedOwner owner;
};

#endif

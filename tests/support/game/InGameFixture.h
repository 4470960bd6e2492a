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
#include "SetupTestApp.h"
#include "core/KEORandom.h"
#include "scene/UIEventManager.h"

#include <functional>
#include <optional>

// The real game with a running match of the owner (seat 0) and computer seats, for the screens
// shown over the board.
class InGameFixture : public SetupTestApp {
protected:
    // Launches the game up to its main menu; a fixture may run another application.
    virtual bool LaunchGame() { return LaunchToMainMenu(); }

    // A seed makes the deal the same in every run; without one, each run meets a new match.
    void StartMatch(unsigned short computers, std::optional<unsigned> seed = std::nullopt) {
        ASSERT_TRUE(LaunchGame());
        if (seed) KEO_RandomSeed(*seed);
        ASSERT_NO_FATAL_FAILURE(StartMatchFromMainMenu(computers));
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

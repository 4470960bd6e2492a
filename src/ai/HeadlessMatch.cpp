/*
 * Drives one match by polling two clients of the same server until neither has a message left. Run
 * starts the match if needed and repeats Frame, and the first idle frame decides between a
 * finished game and a stall.
 */
#include "ai/HeadlessMatch.h"

#include "rules/GameData.h"
#include "rules/GameServer.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "ai/QAIClient.h"
#include "rules/QGameSetup.h"
#include "rules/TableClient.h"

HeadlessMatch::HeadlessMatch(QGameSetup& gameSetup) : setup(gameSetup), frames(0) {}

HeadlessMatch::~HeadlessMatch() {
    // The clients unregister from the server, so it goes last.
    computer.reset();
    table.reset();
    server.reset();
}

void HeadlessMatch::Start() {
    server.reset(KEONEW GameServer(&setup));
    table.reset(KEONEW TableClient(server.get()));
    computer.reset(KEONEW QAIClient(server.get()));
    // Built from the setup just to learn how many seats to deal for.
    GameData seats(setup);
    server->Init(seats.playerCount);
}

bool HeadlessMatch::Frame() {
    if (!server) return false;
    // Both polls run before the results are combined; a short-circuiting || would skip the
    // computer's turn whenever the table had a message.
    const bool tableMoved = table->PollNextMessage();
    const bool computerMoved = computer->PollNextMessage();
    if (tableMoved || computerMoved) ++frames;
    return tableMoved || computerMoved;
}

bool HeadlessMatch::IsGameOver() const { return table && table->IsGameOver(); }

bool HeadlessMatch::Run(unsigned maxFrames) {
    if (!server) Start();
    while (frames < maxFrames) {
        if (Frame()) continue;
        if (IsGameOver()) return true;
        KEO_LOG_ERROR("The match stalls after %u frames: nobody moves for the seat on turn.", frames);
        return false;
    }
    KEO_LOG_ERROR("The match did not end within %u frames.", maxFrames);
    return false;
}

/*
 * Drives a match from one turn boundary to the next and checks it there. Every message of the
 * computer client goes through HandleComputerMessage, which tests it against the state before it,
 * books it in the ledgers and only then applies it; the table's messages are just applied and
 * counted. A decision puts the live server ahead of the clients, so CheckTurn compares them with
 * copies taken beforehand. The first breach is kept in violation and ends the run.
 */
#include "SimulatedMatch.h"

#include <chrono>
#include <cstdio>

#include "rules/GMFactory.h"
#include "rules/GameData.h"
#include "rules/GameMessage.h"
#include "rules/GameMessageID.h"
#include "rules/GameServer.h"
#include "core/KEOMemory.h"
#include "core/KEORandom.h"
#include "ObservedAIClient.h"
#include "ObservedTableClient.h"
#include "ai/QAI.h"
#include "rules/QGameSetup.h"
#include "RandomMover.h"
#include "StateChecker.h"

namespace {

// The validator gets these ids at construction and is later fed the originator id of each packet.
const int kTableClient = 0;
const int kComputerClient = 1;

bool EndsCatchUp(unsigned id) { return id == GameMessageID::NextPlayer || id == GameMessageID::GameOver; }

// A null packet, as peeked from an empty inbox, gives false and so ends the loops that ask.
bool IsYoungPlaced(const KEOPacket* packet) {
    return packet && static_cast<unsigned>(packet->GetID()) == GameMessageID::ChildPlaced;
}

}  // namespace

SimulatedMatch::SimulatedMatch(const Options& matchOptions)
    : options(matchOptions), validator(kTableClient, kComputerClient), tableHandled(0), computerHandled(0) {}

SimulatedMatch::~SimulatedMatch() {
    // The clients unregister from the server, so it goes last.
    computer.reset();
    table.reset();
    // The setup is not reset here: as a member it is destroyed after this body, so the pointer
    // handed to the server stays valid as long as the server lives.
    server.reset();
}

// The table exists only once Run has called Start.
GameData& SimulatedMatch::GetFinalData() { return table->GetGameData(); }

// Later breaches may be mere results of the first, so they do not replace it. The result is false
// so that a caller can report and leave in one statement.
bool SimulatedMatch::Violate(const std::string& what) {
    if (violation.empty()) violation = what;
    return false;
}

void SimulatedMatch::Start() {
    setup.reset(KEONEW QGameSetup(false));
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        // With 3 players, seats 0 to 2 are computer seats and the rest are off.
        setup->SetPlayerState(seat, seat < options.players ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
        setup->SetPlayerName(seat, "Seat " + std::to_string(seat + 1));
    }
    // Seeded before the server exists, so what is drawn from KEO_Random from here on, the random
    // moves among it, starts from the match's seed.
    KEO_RandomSeed(options.seed);
    server.reset(KEONEW GameServer(setup.get()));
    table.reset(KEONEW ObservedTableClient(server.get()));
    computer.reset(KEONEW ObservedAIClient(server.get()));
    // In random mode the client is set inactive and MoveAtRandom makes the seat's move.
    computer->SetActive(!options.randomMoves);
    server->Init(options.players);
    // The books open after Init and before the first message is recorded; any later and the births
    // and coins booked would not match the count dealt.
    ledger.Open(*server->GetDeck());
}

unsigned SimulatedMatch::CatchUpTable() {
    while (const KEOPacket* next = table->PeekPacket()) {
        // The id is read before the poll, since the packet need not outlive it.
        const unsigned id = next->GetID();
        table->PollNextMessage();
        ++tableHandled;
        if (!EndsCatchUp(id)) continue;
        // With NextPlayer, ChildPlaced, ChildPlaced and another message in the inbox, the first
        // three belong to this opening and the fourth waits for the next call.
        while (id == GameMessageID::NextPlayer && IsYoungPlaced(table->PeekPacket())) {
            table->PollNextMessage();
            ++tableHandled;
        }
        return id;
    }
    return 0;
}

bool SimulatedMatch::HandleComputerMessage(const KEOPacket& packet) {
    const unsigned id = packet.GetID();
    if (options.checks) {
        std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(id));
        message->Deserialize(packet.GetData(), packet.GetSize());
        GameData& before = computer->GetGameData();
        // This refers to the live data, not to a copy, so the check, the validator and both
        // ledgers must all run before PollNextMessage applies the message.
        const std::string illegal = StateChecker::CheckMessage(*message, before);
        if (!illegal.empty()) {
            char text[80];
            std::snprintf(text, sizeof(text), "turn %u: message %u ", validator.GetTurnCount(), id);
            return Violate(text + illegal);
        }
        if (!validator.Feed(*message, packet.GetOriginatorID())) return Violate(validator.GetError());
        ledger.Record(*message, before);
        coins.Record(*message, before);
    }
    // A decision moves the server on, so the server is recorded before any message that may
    // bring one.
    const bool mayDecide = id == GameMessageID::NextPlayer || id == GameMessageID::ChildPlaced;
    if (options.checks && (mayDecide || id == GameMessageID::GameOver)) TakeServerSnapshot();

    // The count includes the message about to be handled. With 1 queued, plain handling leaves 0;
    // if the client sends one that comes back to its own inbox, 1 is left, and 1 >= 1 marks a
    // decision.
    const unsigned queued = computer->QueuedPackets();
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    computer->PollNextMessage();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    ++computerHandled;
    if (options.checks) {
        // Settling compares with the purses after the message, so it has to follow the poll.
        const std::string unpaid = coins.Settle(computer->GetGameData());
        if (!unpaid.empty()) return Violate("turn " + std::to_string(validator.GetTurnCount()) + ": " + unpaid);
    }
    // Whatever the client sent while handling the message is queued behind it.
    if (mayDecide && computer->QueuedPackets() >= queued) decisionTimes.push_back(spent.count());
    return true;
}

bool SimulatedMatch::SettleComputerYoung() {
    while (IsYoungPlaced(computer->PeekPacket())) {
        const KEOPacket packet = *computer->PeekPacket();
        if (!HandleComputerMessage(packet)) return false;
    }
    return true;
}

void SimulatedMatch::MoveAtRandom() {
    GameData& data = computer->GetGameData();
    const Player* seat = data.GetCurrentPlayer();
    // Nobody is moved who is not a computer seat still in the round.
    if (!seat || !seat->cpu || !seat->inRound) return;
    // Taken before the clock starts, so copying is not counted as decision time.
    if (options.checks) TakeServerSnapshot();
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    RandomMover::Move(*computer->GetEngine(), computer.get(), data.currentPlayer, data);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    decisionTimes.push_back(spent.count());
}

// The three copies are taken together, so that deck, game data and record describe the same moment
// when CheckTurn compares them.
void SimulatedMatch::TakeServerSnapshot() {
    serverSnapshot = *server->GetGameData();
    recordSnapshot = server->GetRecord();
    deckSnapshot = *server->GetDeck();
}

// A result of 0 means either an inbox run dry or a breach; Run tells them apart by looking at
// violation first.
unsigned SimulatedMatch::CatchUpComputer() {
    while (const KEOPacket* next = computer->PeekPacket()) {
        // A copy, because the id is asked for again after handling has taken the packet from the
        // inbox.
        const KEOPacket packet = *next;
        if (!HandleComputerMessage(packet)) return 0;
        if (!EndsCatchUp(packet.GetID())) continue;
        if (static_cast<unsigned>(packet.GetID()) == GameMessageID::NextPlayer) {
            if (!SettleComputerYoung()) return 0;
            // The move comes only after the young animals are placed, so it is chosen on a settled
            // zoo.
            if (options.randomMoves) MoveAtRandom();
        }
        return packet.GetID();
    }
    return 0;
}

void SimulatedMatch::NoteEndReason() {
    bool padsOnTrucks = false;
    // Trucks no longer available do not count. An empty deck with one pad left on an available
    // truck is still "too-few-pads-for-a-round".
    for (const Truck& truck : server->GetGameData()->trucks)
        padsOnTrucks = padsOnTrucks || (truck.available && !truck.IsEmpty());
    endReason = server->GetDeck()->Size() == 0 && !padsOnTrucks ? "every-pad-placed" : "too-few-pads-for-a-round";
}

void SimulatedMatch::DrainAfterGameOver() {
    // The births of the last turn may still be settling.
    bool moved = true;
    // Goes round until a whole pass finds both inboxes empty, since handling a message on one side
    // may bring new ones to either.
    while (moved && violation.empty()) {
        moved = false;
        while (table->PeekPacket()) {
            table->PollNextMessage();
            ++tableHandled;
            moved = true;
        }
        while (const KEOPacket* next = computer->PeekPacket()) {
            const KEOPacket packet = *next;
            if (!HandleComputerMessage(packet)) return;
            moved = true;
        }
    }
}

bool SimulatedMatch::CheckTurn() {
    // Without checks no snapshots are taken, so there would be nothing valid to compare.
    if (!options.checks) return true;
    GameData& tableData = table->GetGameData();
    GameData& computerData = computer->GetGameData();
    std::string breach = StateChecker::CheckZoos(tableData);
    if (breach.empty()) breach = StateChecker::CheckZoos(computerData);
    if (breach.empty()) breach = coins.Check(computerData);
    // Between a birth (ChildBorn) and its young animal's place (ChildPlaced) the clients may have
    // handled different messages; the copies are compared once every young animal is placed.
    if (breach.empty() && !validator.HasPendingBirths()) {
        // Comes before the comparisons: after a different number of messages the copies would
        // differ anyway, and the report would name a symptom.
        if (tableHandled != computerHandled) breach = "the clients have handled different messages";
        if (breach.empty()) breach = StateChecker::CompareClients(tableData, computerData);
        // The server refuses swaps on its record of the zoos, which must be every client's.
        if (breach.empty()) {
            const std::string drift = StateChecker::CompareZoos(recordSnapshot, computerData);
            if (!drift.empty()) breach = "the server's record: " + drift;
        }
        if (breach.empty()) breach = StateChecker::CompareWithServer(serverSnapshot, deckSnapshot.Size(), computerData);
        if (breach.empty()) breach = ledger.Check(deckSnapshot, serverSnapshot, computerData);
    }
    if (breach.empty()) return true;
    char turn[40];
    std::snprintf(turn, sizeof(turn), "after turn %u: ", validator.GetTurnCount());
    return Violate(turn + breach);
}

bool SimulatedMatch::Run() {
    Start();
    // The limit itself is included: maxTurns 5000 allows 5001 passes, from 0 to 5000.
    for (unsigned turn = 0; turn <= options.maxTurns; ++turn) {
        const unsigned tableBoundary = CatchUpTable();
        const unsigned computerBoundary = CatchUpComputer();
        if (!violation.empty()) return false;
        // Two zeros mean that neither client has a boundary left to reach; a single zero falls to
        // the next line as clients out of step.
        if (tableBoundary == 0 && computerBoundary == 0)
            return Violate("the match stalls: nobody moves for the seat on turn");
        if (tableBoundary != computerBoundary) return Violate("the clients are out of step at the end of a turn");
        if (computerBoundary == GameMessageID::GameOver) {
            NoteEndReason();
            DrainAfterGameOver();
            if (!violation.empty()) return false;
            // Finish waits for the drain, so that births still open at the game over can be placed
            // first.
            if (options.checks && !validator.Finish()) return Violate(validator.GetError());
            return CheckTurn();
        }
        if (!CheckTurn()) return false;
    }
    return Violate("the match did not end within the turn limit");
}

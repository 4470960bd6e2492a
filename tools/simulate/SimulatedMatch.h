#ifndef SIMULATEDMATCH_H
#define SIMULATEDMATCH_H

#include <memory>
#include <string>
#include <vector>

#include "CoinLedger.h"
#include "rules/Deck.h"
#include "ExchangeValidator.h"
#include "rules/GameData.h"
#include "PadLedger.h"
#include "ai/QAIMove.h"

class GameMessage;
class GameServer;
class KEOPacket;
class ObservedAIClient;
class ObservedTableClient;
class QGameSetup;

// One seeded match of computer seats without a screen: the server, the table client in the
// board's place and the computer players' client. It runs turn by turn: the table catches up to
// the next turn's opening (NextPlayer), then the computer client does and decides; at that point
// both have handled the same messages, and the invariants of the match are checked.
//
// At the opening of a round the young animals of the last take may be placed (ChildPlaced) only
// after the NextPlayer; both clients then handle those ChildPlaced messages as part of the
// opening, and the computer seat decides once they are placed.
class SimulatedMatch {
public:
    struct Options {
        Options() : seed(1), players(3), randomMoves(false), checks(true), maxTurns(5000) {}
        unsigned seed;
        unsigned short players;
        // Every seat makes a random legal move instead of the engine's decision.
        bool randomMoves;
        // Check every message and every turn; off to measure the match alone.
        bool checks;
        unsigned maxTurns;
    };

    explicit SimulatedMatch(const Options& options);
    ~SimulatedMatch();

    // Plays the match to its end; false on the first breach of an invariant.
    bool Run();

    const std::string& GetViolation() const { return violation; }
    unsigned GetMoveCount(QAIMoveType type) const { return validator.GetMoveCount(type); }
    unsigned GetTurnCount() const { return validator.GetTurnCount(); }
    // The time of every decision (or random move), in microseconds.
    const std::vector<double>& GetDecisionTimes() const { return decisionTimes; }
    // The table's game data: what the board would show at the end.
    GameData& GetFinalData();
    const Options& GetOptions() const { return options; }
    // Why the match ended: "every-pad-placed" when the deck and the trucks ran out,
    // "too-few-pads-for-a-round" when a round ended with too few pads for another; empty before.
    const std::string& GetEndReason() const { return endReason; }
    const CoinLedger& GetCoinLedger() const { return coins; }

private:
    void Start();
    // Handles the table's messages up to and including the next NextPlayer or GameOver; returns
    // that id, 0 when the inbox ran dry first.
    unsigned CatchUpTable();
    unsigned CatchUpComputer();
    bool HandleComputerMessage(const KEOPacket& packet);
    // The young animals placed after a round's opening.
    bool SettleComputerYoung();
    void MoveAtRandom();
    void NoteEndReason();
    void DrainAfterGameOver();
    // The server (and its record of the zoos) as it stands when the computer client reaches the
    // end of a turn: its decision then moves the server on before the clients learn of it.
    void TakeServerSnapshot();
    bool CheckTurn();
    bool Violate(const std::string& what);

    Options options;
    std::unique_ptr<QGameSetup> setup;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<ObservedTableClient> table;
    std::unique_ptr<ObservedAIClient> computer;
    ExchangeValidator validator;
    PadLedger ledger;
    CoinLedger coins;
    GameData serverSnapshot;
    GameData recordSnapshot;
    Deck deckSnapshot;
    unsigned tableHandled;
    unsigned computerHandled;
    std::vector<double> decisionTimes;
    std::string violation;
    std::string endReason;
};

#endif

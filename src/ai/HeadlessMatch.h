#ifndef HEADLESSMATCH_H
#define HEADLESSMATCH_H

#include <memory>

class GameServer;
class QAIClient;
class QGameSetup;
class TableClient;

// A whole match without a screen: the server, the table client in the board's place (client 0)
// and the computer players' client (client 1), polled one message each per frame as the board
// polls them. Every playing seat should be a computer seat; nobody moves for a human seat.
class HeadlessMatch {
public:
    // The setup is not owned and must outlive the match.
    explicit HeadlessMatch(QGameSetup& setup);
    ~HeadlessMatch();

    // Builds the server and both clients and deals.
    void Start();
    // One frame: at most one message for each client; false when neither had one.
    bool Frame();
    // Frames until the game is over and every message has been handled; false when the match
    // stalls or takes more than maxFrames.
    bool Run(unsigned maxFrames);

    bool IsGameOver() const;
    unsigned GetFrameCount() const { return frames; }
    GameServer* GetServer() const { return server.get(); }
    TableClient* GetTableClient() const { return table.get(); }
    QAIClient* GetAIClient() const { return computer.get(); }

private:
    QGameSetup& setup;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<TableClient> table;
    std::unique_ptr<QAIClient> computer;
    unsigned frames;
};

#endif

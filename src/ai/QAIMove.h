#ifndef QAIMOVE_H
#define QAIMOVE_H

#include <cstdint>
#include <vector>

class GameData;
class Player;
class QAIClient;
class QAIGoal;

enum QAIMoveType {
    QAI_MOVE_DRAW_PAD = 1,
    QAI_MOVE_TAKE_TRUCK = 2,
    QAI_MOVE_EXPAND = 3,
    QAI_MOVE_BUY = 4,
    QAI_MOVE_RELEASE = 5,
    QAI_MOVE_SWAP = 6,
    QAI_MOVE_MOVE = 7
};

// One thing a computer seat can do on its turn. The engine asks whether it is legal (Check),
// scores it by its goals on the game data it would produce (Apply) and lets the chosen one send
// its messages (Execute). Apply only models the move: the real effect comes when the server's
// broadcasts of those messages reach every client.
class QAIMove {
public:
    virtual ~QAIMove();

    // The seat is in the round; every kind requires this first.
    virtual bool Check(GameData& data);
    // A new game data with the move carried out; data is not changed.
    virtual GameData Apply(GameData& data) = 0;
    // Sends the move's messages through the client; nothing without one.
    virtual void Execute() = 0;
    // Appends new goals that the caller owns.
    virtual void CreateGoals(std::vector<QAIGoal*>& goals);

    QAIMoveType GetMoveType() const { return moveType; }
    unsigned short GetPlayerID() const { return playerID; }

protected:
    QAIMove(QAIMoveType type, QAIClient* client, unsigned short player);

    // The moving seat in data; null when data lacks it.
    Player* SeatOf(GameData& data) const;

    QAIMoveType moveType;
    QAIClient* client;
    uint16_t playerID;
};

#endif

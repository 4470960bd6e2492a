#ifndef RANDOMMOVER_H
#define RANDOMMOVER_H

class GameData;
class QAI;
class QAIClient;

// Plays a computer seat by chance: one move drawn evenly from every legal draw, take and money
// action, a taken truck's pads each sent to a random place that takes it. It measures what a
// match costs without the decision engine, and it reaches exchanges the engine never makes.
class RandomMover {
public:
    // Sends the move through the client; false when the seat has no legal move.
    static bool Move(QAI& engine, QAIClient* client, unsigned short seat, GameData& data);
};

#endif

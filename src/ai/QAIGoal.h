#ifndef QAIGOAL_H
#define QAIGOAL_H

class GameData;
class Player;
class QAI;
class QAIPlayer;
class Truck;

// One measure of a seat's position in a game data. The engine sums score x priority over the
// goals that apply, either as a state value or as the change between two game data.
class QAIGoal {
public:
    QAIGoal();
    explicit QAIGoal(float priority);
    virtual ~QAIGoal();

    // Whether the goal applies to data; when it does, the score is set (or, for the kinds that
    // say so, added to).
    virtual bool Evaluate(QAI* engine, QAIPlayer* record, GameData& data);

    float Priority() const { return priority; }
    float Score() const { return score; }

protected:
    // The record's seat in data; null without a record or for a seat the data lacks.
    static Player* SeatOf(QAIPlayer* record, GameData& data);
    // Null for -1 or an index the data lacks.
    static Truck* TruckOf(GameData& data, short truck);

    float priority;
    float score;
};

#endif

#ifndef QAIPLACINGSEARCH_H
#define QAIPLACINGSEARCH_H

#include <cstdint>
#include <deque>
#include <vector>

#include "ai/QAIPad.h"
#include "ai/QAIPadPlacing.h"

class Enclosure;
class GameData;
class Player;
class QAI;
class QAIGoal;
class QAIPlayer;

// The exhaustive search behind QAI::EvaluatePlacings: every way of putting a truck's pads into
// one seat's zoo and barn, young animals born on the way included, each complete placement
// measured by the change of the standing goals and the best kept in the seat's record.
//
// A branch changes nothing but the seat's own player, and every change it makes (a pad into a
// slot or the barn, a couple that breeds, a coin) is taken back exactly when the branch is done,
// so all branches share one working copy of the game data.
class QAIPlacingSearch {
public:
    // work is scratch space; it is overwritten with the data that Run is given.
    QAIPlacingSearch(QAI& engine, QAIPlayer& record, std::vector<QAIGoal*>& goals, GameData& before, GameData& work,
                     short truck);

    void Run(GameData& data, const std::deque<QAIPad>& pads, const std::vector<QAIPadPlacing>& placings);

private:
    // A truck holds three pads and a birth puts one young animal in front, so a search never
    // holds more than a handful of pads or placings at once.
    static const unsigned CAPACITY = 8;

    struct Queue {
        Queue() : count(0) {}
        bool Empty() const { return count == 0; }
        const QAIPad& Front() const { return pads[count - 1]; }
        void PopFront() { --count; }
        bool PushFront(const QAIPad& pad);
        QAIPad pads[CAPACITY];
        unsigned count;
    };

    struct Placings {
        Placings() : count(0) {}
        bool Append(const QAIPadPlacing& placing);
        void RemoveLast() { --count; }
        QAIPadPlacing entries[CAPACITY];
        unsigned count;
    };

    void Search();
    void Leaf();
    void PlaceAnimal(short enclosure, bool alwaysPlaced, bool& placed);
    void PlaceMarketplace(short enclosure);
    void PlaceInBarn();
    void CollectCoin();
    // Carries out a birth in the enclosure; false, with nothing changed, when no young fits in.
    bool Breed(Enclosure& enclosure, const Pad& parent, short& male, short& female);
    static void Unbreed(Enclosure& enclosure, short male, short female);

    QAI& engine;
    QAIPlayer& record;
    std::vector<QAIGoal*>& goals;
    GameData& before;
    GameData& work;
    Player* seat;
    int16_t truck;
    uint16_t seatIndex;
    Queue pads;
    Placings placings;
    std::vector<QAIPadPlacing> leafPlacings;
};

#endif

#ifndef QAI_H
#define QAI_H

#include <cstdint>
#include <deque>
#include <vector>

#include "rules/GameData.h"
#include "rules/Pad.h"
#include "ai/QAIPad.h"
#include "ai/QAIPadPlacing.h"

class QAIClient;
class QAIGoal;
class QAIMove;
class QAIPlayer;

// The computer players' decision engine, one for every seat of a match. A decision builds the
// seat's candidate moves, scores each by the goals it creates on a copy of the game data with the
// move applied, and lets the best one send its messages through the client. All it knows is the
// client's game data, its records per seat and the deck statistics.
class QAI {
public:
    // Nothing chosen yet, a truck not evaluated, or a state in which no goal applies.
    static constexpr float NOT_EVALUATED = -1000.0f;

    explicit QAI(QAIClient* client);
    virtual ~QAI();

    // The match starts: one record per seat, the deck statistics and the standing goals.
    void Initialize(GameData& data);
    // Chooses and sends one move for the seat; nothing for a seat that is out of the round.
    void Decide(short player, GameData& data);
    // A new round: every truck of every record back to not evaluated.
    void Reset();

    unsigned short GetPlayerCount() const { return static_cast<unsigned short>(players.size()); }
    // Null for an index without a record.
    QAIPlayer* GetPlayer(short index) const;

    // The worth of one pad for the seat's zoo; 0 without a record.
    static float EvaluatePad(const Pad& pad, QAIPlayer* player, GameData& data);
    // The sum of score x priority over the goals that apply; NOT_EVALUATED when none applies.
    float EvaluateState(std::vector<QAIGoal*>& goals, QAIPlayer* player, GameData& data);
    // The change of that sum from before to after, goals that do not apply counting 0.
    float EvaluateDelta(std::vector<QAIGoal*>& goals, QAIPlayer* player, GameData& before, GameData& after);
    // A money action: the state value of its own goals after it.
    float EvaluateMove(QAIMove* move, QAIPlayer* player, GameData& data);
    // A draw or a take: the change of the given goals plus the state value of its own goals.
    float EvaluateMove(QAIMove* move, std::vector<QAIGoal*>& goals, QAIPlayer* player, GameData& data);
    // Scores every legal move and keeps the strictly best in best (the earlier one on ties); all
    // others are deleted. Returns the best score, NOT_EVALUATED when nothing was kept.
    float EvaluateMoves(std::vector<QAIMove*> moves, QAIPlayer* player, GameData& data, QAIMove** best);
    float EvaluateMoves(std::vector<QAIMove*> moves, std::vector<QAIGoal*>& goals, QAIPlayer* player, GameData& data,
                        QAIMove** best);
    static void DeleteGoals(std::vector<QAIGoal*>& goals);
    // The move when nothing was chosen: the best stored truck, else any legal move, so a turn
    // always ends.
    void DoEmergencyMove(QAIPlayer* player, GameData& data);

    void CreateMAExpandMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);
    void CreateMASwapMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);
    void CreateMAMoveMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);
    void CreateMABuyMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);
    void CreateMASellMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);
    // The seat's placings are searched afresh for every truck on offer: the zoo may have changed
    // since the truck was last evaluated.
    void CreateTakeTruckMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);
    void CreateDrawPadMoves(std::vector<QAIMove*>& moves, QAIPlayer* player, GameData& data);

    // A pad went onto truck: re-evaluates it for every seat.
    void EvaluateUpdate(GameData& data, short truck);
    // Evaluates one truck for one seat on data, as EvaluateUpdate does for every seat.
    void EvaluateTruck(QAIPlayer* player, GameData& data, short truck);
    // Tries every way of placing pads into the seat's zoo and barn, and keeps the best complete
    // placement in the record.
    void EvaluatePlacings(QAIPlayer* player, GameData& data, std::deque<QAIPad>& pads,
                          std::vector<QAIPadPlacing>& placings);

    const std::vector<QAIGoal*>& GetStandingGoals() const { return standingGoals; }

private:
    // The search of one truck for one seat against the base game data already set.
    void SearchTruck(QAIPlayer* player, GameData& data, short truck);
    // The legal move of last resort: a draw while the deck and a truck allow it, else any truck
    // on offer.
    bool DoFallbackMove(QAIPlayer* player, GameData& data);
    // The placings of a truck that can be taken, evaluated afresh (those stored earlier may name
    // slots used since); false, and no placings, for a truck that is gone or empty.
    bool FreshTruckPlacings(QAIPlayer* player, GameData& data, unsigned truck, std::vector<QAIPadPlacing>& placings);
    void DeleteRecords();
    static void DeleteMoves(std::vector<QAIMove*>& moves);

    QAIClient* client;
    std::vector<QAIPlayer*> players;
    std::vector<QAIGoal*> standingGoals;
    std::vector<QAIGoal*> truckMoveGoals;
    std::vector<QAIGoal*> hopefulDrawGoals;
    std::vector<QAIGoal*> drawMoveGoals;
    GameData baseGameData;
    // The placing search's working copy, kept so its storage is reused from search to search.
    GameData searchGameData;
    int16_t evaluatedTruck;
    Pad nextPad;
};

#endif

#ifndef SIMULATIONSUMMARY_H
#define SIMULATIONSUMMARY_H

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "ai/QAIMove.h"

class SimulatedMatch;

// The figures over many matches: how many were played, the moves of each kind and the time per
// decision. It is filled from the matches themselves or read back from their JSON lines.
class SimulationSummary {
public:
    SimulationSummary();

    void Add(SimulatedMatch& match);
    // Adds one line written by MatchReport; false for a line that is not one.
    bool AddJsonLine(const std::string& line);
    // Reads every line of a report; false when one of them is no match.
    bool AddJsonLines(std::istream& in);

    unsigned GetMatchCount() const { return matches; }
    unsigned GetMoveCount(QAIMoveType type) const;
    // The money actions that never occurred, by name; empty when each did.
    std::vector<std::string> MissingMoneyActions() const;
    void Print(std::ostream& out) const;

    static const char* MoveName(QAIMoveType type);

private:
    unsigned matches;
    unsigned moves[QAI_MOVE_MOVE + 1];
    std::vector<double> decisionTimes;
};

#endif

/*
 * Adds up move counts and decision times over many matches and prints them. Both ways in, a
 * finished match and a JSON line, feed the same array indexed by move type, but only a match
 * brings decision times. The names from MoveName serve as JSON keys as well as printed labels, so
 * changing one breaks the reading of existing reports.
 */
#include "SimulationSummary.h"

#include <algorithm>
#include <cstdlib>

#include "SimulatedMatch.h"

namespace {

const QAIMoveType kMoneyActions[] = {QAI_MOVE_EXPAND, QAI_MOVE_SWAP, QAI_MOVE_MOVE, QAI_MOVE_BUY, QAI_MOVE_RELEASE};

// The number behind "key": in text, -1 when the key is missing.
long NumberAfter(const std::string& text, const std::string& key, std::string::size_type from) {
    // The quotes and colon are part of the search, so "move" does not match "moves". For the key
    // draw, "draw":12 gives 12.
    const std::string quoted = "\"" + key + "\":";
    const std::string::size_type at = text.find(quoted, from);
    if (at == std::string::npos) return -1;
    return std::strtol(text.c_str() + at + quoted.size(), nullptr, 10);
}

}  // namespace

SimulationSummary::SimulationSummary() : matches(0) {
    // The array has one place per type value up to QAI_MOVE_MOVE, and the loops below rely on that
    // being the highest.
    for (unsigned& count : moves) count = 0;
}

const char* SimulationSummary::MoveName(QAIMoveType type) {
    switch (type) {
        case QAI_MOVE_DRAW_PAD: return "draw";
        case QAI_MOVE_TAKE_TRUCK: return "take";
        case QAI_MOVE_EXPAND: return "expand";
        case QAI_MOVE_BUY: return "buy";
        case QAI_MOVE_RELEASE: return "release";
        case QAI_MOVE_SWAP: return "swap";
        case QAI_MOVE_MOVE: return "move";
    }
    return "?";
}

void SimulationSummary::Add(SimulatedMatch& match) {
    ++matches;
    for (int type = QAI_MOVE_DRAW_PAD; type <= QAI_MOVE_MOVE; ++type)
        moves[type] += match.GetMoveCount(QAIMoveType(type));
    decisionTimes.insert(decisionTimes.end(), match.GetDecisionTimes().begin(), match.GetDecisionTimes().end());
}

bool SimulationSummary::AddJsonLine(const std::string& line) {
    const std::string::size_type movesAt = line.find("\"moves\":{");
    if (NumberAfter(line, "seed", 0) < 0 || movesAt == std::string::npos) return false;
    // The counts are collected here first, so a line that lacks a key is refused without having
    // changed the totals.
    unsigned counts[QAI_MOVE_MOVE + 1] = {};
    for (int type = QAI_MOVE_DRAW_PAD; type <= QAI_MOVE_MOVE; ++type) {
        // Searching from movesAt keeps an equal key earlier in the line from being taken for a
        // count.
        const long count = NumberAfter(line, MoveName(QAIMoveType(type)), movesAt);
        if (count < 0) return false;
        counts[type] = static_cast<unsigned>(count);
    }
    ++matches;
    for (int type = QAI_MOVE_DRAW_PAD; type <= QAI_MOVE_MOVE; ++type) moves[type] += counts[type];
    return true;
}

bool SimulationSummary::AddJsonLines(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Stops at the first bad line; the lines before it stay counted.
        if (!AddJsonLine(line)) return false;
    }
    return true;
}

unsigned SimulationSummary::GetMoveCount(QAIMoveType type) const {
    return type >= QAI_MOVE_DRAW_PAD && type <= QAI_MOVE_MOVE ? moves[type] : 0;
}

std::vector<std::string> SimulationSummary::MissingMoneyActions() const {
    std::vector<std::string> missing;
    for (QAIMoveType type : kMoneyActions) {
        if (moves[type] == 0) missing.push_back(MoveName(type));
    }
    return missing;
}

void SimulationSummary::Print(std::ostream& out) const {
    out << matches << " matches;";
    for (int type = QAI_MOVE_DRAW_PAD; type <= QAI_MOVE_MOVE; ++type)
        out << " " << MoveName(QAIMoveType(type)) << " " << moves[type];
    out << "\n";
    // Totals read from JSON alone have no times, and the median below needs at least one.
    if (decisionTimes.empty()) return;
    std::vector<double> sorted = decisionTimes;
    std::sort(sorted.begin(), sorted.end());
    // For an even number this is the upper of the middle two: of 4 times, index 2.
    out << sorted.size() << " decisions: median " << sorted[sorted.size() / 2] << " us, slowest " << sorted.back()
        << " us\n";
}

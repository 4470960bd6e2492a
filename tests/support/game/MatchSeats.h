#ifndef MATCHSEATS_H
#define MATCHSEATS_H

#include <optional>

// Who plays a match started from the main menu: the owner in seat 0, the next `computers` seats
// for the computer, the rest off; never a tutorial.
struct MatchSeats {
    // A number of computers alone reads as the seats, so `StartMatch(2)` says what it starts.
    MatchSeats(unsigned short computers, std::optional<unsigned> seed = std::nullopt, bool markBarnExplained = true)
        : computers(computers), seed(seed), markBarnExplained(markBarnExplained) {}

    unsigned short computers;
    // Deals the same match on every run; without one, each run meets a new match.
    std::optional<unsigned> seed;
    // No tutorial page holds these matches, so the barn normally counts as explained; without the
    // mark the profile's own flag stands, and a fresh profile still has the barn to explain.
    bool markBarnExplained;
};

#endif

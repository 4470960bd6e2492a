#ifndef ZOOPAGECHECKER_H
#define ZOOPAGECHECKER_H

#include <string>

class Board;

// What the zoo pages of the board show against the board's copy of the match: the empty text
// when every animal at rest stands at its own slot's place, else the first that does not.
class ZooPageChecker {
public:
    static std::string CheckAnimalPlaces(Board& board);
};

#endif

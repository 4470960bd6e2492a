#ifndef PLAYER_H
#define PLAYER_H

#include <cstdint>
#include <string>

#include "rules/ZooData.h"

// The portrait of a seat: 1 and 2 the owner with the male or the female avatar, 3 to 6 the
// second to fifth seat. It follows the seat, not the position in the player list.
enum CHARACTER : int32_t {
    CHARACTER_NONE = 0,
    CHARACTER_OWNER_MALE = 1,
    CHARACTER_OWNER_FEMALE = 2,
    CHARACTER_SEAT_2 = 3,
    CHARACTER_SEAT_3 = 4,
    CHARACTER_SEAT_4 = 5,
    CHARACTER_SEAT_5 = 6
};

class Player {
public:
    static const uint16_t START_COINS = 2;

    Player();

    // The final score: active enclosures, stall kinds, less the clutter of the barn; never below 0.
    unsigned short CalcVisitorPoints();

    std::string name;
    bool cpu;
    uint16_t coins;
    bool inRound;
    CHARACTER character;
    ZooData zooData;
};

#endif

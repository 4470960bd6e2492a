#pragma once

#include <string>
#include <vector>

#include "Palette.h"

// How one extra animation of an animal moves.
enum class Motion { Idle, Hop, Call, Turn, Stretch };

struct AnimationPlan {
    Motion motion;
    int frameCount;
    int delay;  // milliseconds per frame
};

// One of the eight animals of the zoo, with the look and the pace of its sprites.
struct AnimalSpecies {
    std::string name;                  // as in the resource ids: "flamingo", "camel", ...
    unsigned emoji;                    // code point in the colour emoji font
    Color tone;                        // the colour of its pads
    double size;                       // height of the adult figure in a 58 x 58 cell
    std::vector<AnimationPlan> adult;  // idle first, then extras 1 to 4
    std::vector<AnimationPlan> young;  // idle, then extra 1
    std::string callSound[2];          // "SFX_..." ids of its two calls
};

struct StallKind {
    unsigned emoji;
    Color tone;
};

struct Character {
    std::string portrait;  // part of the ids: "player1m", "player1f", "player2" ...
    unsigned emoji;
    Color tone;
};

namespace Species {
const std::vector<AnimalSpecies>& Animals();
const std::vector<StallKind>& Stalls();      // kinds 1 to 4
const std::vector<Character>& Characters();  // CHARACTER 1 to 6
constexpr unsigned COIN_EMOJI = 0x1FA99;
constexpr int CELL = 58;
constexpr int CELLS_PER_ROW = 16;
}  // namespace Species

#ifndef CHARACTERPICTURES_H
#define CHARACTERPICTURES_H

#include "rules/Player.h"

// The picture ids of a seat's character, one for each place the character is shown in; null for
// CHARACTER_NONE or any other value.
class CharacterPictures {
public:
    // The small portrait of the zoo overview, the buy panel and the barn pick.
    static const char* OverviewPortrait(CHARACTER character);
    // The avatar of the player cards beside the board and of the game-over rows.
    static const char* CardAvatar(CHARACTER character);
};

#endif

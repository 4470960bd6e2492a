#ifndef GAMESTATE_H
#define GAMESTATE_H

// The application's phase. The value 2 is not used.
enum GAME_STATE {
    GAME_STATE_NONE = 0,
    GAME_STATE_LOGO = 1,
    GAME_STATE_MENU = 3,
    GAME_STATE_GAME = 4,
    GAME_STATE_PAUSED = 5
};

#endif

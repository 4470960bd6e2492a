#ifndef BOARDSERVICES_H
#define BOARDSERVICES_H

#include "scene/ClientState.h"

class GameData;

// What the menus shown over a match (the confirmation dialog, the buy panel and the game-over
// screen) ask of the board: its copy of the game data, a refresh of its controls and the state of
// the human players' client. What they answer for a money action goes to MoneyChoices.
// The board implements it and hands itself to the menus it creates; the menus only point to it.
class BoardServices {
public:
    virtual ~BoardServices() = default;

    virtual GameData* GetGameData() = 0;
    virtual void UpdateGameUI() = 0;
    virtual CLIENT_STATE GetClientState() = 0;
};

#endif

#ifndef BOARDSERVICES_H
#define BOARDSERVICES_H

#include "scene/ClientState.h"

class GameData;

// What the menus shown over a match (the confirmation dialog, the buy panel and the game-over
// screen) ask of the board: its copy of the game data, a refresh of its controls, the state of
// the human players' client and the money actions that those menus confirm, cancel or feed.
// The board implements it and hands itself to the menus it creates; the menus only point to it.
class BoardServices {
public:
    virtual ~BoardServices() = default;

    virtual GameData* GetGameData() = 0;
    virtual void UpdateGameUI() = 0;
    virtual CLIENT_STATE GetClientState() = 0;

    virtual void Buy_SelectPadFromBarn(unsigned short playerIndex, unsigned short barnIndex) = 0;
    virtual void Buy_Cancel() = 0;
    virtual void Swap_Execute() = 0;
    virtual void Swap_Cancel() = 0;
    virtual void Release_Execute() = 0;
    virtual void Release_Cancel() = 0;
    virtual void Move_Execute() = 0;
    virtual void Move_Cancel() = 0;
};

#endif

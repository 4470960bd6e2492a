#ifndef MENUCALLEDFROMINGAME_H
#define MENUCALLEDFROMINGAME_H

// A side menu that the pause menu can open over a paused match: told so before it opens, it hands
// the screen back to the pause menu as it closes instead of returning to the main menu.
class MenuCalledFromInGame {
public:
    virtual void RaiseFlagCalledFromInGame() = 0;

protected:
    ~MenuCalledFromInGame() = default;
};

#endif

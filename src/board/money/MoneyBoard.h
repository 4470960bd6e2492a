#ifndef MONEYBOARD_H
#define MONEYBOARD_H

// What the money actions and their menus tell the board: its controls follow a changed choice,
// and the zoo pages turn to the zoo an action works on. The board implements it.
class MoneyBoard {
public:
    virtual ~MoneyBoard() = default;

    virtual void UpdateGameUI() = 0;
    virtual void ViewZoo(unsigned short player, bool force) = 0;
    virtual unsigned short GetViewedZoo() const = 0;
};

#endif

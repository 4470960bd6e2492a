#ifndef MONEYCHOICES_H
#define MONEYCHOICES_H

// What the menus over a match answer for the owner's money action that waits on them: the buy
// panel's pick and its close button, the confirmation dialog's yes and cancel. The board's money
// actions implement it; the board hands them to the menus it creates.
class MoneyChoices {
public:
    virtual ~MoneyChoices() = default;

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

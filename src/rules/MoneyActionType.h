#ifndef MONEYACTIONTYPE_H
#define MONEYACTIONTYPE_H

// The five things a player can spend coins on instead of drawing or taking a truck.
enum MONEY_ACTION_TYPE {
    MONEY_ACTION_NONE = -1,
    MONEY_ACTION_EXPAND = 0,
    MONEY_ACTION_MOVE = 1,
    MONEY_ACTION_SWAP = 2,
    MONEY_ACTION_BUY = 3,
    MONEY_ACTION_RELEASE = 4
};

#endif

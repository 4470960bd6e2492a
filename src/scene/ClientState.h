#ifndef CLIENTSTATE_H
#define CLIENTSTATE_H

// The human players' interaction state on the board, kept by the board's client; the board's
// controls and the menus shown over a match follow it. The value 1 is not used.
enum CLIENT_STATE {
    CLIENT_STATE_NOT_STARTED = 0,
    // A turn has begun and nothing is chosen yet.
    CLIENT_STATE_IDLE = 2,
    CLIENT_STATE_DRAW_REQUESTED = 3,
    CLIENT_STATE_PAD_UNCOVERED = 4,
    // A truck is taken and being unloaded.
    CLIENT_STATE_TRUCK_TAKEN = 5,
    CLIENT_STATE_TRUCK_EMPTY = 6,
    CLIENT_STATE_SWAP_CHOSEN = 7,
    CLIENT_STATE_SWAP_APPLIED = 8,
    CLIENT_STATE_BUY_CHOSEN = 9,
    CLIENT_STATE_BUY_APPLIED = 10,
    CLIENT_STATE_RELEASE_CHOSEN = 11,
    CLIENT_STATE_RELEASE_APPLIED = 12,
    CLIENT_STATE_MOVE_CHOSEN = 13,
    CLIENT_STATE_MOVE_APPLIED = 14
};

#endif

#ifndef MOUSEOWNER_H
#define MOUSEOWNER_H

#include "core/TKEOPoint.h"

class Board;
class KEOSDLHarness;
class KEOWidgetContainer;

// Plays the owner's seat as a player with a mouse would: it reads the board on screen to decide
// and acts only through taps and drags of the harness. It draws while a truck has room and pads
// are left and puts the card onto the first truck with room; otherwise it takes the first truck
// with pads and drags each pad onto a field that lights up for it, an enclosure before the barn.
class MouseOwner {
public:
    explicit MouseOwner(KEOSDLHarness& harness) : harness(harness) {}

    // At most one gesture per call, which runs its own frames; true when one was made.
    bool Act(Board& board);

    unsigned GetMoves() const { return moves; }
    unsigned GetPadsDragged() const { return padsDragged; }

    // The middle of a widget's rectangle on the screen.
    static TKEOPoint<int> Centre(const KEOWidgetContainer* widget);
    // Whether the controls a gesture aims at stand still.
    static bool ControlsAtRest(Board& board);

    // Picks up the pad of bar slot truckSlot, lets the fields light, and drops it onto the first
    // lit enclosure or stall field, else onto the barn. False when the pad could not be picked up.
    bool UnloadSlot(Board& board, unsigned truckSlot);

private:
    bool Draw(Board& board);
    bool PutCardOnTruck(Board& board);
    bool TakeTruck(Board& board);
    bool Unload(Board& board);
    void DragAlong(TKEOPoint<int> from, TKEOPoint<int> to, int steps);

    KEOSDLHarness& harness;
    unsigned moves = 0;
    unsigned padsDragged = 0;
};

#endif

#ifndef DECK_H
#define DECK_H

#include <deque>

#include "rules/Pad.h"

// The draw pile; its front is drawn first.
class Deck {
public:
    Deck();

    // The pads in the queue, plus the held pad when there is one.
    unsigned short Size() const;
    // A copy of the held pad. Nothing puts a pad there, so it is always of kind none and nobody
    // ever learns the next pad before drawing it.
    Pad Peek() const { return heldPad; }
    // The front pad; a cleared pad, with nothing changed, on an empty queue.
    Pad DrawFirst();
    // Takes out the first pad equal to the given one and returns it; without one, the queue is
    // unchanged and a copy of the given pad is returned.
    Pad Remove(const Pad& pad);

    void PushFront(const Pad& pad) { pads.push_front(pad); }
    void PushBack(const Pad& pad) { pads.push_back(pad); }
    // Inserts before the entry at index; an index at or beyond the end appends.
    void InsertAt(unsigned index, const Pad& pad);
    const std::deque<Pad>& GetPads() const { return pads; }
    void Clear() { pads.clear(); }

private:
    std::deque<Pad> pads;
    Pad heldPad;
};

#endif

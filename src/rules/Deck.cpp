/*
 * Works on the draw pile from the front and answers an empty queue or a failed search with a pad
 * instead of an error.
 */
#include "rules/Deck.h"

#include <algorithm>

Deck::Deck() {}

unsigned short Deck::Size() const { return static_cast<unsigned short>(pads.size() + (heldPad.IsNone() ? 0 : 1)); }

Pad Deck::DrawFirst() {
    if (pads.empty()) return Pad();
    Pad front = pads.front();
    pads.pop_front();
    return front;
}

Pad Deck::Remove(const Pad& pad) {
    std::deque<Pad>::iterator found = std::find(pads.begin(), pads.end(), pad);
    if (found == pads.end()) return pad;
    // Copied first, because erase destroys the element and invalidates the iterator.
    Pad removed = *found;
    pads.erase(found);
    return removed;
}

void Deck::InsertAt(unsigned index, const Pad& pad) {
    if (index >= pads.size())
        pads.push_back(pad);
    else
        pads.insert(pads.begin() + index, pad);
}

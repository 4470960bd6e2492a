#ifndef DRAGIDS_H
#define DRAGIDS_H

// The object ids of what can be dragged over the board: the drawn card on the big button, a pad
// of the taken truck (first + truck + slot) and the pad picked from a barn.
namespace DragIDs {
constexpr unsigned short CARD = 500;
constexpr unsigned TRUCK_PAD_FIRST = 501;
constexpr unsigned TRUCK_PAD_LAST = 515;
constexpr unsigned BARN_PICK = 517;

inline bool IsTruckPad(unsigned id) { return id >= TRUCK_PAD_FIRST && id <= TRUCK_PAD_LAST; }
}  // namespace DragIDs

#endif

#ifndef ZOOSLOTPLACE_H
#define ZOOSLOTPLACE_H

#include "core/TKEOPoint.h"

class GameData;
class Pad;

// The screen position of an animal slot of the current player's zoo, as the birth and placement
// effects use it; false when the data, the player, the enclosure or the slot is missing.
bool ZooSlotPlace(GameData* data, short enclosure, short slot, TKEOPoint<int>* place);

// Where an unloaded pad lands: the slot's own position on the current player's zoo page, which
// stands at the screen's origin while that zoo is shown. A stall names no slot of its own, so it
// lands on the next free stall place, where it is put; the barn, or a place that cannot be found,
// is the barn's corner.
TKEOPoint<int> ZooTargetPlace(GameData* data, short enclosure, unsigned short slot, const Pad& pad);

#endif

#ifndef ZOOSLOTPLACE_H
#define ZOOSLOTPLACE_H

#include "core/TKEOPoint.h"

// The screen position of an animal slot of the current player's zoo, as the birth and placement
// effects use it; false when the board, the player, the enclosure or the slot is missing.
bool ZooSlotPlace(short enclosure, short slot, TKEOPoint<int>* place);

#endif

#ifndef RESHELPERFUCTIONS_H
#define RESHELPERFUCTIONS_H

#include <string>

#include "Pad.h"

class KEOSurface;

// Pictures and console texts of pads. The pictures are catalogue images owned by the resource
// manager; every call asks it again, so nothing is cached here.

// The icon of a pad (truck slots, barn and buy panels); null, with a line on the standard output,
// when there is none.
KEOSurface* GetMediumSurface(Pad& pad);
// The icon of species 1 to 8, young or adult; null for any other value.
KEOSurface* GetMediumSurfaceForAnimal(ANIMAL_TYPE type, bool child);
// The icon of stall kind 1 to 4; null for any other value.
KEOSurface* GetMediumSurfaceForMarket(MARKETPLACE_TYPE kind);

std::string GetPadDescription(Pad& pad);
std::string GetPadDescription(ANIMAL_TYPE type, bool child);
std::string GetPadDescription(MARKETPLACE_TYPE kind);

#endif

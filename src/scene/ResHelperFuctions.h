#ifndef RESHELPERFUCTIONS_H
#define RESHELPERFUCTIONS_H

#include <string>

#include "rules/Pad.h"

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

// The card of a freshly drawn pad (a young animal shows its species' card); null, with a line
// on the standard output, when there is none.
KEOSurface* GetLargeSurface(Pad& pad);
KEOSurface* GetLargeSurfaceForAnimal(ANIMAL_TYPE type);
KEOSurface* GetLargeSurfaceForMarket(MARKETPLACE_TYPE kind);
// The small icon of a pad (zoo overview, barn button, bubbles); null, with a line on the
// standard output, when there is none.
KEOSurface* GetSmallSurface(Pad& pad);
KEOSurface* GetSmallSurfaceForAnimal(ANIMAL_TYPE type, bool child);
KEOSurface* GetSmallSurfaceForMarket(MARKETPLACE_TYPE kind);

std::string GetPadDescription(Pad& pad);
std::string GetPadDescription(ANIMAL_TYPE type, bool child);
std::string GetPadDescription(MARKETPLACE_TYPE kind);
// Writes the pad's description and a newline to the standard output.
void PrintPadDescription(Pad& pad);

#endif

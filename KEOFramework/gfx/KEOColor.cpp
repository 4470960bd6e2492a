/*
 * Defines the shared opaque colours; static initialisers in other files cannot count on them being
 * built.
 */
#include "gfx/KEOColor.h"

const KEOColor KEOColor::BLACK(0, 0, 0, 255);
const KEOColor KEOColor::WHITE(255, 255, 255, 255);
const KEOColor KEOColor::RED(255, 0, 0, 255);
const KEOColor KEOColor::GREEN(0, 255, 0, 255);
const KEOColor KEOColor::BLUE(0, 0, 255, 255);
const KEOColor KEOColor::KEO_ORANGE(255, 157, 0, 255);

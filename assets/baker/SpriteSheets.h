#pragma once

#include <cairo.h>

#include "Fauna.h"

class BundlePlan;

// The animal animations: one sheet per species and age, 58 x 58 cells in rows of 16, and the
// catalogue's animation entries that play ranges of its cells.
namespace SpriteSheets {
void Add(BundlePlan& plan);
// Frame `frame` of an animation, drawn into the 58 x 58 cell at the current origin.
void DrawFrame(cairo_t* cr, unsigned emoji, double size, const AnimationPlan& animation, int frame);
}  // namespace SpriteSheets

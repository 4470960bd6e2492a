#pragma once

#include <cairo.h>

class BundlePlan;

// The board of a match: the zoo page with its enclosures, the fields that light up as drop
// targets, trucks, the big draw button, the barn panels and the zoo overview.
namespace BoardArt {
void Add(BundlePlan& plan);
// The board as it stands behind a menu: the sky, the zoo page in view and the overview's handle, in
// screen coordinates.
void PaintBoardBehindMenus(cairo_t* cr);
}  // namespace BoardArt

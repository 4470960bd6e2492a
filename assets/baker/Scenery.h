#pragma once

#include <cairo.h>

// The large backgrounds that other pictures repeat in part (the manual's masks show pieces of
// them), so each is drawn by one function at its own coordinates.
namespace Scenery {
// The title scene under the menus, 480 x 320.
void StartScreen(cairo_t* cr);
// The big cream board of the side menus, 466 x 308, with its top-left at (0, 0).
void GameScreen(cairo_t* cr);
// Soft sky from top to bottom.
void Sky(cairo_t* cr, double width, double height);
// A rolling green hill filling everything below its crest.
void Hill(cairo_t* cr, double width, double height, double crest, double amplitude, double phase, double wavelength,
          bool dark);
}  // namespace Scenery

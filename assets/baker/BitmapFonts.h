#pragma once

class BundlePlan;

// The two bitmap fonts of the game, "default_font" and "game_font": a descriptor in XML with
// one glyph for every byte 32 to 255 of the Latin-1 texts, kerning pairs, and one page picture.
namespace BitmapFonts {
void Add(BundlePlan& plan);
}

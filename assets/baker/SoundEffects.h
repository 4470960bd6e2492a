#pragma once

class BundlePlan;

// Every "SFX_..." effect of the game, synthesized and encoded as a mono Ogg Vorbis file: clicks,
// card and drop sounds, coins, menu swooshes, jingles and two calls for each animal.
namespace SoundEffects {
void Add(BundlePlan& plan);
// The peak level effects are normalised to, with headroom for the encoder's overshoot.
constexpr double PEAK = 0.79;
constexpr int RATE = 22050;
}  // namespace SoundEffects

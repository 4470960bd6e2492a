#pragma once

class BundlePlan;

// Every "SFX_..." effect of the game, synthesized and encoded as a mono Ogg Vorbis file: clicks,
// card and drop sounds, coins, menu swooshes, jingles and two calls for each animal.
namespace SoundEffects {
void Add(BundlePlan& plan);
// The peak level effects are normalised to. At the game's loudest settings an effect plays over
// the music at full gain, so this peak and the music's add up to less than full scale, with
// headroom for the encoder's overshoot.
constexpr double PEAK = 0.6;
constexpr int RATE = 22050;
}  // namespace SoundEffects

#pragma once

class BundlePlan;

// The menu music "MusicMenu": a cheerful 32-second loop of melody, bass, chords and drums,
// composed in code and streamed from an Ogg Vorbis file. It is synthesized in a circular buffer,
// so its end runs into its beginning without a seam.
namespace Music {
void Add(BundlePlan& plan);
constexpr int RATE = 44100;
constexpr int BEATS_PER_MINUTE = 120;
constexpr int BARS = 16;
constexpr long LOOP_FRAMES = static_cast<long>(RATE) * 60 / BEATS_PER_MINUTE * 4 * BARS;
// The music's peak level: any effect at its peak (SoundEffects::PEAK) may sound over it.
constexpr double MUSIC_PEAK = 0.28;
}  // namespace Music

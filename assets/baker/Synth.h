#pragma once

#include <cstdint>

// Small building blocks of the synthesized sounds.
namespace Synth {

constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2 * PI;

double NoteFrequency(int midiNote);
// A softened sawtooth from a few harmonics, free of aliasing.
double Saw(double phase, int harmonics);
double Square(double phase, int harmonics);
// Rises over `attack` seconds, then decays exponentially with the time constant `decay`.
double Pluck(double t, double attack, double decay);
// Rises over `attack`, holds, falls over `release` at the end of `length`.
double Swell(double t, double length, double attack, double release);

// Reproducible white noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    double Next();

private:
    std::uint32_t state;
};

// A two-pole filter (the audio cookbook's biquads).
class Biquad {
public:
    static Biquad BandPass(double rate, double frequency, double q);
    static Biquad LowPass(double rate, double frequency, double q);
    static Biquad HighPass(double rate, double frequency, double q);
    double Process(double x);
    // Moves the filter to a new centre without losing its state (for sweeps).
    void Retune(double rate, double frequency, double q, int kind);

private:
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

}  // namespace Synth

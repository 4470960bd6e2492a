/*
 * Computes sound one sample at a time: pitches, periodic waves, envelopes, noise and filtering.
 * The wave and envelope functions keep no state, so the caller passes the phase in cycles or the
 * time on each call. Noise and Biquad carry state between calls, so their results depend on how
 * many calls came before and in what order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Synth {

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Sums sine partials k at strength 1/k. The highest partial lies at harmonics times the pitch,
// which must stay below half the sample rate to avoid aliasing.
double Saw(double phase, int harmonics) {
    double value = 0;
    for (int k = 1; k <= harmonics; ++k) {
        value += std::sin(TAU * phase * k) / k;
    }
    return value * 0.55;
}

double Square(double phase, int harmonics) {
    double value = 0;
    for (int k = 1; k <= harmonics * 2; k += 2) {
        value += std::sin(TAU * phase * k) / k;
    }
    return value * 0.8;
}

double Pluck(double t, double attack, double decay) {
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

double Swell(double t, double length, double attack, double release) {
    if (t < 0 || t > length) {
        return 0;
    }
    double gain = 1;
    if (t < attack) {
        gain = t / attack;
    }
    if (t > length - release) {
        // The lower ramp wins where attack and release overlap: with length 1, attack 0.8 and
        // release 0.6, t = 0.7 gives min(0.875, 0.5) = 0.5.
        gain = std::min(gain, (length - t) / release);
    }
    return gain;
}

double Noise::Next() {
    // Xorshift never leaves zero, which is why the constructor replaces a zero seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state / 4294967295.0) * 2.0 - 1.0;
}

void Biquad::Retune(double rate, double frequency, double q, int kind) {
    // The cap keeps w below pi, so alpha stays positive for a positive q; at rate 22050 it is
    // 9922.5 Hz.
    const double w = TAU * std::min(frequency, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    if (kind == 0) {  // band pass, 0 dB peak
        b0 = alpha / a0;
        b1 = 0;
        b2 = -alpha / a0;
    } else if (kind == 1) {  // low pass
        b0 = (1 - c) / 2 / a0;
        b1 = (1 - c) / a0;
        b2 = b0;
    } else {  // high pass
        b0 = (1 + c) / 2 / a0;
        b1 = -(1 + c) / a0;
        b2 = b0;
    }
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
}

Biquad Biquad::BandPass(double rate, double frequency, double q) {
    Biquad f;
    f.Retune(rate, frequency, q, 0);
    return f;
}

Biquad Biquad::LowPass(double rate, double frequency, double q) {
    Biquad f;
    f.Retune(rate, frequency, q, 1);
    return f;
}

Biquad Biquad::HighPass(double rate, double frequency, double q) {
    Biquad f;
    f.Retune(rate, frequency, q, 2);
    return f;
}

double Biquad::Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

}  // namespace Synth

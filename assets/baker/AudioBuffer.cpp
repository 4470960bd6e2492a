/*
 * Mixes sound by summing values into shared samples, then scales or fades the result in place.
 * Normalise measures what is there when called, so it belongs after the mixing.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

AudioBuffer::AudioBuffer(int rate, long frames, int channels, bool circular)
    : rate(rate),
      frames(frames),
      channels(channels),
      circular(circular),
      samples(static_cast<size_t>(frames * channels), 0.0f) {}

void AudioBuffer::Add(int channel, long frame, double value) {
    if (circular) {
        // The remainder of a negative number is negative in C++, hence the second step: with 100
        // frames, -3 becomes 97 and 205 becomes 5.
        frame = ((frame % frames) + frames) % frames;
    } else if (frame < 0 || frame >= frames) {
        return;
    }
    samples[static_cast<size_t>(frame * channels + channel)] += static_cast<float>(value);
}

void AudioBuffer::AddPanned(long frame, double value, double pan) {
    if (channels == 1) {
        Add(0, frame, value);
        return;
    }
    // Pan maps to a quarter circle: -1 gives only left at 1.4142, 0 gives both sides about 1.
    const double angle = (pan + 1) * 0.25 * 3.14159265358979;
    Add(0, frame, value * std::cos(angle) * 1.4142);
    Add(1, frame, value * std::sin(angle) * 1.4142);
}

double AudioBuffer::Peak() const {
    double peak = 0;
    for (float s : samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return peak;
}

void AudioBuffer::Normalise(double peak) {
    const double current = Peak();
    // Silence has no gain that could reach the peak, and dividing would fail.
    if (current <= 0) {
        return;
    }
    const double gain = peak / current;
    for (float& s : samples) {
        s = static_cast<float>(s * gain);
    }
}

void AudioBuffer::FadeEdges(double seconds) {
    // Capped at half the buffer so the two fades never overlap.
    const long length = std::min(frames / 2, static_cast<long>(seconds * rate));
    for (long i = 0; i < length; ++i) {
        // A length of 4 gives gains 0, 0.25, 0.5 and 0.75, mirrored at the end.
        const double gain = static_cast<double>(i) / length;
        for (int c = 0; c < channels; ++c) {
            samples[static_cast<size_t>(i * channels + c)] *= static_cast<float>(gain);
            samples[static_cast<size_t>((frames - 1 - i) * channels + c)] *= static_cast<float>(gain);
        }
    }
}

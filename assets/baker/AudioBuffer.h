#pragma once

#include <vector>

// Interleaved float samples being synthesized. A circular buffer wraps whatever is written past
// its end round to its start, so a loop made in it joins without a seam.
class AudioBuffer {
public:
    AudioBuffer(int rate, long frames, int channels, bool circular);

    int GetRate() const { return rate; }
    int GetChannels() const { return channels; }
    long GetFrames() const { return frames; }
    const std::vector<float>& GetSamples() const { return samples; }

    void Add(int channel, long frame, double value);
    // Adds to every channel, weighted by a pan from -1 (left) to 1 (right) for stereo.
    void AddPanned(long frame, double value, double pan);
    void Normalise(double peak);
    // Short fades at both ends, so a one-shot effect starts and stops without a click.
    void FadeEdges(double seconds);
    double Peak() const;

private:
    int rate;
    long frames;
    int channels;
    bool circular;
    std::vector<float> samples;
};

#include "Music.h"

#include <cmath>
#include <vector>

#include "AudioBuffer.h"
#include "BakeOutput.h"
#include "BundlePlan.h"
#include "OggVorbisWriter.h"
#include "Synth.h"

namespace Music {

namespace {

using Synth::TAU;
constexpr double BEAT = 60.0 / BEATS_PER_MINUTE;

// One chord per bar, as MIDI notes of its root position (C major).
const int CHORDS[BARS][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60},   // C G Am F
                             {60, 64, 67}, {55, 59, 62}, {53, 57, 60}, {55, 59, 62},   // C G F G
                             {57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62},   // Am F C G
                             {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {55, 59, 62}};  // F G C G (back to the top)

struct MelodyNote {
    double beat;    // from the start of its bar
    double length;  // in beats
    int note;       // MIDI, 0 = rest
};

// Two-bar phrases of the tune; the loop plays A A' B A''.
const std::vector<std::vector<MelodyNote>>& Phrases() {
    static const std::vector<std::vector<MelodyNote>> phrases = {
        {{0, 1, 76},
         {1, 0.5, 79},
         {1.5, 0.5, 76},
         {2, 1, 74},
         {3, 1, 72},
         {4, 1.5, 74},
         {5.5, 0.5, 71},
         {6, 1.5, 67},
         {7.5, 0.5, 69}},
        {{0, 1, 72},
         {1, 0.5, 76},
         {1.5, 0.5, 77},
         {2, 1, 76},
         {3, 1, 72},
         {4, 1, 74},
         {5, 1, 77},
         {6, 1, 74},
         {7, 1, 71}},
        {{0, 1.5, 76},
         {1.5, 0.5, 74},
         {2, 1, 72},
         {3, 1, 76},
         {4, 1, 77},
         {5, 0.5, 76},
         {5.5, 0.5, 74},
         {6, 1, 72},
         {7, 1, 69}},
        {{0, 1, 79}, {1, 1, 81}, {2, 1, 79}, {3, 1, 76}, {4, 1, 77}, {5, 1, 74}, {6, 1.5, 71}, {7.5, 0.5, 74}},
        {{0, 1, 77}, {1, 0.5, 76}, {1.5, 0.5, 74}, {2, 1, 72}, {3, 1, 69}, {4, 1, 71}, {5, 1, 74}, {6, 2, 79}},
        {{0, 1, 76},
         {1, 0.5, 79},
         {1.5, 0.5, 76},
         {2, 1, 74},
         {3, 1, 72},
         {4, 1, 74},
         {5, 1, 71},
         {6, 1, 72},
         {7, 1, 74}},
    };
    return phrases;
}
const int PHRASE_ORDER[BARS / 2] = {0, 1, 0, 2, 3, 4, 5, 2};

long FrameAt(double seconds) { return static_cast<long>(std::lround(seconds * RATE)); }

// A bright flute: a sine with its second to fourth harmonics and a slow vibrato.
void Flute(AudioBuffer& b, double start, double length, int note, double amp, double pan) {
    const double f = Synth::NoteFrequency(note);
    const long first = FrameAt(start);
    const long count = FrameAt(length + 0.25);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double vibrato = 1 + 0.004 * std::sin(TAU * 5.5 * t) * std::min(1.0, t / 0.3);
        phase += f * vibrato / RATE;
        const double shape = std::sin(TAU * phase) + 0.35 * std::sin(2 * TAU * phase) +
                             0.18 * std::sin(3 * TAU * phase) + 0.08 * std::sin(4 * TAU * phase);
        double env = std::min(1.0, t / 0.02);
        if (t > length) {
            env *= std::exp(-(t - length) / 0.06);
        }
        b.AddPanned(first + i, shape * env * amp, pan);
    }
}

// A marimba stroke for the chords.
void Marimba(AudioBuffer& b, double start, int note, double amp, double pan) {
    const double f = Synth::NoteFrequency(note);
    const long first = FrameAt(start);
    const long count = FrameAt(0.6);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double value =
            std::sin(TAU * f * t) * std::exp(-t / 0.16) + 0.45 * std::sin(TAU * f * 4 * t) * std::exp(-t / 0.03);
        b.AddPanned(first + i, value * std::min(1.0, t / 0.002) * amp, pan);
    }
}

void Bass(AudioBuffer& b, double start, double length, int note, double amp) {
    const double f = Synth::NoteFrequency(note);
    const long first = FrameAt(start);
    const long count = FrameAt(length + 0.05);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RATE;
        double env = std::min(1.0, t / 0.005) * (0.6 + 0.4 * std::exp(-t / 0.12));
        if (t > length) {
            env *= std::exp(-(t - length) / 0.015);
        }
        // Its upper harmonics carry the line on small speakers that cannot play the root.
        const double value = std::sin(TAU * f * t) + 0.5 * std::sin(2 * TAU * f * t) + 0.3 * std::sin(3 * TAU * f * t) +
                             0.15 * std::sin(4 * TAU * f * t);
        b.AddPanned(first + i, value * env * amp, 0);
    }
}

void Kick(AudioBuffer& b, double start, double amp) {
    const long first = FrameAt(start);
    double phase = 0;
    for (long i = 0; i < FrameAt(0.3); ++i) {
        const double t = static_cast<double>(i) / RATE;
        phase += (45 + 110 * std::exp(-t / 0.03)) / RATE;
        b.AddPanned(first + i, std::sin(TAU * phase) * std::exp(-t / 0.09) * amp, 0);
    }
}

void NoiseHit(AudioBuffer& b, double start, double length, double decay, Synth::Biquad filter, double amp, double pan,
              Synth::Noise& noise, double tone) {
    const long first = FrameAt(start);
    for (long i = 0; i < FrameAt(length); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double body = tone > 0 ? 0.5 * std::sin(TAU * tone * t) * std::exp(-t / 0.04) : 0;
        b.AddPanned(first + i, (filter.Process(noise.Next()) + body) * std::exp(-t / decay) * amp, pan);
    }
}

void Compose(AudioBuffer& b) {
    const double bar = 4 * BEAT;
    Synth::Noise noise(20240607);
    for (int m = 0; m < BARS; ++m) {
        const double t0 = m * bar;
        const int* chord = CHORDS[m];
        // bass: root on the beat, the fifth and octave between
        const int root = chord[0] - 24;
        const int pattern[8] = {0, 0, 7, 12, 0, 0, 7, 5};
        for (int e = 0; e < 8; ++e) {
            Bass(b, t0 + e * BEAT / 2, BEAT / 2 * 0.85, root + pattern[e], e % 2 == 0 ? 0.15 : 0.11);
        }
        // chords on the off-beats, spread across the stereo field
        for (int beat = 0; beat < 4; ++beat) {
            for (int k = 0; k < 3; ++k) {
                Marimba(b, t0 + (beat + 0.5) * BEAT + k * 0.008, chord[k], 0.13, -0.5 + 0.5 * k);
            }
        }
        // drums: kick on 1 and 3 (and a push before 3), clap on 2 and 4, hats on the eighths
        Kick(b, t0, 0.28);
        Kick(b, t0 + 2 * BEAT, 0.25);
        if (m % 2 == 1) {
            Kick(b, t0 + 1.5 * BEAT + BEAT, 0.16);
        }
        for (int beat : {1, 3}) {
            NoiseHit(b, t0 + beat * BEAT, 0.25, 0.06, Synth::Biquad::BandPass(RATE, 1600, 0.8), 0.32, -0.15, noise,
                     190);
        }
        for (int e = 0; e < 8; ++e) {
            NoiseHit(b, t0 + e * BEAT / 2, 0.08, e % 2 == 0 ? 0.02 : 0.035, Synth::Biquad::HighPass(RATE, 7000, 0.7),
                     e % 2 == 0 ? 0.26 : 0.36, 0.45, noise, 0);
        }
    }
    // the tune, two bars per phrase
    for (int p = 0; p < BARS / 2; ++p) {
        for (const MelodyNote& n : Phrases()[PHRASE_ORDER[p]]) {
            if (n.note != 0) {
                Flute(b, p * 2 * bar + n.beat * BEAT, n.length * BEAT * 0.92, n.note, 0.2, 0.15);
                // a quiet echo an eighth later gives the tune some room, a bell an octave up its sparkle
                Flute(b, p * 2 * bar + (n.beat + 0.75) * BEAT, n.length * BEAT * 0.9, n.note, 0.05, -0.5);
                Marimba(b, p * 2 * bar + n.beat * BEAT, n.note + 12, 0.09, 0.35);
            }
        }
    }
}

}  // namespace

void Add(BundlePlan& plan) {
    CatalogueEntry entry;
    entry.kind = ResourceKind::Music;
    entry.id = "MusicMenu";
    entry.filename = "MusicMenu.ogg";
    plan.AddEntry(entry);
    plan.AddJob(entry.filename, [](BakeOutput& out) {
        AudioBuffer buffer(RATE, LOOP_FRAMES, 2, true);
        Compose(buffer);
        buffer.Normalise(MUSIC_PEAK);
        out.Write("MusicMenu.ogg", OggVorbisWriter::Encode(buffer.GetSamples(), 2, RATE, 0.45f,
                                                           OggVorbisWriter::SerialFor("MusicMenu")));
    });
}

}  // namespace Music

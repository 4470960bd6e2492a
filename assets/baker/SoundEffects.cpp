/*
 * Synthesises the sound effects from formulas and registers each one with the bundle plan. A
 * recipe layers calls of Tone, NoiseBand and Bell, whose pitch and loudness are curves over the
 * seconds since that layer began. The two Add...s functions collect recipes in a list, and Add
 * turns each into a catalogue entry and a job. The synthesis sits inside the job, which renders
 * the recipe into a fresh buffer, levels and fades it, pads it with silence and writes it as Ogg
 * Vorbis.
 */
#include "SoundEffects.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AudioBuffer.h"
#include "BakeOutput.h"
#include "BundlePlan.h"
#include "OggVorbisWriter.h"
#include "Synth.h"

namespace SoundEffects {

namespace {

using Curve = std::function<double(double)>;
using Synth::TAU;

// One resonance of a voice: a band-pass filter at this frequency and sharpness, whose output is
// scaled by gain before it joins the sum.
struct Formant {
    double frequency;
    double q;
    double gain;
};

// Lets a fixed pitch or filter centre go where a curve is expected.
Curve Constant(double value) {
    return [value](double) { return value; };
}
// Moves by equal ratios in equal times, which the ear hears as an even slide: 900 to 4200 passes
// about 1944 halfway, not 2550. Time is clamped, so the end value holds once length has passed.
// Both ends must be above zero and length must not be zero.
Curve Glide(double from, double to, double length) {
    return [=](double t) { return from * std::pow(to / from, std::min(1.0, std::max(0.0, t / length))); };
}

// A pitched voice: harmonics from a sine (brightness 0) to a full sawtooth (1), with optional
// vowel-like formants, vibrato and an amplitude curve; all times in seconds.
void Tone(AudioBuffer& b, double start, double length, const Curve& frequency, const Curve& amp, double brightness,
          const std::vector<Formant>& formants = {}, double vibratoHz = 0, double vibratoDepth = 0) {
    const int rate = b.GetRate();
    std::vector<Synth::Biquad> filters;
    for (const Formant& f : formants) {
        filters.push_back(Synth::Biquad::BandPass(rate, f.frequency, f.q));
    }
    // The phase counts cycles and is accumulated sample by sample, so a changing frequency bends
    // the pitch without a jump. Multiplying the current frequency by t instead would distort every
    // glide. Dropping the whole cycles keeps it in 0..1.
    double phase = 0;
    const long first = static_cast<long>(start * rate);
    const long count = static_cast<long>(length * rate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = frequency(t);
        // The depth is a fraction of the pitch: 0.02 at 260 Hz swings between about 254.8 and
        // 265.2 Hz.
        if (vibratoDepth > 0) {
            f *= 1 + vibratoDepth * std::sin(TAU * vibratoHz * t);
        }
        phase += f / rate;
        phase -= std::floor(phase);
        // Keeps the highest harmonic under rate / 2.5, below half the sample rate, where it would
        // fold back as a false tone. At a rate of 44100, for example, 2200 Hz gets 8 harmonics,
        // and low notes stop at 12. One harmonic always remains.
        const int harmonics = std::max(1, std::min(12, static_cast<int>(rate / 2.5 / f)));
        const double raw = (1 - brightness) * std::sin(TAU * phase) + brightness * Synth::Saw(phase, harmonics);
        double value = raw;
        if (!filters.empty()) {
            // The filters run side by side on the same raw signal, not in a chain, and a quarter
            // of that signal stays in as body. Filter k belongs to formant k because both lists
            // share one order.
            value = raw * 0.25;
            for (size_t k = 0; k < filters.size(); ++k) {
                value += filters[k].Process(raw) * formants[k].gain;
            }
        }
        // Curves see time from the start of the note, while first places the sample within the
        // whole effect.
        b.Add(0, first + i, value * amp(t));
    }
}

// Filtered noise: swishes, rustles and the breath of a growl.
void NoiseBand(AudioBuffer& b, double start, double length, const Curve& centre, double q, const Curve& amp,
               unsigned seed) {
    const int rate = b.GetRate();
    Synth::Noise noise(seed);
    Synth::Biquad filter = Synth::Biquad::BandPass(rate, centre(0), q);
    const long first = static_cast<long>(start * rate);
    const long count = static_cast<long>(length * rate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The filter follows its moving centre in steps of 32 samples, which spares a
        // recalculation for every sample. Retuning keeps the same filter object, so its running
        // state is not rebuilt at each step.
        if (i % 32 == 0) {
            filter.Retune(rate, centre(t), q, 0);
        }
        b.Add(0, first + i, filter.Process(noise.Next()) * amp(t));
    }
}

// A struck bar: a pure partial and a faint bright one, both dying away.
void Bell(AudioBuffer& b, double start, double frequency, double length, double amp) {
    // Brightness 0 leaves a plain sine. The second partial sits at 3.01 times the pitch, just off
    // a whole harmonic, which gives a metallic ring. It has a quarter of the strength and fades
    // sooner: for a length of 0.3 the decay values are 0.09 and 0.024.
    Tone(
        b, start, length, Constant(frequency), [=](double t) { return amp * Synth::Pluck(t, 0.003, length * 0.3); }, 0);
    Tone(
        b, start, length * 0.5, Constant(frequency * 3.01),
        [=](double t) { return amp * 0.25 * Synth::Pluck(t, 0.002, length * 0.08); }, 0);
}

// For struck sounds, which start fading right after the attack.
Curve Decay(double amp, double attack, double decay) {
    return [=](double t) { return amp * Synth::Pluck(t, attack, decay); };
}
// For sustained sounds. The length given here should match that of the layer it shapes, or the
// release will not meet the layer's end.
Curve Hold(double amp, double length, double attack, double release) {
    return [=](double t) { return amp * Synth::Swell(t, length, attack, release); };
}

double Note(int midi) { return Synth::NoteFrequency(midi); }

// A recipe with its name. The length in seconds sets the buffer size, so it has to reach the end
// of the last layer; make places every layer from time 0 of that buffer.
struct Effect {
    std::string id;
    double length;
    std::function<void(AudioBuffer&)> make;
};

// Calls of the animals: two per species, made from the voice and noise blocks above.
void AddAnimalCalls(std::vector<Effect>& effects) {
    // These formant sets are local, and the recipes outlive this function, so the lambdas below
    // capture by value. Capturing by reference would leave them dangling.
    const std::vector<Formant> trumpet = {{700, 4, 1.2}, {1400, 5, 0.8}, {2600, 6, 0.4}};
    const std::vector<Formant> growl = {{300, 3, 1.0}, {800, 4, 0.6}};
    const std::vector<Formant> ooh = {{350, 5, 1.2}, {800, 6, 0.5}};
    const std::vector<Formant> aah = {{800, 4, 1.2}, {1200, 5, 0.7}};
    const std::vector<Formant> nasal = {{1000, 6, 1.0}, {2300, 7, 0.7}};
    const std::vector<Formant> ee = {{300, 6, 0.7}, {2300, 6, 0.9}};

    // The pitch climbs a quarter sine from 260 to about 520 Hz in 0.35 s, holds until 0.5 s, then
    // sinks by 70 Hz per second, to about 481 Hz at the end.
    effects.push_back({"SFX_09_Elephant1", 1.1, [=](AudioBuffer& b) {
                           Tone(
                               b, 0, 1.05,
                               [](double t) {
                                   return 260 + 260 * std::sin(std::min(1.0, t / 0.35) * 1.57) -
                                          70 * std::max(0.0, t - 0.5);
                               },
                               Hold(0.9, 1.05, 0.06, 0.35), 0.9, trumpet, 7, 0.02);
                           NoiseBand(b, 0, 1.0, Constant(1800), 2, Hold(0.12, 1.0, 0.05, 0.4), 9);
                       }});
    effects.push_back({"SFX_10_Elephant2", 1.0, [=](AudioBuffer& b) {
                           // The second blast starts at 0.42 s, just before the first ends at 0.45
                           // s, and is pitched higher: 380 to 500 Hz after 320 to 420.
                           for (int k = 0; k < 2; ++k) {
                               Tone(b, k * 0.42, 0.45, Glide(320 + k * 60, 420 + k * 80, 0.2),
                                    Hold(0.85, 0.45, 0.04, 0.2), 0.9, trumpet, 8, 0.03);
                           }
                       }});
    effects.push_back(
        {"SFX_11_Leopard1", 0.8, [=](AudioBuffer& b) {
             // The growl comes from beating the loudness 24 times a second between 0.2 and 1.0 of
             // the envelope, too fast to hear as separate pulses.
             Tone(
                 b, 0, 0.75, Glide(120, 85, 0.75),
                 [](double t) { return 0.9 * Synth::Swell(t, 0.75, 0.05, 0.3) * (0.6 + 0.4 * std::sin(TAU * 24 * t)); },
                 1.0, growl);
             NoiseBand(b, 0, 0.75, Constant(500), 1.5, Hold(0.35, 0.75, 0.05, 0.3), 11);
         }});
    effects.push_back(
        {"SFX_12_Leopard2", 0.6, [=](AudioBuffer& b) {
             // A faster but shallower flutter than in the first call, 31 beats between 0.4 and
             // 1.0, with noise falling from 2500 to 900 Hz for the hiss.
             Tone(
                 b, 0, 0.5, Glide(220, 140, 0.5),
                 [](double t) { return Synth::Swell(t, 0.5, 0.02, 0.25) * (0.7 + 0.3 * std::sin(TAU * 31 * t)); }, 1.0,
                 growl);
             NoiseBand(b, 0, 0.5, Glide(2500, 900, 0.5), 1.2, Hold(0.45, 0.5, 0.01, 0.3), 12);
         }});
    effects.push_back({"SFX_13_Camel1", 1.0, [=](AudioBuffer& b) {
                           // The pitch wanders slowly between 85 and 135 Hz, with a quicker
                           // vibrato on top.
                           Tone(
                               b, 0, 0.95, [](double t) { return 110 + 25 * std::sin(TAU * 1.2 * t); },
                               Hold(0.9, 0.95, 0.1, 0.4), 0.95, ooh, 5, 0.04);
                       }});
    effects.push_back({"SFX_14_Camel2", 0.8, [=](AudioBuffer& b) {
                           // Grunts of 0.2 s every 0.24 s leave short gaps, so they stay separate.
                           for (int k = 0; k < 3; ++k) {
                               Tone(b, k * 0.24, 0.2, Glide(140, 100, 0.2), Hold(0.85, 0.2, 0.02, 0.1), 1.0, ooh);
                           }
                       }});
    effects.push_back({"SFX_15_Flamingo1", 0.8, [=](AudioBuffer& b) {
                           for (int k = 0; k < 2; ++k) {
                               Tone(b, k * 0.3, 0.22, Glide(620, 540, 0.22), Hold(0.9, 0.22, 0.015, 0.08), 1.0, nasal);
                           }
                       }});
    effects.push_back({"SFX_16_Flamingo2", 0.9, [=](AudioBuffer& b) {
                           // The starting pitch steps up through 700, 740 and 780 Hz, while each
                           // honk falls to 600.
                           for (int k = 0; k < 3; ++k) {
                               Tone(b, k * 0.22, 0.16, Glide(700 + 40 * k, 600, 0.16), Hold(0.85, 0.16, 0.01, 0.06),
                                    1.0, nasal);
                           }
                       }});
    effects.push_back({"SFX_17_Chimpanzee1", 1.0, [=](AudioBuffer& b) {
                           for (int k = 0; k < 4; ++k) {
                               // Each hoot starts 1.22 times higher than the one before, at about
                               // 330, 403, 491 and 599 Hz, and rises by 35 percent. The last
                               // switches to the more open vowel.
                               const double base = 330 * std::pow(1.22, k);
                               Tone(b, k * 0.2, 0.17, Glide(base, base * 1.35, 0.17), Hold(0.8, 0.17, 0.02, 0.07), 0.7,
                                    k < 3 ? ooh : aah);
                           }
                       }});
    effects.push_back({"SFX_18_Chimpanzee2", 0.7, [=](AudioBuffer& b) {
                           for (int k = 0; k < 5; ++k) {
                               Tone(b, k * 0.12, 0.1, Glide(900, 1300, 0.1), Hold(0.75, 0.1, 0.01, 0.04), 0.8, aah);
                           }
                       }});
    effects.push_back({"SFX_19_Zebra1", 0.9, [=](AudioBuffer& b) {
                           // Each bark is a high note and a low one placed end to end, filling
                           // 0.24 s of the 0.26 s step.
                           for (int k = 0; k < 3; ++k) {
                               Tone(b, k * 0.26, 0.12, Constant(680), Hold(0.8, 0.12, 0.01, 0.05), 0.9, ee);
                               Tone(b, k * 0.26 + 0.12, 0.12, Constant(360), Hold(0.8, 0.12, 0.01, 0.05), 0.9, aah);
                           }
                       }});
    effects.push_back({"SFX_20_Zebra2", 0.9, [=](AudioBuffer& b) {
                           Tone(b, 0, 0.85, Glide(950, 480, 0.85), Hold(0.85, 0.85, 0.03, 0.3), 0.9, ee, 11, 0.05);
                       }});
    effects.push_back({"SFX_21_Kangaroo1", 0.6, [=](AudioBuffer& b) {
                           // Noise and tone start together so that they fuse into one thump. The
                           // seed changes with k, giving each thump its own noise.
                           for (int k = 0; k < 3; ++k) {
                               NoiseBand(b, k * 0.17, 0.12, Constant(900), 1.5, Decay(0.9, 0.005, 0.04), 21 + k);
                               Tone(b, k * 0.17, 0.1, Glide(180, 120, 0.1), Decay(0.5, 0.005, 0.03), 0.6);
                           }
                       }});
    effects.push_back({"SFX_22_Kangaroo2", 0.5, [=](AudioBuffer& b) {
                           // Five very short noise clicks, 0.08 s apart, run over a quiet voice
                           // that enters after the first.
                           for (int k = 0; k < 5; ++k) {
                               NoiseBand(b, k * 0.08, 0.05, Constant(2200), 3, Decay(0.9, 0.002, 0.012), 31 + k);
                           }
                           Tone(b, 0.05, 0.35, Glide(260, 200, 0.35), Hold(0.45, 0.35, 0.02, 0.2), 0.5, ooh);
                       }});
    effects.push_back({"SFX_23_Panda1", 0.7, [=](AudioBuffer& b) {
                           Tone(
                               b, 0, 0.6, [](double t) { return 480 + 40 * std::sin(TAU * 2 * t); },
                               Hold(0.8, 0.6, 0.04, 0.25), 0.5, ee, 6.5, 0.05);
                       }});
    effects.push_back({"SFX_24_Panda2", 0.5, [=](AudioBuffer& b) {
                           for (int k = 0; k < 2; ++k) {
                               Tone(b, k * 0.2, 0.16, Glide(760, 980, 0.16), Hold(0.7, 0.16, 0.01, 0.08), 0.4, ee);
                           }
                       }});
}

// Recipes for cards, buttons, coins, menus and fanfares. They keep their notes and formants inside
// the lambda, so nothing needs capturing.
void AddInterfaceSounds(std::vector<Effect>& effects) {
    effects.push_back({"SFX_01_Get_Card", 0.32, [](AudioBuffer& b) {
                           // The rising swish lasts 0.22 s, and the click at 0.2 s lands on its
                           // tail to end the gesture.
                           NoiseBand(b, 0, 0.22, Glide(900, 4200, 0.22), 1.4, Hold(0.7, 0.22, 0.03, 0.12), 1);
                           Tone(b, 0.2, 0.08, Constant(1800), Decay(0.5, 0.001, 0.015), 0.3);
                       }});
    effects.push_back({"SFX_02_Drop_Card", 0.3, [](AudioBuffer& b) {
                           Tone(b, 0, 0.25, Glide(170, 60, 0.2), Decay(1.0, 0.002, 0.06), 0.2);
                           NoiseBand(b, 0, 0.08, Constant(2500), 1.2, Decay(0.45, 0.001, 0.015), 2);
                       }});
    effects.push_back({"SFX_04_Button_Click", 0.08, [](AudioBuffer& b) {
                           Tone(b, 0, 0.07, Glide(2200, 1500, 0.05), Decay(1.0, 0.0008, 0.012), 0.2);
                           NoiseBand(b, 0, 0.02, Constant(5000), 2, Decay(0.4, 0.0005, 0.004), 4);
                       }});
    effects.push_back({"SFX_05_Button_Fail", 0.4, [](AudioBuffer& b) {
                           // The second buzz is four semitones below the first, and the 0.02 s gap
                           // keeps them apart.
                           Tone(b, 0, 0.16, Constant(233), Hold(0.7, 0.16, 0.005, 0.04), 0.7);
                           Tone(b, 0.18, 0.2, Constant(185), Hold(0.7, 0.2, 0.005, 0.08), 0.7);
                       }});
    effects.push_back({"SFX_06_Type", 0.06, [](AudioBuffer& b) {
                           Tone(b, 0, 0.055, Glide(1900, 1500, 0.04), Decay(0.9, 0.001, 0.012), 0.15);
                           NoiseBand(b, 0, 0.02, Constant(4500), 2, Decay(0.3, 0.0005, 0.003), 6);
                       }});
    effects.push_back({"SFX_07_Delete", 0.1, [](AudioBuffer& b) {
                           Tone(b, 0, 0.09, Glide(950, 480, 0.09), Hold(0.9, 0.09, 0.002, 0.03), 0.3);
                       }});
    effects.push_back({"SFX_25_coin_pickup", 0.45, [](AudioBuffer& b) {
                           // Two bells rising five semitones; the spending sound below plays the
                           // same pair downwards. The second starts while the first still rings.
                           Bell(b, 0, Note(83), 0.3, 0.7);
                           Bell(b, 0.08, Note(88), 0.37, 0.8);
                       }});
    effects.push_back({"SFX_41_Spend_Coin", 0.45, [](AudioBuffer& b) {
                           Bell(b, 0, Note(88), 0.3, 0.7);
                           Bell(b, 0.08, Note(83), 0.37, 0.7);
                           NoiseBand(b, 0.05, 0.2, Glide(3000, 1200, 0.2), 2, Hold(0.2, 0.2, 0.02, 0.1), 41);
                       }});
    effects.push_back({"SFX_26_Market_Drop", 0.5, [](AudioBuffer& b) {
                           Tone(b, 0, 0.12, Glide(300, 180, 0.1), Decay(0.9, 0.001, 0.03), 0.3);
                           NoiseBand(b, 0, 0.05, Constant(1500), 2, Decay(0.5, 0.001, 0.01), 26);
                           Bell(b, 0.1, Note(79), 0.35, 0.4);
                           Bell(b, 0.17, Note(84), 0.33, 0.4);
                       }});
    effects.push_back({"SFX_28_Menu_Down", 0.35, [](AudioBuffer& b) {
                           // The noise band sweeps downwards here and upwards in the next effect,
                           // with the same range and envelope, so the two sound like a pair.
                           NoiseBand(b, 0, 0.33, Glide(3200, 700, 0.33), 1.6, Hold(0.8, 0.33, 0.05, 0.18), 28);
                       }});
    effects.push_back({"SFX_29_Menu_Up", 0.35, [](AudioBuffer& b) {
                           NoiseBand(b, 0, 0.33, Glide(700, 3200, 0.33), 1.6, Hold(0.8, 0.33, 0.05, 0.18), 29);
                       }});
    effects.push_back({"SFX_33_Baby", 1.1, [](AudioBuffer& b) {
                           const int notes[] = {84, 88, 91, 96};
                           for (int k = 0; k < 4; ++k) {
                               Bell(b, k * 0.12, Note(notes[k]), 0.6, 0.6);
                           }
                           // A faint sparkle cycling through notes 100, 103 and 106. The last bell
                           // starts at 0.85 s and ends at 1.1 s, exactly the length of the effect,
                           // so more bells would need a longer one.
                           for (int k = 0; k < 6; ++k) {
                               Bell(b, 0.5 + k * 0.07, Note(100 + (k % 3) * 3), 0.25, 0.15);
                           }
                       }});
    effects.push_back({"SFX_34_ExpandZoo", 1.1, [](AudioBuffer& b) {
                           const int notes[] = {72, 76, 79};
                           for (int k = 0; k < 3; ++k) {
                               Tone(b, k * 0.12, 0.2, Constant(Note(notes[k])), Hold(0.5, 0.2, 0.01, 0.08), 0.6);
                           }
                           // The chord enters at 0.38 s, under the last single note, which ends at
                           // 0.44 s. Its four voices sound together, hence the lower level of
                           // each.
                           for (int n : {72, 76, 79, 84}) {
                               Tone(b, 0.38, 0.65, Constant(Note(n)), Hold(0.3, 0.65, 0.02, 0.4), 0.6);
                           }
                       }});
    effects.push_back({"SFX_37_Barn_Add", 0.4, [](AudioBuffer& b) {
                           Tone(b, 0, 0.2, Glide(140, 80, 0.2), Decay(0.9, 0.002, 0.05), 0.3);
                           NoiseBand(b, 0.02, 0.3, Constant(3500), 0.8, Hold(0.25, 0.3, 0.03, 0.2), 37);
                       }});
    effects.push_back({"SFX_52_Score", 0.9, [](AudioBuffer& b) {
                           // Ten ticks, each a semitone higher, from note 76 to 85.
                           for (int k = 0; k < 10; ++k) {
                               Tone(b, k * 0.08, 0.05, Constant(Note(76 + k)), Decay(0.6, 0.001, 0.015), 0.4);
                           }
                       }});
    effects.push_back({"SFX_53_GameWon", 1.8, [](AudioBuffer& b) {
                           const std::vector<Formant> brass = {{900, 3, 1.0}, {1800, 4, 0.5}};
                           const int notes[] = {67, 72, 76};
                           for (int k = 0; k < 3; ++k) {
                               Tone(b, k * 0.15, 0.14, Constant(Note(notes[k])), Hold(0.55, 0.14, 0.01, 0.04), 0.9,
                                    brass);
                           }
                           // The chord runs from 0.45 to 1.75 s, just inside the effect's 1.8 s.
                           for (int n : {72, 76, 79, 84}) {
                               Tone(b, 0.45, 1.3, Constant(Note(n)), Hold(0.3, 1.3, 0.03, 0.6), 0.9, brass, 5, 0.006);
                           }
                           // Notes 96, 98, 100 and 102, played twice, very quietly over the chord.
                           for (int k = 0; k < 8; ++k) {
                               Bell(b, 0.5 + k * 0.09, Note(96 + (k % 4) * 2), 0.3, 0.1);
                           }
                       }});
}

}  // namespace

// The entry and its job must name the same file, or the catalogue would point at something the job
// does not write. The job captures the effect by value because the list is gone once this function
// returns.
void Add(BundlePlan& plan) {
    std::vector<Effect> effects;
    AddInterfaceSounds(effects);
    AddAnimalCalls(effects);
    for (const Effect& effect : effects) {
        CatalogueEntry entry;
        entry.kind = ResourceKind::Audio;
        entry.id = effect.id;
        entry.filename = effect.id + ".ogg";
        entry.group = "audio";
        plan.AddEntry(entry);
        plan.AddJob(entry.filename, [effect](BakeOutput& out) {
            // The order matters: the fade comes after levelling and before padding, so it shapes
            // the edges of the sound itself and not the added silence.
            AudioBuffer buffer(RATE, static_cast<long>(effect.length * RATE), 1, false);
            effect.make(buffer);
            buffer.Normalise(PEAK);
            buffer.FadeEdges(0.004);
            // A few milliseconds of silence around the sound keep the codec's smearing at the
            // edges inaudible, so the decoded effect starts and ends at rest.
            const size_t margin = RATE / 100;
            // The margin is a hundredth of a second on each side, so the 0.08 s button click is
            // stored as 0.1 s.
            std::vector<float> samples(margin, 0.0f);
            samples.insert(samples.end(), buffer.GetSamples().begin(), buffer.GetSamples().end());
            samples.resize(samples.size() + margin, 0.0f);
            out.Write(effect.id + ".ogg",
                      OggVorbisWriter::Encode(samples, 1, RATE, 0.5f, OggVorbisWriter::SerialFor(effect.id)));
        });
    }
}

}  // namespace SoundEffects

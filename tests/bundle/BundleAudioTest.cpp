#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <iostream>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BundleCatalogue.h"

namespace {

// A whole Ogg Vorbis file decoded to 16-bit samples, as the game's audio loads an effect.
struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<short> samples;  // interleaved

    long Frames() const { return channels == 0 ? 0 : static_cast<long>(samples.size()) / channels; }
    double Seconds() const { return rate == 0 ? 0 : static_cast<double>(Frames()) / rate; }
    int Peak() const {
        int peak = 0;
        for (short s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }
};

Decoded Decode(const std::string& file) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(BundleCatalogue::BundlePath(file).c_str(), &vf) != 0) {
        return d;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    d.samples.resize(static_cast<size_t>(ov_pcm_total(&vf, -1) * d.channels));
    size_t filled = 0;
    int section = 0;
    while (filled < d.samples.size()) {
        const long got = ov_read(&vf, reinterpret_cast<char*>(d.samples.data() + filled),
                                 static_cast<int>((d.samples.size() - filled) * 2), 0, 2, 1, &section);
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got) / 2;
    }
    ov_clear(&vf);
    d.ok = filled == d.samples.size() && !d.samples.empty();
    return d;
}

TEST(BundleAudioTest, EveryEffectIsShortCleanAndNormalised) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    const std::vector<const BundleResource*> effects = catalogue.OfKind("audio");
    ASSERT_EQ(effects.size(), 32u);
    for (const BundleResource* effect : effects) {
        const Decoded d = Decode(effect->filename);
        ASSERT_TRUE(d.ok) << effect->filename << " does not decode";
        EXPECT_TRUE(d.channels == 1 || d.channels == 2) << effect->id;
        EXPECT_GT(d.Seconds(), 0.02) << effect->id;
        EXPECT_LT(d.Seconds(), 2.5) << effect->id << " is too long for an effect";
        EXPECT_LT(d.Peak(), 32767) << effect->id << " clips";
        // Normalised to the effects' peak, which leaves the music room beside it.
        EXPECT_GT(d.Peak(), 32767 * 4 / 10) << effect->id << " is not normalised";
        // It starts and ends in silence, so it never clicks.
        EXPECT_LT(std::abs(d.samples.front()), 600) << effect->id;
        EXPECT_LT(std::abs(d.samples.back()), 600) << effect->id;
    }
}

double MeanAbsoluteStep(const Decoded& d, int channel) {
    double sum = 0;
    for (long i = 1; i < d.Frames(); ++i) {
        sum += std::abs(d.samples[i * d.channels + channel] - d.samples[(i - 1) * d.channels + channel]);
    }
    return sum / (d.Frames() - 1);
}

double Rms(const Decoded& d, long first, long count) {
    double sum = 0;
    for (long i = first; i < first + count; ++i) {
        for (int c = 0; c < d.channels; ++c) {
            const double s = d.samples[i * d.channels + c];
            sum += s * s;
        }
    }
    return std::sqrt(sum / (count * d.channels));
}

TEST(BundleAudioTest, MenuMusicIsALongLoopWithoutAGapOrASeam) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    const BundleResource* music = catalogue.Find("MusicMenu");
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->kind, "music");
    const Decoded d = Decode(music->filename);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.channels, 2);
    EXPECT_GE(d.Seconds(), 30.0);
    EXPECT_LT(d.Peak(), 32767) << "the music clips";

    // No silence at either end: the stream restarts at its first sample the moment it ends.
    const long window = d.rate / 20;
    const double level = Rms(d, 0, d.Frames());
    EXPECT_GT(Rms(d, 0, window), level * 0.2);
    EXPECT_GT(Rms(d, d.Frames() - window, window), level * 0.2);
    // The jump from the last sample back to the first is no larger than the music's own steps.
    for (int c = 0; c < d.channels; ++c) {
        const int last = d.samples[(d.Frames() - 1) * d.channels + c];
        const int first = d.samples[c];
        EXPECT_LT(std::abs(last - first), 6 * MeanAbsoluteStep(d, c) + 64) << "channel " << c;
    }
}

// At the game's loudest settings the music player and the effects both play at full gain, so the
// loudest effect laid over the loudest second of the music, at the moment and with the sign that
// add up most, is the loudest the mix gets. It must stay below full scale.
TEST(BundleAudioTest, LoudestEffectOverTheLoudestMusicNeverReachesFullScale) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    const BundleResource* musicResource = catalogue.Find("MusicMenu");
    ASSERT_NE(musicResource, nullptr);
    const Decoded music = Decode(musicResource->filename);
    ASSERT_TRUE(music.ok);

    Decoded loudest;
    std::string loudestId;
    for (const BundleResource* effect : catalogue.OfKind("audio")) {
        Decoded d = Decode(effect->filename);
        ASSERT_TRUE(d.ok) << effect->id;
        if (d.Peak() > loudest.Peak()) {
            loudest = d;
            loudestId = effect->id;
        }
    }
    ASSERT_FALSE(loudestId.empty());
    ASSERT_EQ(loudest.channels, 1);

    // The music's loudest second is the one around its peak sample.
    size_t musicPeak = 0;
    for (size_t i = 0; i < music.samples.size(); ++i)
        if (std::abs(music.samples[i]) > std::abs(music.samples[musicPeak])) musicPeak = i;
    const long peakFrame = static_cast<long>(musicPeak) / music.channels;
    const long secondStart = std::max(0L, peakFrame - music.rate / 2);
    const long secondEnd = std::min(music.Frames(), secondStart + music.rate);
    size_t effectPeak = 0;
    for (size_t i = 0; i < loudest.samples.size(); ++i)
        if (std::abs(loudest.samples[i]) > std::abs(loudest.samples[effectPeak])) effectPeak = i;
    // The effect is played at the music's rate, its peak on the music's peak, with the same sign.
    const double step = static_cast<double>(loudest.rate) / music.rate;
    const long effectStart = peakFrame - static_cast<long>(effectPeak / step);
    const int sign = (music.samples[musicPeak] < 0) == (loudest.samples[effectPeak] < 0) ? 1 : -1;
    int mixPeak = 0;
    for (long frame = secondStart; frame < secondEnd; ++frame) {
        const long at = static_cast<long>((frame - effectStart) * step);
        const int effect = at >= 0 && at < loudest.Frames() ? sign * loudest.samples[static_cast<size_t>(at)] : 0;
        for (int c = 0; c < music.channels; ++c)
            mixPeak = std::max(mixPeak, std::abs(music.samples[frame * music.channels + c] + effect));
    }
    EXPECT_LT(mixPeak, 32767) << loudestId << " over the music clips";
    // Some headroom is left for a second sound starting on a quiet moment.
    EXPECT_LT(mixPeak, 32767 * 97 / 100) << loudestId << " over the music";
}

// The share of the music's power in a band, measured through a second-order filter.
double PowerShare(const Decoded& d, bool lowPass, double cutoff) {
    const double w = 2 * 3.14159265358979 * cutoff / d.rate;
    const double alpha = std::sin(w) / (2 * 0.7071);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    const double b0 = (lowPass ? (1 - c) / 2 : (1 + c) / 2) / a0;
    const double b1 = (lowPass ? 1 - c : -(1 + c)) / a0;
    const double b2 = b0;
    const double a1 = -2 * c / a0;
    const double a2 = (1 - alpha) / a0;
    double band = 0;
    double total = 0;
    for (int ch = 0; ch < d.channels; ++ch) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (long i = 0; i < d.Frames(); ++i) {
            const double x = d.samples[i * d.channels + ch];
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            band += y * y;
            total += x * x;
        }
    }
    return total > 0 ? band / total : 0;
}

// Small speakers play little below 100 Hz: the music carries its tune and beat above that, with
// some brightness above 3 kHz.
TEST(BundleAudioTest, MenuMusicLivesWhereSmallSpeakersPlay) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    const BundleResource* music = catalogue.Find("MusicMenu");
    ASSERT_NE(music, nullptr);
    const Decoded d = Decode(music->filename);
    ASSERT_TRUE(d.ok);
    const double low = PowerShare(d, true, 100);
    const double high = PowerShare(d, false, 3000);
    std::cout << "[          ] below 100 Hz " << low << ", above 3 kHz " << high << "\n";
    EXPECT_LT(low, 0.2);
    EXPECT_GT(high, 0.03);
}

}  // namespace

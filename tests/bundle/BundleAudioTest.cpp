#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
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
    EXPECT_GT(d.Peak(), 32767 / 2) << effect->id << " is not normalised";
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

}  // namespace

// The player's volumes through the sound engine: every step of the music and of the effects
// lowers the level by the same number of dB, 0 is silence, 10 is the mix as it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "host/audio.h"
#include "platform/platform.h"

namespace {

constexpr int RATE = AudioEngine::SAMPLE_RATE;

// The game's own soundfont alone: the music needs no system one.
std::string GameFont() { return std::string(ORVANTE_DATA_DIR) + "/" + AudioEngine::GAME_SOUNDFONT; }

// Renders `seconds` of what `start` sets playing, at a music and an effect gain (none given:
// the engine as it comes).
std::vector<float> Rendered(const std::function<void(AudioEngine&)>& start, bool music, double seconds,
                            double musicGain, double effectGain, bool setGains = true) {
  AudioEngine engine(music ? std::vector<std::string>{GameFont()} : std::vector<std::string>{});
  if (setGains) engine.SetGains(static_cast<float>(musicGain), static_cast<float>(effectGain));
  start(engine);
  std::vector<float> out(static_cast<size_t>(RATE * seconds) * 2);
  engine.Render(out.data(), static_cast<int>(out.size() / 2));
  return out;
}

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return std::sqrt(sum / s.size());
}

double Db(double ratio) { return 20 * std::log10(ratio); }

// Every step against full volume, and 0 and 10 as they must be.
void CheckSteps(const std::function<void(AudioEngine&)>& start, bool music, double seconds) {
  auto at = [&](int step) {
    const double g = VolumeGain(step);
    return Rendered(start, music, seconds, music ? g : 1.0, music ? 1.0 : g);
  };
  const std::vector<float> asBefore = Rendered(start, music, seconds, 1, 1, false);
  const double full = Rms(asBefore);
  ASSERT_GT(full, 0.005) << "nothing to measure";
  EXPECT_EQ(at(10), asBefore);
  for (int step = 1; step <= 9; ++step)
    EXPECT_NEAR(Db(Rms(at(step)) / full), -VOLUME_STEP_DB * (10 - step), 0.05) << "step " << step;
  // Silent: under -120 dBFS (a synthesizer with no soundfont still leaves a whisper of rounding).
  float peak = 0;
  for (float v : at(0)) peak = std::max(peak, std::fabs(v));
  EXPECT_LT(peak, 1e-6f);
}

TEST(VolumeTest, EffectStepsThroughTheEngine) {
  CheckSteps([](AudioEngine& e) { e.PlayWave(std::string(ORVANTE_DATA_DIR) + "/s05.wav"); }, false, 1.0);
}

TEST(VolumeTest, MusicStepsThroughTheEngine) {
  ASSERT_TRUE(AudioEngine(std::vector<std::string>{GameFont()}).HasSoundfont());
  CheckSteps([](AudioEngine& e) {
    ASSERT_TRUE(e.Open(std::string(ORVANTE_DATA_DIR) + "/b01.mid"));
    e.PlayFrom(0);
  }, true, 2.0);
}

}  // namespace

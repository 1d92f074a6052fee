// mix_check: the balance of the generated tunes and effects as the game's own sound engine plays
// them. Each tune and each effect is rendered offline; the report gives their RMS levels, and the
// peak of the sum when the loudest moments of a tune and the peak of an effect coincide (the
// engine adds the wave channel to the synthesizer's output, so the offline sum is the same).
//
//   mix_check DATA_DIR [--check]
//
// With --check it fails unless every tune sits near the music's level, the loudest effects stand
// a few dB above it (none buries it), and no such sum clips.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/audio.h"

namespace {

constexpr int BLOCK = 480;
constexpr double TUNE_SECONDS = 90;  // long enough for every section of a tune to have played

// The mix the generator aims at (dBFS RMS) and what --check accepts.
constexpr double MUSIC_TARGET = -18, MUSIC_TOLERANCE = 3;
constexpr double LOUD_EFFECTS_ABOVE_MIN = 1, LOUD_EFFECTS_ABOVE_MAX = 8;  // over the mean tune
constexpr double SUM_PEAK_MAX = -0.3;      // after the limiter: never full scale
constexpr double LIMITER_DEPTH_MAX = 6;    // dB: the limiter catches coincidences, no more
constexpr int LOUD_EFFECTS = 4;    // the loudest effects are the ones that must carry
constexpr int PEAKS_PER_TUNE = 12;  // the tune's loudest moments each effect is laid over

double Db(double v) { return v > 0 ? 20 * std::log10(v) : -200; }

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

struct Sound {
  std::string name;
  std::vector<float> samples;  // interleaved stereo at the engine's rate
  double rms = 0, peak = 0;
};

double PeakOf(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Renders what the engine plays until it stops (or the limit). Each part alone stays far under
// full scale, so the engine's clamp leaves it as it is.
std::vector<float> RenderAll(AudioEngine& engine, bool effect, double seconds) {
  std::vector<float> out, block(BLOCK * 2);
  const long limit = static_cast<long>(seconds * AudioEngine::SAMPLE_RATE / BLOCK);
  for (long b = 0; b < limit && (effect ? engine.WavePlaying() : !engine.Stopped()); ++b) {
    engine.Render(block.data(), BLOCK);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

// The positions (in frames) of the loudest samples, at least 50 ms apart.
std::vector<size_t> LoudestMoments(const std::vector<float>& s, int count) {
  std::vector<std::pair<float, size_t>> byLevel;
  const size_t span = AudioEngine::SAMPLE_RATE / 20;
  for (size_t start = 0; start + span <= s.size() / 2; start += span) {
    std::pair<float, size_t> best{0, start};
    for (size_t f = start; f < start + span; ++f)
      best = std::max(best, {std::max(std::fabs(s[2 * f]), std::fabs(s[2 * f + 1])), f});
    byLevel.push_back(best);
  }
  std::sort(byLevel.rbegin(), byLevel.rend());
  std::vector<size_t> out;
  for (int i = 0; i < count && i < static_cast<int>(byLevel.size()); ++i) out.push_back(byLevel[i].second);
  return out;
}

size_t PeakFrame(const std::vector<float>& s) {
  size_t best = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::fabs(s[i]) > std::fabs(s[best])) best = i;
  return best / 2;
}

// Tune + effect with the effect's peak laid on the frame `at`, through the engine's limiter:
// the largest magnitude before and after it, and the limiter's deepest gain.
struct SumLevels {
  float before = 0, after = 0, gain = 1;
};
SumLevels MeasureSum(const std::vector<float>& tune, const std::vector<float>& effect, size_t at) {
  const size_t effectPeak = PeakFrame(effect);
  SumLevels out;
  if (at < effectPeak) return out;
  const size_t begin = 2 * (at - effectPeak);
  std::vector<float> sum(tune.begin() + static_cast<long>(std::min(begin, tune.size())),
                         tune.begin() + static_cast<long>(std::min(begin + effect.size(), tune.size())));
  for (size_t i = 0; i < sum.size(); ++i) sum[i] += effect[i];
  out.before = static_cast<float>(PeakOf(sum));
  PeakLimiter limiter;
  limiter.Process(sum.data(), static_cast<int>(sum.size() / 2), AudioEngine::SAMPLE_RATE);
  out.after = static_cast<float>(PeakOf(sum));
  out.gain = limiter.deepest;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code error;
  if (argc < 2 || !std::filesystem::is_directory(argv[1], error)) {
    std::fprintf(stderr, "usage: mix_check DATA_DIR [--check]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool check = argc > 2 && std::string(argv[2]) == "--check";
  std::vector<std::string> tuneFiles, effectFiles;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.size() == 7 && name[0] == 'b' && name.ends_with(".mid")) tuneFiles.push_back(name);
    if (name.size() == 7 && name[0] == 's' && name.ends_with(".wav")) effectFiles.push_back(name);
  }
  std::sort(tuneFiles.begin(), tuneFiles.end());
  std::sort(effectFiles.begin(), effectFiles.end());

  AudioEngine engine(AudioEngine::DefaultSoundfonts(dir));
  if (!engine.HasSoundfont()) {
    std::printf("mix_check: no General MIDI soundfont, nothing to measure\n");
    return check ? 1 : 0;
  }
  std::vector<Sound> tunes, effects;
  // The effects first, over a silent synthesizer (a tune's reverb would ring into them).
  for (const std::string& name : effectFiles) {
    engine.PlayWave(dir + "/" + name);
    Sound e{name, RenderAll(engine, true, 30)};
    e.rms = Rms(e.samples);
    e.peak = PeakOf(e.samples);
    effects.push_back(std::move(e));
  }
  for (const std::string& name : tuneFiles) {
    if (!engine.Open(dir + "/" + name)) return 1;
    engine.Play();
    Sound t{name, RenderAll(engine, false, TUNE_SECONDS)};
    t.rms = Rms(t.samples);
    t.peak = PeakOf(t.samples);
    tunes.push_back(std::move(t));
    engine.Close();
  }
  double musicMean = 0;
  for (const Sound& t : tunes) musicMean += Db(t.rms) / tunes.size();

  int failures = 0;
  std::printf("tunes (dBFS RMS/peak over the first %.0f s):", TUNE_SECONDS);
  for (const Sound& t : tunes) {
    const bool off = std::fabs(Db(t.rms) - MUSIC_TARGET) > MUSIC_TOLERANCE;
    failures += off;
    std::printf(" %s %.1f/%.1f%s", t.name.substr(0, 3).c_str(), Db(t.rms), Db(t.peak), off ? "(!)" : "");
  }
  std::printf("\n  mean %.1f dBFS (aim %.0f)\neffects (dBFS RMS/peak through the wave channel):", musicMean,
              MUSIC_TARGET);
  std::vector<const Sound*> loud;
  for (const Sound& e : effects) {
    std::printf(" %s %.1f/%.1f", e.name.substr(0, 3).c_str(), Db(e.rms), Db(e.peak));
    loud.push_back(&e);
  }
  std::sort(loud.begin(), loud.end(), [](const Sound* a, const Sound* b) { return a->rms > b->rms; });
  loud.resize(std::min<size_t>(loud.size(), LOUD_EFFECTS));
  std::printf("\n  the loudest:");
  for (const Sound* e : loud) {
    const double above = Db(e->rms) - musicMean;
    const bool off = above < LOUD_EFFECTS_ABOVE_MIN || above > LOUD_EFFECTS_ABOVE_MAX;
    failures += off;
    std::printf(" %s %+.1f dB%s", e->name.substr(0, 3).c_str(), above, off ? "(!)" : "");
  }
  std::printf(" over the music (aim %+.0f..%+.0f)\n", LOUD_EFFECTS_ABOVE_MIN, LOUD_EFFECTS_ABOVE_MAX);

  // A tune alone never reaches the limiter (rendered through it, a tune that does peaks exactly
  // at its threshold).
  for (const Sound& t : tunes)
    if (t.peak >= PeakLimiter::THRESHOLD * 0.9999f) {
      std::printf("%s alone reaches the limiter (peak %.1f dBFS) (!)\n", t.name.c_str(), Db(t.peak));
      ++failures;
    }
  // Every effect's peak on each of a tune's loudest moments.
  SumLevels worst;
  std::string worstPair;
  for (const Sound& t : tunes) {
    for (size_t at : LoudestMoments(t.samples, PEAKS_PER_TUNE))
      for (const Sound& e : effects) {
        const SumLevels m = MeasureSum(t.samples, e.samples, at);
        worst.after = std::max(worst.after, m.after);
        worst.gain = std::min(worst.gain, m.gain);
        if (m.before > worst.before) {
          worst.before = m.before;
          worstPair = t.name + " + " + e.name;
        }
      }
  }
  const bool clips = Db(worst.after) > SUM_PEAK_MAX;
  const bool squashed = -Db(worst.gain) > LIMITER_DEPTH_MAX;
  failures += clips + squashed;
  std::printf("a tune's loudest moments and an effect's peak together: %.1f dBFS at most (%s); "
              "through the limiter %.1f dBFS%s, which dips the mix by %.1f dB at most%s\n",
              Db(worst.before), worstPair.c_str(), Db(worst.after), clips ? " (!)" : "",
              -Db(worst.gain), squashed ? " (!)" : "");
  if (check && failures) {
    std::printf("mix_check: %d level(s) outside the mix (marked (!))\n", failures);
    return 1;
  }
  return 0;
}

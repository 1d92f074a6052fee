// render_music: plays a tune (or a sound effect) through the game's own sound engine, offline,
// into a WAV file, and tells how long it is, how loud it peaks and whether it clipped.
//
//   render_music FILE.mid OUT.wav [--from SIXTEENTHS] [--seconds N] [--after EARLIER.mid]
//   render_music FILE.wav OUT.wav                      (an effect, on the wave channel)
//
// --after plays another tune to its end first (unrecorded), as the game does between stages: the
// file must come out the same as without it. The soundfont is the one in the tune's folder.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/audio.h"
#include "wav_file.h"
#include "host/host.h"

namespace {

constexpr int BLOCK = 480;  // 10 ms
// After the tune ends its last notes and the reverb ring on; the file keeps them until quiet.
constexpr double MAX_TAIL_SECONDS = 3.0;
constexpr float QUIET = 0.0003f;  // about -70 dBFS

int Usage() {
  std::fprintf(stderr,
               "usage: render_music FILE.mid OUT.wav [--from SIXTEENTHS] [--seconds N] [--after EARLIER.mid]\n"
               "       render_music FILE.wav OUT.wav\n");
  return 2;
}

std::vector<uint8_t> StereoWav(const std::vector<int16_t>& samples) {
  return Pcm16Wav(samples, 2, AudioEngine::SAMPLE_RATE);
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Tunes live in the game's data folder, beside its soundfont.
std::string DirOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string in = argv[1], out = argv[2];
  int from = -1;
  double seconds = 600;  // a tune that never ends is cut off at ten minutes
  std::string after;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--from" && i + 1 < argc)
      from = std::atoi(argv[++i]);
    else if (arg == "--seconds" && i + 1 < argc)
      seconds = std::atof(argv[++i]);
    else if (arg == "--after" && i + 1 < argc)
      after = argv[++i];
    else
      return Usage();
  }
  const bool effect = EndsWith(in, ".wav") || EndsWith(in, ".WAV");

  AudioEngine engine(effect ? std::vector<std::string>{} : AudioEngine::DefaultSoundfonts(DirOf(in)));
  if (effect) {
    engine.PlayWave(in);
    if (!engine.WavePlaying()) return 1;
  } else {
    if (!after.empty()) {
      if (!engine.Open(after)) return 1;
      engine.Play();
      std::vector<float> scratch(BLOCK * 2);
      for (long b = 0; b < 600L * AudioEngine::SAMPLE_RATE / BLOCK && !engine.Stopped(); ++b)
        engine.Render(scratch.data(), BLOCK);
    }
    if (!engine.Open(in)) return 1;
    if (from >= 0) engine.PlayFrom(from);
    engine.Play();
  }

  const auto start = std::chrono::steady_clock::now();
  std::vector<int16_t> samples;
  std::vector<float> block(BLOCK * 2);
  float peak = 0;
  long clipped = 0;
  auto renderBlock = [&] {
    float blockPeak = engine.Render(block.data(), BLOCK);
    peak = std::max(peak, blockPeak);
    float quietest = 0;
    for (float s : block) {
      if (std::fabs(s) >= 1.0f && blockPeak > 1.0f) ++clipped;
      quietest = std::max(quietest, std::fabs(s));
      samples.push_back(static_cast<int16_t>(std::lrint(s * 32767.0f)));
    }
    return quietest;
  };
  const long limit = static_cast<long>(seconds * AudioEngine::SAMPLE_RATE / BLOCK);
  long blocks = 0;
  while (blocks < limit && (effect ? engine.WavePlaying() : !engine.Stopped())) {
    renderBlock();
    ++blocks;
  }
  const double playSeconds = static_cast<double>(blocks) * BLOCK / AudioEngine::SAMPLE_RATE;
  const bool cut = blocks >= limit;
  long tail = 0;
  if (!effect && !cut) {
    while (tail < MAX_TAIL_SECONDS * AudioEngine::SAMPLE_RATE / BLOCK && renderBlock() > QUIET) ++tail;
  }
  const double renderMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double totalSeconds = static_cast<double>(samples.size() / 2) / AudioEngine::SAMPLE_RATE;

  if (!WriteFileAtomically(out, StereoWav(samples))) {
    std::fprintf(stderr, "render_music: cannot write %s\n", out.c_str());
    return 1;
  }
  const double peakDb = peak > 0 ? 20 * std::log10(peak) : -INFINITY;
  std::printf("%s: %.2f s", in.c_str(), totalSeconds);
  if (!effect)
    std::printf(cut ? " (cut off after %.2f s)" : " (the tune ends at %.2f s, then its release)",
                playSeconds);
  const std::string clipping =
      clipped ? "CLIPPED (" + std::to_string(clipped) + " samples)" : "no clipping";
  std::printf(", peak %.1f dBFS, %s", peakDb, clipping.c_str());
  if (!effect) std::printf(", rendered in %.0f ms (%.1f%% of real time)", renderMs,
                           totalSeconds > 0 ? renderMs / 10.0 / totalSeconds : 0.0);
  std::printf("\n");
  if (effect)
    std::printf("(the wave channel plays effects at %.1f dB: the file itself peaks at %.1f dBFS)\n",
                20 * std::log10(AudioEngine::WAVE_GAIN), peakDb - 20 * std::log10(AudioEngine::WAVE_GAIN));
  else if (!engine.HasSoundfont())
    std::printf("(no soundfont: the tune was silent)\n");
  return 0;
}

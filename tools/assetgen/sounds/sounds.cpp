// The sound effects, made from a table of layers: each layer is one tone or noise source with a
// pitch glide, an attack-and-decay envelope and a sweeping low-pass filter. An effect is the sum
// of its layers, optionally driven into a soft saturation, and normalised to -1 dBFS.
#include "sounds.h"

#include "../../wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

enum Source : uint8_t { SINE, TRIANGLE, SQUARE, SAW, NOISE };

// Noise whose value changes every sample; slower rates give the grainy, pitched rumble of old
// sound chips (an explosion's noise drops in rate as it fades).
constexpr float WHITE = 48000;

struct Layer {
  int sound;              // effect number (sNN.wav)
  Source source;
  float start, length;    // seconds
  float from, to;         // pitch at start and end in Hz (noise: how often it takes a new value)
  float attack;           // seconds to full level
  float curve;            // after the attack the level falls as (1 - u)^curve; 0 holds it
  float gain;
  float cutFrom, cutTo;   // low-pass cutoff at start and end in Hz; 0 leaves the layer open
};

// Pitches of the chimes and fanfares.
constexpr float G4 = 392.0f, C5 = 523.25f, E5 = 659.26f, G5 = 783.99f,
                C6 = 1046.5f, E6 = 1318.51f, G6 = 1567.98f, A6 = 1760.0f, C7 = 2093.0f;

// clang-format off
constexpr Layer LAYERS[] = {
  // 1: a hit on an enemy that takes it: a short metallic clack.
  {1, SQUARE,   0.00f, 0.06f, 1500, 700,   0.001f, 2.0f, 0.50f, 6000, 3000},
  {1, NOISE,    0.00f, 0.05f, WHITE, WHITE, 0.0005f, 3.0f, 0.60f, 9000, 2000},
  {1, SINE,     0.00f, 0.08f, 2600, 2200,  0.001f, 3.0f, 0.25f, 0, 0},

  // 2: an explosion: bright noise falling in pitch, a grainy rumble under it, a low thump.
  {2, NOISE,    0.00f, 0.75f, 9000, 700,   0.002f, 1.6f, 1.00f, 9000, 700},
  {2, NOISE,    0.02f, 0.85f, 1800, 150,   0.010f, 1.3f, 0.70f, 2500, 250},
  {2, SINE,     0.00f, 0.35f, 140, 38,     0.002f, 1.5f, 0.90f, 0, 0},
  {2, SQUARE,   0.00f, 0.12f, 220, 60,     0.001f, 2.0f, 0.25f, 1200, 300},

  // 3: the ship lost: a blast, a tone falling away, and a second blast after it.
  {3, NOISE,    0.00f, 1.10f, 7000, 300,   0.002f, 1.4f, 1.00f, 8000, 400},
  {3, SINE,     0.00f, 0.50f, 120, 32,     0.002f, 1.5f, 0.90f, 0, 0},
  {3, SQUARE,   0.00f, 0.90f, 900, 60,     0.005f, 1.2f, 0.25f, 2500, 400},
  {3, NOISE,    0.22f, 1.05f, 2500, 120,   0.020f, 1.5f, 0.80f, 3000, 200},
  {3, SINE,     0.22f, 0.45f, 90, 30,      0.002f, 1.8f, 0.70f, 0, 0},

  // 5: a boss blowing up: a chain of blasts, the biggest last, over a long rumble.
  {5, NOISE,    0.00f, 0.70f, 9000, 600,   0.002f, 1.6f, 0.90f, 9000, 800},
  {5, SINE,     0.00f, 0.35f, 150, 40,     0.002f, 1.5f, 0.80f, 0, 0},
  {5, NOISE,    0.30f, 0.70f, 8000, 500,   0.002f, 1.6f, 0.80f, 8000, 600},
  {5, SINE,     0.30f, 0.30f, 130, 40,     0.002f, 1.5f, 0.70f, 0, 0},
  {5, NOISE,    0.65f, 0.80f, 7000, 400,   0.002f, 1.6f, 0.85f, 7000, 500},
  {5, SINE,     0.65f, 0.35f, 120, 35,     0.002f, 1.5f, 0.75f, 0, 0},
  {5, NOISE,    1.00f, 1.80f, 6000, 150,   0.005f, 1.3f, 1.00f, 7000, 200},
  {5, SINE,     1.00f, 0.90f, 110, 28,     0.002f, 1.4f, 1.00f, 0, 0},
  {5, NOISE,    0.00f, 2.80f, 600, 80,     0.300f, 1.1f, 0.60f, 900, 120},

  // 6: the start-up logo: air rushing past, opening up and closing again, with a shimmer.
  {6, NOISE,    0.00f, 0.90f, WHITE, WHITE, 0.450f, 2.0f, 1.00f, 500, 7000},
  {6, NOISE,    0.40f, 0.70f, WHITE, WHITE, 0.050f, 2.0f, 0.70f, 7000, 600},
  {6, SINE,     0.35f, 0.80f, 880, 1760,   0.200f, 2.0f, 0.20f, 0, 0},
  {6, TRIANGLE, 0.55f, 0.60f, A6, A6,      0.005f, 2.5f, 0.20f, 0, 0},
  {6, TRIANGLE, 0.60f, 0.55f, 2637, 2637,  0.005f, 2.5f, 0.12f, 0, 0},

  // 7: a missile or flame launch: an ignition click and a rising hiss over a low growl.
  {7, NOISE,    0.00f, 0.40f, WHITE, WHITE, 0.015f, 1.2f, 1.00f, 1500, 6000},
  {7, SAW,      0.00f, 0.30f, 160, 90,     0.005f, 1.5f, 0.35f, 1200, 600},
  {7, NOISE,    0.00f, 0.05f, WHITE, WHITE, 0.0005f, 3.0f, 0.60f, 9000, 4000},

  // 10: weapon change or guarder toggle: two quick blips, low then high.
  {10, SQUARE,  0.00f, 0.06f, 660, 660,    0.002f, 0.5f, 0.60f, 2500, 2500},
  {10, SQUARE,  0.06f, 0.08f, 990, 990,    0.002f, 1.0f, 0.60f, 3000, 3000},
  {10, SINE,    0.06f, 0.08f, 1980, 1980,  0.002f, 2.0f, 0.20f, 0, 0},

  // 11: an enemy shot: a short pew.
  {11, SQUARE,  0.00f, 0.10f, 1400, 500,   0.001f, 1.5f, 1.00f, 3500, 1500},
  {11, SINE,    0.00f, 0.10f, 700, 250,    0.001f, 1.5f, 0.30f, 0, 0},

  // 12: a laser or beam: a fast downward sweep, bright at the top.
  {12, SAW,     0.00f, 0.28f, 2800, 280,   0.002f, 1.2f, 0.80f, 9000, 2500},
  {12, SQUARE,  0.00f, 0.22f, 1400, 140,   0.002f, 1.2f, 0.35f, 5000, 5000},
  {12, SINE,    0.00f, 0.30f, 4200, 600,   0.002f, 1.2f, 0.20f, 0, 0},

  // 13: a heavy launch or throw: a low falling growl and a push of air.
  {13, SAW,     0.00f, 0.45f, 240, 55,     0.004f, 1.4f, 0.70f, 1800, 400},
  {13, NOISE,   0.00f, 0.40f, 5000, 900,   0.010f, 1.5f, 0.70f, 3500, 600},
  {13, SINE,    0.00f, 0.22f, 95, 45,      0.002f, 1.5f, 0.80f, 0, 0},

  // 14: the menu cursor: a short soft tick.
  {14, SINE,    0.00f, 0.035f, 2000, 2000, 0.0008f, 3.0f, 1.00f, 0, 0},
  {14, TRIANGLE, 0.00f, 0.025f, 1000, 1000, 0.0008f, 3.0f, 0.40f, 0, 0},

  // 15: a choice confirmed: a brighter two-note chime, a fourth up.
  {15, SINE,    0.00f, 0.30f, E6, E6,      0.002f, 2.0f, 0.80f, 0, 0},
  {15, SINE,    0.00f, 0.15f, 2 * E6, 2 * E6, 0.002f, 3.0f, 0.20f, 0, 0},
  {15, SINE,    0.08f, 0.45f, A6, A6,      0.002f, 2.0f, 0.90f, 0, 0},
  {15, SINE,    0.08f, 0.25f, 2 * A6, 2 * A6, 0.002f, 3.0f, 0.25f, 0, 0},
  {15, TRIANGLE, 0.08f, 0.45f, A6, A6,     0.002f, 2.5f, 0.15f, 0, 0},

  // 16: an item picked up: a bright arpeggio upwards.
  {16, SQUARE,  0.000f, 0.10f, C6, C6,     0.001f, 1.5f, 0.50f, 6000, 6000},
  {16, SINE,    0.000f, 0.10f, 2 * C6, 2 * C6, 0.001f, 1.5f, 0.25f, 0, 0},
  {16, SQUARE,  0.045f, 0.10f, E6, E6,     0.001f, 1.5f, 0.50f, 6000, 6000},
  {16, SINE,    0.045f, 0.10f, 2 * E6, 2 * E6, 0.001f, 1.5f, 0.25f, 0, 0},
  {16, SQUARE,  0.090f, 0.10f, G6, G6,     0.001f, 1.5f, 0.50f, 6000, 6000},
  {16, SINE,    0.090f, 0.10f, 2 * G6, 2 * G6, 0.001f, 1.5f, 0.25f, 0, 0},
  {16, SQUARE,  0.135f, 0.25f, C7, C7,     0.001f, 1.5f, 0.50f, 6000, 6000},
  {16, SINE,    0.135f, 0.25f, 2 * C7, 2 * C7, 0.001f, 1.5f, 0.25f, 0, 0},

  // 18: a large shot or ring burst: a falling punch with a ring over it.
  {18, SQUARE,  0.00f, 0.25f, 420, 110,    0.002f, 1.4f, 0.80f, 4000, 900},
  {18, NOISE,   0.00f, 0.18f, 12000, 3000, 0.001f, 2.0f, 0.50f, 6000, 1500},
  {18, SINE,    0.00f, 0.30f, 180, 60,     0.002f, 1.6f, 0.70f, 0, 0},
  {18, SINE,    0.00f, 0.30f, 1200, 700,   0.002f, 2.0f, 0.15f, 0, 0},

  // 19: an extra ship or a stage cleared: a short major arpeggio into a held chord.
  {19, SQUARE,  0.00f, 0.12f, G4, G4,      0.003f, 1.0f, 0.35f, 5000, 5000},
  {19, TRIANGLE, 0.00f, 0.12f, G4, G4,     0.003f, 1.0f, 0.30f, 0, 0},
  {19, SQUARE,  0.09f, 0.12f, C5, C5,      0.003f, 1.0f, 0.35f, 5000, 5000},
  {19, TRIANGLE, 0.09f, 0.12f, C5, C5,     0.003f, 1.0f, 0.30f, 0, 0},
  {19, SQUARE,  0.18f, 0.12f, E5, E5,      0.003f, 1.0f, 0.35f, 5000, 5000},
  {19, TRIANGLE, 0.18f, 0.12f, E5, E5,     0.003f, 1.0f, 0.30f, 0, 0},
  {19, SQUARE,  0.27f, 0.12f, G5, G5,      0.003f, 1.0f, 0.35f, 5000, 5000},
  {19, TRIANGLE, 0.27f, 0.12f, G5, G5,     0.003f, 1.0f, 0.30f, 0, 0},
  {19, SQUARE,  0.36f, 1.20f, C5, C5,      0.010f, 1.2f, 0.25f, 4000, 2000},
  {19, SQUARE,  0.36f, 1.20f, E5, E5,      0.010f, 1.2f, 0.25f, 4000, 2000},
  {19, SQUARE,  0.36f, 1.20f, G5, G5,      0.010f, 1.2f, 0.25f, 4000, 2000},
  {19, TRIANGLE, 0.36f, 1.20f, C6, C6,     0.010f, 1.2f, 0.35f, 0, 0},

  // 21: a heavy cannon: a crack, a deep boom and a long thump.
  {21, NOISE,   0.00f, 0.015f, WHITE, WHITE, 0.0005f, 1.0f, 0.80f, 12000, 12000},
  {21, NOISE,   0.00f, 0.60f, 4000, 250,   0.002f, 1.6f, 1.00f, 5000, 300},
  {21, SINE,    0.00f, 0.50f, 85, 32,      0.002f, 1.3f, 1.00f, 0, 0},
  {21, SQUARE,  0.00f, 0.15f, 180, 50,     0.001f, 2.0f, 0.35f, 1200, 1200},

  // 22: a mechanism opening: ratchet clicks over a servo whine, then a clunk as it locks.
  {22, NOISE,   0.00f, 0.02f, WHITE, WHITE, 0.0005f, 3.0f, 0.70f, 4000, 4000},
  {22, NOISE,   0.07f, 0.02f, WHITE, WHITE, 0.0005f, 3.0f, 0.70f, 4000, 4000},
  {22, NOISE,   0.14f, 0.02f, WHITE, WHITE, 0.0005f, 3.0f, 0.70f, 4000, 4000},
  {22, NOISE,   0.21f, 0.02f, WHITE, WHITE, 0.0005f, 3.0f, 0.70f, 4000, 4000},
  {22, NOISE,   0.28f, 0.02f, WHITE, WHITE, 0.0005f, 3.0f, 0.70f, 4000, 4000},
  {22, SAW,     0.00f, 0.36f, 180, 300,    0.030f, 0.6f, 0.35f, 1000, 1000},
  {22, SINE,    0.36f, 0.16f, 160, 70,     0.002f, 2.0f, 0.90f, 0, 0},
  {22, NOISE,   0.36f, 0.08f, 3000, 800,   0.001f, 2.0f, 0.60f, 2500, 500},

  // 23: a heavy landing: a deep thud, a scrape of dust and a dull metal clank.
  {23, SINE,    0.00f, 0.45f, 95, 32,      0.002f, 1.8f, 1.00f, 0, 0},
  {23, NOISE,   0.00f, 0.35f, 1800, 200,   0.002f, 1.8f, 0.80f, 1400, 150},
  {23, SQUARE,  0.00f, 0.12f, 260, 210,    0.001f, 2.5f, 0.20f, 1800, 1800},
  {23, NOISE,   0.00f, 0.03f, WHITE, WHITE, 0.0005f, 2.0f, 0.40f, 5000, 5000},

  // 24: a water splash: a bright burst, spray falling back, a plop and rising bubbles.
  {24, NOISE,   0.00f, 0.50f, WHITE, WHITE, 0.004f, 2.2f, 1.00f, 10000, 1800},
  {24, NOISE,   0.04f, 0.75f, WHITE, WHITE, 0.060f, 1.6f, 0.45f, 3000, 900},
  {24, SINE,    0.00f, 0.12f, 260, 120,    0.002f, 2.0f, 0.50f, 0, 0},
  {24, SINE,    0.18f, 0.05f, 500, 1300,   0.003f, 1.0f, 0.30f, 0, 0},
  {24, SINE,    0.27f, 0.04f, 650, 1500,   0.003f, 1.0f, 0.25f, 0, 0},
  {24, SINE,    0.38f, 0.05f, 450, 1100,   0.003f, 1.0f, 0.22f, 0, 0},
  {24, SINE,    0.50f, 0.04f, 700, 1600,   0.003f, 1.0f, 0.18f, 0, 0},
};
// clang-format on

// Effects driven into a soft saturation: denser and punchier at the same peak.
struct Drive {
  int sound;
  float amount;
};
constexpr Drive DRIVES[] = {{2, 2.0f}, {3, 1.8f}, {5, 2.0f}, {21, 2.0f}, {23, 1.5f}};

constexpr int SOUND_NUMBERS[] = {1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24};

constexpr double PI = 3.14159265358979323846;
constexpr double PEAK = 0.8912509;  // -1 dBFS
constexpr double EDGE_FADE = 0.003;  // seconds faded at each layer's end, against clicks

// A small fixed generator, so the files come out byte for byte the same everywhere.
struct Random {
  uint32_t state;
  float Next() {  // -1 .. 1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

void AddLayer(const Layer& layer, uint32_t seed, std::vector<double>& mix) {
  const size_t begin = static_cast<size_t>(std::lround(layer.start * SOUND_RATE));
  const size_t count = static_cast<size_t>(std::lround(layer.length * SOUND_RATE));
  if (mix.size() < begin + count) mix.resize(begin + count, 0.0);
  Random random{seed};
  double phase = 0, hold = 1, held = 0;
  double low1 = 0, low2 = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SOUND_RATE;
    const double u = static_cast<double>(i) / count;
    const double pitch = layer.from * std::pow(layer.to / layer.from, u);  // glides evenly in octaves

    double value = 0;
    if (layer.source == NOISE) {
      hold += pitch / SOUND_RATE;
      if (hold >= 1) {
        hold -= std::floor(hold);
        held = random.Next();
      }
      value = held;
    } else {
      const double f = phase - std::floor(phase);
      switch (layer.source) {
        case SINE: value = std::sin(2 * PI * f); break;
        case TRIANGLE: value = 4 * std::fabs(f - 0.5) - 1; break;
        case SQUARE: value = f < 0.5 ? 1 : -1; break;
        case SAW: value = 2 * f - 1; break;
        default: break;
      }
      phase += pitch / SOUND_RATE;
    }

    if (layer.cutFrom > 0) {
      // Two one-pole stages: a gentle 12 dB per octave, enough to soften squares and noise.
      const double cut = layer.cutFrom * std::pow(layer.cutTo / layer.cutFrom, u);
      const double a = 1 - std::exp(-2 * PI * cut / SOUND_RATE);
      low1 += a * (value - low1);
      low2 += a * (low1 - low2);
      value = low2;
    }

    double level;
    if (t < layer.attack) {
      level = t / layer.attack;
    } else {
      const double rest = std::max(layer.length - layer.attack, 1e-6f);
      const double v = std::min((t - layer.attack) / rest, 1.0);
      level = layer.curve > 0 ? std::pow(1 - v, layer.curve) : 1.0;
    }
    const double left = layer.length - t;
    if (left < EDGE_FADE) level *= left / EDGE_FADE;

    mix[begin + i] += value * level * layer.gain;
  }
}

double PeakOf(const std::vector<double>& samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

std::vector<uint8_t> MonoWav(const std::vector<int16_t>& samples) { return Pcm16Wav(samples, 1, SOUND_RATE); }

}  // namespace

std::vector<int16_t> SynthesiseSound(int number) {
  std::vector<double> mix;
  int index = 0;
  for (const Layer& layer : LAYERS) {
    if (layer.sound != number) continue;
    AddLayer(layer, 0x9E3779B9u ^ static_cast<uint32_t>(number * 7919 + index * 104729 + 1), mix);
    ++index;
  }
  if (mix.empty()) return {};

  // Low thumps and held noise leave a slow offset; a gentle high-pass (about 8 Hz) takes it out.
  double previousIn = 0, previousOut = 0;
  for (double& s : mix) {
    const double out = s - previousIn + 0.999 * previousOut;
    previousIn = s;
    previousOut = out;
    s = out;
  }

  for (const Drive& d : DRIVES) {
    if (d.sound != number) continue;
    const double peak = PeakOf(mix);
    if (peak > 0)
      for (double& s : mix) s = std::tanh(d.amount * s / peak);
  }

  const double peak = PeakOf(mix);
  std::vector<int16_t> samples(mix.size());
  const double scale = peak > 0 ? PEAK * 32767 / peak : 0;
  for (size_t i = 0; i < mix.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lrint(mix[i] * scale));
  return samples;
}

bool WriteSounds(const std::string& dataDir) {
  for (int number : SOUND_NUMBERS) {
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", number);
    const std::string path = dataDir + "/" + name;
    const std::vector<uint8_t> bytes = MonoWav(SynthesiseSound(number));
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

// The sound engine rendered offline: where "play from" starts a tune at two tempos and two
// divisions, when a tune counts as stopped and how it restarts, the wave decoder and the one
// wave channel. No audio device is needed.
#include "host/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support.h"

namespace {

constexpr int RATE = AudioEngine::SAMPLE_RATE;

// The game's own soundfont, made with the game's data, and no other: the fixtures below play only
// instruments and keys the game's tunes play, so they need no system soundfont.
const std::string GAME_FONT = std::string(ORVANTE_DATA_DIR) + "/" + AudioEngine::GAME_SOUNDFONT;
std::vector<std::string> GameFonts() { return {GAME_FONT}; }

// ---- tiny Standard MIDI Files ----

struct MidiEvent {
  int tick;
  std::vector<uint8_t> bytes;
};

void PutVarLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int n = 0;
  groups[n++] = value & 127;
  while (value >>= 7) groups[n++] = (value & 127) | 128;
  while (n) out.push_back(groups[--n]);
}

std::vector<uint8_t> TempoEvent(double bpm) {
  const uint32_t micros = static_cast<uint32_t>(std::lround(60e6 / bpm));
  return {0xFF, 0x51, 3, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
          static_cast<uint8_t>(micros)};
}

// One track (format 0); the track ends at endTick.
std::vector<uint8_t> MidiFile(int division, std::vector<MidiEvent> events, int endTick) {
  std::stable_sort(events.begin(), events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
  std::vector<uint8_t> track;
  int now = 0;
  for (const MidiEvent& e : events) {
    PutVarLength(track, e.tick - now);
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    now = e.tick;
  }
  PutVarLength(track, endTick - now);
  track.insert(track.end(), {0xFF, 0x2F, 0});
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                               static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division),
                               'M', 'T', 'r', 'k'};
  const uint32_t size = static_cast<uint32_t>(track.size());
  for (int shift : {24, 16, 8, 0}) file.push_back(static_cast<uint8_t>(size >> shift));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

// A tune of closed hi-hat hits (drum channel: a sharp attack, a quick fade) at these sixteenths. No two
// gaps between neighbouring hits are alike, so the gap after the first hit heard tells exactly
// where the music started.
constexpr int HITS[] = {0, 1, 3, 7, 12, 20, 30, 44};  // gaps 1 2 4 5 8 10 14
constexpr int TUNE_SIXTEENTHS = 48;

struct Tempo {
  int division;
  double bpm;
  int changeAt;  // sixteenth where the tempo becomes bpmAfter; -1 never
  double bpmAfter;
};

std::vector<uint8_t> HitsTune(const Tempo& tempo) {
  const int tick = tempo.division / 4;
  std::vector<MidiEvent> events = {{0, TempoEvent(tempo.bpm)}};
  if (tempo.changeAt >= 0) events.push_back({tempo.changeAt * tick, TempoEvent(tempo.bpmAfter)});
  for (int h : HITS) {
    events.push_back({h * tick, {0x99, 42, 120}});
    events.push_back({h * tick + tick / 2, {0x89, 42, 0}});
  }
  return MidiFile(tempo.division, events, TUNE_SIXTEENTHS * tick);
}

// Seconds from one sixteenth to a later one.
double SecondsBetween(const Tempo& tempo, int from, int to) {
  double seconds = 0;
  for (int s = from; s < to; ++s) {
    const double bpm = (tempo.changeAt >= 0 && s >= tempo.changeAt) ? tempo.bpmAfter : tempo.bpm;
    seconds += 15.0 / bpm;
  }
  return seconds;
}

// A hit is heard a few milliseconds after its time (the player works in 64-frame steps, the
// sample has its own attack); a wrong start would be a whole sixteenth, 100 ms or more, off.
constexpr double HEARD_WITHIN = 0.005;

// Times (seconds) at which sound starts: a 1 ms block much louder than the ones before it. The
// 20 ms after an onset belong to that hit's attack.
std::vector<double> Onsets(AudioEngine& engine, double seconds) {
  constexpr int BLOCK = RATE / 1000;
  std::vector<float> block(BLOCK * 2);
  std::vector<double> onsets;
  float recent = 0;  // loudest of the last few blocks, fading
  for (int b = 0; b < seconds * 1000; ++b) {
    engine.Render(block.data(), BLOCK);
    float peak = 0;
    for (float s : block) peak = std::max(peak, std::fabs(s));
    if (peak > 0.02f && peak > 4 * recent && (onsets.empty() || b - onsets.back() * 1000 > 20))
      onsets.push_back(b / 1000.0);
    recent = std::max(recent * 0.7f, peak);
  }
  return onsets;
}

// Renders until the tune reports stopped; the time it took, or -1 past the limit.
double SecondsUntilStopped(AudioEngine& engine, double limit) {
  constexpr int BLOCK = 48;  // 1 ms
  std::vector<float> block(BLOCK * 2);
  for (int b = 0; b < limit * 1000; ++b) {
    engine.Render(block.data(), BLOCK);
    if (engine.Stopped()) return (b + 1) / 1000.0;
  }
  return -1;
}

class AudioEngineTest : public HeadlessTest {
 protected:
  ScratchFolder folder;
};

TEST_F(AudioEngineTest, PlayFromStartsAtThatSixteenthAtEveryTempoAndDivision) {
  AudioEngine engine(GameFonts());
  ASSERT_TRUE(engine.HasSoundfont());
  const Tempo tempos[] = {
      {96, 120, -1, 0},   // 24 ticks a sixteenth, 125 ms
      {480, 150, -1, 0},  // 120 ticks a sixteenth, 100 ms
      {96, 150, 8, 100},  // slows down before the later start positions
  };
  // Starts on a hit, and one between hits (the music runs on silently to the next hit).
  const int starts[] = {3, 10, 12, 20};
  for (const Tempo& tempo : tempos) {
    folder.write("hits.mid", HitsTune(tempo));
    for (int start : starts) {
      SCOPED_TRACE("division " + std::to_string(tempo.division) + ", " +
                   std::to_string(tempo.bpm) + " bpm, from " + std::to_string(start));
      ASSERT_TRUE(engine.Open(folder.file("hits.mid")));
      EXPECT_EQ(engine.Division(), tempo.division);
      engine.PlayFrom(start);
      engine.Play();  // as the game does after the start position: no effect on a playing tune
      const int* first = std::lower_bound(std::begin(HITS), std::end(HITS), start);
      const double firstAt = SecondsBetween(tempo, start, first[0]);
      const double secondAt = SecondsBetween(tempo, start, first[1]);
      std::vector<double> onsets = Onsets(engine, secondAt + 0.05);
      std::string heard;
      for (double t : onsets) heard += std::to_string(t) + " s ";
      ASSERT_EQ(onsets.size(), 2u) << "heard at " << heard;
      EXPECT_NEAR(onsets[0], firstAt, HEARD_WITHIN);
      EXPECT_NEAR(onsets[1], secondAt, HEARD_WITHIN);
    }
  }
}

// A tune's instruments are read from the soundfont when it is opened, never while it plays (on
// the device's thread): once open, a tune that changes instruments and drum kits as it goes
// sounds every note even with the soundfont gone. Of two tunes opened one right after the other
// the second plays, from where it was asked to.
TEST_F(AudioEngineTest, EveryInstrumentATuneSelectsIsReadWhenItOpensNotWhileItPlays) {
  // One note a second (120 bpm, 96 ticks a beat), each on an instrument selected just before it.
  const std::vector<MidiEvent> notes = {
      {0, TempoEvent(120)},
      {0, {0xC0, 0}},           {0, {0x90, 60, 120}},   {24, {0x80, 60, 0}},    // piano
      {180, {0xC0, 80}},        {192, {0x90, 74, 120}}, {216, {0x80, 74, 0}},   // square lead
      {370, {0xB0, 0, 0}},      {370, {0xB0, 32, 0}},   {372, {0xC0, 56}},      // trumpet
      {384, {0x90, 72, 120}},   {408, {0x80, 72, 0}},
      {560, {0xC9, 24}},        {576, {0x99, 38, 120}}, {600, {0x89, 38, 0}},   // electronic kit
  };
  folder.write("changes.mid", MidiFile(96, notes, 768));
  folder.write("hits.mid", HitsTune({96, 120, -1, 0}));
  // The soundfont through a link of our own, which goes once the tune is open.
  std::filesystem::create_symlink(std::filesystem::absolute(GAME_FONT), folder.file("linked.sf2"));
  AudioEngine engine({folder.file("linked.sf2")});
  ASSERT_TRUE(engine.HasSoundfont());

  ASSERT_TRUE(engine.Open(folder.file("changes.mid")));
  std::filesystem::remove(folder.file("linked.sf2"));
  engine.PlayFrom(0);
  std::vector<float> second(RATE * 2);
  for (int note = 0; note < 4; ++note) {
    engine.Render(second.data(), RATE);
    float peak = 0;
    for (int i = 0; i < RATE / 5 * 2; ++i) peak = std::max(peak, std::fabs(second[i]));
    EXPECT_GT(peak, 0.03f) << "note " << note << " is silent";
  }

  // Asked for one tune and at once for another: the second plays, from where it was asked to.
  std::filesystem::create_symlink(std::filesystem::absolute(GAME_FONT), folder.file("linked.sf2"));
  ASSERT_TRUE(engine.Open(folder.file("changes.mid")));
  engine.PlayFrom(8);
  ASSERT_TRUE(engine.Open(folder.file("hits.mid")));
  engine.PlayFrom(12);
  EXPECT_FALSE(engine.Stopped());
  std::vector<double> onsets = Onsets(engine, 1.05);  // hits at 12 and 20: 0 s and 1 s
  ASSERT_EQ(onsets.size(), 2u);
  EXPECT_NEAR(onsets[0], 0.0, HEARD_WITHIN);
  EXPECT_NEAR(onsets[1], 1.0, HEARD_WITHIN);
}

// What one tune leaves in the synthesizer (a drum kit, a program, a bent pitch, a quiet channel,
// notes held at its end, the reverb and chorus still ringing) must not colour the next one: a tune
// that selects nothing sounds as it does on a fresh engine, from its first sample.
TEST_F(AudioEngineTest, ATuneSoundsTheSameWhateverPlayedBeforeIt) {
  folder.write("colours.mid", MidiFile(96, {{0, TempoEvent(120)},
                                            {0, {0xC9, 24}},          // electronic kit
                                            {0, {0xC0, 80}},          // square lead
                                            {0, {0xB0, 7, 40}},       // channel volume down
                                            {0, {0xE0, 0, 100}},      // pitch bent up
                                            {0, {0x99, 38, 100}},     {0, {0x90, 74, 100}},
                                            {48, {0x89, 38, 0}}},     // the lead is left held
                                       192));
  // A snare and a note at once, at 0 s and again at 2 s.
  std::vector<MidiEvent> plain = {{0, TempoEvent(120)}};
  for (int at : {0, 384}) {
    plain.push_back({at, {0x99, 38, 100}});
    plain.push_back({at, {0x90, 64, 100}});
    plain.push_back({at + 96, {0x89, 38, 0}});
    plain.push_back({at + 96, {0x80, 64, 0}});
  }
  folder.write("plain.mid", MidiFile(96, plain, 768));
  auto render = [&](bool colouredFirst) {
    AudioEngine engine(GameFonts());
    std::vector<float> out(3 * RATE * 2);
    if (colouredFirst) {
      EXPECT_TRUE(engine.Open(folder.file("colours.mid")));
      engine.Play();
      engine.Render(out.data(), RATE);
      EXPECT_TRUE(engine.Stopped());
    }
    EXPECT_TRUE(engine.Open(folder.file("plain.mid")));
    engine.Play();
    for (int i = 0; i < 3 * RATE; i += 1000) engine.Render(out.data() + 2 * i, std::min(1000, 3 * RATE - i));
    return std::make_pair(engine.HasSoundfont(), out);
  };
  const auto [hasSoundfont, alone] = render(false);
  ASSERT_TRUE(hasSoundfont);
  const std::vector<float> after = render(true).second;
  // The same to a hair, the first strike (under the last tune's tail) as well as the second.
  double signal = 0, difference = 0;
  for (size_t i = 0; i < alone.size(); ++i) {
    signal += alone[i] * alone[i];
    difference += (after[i] - alone[i]) * (after[i] - alone[i]);
  }
  EXPECT_GT(signal, 0.0) << "the tune is silent";
  EXPECT_LT(difference, signal * 1e-6) << "the tune sounds different after another tune";
}

// The clock of a tune runs on rendered samples even when no soundfont loads (this "soundfont" is
// not one): the status and restarts work the same, only silently.
TEST_F(AudioEngineTest, ATuneStopsAtItsEndAndARestartPlaysItWholeAgain) {
  // A soundfont's header with nothing sensible after it.
  folder.write("broken.sf2", {'R', 'I', 'F', 'F', 40, 0, 0, 0, 's', 'f', 'b', 'k', 'L', 'I', 'S',
                              'T', 200, 0, 0, 0, 'I', 'N', 'F', 'O', 1, 2, 3});
  AudioEngine engine({folder.file("broken.sf2")});
  EXPECT_FALSE(engine.HasSoundfont());
  EXPECT_FALSE(engine.Opened());
  EXPECT_TRUE(engine.Stopped());  // nothing open
  EXPECT_FALSE(engine.Open(folder.file("missing.mid")));
  EXPECT_FALSE(engine.Opened());

  const Tempo tempo{96, 120, -1, 0};  // 48 sixteenths of 125 ms: 6 s
  folder.write("hits.mid", HitsTune(tempo));
  ASSERT_TRUE(engine.Open(folder.file("hits.mid")));
  EXPECT_TRUE(engine.Opened());
  EXPECT_TRUE(engine.Stopped());  // open, never started
  engine.PlayFrom(40);
  EXPECT_FALSE(engine.Stopped());
  EXPECT_NEAR(SecondsUntilStopped(engine, 10), 1.0, 0.003);

  std::vector<float> frames(RATE / 10 * 2);
  engine.Render(frames.data(), RATE / 10);
  EXPECT_TRUE(engine.Stopped());  // it stays stopped
  for (float s : frames) ASSERT_LT(std::fabs(s), 1e-6f);  // and it was silent all along

  // The restart the one-second timer makes: back to the start, then play from 0. The whole tune
  // plays again, well past the moment the first run was done with.
  engine.SeekStart();
  EXPECT_TRUE(engine.Stopped());
  engine.PlayFrom(0);
  EXPECT_FALSE(engine.Stopped());
  EXPECT_NEAR(SecondsUntilStopped(engine, 10), 6.0, 0.003);

  // From a start beyond the end: stopped at once, ready to be restarted.
  engine.PlayFrom(590);
  EXPECT_NEAR(SecondsUntilStopped(engine, 10), 0.001, 0.002);

  engine.Close();
  EXPECT_FALSE(engine.Opened());
  EXPECT_TRUE(engine.Stopped());
}

// ---- waves ----

std::vector<uint8_t> WavFile(int rate, int channels, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put(36 + samples.size() * 2, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(samples.size() * 2, 4);
  for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
  return out;
}

TEST(DecodeWaveTest, ResamplesLinearlyKeepsTheLengthAndRejectsWhatItCannotPlay) {
  std::vector<float> stereo;
  std::string error;
  // A ramp at 24 kHz: every other output frame falls halfway between two input samples.
  ASSERT_TRUE(DecodeWave(WavFile(24000, 1, {0, 1024, 2048, 3072}), stereo, error)) << error;
  const float expected[] = {0, 512, 1024, 1536, 2048, 2560, 3072, 3072};
  ASSERT_EQ(stereo.size(), 16u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(stereo[i * 2] * 32768, expected[i]) << "frame " << i;
    EXPECT_EQ(stereo[i * 2 + 1], stereo[i * 2]) << "mono is the same on both sides";
  }
  // A second of 44.1 kHz stereo is a second at 48 kHz, its sides kept apart.
  std::vector<int16_t> cd(44100 * 2);
  for (size_t i = 0; i < cd.size(); i += 2) cd[i] = -8192, cd[i + 1] = 4096;
  ASSERT_TRUE(DecodeWave(WavFile(44100, 2, cd), stereo, error)) << error;
  ASSERT_EQ(stereo.size(), 48000u * 2);
  EXPECT_FLOAT_EQ(stereo[2 * 30000], -0.25f);
  EXPECT_FLOAT_EQ(stereo[2 * 30000 + 1], 0.125f);

  std::vector<uint8_t> eightBit = WavFile(22050, 1, {0, 0});
  eightBit[34] = 8;  // bits per sample
  std::vector<uint8_t> threeChannels = WavFile(22050, 1, {0, 0, 0});
  threeChannels[22] = 3;
  std::vector<uint8_t> noData = WavFile(22050, 1, {});
  noData[36] = 'j';  // the data chunk renamed
  const std::vector<uint8_t> bad[] = {{'R', 'I', 'F', 'F'}, eightBit, threeChannels, noData};
  for (const auto& bytes : bad) EXPECT_FALSE(DecodeWave(bytes, stereo, error));
}

TEST_F(AudioEngineTest, ANewWaveCutsOffThePlayingOne) {
  AudioEngine engine(std::vector<std::string>{});  // no music at all: only the waves sound
  const float gain = AudioEngine::WAVE_GAIN;
  folder.write("long.wav", WavFile(RATE, 1, std::vector<int16_t>(RATE, 16384)));  // 1 s at +0.5
  std::vector<int16_t> shortOne(22050 / 10 * 2);  // 0.1 s at 22.05 kHz, stereo
  for (size_t i = 0; i < shortOne.size(); i += 2) shortOne[i] = -8192, shortOne[i + 1] = 4096;
  folder.write("short.wav", WavFile(22050, 2, shortOne));

  std::vector<float> frames(RATE / 5 * 2);  // 0.2 s
  engine.PlayWave(folder.file("long.wav"));
  EXPECT_TRUE(engine.WavePlaying());
  engine.Render(frames.data(), RATE / 10);
  for (int i = 0; i < RATE / 10 * 2; ++i) ASSERT_NEAR(frames[i], 0.5f * gain, 1e-6f) << i;

  engine.PlayWave(folder.file("short.wav"));
  engine.Render(frames.data(), RATE / 5);
  int sounding = 0;
  for (int i = 0; i < RATE / 5; ++i) {
    if (std::fabs(frames[i * 2]) < 1e-6f && std::fabs(frames[i * 2 + 1]) < 1e-6f) continue;
    ++sounding;
    ASSERT_NEAR(frames[i * 2], -0.25f * gain, 1e-6f) << "frame " << i;
    ASSERT_NEAR(frames[i * 2 + 1], 0.125f * gain, 1e-6f) << "frame " << i;
  }
  EXPECT_EQ(sounding, RATE / 10);  // the short wave, whole; the long one does not come back
  EXPECT_FALSE(engine.WavePlaying());

  // A file that cannot play cuts off the playing wave too, and plays nothing.
  engine.PlayWave(folder.file("long.wav"));
  engine.PlayWave(folder.file("missing.wav"));
  EXPECT_FALSE(engine.WavePlaying());
}

}  // namespace

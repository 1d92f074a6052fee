// The sound engine: FluidSynth renders the tunes (its player is clocked by the samples we render,
// so music moves exactly as fast as the device or a tool pulls frames) and one wave channel
// carries the effects on top.
#include "host/audio.h"

#include <fluidsynth.h>

#include <algorithm>
#include <bitset>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "host/midi_instruments.h"

namespace {

// FluidSynth's own gain: the tunes sit around -18 dBFS RMS at this level, their loudest
// moments still under the limiter (the generator's mix check holds them there).
constexpr double MUSIC_GAIN = 0.45;
// Voices at once. The busiest tunes reach about 220, most of them notes ringing out in their
// release; past this FluidSynth ends the oldest released ones first. Rendering costs by the voice.
constexpr int POLYPHONY = 128;
constexpr int TUNE_CHANNELS = 16;

void QuietLog(int, const char*, void*) {}

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Ticks per quarter note from the file's MThd header; 0 when it has none we can use (frame-based
// timing has no beats to count sixteenths in).
int DivisionOf(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return 0;
  int division = bytes[12] << 8 | bytes[13];
  return (division & 0x8000) ? 0 : division;
}

// A SoundFont 2 file opens with a RIFF header of form "sfbk" that gives its whole size. Anything
// else (or a file cut short) is not handed to FluidSynth, whose fallback loaders would print
// their own complaints.
bool LooksLikeSoundfont(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t head[12] = {};
  const bool read = std::fread(head, 1, sizeof head, f) == sizeof head;
  const bool sized = std::fseek(f, 0, SEEK_END) == 0;
  const long size = sized ? std::ftell(f) : -1;
  std::fclose(f);
  return read && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0 &&
         size >= static_cast<long>(Le32(head + 4)) + 8;
}

void QuietFluidSynth() {
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, QuietLog, nullptr);
}

// The synthesizer every performance starts on. FluidSynth's own chatter (a preset missing, a
// file it cannot parse) is not the player's business; our own lines say what matters.
fluid_settings_t* SynthSettings() {
  QuietFluidSynth();
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", AudioEngine::SAMPLE_RATE);
  fluid_settings_setnum(settings, "synth.gain", MUSIC_GAIN);
  fluid_settings_setint(settings, "synth.polyphony", POLYPHONY);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // A sample is read when an instrument that plays it is selected, and let go when none does.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  // Every tune starts on a synthesizer of its own; a reset by the player at the start would select
  // the piano and the standard kit again (and read them on the device's thread).
  fluid_settings_setint(settings, "player.reset-synth", 0);
  return settings;
}

// Pins every instrument the tune plays: FluidSynth keeps a pinned preset's samples in memory, so
// when the player selects it on the device's thread, mid-tune, nothing is read. Which preset a
// selection lands on (bank rules and fallbacks included) is asked of the synthesizer itself, by
// selecting it here first.
void Hold(fluid_synth_t* synth, int soundfont, const std::vector<uint8_t>& tune) {
  // Asked with the keys, the list also has the program a channel plays when the tune strikes it
  // before selecting anything there.
  std::vector<std::bitset<128>> keys;
  bool defaultHeld[2] = {false, false};  // the piano, the standard kit
  for (const Instrument& instrument : InstrumentsAndKeysOf(tune, &keys)) {
    const int channel = instrument.drums ? DRUM_CHANNEL : 0;
    fluid_synth_cc(synth, channel, 0, instrument.bankHigh);
    fluid_synth_cc(synth, channel, 32, instrument.bankLow);
    fluid_synth_program_change(synth, channel, instrument.program);
    if (fluid_preset_t* preset = fluid_synth_get_channel_preset(synth, channel))
      fluid_synth_pin_preset(synth, soundfont, fluid_preset_get_banknum(preset), fluid_preset_get_num(preset));
    if (instrument == Instrument{instrument.drums, 0, 0, 0}) defaultHeld[instrument.drums] = true;
  }
  // A fresh synthesizer's channels start on the piano and the standard kit. Selected they are
  // read whether or not the tune plays them, so they are there only when it does (a tune that
  // strikes a channel before selecting anything has them in its list): an empty channel and one
  // on the piano sound the same until a note is struck.
  for (int channel = 0; channel < TUNE_CHANNELS; ++channel) {
    const bool drums = channel == DRUM_CHANNEL;
    fluid_synth_cc(synth, channel, 0, 0);
    fluid_synth_cc(synth, channel, 32, 0);
    if (defaultHeld[drums])
      fluid_synth_program_change(synth, channel, 0);
    else
      fluid_synth_unset_program(synth, channel);
  }
}

}  // namespace

struct AudioEngine::Wave {
  std::vector<float> samples;  // interleaved stereo, 48 kHz
};

// ---------------------------------------------------------------------------------------------
// Wave files

bool DecodeWave(const std::vector<uint8_t>& bytes, std::vector<float>& stereo, std::string& error) {
  stereo.clear();
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a WAV file";
    return false;
  }
  int channels = 0, rate = 0, bits = 0, format = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    size_t size = Le32(chunk + 4);
    size_t available = std::min(size, bytes.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      format = Le16(chunk + 8);
      channels = Le16(chunk + 10);
      rate = static_cast<int>(Le32(chunk + 12));
      bits = Le16(chunk + 22);
      // WAVE_FORMAT_EXTENSIBLE names the real format in the first two bytes of its GUID.
      if (format == 0xFFFE && available >= 26) format = Le16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = available;  // a truncated file plays what it has
    }
    at += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  if (format != 1 || bits != 16) {
    error = "not 16-bit PCM";
    return false;
  }
  if (channels < 1 || channels > 2 || rate < 4000 || rate > 192000) {
    error = "unsupported channel count or rate";
    return false;
  }
  if (!data) {
    error = "no sound data";
    return false;
  }
  const size_t inFrames = dataSize / (2 * channels);
  if (inFrames == 0) return true;
  auto sample = [&](size_t frame, int side) {
    const uint8_t* p = data + (frame * channels + (channels == 2 ? side : 0)) * 2;
    return static_cast<int16_t>(Le16(p)) / 32768.0f;
  };
  // Linear interpolation onto the output rate; the length in seconds is kept.
  const size_t outFrames =
      static_cast<size_t>((static_cast<uint64_t>(inFrames) * AudioEngine::SAMPLE_RATE + rate - 1) / rate);
  stereo.resize(outFrames * 2);
  const double step = static_cast<double>(rate) / AudioEngine::SAMPLE_RATE;
  for (size_t j = 0; j < outFrames; ++j) {
    double position = j * step;
    size_t i = std::min(static_cast<size_t>(position), inFrames - 1);
    size_t next = std::min(i + 1, inFrames - 1);
    float fraction = static_cast<float>(position - i);
    for (int side = 0; side < 2; ++side)
      stereo[j * 2 + side] = sample(i, side) + (sample(next, side) - sample(i, side)) * fraction;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Construction and the soundfont

std::vector<std::string> AudioEngine::DefaultSoundfonts(const std::string& dataDir) {
  // ORVANTE_SOUNDFONT names another soundfont (and only that one).
  if (const char* chosen = std::getenv("ORVANTE_SOUNDFONT"); chosen && chosen[0]) return {chosen};
  std::vector<std::string> fonts;
  // The game's own sounds the same everywhere; a system one is a stand-in for a data folder
  // that lost it.
  if (!dataDir.empty()) fonts.push_back(dataDir + "/" + GAME_SOUNDFONT);
  fonts.push_back("/usr/share/sounds/sf2/FluidR3_GM.sf2");
  fonts.push_back("/usr/share/sounds/sf2/TimGM6mb.sf2");
  return fonts;
}

// Let go of in this order: the player (it plays on the synthesizer), the synthesizer (which lets
// go of its samples), the settings it was made with.
struct AudioEngine::Performance {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  Performance() = default;
  Performance(const Performance&) = delete;
  Performance& operator=(const Performance&) = delete;
  ~Performance() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

AudioEngine::AudioEngine(std::vector<std::string> soundfonts) : musicWanted_(!soundfonts.empty()) {
  // A synthesizer that reads the soundfont's preset tables tells whether FluidSynth takes it;
  // channels with nothing selected read no samples.
  fluid_settings_t* settings = SynthSettings();
  fluid_synth_t* synth = settings ? new_fluid_synth(settings) : nullptr;
  for (const std::string& path : soundfonts) {
    if (!synth) break;
    if (LooksLikeSoundfont(path) && fluid_synth_sfload(synth, path.c_str(), 0) != FLUID_FAILED) {
      soundfont_ = path;
      break;
    }
  }
  if (synth) delete_fluid_synth(synth);
  if (settings) delete_fluid_settings(settings);
  if (!synth && musicWanted_) {
    std::fprintf(stderr, "music is silent: the synthesizer cannot start\n");
  } else if (soundfont_.empty() && musicWanted_) {
    std::string tried;
    for (const std::string& path : soundfonts) tried += (tried.empty() ? "" : ", ") + path;
    std::fprintf(stderr, "music is silent: no General MIDI soundfont could be loaded (%s)\n", tried.c_str());
  }
}

AudioEngine::~AudioEngine() = default;

bool AudioEngine::HasSoundfont() { return !soundfont_.empty(); }

// A fresh synthesizer for every start of a tune: nothing of the last tune (its instruments, its
// controllers, its reverb still ringing) can colour the next, and a tune sounds the same to the
// sample whatever played before it. The soundfont's samples are read here, on the commanding
// thread; a sample the playing performance holds too is shared through FluidSynth's sample
// cache rather than read again.
std::unique_ptr<AudioEngine::Performance> AudioEngine::Perform() const {
  auto next = std::make_unique<Performance>();
  next->settings = SynthSettings();
  if (next->settings) next->synth = new_fluid_synth(next->settings);
  if (!next->synth) {
    std::fprintf(stderr, "music is silent: the synthesizer cannot start\n");
    return nullptr;
  }
  // A new synthesizer's effect units may start on whatever memory they were given, and a NaN
  // there feeds back for ever: the reset clears them. It comes before the soundfont so that it
  // selects (and reads) no instrument.
  fluid_synth_system_reset(next->synth);
  const int soundfont = soundfont_.empty() ? FLUID_FAILED : fluid_synth_sfload(next->synth, soundfont_.c_str(), 0);
  if (soundfont != FLUID_FAILED) Hold(next->synth, soundfont, tune_);
  // With no soundfont the tune still runs its course, silently, on the player's clock.
  next->player = new_fluid_player(next->synth);
  if (next->player && fluid_player_add_mem(next->player, tune_.data(), tune_.size()) == FLUID_FAILED) {
    // The tune was read and checked when opened, so this is the synthesizer out of memory: the
    // tune stays silent rather than a player with nothing in it pretending to play.
    std::fprintf(stderr, "music is silent: the tune could not be handed to the synthesizer\n");
    delete_fluid_player(next->player);
    next->player = nullptr;
  }
  return next;
}

std::unique_ptr<AudioEngine::Performance> AudioEngine::Install(std::unique_ptr<Performance> next) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::swap(performance_, next);
  aheadFrames_ = 0;  // the last performance's rest of a block
  return next;
}

// ---------------------------------------------------------------------------------------------
// Rendering

void PeakLimiter::Process(float* stereo, int frames, int sampleRate) {
  const float release = 1.0f - std::exp(-1.0f / (0.05f * static_cast<float>(sampleRate)));
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const float level = std::max(std::fabs(left), std::fabs(right));
    gain += (1.0f - gain) * release;
    if (level * gain > THRESHOLD) gain = THRESHOLD / level;
    deepest = std::min(deepest, gain);
    left *= gain;
    right *= gain;
  }
}

float AudioEngine::Render(float* out, int frames) {
  if (frames <= 0) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  if (performance_)
    RenderMusicLocked(out, frames);
  else
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  if (musicGain_ != 1.0f)
    for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) out[i] *= musicGain_;

  if (wave_) {
    const std::vector<float>& samples = wave_->samples;
    const size_t total = samples.size() / 2;
    const size_t count = std::min(static_cast<size_t>(frames), total - std::min(waveFrame_, total));
    const float* from = samples.data() + waveFrame_ * 2;
    const float gain = WAVE_GAIN * effectGain_;
    for (size_t i = 0; i < count * 2; ++i) out[i] += from[i] * gain;
    waveFrame_ += count;
    if (waveFrame_ >= total) wave_.reset();
  }

  limiter_.Process(out, frames, SAMPLE_RATE);
  float peak = 0;
  for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) {
    peak = std::max(peak, std::fabs(out[i]));
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
  return peak;
}

// FluidSynth works in blocks of 64 frames and keeps the rest of a block for the next call; the
// synthesizer is always asked for whole blocks and the rest waits here instead, so a new tune
// can drop it and start on a block's edge, exactly as on a fresh engine, whatever sizes the
// caller asks for.
void AudioEngine::RenderMusicLocked(float* out, int frames) {
  int done = std::min(frames, static_cast<int>(aheadFrames_));
  std::copy_n(ahead_ + 2 * (SYNTH_BLOCK - aheadFrames_), 2 * done, out);
  aheadFrames_ -= done;
  const int whole = (frames - done) / SYNTH_BLOCK * SYNTH_BLOCK;
  if (whole > 0) {
    float* at = out + 2 * static_cast<size_t>(done);
    fluid_synth_write_float(performance_->synth, whole, at, 0, 2, at, 1, 2);
    done += whole;
  }
  if (done < frames) {
    fluid_synth_write_float(performance_->synth, SYNTH_BLOCK, ahead_, 0, 2, ahead_, 1, 2);
    const int rest = frames - done;
    std::copy_n(ahead_, 2 * rest, out + 2 * static_cast<size_t>(done));
    aheadFrames_ = SYNTH_BLOCK - rest;
  }
}

void AudioEngine::SetGains(float music, float effects) {
  std::lock_guard<std::mutex> lock(mutex_);
  musicGain_ = std::clamp(music, 0.0f, 1.0f);
  effectGain_ = std::clamp(effects, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Music

bool AudioEngine::Open(const std::string& path) {
  std::vector<uint8_t> bytes;
  const bool read = ReadWholeFile(path, bytes);
  const int division = read ? DivisionOf(bytes) : 0;
  Close();
  if (division <= 0) {
    std::fprintf(stderr, "cannot play music %s: %s\n", path.c_str(),
                 read ? "not a MIDI file with beats" : "cannot read the file");
    return false;
  }
  tune_ = std::move(bytes);
  division_ = division;
  Install(Perform());
  return true;
}

void AudioEngine::Close() {
  // The old performance goes outside the lock: letting go of its samples takes a moment.
  std::unique_ptr<Performance> old = Install(nullptr);
  tune_.clear();
  division_ = 0;
}

// The player cannot be trusted to play a second time once it has left its start (it keeps the
// old end's deadline), so every restart is a new performance. The playing one stays until the new
// one is in place, so the samples both play are shared, not read again.
void AudioEngine::RestartIfPlayed() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!performance_ || !performance_->player ||
        fluid_player_get_status(performance_->player) == FLUID_PLAYER_READY)
      return;
  }
  std::unique_ptr<Performance> old = Install(Perform());
}

void AudioEngine::PlayFrom(int sixteenths) {
  if (tune_.empty()) return;
  RestartIfPlayed();
  const int64_t ticks = static_cast<int64_t>(std::max(sixteenths, 0)) * division_ / 4;
  const int tick = static_cast<int>(std::min<int64_t>(ticks, INT_MAX));
  std::lock_guard<std::mutex> lock(mutex_);
  if (!performance_ || !performance_->player) return;
  fluid_player_seek(performance_->player, tick);
  fluid_player_play(performance_->player);
}

void AudioEngine::Play() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Playing carries on; a finished tune stays at its end, as a sequencer would.
  if (performance_ && performance_->player &&
      fluid_player_get_status(performance_->player) == FLUID_PLAYER_READY)
    fluid_player_play(performance_->player);
}

bool AudioEngine::Stopped() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!performance_ || !performance_->player) return true;
  fluid_player_t* player = performance_->player;
  if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) return true;  // never started, or done
  // FluidSynth keeps "playing" for two seconds after the last event to let notes ring out; the
  // tune itself is over once the position passes the end of its longest track. (Before the
  // first rendered frame the file is not parsed yet and its length reads 0.)
  const int total = fluid_player_get_total_ticks(player);
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

bool AudioEngine::Opened() { return !tune_.empty(); }

void AudioEngine::SeekStart() {
  if (!tune_.empty()) RestartIfPlayed();
}

int AudioEngine::Division() { return division_; }

int AudioEngine::CurrentTick() {
  std::lock_guard<std::mutex> lock(mutex_);
  return performance_ && performance_->player ? fluid_player_get_current_tick(performance_->player) : -1;
}

// ---------------------------------------------------------------------------------------------
// Sound effects

std::shared_ptr<const AudioEngine::Wave> AudioEngine::WaveFor(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = waves_.find(path);
    if (found != waves_.end()) return found->second;
  }
  // Decoded outside the lock so the device never waits on a file read.
  std::vector<uint8_t> bytes;
  std::string error = "cannot read the file";
  auto wave = std::make_shared<Wave>();
  bool ok = ReadWholeFile(path, bytes) && DecodeWave(bytes, wave->samples, error);
  if (!ok) {
    std::fprintf(stderr, "cannot play sound %s: %s\n", path.c_str(), error.c_str());
    wave.reset();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  waves_[path] = wave;
  return wave;
}

void AudioEngine::PlayWave(const std::string& path) {
  std::shared_ptr<const Wave> wave = WaveFor(path);
  std::lock_guard<std::mutex> lock(mutex_);
  // The previous effect stops here even when the new one cannot play, as one channel would.
  wave_ = (wave && !wave->samples.empty()) ? wave : nullptr;
  waveFrame_ = 0;
}

bool AudioEngine::WavePlaying() {
  std::lock_guard<std::mutex> lock(mutex_);
  return wave_ != nullptr;
}

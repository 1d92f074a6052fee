// The sound engine: FluidSynth renders the tunes (its player is clocked by the samples we render,
// so music moves exactly as fast as the device or a tool pulls frames) and one wave channel
// carries the effects on top.
#include "host/audio.h"

#include <fluidsynth.h>

#include <algorithm>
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
// The keeper's channels: its first 16 hold what the device's synthesizer selects on a reset (the
// piano and the standard kit), then two halves take turns holding a tune's instruments.
constexpr int KEEPER_HALF = 16;
constexpr int KEEPER_CHANNELS = 16 + 2 * KEEPER_HALF;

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

// The reverb and the chorus keep ringing with the last tune's sound, and no reset of
// FluidSynth's clears them; setting the sample rate again starts both units afresh (it also ends
// every voice, which the caller has done already).
void ClearEffects(fluid_synth_t* synth) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  fluid_synth_set_sample_rate(synth, static_cast<float>(AudioEngine::SAMPLE_RATE));
#pragma GCC diagnostic pop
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

AudioEngine::AudioEngine(Loading loading, std::vector<std::string> soundfonts) {
  background_ = loading == Loading::IN_BACKGROUND;
  if (background_)
    worker_ = std::thread([this, fonts = std::move(soundfonts)]() mutable { Work(std::move(fonts)); });
  else
    Load(std::move(soundfonts));
}

AudioEngine::~AudioEngine() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  DeletePlayerLocked();
  if (synth_) delete_fluid_synth(synth_);
  if (keeper_) delete_fluid_synth(keeper_);
  if (keeperSettings_) delete_fluid_settings(keeperSettings_);
  if (settings_) delete_fluid_settings(settings_);
}

void AudioEngine::WaitUntilReady() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return ReadyLocked(); });
}

bool AudioEngine::HasSoundfont() {
  std::lock_guard<std::mutex> lock(mutex_);
  return hasSoundfont_;
}

// Ready to play the open tune: the synthesizer is made (or cannot be) and the tune's instruments
// are held.
bool AudioEngine::ReadyLocked() const { return loaded_ && (!keeper_ || holding_ == opened_); }

// Builds the synthesizers without holding the lock (loading takes a while), then hands them over
// and carries out what the game asked for in the meantime.
void AudioEngine::Load(std::vector<std::string> soundfonts) {
  // FluidSynth's own chatter (a preset missing, a file it cannot parse) is not the player's
  // business; our own line below says what matters.
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, QuietLog, nullptr);

  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) {
    std::fprintf(stderr, "music is silent: the synthesizer cannot start\n");
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_ = true;  // the tunes run their course with no synthesizer at all
    changed_.notify_all();
    return;
  }
  fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
  fluid_settings_setnum(settings, "synth.gain", MUSIC_GAIN);
  fluid_settings_setint(settings, "synth.polyphony", POLYPHONY);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // Samples are read when an instrument is selected and dropped when none selects it any more:
  // a GM soundfont is 140 MB, one tune uses a few of its instruments.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) std::fprintf(stderr, "music is silent: the synthesizer cannot start\n");
  const std::string* loaded = nullptr;
  for (const std::string& path : soundfonts) {
    if (!synth) break;
    if (!LooksLikeSoundfont(path)) continue;
    if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) {
      loaded = &path;
      break;
    }
  }
  // A new synthesizer's effect units may start on whatever memory they were given, and a NaN
  // there feeds back for ever: the reset clears them before anything is rendered.
  if (synth) fluid_synth_system_reset(synth);
  if (synth && !loaded && !soundfonts.empty()) {  // an empty list asks for no music at all
    std::string tried;
    for (const std::string& path : soundfonts) tried += (tried.empty() ? "" : ", ") + path;
    std::fprintf(stderr, "music is silent: no General MIDI soundfont could be loaded (%s)\n",
                 tried.c_str());
  }
  // The keeper renders nothing: one voice, no effects, and the channels it holds instruments on.
  fluid_synth_t* keeper = nullptr;
  fluid_settings_t* keeperSettings = nullptr;
  if (loaded) {
    keeperSettings = new_fluid_settings();
    if (keeperSettings) {
      fluid_settings_setint(keeperSettings, "synth.polyphony", 1);
      fluid_settings_setint(keeperSettings, "synth.midi-channels", KEEPER_CHANNELS);
      fluid_settings_setint(keeperSettings, "synth.reverb.active", 0);
      fluid_settings_setint(keeperSettings, "synth.chorus.active", 0);
      fluid_settings_setint(keeperSettings, "synth.lock-memory", 0);
      fluid_settings_setint(keeperSettings, "synth.dynamic-sample-loading", 1);
      keeper = new_fluid_synth(keeperSettings);
      if (keeper && fluid_synth_sfload(keeper, loaded->c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(keeper);
        keeper = nullptr;
      }
      if (!keeper) delete_fluid_settings(keeperSettings);
    }
    // Without a keeper the music still plays; its samples are then read as the tune selects them.
    if (keeper)
      for (int channel = 16; channel < KEEPER_CHANNELS; ++channel) fluid_synth_unset_program(keeper, channel);
  }

  std::vector<uint8_t> tune;
  int opened = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
    synth_ = synth;
    loaded_ = true;
    keeper_ = keeper;
    keeperSettings_ = keeper ? keeperSettings : nullptr;
    hasSoundfont_ = loaded != nullptr;
    tune = tune_;
    opened = opened_;
  }
  // A tune opened meanwhile: its instruments are read here, before it plays.
  if (keeper_ && !tune.empty()) HoldInstruments(tune);
  std::lock_guard<std::mutex> lock(mutex_);
  if (opened == opened_) holding_ = opened;
  if (ReadyLocked()) StartPendingLocked();
  changed_.notify_all();
}

void AudioEngine::Work(std::vector<std::string> soundfonts) {
  Load(std::move(soundfonts));
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return quit_ || (keeper_ && holding_ != opened_); });
    if (quit_) return;
    const int opened = opened_;
    const std::vector<uint8_t> tune = tune_;  // a few kilobytes
    lock.unlock();
    HoldInstruments(tune);
    lock.lock();
    if (opened != opened_) continue;  // another tune came meanwhile: its turn next
    holding_ = opened;
    StartPendingLocked();
    changed_.notify_all();
  }
}

// Selects the tune's instruments on the keeper's free half, then lets go of the other half: an
// instrument both tunes use stays in memory throughout.
void AudioEngine::HoldInstruments(const std::vector<uint8_t>& tune) {
  keeperHalf_ = 1 - keeperHalf_;
  const int first = 16 + keeperHalf_ * KEEPER_HALF, other = 16 + (1 - keeperHalf_) * KEEPER_HALF;
  const std::vector<Instrument> instruments = InstrumentsOf(tune);
  for (int i = 0; i < KEEPER_HALF; ++i) {
    const int channel = first + i;
    if (i >= static_cast<int>(instruments.size())) {
      fluid_synth_unset_program(keeper_, channel);
      continue;
    }
    // The same messages on a channel of the same kind find the same preset, fallbacks included.
    const Instrument& instrument = instruments[i];
    fluid_synth_set_channel_type(keeper_, channel,
                                 instrument.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    fluid_synth_cc(keeper_, channel, 0, instrument.bankHigh);
    fluid_synth_cc(keeper_, channel, 32, instrument.bankLow);
    fluid_synth_program_change(keeper_, channel, instrument.program);
  }
  for (int i = 0; i < KEEPER_HALF; ++i) fluid_synth_unset_program(keeper_, other + i);
}

void AudioEngine::StartPendingLocked() {
  if (!tune_.empty()) {
    NewPlayerLocked();
    if (player_ && pendingTick_ >= 0) fluid_player_seek(player_, pendingTick_);
    if (player_ && pendingPlay_) fluid_player_play(player_);
  }
  pendingTick_ = -1;
  pendingPlay_ = false;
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
  if (synth_)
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
    fluid_synth_write_float(synth_, whole, at, 0, 2, at, 1, 2);
    synthFrames_ += whole;
    done += whole;
  }
  if (done < frames) {
    fluid_synth_write_float(synth_, SYNTH_BLOCK, ahead_, 0, 2, ahead_, 1, 2);
    synthFrames_ += SYNTH_BLOCK;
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

// A fresh player for the open tune, standing at its start. The player cannot be trusted to
// play a second time once it has reached the end (it keeps the old end's deadline), so every
// restart gets a new one; the file is small and kept in memory.
void AudioEngine::NewPlayerLocked() {
  DeletePlayerLocked();
  if (!synth_) return;
  // Every start is from a clean synthesizer: FluidSynth's player leaves the last tune's programs
  // and controllers in place, so a tune that never selects a drum kit would otherwise play
  // whatever kit the tune before it chose. The reset ends the voices still ringing (the caller
  // has stopped the music anyway) and selects the piano and the standard kit again; the reverb
  // and chorus are cleared after it, so no tail of the last tune rings under the new one.
  fluid_synth_all_sounds_off(synth_, -1);
  fluid_synth_system_reset(synth_);
  ClearEffects(synth_);
  aheadFrames_ = 0;  // the last tune's rest of a block
  // The player times its events in whole milliseconds of the synthesizer's clock, checked once a
  // block: a tune heard the same to the sample must start where the milliseconds and the blocks
  // line up as they do on a fresh engine (every 4 ms). Up to two blocks of silence get there.
  float silence[2 * SYNTH_BLOCK];
  while (synthFrames_ % CLOCK_ALIGN != 0) {
    fluid_synth_write_float(synth_, SYNTH_BLOCK, silence, 0, 2, silence, 1, 2);
    synthFrames_ += SYNTH_BLOCK;
  }
  player_ = new_fluid_player(synth_);
  if (player_ && fluid_player_add_mem(player_, tune_.data(), tune_.size()) == FLUID_FAILED) {
    // The tune was read and checked when opened, so this is the synthesizer out of memory: the
    // tune stays silent rather than a player with nothing in it pretending to play.
    std::fprintf(stderr, "music is silent: the tune could not be handed to the synthesizer\n");
    delete_fluid_player(player_);
    player_ = nullptr;
  }
}

void AudioEngine::DeletePlayerLocked() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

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
  std::unique_lock<std::mutex> lock(mutex_);
  tune_ = std::move(bytes);
  division_ = division;
  ++opened_;
  if (background_) {
    changed_.notify_all();  // the worker reads the instruments
  } else if (keeper_) {
    const std::vector<uint8_t> tune = tune_;
    lock.unlock();
    HoldInstruments(tune);
    lock.lock();
    holding_ = opened_;
  }
  if (ReadyLocked()) NewPlayerLocked();
  return true;
}

void AudioEngine::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  DeletePlayerLocked();
  if (synth_) fluid_synth_all_notes_off(synth_, -1);
  tune_.clear();
  division_ = 0;
  pendingTick_ = -1;
  pendingPlay_ = false;
}

void AudioEngine::PlayFrom(int sixteenths) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (tune_.empty()) return;
  const int64_t ticks = static_cast<int64_t>(std::max(sixteenths, 0)) * division_ / 4;
  const int tick = static_cast<int>(std::min<int64_t>(ticks, INT_MAX));
  if (!ReadyLocked()) {
    pendingTick_ = tick;
    pendingPlay_ = true;
    return;
  }
  if (!player_) return;
  if (fluid_player_get_status(player_) != FLUID_PLAYER_READY) NewPlayerLocked();
  if (!player_) return;
  fluid_player_seek(player_, tick);
  fluid_player_play(player_);
}

void AudioEngine::Play() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (tune_.empty()) return;
  if (!ReadyLocked()) {
    pendingPlay_ = true;
    return;
  }
  // Playing carries on; a finished tune stays at its end, as a sequencer would.
  if (player_ && fluid_player_get_status(player_) == FLUID_PLAYER_READY) fluid_player_play(player_);
}

bool AudioEngine::Stopped() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (tune_.empty()) return true;
  if (!ReadyLocked()) return !pendingPlay_;
  if (!player_) return true;
  if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return true;  // never started, or done
  // FluidSynth keeps "playing" for two seconds after the last event to let notes ring out; the
  // tune itself is over once the position passes the end of its longest track. (Before the
  // first rendered frame the file is not parsed yet and its length reads 0.)
  const int total = fluid_player_get_total_ticks(player_);
  return total > 0 && fluid_player_get_current_tick(player_) >= total;
}

bool AudioEngine::Opened() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !tune_.empty();
}

void AudioEngine::SeekStart() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (tune_.empty()) return;
  if (!ReadyLocked()) {
    pendingTick_ = 0;
    pendingPlay_ = false;
    return;
  }
  if (!player_ || fluid_player_get_status(player_) != FLUID_PLAYER_READY) NewPlayerLocked();
}

int AudioEngine::Division() {
  std::lock_guard<std::mutex> lock(mutex_);
  return division_;
}

int AudioEngine::CurrentTick() {
  std::lock_guard<std::mutex> lock(mutex_);
  return player_ ? fluid_player_get_current_tick(player_) : -1;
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

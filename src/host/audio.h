// The sound engine behind the SDL host: a FluidSynth synthesizer driven by FluidSynth's own MIDI
// file player, plus one wave channel for the effects, mixed into stereo 48 kHz frames on request.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A peak limiter on the final mix: a loud effect over a loud passage of a tune would otherwise
// clip. It holds every sample under the threshold at once and lets go over about 50 ms, so the
// rare coincidence dips the mix for a moment instead of cracking. The levels of the tunes and
// effects are set so that neither alone ever reaches it.
struct PeakLimiter {
  static constexpr float THRESHOLD = 0.944f;  // -0.5 dBFS
  float gain = 1.0f;
  float deepest = 1.0f;  // the lowest gain it has applied (for measurements)
  // Stereo frames (left, right, ...) in place.
  void Process(float* stereo, int frames, int sampleRate);
};

class AudioEngine {
 public:
  static constexpr int SAMPLE_RATE = 48000;
  // Effects are mixed a little under full scale so that a blast over a loud tune rarely clips.
  static constexpr float WAVE_GAIN = 0.6f;

  // The game's own soundfont, in its data folder.
  static constexpr const char* GAME_SOUNDFONT = "orvante.sf2";
  // The soundfonts looked for, best first: the game's own in `dataDir` (none when empty), then a
  // system General MIDI one. ORVANTE_SOUNDFONT names another instead of them all.
  static std::vector<std::string> DefaultSoundfonts(const std::string& dataDir = "");

  // Picks the first soundfont of the list FluidSynth can read (its preset tables only, a few
  // milliseconds: no sample is read until a tune is opened). An empty list means no music is
  // wanted (the effects still play). Nothing runs in the background, so there is never a load
  // to wait for when the engine goes.
  explicit AudioEngine(std::vector<std::string> soundfonts = DefaultSoundfonts());
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // False when no soundfont could be loaded: the tunes still run their course, silently.
  bool HasSoundfont();

  // Fills `frames` stereo frames (left, right, left, ...) with the music and the wave through the
  // limiter, clamped to [-1, 1]. Returns the largest magnitude before clamping: above 1 would mean
  // the mix clipped.
  // Safe to call from the audio device's thread while the game thread gives commands; the
  // commands below come from one thread.
  float Render(float* out, int frames);

  // --- music: one MIDI file at a time ---
  // Stops the playing tune and loads a file with the samples of every instrument it selects;
  // false when it is missing or not a MIDI file. The reading happens here, on the caller's
  // thread.
  bool Open(const std::string& path);
  // Moves to a position in sixteenth notes (four to a quarter note) and plays from there.
  void PlayFrom(int sixteenths);
  // Starts the tune where it stands; a tune already playing carries on.
  void Play();
  // True when nothing is open, the tune was never started, or it has played to its end.
  bool Stopped();
  bool Opened();
  // Back to the start, stopped.
  void SeekStart();
  void Close();
  // Ticks per quarter note of the open file (0 when none is open).
  int Division();
  // The player's position in ticks (-1 while no player runs).
  int CurrentTick();

  // --- sound effects: one channel; a new wave cuts off the playing one ---
  // 16-bit PCM WAV, mono or stereo, any common rate. Decoded once per path.
  void PlayWave(const std::string& path);
  bool WavePlaying();

  // The player's volumes: gains on the music and on the effects before they meet (1 leaves the
  // mix as it was balanced, 0 silences).
  void SetGains(float music, float effects);

 private:
  struct Wave;
  // One start of the open tune: a synthesizer of its own with the tune's instruments in memory,
  // and FluidSynth's player on it.
  struct Performance;

  // A fresh performance of `tune_` standing at its start, built without the lock (it reads the
  // soundfont); null when the synthesizer cannot start.
  std::unique_ptr<Performance> Perform() const;
  // Puts `next` in place of the playing performance under the lock and returns the old one, to
  // be let go of outside it.
  std::unique_ptr<Performance> Install(std::unique_ptr<Performance> next);
  // A new start of the tune when the player has left its start (played, or done).
  void RestartIfPlayed();
  std::shared_ptr<const Wave> WaveFor(const std::string& path);
  void RenderMusicLocked(float* out, int frames);

  // Chosen once by the constructor and only read afterwards.
  std::string soundfont_;  // empty: none could be loaded, the tunes play silently
  bool musicWanted_ = false;

  // The open tune: its bytes (empty when none), kept so a performance can be made afresh.
  // Written by the commanding thread only.
  std::vector<uint8_t> tune_;
  int division_ = 0;

  // Guards everything below against the render call. Its rule: whoever holds it reads no file and
  // builds no synthesizer (those run unlocked, then hand their result over under the lock), so
  // the device's thread never waits longer than one command takes. That thread takes no other
  // lock of ours and reads nothing: every sample a performance plays is pinned in memory before
  // it is put in place (a test removes the soundfont once a tune is open and hears every note).
  std::mutex mutex_;
  std::unique_ptr<Performance> performance_;  // null: no tune open

  std::map<std::string, std::shared_ptr<const Wave>> waves_;  // null: the file did not decode
  std::shared_ptr<const Wave> wave_;  // playing now
  size_t waveFrame_ = 0;
  // What the synthesizer rendered past the last call: the last aheadFrames_ frames of ahead_.
  static constexpr int SYNTH_BLOCK = 64;
  float ahead_[2 * SYNTH_BLOCK] = {};
  int aheadFrames_ = 0;
  PeakLimiter limiter_;
  float musicGain_ = 1.0f, effectGain_ = 1.0f;
};

// Decodes a 16-bit PCM WAV into interleaved stereo at 48 kHz (linear interpolation from other
// rates, mono doubled to both sides). False, with the reason, when it is not such a file.
bool DecodeWave(const std::vector<uint8_t>& bytes, std::vector<float>& stereo, std::string& error);

// The sound engine behind the SDL host: a FluidSynth synthesizer driven by FluidSynth's own MIDI
// file player, plus one wave channel for the effects, mixed into stereo 48 kHz frames on request.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// FluidSynth's handles, kept out of the header so its users need no FluidSynth include.
struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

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

  enum class Loading { NOW, IN_BACKGROUND };

  // Only the samples of the instruments a tune selects are held in memory; they are read from the
  // soundfont when the tune is opened, never on the device's thread in the middle of a tune.
  // IN_BACKGROUND returns at once and does that reading on a thread of its own: music commands
  // given meanwhile take effect when the tune's instruments are ready. NOW reads them in the
  // constructor and in Open. An empty list of soundfonts means no music is wanted (the effects
  // still play).
  explicit AudioEngine(Loading loading = Loading::NOW,
                       std::vector<std::string> soundfonts = DefaultSoundfonts());
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Returns once the synthesizer and the open tune's instruments are ready (at once after
  // Loading::NOW).
  void WaitUntilReady();
  // False when no soundfont could be loaded: the tunes still run their course, silently.
  bool HasSoundfont();

  // Fills `frames` stereo frames (left, right, left, ...) with the music and the wave through the
  // limiter, clamped to [-1, 1]. Returns the largest magnitude before clamping: above 1 would mean
  // the mix clipped.
  // Safe to call from the audio device's thread while the game thread gives commands.
  float Render(float* out, int frames);

  // --- music: one MIDI file at a time ---
  // Stops the playing tune and loads a file; false when it is missing or not a MIDI file.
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

  void Load(std::vector<std::string> soundfonts);
  // The background thread: loads the soundfont, then the instruments of each tune opened.
  void Work(std::vector<std::string> soundfonts);
  // Holds the samples of every instrument the tune selects (and lets the last tune's go).
  void HoldInstruments(const std::vector<uint8_t>& tune);
  bool ReadyLocked() const;
  // Plays what was asked for while the synthesizer or the tune's instruments were not ready.
  void StartPendingLocked();
  void NewPlayerLocked();
  void DeletePlayerLocked();
  std::shared_ptr<const Wave> WaveFor(const std::string& path);
  void RenderMusicLocked(float* out, int frames);

  // Guards everything below against the render call. Its rule: whoever holds it does no disk
  // reading and no soundfont loading (those run unlocked, then hand their result over under the
  // lock), so the device's thread never waits longer than one command takes.
  std::mutex mutex_;
  std::condition_variable changed_;  // the worker's work or the readiness changed
  std::thread worker_;
  bool background_ = false;
  bool quit_ = false;

  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;  // null until loaded, or when it cannot start
  bool loaded_ = false;              // the loading is over, well or not
  bool hasSoundfont_ = false;
  // A second, silent synthesizer on the same soundfont that only selects instruments: FluidSynth
  // keeps a sample in memory while any synthesizer has it selected, so the tune finds its
  // samples there when it selects them on the device's thread. Touched by one thread at a time
  // (the worker, or the caller with Loading::NOW), never under the lock.
  _fluid_synth_t* keeper_ = nullptr;
  _fluid_hashtable_t* keeperSettings_ = nullptr;
  int keeperHalf_ = 0;  // which half of its channels holds the current tune's instruments

  // The open tune: its bytes (empty when none), kept so a player can be made afresh.
  std::vector<uint8_t> tune_;
  int division_ = 0;
  int opened_ = 0;   // counts the tunes opened
  int holding_ = 0;  // the count of the tune whose instruments the keeper holds
  _fluid_player_t* player_ = nullptr;
  // Commands that arrived before the synthesizer or the tune's instruments were ready.
  int pendingTick_ = -1;
  bool pendingPlay_ = false;

  std::map<std::string, std::shared_ptr<const Wave>> waves_;  // null: the file did not decode
  std::shared_ptr<const Wave> wave_;  // playing now
  size_t waveFrame_ = 0;
  // What the synthesizer rendered past the last call: the last aheadFrames_ frames of ahead_.
  static constexpr int SYNTH_BLOCK = 64;
  float ahead_[2 * SYNTH_BLOCK] = {};
  int aheadFrames_ = 0;
  // Frames the synthesizer has rendered, and the span (4 ms) after which its blocks and the
  // player's millisecond clock line up again.
  static constexpr int CLOCK_ALIGN = 3 * SYNTH_BLOCK;
  uint64_t synthFrames_ = 0;
  PeakLimiter limiter_;
  float musicGain_ = 1.0f, effectGain_ = 1.0f;
};

// Decodes a 16-bit PCM WAV into interleaved stereo at 48 kHz (linear interpolation from other
// rates, mono doubled to both sides). False, with the reason, when it is not such a file.
bool DecodeWave(const std::vector<uint8_t>& bytes, std::vector<float>& stereo, std::string& error);

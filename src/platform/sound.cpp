// Music and sound effects by number: the tables of tunes and waves, the music and sound switches,
// and the one-second timer that starts a finished tune again.
#include <cstdio>

#include "host/host.h"
#include "platform/music_table.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace {

// Numbers of the sound effects that have a wave file (sNN.wav).
constexpr Integer SOUNDS[] = {1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24};

}  // namespace

void (*SoundStarted)(bool tune, Integer n) = nullptr;

void CloseMusic() { TheHost->MidiClose(); }

void OpenMusic(const std::string& file) {
  TheHost->MidiClose();
  TheHost->MidiOpen(DataPath(file));
}

void StartMusic() { TheHost->MidiPlay(); }

void PlayMusic(Integer n) {
  CloseMusic();
  const bool off = Settings[SETTING_MUSIC_OFF] != 0;
  if (SoundStarted) SoundStarted(true, off ? 0 : n);
  if (off) return;  // music off: the tune is only stopped
  bool loops = true;
  for (const TuneEntry& t : MUSIC_TABLE) {
    if (t.number != n) continue;
    OpenMusic(t.file);
    if (t.start >= 0) TheHost->MidiPlayFrom(t.start);
    loops = t.loops;
    break;
  }
  MusicLoops = loops ? -1 : 0;  // the staff-roll ending plays once
  StartMusic();
}

void RestartMusicIfStopped() {
  if (MusicLoops != -1) return;
  if (!TheHost->MidiOpened()) return;  // nothing open: the status query fails, nothing happens
  if (TheHost->MidiStopped()) {
    TheHost->MidiSeekStart();
    TheHost->MidiPlayFrom(0);
  }
}

void PlayWave(const std::string& file) { TheHost->PlayWave(DataPath(file)); }

void PlaySoundEffect(Integer n) {
  if (Settings[SETTING_SOUND_OFF] == 1) n = 0;
  if (SoundHoldFrames != 0) return;
  for (Integer s : SOUNDS) {
    if (s != n) continue;
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", n);
    if (SoundStarted) SoundStarted(false, n);
    PlayWave(name);
    return;
  }
}

// Music and sound effects by number: the tables of tunes and waves, the music and sound switches,
// and the one-second timer that starts a finished tune again.
#include <cstdio>

#include "host/host.h"
#include "platform/platform.h"
#include "shell/shell.h"

Integer MusicLoops;
Integer SoundHoldFrames;

namespace {

struct Tune {
  Integer number;
  const char* file;
  int start;  // position in sixteenth notes, -1 = from the beginning
};

//  number  file       start
constexpr Tune TUNES[] = {
    {1, "b01.mid", 15},   {2, "b02.mid", -1},  {3, "b03.mid", 5},    {4, "b04.mid", 10},
    {5, "b05.mid", 32},   {6, "b06.mid", 15},  {7, "b07.mid", 143},  {8, "b08.mid", 110},
    {9, "b09.mid", 140},  {10, "b10.mid", -1}, {11, "b11.mid", 140}, {13, "b13.mid", -1},
    {14, "b14.mid", -1},  {15, "b15.mid", -1}, {70, "b10.mid", 335}, {77, "b01.mid", 590},
};

// Numbers of the sound effects that have a wave file (sNN.wav).
constexpr Integer SOUNDS[] = {1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24};

}  // namespace

void CloseMusic() { TheHost->MidiClose(); }

void OpenMusic(const std::string& file) {
  TheHost->MidiClose();
  TheHost->MidiOpen(DataPath(file));
}

void StartMusic() { TheHost->MidiPlay(); }

void PlayMusic(Integer n) {
  CloseMusic();
  if (Settings[2] != 0) return;  // music off: the tune is only stopped
  for (const Tune& t : TUNES) {
    if (t.number != n) continue;
    OpenMusic(t.file);
    if (t.start >= 0) TheHost->MidiPlayFrom(t.start);
    break;
  }
  MusicLoops = (n == 77) ? 0 : -1;  // the staff-roll ending plays once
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
  if (Settings[3] == 1) n = 0;
  if (SoundHoldFrames != 0) return;
  for (Integer s : SOUNDS) {
    if (s != n) continue;
    char name[16];
    std::snprintf(name, sizeof name, "s%02d.wav", n);
    PlayWave(name);
    return;
  }
}

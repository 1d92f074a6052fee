// The music: a small text score language (the *.score files beside this code) and its compiler
// to the Standard MIDI Files d/bNN.mid. The notation is described at the top of music.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Compiles every score of scoreDir and writes bNN.mid into dataDir. Reports problems on stderr as
// file:line: message and returns false on any error (warnings do not fail).
bool WriteMusic(const std::string& scoreDir, const std::string& dataDir);

// One compiled tune: the file bytes and the facts the checks need.
struct CompiledTune {
  std::vector<uint8_t> midi;
  double seconds = 0;                  // length of the whole file
  std::vector<int> sectionStarts;      // in sixteenths, in song order
  std::vector<std::string> sectionNames;
  std::vector<std::string> warnings;   // harmony clashes and the like, file:line: ...
  int division = 480;                  // ticks per quarter note
  int64_t endTick = 0;
  std::vector<std::pair<int64_t, double>> tempoMap;  // (tick, beats per minute), first at tick 0
};

// Compiles one score held in memory; fileName is used in messages only. On failure returns false
// and sets *error to "file:line: message".
bool CompileScore(const std::string& fileName, const std::string& text, CompiledTune* out,
                  std::string* error);

// Seconds from a position in sixteenths to the end of the tune.
double SecondsFrom(const CompiledTune& tune, int sixteenth);

// The compiler's own checks (assetgen --self-test); returns the number of failures.
int RunMusicSelfTest();

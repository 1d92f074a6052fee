// What the command line asks of a run: stop after N frames, screenshots after given frames,
// a record of frame times and mode changes for the --stats file, the window scale. The frame loop
// calls the hooks; with nothing asked they do nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TestHooks {

struct Request {
  long stopAfterFrames = -1;                                // --frames
  std::vector<std::pair<long, std::string>> screenshots;    // --screenshot F:PATH
  std::vector<std::pair<long, std::string>> windowShots;    // --window-screenshot F:PATH
  std::string statsPath;                                    // --stats
  std::string frameLogPath;                                 // --frame-log
  std::vector<int> switches;                                // --switch N, --test-mode (7)
  int difficulty = -1;                                      // --difficulty D
  int startStage = -1, startSection = 0;                    // --start-stage S[:SECTION]
  int startEvent = -1;                                      // --start-event N
  int windowScale = 0;                                      // --scale N (1..3), 0 = as remembered
  // An option meant for one run was given (--difficulty, --start-stage, --switch, --autopilot):
  // what such a run sets is not the player's, so the settings file is left as it was.
  bool oneRun = false;
};
extern Request Asked;

// Applies the switches and values asked for; run by the start-up right after the settings are read.
void ApplyStartOptions();
// Starts the asked stage straight away, with the values of a new game, or the asked story scene
// as the event select starts it (run after start-up).
void StartAskedStage();
void BeforeFrame();    // top of a frame: notes a change of mode
void FrameComputed();  // the frame's work is done, its wait not yet begun
void AfterFrame();     // the frame is over: screenshots, the frame limit

// A checksum of a picture (and of the state a frame leaves) that two runs can compare.
uint64_t PictureChecksum(const uint32_t* pixels, size_t count);

// Adds a member ("name": value) to the stats file.
void AddStats(const std::string& member);
// Writes the stats file (called on exit when --stats was given).
void WriteStats();
// Writes the window's client picture as PNG.
bool WriteScreenshot(const std::string& path);
// Writes what the window shows at scale 1, menu bar included, as PNG.
bool WriteWindowScreenshot(const std::string& path);

}  // namespace TestHooks

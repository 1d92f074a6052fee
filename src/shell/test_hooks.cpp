// The test command line's hooks into the frame loop: screenshots, the frame limit and the stats.
#include "shell/test_hooks.h"

#include <algorithm>
#include <cstdio>

#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/json_text.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/story.h"
#include "enemies/enemies.h"
#include "frontend/frontend.h"

namespace TestHooks {

Request Asked;

namespace {

struct ModeChange {
  long frame;
  int mode;
};
std::vector<ModeChange> Modes;
struct SectionChange {
  long frame;
  int stage, section;
};
std::vector<SectionChange> Sections;
std::vector<double> FrameMs;
double FrameBegan;
int LastMode = -1;
TextFileWriter FrameLog;
std::vector<std::string> ExtraStats;
struct SoundChange {
  long frame;
  bool tune;
  int number;
};
std::vector<SoundChange> Sounds;
size_t SoundsLogged = 0;  // those already on a line of the frame log
// Every ship lost, as a survey trial notes it, so that a trial's recording can be checked
// against what the trial reported.
std::string LostShips;
Long ShipsLostSeen = 0;
int Tune = 0;             // the tune last started, 0 when none plays

void NoteSound(bool tune, Integer n) {
  Sounds.push_back({FramesRun, tune, n});
  if (tune) Tune = n;
}

// One line a frame: the frame, the mode, a checksum of the window's picture and of the state that
// decides what comes next (clock, score, lives, the ship's place, its and the guarders' weapons),
// so two runs can be compared frame by frame; then the tune playing and the effects the frame
// started ("-" for none).
void LogFrame() {
  if (Asked.frameLogPath.empty()) return;
  if (!FrameLog.IsOpen() && !FrameLog.Open(Asked.frameLogPath)) {
    std::fprintf(stderr, "orvante: could not write the frame log %s\n", Asked.frameLogPath.c_str());
    Asked.frameLogPath.clear();
    return;
  }
  uint64_t picture = PictureChecksum(MSCREEN.pixels.data(), MSCREEN.pixels.size());
  if (MESWI.visible) picture ^= PictureChecksum(MESWI.pixels.data(), MESWI.pixels.size()) * 3;
  std::string line;
  Appendf(line, "%ld %d %016llx %d %d %d %.3f %.3f %d %d\n", FramesRun, GameMode,
          static_cast<unsigned long long>(picture), StageTimer, Score, Lives, PlayerX, PlayerY,
          ShipWeapon, GuarderWeapon);
  line.back() = ' ';
  Appendf(line, "%d ", Tune);
  for (bool first = true; SoundsLogged < Sounds.size(); ++SoundsLogged)
    if (!Sounds[SoundsLogged].tune) {
      Appendf(line, "%s%d", first ? "" : ",", Sounds[SoundsLogged].number);
      first = false;
    }
  if (line.back() == ' ') line += '-';
  line += '\n';
  if (!FrameLog.Write(line)) {
    std::fprintf(stderr, "orvante: the frame log %s could not be written on; it is cut short here\n",
                 Asked.frameLogPath.c_str());
    FrameLog.Close();
    Asked.frameLogPath.clear();
  }
}

}  // namespace

void ApplyStartOptions() {
  if (!Asked.statsPath.empty() || !Asked.frameLogPath.empty()) SoundStarted = NoteSound;
  SettingsForOneRun = Asked.oneRun;
  for (int n : Asked.switches)
    if (n >= 0 && n < CountOf(TestSwitches)) TestSwitches[n] = -1;
  if (Asked.difficulty >= 0) Difficulty = static_cast<Integer>(Asked.difficulty);
  // A scale asked for is remembered, as if chosen from the menu.
  if (Asked.windowScale > 0) Settings[SETTING_WINDOW_SCALE] = static_cast<Integer>(Asked.windowScale);
}

void StartAskedStage() {
  if (Asked.startEvent >= 0) {
    // As the event select's row: the scene returns to the event select when it ends.
    StageNumber = static_cast<Integer>(Asked.startEvent + 1);
    TestSwitches[SWITCH_SCENE_SELECTED] = -1;
    SceneVars[SCENE_STEP] = 0.0;
    GameMode = Asked.startEvent == 8 ? MODE_SCENE : MODE_EVENT;
    return;
  }
  if (Asked.startStage < 0) return;
  // What the title's START sets for a new game, then the stage as the stage select starts it.
  NewGameValues();
  ClearSharedCounters();
  StageNumber = static_cast<Integer>(Asked.startStage);
  StageSection = static_cast<Integer>(Asked.startSection);
  ScreenCounters[0] = 0;
  StartStage();
}

void BeforeFrame() {
  if (GameMode != LastMode) {
    Modes.push_back({FramesRun, GameMode});
    LastMode = GameMode;
  }
  // Stage and section as stage play runs them (the front end's backdrops are not stages).
  if (GameMode == MODE_STAGE &&
      (Sections.empty() || Sections.back().stage != StageNumber || Sections.back().section != StageSection))
    Sections.push_back({FramesRun, StageNumber, StageSection});
  FrameBegan = PreciseMs();
}

void FrameComputed() {
  if (Asked.statsPath.empty()) return;
  FrameMs.push_back(PreciseMs() - FrameBegan);
}

bool WriteScreenshot(const std::string& path) {
  Surface client;
  ComposeClientPicture(client);
  return SavePng(path, client.width, client.height, client.pixels.data());
}

bool WriteWindowScreenshot(const std::string& path) {
  Surface client;
  ComposeClientPicture(client);
  std::vector<uint32_t> window;
  int width = 0, height = 0;
  TheHost->WindowPicture(client.pixels.data(), client.width, client.height, window, width, height);
  return SavePng(path, width, height, window.data());
}

uint64_t PictureChecksum(const uint32_t* pixels, size_t count) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (size_t i = 0; i < count; ++i) h = (h ^ pixels[i]) * 0x100000001B3ull + (h >> 29);
  return h;
}

void AfterFrame() {
  LogFrame();
  if (ShipsLost > ShipsLostSeen) {
    Appendf(LostShips, "%s{\"frame\": %ld, \"clock\": %d, \"section\": %d, \"x\": %.0f, \"y\": %.0f}",
            LostShips.empty() ? "" : ", ", FramesRun, StageTimer, StageSection, LastShipLoss.x, LastShipLoss.y);
  }
  ShipsLostSeen = ShipsLost;
  for (const auto& [frame, path] : Asked.screenshots)
    if (frame == FramesRun && !WriteScreenshot(path))
      std::fprintf(stderr, "orvante: could not write the screenshot %s\n", path.c_str());
  for (const auto& [frame, path] : Asked.windowShots)
    if (frame == FramesRun && !WriteWindowScreenshot(path))
      std::fprintf(stderr, "orvante: could not write the window screenshot %s\n", path.c_str());
  if (Asked.stopAfterFrames >= 0 && FramesRun >= Asked.stopAfterFrames) ExitGame(0);
}

void AddStats(const std::string& member) { ExtraStats.push_back(member); }

void WriteStats() {
  if (Asked.statsPath.empty()) return;
  std::vector<double> sorted = FrameMs;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    if (sorted.empty()) return 0.0;
    const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(q * (sorted.size() - 1) + 0.5));
    return sorted[i];
  };
  std::string f;
  Appendf(f, "{\"frames\": %ld,\n", FramesRun);
  Appendf(f, " \"frame_ms\": {\"median\": %.3f, \"p99\": %.3f, \"max\": %.3f},\n", at(0.5), at(0.99),
          sorted.empty() ? 0.0 : sorted.back());
  f += " \"modes\": [";
  for (size_t i = 0; i < Modes.size(); ++i)
    Appendf(f, "%s{\"frame\": %ld, \"mode\": %d}", i ? ", " : "", Modes[i].frame, Modes[i].mode);
  f += "],\n \"sections\": [";
  for (size_t i = 0; i < Sections.size(); ++i)
    Appendf(f, "%s{\"frame\": %ld, \"stage\": %d, \"section\": %d}", i ? ", " : "", Sections[i].frame,
            Sections[i].stage, Sections[i].section);
  Appendf(f, "],\n \"stage\": %d, \"section\": %d, \"score\": %d, \"lives\": %d, \"losses\": %d,\n",
          StageNumber, StageSection, Score, Lives, ShipsLost);
  Appendf(f, " \"enemies\": {\"spawned\": %d, \"from_map\": %d, \"destroyed\": %d, \"map_kinds\": [",
          Tally.spawned, Tally.fromMap, Tally.destroyed);
  bool first = true;
  for (int k = 0; k < 256; ++k)
    if (Tally.mapKinds[k]) {
      Appendf(f, "%s%d", first ? "" : ", ", k);
      first = false;
    }
  f += "]},\n \"sounds\": [";
  for (size_t i = 0; i < Sounds.size(); ++i)
    Appendf(f, "%s{\"frame\": %ld, \"%s\": %d}", i ? ", " : "", Sounds[i].frame,
            Sounds[i].tune ? "tune" : "effect", Sounds[i].number);
  Appendf(f, "],\n \"lost_ships\": [%s],\n \"play_checksum\": \"%016llx\"", LostShips.c_str(),
          static_cast<unsigned long long>(PlayChecksum()));
  for (const std::string& m : ExtraStats) f += ",\n " + m;
  f += "}\n";
  TextFileWriter out;
  if (!out.Open(Asked.statsPath)) {
    std::fprintf(stderr, "orvante: could not write the stats file %s\n", Asked.statsPath.c_str());
    return;
  }
  if (!out.Write(f) || !out.Close())
    std::fprintf(stderr, "orvante: the stats file %s could not be written whole\n", Asked.statsPath.c_str());
}

}  // namespace TestHooks

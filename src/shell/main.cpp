// The entry procedure: reads the command line (test options and the window scale), chooses the
// host, and runs the game until the orderly exit ends it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host.h"
#include "pilots/autopilot.h"
#include "pilots/solver.h"
#include "pilots/survey.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/records.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "shell/words.h"


namespace {

// Printed to stderr after a refused command line, and to stdout for --help.
constexpr const char* USAGE =
    "usage: orvante [--headless [--realtime]] [--frames N] [--seed N] [--data DIR]\n"
    "               [--record FILE | --input FILE] [--screenshot F:PATH]... [--stats FILE]\n"
    "               [--watch FILE.ozr | FILE.ozr]\n"
    "               [--frame-log FILE]\n"
    "               [--window-screenshot F:PATH]... [--scale 1|2|3]\n"
    "               [--test-mode] [--switch N]... [--difficulty 0|1|2] [--start-stage S[:SECTION]]\n"
    "               [--start-event N]\n"
    "               [--autopilot | --solve] [--language en|ja]\n"
    "       orvante --survey [--start-stage S[:SECTION]] [--trials N] [--personas LIST]\n"
    "               [--difficulty 0|1|2] [--seed N] [--jobs N] [--survey-record DIR]\n"
    "               --survey-out FILE\n"
    "       orvante --help | --version\n"
    "The game takes no options in normal use; these are for tests and tools. The options\n"
    "--difficulty, --start-stage, --start-event, --switch, --autopilot and --solve hold for one\n"
    "run: such a run never writes the settings file (data.dat); so does --survey, which plays\n"
    "every checkpoint section N times with each persona (novice, average, expert) in parallel\n"
    "processes and writes the survival table as JSON. --language sets the language\n"
    "of the story and the window's words for this run, and is never saved (prefs.ini keeps the\n"
    "player's choice from the SETTINGS screen). --watch plays a kept game (.ozr) and ends with it;\n"
    "a replay of another version, of other data, cut short or damaged is refused (status 2).\n";

// The whole text must be a decimal number within low..high, or out is left untouched and false is
// returned. An empty text fails because end stays at text; "12x" fails on the trailing x; "9"
// against 1..3 fails on the range.
bool ParseLong(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

// Only the options main acts on itself; Parse writes every other option straight into
// TestHooks::Asked, Solver::Asked or Survey::Asked.
struct CommandLine {
  bool help = false, version = false;
  bool headless = false, realtime = false;
  bool haveSeed = false;
  uint64_t seed = 0;
  std::string data, record, input, watch;
};

// Fills the command line and the test hooks' request; false (with a message) on a bad option.
bool Parse(int argc, char** argv, CommandLine& cl) {
  TestHooks::Request& ask = TestHooks::Asked;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    const char* v = hasValue ? argv[i + 1] : "";
    long n = 0;
    // Only the first bare argument is taken as the file to watch. A second one falls through to
    // the branches below and is refused, as a value-less option if it is last and otherwise as a
    // bad option. A later --watch replaces it.
    if (a.rfind("--", 0) != 0 && cl.watch.empty()) { cl.watch = a; ask.oneRun = true; }  // a file opened with the game
    else if (a == "--help") cl.help = true;
    else if (a == "--version") cl.version = true;
    else if (a == "--headless") cl.headless = true;
    else if (a == "--realtime") cl.realtime = true;
    else if (a == "--test-mode") ask.switches.push_back(7);
    else if (a == "--autopilot") { ExtraButtonSource = AutopilotButtons; ask.oneRun = true; }
    else if (a == "--solve") { Solver::Asked.on = true; ask.oneRun = true; }
    else if (a == "--survey") { Survey::Asked.on = true; ask.oneRun = true; }
    else if (!hasValue) {
      std::fprintf(stderr, "orvante: %s needs a value or is unknown\n", a.c_str());
      return false;
    } else if (a == "--frames" && ParseLong(v, 0, 2000000000L, n)) { ask.stopAfterFrames = n; ++i; }
    else if (a == "--seed" && ParseLong(v, 0, 2000000000L, n)) { cl.seed = static_cast<uint64_t>(n); cl.haveSeed = true; ++i; }
    else if (a == "--data") { cl.data = v; ++i; }
    else if (a == "--record") { cl.record = v; ++i; }
    else if (a == "--input") { cl.input = v; ++i; }
    else if (a == "--watch") { cl.watch = v; ask.oneRun = true; ++i; }
    else if (a == "--stats") { ask.statsPath = v; ++i; }
    else if (a == "--survey-out") { Survey::Asked.outPath = v; ++i; }
    else if (a == "--survey-record") { Survey::Asked.recordFolder = v; ++i; }
    else if (a == "--trials" && ParseLong(v, 1, 10000, n)) { Survey::Asked.trials = static_cast<int>(n); ++i; }
    else if (a == "--jobs" && ParseLong(v, 1, 256, n)) { Survey::Asked.jobs = static_cast<int>(n); ++i; }
    else if (a == "--personas" && Survey::SetPersonas(v)) { ++i; }
    else if (a == "--survey-trial" && std::strchr(v, ':') != nullptr) {
      // One trial of a survey, as the survey starts it: PERSONA:SEED.
      const char* colon = std::strchr(v, ':');
      Survey::Asked.trialPersona.assign(v, colon);
      Survey::Asked.personaSeed = std::strtoull(colon + 1, nullptr, 10);
      ask.oneRun = true;
      ++i;
    }
    else if (a == "--frame-log") { ask.frameLogPath = v; ++i; }
    else if (a == "--switch" && ParseLong(v, 0, 9, n)) { ask.switches.push_back(static_cast<int>(n)); ask.oneRun = true; ++i; }
    else if (a == "--difficulty" && ParseLong(v, 0, 2, n)) { ask.difficulty = static_cast<int>(n); ask.oneRun = true; ++i; }
    else if (a == "--language" && (std::strcmp(v, "en") == 0 || std::strcmp(v, "ja") == 0)) {
      LanguageForRun = std::strcmp(v, "ja") == 0 ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH;
      ++i;
    }
    else if (a == "--scale" && ParseLong(v, 1, 3, n)) { ask.windowScale = static_cast<int>(n); ++i; }
    else if (a == "--start-event" && ParseLong(v, 0, 8, n)) { ask.startEvent = static_cast<int>(n); ask.oneRun = true; ++i; }
    else if (a == "--start-stage") {
      const std::string text = v;
      const size_t colon = text.find(':');
      long section = 0;
      if (!ParseLong(text.substr(0, colon).c_str(), 1, 14, n) ||
          (colon != std::string::npos && !ParseLong(text.substr(colon + 1).c_str(), 0, 4, section))) {
        std::fprintf(stderr, "orvante: --start-stage wants STAGE[:SECTION] (1..14, 0..4), not %s\n", v);
        return false;
      }
      ask.startStage = static_cast<int>(n);
      ask.startSection = static_cast<int>(section);
      if (colon != std::string::npos) Survey::Asked.onlySection = static_cast<int>(section);
      ask.oneRun = true;
      ++i;
    }
    else if (a == "--screenshot" || a == "--window-screenshot") {
      const char* colon = std::strchr(v, ':');
      std::string frame = colon ? std::string(v, colon) : "";
      if (colon == nullptr || colon[1] == '\0' || !ParseLong(frame.c_str(), 0, 2000000000L, n)) {
        std::fprintf(stderr, "orvante: %s wants FRAME:PATH, not %s\n", a.c_str(), v);
        return false;
      }
      (a == "--screenshot" ? ask.screenshots : ask.windowShots).emplace_back(n, std::string(colon + 1));
      ++i;
    } else {
      std::fprintf(stderr, "orvante: bad option %s %s\n", a.c_str(), v);
      return false;
    }
  }
  // These checks run after the whole loop because options come in any order: the solver wants
  // stage 1..7 and no input recording.
  if (Solver::Asked.on && (ask.startStage < 1 || ask.startStage > 7 || !cl.input.empty())) {
    std::fprintf(stderr, "orvante: --solve plays a stage: it wants --start-stage 1..7 and no --input\n");
    return false;
  }
  if (Solver::Asked.on) cl.headless = true;  // the search runs with nothing to show
  const bool trial = !Survey::Asked.trialPersona.empty();
  if (trial && (ask.startStage < 1 || ask.startStage > 7 || Survey::Asked.outPath.empty())) {
    std::fprintf(stderr, "orvante: a survey trial wants --start-stage 1..7 and --survey-out\n");
    return false;
  }
  if (Survey::Asked.on && ask.startStage > 7) {
    std::fprintf(stderr, "orvante: --survey plays stages 1..7\n");
    return false;
  }
  // A survey with no --survey-out writes its table to the --stats path.
  if (Survey::Asked.on && Survey::Asked.outPath.empty()) Survey::Asked.outPath = ask.statsPath;
  if (trial) cl.headless = true;
  if (!cl.record.empty() && !cl.input.empty()) {
    std::fprintf(stderr, "orvante: --record and --input cannot be used together\n");
    return false;
  }
  return true;
}

// Where the search puts the picture of the frame before a hit: beside the stats file, or the
// recording, or in the current folder.
std::string SolveHitPicturePath(const std::string& stats, const std::string& record) {
  const std::string& beside = !stats.empty() ? stats : record;
  if (beside.empty()) return "solve-hit.png";
  const size_t dot = beside.find_last_of('.');
  const size_t slash = beside.find_last_of('/');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? beside.substr(0, dot) : beside;
  return stem + "-hit.png";
}

}  // namespace

// The start state is captured before Parse, which itself writes globals such as ExtraButtonSource
// and LanguageForRun; a reset later puts those back too.
int main(int argc, char** argv) {
  CaptureStartState();
  CommandLine cl;
  if (!Parse(argc, argv, cl)) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  // With both --help and --version, the usage text is printed.
  if (cl.help || cl.version) {
    std::fputs(cl.help ? USAGE : "orvante " ORVANTE_VERSION "\n", stdout);
    return 0;
  }
  // Found before the host starts: the sound engine takes the game's soundfont from there.
  const std::string dataFolder = cl.data.empty() ? DefaultDataFolder() : cl.data;
  // The survey itself runs no game: its trials do, each in a process of its own.
  if (Survey::Asked.on)
    return Survey::RunSurvey(dataFolder, cl.haveSeed ? cl.seed : 1, TestHooks::Asked.startStage,
                             TestHooks::Asked.difficulty >= 0 ? TestHooks::Asked.difficulty : 2);
  std::unique_ptr<Host> host = cl.headless ? CreateHeadlessHost(cl.realtime) : CreateSdlHost(dataFolder);
  if (!host) {
    std::fprintf(stderr, "orvante: no display could be opened (try --headless)\n");
    return 1;
  }
  // The host stays owned by main's unique_ptr; TheHost only borrows it for the rest of main.
  TheHost = host.get();
  DataFolder = dataFolder;

  // Start-up seeds the random numbers from the clock; tests and replays fix the seed.
  uint64_t seed = cl.haveSeed ? cl.seed : WallClockTicks();
  // Playing a recording back uses the seed stored in it, unless --seed overrides that.
  if (!cl.input.empty()) {
    uint64_t recorded = 0;
    std::string error;
    if (!Replay::StartPlayback(cl.input, recorded, error)) {
      std::fprintf(stderr, "orvante: %s\n", error.c_str());
      return 2;
    }
    if (!cl.haveSeed) seed = recorded;
  }
  // A survey trial and the solver keep the recording path to write a finished run later. Only a
  // plain run opens its recording now, and a file that cannot be written stops the program with
  // status 2.
  if (!Survey::Asked.trialPersona.empty()) {
    // A survey trial writes what its persona held once it is over, and only if a ship was lost.
    Survey::Asked.gameSeed = seed;
    Survey::Asked.recordPath = cl.record;
  } else if (Solver::Asked.on) {
    // The search writes the run it found as a whole once it has one; nothing is recorded live.
    Solver::Asked.seed = seed;
    Solver::Asked.recordPath = cl.record;
    Solver::Asked.hitPicturePath = SolveHitPicturePath(TestHooks::Asked.statsPath, cl.record);
  } else if (!cl.record.empty() && !Replay::StartRecording(cl.record, seed)) {
    std::fprintf(stderr, "orvante: cannot write the recording %s\n", cl.record.c_str());
    return 2;
  }
  // The same seed goes to the random numbers and to the records, so a kept game can be replayed.
  SeedRandom(seed);
  Records::RunSeed = seed;
  Ozr::Game watched;
  // A replay file is read and checked before the game starts; a refused one ends the run with
  // status 2.
  if (!cl.watch.empty()) {
    std::string error;
    if (!Records::ReadReplay(cl.watch, watched, error)) {
      std::fprintf(stderr, "orvante: %s\n", error.c_str());
      return 2;
    }
  }

  // RunFrameLoop never returns, so main ends only through a GameExit caught here, whose status
  // becomes the process's exit status.
  try {
    StartGame();
    // Watching begins only after StartGame has set up the game it plays over.
    if (!cl.watch.empty()) Records::StartWatching(watched, true);
    if (Solver::Asked.on) Solver::SolveAndPlay();
    if (!Survey::Asked.trialPersona.empty()) Survey::PlayTrial();
    RunFrameLoop();
  } catch (const GameExit& exit) {
    return exit.status;
  }
}

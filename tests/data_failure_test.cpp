// What the game does when a data file is missing, empty, cut short or filled with noise, and when
// there is no audio device or no soundfont: a message naming the file and exit status 1 where the
// game cannot run, a line on stderr and play in silence where it can, and the settings file left
// holding what was read from it. Each row runs the real program on a scratch copy of the data.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support.h"

namespace {

namespace fs = std::filesystem;

enum Damage { MISSING, EMPTY, TRUNCATED, NOISE };
const char* const DAMAGE_NAMES[] = {"missing", "empty", "truncated", "noise"};

enum Outcome {
  STOPS,          // message naming the file, status 1
  PLAYS_SILENT,   // status 0, a line naming the file (that tune or sound stays silent)
  PLAYS,          // status 0
};
const char* const OUTCOME_NAMES[] = {"stops with a message", "plays, silent, says so", "plays"};

// How the game is run for a row: headless, or the real host on an invisible display with a
// dummy sound device (for the tunes and sounds, which only that host plays).
struct Run {
  const char* options;
  bool realHost;
};
const Run LOGO{"--headless --frames 40", false};
const Run LOGO_WITH_SOUND{"--frames 20", true};  // the logo plays s06.wav at once
Run Stage(const char* options) { return {options, false}; }

struct Row {
  const char* file;  // in the data folder
  Damage damage;
  Outcome outcome;
  Run run;
};

// The settings the scratch folder holds before each run: not the defaults, nothing to repair
// (HARD, wait 30, music and sound on, a game saved at stage 3, both games cleared on NORMAL).
const std::vector<uint8_t> KNOWN_SETTINGS = [] {
  std::vector<uint8_t> bytes;
  for (int v : {1, 30, 0, 0, 0, 1, 1, 1, 3, 0, 12, 12, 1, 0, 0, 3, 1, 1, 2, 3, 4}) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(0);
  }
  return bytes;
}();

std::vector<Row> Table() {
  std::vector<Row> rows;
  auto all = [&](const char* file, Outcome whole, Outcome noise, Run run) {
    for (Damage d : {MISSING, EMPTY, TRUNCATED}) rows.push_back({file, d, whole, run});
    rows.push_back({file, NOISE, noise, run});
  };
  // Maps: a map that is not all there stops the game; a whole map of any cells plays.
  all("bg.map", STOPS, PLAYS, LOGO);
  all("st1.map", STOPS, PLAYS, Stage("--headless --start-stage 1 --frames 60"));
  all("st2.map", STOPS, PLAYS, Stage("--headless --start-stage 2 --frames 60"));
  all("st3.map", STOPS, PLAYS, Stage("--headless --start-stage 3 --frames 60"));
  all("st4.map", STOPS, PLAYS, Stage("--headless --start-stage 4 --frames 60"));
  all("stx.map", STOPS, PLAYS, Stage("--headless --start-stage 7 --frames 60"));
  // Pictures of each size class: every one must be whole and exactly its size.
  all("gfx/TOKU_7.png", STOPS, STOPS, LOGO);  // 24 x 12
  all("gfx/EN_3.png", STOPS, STOPS, LOGO);    // 128 x 128
  all("gfx/HAI_0.png", STOPS, STOPS, LOGO);   // 640 x 320, the largest
  // A tune and a sound: the game plays on without them; one cut short plays what it has.
  for (auto [file, run] : {std::pair{"b02.mid", Run{"--start-stage 1 --frames 20", true}},
                           std::pair{"s06.wav", LOGO_WITH_SOUND}}) {
    for (Damage d : {MISSING, EMPTY, NOISE}) rows.push_back({file, d, PLAYS_SILENT, run});
    rows.push_back({file, TRUNCATED, PLAYS, run});
  }
  // The settings: what is there is read, what is not starts from the defaults.
  all("data.dat", PLAYS, PLAYS, LOGO);
  // The story: a file that cannot be read as the story, in whole or in part, stops the game.
  all("story.txt", STOPS, STOPS, LOGO);
  return rows;
}

// The real host on an invisible display. Nobody is there to close a message box: it closes
// itself. The desktop's libraries keep one-time allocations to the end, which a leak checker
// (in the sanitizer build) would count against the game.
constexpr const char* REAL_HOST =
    "SDL_VIDEODRIVER=offscreen ORVANTE_DIALOG_TIMEOUT_MS=200 ASAN_OPTIONS=detect_leaks=0";

struct Result {
  int status = -1;
  std::string err;
};

Result RunGame(const std::string& data, const std::string& env, const std::string& options,
               const std::string& errFile) {
  const std::string command = env + " " ORVANTE_BINARY " --data " + data + " --seed 1 " + options +
                              " >/dev/null 2>" + errFile;
  const int raw = std::system(command.c_str());
  Result r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  std::vector<uint8_t> bytes;
  ReadWholeFile(errFile, bytes);
  r.err.assign(bytes.begin(), bytes.end());
  return r;
}

// A scratch data folder of links to the generated data, with KNOWN_SETTINGS as data.dat.
void LinkData(const ScratchFolder& folder) {
  const fs::path real = ORVANTE_DATA_DIR;
  fs::create_directory(folder.file("gfx"));
  for (const auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "gfx" && e.path().filename() != "data.dat")
      fs::create_symlink(e.path(), folder.file(e.path().filename().string()));
  for (const auto& e : fs::directory_iterator(real / "gfx"))
    fs::create_symlink(e.path(), folder.file("gfx/" + e.path().filename().string()));
  folder.write("data.dat", KNOWN_SETTINGS);
}

void DamageFile(const ScratchFolder& folder, const std::string& file, Damage damage, uint32_t seed) {
  std::vector<uint8_t> whole = folder.read(file);
  fs::remove(folder.file(file));  // the link, never the generated file behind it
  std::vector<uint8_t> bytes;
  if (damage == TRUNCATED) bytes.assign(whole.begin(), whole.begin() + whole.size() / 2);
  if (damage == NOISE) {
    std::mt19937 random(seed);
    bytes.resize(whole.empty() ? 42 : whole.size());
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  }
  if (damage != MISSING) folder.write(file, bytes);
}

// What data.dat must hold after a row: the settings file rows keep every byte they had (a file
// cut short or missing is filled up from the defaults); every other row leaves KNOWN_SETTINGS.
void ExpectSettingsKept(const Row& row, const std::vector<uint8_t>& before,
                        const std::vector<uint8_t>& after, const std::string& what) {
  if (std::string(row.file) != "data.dat") {
    EXPECT_EQ(after, KNOWN_SETTINGS) << what << ": data.dat changed";
    return;
  }
  ASSERT_EQ(after.size(), std::max<size_t>(before.size(), 42)) << what;
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()))
      << what << ": bytes read from data.dat were written back changed";
}

// The rows run side by side, a game process to a core; their outcomes are checked in order after.
TEST(DataFailureTest, EachDataFileMissingEmptyCutOrNoisy) {
  const std::vector<Row> rows = Table();
  struct Prepared {
    std::unique_ptr<ScratchFolder> folder;
    std::vector<uint8_t> before;
    Result result;
  };
  std::vector<Prepared> runs(rows.size());
  uint32_t seed = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // A file the table names but the generator no longer writes is a table out of date.
    ASSERT_TRUE(fs::exists(fs::path(ORVANTE_DATA_DIR) / row.file) || std::string(row.file) == "data.dat")
        << row.file << " is not in the generated data";
    runs[i].folder = std::make_unique<ScratchFolder>();
    LinkData(*runs[i].folder);
    DamageFile(*runs[i].folder, row.file, row.damage, seed++);
    runs[i].before = runs[i].folder->read("data.dat");
  }
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < rows.size();) {
      const Row& row = rows[i];
      const ScratchFolder& folder = *runs[i].folder;
      const std::string env = row.run.realHost ? std::string(REAL_HOST) + " SDL_AUDIODRIVER=dummy" : "";
      runs[i].result = RunGame(folder.path(), env, row.run.options, folder.file("stderr.txt"));
    }
  };
  std::vector<std::thread> workers;
  for (unsigned n = std::max(2u, std::thread::hardware_concurrency()); n > 0; --n) workers.emplace_back(worker);
  for (std::thread& w : workers) w.join();

  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const ScratchFolder& folder = *runs[i].folder;
    const Result& r = runs[i].result;
    const std::string what = std::string(row.file) + " " + DAMAGE_NAMES[row.damage];
    std::printf("%-22s %-10s exit %d  %s\n", row.file, DAMAGE_NAMES[row.damage], r.status,
                OUTCOME_NAMES[row.outcome]);
    const std::string path = folder.file(row.file);
    switch (row.outcome) {
      case STOPS:
        EXPECT_EQ(r.status, 1) << what << "\n" << r.err;
        EXPECT_NE(r.err.find(path), std::string::npos) << what << ": the message does not name " << path
                                                       << "\n" << r.err;
        break;
      case PLAYS_SILENT:
        EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
        EXPECT_NE(r.err.find(path), std::string::npos) << what << ": nothing said about " << path
                                                       << "\n" << r.err;
        break;
      case PLAYS:
        EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
        break;
    }
    ExpectSettingsKept(row, runs[i].before, folder.read("data.dat"), what);
  }
}

TEST(DataFailureTest, NoAudioDeviceOrNoSoundfontPlaysSilently) {
  const struct {
    const char* env;
    const char* says;
  } cases[] = {
      {"SDL_AUDIODRIVER=none-such", "no sound"},
      {"SDL_AUDIODRIVER=dummy ORVANTE_SOUNDFONT=/nonexistent/none.sf2", "no General MIDI soundfont"},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    LinkData(folder);
    const Result r = RunGame(folder.path(), std::string(REAL_HOST) + " " + c.env,
                             "--start-stage 1 --frames 40", folder.file("stderr.txt"));
    std::printf("%-40s exit %d\n", c.env, r.status);
    EXPECT_EQ(r.status, 0) << c.env << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.env << "\n" << r.err;
    EXPECT_EQ(folder.read("data.dat"), KNOWN_SETTINGS) << c.env;
  }
}

// A full disk: the recording is refused at its first line (a run that cannot be replayed is not
// started); the frame log and the stats file are said to be cut short and the game plays on.
TEST(DataFailureTest, AFullDiskIsSaidNotPassedOver) {
  const struct {
    const char* option;
    int status;
    const char* says;
  } cases[] = {
      {"--record /dev/full", 2, "the recording /dev/full could not be written on"},
      {"--frame-log /dev/full", 0, "the frame log /dev/full could not be written on"},
      {"--stats /dev/full", 0, "the stats file /dev/full could not be written whole"},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    LinkData(folder);
    const Result r = RunGame(folder.path(), "", std::string("--headless --start-stage 1 --frames 40 ") + c.option,
                             folder.file("stderr.txt"));
    EXPECT_EQ(r.status, c.status) << c.option << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.option << "\n" << r.err;
  }
}

}  // namespace

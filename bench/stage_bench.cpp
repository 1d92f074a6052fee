// One stage frame with a full field: both tile layers scrolling, every slot table full.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "host/host.h"
#include "platform/platform.h"
#include "pilots/autopilot.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace {

std::unique_ptr<Host> BenchHost;

// Stage 4 (back and front layers both scroll) with 31 enemies, 37 enemy shots, 49 player
// shots and 60 blasts on the field. Returns the pixels the frame's raster work moves.
long FillField();

long SetUpFullField() {
  if (!BenchHost) {
    BenchHost = CreateHeadlessHost(false);
    TheHost = BenchHost.get();
    DataFolder = ORVANTE_DATA_DIR;
    std::string error;
    if (!LoadSheets(DataFolder, error)) std::abort();
    SizeWorkingSurfaces();
    LoadBackMap(DataPath("bg.map"));
    Settings[2] = Settings[3] = 1;  // no music, no sound
  }
  StageNumber = 4;
  StageSection = 1;
  GameMode = MODE_STAGE;
  StartStage();
  TestSwitches[0] = -1;  // invincible: the ship stays in play whatever touches it
  LayerSpeedY[0] = 1;  // both layers move in both directions: refills happen
  LayerSpeedY[1] = 1;
  return FillField();
}

// Every slot table full. Returns the pixels the frame's raster work moves.
long FillField() {
  long pixels = 0;
  for (int i = 0; i <= 30; ++i) {
    EnemySlot& e = Enemies[i];
    e = EnemySlot{};
    e.kind = 100;
    e.active = 1;
    e.picture = 1 + i % 56;
    e.width = e.height = 32;
    e.x = 20 + 14 * i;
    e.y = 60 + 11 * i;
    pixels += 2 * 32 * 32;
  }
  for (int i = 0; i <= 36; ++i) {
    EnemyShot& s = EnemyShots[i];
    s = EnemyShot{};
    s.active = 1;
    s.picture = 2;
    s.width = s.height = 10;
    s.x = 12 * i;
    s.y = 400 - 9 * i;
    pixels += 2 * 10 * 10;
  }
  for (int i = 0; i <= 48; ++i) {
    PlayerShot& s = PlayerShots[i];
    s = PlayerShot{};
    s.active = 1;
    s.picture = 1;
    s.width = 32;
    s.height = 8;
    s.x = 9 * i;
    s.y = 30 + 8 * i;
    pixels += 2 * 32 * 8;
  }
  for (int i = 0; i <= 59; ++i) {
    Blast& b = Blasts[i];
    b = Blast{};
    b.active = 1;
    b.type = 2;
    b.picture = 4;
    b.width = b.height = 48;
    b.x = 7 * i;
    b.y = 8 * i;
    pixels += 2 * 48 * 48;
  }
  // Clears of DISPLAY and MSCREEN, back layer, front pair, hit map, ship, present.
  pixels += 480 * 480 * 7 + 2 * 48 * 32;
  return pixels;
}

// Stage frames over a full field, timed until the bench has its figure.
void RunFullFieldFrames(benchmark::State& state) {
  for (auto _ : state) {
    // The field is filled anew before every frame: enemies fire, shots fly off, blasts end.
    state.PauseTiming();
    // Thousands of frames would run the stage to its end: it starts again now and then.
    if (StageTimer > 3000) SetUpFullField();
    FillField();
    state.ResumeTiming();
    UpdateStageFrame();
    if (GameMode != MODE_STAGE) {
      state.SkipWithError(("left stage play for mode " + std::to_string(GameMode)).c_str());
      break;
    }
  }
}

void BM_StageFrameFullField(benchmark::State& state) {
  const long pixels = SetUpFullField();
  RunFullFieldFrames(state);
  state.counters["bytes_per_frame"] = static_cast<double>(pixels * 4);
}
BENCHMARK(BM_StageFrameFullField)->Unit(benchmark::kMillisecond);

// The frame the look-ahead pilot simulates: the same full field, the picture left undrawn (the
// layers, the terrain hit map and the stars still are).
void BM_StageFrameNoPicture(benchmark::State& state) {
  SetUpFullField();
  PictureWanted = false;
  RunFullFieldFrames(state);
  PictureWanted = true;
}
BENCHMARK(BM_StageFrameNoPicture)->Unit(benchmark::kMicrosecond);

// Stage 2 as the game plays it (the test pilot flying, invincible), the picture left undrawn:
// the mean of 2000 frames.
void BM_StageTwoFramesNoPicture(benchmark::State& state) {
  SetUpFullField();
  ExtraButtonSource = AutopilotButtons;
  PictureWanted = false;
  for (auto _ : state) {
    state.PauseTiming();
    StageNumber = 2;
    StageSection = 0;
    StartStage();
    TestSwitches[0] = -1;
    state.ResumeTiming();
    for (int i = 0; i < 2000 && GameMode == MODE_STAGE; ++i) UpdateStageFrame();
  }
  PictureWanted = true;
  ExtraButtonSource = nullptr;
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_StageTwoFramesNoPicture)->Unit(benchmark::kMillisecond);

// The same number of bytes moved by memcpy in one go, the floor of the frame's raster work.
void BM_MemcpyOfAFramesBytes(benchmark::State& state) {
  const long bytes = SetUpFullField() * 4;
  std::vector<char> a(static_cast<size_t>(bytes)), b(static_cast<size_t>(bytes));
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MemcpyOfAFramesBytes)->Unit(benchmark::kMillisecond);

// The bytes a snapshot holds: the plain values, the texts and every picture's pixels.
double SnapshotBytes(const GameState& saved) {
  size_t bytes = saved.bytes.size();
  for (const std::string& t : saved.texts) bytes += t.size();
  for (const Surface& p : saved.pictures) bytes += (p.pixels.size() + p.picture.size()) * sizeof(Colour);
  return static_cast<double>(bytes);
}

// What the look-ahead pilot does with a snapshot: it flies some frames with the picture undrawn,
// then saves, or restores the state it saved before. Both are timed after `frames` frames of
// play (1: the next decision; 48: the pilot's horizon, over which the layers scroll past tiles).
// The "copied" counter is the bytes of pictures a call copied, on average.
void FlyUndrawn(int frames) {
  for (int i = 0; i < frames && GameMode == MODE_STAGE; ++i) UpdateStageFrame();
}

void BM_SaveGameState(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  SetUpFullField();
  ExtraButtonSource = AutopilotButtons;
  PictureWanted = false;
  GameState saved;
  SaveGameState(saved);
  double copied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (StageTimer > 3000) SetUpFullField();
    FlyUndrawn(frames);
    std::vector<uint64_t> before;
    for (const Surface& p : saved.pictures) before.push_back(p.edition);
    state.ResumeTiming();
    SaveGameState(saved);
    benchmark::ClobberMemory();
    state.PauseTiming();
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i] != saved.pictures[i].edition) copied += saved.pictures[i].pixels.size() * sizeof(Colour);
    state.ResumeTiming();
  }
  PictureWanted = true;
  ExtraButtonSource = nullptr;
  state.counters["bytes"] = SnapshotBytes(saved);
  state.counters["copied"] = copied / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveGameState)->Arg(1)->Arg(48)->Unit(benchmark::kMicrosecond);

void BM_RestoreGameState(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  SetUpFullField();
  ExtraButtonSource = AutopilotButtons;
  PictureWanted = false;
  GameState saved;
  SaveGameState(saved);
  double copied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FlyUndrawn(frames);
    std::vector<uint64_t> before;
    for (const Surface* p : {&MSCREEN, &DISPLAY, &MASTER[0], &MASTER[1], &MASTER[2], &MASTER[3], &HATBG,
                             &DEMODIS, &MESWI})
      before.push_back(p->edition);
    state.ResumeTiming();
    RestoreGameState(saved);
    benchmark::ClobberMemory();
    state.PauseTiming();
    size_t i = 0;
    for (const Surface* p : {&MSCREEN, &DISPLAY, &MASTER[0], &MASTER[1], &MASTER[2], &MASTER[3], &HATBG,
                             &DEMODIS, &MESWI})
      if (before[i++] != p->edition) copied += p->pixels.size() * sizeof(Colour);
    state.ResumeTiming();
  }
  PictureWanted = true;
  ExtraButtonSource = nullptr;
  state.counters["copied"] = copied / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RestoreGameState)->Arg(1)->Arg(48)->Unit(benchmark::kMicrosecond);

// The most a restore copies: a state saved with its picture drawn, put back after another stage
// has been set up (every picture differs).
void BM_RestoreFromAnotherStage(benchmark::State& state) {
  SetUpFullField();
  UpdateStageFrame();
  GameState saved;
  SaveGameState(saved);
  for (auto _ : state) {
    state.PauseTiming();
    StageNumber = 2;
    StartStage();
    UpdateStageFrame();
    state.ResumeTiming();
    RestoreGameState(saved);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = SnapshotBytes(saved);
}
BENCHMARK(BM_RestoreFromAnotherStage)->Unit(benchmark::kMicrosecond);

}  // namespace

// One stage frame with a full field: both tile layers scrolling, every slot table full.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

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

// Saving the whole game state in the middle of a full field (after the first save, no allocation).
void BM_SaveGameState(benchmark::State& state) {
  SetUpFullField();
  GameState saved;
  SaveGameState(saved);
  for (auto _ : state) {
    SaveGameState(saved);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(saved.bytes.size() + saved.pictures.size() * 544 * 544 * 4);
}
BENCHMARK(BM_SaveGameState)->Unit(benchmark::kMillisecond);

void BM_RestoreGameState(benchmark::State& state) {
  SetUpFullField();
  GameState saved;
  SaveGameState(saved);
  for (auto _ : state) {
    RestoreGameState(saved);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestoreGameState)->Unit(benchmark::kMillisecond);

}  // namespace

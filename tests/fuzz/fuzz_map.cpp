// The map files: any bytes as a stage map and as the back map, through the loaders the game uses,
// then a stage set up on them (its first screen painted) and a few frames flown and scrolled.
// Input: one byte choosing the stage, the checkpoint and whether the file is cut short, then the
// map cells (repeated to fill the 65536 cells of a whole map).
#include <vector>

#include "frontend/frontend.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "pilots/autopilot.h"
#include "player/player.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace {

// Every stage that reads a map, and the staff-roll run.
constexpr Integer STAGES[8] = {1, 2, 3, 4, 5, 6, 7, 13};
const char* const MAP_FILES[] = {"bg.map", "st1.map", "st2.map", "st3.map", "st4.map", "stx.map"};
constexpr int FRAMES = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  if (size < 1) return 0;
  const uint8_t head = data[0];
  std::vector<uint8_t> map(data + 1, data + size);
  // Now and then a file cut short, which the game must refuse; otherwise a whole map.
  if ((head & 0x80) == 0) {
    const size_t n = map.size();
    map.resize(65536);
    for (size_t i = n; n > 0 && i < map.size(); ++i) map[i] = map[i - n];
  }
  for (const char* file : MAP_FILES) FuzzWriteDataFile(file, map.data(), map.size());

  ResetGameState();
  ExtraButtonSource = AutopilotButtons;
  SettingsForOneRun = true;
  RunUntilExit([&] {
    InitGame();
    ReadBackMap();
    NewGameValues();
    ClearSharedCounters();
    StageNumber = STAGES[head & 7];
    StageSection = static_cast<Integer>((head >> 3) % 5);
    StartStage();
    for (int f = 0; f < FRAMES; ++f) AdvanceFrame();
  });
  return 0;
}

// The replay reader: any bytes as a recording, parsed, then played into the title for a few
// frames, so its key, menu and close messages reach the handlers with whatever codes it holds.
#include <string>

#include "frontend/frontend.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/replay.h"
#include "shell/shell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  uint64_t seed = 0;
  std::string error;
  if (!Replay::StartPlaybackOf(std::string(reinterpret_cast<const char*>(data), size), "input", seed,
                               error))
    return 0;
  ResetGameState();
  SettingsForOneRun = true;
  RunUntilExit([&] {
    InitGame();
    SeedRandom(seed);
    GameMode = MODE_TITLE;
    for (int f = 0; f < 10; ++f) {
      AdvanceFrame();
      ProcessMessages();
    }
  });
  Replay::StopPlayback();
  return 0;
}

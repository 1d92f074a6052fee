// The settings file: any bytes as data.dat, read by InitGame, then the display mode and the
// title's and the option screen's set-up and first frames, which show what the file holds, and the
// save at exit.
#include "frontend/frontend.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/shell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  FuzzWriteDataFile("data.dat", data, size);
  ResetGameState();
  SettingsForOneRun = false;
  RunUntilExit([&] {
    InitGame();
    SetDisplayMode(Settings[6]);
    for (Integer mode : {MODE_TITLE, MODE_OPTIONS}) {
      GameMode = mode;
      ScreenCounters[0] = 0;
      for (int f = 0; f < 3; ++f) AdvanceFrame();
    }
    SaveSettings();
  });
  return 0;
}

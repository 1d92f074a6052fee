// The preferences file: any bytes as prefs.ini, read and repaired by LoadPrefs, the SETTINGS
// screen's set-up and first frames (which show the keys and values read), then a change and the
// save; what was saved must read back as the same values.
#include <cstdio>
#include <cstdlib>

#include "frontend/frontend.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/words.h"

namespace {

struct Values {
  Long keys[8];
  Integer music, effects;
  bool fill;
  int language;
  bool operator==(const Values&) const = default;
};

Values Now() {
  Values v{};
  for (int i = 0; i < 8; ++i) v.keys[i] = KeyCodes[i];
  v.music = MusicVolume;
  v.effects = EffectVolume;
  v.fill = FillScreen;
  v.language = Language;
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  FuzzWriteDataFile("prefs.ini", data, size);
  ResetGameState();
  SettingsForOneRun = false;
  RunUntilExit([&] {
    LoadPrefs();
    GameMode = MODE_SETTINGS;
    ScreenCounters[0] = 0;
    for (int f = 0; f < 3; ++f) AdvanceFrame();
    MusicVolume = static_cast<Integer>(MusicVolume == 0 ? 1 : MusicVolume - 1);
    SavePrefs();
    const Values saved = Now();
    LoadPrefs();
    if (!(Now() == saved)) {
      std::fprintf(stderr, "prefs.ini did not read back as it was saved\n");
      std::abort();
    }
  });
  return 0;
}

// The story: any bytes as the story file, read as the game reads story.txt at start; and the same
// bytes typed as a script into the message window, with the confirm button pressed now and then,
// so every markup code meets whatever digits, pages and ends the input holds. Only the input's
// first part is typed: presentation effects (G codes) take many frames each, and a long input
// would hold one run for seconds.
#include <string>

#include "fuzz_support.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "story/message_metrics.h"
#include "story/story.h"
#include "story/story_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  const std::string text(reinterpret_cast<const char*>(data), size);
  StoryFile story;
  std::string error;
  if (ParseStoryFile(text, "story.txt", story, error)) StoryPagesFit(story, "story.txt", error);

  ResetGameState();
  Settings[2] = Settings[3] = 1;  // no music, no sound: nothing to open
  KeyCodes[0] = 90;               // Z confirms
  ScriptText[1] = text.substr(0, 400);
  RunUntilExit([&] {
    // One character or code a call; a script of n characters ends within n calls and its pages.
    const int calls = static_cast<int>(2 * ScriptText[1].size() + 64);
    for (int i = 0; i < calls && SceneVars[SCENE_STEP] == 0; ++i) {
      SetKeyHeld(KeyCodes[0], i % 5 == 0);
      RunMessage(MESWI);
    }
  });
  ReleaseAllKeys();
  return 0;
}

// Story: the opening attract sequence, the event scenes between stages and the departure scene.
#pragma once

#include "types.h"

// The story screens' elements of SceneVars.
enum StorySceneSlot : int {
  SCENE_STEP = 0,          // step of the story and demo screens
  SCENE_OPENING_HOLD = 1,  // frames the opening has held its last picture
};
// The message window's and the scenes' elements of ScriptVars.
enum StoryScriptSlot : int {
  SCRIPT_WINDOW_STATE = 0,  // the message window's state
  SCRIPT_NEXT_CHAR = 3,     // position of the next character to type (from 1)
  SCRIPT_TYPED_LENGTH = 4,  // length of the script when typing began
  SCRIPT_PROMPT_BLINK = 9,  // blink counter of the page prompt
  SCRIPT_EPISODE = 9,       // the episode number while its title card shows
};

// Frees the enemy, shot and blast slots 0..30 and clears the script variables.
void ClearSceneSlots();
// The opening: a craft crosses the stars, a large one shrinks away over the Earth, the
// prologue rises into place; then the title.
void RunOpening();
// The event scene before stage `scene` + 1 (scene 6 leads to the staff roll, 7 after the extra
// stage); resumed 1 for a loaded game.
void RunEventScene(int scene, int resumed);
// The scene after the staff-roll run.
void RunDepartureScene(int difficulty);

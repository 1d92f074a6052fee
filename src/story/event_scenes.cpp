// The event scenes between stages and the departure scene after the staff roll. The dialogue
// itself comes with the story; until then a scene takes the path of a skipped scene, which
// chooses the next mode exactly as a watched one does.
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/story.h"

void ClearSceneSlots() {
  for (int s = 0; s <= 30; ++s) Enemies[s].active = EnemyShots[s].active = Blasts[s].active = 0;
  for (Integer& v : ScriptVars) v = 0;
}

void RunEventScene(int scene, int resumed) {
  (void)resumed;
  // The end of a scene: the next stage's banner, the staff-roll run after scene 6, the title
  // after scene 7, or back to the event select.
  SceneVars[SCENE_STEP] = 0;
  GameMode = MODE_STAGE_START;
  ScriptVars[SCRIPT_EPISODE] = 0;
  ClearSceneSlots();
  if (TestSwitches[4] == 0) {
    if (scene == 6) {
      GameMode = MODE_STAGE;
      StageNumber = 13;
      StageSection = 1;
      StartStage();
    } else if (scene == 7) {
      GameMode = MODE_TITLE;
    }
  } else if (TestSwitches[4] == -1) {
    GameMode = MODE_EVENT_SELECT;
  }
  ScreenCounters[0] = 0;
}

void RunDepartureScene(int difficulty) {
  (void)difficulty;
  SceneVars[SCENE_STEP] = 0;
  GameMode = MODE_TITLE;
  ClearSceneSlots();
  if (TestSwitches[4] == -1) GameMode = MODE_EVENT_SELECT;
  ScreenCounters[0] = 0;
}

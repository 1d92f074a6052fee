// The event scenes between stages: a title card for each episode, conversations typed into the
// message window over scene pictures and portraits, the pause button to skip the rest; then the
// next stage's banner, the staff-roll run, the title or the event select.
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "story/scene_layout.h"
#include "story/story.h"
#include "field_slots.h"

namespace {

constexpr int CONFIRM = BUTTON_SHOT, PAUSE = BUTTON_PAUSE;
constexpr int FADE_OUT = 949, FINISH = 950;

void ShowTitleCard(int episode) {
  ClearSurface(DISPLAY);
  ScriptVars[SCRIPT_EPISODE] = static_cast<Integer>(episode);
  const std::string number = episode == 6 ? "FINAL" : "EPISODE " + NumberText(episode);
  const std::string& title = EpisodeTitles[episode];
  const int x = TITLE_CARD_X[episode];
  DrawText(DISPLAY, number, 30, 6, x + 3, 183, 1);
  DrawText(DISPLAY, number, 30, 14, x, 180, 1);
  DrawText(DISPLAY, title, 30, 9, x + 3, 223, 1);
  DrawText(DISPLAY, title, 30, 15, x, 220, 1);
  PresentEffect(EFFECT_WEAVE_IN);
}

// The end of a scene: the next stage's banner, the staff-roll run after scene 6, the title after
// scene 7, or back to the event select. A scene skipped with the pause button never typed its
// closing codes, so the window is hidden here.
void FinishScene(int scene) {
  SceneVars[SCENE_STEP] = 0;
  GameMode = MODE_STAGE_START;
  ScriptVars[SCRIPT_EPISODE] = 0;
  ClearSceneSlots();
  MESWI.visible = false;
  if (TestSwitches[SWITCH_SCENE_SELECTED] == 0) {
    if (scene == 6) {
      GameMode = MODE_STAGE;
      StageNumber = STAGE_STAFF_ROLL;
      StageSection = 1;
      StartStage();
    } else if (scene == 7) {
      GameMode = MODE_TITLE;
    }
  } else if (TestSwitches[SWITCH_SCENE_SELECTED] == -1) {
    GameMode = MODE_EVENT_SELECT;
  }
  ScreenCounters[0] = 0;
}

}  // namespace

void ClearSceneSlots() {
  for (int s = 0; s <= LAST_ENEMY_SLOT; ++s) Enemies[s].active = EnemyShots[s].active = Blasts[s].active = 0;
  for (Integer& v : ScriptVars) v = 0;
}

void RunEventScene(int scene, int resumed) {
  if (scene < 0 || scene > 7) {  // no such scene: leave as a skipped one does
    FinishScene(scene);
    return;
  }
  const SceneLayout& layout = SCENE_LAYOUTS[scene];
  double& step = SceneVars[SCENE_STEP];
  const int now = static_cast<int>(step);
  if (now == 0) {
    if (scene <= 5 && TestSwitches[SWITCH_SCENE_SELECTED] == 0 && Settings[SETTING_SCENES_SKIPPED] == 1) {
      step = FINISH;  // event scenes are switched off
    } else {
      step = 1;
      ClearSceneSlots();
      for (Surface* s : {&MSCREEN, &DISPLAY, &MASTER[1], &MESWI}) ClearSurface(*s);
    }
  } else if (now == 1) {
    SetSpeakerNames(scene, 1, 2);
    step = layout.first;
  } else if (now == layout.first) {
    SetSpeakerNames(scene, 3, 10);
    // A loaded game resumes at the episode's title card, past the last stage's epilogue.
    step = resumed == 1 && scene >= 1 && scene <= 5 ? layout.TitleStep() : layout.first + 1;
  } else if (layout.episode != 0 && now == layout.TitleStep()) {
    ShowTitleCard(layout.episode);
    step = now + 1;
  } else if (layout.episode != 0 && now == layout.TitleStep() + 1) {
    PollInput();
    if (ButtonPressed(CONFIRM)) {
      ButtonPrev[CONFIRM] = 1;
      PresentEffect(EFFECT_FADE_TO_BLACK);
      step = now + 1;
    }
    ButtonPrev[CONFIRM] = ButtonNow[CONFIRM];
  } else if (layout.IsMessageStep(now)) {
    BuildStepScript(scene, now, Difficulty);
    RunMessage(MESWI);
  } else if (now == layout.LastStep()) {
    step = FADE_OUT;
  } else if (now == FADE_OUT) {
    PresentEffect(EFFECT_FADE_TO_BLACK);
    step = FINISH;
  } else if (now == FINISH) {
    FinishScene(scene);
    return;
  }
  // The pause button skips the rest of the scene.
  if (step >= 1 && step <= 948) {
    PollInput();
    if (ButtonNow[PAUSE] == 1) {
      ButtonNow[PAUSE] = 0;
      step = FADE_OUT;
    }
  }
}

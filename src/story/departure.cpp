// The departure scene after the staff-roll run: the craft shrinks into the distance over the
// back map, a closing narration follows, and on EXPERT and HARD a last conversation.
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "story/craft.h"
#include "story/scene_layout.h"
#include "story/story.h"

namespace {

// The craft's width on its first frame of flight. ShrinkCraft plays its sound only while the width
// still equals this, and the width only falls, so the sound plays once.
constexpr double CRAFT_START_WIDTH = 576;

// Seventeen rows and columns of 32-pixel tiles (544 pixels each way) cover the 480-pixel screen
// from layer 0's map position.
void PaintBackTilesOnDisplay() {
  for (int row = 0; row <= 16; ++row)
    for (int column = 0; column <= 16; ++column)
      CopyTile(DISPLAY, 32 * column, 32 * row, HAI[0], BackMap(LayerMapColumn[0] + column, LayerMapRow[0] + row));
}

// One frame of the craft flying away: it shrinks about the middle of the screen.
void ShrinkCraft(double& step) {
  if (CraftWidth() == CRAFT_START_WIDTH) PlaySoundEffect(6);
  CraftWidth() -= 9;
  CraftHeight() -= 3;
  const int w = static_cast<int>(CraftWidth()), h = static_cast<int>(CraftHeight());
  // Centres the craft on (240, 240): at width 567 after the first frame, x is 240 - 283 = -43.
  CraftX() = 240 - w / 2;
  CraftY() = 240 - h / 2;
  // DISPLAY keeps the back tiles painted at step 10, so copying it afresh wipes out the larger
  // craft drawn on the frame before.
  ClearSurface(MSCREEN);
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  if (w > 0) {
    const int x = static_cast<int>(CraftX()), y = static_cast<int>(CraftY()), sy = 32 * CraftFrame();
    // The mask is ANDed in, then the picture is XORed over it; the 96x32 source cell is the row
    // picked by the frame.
    StretchBlt(MSCREEN, x, y, w, h, TOKUM[29], 0, sy, 96, 32, SRCAND);
    StretchBlt(MSCREEN, x, y, w, h, TOKU[29], 0, sy, 96, 32, SRCINVERT);
  }
  CraftFrame() = static_cast<Integer>(CraftFrame() == 0 ? 1 : 0);
  // The width reaches 0 after 64 frames but falls below -200 only on the 87th (576 - 9 * 87 =
  // -207), so the bare back map holds for a while before the fade.
  if (CraftWidth() < -200) step = 20;
}

}  // namespace

// Steps without a case, such as 21 and 31 to 33, go to the message window when IsMessageStep
// accepts them; the window's wait moves the step on by one after each confirm.
void RunDepartureScene(int difficulty) {
  double& step = SceneVars[SCENE_STEP];
  const int now = static_cast<int>(step);
  switch (now) {
    case 0:
      for (Integer& v : ScriptVars) v = 0;
      for (int i = 0; i <= 10; ++i) SceneVars[i] = 0;
      for (int i = 0; i <= 2; ++i) {
        ClearSurface(MASTER[i]);
        ScreenCounters[i] = 0;
      }
      ClearSurface(MSCREEN);
      ClearSurface(DISPLAY);
      SetSpeakerNames(DEPARTURE_SCENE, 1, 10);  // the narration has its speaker too
      step = 10;
      break;
    case 10:
      CraftX() = 60;
      CraftY() = 190;
      CraftWidth() = CRAFT_START_WIDTH;
      CraftHeight() = 192;
      CraftFrame() = 0;
      LayerMapColumn[0] = 180;
      LayerMapRow[0] = 0;
      PaintBackTilesOnDisplay();
      step = 11;
      break;
    case 11: ShrinkCraft(step); break;
    case 20:
      PresentEffect(EFFECT_FADE_TO_BLACK);
      PlayMusic(0);
      ClearCraft();
      step = 21;
      break;
    case 22: step = difficulty == 2 ? 490 : 30; break;  // NORMAL ends with the narration
    case 30:
      SetSpeakerNames(DEPARTURE_SCENE, 1, 2);
      PresentEffect(EFFECT_SLOW_FADE_TO_BLACK);
      step = 31;
      break;
    case 34: step = 490; break;
    case 490:
      ClearSurface(MESWI);
      PresentEffect(EFFECT_SLOW_FADE_TO_BLACK);
      step = 500;
      break;
    case 500:
      step = 0;
      GameMode = MODE_TITLE;
      ClearSceneSlots();
      MESWI.visible = false;
      if (TestSwitches[SWITCH_SCENE_SELECTED] == -1) GameMode = MODE_EVENT_SELECT;
      ScreenCounters[0] = 0;
      break;
    default:
      if (IsMessageStep(DEPARTURE_SCENE, now)) {
        BuildStepScript(DEPARTURE_SCENE, now, difficulty);
        RunMessage(MESWI);
      }
      break;
  }
}

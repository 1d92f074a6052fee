// The opening sequence: a small craft crosses the star field, a large picture of it shrinks and
// rises over the Earth, the prologue scrolls into place and holds; any press ends it.
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "story/craft.h"
#include "story/story.h"

namespace {

void ToggleCraftFrame() {
  if (FrameCounter % 2 == 0) CraftFrame() = static_cast<Integer>(CraftFrame() == 0 ? 1 : 0);
}

void StretchCraft(Surface& target, int x, int y, int w, int h) {
  const int sx = 32 * CraftFrame();
  StretchBlt(target, x, y, w, h, ENM[56], sx, 0, 32, 32, SRCPAINT);
  StretchBlt(target, x, y, w, h, EN[56], sx, 0, 32, 32, SRCAND);
}

}  // namespace

void RunOpening() {
  double& step = SceneVars[SCENE_STEP];
  switch (static_cast<int>(step)) {
    case 0:
      ClearSceneSlots();
      for (Surface* s : {&MSCREEN, &DISPLAY, &MASTER[0], &MASTER[1], &MASTER[2]}) ClearSurface(*s);
      step = 1;
      SetupStage(14, 0);
      break;
    case 1:
      PlaceStars();
      LayerSpeedX[3] = 18;  // the stars stream left
      LayerSpeedX[2] = 20;
      CraftX() = -400;
      CraftY() = 0;
      CraftFrame() = 0;
      step = 2;
      break;
    case 2:
      ClearSurface(MSCREEN);
      DrawStarfield(MSCREEN);
      StretchCraft(MSCREEN, nearest(CraftX()), 218, 64, 64);
      ToggleCraftFrame();
      CraftX() += 6;
      if (CraftX() > 480) step = 3;
      break;
    case 3:
      ClearSurface(DISPLAY);
      CraftX() = 60;
      CraftY() = 440;
      CraftWidth() = 192;
      CraftHeight() = 192;
      CraftFrame() = 0;
      PlaySoundEffect(6);
      step = 5;
      break;
    case 5: {
      ClearSurface(MSCREEN);
      ComposeBackdrop(14);
      CraftWidth() -= 2;
      CraftHeight() -= 2;
      CraftX() = 240 - static_cast<int>(CraftWidth()) / 2;
      CraftY() -= 2;
      ToggleCraftFrame();
      if (CraftWidth() > 0)
        StretchCraft(DISPLAY, nearest(CraftX()), nearest(CraftY()), nearest(CraftWidth()), nearest(CraftHeight()));
      BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
      if (!(CraftWidth() > -50)) {
        step = 10;
        PlayMusic(14);
      }
      break;
    }
    case 10:
    case 11:
      ClearSurface(MSCREEN);
      ComposeBackdrop(14);
      BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
      if (step == 10) {
        LayerMapRow[1] = static_cast<Integer>(LayerMapRow[1] - 1);
        if (LayerMapRow[1] < 30) {
          LayerMapRow[1] = 30;
          SceneVars[SCENE_OPENING_HOLD] = 0;
          step = 11;
        }
      } else {
        SceneVars[SCENE_OPENING_HOLD] += 1;
        if (SceneVars[SCENE_OPENING_HOLD] > 300) step = 949;
      }
      break;
    case 949:
      PresentEffect(0);
      step = 950;
      break;
    case 950:
      step = 0;
      GameMode = MODE_TITLE;
      SceneVars[SCENE_OPENING_HOLD] = 0;
      ScreenCounters[0] = 0;
      ClearCraft();
      ClearSceneSlots();
      break;
    default: break;
  }
  if (step >= 1 && step <= 948) {
    PollInput();
    if (ButtonPressed(10)) {
      ButtonPrev[10] = 1;
      step = 949;
    }
    ButtonPrev[10] = ButtonNow[10];
  }
}

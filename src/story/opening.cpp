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

// The opening's steps, in the scene counter (a double, as the shared counters are).
constexpr int OPENING_CLEAR = 0;        // the screens cleared, the prologue's stage set up
constexpr int OPENING_PLACE_CRAFT = 1;  // stars scattered, the small craft placed off the left edge
constexpr int OPENING_CROSSING = 2;     // the small craft crosses the star field
constexpr int OPENING_PLACE_LARGE = 3;  // the large picture placed low, with its sound
constexpr int OPENING_SHRINKING = 5;    // it shrinks and rises over the Earth
constexpr int OPENING_SCROLLING = 10;   // the prologue scrolls up into place
constexpr int OPENING_HOLDING = 11;     // the prologue holds for 300 frames
constexpr int OPENING_FADING = 949;     // the fade to black (any press jumps here)
constexpr int OPENING_TO_TITLE = 950;

void ClearOpening(double& step) {
  ClearSceneSlots();
  for (Surface* s : {&MSCREEN, &DISPLAY, &MASTER[0], &MASTER[1], &MASTER[2]}) ClearSurface(*s);
  step = OPENING_PLACE_CRAFT;
  SetupStage(STAGE_PROLOGUE, 0);
}

void PlaceSmallCraft(double& step) {
  PlaceStars();
  LayerSpeedX[3] = 18;  // the stars stream left
  LayerSpeedX[2] = 20;
  CraftX() = -400;
  CraftY() = 0;
  CraftFrame() = 0;
  step = OPENING_CROSSING;
}

void CrossStarField(double& step) {
  ClearSurface(MSCREEN);
  DrawStarfield(MSCREEN);
  StretchCraft(MSCREEN, nearest(CraftX()), 218, 64, 64);
  ToggleCraftFrame();
  CraftX() += 6;
  if (CraftX() > 480) step = OPENING_PLACE_LARGE;
}

void PlaceLargeCraft(double& step) {
  ClearSurface(DISPLAY);
  CraftX() = 60;
  CraftY() = 440;
  CraftWidth() = 192;
  CraftHeight() = 192;
  CraftFrame() = 0;
  PlaySoundEffect(6);
  step = OPENING_SHRINKING;
}

void ShrinkOverTheEarth(double& step) {
  ClearSurface(MSCREEN);
  ComposeBackdrop(STAGE_PROLOGUE);
  CraftWidth() -= 2;
  CraftHeight() -= 2;
  CraftX() = 240 - static_cast<int>(CraftWidth()) / 2;
  CraftY() -= 2;
  ToggleCraftFrame();
  if (CraftWidth() > 0)
    StretchCraft(DISPLAY, nearest(CraftX()), nearest(CraftY()), nearest(CraftWidth()), nearest(CraftHeight()));
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  if (!(CraftWidth() > -50)) {
    step = OPENING_SCROLLING;
    PlayMusic(14);
  }
}

void ShowPrologue(double& step) {
  ClearSurface(MSCREEN);
  ComposeBackdrop(STAGE_PROLOGUE);
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  if (step == OPENING_SCROLLING) {
    LayerMapRow[1] = static_cast<Integer>(LayerMapRow[1] - 1);
    if (LayerMapRow[1] < 30) {
      LayerMapRow[1] = 30;
      SceneVars[SCENE_OPENING_HOLD] = 0;
      step = OPENING_HOLDING;
    }
  } else {
    SceneVars[SCENE_OPENING_HOLD] += 1;
    if (SceneVars[SCENE_OPENING_HOLD] > 300) step = OPENING_FADING;
  }
}

void GoToTitle(double& step) {
  step = OPENING_CLEAR;
  GameMode = MODE_TITLE;
  SceneVars[SCENE_OPENING_HOLD] = 0;
  ScreenCounters[0] = 0;
  ClearCraft();
  ClearSceneSlots();
}

}  // namespace

void RunOpening() {
  double& step = SceneVars[SCENE_STEP];
  switch (static_cast<int>(step)) {
    case OPENING_CLEAR: ClearOpening(step); break;
    case OPENING_PLACE_CRAFT: PlaceSmallCraft(step); break;
    case OPENING_CROSSING: CrossStarField(step); break;
    case OPENING_PLACE_LARGE: PlaceLargeCraft(step); break;
    case OPENING_SHRINKING: ShrinkOverTheEarth(step); break;
    case OPENING_SCROLLING:
    case OPENING_HOLDING: ShowPrologue(step); break;
    case OPENING_FADING:
      PresentEffect(EFFECT_FADE_TO_BLACK);
      step = OPENING_TO_TITLE;
      break;
    case OPENING_TO_TITLE: GoToTitle(step); break;
    default: break;
  }
  // Any press of SHOT before the fade skips to it.
  if (step >= OPENING_PLACE_CRAFT && step < OPENING_FADING) {
    PollInput();
    if (ButtonPressed(BUTTON_SHOT)) {
      ButtonPrev[BUTTON_SHOT] = 1;
      step = OPENING_FADING;
    }
    ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
  }
}

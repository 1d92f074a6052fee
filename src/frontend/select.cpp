// The hidden select screens: the stage select (F11 held on START) starts any of stages 1..6, the
// event select (test mode) plays any event scene.
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"

// Runs as steps in ScreenCounters[0]. Step 0 paints the list into DISPLAY. Step 10 (stages) or 20
// (events) moves the cursor over that picture, copied into MSCREEN each frame. Steps 50, 51 and 52
// fade out and leave on the next call. An argument above 1 chooses the event list.
void RunSelect(int argument) {
  Integer& step = ScreenCounters[0];
  if (step == 0) {
    PlayMusic(0);
    ClearSurface(DISPLAY);
    ClearSurface(MSCREEN);
    const bool events = argument > 1;
    const char* heading = events ? "EVENT SELECT" : "STAGE SELECT";
    const int rows = events ? 8 : 6;
    if (events) TestSwitches[SWITCH_SCENE_SELECTED] = 0;
    DrawText(DISPLAY, heading, 50, 8, 56, 106, 1);
    DrawText(DISPLAY, heading, 50, 7, 53, 103, 1);
    DrawText(DISPLAY, heading, 50, 15, 50, 100, 1);
    for (int b = 0; b < rows; ++b) {
      const std::string row = events ? "EVENT" + NumberText(b) : "STAGE" + NumberText(b + 1);
      DrawText(DISPLAY, row, 30, 8, 172, 202 + 35 * b, 1);
      DrawText(DISPLAY, row, 30, 15, 170, 200 + 35 * b, 1);
    }
    PresentEffect(EFFECT_WEAVE_IN);
    step = events ? 20 : 10;
    MenuCursor = 0;
    ChosenStage = 1;
    return;
  }
  if (step == 10 || step == 20) {
    ClearSurface(MSCREEN);
    PollInput();
    // The cursor stops at the ends: 0..5 for the six stages, 0..7 for the eight events.
    const int d = MenuCursorMove(step == 10 ? 5 : 7);
    if (d != 0) PlaySoundEffect(14);
    MenuCursor = static_cast<Integer>(MenuCursor + d);
    BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
    DrawCursorShip(120, 200 + 35 * MenuCursor);
    if (ButtonPressed(BUTTON_SHOT)) {
      ButtonPrev[BUTTON_SHOT] = 1;
      PlaySoundEffect(15);
      // Clears this frame's SHOT, so the copy at the end of the step also leaves
      // ButtonPrev[BUTTON_SHOT] at 0.
      ButtonNow[BUTTON_SHOT] = 0;
      if (step == 10) {
        ChosenStage = static_cast<Integer>(MenuCursor + 1);
        step = 50;
      } else {
        // Event row b sets StageNumber b + 1. The last row, b = 7, gives 8, which step 52 sends to
        // MODE_SCENE instead of MODE_EVENT.
        StageNumber = static_cast<Integer>(MenuCursor + 1);
        TestSwitches[SWITCH_SCENE_SELECTED] = -1;
        step = 52;
      }
    }
    if (ButtonPressed(BUTTON_GUARDER)) {
      ButtonPrev[BUTTON_GUARDER] = 1;
      step = 51;
    }
    ButtonPrev[BUTTON_UP] = ButtonNow[BUTTON_UP];
    ButtonPrev[BUTTON_DOWN] = ButtonNow[BUTTON_DOWN];
    ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
    ButtonPrev[BUTTON_GUARDER] = ButtonNow[BUTTON_GUARDER];
    return;
  }
  // Every step other than 0, 10 and 20 fades out first. A step outside 50..52 only resets to 0.
  PresentEffect(EFFECT_FADE_TO_BLACK);
  if (step == 50) {
    ClearSurface(MSCREEN);
    step = 0;
    StageNumber = ChosenStage;
    StageSection = 0;
    GameMode = MODE_STAGE_START;
  } else if (step == 51) {
    step = 0;
    GameMode = MODE_TITLE;
  } else if (step == 52) {
    ClearSurface(MSCREEN);
    step = 0;
    GameMode = StageNumber == 8 ? MODE_SCENE : MODE_EVENT;
  } else {
    step = 0;
  }
}

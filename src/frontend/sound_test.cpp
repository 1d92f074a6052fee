// The sound test: the fourteen tunes under "MUSIC MODE"; SHOT plays one, GUARDER goes back.
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"

namespace {

struct TuneRow {
  const char* title;
  Integer music;
};
// Rows are in display order, and music holds the number PlayMusic gets, so row 0 plays 14 and the
// last row plays 1.
constexpr TuneRow TUNE_LIST[14] = {
    {"01 OPENNING", 14}, {"02 STAGE 1", 2},   {"03 STAGE 2", 3},  {"04 STAGE 3", 4},
    {"05 STAGE 4", 5},   {"06 STAGE 5", 6},   {"07 STAGE 6", 7},  {"08 DEMO 1", 13},
    {"09 DEMO 2", 15},   {"10 BOSS 1", 8},    {"11 BOSS 2", 9},   {"12 LAST BOSS", 10},
    {"13 ENDING", 11},   {"14 NEW MISSION", 1},
};

}  // namespace

void RunSoundTest(int argument) {
  (void)argument;  // the dispatcher always passes 1
  Integer& step = ScreenCounters[0];
  if (step == 0) {
    PlayMusic(0);
    ClearSurface(DISPLAY);
    // The numbers are copied into SceneVars. SHOT plays from that copy, rounded with nearest, not
    // from TUNE_LIST.
    for (int i = 0; i < 14; ++i) SceneVars[SCENE_SOUND_TEST_TUNE + i] = TUNE_LIST[i].music;
    DrawText(DISPLAY, "MUSIC MODE", 50, 2, 83, 13, 1);
    DrawText(DISPLAY, "MUSIC MODE", 50, 10, 80, 10, 1);
    for (int i = 0; i < 14; ++i) {
      DrawText(DISPLAY, TUNE_LIST[i].title, 25, 9, 162, 82 + 28 * i, 1);
      DrawText(DISPLAY, TUNE_LIST[i].title, 25, 15, 160, 80 + 28 * i, 1);
    }
    PresentEffect(EFFECT_WEAVE_IN);
    step = 10;
    MenuCursor = 0;
    return;
  }
  if (step == 10) {
    ClearSurface(MSCREEN);
    PollInput();
    // Keeps the cursor within rows 0..13. The ship is drawn two pixels above its row's text.
    const int d = MenuCursorMove(13);
    if (d != 0) PlaySoundEffect(14);
    MenuCursor = static_cast<Integer>(MenuCursor + d);
    BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
    DrawCursorShip(110, 78 + 28 * MenuCursor);
    // A tune keeps playing after GUARDER until the next screen's setup; the title's setup calls
    // PlayMusic(0).
    if (ButtonPressed(BUTTON_SHOT)) {
      ButtonPrev[BUTTON_SHOT] = 1;
      PlayMusic(static_cast<Integer>(nearest(SceneVars[SCENE_SOUND_TEST_TUNE + MenuCursor])));
    }
    if (ButtonPressed(BUTTON_GUARDER)) {
      ButtonPrev[BUTTON_GUARDER] = 1;
      step = 50;
    }
    ButtonPrev[BUTTON_UP] = ButtonNow[BUTTON_UP];
    ButtonPrev[BUTTON_DOWN] = ButtonNow[BUTTON_DOWN];
    ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
    ButtonPrev[BUTTON_GUARDER] = ButtonNow[BUTTON_GUARDER];
    return;
  }
  if (step == 50) {
    // Zeroing every SceneVars entry also wipes the tune copy, which step 0 writes again on the
    // next visit.
    for (double& v : SceneVars) v = 0.0;
    PresentEffect(EFFECT_FADE_TO_BLACK);
    step = 0;
    GameMode = MODE_TITLE;
  }
}

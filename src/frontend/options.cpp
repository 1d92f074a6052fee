// The option screen: difficulty, starting ships, frame wait, music, sound, event scenes and the
// joystick buttons, changed at once with left and right; EXIT goes back to the title, GUARDER
// opens the SETTINGS screen.
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {

struct OptionRow {
  const char* label;
  int low, high;  // the accepted range
  int step;       // change for one press of right (left is the opposite)
};

// Row 0 is EXIT. LEVEL runs backwards: right goes towards EXPERT (0).
constexpr OptionRow ROWS[11] = {
    {"EXIT", 0, 0, 0},    {"LEVEL", 0, 2, -1},  {"LEFT", 2, 4, 1},   {"SPEED", 0, 80, 5},
    {"MUSIC", 0, 1, 1},   {"SOUND", 0, 1, 1},   {"EVENT", 0, 1, 1},  {"SHOT", 1, 12, 1},
    {"GUARDER", 1, 12, 1}, {"G-SHOOT", 1, 12, 1}, {"PAUSE", 1, 12, 1},
};

Integer& RowValue(int row) {
  switch (row) {
    case 1: return Difficulty;
    case 2: return Settings[SETTING_SHIPS];
    case 3: return FrameWait;
    case 4: return Settings[SETTING_MUSIC_OFF];
    case 5: return Settings[SETTING_SOUND_OFF];
    case 6: return Settings[SETTING_SCENES_SKIPPED];
    default: return Settings[SETTING_JOY_BUTTONS + (row - 7)];  // 7..10: the joystick buttons
  }
}

std::string ValueText(int row) {
  const Integer v = RowValue(row);
  switch (row) {
    case 1: {
      static const char* const LEVELS[3] = {"EXPERT", "HARD", "NORMAL"};
      return (v >= 0 && v <= 2) ? LEVELS[v] : NumberText(v);
    }
    case 2:
    case 3: return NumberText(v);
    case 4:
    case 5:
    case 6: return v == 0 ? "ON" : (v == 1 ? "OFF" : NumberText(v));
    default: return "BUTTON " + NumberText(v);
  }
}

void PaintOptionLayer(int target) {
  const bool mask = target == 2;
  Surface& s = MASTER[target];
  auto colour = [mask](int c) { return mask ? 0 : c; };
  DrawText(s, "OPTION", 70, colour(9), 135, 45, 1);
  DrawText(s, "OPTION", 70, colour(15), 130, 40, 1);
  for (int i = 0; i <= 10; ++i) {
    const int label = i == 0 ? 12 : (i <= 6 ? 14 : 11);
    const int shadow = i == 0 ? 4 : (i <= 6 ? 6 : 2);
    DrawText(s, MenuItems[i], 25, colour(shadow), 152, 118 + 35 * i, 1);
    DrawText(s, MenuItems[i], 25, colour(label), 150, 116 + 35 * i, 1);
  }
}

void SetUpOptions() {
  PlayMusic(0);
  StageNumber = 0;
  ClearSharedCounters();
  for (int i = 0; i <= 2; ++i) ClearSurface(MASTER[i]);
  for (int i = 0; i <= 10; ++i) MenuItems[i] = ROWS[i].label;
  SetupStage(STAGE_MENU_BACKDROP, 0);
  PaintOptionLayer(1);
  PaintOptionLayer(2);
  ScreenCounters[0] = 1;
  MenuCursor = 0;
}

}  // namespace

void RunOptions() {
  if (ScreenCounters[0] == 0) {
    SetUpOptions();
    return;
  }
  BeginMenuFrame();
  const int rowStep = MenuCursorMove(10);
  const int valueStep = MenuValueStep();
  if (rowStep != 0) PlaySoundEffect(14);
  MenuCursor = static_cast<Integer>(MenuCursor + rowStep);
  ButtonPrev[BUTTON_UP] = ButtonNow[BUTTON_UP];
  ButtonPrev[BUTTON_DOWN] = ButtonNow[BUTTON_DOWN];

  // The values as they stood before this frame's change.
  for (int row = 1; row <= 10; ++row) {
    const int x = row <= 6 ? 270 : 260;
    const int y = row <= 6 ? 120 + 35 * (row - 1) : 330 + 35 * (row - 7);
    DrawText(DISPLAY, ValueText(row), 25, 9, x + 2, y, 1);
    DrawText(DISPLAY, ValueText(row), 25, 15, x, y, 1);
  }
  // The bottom line names the way to the SETTINGS screen, with the key the GUARDER button has.
  const std::string way = KeyName(KeyCodes[KEY_SLOT_GUARDER]) + ": SETTINGS";
  DrawText(DISPLAY, way, 15, 2, 352, 462, 1);
  DrawText(DISPLAY, way, 15, 11, 350, 461, 1);
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  DrawCursorShip(70, 80 + 35 * MenuCursor);

  if (MenuCursor >= 1 && MenuCursor <= 10 && valueStep != 0) {
    // Every change is tested against the range: a value already outside it stays as it is.
    const OptionRow& r = ROWS[MenuCursor];
    Integer& v = RowValue(MenuCursor);
    const int next = v + valueStep * r.step;
    if (next >= r.low && next <= r.high) {
      PlaySoundEffect(14);
      v = static_cast<Integer>(next);
    }
  }
  if (ButtonPressed(BUTTON_SHOT) && MenuCursor == 0) {
    ButtonPrev[BUTTON_SHOT] = 1;
    UpdateJoystickButtons();
    PlaySoundEffect(15);
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[0] = 0;
    GameMode = MODE_TITLE;
  }
  if (ButtonPressed(SETTINGS_BUTTON) && GameMode == MODE_OPTIONS) {
    ButtonPrev[SETTINGS_BUTTON] = 1;
    UpdateJoystickButtons();
    PlaySoundEffect(15);
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[0] = 0;
    GameMode = MODE_SETTINGS;
  }
  ButtonPrev[BUTTON_LEFT] = ButtonNow[BUTTON_LEFT];
  ButtonPrev[BUTTON_RIGHT] = ButtonNow[BUTTON_RIGHT];
  ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
  ButtonPrev[SETTINGS_BUTTON] = ButtonNow[SETTINGS_BUTTON];
}

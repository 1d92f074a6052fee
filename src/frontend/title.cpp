// The title menu: the hub from which a game, the options, the sound test and the select screens
// start, with the saved game, the clear marks, the special mode's key combination and the
// attract sequence of an idle title.
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"

// Draws the cursor ship into MSCREEN in two passes, PLM by OR and then PL by AND. Menus call it
// after copying DISPLAY into MSCREEN, so the ship lands over the finished picture.
void DrawCursorShip(int x, int y) {
  BitBlt(MSCREEN, x, y, 48, 32, PLM, 0, 0, SRCPAINT);
  BitBlt(MSCREEN, x, y, 48, 32, PL, 0, 0, SRCAND);
}

// Opens each frame of the title, option and settings menus: both surfaces cleared, the backdrop
// composed, the status line drawn, and then input polled.
void BeginMenuFrame() {
  ClearSurface(MSCREEN);
  ClearSurface(DISPLAY);
  ComposeBackdrop(12);
  DrawStatus();
  PollInput();
}

// Returns -1 for a new left press, +1 for right and 0 for neither; right wins when both are new. A
// taken button is set in ButtonPrev so it counts once.
int MenuValueStep() {
  int step = 0;
  if (ButtonPressed(BUTTON_LEFT)) {
    ButtonPrev[BUTTON_LEFT] = 1;
    step = -1;
  }
  if (ButtonPressed(BUTTON_RIGHT)) {
    ButtonPrev[BUTTON_RIGHT] = 1;
    step = 1;
  }
  return step;
}

// Returns 0 when the step would leave 0..last, so the cursor does not wrap. With MenuCursor 5 and
// last 5, down gives 5 + 1 > 5 and so 0.
int MenuCursorMove(int last) {
  int d = 0;
  if (ButtonPressed(BUTTON_DOWN)) {
    ButtonPrev[BUTTON_DOWN] = 1;
    d = 1;
  }
  if (ButtonPressed(BUTTON_UP)) {  // up wins when both are new
    ButtonPrev[BUTTON_UP] = 1;
    d = -1;
  }
  return (MenuCursor + d < 0 || MenuCursor + d > last) ? 0 : d;
}

bool SavedGameValid() { return Settings[SETTING_SAVED_STAGE] >= 1 && Settings[SETTING_SAVED_STAGE] <= 6; }

// A code marks difficulties as follows: 13 counts for 0 and 1, 14 for 1 and 2, 15 for 0 and 2, and
// 20 for all three. 10, 11 and 12 count for 0, 1 and 2 alone. A difficulty outside 0..2 gives
// false.
bool ClearRecordIncludes(Integer code, int difficulty) {
  switch (difficulty) {
    case 0: return code == 10 || code == 13 || code == 15 || code == 20;
    case 1: return code == 11 || code == 13 || code == 14 || code == 20;
    case 2: return code == 12 || code == 14 || code == 15 || code == 20;
    default: return false;
  }
}

void NewGameValues() {
  ExtendCount = 0;
  Score = 0;
  Lives = Settings[SETTING_SHIPS];
  SetGuarderWeapon(1);
  SetShipWeapon(0);
  StageNumber = 1;
  StageSection = 0;
  GuarderFrame[0] = GuarderFrame[1] = 4;
  ScreenCounters[3] = 0;
}

namespace {

// The menu's static picture, once into MASTER(1) in its colours and once into MASTER(2) in
// black with the mask sheets: a black-key pair the backdrop lays over the stars.
void PaintTitleLayer(int target) {
  const bool mask = target == 2;
  Surface& s = MASTER[target];
  auto colour = [mask](int c) { return mask ? 0 : c; };
  BitBlt(s, 70, 70, 400, 160, mask ? MOJIM[11] : MOJI[11], 0, 0, SRCCOPY);
  // Paints rows 0 through the last row SetUpTitle stores, so that value must be set before the
  // layers are painted.
  for (int i = 0; i <= SceneVars[SCENE_TITLE_LAST_ROW]; ++i) {
    DrawText(s, MenuItems[i], 25, colour(9), 222, 262 + 35 * i, 1);
    DrawText(s, MenuItems[i], 25, colour(15), 220, 260 + 35 * i, 1);
  }
  if (SavedGameValid()) {
    if (Settings[SETTING_SAVED_DIFFICULTY] >= 0 && Settings[SETTING_SAVED_DIFFICULTY] <= 2)
      BitBlt(s, 410, 298, 70, 20, mask ? MOJIM[3] : MOJI[3], 0, 20 * Settings[SETTING_SAVED_DIFFICULTY], SRCCOPY);
    const std::string stage = "STAGE" + NumberText(Settings[SETTING_SAVED_STAGE]);
    DrawText(s, stage, 20, colour(6), 312, 300, 1);
    DrawText(s, stage, 20, colour(14), 310, 298, 1);
  }
  // The way to the score table, on the bottom line under the rows.
  DrawText(s, "GUARDER: RECORDS", 14, colour(8), 172, 476, 1);
  // Clear marks sit beside START (row 0, Settings[10]) and EXTRA (row 2, Settings[11]). Each
  // difficulty c that the code includes gets a 32-pixel mark at x 320 + 32 × c, cut from the sheet
  // at x 32 × c.
  for (int row : {0, 2}) {
    const Integer record = Settings[row == 0 ? 10 : 11];
    for (int c = 0; c <= 2; ++c)
      if (ClearRecordIncludes(record, c))
        BitBlt(s, 320 + 32 * c, 255 + 35 * row, 32, 32, mask ? TOKUM[33] : TOKU[33], 32 * c, 0, SRCCOPY);
  }
}

void SetUpTitle() {
  PlayMusic(0);
  StageNumber = 0;
  PlayerState = SHIP_FLYING;
  SpecialMode = 0;
  ClearSharedCounters();
  for (int i = 0; i <= 2; ++i) ClearSurface(MASTER[i]);
  MESWI.visible = false;
  DemoPlay = 0;
  static const char* const LABELS[7] = {"START", "LOAD", "EXTRA", "MUSIC", "OPTION", "END", "EVENT SELECT"};
  for (int i = 0; i < 7; ++i) MenuItems[i] = LABELS[i];
  // A row that cannot be chosen reads "------". A saved stage outside 1..6 is no saved game.
  const bool disabled[4] = {false, !SavedGameValid(), Settings[SETTING_GAME_CLEARED] < 10, Settings[SETTING_EXTRA_CLEARED] < 10};
  for (int i = 1; i <= 3; ++i) {
    if (!disabled[i]) continue;
    MenuItems[i] = "------";
    SceneVars[SCENE_TITLE_ROW_OFF + i] = 1.0;
  }
  ClearSurface(MSCREEN);
  ClearSurface(DISPLAY);
  MenuBar.enabled[MENU_OOMENU] = MenuBar.enabled[MENU_OP1] = MenuBar.enabled[MENU_WAITSET] = true;
  MenuBar.enabledMusic = MenuBar.enabledSound = true;
  MenuBar.enabled[MENU_RSET] = false;
  // Row 6, EVENT SELECT, exists only in test mode. This value is both the cursor's last row and
  // the last row painted.
  SceneVars[SCENE_TITLE_LAST_ROW] = TestSwitches[SWITCH_TEST_MODE] == -1 ? 6 : 5;
  SetupStage(STAGE_MENU_BACKDROP, 0);
  PaintTitleLayer(1);
  PaintTitleLayer(2);
  ScreenCounters[0] = 1;
  MenuCursor = 0;
  ScreenCounters[1] = 0;
}

// Unlike NewGameValues, it leaves StageNumber and StageSection as they stand, always gives two
// ships, and starts the stage itself.
void StartDemoPlay() {
  ExtendCount = 0;
  Score = 0;
  Lives = 2;
  DemoPlay = TRUE_VALUE;
  SetGuarderWeapon(1);
  SetShipWeapon(0);
  PlayerDirX = PlayerDirY = 0;
  for (int i = 0; i <= 1; ++i) {
    GuarderSwing[i] = 0;
    GuarderOffsetX[i] = 0;
    GuarderOffsetY[i] = 30;  // the guarders' rest position
    GuarderFrame[i] = 4;
  }
  ScreenCounters[3] = 0;
  StartStage();
}

void Confirm() {
  ButtonPrev[BUTTON_SHOT] = 1;
  PlaySoundEffect(15);
  PresentEffect(EFFECT_FADE_TO_BLACK);
  ScreenCounters[0] = 0;
  // Outside test mode the menu bar's option items are switched off for the game; the reset item is
  // switched on in either case.
  if (TestSwitches[SWITCH_TEST_MODE] == 0)
    MenuBar.enabled[MENU_OP1] = MenuBar.enabled[MENU_WAITSET] = MenuBar.enabled[MENU_OOMENU] = false;
  MenuBar.enabled[MENU_RSET] = true;
  ClearSharedCounters();
  switch (MenuCursor) {
    case 0:
    case 1:
    case 2:
      NewGameValues();
      GameMode = MODE_EVENT;
      // START, LOAD and EXTRA share the new-game values and MODE_EVENT. START goes to the stage
      // select when that command is pending. LOAD restores the saved difficulty and stage, and
      // EXTRA starts stage 7 directly.
      if (MenuCursor == 0 && PendingCommand == CMD_STAGE_SELECT) {
        GameMode = MODE_STAGE_SELECT;
        PendingCommand = 0;
      } else if (MenuCursor == 1) {
        Settings[SETTING_DIFFICULTY] = Settings[SETTING_SAVED_DIFFICULTY];
        StageNumber = Settings[SETTING_SAVED_STAGE];
        Difficulty = Settings[SETTING_DIFFICULTY];
        SyncMenuChecks();
        GameMode = MODE_EVENT_LOADED;
        SpecialMode = 0;
      } else if (MenuCursor == 2) {
        StageNumber = 7;
        GameMode = MODE_STAGE_START;
      }
      break;
    case 3: GameMode = MODE_SOUND_TEST; break;
    case 4: GameMode = MODE_OPTIONS; break;
    case 5: ExitGame(0); break;
    case 6: GameMode = MODE_EVENT_SELECT; break;
    default: break;
  }
}

}  // namespace

void RunTitle() {
  if (ScreenCounters[0] == 0) {
    SetUpTitle();
    return;
  }
  BeginMenuFrame();

  const int d = MenuCursorMove(static_cast<int>(SceneVars[SCENE_TITLE_LAST_ROW]));
  // Only a cursor move restarts the idle count; a SHOT or another button does not.
  if (d != 0) {
    PlaySoundEffect(14);
    ScreenCounters[1] = 0;
  }
  MenuCursor = static_cast<Integer>(MenuCursor + d);

  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  DrawCursorShip(130, 220 + 35 * MenuCursor);

  // The combination takes effect only with both games cleared and special mode still off;
  // otherwise the pending command is left as it is.
  if (PendingCommand == CMD_SPECIAL && PendingCommandArg == 15 && Settings[SETTING_GAME_CLEARED] != 0 &&
      Settings[SETTING_EXTRA_CLEARED] != 0 && SpecialMode == 0) {
    PlaySoundEffect(15);
    SpecialMode = 1;
    PendingCommand = PendingCommandArg = 0;
  }

  // A row flagged in SetUpTitle ignores SHOT. The records button is checked only when SHOT did not
  // confirm.
  const bool selectable = MenuCursor >= 0 && MenuCursor <= 6 && SceneVars[SCENE_TITLE_ROW_OFF + MenuCursor] == 0.0;
  if (ButtonPressed(BUTTON_SHOT) && selectable) Confirm();
  else if (ButtonPressed(RECORDS_BUTTON)) {
    PlaySoundEffect(15);
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[0] = 0;
    GameMode = MODE_RECORDS;
  }
  ButtonPrev[RECORDS_BUTTON] = ButtonNow[RECORDS_BUTTON];
  ButtonPrev[BUTTON_DOWN] = ButtonNow[BUTTON_DOWN];
  ButtonPrev[BUTTON_UP] = ButtonNow[BUTTON_UP];
  ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];

  // Ten idle seconds: the attract sequence, demo play of stages 1, 2, 3, then the opening.
  if (++ScreenCounters[1] > 300) {
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[1] = 0;
    // While DemoButtons[2] is 0, the timeout plays the opening and sets it to 1; once it is set,
    // demo play starts instead.
    if (DemoButtons[2] != 0) {
      StartDemoPlay();
    } else {
      GameMode = MODE_OPENING;
      DemoButtons[2] = 1;
    }
  }
}

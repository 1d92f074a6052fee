// Front-end screens: the start-up logo, the title and the menu screens, the status line.
#pragma once

#include <string>

#include "platform/platform.h"
#include "types.h"

// The front end's elements of SceneVars and ScriptVars.
enum FrontendSceneSlot : int {
  SCENE_TITLE_ROW_OFF = 0,    // 0..6: 1 when the title's row cannot be chosen
  SCENE_SOUND_TEST_TUNE = 0,  // 0..13: the tune each row of the sound test plays
  SCENE_TITLE_LAST_ROW = 9,   // the title's last selectable row
};
enum FrontendScriptSlot : int {
  SCRIPT_LOGO_HOLD = 1,  // frames the logo has held still
};

extern Integer SpecialMode;  // 1 = special mode on
extern Integer GaugeWidth;   // width of the status gauge bar
extern Integer MenuCursor;
extern std::string MenuItems[11];  // the rows of the running menu screen
extern Integer LogoShipX, LogoX;   // x of the ship and of the maker's logo on the start-up logo
extern Integer ChosenStage;        // the select screen's choice, from the confirming frame to the start

// The status line on DISPLAY: score, lives, gauge and difficulty as the mode allows.
void DrawStatus();
// A whole number in at least `digits` digits with leading zeros, a minus sign before them.
std::string FormatDigits(long value, int digits);

// The start-up logo: the ship flies across and the maker's logo slides in.
void RunLogo();
void RunTitle();
void RunOptions();
// The SETTINGS screen: the keys of the buttons, the volumes, the window and the language.
void RunSettings();
// The note at the foot of the SETTINGS screen (a refused key, a swap), and frames it stays.
extern std::string SettingsNote;
// The option screen's way to the SETTINGS screen: the GUARDER button, named on its bottom line.
constexpr LogicalButton SETTINGS_BUTTON = BUTTON_GUARDER;
// The name for the score table after a game that qualifies.
void RunNameEntry();
// The score table and its replays; the title's GUARDER button leads here.
void RunRecords();
constexpr LogicalButton RECORDS_BUTTON = BUTTON_GUARDER;
void RunStageStart();
void RunGameOver();
// argument 1: the dispatcher's only value.
void RunSoundTest(int argument);
// argument 1 the stage select, 5 the event select.
void RunSelect(int argument);

// A frame of the title or the options: the star backdrop with the menu layer, the status line,
// and this frame's buttons.
void BeginMenuFrame();
// The menu cursor's move this frame from the down and up presses (each marked seen): +1, -1, or
// 0 when there is none or it would leave rows 0..last.
int MenuCursorMove(int last);
// A value's step this frame from the left and right presses (each marked seen): -1, +1 or 0.
int MenuValueStep();
// The menu cursor: the ship drawn on MSCREEN.
void DrawCursorShip(int x, int y);
// The values of a new game (the title's START, LOAD and EXTRA).
void NewGameValues();
// A saved game exists: a stage 1..6 in settings slot 15.
bool SavedGameValid();
// Whether a clear record code includes difficulty 0 EXPERT, 1 HARD or 2 NORMAL.
bool ClearRecordIncludes(Integer code, int difficulty);

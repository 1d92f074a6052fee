// What every folder's rules read and write between screens: the mode the frame loop runs, the
// frame counters, and the program-wide shared counters. Includes nothing of the host, so game
// rules that need only these do not depend on the window or the system.
#pragma once

#include "types.h"

// --- game modes: the screen the frame loop runs ---
enum GameModeValue : Integer {
  MODE_STAGE = 0,          // stage play, UpdateStageFrame
  MODE_TITLE = 1,          // title menu, RunTitle
  MODE_STAGE_START = 2,    // stage start banner, RunStageStart
  MODE_GAME_OVER = 4,      // game over menu, RunGameOver
  MODE_OPENING = 5,        // opening sequence, RunOpening
  MODE_PAUSE = 6,          // pause (run by the loop itself)
  MODE_SCENE = 7,          // departure scene after a stage's run-out
  MODE_EVENT = 9,          // event scene before a stage
  MODE_EVENT_LOADED = 10,  // event scene of a loaded game
  MODE_LOGO = 11,          // start-up logo, RunLogo
  MODE_OPTIONS = 12,       // option screen
  MODE_STAGE_SELECT = 15,  // stage select (F11 held on START)
  MODE_SOUND_TEST = 16,    // sound test
  MODE_EVENT_SELECT = 25,  // event select (test mode)
  MODE_SETTINGS = 32,      // keys, volumes, window and language (from the option screen)
  MODE_NAME_ENTRY = 33,    // three letters for the score table after a game that qualifies
  MODE_RECORDS = 34,       // the score table and its replays (from the title)
};

// --- frame loop ---
extern Integer GameMode;          // the mode dispatched on; a change takes effect next frame
extern Integer FrameCounter;      // 0..255, +1 after every frame; drives blinking
extern Long FrameStartTime;       // clock reading at the top of the current frame, ms
extern Integer FrameWait;         // minimum frame time in ms (settings slot 1)
extern Long PendingCommand;       // shell command from the key handlers, 0 = none
extern Long PendingCommandArg;    // its argument: a weapon letter 1..8, or 15 (M)
extern Integer ScreenCounters[4]; // the running screen's step and counters

// --- shared counters: each element is named (SCENE_..., SCRIPT_...) in the header of the folder
// whose rules use it; a slot used for two things has two names ---
extern double SceneVars[21];
// The test switches (-1 on), by their places in the table.
enum TestSwitch : int {
  SWITCH_INVINCIBLE = 0,
  SWITCH_HIT_BOXES = 1,       // the hit boxes drawn
  SWITCH_ENEMY_TABLE = 2,     // the enemy table shown
  SWITCH_SCENE_SELECTED = 4,  // the scene runs from the event select
  SWITCH_RESPAWN_IN_PLACE = 5,
  SWITCH_TEST_MODE = 7,
};
extern Integer TestSwitches[10];
extern Integer ScriptVars[11];    // counters of the stage scripts and bosses
// Clears the script counters and the scene counters 0..10, as screens do when they hand over.
void ClearSharedCounters();

// Frames run since start (never wraps in practice); replays and screenshots count by it.
extern long FramesRun;

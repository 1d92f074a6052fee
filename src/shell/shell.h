// The game shell: modes, the frame loop and its timing, shell commands, start-up and exit, the
// display mode, and the program-wide shared counters.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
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
};

// --- shell commands left by the key handlers in PendingCommand ---
enum CommandValue : Long {
  CMD_TITLE = 2,            // F1: back to the title from stage play or pause
  CMD_QUIT = 3,             // Esc: orderly exit
  CMD_CURSOR = 4,           // Tab: toggle the mouse cursor
  CMD_SCREEN = 5,           // F2: window <-> full screen
  CMD_SPECIAL = 15,         // Y (with M as argument 15): the title's special mode
  CMD_SHIP_WEAPON = 20,     // E: ship weapon change in pause
  CMD_GUARDER_WEAPON = 21,  // N: guarder weapon change in pause
  CMD_STAGE_SELECT = 30,    // F11: stage select when START is confirmed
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
extern Integer TestSwitches[10];  // -1 on: 0 invincible, 1 hit boxes, 2 enemy table,
                                  // 4 scene from the event select, 5 in-place respawn, 7 test mode
extern Integer ScriptVars[11];    // counters of the stage scripts and bosses
// Clears the script counters and the scene counters 0..10, as screens do when they hand over.
void ClearSharedCounters();

// Frames run since start (never wraps in practice); replays and screenshots count by it.
extern long FramesRun;

// Runs one pass of the frame loop: the mode's screen, the frame counter, shell commands,
// window messages, and the wait for the rest of the frame.
void RunFrame();
// The game's part of a frame: the mode's screen, the frame counters and the shell commands, with
// no window and no wait. RunFrame runs it; the look-ahead pilot runs it alone.
void AdvanceFrame();
// Waits until the frame that began at FrameStartTime has lasted FrameWait ms (a frame that
// already took that long is not extended).
void WaitOutFrame();
// The endless loop; leaves only by ExitGame's exception.
[[noreturn]] void RunFrameLoop();
// Returns once more than ms milliseconds have passed, processing window messages meanwhile.
void WaitMs(Long ms);
// Runs every pending window message: key handlers, menu clicks, the music timer, close.
void ProcessMessages();
// Runs one window message: the key handlers, the music timer, a menu click, the close button.
void DispatchEvent(const HostEvent& e);
void ReturnToTitle();

// Orderly shutdown: music closed, settings saved, display restored; then the program ends by
// throwing GameExit, which the entry procedure catches.
struct GameExit {
  int status;
};
[[noreturn]] void ExitGame(int status = 0);

// --- start-up ---
// The data folder (d beside the executable, or --data).
extern std::string DataFolder;
// The data folder of an ordinary run: d beside the program (a build tree), else the installed
// data relative to the installed program.
std::string DefaultDataFolder();
std::string DataPath(const std::string& file);
// The main window's load handler.
void LoadMainWindow();
// Reads the story of the chosen language once the game runs (the SETTINGS screen): a translation
// that is missing or cannot be read gives way to English, with a line on stderr; false, with the
// reason, when not even that can be read.
bool LoadStoryOfLanguage(std::string& error);
// Reads bg.map, which must be there and whole, into the back map (part of LoadMainWindow).
void ReadBackMap();
// The entry procedure's start-up sequence up to the first frame (mode set to the logo).
void StartGame();

// --- the menu bar: what the host's menu widget shows; clicks come back as MENU messages ---
enum MenuTop : int {
  MENU_OP1,        // "難易度" difficulty
  MENU_WAITSET,    // "ウェイト" the wait dialog
  MENU_OOMENU,     // "オプション" options
  MENU_OPMUTE,     // "無敵" invincibility
  MENU_OPATARI,    // "当たり判定" hit boxes
  MENU_SCRENNOPI,  // "全画面" full screen
  MENU_RSET,       // "リセット" reset
  MENU_QUIT,       // "終了" quit
  MENU_TOP_COUNT
};
struct MenuBarState {
  bool visible[MENU_TOP_COUNT] = {};  // every top-level item starts hidden
  bool enabled[MENU_TOP_COUNT] = {true, true, true, true, true, true, true, true};
  bool enabledMusic = true, enabledSound = true;  // OPMENI1, OPMENU2 inside the options
  bool checkNALV[3] = {false, false, true};
  bool checkMUSWI[2] = {true, false};
  bool checkSOSWI[2] = {true, false};
  bool checkDESW[2] = {true, false};
  bool checkSERISW[2] = {false, true};
  bool operator==(const MenuBarState&) const = default;
};
extern MenuBarState MenuBar;

// Numbers of the menu items, as MENU messages carry them.
enum MenuItemCode : int {
  ITEM_NALV = 100,     // +0..2 difficulty EXPERT, HARD, NORMAL
  ITEM_MUSWI = 110,    // +0 music on, +1 off
  ITEM_SOSWI = 120,    // +0 sound effects on, +1 off
  ITEM_DESW = 130,     // +0 event scenes shown, +1 skipped
  ITEM_SERISW = 140,   // +0 guarders held while shooting, +1 not
  ITEM_OWEPN = 150,    // +1..8 guarder weapon
  ITEM_OWEPN2 = 160,   // +0..7 ship weapon
  ITEM_OPMUTE = 200,
  ITEM_OPATARI = 201,
  ITEM_SCRENNOPI = 202,
  ITEM_RSET = 203,
  ITEM_QUIT = 204,
  ITEM_WAITSET = 205,
  ITEM_SCALE = 206,  // "拡大": the next window scale that fits the desktop
};
// The menu handlers of the main window.
void HandleMenuClick(int item);
// The wait dialog: asks for a frame wait of 0..1000 ms.
void RunWaitDialog();
// The leading number of a text, 0 when it has none ("40abc" gives 40, "12.5" gives 12.5).
double LeadingNumber(const std::string& text);
// Puts the check marks where the settings say (values outside a menu check nothing).
void SyncMenuChecks();
// The menu bar as the host's widget shows it: every menu and item with its caption, code,
// visibility, enabling and check mark.
std::vector<MenuView> DescribeMenuBar();
// Hands the menu bar to the host when it differs from what the host shows (once a frame), or
// always when asked (the display mode sets the window's size from it).
void PublishMenuBar(bool evenIfUnchanged = false);
// What the host was last handed. It mirrors the window, not the game, so snapshots leave it be.
struct MenuBarShownState {
  const Host* host = nullptr;
  MenuBarState bar;
  int scale = -1;
  int largestScale = -1;
  int language = -1;
  bool operator==(const MenuBarShownState&) const = default;
};
extern MenuBarShownState MenuBarShown;

// --- window scale: 1x, 2x or 3x, remembered in settings slot 12 (0 there: not chosen yet) ---
// The scale the window shows; 0 while the host has no window to scale.
extern int WindowScale;
// The scale to show: the remembered one where it fits, else the largest that fits the desktop
// (on first start too).
int WindowScaleToUse(int remembered, int largestFit);
// One scale up (+1) or down (-1) among those that fit, remembered; false when there is none.
bool StepWindowScale(int step);
// The scale after `current` in the cycle 1, 2, 3, 1 ..., skipping those that do not fit.
int NextWindowScale(int current, int largestFit);

// --- display mode ---
// 0 full screen, 1 window; other values change nothing.
void SetDisplayMode(Integer screen);
void SetClientSize(int width, int height);
void SetCaption(const std::string& caption);
extern std::string WindowCaption;
// The platform's cursor display counter: TRUE raises it, FALSE lowers it; shown while >= 0.
void ShowCursor(bool show);
extern int CursorCounter;
// True while the game shows full screen (the client picture is then 640x480).
extern bool FullScreenShown;

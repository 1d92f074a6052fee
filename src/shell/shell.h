// The game shell: the frame loop and its timing, shell commands, start-up and exit, the menu
// bar's state and the display mode. Nothing here names the host: what does is in shell/window.h.
#pragma once

#include <string>
#include <vector>

#include "shell/counters.h"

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

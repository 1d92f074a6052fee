// The shell's program-wide state: the mode and frame counters, the shell commands, the shared
// counters, the menu bar and the display mode.
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/window.h"

Integer GameMode = MODE_LOGO;
Integer FrameCounter;
Long FrameStartTime;
Integer FrameWait = 30;
Long PendingCommand, PendingCommandArg;
Integer ScreenCounters[4];
double SceneVars[21];
Integer TestSwitches[10];
Integer ScriptVars[11];
long FramesRun;
MenuBarState MenuBar;
MenuBarShownState MenuBarShown;
std::string WindowCaption;
bool FullScreenShown = false;
int WindowScale = 0;
int CursorCounter = 0;

// Where the game's files are; a choice of the run, not game state.
std::string DataFolder = "d";

void ClearSharedCounters() {
  for (Integer& v : ScriptVars) v = 0;
  for (int i = 0; i <= 10; ++i) SceneVars[i] = 0.0;
}

void VisitShellState(StateVisitor& v) {
  v(GameMode);
  v(FrameCounter);
  v(FrameStartTime);
  v(FrameWait);
  v(PendingCommand);
  v(PendingCommandArg);
  v(ScreenCounters);
  v(SceneVars);
  v(TestSwitches);
  v(ScriptVars);
  v(FramesRun);
  v(MenuBar);
  v(WindowCaption);
  v(FullScreenShown);
  v(WindowScale);
  v(CursorCounter);
}

// Start-up and shutdown: the main window's load sequence, the entry procedure's start-up steps up
// to the first frame, and the orderly exit.
#include <cstdio>
#include <filesystem>

#include "host/host.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "stage/stage.h"
#include "story/story.h"

std::string DataPath(const std::string& file) { return DataFolder + "/" + file; }

std::string DefaultDataFolder() {
  const std::string beside = ExecutableDirectory() + "/d";
  if (FolderExists(beside)) return beside;
  const std::string installed =
      std::filesystem::path(ExecutableDirectory() + "/" ORVANTE_INSTALLED_DATA).lexically_normal().string();
  return FolderExists(installed) ? installed : beside;
}

void ReadBackMap() {
  RequireFileOfSize("bg.map", sizeof BackMap.cells);
  LoadBackMap(DataPath("bg.map"));
}

namespace {

[[noreturn]] void StartUpFailed(const std::string& error) {
  std::fprintf(stderr, "orvante: %s\n", error.c_str());
  TheHost->MessageBox(error, "ORVANTE ZURAR");
  ExitGame(1);
}

}  // namespace

void LoadMainWindow() {
  // The sheets live on the hidden windows; they are decoded once, before anything draws.
  std::string error;
  if (!LoadSheets(DataFolder, error)) StartUpFailed(error);
  // The story's words, read once; the scenes and the scripted stages print them.
  if (!LoadStoryInLanguage(DataFolder, StoryLanguage, error)) StartUpFailed(error);
  SizeWorkingSurfaces();
  ReadBackMap();
  KeyCodes[0] = 90;  // Z  SHOT
  KeyCodes[1] = 88;  // X  GUARDER
  KeyCodes[2] = 67;  // C  G-SHOOT
  KeyCodes[3] = VK_SHIFT;  // PAUSE
  InitJoystick(16384);
}

void StartGame() {
  LoadMainWindow();
  SetClientSize(480, 499);
  PlayMusic(0);
  InitGame();
  TestHooks::ApplyStartOptions();
  DemoButtons[2] = 1;  // the first idle title runs the demo play
  SetDisplayMode(Settings[6]);
  GameMode = MODE_LOGO;
  TestHooks::StartAskedStage();
}

void ExitGame(int status) {
  CloseMusic();
  SaveSettings();
  Replay::Finish();
  TestHooks::WriteStats();
  throw GameExit{status};
}

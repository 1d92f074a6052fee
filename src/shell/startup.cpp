// Start-up and shutdown: the main window's load sequence, the entry procedure's start-up steps up
// to the first frame, and the orderly exit.
#include <cstdio>
#include <filesystem>

#include "host/host.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "shell/test_hooks.h"
#include "shell/words.h"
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
  // A translation that cannot be read stops the start like the English file does, so whoever
  // edited it sees the file and the line at once.
  if (!LoadStoryInLanguage(DataFolder, Language, error)) StartUpFailed(error);
  SizeWorkingSurfaces();
  ReadBackMap();
  // The action keys are the player's (prefs.ini, read before the window), or a recording's.
  if (Replay::Playing()) {
    int32_t keys[8];
    Replay::RecordedKeys(keys);
    for (int i = 0; i < 8; ++i) KeyCodes[i] = keys[i];
  }
  InitJoystick(16384);
}

bool LoadStoryOfLanguage(std::string& error) {
  if (Language != LANGUAGE_ENGLISH) {
    if (LoadStoryInLanguage(DataFolder, Language, error)) return true;
    std::fprintf(stderr, "orvante: %s; the English story is told instead\n", error.c_str());
  }
  return LoadStoryInLanguage(DataFolder, LANGUAGE_ENGLISH, error);
}

void StartGame() {
  // The player's keys, volumes and language come first: the language chooses the story.
  LoadPrefs();
  if (LanguageForRun >= 0) Language = LanguageForRun;
  LoadMainWindow();
  KeepPrefsAsStart();
  {
    int32_t keys[8];
    for (int i = 0; i < 8; ++i) keys[i] = KeyCodes[i];
    Replay::NoteKeys(keys);
  }
  ApplyPrefs();
  SetClientSize(480, 499);
  PlayMusic(0);
  InitGame();
  TestHooks::ApplyStartOptions();
  DemoButtons[2] = 1;  // the first idle title runs the demo play
  SetDisplayMode(Settings[SETTING_SCREEN]);
  GameMode = MODE_LOGO;
  TestHooks::StartAskedStage();
  // A recording written by a pilot may hold keys from the very first frame (the window's own
  // messages come only after it).
  HostEvent e;
  while (Replay::NextDue(e)) DispatchEvent(e);
}

void ExitGame(int status) {
  CloseMusic();
  SaveSettings();
  SavePrefs();
  Replay::Finish();
  TestHooks::WriteStats();
  throw GameExit{status};
}

// The settings record and its file data.dat, the start values of the game tables, and the guard
// for data files the game cannot run without.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "frontend/frontend.h"
#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/shell.h"
#include "shell/words.h"
#include "stage/stage.h"

namespace {

constexpr int SETTINGS_BYTES = 42;

//                                  0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
constexpr Integer DEFAULTS[21] = {2, 30, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 4};

}  // namespace

std::string SettingsPath() {
  // Beside the data when the player may write there (a build tree, a copy of the game); an
  // installed game's data folder belongs to the system, so the settings go to the user's folder.
  if (FolderWritable(DataFolder)) return DataPath("data.dat");
  const std::string user = UserDataFolder();
  return user.empty() ? DataPath("data.dat") : user + "/orvante/data.dat";
}

bool LoadSettings() {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(SettingsPath(), bytes)) return false;
  // A short file only overrides the slots it holds; the rest keep their defaults. A slot cut in
  // half keeps the byte it has (its high byte reads 0), so a save rewrites every byte the file
  // held as it was read.
  const size_t n = std::min<size_t>(bytes.size(), SETTINGS_BYTES);
  for (size_t i = 0; 2 * i < n; ++i) {
    const int high = 2 * i + 1 < n ? bytes[2 * i + 1] : 0;
    SettingsFileImage[i] = static_cast<Integer>(bytes[2 * i] | (high << 8));
  }
  for (int i = 0; i < 21; ++i) Settings[i] = SettingsFileImage[i];
  return true;
}

void SaveSettings() {
  // Before the settings were read there is nothing of the player's to keep, and writing the
  // defaults would destroy the file's real content.
  if (!SettingsReady) return;
  // A run with options meant for that run alone (a difficulty, a stage, test switches, the pilot)
  // has not been the player's: it leaves the file as it found it.
  if (SettingsForOneRun) return;
  Settings[SETTING_DIFFICULTY] = Difficulty;
  Settings[SETTING_FRAME_WAIT] = FrameWait;
  // A slot the run did not change goes back as it was read: the start-up's repairs make a file
  // usable for this run, and are no reason to overwrite what the file holds.
  for (int i = 0; i < 21; ++i)
    if (Settings[i] != SettingsAtStart[i]) SettingsFileImage[i] = Settings[i];
  // A longer file keeps its tail: only the first 42 bytes are ours.
  const std::string path = SettingsPath();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) bytes.clear();
  if (bytes.size() < SETTINGS_BYTES) bytes.resize(SETTINGS_BYTES, 0);
  for (int i = 0; i < 21; ++i) {
    const uint16_t v = static_cast<uint16_t>(SettingsFileImage[i]);
    bytes[2 * i] = static_cast<uint8_t>(v & 255);
    bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos) MakeFolders(path.substr(0, slash));
  if (!WriteFileAtomically(path, bytes))
    std::fprintf(stderr, "orvante: could not write the settings file %s\n", path.c_str());
}

void RequireFile(const std::string& file) {
  const std::string path = DataPath(file);
  if (FileExists(path)) return;
  PlaySoundEffect(3);
  std::fprintf(stderr, "orvante: missing data file %s\n", path.c_str());
  TheHost->MessageBox(std::string(Word(WORD_FILE_MISSING)) + "\n" + path, Word(WORD_ERROR));
  ExitGame(1);
}

void RequireFileOfSize(const std::string& file, long long bytes) {
  RequireFile(file);
  const std::string path = DataPath(file);
  const long long size = FileSize(path);
  if (size == bytes) return;
  // A cut or padded file is a damaged copy of the game: playing on with half a map would only
  // hide it.
  PlaySoundEffect(3);
  std::fprintf(stderr, "orvante: damaged data file %s: %lld bytes, it must have %lld\n", path.c_str(),
               size, bytes);
  TheHost->MessageBox(std::string(Word(WORD_FILE_DAMAGED)) + "\n" + path, Word(WORD_ERROR));
  ExitGame(1);
}

void InitGame() {
  for (int i = 0; i <= 10; ++i) SceneVars[i] = 0.0;  // the start values clear elements 0..10
  for (Integer& t : TestSwitches) t = 0;

  for (int i = 0; i < 21; ++i) Settings[i] = DEFAULTS[i];
  for (int i = 0; i < 21; ++i) SettingsFileImage[i] = Settings[i];

  for (int k = 0; k <= 24; ++k) StarAngles[k] = 15.0 * k - 90.0;

  // A file that is there but cannot be read is left alone at exit rather than overwritten.
  SettingsReady = true;
  // Nothing is carried over from a read-only data folder: the user's own file starts from the
  // defaults, and the player is told which file is which.
  const std::string settings = SettingsPath();
  if (settings != DataPath("data.dat") && FileExists(DataPath("data.dat")) && !FileExists(settings))
    std::fprintf(stderr,
                 "orvante: the data folder is read-only; the settings start from the defaults in "
                 "%s (%s is not read)\n", settings.c_str(), DataPath("data.dat").c_str());
  if (FileExists(settings)) {
    SettingsReady = LoadSettings();
    SyncMenuChecks();
  }

  for (int i = 0; i <= 3; ++i)
    if (Settings[SETTING_JOY_BUTTONS + i] == 0) Settings[SETTING_JOY_BUTTONS + i] = static_cast<Integer>(i + 1);
  if (Settings[SETTING_SHIPS] < 2) Settings[SETTING_SHIPS] = 2;

  FrameWait = Settings[SETTING_FRAME_WAIT];
  Difficulty = Settings[SETTING_DIFFICULTY];
  for (int i = 0; i < 21; ++i) SettingsAtStart[i] = Settings[i];
  SetCaption("ORVANTE ZURAR:" + NumberText(FrameWait) + " fps");
  UpdateJoystickButtons();

  // Start values of the game tables.
  static constexpr Integer GUARDER_INTERVALS[8] = {4, 15, 3, 15, 6, 5, 6, 7};  // weapons 1..8
  static constexpr Integer SHIP_INTERVALS[8] = {4, 10, 3, 10, 6, 6, 6, 8};     // weapons 0..7
  for (int i = 0; i < 8; ++i) {
    WeaponFireInterval[1 + i] = GUARDER_INTERVALS[i];
    WeaponFireInterval[10 + i] = SHIP_INTERVALS[i];
  }
  SetGuarderWeapon(1);
  SetShipWeapon(0);

  DemoButtons[2] = 0;
  DemoPlay = 0;
  StageSection = 0;
  Lives = 9;
  Score = 0;
  PlayerBank = 0;
  GaugeWidth = 110;
  LayerOffsetY[0] = 0;

  PlayerHitLeft = 30;
  PlayerHitTop = 11;
  PlayerHitRight = 32;
  PlayerHitBottom = 13;
  GuarderHitLeft = 3;
  GuarderHitTop = 3;
  GuarderHitRight = 21;
  GuarderHitBottom = 21;

  PlayerX = 234;
  PlayerY = 200;
  SceneVars[SCENE_START_MARK] = 60.0;
  GuarderFrame[0] = GuarderFrame[1] = 4;
  TerrainCheck = TRUE_VALUE;
  for (Integer& g : GuarderLaunch) g = 0;
}

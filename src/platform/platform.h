// Platform services: the logical buttons from keyboard and joystick, music and sound effects by
// number, and the settings file with the start values of the game.
#pragma once

#include <bitset>
#include <string>

#include "types.h"
#include "virtual_keys.h"

// --- input ---
// Logical buttons, by their numbers in the button tables (the directions as on a keypad).
enum LogicalButton : int {
  BUTTON_DOWN = 2,
  BUTTON_LEFT = 4,
  BUTTON_RIGHT = 6,
  BUTTON_UP = 8,
  BUTTON_GUARDER = 9,
  BUTTON_SHOT = 10,
  BUTTON_PAUSE = 11,
  BUTTON_G_SHOOT = 12,
};
extern Integer ButtonNow[16];   // rebuilt by PollInput
extern Integer ButtonPrev[16];  // written only by the screens (press = Now 1 while Prev 0)
// The one key table of the logical buttons, for the keyboard and for recorded key messages alike:
// 0..3 SHOT, GUARDER, G-SHOOT, PAUSE, then 4..7 up, down, left, right.
extern Long KeyCodes[8];
extern Long KeyLatch[16];       // PollInput's scratch: 1 SHOT, 2 GUARDER, 3 G-SHOOT or PAUSE
extern Integer StickX, StickY;  // direction this frame, -1/0/+1
extern Long JoyId;              // joystick in use, -1 none
extern Long JoyXLow, JoyXHigh, JoyYLow, JoyYHigh;  // stick thresholds
extern Long JoyButtons;         // button bits of the last reading
extern Long JoyButtonMask[6];   // 1..4: bit of SHOT, GUARDER, G-SHOOT, PAUSE; 0 none

// A press: held this frame and not last frame, as the screen that watches it last recorded.
inline bool ButtonPressed(int b) { return ButtonNow[b] == 1 && ButtonPrev[b] == 0; }

void InitJoystick(Long margin);
void UpdateJoystickButtons();
void PollInput();
// A source of buttons besides the keyboard and the joystick (a test pilot). The shell installs
// it; PollInput lets it change this frame's buttons after reading the devices.
using ButtonSource = void (*)();
extern ButtonSource ExtraButtonSource;
// The main window's key handlers (the key table: commands and weapon letters).
void HandleKeyDown(Long key);
void HandleKeyUp(Long key);
// Keyboard state as the window has seen it (key down/up messages); PollInput reads it.
bool KeyHeld(Long key);
// Keys the window has seen go down and not yet up. Built from the key messages, so a replayed
// recording rebuilds exactly the keyboard the recorded game saw.
extern std::bitset<256> KeysHeld;
// Keys that went down since the last PollInput: that poll sees them held even when they are up
// again by then, so no tap is lost.
extern std::bitset<256> KeysDownSincePoll;
void SetKeyHeld(Long key, bool held);
void ReleaseAllKeys();

// The last key that went down (not an auto-repeat of a held key); 0 once the screen that waits
// for a key has taken it. The SETTINGS screen reads it to learn a new key.
extern Long FreshKeyDown;

// --- keys of the logical buttons ---
enum KeySlot : int {
  KEY_SLOT_SHOT = 0, KEY_SLOT_GUARDER = 1, KEY_SLOT_G_SHOOT = 2, KEY_SLOT_PAUSE = 3,
  KEY_SLOT_UP = 4, KEY_SLOT_DOWN = 5, KEY_SLOT_LEFT = 6, KEY_SLOT_RIGHT = 7,
};
//                                       SHOT GUARDER G-SHOOT PAUSE     up     down     left     right
constexpr Long DEFAULT_KEY_CODES[8] = {'Z', 'X', 'C', VK_SHIFT, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
// The name of a key as the player reads it ("Z", "UP", "SHIFT", "F3").
std::string KeyName(Long key);
// The key of a name (any case); 0 for a name the game does not know.
Long KeyByName(const std::string& name);
// Keys that command the game (F1, F2, F11, Esc, Tab, the pause's E and N, and M and Y while the
// special mode can be entered): no button may take them.
bool KeyIsCommand(Long key);
void DefaultKeys(Long (&keys)[8]);
struct BindResult {
  bool bound = false;    // the key now serves the slot
  bool refused = false;  // a command key
  int swappedWith = -1;  // the slot that had the key and took the old one
};
// Gives key slot `slot` the key; a key serving another slot swaps with it.
BindResult BindKey(int slot, Long key);

// --- preferences (prefs.ini beside data.dat): keys, volumes, full screen fill, language ---
extern Integer MusicVolume;   // 0 silent .. 10 full
extern Integer EffectVolume;  // 0 silent .. 10 full
extern bool FillScreen;       // full screen fills the desktop rather than a whole-number scale
// The gain of a volume step: a fixed number of dB per step below 10, nothing at 0.
constexpr double VOLUME_STEP_DB = 3.0;
double VolumeGain(int step);
std::string PrefsPath();
// Reads prefs.ini (defaults for what is missing, repairs said on stderr) into the key table,
// the volumes, the fill and the language. Run before the story is chosen.
void LoadPrefs();
// What the run starts with from here on (a recording's keys replace the player's): a run that
// ends with the same values writes nothing.
void KeepPrefsAsStart();
// Hands the volumes and the fill to the host.
void ApplyPrefs();
// Writes prefs.ini when the player changed something this run (never for a one-run option).
void SavePrefs();
// LoadPrefs has run: before that there is nothing of the player's to save. Kept with the game
// state like SettingsReady, so a reset game (a test) never writes the real data folder's file.
extern bool PrefsRead;
// The text prefs.ini would hold for these values, keeping what `old` has besides them.
std::string PrefsText(const std::string& old);

// --- music and sound effects ---
extern Integer MusicLoops;      // -1: the timer restarts a stopped tune
extern Integer SoundHoldFrames; // while not 0, sound effects are suppressed

void PlayMusic(Integer n);
void CloseMusic();
void OpenMusic(const std::string& file);
void StartMusic();
void RestartMusicIfStopped();
void PlaySoundEffect(Integer n);
void PlayWave(const std::string& file);
// Told of every tune started (0: the music stopped) and every effect played, for the test hooks'
// record of a run; null when nobody listens.
extern void (*SoundStarted)(bool tune, Integer n);

// --- settings ---
enum DifficultyValue : Integer {
  DIFFICULTY_EXPERT = 0,
  DIFFICULTY_HARD = 1,
  DIFFICULTY_NORMAL = 2,
};
// The start values give this element of SceneVars 60; nothing reads it.
enum PlatformSceneSlot : int { SCENE_START_MARK = 5 };
extern Integer Difficulty;  // 0 EXPERT, 1 HARD, 2 NORMAL (settings slot 0)
// EXPERT or HARD: the enemies' harder values apply.
inline bool HardOrExpert() { return Difficulty <= DIFFICULTY_HARD; }
// The slots of the settings record, at the places data.dat keeps them.
enum SettingSlot : int {
  SETTING_DIFFICULTY = 0,        // 0 EXPERT, 1 HARD, 2 NORMAL
  SETTING_FRAME_WAIT = 1,        // the least time of a frame, ms
  SETTING_MUSIC_OFF = 2,         // 0 music on, 1 off
  SETTING_SOUND_OFF = 3,         // 0 sound effects on, 1 off
  SETTING_SCENES_SKIPPED = 4,    // 0 event scenes shown, 1 skipped
  SETTING_GUARDERS_FREE = 5,     // 0 guarders held in place while shooting, 1 not
  SETTING_SCREEN = 6,            // 0 full screen, 1 window
  SETTING_CURSOR = 7,            // the cursor flag
  SETTING_SHIPS = 8,             // ships at the start of a game
  SETTING_GAME_CLEARED = 10,     // the game's clear record (10 and up: cleared; by difficulties)
  SETTING_EXTRA_CLEARED = 11,    // the extra stage's clear record, the same way
  SETTING_WINDOW_SCALE = 12,     // 1..3; 0 not chosen yet
  SETTING_SAVED_STAGE = 15,      // the saved game's stage, 1..6 (other values: no saved game)
  SETTING_SAVED_DIFFICULTY = 16, // the saved game's difficulty
  SETTING_JOY_BUTTONS = 17,      // 17..20: the pad's buttons for SHOT, GUARDER, G-SHOOT, PAUSE
};
extern Integer Settings[21];
extern Integer SettingsFileImage[21];
// Settings as InitGame left them (read and repaired): a slot still equal at exit is saved as read.
extern Integer SettingsAtStart[21];
// True once InitGame has read (or defaulted) the settings: before that, nothing may be saved
// over the file.
extern bool SettingsReady;
// Set by the shell for a run with options meant for that run alone: nothing is saved at exit.
extern bool SettingsForOneRun;
// Where data.dat is kept: beside the data, or in the user's data folder when the data folder is
// not writable.
std::string SettingsPath();

void InitGame();
// False when the file exists but cannot be read.
bool LoadSettings();
void SaveSettings();
// Ends the program with a message when a data file the game needs is missing. The path is
// relative to the data folder ("bg.map").
void RequireFile(const std::string& file);
// As RequireFile, and a file of another size than `bytes` ends the program with a message too.
void RequireFileOfSize(const std::string& file, long long bytes);

// The platform's program-wide state: buttons, keys and joystick, the music switches and the
// settings.
#include "platform/platform.h"
#include "shell/game_state.h"

Integer ButtonNow[16], ButtonPrev[16];
Long KeyCodes[8] = {DEFAULT_KEY_CODES[0], DEFAULT_KEY_CODES[1], DEFAULT_KEY_CODES[2], DEFAULT_KEY_CODES[3],
                    DEFAULT_KEY_CODES[4], DEFAULT_KEY_CODES[5], DEFAULT_KEY_CODES[6], DEFAULT_KEY_CODES[7]};
Long FreshKeyDown;
Integer MusicVolume = 10, EffectVolume = 10;
bool FillScreen = false;
Long KeyLatch[16];
Integer StickX, StickY;
Long JoyId = -1;
Long JoyXLow, JoyXHigh, JoyYLow, JoyYHigh;
Long JoyButtons;
Long JoyButtonMask[6];
std::bitset<256> KeysHeld;
std::bitset<256> KeysDownSincePoll;
// Installed for the run by the shell (a choice of the run, not game state).
ButtonSource ExtraButtonSource = nullptr;
bool SettingsForOneRun = false;

Integer MusicLoops;
Integer SoundHoldFrames;

Integer Settings[21];
Integer SettingsFileImage[21];
Integer SettingsAtStart[21];
bool SettingsReady = false;
bool PrefsRead = false;
Integer Difficulty;

void VisitPlatformState(StateVisitor& v) {
  v(ButtonNow);
  v(ButtonPrev);
  v(KeyCodes);
  v(KeyLatch);
  v(StickX);
  v(StickY);
  v(JoyId);
  v(JoyXLow);
  v(JoyXHigh);
  v(JoyYLow);
  v(JoyYHigh);
  v(JoyButtons);
  v(JoyButtonMask);
  v(KeysHeld);
  v(KeysDownSincePoll);
  v(MusicLoops);
  v(SoundHoldFrames);
  v(Settings);
  v(SettingsFileImage);
  v(SettingsAtStart);
  v(SettingsReady);
  v(PrefsRead);
  v(Difficulty);
}

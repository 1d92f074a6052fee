// Logical buttons from keyboard and joystick, and the key handlers that leave shell commands.
#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/records.h"
#include "shell/replay.h"
#include "shell/shell.h"

bool KeyHeld(Long key) { return key >= 0 && key < 256 && KeysHeld[key]; }

void SetKeyHeld(Long key, bool held) {
  if (key < 0 || key >= 256) return;
  if (held && !KeysHeld[key]) FreshKeyDown = key;
  KeysHeld[key] = held;
  if (held) KeysDownSincePoll[key] = true;
}

void ReleaseAllKeys() {
  KeysHeld.reset();
  KeysDownSincePoll.reset();
}

namespace {

// A key counts for a poll when it is held, or when it went down since the last poll: a tap
// shorter than a frame comes and goes between two polls and would otherwise never be seen.
bool KeyDownForPoll(Long key) { return KeyHeld(key) || (key >= 0 && key < 256 && KeysDownSincePoll[key]); }

}  // namespace

void InitJoystick(Long margin) {
  JoyId = -1;
  const int n = TheHost->JoyCount();
  if (n <= 0) return;
  JoyReading probe;
  for (int id = 0; id < n; ++id) {
    if (TheHost->JoyRead(id, probe)) {
      JoyId = id;
      break;
    }
  }
  if (JoyId == -1) return;
  JoyCaps caps;
  if (!TheHost->JoyCapabilities(JoyId, caps)) {
    JoyId = -1;
    return;
  }
  JoyXLow = static_cast<Long>(caps.xMin) + margin;
  JoyXHigh = static_cast<Long>(caps.xMax) - margin;
  JoyYLow = static_cast<Long>(caps.yMin) + margin;
  JoyYHigh = static_cast<Long>(caps.yMax) - margin;
}

void UpdateJoystickButtons() {
  for (int i = 0; i <= 3; ++i) {
    const Integer s = Settings[SETTING_JOY_BUTTONS + i];
    if (s < 0) continue;  // a negative slot leaves the mask as it was
    // Button numbers above 31 name no bit of the reading; they map to no button.
    JoyButtonMask[i + 1] = (s == 0 || s > 31) ? 0 : static_cast<Long>(1u << (s - 1));
  }
}

void PollInput() {
  Replay::NotePoll();
  for (Integer& b : ButtonNow) b = 0;
  for (int i = 0; i <= 5; ++i) KeyLatch[i] = 0;

  if (JoyId >= 0) {
    JoyReading r;  // a failed reading stays zeroed, which reads as left and up
    TheHost->JoyRead(JoyId, r);
    const Long x = static_cast<Long>(r.x), y = static_cast<Long>(r.y);
    StickX = static_cast<Integer>((x > JoyXHigh ? 1 : 0) - (x < JoyXLow ? 1 : 0));
    StickY = static_cast<Integer>((y > JoyYHigh ? 1 : 0) - (y < JoyYLow ? 1 : 0));
    JoyButtons = static_cast<Long>(r.buttons);
  } else {
    StickX = StickY = 0;
    JoyButtons = 0;
  }

  const int h = (KeyDownForPoll(KeyCodes[KEY_SLOT_RIGHT]) ? 1 : 0) - (KeyDownForPoll(KeyCodes[KEY_SLOT_LEFT]) ? 1 : 0);
  if (h != 0) StickX = static_cast<Integer>(h);
  const int v = (KeyDownForPoll(KeyCodes[KEY_SLOT_DOWN]) ? 1 : 0) - (KeyDownForPoll(KeyCodes[KEY_SLOT_UP]) ? 1 : 0);
  if (v != 0) StickY = static_cast<Integer>(v);

  if (KeyDownForPoll(KeyCodes[0])) KeyLatch[1] = 1;
  if (KeyDownForPoll(KeyCodes[1])) KeyLatch[2] = 2;
  if (KeyDownForPoll(KeyCodes[2])) KeyLatch[3] = 4;
  if (KeyDownForPoll(KeyCodes[3])) KeyLatch[3] = 8;  // G-SHOOT and PAUSE share one latch
  KeysDownSincePoll.reset();

  if (StickX == -1) ButtonNow[BUTTON_LEFT] = 1;
  if (StickX == 1) ButtonNow[BUTTON_RIGHT] = 1;
  if (StickY == -1) ButtonNow[BUTTON_UP] = 1;
  if (StickY == 1) ButtonNow[BUTTON_DOWN] = 1;

  if (KeyLatch[1] == 1 || (JoyButtonMask[1] & JoyButtons) != 0) ButtonNow[BUTTON_SHOT] = 1;
  if (KeyLatch[2] == 2 || (JoyButtonMask[2] & JoyButtons) != 0) ButtonNow[BUTTON_GUARDER] = 1;
  if (KeyLatch[3] == 4 || (JoyButtonMask[3] & JoyButtons) != 0) ButtonNow[BUTTON_G_SHOOT] = 1;
  if (KeyLatch[3] == 8 || (JoyButtonMask[4] & JoyButtons) != 0) ButtonNow[BUTTON_PAUSE] = 1;
  if (ExtraButtonSource != nullptr) ExtraButtonSource();
  Records::NotePoll();
}

namespace {

// The key table: the first matching key sets its value on key-down and clears it on key-up.
struct KeyCommand {
  Long key;
  bool isArgument;  // sets PendingCommandArg rather than PendingCommand
  Long value;
};
constexpr KeyCommand KEY_COMMANDS[] = {
    //  key      arg?   value
    {'W', true, 4},  // W  wide
    {'B', true, 6},  // B  bound
    {'V', true, 1},  // V  vulcan
    {'F', true, 3},  // F  fire
    {'S', true, 2},  // S  spread
    {'R', true, 5},  // R  ring
    {'D', true, 7},  // D  split
    {'L', true, 8},  // L  laser
    {'E', false, CMD_SHIP_WEAPON},     // E
    {'N', false, CMD_GUARDER_WEAPON},  // N
    {VK_F1, false, CMD_TITLE},
    {VK_ESCAPE, false, CMD_QUIT},
    {VK_F2, false, CMD_SCREEN},
    {VK_TAB, false, CMD_CURSOR},
    {VK_F11, false, CMD_STAGE_SELECT},
    {'M', true, 15},  // M  (with Y: the special mode)
    {'Y', false, CMD_SPECIAL},   // Y
};

const KeyCommand* FindKeyCommand(Long key) {
  for (const KeyCommand& k : KEY_COMMANDS)
    if (k.key == key) return &k;
  return nullptr;
}

}  // namespace

void HandleKeyDown(Long key) {
  if (const KeyCommand* k = FindKeyCommand(key)) (k->isArgument ? PendingCommandArg : PendingCommand) = k->value;
}

void HandleKeyUp(Long key) {
  if (const KeyCommand* k = FindKeyCommand(key)) (k->isArgument ? PendingCommandArg : PendingCommand) = 0;
}

// The look-ahead pilot's keys: a direction or the test pilot's choice turned into held keys, and
// the key messages between two sets of held keys.
#include "pilots/solver_keys.h"

#include <algorithm>

#include "pilots/autopilot.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace {

// The virtual key of each bit; the action keys are the ones the game is set to.
int32_t CodeOf(int bit) {
  switch (bit) {
    case 0: return KeyCodes[KEY_SLOT_LEFT];
    case 1: return KeyCodes[KEY_SLOT_UP];
    case 2: return KeyCodes[KEY_SLOT_RIGHT];
    case 3: return KeyCodes[KEY_SLOT_DOWN];
    case 4: return KeyCodes[0];
    case 5: return KeyCodes[1];
    default: return KeyCodes[2];
  }
}

}  // namespace

uint8_t DirectionKeys(int dx, int dy) {
  return static_cast<uint8_t>((dx < 0 ? KEY_LEFT : 0) | (dx > 0 ? KEY_RIGHT : 0) | (dy < 0 ? KEY_UP : 0) |
                              (dy > 0 ? KEY_DOWN : 0));
}

uint8_t PilotKeys() {
  // The test pilot sets stage play's buttons after a poll; it is asked here, between frames, and
  // the buttons of this frame are put back: the next poll rebuilds them anyway.
  Integer buttons[16];
  std::copy(std::begin(ButtonNow), std::end(ButtonNow), buttons);
  for (int b : {BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_GUARDER, BUTTON_SHOT, BUTTON_G_SHOOT}) ButtonNow[b] = 0;
  AutopilotButtons();
  uint8_t keys = 0;
  if (ButtonNow[BUTTON_LEFT] != 0) keys |= KEY_LEFT;
  if (ButtonNow[BUTTON_UP] != 0) keys |= KEY_UP;
  if (ButtonNow[BUTTON_RIGHT] != 0) keys |= KEY_RIGHT;
  if (ButtonNow[BUTTON_DOWN] != 0) keys |= KEY_DOWN;
  if (ButtonNow[BUTTON_G_SHOOT] != 0) keys |= KEY_G_SHOOT;
  // Outside stage play the pilot does nothing; SHOT stays held all the same.
  keys |= KEY_SHOT;
  std::copy(std::begin(buttons), std::end(buttons), ButtonNow);
  return keys;
}

std::vector<KeyEvent> KeyChanges(uint8_t from, uint8_t to) {
  std::vector<KeyEvent> out;
  for (int bit = 0; bit < 7; ++bit) {
    const bool was = (from >> bit) & 1, now = (to >> bit) & 1;
    if (was != now) out.push_back({now, CodeOf(bit)});
  }
  return out;
}

void HoldKeys(uint8_t keys) {
  uint8_t held = 0;
  for (int bit = 0; bit < 7; ++bit)
    if (KeyHeld(CodeOf(bit))) held = static_cast<uint8_t>(held | (1u << bit));
  for (const KeyEvent& k : KeyChanges(held, keys))
    DispatchEvent(HostEvent{k.down ? HostEvent::KEY_DOWN : HostEvent::KEY_UP, k.code});
}

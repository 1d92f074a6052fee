// A game controller as the game's joystick: buttons in SDL's order, stick and d-pad as one stick.
#include "host/gamepad.h"

#include <algorithm>

JoyReading PadReading(const bool (&pressed)[PAD_BUTTONS], int stickX, int stickY) {
  JoyReading r;
  r.x = static_cast<uint32_t>(std::clamp(stickX, -32768, 32767) + 32768);
  r.y = static_cast<uint32_t>(std::clamp(stickY, -32768, 32767) + 32768);
  // The d-pad pushes the stick all the way; it wins over the stick where both are used.
  if (pressed[PAD_DPAD_LEFT] != pressed[PAD_DPAD_RIGHT]) r.x = pressed[PAD_DPAD_LEFT] ? 0 : 65535;
  if (pressed[PAD_DPAD_UP] != pressed[PAD_DPAD_DOWN]) r.y = pressed[PAD_DPAD_UP] ? 0 : 65535;
  for (int b = 0; b < 12; ++b)
    if (pressed[b]) r.buttons |= 1u << b;
  return r;
}

// How a game controller reads as the game's joystick: its first twelve buttons in SDL's standard
// order as buttons 1..12, the left stick and the d-pad as the stick. Plain code, no SDL.
#pragma once

#include "host/host.h"

// SDL's standard order: A, B, X, Y, BACK, GUIDE, START, LEFTSTICK, RIGHTSTICK, LEFTSHOULDER,
// RIGHTSHOULDER, DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT.
constexpr int PAD_BUTTONS = 15;
constexpr int PAD_DPAD_UP = 11, PAD_DPAD_DOWN = 12, PAD_DPAD_LEFT = 13, PAD_DPAD_RIGHT = 14;

// stickX and stickY are the left stick's axes as SDL gives them, -32768..32767.
JoyReading PadReading(const bool (&pressed)[PAD_BUTTONS], int stickX, int stickY);

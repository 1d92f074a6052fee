// Front-end screens: the start-up logo, the title and the menu screens, the status line.
#pragma once

#include <string>

#include "types.h"

extern Integer SpecialMode;  // 1 = special mode on
extern Integer GaugeWidth;   // width of the status gauge bar
extern Integer MenuCursor;
extern std::string MenuItems[7];

// The status line on DISPLAY: score, lives, gauge and difficulty as the mode allows.
void DrawStatus();
// A whole number in at least `digits` digits with leading zeros, a minus sign before them.
std::string FormatDigits(long value, int digits);

// The start-up logo: the ship flies across and the maker's logo slides in.
void RunLogo();

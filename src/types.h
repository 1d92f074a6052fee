// The number types of the game and the one rounding rule every conversion follows.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

using Integer = int16_t;  // signed 16-bit: most globals, record fields, counters
using Long = int32_t;     // signed 32-bit: score, times, commands

// Booleans are stored as -1 (true) and 0 (false).
constexpr Integer TRUE_VALUE = -1;
constexpr Integer FALSE_VALUE = 0;

// A Double stored into a whole number goes to the nearest value, halves to even
// (the default rounding mode of the processor).
inline Long nearest(double v) { return static_cast<Long>(std::nearbyint(v)); }

// The text form of a number: a leading space for 0 and above, a minus sign otherwise.
// Captions such as "STAGE 3" and "ORVANTE ZURAR: 30 fps" are built on it.
inline std::string NumberText(long v) {
  return v >= 0 ? " " + std::to_string(v) : std::to_string(v);
}

// The one value of pi every angle in the game is converted with (the replays depend on its digits).
constexpr double PI = 3.14159265358979;

// Number of elements of a fixed global array.
template <class T, std::size_t N>
constexpr int CountOf(const T (&)[N]) { return static_cast<int>(N); }

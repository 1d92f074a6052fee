// The desktop icons (icons.cpp).
#pragma once

#include <string>

// The sizes the icon theme gets, in pixels.
constexpr int ICON_SIZES[] = {48, 128, 256};

// Writes DIR/<size>/orvante.png for every size; false (with a line on stderr) on failure.
bool WriteIcons(const std::string& dir);

// Keys as Windows virtual-key numbers: the host's key messages carry them, the key table and the
// recordings store them. Letters and digits are their own capital ASCII codes ('Z' is 90).
#pragma once

#include <cstdint>

enum VirtualKey : int32_t {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13,
  VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,  // VK_MENU: Alt
  VK_ESCAPE = 27, VK_SPACE = 32,
  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_F1 = 112, VK_F2 = 113, VK_F11 = 122, VK_F12 = 123,
};

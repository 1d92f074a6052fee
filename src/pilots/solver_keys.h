// The keys the look-ahead pilot holds, as a small set: the four arrows and the three action keys.
// It presses them the way the window delivers key messages, so that what it found can be written
// as an ordinary recording and played back exactly.
#pragma once

#include <cstdint>
#include <vector>

enum PilotKey : uint8_t {
  KEY_LEFT = 1,
  KEY_UP = 2,
  KEY_RIGHT = 4,
  KEY_DOWN = 8,
  KEY_SHOT = 16,
  KEY_GUARDER = 32,
  KEY_G_SHOOT = 64,
};

// The arrows for a direction (dx, dy each -1, 0 or 1).
uint8_t DirectionKeys(int dx, int dy);
// What the test pilot would press in the coming frame, read from the game as it stands.
uint8_t PilotKeys();

struct KeyEvent {
  bool down;
  int32_t code;  // virtual key
};
// The key messages that turn one set of held keys into another.
std::vector<KeyEvent> KeyChanges(uint8_t from, uint8_t to);
// Delivers the key messages that make `keys` the keys held now.
void HoldKeys(uint8_t keys);

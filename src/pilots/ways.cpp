// The look-ahead pilots' ways of flying.
#include "pilots/ways.h"

#include <algorithm>

#include "pilots/solver_keys.h"
#include "shell/counters.h"

namespace Ways {

std::array<Way, WAY_COUNT> WaysOver(int horizon) {
  // With a look-ahead shorter than TURN, say 10 frames, the direction is held all 10 and the later
  // standing still never comes.
  const int turn = std::min(TURN, horizon);
  std::array<Way, WAY_COUNT> ways{};
  ways[0] = {PILOT, horizon, PILOT};
  ways[1] = {0, horizon, 0};
  // Ways 2..9 hold direction d and then stand still; ways 10..17 hold it to the end, filling all
  // 18.
  for (int d = 1; d <= 8; ++d) {
    ways[1 + d] = {d, turn, 0};
    ways[9 + d] = {d, horizon, d};
  }
  return ways;
}

uint8_t KeysOf(int choice) {
  if (choice == PILOT) return PilotKeys();
  // Choice 0 gives no direction keys, so standing still still fires.
  return DirectionKeys(DX[choice], DY[choice]) | KEY_SHOT;
}

bool StageEnded() { return GameMode == MODE_EVENT || GameMode == MODE_SCENE; }

}  // namespace Ways

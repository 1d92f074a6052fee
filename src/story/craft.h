// The craft of the opening and the departure scene: while those scenes run, its place, size and
// frame are held in the ship's globals (the ship is not flying then).
#pragma once

#include "player/player.h"

inline double& CraftX() { return PlayerX; }
inline double& CraftY() { return PlayerY; }
inline double& CraftWidth() { return PlayerDirX; }
inline double& CraftHeight() { return PlayerDirY; }
inline Integer& CraftFrame() { return PlayerBank; }

inline void ClearCraft() {
  CraftX() = CraftY() = CraftWidth() = CraftHeight() = 0;
  CraftFrame() = 0;
}

// The field's slot tables (enemies, enemy shots, blasts, the ship's shots): each has 61 slots,
// 0..60, and each kind of thing lives in the low slots only. The numbers are the game's own:
// scripts and maps name slots by them, and the replays depend on which slot a thing takes.
#pragma once

#include <cstddef>

#include "types.h"

constexpr int LAST_SLOT = 60;              // a slot number from outside is refused above this
constexpr int LAST_ENEMY_SLOT = 30;        // enemies are updated, drawn and sorted in 0..30
constexpr int LAST_NEW_ENEMY_SLOT = 29;    // a new enemy takes the lowest free slot of 0..29
constexpr int LAST_ENEMY_SHOT_SLOT = 36;   // enemy shots live in 0..36
constexpr int LAST_BLAST_SLOT = 59;        // a new blast takes the lowest free slot of 0..59
constexpr int LAST_PLAYER_SHOT_SLOT = 48;  // a new shot of the ship takes the lowest of 0..48

// The lowest slot of table[0..last] that is free (`active` 0), or -1 when all are taken.
template <class Slot, std::size_t N>
Integer LowestFreeSlot(const Slot (&table)[N], int last) {
  for (Integer i = 0; i <= last && i < static_cast<int>(N); ++i)
    if (table[i].active == 0) return i;
  return -1;
}

// The slot, or for a number outside 0..LAST_SLOT a blank stand-in (made blank again at every
// call), so a slot number read from a script or a map never reaches past the table.
template <class Slot, std::size_t N>
Slot& SlotOrStandIn(Slot (&table)[N], int slot) {
  static_assert(N > LAST_SLOT, "every slot a number may name is in the table");
  static Slot standIn;
  if (slot < 0 || slot > LAST_SLOT) {
    standIn = Slot{};
    return standIn;
  }
  return table[slot];
}

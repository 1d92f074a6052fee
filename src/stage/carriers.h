// The item carriers and the special mode's extra enemies, written into the stage map after
// every load (so a restart finds them all again).
#pragma once

#include "types.h"

struct MapWrite {
  Integer stage;
  uint8_t column, row;
  uint8_t value;  // a carrier 150..155, an enemy kind, or 0 to clear a cell
};

void PlaceCarriers(Integer stage);

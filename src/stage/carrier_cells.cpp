// The carriers and the special mode's cells, written into the loaded stage map.
#include "stage/carrier_cells.h"

#include "frontend/frontend.h"
#include "stage/stage.h"

namespace {

template <size_t N>
void Apply(const MapWrite (&writes)[N], Integer stage) {
  for (const MapWrite& w : writes)
    if (w.stage == stage) StageMap(w.column, w.row) = w.value;
}

}  // namespace

void PlaceCarriers(int16_t stage) {
  if (SpecialMode == 1) Apply(SPECIAL_WRITES, stage);
  else Apply(NORMAL_CARRIERS, stage);
}

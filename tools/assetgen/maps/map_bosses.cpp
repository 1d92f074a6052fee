// The bosses that stand in the maps: the boss parts of the stage placement lists (shields, hatches,
// cores, extending guns, launchers, towers and turrets). The zoo's copy of a map gets them too, so
// that its parade ends in the same fight as the real stage.
#include "map_bosses.h"

#include "map_text.h"

namespace {

bool IsBossPart(int v) {
  return v == 106 || v == 107 || v == 160 || v == 161 || v == 164 || v == 165 || v == 174 ||
         v == 177;
}

}  // namespace

void PlaceMapBosses(const std::string& file, std::vector<uint8_t>& bytes) {
  if (bytes.size() < 65536) return;
  for (const StageText& st : ReadMapTexts().stages)
    if (st.map == file)
      for (const PlacementText& p : st.placements)
        if (IsBossPart(p.value))
          bytes[static_cast<size_t>((p.column & 255) + 256 * (p.row & 255))] = static_cast<uint8_t>(p.value);
}

// The bosses the maps place: each boss cell is painted in as the front layer reaches the stop,
// rides with the layer into its place and wakes when the layer stops.
//   st2 (stops at column 59, rows 58..60 bobbing): the shield over its core, two extending guns
//       on the right wall (the first sends leapers out of the water), a missile launcher.
//   st4 (stops at column 190, row 29): four cores in a column; their rows 32, 35, 38 and 41 set
//       their strength and firing rhythm.
//   stx: at the halt at column 104 four cores and a launcher; at the halt at column 209 two
//       extending guns; at the last stop (column 224, row 29) the hatch over the last core with a
//       gun tower below and a turret above.
#include "map_bosses.h"

#include <cstdint>

namespace {

struct BossCell {
  const char* file;
  int column, row;
  uint8_t kind;
};

constexpr BossCell MAP_BOSSES[] = {
    // file       col  row kind
    {"st2.map", 68, 64, 165},  // shield (its core is made beside it)
    {"st2.map", 74, 61, 164},  // extending gun, the first: leapers
    {"st2.map", 74, 70, 164},
    {"st2.map", 72, 73, 161},  // missile launcher
    {"st4.map", 202, 32, 160},  // cores, strongest in the middle
    {"st4.map", 202, 35, 160},
    {"st4.map", 202, 38, 160},
    {"st4.map", 202, 41, 160},
    {"stx.map", 116, 2, 160},  // the first halt
    {"stx.map", 116, 5, 160},
    {"stx.map", 116, 8, 160},
    {"stx.map", 116, 11, 160},
    {"stx.map", 112, 12, 161},
    {"stx.map", 223, 3, 164},  // the second halt, before the climb
    {"stx.map", 223, 9, 164},
    {"stx.map", 236, 34, 107},  // the last boss: hatch and core
    {"stx.map", 232, 40, 106},  // gun tower
    {"stx.map", 233, 31, 174},  // turret
};

}  // namespace

void PlaceMapBosses(const std::string& file, std::vector<uint8_t>& bytes) {
  if (bytes.size() < 65536) return;
  for (const BossCell& b : MAP_BOSSES)
    if (file == b.file) bytes[static_cast<size_t>((b.column & 255) + 256 * (b.row & 255))] = b.kind;
}

// The back-layer map bg.map: each stage's distance view laid along the route its back layer
// takes (the back tiles are HAI 0's groups, families.h).
//
// Back layer (bg.map)
//  stage 1   (-1,-1) right at 8 px, loops 10->1, later 43->13   rows -1..15 cols -1..59: only
//            rows 9..14 scroll, rows 1..9 are still bands; after the boss cut (0,29), loops
//            13->-2: rows 29..45 cols -2..30
//  stage 2   (-1,74) right at 1 px, loops 28->-2                rows 82..83 scroll, 84..89 bands
//  stage 3   (89,14) up at 1 px, loops 0->15                    cols 89..105 rows 0..31
//  stage 4   (-1,59) right with the front, jump to (-2,89)      rows 59..75 cols -1..224,
//                                                               rows 89..105 cols -2..206
//  stage 5   (-1,104) right at 1 px to 104, down to row 165     rows 104..120 cols -1..120,
//            where rows 165..181 turn into the tunnel's bands    cols 104..120 rows 104..181
//  stage 7   (-1,44) right to 160, then up to -11, looping      rows 44..60 cols -1..176,
//            15->44 while the clock runs to 5001                 cols 160..176 rows -11..60
//  stage 14  (180,0), still, behind the Earth                   cols 180..194 rows 0..14
//  (stage 6's back layer is never painted.) The loader duplicates four 15x15 blocks of bg.map;
//  they are written already duplicated.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "map_common.h"

namespace mapgen {

namespace {

// Stage 1, the sea off the coast. The three parallax bands are cut from the window as it is
// painted at the start (columns 0..14, wrapping every 480 pixels), the rushing sea below them is
// the back layer itself from row 9 down; so the horizon lies in row 8, which only the lowest band
// shows: islands stand on it, slow and small, the near cloud banks race along the top rows, and
// the sea from row 9 is water only (a horizon there would show twice).
int Stage1Clouds(int c, int k) {
  const int cc = (c % 15 + 15) % 15;
  if (k == 2) {  // the near bank under the cloud deck: long heaps
    static const int BANK[15] = {0, 1, 2, 1, 2, 3, -1, 4, -1, 0, 1, 2, 3, -1, -1};
    return BANK[cc] < 0 ? -1 : BACK_CLOUD + BANK[cc];
  }
  if (k == 4) {  // broken cloud below it
    static const int BROKEN[15] = {-1, 4, -1, -1, 0, 1, 3, -1, -1, -1, 4, -1, 0, 3, -1};
    return BROKEN[cc] < 0 ? -1 : BACK_CLOUD + 5 + BROKEN[cc];
  }
  return -1;
}

int Stage1Sea(int c, int r) {
  const int k = r == 255 ? -1 : r, cc = (c % 15 + 15) % 15;
  if (const int cloud = Stage1Clouds(c, k); cloud >= 0) return cloud;
  if (k < 8) return BACK_SKY + std::clamp(k + 2, 0, 9);
  if (k == 8) {  // the coast's islands far off on the horizon
    static const int ISLES[15] = {-1, -1, -1, 0, 1, 2, 3, -1, -1, -1, -1, 4, -1, -1, -1};
    return ISLES[cc] < 0 ? BACK_SEA : BACK_HORIZON + ISLES[cc];
  }
  // The sea's glints repeat every 3 columns: the loops jump 9 and 30 columns.
  return std::min(BACK_SEA + 1 + (k - 9) * 2 + ((c % 3 + 3) % 3 == 0 ? 1 : 0), BACK_SEA + 9);
}

// Stage 1's boss: the coast city, horizon at row 39, repeating every 15 columns.
int Stage1Base(int c, int r) {
  const int k = r - 30, cc = (c % 15 + 15) % 15;
  if (const int cloud = Stage1Clouds(c, k + 2); cloud >= 0 && k < 5) return cloud;
  if (k < 9) return BACK_SKY + std::clamp(k + 1, 0, 9);
  if (k == 9) return BACK_CITY_TOP + cc % 5;
  return BACK_CITY_TOP + 5 + (cc * 7 + r) % 15;
}

// Stage 2, Port Sable at night: the strip shows rows 82..83, the harbour burning across the bay
// against the dark; the bands rows 84..89, the sea (everything repeats every 15 columns).
int Stage2Sea(int c, int r) {
  const int cc = (c % 15 + 15) % 15;
  if (r <= 82) return BACK_SPACE + (cc * 5 + r) % 10;
  if (r == 83) {
    static const int HARBOUR[15] = {5, 6, 9, 8, 5, 7, 6, 9, 5, 8, 6, 6, 7, 9, 8};
    return BACK_HORIZON + HARBOUR[cc];
  }
  return BACK_SEA + std::min(9, 1 + (r - 84) + (cc % 3 == 0 && r < 88 ? 1 : 0));
}

// Stage 3: the bore's far wall, rock with rings of machinery round it every fifteen rows (the
// shaft's loop repeats every 15 rows), a lamp here and there.
int Stage3Tower(int c, int r) {
  const int rr = (r % 15 + 15) % 15;
  const uint32_t h = CellHash(c, rr + 40);
  if (rr == 6 || rr == 7) return BACK_MACHINE + (rr == 6 ? 3 : static_cast<int>(h % 3));
  return BACK_ROCK + 4 + static_cast<int>(h % 6);
}

// Stage 4, the fortress at night: a night sky over far peaks along the outer wall (rows 60..74),
// the fortress's inner wall of machinery behind the gate at the wall's end and all through the
// vaults (rows 89..105, which start as a copy of the outer wall's end).
int Stage4First(int c, int r) {
  const int k = r - 60;
  if (c >= 206) return BACK_MACHINE + static_cast<int>(CellHash(c, r) % 10);
  if (k < 8) return BACK_NIGHT_SKY + std::max(k, 0);
  if (k == 8) return BACK_NIGHT_SKY + 8;
  return BACK_NIGHT_SKY + 9;
}
int Stage4Second(int c, int r) {
  const uint32_t h = CellHash(c, r);
  if ((r - 90) % 5 == 2) return BACK_MACHINE + 1;  // pipe runs along the vault wall
  return BACK_MACHINE + static_cast<int>(h % 10);
}

// Stage 5: alien flesh all round; rows 165..181 of the descent become the tunnel bands: a near
// ceiling (166..170), the far flesh (171..175) and a near floor (176..180), repeating every 15
// columns because the bands wrap every 480 pixels.
int Stage5Alien(int c, int r) {
  if (r >= 165 && r <= 181 && c >= 100 && c <= 124) {
    const int cc = (c % 15 + 15) % 15;
    if (r >= 171 && r <= 175) return BACK_ALIEN + 10 + static_cast<int>(CellHash(cc, r) % 10);
    return BACK_ALIEN + static_cast<int>(CellHash(cc, r) % 10);
  }
  return BACK_ALIEN + static_cast<int>(CellHash(c, r) % 20);
}

// Stage 7, the dark moon: black sky and stars over crater rims (row 54) and grey dust, the red
// wound glowing through it here and there; a tower of living rock on the plain (columns
// 156..180) whose throat the climb goes up (repeating every 29 rows for the loop) into the dark
// above and out to the stars.
int Stage7(int c, int r) {
  const int row = r >= 200 ? r - 256 : r;  // rows -11..-1 are the map's last rows
  const bool tower = c >= 156 && c <= 180;
  const uint32_t h = CellHash(c, r);
  if (tower && row >= 9) {
    const int rr = row >= 15 ? ((row - 15) % 29) : row;
    return BACK_ALIEN + static_cast<int>(CellHash(c, rr + 70) % 20);
  }
  if (row < 54) return BACK_SPACE + static_cast<int>(h % 10);
  if (row == 54) return BACK_MOON + static_cast<int>(((c % 4) + 4) % 4);
  return BACK_MOON + 4 + (h % 23 == 0 ? 5 : static_cast<int>(h % 5));
}

// Stage 14: the prologue's starry sky behind the Earth.
int Stage14(int c, int r) { return BACK_SPACE + static_cast<int>(CellHash(c, r) % 10); }

// Everything else: space with stars, nebula, debris and planets.
int Space(int c, int r) {
  const uint32_t h = CellHash(c, r);
  const int planetColumns[] = {40, 140, 220};
  for (int pc : planetColumns)
    if (c >= pc && c < pc + 3 && r >= 200 && r < 203)
      return BACK_PLANET + 10 * (c - pc) + (r - 200);
  if (((c / 20) + (r / 20)) % 3 == 0) return BACK_NEBULA + static_cast<int>(h % 10);
  if (h % 31 == 0)
    return BACK_DEBRIS + static_cast<int>(h / 5 % 3) * 10 + static_cast<int>(h / 15 % 7);
  return h % 12 < 9 ? BACK_SPACE + 1 + static_cast<int>(h % 9) : BACK_SPACE;
}


// clang-format off
// Each area covers the rows its stage shows; a window's hidden top or bottom row is often
// another stage's visible one, so the areas stop there.
const BackArea BACK_AREAS[] = {
  {"stage1_sea", -2, -1, 65, 18, Stage1Sea},          // rows -1..16
  {"stage1_city", -2, 29, 35, 16, Stage1Base},        // rows 29..44 (45 is stage 7's)
  {"stage7_plain", -2, 45, 182, 15, Stage7},          // rows 45..59
  {"stage4_first", -1, 60, 227, 15, Stage4First},     // rows 60..74
  {"stage2_sea", -2, 76, 49, 14, Stage2Sea},          // rows 76..89
  {"stage4_second", -3, 90, 213, 15, Stage4Second},   // rows 90..104
  {"stage5", -2, 105, 124, 17, Stage5Alien},          // rows 105..121
  {"stage5_descent", 103, 105, 19, 78, Stage5Alien},  // rows 105..182
  {"stage3_tower", 88, -1, 19, 34, Stage3Tower},      // columns 88..106, rows -1..32
  {"stage7_tower", 156, -12, 23, 72, Stage7},         // columns 156..178, rows -12..59
  {"stage14", 180, 0, 15, 15, Stage14},
};

// Windows shown as other windows (only the rows or columns that ever show), and the loader's four
// duplicated 15x15 blocks.
struct BackTie { int srcColumn, srcRow, dstColumn, dstRow, width, height; };
constexpr BackTie BACK_TIES[] = {
  {1, -1, 10, -1, WINDOW, WINDOW},   // stage 1, phase 0: column 10 -> 1
  {13, -1, 43, -1, WINDOW, WINDOW},  // stage 1, phase 1: column 43 -> 13
  {-2, 30, 13, 30, WINDOW, 15},      // stage 1, the boss: column 13 -> -2
  {-2, 76, 28, 76, WINDOW, 14},      // stage 2: column 28 -> -2
  {89, 0, 89, 15, WINDOW, WINDOW},   // stage 3: row 0 -> 15
  {208, 60, -2, 90, WINDOW, 15},     // stage 4: (208,59) -> (-2,89)
  {160, 15, 160, 44, WINDOW, 16},    // stage 7: row 15 -> 44
  {30, 0, 45, 0, 15, 15}, {0, 30, 15, 30, 15, 15}, {0, 150, 15, 150, 15, 15}, {90, 0, 90, 15, 15, 15},
};
// clang-format on

}  // namespace

const std::vector<BackArea>& BackAreas() {
  static const std::vector<BackArea> areas(std::begin(BACK_AREAS), std::end(BACK_AREAS));
  return areas;
}

// clang-format off
// The back layer's route plates of the previews: cell and number. Looping routes show the same
// plates again each time round.
const std::vector<RoutePlate> BACK_PLATES = {
  {ST1, 4, 12, 0}, {ST1, 34, 12, 2},                           // stage 1, the sea (phase 0 and phase 1 loops)
  {ST1, 6, 42, 0},                                        // stage 1, the coast city
  {ST1, 5, 82, 0}, {ST1, 20, 82, 1},                           // stage 2
  {ST1, 96, 7, 0},                                        // stage 3
  {ST1, 0, 70, 0}, {ST1, 16, 70, 1}, {ST1, 32, 70, 2}, {ST1, 48, 70, 3}, {ST1, 64, 70, 4}, {ST1, 80, 70, 5}, {ST1, 96, 70, 6},
  {ST1, 112, 70, 7}, {ST1, 128, 70, 8}, {ST1, 144, 70, 9}, {ST1, 160, 70, 10}, {ST1, 176, 70, 11}, {ST1, 192, 70, 12},
  {ST1, 16, 100, 1}, {ST1, 32, 100, 2}, {ST1, 48, 100, 3}, {ST1, 64, 100, 4}, {ST1, 80, 100, 5}, {ST1, 96, 100, 6},
  {ST1, 112, 100, 7}, {ST1, 128, 100, 8}, {ST1, 144, 100, 9}, {ST1, 160, 100, 10}, {ST1, 176, 100, 11}, {ST1, 192, 100, 12},
  {ST1, 0, 110, 0}, {ST1, 16, 110, 1}, {ST1, 32, 110, 2}, {ST1, 48, 110, 3}, {ST1, 64, 110, 4}, {ST1, 80, 110, 5},   // stage 5
  {ST1, 96, 110, 6},
  {ST1, 106, 128, 8}, {ST1, 106, 144, 9}, {ST1, 106, 160, 10},      // stage 5, the descent
  {ST1, 108, 178, 6},                                     // stage 5, the tunnel's floor band
  {ST1, 0, 55, 0}, {ST1, 16, 55, 1}, {ST1, 32, 55, 2}, {ST1, 48, 55, 3}, {ST1, 64, 55, 4}, {ST1, 80, 55, 5}, {ST1, 96, 55, 6},
  {ST1, 112, 55, 7}, {ST1, 128, 55, 8}, {ST1, 144, 55, 9},          // stage 7, the plain
  {ST1, 164, 48, 3}, {ST1, 164, 32, 2}, {ST1, 164, 16, 1}, {ST1, 164, 0, 0}, {ST1, 164, 250, 15},  // stage 7, the climb
  {ST1, 193, 14, 12},                                     // stage 14
};

// clang-format on

const std::vector<RoutePlate>& BackPlates() { return BACK_PLATES; }

std::vector<uint8_t> BuildBackMap() {
  std::vector<uint8_t> map(MAP_BYTES);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) map[Index(c, r)] = static_cast<uint8_t>(Space(c, r));
  for (const BackArea& a : BACK_AREAS)
    for (int j = 0; j < a.height; ++j)
      for (int i = 0; i < a.width; ++i) {
        const int c = (a.column + i) & 255, r = (a.row + j) & 255;
        map[Index(c, r)] = static_cast<uint8_t>(a.paint(c, r));
      }
  // Tied cells all take the tile of the first cell of their class.
  CellClasses classes;
  for (const BackTie& t : BACK_TIES)
    for (int i = 0; i < t.width; ++i)
      for (int j = 0; j < t.height; ++j)
        classes.Join(Index(t.srcColumn + i, t.srcRow + j), Index(t.dstColumn + i, t.dstRow + j));
  std::vector<uint8_t> out(MAP_BYTES);
  for (int i = 0; i < MAP_BYTES; ++i) out[i] = map[classes.Find(i)];
  for (int i = 0; i < MAP_BYTES; ++i)
    if (out[i] >= BACK_TILE_COUNT) Problem("bg.map: cell %d names tile %d", i, out[i]);
  return out;
}

}  // namespace mapgen

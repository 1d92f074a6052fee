// The cell layout of the enemy sheets EN 1..56, as the enemy code reads them: what each column
// and row shows and which kinds draw it, and every (picture, cell size, columns, rows) a kind can
// show. The generator draws to it and the art test checks the game against it.
#pragma once

#include "render/sheet_table.h"

// One sheet: its cell size and what lives on it. Columns and rows follow from the sheet's size.
struct EnemySheetLayout {
  // The sheet's number in the SHEET_EN array of SHEET_PICTURES. The table must list pictures 1, 2,
  // 3 and so on in order, which EnemyLayoutFitsSheets checks.
  int picture;
  // The size of one cell in pixels. Multiplied by the column and row counts, it must equal the
  // sheet's width and height exactly.
  int cellWidth, cellHeight;
  // The grid size. For example, picture 13 has 12 columns and 2 rows of 24-pixel cells, so its
  // sheet must be 288 by 48.
  int columns, rows;
  const char* columnsShow;  // what changes from column to column
  const char* rowsShow;     // what changes from row to row
  // Lists kind numbers, with "a..b" for a run of kinds and spaces between separate ones, followed
  // by a short description.
  const char* kinds;        // who draws it
  // Marks the sheets that go on the bosses' contact sheet; sheets 47 and 56 are marked as well as
  // the boss parts.
  bool boss;                // shown on the bosses' contact sheet
};

// clang-format off
constexpr EnemySheetLayout ENEMY_SHEET_LAYOUT[] = {
//pic   cell     c  r  columns                                         rows                                               kinds
{  1,  32,  32,  2, 2, "gun lamp off, on",                             "0 faces right (left arm), 1 faces left (right arm)", "73 74: guns sliding down the arms", true},
{  2,  32,  32,  8, 2, "0 folded .. 7 unfolded, firing",               "0 faces left (from the left), 1 faces right",     "126 127: sliding guns", false},
{  3,  32,  32,  4, 4, "leg cycle",                                    "heading 0 up, 1 down, 2 left, 3 right",           "124 125: wall crawlers", false},
{  4,  64,  32,  2, 2, "bay lamps off, on",                            "0 both carriers, 1 spare (bay open)",             "145 146: missile carriers", false},
{  5,  64,  32,  3, 2, "0, 1 running (flame), 2 rising from the hatch", "0 runs left (left 48), 1 runs right (right 46)",   "90: runners", false},
{  6,  64,  64,  5, 1, "0 far .. 4 near and harmful (1 unused)",        "",                                                "38 178: thrown wreckage", true},
{  7,  32,  32,  3, 2, "the lit barrel cycles",                        "0 standing, 1 hanging",                           "133 134: ground cannons", false},
{  8,  48,  48,  2, 1, "0 crouching, 1 leaping",                        "",                                                "144: hopper", false},
{  9,  96,  96,  1, 1, "",                                             "",                                                "201: flying boss core", true},
{ 10,  32,  32,  2, 2, "spikes turn",                                  "0 armed, 1 flashing before the burst",            "119 120: spore mines", false},
{ 11,  64, 128,  2, 1, "0 left arm, 1 right arm",                       "",                                                "202: flying boss arms", true},
{ 12,  32,  32,  5, 2, "aim 0 left, 1 diagonal left, 2 vertical, 3 diagonal right, 4 right", "0 hanging, 1 standing",  "100 101: turrets", false},
{ 13,  24,  24, 12, 2, "heading -90 + 30 x column degrees",            "exhaust flicker",                                 "79 in stage 7: homing missile", false},
{ 14,  32,  32,  5, 1, "pulse cycle",                                  "",                                                "123: hovering jelly", false},
{ 15, 128,  64,  4, 1, "four strips of buildings and trees",           "",                                                "170..173: scenery strips", false},
{ 16,  64,  64,  2, 1, "0 idle, 1 charging",                            "",                                                "130: heavy gunboat", false},
{ 17,  32,  32,  2, 1, "core pulse",                                   "",                                                "210: arm boss core", true},
{ 18,  48,  48,  4, 1, "walk cycle",                                   "",                                                "72 147: walking bomb (boss bomb, drop walker)", false},
{ 19,  64,  32,  1, 2, "",                                             "0 on a floor, 1 under a ceiling",                 "108 109: hatches", false},
{ 20,  64,  64,  2, 1, "0 idle, 1 muzzles glow before a volley",        "",                                                "70: cross gunship", false},
{ 21,  32,  48,  1, 2, "",                                             "0 left of its carrier, faces left; 1 right",      "75 76: carrier guns", false},
{ 22,  24,  24, 12, 2, "heading -90 + 30 x column degrees",            "exhaust flicker",                                 "79: homing missile", false},
{ 23,  32,  32,  5, 1, "turning: 0 faces right, 2 the viewer, 4 left",  "",                                                "110..113: swoopers", false},
{ 24,  48,  48,  3, 2, "0 steep, 1 half, 2 level at the top",           "0 faces right, 1 faces left",                     "102 103: leapers", false},
{ 25,  96, 128,  2, 1, "0 idle, 1 charging",                            "",                                                "106: gun tower", true},
{ 26,  32,  32,  4, 2, "running light and engine pulse",               "0 faces left, 1 faces right",                     "117 118: straight flyers", false},
{ 27,  32,  32,  3, 2, "0 level, 1 climbing, 2 diving",                 "0 faces left, 1 faces right",                     "138 139: wave flyers", false},
{ 28, 224,  96,  1, 1, "",                                             "",                                                "203: flying boss body", true},
{ 29, 160,  32,  1, 2, "",                                             "running lights blink",                            "162 163: moving platforms", false},
{ 30,  64,  64,  2, 1, "blink before the laser",                        "",                                                "131 135: laser pods", false},
{ 31,  32,  32,  2, 4, "pilot flame flicker",                           "nozzle 0 up, 1 down, 2 left, 3 right",           "166..169: flame guns", false},
{ 32,  48,  32,  3, 2, "0 idle, 1 charging, 2 charged",                 "0 faces right, 1 faces left",                     "128 129: laser ships", false},
{ 33,  32,  64,  5, 1, "0 shut, 1 opening, 2 open, 3 charging, 4 firing", "",                                              "160: cores of the multi-core boss", true},
{ 34,  48,  48,  2, 1, "lamp blink",                                   "",                                                "115: mortar", false},
{ 35,  32,  32,  2, 1, "band blink",                                   "",                                                "150..155: item carriers", false},
{ 36,  48,  32,  4, 1, "0 folded .. 3 wings open",                      "",                                                "136: dive bat (faces right)", false},
{ 37,  64,  64,  2, 1, "running lights",                               "",                                                "132: wave cruiser", false},
{ 38,  32,  32,  4, 1, "tumble",                                       "",                                                "104 (55..57): small rock", false},
{ 39,  64,  64,  4, 1, "tumble",                                       "",                                                "105: large rock", false},
{ 40, 128, 128,  1, 1, "",                                             "",                                                "211: arm boss body", true},
{ 41,  48,  32,  2, 2, "0 upper arm, 1 lower arm",                      "0 segments 1 and 3, 1 segments 0, 2, 4",          "212: arm boss segments", true},
{ 42,  32,  32,  8, 1, "0, 1 open, firing; 2..5 rising; 6 shut; 7 the open silo left on the layer behind", "",           "121 122: hidden turrets", false},
{ 43, 100,  64,  1, 1, "read from the left edge, 32 to 100 wide as it extends", "",                                     "164: extending boss", true},
{ 44,  32,  32,  2, 2, "field shimmer",                                "0 shimmering, 1 still",                           "158 159: shot shields", false},
{ 45,  64,  64,  2, 1, "0 spread gunship, 1 cannon gunship",            "",                                                "60 61: gunships", false},
{ 46, 128, 128,  4, 1, "0 open, core bare; 1, 2 folding; 3 folded",     "",                                                "220: last boss, large form", true},
{ 47,  48,  48,  5, 1, "0 a spark .. 4 fully formed",                   "",                                                "99: satellites", true},
{ 48,  48,  48,  2, 2, "stride",                                       "0 faces right, 1 faces left",                     "140 141: floor walkers", false},
{ 49,  48,  48,  2, 2, "stride",                                       "0 faces right, 1 faces left (hanging)",           "142 143: ceiling walkers", false},
{ 50,  96, 128,  2, 1, "0 idle, 1 charging",                            "",                                                "177: solid tower", true},
{ 51, 104, 140,  1, 1, "",                                             "",                                                "231: walker boss body and gun", true},
{ 52,  48, 192,  2, 1, "0 left leg, 1 right leg",                       "",                                                "232: walker boss legs", true},
{ 53,  64,  64,  2, 1, "0 idle, 1 arming",                              "",                                                "174: boss missile turret", true},
{ 54,  64,  96,  3, 1, "0 core behind the shield, 1 laser core, 2 laser core charging", "",                             "39 40: hatch boss cores", true},
{ 55,  64,  96,  3, 1, "0 shield, 1 shield firing, 2 hatch",            "",                                                "107 165: hatch and shield", true},
{ 56,  32,  32,  3, 1, "0, 1 the craft of the opening; 2 the last boss's small form and wreck", "",                     "220 221 350; the opening", true},
};
// clang-format on

constexpr int ENEMY_SHEET_COUNT = sizeof(ENEMY_SHEET_LAYOUT) / sizeof(ENEMY_SHEET_LAYOUT[0]);

// A linear search over the table that can run in constant expressions. It returns the first entry
// for the picture, or nullptr for a picture with no layout such as 0 or 57, so callers must check
// the result.
constexpr const EnemySheetLayout* EnemyLayoutOf(int picture) {
  for (const EnemySheetLayout& s : ENEMY_SHEET_LAYOUT)
    if (s.picture == picture) return &s;
  return nullptr;
}

// The grid of every layout fills its sheet exactly, and the sheets are 1..56 in order.
constexpr bool EnemyLayoutFitsSheets() {
  // n counts the entries and must equal each entry's picture in turn, so a gap, a duplicate or a
  // reordering fails at the first entry out of place.
  int n = 0;
  for (const EnemySheetLayout& s : ENEMY_SHEET_LAYOUT) {
    if (s.picture != ++n) return false;
    bool found = false;
    // Only sheets in the EN array with the same index are considered. If more than one matched,
    // the sizes of the last one would decide found.
    for (const SheetPicture& p : SHEET_PICTURES) {
      if (p.array != SHEET_EN || p.index != s.picture) continue;
      // The grid must fill the sheet exactly: picture 28 is a single 224 by 96 cell, so its EN
      // sheet must be 224 by 96.
      found = p.width == s.cellWidth * s.columns && p.height == s.cellHeight * s.rows;
    }
    // The check fails if there is no EN sheet for this picture or if the sheet's size differs from
    // the grid.
    if (!found) return false;
  }
  // There must be exactly 56 entries; more or fewer fail even when each one fits its sheet.
  return n == 56;
}
// Evaluated at compile time, so changing the table or a sheet size without the other stops the
// build.
static_assert(EnemyLayoutFitsSheets(), "one layout per enemy sheet, its grid filling the sheet");

// Every cell a kind can show: picture, cell size and the columns and rows its behaviour reaches.
// A kind that changes picture or size has a row for each.
struct EnemyCellUse {
  // The enemy kind number. A kind may have several rows: 79 appears on pictures 22 and 13, 164 at
  // two widths, and 220 on sheets 56 and 46.
  int kind;
  int picture;
  // The size the kind is shown at, which can be smaller than the sheet's cell: kind 164 is listed
  // both 32 and 100 wide on picture 43, whose cell is 100 wide.
  int width, height;
  // Inclusive ranges within the sheet's grid. Kind 40 uses columns 1 and 2 of picture 54, and kind
  // 124 reaches all 4 by 4 cells of picture 3.
  int firstColumn, lastColumn;
  // A kind fixed to one row lists it as both first and last, as 74 does with row 1 of picture 1.
  int firstRow, lastRow;
};

// Kinds that only stand for others draw nothing: 121 and 122 before they open, 161 and 230
// (their picture 0 is empty).
// clang-format off
constexpr EnemyCellUse ENEMY_CELL_USES[] = {
//kind pic   w    h   columns  rows
{  38,  6,  64,  64,  0, 4,  0, 0},
{  39, 54,  64,  96,  0, 0,  0, 0},
{  40, 54,  64,  96,  1, 2,  0, 0},
{  60, 45,  64,  64,  1, 1,  0, 0},
{  61, 45,  64,  64,  0, 0,  0, 0},
{  70, 20,  64,  64,  0, 1,  0, 0},
{  72, 18,  48,  48,  0, 3,  0, 0},
{  73,  1,  32,  32,  0, 1,  0, 0},
{  74,  1,  32,  32,  0, 1,  1, 1},
{  75, 21,  32,  48,  0, 0,  0, 0},
{  76, 21,  32,  48,  0, 0,  1, 1},
{  79, 22,  24,  24,  0, 11, 0, 1},
{  79, 13,  24,  24,  0, 11, 0, 1},  // stage 7
{  90,  5,  64,  32,  0, 2,  0, 1},
{  99, 47,  48,  48,  0, 4,  0, 0},
{ 100, 12,  32,  32,  0, 4,  0, 0},
{ 101, 12,  32,  32,  0, 4,  1, 1},
{ 102, 24,  48,  48,  0, 2,  1, 1},
{ 103, 24,  48,  48,  0, 2,  0, 0},
{ 104, 38,  32,  32,  0, 3,  0, 0},
{ 105, 39,  64,  64,  0, 3,  0, 0},
{ 106, 25,  96, 128,  0, 1,  0, 0},
{ 107, 55,  64,  96,  2, 2,  0, 0},
{ 108, 19,  64,  32,  0, 0,  0, 0},
{ 109, 19,  64,  32,  0, 0,  1, 1},
{ 110, 23,  32,  32,  0, 4,  0, 0},
{ 111, 23,  32,  32,  0, 4,  0, 0},
{ 112, 23,  32,  32,  0, 4,  0, 0},
{ 113, 23,  32,  32,  0, 4,  0, 0},
{ 115, 34,  48,  48,  0, 1,  0, 0},
{ 117, 26,  32,  32,  0, 3,  0, 0},
{ 118, 26,  32,  32,  0, 3,  1, 1},
{ 119, 10,  32,  32,  0, 1,  0, 1},
{ 120, 10,  32,  32,  0, 1,  0, 1},
{ 121, 42,  32,  32,  0, 6,  0, 0},  // once open; column 7 is copied to the layer behind
{ 122, 42,  32,  32,  0, 6,  0, 0},
{ 123, 14,  32,  32,  0, 4,  0, 0},
{ 124,  3,  32,  32,  0, 3,  0, 3},
{ 125,  3,  32,  32,  0, 3,  0, 3},
{ 126,  2,  32,  32,  0, 7,  0, 0},
{ 127,  2,  32,  32,  0, 7,  1, 1},
{ 128, 32,  48,  32,  0, 2,  1, 1},
{ 129, 32,  48,  32,  0, 2,  0, 0},
{ 130, 16,  64,  64,  0, 1,  0, 0},
{ 131, 30,  64,  64,  0, 1,  0, 0},
{ 132, 37,  64,  64,  0, 1,  0, 0},
{ 133,  7,  32,  32,  0, 2,  0, 0},
{ 134,  7,  32,  32,  0, 2,  1, 1},
{ 135, 30,  64,  64,  0, 1,  0, 0},
{ 136, 36,  48,  32,  0, 3,  0, 0},
{ 138, 27,  32,  32,  0, 2,  0, 0},
{ 139, 27,  32,  32,  0, 2,  1, 1},
{ 140, 48,  48,  48,  0, 1,  0, 1},  // the row flips at every turn
{ 141, 48,  48,  48,  0, 1,  0, 1},
{ 142, 49,  48,  48,  0, 1,  0, 1},
{ 143, 49,  48,  48,  0, 1,  0, 1},
{ 144,  8,  48,  48,  0, 1,  0, 0},
{ 145,  4,  64,  32,  0, 1,  0, 0},
{ 146,  4,  64,  32,  0, 1,  0, 0},
{ 147, 18,  48,  48,  0, 3,  0, 0},
{ 150, 35,  32,  32,  0, 1,  0, 0},
{ 151, 35,  32,  32,  0, 1,  0, 0},
{ 152, 35,  32,  32,  0, 1,  0, 0},
{ 153, 35,  32,  32,  0, 1,  0, 0},
{ 154, 35,  32,  32,  0, 1,  0, 0},
{ 155, 35,  32,  32,  0, 1,  0, 0},
{ 158, 44,  32,  32,  0, 1,  0, 0},
{ 159, 44,  32,  32,  0, 0,  1, 1},
{ 160, 33,  32,  64,  0, 4,  0, 0},
{ 162, 29, 160,  32,  0, 0,  0, 1},
{ 163, 29, 160,  32,  0, 0,  0, 1},
{ 164, 43,  32,  64,  0, 0,  0, 0},  // retracted ...
{ 164, 43, 100,  64,  0, 0,  0, 0},  // ... and fully extended: it grows 4 pixels a frame
{ 165, 55,  64,  96,  0, 1,  0, 0},
{ 166, 31,  32,  32,  0, 1,  0, 0},
{ 167, 31,  32,  32,  0, 1,  1, 1},
{ 168, 31,  32,  32,  0, 1,  2, 2},
{ 169, 31,  32,  32,  0, 1,  3, 3},
{ 170, 15, 128,  64,  0, 0,  0, 0},
{ 171, 15, 128,  64,  1, 1,  0, 0},
{ 172, 15, 128,  64,  2, 2,  0, 0},
{ 173, 15, 128,  64,  3, 3,  0, 0},
{ 174, 53,  64,  64,  0, 1,  0, 0},
{ 177, 50,  96, 128,  0, 1,  0, 0},
{ 178,  6,  64,  64,  0, 4,  0, 0},
{ 201,  9,  96,  96,  0, 0,  0, 0},
{ 202, 11,  64, 128,  0, 1,  0, 0},
{ 203, 28, 224,  96,  0, 0,  0, 0},
{ 210, 17,  32,  32,  0, 1,  0, 0},
{ 211, 40, 128, 128,  0, 0,  0, 0},
{ 212, 41,  48,  32,  0, 1,  0, 1},
{ 220, 56,  32,  32,  2, 2,  0, 0},  // flying in ...
{ 220, 46, 128, 128,  0, 3,  0, 0},  // ... and in its large form
{ 221, 56,  32,  32,  2, 2,  0, 0},
{ 231, 51, 104, 140,  0, 0,  0, 0},
{ 232, 52,  48, 192,  0, 1,  0, 0},
{ 350, 56,  32,  32,  2, 2,  0, 0},  // the wreck of the last boss
};
// clang-format on

// The craft of the opening is drawn from sheet 56 too, stretched: columns 0 and 1 of 32x32.
constexpr EnemyCellUse OPENING_CRAFT_USE = {0, 56, 32, 32, 0, 1, 0, 0};

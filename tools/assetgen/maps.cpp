// The map files: the back-layer map bg.map and the stage maps st1..st4 and stx, laid out along the
// routes the stage scripts take through them, and the preview strips that show those routes.
//
// A layer's surface holds a 17x17-cell window of its map whose top-left cell is (LayerMapColumn,
// LayerMapRow); at view offset 32 the screen shows the window's cells 1..15 each way and the ship
// reaches cells 2..14. "(c,r)" below is a window's top-left cell. A jump relabels the window on
// screen as another one without repainting it, so both must hold the same cells: a "tie"; a loop
// is a tie back along the route.
//
// Front layer (StageMap)
//  map stage leg sheet window moves                              cells shown
//  st1 1     -   2     (-1,-1) right to 211, jump to (0,29),     rows -1..15 cols -1..227,
//                      right to 95, loops back to 75             rows 29..45 cols -1..112
//                      never drawn, its mask is the terrain: empty
//  st1 6     -   2     (-1,59) right to 216, stops               rows 59..75 cols -1..232
//                      never drawn either (only stars): empty
//  st1 5     5a  5     (-1,89) right to 209                      rows 89..105 cols -1..225
//                      tie (209,89) = (-1,88): the turn screen is the first screen, one row up
//            5b  5     (-1,88) down to (-1,149)                  cols -1..15 rows 88..165
//            5c  5     (-1,149) right to 127, stops (boss)       rows 149..165 cols -1..143
//            5d  5     repainted at (149,149) after the boss     cols 149..165 rows 149..165
//  st2 2     2a  2     (-1,-1) right to 211, jump                rows -1..15 cols -1..227
//            2b  2     (0,29) right to 90, jump                  rows 29..45 cols 0..106
//                      tie (90,29) = (149,53), shown at view offset 0 (one row higher)
//            2c  2     (149,53) down to row 60                   cols 149..165 rows 52..77
//            2d  2     (149,59) left to 59 bobbing 58..60, stops rows 58..77 cols 59..165
//                      the engine empties row 30 or row 44 of cols 60..82 by difficulty
//  st3 3     3a  3     (-1,209) up to row 0, jump                cols -1..15 rows 0..225
//                      tie (-1,0) = (14,225)
//            3b  3     (14,225) up to row 0, loops to 15         cols 14..30 rows 0..241
//                      tie (14,0) = (14,15): rows 0..31 repeat every 15
//  st4 4     4a  4     (-1,-1) right to 208, jump                rows -1..15 cols -1..224
//                      tie (208,-1) = (-2,36)
//            4b  4     (-2,36) right to 165; vertical runs at    rows 29..66 cols -2..181
//                      columns 15 30 45 65 95 110 115 130 150 take the window row
//                      36 31 41 33 36 30 36 43 36 49; tie (165,49) = (165,29)
//            4c  4     (165,29) right to 190, stops (boss)       rows 29..45 cols 165..206
//  stx 7     7a  4     (-1,-1) right to 209, halts at 104        rows -1..15 cols -1..225
//                      tie (209,-1) = (-1,239)
//            7b  5     (-1,239) up to row 14; while the clock    cols -1..15 rows 14..255
//                      runs to 5001 row 45 loops to 75 (tie (-1,45) = (-1,75));
//                      tie (-1,14) = (-1,29): rows 14..45 repeat every 15
//            7c  1     (-1,29) right to 224, boss at 177         rows 29..45 cols -1..240
//                      the boss restart paints (-1,-1) with sheet 4, then shows it as (177,29)
//                      and goes on with sheet 1: tie (-1,-1) = (177,29), plain shapes in both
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
//
// Route markers: numbered plates every 16 cells along each front leg (set into the floor, the
// ceiling or a wall) and along each back route, showing the column (or, going up and down, the
// row) div 16. Plates inside loops repeat with the loop.
//
// How a front map is made: every leg carves its free channel (a ceiling and a floor, or two walls,
// shaped by sixteen-cell terrain pieces) through a band of solid cells as wide as the windows it
// passes; tied windows share their cells (a cell open in one is open in all); then come the
// plates, the decor, and the auto-tiler, which picks each solid cell's edge or corner tile from
// its neighbours.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "families.h"
#include "map_bosses.h"
#include "map_text.h"
#include "pairs.h"
#include "render/sheet_table.h"
#include "stage/carrier_cells.h"

namespace {

constexpr int WINDOW = 17;  // cells of a layer's surface, one more than the view on each side

int Index(int c, int r) { return (c & 255) + MAP_SIDE * (r & 255); }

// A fixed scramble of a cell's position: which variant of a tile a cell gets.
uint32_t CellHash(int c, int r) {
  uint32_t h =
      static_cast<uint32_t>(c & 255) * 73856093u ^ static_cast<uint32_t>(r & 255) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Problems found while building; the build fails on any.
std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

template <typename... Args>
void Problem(const char* format, Args... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, args...);
  Problems().push_back(buf);
}

// =====================================================================================
// Front maps: the data
// =====================================================================================

enum MapId { ST1, ST2, ST3, ST4, STX, FRONT_MAP_COUNT };
constexpr const char* FRONT_FILES[FRONT_MAP_COUNT] = {"st1.map", "st2.map", "st3.map", "st4.map",
                                                      "stx.map"};

// Terrain pieces, sixteen cells long (pieces.txt). Along a horizontal leg `near` is the ceiling's
// and `far` the floor's thickness in visible rows, column by column; down a vertical leg they are
// the left and the right wall's thickness, row by row. `islands` puts a loose block at visible row
// (or column) k, a hex digit, or nothing (.).
const PieceText* FindPiece(const std::string& name) {
  for (const PieceText& p : ReadMapTexts().pieces)
    if (name == p.name) return &p;
  return nullptr;
}

enum Axis : uint8_t { ACROSS, DOWN };  // the window moves along columns / along rows
// Where a leg's plates go: the ceiling (left wall) or the floor (right wall).
enum MarkerSide : uint8_t { MARK_NEAR, MARK_FAR };

struct Key {
  double column, row;  // the window (LayerMapColumn, LayerMapRow), fractional during a run
};

// A leg's route, from the stage script: where its window goes and which sheet paints it.
struct LegRoute {
  const char* name;
  MapId map;
  int sheet;  // front tile sheet painting the leg
  Axis axis;
  std::vector<Key> keys;  // in order of travel, straight lines between
  int bob;                // rows the window wanders to either side (stage 2's waves)
  int open0, open1;       // cells along the axis where the channel is carved
  int pieceStart;         // map cell along the axis where the first piece begins
  MarkerSide markers;
};

// A leg: its route and what lines it (from the stage's text).
struct Leg : LegRoute {
  std::vector<std::string> pieces;  // piece names, one per 16 cells, in map order
  int nearMaterial = 0, farMaterial = 0, islandMaterial = 0;
  std::vector<Decor> hang, stand;  // under the ceiling / on the floor (on the left / right wall)
};

// A window shown as another one (jump or loop): both hold the same cells.
struct Tie {
  MapId map;
  int srcColumn, srcRow, dstColumn, dstRow;
};

struct Rect {
  MapId map;
  int column, row, width, height;
  bool Contains(int c, int r) const {
    return ((c - column) & 255) < width && ((r - row) & 255) < height;
  }
};

// The runs of stage 4's second leg: at front column `column` the window moves vertically at
// `speed` px per frame for `frames` frames while it keeps moving right at 2 px.
std::vector<Key> Stage4Runs() {
  struct Run {
    int column, speed, frames;
  };
  constexpr Run RUNS[] = {{15, -4, 41}, {30, 4, 81},  {45, -4, 65},  {65, 4, 25},  {95, -4, 49},
                          {110, 4, 49}, {115, 4, 57}, {130, -4, 57}, {150, 4, 105}};
  std::vector<Key> keys{{-2, 36}};
  double row = 36;
  for (const Run& r : RUNS) {
    keys.push_back({static_cast<double>(r.column), row});
    row += r.speed * r.frames / 32.0;
    keys.push_back({r.column + r.frames * 2 / 32.0, row});
  }
  keys.push_back({165, row});
  return keys;
}

// clang-format off
// The legs' routes, as the stage scripts and checkpoints move the windows.
const std::vector<LegRoute>& LegRoutes() {
  static const std::vector<LegRoute> routes = {
    // name map sheet axis    keys                          bob open0 open1 pieceStart plates
    // st1: stage 5, inside the living core
    {"5a", ST1, 5, ACROSS, {{-1, 89}, {209, 89}},           0, -1,  212, 0,  MARK_FAR},
    {"5b", ST1, 5, DOWN,   {{-1, 88}, {-1, 149}},           0, 101, 162, 80, MARK_NEAR},
    {"5c", ST1, 5, ACROSS, {{-1, 149}, {127, 149}},         0, 2,   143, 0,  MARK_FAR},
    {"5d", ST1, 5, ACROSS, {{149, 149}, {149, 149}},        0, 149, 165, 144, MARK_FAR},
    // st2: stage 2, the harbour
    {"2a", ST2, 2, ACROSS, {{-1, -1}, {211, -1}},           0, 0,   227, 0,  MARK_NEAR},
    {"2b", ST2, 2, ACROSS, {{0, 29}, {90, 29}},             0, 1,   106, 0,  MARK_FAR},
    {"2c", ST2, 2, DOWN,   {{149, 52}, {149, 60}},          0, 55,  72,  48, MARK_NEAR},
    {"2d", ST2, 2, ACROSS, {{149, 59}, {59, 59}},           1, 62,  165, 48, MARK_FAR},
    // st3: stage 3, two runs up the shaft
    {"3a", ST3, 3, DOWN,   {{-1, 209}, {-1, 0}},            0, 0,   225, 0,  MARK_NEAR},
    {"3b", ST3, 3, DOWN,   {{14, 225}, {14, 0}},            0, 0,   241, 0,  MARK_NEAR},
    // st4: stage 4, the fortress
    {"4a", ST4, 4, ACROSS, {{-1, -1}, {208, -1}},           0, 0,   224, 0,  MARK_FAR},
    {"4b", ST4, 4, ACROSS, Stage4Runs(),                    0, -1,  181, 0,  MARK_FAR},
    {"4c", ST4, 4, ACROSS, {{165, 29}, {190, 29}},          0, 166, 203, 160, MARK_FAR},
    // stx: stage 7, the outpost, the climb and the station
    {"7a", STX, 4, ACROSS, {{-1, -1}, {209, -1}},           0, 0,   222, 0,  MARK_FAR},
    {"7b", STX, 5, DOWN,   {{-1, 239}, {-1, 14}},           0, 15,  241, 0,  MARK_NEAR},
    {"7c", STX, 1, ACROSS, {{-1, 29}, {224, 29}},           0, 3,   237, 0,  MARK_FAR},
  };
  return routes;
}

Decor DecorNamed(const std::string& name, bool* ok) {
  static const char* const NAMES[DECOR_COUNT] = {
      "pipe_h", "pipe_v", "pipe_cross", "vent", "lamp", "girder_h", "girder_v", "bolt_block",
      "grate", "ladder", "door", "antenna", "hazard", "pod", "eye", "vein_h", "vein_v",
      "bubbles", "spike_up", "spike_down"};
  for (int d = 0; d < DECOR_COUNT; ++d)
    if (name == NAMES[d]) return static_cast<Decor>(d);
  *ok = false;
  return DECOR_LAMP;
}

// The routes with what the stage texts line them with.
const std::vector<Leg>& Legs() {
  static const std::vector<Leg> legs = [] {
    std::vector<Leg> out;
    for (const LegRoute& route : LegRoutes()) {
      Leg leg;
      static_cast<LegRoute&>(leg) = route;
      const LegText* text = nullptr;
      for (const StageText& st : ReadMapTexts().stages)
        for (const LegText& l : st.legs)
          if (l.name == route.name) text = &l;
      if (!text) {
        Problem("leg %s: no stage text lines it", route.name);
        leg.pieces = {"flat"};
      } else {
        leg.pieces = text->pieces;
        leg.nearMaterial = text->nearMaterial;
        leg.farMaterial = text->farMaterial;
        leg.islandMaterial = text->islandMaterial;
        for (int side = 0; side < 2; ++side)
          for (const std::string& name : side == 0 ? text->hang : text->stand) {
            bool ok = true;
            const Decor d = DecorNamed(name, &ok);
            if (!ok) Problem("leg %s: no decor called %s", route.name, name.c_str());
            else (side == 0 ? leg.hang : leg.stand).push_back(d);
          }
        const int materials = StageSheetLayoutOf(route.sheet).materialCount;
        for (int m : {leg.nearMaterial, leg.farMaterial, leg.islandMaterial})
          if (m < 0 || m >= materials)
            Problem("leg %s: sheet %d has no material %d", route.name, route.sheet, m);
        if (leg.pieces.empty()) Problem("leg %s: no pieces", route.name), leg.pieces = {"flat"};
        for (const std::string& name : leg.pieces)
          if (!FindPiece(name)) Problem("leg %s: no terrain piece called %s", route.name, name.c_str());
      }
      out.push_back(std::move(leg));
    }
    for (const StageText& st : ReadMapTexts().stages)
      for (const LegText& l : st.legs) {
        bool known = false;
        for (const LegRoute& r : LegRoutes()) known = known || l.name == r.name;
        if (!known) Problem("%s:%d: no route has a leg called %s", st.file.c_str(), l.line, l.name.c_str());
      }
    return out;
  }();
  return legs;
}

const std::vector<Tie>& Ties() {
  static const std::vector<Tie> ties = {
    {ST1, 209, 89, -1, 88},
    {ST2, 90, 29, 149, 53},
    {ST3, 14, 0, 14, 15},  // the loop first: it rewrites two columns the jump copies
    {ST3, -1, 0, 14, 225},
    {ST4, 208, -1, -2, 36},
    {ST4, 165, 49, 165, 29},
    {STX, 209, -1, -1, 239},
    {STX, -1, 14, -1, 29},
    {STX, -1, 45, -1, 75},
    {STX, -1, -1, 177, 29},  // the boss restart's first screen
  };
  return ties;
}

// Cells painted with two sheets. Stage 7's boss restart paints its first screen at the start of
// the fortress (sheet 4) before it moves the window to (177,29) and turns to sheet 1, so the two
// windows are tied; and row 14 shows both in the fortress and, through the shaft's repeat, at the
// top of the alien shaft (sheet 5). They hold only fills and straight edges of the first
// material, which carry the same numbers and shapes on sheets 1, 4 and 5.
const std::vector<Rect>& SharedCells() {
  static const std::vector<Rect> rects = {
    {STX, -1, -1, WINDOW, WINDOW},
  };
  return rects;
}

// Rows the engine empties by difficulty (stage 2): terrain there is a clean one-row edge, and
// no plate or decor sits in them.
const std::vector<Rect>& DifficultyCells() {
  static const std::vector<Rect> rects = {
    {ST2, 60, 30, 23, 1},
    {ST2, 60, 44, 23, 1},
  };
  return rects;
}

// Cells the engine writes after loading (item carriers and the special mode's extra enemies,
// from the game's own table): they stay empty and inside the flight channel.
struct MapCell { MapId map; int column, row; };
const std::vector<MapCell>& EngineCells() {
  static const std::vector<MapCell> cells = [] {
    constexpr MapId MAP_OF_STAGE[8] = {ST1, ST1, ST2, ST3, ST4, ST1, ST1, STX};
    std::vector<MapCell> out;
    // Every cell the engine may write, once: the special writes include the normal cells.
    for (const MapWrite& w : SPECIAL_WRITES) out.push_back({MAP_OF_STAGE[w.stage], w.column, w.row});
    for (const MapWrite& w : NORMAL_CARRIERS) {
      const MapCell c{MAP_OF_STAGE[w.stage], w.column, w.row};
      bool known = false;
      for (const MapCell& o : out) known = known || (o.map == c.map && o.column == c.column && o.row == c.row);
      if (!known) out.push_back(c);
    }
    return out;
  }();
  return cells;
}

// Stages 1 and 6 never draw their front layer (the sea and the stars show instead) but fly
// through its mask: their windows stay empty.
const std::vector<Rect>& EmptyAreas() {
  static const std::vector<Rect> rects = {
    {ST1, -1, -1, 229, WINDOW},
    {ST1, -1, 29, 114, WINDOW},
    {ST1, -1, 59, 234, WINDOW},
  };
  return rects;
}

// The first screen of every start and every window a jump shows without painting it (enemy
// cells there never come to life), and of every boss restart (a boss part there would be
// missing after a loss).
struct FirstScreen { MapId map; int column, row; bool bossRestart; };
const std::vector<FirstScreen>& FirstScreens() {
  static const std::vector<FirstScreen> screens = {
    {ST1, -1, -1, false}, {ST1, -1, 89, false}, {ST1, -1, 59, false}, {ST2, -1, -1, false},
    {ST3, -1, 209, false}, {ST4, -1, -1, false}, {STX, -1, -1, false},
    {ST1, 0, 29, false}, {ST1, -1, 88, false}, {ST1, 149, 149, false}, {ST2, 0, 29, false},
    {ST2, 149, 53, false}, {ST3, 14, 225, false}, {ST4, -2, 36, false}, {STX, -1, 239, false},
    {STX, -1, 29, false},
    {ST2, 76, 60, true}, {ST4, 170, 29, true}, {ST1, 109, 149, true}, {STX, 177, 29, true},
  };
  return screens;
}

// Cells the route paints again and again (loops, stage 2's bobbing): an enemy there would come
// back every time, so none goes there.
const std::vector<Rect>& RepaintedAreas() {
  static const std::vector<Rect> rects = {
    {ST1, 91, 29, 21, WINDOW},  // stage 1's last stretch loops 95 -> 75
    {ST2, 59, 58, 107, 2},      // stage 2 bobs: rows 58, 59 ...
    {ST2, 59, 75, 107, 2},      // ... and 75, 76 are painted at every turn
    {ST3, 14, 0, WINDOW, 15},   // stage 3's last shaft loops 0 -> 15
    {STX, -1, 45, WINDOW, 30},  // stage 7's climb loops 45 -> 75
  };
  return rects;
}
// clang-format on

// =====================================================================================
// Front maps: following a leg
// =====================================================================================

// A leg in its own coordinates: `a` along the axis, `b` across it.
struct LegFrame {
  const Leg* leg;
  double aMin = 0, aMax = 0;  // window positions along the axis

  std::vector<const PieceText*> pieces;

  explicit LegFrame(const Leg& l) : leg(&l) {
    aMin = aMax = A(l.keys[0]);
    for (const Key& k : l.keys) {
      aMin = std::min(aMin, A(k));
      aMax = std::max(aMax, A(k));
    }
    for (const std::string& name : l.pieces) pieces.push_back(FindPiece(name));
  }
  double A(const Key& k) const { return leg->axis == ACROSS ? k.column : k.row; }
  double B(const Key& k) const { return leg->axis == ACROSS ? k.row : k.column; }

  // The window's cross position when its axis position is a (clamped to the leg).
  double WindowB(double a) const {
    const std::vector<Key>& keys = leg->keys;
    a = std::clamp(a, aMin, aMax);
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      const double a0 = A(keys[i]), a1 = A(keys[i + 1]);
      if (a < std::min(a0, a1) || a > std::max(a0, a1)) continue;
      if (a0 == a1) return B(keys[i + 1]);
      return B(keys[i]) + (B(keys[i + 1]) - B(keys[i])) * (a - a0) / (a1 - a0);
    }
    return B(keys.back());
  }
  // The window in whose middle cell x is seen.
  double CentreB(int x) const { return WindowB(x - 8); }

  int Column(int a, int b) const { return leg->axis == ACROSS ? a : b; }
  int Row(int a, int b) const { return leg->axis == ACROSS ? b : a; }

  // The piece value at cell x along the axis: clamped to the first and last piece.
  char PieceChar(int x, int which) const {
    const int i = x - leg->pieceStart, n = static_cast<int>(pieces.size());
    int piece = FloorDiv(i, 16), pos = i - piece * 16;
    if (piece < 0) piece = 0, pos = 0;
    if (piece >= n) piece = n - 1, pos = 15;
    const PieceText* p = pieces[piece];
    if (!p) return which == 2 ? '.' : '2';
    const std::string& s = which == 0 ? p->nearSide : which == 1 ? p->farSide : p->islands;
    return s[pos];
  }
  int Near(int x) const { return PieceChar(x, 0) - '0'; }
  int Far(int x) const { return PieceChar(x, 1) - '0'; }
  int Island(int x) const {
    const char ch = PieceChar(x, 2);
    if (ch >= '1' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 0;
  }
};

// =====================================================================================
// Front maps: the layout before tiling
// =====================================================================================

enum Kind : uint8_t { VOID, OPEN, SOLID, FIXED };  // VOID: nobody's; OPEN: the flight channel

struct LayoutCell {
  Kind kind = VOID;
  uint8_t material = 0;
  uint8_t tile = 0;         // FIXED: plate or decor tile
  bool fixedSolid = false;  // FIXED plates count as terrain for their neighbours
  int8_t leg = -1;          // the leg whose sheet paints the cell
};

struct Layout {
  std::vector<LayoutCell> cells = std::vector<LayoutCell>(MAP_BYTES);
  std::vector<uint8_t> tied = std::vector<uint8_t>(MAP_BYTES, 0);    // shares its cell with a tie
  std::vector<uint8_t> shared = std::vector<uint8_t>(MAP_BYTES, 0);  // painted with two sheets
  LayoutCell& At(int c, int r) { return cells[Index(c, r)]; }
  bool Solid(int c, int r) const {
    const LayoutCell& x = cells[Index(c, r)];
    return x.kind == SOLID || (x.kind == FIXED && x.fixedSolid);
  }
};

// Union-find over the cells of one map.
struct CellClasses {
  std::vector<int> parent = std::vector<int>(MAP_BYTES);
  CellClasses() {
    for (int i = 0; i < MAP_BYTES; ++i) parent[i] = i;
  }
  int Find(int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  void Join(int a, int b) {
    a = Find(a), b = Find(b);
    if (a != b) parent[std::max(a, b)] = std::min(a, b);
  }
};

bool InRects(const std::vector<Rect>& rects, MapId map, int c, int r) {
  for (const Rect& x : rects)
    if (x.map == map && x.Contains(c, r)) return true;
  return false;
}

bool IsEngineCell(MapId map, int c, int r) {
  for (const MapCell& e : EngineCells())
    if (e.map == map && Index(e.column, e.row) == Index(c, r)) return true;
  return false;
}

// The channel of a leg at cell x along its axis: free cells lo..hi across it, for the window in
// whose middle x is seen, widened where the window moves across (the steps of stage 4).
void ChannelAt(const LegFrame& f, int x, int* lo, int* hi) {
  double bMin = 1e9, bMax = -1e9;
  for (int d = -2; d <= 2; ++d) {
    bMin = std::min(bMin, f.WindowB(x - 8 + d));
    bMax = std::max(bMax, f.WindowB(x - 8 + d));
  }
  *lo = static_cast<int>(std::floor(bMin)) + 1 + f.Near(x);
  *hi = static_cast<int>(std::ceil(bMax)) + 15 - f.Far(x);
}

void CarveChannels(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (size_t li = 0; li < legs.size(); ++li) {
    const Leg& leg = legs[li];
    if (leg.map != map) continue;
    const LegFrame f(leg);
    for (int x = leg.open0; x <= leg.open1; ++x) {
      int lo, hi;
      ChannelAt(f, x, &lo, &hi);
      // The engine's cells on this line stay inside the channel.
      const int windowB = static_cast<int>(std::floor(f.CentreB(x)));
      for (const MapCell& e : EngineCells()) {
        if (e.map != map) continue;
        const int ea = f.leg->axis == ACROSS ? e.column : e.row,
                  eb = f.leg->axis == ACROSS ? e.row : e.column;
        if ((ea & 255) != (x & 255)) continue;
        for (int b = windowB + 1; b <= windowB + 15; ++b)
          if ((b & 255) == (eb & 255)) lo = std::min(lo, b), hi = std::max(hi, b);
      }
      for (int b = lo; b <= hi; ++b) {
        LayoutCell& cell = layout->At(f.Column(x, b), f.Row(x, b));
        cell.kind = OPEN;
      }
    }
  }
}

// Fills each leg's band (its windows, and a margin of one cell for the tiler) with solid cells,
// near or far material by side; window cells are claimed before margins.
void FillBands(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (int pass = 0; pass < 2; ++pass) {
    const int margin = pass;  // pass 0: the windows themselves; pass 1: their margins
    for (size_t li = 0; li < legs.size(); ++li) {
      const Leg& leg = legs[li];
      if (leg.map != map) continue;
      const LegFrame f(leg);
      for (int a0 = static_cast<int>(std::floor(f.aMin)); a0 <= static_cast<int>(std::ceil(f.aMax));
           ++a0) {
        const double b = f.WindowB(a0);
        const int b0 = static_cast<int>(std::floor(b)) - leg.bob - margin;
        const int b1 = static_cast<int>(std::ceil(b)) + 16 + leg.bob + margin;
        for (int a = a0 - margin; a <= a0 + 16 + margin; ++a)
          for (int bb = b0; bb <= b1; ++bb) {
            LayoutCell& cell = layout->At(f.Column(a, bb), f.Row(a, bb));
            if (cell.leg < 0) cell.leg = static_cast<int8_t>(li);
            if (cell.kind != VOID) continue;
            const bool nearSide = bb < f.CentreB(a) + 8;
            cell.kind = SOLID;
            cell.material = static_cast<uint8_t>(nearSide ? leg.nearMaterial : leg.farMaterial);
          }
      }
    }
  }
}

void PlaceIslands(MapId map, Layout* layout) {
  for (const Leg& leg : Legs()) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    for (int x = leg.open0; x <= leg.open1; ++x) {
      const int k = f.Island(x);
      if (!k) continue;
      const int b = static_cast<int>(std::floor(f.CentreB(x))) + k;
      const int c = f.Column(x, b), r = f.Row(x, b);
      if (IsEngineCell(map, c, r)) continue;
      LayoutCell& cell = layout->At(c, r);
      cell.kind = SOLID;
      cell.material = static_cast<uint8_t>(leg.islandMaterial);
    }
  }
}

// Tied windows share their cells; one cell of margin around them is shared too, so that the
// tiler sees the same neighbours in every copy. Open beats solid beats nobody's.
void ShareTiedCells(MapId map, Layout* layout) {
  CellClasses classes;
  for (const Tie& t : Ties()) {
    if (t.map != map) continue;
    for (int i = -1; i <= WINDOW; ++i)
      for (int j = -1; j <= WINDOW; ++j)
        classes.Join(Index(t.srcColumn + i, t.srcRow + j), Index(t.dstColumn + i, t.dstRow + j));
  }
  std::vector<int> best(MAP_BYTES, -1);
  auto rank = [](Kind k) { return k == OPEN ? 3 : k == SOLID ? 2 : 1; };
  for (int i = 0; i < MAP_BYTES; ++i) {
    const int root = classes.Find(i);
    if (root != i) layout->tied[i] = layout->tied[root] = 1;
    if (best[root] < 0 || rank(layout->cells[i].kind) > rank(layout->cells[best[root]].kind))
      best[root] = i;
  }
  std::vector<LayoutCell> merged = layout->cells;
  for (int i = 0; i < MAP_BYTES; ++i) {
    const LayoutCell& b = layout->cells[best[classes.Find(i)]];
    merged[i].kind = b.kind;
    merged[i].material = b.material;
    if (merged[i].leg < 0) merged[i].leg = b.leg;
  }
  layout->cells = std::move(merged);
  // A cell painted with two sheets makes every cell of its class plain too.
  std::vector<uint8_t> sharedClass(MAP_BYTES, 0);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c)
      if (InRects(SharedCells(), map, c, r)) sharedClass[classes.Find(Index(c, r))] = 1;
  for (int i = 0; i < MAP_BYTES; ++i) layout->shared[i] = sharedClass[classes.Find(i)];
}

// Cells where nothing but terrain may go: tied, shared, emptied by the engine or written by it.
bool Reserved(MapId map, const Layout& layout, int c, int r) {
  const int i = Index(c, r);
  return layout.tied[i] || layout.shared[i] || InRects(DifficultyCells(), map, c, r) ||
         IsEngineCell(map, c, r);
}

// What a placement value is: an enemy kind, one of the machinery cells whose objects the game
// sets up, or nothing the game can use.
enum PlacementKind { PLACE_ENEMY, PLACE_STRIP, PLACE_PANEL, PLACE_BAD };
PlacementKind KindOfPlacement(int v) {
  if (v >= 100 && v <= 178) return PLACE_ENEMY;
  if (v >= 186 && v <= 188) return PLACE_STRIP;  // rock strips sliding out: no tile of their own
  if (v >= 190 && v <= 199) return PLACE_PANEL;  // wall panels over the sheet's socket tile
  return PLACE_BAD;
}
bool IsBossKind(int v) {
  return v == 106 || v == 107 || v == 160 || v == 161 || v == 164 || v == 165 || v == 174 ||
         v == 177;
}
int ReplacementTileOf(int v) {
  static constexpr int TILES[10] = {34, 35, 36, 37, 6, 5, 19, 43, 53, 16};
  return v >= 190 && v <= 199 ? TILES[v - 190] : 0;
}
bool InWindow(int c, int r, int column, int row) {
  return ((c - column) & 255) < WINDOW && ((r - row) & 255) < WINDOW;
}

// A placement on a surface: the free cell on the floor or under the ceiling of its column (next
// to the left or right wall on its row) within the window of its leg that shows the cell.
bool ResolveAnchor(const PlacementText& p, const Layout* layout, int* c, int* r) {
  const Leg* leg = nullptr;
  for (const Leg& l : Legs())
    if (p.leg == l.name) leg = &l;
  if (!leg) return false;
  const LegFrame f(*leg);
  const bool across = leg->axis == ACROSS;
  const std::string& anchor = across ? p.rowAnchor : p.columnAnchor;
  if (anchor.empty() || !(across ? p.columnAnchor.empty() : p.rowAnchor.empty())) return false;
  const int x = across ? p.column : p.row;
  const int w = static_cast<int>(std::floor(f.CentreB(x)));
  const bool far = anchor == "floor" || anchor == "right";
  auto solid = [&](int b) { return layout->Solid(f.Column(x, b), f.Row(x, b)); };
  auto open = [&](int b) { return layout->cells[Index(f.Column(x, b), f.Row(x, b))].kind == OPEN; };
  // The first free cell from the surface inwards, within the visible rows (columns).
  for (int k = 1; k <= 15; ++k) {
    const int b = far ? w + 16 - k : w + k;
    if (open(b) && solid(far ? b + 1 : b - 1)) {
      *c = f.Column(x, b) & 255, *r = f.Row(x, b) & 255;
      return true;
    }
  }
  return false;
}

// The placement lists of the stages in this map: enemies and strips go into the open, panels
// into walls; none where the engine writes, where two windows share cells, where the route
// repaints or on a first screen.
void PlacePlacements(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (const StageText& st : ReadMapTexts().stages) {
    if (st.map != FRONT_FILES[map]) continue;
    for (const PlacementText& p : st.placements) {
      int c = p.column & 255, r = p.row & 255;
      auto fail = [&](const char* why) {
        Problem("%s:%d: (%d,%d) %d: %s", p.file.c_str(), p.line, c, r, p.value, why);
      };
      if (!p.columnAnchor.empty() || !p.rowAnchor.empty()) {
        if (!ResolveAnchor(p, layout, &c, &r)) { fail("no such surface in the leg's window"); continue; }
      }
      LayoutCell& cell = layout->At(c, r);
      const PlacementKind kind = KindOfPlacement(p.value);
      if (kind == PLACE_BAD) { fail("no object of the game is made from this value"); continue; }
      if (cell.kind == FIXED) { fail("the cell is taken by another placement"); continue; }
      // Stages 1 and 6 fly through empty windows of their own: open air, no legs.
      const bool air = InRects(EmptyAreas(), map, c, r);
      if (cell.leg < 0 && !air) { fail("no route passes the cell"); continue; }
      if (IsEngineCell(map, c, r) || InRects(DifficultyCells(), map, c, r)) {
        fail("the engine writes or empties this cell"); continue;
      }
      // A shared cell is fine for an enemy, which leaves an empty tile, but not for a panel.
      if (layout->shared[Index(c, r)] || (layout->tied[Index(c, r)] && kind == PLACE_PANEL)) {
        fail("two windows share this cell"); continue;
      }
      if (InRects(RepaintedAreas(), map, c, r)) { fail("the route paints this cell again and again"); continue; }
      bool first = false;
      for (const FirstScreen& f : FirstScreens())
        if (f.map == map && InWindow(c, r, f.column, f.row) && (!f.bossRestart || IsBossKind(p.value)))
          first = true;
      if (first) { fail("it lies on a first screen, where nothing comes to life"); continue; }
      if (kind == PLACE_PANEL) {
        if (cell.kind != SOLID) { fail("a wall panel goes into a wall"); continue; }
        if (InRects(EmptyAreas(), map, c, r)) { fail("this front layer is never drawn"); continue; }
        if (!StageSheetLayoutOf(legs[cell.leg].sheet).Exists(ReplacementTileOf(p.value))) {
          fail("the sheet has no socket tile for this panel"); continue;
        }
      } else if (cell.kind != OPEN && !(air && cell.kind == VOID)) {
        fail("it lies in the terrain"); continue;
      }
      cell.kind = FIXED;
      cell.fixedSolid = kind == PLACE_PANEL;
      cell.tile = static_cast<uint8_t>(p.value);
    }
  }
}

// Route markers: every 16 cells along a leg, two plates showing the cell number div 16, set into
// the outermost visible row (column) of the ceiling or floor (left or right wall).
void PlaceMarkers(MapId map, Layout* layout) {
  for (const Leg& leg : Legs()) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    const StageSheetLayout sheet = StageSheetLayoutOf(leg.sheet);
    for (int x = ((leg.open0 + 15) / 16) * 16; x + 1 <= leg.open1; x += 16) {
      if (x < 0) continue;
      const int n = x / 16;
      const int windowB = static_cast<int>(std::lround(f.CentreB(x)));
      // Across a ceiling the plates sit one row in: the status line covers the top row.
      const int b = leg.markers == MARK_FAR ? windowB + 15 : windowB + (leg.axis == ACROSS ? 2 : 1);
      const int digits[2] = {n / 10 % 10, n % 10};
      int cs[2], rs[2];
      bool ok = true;
      for (int k = 0; k < 2; ++k) {
        // Side by side across a horizontal leg's floor; next to each other along a wall.
        cs[k] = leg.axis == ACROSS ? x + k : (leg.markers == MARK_NEAR ? b + k : b - 1 + k);
        rs[k] = leg.axis == ACROSS ? b : x;
        ok = ok && layout->Solid(cs[k], rs[k]) && !Reserved(map, *layout, cs[k], rs[k]);
      }
      if (!ok) continue;
      for (int k = 0; k < 2; ++k) {
        LayoutCell& cell = layout->At(cs[k], rs[k]);
        cell.kind = FIXED;
        cell.fixedSolid = true;
        cell.tile = static_cast<uint8_t>(sheet.digit[digits[k]]);
      }
    }
  }
}

// Decor that runs along a surface instead of sitting on one cell.
int DecorRun(Decor d) {
  switch (d) {
    case DECOR_PIPE_H: case DECOR_GIRDER_H: case DECOR_VEIN_H:
    case DECOR_PIPE_V: case DECOR_GIRDER_V: case DECOR_VEIN_V:
      return 3;
    case DECOR_LADDER:
      return 4;
    default:
      return 1;
  }
}

// Decor hangs under ceilings and stands on floors (clings to walls), on flat stretches where the
// channel is tall enough to keep eight free rows, never on reserved cells.
void PlaceDecor(MapId map, Layout* layout) {
  for (const Leg& leg : Legs()) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    const StageSheetLayout sheet = StageSheetLayoutOf(leg.sheet);
    for (int side = 0; side < 2; ++side) {
      const std::vector<Decor>& kinds = side == 0 ? leg.hang : leg.stand;
      if (kinds.empty()) continue;
      for (int x = leg.open0 + 2; x <= leg.open1 - 6; ++x) {
        const uint32_t h = CellHash(x * 3 + side, static_cast<int>(map) * 17 + 5);
        if (h % 7 != 0) continue;
        const Decor d = kinds[(h >> 8) % kinds.size()];
        const int tile = sheet.decor[d];
        if (tile < 0) continue;
        const int run = DecorRun(d);
        // The free span across the leg at x, found from the window's middle.
        auto span = [&](int xx, int* lo, int* hi) {
          const int mid = static_cast<int>(std::floor(f.CentreB(xx))) + 8;
          if (layout->At(f.Column(xx, mid), f.Row(xx, mid)).kind != OPEN) return false;
          *lo = *hi = mid;
          while (layout->At(f.Column(xx, *lo - 1), f.Row(xx, *lo - 1)).kind == OPEN &&
                 *lo > mid - 16)
            --*lo;
          while (layout->At(f.Column(xx, *hi + 1), f.Row(xx, *hi + 1)).kind == OPEN &&
                 *hi < mid + 16)
            ++*hi;
          return true;
        };
        int lo0, hi0;
        if (!span(x, &lo0, &hi0) || hi0 - lo0 + 1 < 9) continue;
        const int b = side == 0 ? lo0 : hi0;
        const int wall = side == 0 ? b - 1 : b + 1;
        bool ok = true;
        for (int k = 0; k < run && ok; ++k) {
          int lo, hi;
          ok = span(x + k, &lo, &hi) && hi - lo + 1 >= 9 && (side == 0 ? lo : hi) == b &&
               layout->At(f.Column(x + k, wall), f.Row(x + k, wall)).kind == SOLID &&
               !Reserved(map, *layout, f.Column(x + k, b), f.Row(x + k, b)) &&
               !InRects(DifficultyCells(), map, f.Column(x + k, wall), f.Row(x + k, wall));
        }
        // Keep a free cell between decor pieces.
        for (int k = -1; k <= run && ok; ++k)
          ok = layout->At(f.Column(x + k, b), f.Row(x + k, b)).kind == OPEN;
        if (!ok) continue;
        for (int k = 0; k < run; ++k) {
          LayoutCell& cell = layout->At(f.Column(x + k, b), f.Row(x + k, b));
          cell.kind = FIXED;
          cell.fixedSolid = false;
          cell.tile = static_cast<uint8_t>(tile);
        }
        x += run + 2;
      }
    }
  }
}

// =====================================================================================
// Front maps: the auto-tiler
// =====================================================================================

// The member a solid cell needs, from which of its neighbours are terrain.
MaterialMember MemberFor(const Layout& l, int c, int r) {
  const bool up = l.Solid(c, r - 1), down = l.Solid(c, r + 1);
  const bool left = l.Solid(c - 1, r), right = l.Solid(c + 1, r);
  const int exposed = (up ? 0 : 1) | (down ? 0 : 2) | (left ? 0 : 4) | (right ? 0 : 8);
  switch (exposed) {
    case 0: {
      if (!l.Solid(c - 1, r - 1)) return MEMBER_INNER_TL;
      if (!l.Solid(c + 1, r - 1)) return MEMBER_INNER_TR;
      if (!l.Solid(c - 1, r + 1)) return MEMBER_INNER_BL;
      if (!l.Solid(c + 1, r + 1)) return MEMBER_INNER_BR;
      const uint32_t h = CellHash(c, r) % 12;
      return h == 0 ? MEMBER_FILL_C : h < 3 ? MEMBER_FILL_B : MEMBER_FILL;
    }
    case 1:
      return MEMBER_TOP;
    case 2:
      return MEMBER_BOTTOM;
    case 4:
      return MEMBER_LEFT;
    case 8:
      return MEMBER_RIGHT;
    case 1 | 4:
      return MEMBER_TOP_LEFT;
    case 1 | 8:
      return MEMBER_TOP_RIGHT;
    case 2 | 4:
      return MEMBER_BOTTOM_LEFT;
    case 2 | 8:
      return MEMBER_BOTTOM_RIGHT;
    case 1 | 2:
      return MEMBER_LEDGE;
    case 4 | 8:
      return MEMBER_PILLAR;
    case 1 | 2 | 4:
      return MEMBER_LEDGE_LEFT;
    case 1 | 2 | 8:
      return MEMBER_LEDGE_RIGHT;
    case 1 | 2 | 4 | 8:
      return MEMBER_LONE;
    default:
      return MEMBER_PILLAR;  // a one-wide spike's end: no tile of its own
  }
}

// The nearest plain shape (fills and straight edges only) for cells two sheets paint.
MaterialMember PlainMember(MaterialMember m) {
  switch (m) {
    case MEMBER_TOP_LEFT:
    case MEMBER_TOP_RIGHT:
    case MEMBER_LEDGE:
    case MEMBER_LEDGE_LEFT:
    case MEMBER_LEDGE_RIGHT:
    case MEMBER_LONE:
      return MEMBER_TOP;
    case MEMBER_BOTTOM_LEFT:
    case MEMBER_BOTTOM_RIGHT:
      return MEMBER_BOTTOM;
    case MEMBER_INNER_TL:
    case MEMBER_INNER_TR:
    case MEMBER_INNER_BL:
    case MEMBER_INNER_BR:
      return MEMBER_FILL;
    case MEMBER_PILLAR:
      return MEMBER_LEFT;
    default:
      return m;
  }
}

std::vector<uint8_t> Tile(MapId map, const Layout& layout) {
  std::vector<StageSheetLayout> sheets(6);
  for (int s = 1; s <= 5; ++s) sheets[s] = StageSheetLayoutOf(s);
  const std::vector<Leg>& legs = Legs();
  std::vector<uint8_t> bytes(MAP_BYTES, 0);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) {
      const LayoutCell& cell = layout.cells[Index(c, r)];
      if (cell.kind == FIXED && cell.tile < 100) bytes[Index(c, r)] = cell.tile;
      if (cell.kind != SOLID || cell.leg < 0) continue;
      const StageSheetLayout& sheet = sheets[legs[cell.leg].sheet];
      MaterialMember member = MemberFor(layout, c, r);
      int material = cell.material;
      if (layout.shared[Index(c, r)]) member = PlainMember(member), material = 0;
      int t = sheet.material[material][member];
      if (t < 0) t = sheet.material[0][member];  // the sheet had no room for this one
      bytes[Index(c, r)] = static_cast<uint8_t>(std::max(t, 0));
    }
  // Tied windows hold exactly the same tiles (the first window is the one painted first).
  for (const Tie& t : Ties()) {
    if (t.map != map) continue;
    for (int i = 0; i < WINDOW; ++i)
      for (int j = 0; j < WINDOW; ++j)
        bytes[Index(t.dstColumn + i, t.dstRow + j)] = bytes[Index(t.srcColumn + i, t.srcRow + j)];
  }
  // The placements last: an enemy in a tied window is made only where its cell is painted.
  for (int i = 0; i < MAP_BYTES; ++i)
    if (layout.cells[i].kind == FIXED && layout.cells[i].tile >= 100) bytes[i] = layout.cells[i].tile;
  return bytes;
}

// =====================================================================================
// Front maps: checks
// =====================================================================================

// The tile a cell shows: enemies and strips leave the empty tile.
int TileUnder(int t) { return t >= 100 && t <= 188 ? 0 : t; }

void CheckFrontMap(MapId map, const Layout& layout, const std::vector<uint8_t>& bytes) {
  const char* file = FRONT_FILES[map];
  const std::vector<Leg>& legs = Legs();
  // Every cell holds a tile its painting sheet has.
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) {
      const LayoutCell& cell = layout.cells[Index(c, r)];
      const uint8_t t = bytes[Index(c, r)];
      if (t == 0 || t >= 100) continue;  // placements were checked as they were placed
      if (cell.leg < 0) {
        Problem("%s: cell (%d,%d) holds tile %d outside every route", file, c, r, t);
        continue;
      }
      const int sheet = legs[cell.leg].sheet;
      if (!StageSheetLayoutOf(sheet).Exists(t))
        Problem("%s: cell (%d,%d) holds tile %d, which sheet %d lacks", file, c, r, t, sheet);
      if (layout.shared[Index(c, r)] && !(t >= 10 && t <= 16))
        Problem("%s: cell (%d,%d) is painted with two sheets but holds tile %d", file, c, r, t);
    }
  for (const MapCell& e : EngineCells())
    if (e.map == map && bytes[Index(e.column, e.row)] != 0)
      Problem("%s: the engine's cell (%d,%d) is not empty", file, e.column, e.row);
  for (const Rect& a : EmptyAreas())
    if (a.map == map)
      for (int i = 0; i < a.width; ++i)
        for (int j = 0; j < a.height; ++j)
          if (const int t = bytes[Index(a.column + i, a.row + j)];
              t != 0 && KindOfPlacement(t) != PLACE_ENEMY && KindOfPlacement(t) != PLACE_STRIP)
            Problem("%s: cell (%d,%d) must stay free of terrain", file, a.column + i, a.row + j);
  for (const Tie& t : Ties())
    if (t.map == map)
      for (int i = 0; i < WINDOW; ++i)
        for (int j = 0; j < WINDOW; ++j)
          if (TileUnder(bytes[Index(t.dstColumn + i, t.dstRow + j)]) !=
              TileUnder(bytes[Index(t.srcColumn + i, t.srcRow + j)]))
            Problem("%s: window (%d,%d) differs from (%d,%d) at +(%d,%d)", file, t.dstColumn,
                    t.dstRow, t.srcColumn, t.srcRow, i, j);
  // Flyable: along every leg, the ship's reach in the window where x is centred keeps a free run
  // of six cells or more, and the runs of neighbouring cells overlap by three.
  for (const Leg& leg : legs) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    int prevLo = 0, prevHi = -1;
    for (int x = leg.open0; x <= leg.open1; ++x) {
      const int w = static_cast<int>(std::floor(f.CentreB(x)));
      // The free runs within the ship's reach; keep the long one that meets the last one best.
      int bestLo = 0, bestHi = -1, bestOverlap = -99, runLo = -1;
      for (int b = w + 2; b <= w + 15; ++b) {
        const int t = bytes[Index(f.Column(x, b), f.Row(x, b))];
        const bool free = b <= w + 14 && (t == 0 || (t >= 100 && t <= 188));
        if (free && runLo < 0) runLo = b;
        if (free || runLo < 0) continue;
        const int runHi = b - 1;
        const int overlap =
            prevHi < prevLo ? 99 : std::min(runHi, prevHi) - std::max(runLo, prevLo) + 1;
        if (runHi - runLo + 1 >= 6 && overlap > bestOverlap)
          bestLo = runLo, bestHi = runHi, bestOverlap = overlap;
        runLo = -1;
      }
      if (bestHi < bestLo)
        Problem("%s leg %s: fewer than 6 free cells at %d", file, leg.name, x);
      else if (bestOverlap < 3)
        Problem("%s leg %s: no way from %d to %d", file, leg.name, x - 1, x);
      prevLo = bestLo, prevHi = bestHi;
    }
  }
}

// The route plates are for the previews only: they show where each leg's windows go.
std::vector<uint8_t> BuildFrontMap(MapId map, Layout* layout, bool plates) {
  CarveChannels(map, layout);
  FillBands(map, layout);
  PlaceIslands(map, layout);
  ShareTiedCells(map, layout);
  PlacePlacements(map, layout);
  if (plates) PlaceMarkers(map, layout);
  PlaceDecor(map, layout);
  std::vector<uint8_t> bytes = Tile(map, *layout);
  CheckFrontMap(map, *layout, bytes);
  return bytes;
}

// =====================================================================================
// The back map
// =====================================================================================

enum Terrain {
  TERRAIN_SEA,
  TERRAIN_FOREST,
  TERRAIN_HILLS,
  TERRAIN_CITY,
  TERRAIN_ROCK,
  TERRAIN_COUNT
};

struct TerrainTiles {
  int horizon, horizonVariants;  // the row where land meets the sky
  int fill, fillVariants;        // the rows below it
};

constexpr TerrainTiles TERRAIN_TILES[TERRAIN_COUNT] = {
    {BACK_SEA, 1, BACK_SEA + 1, 9},   {BACK_FOREST, 4, BACK_FOREST + 4, 6},
    {BACK_HILL, 4, BACK_HILL + 4, 6}, {BACK_CITY_TOP, 5, BACK_CITY_TOP + 5, 15},
    {BACK_ROCK, 4, BACK_ROCK + 4, 6},
};

// Sky down to a horizon at row `horizon`, land below; k rows below the top of the sky.
int SkyOverLand(Terrain terrain, int k, int c, int r) {
  const TerrainTiles& t = TERRAIN_TILES[terrain];
  const uint32_t h = CellHash(c, r);
  if (k == 9) return t.horizon + static_cast<int>(h % t.horizonVariants);
  if (k > 9) {
    if (terrain == TERRAIN_SEA)  // deeper going down
      return std::min(t.fill + (k - 10) * 2 + static_cast<int>(h % 2), t.fill + t.fillVariants - 1);
    return t.fill + static_cast<int>(h % t.fillVariants);
  }
  if (k < 0) return BACK_SKY;
  return BACK_SKY + k;
}

// Cloud banks over sky rows 4 and 6, repeating every 15 columns (the stage-1 loops and the
// parallax bands, which wrap every 480 pixels, both need that).
int Clouds(int c, int k) {
  if (k != 4 && k != 6) return -1;
  const int piece = ((c + (k == 4 ? 3 : 10)) % 15 + 15) % 15;
  const int base = BACK_CLOUD + (k == 4 ? 0 : 5);
  if (piece < 4) return base + piece;
  if (piece == 9 && k == 4) return base + 4;
  return -1;
}

// Stage 1: sky, clouds, and the sea rushing by in the strip below the horizon (row 9).
int Stage1Sea(int c, int r) {
  const int k = r == 255 ? -1 : r;
  if (const int cloud = Clouds(c, k); cloud >= 0) return cloud;
  if (k < 9) return BACK_SKY + std::max(k, 0);
  if (k == 9) return BACK_SEA;
  // The sea's glints repeat every 3 columns: the loops jump 9 and 30 columns.
  return std::min(BACK_SEA + 1 + (k - 10) * 2 + ((c % 3 + 3) % 3 == 0 ? 1 : 0), BACK_SEA + 9);
}

// Stage 1's boss: the coast city, horizon at row 39, repeating every 15 columns.
int Stage1Base(int c, int r) {
  const int k = r - 30, cc = (c % 15 + 15) % 15;
  if (const int cloud = Clouds(c, k); cloud >= 0) return cloud;
  if (k < 9) return BACK_SKY + std::max(k, 0);
  if (k == 9) return BACK_CITY_TOP + cc % 5;
  return BACK_CITY_TOP + 5 + (cc * 7 + r) % 15;
}

// Stage 2: a night coast; the strip shows rows 82..83 and the bands rows 84..89 (the sea).
int Stage2Sea(int c, int r) {
  const int cc = (c % 15 + 15) % 15;
  if (r <= 82) return BACK_SPACE + (cc * 5 + r) % 10;
  if (r == 83) return BACK_NIGHT_CITY + cc % 5;
  return BACK_SEA + std::min(9, 1 + (r - 84) + (cc % 3 == 0 && r < 88 ? 1 : 0));
}

// Stage 3: the tower's inner wall, repeating every 15 rows for the climb's loop.
int Stage3Tower(int c, int r) {
  const int rr = ((r - 0) % 15 + 15) % 15;
  return BACK_MACHINE + static_cast<int>(CellHash(c, rr + 40) % 10);
}

// Stage 4: sky and changing land, horizon at rows 69 and 99.
Terrain Stage4Land(int c, int band) {
  static const Terrain order[2][5] = {
      {TERRAIN_FOREST, TERRAIN_HILLS, TERRAIN_ROCK, TERRAIN_CITY, TERRAIN_HILLS},
      {TERRAIN_ROCK, TERRAIN_CITY, TERRAIN_FOREST, TERRAIN_ROCK, TERRAIN_HILLS}};
  return order[band][((c + 64) / 32) % 5];
}
int Stage4First(int c, int r) { return SkyOverLand(Stage4Land(c, 0), r - 60, c, r); }
int Stage4Second(int c, int r) { return SkyOverLand(Stage4Land(c, 1), r - 90, c, r); }

// Stage 5: alien flesh all round; rows 165..181 of the descent become the tunnel bands: a near
// ceiling (166..170), the far dark (171..175) and a near floor (176..180), repeating every 15
// columns because the bands wrap every 480 pixels.
int Stage5Alien(int c, int r) {
  if (r >= 165 && r <= 181 && c >= 100 && c <= 124) {
    const int cc = (c % 15 + 15) % 15;
    if (r >= 171 && r <= 175) return CellHash(cc, r) % 9 == 0 ? BACK_NEBULA + 1 : BACK_SPACE;
    return BACK_ALIEN + static_cast<int>(CellHash(cc, r) % 20);
  }
  return BACK_ALIEN + static_cast<int>(CellHash(c, r) % 20);
}

// Stage 7: the plain with a tower standing on it (columns 156..180); the climb goes up the
// tower's face (repeating every 29 rows for the loop) into the dark above and out to the stars.
int Stage7(int c, int r) {
  const int row = r >= 200 ? r - 256 : r;  // rows -11..-1 are the map's last rows
  const bool tower = c >= 156 && c <= 180;
  if (tower && row >= 9) {
    const int rr = row >= 15 ? ((row - 15) % 29) : row;
    return BACK_MACHINE + static_cast<int>(CellHash(c, rr + 70) % 10);
  }
  if (row < 45) {  // above the plain's sky: the dark of the upper air, then space
    if (row < 9 && tower) return BACK_SPACE + static_cast<int>(CellHash(c, r) % 10);
    return row < 30 ? BACK_SPACE + static_cast<int>(CellHash(c, r) % 10) : BACK_SKY;
  }
  return SkyOverLand(((c + 16) / 32) % 2 ? TERRAIN_HILLS : TERRAIN_FOREST, row - 45, c, r);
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

struct BackArea {
  const char* name;
  int column, row, width, height;  // may start at negative cells: they wrap
  int (*paint)(int c, int r);
};

// clang-format off
// Each area covers the rows its stage shows; a window's hidden top or bottom row is often
// another stage's visible one, so the areas stop there.
constexpr BackArea BACK_AREAS[] = {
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

// The back layer's marker plates: cell and number. Looping routes show the same plates again
// each time round.
struct BackMarker { int column, row, number; };
constexpr BackMarker BACK_MARKERS[] = {
  {4, 12, 0}, {34, 12, 2},                           // stage 1, the sea (phase 0 and phase 1 loops)
  {6, 42, 0},                                        // stage 1, the coast city
  {5, 82, 0}, {20, 82, 1},                           // stage 2
  {96, 7, 0},                                        // stage 3
  {0, 70, 0}, {16, 70, 1}, {32, 70, 2}, {48, 70, 3}, {64, 70, 4}, {80, 70, 5}, {96, 70, 6},
  {112, 70, 7}, {128, 70, 8}, {144, 70, 9}, {160, 70, 10}, {176, 70, 11}, {192, 70, 12},
  {16, 100, 1}, {32, 100, 2}, {48, 100, 3}, {64, 100, 4}, {80, 100, 5}, {96, 100, 6},
  {112, 100, 7}, {128, 100, 8}, {144, 100, 9}, {160, 100, 10}, {176, 100, 11}, {192, 100, 12},
  {0, 110, 0}, {16, 110, 1}, {32, 110, 2}, {48, 110, 3}, {64, 110, 4}, {80, 110, 5},   // stage 5
  {96, 110, 6},
  {106, 128, 8}, {106, 144, 9}, {106, 160, 10},      // stage 5, the descent
  {108, 178, 6},                                     // stage 5, the tunnel's floor band
  {0, 55, 0}, {16, 55, 1}, {32, 55, 2}, {48, 55, 3}, {64, 55, 4}, {80, 55, 5}, {96, 55, 6},
  {112, 55, 7}, {128, 55, 8}, {144, 55, 9},          // stage 7, the plain
  {164, 48, 3}, {164, 32, 2}, {164, 16, 1}, {164, 0, 0}, {164, 250, 15},  // stage 7, the climb
  {193, 14, 12},                                     // stage 14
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

std::vector<uint8_t> BuildBackMap(bool plates) {
  std::vector<uint8_t> map(MAP_BYTES);
  std::vector<uint8_t> marker(MAP_BYTES, 0);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) map[Index(c, r)] = static_cast<uint8_t>(Space(c, r));
  for (const BackArea& a : BACK_AREAS)
    for (int j = 0; j < a.height; ++j)
      for (int i = 0; i < a.width; ++i) {
        const int c = (a.column + i) & 255, r = (a.row + j) & 255;
        map[Index(c, r)] = static_cast<uint8_t>(a.paint(c, r));
      }
  for (const BackMarker& m : plates ? std::span<const BackMarker>(BACK_MARKERS) : std::span<const BackMarker>())
    for (int k = 0; k < 2; ++k) {
      const int digit = k == 0 ? m.number / 10 % 10 : m.number % 10;
      map[Index(m.column + k, m.row)] = static_cast<uint8_t>(BACK_DIGIT + digit);
      marker[Index(m.column + k, m.row)] = 1;
    }
  // Tied cells all take one tile: a plate if the class has one, else its first cell's.
  CellClasses classes;
  for (const BackTie& t : BACK_TIES)
    for (int i = 0; i < t.width; ++i)
      for (int j = 0; j < t.height; ++j)
        classes.Join(Index(t.srcColumn + i, t.srcRow + j), Index(t.dstColumn + i, t.dstRow + j));
  std::vector<int> pick(MAP_BYTES, -1);
  for (int i = 0; i < MAP_BYTES; ++i) {
    const int root = classes.Find(i);
    if (pick[root] < 0 || (marker[i] && !marker[pick[root]]))
      pick[root] = i;
    else if (marker[i] && marker[pick[root]] && map[i] != map[pick[root]])
      Problem("bg.map: plates %d and %d fall on one tied cell", map[i], map[pick[root]]);
  }
  std::vector<uint8_t> out(MAP_BYTES);
  for (int i = 0; i < MAP_BYTES; ++i) out[i] = map[pick[classes.Find(i)]];
  for (int i = 0; i < MAP_BYTES; ++i)
    if (out[i] >= BACK_TILE_COUNT) Problem("bg.map: cell %d names tile %d", i, out[i]);
  return out;
}

// =====================================================================================
// Previews
// =====================================================================================

constexpr int T = 32;

struct Sheets {
  Image front[6], mask[6];  // stage sheets 1..5
  Image back;
};

Sheets DrawSheets() {
  Sheets s;
  for (const SheetPicture& p : SHEET_PICTURES) {
    if (p.array == SHEET_HAIP) {
      Canvas canvas(p.width, p.height);
      DrawStageTiles(canvas, p.index);
      canvas.ClearRect(0, 0, T, T);
      DerivePair(canvas, KEY_WHITE, &s.front[p.index], &s.mask[p.index]);
    }
    if (p.array == SHEET_HAI && p.index == 0) {
      Canvas canvas(p.width, p.height);
      DrawBackTiles(canvas);
      s.back = Flatten(canvas, {0, 0, 0});
    }
  }
  return s;
}

// Copies tile t of a sheet of 32x32 tiles (ten per column) to (x, y) of the picture at the given
// scale (1 or 2 = half); with a mask, only where the mask is white.
void PutTile(Image* out, int x, int y, const Image& sheet, const Image* mask, int t, int shrink) {
  const int sx = (t / 10) * T, sy = (t % 10) * T;
  if (sx + T > sheet.width || sy + T > sheet.height) return;
  for (int j = 0; j < T / shrink; ++j)
    for (int i = 0; i < T / shrink; ++i) {
      const int px = x + i, py = y + j;
      if (px < 0 || py < 0 || px >= out->width || py >= out->height) continue;
      const int u = sx + i * shrink, v = sy + j * shrink;
      if (mask && mask->At(u, v)[0] < 128) continue;
      const uint8_t* src = sheet.At(u, v);
      uint8_t* dst = out->At(px, py);
      dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
    }
}

void Line(Image* out, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
  for (int y = std::max(0, y0); y <= std::min(out->height - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(out->width - 1, x1); ++x) {
      uint8_t* p = out->At(x, y);
      p[0] = r, p[1] = g, p[2] = b;
    }
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
  const std::vector<uint8_t> bytes = EncodePng(image, 3);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

// A screen: the 15x15 cells a window shows (view offset 32), the front tiles over the back.
struct Screen {
  const char* name;
  MapId map;
  int sheet;
  int column, row;          // front window
  int backColumn, backRow;  // back window; backRow < -100: no back layer (stars)
};

// clang-format off
constexpr Screen SCREENS[] = {
  {"s2_0_start", ST2, 2, -1, -1, -1, 74},      {"s2_1", ST2, 2, 92, -1, 10, 74},
  {"s2_2", ST2, 2, 186, -1, 20, 74},           {"s2_3", ST2, 2, 69, 29, 5, 74},
  {"s2_jump", ST2, 2, 90, 29, 8, 74},          {"s2_drop", ST2, 2, 149, 53, 8, 74},
  {"s2_left", ST2, 2, 120, 59, 8, 74},         {"s2_4", ST2, 2, 76, 60, 8, 74},
  {"s2_boss", ST2, 2, 59, 59, 8, 74},
  {"s3_0_start", ST3, 3, -1, 209, 89, 14},     {"s3_1", ST3, 3, -1, 109, 89, 9},
  {"s3_2", ST3, 3, -1, 16, 89, 8},             {"s3_jump", ST3, 3, 14, 225, 89, 7},
  {"s3_3", ST3, 3, 14, 147, 89, 6},            {"s3_4", ST3, 3, 14, 53, 89, 3},
  {"s3_loop", ST3, 3, 14, 15, 89, 1},
  {"s4_0_start", ST4, 4, -1, -1, -1, 59},      {"s4_1", ST4, 4, 99, -1, 99, 59},
  {"s4_2", ST4, 4, 192, -1, 192, 59},          {"s4_jump", ST4, 4, -2, 36, -2, 89},
  {"s4_step", ST4, 4, 16, 33, 16, 89},         {"s4_3", ST4, 4, 76, 36, 76, 89},
  {"s4_drop", ST4, 4, 153, 42, 153, 89},       {"s4_4", ST4, 4, 170, 29, 170, 89},
  {"s4_boss", ST4, 4, 190, 29, 190, 89},
  {"s5_0_start", ST1, 5, -1, 89, -1, 104},     {"s5_1", ST1, 5, 99, 89, 49, 104},
  {"s5_2", ST1, 5, 192, 89, 95, 104},          {"s5_turn", ST1, 5, -1, 88, 104, 104},
  {"s5_down", ST1, 5, -1, 120, 104, 136},      {"s5_3", ST1, 5, 15, 149, 104, 165},
  {"s5_4", ST1, 5, 109, 149, 104, 165},        {"s5_boss", ST1, 5, 127, 149, 104, 165},
  {"s5_after", ST1, 5, 149, 149, 104, 165},
  {"s7_0_start", STX, 4, -1, -1, -1, 44},      {"s7_halt", STX, 4, 104, -1, 55, 44},
  {"s7_room", STX, 4, 209, -1, 160, 44},       {"s7_climb", STX, 5, -1, 200, 160, 30},
  {"s7_loop", STX, 5, -1, 60, 160, 20},        {"s7_top", STX, 5, -1, 14, 160, -11},
  {"s7_station", STX, 1, -1, 29, 0, -200},     {"s7_4", STX, 1, 177, 29, 0, -200},
  {"s7_end", STX, 1, 224, 29, 0, -200},
};
// clang-format on

Image DrawScreen(const Screen& s, const std::vector<uint8_t>& front,
                 const std::vector<uint8_t>& back, const Sheets& sheets) {
  Image out(15 * T, 15 * T);
  for (int j = 0; j < 15; ++j)
    for (int i = 0; i < 15; ++i) {
      if (s.backRow > -100)
        PutTile(&out, i * T, j * T, sheets.back, nullptr,
                back[Index(s.backColumn + 1 + i, s.backRow + 1 + j)], 1);
      PutTile(&out, i * T, j * T, sheets.front[s.sheet], &sheets.mask[s.sheet],
              front[Index(s.column + 1 + i, s.row + 1 + j)], 1);
    }
  return out;
}

// A leg's whole route at half size, cut into strips of 64 cells along its axis: the front tiles
// over a dark ground, the visible edges of the window centred at each cell in red, a tick every
// 16 cells. Every cell is drawn with the leg's sheet, also the few a tie fills from another leg.
Image DrawLegStrip(const Leg& leg, const std::vector<uint8_t>& front, const Sheets& sheets) {
  const LegFrame f(leg);
  constexpr int H = 16;  // pixels per cell at half size
  constexpr int PER_STRIP = 64;
  const int a0 = static_cast<int>(std::floor(f.aMin)),
            a1 = static_cast<int>(std::ceil(f.aMax)) + 16;
  double bLo = 1e9, bHi = -1e9;
  for (int a = a0; a <= a1 - 16; ++a)
    bLo = std::min(bLo, f.WindowB(a)), bHi = std::max(bHi, f.WindowB(a));
  const int b0 = static_cast<int>(std::floor(bLo)) - leg.bob,
            b1 = static_cast<int>(std::ceil(bHi)) + 16 + leg.bob;
  const int strips = (a1 - a0 + PER_STRIP) / PER_STRIP;
  const int across = b1 - b0 + 1;
  const int gap = 6;
  Image out;
  if (leg.axis == ACROSS)
    out = Image(PER_STRIP * H, strips * (across * H + gap));
  else
    out = Image(strips * (across * H + gap), PER_STRIP * H);
  Line(&out, 0, 0, out.width - 1, out.height - 1, 24, 28, 40);
  for (int a = a0; a <= a1; ++a) {
    const int s = (a - a0) / PER_STRIP, along = (a - a0) % PER_STRIP;
    for (int b = b0; b <= b1; ++b) {
      const int c = f.Column(a, b), r = f.Row(a, b);
      const int x = leg.axis == ACROSS ? along * H : s * (across * H + gap) + (b - b0) * H;
      const int y = leg.axis == ACROSS ? s * (across * H + gap) + (b - b0) * H : along * H;
      PutTile(&out, x, y, sheets.front[leg.sheet], &sheets.mask[leg.sheet], front[Index(c, r)], 2);
    }
    // The visible edge of the window centred here, and a tick at every 16th cell.
    const double w = f.CentreB(a);
    for (int edge : {static_cast<int>(std::floor(w)) + 1, static_cast<int>(std::floor(w)) + 16}) {
      const int off = (edge - b0) * H;
      if (leg.axis == ACROSS)
        Line(&out, along * H, s * (across * H + gap) + off, along * H + H - 1,
             s * (across * H + gap) + off, 220, 40, 40);
      else
        Line(&out, s * (across * H + gap) + off, along * H, s * (across * H + gap) + off,
             along * H + H - 1, 220, 40, 40);
    }
    if ((a & 15) == 0) {
      if (leg.axis == ACROSS)
        Line(&out, along * H, s * (across * H + gap), along * H,
             s * (across * H + gap) + across * H - 1, 250, 250, 90);
      else
        Line(&out, s * (across * H + gap), along * H, s * (across * H + gap) + across * H - 1,
             along * H, 250, 250, 90);
    }
  }
  return out;
}

// The back map's routes at half size: each area as painted, with the plates.
Image DrawBackArea(const BackArea& a, const std::vector<uint8_t>& back, const Sheets& sheets) {
  Image out(a.width * 16, a.height * 16);
  for (int j = 0; j < a.height; ++j)
    for (int i = 0; i < a.width; ++i)
      PutTile(&out, i * 16, j * 16, sheets.back, nullptr, back[Index(a.column + i, a.row + j)], 2);
  return out;
}

}  // namespace

namespace {

// Every map; with the route plates for the previews.
std::vector<MapFile> BuildAllMaps(bool plates) {
  for (const std::string& p : ReadMapTexts().problems) Problems().push_back(p);
  std::vector<MapFile> maps;
  maps.push_back({"bg.map", BuildBackMap(plates)});
  for (int m = 0; m < FRONT_MAP_COUNT; ++m) {
    Layout layout;
    maps.push_back({FRONT_FILES[m], BuildFrontMap(static_cast<MapId>(m), &layout, plates)});
  }
  if (!Problems().empty()) {
    for (const std::string& p : Problems()) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    std::fprintf(stderr, "assetgen: %zu problem(s) in the maps\n", Problems().size());
    std::exit(1);
  }
  return maps;
}

}  // namespace

std::vector<MapFile> BuildMaps() { return BuildAllMaps(false); }

bool WriteMapPreviews(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::vector<MapFile> maps = BuildAllMaps(true);
  const Sheets sheets = DrawSheets();
  const std::vector<uint8_t>& back = maps[0].bytes;
  bool ok = true;
  auto write = [&](const std::string& name, const Image& image) {
    if (!WritePng(fs::path(dir) / (name + ".png"), image)) ok = false;
  };
  for (const Leg& leg : Legs())
    write(std::string("leg_") + leg.name, DrawLegStrip(leg, maps[1 + leg.map].bytes, sheets));
  for (const Screen& s : SCREENS) write(s.name, DrawScreen(s, maps[1 + s.map].bytes, back, sheets));
  for (const BackArea& a : BACK_AREAS) write(std::string("back_") + a.name, DrawBackArea(a, back, sheets));
  if (!ok) std::fprintf(stderr, "assetgen: cannot write the previews into %s\n", dir.c_str());
  return ok;
}

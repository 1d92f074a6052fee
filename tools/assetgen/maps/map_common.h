// What the map files are built from (maps.cpp, map_routes.cpp, map_back.cpp, map_previews.cpp):
// the legs of the routes the stage scripts take through the front maps, the windows they tie
// together, the cells the engine writes, and the problems that fail the build.
//
// A layer's surface holds a 17x17-cell window of its map whose top-left cell is (LayerMapColumn,
// LayerMapRow); at view offset 32 the screen shows the window's cells 1..15 each way and the ship
// reaches cells 2..14. "(c,r)" is a window's top-left cell. A jump relabels the window on screen
// as another one without repainting it, so both must hold the same cells: a "tie"; a loop is a
// tie back along the route.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "map_text.h"
#include "maps.h"
#include "pictures/families.h"

namespace mapgen {

constexpr int WINDOW = 17;  // cells of a layer's surface, one more than the view on each side

inline int Index(int c, int r) { return (c & 255) + MAP_SIDE * (r & 255); }
// A fixed scramble of a cell's position: which variant of a tile a cell gets.
uint32_t CellHash(int c, int r);
inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Problems found while building; the build fails on any.
std::vector<std::string>& Problems();
template <typename... Args>
void Problem(const char* format, Args... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, args...);
  Problems().push_back(buf);
}

enum MapId { ST1, ST2, ST3, ST4, STX, FRONT_MAP_COUNT };
constexpr const char* FRONT_FILES[FRONT_MAP_COUNT] = {"st1.map", "st2.map", "st3.map", "st4.map",
                                                      "stx.map"};

// Terrain pieces, sixteen cells long (pieces.txt). Along a horizontal leg `near` is the ceiling's
// and `far` the floor's thickness in visible rows, column by column; down a vertical leg they are
// the left and the right wall's thickness, row by row. `islands` puts a loose block at visible row
// (or column) k, a hex digit, or nothing (.).
const PieceText* FindPiece(const std::string& name);
const StructureText* FindStructure(const std::string& name);
Decor DecorNamed(const std::string& name, bool* ok);  // *ok false: no such piece

enum Axis : uint8_t { ACROSS, DOWN };  // the window moves along columns / along rows
// Where a leg's route plates go in the previews: the ceiling (left wall) or the floor (right wall).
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
  std::vector<Decor> hang, stand;   // under the ceiling / on the floor (on the left / right wall)
  std::vector<StampText> stamps;    // structures set into the terrain
};
const std::vector<Leg>& Legs();

// A window shown as another one (jump or loop): both hold the same cells.
struct Tie {
  MapId map;
  int srcColumn, srcRow, dstColumn, dstRow;
};
const std::vector<Tie>& Ties();

struct Rect {
  MapId map;
  int column, row, width, height;
  bool Contains(int c, int r) const {
    return ((c - column) & 255) < width && ((r - row) & 255) < height;
  }
};
bool InRects(const std::vector<Rect>& rects, MapId map, int c, int r);

// Cells painted with two sheets: only fills and straight edges of the first material, which carry
// the same numbers and shapes on sheets 1, 4 and 5.
const std::vector<Rect>& SharedCells();
// Rows the engine empties by difficulty (stage 2).
const std::vector<Rect>& DifficultyCells();
// Cells the engine writes after loading (item carriers, the special mode's enemies).
struct MapCell { MapId map; int column, row; };
const std::vector<MapCell>& EngineCells();
bool IsEngineCell(MapId map, int c, int r);
// Front layers never drawn (stages 1 and 6): their windows stay empty.
const std::vector<Rect>& EmptyAreas();
// The first screen of every start, of every window a jump shows without painting it, and of
// every boss restart.
struct FirstScreen { MapId map; int column, row; bool bossRestart; };
const std::vector<FirstScreen>& FirstScreens();
// Cells the route paints again and again (loops, stage 2's bobbing).
const std::vector<Rect>& RepaintedAreas();

// A leg in its own coordinates: `a` along the axis, `b` across it.
struct LegFrame {
  const Leg* leg;
  double aMin = 0, aMax = 0;  // window positions along the axis
  std::vector<const PieceText*> pieces;

  explicit LegFrame(const Leg& l);
  double A(const Key& k) const { return leg->axis == ACROSS ? k.column : k.row; }
  double B(const Key& k) const { return leg->axis == ACROSS ? k.row : k.column; }
  // The window's cross position when its axis position is a (clamped to the leg).
  double WindowB(double a) const;
  // The window in whose middle cell x is seen.
  double CentreB(int x) const { return WindowB(x - 8); }
  int Column(int a, int b) const { return leg->axis == ACROSS ? a : b; }
  int Row(int a, int b) const { return leg->axis == ACROSS ? b : a; }
  // The piece values at cell x along the axis, clamped to the first and last piece.
  int Near(int x) const { return PieceChar(x, 0) - '0'; }
  int Far(int x) const { return PieceChar(x, 1) - '0'; }
  int Island(int x) const;

 private:
  char PieceChar(int x, int which) const;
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
    if (a != b) parent[a > b ? a : b] = a < b ? a : b;
  }
};

// A route plate of the previews: two digits showing the cell number div 16 along a leg.
struct RoutePlate { MapId map; int column, row, number; };

// maps.cpp: the front maps (the plates are gathered for the previews).
std::vector<uint8_t> BuildFrontMap(MapId map, std::vector<RoutePlate>* plates);

// map_back.cpp: bg.map, the areas each stage's back layer shows and their plates.
struct BackArea {
  const char* name;
  int column, row, width, height;  // may start at negative cells: they wrap
  int (*paint)(int c, int r);
};
const std::vector<BackArea>& BackAreas();
std::vector<uint8_t> BuildBackMap();
const std::vector<RoutePlate>& BackPlates();

}  // namespace mapgen

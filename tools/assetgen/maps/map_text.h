// The stage maps as authored text (tools/assetgen/maps/): the terrain pieces, each stage's run of
// pieces along the legs of its route, and its placement list of enemies, bosses and machinery.
// maps.cpp lays the terrain along the routes the stage scripts take and writes the placements.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct PieceText {
  std::string name;
  std::string nearSide, farSide, islands;  // sixteen characters each
};

// A structure drawn as it looks (structures.txt): one line per map row, one character per cell.
//   .        leaves the cell as the leg made it
//   _        open air
//   0..3     terrain of that material of the leg's sheet (the tiler picks edges and corners)
//   other    a decor piece, by the legend (legend CHAR NAME)
struct StructureText {
  std::string name;
  std::vector<std::string> rows;
  int line = 0;
};

// A structure set into a leg. Along a horizontal leg `at` is the map column of its left side and
// the anchor says where its rows go in the window there: top (its first row in the window's hidden
// top row), bottom (its last row in the hidden bottom row) or a window row; down a vertical leg
// `at` is the map row of its top and the anchor left, right or a window column.
struct StampText {
  std::string structure;
  int at = 0;
  std::string anchor;  // top, bottom, left, right, or empty: `offset` is the window row (column)
  int offset = 0;
  int times = 1, step = 0;  // repeated `times`, `step` cells apart along the leg
  bool flip = false;        // mirrored left to right
  int line = 0;
};

// One leg of a route: the terrain along it. The leg's geometry (where the window goes) is the
// stage script's and lives in maps.cpp; the file names the leg and says what lines it.
struct LegText {
  std::string name;
  std::vector<std::string> pieces;  // one per sixteen cells, in map order
  int nearMaterial = 0, farMaterial = 0, islandMaterial = 0;
  std::vector<std::string> hang, stand;  // decor under ceilings / on floors (left / right walls)
  std::vector<StampText> stamps;
  int line = 0;
};

// A map cell written after the terrain: an enemy (100..178), a boss part, or machinery (186..199).
// Instead of its row a placement may name the surface it stands on, "floor" or "ceiling", and
// instead of its column the wall it clings to, "left" or "right": the cell is then the free cell
// on that surface, found in the window of the leg that the placement list is under.
struct PlacementText {
  int column = 0, row = 0, value = 0;
  std::string columnAnchor, rowAnchor;  // "left"/"right", "floor"/"ceiling", or empty
  std::string leg;                      // the leg of "place LEG", for the anchors
  std::string what;  // what the player meets there
  std::string file;
  int line = 0;
};

struct StageText {
  int stage = 0;
  std::string file;  // stageN.txt
  std::string map;   // the map file it lies in: st1.map .. stx.map
  std::vector<LegText> legs;
  std::vector<PlacementText> placements;
};

struct MapTexts {
  std::vector<PieceText> pieces;
  std::vector<StructureText> structures;
  std::vector<std::pair<char, std::string>> legend;  // structure characters naming decor pieces
  std::vector<StageText> stages;
  std::vector<std::string> problems;  // reading errors, "file:line: what"
};

// The folder the texts are read from: --maps DIR, else the source tree's folder.
void SetMapTextDir(const std::string& dir);
// Reads pieces.txt, structures.txt and stage1.txt .. stage7.txt once; later calls return the same
// texts.
const MapTexts& ReadMapTexts();

// The stage maps as authored text (tools/assetgen/maps/): the terrain pieces, each stage's run of
// pieces along the legs of its route, and its placement list of enemies, bosses and machinery.
// maps.cpp lays the terrain along the routes the stage scripts take and writes the placements.
#pragma once

#include <string>
#include <vector>

struct PieceText {
  std::string name;
  std::string nearSide, farSide, islands;  // sixteen characters each
};

// One leg of a route: the terrain along it. The leg's geometry (where the window goes) is the
// stage script's and lives in maps.cpp; the file names the leg and says what lines it.
struct LegText {
  std::string name;
  std::vector<std::string> pieces;  // one per sixteen cells, in map order
  int nearMaterial = 0, farMaterial = 0, islandMaterial = 0;
  std::vector<std::string> hang, stand;  // decor under ceilings / on floors (left / right walls)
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
  std::vector<StageText> stages;
  std::vector<std::string> problems;  // reading errors, "file:line: what"
};

// The folder the texts are read from: --maps DIR, else the source tree's folder.
void SetMapTextDir(const std::string& dir);
// Reads pieces.txt and stage1.txt .. stage7.txt once; later calls return the same texts.
const MapTexts& ReadMapTexts();

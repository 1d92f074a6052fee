// The maps: the stage maps authored as text beside this code (pieces.txt, structures.txt,
// stage1..7.txt, read by map_text.h) compiled into d/bg.map, d/st1..st4.map and d/stx.map along
// the routes the stage scripts take (map_common.h), the enemy zoo's parade maps (zoo.h), and the
// route previews for looking at the maps without the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "map_text.h"
#include "zoo.h"

struct MapFile {
  std::string name;           // bg.map, st1.map ...
  std::vector<uint8_t> bytes; // exactly 65536
};
constexpr int MAP_SIDE = 256;
constexpr int MAP_BYTES = MAP_SIDE * MAP_SIDE;
std::vector<MapFile> BuildMaps();
// Reads the written maps back from dir: each must be a whole map naming only tiles its sheet has.
// Returns the number of problems, each reported on stderr.
int CheckMaps(const std::filesystem::path& dir);
// Strip pictures of every stage's routes through its maps (front tiles over the back layer) and of
// the back-layer routes, for looking at the maps without the game. False when a file fails.
// With a persona survey's table (orvante --survey), the ships it lost are marked on the route
// strips where they were struck, a colour per persona.
bool WriteMapPreviews(const std::string& dir, const std::string& surveyPath = "");

// The picture families: one drawing entry per sheet array, each in its own file. Every entry
// draws one picture of the inventory at its exact size on a transparent canvas; main.cpp turns the
// canvas into the picture (and mask) files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw.h"

// sprites_player.cpp
void DrawPlayerSheet(Canvas& canvas, int index);    // PL: the ship in three bank rows
void DrawGuarderSheet(Canvas& canvas, int index);   // OPTPL 0 blue, 1 red

// sprites_enemies.cpp
void DrawEnemySheet(Canvas& canvas, int index);     // EN 1..56

// sheets_effects.cpp
void DrawEffectSheet(Canvas& canvas, int index);    // TOKU: shots, blasts, beams, items

// banners.cpp
void DrawBanner(Canvas& canvas, int index);         // MOJI: labels, banners, gauge, title logo
void DrawMakerLogo(Canvas& canvas);                 // HAI 12: BRIGHTFERN

// tiles.cpp
void DrawStageTiles(Canvas& canvas, int index);     // HAIP 1..5: front-layer tiles
void DrawBackTiles(Canvas& canvas);                 // HAI 0: back-layer tiles

// story.cpp
void DrawIllustration(Canvas& canvas, int index);   // VISU: portraits and inserts
void DrawSceneBackground(Canvas& canvas, int index);  // VIS: scene backgrounds
void DrawEarth(Canvas& canvas);                     // HAI 10
void DrawMessageFrame(Canvas& canvas);              // MESWI

// The groups of the back-layer tile sheet HAI 0: group g fills sheet column g div 10, and
// tile g + k (k = 0..9) is its k-th member from the top. tiles.cpp draws them, maps.cpp uses them.
enum BackTileGroup : uint8_t {
  BACK_SPACE = 0,         // 0 empty space, 1..9 stars
  BACK_SKY = 10,          // sky rows, darkest (top) to the horizon
  BACK_CLOUD = 20,        // cloud left end, middle, middle, right end, puff; twice, over sky rows 4 and 6
  BACK_SEA = 30,          // the horizon, then deeper water
  BACK_FOREST = 40,       // 40..43 treeline against the sky, 44..49 canopy
  BACK_HILL = 50,         // 50..53 hilltops against the sky, 54..59 fields
  BACK_CITY_TOP = 60,     // 60..64 roofs against the sky, 65..69 blocks
  BACK_CITY = 70,         // more city blocks
  BACK_ROCK = 80,         // 80..83 peaks against the sky, 84..89 rock
  BACK_CAVE = 90,         // 90..94 ceilings with stalactites, 95..99 floors
  BACK_MACHINE = 100,     // 100..119 machinery
  BACK_NEBULA = 120,      // space with nebula
  BACK_PLANET = 130,      // a planet over 3x3 tiles: 130 + 10i + j for column i, row j (0..2)
  BACK_DEBRIS = 133,      // space debris: 133..139, 143..149, 153..159
  BACK_ALIEN = 160,       // 160..179 alien flesh, seen from afar
  BACK_UNDERWATER = 180,  // 180..189 water, weed from 186
  BACK_NIGHT_CITY = 190,  // 190..194 night skyline, 195..199 blocks
};

// maps.cpp
struct MapFile {
  std::string name;           // bg.map, st1.map ...
  std::vector<uint8_t> bytes; // exactly 65536
};
constexpr int MAP_SIDE = 256;
constexpr int MAP_BYTES = MAP_SIDE * MAP_SIDE;
constexpr int BACK_TILE_COUNT = 200;  // tiles of HAI 0: twenty columns of ten
std::vector<MapFile> BuildMaps();

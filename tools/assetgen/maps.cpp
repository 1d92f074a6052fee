// The map files: the back-layer map bg.map (a 256x256 grid of HAI 0 tile numbers, column
// fastest) and the stage maps st1..st4 and stx, empty until the stages are authored.

#include <algorithm>

#include "families.h"

namespace {

// A fixed scramble of a cell's position: which variant of a tile a cell gets.
uint32_t CellHash(int c, int r) {
  uint32_t h = static_cast<uint32_t>(c) * 73856093u ^ static_cast<uint32_t>(r) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

enum Terrain { TERRAIN_SEA, TERRAIN_FOREST, TERRAIN_HILLS, TERRAIN_CITY, TERRAIN_ROCK, TERRAIN_COUNT };

struct TerrainTiles {
  int horizon, horizonVariants;  // the row where land meets the sky
  int fill, fillVariants;        // the rows below it
};

constexpr TerrainTiles TERRAIN_TILES[TERRAIN_COUNT] = {
    {BACK_SEA, 1, BACK_SEA + 1, 9},
    {BACK_FOREST, 4, BACK_FOREST + 4, 6},
    {BACK_HILL, 4, BACK_HILL + 4, 6},
    {BACK_CITY_TOP, 5, BACK_CITY_TOP + 5, 15},
    {BACK_ROCK, 4, BACK_ROCK + 4, 6},
};

constexpr int BAND = 15;  // one screen of tiles

// Rows 0..89: bands of sky with clouds, a horizon at row 9 of each band, land below. The land
// changes every 32 columns and each band starts it at a different place.
int SkyAndLand(int c, int r) {
  const int band = r / BAND, k = r % BAND;
  const uint32_t h = CellHash(c, r);
  const Terrain terrain = static_cast<Terrain>(((c + band * 23) / 32) % TERRAIN_COUNT);
  const TerrainTiles& t = TERRAIN_TILES[terrain];
  if (k == 9) return t.horizon + static_cast<int>(h % t.horizonVariants);
  if (k > 9) {
    if (terrain == TERRAIN_SEA)  // deeper going down
      return std::min(t.fill + (k - 10) * 2 + static_cast<int>(h % 2), t.fill + t.fillVariants - 1);
    return t.fill + static_cast<int>(h % t.fillVariants);
  }
  if (k == 4 || k == 6) {  // cloud banks: a left end, two middles and a right end
    const int piece = (c + 7 * band + 3 * k) % 16;
    const int base = BACK_CLOUD + (k == 4 ? 0 : 5);
    if (piece < 4) return base + piece;
    if ((c * 7 + band + k) % 29 == 0) return base + 4;
  }
  return BACK_SKY + k;
}

// Rows 90..149: space with stars, nebula patches, debris and a few planets.
int Space(int c, int r) {
  const uint32_t h = CellHash(c, r);
  const int planetColumns[] = {40, 140, 220};
  for (int pc : planetColumns)
    if (c >= pc && c < pc + 3 && r >= 100 && r < 103) return BACK_PLANET + 10 * (c - pc) + (r - 100);
  if (((c / 20) + (r / 20)) % 3 == 0) return BACK_NEBULA + static_cast<int>(h % 10);
  if (r >= 130 && r < 140 && h % 5 == 0) return BACK_DEBRIS + static_cast<int>(h / 5 % 3) * 10 + static_cast<int>(h / 15 % 7);
  return h % 12 < 9 ? BACK_SPACE + 1 + static_cast<int>(h % 9) : BACK_SPACE;
}

// Rows 150..209: machinery.
int Machinery(int c, int r) { return BACK_MACHINE + static_cast<int>(CellHash(c, r) % 20); }

// Rows 210..255: caves (rock, ceiling, hollow, floor, rock), the last rows under water.
int Caves(int c, int r) {
  const uint32_t h = CellHash(c, r);
  if (r >= 240) return BACK_UNDERWATER + std::min(9, (r - 240) * 10 / 16);
  const int k = (r - 210) % BAND;
  if (k < 3 || k > 11) return BACK_ROCK + 4 + static_cast<int>(h % 6);
  if (k == 3) return BACK_CAVE + static_cast<int>(h % 5);
  if (k == 11) return BACK_CAVE + 5 + static_cast<int>(h % 5);
  return BACK_SPACE;
}

std::vector<uint8_t> BackMap() {
  std::vector<uint8_t> map(MAP_BYTES);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) {
      int tile;
      if (r < 90)
        tile = SkyAndLand(c, r);
      else if (r < 150)
        tile = Space(c, r);
      else if (r < 210)
        tile = Machinery(c, r);
      else
        tile = Caves(c, r);
      map[c + MAP_SIDE * r] = static_cast<uint8_t>(tile);
    }
  return map;
}

}  // namespace

std::vector<MapFile> BuildMaps() {
  std::vector<MapFile> maps;
  maps.push_back({"bg.map", BackMap()});
  for (const char* name : {"st1.map", "st2.map", "st3.map", "st4.map", "stx.map"})
    maps.push_back({name, std::vector<uint8_t>(MAP_BYTES, 0)});
  return maps;
}

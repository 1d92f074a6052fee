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
void DrawAppIcon(cairo_t* cr, int size);            // the desktop icon, size x size pixels

// sprites_enemies.cpp
void DrawEnemySheet(Canvas& canvas, int index);     // EN 1..56
// contact_enemies.cpp: gfx/contact-enemies.png and gfx/contact-bosses.png from the written sheets
bool WriteEnemyContactSheets(const std::string& gfxDir);

// sheets_effects.cpp
void DrawEffectSheet(Canvas& canvas, int index);    // TOKU: shots, blasts, beams, items

// banners.cpp
void DrawBanner(Canvas& canvas, int index);         // MOJI: labels, banners, gauge, title logo
void DrawMakerLogo(Canvas& canvas);                 // HAI 12: BRIGHTFERN

// tiles.cpp
void DrawStageTiles(Canvas& canvas, int index);     // HAIP 1..5: front-layer tiles
void DrawBackTiles(Canvas& canvas);                 // HAI 0: back-layer tiles

// ---- the front tile sheets as the map compiler sees them (tiles.cpp lays out, maps.cpp places) ----

// The twenty members of a material set, in the order they follow each other on a sheet.
enum MaterialMember : uint8_t {
  MEMBER_FILL, MEMBER_FILL_B, MEMBER_FILL_C,                               // no side exposed
  MEMBER_TOP, MEMBER_BOTTOM, MEMBER_LEFT, MEMBER_RIGHT,                    // one side exposed
  MEMBER_TOP_LEFT, MEMBER_TOP_RIGHT, MEMBER_BOTTOM_LEFT, MEMBER_BOTTOM_RIGHT,  // outer corners
  MEMBER_INNER_TL, MEMBER_INNER_TR, MEMBER_INNER_BL, MEMBER_INNER_BR,      // diagonal open only
  MEMBER_LEDGE,                                                            // top and bottom
  MEMBER_PILLAR,                                                           // left and right
  MEMBER_LEDGE_LEFT, MEMBER_LEDGE_RIGHT,                                   // ledge ends
  MEMBER_LONE,                                                             // all four sides
  MEMBER_COUNT
};

// Decor pieces: tiles with their own silhouettes (pipes, lamps, antennas, growths).
enum Decor : uint8_t {
  DECOR_PIPE_H, DECOR_PIPE_V, DECOR_PIPE_CROSS, DECOR_VENT, DECOR_LAMP, DECOR_GIRDER_H,
  DECOR_GIRDER_V, DECOR_BOLT_BLOCK, DECOR_GRATE, DECOR_LADDER, DECOR_DOOR, DECOR_ANTENNA,
  DECOR_HAZARD, DECOR_POD, DECOR_EYE, DECOR_VEIN_H, DECOR_VEIN_V, DECOR_BUBBLES, DECOR_SPIKE_UP,
  DECOR_SPIKE_DOWN, DECOR_COUNT
};

constexpr int SHEET_MATERIALS = 4;

// Where everything sits on one front sheet. Tile numbers that the sheet cannot hold (its picture
// is shorter than ten rows) are skipped; the last ten tiles of every sheet are numbered plates.
struct StageSheetLayout {
  int rows = 0, columns = 0;                         // of 32x32 tiles
  int materialCount = 0;
  int material[SHEET_MATERIALS][MEMBER_COUNT] = {};  // tile number, -1: no room left for it
  int decor[DECOR_COUNT] = {};                       // a tile showing the piece, -1: none
  int digit[10] = {};                                // plates showing 0..9
  bool Exists(int t) const { return t >= 0 && t / 10 < columns && t % 10 < rows; }
};
StageSheetLayout StageSheetLayoutOf(int sheet);  // sheets 1..5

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
  BACK_MACHINE = 100,     // 100..109 machinery
  BACK_DIGIT = 110,       // 110..119 numbered plates 0..9, the route markers of the back layer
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
// Strip pictures of every stage's routes through its maps (front tiles over the back layer) and of
// the back-layer routes, for looking at the maps without the game. False when a file fails.
bool WriteMapPreviews(const std::string& dir);

// contact_sheets.cpp
// The family contact sheets gfx/contact-{effects,player,tiles,banners}.png of a written data
// folder, for reviewing the art by eye. False when a file cannot be written.
bool WriteFamilyContactSheets(const std::string& dataDir);

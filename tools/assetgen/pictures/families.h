// The picture families: one drawing entry per sheet array, each in its own file. Every entry
// draws one picture of the inventory at its exact size on a transparent canvas; pictures.cpp turns
// the canvas into the picture (and mask) files. The story's families are in scenes/scenes.h.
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

// sheets_effects.cpp
void DrawEffectSheet(Canvas& canvas, int index);    // TOKU: shots, blasts, beams, items

// sheets_scenery.cpp: TOKU 40 and 41, the moving scenery of the vaults and the station
void Toku40(cairo_t* cr);
void Toku41(cairo_t* cr);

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

// Decor pieces: tiles with their own silhouettes (pipes, lamps, antennas, growths, the harbour's
// cranes and bollards, the fortress's gates, the maw's teeth). The maps name them in their text.
enum Decor : uint8_t {
  DECOR_PIPE_H, DECOR_PIPE_V, DECOR_PIPE_CROSS, DECOR_VENT, DECOR_LAMP, DECOR_GIRDER_H,
  DECOR_GIRDER_V, DECOR_BOLT_BLOCK, DECOR_GRATE, DECOR_LADDER, DECOR_DOOR, DECOR_ANTENNA,
  DECOR_HAZARD, DECOR_POD, DECOR_EYE, DECOR_VEIN_H, DECOR_VEIN_V, DECOR_BUBBLES, DECOR_SPIKE_UP,
  DECOR_SPIKE_DOWN,
  DECOR_CABLE,        // a hoist cable running down through the tile
  DECOR_HOOK,         // the cable's end: a hook block with a crate slung under it
  DECOR_BOLLARD,      // a mooring bollard standing on the tile's floor, a rope over it
  DECOR_CRANE_CAB,    // a crane's cab, its window lit, on the jib's end
  DECOR_CONTAINER,    // a shipping container's end, rust red
  DECOR_CONTAINER_B,  // the same in faded teal
  DECOR_PORTCULLIS,   // a gate's iron bars, running down through the tile
  DECOR_SEARCHLIGHT,  // a searchlight on a bracket, its beam slanting down
  DECOR_BANNER,       // ZURAR's banner hanging from the tile's top
  DECOR_TOOTH_UP,     // a fang rising from the tile's floor
  DECOR_TOOTH_DOWN,   // a fang hanging from the tile's top
  DECOR_POLYP,        // a stalk with a glowing bulb, standing on the floor
  DECOR_TENDRIL,      // a tendril hanging down through the tile
  DECOR_COUNT
};

// The names the map texts use for the decor pieces, in Decor order.
constexpr const char* DECOR_NAMES[DECOR_COUNT] = {
    "pipe_h", "pipe_v", "pipe_cross", "vent", "lamp", "girder_h", "girder_v", "bolt_block",
    "grate", "ladder", "door", "antenna", "hazard", "pod", "eye", "vein_h", "vein_v", "bubbles",
    "spike_up", "spike_down", "cable", "hook", "bollard", "crane_cab", "container",
    "container_b", "portcullis", "searchlight", "banner", "tooth_up", "tooth_down", "polyp",
    "tendril"};

constexpr int SHEET_MATERIALS = 4;
constexpr int PANEL_CELLS = 10;  // map cells 190..199: machinery panels over a socket tile

// Where everything sits on one front sheet. Tile numbers that the sheet cannot hold (its picture
// is shorter than ten rows) are skipped. A panel cell shows the tile its number is replaced by
// under the panel; a sheet that takes the panel draws a socket there, the others leave the tile
// to whatever else sits on that number, so the maps put no such panel into its walls.
struct StageSheetLayout {
  int rows = 0, columns = 0;                         // of 32x32 tiles
  int materialCount = 0;
  int material[SHEET_MATERIALS][MEMBER_COUNT] = {};  // tile number, -1: the set has no such member
  int decor[DECOR_COUNT] = {};                       // a tile showing the piece, -1: none
  int socket[PANEL_CELLS] = {};                      // socket tile under panel cell 190 + k, -1: none
  bool Exists(int t) const { return t >= 0 && t / 10 < columns && t % 10 < rows; }
};
StageSheetLayout StageSheetLayoutOf(int sheet);  // sheets 1..5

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
  BACK_NIGHT_SKY = 90,    // 90..97 night sky rows, top to the horizon; 98 far peaks, 99 their foot
  BACK_MACHINE = 100,     // 100..109 machinery
  BACK_HORIZON = 110,     // 110..114 islands on the sea's horizon, 115..119 Port Sable burning
  BACK_NEBULA = 120,      // space with nebula
  BACK_PLANET = 130,      // a planet over 3x3 tiles: 130 + 10i + j for column i, row j (0..2)
  BACK_DEBRIS = 133,      // space debris: 133..139, 143..149, 153..159
  BACK_ALIEN = 160,       // 160..179 alien flesh, seen from afar
  BACK_MOON = 180,        // 180..183 crater rims on the dark moon, 184..188 its dust, 189 the wound
  BACK_NIGHT_CITY = 190,  // 190..194 night skyline, 195..199 blocks
};

constexpr int BACK_TILE_COUNT = 200;  // tiles of HAI 0: twenty columns of ten

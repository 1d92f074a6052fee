// Stage play: the stage clock and checkpoints, the tile maps and scroll layers, the star field
// and the attract demo's controls.
#pragma once

#include <cstdint>
#include <string>

#include "render/surface.h"
#include "types.h"

// A 256x256 byte map indexed (column, row); byte (c, r) sits at offset c + 256 r, as in the
// map files. Coordinates wrap modulo 256, so no map read can leave the grid.
struct MapGrid {
  uint8_t cells[65536] = {};
  uint8_t& operator()(int column, int row) { return cells[(column & 255) + 256 * (row & 255)]; }
  uint8_t operator()(int column, int row) const {
    return cells[(column & 255) + 256 * (row & 255)];
  }
};

// Stage play's elements of SceneVars.
enum StageSceneSlot : int {
  SCENE_CLEAR_BANNER = 9,  // 1 while the stage-clear banner shows
  SCENE_CLOCK_HOLD = 20,   // 1 while the stage clock is held (a boss fight, a lost ship)
};
// The stage scripts' elements of ScriptVars.
enum StageScriptSlot : int {
  SCRIPT_TEXT_TARGET = 0,     // the layer a text layer is painted into: 1 picture, 2 mask
  SCRIPT_TEXT_COLOURS = 1,    // 1..3: the palette colours of a text layer's kinds of line
  SCRIPT_OBJECT_X = 2,        // stage 2's object: x (also where its thrown objects start)
  SCRIPT_OBJECT_Y = 3,        //   y
  SCRIPT_OBJECT_FRAME = 4,    //   animation frame
  SCRIPT_OBJECT_SPEED_X = 6,  //   x speed
  SCRIPT_OBJECT_SPEED_Y = 7,  //   y speed
  SCRIPT_CORRIDOR_RUN = 8,    // stage 4: 2 dipping, 1 climbing, 0 level (cleared when a boss dies)
};

extern Integer StageNumber;   // 1..7 playable, or one of the screens' own stages below
// Stages that are backdrops of other screens, numbered after the playable ones in the tables.
enum ScreenStage : Integer {
  STAGE_MENU_BACKDROP = 12,  // the stars behind the title, options and select screens
  STAGE_STAFF_ROLL = 13,     // the staff roll's run
  STAGE_PROLOGUE = 14,       // the opening's planet and stars
};
extern Integer StageSection;  // checkpoint 0..4
extern Integer StageTimer;    // the stage clock in frames
extern Integer TerrainCheck;  // -1: the terrain hit map is consulted
extern Integer StageTileSheet;
extern Integer LoadedTileSheet;  // the sheet whose tiles HAI(1)/HAI(2) hold now, 0 none

extern MapGrid BackMap;   // the back layer's map, read once from bg.map
extern MapGrid StageMap;  // the front layer's map of the current stage

// Layer state: element 0 the back layer, 1 the front layer, the rest belong to the strips and
// the backdrop scripts.
extern Integer LayerMapColumn[4], LayerMapRow[4];
extern Integer LayerOffsetX[10], LayerOffsetY[10];
extern Integer LayerSpeedX[10], LayerSpeedY[10];

// Attract demo: 0 and 1 the pilot's button requests, 2 the demo rotation index.
extern Integer DemoButtons[3];
extern Integer DemoPlay;  // -1 while the demo pilot flies

struct Star {
  double x = 0, y = 0;    // centre pixel
  double vx = 0, vy = 0;  // step of this frame
  Integer speed = 0;      // own speed 1..5
  Integer colourKind = 0; // 15, 14, 11 or 9
};
extern Star Stars[100];
constexpr int STARS_SHOWN = 61;  // the star field uses the first 61 slots
extern double StarAngles[51];  // star directions in degrees

// --- stage play ---
// The screen of stage play: one frame of everything, in a fixed order.
void UpdateStageFrame();
// 1 when terrain checking is on and the hit-map pixel nearest (x, y) is pure white, else 0.
Integer TerrainAt(double x, double y);

// --- stage setup ---
// Empties the field, resets the ship and starts StageNumber at StageSection with its music.
void StartStage();
// Prepares the layers, tile sheet and map of a stage at a checkpoint.
void SetupStage(Integer stage, Integer section);
// True when a start at this section has a checkpoint of its own (section 0 always), rather than
// sharing an earlier section's or the stage start's.
bool CheckpointStartsAt(Integer stage, Integer section);
// The stage clock a start at this section begins with.
Integer CheckpointClock(Integer stage, Integer section);
// Paints the whole visible back layer (17x17 tiles) from BackMap at its map position.
void PaintBackLayer();
// The back layer copied whole onto the strip layer, which scrolls it on as a band.
void CopyBackLayerToStrip();
// Paints the whole front layer from StageMap: blast cells make their objects, enemy cells do not.
void PaintFrontLayer();

// --- scrolling ---
// Advances the layers and runs the stage's backdrop script.
void UpdateBackdrop(Integer stage);
// Paints one tile of a layer (0 back, 1 front) from its map; front cells may create objects.
void DrawMapCell(int column, int row, int cellX, int cellY, int layer, int sheet);
// The tile sheets HAI(1)/HAI(2) take the pictures of stage sheet k (1..5).
void UseStageTileSheet(int k);
// Copies tile t of a 32x32 sheet (ten per column) to a layer; a tile outside the sheet draws nothing.
void CopyTile(Surface& layer, int x, int y, const Surface& sheet, int t);

// Reads bg.map (after RequireFile) into BackMap and duplicates its four shared blocks.
void LoadBackMap(const std::string& path);
// Reads a 65536-byte map file into a grid: a shorter file leaves the rest zero, a longer one
// is read to 65536 bytes. False when it cannot be read.
bool LoadMapFile(const std::string& path, MapGrid& map);

// Starting a stage: the field emptied, the ship reset, the demo's choice of stage, the layers,
// tile sheet and map of each stage and checkpoint, the star field, the staff roll and the
// prologue, and the stage's music.
#include <cmath>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/backdrop_scripts.h"
#include "stage/carrier_cells.h"
#include "stage/stage.h"
#include "story/story.h"
#include "field_slots.h"

namespace {

// What a checkpoint sets: the stage clock and the layer values from which the stage continues.
enum CheckpointValue : uint8_t {
  // Each value names one Integer that CheckpointTarget writes. The digits in SPEED_X2, SPEED_X3,
  // SPEED_X5, SPEED_Y3, MAP_COLUMN3 and MAP_ROW3 are element numbers of the layer arrays.
  CLOCK,
  FRONT_COLUMN, FRONT_ROW, FRONT_SPEED_X, FRONT_SPEED_Y, FRONT_OFFSET_X, FRONT_OFFSET_Y,
  BACK_COLUMN, BACK_ROW, BACK_OFFSET_X, BACK_OFFSET_Y, BACK_SPEED_X,
  SPEED_X2, SPEED_X3, SPEED_X5, SPEED_Y3, MAP_COLUMN3, MAP_ROW3,
};
// One assignment of a checkpoint: value is written unchanged into the variable that
// CheckpointTarget returns for what.
struct Setting {
  CheckpointValue what;
  Integer value;
};
// An entry serves every section from firstSection to lastSection inclusive of its stage, so stage
// 1's {1, 3, 4} entry covers both section 3 and section 4. Only the first count of the nine
// settings are read; the slots after them stay value-initialised.
struct Checkpoint {
  Integer stage, firstSection, lastSection;
  Setting settings[9];
  int count;
};

// clang-format off
constexpr Checkpoint CHECKPOINTS[] = {
  {1, 1, 1, {{CLOCK, 1500}, {FRONT_COLUMN, 92}, {FRONT_ROW, -1}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 54},
             {BACK_COLUMN, 30}, {BACK_ROW, -1}, {SPEED_Y3, 1}}, 8},
  {1, 2, 2, {{CLOCK, 3000}, {FRONT_COLUMN, 186}, {FRONT_ROW, -1}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 46},
             {BACK_COLUMN, 30}, {BACK_ROW, -1}, {SPEED_Y3, 1}}, 8},
  {1, 3, 4, {{CLOCK, 4500}, {FRONT_COLUMN, 69}, {FRONT_ROW, 29}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 38},
             {BACK_COLUMN, 0}, {BACK_ROW, 29}, {SPEED_Y3, 2}}, 8},
  {2, 1, 1, {{CLOCK, 1500}, {FRONT_COLUMN, 92}, {FRONT_ROW, -1}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 54}}, 5},
  {2, 2, 2, {{CLOCK, 3000}, {FRONT_COLUMN, 186}, {FRONT_ROW, -1}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 46}}, 5},
  {2, 3, 3, {{CLOCK, 4500}, {FRONT_COLUMN, 69}, {FRONT_ROW, 29}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 38}}, 5},
  {2, 4, 4, {{CLOCK, 6130}, {FRONT_COLUMN, 76}, {FRONT_ROW, 60}, {FRONT_SPEED_X, -2}, {FRONT_SPEED_Y, 1},
             {FRONT_OFFSET_X, 30}, {FRONT_OFFSET_Y, 17}, {MAP_COLUMN3, 2}}, 8},
  {3, 1, 1, {{CLOCK, 1500}, {FRONT_COLUMN, -1}, {FRONT_ROW, 109}, {FRONT_OFFSET_Y, 32}}, 4},
  {3, 2, 2, {{CLOCK, 3000}, {FRONT_COLUMN, -1}, {FRONT_ROW, 16}, {FRONT_OFFSET_Y, 8}}, 4},
  {3, 3, 3, {{CLOCK, 4500}, {FRONT_COLUMN, 14}, {FRONT_ROW, 147}, {FRONT_OFFSET_Y, 16}}, 4},
  {3, 4, 4, {{CLOCK, 6000}, {FRONT_COLUMN, 14}, {FRONT_ROW, 53}, {FRONT_OFFSET_Y, 24}}, 4},
  {4, 1, 1, {{CLOCK, 1500}, {FRONT_COLUMN, 99}, {FRONT_ROW, -1}, {FRONT_OFFSET_X, 32},
             {BACK_COLUMN, 99}, {BACK_ROW, 59}, {BACK_OFFSET_X, 32}}, 7},
  {4, 2, 2, {{CLOCK, 3000}, {FRONT_COLUMN, 192}, {FRONT_ROW, -1}, {FRONT_OFFSET_X, 56},
             {BACK_COLUMN, 192}, {BACK_ROW, 59}, {BACK_OFFSET_X, 56}}, 7},
  {4, 3, 3, {{CLOCK, 4500}, {FRONT_COLUMN, 76}, {FRONT_ROW, 36}, {FRONT_OFFSET_X, 48},
             {BACK_COLUMN, 76}, {BACK_ROW, 89}, {BACK_OFFSET_X, 48}, {SPEED_X3, 1}}, 8},
  {4, 4, 4, {{CLOCK, 6000}, {FRONT_COLUMN, 170}, {FRONT_ROW, 29}, {FRONT_OFFSET_X, 40},
             {BACK_COLUMN, 170}, {BACK_ROW, 89}, {BACK_OFFSET_X, 40}, {SPEED_X3, 2}}, 8},
  {5, 1, 1, {{CLOCK, 1500}, {FRONT_COLUMN, 99}, {FRONT_ROW, 89}, {FRONT_OFFSET_X, 32},
             {BACK_COLUMN, 49}, {BACK_ROW, 104}, {BACK_OFFSET_X, 32}, {BACK_OFFSET_Y, 32}}, 8},
  {5, 2, 2, {{CLOCK, 3000}, {FRONT_COLUMN, 192}, {FRONT_ROW, 89}, {FRONT_OFFSET_X, 56},
             {BACK_COLUMN, 95}, {BACK_ROW, 104}, {BACK_OFFSET_X, 60}, {BACK_OFFSET_Y, 32}}, 8},
  {5, 3, 3, {{CLOCK, 4500}, {FRONT_COLUMN, 15}, {FRONT_ROW, 149}, {FRONT_OFFSET_X, 48},
             {MAP_ROW3, 2}, {BACK_SPEED_X, 0}}, 6},
  {5, 4, 4, {{CLOCK, 6000}, {FRONT_COLUMN, 109}, {FRONT_ROW, 149}, {FRONT_OFFSET_X, 40},
             {MAP_ROW3, 2}, {BACK_SPEED_X, 0}}, 6},
  {6, 1, 1, {{CLOCK, 1500}, {FRONT_COLUMN, 92}, {FRONT_ROW, 59}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 54}}, 5},
  {6, 2, 4, {{CLOCK, 3000}, {FRONT_COLUMN, 186}, {FRONT_ROW, 59}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 46}}, 5},
  {7, 4, 4, {{CLOCK, 7902}, {FRONT_COLUMN, 177}, {FRONT_ROW, 29}, {FRONT_SPEED_X, 2}, {FRONT_OFFSET_X, 54},
             {BACK_ROW, 0}, {SPEED_X2, 20}, {SPEED_X3, 18}, {SPEED_X5, 3}}, 9},
};
// clang-format on

Integer& CheckpointTarget(CheckpointValue what) {
  // Element 0 of the layer arrays is the back layer and element 1 the front layer; the other
  // elements go to the strips and bands.
  switch (what) {
    case CLOCK: return StageTimer;
    case FRONT_COLUMN: return LayerMapColumn[1];
    case FRONT_ROW: return LayerMapRow[1];
    case FRONT_SPEED_X: return LayerSpeedX[1];
    case FRONT_SPEED_Y: return LayerSpeedY[1];
    case FRONT_OFFSET_X: return LayerOffsetX[1];
    case FRONT_OFFSET_Y: return LayerOffsetY[1];
    case BACK_COLUMN: return LayerMapColumn[0];
    case BACK_ROW: return LayerMapRow[0];
    case BACK_OFFSET_X: return LayerOffsetX[0];
    case BACK_OFFSET_Y: return LayerOffsetY[0];
    case BACK_SPEED_X: return LayerSpeedX[0];
    case SPEED_X2: return LayerSpeedX[2];
    case SPEED_X3: return LayerSpeedX[3];
    case SPEED_X5: return LayerSpeedX[5];
    case SPEED_Y3: return LayerSpeedY[3];
    case MAP_COLUMN3: return LayerMapColumn[3];
    case MAP_ROW3: return LayerMapRow[3];
  }
  // Only a value outside the enum reaches this line, and the write then lands on the stage clock.
  return StageTimer;
}

// The checkpoint's values for this stage and section; section 0 and unlisted sections keep the
// stage part's values and the clock of the stage start.
void ApplyCheckpoint(Integer stage, Integer section) {
  // Every matching entry is applied in table order, so a later overlapping range would win; the
  // shown ranges do not overlap. For example, stage 3 section 2 sets the clock to 3000, front
  // column -1, front row 16 and front y offset 8.
  for (const Checkpoint& c : CHECKPOINTS) {
    if (c.stage != stage || section < c.firstSection || section > c.lastSection) continue;
    for (int i = 0; i < c.count; ++i) CheckpointTarget(c.settings[i].what) = c.settings[i].value;
  }
}

// RequireFileOfSize gets the bare name and LoadMapFile gets the DataPath of it. When LoadMapFile
// returns false it has not touched StageMap, so the map already in the grid stays.
void ReadStageMap(const char* file) {
  RequireFileOfSize(file, sizeof StageMap.cells);
  LoadMapFile(DataPath(file), StageMap);
}

// One text item of a scripted layer: position, size and which of the three colour slots.
struct TextItem {
  // colourSlot indexes ScriptVars directly; slots 1..3 are the colours that PaintTextLayer fills
  // before each pass.
  std::string text;
  int x, y, size, colourSlot;
};

// Paints the items into MASTER(ScriptVars(0)): first a shadow 2 pixels right and down, then the
// text. The colour slots are ScriptVars 1..3; on the mask surface all are black.
template <size_t N>
void PaintTextLayer(const TextItem (&items)[N], const Integer shadow[3], const Integer text[3]) {
  // ScriptVars[0] picks MASTER[1] (picture) or MASTER[2] (mask); any other value paints nothing.
  const int target = ScriptVars[SCRIPT_TEXT_TARGET];
  if (target < 1 || target > 2) return;
  // Pass k = 0 draws the shadow 2 pixels right and down, and pass 1 draws the text over it, so the
  // shadow lands behind the text.
  for (int k = 0; k <= 1; ++k) {
    // On the mask target every slot is 0 in both passes, so the mask takes the shadow and the text
    // as one shape.
    for (int s = 0; s < 3; ++s) ScriptVars[SCRIPT_TEXT_COLOURS + s] = target == 2 ? 0 : (k == 0 ? shadow[s] : text[s]);
    // Each item takes its colour from ScriptVars[colourSlot]. In the staff roll's picture pass, a
    // slot-2 heading is drawn first in colour 3 and then in colour 11.
    for (const TextItem& it : items)
      DrawText(MASTER[target], it.text, it.size, ScriptVars[it.colourSlot], it.x + (k == 0 ? 2 : 0),
               it.y + (k == 0 ? 2 : 0), 1);
  }
}

// Headings sit at x 100 and names at x 250. Two headings span three rows of names each: SOUND
// covers 190, 210 and 230, and MUSIC covers 270, 290 and 310.
void PaintStaffRoll() {
  const TextItem ITEMS[] = {
      {"STAFF", 200, 0, 25, 1},          {"STORY", 100, 50, 20, 2},
      {"PROGRAM", 100, 90, 20, 2},       {"GRAPHIC", 100, 130, 20, 2},
      {"SOUND", 100, 190, 20, 2},        {"MUSIC", 100, 270, 20, 2},
      {"ADVISER", 100, 350, 20, 2},
      {StaffNames[0], 250, 50, 20, 1},  {StaffNames[1], 250, 90, 20, 1},
      {StaffNames[2], 250, 130, 20, 1}, {StaffNames[3], 250, 190, 20, 1},
      {StaffNames[4], 250, 210, 20, 1}, {StaffNames[5], 250, 230, 20, 1},
      {StaffNames[6], 250, 270, 20, 1}, {StaffNames[7], 250, 290, 20, 1},
      {StaffNames[8], 250, 310, 20, 1}, {StaffNames[9], 250, 350, 20, 1},
      {"PRESENTED BY BRIGHTFERN", 100, 450, 20, 1},
      {"THANK YOU FOR PLAYING!", 100, 410, 20, 3},
  };
  // Colours by slot: slot 1 has shadow 9 and text 15, slot 2 shadow 3 and text 11, slot 3 shadow 6
  // and text 14.
  static constexpr Integer SHADOW[3] = {9, 3, 6}, TEXT[3] = {15, 11, 14};
  PaintTextLayer(ITEMS, SHADOW, TEXT);
}

void PaintPrologue() {
  // The row tops are 20 apart inside a group and 40 apart at a gap between groups, as from 20 to
  // 60.
  static constexpr int ROWS[15] = {0, 20, 60, 80, 100, 140, 160, 200, 220, 240, 280, 300, 320, 360, 380};
  TextItem items[15];
  // Every line uses colour slot 1, size 20 and left edge x 2.
  for (int i = 0; i < 15; ++i) items[i] = {PrologueLines[i], 2, ROWS[i], 20, 1};
  // Slot 1's shadow is colour 1. Slots 2 and 3 get shadow 0, but no prologue item uses them.
  static constexpr Integer SHADOW[3] = {1, 0, 0}, TEXT[3] = {15, 11, 14};
  PaintTextLayer(items, SHADOW, TEXT);
}

// Sets only the back layer's speeds and map position. Its offsets stay as SetupStage left them
// (32) unless a checkpoint changes them.
void SetBack(Integer speedX, Integer speedY, Integer column, Integer row) {
  LayerSpeedX[0] = speedX;
  LayerSpeedY[0] = speedY;
  LayerMapColumn[0] = column;
  LayerMapRow[0] = row;
}

// Same as SetBack, for the front layer's element 1.
void SetFront(Integer speedX, Integer speedY, Integer column, Integer row) {
  LayerSpeedX[1] = speedX;
  LayerSpeedY[1] = speedY;
  LayerMapColumn[1] = column;
  LayerMapRow[1] = row;
}

// A fresh star field: the stars' direction (an index into StarAngles) and the second band's speed.
void ScatterStars(Integer direction, Integer bandSpeedX, Integer bandSpeedY) {
  // The direction index is kept in LayerSpeedX[3], and LayerSpeedY[3] is cleared.
  PlaceStars();
  LayerSpeedX[3] = direction;
  LayerSpeedY[3] = 0;
  LayerSpeedY[2] = bandSpeedY;
  LayerSpeedX[2] = bandSpeedX;
}

// Stage 1, over the sea
void PartOfStage1(Integer section) {
  // The defaults go in first and ApplyCheckpoint then overwrites some of them, so a section
  // without an entry starts from these values. A -1 front column makes PaintFrontLayer's first
  // tile read map column 255, because MapGrid wraps coordinates.
  SetBack(8, 0, -1, -1);
  SetFront(0, 0, -1, -1);
  ApplyCheckpoint(1, section);
  // The back layer is painted after ApplyCheckpoint because a checkpoint may move its map
  // position. The strip copy then takes the finished back layer.
  PaintBackLayer();
  CopyBackLayerToStrip();
  // Bands 2..4 restart at zero offsets with x speeds -16, -12 and -10.
  for (int i = 2; i <= 4; ++i) LayerOffsetX[i] = LayerOffsetY[i] = 0;
  LayerSpeedX[2] = -16;
  LayerSpeedX[3] = -12;
  LayerSpeedX[4] = -10;
  // The test reads StageSection, not the section argument; StartStage passes StageSection, so the
  // two agree there.
  if (StageSection == 4) LayerSpeedX[2] = LayerSpeedX[3] = LayerSpeedX[4] = 0;
  // The map is read after the back layer is painted and before the front layer, which draws from
  // StageMap.
  ReadStageMap("st1.map");
  PaintFrontLayer();
}

// Stage 2
void PartOfStage2(Integer section) {
  SetBack(1, 0, -1, 74);
  LayerSpeedX[3] = 0;
  SetFront(0, 0, -1, -1);
  ApplyCheckpoint(2, section);
  PaintBackLayer();
  CopyBackLayerToStrip();
  // Bands 2..7 get y offsets (i + 7) * 32, from 288 to 448, and x speeds 1 - i, from -1 for band 2
  // to -6 for band 7.
  for (int i = 2; i <= 7; ++i) {
    LayerOffsetX[i] = 0;
    LayerOffsetY[i] = static_cast<Integer>((i + 7) * 32);
    LayerSpeedX[i] = static_cast<Integer>(1 - i);
  }
  ReadStageMap("st2.map");
  PaintFrontLayer();
  // Stage 2's object starts at (200, 320) with no x speed and y speed -1.
  ScriptVars[SCRIPT_OBJECT_X] = 200;
  ScriptVars[SCRIPT_OBJECT_Y] = 320;
  ScriptVars[SCRIPT_OBJECT_FRAME] = 0;
  ScriptVars[SCRIPT_OBJECT_SPEED_X] = 0;
  ScriptVars[SCRIPT_OBJECT_SPEED_Y] = -1;
  // The fortress's gate row depends on the difficulty.
  for (int c = 60; c <= 82; ++c) StageMap(c, Difficulty > 1 ? 30 : 44) = 0;
}

// Stage 3, which scrolls upwards
void PartOfStage3(Integer section) {
  // The front layer starts at map row 209 with y speed -2. Checkpoint rows 109, 16, 147 and 53
  // replace the start row for sections 1..4.
  SetBack(0, -1, 89, 14);
  LayerSpeedX[1] = 0;
  LayerSpeedX[3] = 0;
  LayerSpeedY[1] = -2;
  LayerMapRow[1] = 209;
  LayerMapColumn[1] = -1;
  ApplyCheckpoint(3, section);
  PaintBackLayer();
  ReadStageMap("st3.map");
  PaintFrontLayer();
}

// Stage 4
void PartOfStage4(Integer section) {
  // Both layers move at x speed 2, and each stage 4 checkpoint gives them equal columns and x
  // offsets, so the two stay in step.
  SetBack(2, 0, -1, 59);
  SetFront(2, 0, -1, -1);
  ApplyCheckpoint(4, section);
  PaintBackLayer();
  ReadStageMap("st4.map");
  PaintFrontLayer();
}

// Stage 5
void PartOfStage5(Integer section) {
  SetBack(1, 0, -1, 104);
  SetFront(2, 0, -1, 89);
  ApplyCheckpoint(5, section);
  // The first paint uses the checkpoint's back position. Sections 3 and 4 then move the back layer
  // to column 104, row 165 and paint it again, and the back x speed that their checkpoint set to 0
  // ends up as 1.
  PaintBackLayer();
  if (section == 3 || section == 4) {
    LayerSpeedX[0] = 1;
    LayerMapColumn[0] = 104;
    LayerMapRow[0] = 165;
    PaintBackLayer();
    CopyBackLayerToStrip();
  }
  // The inner bands: each moves only in part of the band cycle, the nearer ones more often.
  for (int i = 2; i <= 7; ++i) {
    LayerOffsetX[i] = 0;
    LayerOffsetY[i] = static_cast<Integer>((i + 7) * 32);
    LayerSpeedX[i] = -1;
  }
  // After these overrides, bands 2..7 have x speeds -1, -1, -1, -1, -2, -1 and y speeds 9, 6, 3,
  // 0, 0, 12.
  LayerSpeedX[6] = -2;
  LayerSpeedY[6] = 0;
  LayerSpeedY[5] = 0;
  LayerSpeedY[4] = 3;
  LayerSpeedY[3] = 6;
  LayerSpeedY[2] = 9;
  LayerOffsetX[7] = 0;
  LayerSpeedX[7] = -1;
  LayerSpeedY[7] = 12;
  // Only the column is reset here; the MAP_ROW3 value of 2 from sections 3 and 4 stays.
  LayerMapColumn[3] = 0;
  // Stage 5 reads the same map file as stages 1 and 6.
  ReadStageMap("st1.map");
  PaintFrontLayer();
}

// Stage 6, among the stars
void PartOfStage6(Integer section) {
  // The stars take direction index 18 and band speeds 20 and 16. The back layer is given a
  // position but is not painted, and no strip copy is made.
  ScatterStars(18, 20, 16);
  SetBack(0, 0, 194, 14);
  SetFront(0, 0, -1, 59);
  ApplyCheckpoint(6, section);
  ReadStageMap("st1.map");
  PaintFrontLayer();
}

// Stage 7, the extra stage
void PartOfStage7(Integer section) {
  // The back layer starts at column -1, row 44, with x offset 43, and is painted before the map is
  // read. The front layer keeps SetupStage's offsets of 32 and its x speed of 0.
  ScatterStars(12, 8, 20);
  LayerSpeedX[0] = 1;
  LayerMapColumn[0] = -1;
  LayerMapRow[0] = 44;
  LayerOffsetX[0] = 43;
  PaintBackLayer();
  LayerSpeedY[1] = 0;
  LayerMapRow[1] = -1;
  LayerMapColumn[1] = -1;
  ReadStageMap("stx.map");
  PaintFrontLayer();
  // These two cells are overwritten after loading. They lie outside the columns just painted (255
  // and 0..15), so they show only when scrolled into view.
  StageMap(223, 255) = 60;
  StageMap(224, 255) = 70;
  // Stage 7's only checkpoint is applied after the front layer was painted from column -1, row -1.
  // Its values take over for the scrolling that follows.
  if (section == 4) {
    ApplyCheckpoint(7, section);
    UseStageTileSheet(1);  // the last boss's sheet; what is painted already stays
  }
}

// The menus' star field
void MenuBackdropPart() {
  // No layer or map is set up here, only a fresh star field and band 2's y speed of 20.
  ScatterStars(18, 0, 20);
}

// The staff roll
void StaffRollPart() {
  // The text is painted into the picture layer and then into the mask before ScriptVars is zeroed,
  // because PaintTextLayer reads its target and colours from ScriptVars.
  PlaceStars();
  LayerSpeedX[3] = 18;
  LayerSpeedX[2] = 10;
  ScriptVars[SCRIPT_TEXT_TARGET] = 1;
  PaintStaffRoll();
  ScriptVars[SCRIPT_TEXT_TARGET] = 2;
  PaintStaffRoll();
  for (Integer& v : ScriptVars) v = 0;
  LayerMapRow[1] = 480;
  // With terrain checking off, TerrainAt returns 0, so the ship cannot be lost to terrain.
  TerrainCheck = FALSE_VALUE;
}

// The prologue
void ProloguePart() {
  // The back layer is painted from column 180, row 0 with zero offsets. A 100x93 picture from
  // HAI[10] is then copied over it at (190, 198), before the text layers are painted.
  LayerMapColumn[0] = 180;
  LayerMapRow[0] = 0;
  LayerOffsetX[0] = 0;
  LayerOffsetY[0] = 0;
  PaintBackLayer();
  BitBlt(MASTER[0], 190, 198, 100, 93, HAI[10], 0, 0, SRCCOPY);
  ScriptVars[SCRIPT_TEXT_TARGET] = 1;
  PaintPrologue();
  ScriptVars[SCRIPT_TEXT_TARGET] = 2;
  PaintPrologue();
  for (Integer& v : ScriptVars) v = 0;
  LayerMapRow[1] = 480;
  TerrainCheck = FALSE_VALUE;
}

// The layers, map and scripts of a stage at a checkpoint section.
void StagePart(Integer stage, Integer section) {
  // Stages 8..11 and any other value set up nothing here, but SetupStage has still cleared the
  // layers and loaded a tile sheet.
  switch (stage) {
    case 1: PartOfStage1(section); break;
    case 2: PartOfStage2(section); break;
    case 3: PartOfStage3(section); break;
    case 4: PartOfStage4(section); break;
    case 5: PartOfStage5(section); break;
    case 6: PartOfStage6(section); break;
    case 7: PartOfStage7(section); break;
    case STAGE_MENU_BACKDROP: MenuBackdropPart(); break;
    case STAGE_STAFF_ROLL: StaffRollPart(); break;
    case STAGE_PROLOGUE: ProloguePart(); break;
    default: break;
  }
}

}  // namespace

// True only when an entry begins at this section. Stage 1 section 4 is covered by the 3..4 entry
// but gives false, as do stage 6 section 3 and every stage 7 section except 4.
bool CheckpointStartsAt(Integer stage, Integer section) {
  if (section == 0) return true;
  for (const Checkpoint& c : CHECKPOINTS)
    if (c.stage == stage && c.firstSection == section) return true;
  return false;
}

// Uses the same range test as ApplyCheckpoint, so stage 1 section 4 gives 4500. The result is 0
// when no entry covers the section, section 0 included.
Integer CheckpointClock(Integer stage, Integer section) {
  for (const Checkpoint& c : CHECKPOINTS) {
    if (c.stage != stage || section < c.firstSection || section > c.lastSection) continue;
    for (int i = 0; i < c.count; ++i)
      if (c.settings[i].what == CLOCK) return c.settings[i].value;
  }
  return 0;
}

// The mask layer is cleared to black first. Then 17x17 tiles, 544 pixels square, are filled from
// the map at the front layer's position.
void PaintFrontLayer() {
  DrawBox(MASTER[2], 0, 0, 480, 480, BLACK, true);
  for (int row = 0; row <= 16; ++row) {
    for (int column = 0; column <= 16; ++column) {
      int t = StageMap(LayerMapColumn[1] + column, LayerMapRow[1] + row);
      // Cells 179..199 are blasts: SpawnBlast gets t - 100 (79..99) and the cell's screen column
      // and row. Because this test comes first, 179 counts as a blast, but its replacement tile
      // can still fall in the enemy range and be blanked.
      if (t >= 179 && t <= 199) {
        SpawnBlast(StageNumber, static_cast<Integer>(t - 100), static_cast<Integer>(column),
                   static_cast<Integer>(row));
        t = ReplacementTile(t);
      }
      // Enemies on the first screen are not created: they would appear out of nowhere.
      if (t >= 100 && t <= 179) t = 0;
      // The same tile number goes from HAI[1] into MASTER[1] and from HAI[2] into MASTER[2] at the
      // same spot.
      CopyTile(MASTER[1], 32 * column, 32 * row, HAI[1], t);
      CopyTile(MASTER[2], 32 * column, 32 * row, HAI[2], t);
    }
  }
}

// Elements 0..3 get offsets of 32, and the second loop zeroes elements 3..9, so element 3 ends
// with zero offsets and speeds.
void SetupStage(Integer stage, Integer section) {
  for (int i = 0; i <= 3; ++i) {
    ClearSurface(MASTER[i]);
    LayerSpeedY[i] = LayerSpeedX[i] = 0;
    LayerMapRow[i] = LayerMapColumn[i] = 0;
    LayerOffsetY[i] = LayerOffsetX[i] = 32;
  }
  for (int i = 3; i <= 9; ++i) LayerSpeedX[i] = LayerSpeedY[i] = LayerOffsetX[i] = LayerOffsetY[i] = 0;
  // Terrain checking is switched on for every stage; the staff roll and the prologue switch it off
  // again.
  TerrainCheck = TRUE_VALUE;
  // The sheet is the stage number, except that stages 1 and 6 use sheet 2 and stage 7 uses sheet
  // 4; stage 5, for example, keeps sheet 5.
  StageTileSheet = stage;
  if (stage == 1 || stage == 6) StageTileSheet = 2;
  if (stage == 7) StageTileSheet = 4;
  // The sheet is loaded before StagePart because PaintFrontLayer draws from HAI[1] and HAI[2].
  UseStageTileSheet(StageTileSheet);
  StagePart(stage, section);
  // Carriers are placed only for playable stages, and only after StagePart has read the stage map.
  if (stage >= 1 && stage <= 7) PlaceCarriers(stage);
}

void StartStage() {
  GameMode = MODE_STAGE;
  PlayerBank = 0;
  // The loop covers 51 slots of each table; the draw order is reset only for the enemy slots.
  for (int i = 0; i <= 2; ++i) ScreenCounters[i] = 0;
  for (int s = 0; s <= 50; ++s) {
    Enemies[s].active = 0;
    Enemies[s].counters[15] = 0;
    EnemyShots[s].active = 0;
    Blasts[s].active = 0;
    PlayerShots[s].active = 0;
    if (s <= LAST_ENEMY_SLOT) EnemyDrawOrder[s] = static_cast<Integer>(s);
  }
  DemoButtons[0] = DemoButtons[1] = 0;
  for (Integer& g : GuarderLaunch) g = 0;
  for (double& v : SceneVars) v = 0.0;
  for (Integer& v : ScriptVars) v = 0;

  // A normal start puts the ship at (160, 224), invulnerable, with 20 safe frames.
  PlayerX = 160;
  PlayerY = 224;
  SceneVars[SCENE_SAFE_FRAMES] = 20.0;
  PlayerState = SHIP_FLYING;
  PlayerInvulnerable = TRUE_VALUE;
  if (StageNumber == STAGE_STAFF_ROLL) {
    // The staff-roll run: the ship flies in from the left with its guarders swung back.
    SceneVars[SCENE_SAFE_FRAMES] = 0.0;
    PlayerInvulnerable = FALSE_VALUE;
    for (int i = 0; i <= 1; ++i) {
      GuarderSwing[i] = -4;
      GuarderFrame[i] = 0;
      // With a swing of -4, a = -4 * 41 * 3.14 / 360, about -1.430 radians. Each guarder then sits
      // at about (-29.7, 4.2), 30 pixels from the ship.
      const double a = GuarderSwing[i] * 41 * 3.14 / 360;
      GuarderOffsetX[i] = 30 * std::sin(a);
      GuarderOffsetY[i] = 30 * std::cos(a);
    }
    ScreenCounters[3] = 0;
    PlayerX = -100;
    PlayerState = SHIP_STAFF_ROLL;
  }
  // Every start sets the clock to -100. A checkpoint's CLOCK replaces it in SetupStage, so only
  // section 0 and uncovered sections count up from -100.
  StageTimer = -100;

  // Rotation index 1 plays stage 1 section 2, index 2 plays stage 2 section 1, and index 3 plays
  // stage 3 section 3; index 0 keeps the stage already set. These starts at clocks 3000, 1500 and
  // 4500 sit just before the pilot tables' first steps, and the index then cycles 0, 1, 2, 3, 0.
  if (DemoPlay == TRUE_VALUE) {
    switch (DemoButtons[2]) {
      case 1: StageNumber = 1; StageSection = 2; break;
      case 2: StageNumber = 2; StageSection = 1; break;
      case 3: StageNumber = 3; StageSection = 3; break;
      default: break;
    }
    DemoButtons[2] = static_cast<Integer>(DemoButtons[2] + 1);
    if (DemoButtons[2] >= 4) DemoButtons[2] = 0;
  }

  SetupStage(StageNumber, StageSection);

  // The music is the stage number plus one unless an override below matches, and later lines win.
  // Stage 6 section 3 gives 10, stage 7 section 4 gives 10, and the other stage 7 sections give 2.
  Integer music = static_cast<Integer>(StageNumber + 1);
  if (StageNumber == 1 && StageSection >= 3) music = 0;
  if (StageNumber == 2 && StageSection == 4) music = 8;
  if (StageNumber == 5 && StageSection == 4) music = 8;
  if (StageNumber == 6 && StageSection >= 2) music = 10;
  if (StageNumber == 7) music = StageSection == 4 ? 10 : 2;
  if (StageNumber == STAGE_STAFF_ROLL) music = 77;
  // Only stage 7 sets the respawn-in-place switch; every other start clears it.
  TestSwitches[SWITCH_RESPAWN_IN_PLACE] = StageNumber == 7 ? -1 : 0;
  PlayMusic(music);
}

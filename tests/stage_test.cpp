// Stage play: scrolling and refill, map cells that create objects, maps on disk, the stage clock
// and checkpoints, stage set-up values, the timeline's records and the field clearing.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/backdrop_scripts.h"
#include "stage/stage.h"
#include "stage/timeline.h"
#include "support.h"
#include "shell/game_state.h"

namespace {

class StageTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadGeneratedSheets();
    DataFolder = ORVANTE_DATA_DIR;
    ResetGameState();
    for (int i = 0; i <= 30; ++i) EnemyDrawOrder[i] = static_cast<Integer>(i);
    Difficulty = 2;
    Settings[2] = 1;  // music off: nothing to open
    PlayerInvulnerable = TRUE_VALUE;
  }
  // A front sheet whose tile t is a flat colour t + 1, so a painted tile tells its number.
  void NumberedFrontTiles() {
    for (Surface* s : {&HAI[1], &HAI[2]}) {
      ResizeSurface(*s, 320, 320);
      for (int t = 0; t < 100; ++t)
        DrawBox(*s, 32 * (t / 10), 32 * (t % 10), 32 * (t / 10) + 31, 32 * (t % 10) + 31,
                static_cast<Colour>(t + 1), true);
    }
  }
  static int TileAt(const Surface& layer, int cellX, int cellY) {
    return static_cast<int>(GetPixel(layer, 32 * cellX + 5, 32 * cellY + 5)) - 1;
  }
  static int ActiveEnemies() {
    int n = 0;
    for (const EnemySlot& e : Enemies) n += e.active != 0;
    return n;
  }
};

TEST_F(StageTest, ACrossedTileEdgeShiftsOnceAndRestartsTheOffsetAt32) {
  NumberedFrontTiles();
  for (int c = 0; c < 256; ++c)
    for (int r = 0; r < 256; ++r) StageMap(c, r) = static_cast<uint8_t>((c + 3 * r) % 90);
  LayerMapColumn[1] = 10;
  LayerMapRow[1] = 20;
  PaintFrontLayer();
  for (int L : {0, 1}) LayerOffsetX[L] = LayerOffsetY[L] = 32;
  LayerSpeedX[0] = LayerSpeedY[0] = LayerSpeedX[1] = 0;
  LayerOffsetY[1] = 2;
  LayerSpeedY[1] = -3;  // 2 -> -1: one shift, not a remainder of 31
  GenericScroll();
  EXPECT_EQ(LayerOffsetY[1], 32);
  EXPECT_EQ(LayerMapRow[1], 19);
  // The new top row comes from map row 19; the old top row moved down one tile.
  for (int cx = 0; cx <= 16; ++cx) {
    EXPECT_EQ(TileAt(MASTER[1], cx, 0), (10 + cx + 3 * 19) % 90);
    EXPECT_EQ(TileAt(MASTER[1], cx, 1), (10 + cx + 3 * 20) % 90);
    EXPECT_EQ(TileAt(MASTER[2], cx, 1), (10 + cx + 3 * 20) % 90);
  }
  // Moving right past 63 refills column 16 from the next map column.
  LayerSpeedY[1] = 0;
  LayerOffsetX[1] = 62;
  LayerSpeedX[1] = 2;
  GenericScroll();
  EXPECT_EQ(LayerOffsetX[1], 32);
  EXPECT_EQ(LayerMapColumn[1], 11);
  for (int cy = 0; cy <= 16; ++cy) EXPECT_EQ(TileAt(MASTER[1], 16, cy), (11 + 16 + 3 * (19 + cy)) % 90);
}

TEST_F(StageTest, MapColumnsWrapAt255) {
  NumberedFrontTiles();
  StageMap(255, 0) = 7;
  StageMap(0, 0) = 8;
  StageMap(1, 0) = 9;
  DrawMapCell(255, 0, 0, 0, 1, 1);
  DrawMapCell(255, 0, 1, 0, 1, 1);
  DrawMapCell(-1, 256, 2, 0, 1, 1);  // column -1 + 2 = 1, row 256 = 0
  EXPECT_EQ(TileAt(MASTER[1], 0, 0), 7);
  EXPECT_EQ(TileAt(MASTER[1], 1, 0), 8);
  EXPECT_EQ(TileAt(MASTER[1], 2, 0), 9);
}

TEST_F(StageTest, SpecialCellsMakeObjectsOnRefillButEnemiesNotOnTheFirstScreen) {
  NumberedFrontTiles();
  for (uint8_t& c : StageMap.cells) c = 0;
  StageMap(3, 2) = 150;  // an item carrier
  StageMap(4, 2) = 195;  // an effect object shown as tile 5
  StageMap(5, 2) = 185;  // an effect object shown as tile 0
  StageMap(6, 2) = 199;  // shown as tile 16
  LayerMapColumn[1] = LayerMapRow[1] = 0;
  PaintFrontLayer();
  EXPECT_EQ(ActiveEnemies(), 0);
  EXPECT_EQ(Blasts[0].type, 95);
  EXPECT_EQ(Blasts[1].type, 85);
  EXPECT_EQ(Blasts[2].type, 99);
  EXPECT_EQ(TileAt(MASTER[1], 3, 2), 0);
  EXPECT_EQ(TileAt(MASTER[1], 4, 2), 5);
  EXPECT_EQ(TileAt(MASTER[1], 5, 2), 0);
  EXPECT_EQ(TileAt(MASTER[1], 6, 2), 16);
  // Painted again by the scroller, the carrier cell creates its enemy, each time anew.
  DrawMapCell(0, 0, 3, 2, 1, 1);
  DrawMapCell(0, 0, 3, 2, 1, 1);
  EXPECT_EQ(ActiveEnemies(), 2);
  EXPECT_EQ(Enemies[0].kind, 150);
  EXPECT_EQ(StageMap(3, 2), 150);  // the map itself is not changed
  DrawMapCell(0, 0, 4, 2, 1, 1);
  EXPECT_EQ(Blasts[3].type, 95);
}

TEST_F(StageTest, BandsWrapAfterOneScreen) {
  LayerOffsetX[2] = -478;
  LayerSpeedX[2] = -2;
  ScrollBand(2);
  EXPECT_EQ(LayerOffsetX[2], 0);  // -480 is below -479
  LayerOffsetX[2] = -477;
  ScrollBand(2);
  EXPECT_EQ(LayerOffsetX[2], -479);
}

TEST_F(StageTest, MapFilesOfAnySizeAreReadSafely) {
  ScratchFolder folder;
  folder.write("short.map", {1, 2, 3});
  std::vector<uint8_t> longer(70000, 9);
  longer[65535] = 4;
  folder.write("long.map", longer);
  MapGrid m;
  for (uint8_t& c : m.cells) c = 77;
  ASSERT_TRUE(LoadMapFile(folder.file("short.map"), m));
  EXPECT_EQ(m(0, 0), 1);
  EXPECT_EQ(m(2, 0), 3);
  EXPECT_EQ(m(3, 0), 0);  // the rest is zero, not what was there
  EXPECT_EQ(m(255, 255), 0);
  ASSERT_TRUE(LoadMapFile(folder.file("long.map"), m));
  EXPECT_EQ(m(255, 255), 4);
  EXPECT_FALSE(LoadMapFile(folder.file("absent.map"), m));
}

TEST_F(StageTest, BackMapSharesItsFourBlocksAfterLoading) {
  ScratchFolder folder;
  std::vector<uint8_t> bytes(65536);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  folder.write("bg.map", bytes);
  LoadBackMap(folder.file("bg.map"));
  EXPECT_EQ(BackMap(50, 7), BackMap(35, 7));
  EXPECT_EQ(BackMap(95, 20), BackMap(95, 5));
  EXPECT_EQ(BackMap(29, 44), BackMap(14, 44));
  EXPECT_EQ(BackMap(20, 160), BackMap(5, 160));
  EXPECT_EQ(BackMap(60, 7), bytes[60 + 256 * 7]);  // outside the blocks: as in the file
}

TEST_F(StageTest, ClockSectionsAndTheHoldThatOnlyExactlyOneTriggers) {
  StageNumber = 9;  // no stage part, no timeline: only the clock matters here
  GameMode = MODE_STAGE;
  PlayerState = 3;
  struct Case {
    Integer clock, section;
    double hold;
    Integer clockAfter, sectionAfter;
  };
  const Case cases[] = {
      {3000, 0, 0.0, 3001, 2},  // a restart past two thresholds reaches section 2 at once
      {4500, 3, 0.0, 4501, 3},  // never lowered
      {1499, 0, 0.0, 1500, 1},
      {6000, 4, 0.0, 6001, 4},  // never raised above 3 here, never lowered from 4
      {3000, 0, 1.0, 3000, 0},  // held
      {3000, 0, 0.999, 3001, 2},
      {3000, 0, 2.0, 3001, 2},
      {25000, 2, 0.0, 25000, 3},  // the clock stops at 25000
  };
  for (const Case& c : cases) {
    StageTimer = c.clock;
    StageSection = c.section;
    SceneVars[SCENE_CLOCK_HOLD] = c.hold;
    UpdateStageFrame();
    EXPECT_EQ(StageTimer, c.clockAfter) << "clock " << c.clock << " hold " << c.hold;
    EXPECT_EQ(StageSection, c.sectionAfter) << "clock " << c.clock << " hold " << c.hold;
  }
}

TEST_F(StageTest, SoundHoldCountsDownAndNeverBelowZero) {
  StageNumber = 9;
  GameMode = MODE_STAGE;
  SoundHoldFrames = 2;
  UpdateStageFrame();
  EXPECT_EQ(SoundHoldFrames, 1);
  UpdateStageFrame();
  UpdateStageFrame();
  EXPECT_EQ(SoundHoldFrames, 0);
}

TEST_F(StageTest, AFrameThatLeftStagePlayIsNotDrawn) {
  StageNumber = 9;
  for (GameModeValue mode : {MODE_GAME_OVER, MODE_TITLE}) {
    GameMode = mode;
    DrawBox(MSCREEN, 0, 0, 479, 479, RGB(9, 9, 9), true);
    UpdateStageFrame();
    EXPECT_EQ(GetPixel(MSCREEN, 240, 240), RGB(9, 9, 9));
  }
  GameMode = MODE_PAUSE;  // paused during this frame: it is still drawn
  UpdateStageFrame();
  EXPECT_NE(GetPixel(MSCREEN, 240, 240), RGB(9, 9, 9));
}

TEST_F(StageTest, TerrainIsPureWhiteNearestPixelAndOnlyWhileChecked) {
  ClearSurface(HATBG);
  SetPixelV(HATBG, 10, 10, WHITE);
  SetPixelV(HATBG, 11, 10, RGB(255, 255, 254));
  TerrainCheck = TRUE_VALUE;
  EXPECT_EQ(TerrainAt(10, 10), 1);
  EXPECT_EQ(TerrainAt(10.4, 9.6), 1);
  EXPECT_EQ(TerrainAt(10.5, 10), 1);  // halves go to even: 10
  EXPECT_EQ(TerrainAt(11, 10), 0);    // almost white is free
  EXPECT_EQ(TerrainAt(-1, 10), 0);
  TerrainCheck = FALSE_VALUE;
  EXPECT_EQ(TerrainAt(10, 10), 0);
}

TEST_F(StageTest, CheckpointsSetTheClockAndLayers) {
  struct Case {
    Integer stage, section, clock, frontColumn, frontRow, frontOffsetX, backColumn;
  };
  const Case cases[] = {
      {1, 0, -100, -1, -1, 32, -1},   {1, 2, 3000, 186, -1, 46, 30},
      {1, 4, 4500, 69, 29, 38, 0},    {2, 4, 6130, 76, 60, 30, -1},
      {3, 3, 4500, 14, 147, 32, 89},  {4, 2, 3000, 192, -1, 56, 192},
      {5, 4, 6000, 109, 149, 40, 104}, {6, 3, 3000, 186, 59, 46, 194},
      {7, 4, 7902, 177, 29, 54, -1},
  };
  for (const Case& c : cases) {
    StageNumber = c.stage;
    StageSection = c.section;
    StartStage();
    EXPECT_EQ(StageTimer, c.clock) << "stage " << c.stage << ":" << c.section;
    EXPECT_EQ(LayerMapColumn[1], c.frontColumn) << "stage " << c.stage << ":" << c.section;
    EXPECT_EQ(LayerMapRow[1], c.frontRow) << "stage " << c.stage << ":" << c.section;
    EXPECT_EQ(LayerOffsetX[1], c.frontOffsetX) << "stage " << c.stage << ":" << c.section;
    EXPECT_EQ(LayerMapColumn[0], c.backColumn) << "stage " << c.stage << ":" << c.section;
    EXPECT_EQ(GameMode, MODE_STAGE);
  }
  // Stage 1's boss section stops the three strips; its earlier sections keep them moving.
  StageNumber = 1;
  StageSection = 4;
  StartStage();
  EXPECT_EQ(LayerSpeedX[2] | LayerSpeedX[3] | LayerSpeedX[4], 0);
  StageSection = 3;
  StartStage();
  EXPECT_EQ(LayerSpeedX[2], -16);
  EXPECT_EQ(TestSwitches[5], 0);
  StageNumber = 7;
  StageSection = 0;
  StartStage();
  EXPECT_EQ(TestSwitches[5], -1);  // the only stage with in-place respawn
}

TEST_F(StageTest, StageTwoLosesAGateRowByDifficulty) {
  std::vector<uint8_t> filled(65536, 3);
  ScratchFolder folder;
  folder.linkPictures();
  for (const char* f : {"st1.map", "st2.map", "st3.map", "st4.map", "stx.map", "bg.map"}) folder.write(f, filled);
  DataFolder = folder.path();
  StageNumber = 2;
  StageSection = 0;
  Difficulty = 2;
  StartStage();
  EXPECT_EQ(StageMap(60, 30), 0);
  EXPECT_EQ(StageMap(82, 30), 0);
  EXPECT_EQ(StageMap(83, 30), 3);
  EXPECT_EQ(StageMap(70, 44), 3);
  Difficulty = 0;
  StartStage();
  EXPECT_EQ(StageMap(70, 30), 3);
  EXPECT_EQ(StageMap(70, 44), 0);
}

TEST_F(StageTest, CarriersAreWrittenAfterEveryLoadWithTheirModesWeapons) {
  StageNumber = 1;
  StageSection = 0;
  StartStage();
  EXPECT_EQ(StageMap(109, 4), 153);
  EXPECT_EQ(StageMap(109, 10), 154);
  EXPECT_EQ(StageMap(87, 40), 150);
  StageMap(109, 4) = 0;  // as if destroyed: a restart brings it back
  SpecialMode = 1;
  StartStage();
  EXPECT_EQ(StageMap(109, 4), 151);
  EXPECT_EQ(StageMap(109, 10), 155);
  EXPECT_EQ(StageMap(184, 6), 130);
  EXPECT_EQ(StageMap(126, 13), 117);
  EXPECT_EQ(StageMap(149, 1), 112);
}

TEST_F(StageTest, StageSevenBossSectionSwapsTheSheetAfterPainting) {
  StageNumber = 7;
  StageSection = 4;
  StartStage();
  EXPECT_EQ(HAI[1].pixels, HAIP[1].pixels);
  EXPECT_EQ(HAI[2].pixels, HAIPM[1].pixels);
  StageSection = 0;
  StartStage();
  EXPECT_EQ(HAI[1].pixels, HAIP[4].pixels);
}

TEST_F(StageTest, TheDemoRotationPicksItsStages) {
  DemoPlay = TRUE_VALUE;
  const struct { Integer index, stage, section, clock; } cases[] = {
      {1, 1, 2, 3000}, {2, 2, 1, 1500}, {3, 3, 3, 4500}};
  for (auto c : cases) {
    DemoButtons[2] = c.index;
    StageNumber = 5;
    StageSection = 0;
    StartStage();
    EXPECT_EQ(StageNumber, c.stage);
    EXPECT_EQ(StageSection, c.section);
    EXPECT_EQ(StageTimer, c.clock);
    EXPECT_EQ(DemoButtons[2], (c.index + 1) % 4);
  }
  DemoButtons[2] = 0;  // no demo stage: the stage stays as it was
  StageNumber = 4;
  StartStage();
  EXPECT_EQ(StageNumber, 4);
  EXPECT_EQ(DemoButtons[2], 1);
}

TEST_F(StageTest, StaffRollRunStartsWithTheShipOutsideAndTheRollBelow) {
  StageNumber = 13;
  StageSection = 0;
  StartStage();
  EXPECT_EQ(PlayerX, -100);
  EXPECT_EQ(PlayerState, 8);
  EXPECT_EQ(GuarderSwing[0], -4);
  EXPECT_EQ(TerrainCheck, FALSE_VALUE);
  EXPECT_EQ(LayerMapRow[1], 480);
  EXPECT_EQ(PlayerInvulnerable, FALSE_VALUE);
  // The roll is a black-key pair: text coloured on black, black on white in the mask.
  int coloured = 0, cut = 0;
  for (Colour p : MASTER[1].pixels) coloured += p != BLACK;
  for (Colour p : MASTER[2].pixels) cut += p == BLACK;
  EXPECT_GT(coloured, 1000);
  EXPECT_EQ(coloured, cut);
}

TEST_F(StageTest, RecordClearCombinesDifficulties) {
  // Every record code against every difficulty.
  const Integer codes[] = {0, 5, 10, 11, 12, 13, 14, 15, 20};
  const Integer expected[][3] = {
      {10, 11, 12}, {10, 11, 12}, {10, 13, 15}, {13, 11, 14}, {15, 14, 12},
      {13, 13, 20}, {20, 14, 14}, {15, 20, 15}, {20, 20, 20}};
  for (int route = 0; route <= 1; ++route) {
    for (size_t i = 0; i < std::size(codes); ++i) {
      for (Integer d = 0; d <= 2; ++d) {
        Settings[10 + route] = codes[i];
        RecordClear(static_cast<Integer>(route), d);
        EXPECT_EQ(Settings[10 + route], expected[i][d]) << "record " << codes[i] << " difficulty " << d;
      }
    }
  }
}

TEST_F(StageTest, ClearFieldExplodesOrdinaryEnemiesAndSparesLaterBossParts) {
  const Integer kinds[] = {150, 199, 200, 230, 231, 232, 302, 0};
  for (size_t i = 0; i < std::size(kinds); ++i) {
    Enemies[i].kind = kinds[i];
    Enemies[i].active = kinds[i] != 0 ? 1 : 0;
    Enemies[i].solid = -1;
  }
  for (int i = 0; i <= 36; ++i) EnemyShots[i].active = i % 2;
  ScriptVars[SCRIPT_CORES_ALIVE] = 3;
  ClearField();
  EXPECT_EQ(ScriptVars[SCRIPT_CORES_ALIVE], 0);
  EXPECT_EQ(Enemies[0].active, 0);
  EXPECT_EQ(Enemies[1].active, 0);
  EXPECT_EQ(Enemies[2].kind, 302);
  EXPECT_EQ(Enemies[2].intangible, -1);
  EXPECT_EQ(Enemies[2].solid, 0);
  EXPECT_EQ(Enemies[3].kind, 302);
  EXPECT_EQ(Enemies[4].kind, 231);
  EXPECT_EQ(Enemies[4].solid, -1);
  EXPECT_EQ(Enemies[5].kind, 232);
  EXPECT_EQ(Enemies[6].kind, 302);
  EXPECT_EQ(Blasts[0].type, 2);
  EXPECT_EQ(Blasts[1].type, 2);
  EXPECT_EQ(Blasts[2].active, 0);
  for (int i = 0; i <= 36; ++i) EXPECT_EQ(EnemyShots[i].active, 0);
}

TEST_F(StageTest, ARestartPastATriggerSkipsIt) {
  // Stage 1 restarted at its boss checkpoint: the clock is already past 4425 (music stop) and
  // the 4440 field clearing, and the boss group still comes at 4640.
  StageNumber = 1;
  StageSection = 4;
  StartStage();
  for (int i = 0; i < 139; ++i) RunStageTimeline(1), StageTimer = static_cast<Integer>(StageTimer + 1);
  EXPECT_EQ(StageTimer, 4639);
  EXPECT_EQ(ActiveEnemies(), 0);
  RunStageTimeline(1);  // 4639: nothing yet
  StageTimer = 4640;
  RunStageTimeline(1);
  EXPECT_EQ(StageTimer, 4641);
  EXPECT_EQ(StageSection, 4);
  EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 1.0);
  EXPECT_EQ(ActiveEnemies(), 12);  // core, body and ten arm segments
}

}  // namespace

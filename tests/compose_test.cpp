// The frame composer and the status line: flash counters, blinking, banners, overlays, the
// backdrop of stages without a recipe.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "support.h"
#include "shell/game_state.h"

namespace {

// Each test composes a frame on a stage that has no backdrop recipe and no status line, with the
// ship off the field, so anything drawn comes only from what the test places. Enemies are drawn in
// slot order.
class ComposeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadGeneratedSheets();
    ResetGameState();
    for (int i = 0; i <= 30; ++i) EnemyDrawOrder[i] = static_cast<Integer>(i);
    StageNumber = 9;  // no backdrop recipe, no status line
    GameMode = MODE_STAGE;
    PlayerX = PlayerY = -200;  // out of the way
    GuarderLaunch[0] = 1;
    TerrainCheck = FALSE_VALUE;
    ClearSurface(MASTER[2]);
  }
  // A 64x64 enemy from EN 1 at (100, 100).
  EnemySlot& PlaceEnemy() {
    EnemySlot& e = Enemies[0];
    e.kind = 100;
    e.active = 1;
    e.picture = 1;
    e.width = e.height = 64;
    e.x = e.y = 100;
    return e;
  }
  // The pixels of the enemy's cell as drawn on DISPLAY.
  static std::vector<Colour> Cell() {
    // Pixel i of the result lies at (100 + i % 64, 100 + i / 64), row by row. IsSilhouette uses
    // the same indexing.
    std::vector<Colour> px;
    for (int y = 100; y < 164; ++y)
      for (int x = 100; x < 164; ++x) px.push_back(GetPixel(DISPLAY, x, y));
    return px;
  }
  // True when every pixel of the cell is white exactly where the top-left 64x64 of ENM[1] is
  // white. ENM[1].width is the row stride, so for i = 65 it reads row 1, column 1 of the sheet
  // whatever its width.
  static bool IsSilhouette(const std::vector<Colour>& px) {
    for (int i = 0; i < 64 * 64; ++i) {
      const bool shape = ENM[1].pixels[(i / 64) * ENM[1].width + i % 64] == WHITE;
      if (shape != (px[i] == WHITE)) return false;
    }
    return true;
  }
};

TEST_F(ComposeTest, HitFlashShowsOnEvenFramesAndRunsDownOneStepEachTime) {
  EnemySlot& e = PlaceEnemy();
  // With a flash count of 3, the even frames 0, 2 and 4 show the silhouette and lower the count by
  // one each. Odd frames draw the enemy normally, and from frame 6 on the count is spent.
  e.counters[15] = 3;
  int silhouettes = 0;
  for (int frame = 0; frame < 8; ++frame) {
    FrameCounter = static_cast<Integer>(frame);
    ComposeFrame(0);
    const bool white = IsSilhouette(Cell());
    EXPECT_EQ(white, frame % 2 == 0 && frame < 6) << "frame " << frame;
    silhouettes += white;
  }
  EXPECT_EQ(silhouettes, 3);
  EXPECT_EQ(e.counters[15], 0);
}

TEST_F(ComposeTest, ShipBlinksAsItsCountersSay) {
  PlayerX = 200;
  PlayerY = 200;
  PlayerBank = 0;
  // Compares the top-left 48x32 of PLM against the display at (200, 200), white for white.
  auto silhouette = [] {
    ComposeFrame(0);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 48; ++x)
        if ((PLM.pixels[y * 48 + x] == WHITE) != (GetPixel(DISPLAY, 200 + x, 200 + y) == WHITE)) return false;
    return true;
  };
  struct Case {
    Integer invulnerable;
    double blink10, blink12;
    Integer state;
    bool white;
  };
  // Each row gives one frame's counters and whether the ship appears as its white silhouette. The
  // last row repeats the first row's blink of 4.0, but with state 8 it is not drawn that way.
  const Case cases[] = {
      {0, 0, 4.0, 0, true},  {0, 0, 3.0, 0, false}, {0, 0, 0.0, 0, false},
      {-1, 2.0, 3.0, 0, true}, {-1, 3.0, 0.0, 0, false}, {0, 0, 4.0, 8, false},
  };
  for (const Case& c : cases) {
    PlayerInvulnerable = c.invulnerable;
    SceneVars[SCENE_SAFE_FRAMES] = c.blink10;
    SceneVars[SCENE_SHIP_BLINK] = c.blink12;
    PlayerState = c.state;
    EXPECT_EQ(silhouette(), c.white) << c.invulnerable << " " << c.blink10 << " " << c.blink12;
  }
}

TEST_F(ComposeTest, WhiteFlashLastsItsFramesAndEndsAtZero) {
  // A count of 2 keeps MSCREEN white for two frames and is used up by the end of the second. The
  // third frame is back to black.
  SceneVars[SCENE_WHITE_FLASH] = 2.0;
  ComposeFrame(0);
  EXPECT_EQ(GetPixel(MSCREEN, 240, 240), WHITE);
  ComposeFrame(0);
  EXPECT_EQ(GetPixel(MSCREEN, 240, 240), WHITE);
  EXPECT_EQ(SceneVars[SCENE_WHITE_FLASH], 0.0);
  ComposeFrame(0);
  EXPECT_EQ(GetPixel(MSCREEN, 240, 240), BLACK);
}

TEST_F(ComposeTest, PauseShowsItsBannerAndNotTheDemoCaption) {
  DemoPlay = TRUE_VALUE;
  auto caption = [] {
    int lit = 0;
    for (int y = 240; y < 262; ++y)
      for (int x = 180; x < 300; ++x) lit += GetPixel(DISPLAY, x, y) == WHITE;
    return lit;
  };
  ComposeFrame(0);
  EXPECT_GT(caption(), 50);
  GameMode = MODE_PAUSE;
  ComposeFrame(0);
  // The pause banner covers (140,220)-(345,270): it is the banner's colours, not the caption.
  Surface expected = DISPLAY;
  ClearSurface(expected);
  BitBlt(expected, 140, 220, 205, 50, MOJIM[8], 0, 0, SRCAND);
  BitBlt(expected, 140, 220, 205, 50, MOJI[8], 0, 0, SRCINVERT);
  EXPECT_EQ(DISPLAY.pixels, expected.pixels);
}

TEST_F(ComposeTest, EnemyTableListsEverySlotAndSolidEnemiesBecomeTerrain) {
  EnemySlot& e = PlaceEnemy();
  e.solid = -1;
  TerrainCheck = TRUE_VALUE;
  ClearSurface(HATBG);
  // This switch turns on the enemy table drawn at the left of DISPLAY.
  TestSwitches[2] = -1;
  ComposeFrame(0);
  // The solid enemy is copied into HATBG at its own position, so the terrain matches its picture.
  EXPECT_EQ(GetPixel(HATBG, 100 + 32, 100 + 32), GetPixel(ENM[1], 32, 32));
  // Row 5 is an empty slot: its line is grey; row 0 is the live enemy: white.
  auto colours = [](int row) {
    std::vector<Colour> c;
    // Row r of the table spans y from 50 + 13r to 62 + 13r, across the first 80 columns.
    for (int y = 50 + 13 * row; y < 63 + 13 * row; ++y)
      for (int x = 0; x < 80; ++x) c.push_back(GetPixel(DISPLAY, x, y));
    return c;
  };
  const auto live = colours(0), empty = colours(5);
  EXPECT_NE(std::find(live.begin(), live.end(), PaletteColor(15)), live.end());
  EXPECT_NE(std::find(empty.begin(), empty.end(), PaletteColor(8)), empty.end());
  EXPECT_EQ(std::find(empty.begin(), empty.end(), PaletteColor(15)), empty.end());
}

TEST_F(ComposeTest, StagesWithoutARecipeStayBlack) {
  for (Integer stage : {8, 9, 10, 11}) {
    StageNumber = stage;
    ClearSurface(DISPLAY);
    ComposeBackdrop(stage);
    for (Colour p : DISPLAY.pixels) ASSERT_EQ(p, BLACK) << "stage " << stage;
  }
}

TEST_F(ComposeTest, StatusNumbersAndTheGauge) {
  // Numbers are zero-padded to the width. A minus sign sits in front of the padded digits, so -3
  // at width 2 gives "-03".
  EXPECT_EQ(FormatDigits(123, 7), "0000123");
  EXPECT_EQ(FormatDigits(9999999, 7), "9999999");
  EXPECT_EQ(FormatDigits(5, 2), "05");
  EXPECT_EQ(FormatDigits(-3, 2), "-03");
  StageNumber = 1;
  GameMode = MODE_STAGE;
  GuarderLaunch[3] = 110;  // all heat: an empty frame
  GuarderLaunch[5] = 0;
  GaugeWidth = 110;
  ClearSurface(DISPLAY);
  DrawStatus();
  // The gauge frame's corners are at (190, 25) and (300, 35). With full heat, everything strictly
  // inside it stays black.
  for (int x = 191; x < 300; ++x)
    for (int y = 26; y < 35; ++y) ASSERT_EQ(GetPixel(DISPLAY, x, y), BLACK) << x << "," << y;
  EXPECT_EQ(GetPixel(DISPLAY, 190, 25), WHITE);
  EXPECT_EQ(GetPixel(DISPLAY, 300, 35), WHITE);
  GuarderLaunch[3] = 0;
  DrawStatus();
  // With no heat, (240, 30) matches MOJI[6] at (50, 5), which is offset by the frame's corner
  // (190, 25).
  EXPECT_EQ(GetPixel(DISPLAY, 240, 30), GetPixel(MOJI[6], 50, 5));
  // A scripted stage shows nothing, not even the special mode.
  StageNumber = 13;
  SpecialMode = 1;
  ClearSurface(DISPLAY);
  DrawStatus();
  for (Colour p : DISPLAY.pixels) ASSERT_EQ(p, BLACK);
  // SpecialMode is set back after the check.
  SpecialMode = 0;
}

}  // namespace

// Blasts, weapon items and the dying states: slots, placement, lifetimes, what goes on while the
// ship is lost, map-placed panels, items from carriers and their collection, and how a boss,
// a large enemy and a core go down.
#include <cmath>

#include "enemy_field.h"

namespace {

class BlastTest : public EnemyFieldTest {
 protected:
  // One frame of every blast, as the stage frame runs them.
  static void RunBlasts() {
    for (Integer slot = 0; slot <= 60; ++slot)
      if (Blasts[slot].active != 0) UpdateBlast(slot);
    NextFrame();
  }
  static int CountType(Integer type) {
    int n = 0;
    for (const Blast& b : Blasts) n += b.active != 0 && b.type == type;
    return n;
  }
  static void RunDying(int slot) {
    UpdateDyingEnemy(static_cast<Integer>(slot), Enemies[slot].kind);
    NextFrame();
  }
};

TEST_F(BlastTest, SixtySlotsAreHandedOutThenNothingAndTheLowestFreeIsReused) {
  PlaceEnemy(3, 117, 100, 100, 32, 32);
  for (int i = 0; i < 65; ++i) SpawnBlast(3, 1, 0, 0);
  EXPECT_EQ(ActiveBlasts(), 60);
  EXPECT_EQ(Blasts[60].active, 0);
  Blasts[7].active = 0;
  Blasts[30].active = 0;
  SpawnBlast(0, 3, 0, 0);
  EXPECT_EQ(Blasts[7].type, 3);
  EXPECT_EQ(Blasts[30].active, 0);
}

TEST_F(BlastTest, ExplosionsAndSmokeLastTheirFramesAndOnlyTheBigOnesPlayOnWhileTheShipIsLost) {
  struct Case {
    Integer type, source;
    int frames;
    bool whileLost;
  };
  const Case cases[] = {
      {1, 3, 12, false},  {2, 3, 12, false},  {3, 0, 31, true},   {4, 3, 12, false},
      {10, 3, 15, false}, {11, 0, 15, false}, {12, 0, 15, false}, {13, 3, 26, false},
      {20, 0, 12, true},  {20, 2, 12, true},  {21, 0, 15, true},  {22, 0, 15, true},
      {25, 4, 2, false},  {26, 4, 2, false},  {27, 3, 6, false},  {35, 0, 11, false},
      {36, 3, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    for (Blast& b : Blasts) b = Blast{};
    PlaceEnemy(3, 117, 100, 100, 32, 32);
    FrameCounter = 0;
    PlayerState = 0;
    SpawnBlast(c.source, c.type, 0, 0);
    const Blast& b = Blasts[0];
    int frames = 0;
    while (b.active != 0 && frames < 100) {
      RunBlasts();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);

    SpawnBlast(c.source, c.type, 0, 0);
    PlayerState = 3;
    const Blast before = b;
    for (int f = 0; f < 3; ++f) RunBlasts();
    const bool moved = b.counters[0] != before.counters[0] || b.spriteColumn != before.spriteColumn;
    EXPECT_EQ(moved, c.whileLost);
  }
}

// Where each blast appears, and with which picture and cell.
TEST_F(BlastTest, BlastsAppearWhereTheirTypeSays) {
  struct Case {
    Integer type, source;
    double xLow, xHigh, yLow, yHigh;
    Integer picture, width;
  };
  // The enemy in slot 3 is a 40x30 body at (100, 200); the ship is at (160, 224).
  const Case cases[] = {
      {1, 3, 112, 112, 207, 207, 3, 16},    {2, 3, 96, 96, 191, 191, 4, 48},
      {3, 0, 144, 144, 208, 208, 8, 64},    {4, 3, 70, 130, 170, 230, 4, 48},
      {10, 3, 40, 160, 140, 260, 9, 64},    {11, 0, -48, 450, 380, 430, 9, 64},
      {12, 0, 112, 160, 176, 224, 4, 32},   {13, 3, 100, 100, 264, 264, 37, 64},
      {20, 0, -48, 440, 400, 450, 9, 64},   {20, 1, -48, 440, 350, 400, 4, 48},
      {20, 2, -48, 440, 320, 350, 3, 16},   {21, 0, 350, 480, 0, 64, 9, 64},
      {22, 0, -48, 432, -48, 432, 9, 64},   {27, 3, 100, 100, 200, 200, 38, 24},
      {29, 0, 300, 800, -120, -120, 30, 120}, {35, 0, -32, 480, 416, 416, 31, 64},
      {36, 3, 88, 88, 416, 416, 31, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " source " << c.source);
    for (int n = 0; n < 20; ++n) {
      for (Blast& b : Blasts) b = Blast{};
      EnemySlot& e = PlaceEnemy(3, 117, 100, 200, 40, 30);
      e.vx = -2;
      e.vy = 1;
      SpawnBlast(c.source, c.type, 0, 0);
      const Blast& b = Blasts[0];
      EXPECT_GE(b.x, c.xLow);
      EXPECT_LE(b.x, c.xHigh);
      EXPECT_GE(b.y, c.yLow);
      EXPECT_LE(b.y, c.yHigh);
      EXPECT_EQ(b.picture, c.picture);
      EXPECT_EQ(b.width, c.width);
      if (c.type == 35) {
        EXPECT_EQ(std::fmod(b.x, 32), 0);
      }
      if (c.type <= 2) {
        EXPECT_EQ(b.vx, -2);  // it drifts on with the enemy
        EXPECT_EQ(b.vy, 1);
      }
      if (c.type == 10) {
        EXPECT_TRUE(b.counters[2] >= 5 && b.counters[2] <= 20);
      }
      if (c.type == 29) {
        EXPECT_EQ(b.counters[5], b.counters[6]);
        EXPECT_EQ((b.counters[5] - 50) % 20, 0);
      }
    }
  }
  // A leaper's explosions are the smaller picture.
  Enemies[3].counters[5] = 102;
  SpawnBlast(3, 10, 0, 0);
  EXPECT_EQ(Blasts[1].picture, 4);
}

TEST_F(BlastTest, BlastsFromSlotsOutsideTheirTablesAreHarmless) {
  Blasts[0].picture = 17;  // left by an earlier blast
  Blasts[0].x = 33;
  SpawnBlast(0, 78, 4, 4);  // a type with no set-up keeps what the slot held and does nothing
  EXPECT_EQ(Blasts[0].picture, 17);
  UpdateBlast(0);
  EXPECT_EQ(Blasts[0].x, 33);
  EXPECT_EQ(Blasts[0].active, 1);
  SpawnBlast(99, 25, 0, 0);
  SpawnBlast(-1, 26, 0, 0);
  SpawnBlast(70, 1, 0, 0);
  SpawnBlast(-4, 152, 0, 0);
  SpawnBlast(9, 20, 0, 0);  // no such size
  EXPECT_EQ(ActiveBlasts(), 6);
  // A shot or enemy outside its table reads as an empty record at (0, 0).
  for (int s : {1, 2, 4}) {
    EXPECT_EQ(Blasts[s].x, 0);
    EXPECT_EQ(Blasts[s].y, 0);
  }
  EXPECT_EQ(Blasts[3].x, -8);
  UpdateBlast(-1);
  UpdateBlast(61);
  for (int f = 0; f < 20; ++f) RunBlasts();
}

TEST_F(BlastTest, WallPanelsSitOnTheGridRideTheLayerAndPulse) {
  LayerOffsetX[1] = 40;  // grid x = 32 (a - 1) - 8
  SpawnBlast(0, 91, 5, 3);
  const Blast& b = Blasts[0];
  EXPECT_EQ(b.type, 95);
  EXPECT_EQ(b.x, 120);
  EXPECT_EQ(b.y, 64);
  EXPECT_EQ(b.spriteRow, 4);
  LayerSpeedX[1] = 2;
  LayerSpeedY[1] = -1;
  std::vector<Integer> columns;
  for (int f = 0; f < 40; ++f) {
    RunBlasts();
    if (f % 5 == 4) columns.push_back(b.spriteColumn);
  }
  EXPECT_EQ(columns, (std::vector<Integer>{1, 2, 3, 2, 1, 0, 1, 2}));
  EXPECT_EQ(b.x, 120 - 80);
  EXPECT_EQ(b.y, 64 + 40);
  // A rock strip slides out and goes once past the left edge.
  SpawnBlast(0, 87, 2, 4);
  const Blast& strip = Blasts[1];
  EXPECT_EQ(strip.x, 24);
  EXPECT_EQ(strip.y, 64);
  EXPECT_EQ(strip.spriteColumn, 1);
  for (int f = 0; f < 9; ++f) RunBlasts();
  EXPECT_EQ(strip.active, 1);
  RunBlasts();  // 24 - 160 < -128
  EXPECT_EQ(strip.active, 0);
  // The blinking panel's light stays inside its two columns; the turning one in its four.
  SpawnBlast(0, 98, 15, 5);
  SpawnBlast(0, 94, 15, 6);
  const Blast& blink = Blasts[1];
  const Blast& turn = Blasts[2];
  EXPECT_EQ(blink.spriteRow, 1);
  for (int f = 0; f < 30; ++f) {
    RunBlasts();
    EXPECT_LE(blink.spriteColumn, 1);
    EXPECT_LE(turn.spriteColumn, 3);
  }
  // Panels scrolled past the left edge are dropped.
  LayerSpeedX[1] = 64;
  for (int f = 0; f < 8; ++f) RunBlasts();
  EXPECT_EQ(ActiveBlasts(), 0);
}

TEST_F(BlastTest, MovingSceneryShowsItsRowStepsThroughItsColumnsAndRidesTheLayer) {
  struct Case {
    Integer type, picture, row;
    std::vector<Integer> columns;  // one per frame, from the phase cell (1, 1) gives
  };
  // Cell (1, 1) starts at phase 8 of each cycle.
  const Case cases[] = {
      {79, 40, 0, {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}},  // a vent ends its puff, then rests
      {80, 40, 1, {3, 3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2}},  // a beacon turns a quarter every 3 frames
      {81, 40, 2, {1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 2}},  // a reactor window swells and fades
      {83, 41, 0, {2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 1}},  // running lights chase
      {89, 41, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // a strobe waits between flashes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (Blast& b : Blasts) b = Blast{};
    LayerOffsetX[1] = 0;
    LayerSpeedX[1] = 1;
    LayerSpeedY[1] = 0;
    SeedRandom(5);
    const Integer drawnBefore = RandomInt(0, 1000);
    SeedRandom(5);
    SpawnBlast(0, c.type, 1, 1);
    const Blast& b = Blasts[0];
    EXPECT_EQ(b.picture, c.picture);
    EXPECT_EQ(b.width, 32);
    EXPECT_EQ(b.spriteRow, c.row);
    std::vector<Integer> columns;
    for (size_t f = 0; f < c.columns.size(); ++f) {
      RunBlasts();
      columns.push_back(b.spriteColumn);
    }
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(b.x, -static_cast<double>(c.columns.size()));
    EXPECT_EQ(RandomInt(0, 1000), drawnBefore);  // scenery never draws the game's random numbers
  }
  // A vent puffs once a cycle, and vents in neighbouring cells do not puff in step.
  for (Blast& b : Blasts) b = Blast{};
  LayerSpeedX[1] = 0;
  SpawnBlast(0, 79, 4, 8);
  SpawnBlast(0, 79, 5, 8);
  int puffs = 0, together = 0;
  for (int f = 0; f < 48; ++f) {
    RunBlasts();
    puffs += Blasts[0].spriteColumn == 0;
    together += Blasts[0].spriteColumn < 3 && Blasts[1].spriteColumn < 3;
  }
  EXPECT_EQ(puffs, 4);
  EXPECT_LT(together, 12);
  // Scrolled past the left edge, scenery is dropped.
  LayerSpeedX[1] = 64;
  for (int f = 0; f < 8; ++f) RunBlasts();
  EXPECT_EQ(ActiveBlasts(), 0);
}

TEST_F(BlastTest, AnItemCarrierLeavesFourShellPiecesAndItsItem) {
  for (Integer kind = 150; kind <= 155; ++kind) {
    SCOPED_TRACE(kind);
    for (Blast& b : Blasts) b = Blast{};
    EnemySlot& e = PlaceEnemy(4, kind, 200, 100, 32, 32);
    e.revengeShot = 0;
    DamageEnemy(4, 1, 0);
    EXPECT_EQ(e.active, 0);
    ASSERT_EQ(ActiveBlasts(), 6);
    EXPECT_EQ(Blasts[0].type, 2);
    const double dx[] = {0, 16, 0, 16}, dy[] = {0, 0, 16, 16}, vx[] = {-4, 4, -2, 2};
    for (int i = 0; i < 4; ++i) {
      const Blast& piece = Blasts[1 + i];
      EXPECT_EQ(piece.type, 30 + i);
      EXPECT_EQ(piece.x, 200 + dx[i]);
      EXPECT_EQ(piece.y, 100 + dy[i]);
      EXPECT_EQ(piece.vx, vx[i]);
      EXPECT_EQ(piece.spriteColumn, i);
    }
    const Blast& item = Blasts[5];
    EXPECT_EQ(item.type, kind);
    EXPECT_EQ(item.x, 200);
    EXPECT_EQ(item.y, 100);
    EXPECT_EQ(item.picture, 19);
    EXPECT_EQ(item.spriteColumn, kind - 150);
  }
  // The pieces fall and are gone below the field.
  for (int f = 0; f < 40; ++f) RunBlasts();
  EXPECT_EQ(CountType(30) + CountType(31) + CountType(32) + CountType(33), 0);
}

TEST_F(BlastTest, TheShipTakesAnItemAsItsWeaponAndADockedGuarderAsTheGuardersWeapon) {
  for (int i = 0; i < 18; ++i) WeaponFireInterval[i] = static_cast<Integer>(100 + i);
  ShipWeapon = 0;
  GuarderWeapon = 1;
  SceneVars[SCENE_FIRE_WAVE] = 5;
  PlaceEnemy(4, 152, PlayerX + 10, PlayerY, 32, 32);
  SpawnBlast(4, 152, 0, 0);
  RunBlasts();
  EXPECT_EQ(Blasts[0].active, 0);
  EXPECT_EQ(Blasts[0].x, 500);
  EXPECT_EQ(Blasts[0].y, 600);
  EXPECT_EQ(ShipWeapon, 2);
  EXPECT_EQ(FireInterval[0], 112);
  EXPECT_EQ(SceneVars[SCENE_FIRE_WAVE], 0);
  EXPECT_EQ(SceneVars[SCENE_SHIP_BLINK], 15);
  EXPECT_EQ(GuarderWeapon, 1);
  EXPECT_EQ(Sounds(), std::vector<int>{16});

  GuarderX[1] = 300;
  GuarderY[1] = 300;
  GuarderLaunch[0] = 1;  // away hunting: it takes nothing
  PlaceEnemy(4, 152, 310, 290, 32, 32);
  SpawnBlast(4, 152, 0, 0);
  RunBlasts();
  EXPECT_EQ(Blasts[0].active, 1);
  GuarderLaunch[0] = 0;
  RunBlasts();
  EXPECT_EQ(Blasts[0].active, 0);
  EXPECT_EQ(GuarderWeapon, 3);
  EXPECT_EQ(FireInterval[1], 103);
  EXPECT_EQ(FireInterval[2], 103);
  EXPECT_EQ(SceneVars[SCENE_GUARDER_BLINK], 15);
  EXPECT_EQ(ShipWeapon, 2);
}

TEST_F(BlastTest, AnItemRidesTheGroundFlashesInItsTwoRowsAndWaitsWhileTheShipIsLost) {
  PlaceEnemy(4, 150, 400, 50, 32, 32);
  SpawnBlast(4, 150, 0, 0);
  const Blast& item = Blasts[0];
  LayerSpeedX[1] = 4;
  for (int f = 0; f < 12; ++f) {
    RunBlasts();
    EXPECT_LE(item.spriteRow, 1);
  }
  EXPECT_EQ(item.x, 400 - 48);
  PlayerState = 3;
  PlayerX = item.x;  // even on top of it, a lost ship takes nothing
  PlayerY = item.y;
  RunBlasts();
  EXPECT_EQ(item.x, 400 - 48);
  EXPECT_EQ(item.active, 1);
  Blasts[0].x = -65;  // but it is still dropped past the margin
  RunBlasts();
  EXPECT_EQ(item.active, 0);
  PlayerState = 0;
  SpawnBlast(4, 150, 0, 0);
  Blasts[0].x = -64;
  LayerSpeedX[1] = 0;
  PlayerX = 300;
  RunBlasts();
  EXPECT_EQ(item.active, 1);
}

TEST_F(BlastTest, ABossGoesDownInAHundredFramesAndHandsTheClockBack) {
  EnemySlot& boss = PlaceEnemy(2, 300, 200, 100, 96, 96);
  boss.counters[5] = 201;  // its kind before dying
  boss.counters[7] = 5;
  SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  for (int f = 1; f <= 100; ++f) RunDying(2);
  EXPECT_EQ(boss.active, 1);
  EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 1.0);
  EXPECT_EQ(Sounds(), std::vector<int>(50, 5));  // an explosion every other frame
  EXPECT_EQ(ActiveBlasts(), 50);
  EXPECT_EQ(CountType(10), 50);
  RunDying(2);
  EXPECT_EQ(boss.active, 0);
  EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 0);

  // A part cleared with its boss waits silently from wherever its own count stood.
  ClearSounds();
  EnemySlot& arm = PlaceEnemy(5, 302, 64, 0, 64, 128);
  arm.counters[0] = 30;
  SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  for (int f = 0; f < 70; ++f) RunDying(5);
  EXPECT_EQ(arm.active, 1);
  RunDying(5);
  EXPECT_EQ(arm.active, 0);
  EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 0);
  EXPECT_TRUE(Sounds().empty());

  // The final boss stays as a wreck.
  EnemySlot& last = PlaceEnemy(1, 300, 350, 176, 128, 128);
  last.counters[5] = 220;
  last.counters[0] = 100;
  last.picture = 46;
  RunDying(1);
  EXPECT_EQ(last.active, 1);
  EXPECT_EQ(last.kind, 350);
  EXPECT_EQ(last.picture, 56);
  EXPECT_EQ(last.spriteColumn, 2);
  EXPECT_EQ(last.width, 32);
  EXPECT_EQ(last.height, 32);
  EXPECT_EQ(last.x, 400);
  EXPECT_EQ(last.y, 221);
}

TEST_F(BlastTest, ALargeEnemyBreaksUpFallingAndFlickeringForFiftyFrames) {
  EnemySlot& e = PlaceEnemy(3, 303, 200, -200, 64, 64);  // room to fall 600 pixels
  e.counters[9] = 45;  // its own picture
  e.vx = 1;
  for (int f = 1; f <= 50; ++f) {
    RunDying(3);
    EXPECT_EQ(e.picture, f % 2 == 0 ? 0 : 45);
  }
  EXPECT_EQ(e.active, 1);
  EXPECT_EQ(e.vy, 25);  // one more on every even frame
  EXPECT_EQ(e.x, 250);
  EXPECT_EQ(CountType(4), 16);
  EXPECT_EQ(Sounds(), std::vector<int>(16, 2));
  RunDying(3);
  EXPECT_EQ(e.active, 0);

  // A core among others bursts where it is.
  EnemySlot& core = PlaceEnemy(4, 304, 300, 300, 32, 64);
  core.picture = 33;
  for (int f = 0; f < 50; ++f) RunDying(4);
  EXPECT_EQ(core.active, 1);
  EXPECT_EQ(core.y, 300);
  EXPECT_EQ(core.picture, 33);
  RunDying(4);
  EXPECT_EQ(core.active, 0);
}

TEST_F(BlastTest, AFallingWreckIsGoneBelowTheFieldSplashesInStageTwoAndRestsOnGround) {
  EnemySlot& e = PlaceEnemy(3, 303, 200, 460, 64, 64);
  e.vy = 11;
  RunDying(3);  // y 471
  EXPECT_EQ(e.active, 1);
  RunDying(3);  // y 482
  EXPECT_EQ(e.active, 0);
  EXPECT_EQ(CountType(36), 0);

  StageNumber = 2;
  ClearSounds();
  EnemySlot& f = PlaceEnemy(3, 303, 200, 460, 64, 64);
  f.vy = 11;
  RunDying(3);
  EXPECT_EQ(f.active, 0);
  EXPECT_EQ(Sounds(), std::vector<int>{24});
  ASSERT_EQ(CountType(36), 1);
  EXPECT_EQ(Blasts[0].x, 200);
  EXPECT_EQ(Blasts[0].y, 416);

  // On solid ground it stops falling.
  StageNumber = 1;
  DrawBox(HATBG, 0, 300, 479, 479, WHITE, true);
  EnemySlot& g = PlaceEnemy(3, 303, 100, 240, 64, 64);
  g.vy = 3;
  g.counters[0] = 1;
  RunDying(3);  // centre at (132, 275): still air
  EXPECT_EQ(g.vy, 4);
  for (int n = 0; n < 8; ++n) RunDying(3);
  EXPECT_EQ(g.vy, 0);
}

}  // namespace

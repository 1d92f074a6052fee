// The kind table and SpawnEnemy: start values row by row (sizes, boxes, flags, the harder
// values, stage 7), placement on the map grid and by the parent, companions, kinds that change
// at birth, slot exhaustion, the drawing order, and bad kinds and parents.
#include <gtest/gtest.h>

#include <cmath>

#include "enemy_field.h"
#include "frontend/frontend.h"

namespace {

class EnemyKindsTest : public EnemyFieldTest {
 protected:
  void SetUp() override {
    EnemyFieldTest::SetUp();
    SeedRandom(1);
    SpecialMode = 0;
  }
  // Spawns one enemy into the first free slot and returns that slot.
  static EnemySlot& Spawn(Integer kind, Integer a = 0, Integer b = 0, Integer c = 0, Integer d = 0,
                          Integer parent = 0) {
    const Integer s = FindFreeEnemySlot();
    EXPECT_GE(s, 0);
    SpawnEnemy(parent, kind, a, b, c, d);
    return Enemies[s];
  }
  static int ActiveEnemies() {
    int n = 0;
    for (const EnemySlot& e : Enemies) n += e.active != 0;
    return n;
  }
};

// A row of the table as the game sees it after SpawnEnemy.
struct RowCase {
  Integer kind;
  Integer width, height, picture, hitPoints, score;
  double hitLeft, hitTop;
  Integer hitRight, hitBottom;
  Integer intangible, noContact, targetable, vulnerable, revengeShot, deathStyle, solid, isBoss;
  Integer priority, row, column;
};

TEST_F(EnemyKindsTest, RowsGiveSizePictureBoxFlagsAndPriority) {
  // clang-format off
  const RowCase cases[] = {
  //  kind  w    h  pic  hp  score  left top right bottom  intg  noC  targ  vuln  rev  death solid boss pri row col
    {104,  32,  32, 38,   6,  10,   2,  2,  30,  30,    0,   0,  -1,  -1,   0,  0,   0,   0, 10, 0, 0},  // default inset both sides
    {100,  32,  32, 12,   1,  10,   5,  0,  27,  15,    0,   0,  -1,  -1,  -1,  0,   0,   0, 10, 0, 0},  // explicit bottom edge
    {101,  32,  32, 12,   1,  10,   5, 17,  27,  32,    0,   0,  -1,  -1,  -1,  0,   0,   0, 10, 1, 0},
    {140,  48,  48, 48,  30,  30,   3, 10,  45,  48,    0,   0,  -1,  -1,  -1,  0,   0,   0, 10, 1, 0},
    {121,  32,  32,  0,  20,  50,   2,  2,  30,  30,   -1,  -1,   0,  -1,  -1,  0,   0,   0,  5, 0, 6},
    {131,  64,  64, 30,  80, 100,   7,  7,  57,  57,    0,   0,  -1,  -1,  -1,  2,   0,   0, 10, 0, 0},
    {150,  32,  32, 35,   1,  10,   2,  2,  30,  30,   -1,  -1,   0,  -1,   0,  0,   0,   0, 20, 0, 0},
    {162, 160,  32, 29,   8,  10,   0,  0,   0,   0,    0,   0,   0,   0,  -1,  0,  -1,   0,  2, 0, 0},
    {168,  32,  32, 31,   5,  10,   2,  2,  30,  30,   -1,  -1,   0,  -1,  -1,  0,   0,   0,  1, 2, 0},
    {164,  32,  64, 43, 950,1000,   1,  1,  31,  63,    0,   0,  -1,   0,  -1,  1,   0,  -1, 10, 0, 0},
    {220,  32,  32, 56,2500,   0,  15, 15, 113, 113,   -1,   0,  -1,   0,  -1,  1,   0,  -1,  1, 0, 2},  // box of the large form
  };
  // clang-format on
  for (const RowCase& k : cases) {
    SCOPED_TRACE(k.kind);
    for (EnemySlot& e : Enemies) e = EnemySlot{};
    const EnemySlot& e = Spawn(k.kind);
    EXPECT_EQ(e.kind, k.kind);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.width, k.width);
    EXPECT_EQ(e.height, k.height);
    EXPECT_EQ(e.picture, k.picture);
    EXPECT_EQ(e.hitPoints, k.hitPoints);
    EXPECT_EQ(e.scoreValue, k.score);
    EXPECT_EQ(e.hitLeft, k.hitLeft);
    EXPECT_EQ(e.hitTop, k.hitTop);
    EXPECT_EQ(e.hitRight, k.hitRight);
    EXPECT_EQ(e.hitBottom, k.hitBottom);
    EXPECT_EQ(e.intangible, k.intangible);
    EXPECT_EQ(e.noContact, k.noContact);
    EXPECT_EQ(e.targetable, k.targetable);
    EXPECT_EQ(e.vulnerable, k.vulnerable);
    EXPECT_EQ(e.revengeShot, k.revengeShot);
    EXPECT_EQ(e.deathStyle, k.deathStyle);
    EXPECT_EQ(e.solid, k.solid);
    EXPECT_EQ(e.isBoss, k.isBoss);
    EXPECT_EQ(e.drawPriority, k.priority);
    EXPECT_EQ(e.spriteRow, k.row);
    EXPECT_EQ(e.spriteColumn, k.column);
  }
}

TEST_F(EnemyKindsTest, UnsetBoxKeepsTheEdgesOfTheSlotsLastOccupant) {
  const EnemySlot& first = Spawn(104);
  EXPECT_EQ(first.hitRight, 30);
  Enemies[0].active = 0;
  const EnemySlot& tower = Spawn(106);  // the same slot, reused
  EXPECT_EQ(&tower, &first);
  EXPECT_EQ(tower.hitLeft, 0);
  EXPECT_EQ(tower.hitRight, 32);  // the width of the 104 before it, not 96
  EXPECT_EQ(tower.hitBottom, 32);
  EXPECT_EQ(tower.width, 96);
}

TEST_F(EnemyKindsTest, HarderDifficultiesReplaceTheMarkedValues) {
  struct Case {
    Integer kind, counter, normal, hard;
  };
  const Case cases[] = {
      {60, 10, 18, 20},  // shot speed
      {61, 10, 8, 12},   {61, 2, 30, 40},  // two values of one row
      {117, 3, 1, 3},    // shots it may fire
      {124, 2, -1, 80},  // c1 - 10 on EXPERT/HARD; random 0..20 on NORMAL
      {147, 5, 4, 5},    {147, 6, 6, 7},
      {145, 1, 70, 60},  {108, 2, 0, 15},
  };
  for (const Case& k : cases) {
    for (Integer difficulty : {DIFFICULTY_EXPERT, DIFFICULTY_HARD, DIFFICULTY_NORMAL}) {
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << " c" << k.counter << " difficulty " << difficulty);
      for (EnemySlot& e : Enemies) e = EnemySlot{};
      Difficulty = difficulty;
      const EnemySlot& e = Spawn(k.kind);
      const Integer expected = difficulty <= 1 ? k.hard : k.normal;
      if (expected >= 0)
        EXPECT_EQ(e.counters[k.counter], expected);
      else
        EXPECT_TRUE(e.counters[k.counter] >= 0 && e.counters[k.counter] <= 20);
    }
  }
  // Random values draw from the harder range.
  for (int i = 0; i < 20; ++i) {
    for (EnemySlot& e : Enemies) e = EnemySlot{};
    Difficulty = DIFFICULTY_HARD;
    const EnemySlot& e = Spawn(110);
    EXPECT_GE(e.counters[2], 54);
    EXPECT_LE(e.counters[2], 58);
  }
}

TEST_F(EnemyKindsTest, StageSevenRaisesSomeScores) {
  struct Case {
    Integer kind, ordinary, stage7;
  };
  for (const Case& k : {Case{60, 500, 1000}, Case{131, 100, 500}, Case{201, 1000, 2500},
                        Case{160, 350, 500}, Case{104, 10, 10}}) {
    for (Integer stage : {1, 7}) {
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << " stage " << stage);
      for (EnemySlot& e : Enemies) e = EnemySlot{};
      StageNumber = stage;
      EXPECT_EQ(Spawn(k.kind).scoreValue, stage == 7 ? k.stage7 : k.ordinary);
    }
  }
}

TEST_F(EnemyKindsTest, GridPlacementFollowsTheFrontLayerOffset) {
  struct Case {
    Integer offset, a;
    double x;
  };
  for (const Case& k : {Case{32, 16, 480}, Case{31, 16, 481}, Case{33, 5, 127}, Case{63, 1, -31},
                        Case{1, 0, -1}}) {
    SCOPED_TRACE(k.offset);
    for (EnemySlot& e : Enemies) e = EnemySlot{};
    LayerOffsetX[1] = k.offset;
    LayerOffsetY[1] = k.offset;
    const EnemySlot& e = Spawn(104, k.a, k.a);
    EXPECT_EQ(e.x, k.x);
    EXPECT_EQ(e.y, k.x);
    EXPECT_EQ(e.vx, -10);
  }
  // Kinds that adjust the grid cell, or take only one of its axes.
  LayerOffsetX[1] = LayerOffsetY[1] = 32;
  const EnemySlot& mortar = Spawn(115, 5, 5);
  EXPECT_EQ(mortar.x, 128 + 8);
  EXPECT_EQ(mortar.y, 128 - 16);
  const EnemySlot& swooper = Spawn(110, 5, 5);
  EXPECT_EQ(swooper.x, 480);
  EXPECT_EQ(swooper.y, 128);
  EXPECT_DOUBLE_EQ(swooper.reals[2], 16.0 / 120);  // brakes to a stop in 120 frames
  const EnemySlot& crawler = Spawn(124, 5, 5);
  EXPECT_EQ(crawler.x, 128);
  EXPECT_EQ(crawler.y, -32);
  const EnemySlot& hatch = Spawn(108, 0, 5);
  EXPECT_EQ(hatch.x, -64);  // column 0 shifts a further cell left
}

TEST_F(EnemyKindsTest, RunnerStartsAtItsHatchFacingTheShipsSide) {
  EnemySlot& hatch = Spawn(109, 8, 3);  // a ceiling hatch at (224, 64): row 1, runners drop
  PlayerX = 400;                        // the ship to the right
  const Integer slot = FindFreeEnemySlot();
  SpawnEnemy(0, 90, 0, 0, 0, 0);
  const EnemySlot& right = Enemies[slot];
  EXPECT_EQ(right.y, hatch.y);
  EXPECT_EQ(right.vy, 1);
  EXPECT_EQ(right.counters[4], 1);
  EXPECT_EQ(right.spriteRow, 1);
  EXPECT_EQ(right.x, hatch.x - 3);
  EXPECT_EQ(right.hitLeft, 18);
  EXPECT_EQ(right.hitRight, 63);
  EXPECT_EQ(right.hitBottom, 25);
  EXPECT_EQ(right.scoreValue, 10);
  // With the ship to the left, and during a boss fight: worth nothing.
  PlayerX = 0;
  SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  const Integer other = FindFreeEnemySlot();
  SpawnEnemy(0, 90, 0, 0, 0, 0);
  const EnemySlot& left = Enemies[other];
  EXPECT_EQ(left.counters[4], 0);
  EXPECT_EQ(left.x, hatch.x + 10);
  EXPECT_EQ(left.hitLeft, 1);
  EXPECT_EQ(left.hitRight, 47);
  EXPECT_EQ(left.scoreValue, 0);
}

TEST_F(EnemyKindsTest, FragmentsOfARockBecomeSmallRocksWithAnAngledCourse) {
  EnemySlot& rock = Spawn(105, 6, 6);  // (160, 160), 64x64
  for (Integer kind : {55, 56, 57}) SpawnEnemy(0, kind, 0, 0, 0, 0);
  struct Case {
    Integer slot;
    double vx, vy;
    Integer column;
  };
  for (const Case& k : {Case{1, -8, 0, 0}, Case{2, 8 * std::cos(150 * M_PI / 180), 2, 8},
                        Case{3, 8 * std::cos(150 * M_PI / 180), -2, 10}}) {
    const EnemySlot& f = Enemies[k.slot];
    SCOPED_TRACE(k.slot);
    EXPECT_EQ(f.kind, 104);
    EXPECT_EQ(f.x, rock.x + 32 - 16);
    EXPECT_EQ(f.y, rock.y + 32 - 16);
    EXPECT_NEAR(f.vx, k.vx, 1e-9);
    EXPECT_NEAR(f.vy, k.vy, 1e-9);
    EXPECT_EQ(f.spriteColumn, k.column);
    EXPECT_EQ(f.revengeShot, 0);
  }
  // A laser pod that starts downwards is a 131 from its birth.
  const EnemySlot& pod = Spawn(135);
  EXPECT_EQ(pod.kind, 131);
  EXPECT_EQ(pod.vy, 1);
  EXPECT_EQ(pod.picture, 30);
}

TEST_F(EnemyKindsTest, CarriersBringTheirGunsAndGoOnWithoutThem) {
  LayerOffsetY[1] = 32;
  const EnemySlot& carrier = Spawn(145, 0, 6);
  const EnemySlot& gun = Enemies[1];
  EXPECT_EQ(carrier.x, 512);
  EXPECT_EQ(gun.kind, 75);
  EXPECT_EQ(gun.x, 512 - 32);
  EXPECT_EQ(gun.y, carrier.y - 8);
  EXPECT_EQ(gun.counters[8], 0);
  const EnemySlot& other = Spawn(146, 0, 6);
  EXPECT_EQ(Enemies[3].kind, 76);
  EXPECT_EQ(Enemies[3].x, other.x + 64);
  EXPECT_EQ(Enemies[3].spriteRow, 1);
  // With only one slot left the carrier comes alone, fully set up.
  for (int s = 4; s <= 28; ++s) Enemies[s].active = 1;
  const EnemySlot& alone = Spawn(145, 0, 6);
  EXPECT_EQ(alone.kind, 145);
  EXPECT_EQ(alone.counters[1], 70);
  EXPECT_EQ(FindFreeEnemySlot(), -10);
  // A hatch boss: its core behind it, the hatch moved a core's width on.
  for (EnemySlot& e : Enemies) e = EnemySlot{};
  const EnemySlot& hatch = Spawn(107, 4, 4);
  EXPECT_EQ(hatch.x, 96 + 64);
  EXPECT_EQ(Enemies[1].kind, 40);
  EXPECT_EQ(Enemies[1].x, 96 + 64);
  EXPECT_EQ(Enemies[1].y, hatch.y);
  EXPECT_EQ(ScriptVars[SCRIPT_BOSS_CORE], 1);
  EXPECT_EQ(ScriptVars[SCRIPT_BOSS_BODY], 0);
}

TEST_F(EnemyKindsTest, MinesBelongToTheSpecialMode) {
  EXPECT_EQ(Spawn(119, 0, 3).active, 0);
  SpecialMode = 1;
  EXPECT_EQ(Spawn(120, 0, 3).active, 1);
  EXPECT_EQ(Enemies[0].x, -32);
}

TEST_F(EnemyKindsTest, MissilesTakeTheirHeadingFromTheDirectionTable) {
  StageNumber = 6;
  EnemySlot& launcher = PlaceEnemy(5, 220, 200, 200, 128, 128);
  (void)launcher;
  struct Case {
    Integer d;
    double heading;
    Integer column;
  };
  for (const Case& k : {Case{0, -90, 0}, Case{3, 0, 3}, Case{7, 150, 8}, Case{9, 180, 9},
                        Case{11, -150, 10}, Case{12, 0, 0}}) {
    SCOPED_TRACE(k.d);
    Enemies[0] = EnemySlot{};
    SpawnEnemy(5, 79, 0, 0, 0, k.d);
    const EnemySlot& m = Enemies[0];
    EXPECT_EQ(m.reals[2], k.heading);
    EXPECT_EQ(m.spriteColumn, k.column);
    EXPECT_EQ(m.x, 200 + 64 - 12);  // centred on the launcher in stage 6
    EXPECT_NEAR(m.vx, 6 * std::cos(k.heading * M_PI / 180), 1e-9);
    EXPECT_NEAR(m.vy, 6 * std::sin(k.heading * M_PI / 180), 1e-9);
    EXPECT_EQ(m.picture, 22);
  }
  // Stage 2, clock held: lined up across the top by a, heading from the launcher's c7.
  StageNumber = 2;
  SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  Difficulty = DIFFICULTY_HARD;
  EnemySlot& top = PlaceEnemy(6, 161, 300, 20, 32, 32);
  top.counters[7] = 1;
  Enemies[0] = EnemySlot{};
  SpawnEnemy(6, 79, 2, 0, 0, 0);
  EXPECT_EQ(Enemies[0].x, 192);
  EXPECT_EQ(Enemies[0].y, 20 - 32);
  EXPECT_EQ(Enemies[0].reals[2], 90);
  EXPECT_EQ(Enemies[0].spriteColumn, 6);
  EXPECT_EQ(Enemies[0].counters[5], 7);
}

TEST_F(EnemyKindsTest, MultiCoreHitPointsComeFromTheMapRow) {
  struct Case {
    Integer stage, d, interval, hitPoints;
  };
  for (const Case& k : {Case{2, 2, 20, 500}, Case{2, 5, 80, 750}, Case{4, 38, 60, 600},
                        Case{4, 41, 40, 550}, Case{4, 2, 0, 600}}) {
    SCOPED_TRACE(testing::Message() << "stage " << k.stage << " d " << k.d);
    for (EnemySlot& e : Enemies) e = EnemySlot{};
    ScriptVars[SCRIPT_CORES_ALIVE] = 1;
    StageNumber = k.stage;
    const EnemySlot& core = Spawn(160, 3, 3, 0, k.d);
    EXPECT_EQ(core.counters[1], k.interval);
    EXPECT_EQ(core.hitPoints, k.hitPoints);
    EXPECT_EQ(core.x, 64 + 32);
    EXPECT_EQ(ScriptVars[SCRIPT_CORES_ALIVE], 2);
  }
}

TEST_F(EnemyKindsTest, ThirtySlotsAreHandedOutAndTheRestIsIgnored) {
  for (int i = 0; i < 30; ++i) SpawnEnemy(0, 104, 3, 3, 0, 0);
  EXPECT_EQ(ActiveEnemies(), 30);
  EXPECT_EQ(Enemies[30].active, 0);
  Integer before[31];
  for (int i = 0; i <= 30; ++i) before[i] = EnemyDrawOrder[i];
  Enemies[30].drawPriority = 0;  // a sort would move slot 30 to the front
  SpawnEnemy(0, 121, 3, 3, 0, 0);
  EXPECT_EQ(ActiveEnemies(), 30);
  EXPECT_EQ(Enemies[30].active, 0);
  for (int i = 0; i <= 30; ++i) EXPECT_EQ(EnemyDrawOrder[i], before[i]);
}

TEST_F(EnemyKindsTest, TheDrawingOrderPutsLowPrioritiesBehind) {
  for (EnemySlot& e : Enemies) e.drawPriority = 10;
  Spawn(104);  // slot 0, priority 10
  Spawn(104);  // slot 1
  Spawn(126, 0, 3);  // slot 2, priority 1: drawn first
  EXPECT_EQ(EnemyDrawOrder[0], 2);
  int zero = -1, one = -1;
  for (int i = 0; i <= 30; ++i) {
    if (EnemyDrawOrder[i] == 0) zero = i;
    if (EnemyDrawOrder[i] == 1) one = i;
  }
  // The exchange sort swapped slot 0 out of the front and left the equals as it found them.
  EXPECT_EQ(EnemyDrawOrder[2], 0);
  EXPECT_LT(one, zero);
  Spawn(119, 0, 3);  // removed at once, yet sorted by its priority 80
  EXPECT_EQ(EnemyDrawOrder[30], 3);
}

TEST_F(EnemyKindsTest, BadKindsAndParentsDoNoHarm) {
  // No row: the common values only, and the size and place of whatever held the slot before.
  PlaceEnemy(0, 104, 77, 88, 32, 32);
  Enemies[0].active = 0;
  for (Integer kind : {114, 137, 999, -5, 0}) {
    SCOPED_TRACE(kind);
    SpawnEnemy(0, kind, 3, 3, 3, 3);
    const EnemySlot& e = Enemies[0];
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.hitPoints, 1);
    EXPECT_EQ(e.x, 77);
    EXPECT_EQ(e.width, 32);
    EXPECT_EQ(e.drawPriority, 10);
    Integer k = e.kind;
    UpdateEnemy(0, k);  // no behaviour either
    EXPECT_EQ(e.x, 77);
    Enemies[0].active = 0;
  }
  // A parent slot outside the table reads as an empty enemy at (0, 0).
  for (Integer parent : {-1, 61, 1000}) {
    SCOPED_TRACE(parent);
    SpawnEnemy(parent, 76, 0, 0, 0, 0);
    EXPECT_EQ(Enemies[0].x, 0);
    EXPECT_EQ(Enemies[0].y, -8);
    EXPECT_EQ(Enemies[0].counters[8], parent);
    Integer k = 76;
    UpdateEnemy(0, k);  // its carrier reads as gone: it flies off on its own
    EXPECT_EQ(Enemies[0].counters[0], 1);
    Enemies[0].active = 0;
  }
  // A walker boss side outside the script array writes nothing.
  SpawnEnemy(0, 230, 20, 0, 0, 0);
  EXPECT_EQ(ScriptVars[SCRIPT_CORES_ALIVE], 10);
}

}  // namespace

// Enemy behaviours: the geometry helpers, the removal and crash rules, contact with the ship and
// the guarders, and per family a few frames of motion and firing on a small fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/behaviours.h"
#include "enemy_field.h"

namespace {

class EnemyBehaviourTest : public EnemyFieldTest {
 protected:
  void SetUp() override {
    EnemyFieldTest::SetUp();
    SeedRandom(1);
  }
  // Spawns one enemy into the first free slot and returns the slot number.
  static Integer Spawn(Integer kind, Integer a = 0, Integer b = 0, Integer c = 0, Integer d = 0,
                       Integer parent = 0) {
    const Integer s = FindFreeEnemySlot();
    SpawnEnemy(parent, kind, a, b, c, d);
    return s;
  }
  // Runs one slot for n frames as the stage frame does (only while it is in use).
  static void Run(Integer slot, int n = 1) {
    for (int i = 0; i < n; ++i) {
      EnemySlot& e = Enemies[slot];
      if (e.active != 0 && e.kind != 0) UpdateEnemy(slot, e.kind);
      NextFrame();
    }
  }
  static void Terrain(int x1, int y1, int x2, int y2) { DrawBox(HATBG, x1, y1, x2, y2, WHITE, true); }
  static int ShotsOfKind(Integer kind) {
    int n = 0;
    for (const EnemyShot& s : EnemyShots) n += s.active != 0 && s.kind == kind;
    return n;
  }
  static int BlastsOfType(Integer type) {
    int n = 0;
    for (const Blast& b : Blasts) n += b.active != 0 && b.type == type;
    return n;
  }
  int SoundsOf(int n) {
    int k = 0;
    for (int s : Sounds()) k += s == n;
    return k;
  }
};

// ---- geometry ----

TEST(SteeringTest, AngleToAndTurnTowardAtTheirEdges) {
  EXPECT_EQ(AngleTo(5, 5, 5, 5), -90);     // equal points
  EXPECT_EQ(AngleTo(5, 5, 5, 50), 90);     // straight below
  EXPECT_EQ(AngleTo(5, 5, 5, -50), -90);   // straight above
  EXPECT_EQ(AngleTo(50, 5, 0, 5), 180);    // straight left: 180 + atan(0)
  EXPECT_NEAR(AngleTo(0, 0, -10, -10), -135, 1e-9);
  // The other quadrants, in figures (y grows downwards: a positive angle points below).
  EXPECT_NEAR(AngleTo(0, 0, 3, 4), 53.130102, 1e-6);
  EXPECT_NEAR(AngleTo(0, 0, -3, 4), 126.869898, 1e-6);
  EXPECT_NEAR(AngleTo(0, 0, 3, -4), -53.130102, 1e-6);
  EXPECT_NEAR(AngleTo(10, 10, 0, 20), 135, 1e-9);

  struct Case {
    double heading, target, step, expected;
  };
  const Case cases[] = {
      {170, -170, 30, -170},  // the difference of 20 is within the step: the exact target
      {0, 90, 30, 30},
      {0, 29.6, 29.5, 29.5},  // 29.6 counts as 30, beyond the step
      {0, 29.4, 29.5, 29.4},  // 29.4 counts as 29: the exact target
      {-178, 170, 5, -183},   // turning past the rear leaves -180..180
      {920, 0, 10, 910},      // the remainder keeps the dividend's sign: -200 turns down
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.heading << " -> " << k.target);
    const double rad = k.target * M_PI / 180;
    double heading = k.heading;
    const double back = TurnToward(0, 0, 100 * std::cos(rad), 100 * std::sin(rad), heading, k.step);
    EXPECT_NEAR(heading, k.expected, 1e-6);
    EXPECT_EQ(back, heading);
  }
}

// ---- shared rules ----

TEST_F(EnemyBehaviourTest, LeaveAndMarginRulesAtTheEdges) {
  struct Leave {
    double x, y, vx, vy;
    bool stays;
  };
  const Leave leaves[] = {
      {-31, 100, -1, 0, true},   {-32, 100, -1, 0, false}, {-32, 100, 0, 0, true},
      {-100, 100, 1, 0, true},   {479, 100, 1, 0, true},   {480, 100, 1, 0, false},
      {480, 100, 0, 0, true},    {100, -32, 0, -1, false}, {100, -40, 0, 2, true},
      {100, 480, 0, 0, true},    {100, 480, 0, 0.5, false},
  };
  for (const Leave& k : leaves) {
    SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " v " << k.vx << "," << k.vy);
    EnemySlot& e = PlaceEnemy(0, 104, k.x, k.y, 32, 32);
    e.vx = k.vx;
    e.vy = k.vy;
    EXPECT_EQ(ApplyLeaveRule(e), !k.stays);
    EXPECT_EQ(e.active, k.stays ? 1 : 0);
    if (!k.stays) {
      EXPECT_EQ(e.y, 600);
    }
  }
  struct Margin {
    double x, y;
    bool strict, inclusive;
  };
  const Margin margins[] = {
      {-64, 0, false, true},     {-63.9, 0, true, true}, {-64.1, 0, false, false},
      {0, 512, false, true},     {511.9, 0, true, true}, {0, 512.5, false, false},
  };
  for (const Margin& k : margins) {
    SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
    EnemySlot& e = PlaceEnemy(0, 100, k.x, k.y, 32, 32);
    ApplyMarginRule(e);
    EXPECT_EQ(e.active != 0, k.strict);
    e.active = 1;
    ApplyMarginRuleInclusive(e);
    EXPECT_EQ(e.active != 0, k.inclusive);
  }
}

TEST_F(EnemyBehaviourTest, CrashingIntoTerrainBlowsUpTheFlyer) {
  const Integer s = Spawn(117, 0, 5);  // (480, 128) flying left at 4
  Enemies[s].x = 100;
  Terrain(0, 100, 120, 200);  // the centre (x + 16, y + 16) is on it after the first move
  Run(s);
  EXPECT_EQ(Enemies[s].active, 0);
  EXPECT_EQ(Enemies[s].y, 600);
  EXPECT_EQ(BlastsOfType(2), 1);
  EXPECT_EQ(SoundsOf(2), 1);
}

TEST_F(EnemyBehaviourTest, TheBodyHurtsTheShipUnlessUntouchable) {
  struct Case {
    Integer noContact, intangible, invulnerable;
    bool hit;
  };
  for (const Case& k : {Case{0, 0, 0, true}, Case{-1, 0, 0, false}, Case{0, -1, 0, false},
                        Case{0, 0, -1, false}}) {
    SCOPED_TRACE(testing::Message() << k.noContact << k.intangible << k.invulnerable);
    PlayerState = 0;
    PlayerX = 160;
    PlayerY = 224;
    PlayerInvulnerable = k.invulnerable;
    // A rock whose box (2..30) covers the ship's 2x2 box at (190..192, 235..237).
    EnemySlot& e = PlaceEnemy(0, 104, 175, 220, 32, 32);
    e.hitLeft = e.hitTop = 2;
    e.hitRight = e.hitBottom = 30;
    e.noContact = k.noContact;
    e.intangible = k.intangible;
    Integer kind = 1;  // no behaviour: only the contact tests
    UpdateEnemy(0, kind);
    EXPECT_EQ(PlayerState == 3, k.hit);
  }
  // Edges that only touch do not count.
  PlayerState = 0;
  PlayerInvulnerable = 0;
  PlayerY = 224;
  EnemySlot& e = PlaceEnemy(0, 104, 175, 224 + 13 - 2, 32, 32);  // its top edge at the ship's bottom
  e.hitLeft = e.hitTop = 2;
  e.hitRight = e.hitBottom = 30;
  Integer kind = 1;
  UpdateEnemy(0, kind);
  EXPECT_EQ(PlayerState, 0);
}

TEST_F(EnemyBehaviourTest, DockedGuardersGrindAnEnemyDownAndScoreItOnce) {
  for (int guarders : {1, 2}) {
    SCOPED_TRACE(guarders);
    Score = 0;
    // A 20-point shield resting in open air; the ship well away from it.
    const Integer s = Spawn(158, 5, 3);
    PlayerX = 400;
    PlayerY = 400;
    GuarderX[0] = Enemies[s].x;
    GuarderY[0] = Enemies[s].y;
    GuarderX[1] = guarders == 2 ? Enemies[s].x : -300;
    GuarderY[1] = guarders == 2 ? Enemies[s].y : -300;
    int frames = 0;
    while (Enemies[s].active != 0 && frames < 100) {
      Run(s);
      ++frames;
    }
    EXPECT_EQ(frames, guarders == 2 ? 15 : 30);  // 30 hit points
    EXPECT_EQ(Score, 20);
    // Launched guarders touch nothing.
    const Integer t = Spawn(158, 5, 3);
    GuarderLaunch[0] = 1;
    Run(t, 5);
    EXPECT_EQ(Enemies[t].hitPoints, 30);
    GuarderLaunch[0] = 0;
    Enemies[t].active = 0;
    ParkGuarders();
  }
}

TEST_F(EnemyBehaviourTest, DyingKindsRunTheirOwnStates) {
  EnemySlot& e = PlaceEnemy(0, 303, 100, 100, 64, 64);
  e.intangible = -1;
  e.counters[9] = 45;
  Run(0);
  EXPECT_EQ(Enemies[0].counters[0], 1);
}

// ---- flyers ----

TEST_F(EnemyBehaviourTest, AStraightFlyerFiresOnlyItsFewShots) {
  for (Integer difficulty : {DIFFICULTY_NORMAL, DIFFICULTY_HARD}) {
    SCOPED_TRACE(difficulty);
    for (EnemyShot& sh : EnemyShots) sh = EnemyShot{};
    Difficulty = difficulty;
    const Integer s = Spawn(117, 0, 5);
    Enemies[s].vx = 0;  // held on the field
    Run(s, 400);
    EXPECT_EQ(ShotsOfKind(6), difficulty == DIFFICULTY_NORMAL ? 1 : 3);
    Enemies[s].active = 0;
  }
  // Late in stage 1 it only passes by.
  StageTimer = 4300;
  const Integer late = Spawn(117, 0, 5);
  EXPECT_EQ(Enemies[late].counters[1], 999);
  EXPECT_EQ(Enemies[late].revengeShot, 0);
}

TEST_F(EnemyBehaviourTest, AHomingMissileCannotCrashInItsFirstTwentyFrames) {
  StageNumber = 6;
  PlaceEnemy(5, 220, 100, 200, 64, 64);
  SpawnEnemy(5, 79, 0, 0, 0, 3);  // heading 0: straight right at 6
  Terrain(0, 0, 479, 479);
  PlayerX = 0;
  PlayerY = 400;
  for (int f = 1; f <= 20; ++f) {
    Run(0);
    ASSERT_EQ(Enemies[0].active, 1) << "frame " << f;
    EXPECT_EQ(Enemies[0].vy, 0);
  }
  EXPECT_EQ(Enemies[0].x, 100 + 32 - 12 + 20 * 6);
  EXPECT_EQ(BlastsOfType(27), 5);  // a puff of smoke every fourth frame
  Run(0);
  EXPECT_EQ(Enemies[0].active, 0);  // the 21st frame
  EXPECT_EQ(BlastsOfType(2), 1);
}

TEST_F(EnemyBehaviourTest, AHomingMissileSteersAndThenFliesStraight) {
  StageNumber = 6;
  PlaceEnemy(5, 220, 100, 100, 64, 64);
  SpawnEnemy(5, 79, 0, 0, 0, 3);  // heading 0
  PlayerX = 0;
  PlayerY = 400;  // below and to the left
  Run(0, 20);
  EXPECT_EQ(Enemies[0].reals[2], 0);
  Run(0);
  EXPECT_EQ(Enemies[0].reals[2], 30);  // turned by its step towards the ship
  EXPECT_EQ(Enemies[0].vx, 5);
  EXPECT_EQ(Enemies[0].vy, 3);
  EXPECT_EQ(Enemies[0].spriteColumn, 4);
  // Its last frame of fuel: one more turn, then it keeps its course whatever the ship does.
  Enemies[0].counters[7] = 1;
  Run(0);
  const double heading = Enemies[0].reals[2];
  const double vx = Enemies[0].vx, vy = Enemies[0].vy;
  PlayerX = 400;
  PlayerY = 0;
  Run(0, 3);
  EXPECT_EQ(Enemies[0].reals[2], heading);
  EXPECT_EQ(Enemies[0].vx, vx);
  EXPECT_EQ(Enemies[0].vy, vy);
}

TEST_F(EnemyBehaviourTest, MissileColumnsFollowTheHeadingTable) {
  struct Case {
    double heading;
    Integer column;
  };
  for (const Case& k : {Case{0, 3}, Case{14.9, 3}, Case{15, 4}, Case{90, 6}, Case{179, 9},
                        Case{-14, 3}, Case{-15, 7}, Case{-45, 2}, Case{-90, 0}, Case{-120, 11},
                        Case{-150, 10}, Case{-180, 9}, Case{180, 7}, Case{200, 7}, Case{-190, 7}}) {
    SCOPED_TRACE(k.heading);
    EXPECT_EQ(MissileColumn(k.heading, 7), k.column);  // 7 stands for the column it had
  }
}

TEST_F(EnemyBehaviourTest, ASquarePatrolCirclesAndLeavesWhenItsTimeIsUp) {
  const Integer s = Spawn(60, 0);
  EnemySlot& e = Enemies[s];
  Run(s, 37);  // in at 10 pixels a frame from -64
  EXPECT_EQ(e.x, 300);
  EXPECT_EQ(e.counters[0], 1);
  EXPECT_EQ(e.counters[5], 6);
  int frames = 0;
  while (e.counters[0] == 1 && frames++ < 100) Run(s);
  EXPECT_EQ(e.y, 384);  // the bottom left corner
  EXPECT_EQ(e.counters[0], 2);
  while (e.counters[0] == 2 && frames++ < 200) Run(s);
  EXPECT_EQ(e.x, 416);
  EXPECT_GT(ShotsOfKind(9), 0);  // large shots to the left, with their own sound
  EXPECT_GT(SoundsOf(18), 0);
  e.counters[7] = 2;
  Run(s, 2);
  EXPECT_EQ(e.counters[0], 5);
  EXPECT_EQ(e.vx, -1);
  Run(s, 48);  // 416 - 10 x 48 = -64: off the field moving away
  EXPECT_EQ(e.active, 0);
}

TEST_F(EnemyBehaviourTest, ALeaperFansAtTheTopAndFiresOnceMoreOnTheWayDown) {
  for (Integer difficulty : {DIFFICULTY_NORMAL, DIFFICULTY_HARD}) {
    SCOPED_TRACE(difficulty);
    for (EnemyShot& sh : EnemyShots) sh = EnemyShot{};
    for (Blast& b : Blasts) b = Blast{};
    ClearSounds();
    Difficulty = difficulty;
    const Integer s = Spawn(102);
    EXPECT_EQ(BlastsOfType(36), 1);  // the splash it comes out of
    EXPECT_EQ(SoundsOf(24), 1);
    Run(s, 3);
    EXPECT_EQ(ActiveShots(), 0);  // rising past y 450 it does not fire
    int frames = 0;
    while (Enemies[s].vy <= 0 && frames++ < 100) Run(s);
    EXPECT_EQ(ActiveShots(), 4);
    for (Integer k : {10, 9, 8, 7}) EXPECT_EQ(ShotsOfKind(k), 1);
    while (Enemies[s].active != 0 && frames++ < 200) Run(s);
    EXPECT_EQ(ActiveShots(), difficulty == DIFFICULTY_NORMAL ? 5 : 7);
    EXPECT_EQ(Enemies[s].counters[2], 3);
    EXPECT_EQ(BlastsOfType(36), 2);
    EXPECT_EQ(SoundsOf(24), 2);
    EXPECT_EQ(Enemies[s].x, 400 - 2 * (frames + 3));
  }
}

TEST_F(EnemyBehaviourTest, ASwooperBrakesTurnsItsNoseAndIsGoneOffTheLeft) {
  const Integer s = Spawn(110, 0, 5);
  EnemySlot& e = Enemies[s];
  Run(s, 15);
  EXPECT_EQ(e.spriteColumn, 3);
  EXPECT_NEAR(e.vx, -16 + 15 * 16.0 / 120, 1e-9);
  EXPECT_NEAR(e.y, 128 + 15 * 3.2, 1e-9);
  Run(s, 15);
  EXPECT_EQ(e.spriteColumn, 2);
  Run(s, 20);
  EXPECT_EQ(e.active, 0);  // past the left edge while still moving left
}

// ---- guns ----

TEST_F(EnemyBehaviourTest, TurretsAimTheirBarrelAndFireOnlyFromTheirOpenSide) {
  struct Case {
    double angle;
    Integer column;
  };
  for (const Case& k : {Case{0, 4}, Case{29.9, 4}, Case{30, 3}, Case{-30, 3}, Case{90, 2},
                        Case{-90, 2}, Case{120, 1}, Case{150, 0}, Case{-180, 0}, Case{180, 0}}) {
    EXPECT_EQ(TurretColumn(k.angle), k.column) << k.angle;
  }
  const Integer s = Spawn(100, 5, 3);  // hanging at (128, 64)
  PlayerY = 0;                        // above it: no shot
  Run(s, 100);
  EXPECT_EQ(ActiveShots(), 0);
  EXPECT_EQ(Enemies[s].counters[3], 1);
  PlayerX = 120;  // straight below: the shot comes at once, the barrel points down
  PlayerY = 300;
  Run(s);
  EXPECT_EQ(ShotsOfKind(6), 1);
  EXPECT_EQ(Enemies[s].spriteColumn, 2);
  EXPECT_EQ(Enemies[s].counters[2], 0);
}

TEST_F(EnemyBehaviourTest, AHiddenTurretOpensForANearShipAndSweepsItsShots) {
  const Integer s = Spawn(121, 10, 11);  // (288, 320)
  EnemySlot& e = Enemies[s];
  PlayerX = -200;  // too far
  Run(s, 10);
  EXPECT_EQ(e.counters[0], 0);
  EXPECT_EQ(e.picture, 0);
  PlayerX = 160;  // to its left and near
  Run(s);
  EXPECT_EQ(e.counters[0], 1);
  EXPECT_EQ(e.picture, 42);
  EXPECT_EQ(SoundsOf(22), 1);
  Run(s, 20);  // six steps of three frames to column 0
  EXPECT_EQ(e.spriteColumn, 0);
  EXPECT_EQ(e.intangible, -1);
  Run(s);
  EXPECT_EQ(e.counters[0], 2);
  EXPECT_EQ(e.intangible, 0);
  EXPECT_EQ(e.noContact, 0);
  EXPECT_EQ(e.targetable, -1);
  Run(s);  // the clock starts full: the first shot at once, then every seventh frame
  EXPECT_EQ(ShotsOfKind(6), 1);
  Run(s, 14);
  EXPECT_EQ(ShotsOfKind(7), 1);
  EXPECT_EQ(ShotsOfKind(8), 1);
  EXPECT_EQ(e.counters[3], 9);
}

TEST_F(EnemyBehaviourTest, AMortarLobsSixBombsToTheShipsSide) {
  const Integer s = Spawn(115, 5, 5);  // at x 136
  PlayerX = 300;
  int frames = 0;
  while (Enemies[s].counters[0] == 0 && frames++ < 100) Run(s);
  EXPECT_EQ(Enemies[s].counters[4], 1);
  Run(s, 12);
  EXPECT_EQ(ShotsOfKind(13), 6);
  EXPECT_EQ(Enemies[s].counters[0], 0);
  for (const EnemyShot& sh : EnemyShots)
    if (sh.active != 0) {
      EXPECT_EQ(sh.vx, 3);
    }
}

TEST_F(EnemyBehaviourTest, AFlameGunSpitsNineFlamesACycle) {
  const Integer s = Spawn(166, 5, 11);
  Run(s, 71);
  EXPECT_EQ(ShotsOfKind(40), 9);
  EXPECT_EQ(SoundsOf(7), 9);
  EXPECT_EQ(Enemies[s].counters[2], 0);  // the cycle restarts
  for (const EnemyShot& sh : EnemyShots)
    if (sh.active != 0) {
      EXPECT_LT(sh.vy, 0);  // straight up
    }
}

// ---- walkers and crawlers ----

TEST_F(EnemyBehaviourTest, ARunnerStopsAtTheShipsHeightAndRunsOffFasterAndFaster) {
  PlaceEnemy(5, 108, 200, 230, 64, 32);  // a floor hatch six pixels below the ship's height
  PlayerX = 0;
  PlayerY = 224;
  SpawnEnemy(5, 90, 0, 0, 0, 0);
  EnemySlot& r = Enemies[0];
  EXPECT_EQ(r.vy, -1);
  Run(0);
  EXPECT_EQ(r.y, 224);  // landed at once
  EXPECT_EQ(r.counters[0], 1);
  EXPECT_EQ(r.vx, -1);  // towards the side the ship was on
  const double x = r.x;
  Run(0, 13);
  EXPECT_EQ(r.counters[5], 13);
  EXPECT_EQ(r.x, x - (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13));
  Run(0, 3);
  EXPECT_EQ(r.counters[5], 13);  // its top speed
}

TEST_F(EnemyBehaviourTest, AWalkerTurnsAtTheEndOfItsFloorAndAtWalls) {
  Terrain(100, 400, 300, 479);
  const Integer s = Spawn(140, 5, 12);
  EnemySlot& w = Enemies[s];
  w.x = 200;
  w.y = 352;  // its feet on the floor: the probe at y + 58 is inside it
  EXPECT_EQ(w.counters[7], 3);
  int frames = 0;
  while (w.vx < 0 && frames++ < 100) Run(s);
  EXPECT_EQ(w.x, 98);  // the floor ended under its front
  EXPECT_EQ(w.counters[7], 1);
  EXPECT_EQ(w.spriteRow, 0);
  while (w.vx > 0 && frames++ < 400) Run(s);
  EXPECT_EQ(w.x, 253);  // 253 + 48 is past the floor's end
  EXPECT_EQ(w.spriteRow, 1);
  // A wall ahead turns it too.
  Terrain(240, 300, 260, 399);
  w.x = 180;
  w.vx = 1;
  w.counters[7] = 1;
  Run(s, 20);
  EXPECT_EQ(w.vx, -1);
  EXPECT_GT(ShotsOfKind(6), 0);  // a fan of three every 60 frames
  EXPECT_EQ(ShotsOfKind(5), ShotsOfKind(7));
}

TEST_F(EnemyBehaviourTest, AWallCrawlerTurnsAtTerrainAndOnceTowardsTheShip) {
  Terrain(0, 300, 479, 479);
  PlayerX = 400;
  PlayerY = 440;  // level with nothing it passes on the way down
  const Integer s = Spawn(124, 7, 0);  // x 192, from the top
  EnemySlot& c = Enemies[s];
  int frames = 0;
  while (c.vy > 0 && frames++ < 200) Run(s);
  EXPECT_EQ(c.y, 264);  // the probe 5 below its bottom met the floor
  EXPECT_EQ(c.spriteRow, 0);
  // Level with the ship it crawls across, once.
  PlayerY = 200;
  PlayerX = 0;
  while (c.counters[0] == 0 && frames++ < 200) Run(s);
  EXPECT_EQ(c.vx, -1);
  EXPECT_EQ(c.spriteRow, 2);
  EXPECT_EQ(c.counters[3], 0);
  while (c.counters[0] == 1 && frames++ < 300) Run(s);
  EXPECT_LT(std::abs(c.x + 16 - 24), 20);
  EXPECT_EQ(c.vy, -1);  // the ship is above it
  while (c.active != 0 && frames++ < 600) Run(s);
  EXPECT_LE(c.y, -32);
  EXPECT_EQ(c.counters[0], 0);  // it never turned across again
}

TEST_F(EnemyBehaviourTest, AHopperLeapsAtTheShipFiresAtTheTopAndLands) {
  Terrain(0, 400, 479, 479);
  const Integer s = Spawn(144, 5, 11);
  EnemySlot& h = Enemies[s];
  h.x = 300;
  h.y = 352;
  PlayerX = 100;
  Run(s);  // its clock starts past c4: the first leap comes at once
  EXPECT_EQ(h.counters[0], 1);
  EXPECT_EQ(h.vy, -16);
  EXPECT_NEAR(h.vx, ((100 + 12) - (300 + 24)) / 45.0, 1e-9);
  int frames = 0;
  while (h.counters[0] == 1 && frames++ < 100) Run(s);
  EXPECT_LT(frames, 60);
  EXPECT_EQ(ShotsOfKind(6), 1);
  EXPECT_GE(nearest(h.y + 48), 400);  // the landing probe is read at the nearest pixel
  EXPECT_EQ(h.spriteColumn, 0);
  EXPECT_EQ(h.counters[5], 1);  // leaps made
  Run(s, 6);                     // then five frames on the ground between leaps
  EXPECT_EQ(h.counters[0], 1);
  EXPECT_EQ(h.counters[5], 2);
}

TEST_F(EnemyBehaviourTest, ADropWalkerFallsLandsAndWalksTowardsTheShip) {
  Terrain(0, 400, 479, 479);
  PlayerX = 400;
  const Integer s = Spawn(147, 8, 0);  // x 224 - 16 = 208, from above the field
  EnemySlot& w = Enemies[s];
  int frames = 0;
  while (w.counters[0] == 0 && frames++ < 200) Run(s);
  EXPECT_GE(w.y + 50, 400);
  EXPECT_EQ(w.vx, 1);
  const double x = w.x;
  Run(s, 5);
  EXPECT_EQ(w.x, x + 5 * 4);
  // Off the edge of its floor it falls again.
  DrawBox(HATBG, 0, 400, 479, 479, BLACK, true);
  Run(s);
  EXPECT_EQ(w.counters[0], 0);
  EXPECT_EQ(w.vy, 1);
}

// ---- carriers, items, shields ----

TEST_F(EnemyBehaviourTest, AGunOutlivesItsCarrierAndFreesTheWreck) {
  const Integer carrier = Spawn(145, 0, 6);
  const Integer gun = carrier + 1;
  Run(carrier);
  Run(gun);
  EXPECT_EQ(Enemies[gun].x, Enemies[carrier].x - 32);
  DamageEnemy(carrier, 100, 0);
  EXPECT_EQ(Enemies[carrier].y, 650);
  EXPECT_EQ(Enemies[carrier].active, 1);
  Run(carrier, 3);  // parked: it does nothing
  EXPECT_EQ(Enemies[carrier].y, 650);
  EXPECT_EQ(ShotsOfKind(15), 0);
  Run(gun);
  EXPECT_EQ(Enemies[carrier].active, 0);
  EXPECT_EQ(Enemies[gun].counters[0], 1);
  const double x = Enemies[gun].x;
  Run(gun);
  EXPECT_EQ(Enemies[gun].x, x - 10);
  // A carrier that leaves the field takes its gun with it.
  const Integer other = Spawn(146, 0, 6);
  Integer otherGun = -1;
  for (int i = 0; i <= 29; ++i)
    if (Enemies[i].active != 0 && Enemies[i].kind == 76) otherGun = static_cast<Integer>(i);
  ASSERT_GE(otherGun, 0);
  Enemies[other].x = 481;
  Run(other);
  EXPECT_EQ(Enemies[other].active, 0);
  Run(otherGun);
  EXPECT_EQ(Enemies[otherGun].active, 0);
}

TEST_F(EnemyBehaviourTest, AnItemCarrierCanBeShotOnlyOnceWhollyOnTheField) {
  LayerSpeedX[1] = 2;
  const Integer s = Spawn(152, 16, 5);  // at x 480: not yet inside
  EXPECT_EQ(Enemies[s].intangible, -1);
  EXPECT_EQ(Enemies[s].x, 480);
  Enemies[s].x = 482;
  Run(s);
  EXPECT_EQ(Enemies[s].x, 480);
  EXPECT_EQ(Enemies[s].intangible, -1);
  Run(s);
  EXPECT_EQ(Enemies[s].x, 478);
  EXPECT_EQ(Enemies[s].intangible, 0);
}

TEST_F(EnemyBehaviourTest, AShieldSwallowsTheShotsGuardersCouldBlock) {
  const Integer s = Spawn(158, 5, 5);  // box 130..158 x 130..158
  auto shot = [](int slot, double x, double y, Integer blockable) {
    EnemyShot& sh = EnemyShots[slot];
    sh = EnemyShot{};
    sh.active = 1;
    sh.kind = 6;
    sh.x = x;
    sh.y = y;
    sh.width = sh.height = 10;
    sh.hitLeft = sh.hitTop = 1;
    sh.hitRight = sh.hitBottom = 8;
    sh.blockable = blockable;
  };
  shot(0, 140, 140, -1);  // inside: swallowed
  shot(1, 140, 140, 0);   // a large shot the guarders cannot block either
  shot(2, 122, 140, -1);  // its right edge (130) only touches the shield's left edge
  Run(s);
  EXPECT_EQ(EnemyShots[0].active, 0);
  EXPECT_EQ(EnemyShots[0].y, 500);
  EXPECT_EQ(EnemyShots[1].active, 1);
  EXPECT_EQ(EnemyShots[2].active, 1);
}

// ---- scenery ----

TEST_F(EnemyBehaviourTest, PlatformsWrapRoundTheFieldAndStripsSlideOut) {
  const Integer up = Spawn(162, 3, 0);
  Enemies[up].y = -30;
  Run(up);
  EXPECT_EQ(Enemies[up].y, 480);  // -32 is the top: it comes in again at the bottom
  const Integer down = Spawn(163, 3, 0);
  Enemies[down].y = 479;
  Run(down);
  EXPECT_EQ(Enemies[down].y, -32);
  // In a boss fight with the last core left it speeds up.
  SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  ScriptVars[SCRIPT_CORES_ALIVE] = 1;
  Run(down);
  EXPECT_EQ(Enemies[down].counters[5], 3);

  const Integer strip = Spawn(171, 16, 5);
  EXPECT_EQ(Enemies[strip].x, 480);
  EXPECT_EQ(Enemies[strip].y, 96);
  Run(strip);
  EXPECT_EQ(Enemies[strip].x, 464);
  PlayerState = 3;  // the ship lost: the strip waits
  Run(strip, 5);
  EXPECT_EQ(Enemies[strip].x, 464);
  PlayerState = 0;
  Run(strip, 37);
  EXPECT_EQ(Enemies[strip].active, 1);  // 464 - 16 x 37 = -128: its right edge at the field's
  Run(strip);
  EXPECT_EQ(Enemies[strip].active, 0);
}

}  // namespace

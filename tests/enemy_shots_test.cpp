// Enemy shots: slots, aiming (fans, crosses, rings fired by shots), bombs, missiles and their
// smoke, large shots, flames, turning shots, anchored lasers, and what stops a shot.
#include <cmath>

#include "enemy_field.h"

namespace {

class EnemyShotTest : public EnemyFieldTest {
 protected:
  // Shots fly through the ship unless a test is about hitting it.
  void SetUp() override {
    EnemyFieldTest::SetUp();
    PlayerInvulnerable = TRUE_VALUE;
  }
  // One frame of every shot, in slot order, as the stage frame runs them.
  static void RunShots() {
    for (Integer slot = 0; slot <= 36; ++slot)
      if (EnemyShots[slot].active != 0) UpdateEnemyShot(slot);
    NextFrame();
  }
  static int CountKind(Integer kind) {
    int n = 0;
    for (int i = 0; i <= 36; ++i) n += EnemyShots[i].active != 0 && EnemyShots[i].kind == kind;
    return n;
  }
  // A still shot of style 0 (10x10, box 1..8) at a chosen place.
  static EnemyShot& StillShot(double x, double y, Integer style = 0) {
    PlaceEnemy(0, 117, 0, 0, 32, 32);  // speed 0
    SpawnEnemyShot(0, 6, style);
    EnemyShot& s = EnemyShots[0];
    s.x = x;
    s.y = y;
    Enemies[0].active = 0;
    return s;
  }
};

TEST_F(EnemyShotTest, ThirtySevenSlotsThenNothingAndTheLowestFreeSlotIsReused) {
  EnemySlot& e = PlaceEnemy(3, 117, 200, 200, 32, 32);
  e.counters[10] = 4;
  for (int i = 0; i < 40; ++i) SpawnEnemyShot(3, 6, 0);
  EXPECT_EQ(ActiveShots(), 37);
  for (int i = 37; i <= 60; ++i) EXPECT_EQ(EnemyShots[i].active, 0);
  for (Integer k = 1; k <= 12; ++k) SpawnEnemyShot(3, k, 1);  // a whole ring: nothing
  EXPECT_EQ(ActiveShots(), 37);
  EXPECT_EQ(EnemyShots[20].kind, 6);
  EnemyShots[20].active = 0;
  EnemyShots[5].active = 0;
  SpawnEnemyShot(3, 9, 1);
  EXPECT_EQ(EnemyShots[5].kind, 9);
  EXPECT_EQ(EnemyShots[20].active, 0);
}

// Kinds 1..12 are thirty degrees apart around the ship's direction, or around straight down.
TEST_F(EnemyShotTest, FansAimAtTheShipAndCrossesTurnAroundStraightDown) {
  struct Case {
    Integer kind, aimDown;
    double heading;
  };
  const Case cases[] = {
      // The ship's point (195, 237) lies straight left of the shot's centre (416, 237).
      {5, 0, 150}, {6, 0, 180}, {7, 0, -150},
      // Base straight down: a cross of right, down, left, up, whatever the ship does.
      {3, 1, 0}, {6, 1, 90}, {9, 1, 180}, {12, 1, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " aimDown " << c.aimDown);
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    EnemySlot& e = PlaceEnemy(2, 117, 400, 221, 32, 32);
    e.counters[10] = 5;
    e.counters[11] = c.aimDown;
    SpawnEnemyShot(2, c.kind, 0);
    const EnemyShot& s = EnemyShots[0];
    EXPECT_EQ(s.x, 411);  // centred on the enemy
    EXPECT_EQ(s.y, 232);
    EXPECT_NEAR(s.heading, c.heading, 1e-9);
    EXPECT_NEAR(s.vx, 5 * std::cos(c.heading * 3.14159265358979 / 180), 1e-9);
    EXPECT_NEAR(s.vy, 5 * std::sin(c.heading * 3.14159265358979 / 180), 1e-9);
    EXPECT_EQ(s.counters[15], 0);
    EXPECT_EQ(s.hitRight, 8);
    EXPECT_EQ(s.hitBottom, 8);
  }
}

TEST_F(EnemyShotTest, TowersFireFromLowOnTheirLeft) {
  EnemySlot& e = PlaceEnemy(1, 177, 300, 100, 96, 128);
  e.counters[10] = 10;
  SpawnEnemyShot(1, 6, 5);
  const EnemyShot& s = EnemyShots[0];
  EXPECT_EQ(s.x, 300 + 48 - 24 - 30);
  EXPECT_EQ(s.y, 100 + 64 - 24 + 25);
  EXPECT_EQ(s.picture, 23);
  EXPECT_EQ(s.blockable, 0);
  EXPECT_EQ(s.passesTerrain, -1);
}

TEST_F(EnemyShotTest, ALobbedBombRisesAtTwentyAndFallsAtNoMoreThanFourteen) {
  for (Integer side : {0, 1}) {
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    EnemySlot& e = PlaceEnemy(0, 115, 200, 300, 48, 48);
    e.counters[4] = side;
    SpawnEnemyShot(0, 13, 1);
    EnemyShot& s = EnemyShots[0];
    EXPECT_EQ(s.vy, -20);
    EXPECT_EQ(s.vx, side == 0 ? -3 : 3);
    std::vector<double> speeds;
    for (int f = 0; f < 19; ++f) {
      RunShots();
      speeds.push_back(s.vy);
    }
    const std::vector<double> expected = {-18, -16, -14, -12, -10, -8, -6, -4, -2, 0,
                                          2,   4,   6,   8,   10,  12, 14, 14, 14};
    EXPECT_EQ(speeds, expected);
    EXPECT_EQ(s.x, 200 + 24 - 8 + 19 * (side == 0 ? -3 : 3));
  }
  // It is dropped once below the field.
  EnemyShot& s = EnemyShots[0];
  s.y = 470;
  RunShots();
  EXPECT_EQ(s.active, 0);
}

TEST_F(EnemyShotTest, AHomingMissileFliesStraightTwentyFramesThenTurnsAtMostItsStep) {
  EnemySlot& e = PlaceEnemy(4, 145, 400, 300, 64, 32);
  e.counters[5] = 4;
  e.counters[6] = 2;
  PlayerX = 300;
  PlayerY = 0;  // far above
  SpawnEnemyShot(4, 15, 0);
  EnemyShot& m = EnemyShots[0];
  EXPECT_EQ(m.reals[2], 180);
  EXPECT_EQ(m.x, 420);
  for (int f = 0; f < 20; ++f) RunShots();
  EXPECT_EQ(m.reals[2], 180);
  EXPECT_EQ(m.x, 340);
  EXPECT_NEAR(m.y, 304, 1e-9);
  RunShots();  // the 21st frame: the first turn, by the whole step of 30
  EXPECT_EQ(m.reals[2], 210);
  EXPECT_EQ(m.vx, -3);  // nearest(4 cos 210)
  EXPECT_EQ(m.vy, -1);  // nearest(2 sin 210)
  // It homes for 130 frames, then flies on as it points.
  for (int f = 0; f < 128; ++f) RunShots();
  EXPECT_EQ(m.counters[7], 1);
  const double heading = m.reals[2];
  PlayerX = 0;
  PlayerY = 400;
  RunShots();
  RunShots();
  EXPECT_EQ(m.counters[7], 0);
  EXPECT_NE(m.reals[2], heading);  // the 150th frame still turned
  const double last = m.reals[2];
  RunShots();
  EXPECT_EQ(m.reals[2], last);
}

TEST_F(EnemyShotTest, AMissileWithSmokeLeavesAPuffEveryThirdFrameThatLastsTwentyOneFrames) {
  EnemySlot& e = PlaceEnemy(4, 174, 400, 200, 64, 64);
  e.counters[5] = 6;
  e.counters[6] = 8;
  SpawnEnemyShot(4, 15, 1);
  const EnemyShot& m = EnemyShots[0];
  EXPECT_EQ(m.y, 200 + 32 - 12 + 8);
  EXPECT_EQ(m.reals[2], -180);
  EXPECT_EQ(m.reals[3], 10);
  std::vector<double> puffX;
  for (int f = 1; f <= 9; ++f) {
    RunShots();
    if (f % 3 == 0) puffX.push_back(m.x);
  }
  ASSERT_EQ(CountKind(16), 3);
  for (int i = 0; i < 3; ++i) {
    const EnemyShot& p = EnemyShots[1 + i];
    EXPECT_EQ(p.kind, 16);
    EXPECT_EQ(p.x, puffX[i]);
    EXPECT_EQ(p.picture, 36);
  }
  // A puff on its own: freed on its 21st frame.
  for (EnemyShot& s : EnemyShots) s = EnemyShot{};
  EnemyShots[7].x = 50;
  EnemyShots[7].y = 60;
  SpawnEnemyShot(7, 16, 0);
  EnemyShot& p = EnemyShots[0];
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.spriteRow, 1);
  for (int f = 0; f < 20; ++f) UpdateEnemyShot(0);
  EXPECT_EQ(p.active, 1);
  UpdateEnemyShot(0);
  EXPECT_EQ(p.active, 0);
}

// A ring fired by a shot is aimed from the shot; the enemy that happens to have the same slot
// number has no say in it.
TEST_F(EnemyShotTest, ABurstingShotFiresARingAimedFromWhereItIs) {
  EnemySlot& gun = PlaceEnemy(9, 60, 300, 200, 64, 64);
  gun.counters[5] = 1;  // bursts past x 200
  gun.counters[10] = 6;
  SpawnEnemyShot(9, 6, 6);
  EnemyShot& big = EnemyShots[0];
  big.x = 203;
  big.vx = -4;
  big.vy = 0;
  // A tower aiming straight down in slot 0, the big shot's number.
  EnemySlot& bystander = PlaceEnemy(0, 106, 0, 0, 96, 128);
  bystander.counters[11] = 1;
  const double cx = 199 + 24, cy = big.y + 24;
  UpdateEnemyShot(0);
  EXPECT_EQ(big.active, 0);
  int ring = 0;
  for (int i = 0; i <= 36; ++i) {
    const EnemyShot& s = EnemyShots[i];
    if (s.active == 0) continue;
    ++ring;
    EXPECT_EQ(s.counters[15], 7);
    EXPECT_EQ(s.x, cx - 16);  // centred on the big shot, not moved by the tower's offset
    EXPECT_NEAR(std::hypot(s.vx, s.vy), 6, 1e-9);
    if (s.kind == 6) {
      EXPECT_NEAR(s.heading, AngleTo(cx, cy, PlayerX + 35, PlayerY + 13), 1e-9);
    }
  }
  EXPECT_EQ(ring, 12);
}

TEST_F(EnemyShotTest, ALargeShotStopsWhereTheShipWasWaitsAndBurstsIntoARing) {
  for (Integer difficulty : {DIFFICULTY_NORMAL, DIFFICULTY_EXPERT}) {
    SCOPED_TRACE(difficulty);
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    ClearSounds();
    Difficulty = difficulty;
    PlayerY = 224;
    EnemySlot& tower = PlaceEnemy(2, 106, 350, 100, 96, 128);
    tower.counters[10] = 8;
    SpawnEnemyShot(2, 17, 0);
    EnemyShot& s = EnemyShots[0];
    const Integer wait = difficulty == DIFFICULTY_EXPERT ? 4 : 8;
    EXPECT_EQ(s.counters[1], wait);
    EXPECT_EQ(s.counters[7], 195);
    EXPECT_EQ(s.counters[8], 237);
    int frames = 0;
    while (s.counters[0] == 0 && frames < 100) {
      RunShots();
      ++frames;
    }
    EXPECT_LT(std::abs(s.x + 24 - 195), 10);
    EXPECT_LT(std::abs(s.y + 24 - 237), 10);
    EXPECT_EQ(s.vx, 0);
    PlayerY = 20;  // the ring is aimed at where the ship is now
    for (int f = 0; f < wait; ++f) RunShots();
    EXPECT_EQ(ActiveShots(), 1);
    RunShots();
    EXPECT_EQ(ActiveShots(), 12);
    EXPECT_EQ(Sounds(), std::vector<int>{18});
  }
}

TEST_F(EnemyShotTest, FlamesFlyWithTheGroundAndBurnOutAfterTwentyFrames) {
  struct Case {
    Integer style;
    double vx, vy;
  };
  LayerSpeedX[1] = 2;
  LayerSpeedY[1] = 1;
  const Case cases[] = {{0, -2, -7}, {1, -2, 5}, {2, -6, -1}, {3, 6, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    EnemySlot& gun = PlaceEnemy(1, 166 + c.style, 200, 200, 32, 32);
    gun.counters[10] = 6;
    SpawnEnemyShot(1, 40, c.style);
    const EnemyShot& f = EnemyShots[0];
    EXPECT_EQ(f.vx, c.vx);
    EXPECT_EQ(f.vy, c.vy);
    EXPECT_EQ(f.blockable, 0);
    for (int i = 0; i < 20; ++i) RunShots();
    EXPECT_EQ(f.active, 1);
    RunShots();
    EXPECT_EQ(f.active, 0);
  }
}

TEST_F(EnemyShotTest, ATurningShotTurnsTowardsTheShipWhenLevelWithIt) {
  for (double shipY : {300.0, 20.0}) {
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    PlayerY = shipY;
    EnemySlot& e = PlaceEnemy(1, 130, 400, 100, 64, 64);
    e.counters[10] = 8;
    SpawnEnemyShot(1, 42, 0);
    EnemyShot& s = EnemyShots[0];
    EXPECT_EQ(s.x, 416);
    for (int f = 0; f < 200 && s.kind == 42 && s.active == 1; ++f) RunShots();
    ASSERT_NE(s.kind, 42) << "the shot never turned";
    EXPECT_LT(s.x, 176);
    EXPECT_GE(s.x, 176 - 8);
    EXPECT_EQ(s.vx, 0);
    EXPECT_EQ(s.vy, shipY > 100 ? 8 : -8);
    EXPECT_EQ(s.spriteRow, shipY > 100 ? 2 : 1);
    EXPECT_EQ(s.kind, 43);
  }
}

TEST_F(EnemyShotTest, ALaserHeldByItsGunDiesWithItButFliesOnOnceFullLength) {
  // Kind 128 (picture 32) fires a laser growing left from fifteen pixels into its body.
  EnemySlot& gun = PlaceEnemy(4, 128, 300, 200, 48, 32);
  gun.picture = 32;
  gun.counters[10] = 4;
  SpawnEnemyShot(4, 56, 0);
  EnemyShot& laser = EnemyShots[0];
  EXPECT_EQ(laser.counters[9], 4);
  EXPECT_EQ(laser.counters[5], 15);
  for (int f = 0; f < 10; ++f) {
    RunShots();
    gun.x -= 1;  // the gun drifts; the beam's right end goes with it
    EXPECT_EQ(laser.x + laser.width, gun.x + 1 + 15);
  }
  EXPECT_EQ(laser.width, 43);
  EXPECT_EQ(laser.hitRight, 43);
  gun.active = 0;  // destroyed while the beam grows
  RunShots();
  EXPECT_EQ(laser.active, 0);

  // The same beam grown to 150 is on its own.
  for (EnemyShot& s : EnemyShots) s = EnemyShot{};
  gun.active = 1;
  SpawnEnemyShot(4, 56, 0);
  while (laser.width < 150) RunShots();
  EXPECT_EQ(laser.width, 150);
  EXPECT_EQ(laser.hitRight, 148);
  EXPECT_EQ(laser.sourceX, 0);
  gun.active = 0;
  const double x = laser.x;
  RunShots();
  EXPECT_EQ(laser.active, 1);
  EXPECT_EQ(laser.x, x - 4);
}

TEST_F(EnemyShotTest, ALaserGrowingRightKeepsItsLeftEndAtTheGun) {
  EnemySlot& gun = PlaceEnemy(6, 129, 100, 200, 48, 32);
  gun.picture = 32;
  gun.counters[10] = 4;
  SpawnEnemyShot(6, 57, 0);
  EnemyShot& laser = EnemyShots[0];
  EXPECT_EQ(laser.x, 148);
  EXPECT_EQ(laser.sourceX, 147);  // the right-hand end of the beam picture shows first
  RunShots();
  EXPECT_EQ(laser.width, 7);
  EXPECT_EQ(laser.sourceX, 143);
  EXPECT_EQ(laser.x, 100 - 15 + 48);
  while (laser.width < 150) RunShots();
  EXPECT_EQ(laser.sourceX, 0);
}

TEST_F(EnemyShotTest, ALaserWhoseGunSlotIsOutOfRangeIsGoneAtOnce) {
  EnemySlot& gun = PlaceEnemy(6, 160, 300, 200, 32, 64);
  gun.counters[10] = 20;
  SpawnEnemyShot(6, 56, 1);
  EnemyShot& laser = EnemyShots[0];
  EXPECT_EQ(laser.picture, 11);
  EXPECT_EQ(laser.height, 64);
  for (Integer anchor : {-3, 61, 32767}) {
    laser.active = 1;
    laser.width = 3;
    laser.counters[9] = anchor;
    UpdateEnemyShot(0);
    EXPECT_EQ(laser.active, 0);
  }
  // And a shot made from a parent outside every table is made, harmlessly, at (0, 0).
  SpawnEnemyShot(-7, 6, 0);
  SpawnEnemyShot(500, 16, 0);
  SpawnEnemyShot(500, 1, 7);
  EXPECT_EQ(ActiveShots(), 3);
}

// Docked guarders block shots touching them edge to edge; the ship's small box needs a real
// overlap.
TEST_F(EnemyShotTest, DockedGuardersBlockShotsThatTouchThem) {
  struct Case {
    double x;
    Integer style, launch;
    bool blocked;
  };
  // Guarder 0 at (100, 100): its box is 103..121 by 103..121; the shot's box is x+1..x+8.
  const Case cases[] = {
      {120, 0, 0, true},    // left edge on the guarder's right edge
      {121, 0, 0, false},   // one pixel clear
      {95, 0, 0, true},     // right edge on the guarder's left edge
      {94, 0, 0, false},
      {110, 2, 0, false},   // the big bursts are not blockable
      {110, 0, 1, false},   // guarders away hunting block nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " style " << c.style);
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    GuarderX[1] = 100;  // the lower guarder at the same place: it is tested as well
    GuarderY[1] = 100;
    GuarderX[0] = 100;
    GuarderY[0] = 100;
    GuarderLaunch[0] = c.launch;
    EnemyShot& s = StillShot(c.x, 110, c.style);
    UpdateEnemyShot(0);
    EXPECT_EQ(s.active == 0, c.blocked);
    if (c.blocked) {
      EXPECT_EQ(s.y, 500);
    }
  }
}

TEST_F(EnemyShotTest, TheShipIsHitOnlyByARealOverlapAndTheShotFliesOn) {
  // The ship's box is 190..192 by 235..237.
  PlayerInvulnerable = 0;
  EnemyShot& s = StillShot(182, 230);  // box 183..190: the right edge only touches
  UpdateEnemyShot(0);
  EXPECT_EQ(PlayerInvulnerable, 0);
  s.x = 183;
  PlayerInvulnerable = TRUE_VALUE;  // nothing hits an invulnerable ship
  const Integer state = PlayerState;
  UpdateEnemyShot(0);
  EXPECT_EQ(PlayerState, state);
  PlayerInvulnerable = 0;
  UpdateEnemyShot(0);
  EXPECT_NE(PlayerInvulnerable, 0);  // struck
  EXPECT_EQ(s.active, 1);
}

TEST_F(EnemyShotTest, TerrainStopsShotsExceptThoseThatPassThroughIt) {
  DrawBox(HATBG, 300, 300, 319, 319, WHITE, true);
  EnemyShot& s = StillShot(305, 305, 0);
  UpdateEnemyShot(0);
  EXPECT_EQ(s.active, 0);
  EnemyShot& t = StillShot(305, 305, 8);
  UpdateEnemyShot(0);
  EXPECT_EQ(t.active, 1);
  TerrainCheck = FALSE_VALUE;  // the hit map switched off
  EnemyShot& u = StillShot(305, 305, 0);
  UpdateEnemyShot(0);
  EXPECT_EQ(u.active, 1);
}

TEST_F(EnemyShotTest, ShotsLeaveOnlyPastAnEdgeTheyAreMovingAway) {
  struct Case {
    double x, y, vx, vy;
    bool stays;
  };
  const Case cases[] = {
      {481, 100, 4, 0, false}, {481, 100, -4, 0, true}, {-33, 100, -4, 0, false},
      {-32, 100, -4, 0, true}, {100, 481, 0, 1, false}, {100, -33, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    EnemySlot& e = PlaceEnemy(1, 130, 0, 0, 64, 64);
    e.counters[10] = 0;
    SpawnEnemyShot(1, 42, 0);
    EnemyShot& s = EnemyShots[0];
    s.x = c.x - c.vx;  // where it is after this frame's move
    s.y = c.y - c.vy;
    s.vx = c.vx;
    s.vy = c.vy;
    PlayerX = 1000;  // never level with it
    UpdateEnemyShot(0);
    EXPECT_EQ(s.active == 1, c.stays);
  }
}

// Destroyed on EXPERT, an enemy fires back: one aimed shot at speed 4, or a spread of three
// as a large enemy breaks up. On HARD and NORMAL nothing.
TEST_F(EnemyShotTest, RevengeShotsOnlyOnExpert) {
  struct Case {
    Integer difficulty, revenge, deathStyle;
    int shots;
  };
  const Case cases[] = {
      {DIFFICULTY_EXPERT, -1, DEATH_PLAIN, 1}, {DIFFICULTY_HARD, -1, DEATH_PLAIN, 0},
      {DIFFICULTY_NORMAL, -1, DEATH_PLAIN, 0}, {DIFFICULTY_EXPERT, 0, DEATH_PLAIN, 0},
      {DIFFICULTY_EXPERT, 0, DEATH_LARGE, 3},  {DIFFICULTY_HARD, -1, DEATH_LARGE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " style " << c.deathStyle);
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    Difficulty = c.difficulty;
    EnemySlot& e = PlaceEnemy(5, 117, 300, 100, 32, 32);
    e.revengeShot = c.revenge;
    e.deathStyle = c.deathStyle;
    e.counters[10] = 9;
    DamageEnemy(5, 1, 0);
    ASSERT_EQ(ActiveShots(), c.shots);
    for (int i = 0; i < c.shots; ++i) {
      const EnemyShot& s = EnemyShots[i];
      EXPECT_NEAR(std::hypot(s.vx, s.vy), 4, 1e-9);
      EXPECT_EQ(s.kind, c.shots == 1 ? 6 : 5 + i);
    }
    if (c.shots == 1) {
      EXPECT_NEAR(EnemyShots[0].heading, AngleTo(316, 116, PlayerX + 35, PlayerY + 13), 1e-9);
    }
  }
}

}  // namespace

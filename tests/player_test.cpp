// The ship, its guarders, the weapons, and the score.
#include <gtest/gtest.h>

#include <cmath>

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

class PlayerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadGeneratedSheets();
    ResetGameState();
    // The weapons' fire intervals and the other start values as the game sets them (no settings
    // file here: the defaults).
    DataFolder = folder.path();
    InitGame();
    Settings[2] = Settings[3] = 1;
    Settings[5] = 1;
    GameMode = MODE_STAGE;
    StageNumber = 9;
    PlayerX = 200;
    PlayerY = 200;
    GaugeWidth = 110;
    TerrainCheck = TRUE_VALUE;
  }
  ScratchFolder folder;
  static void Hold(std::initializer_list<int> buttons) {
    for (Integer& b : ButtonNow) b = 0;
    for (int b : buttons) ButtonNow[b] = 1;
  }
  static int ActiveShots() {
    int n = 0;
    for (int i = 0; i <= 48; ++i) n += PlayerShots[i].active == 1;
    return n;
  }
};

TEST_F(PlayerTest, SteeringMovesEightPixelsAndStaysInTheBox) {
  struct Case {
    std::initializer_list<int> buttons;
    double x, y, expectedX, expectedY;
    Integer bank;
  };
  const Case cases[] = {
      {{6}, 200, 200, 208, 200, 0},     {{4}, 200, 200, 192, 200, 0},
      {{2}, 200, 200, 200, 208, 1},     {{8}, 200, 200, 200, 192, 2},
      {{6, 2}, 200, 200, 208, 208, 1},  {{4, 6}, 200, 200, 200, 200, 0},
      {{6}, 416, 200, 416, 200, 0},     {{4, 8}, 36, 35, 32, 32, 2},
      {{2}, 100, 414, 100, 416, 1},
  };
  for (const Case& c : cases) {
    PlayerX = c.x;
    PlayerY = c.y;
    Hold(c.buttons);
    UpdatePlayer();
    EXPECT_EQ(PlayerX, c.expectedX);
    EXPECT_EQ(PlayerY, c.expectedY);
    EXPECT_EQ(PlayerBank, c.bank);
  }
}

TEST_F(PlayerTest, GuardersSwingAgainstTheFlightUnlessHeld) {
  struct Case {
    int direction;     // 6 right, 4 left, 0 both (left and right)
    bool fixed, launched, firing;
    Integer holdSetting;  // settings slot 5: 0 hold while firing, 1 not
    Integer swingAfter;
  };
  const Case cases[] = {
      {6, false, false, false, 1, -1}, {4, false, false, false, 1, 1},
      {0, false, false, false, 1, 0},  {6, true, false, false, 1, 0},
      {6, false, true, false, 1, 0},   {6, false, false, true, 0, 0},
      {6, false, false, true, 1, -1},
  };
  for (const Case& c : cases) {
    GuarderSwing[0] = GuarderSwing[1] = 0;
    ScreenCounters[3] = c.fixed ? 1 : 0;
    GuarderLaunch[0] = c.launched ? 2 : 0;
    Settings[5] = c.holdSetting;
    if (c.direction == 0) Hold({4, 6});
    else Hold({c.direction});
    if (c.firing) ButtonNow[10] = 1;
    UpdatePlayer();
    EXPECT_EQ(GuarderSwing[0], c.swingAfter) << c.direction << c.fixed << c.launched << c.firing;
    EXPECT_EQ(GuarderSwing[1], c.swingAfter);
  }
  // Swings stop at their limits.
  GuarderLaunch[0] = 0;
  ScreenCounters[3] = 0;
  Hold({6});
  for (int i = 0; i < 10; ++i) UpdatePlayer();
  EXPECT_EQ(GuarderSwing[0], -6);
}

TEST_F(PlayerTest, GuarderFramesAndPlacesAtTheSwingExtremes) {
  const struct { Integer swing, frame; } cases[] = {
      {-6, 0}, {-5, 1}, {-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 3}, {5, 3}, {6, 4}};
  for (auto c : cases) {
    GuarderSwing[0] = GuarderSwing[1] = c.swing;
    Hold({});
    ScreenCounters[3] = 1;  // held in place: the swing stays
    UpdatePlayer();
    EXPECT_EQ(GuarderFrame[0], c.frame) << "swing " << c.swing;
    const double a = c.swing * 28 * 3.14 / 360;
    EXPECT_DOUBLE_EQ(GuarderX[0], PlayerX + 12 + 30 * std::sin(a));
    EXPECT_DOUBLE_EQ(GuarderY[0], PlayerY - 8 - 30 * std::cos(a));
    EXPECT_DOUBLE_EQ(GuarderY[1], PlayerY + 8 + 30 * std::cos(a));
  }
  // The last case, swing 6, in figures (the ship at 200, 200): 6 x 28 / 360 of a half turn, with
  // pi taken as 3.14, on a radius of 30.
  EXPECT_NEAR(GuarderX[0], 241.833318, 1e-6);
  EXPECT_NEAR(GuarderY[0], 188.841972, 1e-6);
  EXPECT_NEAR(GuarderY[1], 211.158028, 1e-6);
  GuarderSwing[0] = GuarderSwing[1] = 0;
  UpdatePlayer();
  EXPECT_EQ(GuarderY[0], PlayerY - 38);
  EXPECT_EQ(GuarderY[1], PlayerY + 38);
}

TEST_F(PlayerTest, FixTogglesOncePerPressAndPauseTakesEffectOnThePress) {
  Hold({9});
  UpdatePlayer();
  UpdatePlayer();
  UpdatePlayer();
  EXPECT_EQ(ScreenCounters[3], 1);
  Hold({});
  UpdatePlayer();
  Hold({9});
  UpdatePlayer();
  EXPECT_EQ(ScreenCounters[3], 0);
  SoundHoldFrames = 30;
  Hold({11});
  UpdatePlayer();
  EXPECT_EQ(GameMode, MODE_PAUSE);
  EXPECT_EQ(SoundHoldFrames, 0);
}

TEST_F(PlayerTest, ALossLeadsToTheBannerGameOverOrARespawnInPlace) {
  struct Case {
    Integer inPlace, lives;
    Integer speedX1, speedY1;
    int waitFrames;
    Integer mode, state;
  };
  const Case cases[] = {
      {0, 1, 2, 0, 100, MODE_STAGE_START, 3},
      {0, 0, 2, 0, 100, MODE_GAME_OVER, 3},
      {-1, 1, 2, 0, 50, MODE_STAGE, 1},
      {-1, 1, 0, -2, 50, MODE_STAGE, 2},
      {-1, 0, 2, 0, 50, MODE_GAME_OVER, 4},
  };
  for (const Case& c : cases) {
    GameMode = MODE_STAGE;
    PlayerState = 0;
    PlayerInvulnerable = 0;
    SceneVars[SCENE_LOST_FRAMES] = 0;
    SceneVars[SCENE_CLOCK_HOLD] = 0;
    TestSwitches[5] = c.inPlace;
    Lives = c.lives;
    LayerSpeedX[1] = c.speedX1;
    LayerSpeedY[1] = c.speedY1;
    PlayerHit();
    EXPECT_EQ(PlayerInvulnerable, TRUE_VALUE);
    EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], c.inPlace == 0 ? 1.0 : 0.0);  // only a restart holds the clock
    for (int f = 0; f < c.waitFrames; ++f) UpdatePlayer();
    EXPECT_EQ(GameMode, MODE_STAGE) << "still waiting after " << c.waitFrames;
    UpdatePlayer();
    EXPECT_EQ(GameMode, c.mode) << "in place " << c.inPlace << " lives " << c.lives;
    EXPECT_EQ(PlayerState, c.state);
    EXPECT_EQ(Lives, c.lives - 1);
    if (c.state == 2) {
      EXPECT_EQ(PlayerX, 224);
      EXPECT_EQ(PlayerY, 485);
    }
    if (c.state == 1 || c.state == 2) {
      EXPECT_EQ(SceneVars[SCENE_SAFE_FRAMES], 60 - 1);  // counting already
    }
  }
}

TEST_F(PlayerTest, EnteringShipsStopAtTheirMarks) {
  PlayerState = 1;
  PlayerX = -100;
  int frames = 0;
  while (PlayerState == 1 && frames < 100) UpdatePlayer(), ++frames;
  EXPECT_EQ(PlayerX, 100);
  EXPECT_EQ(frames, 25);
  PlayerState = 2;
  PlayerY = 485;
  frames = 0;
  while (PlayerState == 2 && frames < 100) UpdatePlayer(), ++frames;
  EXPECT_NE(PlayerState, 2) << "the ship never reached its mark";
  EXPECT_EQ(PlayerY, 320);
}

TEST_F(PlayerTest, EveryWeaponsShotKindCellDamageAndFirstVelocity) {
  struct Case {
    bool ship;
    Integer weapon;
    Integer kind, width, height, picture, damage, piercing, interval;
    double vx, vy;
  };
  const Case cases[] = {
      {true, 0, 1, 32, 16, 1, 5, 0, 4, 20, 0},      // vulcan
      {true, 1, 11, 12, 12, 7, 2, 0, 10, 15, 0},    // spread
      {true, 2, 3, 32, 32, 14, 2, -1, 3, 10, 0},    // fire (first step of the wave)
      {true, 3, 25, 16, 16, 25, 4, 0, 10, 15 * std::cos(-30 * 3.14159265358979 / 180),
       15 * std::sin(-30 * 3.14159265358979 / 180)},  // wide: the first of three
      {true, 4, 14, 32, 48, 15, 5, 0, 6, 16, 0},    // ring
      {true, 5, 15, 16, 16, 5, 5, 0, 6, 15, 0},     // bound
      {true, 6, 15, 16, 16, 5, 5, 0, 6, 15, 0},     // split: the same shot
      {true, 7, 4, 48, 8, 13, 4, -1, 8, 20, 0},     // laser
      {false, 1, 1, 10, 10, 2, 5, 0, 4, 15, 0},     // guarder vulcan (frame 4: forward)
      {false, 2, 2, 12, 12, 7, 2, 0, 15, 12, 0},
      {false, 3, 3, 32, 32, 14, 2, -1, 3, 10, 0},
      {false, 4, 1, 16, 16, 25, 4, 0, 15, 15 * std::cos(-60 * 3.14159265358979 / 180),
       15 * std::sin(-60 * 3.14159265358979 / 180)},  // wide: the first of five
      {false, 5, 5, 32, 32, 16, 5, 0, 6, 15, 0},
      {false, 6, 6, 16, 16, 5, 4, 0, 5, 12, 0},
      {false, 7, 7, 16, 16, 5, 4, 0, 6, 12, 0},
      {false, 8, 1, 16, 16, 17, 3, -1, 7, 15, 0},
  };
  for (const Case& c : cases) {
    for (PlayerShot& p : PlayerShots) p = PlayerShot{};
    SceneVars[SCENE_FIRE_WAVE] = 0;
    GuarderFrame[0] = GuarderFrame[1] = 4;
    GuarderLaunch[0] = c.ship ? 1 : 0;  // launched guarders do not fire their weapon
    ShipWeapon = c.ship ? c.weapon : 0;
    GuarderWeapon = c.ship ? 1 : c.weapon;
    FireInterval[0] = WeaponFireInterval[ShipWeapon + 10];
    FireInterval[1] = FireInterval[2] = WeaponFireInterval[GuarderWeapon];
    EXPECT_EQ(FireInterval[c.ship ? 0 : 1], c.interval);
    ScreenCounters[0] = c.ship ? 30 : 0;
    ScreenCounters[1] = c.ship ? 0 : 30;
    ScreenCounters[2] = 0;
    FireWeapons();
    const PlayerShot& p = PlayerShots[0];
    ASSERT_EQ(p.active, 1) << (c.ship ? "ship " : "guarder ") << c.weapon;
    EXPECT_EQ(p.kind, c.kind) << (c.ship ? "ship " : "guarder ") << c.weapon;
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.picture, c.picture);
    EXPECT_EQ(p.damage, c.damage);
    EXPECT_EQ(p.piercing, c.piercing);
    EXPECT_NEAR(p.vx, c.vx, 1e-9) << (c.ship ? "ship " : "guarder ") << c.weapon;
    EXPECT_NEAR(p.vy, c.vy, 1e-9);
    EXPECT_EQ(ScreenCounters[c.ship ? 0 : 1], 0);
  }
}

TEST_F(PlayerTest, HoldingShotFiresAtOnceThenEveryInterval) {
  // The ship's first weapon fires every fourth frame, as InitGame's table starts it.
  ASSERT_EQ(ShipWeapon, 0);
  GuarderLaunch[0] = 1;
  ScreenCounters[0] = 30;
  int fired = 0;
  for (int f = 0; f < 9; ++f) {
    Hold({10});
    const int before = ActiveShots();
    UpdatePlayer();
    fired += ActiveShots() > before;
  }
  EXPECT_EQ(fired, 3);  // frames 0, 4 and 8
}

TEST_F(PlayerTest, TheShipsFireWeavesOverEightShots) {
  const double expected[8] = {0, -2, -4, -2, 0, 2, 4, 2};
  SceneVars[SCENE_FIRE_WAVE] = 0;
  for (int i = 0; i < 9; ++i) {
    for (PlayerShot& p : PlayerShots) p = PlayerShot{};
    SpawnPlayerShot(12, 0);
    EXPECT_EQ(PlayerShots[0].vy, expected[i % 8]);
  }
}

TEST_F(PlayerTest, SpreadShotsBurstAndSplitShotsBreakIntoFragments) {
  // The ship's spread bursts after 12 frames even without a hit.
  SpawnPlayerShot(11, 0);
  for (int f = 0; f < 13; ++f) UpdatePlayerShots();
  EXPECT_EQ(PlayerShots[0].kind, 51);
  EXPECT_EQ(PlayerShots[0].width, 48);
  EXPECT_EQ(PlayerShots[0].damage, 3);
  EXPECT_EQ(PlayerShots[0].piercing, TRUE_VALUE);
  for (int f = 0; f < 16; ++f) UpdatePlayerShots();
  EXPECT_EQ(PlayerShots[0].active, 0);

  // The guarder split shot breaks into four diagonal fragments after ten frames.
  for (PlayerShot& p : PlayerShots) p = PlayerShot{};
  GuarderFrame[0] = 4;
  GuarderX[0] = 100;
  GuarderY[0] = 100;
  SpawnPlayerShot(7, 0);
  for (int f = 0; f < 10; ++f) UpdatePlayerShots();
  EXPECT_EQ(PlayerShots[0].active, 0);
  EXPECT_EQ(ActiveShots(), 4);
  double sumVx = 0, sumVy = 0;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(PlayerShots[i].kind, 1);
    EXPECT_NEAR(std::fabs(PlayerShots[i].vx), 15 * std::cos(3.14159265358979 / 4), 1e-9);
    sumVx += PlayerShots[i].vx;
    sumVy += PlayerShots[i].vy;
  }
  EXPECT_NEAR(sumVx, 0, 1e-9);
  EXPECT_NEAR(sumVy, 0, 1e-9);
}

TEST_F(PlayerTest, BoundShotTurnsBackAtATerrainPixel) {
  GuarderFrame[0] = 4;
  GuarderX[0] = 100;
  GuarderY[0] = 100;
  SpawnPlayerShot(6, 0);
  PlayerShot& p = PlayerShots[0];
  const double x0 = p.x;
  // A wall one pixel wide in the shot's path, 24 pixels ahead of its right edge.
  for (int y = 0; y < 480; ++y) SetPixelV(HATBG, nearest(x0) + 15 + 24, y, WHITE);
  UpdatePlayerShots();
  UpdatePlayerShots();  // its right edge reaches the wall
  EXPECT_LT(p.vx, 0);
  EXPECT_GE(p.counters[2], 1);
  const double atWall = p.x;
  UpdatePlayerShots();
  EXPECT_LT(p.x, atWall);  // on its way back
  EXPECT_EQ(p.active, 1);
}

TEST_F(PlayerTest, LaunchedGuardersReturnForcedOnTheFiftySixthFrame) {
  GuarderX[0] = GuarderX[1] = 212;
  GuarderY[0] = 162;
  GuarderY[1] = 238;
  GuarderFrame[0] = GuarderFrame[1] = 4;
  LaunchOrRecallGuarders();
  EXPECT_EQ(GuarderLaunch[0], 1);
  EXPECT_EQ(PlayerShots[49].kind, 60);
  EXPECT_EQ(PlayerShots[50].kind, 60);
  int frame = 0;
  while (GuarderLaunch[0] != 3 && frame < 200) {
    ++frame;
    UpdatePlayerShots();
  }
  EXPECT_EQ(frame, 56);
  EXPECT_EQ(GuarderLaunch[3], 110);
  EXPECT_EQ(GuarderLaunch[5], 1);
  // Overheated: a new launch is refused until the gauge has cooled to zero.
  while (GuarderLaunch[0] != 0 && frame < 400) {
    ++frame;
    UpdatePlayerShots();
  }
  ASSERT_EQ(GuarderLaunch[0], 0);
  LaunchOrRecallGuarders();
  EXPECT_EQ(GuarderLaunch[0], 0);
}

TEST_F(PlayerTest, AFlyingGuarderSwallowsBlockableShotsAndHurtsWhatItTouches) {
  GuarderFrame[0] = GuarderFrame[1] = 4;
  GuarderX[0] = GuarderX[1] = 300;
  GuarderY[0] = GuarderY[1] = 300;
  LaunchOrRecallGuarders();
  PlayerShots[50].active = 0;  // only the upper one in this test
  PlayerShot& g = PlayerShots[49];
  for (int i : {0, 1}) {
    EnemyShot& s = EnemyShots[i];
    s.active = 1;
    s.x = g.x + 15 + 8;  // where the guarder will be after one step of 15
    s.y = g.y + 6;
    s.hitLeft = s.hitTop = 1;
    s.hitRight = s.hitBottom = 8;
    s.blockable = i == 0 ? -1 : 0;
  }
  EnemySlot& e = Enemies[3];
  e.active = 1;
  e.kind = 100;
  e.hitPoints = 10;
  e.x = g.x + 15;
  e.y = g.y;
  e.width = e.height = 32;
  e.hitRight = e.hitBottom = 32;
  UpdatePlayerShots();
  EXPECT_EQ(EnemyShots[0].active, 0);
  EXPECT_EQ(EnemyShots[1].active, 1);
  EXPECT_EQ(e.hitPoints, 7);  // three a frame
  EXPECT_EQ(g.counters[5], 3);  // and it locks on
  EXPECT_EQ(g.counters[7], 1);
}

TEST_F(PlayerTest, ScoreGivesAShipEveryThreeThousandDoublesInStageSevenAndStops) {
  struct Case {
    Integer stage;
    Long score;
    Integer points;
    Long scoreAfter;
    Integer livesGained, pointsAfter;
  };
  const Case cases[] = {
      {1, 2990, 20, 3010, 1, 20},
      {1, 5990, 20, 6010, 1, 20},
      {1, 2000, 20, 2020, 0, 20},
      {7, 2990, 20, 3030, 1, 40},
      {1, 9999990, 500, 9999999, 0, 500},
  };
  for (const Case& c : cases) {
    Score = c.score;
    ExtendCount = c.score / 3000;
    Lives = 2;
    StageNumber = c.stage;
    Integer points = c.points;
    AddScore(points);
    EXPECT_EQ(Score, c.scoreAfter);
    EXPECT_EQ(Lives, 2 + c.livesGained) << "from " << c.score;
    EXPECT_EQ(points, c.pointsAfter);
  }
}

TEST_F(PlayerTest, TheStaffRollRunEndsInTheScene) {
  StageNumber = 13;
  StageSection = 0;
  StartStage();
  int frames = 0;
  while (GameMode == MODE_STAGE && frames < 2000) {
    UpdatePlayer();
    ++frames;
  }
  EXPECT_EQ(GameMode, MODE_SCENE);
  EXPECT_LT(LayerMapRow[1], -490);
  EXPECT_GT(PlayerX, 550);
}

// A ship shot that meets an enemy, one frame: the hit points it takes, whether the shot goes on,
// the score for a kill (none for a shot carrying the no-score flag), and the hit flash of an
// enemy that survives. An enemy that cannot be hurt takes nothing and stops every shot; a spread
// shot still bursts on it, and the burst goes on.
TEST_F(PlayerTest, ShipShotsAgainstEnemiesTable) {
  struct Case {
    const char* what;
    Integer shot;        // as fired (SpawnPlayerShot's kind)
    Integer hitPoints;   // the enemy's before the hit
    bool hurt;           // the enemy takes hit points
    bool noScore;        // the shot's no-score flag
    Integer hpAfter;
    bool enemyLeft;      // the enemy is still in its slot
    bool shotGoesOn;
    Integer kindAfter;   // the shot's kind after the hit (when it goes on)
    Integer score;
    Integer flash;       // the enemy's hit flash counter
  } const cases[] = {
      {"vulcan, survives", 10, 20, true, false, 15, true, false, 0, 0, 2},
      {"vulcan, kills", 10, 5, true, false, 0, false, false, 0, 100, 0},
      {"vulcan, kills, no score", 10, 5, true, true, 0, false, false, 0, 0, 0},
      {"laser pierces", 17, 20, true, false, 16, true, true, 4, 0, 2},
      {"laser stopped by armour", 17, 20, false, false, 20, true, false, 0, 0, 0},
      {"fire pierces", 12, 20, true, false, 18, true, true, 3, 0, 2},
      {"ring", 14, 20, true, false, 15, true, false, 0, 0, 2},
      {"spread bursts", 11, 20, true, false, 18, true, true, 51, 0, 2},
      {"vulcan stopped by armour", 10, 20, false, false, 20, true, false, 0, 0, 0},
      {"spread bursts on armour", 11, 20, false, false, 20, true, true, 51, 0, 0},
  };
  TerrainCheck = FALSE_VALUE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (PlayerShot& p : PlayerShots) p = PlayerShot();
    for (EnemySlot& e : Enemies) e = EnemySlot();
    Score = 0;
    EnemySlot& e = Enemies[3];
    e.active = 1;
    e.kind = 1;
    e.x = 300;
    e.y = 200;
    e.width = e.height = 32;
    e.hitRight = e.hitBottom = 31;
    e.hitPoints = c.hitPoints;
    e.scoreValue = 100;
    e.vulnerable = c.hurt ? -1 : 0;
    SpawnPlayerShot(c.shot, 0);
    PlayerShot& p = PlayerShots[0];
    ASSERT_EQ(p.active, 1);
    p.x = 305;
    p.y = 205;
    p.vx = p.vy = 0;
    p.counters[9] = c.noScore ? 1 : 0;
    UpdatePlayerShots();
    EXPECT_EQ(e.active != 0 && e.y < 480, c.enemyLeft);
    if (c.enemyLeft) {
      EXPECT_EQ(e.hitPoints, c.hpAfter);
    }
    EXPECT_EQ(p.active == 1, c.shotGoesOn);
    if (c.shotGoesOn) {
      EXPECT_EQ(p.kind, c.kindAfter);
    }
    EXPECT_EQ(Score, c.score);
    EXPECT_EQ(e.counters[15], c.flash);
  }
}

}  // namespace

// The bosses: walkers, the arm boss, the final boss, the multi-core boss, the hatch boss, and the
// stage-7 clock that passes its boss trigger twice.
#include <gtest/gtest.h>

#include "enemies/bosses.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage/timeline.h"
#include "support.h"
#include "shell/game_state.h"

namespace {

class BossTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadGeneratedSheets();
    ResetGameState();
    for (int i = 0; i <= 30; ++i) EnemyDrawOrder[i] = static_cast<Integer>(i);
    Settings[2] = Settings[3] = 1;
    Difficulty = DIFFICULTY_NORMAL;
    StageNumber = 5;
    GameMode = MODE_STAGE;
    PlayerX = 100;
    PlayerY = 200;
    PlayerInvulnerable = TRUE_VALUE;
  }
  // Runs every active enemy for one frame, as the stage frame does.
  static void Step() {
    for (Integer s = 0; s <= 30; ++s)
      if (Enemies[s].kind != 0 && Enemies[s].active != 0) UpdateEnemy(s, Enemies[s].kind);
    FrameCounter = static_cast<Integer>((FrameCounter + 1) % 256);
  }
  static int FindKind(Integer kind) {
    for (int s = 0; s <= 30; ++s)
      if (Enemies[s].active != 0 && Enemies[s].kind == kind) return s;
    return -1;
  }
};

TEST_F(BossTest, AWalkerLeapsNineTimesThenLeavesToTheLeft) {
  SpawnEnemy(5, 230, 0, 0, 0, 0);
  const int w = FindKind(230);
  ASSERT_GE(w, 0);
  int landings = 0;
  for (int f = 0; f < 2000 && Enemies[w].active != 0; ++f) {
    const Integer phase = Enemies[w].counters[0];
    Step();
    if (phase == 2 && Enemies[w].counters[0] == 1) ++landings;
  }
  EXPECT_EQ(Enemies[w].active, 0);
  EXPECT_EQ(landings, 9);
  EXPECT_LT(Enemies[w].x, -200);
}

TEST_F(BossTest, TheArmBossOpensByFewerStepsAsItWeakens) {
  StageNumber = 1;
  SpawnEnemy(0, 210, 0, 0, 0, 0);
  SpawnEnemy(0, 211, 0, 0, 0, 0);
  for (Integer a = 0; a <= 1; ++a)
    for (Integer b = 0; b <= 4; ++b) SpawnEnemy(0, 212, b, a, 0, 0);
  EnemySlot& core = Enemies[ScriptVars[SCRIPT_BOSS_CORE]];
  const struct { Integer hitPoints, steps; } cases[] = {{1000, 5}, {600, 3}, {200, 1}};
  for (auto c : cases) {
    core.hitPoints = c.hitPoints;
    core.counters[0] = 1;  // its own turn, where the swing length is chosen
    Step();
    EXPECT_EQ(core.counters[7], c.steps) << "hit points " << c.hitPoints;
  }
  // Opening: each segment turns c7 + 1 steps of 15 degrees before it counts as open.
  core.counters[7] = 5;
  core.counters[0] = 2;
  ScriptVars[SCRIPT_ARM_REACH] = 0;
  const int segment = FindKind(212);
  const double before = Enemies[segment].reals[1];
  int frames = 0;
  while (core.counters[0] == 2 && frames < 100) Step(), ++frames;
  EXPECT_EQ(core.counters[0], 3);
  EXPECT_EQ(std::abs(Enemies[segment].reals[1] - before), 6);
}

TEST_F(BossTest, TheFinalBossTurnsForTheCentreAtSixteenHundred) {
  StageNumber = 6;
  SpawnEnemy(0, 220, 0, 0, 0, 0);
  EnemySlot& boss = Enemies[FindKind(220)];
  boss.counters[0] = 11;
  boss.x = 100;
  boss.y = 300;
  boss.hitPoints = 1601;
  Step();
  EXPECT_EQ(boss.counters[0], 12);  // still roaming its target points
  boss.counters[0] = 11;
  boss.hitPoints = 1600;
  Step();
  EXPECT_EQ(boss.counters[0], 20);
  EXPECT_EQ(boss.counters[12], 99);
  int frames = 0;
  while (boss.counters[0] == 20 && frames < 200) Step(), ++frames;
  EXPECT_EQ(boss.x, 350);
  EXPECT_EQ(boss.y, 176);
  EXPECT_EQ(boss.counters[0], 13);
}

TEST_F(BossTest, TheLastOfTwoCoresStaysOpenAndFiresOnAShortInterval) {
  StageNumber = 2;
  SpawnEnemy(0, 160, 3, 3, 100, 5);  // row 5: a short interval
  SpawnEnemy(0, 160, 3, 6, 100, 8);
  ASSERT_EQ(ScriptVars[SCRIPT_CORES_ALIVE], 2);
  const int a = FindKind(160);
  EnemySlot& survivor = Enemies[a + 1];
  Enemies[a].counters[0] = survivor.counters[0] = 1;
  Enemies[a].deathStyle = DEATH_CORE;
  Enemies[a].vulnerable = -1;
  DamageEnemy(static_cast<Integer>(a), 9999, 0);
  EXPECT_EQ(Enemies[a].kind, 304);
  EXPECT_EQ(ScriptVars[SCRIPT_CORES_ALIVE], 1);
  Step();
  EXPECT_EQ(survivor.counters[1], 15);
  EXPECT_EQ(survivor.vulnerable, -1);
  // From now on its clock restarts at every shot: one laser each time it counts up to 15.
  std::vector<int> shotFrames;
  for (int f = 0; f < 64; ++f) {
    Step();
    if (survivor.counters[2] == 0) shotFrames.push_back(f);
  }
  ASSERT_GE(shotFrames.size(), 3u);
  for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 15);
  EXPECT_EQ(survivor.spriteColumn, 3);  // open
}

TEST_F(BossTest, TheHatchStaysShutLongerAsTheCoreWeakens) {
  StageNumber = 4;
  SpawnEnemy(0, 107, 5, 5, 50, 5);
  EnemySlot& hatch = Enemies[FindKind(107)];
  EnemySlot& core = Enemies[FindKind(40)];
  ASSERT_EQ(ScriptVars[SCRIPT_BOSS_CORE], FindKind(40));
  core.hitPoints = 1700;
  Step();
  EXPECT_EQ(hatch.counters[1], 110);
  EXPECT_EQ(hatch.counters[3], 90);
  // With the layer standing still the hatch opens after c1 frames and exposes the core.
  int frames = 0;
  while (hatch.counters[0] != 2 && frames < 300) Step(), ++frames;
  ASSERT_EQ(hatch.counters[0], 2) << "the hatch never opened in 300 frames";
  EXPECT_EQ(core.vulnerable, -1);
  EXPECT_GE(frames, 110);
}

TEST_F(BossTest, StageSevenBringsItsFirstBossOnlyOnTheFirstPassOfFiveThousand) {
  StageNumber = 7;
  StageTimer = 5000;
  LayerSpeedX[5] = 1;
  RunStageTimeline(7);
  EXPECT_GE(FindKind(201), 0);
  EXPECT_EQ(StageTimer, 5001);
  EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 1.0);
  for (EnemySlot& e : Enemies) e = EnemySlot{};
  StageTimer = 5000;  // set back by the backdrop script in its next phase
  LayerSpeedX[5] = 2;
  RunStageTimeline(7);
  EXPECT_EQ(FindKind(201), -1);
  EXPECT_EQ(StageTimer, 5000);
}

}  // namespace

// The bosses the stage maps place, in the real maps: every fight needs every one of its cores
// destroyed, and the stage-2 shield rests where it can snap home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "support.h"

namespace {

// The ship is invincible: it waits out the fight.
class MapBossTest : public InvincibleStageTest {
 protected:
  static std::vector<int> LiveCores() {
    std::vector<int> cores;
    for (int s = 0; s <= 30; ++s)
      if (Enemies[s].active != 0 && Enemies[s].deathStyle == DEATH_CORE && Enemies[s].kind < 300)
        cores.push_back(s);
    return cores;
  }

  // Starts the stage at the checkpoint and flies until the fight holds the clock with all its
  // cores on the field (or the frames run out).
  static void FlyToTheFight(Integer stage, Integer section, size_t cores, int frames) {
    StageNumber = stage;
    StageSection = section;
    StartStage();
    for (int f = 0; f < frames; ++f) {
      UpdateStageFrame();
      ASSERT_EQ(GameMode, MODE_STAGE) << "stage " << stage << " left play at frame " << f;
      if (SceneVars[SCENE_CLOCK_HOLD] == 1.0 && LayerSpeedX[1] == 0 && LiveCores().size() >= cores) {
        for (int k = 0; k < 30; ++k) UpdateStageFrame();  // let every part wake
        return;
      }
    }
    FAIL() << "stage " << stage << ": no fight with " << cores << " cores within " << frames
           << " frames (" << LiveCores().size() << " cores)";
  }

  static void Run(int frames) {
    for (int f = 0; f < frames; ++f) UpdateStageFrame();
  }

  static void Destroy(int slot) {
    Enemies[slot].vulnerable = -1;
    DamageEnemy(static_cast<Integer>(slot), 30000, 0);
  }

  // Destroys the cores one by one: until the last, the fight goes on (the clock stays held and
  // the others stay cores); the last one ends it and the clock runs again.
  static void EveryCoreIsNeeded(Integer stage) {
    std::vector<int> cores = LiveCores();
    ASSERT_GE(cores.size(), 2u) << "stage " << stage;
    EXPECT_EQ(ScriptVars[SCRIPT_CORES_ALIVE], static_cast<Integer>(cores.size())) << "stage " << stage;
    // Each core opens to the ship's fire at some time in the fight.
    std::vector<bool> opened(cores.size(), false);
    for (int f = 0; f < 1500; ++f) {
      UpdateStageFrame();
      for (size_t i = 0; i < cores.size(); ++i) opened[i] = opened[i] || Enemies[cores[i]].vulnerable == -1;
    }
    for (size_t i = 0; i < cores.size(); ++i)
      EXPECT_TRUE(opened[i]) << "stage " << stage << ": the core of kind " << Enemies[cores[i]].kind
                             << " in slot " << cores[i] << " never opens";
    while (cores.size() > 1) {
      Destroy(cores.front());
      EXPECT_EQ(Enemies[cores.front()].kind, 304) << "stage " << stage << ": a core that was not the last";
      Run(60);
      EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 1.0) << "stage " << stage << ": the fight ended with cores alive";
      cores = LiveCores();
      ASSERT_FALSE(cores.empty()) << "stage " << stage << ": the other cores went with it";
    }
    Destroy(cores.front());
    EXPECT_EQ(Enemies[cores.front()].kind, 300) << "stage " << stage << ": the last core";
    Run(120);
    EXPECT_EQ(SceneVars[SCENE_CLOCK_HOLD], 0.0) << "stage " << stage << ": the clock still held after the last core";
  }
};

TEST_F(MapBossTest, StageTwoNeedsTheShieldsCoreAndBothGuns) {
  FlyToTheFight(2, 4, 3, 800);
  EveryCoreIsNeeded(2);
}

TEST_F(MapBossTest, StageTwoShieldRestsAtTheRightEdgeAndSnapsHome) {
  FlyToTheFight(2, 4, 3, 800);
  int shield = -1;
  for (int s = 0; s <= 30; ++s)
    if (Enemies[s].active != 0 && Enemies[s].kind == 165) shield = s;
  ASSERT_GE(shield, 0);
  const Integer home = Enemies[shield].counters[19];
  EXPECT_GT(home, 400);  // the way home ends once past 416: from there it is a short snap
  double farthest = 0;
  bool dashed = false;
  for (int f = 0; f < 1200; ++f) {
    const double before = Enemies[shield].x;
    UpdateStageFrame();
    if (Enemies[shield].counters[0] >= 2) dashed = true;
    if (dashed && Enemies[shield].counters[0] == 1)
      farthest = std::max(farthest, std::abs(before - Enemies[shield].x));
  }
  EXPECT_TRUE(dashed);
  EXPECT_LE(farthest, 12.0);  // never the jump of a hundred pixels
}

TEST_F(MapBossTest, StageFourNeedsAllFourCores) {
  FlyToTheFight(4, 4, 4, 800);
  EveryCoreIsNeeded(4);
}

TEST_F(MapBossTest, StageFiveHasAGuardianAtItsStopThatHoldsTheClockInSectionFour) {
  FlyToTheFight(5, 4, 3, 800);
  EXPECT_EQ(StageSection, 4);
  EveryCoreIsNeeded(5);
}

TEST_F(MapBossTest, StageSevensFirstHaltNeedsAllFourCores) {
  FlyToTheFight(7, 0, 4, 2500);
  EveryCoreIsNeeded(7);
}

}  // namespace

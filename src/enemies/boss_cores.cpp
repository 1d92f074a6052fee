// The multi-core boss (cores that open, fire a laser and close, and stay open once alone), its
// missile launcher, and the extending boss that reaches out along the corridor.
#include "enemies/bosses.h"
#include "platform/platform.h"
#include "shell/counters.h"
#include "stage/stage.h"

void UpdateMultiCore(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  Integer& c2 = e.counters[2];
  Integer& c1 = e.counters[1];
  if (phase == 0) {
    e.vx = LayerSpeedX[1];  // carried sideways only
    e.x -= e.vx;
    if (LayerStopped()) {
      phase = 1;
      SceneVars[SCENE_CLOCK_HOLD] = 1.0;
      StageSection = 4;
      ScriptVars[SCRIPT_CORES_OPENED] = 200;
      if (StageNumber != 7) PlayMusic(8);
    }
    return;
  }
  if (phase != 1) return;
  ++c2;
  if (ScriptVars[SCRIPT_CORES_ALIVE] > 1) {
    // While others live, each core opens, fires and shuts again.
    if (c2 == c1 - 10) {
      e.spriteColumn = 1;
      e.vulnerable = -1;
      e.targetable = -1;
    }
    if (c2 == c1 - 5) e.spriteColumn = 2;
    if (c2 == c1 + 50) e.spriteColumn = 2;
    if (c2 == c1 + 55) e.spriteColumn = 1;
    if (c2 > c1 + 60) {
      e.spriteColumn = 0;
      e.vulnerable = 0;
      e.targetable = 0;
      c2 = 0;
    }
  }
  if (c2 == c1 - 2 || c2 == c1 + 2) e.spriteColumn = 4;
  if (c2 == c1 - 4 || c2 == c1 + 4) e.spriteColumn = 3;
  if (c2 == c1) {
    e.spriteColumn = 4;
    FireShots(slot, 12, {56}, 1);
    if (c1 == 15) {
      c2 = 0;
      e.spriteColumn = 3;
    }
  }
  // The last core stays open and fires every sixteen frames.
  if (ScriptVars[SCRIPT_CORES_ALIVE] == 1 && c1 >= 20) {
    c1 = 15;
    e.spriteColumn = 3;
    e.vulnerable = -1;
    e.targetable = -1;
    c2 = 0;
  }
}

void UpdateMissileLauncher(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  if (!LayerStopped()) return;
  Integer& c2 = e.counters[2];
  ++c2;
  const bool launch = (StageNumber == 2 && (c2 == 10 || c2 == 20 || c2 == 30 || c2 == 40)) ||
                      (StageNumber == 7 && (c2 == 20 || c2 == 40 || c2 == 60 || c2 == 80));
  if (launch) {
    PlaySoundEffect(13);
    SpawnEnemy(slot, 79, e.counters[4], 0, 0, 0);
    ++e.counters[4];
  }
  if (c2 > e.counters[1]) {
    c2 = 0;
    e.counters[4] = 0;
  }
}

void UpdateExtendingBoss(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  Integer& phase = e.counters[0];
  Integer& c2 = e.counters[2];
  switch (phase) {
    case 0:
      if (SceneVars[SCENE_CLOCK_HOLD] == 1.0) {
        phase = 1;
        e.vulnerable = -1;
      }
      break;
    case 1:
      if (++c2 > e.counters[1]) {
        c2 = 0;
        phase = 2;
      }
      break;
    case 2:  // it reaches out to the left while its right end stays put
      e.x -= 4;
      e.width = static_cast<Integer>(e.width + 4);
      e.hitRight = static_cast<Integer>(e.hitRight + 4);
      if (e.x < 352) phase = 3;
      break;
    case 3:
      if (c2 % 2 == 0) FireShots(slot, 11, {6}, 1);
      if (++c2 > e.counters[3]) {
        c2 = 0;
        phase = 4;
      }
      break;
    case 4:
      e.x += 4;
      e.width = static_cast<Integer>(e.width - 4);
      e.hitRight = static_cast<Integer>(e.hitRight - 4);
      if (e.x > 416) phase = 1;
      break;
    default: break;
  }
  if (phase > 0 && StageNumber == 2 && e.counters[9] == 0) {
    // Leapers break the water, from the right and the left in turn.
    if (++e.counters[7] > 90) {
      e.counters[7] = 0;
      SpawnEnemy(1, static_cast<Integer>(102 + e.counters[8]), 0, 0, 0, 0);
      e.counters[8] = static_cast<Integer>(1 - e.counters[8]);
    }
  }
  if (phase > 0 && StageNumber == 7) {
    if (++e.counters[7] > 120) {
      e.counters[7] = 0;
      SpawnEnemy(1, 130, 0, 0, static_cast<Integer>(2 - e.counters[9]), 0);
    }
  }
}

// The flying boss with arms: a core that weaves across the top and drops bombs, two arms down
// which guns slide and fire, and the body between them.
#include "enemies/bosses.h"
#include "shell/counters.h"

void UpdateFlyingCore(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.y += e.vy;
    if (e.y > 32) {
      e.vulnerable = -1;
      e.vx = -1;
      e.vy = -1;
      e.counters[7] = e.counters[5];
      phase = 1;
    }
    return;
  }
  if (phase != 1) return;
  e.x += e.counters[4] * e.vx;
  e.y += e.counters[7] * e.vy;
  if (e.vy > 0 && e.y >= 64) {
    e.vy = -1;
    e.counters[7] = e.counters[5];
  } else if (e.vy < 0 && e.y <= 0) {
    e.vy = 1;
    e.counters[7] = e.counters[6];
  }
  if ((e.vx < 0 && e.x < 128) || (e.vx > 0 && e.x > 256)) e.vx = -e.vx;
  if (++e.counters[2] > e.counters[1]) {
    e.counters[2] = 0;
    SpawnEnemy(slot, 72, 0, 0, 0, 0);
  }
}

void UpdateBossBomb(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.y += e.counters[5] * e.vy;
  if (ApplyLeaveRule(e)) return;
  if (EveryThirdFrame()) CycleColumn(e, 3);
}

void UpdateBossArm(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = BossCore();
  e.y = core.y - 32;
  BlinkWith(e, core);
  if (core.counters[0] != 1) return;
  ++e.counters[2];
  // Only the left arm sends guns down, alternately down each arm; the right one just counts.
  if (e.counters[5] == 0 && e.counters[2] > e.counters[1]) {
    e.counters[2] = 0;
    SpawnEnemy(slot, static_cast<Integer>(73 + e.counters[4]), 0, 0, 0, 0);
    e.counters[4] = static_cast<Integer>(1 - e.counters[4]);
  }
}

void UpdateArmGun(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.y += e.vy;
  RunShotClock(slot, 11, {e.counters[5]}, 1);
  if (e.y > 480) {
    e.active = 0;
    return;
  }
  if (EveryThirdFrame()) ToggleColumn(e);
}

void UpdateFlyingBody(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = BossCore();
  e.y = core.y - 16;
  BlinkWith(e, core);
}

// The dying states: a boss or boss part going down (300..302) and a large enemy or a core
// breaking up and falling (303, 304), until the slot is freed or the final boss lies wrecked.
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {

constexpr Integer BOSS_END_FRAMES = 100;  // then the stage clock runs again
constexpr Integer BREAK_UP_FRAMES = 50;
constexpr Integer FINAL_BOSS = 220;

// What is left of the final boss: a small burnt-out hull that stays on the field.
struct Wreck {
  Integer kind, picture, column, width, height;
  double dx, dy;
};
//                      kind picture column  w   h   moved by
constexpr Wreck FINAL_BOSS_WRECK = {350, 56,     2,      32, 32, 50, 45};

// 300 and 301 burst with explosions all over the body; 302, a part cleared with its boss,
// waits silently. Whichever comes to the end first hands the clock back to the timeline.
void UpdateGoingDown(Integer slot, EnemySlot& e, Integer& kind) {
  e.counters[0] = static_cast<Integer>(e.counters[0] + 1);
  e.counters[1] = static_cast<Integer>(e.counters[1] + 1);
  if ((kind == 300 || kind == 301) && e.counters[1] > 1) {
    e.counters[1] = 0;
    PlaySoundEffect(e.counters[7]);
    SpawnBlast(slot, 10, 0, 0);
  }
  if (e.counters[0] <= BOSS_END_FRAMES) return;
  SceneVars[SCENE_CLOCK_HOLD] = 0;
  if (e.counters[5] == FINAL_BOSS) {
    const Wreck& w = FINAL_BOSS_WRECK;
    kind = w.kind;
    e.picture = w.picture;
    e.spriteColumn = w.column;
    e.width = w.width;
    e.height = w.height;
    e.x += w.dx;
    e.y += w.dy;
  } else {
    e.active = 0;
  }
}

// 303 (a large enemy) falls and flickers while it bursts; 304 (one core of several) bursts
// where it is. Both come to rest on the ground.
void UpdateBreakingUp(Integer slot, EnemySlot& e, Integer kind) {
  Integer& frame = e.counters[0];
  frame = static_cast<Integer>(frame + 1);
  if (frame % 3 == 0) {
    PlaySoundEffect(2);
    SpawnBlast(slot, 4, 0, 0);
  }
  if (kind == 303) {
    e.x += e.vx;
    e.y += e.vy;
    if (frame % 2 == 0 && e.counters[6] == 0) e.vy += 1;
    e.picture = frame % 2 == 0 ? 0 : e.counters[9];
    // Over the sea of stage 2 the wreck goes down with a splash.
    if (StageNumber == 2 && e.y > 470) {
      e.active = 0;
      PlaySoundEffect(24);
      SpawnBlast(slot, 36, 0, 0);
    }
  }
  if (frame > BREAK_UP_FRAMES || e.y > 480) e.active = 0;
  if (TerrainAt(e.x + e.width / 2, e.y + e.height / 2) == 1) e.vy = 0;
}

}  // namespace

void UpdateDyingEnemy(Integer slot, Integer& kind) {
  EnemySlot& e = EnemyAt(slot);
  if (kind >= 300 && kind <= 302) UpdateGoingDown(slot, e, kind);
  else if (kind == 303 || kind == 304) UpdateBreakingUp(slot, e, kind);
}

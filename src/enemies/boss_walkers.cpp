// The walker bosses: two walkers that crouch and leap across the field nine times each, each
// with a gun that fires at the top of every leap and two legs, all falling apart with it.
#include <algorithm>

#include "enemies/bosses.h"
#include "platform/platform.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {

// Landing spot of each leap (by leap number) for walker 0 and walker 1.
constexpr double LEAP_TARGETS[2][9] = {
    {416, 96, 192, 320, 96, 384, 96, 416, 96},
    {64, 288, 128, 384, 224, 96, 320, 128, 256},
};

EnemySlot& HostOf(const EnemySlot& part) { return EnemyAt(ScriptVars[SCRIPT_WALKER_FIRST + std::clamp<int>(part.counters[9], 0, 1)]); }

// A gun or leg whose walker is going down falls with it as burning debris.
void FallAsDebris(EnemySlot& e, double vx, double vy) {
  e.intangible = -1;
  e.counters[7] = 0;
  e.counters[5] = e.kind;
  e.counters[8] = 0;
  e.counters[9] = e.picture;
  e.kind = 303;
  e.solid = 0;
  e.counters[0] = 0;
  e.vx = vx;
  e.vy = vy;
  e.counters[6] = 0;
  e.targetable = 0;
}

}  // namespace

void UpdateBossWalker(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 1 || phase == 3) {
    e.vx = LayerSpeedX[1];
    e.x -= e.vx;
  }
  if (phase == 1) {
    Integer& crouch = e.counters[8];
    if (crouch < 20) {
      ++crouch;
      e.y += 1;
    } else {
      e.y -= crouch;
      crouch = 0;
      phase = 2;
      e.counters[4] = 0;
      const double frames = e.counters[3];
      const int leap = e.counters[6];
      if (leap >= e.counters[7]) {
        e.vx = (-200 - (e.x + 24)) / frames;  // all leaps done: off to the left
      } else {
        const int side = e.counters[9] == 1 ? 1 : 0;
        e.vx = (LEAP_TARGETS[side][std::clamp(leap, 0, 8)] - (e.x + 16)) / frames;
      }
      e.vy = -16;
      e.reals[1] = -(e.vy / frames) * 2;
      ++e.counters[6];
    }
  } else if (phase == 2) {
    e.x += e.vx;
    e.y += e.vy;
    if (e.vy < 16) e.vy += e.reals[1];
    if (e.vy > 0 && e.counters[4] == 0) e.counters[4] = 1;  // the top of the leap
    if (e.vy > 0 && e.y >= 224) {
      e.y = 224;
      if (e.counters[6] > e.counters[7]) {
        e.active = 0;
        return;
      }
      phase = 1;
      PlaySoundEffect(23);
    }
  }
  if (e.x < -200) e.active = 0;
}

void UpdateWalkerGun(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& host = HostOf(e);
  if (host.active == 0) {
    e.active = 0;
    return;
  }
  if (host.kind != 230) {
    FallAsDebris(e, 0, 1);
    return;
  }
  e.x = host.x + 16 - 52;
  e.y = host.y - 16;
  BlinkWith(e, host);
  if (host.counters[4] == 1 && host.counters[6] <= host.counters[7]) {
    e.counters[2] = 0;
    if (HardOrExpert()) FireShots(slot, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 9);
    else FireShots(slot, 11, {4, 5, 6, 7, 8}, 9);
    host.counters[4] = 2;
  }
}

void UpdateWalkerLeg(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& host = HostOf(e);
  if (host.active == 0) {
    e.active = 0;
    return;
  }
  const bool left = e.counters[5] == 0;
  if (host.kind != 230) {
    FallAsDebris(e, left ? -1 : 1, -2);
    return;
  }
  e.x = host.x + 16 + (left ? -100 : 52);
  e.y = host.y - host.counters[8];
  BlinkWith(e, host);
}

// Turrets and guns: the installations on the ground and on ceilings (turrets, hatches, mortars,
// hidden turrets, cannons, flame guns), the sliding guns and the laser pods.
#include <cmath>

#include "enemies/behaviours.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {


}  // namespace

Integer TurretColumn(double angle) {
  // The barrel has five positions; up and down look the same from the side, so only the size
  // of the angle counts.
  const double size = std::abs(angle);
  if (size < 30) return 4;
  if (size < 60) return 3;
  if (size < 120) return 2;
  if (size < 150) return 1;
  return 0;
}

// Turns its barrel to the ship and fires while the ship is on its open side: below a hanging
// turret (100), above a standing one (101).
void UpdateTurret(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
  const bool clear = kind == 100 ? PlayerY > e.y : PlayerY < e.y + e.height;
  e.counters[3] = clear ? 0 : 1;
  if (e.counters[2] > e.counters[1] && e.counters[3] == 0) {
    e.counters[2] = 0;
    FireShots(slot, 11, {6}, 0);
  }
  e.spriteColumn = TurretColumn(AngleTo(e.x + 16, e.y + 16, PlayerX + 24, PlayerY + 16));
  ApplyMarginRule(e);
}

// Lets out a runner every c1 frames.
void UpdateHatch(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  if (e.counters[3] == 0) {
    e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
    if (e.counters[2] > e.counters[1]) {
      e.counters[2] = 0;
      SpawnEnemy(slot, 90, 0, 0, 0, 0);
    }
  }
  ApplyMarginRuleInclusive(e);
}

// Waits c1 frames, then lobs six bombs towards the ship's side.
void UpdateMortar(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  CarryWithLayer(e);
  if (phase == 0) {
    e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
    if (e.counters[2] > e.counters[1]) {
      e.counters[2] = 0;
      phase = 1;
      e.counters[4] = PlayerX + 24 < e.x + 24 ? 0 : 1;  // the bombs' side
    }
  } else if (phase == 1) {
    if (e.counters[2] % 2 == 0) FireShots(slot, 11, {13}, 1);
    e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
    if (e.counters[2] > 10) {
      e.counters[2] = 0;
      phase = 0;
      e.spriteRow = 0;
    }
  }
  if (EveryOtherFrame()) ToggleColumn(e);
  ApplyMarginRuleInclusive(e);
}

// Lies closed in the ground until the ship passes on its side, opens over six steps (only then
// can it be hit) and sweeps its shots through the twelve directions.
void UpdateHiddenTurret(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  CarryWithLayer(e);
  if (phase == 0) {
    const bool near = std::abs(e.x + 16 - (PlayerX + 24)) < 150;
    const bool onItsSide = kind == 121 ? PlayerX + 24 <= e.x : PlayerX + 24 > e.x + 32;
    if (near && onItsSide) {
      phase = 1;
      e.picture = 42;
      PlaySoundEffect(22);
    }
  } else if (phase == 1) {
    e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
    if (e.counters[2] > 2) {
      e.counters[2] = 0;
      if (e.spriteColumn - 1 < 0) {
        e.spriteColumn = 0;
        phase = 2;
        e.counters[2] = e.counters[1];
        e.targetable = -1;
        e.intangible = 0;
        e.noContact = 0;
        // The open hatch leaves its mark on the layer behind.
        if (const Surface* open = SheetSurface(SHEET_EN, 42))
          BitBlt(MASTER[0], nearest(e.x + 32 + (LayerOffsetX[1] % 32) + 2), nearest(e.y + 32), 32,
                 32, *open, 224, 0, SRCCOPY);
      } else {
        e.spriteColumn = static_cast<Integer>(e.spriteColumn - 1);
      }
    }
  } else if (phase == 2) {
    if (ShotClockDue(e)) {
      FireShots(slot, 11, {e.counters[3]}, 1);
      e.counters[3] = static_cast<Integer>(e.counters[3] + e.counters[4]);
      if (e.counters[3] > 12) e.counters[3] = 1;
      if (e.counters[3] < 1) e.counters[3] = 12;
    }
    if (EveryThirdFrame()) ToggleColumn(e);
  }
  if (!(e.x > -e.width && e.y > -e.height && e.y < 480 && e.x < 480)) e.active = 0;
}

// Slides in from a side unfolding, stops at the far side and fires straight back with a recoil
// until its time (c7) is up, then slides off the way it came.
void UpdateSlidingGun(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  const double recoil = kind == 126 ? -3 : 3;
  if (phase == 0) {
    e.x += e.vx;
    Integer& t = e.counters[8];
    t = static_cast<Integer>(t + 1);
    switch (t) {
      case 15: e.spriteColumn = 1; break;
      case 20: e.spriteColumn = 2; break;
      case 30: e.spriteColumn = 3; break;
      case 31: e.spriteColumn = 4; break;
      case 32: e.spriteColumn = 5; break;
      case 33: e.spriteColumn = 6; break;
      case 34:
        e.spriteColumn = 7;
        e.intangible = 0;
        e.noContact = 0;
        e.targetable = -1;
        break;
      default: break;
    }
    if ((kind == 126 && e.x > 416) || (kind == 127 && e.x < 40)) {
      e.x = kind == 126 ? 416 : 40;
      phase = 1;
      e.vx = -e.vx;
    }
  } else if (phase == 1) {
    Integer& t = e.counters[2];
    t = static_cast<Integer>(t + 1);
    if (t == e.counters[1] - 1) {
      e.x += recoil;
      FireShots(slot, 11, {e.counters[3]}, 1);
    }
    if (t > e.counters[1]) {
      t = 0;
      e.x -= recoil;
    }
    e.counters[7] = static_cast<Integer>(e.counters[7] - 1);
    if (e.counters[7] <= 0) {
      phase = 2;
      e.counters[10] = RandomInt(4, 6);
      e.counters[11] = 0;
      if (HardOrExpert()) FireShots(slot, 11, {6}, 0);
    }
  } else if (phase == 2) {
    e.x += e.vx;
    ApplyLeaveRule(e);
  }
}

// Rides with the ground, moving up and down between floor and ceiling, and fires a laser every
// c1 frames, blinking before it does.
void UpdateLaserPod(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.x -= LayerSpeedX[1];
  Integer& t = e.counters[2];
  const Integer c1 = e.counters[1];
  if (t < c1 - 20) {
    e.y += e.counters[6] * e.vy;
    if ((e.vy < 0 && TerrainAt(e.x + 32, e.y - 5)) || (e.vy > 0 && TerrainAt(e.x + 32, e.y + 69)))
      e.vy = -e.vy;
  }
  t = static_cast<Integer>(t + 1);
  if (t >= c1 - 20 && t < c1 - 5) ToggleColumn(e);
  if (t == c1 - 5) {
    e.spriteColumn = 0;
    FireShots(slot, 12, {56}, 1);
  }
  if (t > c1) t = 0;
  if (e.x <= -64) e.active = 0;
}

// Fires one shot per volley, turning its aim across three directions: up-left, up, up-right
// when standing (row 0), the three downward ones when hanging (row 1).
void UpdateGroundCannon(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  if (ShotClockDue(e)) {
    static constexpr Integer STANDING[3] = {11, 12, 1};
    static constexpr Integer HANGING[3] = {5, 6, 7};
    const Integer step = e.counters[3];
    if (step >= 0 && step <= 2) FireShots(slot, 11, {e.spriteRow == 0 ? STANDING[step] : HANGING[step]}, 0);
    e.counters[3] = static_cast<Integer>(step + 1);
    if (e.counters[3] > 2) e.counters[3] = 0;
  }
  if (EveryThirdFrame()) CycleColumn(e, 2);
  ApplyMarginRule(e);
}

// Spits a burst of short flames in its direction (c5) every c3 frames.
void UpdateFlameGun(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  Integer& t = e.counters[2];
  if (t > 0 && t < 30 && t % 3 == 0) FireShots(slot, 7, {40}, e.counters[5]);
  t = static_cast<Integer>(t + 1);
  if (t > e.counters[3]) t = 0;
  if (t >= 40 && t <= e.counters[3] && t % 2 == 0) ToggleColumn(e);
  if (!(e.x > -32 && e.y < 480 && e.x < 512 && e.y > -32)) e.active = 0;
}

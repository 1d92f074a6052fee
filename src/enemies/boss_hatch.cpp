// Hatch bosses: a hatch or a shield in front of a core that opens to expose it, the gun towers
// and turrets that fire while the core is active, and the objects the final boss throws.
#include <cmath>

#include "enemies/bosses.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {


// The hatch stays shut longer and opens for less time as the core weakens.
void TightenHatchTiming(EnemySlot& e, const EnemySlot& core) {
  struct Step {
    Integer from, belowHitPoints, closed, open;
  };
  static constexpr Step STEPS[] = {{100, 1800, 110, 90}, {110, 1200, 120, 80}, {120, 600, 130, 70}};
  for (const Step& s : STEPS) {
    if (e.counters[1] == s.from && core.hitPoints < s.belowHitPoints) {
      e.counters[1] = s.closed;
      e.counters[3] = s.open;
    }
  }
}

// The gun tower fires faster as the core weakens.
void QuickenTower(EnemySlot& e, const EnemySlot& core) {
  struct Step {
    Integer from, belowHitPoints, to;
  };
  static constexpr Step STEPS[] = {{90, 1800, 75}, {75, 1200, 60}, {60, 600, 40}};
  for (const Step& s : STEPS)
    if (e.counters[1] == s.from && core.hitPoints < s.belowHitPoints) e.counters[1] = s.to;
}

void RestAt(EnemySlot& e) {
  e.counters[19] = static_cast<Integer>(nearest(e.x));
  e.counters[18] = static_cast<Integer>(nearest(e.y));
}

}  // namespace

// The core behind a hatch or shield: the one it made, else the boss core the script names.
EnemySlot& CoreBehind(const EnemySlot& e) {
  const Integer c = e.counters[8];
  return c >= 0 && c <= LAST_ENEMY_SLOT ? Enemies[c] : BossCore();
}

void UpdateCoreHatch(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = CoreBehind(e);
  Integer& phase = e.counters[0];
  Integer& c2 = e.counters[2];
  switch (phase) {
    case 0:
      CarryWithLayer(e);
      if (e.vx == 0) {
        RestAt(e);
        phase = 1;
      }
      break;
    case 1:
      if (++c2 > e.counters[1]) {
        c2 = 0;
        phase = 2;
        core.vulnerable = -1;
      }
      break;
    case 2:  // opening: up 80 pixels
      e.y -= 4;
      if (++c2 >= 20) {
        c2 = 0;
        phase = 3;
        core.counters[0] = 2;  // the core fires
      }
      break;
    case 3:
      if (++c2 > e.counters[3]) {
        c2 = 0;
        phase = 4;
      }
      break;
    case 4:  // closing
      e.y += 4;
      if (++c2 >= 20) {
        c2 = 0;
        phase = 1;
        e.y = e.counters[18];
        core.vulnerable = 0;
      }
      break;
    default: break;
  }
  TightenHatchTiming(e, core);
}

void UpdateLaserCore(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  if (e.counters[0] != 2) return;
  Integer& c2 = e.counters[2];
  const Integer c1 = e.counters[1];
  ++c2;
  if (c2 >= c1 - 20 && c2 < c1 - 5) e.spriteColumn = static_cast<Integer>(e.spriteColumn == 1 ? 2 : 1);
  if (c2 == c1 - 5) {
    e.spriteColumn = 1;
    FireShots(slot, 12, {58}, 1);  // the long laser, once per opening
  }
  if (c2 > c1) {
    c2 = 0;
    e.counters[0] = 3;
  }
}

void UpdateShieldHatch(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = CoreBehind(e);
  Integer& phase = e.counters[0];
  Integer& c2 = e.counters[2];
  switch (phase) {
    case 0:
      CarryWithLayer(e);
      if (e.vx == 0) {
        RestAt(e);
        phase = 1;
        SceneVars[SCENE_CLOCK_HOLD] = 1.0;
        StageTimer = 6411;
        StageSection = 4;
        PlayMusic(9);
      }
      break;
    case 1:
      ++c2;
      if (c2 > e.counters[1] - 16 && c2 <= e.counters[1]) e.y += c2 % 2 == 0 ? 2 : -2;  // it shakes
      if (c2 > e.counters[1]) {
        c2 = 0;
        phase = 2;
        core.vulnerable = -1;
        // It dashes for the left edge at the ship's height.
        const double a = nearest(AngleTo(e.x + 16, e.y + 16, 0, PlayerY + 24)) * PI / 180;
        e.vx = 12 * std::cos(a);
        e.vy = 12 * std::sin(a);
      }
      break;
    case 2:
      e.x += e.vx;
      e.y += e.vy;
      if (e.x < 32) {
        phase = 3;
        e.counters[4] = 0;
        e.counters[3] = 6;
        e.spriteColumn = 1;
      }
      break;
    case 3:
      // Three bursts of two shots, a shot every second frame.
      if (++c2 > 1) {
        c2 = 0;
        if (e.counters[3] % 2 == 0) FireShots(slot, 11, {6}, 1);
        if (++e.counters[3] > 8) {
          ++e.counters[4];
          e.counters[3] = 5;
        }
        if (e.counters[4] > 2) {
          c2 = 0;
          phase = 4;
          e.counters[3] = 1;
          e.spriteColumn = 0;
          const double a = AngleTo(e.x, e.y, e.counters[19], e.counters[18]) * PI / 180;
          e.vx = 12 * std::cos(a);
          e.vy = 12 * std::sin(a);
        }
      }
      break;
    case 4:
      e.x += e.vx;
      e.y += e.vy;
      if (e.x > 416) {
        phase = 1;
        e.x = e.counters[19];
        e.y = e.counters[18];
        core.vulnerable = 0;
      }
      break;
    default: break;
  }
}

void UpdateQuietCore(Integer slot) { CarryWithLayer(Enemies[slot]); }

void UpdateGunTower(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = BossCore();
  CarryWithLayer(e);
  QuickenTower(e, core);
  if (!LayerStopped()) return;
  Integer& c2 = e.counters[2];
  const Integer c1 = e.counters[1];
  ++c2;
  if (core.counters[0] == 0) core.counters[0] = 1;
  if (c2 == c1 - 21) SpawnBlast(slot, 13, 1, 0);  // the charge glow
  if (c2 > c1 - 20 && c2 <= c1) ToggleColumn(e);
  if (c2 > c1) {
    c2 = 0;
    e.counters[5] = static_cast<Integer>(1 - e.counters[5]);
    e.spriteColumn = 0;
    FireShots(slot, 18, {17}, 0);  // a large shot that bursts into a ring where the ship was
  }
}

void UpdateBossTurret(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  BlinkWith(e, BossCore());
  if (EnemyAt(ScriptVars[SCRIPT_BOSS_BODY]).counters[0] < 1) return;
  Integer& c2 = e.counters[2];
  const Integer c1 = e.counters[1];
  ++c2;
  if (c2 > c1 - 20 && c2 < c1 - 1) ToggleColumn(e);
  if (c2 > c1) {
    c2 = 0;
    e.spriteColumn = 0;
    FireShots(slot, 7, {15}, 1);  // a homing missile trailing smoke
  }
}

void UpdateSolidTower(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  BlinkWith(e, BossCore());
  if (EnemyAt(ScriptVars[SCRIPT_BOSS_BODY]).counters[0] < 1) return;
  Integer& c2 = e.counters[2];
  const Integer c1 = e.counters[1];
  ++c2;
  if (c2 == 49) SpawnBlast(slot, 13, 0, 0);
  if (c2 > 50 && c2 < c1 - 31) ToggleColumn(e);
  if (c2 == c1 - 30) e.spriteColumn = 0;
  if (c2 == c1 - 30 || c2 == c1 - 15 || c2 == c1) FireShots(slot, 18, {5, 6, 7}, 5);
  if (c2 > c1) c2 = 0;
}

void UpdateThrownObject(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.x += e.vx;
  e.y += e.vy;
  if (e.counters[0] == 0) PlaySoundEffect(13);
  ++e.counters[0];
  // It grows nearer as it flies, and only the last stretch can hurt.
  switch (e.counters[0]) {
    case 10:
      e.spriteColumn = 2;
      e.drawPriority = 5;
      SortEnemyDrawOrder();
      break;
    case 20:
      e.spriteColumn = 3;
      e.drawPriority = 10;
      SortEnemyDrawOrder();
      break;
    case 30:
      e.drawPriority = 50;
      e.spriteColumn = 4;
      e.noContact = 0;
      e.intangible = 0;
      SortEnemyDrawOrder();
      break;
    default: break;
  }
  if (e.counters[0] > 40) {
    e.active = 0;
    e.y = 612;
    return;
  }
  ApplyLeaveRule(e);
}

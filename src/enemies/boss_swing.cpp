// The boss with swinging arms: a core that sweeps up and down firing a weaving stream, a body,
// and ten arm segments that open like a fan, fire their lasers together and close again; every
// third opening the core charges across the field first.
#include <cmath>

#include "enemies/bosses.h"
#include "player/player.h"
#include "platform/platform.h"
#include "shell/counters.h"

void UpdateSwingCore(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.y += 3 * e.vy;
    if (e.y > 240) {
      e.y = 240;
      phase = 1;
      e.vulnerable = -1;
    }
    return;
  }
  if (phase == 1) {
    Integer& c3 = e.counters[3];
    ++c3;
    if (c3 > 40) {
      e.spriteColumn = 0;
      phase = 2;
      c3 = 0;
      ScriptVars[SCRIPT_ARM_REACH] = 0;
      PlaySoundEffect(22);  // the arms begin to open
    } else if (c3 < 40) {
      e.y += e.counters[6] * e.vy;
      if (EveryThirdFrame()) ToggleColumn(e);
      if ((e.vy < 0 && e.y < 96) || (e.vy > 0 && e.y > 352)) e.vy = -e.vy;
    }
    // Wounded, the arms open by fewer steps.
    if (e.counters[7] == 5 && e.hitPoints <= 600) e.counters[7] = 3;
    if (e.counters[7] != 1 && e.hitPoints <= 200) e.counters[7] = 1;
    if (phase == 1 && ShotClockDue(e)) {
      // A stream weaving around the ship: 6, 7, 8, 7, 6, 5, 4, 5, 6 …
      FireShots(slot, 11, {e.counters[5]}, 9);
      e.counters[5] = static_cast<Integer>(e.counters[5] + e.counters[4]);
      if ((e.counters[5] > 7 && e.counters[4] > 0) || (e.counters[5] < 5 && e.counters[4] < 0))
        e.counters[4] = static_cast<Integer>(-e.counters[4]);
    }
    return;
  }
  if (phase == 5) {  // the charge, arms open
    e.x += 14 * e.vx;
    if (e.vx < 0 && e.x <= 90) {
      e.vx = 1;
    } else if (e.vx > 0 && e.x >= 320) {
      e.x = 320;
      e.vx = 0;
      phase = 4;
    }
  }
}

void UpdateSwingBody(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = BossCore();
  e.x = core.x + 32;
  e.y = core.y - 48;
  BlinkWith(e, core);
}

void UpdateArmSegment(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = BossCore();
  // r1 steps are about 15 degrees; at rest (-6) both arms point to the left of the core.
  const double t = e.reals[1] * 30 * 3.14 / 360;
  const double reach = e.counters[6];
  e.x = core.x + reach * std::sin(t);
  e.y = core.y + (e.counters[8] == 0 ? -40 : 40) + reach * std::cos(t);
  BlinkWith(e, core);

  Integer& c2 = e.counters[2];
  Integer& c3 = e.counters[3];
  Integer& c4 = e.counters[4];
  switch (core.counters[0]) {
    case 1:  // re-armed for the next opening
      if (c3 == 1 || c4 != 0) c3 = c4 = 0;
      break;
    case 2:  // opening
      if (c3 == 0) {
        e.reals[1] += e.reals[2];
        if (++c4 > core.counters[7]) {
          c4 = 0;
          ++ScriptVars[SCRIPT_ARM_REACH];
          c3 = 1;
          c2 = 0;
        }
      }
      if (ScriptVars[SCRIPT_ARM_REACH] >= 10) core.counters[0] = 3;
      break;
    case 3:  // all open: every segment fires its laser at once
      ++c2;
      if (c3 == 1) c3 = 0;
      if (c2 == e.counters[1]) FireShots(slot, 12, {56}, 0);
      if (c2 > e.counters[1] + 20) {
        c2 = 0;
        ++ScriptVars[SCRIPT_VOLLEY];
        if (ScriptVars[SCRIPT_VOLLEY] >= 3) {
          core.counters[0] = 5;  // every third opening ends with a charge
          core.vx = -1;
          ScriptVars[SCRIPT_VOLLEY] = 0;
        } else {
          core.counters[0] = 4;
        }
      }
      break;
    case 4:  // closing
      if (c3 == 0) {
        e.reals[1] -= e.reals[2];
        if (++c4 > core.counters[7]) {
          c4 = 0;
          --ScriptVars[SCRIPT_ARM_REACH];
          c3 = 1;
        }
      }
      if (ScriptVars[SCRIPT_ARM_REACH] <= 0) {
        core.counters[0] = 1;
        ScriptVars[SCRIPT_ARM_REACH] = 0;
        core.vy = core.y + 16 < PlayerY + 16 ? 1 : -1;
      }
      break;
    default: break;
  }
}

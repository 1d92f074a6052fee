// Flyers: drifting rocks, patrolling gunships, homing missiles, leapers, swoopers, mines and the
// ships that cross the field firing.
#include <cmath>

#include "enemies/behaviours.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {


}  // namespace

// Rocks and fragments drift in a straight line, tumbling.
void UpdateDrifter(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.x += e.vx;
  e.y += e.vy;
  ApplyLeaveRule(e);
  if (EveryOtherFrame()) CycleColumn(e, 3);
}

// Enters from the left, then circles the rectangle x 300..416, y 32..384 until its time (c7) is
// up, and leaves to the left.
void UpdateSquarePatrol(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  e.x += e.counters[5] * e.vx;
  e.y += e.counters[6] * e.vy;
  switch (phase) {
    case 0:
      if (e.x >= 300) {
        e.x = 300;
        e.counters[5] = 6;
        if (e.counters[3] == 0) {
          phase = 1;
          e.vx = 0;
          e.vy = 1;
        } else if (e.counters[3] == 1) {
          phase = 2;
          e.vx = 1;
          e.vy = 0;
        }
      }
      break;
    case 1:  // down the left side
      if (e.y >= 384) {
        e.y = 384;
        e.vx = 1;
        e.vy = 0;
        phase = 2;
      }
      break;
    case 2:  // along the bottom
      if (e.x >= 416) {
        e.x = 416;
        e.vx = 0;
        e.vy = -1;
        phase = 3;
      }
      break;
    case 3:  // up the right side
      if (e.y <= 32) {
        e.y = 32;
        e.vx = -1;
        e.vy = 0;
        phase = 4;
      }
      break;
    case 4:  // along the top
      if (e.x <= 300) {
        e.x = 300;
        e.vx = 0;
        e.vy = 1;
        phase = 1;
      }
      break;
    default:
      break;
  }
  if (phase >= 1 && phase <= 4) {
    e.counters[7] = static_cast<Integer>(e.counters[7] - 1);
    if (e.counters[7] <= 0) {
      e.vx = -1;
      e.vy = 0;
      e.counters[5] = 10;
      phase = 5;
    }
    if (kind == 60)
      RunShotClock(slot, 18, {9}, 5);
    else
      RunShotClock(slot, 11, {7, 8, 9, 10, 11}, 1);
  } else if (phase == 5) {
    ApplyLeaveRule(e);
  }
}

// Comes in from the top or the bottom, then zigzags over the field firing a cross until its
// time (c7) is up and it drifts off.
void UpdateCrossGunship(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  e.x += e.counters[5] * e.vx;
  e.y += e.counters[6] * e.vy;
  if (phase == 0) {
    if ((e.vy > 0 && e.y >= 0) || (e.vy < 0 && e.y <= 416)) {
      e.vx = e.counters[3] == 0 ? -1 : 1;
      phase = 1;
    }
    return;
  }
  if (phase != 1 && phase != 2) return;
  if ((e.vx < 0 && e.x <= 32) || (e.vx > 0 && e.x > 384)) e.vx = -e.vx;
  if (phase == 1 && ((e.vy < 0 && e.y <= 0) || (e.vy > 0 && e.y >= 416))) e.vy = -e.vy;
  e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
  if (e.counters[2] == e.counters[1] - 5) e.spriteColumn = 1;  // the guns glow before a volley
  if (e.counters[2] > e.counters[1]) {
    e.counters[2] = 0;
    e.spriteColumn = 0;
    FireShots(slot, 11, {3, 6, 9, 12}, 1);
  }
  // In the extra stage it never gives up the field by itself.
  if (StageNumber != 7 && phase == 1) {
    e.counters[7] = static_cast<Integer>(e.counters[7] - 1);
    if (e.counters[7] <= 0) phase = 2;
  }
  if (phase == 2) ApplyLeaveRule(e);
}

Integer MissileColumn(double heading, Integer current) {
  const double h = heading;
  if (h >= 0 && h < 15) return 3;
  if (h >= 15 && h < 45) return 4;
  if (h >= 45 && h < 75) return 5;
  if (h >= 75 && h < 105) return 6;
  if (h >= 105 && h < 135) return 7;
  if (h >= 135 && h < 165) return 8;
  if (h >= 165 && h < 180) return 9;
  if (h > -15 && h < 0) return 3;
  if (h >= -45 && h < -15) return 2;
  if (h >= -75 && h < -45) return 1;
  if (h >= -105 && h < -75) return 0;
  if (h >= -135 && h < -105) return 11;
  if (h >= -165 && h < -135) return 10;
  if (h >= -180 && h < -165) return 9;
  return current;  // past the rear while turning, exactly 180, or exactly -15
}

// Flies straight for 20 frames, then steers for the ship until its fuel (c7) runs out, trailing
// smoke; only then can terrain stop it.
void UpdateHomingMissile(Integer slot) {
  EnemySlot& e = Enemies[slot];
  const bool pastLaunch = e.counters[7] <= e.counters[8] - 20;
  if (e.counters[7] > 0 && pastLaunch) {
    if (e.counters[11] == 0) {
      TurnToward(e.x + 16, e.y + 16, PlayerX + 24, PlayerY + 12, e.reals[2], e.reals[3]);
      e.spriteColumn = MissileColumn(e.reals[2], e.spriteColumn);
    }
    const double heading = e.reals[2] * PI / 180;
    e.vx = nearest(e.counters[5] * std::cos(heading));
    e.vy = nearest(e.counters[6] * std::sin(heading));
  }
  if (e.counters[7] > 0) e.counters[7] = static_cast<Integer>(e.counters[7] - 1);
  if (EveryFourthFrame()) SpawnBlast(slot, 27, 0, 0);
  e.x += e.vx;
  e.y += e.vy;
  if (pastLaunch) ApplyCrashRule(slot);
  if (e.x < -32 || e.y < -32 || e.y > 480 || e.x > 480) e.active = 0;
  if (EveryThirdFrame()) ToggleRow(e);
}

// Leaps out of the water, fans its shots at the top of the leap, fires once more as it falls
// back and splashes in.
void UpdateLeaper(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  if (e.counters[0] != 1) return;
  e.y += e.vy;
  e.x += kind == 102 ? -2 : 2;
  if (EveryOtherFrame()) e.vy += 1;
  e.spriteColumn = std::abs(e.vy) < 2 ? 2 : std::abs(e.vy) < 5 ? 1 : 0;
  if (e.vy > 0 && e.counters[2] == 0) {
    e.counters[2] = 2;
    FireShots(slot, 11,
              {static_cast<Integer>(nearest(e.reals[0])), static_cast<Integer>(nearest(e.reals[1])),
               static_cast<Integer>(nearest(e.reals[2])), static_cast<Integer>(nearest(e.reals[3]))},
              1);
  }
  // Its last volley comes on the way down (it rises out of the water past the same line).
  if (e.y > 450 && e.counters[2] != 3 && e.vy > 0) {
    e.counters[2] = 3;
    e.counters[10] = 4;
    e.counters[11] = 0;
    if (HardOrExpert())
      for (Integer k = 5; k <= 7; ++k) SpawnEnemyShot(slot, k, 0);
    else
      SpawnEnemyShot(slot, 6, 0);
  }
  if (e.y > 470) {
    e.active = 0;
    PlaySoundEffect(24);
    SpawnBlast(slot, 36, 0, 0);
  }
  ApplyLeaveRule(e);
}

// Sweeps in from a side, braking (r2 per frame) while it drifts up or down, turns round and
// accelerates back the way it came.
void UpdateSwooper(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  const bool fromRight = kind == 110 || kind == 111;
  e.y += e.vy;
  e.x += e.vx;
  e.vx += e.reals[2];
  if (e.counters[0] < 120) e.counters[0] = static_cast<Integer>(e.counters[0] + 1);
  switch (e.counters[0]) {
    case 15: e.spriteColumn = fromRight ? 3 : 1; break;
    case 30: e.spriteColumn = 2; break;
    case 65: e.spriteColumn = fromRight ? 1 : 3; break;
    case 85: e.spriteColumn = fromRight ? 0 : 4; break;
    default: break;
  }
  RunShotClock(slot, 11, {6}, 0);
  ApplyLeaveRule(e);
}

// Crosses the field with a few aimed shots (c3 of them at most).
void UpdateStraightFlyer(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.x += e.vx;
  e.y += e.vy;
  e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
  if (e.counters[2] > e.counters[1] && e.counters[3] > 0) {
    e.counters[3] = static_cast<Integer>(e.counters[3] - 1);
    e.counters[2] = 0;
    FireShots(slot, 11, {6}, 0);
  }
  if (EveryThirdFrame()) CycleColumn(e, 3);
  if (!ApplyLeaveRule(e)) ApplyCrashRule(slot);
}

// Drifts in until it is near the ship, stops, flashes for 20 frames and bursts into a ring.
void UpdateBurstingMine(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.x += e.vx;
    if (e.x >= 0 && e.x <= 448 && std::abs(e.x + 16 - (PlayerX + 24)) < 100) {
      phase = 1;
      e.counters[1] = 20;
      e.vx = 0;
    }
  } else if (phase == 1) {
    e.counters[1] = static_cast<Integer>(e.counters[1] - 1);
    if (e.counters[1] <= 0) {
      for (Integer k = 1; k <= 12; ++k) SpawnEnemyShot(slot, k, 8);
      PlaySoundEffect(2);
      SpawnBlast(slot, 2, 0, 0);
      e.active = 0;
      e.y = 600;
    }
  }
  if (EveryThirdFrame()) ToggleColumn(e);
  if (phase == 1 && EveryOtherFrame()) ToggleRow(e);
  ApplyLeaveRule(e);
}

// Bobs on a tall, narrow circle and rides with the ground.
void UpdateHoveringFlyer(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CircleStep(e, 1, 30, false);
  e.counters[5] = LayerSpeedX[1];
  e.x -= e.counters[5];
  e.counters[6] = LayerSpeedY[1];
  e.y -= e.counters[6];
  RunShotClock(slot, 11, {6}, 0);
  if (EveryOtherFrame()) CycleColumn(e, 4);
  if (!(e.x >= -e.width && e.y >= -64 && e.y <= 512 && e.x <= 512)) e.active = 0;
}

// Slides in from a side, fires one long laser and accelerates away.
void UpdateLaserShip(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.x += e.counters[3] * e.vx;
    if ((e.vx > 0 && e.x > 32) || (e.vx < 0 && e.x < 416)) phase = 1;
  } else if (phase == 1) {
    Integer& t = e.counters[2];
    t = static_cast<Integer>(t + 1);
    if (t == 4 || t == 30) e.spriteColumn = 1;
    if (t == 8) e.spriteColumn = 2;
    if (t == 34) e.spriteColumn = 0;
    if (t == 10) {
      PlaySoundEffect(12);
      SpawnEnemyShot(slot, e.counters[5], 0);
      e.counters[10] = 4;  // the parting shot is slow
    }
    if (t > 40) {
      t = 0;
      phase = 2;
      if (HardOrExpert()) FireShots(slot, 11, {6}, 0);
    }
  } else if (phase == 2) {
    e.x += e.counters[3] * e.vx;
    if (EveryOtherFrame() && e.counters[3] < 16) e.counters[3] = static_cast<Integer>(e.counters[3] + 1);
    ApplyLeaveRule(e);
  }
}

// Brakes at x 300, creeps right firing turning shots, and after 100 frames speeds off.
void UpdateTurningShooter(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  e.x += e.vx;
  if (phase == 0) {
    if (e.x < 300) {
      e.x = 300;
      e.vx = 1;
      phase = 1;
    }
  } else if (phase == 1) {
    e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
    e.counters[3] = static_cast<Integer>(e.counters[3] + 1);
    if (e.counters[2] >= e.counters[1] - 9 && e.counters[2] <= e.counters[1]) ToggleColumn(e);
    if (e.counters[2] > e.counters[1]) {
      e.counters[2] = 0;
      e.spriteColumn = 0;
      FireShots(slot, 21, {42}, 0);
    }
    if (e.counters[3] > 100) {
      e.vx = 6;
      phase = 2;
    }
  }
  ApplyLeaveRule(e);
}

// A large ship cruising left on a wave, firing spreads at a ship ahead of it.
void UpdateWaveCruiser(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CircleStep(e, 0, 30, true);
  e.y -= LayerSpeedY[1];
  Integer& t = e.counters[2];
  t = static_cast<Integer>(t + 1);
  const Integer c1 = e.counters[1];
  if ((t == c1 - 20 || t == c1 - 10 || t == c1) && PlayerX + 24 <= e.x)
    FireShots(slot, 11, {5, 6, 7}, 1);
  if (t > c1) t = 0;
  if (EveryThirdFrame()) ToggleColumn(e);
  if (!(e.x > -64 && e.y >= -64 && e.y <= 512 && e.x <= 512)) e.active = 0;
}

// Glides in from the left unfolding (untouchable until open), hovers firing for c7 frames and
// dives off to the right.
void UpdateDiveFlyer(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.x += e.vx;
    e.counters[8] = static_cast<Integer>(e.counters[8] + 1);
    if (e.counters[8] == 12) e.spriteColumn = 1;
    if (e.counters[8] == 24) e.spriteColumn = 2;
    if (e.counters[8] == 36) {
      e.spriteColumn = 3;
      e.intangible = 0;
      e.noContact = 0;
      e.targetable = -1;
      e.counters[8] = 0;
      phase = 1;
    }
  } else if (phase == 1) {
    RunShotClock(slot, 11, {6}, 0);
    e.counters[7] = static_cast<Integer>(e.counters[7] - 1);
    if (e.counters[7] <= 0) phase = 2;
  } else if (phase == 2) {
    e.x += e.vx;
    e.vx += 1;
    ApplyLeaveRule(e);
  }
}

// Crosses the field on a wave, tilting with its climb.
void UpdateWaveFlyer(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CircleStep(e, 0, 30, true);
  RunShotClock(slot, 11, {6}, 0);
  e.spriteColumn = std::abs(e.vy) < 3 ? 0 : e.vy <= -3 ? 1 : 2;
  if (!ApplyLeaveRule(e)) ApplyCrashRule(slot);
}

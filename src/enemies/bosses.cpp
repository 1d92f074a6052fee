// Dispatch of the boss parts and the helpers they share.
#include "enemies/bosses.h"

#include "shell/counters.h"
#include "stage/stage.h"

// Only raises the part's counters[15] to 1 while the core's counters[15] is above zero; it never
// lowers it, so the flash ends by whatever counts that value down.
void BlinkWith(EnemySlot& part, const EnemySlot& core) {
  if (core.counters[15] > 0) part.counters[15] = 1;
}

EnemySlot& BossCore() { return EnemyAt(ScriptVars[SCRIPT_BOSS_CORE]); }

// Only the horizontal speed of layer 1 is checked, so vertical motion does not count.
bool LayerStopped() { return LayerSpeedX[1] == 0; }

// Dispatch by kind; kind is read but not changed here.
bool UpdateBossPart(Integer slot, Integer& kind) {
  switch (kind) {
    case 38: case 178: UpdateThrownObject(slot); break;
    case 39: UpdateQuietCore(slot); break;
    case 40: UpdateLaserCore(slot); break;
    case 72: UpdateBossBomb(slot); break;
    // UpdateBossArm spawns 73 + counters[4], so its alternating 73 and 74 both reach the same gun
    // update.
    case 73: case 74: UpdateArmGun(slot); break;
    case 99: UpdateSatellite(slot); break;
    case 106: UpdateGunTower(slot); break;
    case 107: UpdateCoreHatch(slot); break;
    case 160: UpdateMultiCore(slot); break;
    case 161: UpdateMissileLauncher(slot); break;
    case 164: UpdateExtendingBoss(slot); break;
    case 165: UpdateShieldHatch(slot); break;
    case 174: UpdateBossTurret(slot); break;
    case 177: UpdateSolidTower(slot); break;
    case 201: UpdateFlyingCore(slot); break;
    case 202: UpdateBossArm(slot); break;
    case 203: UpdateFlyingBody(slot); break;
    case 210: UpdateSwingCore(slot); break;
    case 211: UpdateSwingBody(slot); break;
    case 212: UpdateArmSegment(slot); break;
    case 220: UpdateFinalBoss(slot); break;
    case 221: UpdateFinalEscort(slot); break;
    case 230: UpdateBossWalker(slot); break;
    case 231: UpdateWalkerGun(slot); break;
    case 232: UpdateWalkerLeg(slot); break;
    // Any other kind returns false without touching the slot.
    default: return false;
  }
  return true;
}

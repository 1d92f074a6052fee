// Carriers, items and shields: the gun carriers and the guns riding on them, the launch bay,
// the item carriers that release weapons, and the shields that swallow enemy shots.
#include "enemies/behaviours.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {

// Off a side of the field and still moving away from it (the leave rule's test).
bool GoneFromField(const EnemySlot& e) {
  return !((e.x > -e.width || e.vx >= 0) && (e.x < 480 || e.vx <= 0) &&
           (e.y > -e.height || e.vy >= 0) && (e.y < 480 || e.vy <= 0));
}

}  // namespace

// Rides beside its carrier (slot c8). When the carrier is shot down (parked at y 650) it frees
// the wreck and flies off on its own; when the carrier leaves, it leaves with it.
void UpdateCarrierGun(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    EnemySlot& carrier = EnemyAt(e.counters[8]);
    e.x = kind == 75 ? carrier.x - e.width : carrier.x + carrier.width;
    if (GoneFromField(carrier)) {
      e.active = 0;
      return;
    }
    if (carrier.y == 650 || carrier.active == 0) {
      carrier.active = 0;
      e.vx = kind == 75 ? -1 : 1;
      phase = 1;
    }
  } else if (phase == 1) {
    e.x += e.counters[5] * e.vx;
    if (!ApplyLeaveRule(e)) ApplyCrashRule(slot);
  }
}

// Crosses the field launching homing missiles. Once destroyed it waits, parked out of sight,
// for its gun to notice; it does nothing more.
void UpdateGunCarrier(Integer slot) {
  EnemySlot& e = Enemies[slot];
  if (e.y == 650) return;
  e.x += e.vx;
  RunShotClock(slot, 7, {15}, 0);
  if (EveryFifthFrame()) ToggleColumn(e);
  ApplyLeaveRule(e);
}

// Rides with the ground; while the ground stands still it sends out laser ships three at a time.
void UpdateLaunchBay(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  if (LayerSpeedX[1] != 0 || LayerSpeedY[1] != 0) return;
  e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
  if (e.counters[2] > e.counters[1]) {
    e.counters[2] = 0;
    for (Integer d = 1; d <= 3; ++d) SpawnEnemy(slot, 128, 0, 0, 0, d);
  }
}

// Rides with the ground, blinking; it can be shot only once it is wholly on the field, so that
// no item is lost off the edge.
void UpdateItemCarrier(Integer slot) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  e.counters[0] = static_cast<Integer>(e.counters[0] + 1);
  if (e.counters[0] > 2) {
    ToggleColumn(e);
    e.counters[0] = 0;
  }
  if (e.intangible == -1 && e.x > 0 && e.x < 480 && e.y >= 0 && e.y < 480) e.intangible = 0;
  ApplyMarginRuleInclusive(e);
}

// Rides with the ground and swallows every blockable enemy shot that enters its box.
void UpdateShield(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  CarryWithLayer(e);
  if (kind == 158 && EveryFifthFrame()) ToggleColumn(e);
  const double left = e.x + e.hitLeft, right = e.x + e.hitRight;
  const double top = e.y + e.hitTop, bottom = e.y + e.hitBottom;
  for (int s = 0; s <= LAST_ENEMY_SHOT_SLOT; ++s) {
    EnemyShot& shot = EnemyShots[s];
    if (shot.active == 0 || shot.blockable != -1 || shot.intangible != 0) continue;
    if (left < shot.x + shot.hitRight && right > shot.x + shot.hitLeft &&
        top < shot.y + shot.hitBottom && bottom > shot.y + shot.hitTop) {
      shot.y = 500;
      shot.active = 0;
    }
  }
  ApplyMarginRuleInclusive(e);
}

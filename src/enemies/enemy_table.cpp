// The enemy slot table: finding a free slot, creating an enemy with the common start values,
// and the drawing order.
#include "enemies/enemies.h"
#include "field_slots.h"

EnemySlot& EnemyAt(int slot) { return SlotOrStandIn(Enemies, slot); }

Integer FindFreeEnemySlot() {
  const Integer slot = LowestFreeSlot(Enemies, LAST_NEW_ENEMY_SLOT);
  return slot >= 0 ? slot : -10;
}

void SortEnemyDrawOrder() {
  // An exchange sort, kept as it is: slots of equal priority keep the order it leaves them in.
  for (int i = 0; i <= LAST_ENEMY_SLOT; ++i) {
    for (int j = i + 1; j <= LAST_ENEMY_SLOT; ++j) {
      if (Enemies[EnemyDrawOrder[j]].drawPriority < Enemies[EnemyDrawOrder[i]].drawPriority) {
        const Integer t = EnemyDrawOrder[i];
        EnemyDrawOrder[i] = EnemyDrawOrder[j];
        EnemyDrawOrder[j] = t;
      }
    }
  }
}

void SpawnEnemy(Integer parent, Integer kind, Integer a, Integer b, Integer c, Integer d) {
  const Integer s = FindFreeEnemySlot();
  if (s < 0) return;
  ++Tally.spawned;
  EnemySlot& e = Enemies[s];
  e.kind = kind;
  e.active = 1;
  e.hitPoints = 1;
  e.scoreValue = 0;
  e.spriteColumn = 0;
  e.spriteRow = 0;
  e.intangible = 0;
  e.noContact = 0;
  e.isBoss = 0;
  e.revengeShot = -1;
  e.solid = 0;
  e.targetable = -1;
  e.vulnerable = -1;
  e.deathStyle = DEATH_PLAIN;
  e.hitLeft = e.hitTop = 0;
  // The box edges come from whatever size the slot's previous occupant had; every kind that
  // can be touched sets its own.
  e.hitRight = e.width;
  e.hitBottom = e.height;
  e.vx = e.vy = 0;
  e.drawPriority = 10;
  for (Integer& v : e.counters) v = 0;
  for (double& v : e.reals) v = 0;
  StartEnemyKind(s, parent, a, b, c, d);
  SortEnemyDrawOrder();
}

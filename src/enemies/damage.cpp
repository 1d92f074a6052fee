// Hits and destruction: taking hit points, the hit flash, the score and extra ships, and the way
// each enemy goes down (a plain explosion, the break-up of a large enemy, the end of a boss).
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "stage/timeline.h"
#include "field_slots.h"

void AddScore(Integer& points) {
  if (StageNumber == 7) points = static_cast<Integer>(points * 2);
  Score += points;
  Long k = ExtendCount;
  bool awarded = false;
  while (Score >= 3000L * (k + 1)) {
    ++k;
    Lives = static_cast<Integer>(Lives + 1);
    awarded = true;
  }
  ExtendCount = k;
  if (awarded) {
    PlaySoundEffect(19);
    SoundHoldFrames = 10;
  }
  if (Score > 9999999) Score = 9999999;
}

namespace {

// A large enemy or a core among others breaks up over the next frames.
void BeginBreakUp(Integer slot, EnemySlot& e) {
  e.intangible = -1;
  e.counters[7] = 0;
  e.counters[8] = 0;
  e.counters[9] = e.picture;
  e.counters[0] = 0;
  e.counters[6] = 0;
  e.vx = e.vy = 0;
  e.targetable = 0;
  if (Difficulty == DIFFICULTY_EXPERT) {
    // On EXPERT its last act is a three-way spread at the ship.
    e.counters[10] = 4;
    e.counters[11] = 0;
    for (Integer k = 5; k <= 7; ++k) SpawnEnemyShot(slot, k, 0);
  }
}

}  // namespace

void DamageEnemy(Integer slot, Integer damage, Integer noScore) {
  if (slot < 0 || slot > LAST_SLOT) return;
  EnemySlot& e = Enemies[slot];
  if (e.vulnerable == -1) e.hitPoints = static_cast<Integer>(e.hitPoints - damage);
  if (e.hitPoints > 0) {
    if (e.vulnerable == -1) {
      PlaySoundEffect(1);
      if (e.counters[15] == 0) e.counters[15] = 2;
    }
    return;
  }
  ++Tally.destroyed;
  if (noScore == 0) AddScore(e.scoreValue);

  const Integer cores = ScriptVars[SCRIPT_CORES_ALIVE];
  if (e.deathStyle == DEATH_CORE && cores <= 1) {
    // The last core: the boss goes down.
    if (StageNumber == 7 && e.kind == 40) TerrainCheck = FALSE_VALUE;
    if (StageNumber == 2) {
      LayerMapColumn[3] = 3;  // the fortress sinks
      LayerSpeedY[1] = 0;
    }
    e.intangible = -1;
    e.counters[5] = e.kind;
    e.kind = 300;
    e.counters[7] = 5;
    e.counters[0] = 0;
    e.vx = e.vy = 0;
    ScriptVars[SCRIPT_CORRIDOR_RUN] = 0;
    if (e.isBoss == -1) {
      PlayMusic(0);
      EnemyAt(ScriptVars[SCRIPT_BOSS_CORE]).counters[0] = 0;
      ClearField();
    }
    if (StageNumber < 7) TerrainCheck = FALSE_VALUE;
    return;
  }
  if (e.deathStyle == DEATH_CORE && cores > 1) {
    ScriptVars[SCRIPT_CORES_ALIVE] = static_cast<Integer>(cores - 1);
    e.kind = 304;
    BeginBreakUp(slot, e);
    return;
  }
  if (e.deathStyle == DEATH_LARGE) {
    e.kind = 303;
    BeginBreakUp(slot, e);
    return;
  }

  PlaySoundEffect(2);
  SpawnBlast(slot, (e.kind >= 40 && e.kind <= 51) ? 1 : 2, 0, 0);
  if (e.kind >= 150 && e.kind <= 155) {
    // An item carrier: four pieces of its shell, then the weapon item of the same number.
    for (Integer t = 30; t <= 33; ++t) SpawnBlast(slot, t, 0, 0);
    SpawnBlast(slot, e.kind, 0, 0);
  }
  if (e.kind == 105)
    for (Integer k = 55; k <= 57; ++k) SpawnEnemy(slot, k, 0, 0, 0, 0);
  if (Difficulty == DIFFICULTY_EXPERT && e.revengeShot == -1) {
    e.counters[10] = 4;
    e.counters[11] = 0;
    SpawnEnemyShot(slot, 6, 0);
  }
  e.y = 500;
  e.vx = e.vy = 0;
  if (e.kind == 145 || e.kind == 146) {
    // The carrier stays, out of sight, so that the gun riding on it notices it is gone.
    e.y = 650;
    e.targetable = 0;
    e.vulnerable = 0;
  } else {
    e.active = 0;
  }
}

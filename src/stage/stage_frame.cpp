// The stage-play frame: everything on the field advances one frame in a fixed order, and the
// terrain test against the hit map.
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/hit_map.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "stage/timeline.h"
#include "field_slots.h"

Integer TerrainAt(double x, double y) {
  if (TerrainCheck != TRUE_VALUE) return 0;
  return HitMapPixel(nearest(x), nearest(y)) == WHITE ? 1 : 0;
}

void UpdateStageFrame() {
  PollInput();
  UpdatePlayer();

  // The ship touches terrain only at one point inside its sprite; the pixel is read every frame.
  const Integer onTerrain = TerrainAt(PlayerX + 30, PlayerY + 13);
  if (onTerrain == 1 && PlayerInvulnerable == 0 && TerrainCheck == TRUE_VALUE) {
    NoteShipLoss(LOSS_TERRAIN, 0);
    PlayerHit();
  }

  // A ship lost and waiting for the restart freezes enemies, shots and the background; this one
  // test covers the enemies and both shot tables, even if the ship is lost among the enemies.
  if (PlayerState != SHIP_LOST) {
    for (Integer slot = 0; slot <= LAST_ENEMY_SLOT; ++slot)
      if (Enemies[slot].kind != 0 && Enemies[slot].active != 0) UpdateEnemy(slot, Enemies[slot].kind);
    UpdatePlayerShots();
    for (Integer slot = 0; slot <= LAST_ENEMY_SHOT_SLOT; ++slot)
      if (EnemyShots[slot].active != 0) UpdateEnemyShot(slot);
  }
  for (Integer slot = 0; slot <= LAST_SLOT; ++slot)
    if (Blasts[slot].active != 0) UpdateBlast(slot);
  if (PlayerState != SHIP_LOST) UpdateBackdrop(StageNumber);

  if (GameMode == MODE_STAGE || GameMode == MODE_PAUSE) ComposeFrame(0);

  // The stage clock and the checkpoint it has passed; only an exact 1.0 holds it.
  if (SceneVars[SCENE_CLOCK_HOLD] != 1.0) {
    if (StageTimer < 25000) StageTimer = static_cast<Integer>(StageTimer + 1);
    if (StageTimer >= 1500 && StageSection == 0) StageSection = 1;
    if (StageTimer >= 3000 && StageSection <= 1) StageSection = 2;
    if (StageTimer >= 4500 && StageSection <= 2) StageSection = 3;
  }

  RunStageTimeline(StageNumber);

  if (SoundHoldFrames > 0) {
    SoundHoldFrames = static_cast<Integer>(SoundHoldFrames - 1);
    if (SoundHoldFrames <= 0) SoundHoldFrames = 0;
  }
  if (TestSwitches[SWITCH_INVINCIBLE] == -1) PlayerInvulnerable = TRUE_VALUE;
}

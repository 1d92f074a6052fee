// Scenery: the solid platforms that wrap round the field and the strips that slide out of the
// picture.
#include "enemies/behaviours.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"

// Rides with the ground while it moves up or down through the field and comes back in at the
// other edge. In a boss fight it speeds up for the last core and, while two cores or fewer are
// left, pauses and turns round every 240 frames.
void UpdatePlatform(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.x -= LayerSpeedX[1];
  e.y += e.counters[5] * e.vy;
  if (e.vy > 0 && e.y >= 480)
    e.y = -32;
  else if (e.vy < 0 && e.y <= -32)
    e.y = 480;
  if (e.x <= -e.width) e.active = 0;
  if (SceneVars[SCENE_CLOCK_HOLD] == 1.0) {
    if (ScriptVars[SCRIPT_CORES_ALIVE] == 1 && e.counters[5] == 2) e.counters[5] = 3;
    if (ScriptVars[SCRIPT_CORES_ALIVE] <= 2) {
      e.counters[3] = static_cast<Integer>(e.counters[3] + 1);
      if (e.counters[3] == 220) e.counters[5] = 0;
      if (e.counters[3] > 240) {
        e.counters[3] = 0;
        e.vy = -e.vy;
        e.counters[5] = e.counters[6];
      }
    }
  }
  if (EveryThirdFrame()) ToggleRow(e);
}

// Slides out to the left at its own speed (it stops while the ship is lost).
void UpdateSceneryStrip(Integer slot) {
  EnemySlot& e = Enemies[slot];
  if (PlayerState != SHIP_LOST) e.x -= e.vx;
  if (e.x < -e.width) e.active = 0;
}

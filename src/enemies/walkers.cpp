// Walkers and crawlers: runners out of hatches, wall crawlers, floor and ceiling walkers, the
// hopper and the drop walker. They feel the terrain with single-pixel probes just outside (or at
// the edge of) their cell.
#include <cmath>

#include "enemies/behaviours.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"

// Drops (or climbs) out of its hatch until it is level with the ship or meets terrain, then
// runs off to the side the ship was on, faster and faster, firing.
void UpdateRunner(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.vx = LayerSpeedX[1];
    e.x -= e.vx;
    const double step = e.counters[6] * e.vy;
    e.y += step;
    const bool lands = std::abs(e.y - PlayerY) < 5 || (e.vy < 0 && e.y < 32) ||
                       (e.vy > 0 && e.y > 452) || TerrainAt(e.x + 32, e.y + 32 + step) ||
                       TerrainAt(e.x + 32, e.y + step);
    if (lands) {
      phase = 1;
      e.vy = 0;
      e.spriteColumn = 0;
      e.vx = e.counters[4] == 0 ? -1 : 1;
    }
  } else if (phase == 1) {
    e.x += e.counters[5] * e.vx;
    if (e.counters[5] <= e.counters[7]) e.counters[5] = static_cast<Integer>(e.counters[5] + 1);
    if (EveryOtherFrame()) ToggleColumn(e);
    RunShotClock(slot, 11, {6}, 0);
  }
  if (!(e.x >= -e.width && e.x <= 480 && e.y >= -e.height && e.y <= 480)) {
    e.active = 0;
    e.y = 550;
  }
  ApplyCrashRule(slot);
}

// Crawls up or down along a wall, turning at terrain; once, when level with the ship, it turns
// to crawl across towards it, and turns up or down again when above or below it.
void UpdateWallCrawler(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    e.y += e.counters[5] * e.vy;
    if (e.vy < 0 && (TerrainAt(e.x + 5, e.y - 5) || TerrainAt(e.x + 23, e.y - 5))) {
      e.vy = -e.vy;
      e.spriteRow = 1;
    } else if (e.vy > 0 && (TerrainAt(e.x + 5, e.y + 37) || TerrainAt(e.x + 23, e.y + 37))) {
      e.vy = -e.vy;
      e.spriteRow = 0;
    }
    if (std::abs(e.y + 16 - (PlayerY + 16)) < 40 && e.counters[3] > 0) {
      phase = 1;
      e.counters[3] = static_cast<Integer>(e.counters[3] - 1);
      const bool shipLeft = PlayerX + 24 < e.x + 16;
      e.vx = shipLeft ? -1 : 1;
      e.spriteRow = shipLeft ? 2 : 3;
    }
  } else if (phase == 1) {
    e.x += e.counters[6] * e.vx;
    e.vy = LayerSpeedY[1];
    e.y -= e.vy;
    if (e.vx < 0 && (TerrainAt(e.x - 5, e.y + 5) || TerrainAt(e.x - 5, e.y + 23))) {
      e.vx = 1;
      e.spriteRow = 3;
    } else if (e.vx > 0 && (TerrainAt(e.x + 37, e.y + 5) || TerrainAt(e.x + 37, e.y + 23))) {
      e.vx = -1;
      e.spriteRow = 2;
    }
    if (std::abs(e.x + 16 - (PlayerX + 24)) < 20) {
      phase = 0;
      const bool shipAbove = PlayerY + 24 < e.y + 16;
      e.vy = shipAbove ? -1 : 1;
      e.spriteRow = shipAbove ? 0 : 1;
    }
  }
  if (e.y <= -32 || e.y >= 480) {
    e.active = 0;
    return;
  }
  RunShotClock(slot, 11, {6}, 0);
  ApplyLeaveRule(e);
  if (EveryThirdFrame()) CycleColumn(e, 3);
}

// Walks along a floor (140, 141) or a ceiling (142, 143), turning at an edge or a wall: slowly
// forward (1 pixel a frame to the right), hurrying back (3 to the left).
void UpdateWalker(Integer slot, Integer kind) {
  EnemySlot& e = Enemies[slot];
  e.x += e.counters[7] * e.vx;
  const double ground = kind <= 141 ? e.y + 58 : e.y - 10;
  const bool turns = (e.vx > 0 && e.x < 480 && !TerrainAt(e.x + 48, ground)) ||
                     (e.vx < 0 && e.x > 0 && !TerrainAt(e.x, ground)) ||
                     (e.vx > 0 && TerrainAt(e.x + 48, e.y + 24)) || (e.vx < 0 && TerrainAt(e.x, e.y + 24));
  if (turns) {
    if (e.vx > 0) {
      e.vx = -1;
      e.counters[7] = e.counters[5];
    } else {
      e.vx = 1;
      e.counters[7] = e.counters[4];
    }
    ToggleRow(e);
  }
  RunShotClock(slot, 11, {5, 6, 7}, 0);
  if (EveryFourthFrame()) ToggleColumn(e);
  ApplyLeaveRule(e);
}

// Sits on the ground, then leaps at the ship (after five leaps it leaps off to the left), fires
// at the top of each leap and lands wherever it finds ground.
void UpdateHopper(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  if (phase == 0) {
    CarryWithLayer(e);
    e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
    if (e.counters[2] > e.counters[4]) {
      e.counters[2] = 0;
      phase = 1;
      e.counters[4] = 5;
      const double target = e.counters[5] > 5 ? -48 : PlayerX + 12;
      e.vx = (target - (e.x + 24)) / e.counters[3];
      e.vy = -16;
      e.spriteColumn = 1;
      e.reals[1] = -(e.vy / e.counters[3]) * 2;  // lands again after c3 frames
      e.counters[5] = static_cast<Integer>(e.counters[5] + 1);
    }
  } else if (phase == 1) {
    e.x += e.vx;
    // A wall ahead (or the far right) sends it back.
    if (e.vx < 0 && (TerrainAt(e.x + 5, e.y + 24) || TerrainAt(e.x + 5, e.y + 40)))
      e.vx = -e.vx;
    else if (e.vx > 0 && (TerrainAt(e.x + 43, e.y + 24) || TerrainAt(e.x + 43, e.y + 40) || e.x > 500))
      e.vx = -e.vx;
    e.y += e.vy;
    if (e.vy < 16) e.vy += e.reals[1];
    if (e.vy >= 0 && e.counters[6] == 0) {
      e.counters[6] = 1;
      e.counters[1] = static_cast<Integer>(e.counters[1] - 1);
      FireShots(slot, 11, {6}, 0);
    }
    if (TerrainAt(e.x + 5, e.y + 48) || TerrainAt(e.x + 43, e.y + 48)) {
      phase = 0;
      e.counters[2] = 0;
      e.spriteColumn = 0;
      e.counters[6] = 0;
    }
    if (e.vy < 0 && e.y < 0) {
      e.y = 0;
      e.vy = 0;
    }
  }
  if (StageNumber == 2 && e.vy > 0 && e.y > 470) {  // into the sea
    e.active = 0;
    PlaySoundEffect(24);
    SpawnBlast(slot, 36, 0, 0);
  }
  if (e.y >= 480 || e.x <= -e.width) e.active = 0;
}

// Falls from the top until it lands, walks towards the ship, turning at walls, and falls again
// off an edge.
void UpdateDropWalker(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& phase = e.counters[0];
  auto onGround = [&e] { return TerrainAt(e.x + 5, e.y + 50) || TerrainAt(e.x + 43, e.y + 50); };
  if (phase == 0) {
    e.y += e.counters[6] * e.vy;
    if (onGround()) {
      e.vx = PlayerX + 24 < e.x + 24 ? -1 : 1;
      phase = 1;
    }
  } else if (phase == 1) {
    e.vy = LayerSpeedY[1];
    e.x += e.counters[5] * e.vx;
    e.y -= e.vy;
    if (e.vx < 0 && (TerrainAt(e.x - 5, e.y + 24) || TerrainAt(e.x - 5, e.y + 40)))
      e.vx = 1;
    else if (e.vx > 0 && (TerrainAt(e.x + 53, e.y + 24) || TerrainAt(e.x + 53, e.y + 40)))
      e.vx = -1;
    if (!onGround()) {
      e.vy = 1;
      phase = 0;
    }
  }
  if (e.y >= 480 || e.y < -64) e.active = 0;
  if (EveryThirdFrame()) CycleColumn(e, 3);
}

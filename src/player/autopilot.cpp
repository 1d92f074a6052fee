// The test pilot (--autopilot): it holds SHOT, keeps near the left of the field, climbs or
// dives towards the height of the nearest enemy it can shoot, and swerves from enemy shots and
// terrain ahead as well as a simple look-ahead allows. It reads only the game's own state, so a
// run with the pilot replays exactly.
#include <cmath>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"

bool AutopilotOn = false;

namespace {

// True when the ship's terrain point would meet terrain somewhere on the way ahead at height dy.
bool TerrainAhead(double dy, int reach) {
  for (int dx = 0; dx <= reach; dx += 8)
    if (TerrainAt(PlayerX + 30 + dx, PlayerY + 13 + dy) == 1) return true;
  return false;
}

// An enemy shot heading for the ship within the next few frames: the vertical way out, or 0.
int DodgeShots() {
  const double sx = PlayerX + 31, sy = PlayerY + 12;
  for (int i = 0; i <= 36; ++i) {
    const EnemyShot& s = EnemyShots[i];
    if (s.active == 0 || s.intangible != 0) continue;
    const double cx = s.x + (s.hitLeft + s.hitRight) / 2, cy = s.y + (s.hitTop + s.hitBottom) / 2;
    // Where the shot will be in up to eight frames.
    for (int t = 0; t <= 8; ++t) {
      const double fx = cx + s.vx * t, fy = cy + s.vy * t;
      if (std::fabs(fx - sx) < 14 && std::fabs(fy - sy) < 14) return cy > sy ? -1 : 1;
    }
  }
  return 0;
}

double TargetHeight() {
  double best = 1e9, height = 224;
  const double sx = PlayerX + 24, sy = PlayerY + 16;
  for (int j = 0; j <= 30; ++j) {
    const EnemySlot& e = Enemies[j];
    if (e.active == 0 || e.targetable != -1 || e.intangible != 0) continue;
    const double ex = e.x + e.width / 2, ey = e.y + e.height / 2;
    if (ex < sx - 24) continue;  // behind the ship: shots fly forwards
    const double d = std::hypot(ex - sx, ey - sy);
    if (d < best) {
      best = d;
      height = ey - 16;
    }
  }
  return height;
}

}  // namespace

void AutopilotButtons() {
  if (!AutopilotOn || GameMode != MODE_STAGE || DemoPlay == TRUE_VALUE || PlayerState != 0) return;
  for (int b : {2, 4, 6, 8}) ButtonNow[b] = 0;
  ButtonNow[10] = 1;

  int vertical = DodgeShots();
  if (vertical == 0) {
    if (TerrainAhead(0, 64)) {
      // Terrain ahead: go the way that is clear for longer.
      int up = 0, down = 0;
      while (up < 12 && TerrainAhead(-8.0 * (up + 1), 48)) ++up;
      while (down < 12 && TerrainAhead(8.0 * (down + 1), 48)) ++down;
      vertical = up <= down ? -1 : 1;
    } else {
      const double dy = TargetHeight() - PlayerY;
      if (dy > 6 && !TerrainAhead(16, 24)) vertical = 1;
      if (dy < -6 && !TerrainAhead(-16, 24)) vertical = -1;
    }
  }
  if (vertical > 0) ButtonNow[2] = 1;
  if (vertical < 0) ButtonNow[8] = 1;
  if (PlayerX < 96) ButtonNow[6] = 1;
  if (PlayerX > 136) ButtonNow[4] = 1;
}

// The test pilot (--autopilot): it holds SHOT, lines the ship up with the boss core or the
// nearest enemy it can hurt, keeps to the left of its target where the field allows, sends the
// guarders after targets it cannot reach, and swerves from enemy shots, bodies and terrain ahead
// as far as a short look-ahead allows. Between the stages it reads on through the story scenes,
// pressing SHOT once every 40 frames. It reads only the game's own state, so a run with the
// pilot replays exactly.
#include <algorithm>
#include <cmath>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "pilots/autopilot.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"


namespace {

// The ship's 2x2 hit box centre.
double ShipX() { return PlayerX + 31; }
double ShipY() { return PlayerY + 12; }

// True when the ship's terrain point would meet terrain somewhere on the way ahead at height dy.
bool TerrainAhead(double dy, int reach) {
  for (int dx = 0; dx <= reach; dx += 8)
    if (TerrainAt(PlayerX + 30 + dx, PlayerY + 13 + dy) == 1) return true;
  return false;
}

// Something that can hurt the ship passes near it within the next frames: the vertical way out
// (away from it), or 0.
int Dodge() {
  const double sx = ShipX(), sy = ShipY();
  auto threat = [&](double cx, double cy, double vx, double vy, double reach) {
    for (int t = 0; t <= 8; ++t)
      if (std::fabs(cx + vx * t - sx) < reach && std::fabs(cy + vy * t - sy) < reach) return true;
    return false;
  };
  for (int i = 0; i <= LAST_ENEMY_SHOT_SLOT; ++i) {
    const EnemyShot& s = EnemyShots[i];
    if (s.active == 0 || s.intangible != 0) continue;
    const double cx = s.x + (s.hitLeft + s.hitRight) / 2, cy = s.y + (s.hitTop + s.hitBottom) / 2;
    const double reach = 10 + (s.hitRight - s.hitLeft) / 2;
    if (threat(cx, cy, s.vx, s.vy, reach)) return cy > sy ? -1 : 1;
  }
  for (int j = 0; j <= LAST_ENEMY_SLOT; ++j) {
    const EnemySlot& e = Enemies[j];
    if (e.active == 0 || e.noContact != 0 || e.intangible != 0) continue;
    const double cx = e.x + (e.hitLeft + e.hitRight) / 2, cy = e.y + (e.hitTop + e.hitBottom) / 2;
    const double reach = 12 + std::max(e.hitRight - e.hitLeft, e.hitBottom - e.hitTop) / 2;
    if (threat(cx, cy, e.vx, e.vy, reach)) return cy > sy ? -1 : 1;
  }
  return 0;
}

bool Hurtable(const EnemySlot& e) {
  return e.active != 0 && e.intangible == 0 && e.vulnerable == -1 && e.targetable == -1 && e.y < 480;
}

// The enemy to line up with: an exposed boss core first, else the nearest one that takes damage
// (or, failing that, the nearest targetable one).
const EnemySlot* ChooseTarget() {
  const EnemySlot& core = EnemyAt(ScriptVars[SCRIPT_BOSS_CORE]);
  if (core.isBoss == -1 && core.active != 0 && core.vulnerable == -1 && core.intangible == 0) return &core;
  // Any other boss core that is open now (a fight may have several, and the script names one).
  for (int j = 0; j <= LAST_ENEMY_SLOT; ++j) {
    const EnemySlot& e = Enemies[j];
    if (e.isBoss == -1 && e.deathStyle == DEATH_CORE && e.kind < 300 && Hurtable(e)) return &e;
  }
  const EnemySlot* best = nullptr;
  double bestScore = 1e9;
  for (int j = 0; j <= LAST_ENEMY_SLOT; ++j) {
    const EnemySlot& e = Enemies[j];
    if (e.active == 0 || e.targetable != -1 || e.intangible != 0 || e.y >= 480) continue;
    const double d = std::hypot(e.x + e.width / 2 - ShipX(), e.y + e.height / 2 - ShipY());
    const double score = d + (Hurtable(e) ? 0 : 400);
    if (score < bestScore) {
      bestScore = score;
      best = &e;
    }
  }
  return best;
}

}  // namespace

void AutopilotButtons() {
  if (GameMode == MODE_EVENT || GameMode == MODE_EVENT_LOADED || GameMode == MODE_SCENE) {
    ButtonNow[BUTTON_SHOT] = FramesRun % 40 == 0 ? 1 : 0;
    return;
  }
  if (GameMode != MODE_STAGE || DemoPlay == TRUE_VALUE || PlayerState != SHIP_FLYING) return;
  for (int b : {BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_G_SHOOT}) ButtonNow[b] = 0;
  ButtonNow[BUTTON_SHOT] = 1;

  const EnemySlot* target = ChooseTarget();
  double wantY = 224 - 16, wantX = 112;
  if (target != nullptr) {
    const double tx = target->x + target->width / 2, ty = target->y + (target->hitTop + target->hitBottom) / 2;
    wantY = ty - 12;
    // Stay well to the left of the target, as far as the field allows.
    wantX = std::clamp(tx - 160, 32.0, 136.0);
    // A target the ship's guns cannot reach (behind it): the guarders go hunting.
    const bool behind = tx < PlayerX + 24;
    if ((behind || target->isBoss == -1) && GuarderLaunch[LAUNCH_PHASE] == LAUNCH_DOCKED && GuarderLaunch[LAUNCH_OVERHEATED] == 0 &&
        FrameCounter % 4 == 0)
      ButtonNow[BUTTON_G_SHOOT] = 1;
  }

  int vertical = Dodge();
  if (vertical == 0) {
    if (TerrainAhead(0, 64)) {
      // Terrain ahead: go the way that is clear sooner.
      int up = 0, down = 0;
      while (up < 12 && TerrainAhead(-8.0 * (up + 1), 48)) ++up;
      while (down < 12 && TerrainAhead(8.0 * (down + 1), 48)) ++down;
      vertical = up <= down ? -1 : 1;
    } else {
      const double dy = wantY - PlayerY;
      if (dy > 6 && !TerrainAhead(16, 24)) vertical = 1;
      if (dy < -6 && !TerrainAhead(-16, 24)) vertical = -1;
    }
  }
  if (vertical > 0) ButtonNow[BUTTON_DOWN] = 1;
  if (vertical < 0) ButtonNow[BUTTON_UP] = 1;
  if (PlayerX < wantX - 8 && !TerrainAhead(0, 40)) ButtonNow[BUTTON_RIGHT] = 1;
  if (PlayerX > wantX + 8) ButtonNow[BUTTON_LEFT] = 1;
}

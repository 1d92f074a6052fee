// The weapons of the ship and the guarders: creating shots from the weapon tables, moving them,
// their hits on enemies and terrain, their successors (bursts, fragments), and the launched
// guarders that hunt on their own.
#include <algorithm>
#include <cmath>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {


// Where a new shot starts.
enum ShotStart : uint8_t {
  FROM_GUARDER,   // centred on the guarder
  FROM_SHIP,      // at the ship plus the offset
  FROM_PARENT,    // at the parent shot, 4 lower (fragments)
  AT_GUARDER,     // the guarder's own position (the launched body)
};
// Which way it flies.
enum ShotAim : uint8_t {
  AIM_FIXED,        // (vx, vy) as given
  AIM_GUARDER,      // along the guarder's heading
  AIM_GUARDER_FAN,  // the guarder's heading plus (kind - 22) x 30 degrees
  AIM_ANGLE,        // along the fixed angle given
};

// One row per creatable kind. SpawnPlayerShot looks up the kind, copies the size, hit box,
// picture, damage and lifetime, then places and aims the shot by start and aim. storedKind
// replaces the shot's kind so that Move, EndPlayerShot and LeavesTheField treat it as that kind:
// guarder laser 8 moves as 1, ship fire 12 as 3, ship laser 17 as 4, fragments as 1.
struct ShotKind {
  Integer kind;
  Integer width, height;
  // The insets become the hit box's left and top. Right and bottom are width - 1 - inset: a
  // 32-wide shot with inset 5 gets a hit box of 5..26.
  double insetX, insetY;
  Integer picture, row;
  ShotStart start;
  double startX, startY;  // offsets from the ship for FROM_SHIP
  ShotAim aim;
  double speed;           // along a heading; vx for AIM_FIXED
  double angle;           // AIM_ANGLE
  Integer damage;
  bool piercing;
  Integer storedKind;     // -1: keeps the kind it was created as
  // Kinds 3 and 7 count this down in Move: the fire shot ends when it drops below 0, the split
  // shot at 0 or on terrain.
  Integer lifetime;       // counters(1) at creation, 0 = none
};

// clang-format off
constexpr ShotKind SHOT_KINDS[] = {
  // kind  w   h  insets  pic row  start         ship offset  aim              speed angle dmg pierce stored life
  {1,  10, 10, 0, 0,  2, 1, FROM_GUARDER, 0, 0,   AIM_GUARDER,     15, 0,    5, false, 1,  0},   // guarder vulcan
  {2,  12, 12, 1, 1,  7, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER,     12, 0,    2, false, 2,  0},   // guarder spread
  {3,  32, 32, 5, 5, 14, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER,     10, 0,    2, true,  3,  15},  // guarder fire
  {5,  32, 32, 2, 2, 16, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER,     15, 0,    5, false, 5,  0},   // guarder ring
  {6,  16, 16, 2, 2,  5, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER,     12, 0,    4, false, 6,  0},   // guarder bound
  {7,  16, 16, 2, 2,  5, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER,     12, 0,    4, false, 7,  10},  // guarder split
  {8,  16, 16, 3, 3, 17, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER,     15, 0,    3, true,  1,  0},   // guarder laser
  {10, 32, 16, 2, 0,  1, 0, FROM_SHIP,    24, 14, AIM_FIXED,       20, 0,    5, false, 1,  0},   // ship vulcan
  {11, 12, 12, 1, 1,  7, 0, FROM_SHIP,    10, 16, AIM_FIXED,       15, 0,    2, false, 11, 0},   // ship spread
  {12, 32, 32, 5, 5, 14, 0, FROM_SHIP,    32, 0,  AIM_FIXED,       10, 0,    2, true,  3,  14},  // ship fire
  {14, 32, 48, 4, 2, 15, 1, FROM_SHIP,    32, -8, AIM_FIXED,       16, 0,    5, false, 14, 0},   // ship ring
  {15, 16, 16, 2, 3,  5, 0, FROM_SHIP,    23, 15, AIM_FIXED,       15, 0,    5, false, 15, 0},   // ship bound
  {16, 16, 16, 2, 3,  5, 0, FROM_SHIP,    23, 15, AIM_FIXED,       15, 0,    5, false, 15, 0},   // ship split
  {17, 48,  8, 1, 0, 13, 0, FROM_SHIP,    12, 20, AIM_FIXED,       20, 0,    4, true,  4,  0},   // ship laser
  {20, 16, 16, 2, 2, 25, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER_FAN, 15, 0,    4, false, 1,  0},   // guarder wide
  {21, 16, 16, 2, 2, 25, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER_FAN, 15, 0,    4, false, 1,  0},
  {22, 16, 16, 2, 2, 25, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER_FAN, 15, 0,    4, false, 1,  0},
  {23, 16, 16, 2, 2, 25, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER_FAN, 15, 0,    4, false, 1,  0},
  {24, 16, 16, 2, 2, 25, 0, FROM_GUARDER, 0, 0,   AIM_GUARDER_FAN, 15, 0,    4, false, 1,  0},
  {25, 16, 16, 2, 2, 25, 0, FROM_SHIP,    24, 16, AIM_ANGLE,       15, -30,  4, false, -1, 0},   // ship wide
  {26, 16, 16, 2, 2, 25, 0, FROM_SHIP,    24, 16, AIM_ANGLE,       15, 0,    4, false, -1, 0},
  {27, 16, 16, 2, 2, 25, 0, FROM_SHIP,    24, 16, AIM_ANGLE,       15, 30,   4, false, -1, 0},
  {30, 12, 12, 1, 1, 20, 0, FROM_PARENT,  0, 0,   AIM_ANGLE,       15, -45,  2, false, 1,  0},   // fragments
  {31, 12, 12, 1, 1, 20, 0, FROM_PARENT,  0, 0,   AIM_ANGLE,       15, 45,   2, false, 1,  0},
  {32, 12, 12, 1, 1, 20, 0, FROM_PARENT,  0, 0,   AIM_ANGLE,       15, -135, 2, false, 1,  0},
  {33, 12, 12, 1, 1, 20, 0, FROM_PARENT,  0, 0,   AIM_ANGLE,       15, 135,  2, false, 1,  0},
  {60, 24, 24, 0, 0, 24, 0, AT_GUARDER,   0, 0,   AIM_GUARDER,     15, 0,    3, true,  60, 0},   // guarder body
};
// clang-format on

// The guarder's heading by its frame: upper guarder (0) and lower guarder (1).
constexpr double GUARDER_HEADING[5][2] = {{180, 180}, {-135, 135}, {-90, 90}, {-45, 45}, {0, 0}};
// The guarder laser's row by frame, for the upper and the lower guarder.
constexpr Integer LASER_ROW[5][2] = {{2, 2}, {1, 0}, {3, 3}, {0, 1}, {2, 2}};
// The ship's fire weapon weaves: vertical speed by wave step.
constexpr double FIRE_WAVE[8] = {0, -2, -4, -2, 0, 2, 4, 2};

// A linear search over the table; it returns nullptr for a kind with no row.
const ShotKind* FindShotKind(Integer kind) {
  for (const ShotKind& k : SHOT_KINDS)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Keeps the guarder frame inside the five rows of the heading and laser tables.
int GuarderFrameOf(int g) { return std::clamp<int>(GuarderFrame[g], 0, 4); }

// Parking the shot at y = 600 puts it below the 480-pixel field, so the overlap tests later in the
// same frame find nothing.
void FreeShot(PlayerShot& p) {
  p.active = 0;
  p.y = 600;
}

// Heading is in degrees, with 0 to the right and 90 down, since y grows downward. Example: -90 at
// speed 15 gives vx ≈ 0, vy = -15. The heading stays in reals[2], and the rounded speed in
// counters[5] and [6].
void SetVelocityAlong(PlayerShot& p, double heading, double speed) {
  p.reals[2] = heading;
  p.counters[5] = p.counters[6] = static_cast<Integer>(nearest(speed));
  p.vx = speed * std::cos(heading * PI / 180);
  p.vy = speed * std::sin(heading * PI / 180);
}

}  // namespace

Integer FindFreePlayerShot() {
  const Integer slot = LowestFreeSlot(PlayerShots, LAST_PLAYER_SHOT_SLOT);
  // Any negative result makes SpawnPlayerShot give up.
  return slot >= 0 ? slot : -10;
}

void SpawnPlayerShot(Integer kind, Integer origin) {
  Integer slot = FindFreePlayerShot();
  // A guarder body always takes slot 49 (upper) or 50 (lower), whatever those slots held.
  if (kind == 60) slot = origin == 0 ? 49 : 50;
  if (slot < 0) return;
  PlayerShot& p = PlayerShots[slot];
  p.active = 1;
  // Slots are reused, so every counter and real is cleared before the kind's values go in.
  for (Integer& c : p.counters) c = 0;
  for (double& r : p.reals) r = 0;
  p.spriteColumn = 0;
  p.kind = kind;
  p.piercing = 0;
  p.vx = p.vy = 0;
  p.spriteRow = 0;
  const ShotKind* k = FindShotKind(kind);
  // For a kind with no row, the slot stays active with only the cleared values above.
  if (k == nullptr) return;

  p.width = k->width;
  p.height = k->height;
  p.hitLeft = k->insetX;
  p.hitTop = k->insetY;
  p.hitRight = static_cast<Integer>(nearest(p.width - (1 + p.hitLeft)));
  p.hitBottom = static_cast<Integer>(nearest(p.height - (1 + p.hitTop)));
  p.picture = k->picture;
  p.spriteRow = k->row;
  p.damage = k->damage;
  p.piercing = k->piercing ? TRUE_VALUE : FALSE_VALUE;
  // Applied after the lookup, so storedKind changes how the shot behaves later, while the switch
  // below still sees the requested kind.
  if (k->storedKind >= 0) p.kind = k->storedKind;
  p.counters[1] = k->lifetime;

  // For guarder shots, origin is the guarder: 1 is the lower guarder and anything else the upper.
  // For fragments it is the parent's slot.
  const int g = (origin == 1) ? 1 : 0;  // a guarder shot's guarder
  switch (k->start) {
    case FROM_GUARDER:
      // GuarderX + 12 is the centre of the 24-pixel guarder; a 10-wide vulcan shot starts 7 to its
      // right.
      p.x = GuarderX[g] + 12 - p.width / 2;
      p.y = GuarderY[g] + 12 - p.height / 2;
      break;
    case FROM_SHIP:
      p.x = PlayerX + k->startX;
      p.y = PlayerY + k->startY;
      break;
    case FROM_PARENT: {
      // The parent slot index is clamped to the 61-slot array.
      const PlayerShot& parent = PlayerShots[std::clamp<int>(origin, 0, 60)];
      p.x = parent.x;
      p.y = parent.y + 4;
      break;
    }
    case AT_GUARDER:
      p.x = GuarderX[g];
      p.y = GuarderY[g];
      break;
  }
  // The frame picks the direction. At frame 2 (no swing) the upper guarder fires up (-90) and the
  // lower one down (90); at frame 4 both fire right, and at frame 0 both fire left.
  const double guarderHeading = GUARDER_HEADING[GuarderFrameOf(g)][g];
  switch (k->aim) {
    case AIM_FIXED: p.vx = k->speed; break;
    case AIM_GUARDER: SetVelocityAlong(p, guarderHeading, k->speed); break;
    // Kinds 20..24 give offsets of -60, -30, 0, +30 and +60 degrees, a five-way fan.
    case AIM_GUARDER_FAN: SetVelocityAlong(p, guarderHeading + (kind - 22) * 30, k->speed); break;
    case AIM_ANGLE: SetVelocityAlong(p, k->angle, k->speed); break;
  }

  switch (kind) {
    // The laser's picture row follows the guarder frame and the guarder.
    case 8: p.spriteRow = LASER_ROW[GuarderFrameOf(g)][g]; break;
    case 11: p.x += p.vx; break;  // the spread starts one step out
    case 12: {
      // Each new fire shot takes the next vertical speed from the wave and advances the step. A
      // stored step of 2 gives vy = -4 and leaves 3. An out-of-range step restarts at 0.
      Integer step = static_cast<Integer>(nearest(SceneVars[SCENE_FIRE_WAVE]));
      if (step < 0 || step > 7) step = 0;
      p.vy = FIRE_WAVE[step];
      SceneVars[SCENE_FIRE_WAVE] = (step + 1) % 8;
      break;
    }
    case 60:
      p.counters[2] = static_cast<Integer>(g);
      // counters[5] is the target's enemy index and counters[7] says a target is held. The hunt
      // drops it if that enemy is inactive, untargetable or at x ≤ 0, and then searches.
      p.counters[5] = RandomInt(0, 30);  // a first target, dropped if nobody is there
      p.counters[7] = 1;
      // Speed factors for the hunt's vx and vy.
      p.counters[3] = p.counters[4] = 15;
      p.counters[6] = 0;  // the launch counter: four frames out before the hunt begins
      // Turn rate handed to TurnToward while hunting; reals[2] holds the current heading.
      p.reals[3] = 45;
      break;
    default: break;
  }
}

void FireWeapons() {
  for (int i = 0; i <= 2; ++i) {
    // Index 0 is the ship and 1 and 2 are the guarders. A cooldown is reset only when that shooter
    // actually reaches its interval.
    if (ScreenCounters[i] < FireInterval[i]) continue;
    ScreenCounters[i] = 0;
    if (i == 0) {
      // Weapon 3 fires the three angled shots at -30, 0 and +30 degrees. Other weapons map to kind
      // weapon + 10, e.g. 2 gives kind 12, the weaving fire.
      if (ShipWeapon == 3) {
        for (Integer j = 0; j <= 2; ++j) SpawnPlayerShot(static_cast<Integer>(25 + j), 0);
      } else {
        SpawnPlayerShot(static_cast<Integer>(ShipWeapon + 10), 0);
      }
    } else if (GuarderLaunch[LAUNCH_PHASE] == LAUNCH_DOCKED) {
      const Integer g = static_cast<Integer>(i - 1);
      // Weapon 4 fires the five fan kinds 20..24; other guarder weapons use their number as the
      // kind.
      if (GuarderWeapon == 4) {
        for (Integer j = 0; j <= 4; ++j) SpawnPlayerShot(static_cast<Integer>(20 + j), g);
      } else {
        SpawnPlayerShot(GuarderWeapon, g);
      }
    }
  }
}

void LaunchOrRecallGuarders() {
  // A launch needs the guarders docked and the gauge not overheated. A press while they are out
  // calls them back, and a press while they are returning does nothing.
  if (GuarderLaunch[LAUNCH_PHASE] == LAUNCH_DOCKED && GuarderLaunch[LAUNCH_OVERHEATED] == 0) {
    GuarderLaunch[LAUNCH_PHASE] = LAUNCH_GOING_OUT;
    // Both home flags are cleared so the return must see both bodies arrive again.
    GuarderLaunch[LAUNCH_HOME_UPPER] = GuarderLaunch[LAUNCH_HOME_LOWER] = 0;
    SpawnPlayerShot(60, 0);
    SpawnPlayerShot(60, 1);
  } else if (GuarderLaunch[LAUNCH_PHASE] == LAUNCH_GOING_OUT || GuarderLaunch[LAUNCH_PHASE] == LAUNCH_HUNTING) {
    GuarderLaunch[LAUNCH_PHASE] = LAUNCH_RETURNING;
  }
}

// Cause 0 comes from enemy contact and the ship spread's timeout, 1 from terrain and the ship
// split's timeout, and 2 from the guarder split's timeout.
void EndPlayerShot(Integer slot, Integer cause) {
  if (slot < 0 || slot > LAST_SLOT) return;
  PlayerShot& p = PlayerShots[slot];
  switch (p.kind) {
    case 2:
    case 11:
      // A spread shot becomes a burst that hurts all around it for a while.
      p.kind = p.kind == 2 ? 50 : 51;
      p.width = p.height = 48;
      p.hitLeft = p.hitTop = 5;
      p.hitRight = p.hitBottom = 43;
      p.vx = p.vy = 0;
      p.damage = p.kind == 50 ? 2 : 3;
      p.picture = 43;
      p.spriteColumn = 0;
      p.piercing = TRUE_VALUE;
      p.x -= 16;
      p.y -= 16;
      p.counters[2] = static_cast<Integer>(nearest(p.x));
      p.counters[3] = static_cast<Integer>(nearest(p.y));
      p.counters[0] = 0;
      break;
    case 6:
      // At terrain the bound shot only counts a bounce; any other cause frees it.
      if (cause == 1) ++p.counters[2];
      else FreeShot(p);
      break;
    case 7:
      // Four fragments, kinds 30..33 at ±45 and ±135 degrees, start at this slot's position, since
      // FROM_PARENT reads origin as a slot.
      for (Integer j = 0; j <= 3; ++j) SpawnPlayerShot(static_cast<Integer>(30 + j), slot);
      FreeShot(p);
      break;
    case 15:
      // The ship split bursts into fragments only on cause 1; otherwise it just vanishes.
      if (cause == 1)
        for (Integer j = 0; j <= 3; ++j) SpawnPlayerShot(static_cast<Integer>(30 + j), slot);
      FreeShot(p);
      break;
    default:
      // Other shots end here only on terrain, and kinds 50 and above never do. Enemy contact
      // deactivates them in HitEnemies instead.
      if (cause == 1 && p.kind < 50) FreeShot(p);
      break;
  }
}

namespace {

void ToggleFrame(PlayerShot& p, bool when) {
  // Alternates the sprite column between 0 and 1 on frames where the condition holds.
  if (when) p.spriteColumn = static_cast<Integer>(p.spriteColumn == 0 ? 1 : 0);
}

bool EvenFrame() { return FrameCounter % 2 == 0; }

// The bound shot turns back at terrain, first sideways, then up or down.
void MoveBound(PlayerShot& p) {
  ToggleFrame(p, EvenFrame());
  p.x += p.vx;
  // Corners are probed 1 and 15 pixels in, for a 16 × 16 shot. Horizontal movement is tested
  // first, then vertical.
  if (TerrainAt(p.x + 1, p.y + 1) == 1 || TerrainAt(p.x + 1, p.y + 15) == 1) {
    p.vx = -p.vx;
    ++p.counters[2];
  }
  if (TerrainAt(p.x + 15, p.y + 1) == 1 || TerrainAt(p.x + 15, p.y + 15) == 1) {
    p.vx = -p.vx;
    ++p.counters[2];
  }
  p.y += p.vy;
  if (TerrainAt(p.x + 1, p.y + 1) == 1 || TerrainAt(p.x + 15, p.y + 1) == 1) {
    p.vy = -p.vy;
    ++p.counters[2];
  }
  if (TerrainAt(p.x + 1, p.y + 15) == 1 || TerrainAt(p.x + 15, p.y + 15) == 1) {
    p.vy = -p.vy;
    ++p.counters[2];
  }
  // More than 10 counted reflections, or terrain hits, end the shot.
  if (p.counters[2] > 10) FreeShot(p);
}

// counters[5] holds the enemy index.
EnemySlot& TargetOf(const PlayerShot& p) { return EnemyAt(p.counters[5]); }

double CentreX(const EnemySlot& e) { return e.x + e.width / 2; }
double CentreY(const EnemySlot& e) { return e.y + e.height / 2; }

// A launched guarder: out, hunting the nearest enemy, home again; it heats the gauge and
// swallows enemy shots on its way.
void MoveGuarderBody(Integer slot, PlayerShot& p) {
  // counters[2] was set to the guarder index at spawn.
  const int g = p.counters[2] == 1 ? 1 : 0;
  Integer& phase = GuarderLaunch[LAUNCH_PHASE];
  // A trail effect every frame until this body has reached home.
  if (p.counters[9] == 0) SpawnBlast(slot, 25, 0, 2);
  if (phase == LAUNCH_GOING_OUT) {
    p.x += p.vx;
    p.y += p.vy;
    // The phase is shared by both bodies, so the body in slot 49 ends the going-out stage for both
    // after its fourth step.
    if (++p.counters[6] > 3) {
      phase = LAUNCH_HUNTING;
      p.counters[6] = 0;
    }
  }
  if (phase == LAUNCH_HUNTING) {
    // Search for the nearest active enemy with targetable == -1, by centre distance, only when no
    // target is held.
    if (p.counters[7] == 0) {
      double limit = 9999;
      const double cx = nearest(p.x + 12), cy = nearest(p.y + 12);
      for (Integer j = 0; j <= LAST_ENEMY_SLOT; ++j) {
        const EnemySlot& e = Enemies[j];
        if (e.active == 0 || e.targetable != -1) continue;
        const double d = std::hypot(CentreX(e) - cx, CentreY(e) - cy);
        if (d < limit) {
          limit = d;
          p.counters[7] = 1;
          p.counters[5] = j;
        }
      }
    }
    if (p.counters[7] != 0) {
      const EnemySlot& t = TargetOf(p);
      if (!(t.x > 0 && t.targetable == -1 && t.active != 0)) p.counters[7] = 0;
    }
    if (p.counters[7] != 0) {
      const EnemySlot& t = TargetOf(p);
      // TurnToward receives the heading in reals[2] and the rate in reals[3]; the velocity is then
      // rebuilt from reals[2] and the speed factors.
      TurnToward(p.x + 12, p.y + 12, CentreX(t), CentreY(t), p.reals[2], p.reals[3]);
      p.vx = p.counters[3] * std::cos(p.reals[2] * PI / 180);
      p.vy = p.counters[4] * std::sin(p.reals[2] * PI / 180);
    }
    // Without a target the body keeps its last velocity.
    p.x += p.vx;
    p.y += p.vy;
  }
  if (phase == LAUNCH_RETURNING) {
    // Once home, a body sits on its guarder. Until then it turns toward the guarder at rate 45 and
    // moves at speed 25; the box test marks it home when it overlaps the guarder.
    if (GuarderLaunch[LAUNCH_HOME_UPPER + g] == 1) {
      p.x = GuarderX[g];
      p.y = GuarderY[g];
    } else {
      TurnToward(p.x + 12, p.y + 12, GuarderX[g] + 12, GuarderY[g] + 12, p.reals[2], 45);
      p.vx = 25 * std::cos(p.reals[2] * PI / 180);
      p.vy = 25 * std::sin(p.reals[2] * PI / 180);
      p.x += p.vx;
      p.y += p.vy;
      if (p.x + 2 < GuarderX[g] + 36 && p.x + 22 > GuarderX[g] + 12 && p.y + 2 < GuarderY[g] + 36 &&
          p.y + 22 > GuarderY[g] + 12) {
        GuarderLaunch[LAUNCH_HOME_UPPER + g] = 1;
        p.counters[9] = 1;
      }
    }
    // The return ends only when both bodies are home: both reserved slots are freed and the phase
    // goes back to docked.
    if (GuarderLaunch[LAUNCH_HOME_UPPER] == 1 && GuarderLaunch[LAUNCH_HOME_LOWER] == 1) {
      FreeShot(PlayerShots[49]);
      FreeShot(PlayerShots[50]);
      phase = LAUNCH_DOCKED;
    }
  }
  if (phase == LAUNCH_GOING_OUT || phase == LAUNCH_HUNTING) {
    // Each body adds one heat per frame, so the gauge rises by two a frame. Passing GaugeWidth
    // forces the return and sets overheated, which Fly's cooling later clears.
    if (++GuarderLaunch[LAUNCH_HEAT] > GaugeWidth) {
      GuarderLaunch[LAUNCH_HEAT] = GaugeWidth;
      phase = LAUNCH_RETURNING;
      GuarderLaunch[LAUNCH_OVERHEATED] = 1;
    }
  }
  for (int i = 0; i <= LAST_ENEMY_SHOT_SLOT; ++i) {
    EnemyShot& s = EnemyShots[i];
    // Only active, blockable (-1) and tangible enemy shots are removed, when they overlap the
    // body's box from x + 1 to x + 23.
    if (s.active == 0 || s.blockable != -1 || s.intangible != 0) continue;
    if (s.x + s.hitLeft < p.x + 23 && nearest(s.x + s.hitRight) > p.x + 1 && s.y + s.hitTop < p.y + 23 &&
        nearest(s.y + s.hitBottom) > p.y + 1)
      s.active = 0;
  }
  if (++p.spriteColumn >= 8) p.spriteColumn = 0;
  // The body stays inside the 480-pixel field.
  p.x = std::clamp(p.x, 0.0, 480.0 - p.width);
  p.y = std::clamp(p.y, 0.0, 480.0 - p.height);
}

void Move(Integer slot, PlayerShot& p) {
  // Branches go by the stored kind, so table kinds such as 8, 12 or 17 move as 1, 3 or 4.
  const Integer kind = p.kind;
  if (kind >= 1 && kind <= 5) {
    p.y += p.vy;
    p.x += p.vx;
    switch (p.picture) {
      case 2: case 7: case 13: case 16: case 17: case 20: case 25: ToggleFrame(p, EvenFrame()); break;
      default: break;
    }
    if (kind == 3) {
      // A fire shot with lifetime 15 lives 16 frames before it is freed.
      if (--p.counters[1] < 0) FreeShot(p);
      p.spriteColumn = static_cast<Integer>((p.spriteColumn + 1) % 4);
    }
  } else if (kind == 6) {
    MoveBound(p);
  } else if (kind == 7) {
    p.y += p.vy;
    p.x += p.vx;
    --p.counters[1];
    for (double ox : {1.0, 15.0})
      for (double oy : {1.0, 15.0})
        if (TerrainAt(p.x + ox, p.y + oy) == 1) p.counters[1] = -1;
    // Cause 2 makes EndPlayerShot split it into four fragments.
    if (p.counters[1] <= 0) EndPlayerShot(slot, 2);
  } else if (kind == 11) {
    p.x += p.vx;
    // After 13 frames the ship spread turns into burst 51.
    if (++p.counters[0] > 12) EndPlayerShot(slot, 0);
  } else if (kind == 14) {
    p.y += p.vy;
    p.x += p.vx;
    ToggleFrame(p, EvenFrame());
  } else if (kind == 15) {
    p.x += p.vx;
    ++p.counters[0];
    ToggleFrame(p, EvenFrame());
    // After 11 frames the ship split ends with cause 1, which releases its fragments.
    if (p.counters[0] > 10) EndPlayerShot(slot, 1);
  } else if (kind >= 20 && kind <= 28) {
    p.y += p.vy;
    p.x += p.vx;
    ToggleFrame(p, FrameStartTime % 2 == 0);
  } else if (kind == 50) {
    // Burst 50 stays put for 11 frames.
    if (++p.counters[0] > 10) FreeShot(p);
    ToggleFrame(p, EvenFrame());
  } else if (kind == 51) {
    ++p.counters[0];
    if (EvenFrame()) {
      // On even frames burst 51 jumps to a random point within 48 of its remembered spot; it lasts
      // 16 frames.
      p.x = RandomInt(p.counters[2] - 48, p.counters[2] + 48);
      p.y = RandomInt(p.counters[3] - 48, p.counters[3] + 48);
    }
    if (p.counters[0] > 15) FreeShot(p);
    ToggleFrame(p, EvenFrame());
  } else if (kind == 60) {
    MoveGuarderBody(slot, p);
  }
}

bool LeavesTheField(const PlayerShot& p) {
  const Integer k = p.kind;
  // Kinds not listed here (7, 50, 51, 60) end only through their own timers or hits.
  if (!((k >= 1 && k <= 6) || k == 11 || k == 14 || k == 15 || (k >= 20 && k <= 28))) return false;
  // A shot counts as gone only past an edge it is moving toward, so one heading back in is kept.
  return (p.y < -p.height && p.vy < 0) || (p.y > 480 && p.vy > 0) || (p.x < -p.width && p.vx < 0) ||
         (p.x > 480 && p.vx > 0);
}

// Every enemy the shot overlaps takes its damage this frame, even after the shot was spent.
void HitEnemies(Integer slot, PlayerShot& p) {
  for (Integer j = 0; j <= LAST_ENEMY_SLOT; ++j) {
    EnemySlot& e = Enemies[j];
    if (e.active == 0 || e.intangible != 0) continue;
    const bool overlap = p.x + p.hitLeft < nearest(e.x + e.hitRight) && p.x + p.hitRight > e.x + e.hitLeft &&
                         p.y + p.hitTop < nearest(e.y + e.hitBottom) && p.y + p.hitBottom > e.y + e.hitTop;
    if (!overlap) continue;
    // Damage is dealt only to vulnerable enemies, but every overlap calls EndPlayerShot. That
    // turns a spread shot into its burst, or ends a bound shot, even against an invulnerable
    // enemy.
    if (e.vulnerable == -1) DamageEnemy(j, p.damage, p.counters[9]);
    EndPlayerShot(slot, 0);
    // A guarder body that touches a living, targetable enemy locks onto it.
    if (p.kind == 60 && e.hitPoints > 0 && e.targetable == -1) {
      p.counters[7] = 1;
      p.counters[5] = j;
    }
    // Non-piercing shots stop at their first enemy. Piercing kinds below 50 also stop on an
    // invulnerable one, while bursts and guarder bodies carry on.
    if (p.piercing != TRUE_VALUE || (e.vulnerable != -1 && p.kind < 50)) p.active = 0;
  }
}

}  // namespace

void UpdatePlayerShots() {
  // Each frame a shot moves, leaves the field if it is outside, hits enemies, then, for kinds
  // below 50 and while TerrainCheck is on, ends with cause 1 if its centre is in terrain.
  for (Integer slot = 0; slot <= 50; ++slot) {
    PlayerShot& p = PlayerShots[slot];
    if (p.active != 1) continue;
    Move(slot, p);
    if (LeavesTheField(p)) FreeShot(p);
    HitEnemies(slot, p);
    if (p.kind < 50 && TerrainCheck == TRUE_VALUE && TerrainAt(p.x + p.width / 2, p.y + p.height / 2) == 1)
      EndPlayerShot(slot, 1);
  }
}

void SetShipWeapon(int weapon) {
  ShipWeapon = static_cast<Integer>(weapon);
  // The interval index is weapon + 10, kept inside the table: ship weapon 2 uses
  // WeaponFireInterval[12].
  FireInterval[0] = WeaponFireInterval[std::clamp(weapon + 10, 0, CountOf(WeaponFireInterval) - 1)];
}

void SetGuarderWeapon(int weapon) {
  GuarderWeapon = static_cast<Integer>(weapon);
  // The guarder weapons use the low indices, so both guarders share one interval: weapon 4 uses
  // WeaponFireInterval[4].
  FireInterval[1] = FireInterval[2] = WeaponFireInterval[std::clamp(weapon, 0, CountOf(WeaponFireInterval) - 1)];
}

// The enemy-shot table: bullets, rings and fans, lobbed bombs, homing missiles and their smoke,
// large bursting shots, flames, turning shots and growing lasers, and what they hit.
#include <cmath>
#include <cstdlib>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

EnemyShot& EnemyShotAt(int slot) { return SlotOrStandIn(EnemyShots, slot); }

namespace {

constexpr Integer ANY_STYLE = -1;
constexpr Integer KEEP = -1;  // the slot keeps what its last shot left there

// Looks of the aimed shots (kinds 1..13), chosen by the style the enemy fires with.
struct ShotStyle {
  Integer style;
  Integer picture;
  Integer width, height;
  double hitLeft, hitTop;
  Integer blockable;      // -1: docked guarders and shields cancel it
  Integer passesTerrain;  // -1: flies through walls
};
//                              style picture  w   h   left top  blockable terrain
constexpr ShotStyle SHOT_STYLES[] = {
    {0,    2,      10, 10, 1,   1,   -1,       0},   // small ball
    {1,    26,     16, 16, 1,   1,   -1,       0},   // red bullet
    {2,    31,     24, 24, 3,   3,   0,        0},   // spiky burst
    {3,    28,     48, 48, 6,   6,   0,        -1},  // rock chunk
    {5,    23,     48, 48, 5,   4,   0,        -1},  // large shot
    {6,    23,     48, 48, 5,   4,   0,        -1},  // large shot that bursts into a ring
    {7,    18,     32, 32, 5,   4,   -1,       -1},  // ring bullet fired by a shot
    {8,    2,      10, 10, 1,   1,   -1,       -1},  // small ball through walls
    {9,    26,     16, 16, 1,   1,   -1,       -1},  // red bullet through walls
};
static_assert(sizeof SHOT_STYLES / sizeof SHOT_STYLES[0] == 9);

// Looks of the other kinds; the first row matching kind and style wins.
struct ShotLook {
  Integer kind, style;
  Integer picture;
  Integer width, height;
  double hitLeft, hitTop;
  Integer spriteRow;
  Integer blockable, passesTerrain;
};
//                            kind style      picture w  h     left top row blockable terrain
constexpr ShotLook SHOT_LOOKS[] = {
    {15,  ANY_STYLE, 36,    24, 24,   3,   3,  0,  -1,       0},   // homing missile
    {16,  ANY_STYLE, 36,    24, 24,   3,   3,  1,  -1,       0},   // its smoke puff
    {17,  ANY_STYLE, 23,    48, 48,   5,   4,  0,  0,        -1},  // large shot to a point
    {40,  ANY_STYLE, 14,    32, 32,   5,   5,  1,  0,        0},   // short flame
    {42,  ANY_STYLE, 32,    32, 32,   5,   5,  0,  -1,       0},   // turning shot
    {43,  1,         32,    24, 24,   1,   1,  1,  -1,       0},   // turning shot made by a shot
    {43,  ANY_STYLE, 32,    24, 24,   1,   1,  2,  -1,       0},
    {56,  1,         11,    3,  64,   1,   3,  0,  0,        -1},  // wide laser, growing left
    {56,  ANY_STYLE, 34,    3,  16,   1,   0,  0,  0,        -1},  // laser growing left
    {57,  ANY_STYLE, 34,    3,  16,   1,   0,  0,  0,        -1},  // laser growing right
    {58,  1,         39,    3,  64,   1,   3,  0,  0,        -1},  // long laser growing left
    {58,  ANY_STYLE, KEEP,  3,  KEEP, 1,   0,  0,  0,        -1},  // (no picture of its own)
};

// Flame directions: the velocity is made of the firing enemy's shot speed s and the front
// layer's speed, so that a flame keeps to the gun that spat it while the ground scrolls.
struct FlameDirection {
  Integer style;
  Integer byShotX, byShotY;    // times s
  Integer byLayerX, byLayerY;  // minus the layer speed times this
};
//                                   style  s.x s.y  layer.x layer.y
constexpr FlameDirection FLAME_DIRECTIONS[] = {
    {0,     0,  -1,  1,      1},  // up
    {1,     0,  1,   1,      1},  // down
    {2,     -1, 0,   0,      1},  // left
    {3,     1,  0,   0,      1},  // right
};

// Lasers: the length at which each kind stops growing and flies off on its own.
constexpr Integer LASER_LENGTH = 150;
constexpr Integer LONG_LASER_LENGTH = 300;

double Cos(double degrees) { return std::cos(degrees * PI / 180); }
double Sin(double degrees) { return std::sin(degrees * PI / 180); }

void FreeShot(EnemyShot& s, double parkY) {
  s.active = 0;
  s.y = parkY;
}

bool InsideField(const EnemyShot& s, double top) {
  return -s.width <= s.x && s.x <= 480 && top <= s.y && s.y <= 480;
}

// The shared leave rule: a shot goes once it is past an edge and still moving away from it.
void ApplyLeaveRule(EnemyShot& s) {
  const bool stays = (s.y <= 480 || s.vy <= 0) && (s.y >= -s.height || s.vy >= 0) &&
                     (s.x <= 480 || s.vx <= 0) && (s.x >= -s.width || s.vx >= 0);
  if (!stays) FreeShot(s, 600);
}

void CentreOn(EnemyShot& s, double px, double py, Integer pw, Integer ph) {
  s.x = px + pw / 2 - s.width / 2;
  s.y = py + ph / 2 - s.height / 2;
}

void TakeLook(EnemyShot& s, Integer kind, Integer style) {
  if (kind >= 1 && kind <= 13) {
    for (const ShotStyle& t : SHOT_STYLES) {
      if (t.style != style) continue;
      s.picture = t.picture;
      s.width = t.width;
      s.height = t.height;
      s.hitLeft = t.hitLeft;
      s.hitTop = t.hitTop;
      s.blockable = t.blockable;
      s.passesTerrain = t.passesTerrain;
      break;
    }
    return;
  }
  for (const ShotLook& t : SHOT_LOOKS) {
    if (t.kind != kind || (t.style != ANY_STYLE && t.style != style)) continue;
    if (t.picture != KEEP) s.picture = t.picture;
    s.width = t.width;
    if (t.height != KEEP) s.height = t.height;
    s.hitLeft = t.hitLeft;
    s.hitTop = t.hitTop;
    s.spriteRow = t.spriteRow;
    s.blockable = t.blockable;
    s.passesTerrain = t.passesTerrain;
    break;
  }
}

// Kinds 1..12 are directions thirty degrees apart around a base: towards a point on the ship,
// or straight down for enemies that aim that way. Kind 13 is lobbed up and falls.
void AimShot(EnemyShot& s, Integer kind, Integer style, const EnemySlot& enemy,
             const EnemyShot& shot) {
  if (kind == 13) {
    s.vy = -20;
    s.vx = enemy.counters[4] == 0 ? -3 : 3;
    return;
  }
  double base = AngleTo(s.x + s.width / 2, s.y + s.height / 2, PlayerX + 35, PlayerY + 13);
  if (enemy.counters[11] == 1) base = 90;
  double heading = base + (kind - 6) * 30;
  if (heading > 180) heading -= 360;
  else if (heading < -180) heading += 360;
  s.heading = heading;
  const double speed = style == 7 ? shot.counters[10] : enemy.counters[10];
  s.vx = speed * Cos(heading);
  s.vy = speed * Sin(heading);
}

void SetUpAimedShot(EnemyShot& s, Integer parent, Integer kind, Integer style) {
  // Style 7 is fired by a shot: its ring is aimed from where the shot is, and no enemy is asked
  // (the enemy that happens to have the shot's slot number has nothing to do with it).
  const EnemySlot& enemy = EnemyAt(style == 7 ? -1 : parent);
  const EnemyShot& shot = EnemyShotAt(style == 7 ? parent : -1);
  if (style == 5 || style == 6) s.counters[5] = enemy.counters[5];
  // A shot that bursts carries the speed its ring will fly at.
  if (style == 6) s.counters[10] = enemy.counters[10];
  if (style == 7) CentreOn(s, shot.x, shot.y, shot.width, shot.height);
  else CentreOn(s, enemy.x, enemy.y, enemy.width, enemy.height);
  // The towers fire from their muzzle, low on the left of the body.
  if (enemy.kind == 177 || enemy.kind == 106) {
    s.x -= 30;
    s.y += 25;
  }
  AimShot(s, kind, style, enemy, shot);
}

void SetUpHomingMissile(EnemyShot& s, const EnemySlot& e, Integer style) {
  CentreOn(s, e.x, e.y, e.width, e.height);
  if (e.kind == 174) s.y += 8;
  s.counters[5] = e.counters[5];
  s.counters[6] = e.counters[6];
  s.counters[7] = s.counters[8] = 150;
  s.reals[2] = e.kind == 146 ? 0 : 180;
  s.reals[3] = 30;
  if (style == 1) {
    s.counters[9] = 1;  // trails smoke and turns slowly
    s.counters[7] = 150;
    s.reals[3] = 10;
    s.reals[2] = -180;
  }
  s.vx = s.counters[5] * Cos(s.reals[2]);
  s.vy = s.counters[6] * Sin(s.reals[2]);
}

void SetUpLargeShot(EnemyShot& s, const EnemySlot& e) {
  s.counters[5] = e.counters[5];
  s.counters[10] = e.counters[10];
  CentreOn(s, e.x, e.y, e.width, e.height);
  s.x -= 30;
  s.y += 25;
  s.counters[7] = static_cast<Integer>(nearest(PlayerX + 35));
  s.counters[8] = static_cast<Integer>(nearest(PlayerY + 13));
  double heading = AngleTo(s.x + s.width / 2, s.y + s.height / 2, s.counters[7], s.counters[8]);
  if (e.counters[11] == 1) heading = 90;
  if (heading > 180) heading -= 360;
  else if (heading < -180) heading += 360;
  s.heading = heading;
  s.vx = s.counters[10] * Cos(heading);
  s.vy = s.counters[10] * Sin(heading);
  s.counters[1] = HardOrExpert() ? 4 : 8;  // frames it waits before bursting
}

void SetUpFlame(EnemyShot& s, const EnemySlot& e, Integer style) {
  CentreOn(s, e.x, e.y, e.width, e.height);
  const double speed = e.counters[10];
  for (const FlameDirection& d : FLAME_DIRECTIONS) {
    if (d.style != style) continue;
    s.vx = d.byShotX * speed - d.byLayerX * LayerSpeedX[1];
    s.vy = d.byShotY * speed - d.byLayerY * LayerSpeedY[1];
  }
}

void SetUpLaser(EnemyShot& s, Integer parent, Integer kind, const EnemySlot& e) {
  CentreOn(s, e.x, e.y, e.width, e.height);
  s.counters[9] = parent;
  if (kind == 57) {
    s.x = e.x + e.width;
    s.vx = e.counters[10];
    s.sourceX = static_cast<Integer>(LASER_LENGTH - s.width);
  } else {
    s.x = e.x;
    s.vx = -e.counters[10];
    s.sourceX = 0;
  }
  // The gun of picture 32 fires from a muzzle fifteen pixels into its body.
  if (kind != 58) s.counters[5] = e.picture == 32 ? 15 : 0;
}

// --- per-frame movement by kind ---

void AnimateAimedShot(EnemyShot& s) {
  if (FrameCounter % 2 != 0) return;
  if (s.picture == 2 || s.picture == 26 || s.picture == 27 || s.picture == 28 || s.picture == 29)
    s.spriteColumn = static_cast<Integer>(1 - s.spriteColumn);
  else if (s.picture == 23 || s.picture == 18)
    s.spriteColumn = static_cast<Integer>((s.spriteColumn + 1) & 3);
}

void FireRingFrom(Integer slot) {
  for (Integer k = 1; k <= 12; ++k) SpawnEnemyShot(slot, k, 7);
}

void UpdateAimedShot(Integer slot, EnemyShot& s) {
  s.y += s.vy;
  s.x += s.vx;
  AnimateAimedShot(s);
  if (s.counters[15] == 6 &&
      ((s.counters[5] == 0 && s.x < 100) || (s.counters[5] == 1 && s.x < 200))) {
    FireRingFrom(slot);
    FreeShot(s, 600);
    return;
  }
  if (s.kind == 13) {
    if (s.vy < 14) s.vy += 2;  // a bomb falls no faster than 14
    if (!InsideField(s, -64)) FreeShot(s, 600);
  } else if (!InsideField(s, -s.height)) {
    FreeShot(s, 600);
  }
}

void UpdateHomingMissile(Integer slot, EnemyShot& s) {
  // It flies straight for twenty frames, homes while its fuel lasts, then flies straight again.
  if (s.counters[7] > 0 && s.counters[7] <= s.counters[8] - 20) {
    TurnToward(s.x + 6, s.y + 6, PlayerX + 24, PlayerY + 12, s.reals[2], s.reals[3]);
    s.vx = static_cast<double>(nearest(s.counters[5] * Cos(s.reals[2])));
    s.vy = static_cast<double>(nearest(s.counters[6] * Sin(s.reals[2])));
  }
  if (s.counters[7] > 0) s.counters[7] = static_cast<Integer>(s.counters[7] - 1);
  s.x += s.vx;
  s.y += s.vy;
  if (s.counters[9] == 1) {
    s.counters[12] = static_cast<Integer>(s.counters[12] + 1);
    if (s.counters[12] > 2) {
      s.counters[12] = 0;
      SpawnEnemyShot(slot, 16, 0);
    }
  }
  if (!InsideField(s, -s.height)) FreeShot(s, 600);
  if (FrameCounter % 3 == 0) s.spriteRow = static_cast<Integer>(1 - s.spriteRow);
}

void UpdateSmokePuff(EnemyShot& s) {
  s.counters[0] = static_cast<Integer>(s.counters[0] + 1);
  if (s.counters[0] > 20) FreeShot(s, 600);
  if (FrameCounter % 3 == 0) s.spriteRow = static_cast<Integer>(1 - s.spriteRow);
}

void UpdateLargeShot(Integer slot, EnemyShot& s) {
  s.y += s.vy;
  s.x += s.vx;
  if (FrameCounter % 2 == 0) s.spriteColumn = static_cast<Integer>((s.spriteColumn + 1) & 3);
  if (s.counters[0] == 0) {
    if (std::abs(s.x + 24 - s.counters[7]) < 10 && std::abs(s.y + 24 - s.counters[8]) < 10) {
      s.vx = s.vy = 0;  // it has reached where the ship was
      s.counters[0] = 1;
    }
  } else if (s.counters[0] == 1) {
    s.counters[2] = static_cast<Integer>(s.counters[2] + 1);
    if (s.counters[2] > s.counters[1]) {
      PlaySoundEffect(18);
      FireRingFrom(slot);
      FreeShot(s, 600);
      return;
    }
  }
  if (!InsideField(s, -s.height)) FreeShot(s, 600);
}

void UpdateFlame(EnemyShot& s) {
  s.x += s.vx;
  s.y += s.vy;
  if (FrameCounter % 2 == 0) s.spriteColumn = static_cast<Integer>((s.spriteColumn + 1) & 3);
  s.counters[2] = static_cast<Integer>(s.counters[2] + 1);
  if (s.counters[2] > 20) FreeShot(s, 600);
}

void UpdateTurningShot(EnemyShot& s) {
  s.x += s.vx;
  s.y += s.vy;
  // Level with the ship, it turns a right angle towards it.
  if (s.kind == 42 && std::abs(s.x + 16 - (PlayerX + 12)) < 20) {
    if (PlayerY + 16 > s.y + 16) {
      s.vy = -s.vx;
      s.spriteRow = 2;
    } else {
      s.vy = s.vx;
      s.spriteRow = 1;
    }
    s.vx = 0;
    s.kind = 43;
  }
  if (FrameCounter % 2 == 0) s.spriteColumn = static_cast<Integer>(1 - s.spriteColumn);
  ApplyLeaveRule(s);
}

// Lasers 56 and 58 grow leftwards from a right end held at their gun.
void UpdateLeftLaser(EnemyShot& s) {
  const Integer limit = s.kind == 58 ? LONG_LASER_LENGTH : LASER_LENGTH;
  if (s.width < limit) {
    const EnemySlot& anchor = EnemyAt(s.counters[9]);
    s.width = static_cast<Integer>(nearest(s.width - s.vx));
    s.x += s.vx;
    s.hitLeft = 1;
    s.hitRight = s.width;
    s.x = (s.kind == 56 ? s.counters[5] + anchor.x : anchor.x) - s.width;
    if (s.width > limit) {
      s.sourceX = 0;
      s.width = limit;
      s.hitRight = static_cast<Integer>(nearest(s.width - s.hitLeft - 1));
    }
    // A beam still held by its gun dies with the gun.
    if (anchor.active == 0) FreeShot(s, 600);
  }
  if (s.width >= limit) s.x += s.vx;
  ApplyLeaveRule(s);
}

// Laser 57 grows rightwards from a left end held at the right side of its gun.
void UpdateRightLaser(EnemyShot& s) {
  if (s.width < LASER_LENGTH) {
    const EnemySlot& anchor = EnemyAt(s.counters[9]);
    s.width = static_cast<Integer>(nearest(s.width + s.vx));
    s.sourceX = static_cast<Integer>(nearest(s.sourceX - s.vx));
    s.hitLeft = 1;
    s.hitRight = static_cast<Integer>(nearest(s.width - s.hitLeft - 1));
    s.x = anchor.x - s.counters[5] + anchor.width;
    if (s.width > LASER_LENGTH) {
      s.sourceX = 0;
      s.width = LASER_LENGTH;
    }
    if (anchor.active == 0) FreeShot(s, 600);
  }
  if (s.width >= LASER_LENGTH) s.x += s.vx;
  ApplyLeaveRule(s);
}

// --- what a shot meets ---

bool Blockable(const EnemyShot& s) {
  return s.active > 0 && s.blockable == -1 && s.intangible == 0;
}

// Docked guarders cancel the shots they touch; touching edges count.
void BlockByGuarders(EnemyShot& s) {
  if (GuarderLaunch[LAUNCH_PHASE] != LAUNCH_DOCKED) return;
  for (int g = 0; g <= 1; ++g) {
    if (!Blockable(s)) return;
    const double left = GuarderX[g] + GuarderHitLeft, right = GuarderX[g] + GuarderHitRight;
    const double top = GuarderY[g] + GuarderHitTop, bottom = GuarderY[g] + GuarderHitBottom;
    if (left <= s.x + s.hitRight && right >= s.x + s.hitLeft && top <= s.y + s.hitBottom &&
        bottom >= s.y + s.hitTop)
      FreeShot(s, 500);
  }
}

// The ship is hit only by a real overlap of its small box; the shot flies on.
void HitShip(const EnemyShot& s) {
  if (s.active <= 0 || PlayerInvulnerable != 0 || s.intangible != 0) return;
  if (PlayerX + PlayerHitLeft < s.x + s.hitRight && PlayerX + PlayerHitRight > s.x + s.hitLeft &&
      PlayerY + PlayerHitTop < s.y + s.hitBottom && PlayerY + PlayerHitBottom > s.y + s.hitTop) {
    NoteShipLoss(LOSS_SHOT, s.kind);
    PlayerHit();
  }
}

void HitTerrain(EnemyShot& s) {
  if (s.active > 0 && s.passesTerrain == 0 && TerrainAt(s.x + s.width / 2, s.y + s.height / 2) == 1)
    s.active = 0;
}

}  // namespace

void SpawnEnemyShot(Integer parent, Integer kind, Integer style) {
  // The lowest free slot of 0..36; with none free the shot is simply not fired.
  const Integer slot = LowestFreeSlot(EnemyShots, LAST_ENEMY_SHOT_SLOT);
  if (slot < 0) return;
  EnemyShot& s = EnemyShots[slot];
  s.active = 1;
  s.x = s.y = s.vx = s.vy = 0;
  s.sourceX = s.sourceY = 0;
  s.kind = kind;
  s.spriteColumn = 0;
  s.spriteRow = 0;
  s.intangible = 0;
  s.blockable = -1;
  s.passesTerrain = 0;
  for (Integer& v : s.counters) v = 0;
  for (double& v : s.reals) v = 0;

  TakeLook(s, kind, style);
  s.counters[15] = style;
  s.hitRight = static_cast<Integer>(nearest(s.width - s.hitLeft - 1));
  s.hitBottom = static_cast<Integer>(nearest(s.height - s.hitTop - 1));

  const EnemySlot& e = EnemyAt(parent);
  if (kind >= 1 && kind <= 13) {
    SetUpAimedShot(s, parent, kind, style);
  } else if (kind == 15) {
    SetUpHomingMissile(s, e, style);
  } else if (kind == 16) {
    const EnemyShot& missile = EnemyShotAt(parent);
    s.x = missile.x;
    s.y = missile.y;
  } else if (kind == 17) {
    SetUpLargeShot(s, e);
  } else if (kind == 40) {
    SetUpFlame(s, e, style);
  } else if (kind == 42) {
    CentreOn(s, e.x, e.y, e.width, e.height);
    s.vx = -e.counters[10];
  } else if (kind == 43) {
    const EnemyShot& from = EnemyShotAt(parent);
    s.x = from.x;
    s.y = from.y;
    s.vx = 0;
    s.vy = style == 1 ? from.vx : -from.vx;
  } else if (kind >= 56 && kind <= 58) {
    SetUpLaser(s, parent, kind, e);
  }
}

void UpdateEnemyShot(Integer slot) {
  if (slot < 0 || slot > LAST_SLOT || EnemyShots[slot].active == 0) return;
  EnemyShot& s = EnemyShots[slot];
  switch (s.kind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7:
    case 8: case 9: case 10: case 11: case 12: case 13: UpdateAimedShot(slot, s); break;
    case 15: UpdateHomingMissile(slot, s); break;
    case 16: UpdateSmokePuff(s); break;
    case 17: UpdateLargeShot(slot, s); break;
    case 40: case 41: UpdateFlame(s); break;
    case 42: case 43: UpdateTurningShot(s); break;
    case 56: case 58: UpdateLeftLaser(s); break;
    case 57: UpdateRightLaser(s); break;
    default: break;
  }
  BlockByGuarders(s);
  HitShip(s);
  HitTerrain(s);
}

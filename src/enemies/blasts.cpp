// The blast table: explosions, smoke, splashes, debris, falling rock, scenery strips and wall
// panels placed by the map, and the weapon items the ship and the guarders pick up.
#include <cmath>
#include <cstring>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {

// Picture and cell size of every type with a fixed look (type 20 takes its size from the caller,
// below). Types missing here get no set-up at all and keep what the slot held.
struct BlastLook {
  Integer firstType, lastType;
  Integer picture;
  Integer width, height;
};
//                             types      picture  w    h
constexpr BlastLook BLAST_LOOKS[] = {
    {1,   1,     3,      16,  16},   // small fireball
    {2,   2,     4,      48,  48},   // explosion
    {3,   3,     8,      64,  64},   // the ship's expanding ring
    {4,   4,     4,      48,  48},   // explosion somewhere over a breaking body
    {10,  10,    9,      64,  64},   // large explosion over a boss (picture 4 for leapers, below)
    {11,  11,    9,      64,  64},   // large explosion along the bottom
    {12,  12,    4,      32,  32},   // explosion around the ship
    {13,  13,    37,     64,  64},   // charge glow below a tower
    {21,  22,    9,      64,  64},   // large explosions, top right and anywhere
    {25,  25,    35,     24,  24},   // trail of a flying guarder
    {26,  26,    36,     24,  24},   // smoke where an enemy shot was
    {27,  27,    38,     24,  24},   // missile smoke
    {29,  29,    30,     120, 120},  // large debris falling from the top
    {30,  33,    27,     16,  16},   // shell pieces of an item carrier
    {35,  36,    31,     64,  64},   // water splash
    {79,  82,    40,     32,  32},   // vault scenery: vent, beacon, reactor window, cable
    {83,  85,    41,     32,  32},   // station scenery: running lights, radar, porthole
    {86,  88,    28,     128, 64},   // rock strips sliding out
    {89,  89,    41,     32,  32},   // station scenery: docking strobe
    {90,  96,    6,      32,  32},   // machine wall panels
    {97,  99,    10,     32,  32},   // blinking panels
    {150, 155,   19,     32,  32},   // weapon items
};

// The moving scenery a map sets into open cells (79..85, 89): each shows one row of its sheet and
// steps through the columns a beat at a time, starting at a phase its cell gives so that a row
// of vents or strobes does not move in step. It never draws on the game's random numbers.
struct SceneryMotion {
  Integer type;
  Integer row;
  Integer beat;           // frames per column step
  const char* columns;    // the columns shown, one per beat, then again from the start

  Integer Cycle() const { return static_cast<Integer>(std::strlen(columns) * beat); }
  Integer ColumnAt(Integer phase) const { return static_cast<Integer>(columns[phase / beat] - '0'); }
};
//                                    type row beat columns
constexpr SceneryMotion SCENERY_MOTIONS[] = {
    {79, 0, 4, "012333333333"},      // a vent puffs steam, then rests
    {80, 1, 3, "0123"},              // a beacon turns
    {81, 2, 5, "012321"},            // a reactor window swells and fades
    {82, 3, 3, "1230000000000"},     // a torn cable sparks now and then
    {83, 0, 4, "0123"},              // running lights chase
    {84, 1, 6, "0123"},              // a radar dish turns
    {85, 2, 8, "120000000000000"},   // someone walks past a porthole
    {89, 3, 2, "1233000000000000"},  // a docking strobe flashes
};

const SceneryMotion* SceneryMotionOf(Integer type) {
  for (const SceneryMotion& m : SCENERY_MOTIONS)
    if (m.type == type) return &m;
  return nullptr;
}

// Type 20, a ground explosion, in three sizes chosen by the caller, each in its own band.
struct GroundBlast {
  Integer picture;
  Integer width, height;
  Integer topLow, topHigh;
};
//                               picture  w   h   y from..to
constexpr GroundBlast GROUND_BLASTS[] = {
    {9,      64, 64, 400, 450},  // 0: large, lowest
    {4,      48, 48, 350, 400},  // 1: medium
    {3,      16, 16, 320, 350},  // 2: small, highest
};

// The four pieces of an item carrier's shell fly apart from its quarters.
struct DebrisPiece {
  Integer dx, dy;
  Integer vx;
  Integer column;
};
//                               dx  dy  vx  column
constexpr DebrisPiece DEBRIS_PIECES[] = {
    {0,  0,  -4, 0},  // 30: top left
    {16, 0,  4,  1},  // 31: top right
    {0,  16, -2, 2},  // 32: bottom left
    {16, 16, 2,  3},  // 33: bottom right
};

// The named counters of a blast record.
Integer& tick(Blast& b) { return b.counters[0]; }      // animation tick
Integer& step(Blast& b) { return b.counters[1]; }      // life (3), delay (13), bounce (95, 96)
Integer& speed(Blast& b) { return b.counters[2]; }     // velocity factor (10..12), wait (13)
Integer& itemTick(Blast& b) { return b.counters[3]; }  // a weapon item's flashing
Integer& speedX(Blast& b) { return b.counters[5]; }    // velocity factors of the falling rock
Integer& speedY(Blast& b) { return b.counters[6]; }

void Raise(Integer& v) { v = static_cast<Integer>(v + 1); }

// Blasts that go on while the ship is lost and the field stands still.
constexpr Integer RUNS_WHILE_LOST[] = {3, 20, 21, 22};

bool RunsWhileLost(Integer type) {
  for (Integer t : RUNS_WHILE_LOST)
    if (t == type) return true;
  return false;
}

const PlayerShot& PlayerShotAt(int slot) { return SlotOrStandIn(PlayerShots, slot); }

Integer R(double low, double high) {
  return RandomInt(static_cast<int>(nearest(low)), static_cast<int>(nearest(high)));
}

double Half(Integer size) { return std::floor(size / 2.0); }

// Map-placed blasts sit on the cell grid of the front layer.
double GridX(Integer a) { return 32 * (a - 1) - (LayerOffsetX[1] % 32); }
double GridY(Integer b) { return 32 * (b - 1); }

void Free(Blast& b) { b.active = 0; }
void FreeAt(Blast& b, double parkY) {
  b.active = 0;
  b.y = parkY;
}

// One animation step every third frame.
void Animate(Blast& b) {
  Raise(tick(b));
  if (tick(b) > 2) {
    tick(b) = 0;
    Raise(b.spriteColumn);
  }
}

// Wall panels and items stay put on the ground while the front layer scrolls under them.
void CarryByLayer(Blast& b) {
  b.vx = LayerSpeedX[1];
  b.vy = LayerSpeedY[1];
  b.x -= b.vx;
  b.y -= b.vy;
}

void TakeLook(Blast& b, Integer type) {
  for (const BlastLook& t : BLAST_LOOKS) {
    if (type < t.firstType || type > t.lastType) continue;
    b.picture = t.picture;
    b.width = t.width;
    b.height = t.height;
    return;
  }
}

void PlaceOnEnemy(Blast& b, Integer source, Integer type) {
  const EnemySlot& e = EnemyAt(source);
  switch (type) {
    case 1:
    case 2: {
      const double offset = type == 1 ? 8 : 24;
      b.x = e.x + Half(e.width) - offset;
      b.y = e.y + Half(e.height) - offset;
      b.vx = e.vx;
      b.vy = e.vy;
      break;
    }
    case 4:
      b.x = R(e.x - 30, e.x + 30);
      b.y = R(e.y - 30, e.y + 30);
      break;
    case 10:
      // A leaper's own blasts are the smaller ones.
      if (e.counters[5] >= 100 && e.counters[5] <= 103) b.picture = 4;
      b.x = R(e.x - 60, e.x + 60);
      b.y = R(e.y - 60, e.y + 60);
      speed(b) = R(5, 20);
      break;
    case 13:
      b.x = e.x;
      b.y = e.y + 64;
      step(b) = 4;
      break;
    case 27:
      b.x = e.x;
      b.y = e.y;
      break;
    case 30: case 31: case 32: case 33: {
      const DebrisPiece& d = DEBRIS_PIECES[type - 30];
      b.x = e.x + d.dx;
      b.y = e.y + d.dy;
      b.vx = d.vx;
      b.spriteColumn = d.column;
      break;
    }
    case 36:
      b.x = Half(e.width) + e.x - 32;
      b.y = 416;
      break;
    default:  // the weapon items 150..155
      b.x = e.x;
      b.y = e.y;
      b.spriteColumn = static_cast<Integer>(type - 150);
      break;
  }
}

void PlaceGroundBlast(Blast& b, Integer size) {
  if (size < 0 || size > 2) return;  // no such size: nothing to set up
  const GroundBlast& g = GROUND_BLASTS[size];
  b.picture = g.picture;
  b.width = g.width;
  b.height = g.height;
  b.x = R(-48, 440);
  b.y = R(g.topLow, g.topHigh);
}

void PlaceFallingRock(Blast& b) {
  b.x = R(300, 800);
  b.y = -120;
  b.vx = -1;
  b.vy = 1;
  speedX(b) = speedY(b) = static_cast<Integer>(20 * R(0, 3) + 50);
  if (StageTimer % 3 == 0) PlaySoundEffect(12);
}

void PlaceOnMapCell(Blast& b, Integer type, Integer a, Integer c) {
  b.x = GridX(a);
  b.y = GridY(c);
  if (type >= 86 && type <= 88) {
    b.y -= 32;
    b.vx = -16;
    b.spriteColumn = static_cast<Integer>(type - 86);
  } else if (type >= 90 && type <= 93) {
    b.spriteRow = static_cast<Integer>(type - 87);
    step(b) = 1;
    b.type = 95;  // pulses like 95 in its own colours
  } else if (type >= 94 && type <= 96) {
    b.spriteRow = static_cast<Integer>(type - 94);
    step(b) = 1;
  } else {
    b.spriteRow = static_cast<Integer>(type - 97);
  }
}

void PlaceScenery(Blast& b, const SceneryMotion& m, Integer a, Integer c) {
  b.x = GridX(a);
  b.y = GridY(c);
  b.spriteRow = m.row;
  const int cycle = m.Cycle();
  tick(b) = static_cast<Integer>(((a * 5 + c * 3) % cycle + cycle) % cycle);
  b.spriteColumn = m.ColumnAt(tick(b));
}

// --- per-frame behaviour by type ---

void UpdateExplosion(Blast& b, Integer lastColumn) {
  b.x += b.vx;
  b.y += b.vy;
  Animate(b);
  if (b.spriteColumn >= lastColumn) Free(b);
}

void UpdateShipExplosion(Blast& b) {
  b.x += b.vx;
  b.y += b.vy;
  Raise(tick(b));
  Raise(step(b));
  if (tick(b) > 5) {
    tick(b) = 0;
    Raise(b.spriteColumn);
  }
  if (step(b) > 30) Free(b);
}

void UpdateFlyingExplosion(Blast& b) {
  b.x += speed(b) * b.vx;
  b.y += speed(b) * b.vy;
  Animate(b);
  if (b.spriteColumn >= 5) Free(b);
}

// The glow cycles its three frames, faster and faster, until the tower fires.
void UpdateChargeGlow(Blast& b) {
  Raise(tick(b));
  Raise(speed(b));
  if (speed(b) > step(b)) {
    b.spriteColumn = static_cast<Integer>(b.spriteColumn + 1 > 2 ? 0 : b.spriteColumn + 1);
    speed(b) = 0;
  }
  if (tick(b) == 5) step(b) = 3;
  if (tick(b) == 10) step(b) = 2;
  if (tick(b) == 15) step(b) = 1;
  if (tick(b) > 25) Free(b);
}

void UpdateGroundExplosion(Blast& b) {
  if (tick(b) == 0 && b.spriteColumn == 0 && FrameCounter % 2 == 0) PlaySoundEffect(2);
  Animate(b);
  if (b.spriteColumn >= 4) Free(b);
}

void UpdateGuarderTrail(Blast& b) {
  Raise(tick(b));
  if (tick(b) == 1) b.spriteRow = 1;
  if (tick(b) == 2) FreeAt(b, 500);
}

void UpdateShotSmoke(Blast& b) {
  Raise(tick(b));
  if (tick(b) == 2) FreeAt(b, 500);
}

void UpdateMissileSmoke(Blast& b) {
  Raise(tick(b));
  if (FrameCounter % 3 == 0) Raise(b.spriteColumn);
  if (tick(b) == 3) b.spriteRow = 1;
  if (tick(b) == 6) FreeAt(b, 500);
}

void UpdateFallingRock(Blast& b) {
  b.x += speedX(b) * b.vx;
  b.y += speedY(b) * b.vy;
  if (b.x < -b.width || b.y > 480) Free(b);
}

void UpdateDebris(Blast& b) {
  b.x += b.vx;
  b.y += b.vy;
  b.vy += 1;
  if (b.x < -32 || b.x > 480 || b.y < -32 || b.y > 480) Free(b);
}

void UpdateSplash(Blast& b) {
  if (FrameCounter % 2 != 0) return;
  Raise(b.spriteColumn);
  if (b.spriteColumn > 5) FreeAt(b, 600);
}

void UpdateRockStrip(Blast& b) {
  b.x += b.vx;
  if (b.x < -b.width) Free(b);
}

void UpdateTurningPanel(Blast& b) {
  CarryByLayer(b);
  if (FrameCounter % 3 == 0) b.spriteColumn = static_cast<Integer>((b.spriteColumn + 1) & 3);
}

// Columns 0..3 and back, one step every five frames.
void UpdatePulsingPanel(Blast& b) {
  CarryByLayer(b);
  Raise(tick(b));
  if (tick(b) > 4) {
    b.spriteColumn = static_cast<Integer>(b.spriteColumn + step(b));
    tick(b) = 0;
    if ((b.spriteColumn >= 3 && step(b) > 0) || (b.spriteColumn <= 0 && step(b) < 0))
      step(b) = static_cast<Integer>(-step(b));
  }
}

// The panel picture has two columns: the light blinks between them.
void UpdateBlinkingPanel(Blast& b) {
  CarryByLayer(b);
  if (FrameCounter % 4 == 0) b.spriteColumn = static_cast<Integer>((b.spriteColumn + 1) % 2);
}

bool OutsideField(const Blast& b) {
  return !(-b.width <= b.x && b.x <= 480 && -b.height <= b.y && b.y <= 480);
}

void UpdateScenery(Blast& b, const SceneryMotion& m) {
  CarryByLayer(b);
  tick(b) = static_cast<Integer>((tick(b) + 1) % m.Cycle());
  b.spriteColumn = m.ColumnAt(tick(b));
  if (OutsideField(b)) Free(b);
}

// An item touching the ship's body or a docked guarder's body is taken.
bool Touches(const Blast& b, double left, double top, double right, double bottom) {
  return b.x + 30 > left && b.x + 2 < right && b.y + 30 > top && b.y + 2 < bottom;
}

void FreeItem(Blast& b) {
  b.active = 0;
  b.x = 500;
  b.y = 600;
}

void UpdateWeaponItem(Blast& b) {
  if (PlayerState != SHIP_LOST) {
    CarryByLayer(b);
    Raise(itemTick(b));
    if (itemTick(b) > 2) {
      itemTick(b) = 0;
      // The capsule sheet has two rows: the lettering flashes between them.
      b.spriteRow = static_cast<Integer>((b.spriteRow + 1) % 2);
    }
    if (Touches(b, PlayerX + 5, PlayerY + 5, PlayerX + 43, PlayerY + 27)) {
      FreeItem(b);
      SetShipWeapon(b.type - 150);
      SceneVars[SCENE_FIRE_WAVE] = 0;   // the fire weapon's wave starts again
      SceneVars[SCENE_SHIP_BLINK] = 15; // the ship blinks
      PlaySoundEffect(16);
    } else if (GuarderLaunch[LAUNCH_PHASE] == LAUNCH_DOCKED) {
      for (int g = 0; g <= 1; ++g) {
        if (!Touches(b, GuarderX[g] + 5, GuarderY[g] + 5, GuarderX[g] + 27, GuarderY[g] + 27))
          continue;
        FreeItem(b);
        SetGuarderWeapon(b.type - 149);
        SceneVars[SCENE_GUARDER_BLINK] = 15;  // the guarders blink
        PlaySoundEffect(16);
        break;
      }
    }
  }
  // Items scroll away with the ground and are dropped past the margin.
  if (b.active != 0 && !(b.x >= -64 && b.y >= -64 && b.y <= 512 && b.x <= 512)) Free(b);
}

}  // namespace

void SpawnBlast(Integer source, Integer type, Integer a, Integer b) {
  // The lowest free slot of 0..59; with none free the blast is not shown.
  const Integer s = LowestFreeSlot(Blasts, LAST_BLAST_SLOT);
  if (s < 0) return;
  Blast& bl = Blasts[s];
  bl.type = type;
  bl.vx = bl.vy = 0;
  bl.active = 1;
  bl.spriteColumn = bl.spriteRow = 0;
  for (Integer& v : bl.counters) v = 0;

  TakeLook(bl, type);
  switch (type) {
    case 1: case 2: case 4: case 10: case 13: case 27:
    case 30: case 31: case 32: case 33: case 36:
    case 150: case 151: case 152: case 153: case 154: case 155:
      PlaceOnEnemy(bl, source, type);
      break;
    case 3:
      bl.x = PlayerX + 16 - 32;
      bl.y = PlayerY + 16 - 32;
      break;
    case 11:
      bl.x = R(-48, 450);
      bl.y = R(380, 430);
      break;
    case 12:
      bl.x = R(PlayerX - 48, PlayerX);
      bl.y = R(PlayerY - 48, PlayerY);
      break;
    case 20: PlaceGroundBlast(bl, source); break;
    case 21:
      bl.x = R(350, 480);
      bl.y = R(0, 64);
      break;
    case 22:
      bl.x = R(-48, 432);
      bl.y = R(-48, 432);
      break;
    case 25: {
      const PlayerShot& p = PlayerShotAt(source);
      bl.x = p.x;
      bl.y = p.y;
      break;
    }
    case 26: {
      const EnemyShot& e = EnemyShotAt(source);
      bl.x = e.x;
      bl.y = e.y;
      bl.spriteRow = 1;
      break;
    }
    case 29: PlaceFallingRock(bl); break;
    case 35:
      bl.x = 32 * R(-1, 15);
      bl.y = 416;
      break;
    default:
      if ((type >= 86 && type <= 88) || (type >= 90 && type <= 99)) PlaceOnMapCell(bl, type, a, b);
      if (const SceneryMotion* m = SceneryMotionOf(type)) PlaceScenery(bl, *m, a, b);
      break;
  }
}

void UpdateBlast(Integer slot) {
  if (slot < 0 || slot > LAST_SLOT || Blasts[slot].active == 0) return;
  Blast& b = Blasts[slot];
  if (b.type >= 150 && b.type <= 155) {
    UpdateWeaponItem(b);
    return;
  }
  // While the ship is lost the field stands still; only the big explosions play on.
  if (PlayerState == SHIP_LOST && !RunsWhileLost(b.type)) return;
  switch (b.type) {
    case 1: case 2: case 4: UpdateExplosion(b, 4); break;
    case 3: UpdateShipExplosion(b); break;
    case 10: case 11: case 12: UpdateFlyingExplosion(b); break;
    case 13: UpdateChargeGlow(b); break;
    case 20: UpdateGroundExplosion(b); break;
    case 21: case 22:
      Animate(b);
      if (b.spriteColumn >= 5) Free(b);
      break;
    case 25: UpdateGuarderTrail(b); break;
    case 26: UpdateShotSmoke(b); break;
    case 27: UpdateMissileSmoke(b); break;
    case 29: UpdateFallingRock(b); break;
    case 30: case 31: case 32: case 33: UpdateDebris(b); break;
    case 35: case 36: UpdateSplash(b); break;
    case 86: case 87: case 88: UpdateRockStrip(b); break;
    case 94: UpdateTurningPanel(b); break;
    case 95: case 96: UpdatePulsingPanel(b); break;
    case 97: case 98: case 99: UpdateBlinkingPanel(b); break;
    default:
      // Moving scenery, or no behaviour of its own (the solid kinds 70 and 71 are drawn as terrain).
      if (const SceneryMotion* m = SceneryMotionOf(b.type)) UpdateScenery(b, *m);
      break;
  }
  if (b.type >= 94 && b.type <= 99 && OutsideField(b)) Free(b);
}

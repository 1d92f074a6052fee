// One enemy's frame: the behaviour of its kind, then the body contact with the ship and the
// guarders; and the moves, removal rules and shot clock that all the behaviours share.
#include <cmath>

#include "enemies/behaviours.h"
#include "enemies/bosses.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

// ---- frames ----

bool EveryOtherFrame() { return FrameCounter % 2 == 0; }
// Like the test above, true only when FrameCounter is a multiple of the divisor, so every enemy
// using the same test changes on the same frames.
bool EveryThirdFrame() { return FrameCounter % 3 == 0; }
bool EveryFourthFrame() { return FrameCounter % 4 == 0; }
bool EveryFifthFrame() { return FrameCounter % 5 == 0; }

// ---- removal rules ----

bool ApplyLeaveRule(EnemySlot& e) {
  // An enemy stays on each axis while it is inside the field or still heading into it; at x -40,
  // width 32, vx -2 it leaves, but with vx +2 it stays.
  const bool stays = (e.x > -e.width || e.vx >= 0) && (e.x < 480 || e.vx <= 0) &&
                     (e.y > -e.height || e.vy >= 0) && (e.y < 480 || e.vy <= 0);
  if (stays) return false;
  // A removed enemy is also moved to y 600, below the 480-pixel field.
  e.y = 600;
  e.active = 0;
  return true;
}

// Exactly -64 or 512 on either axis removes the enemy here but keeps it under the inclusive rule
// below.
void ApplyMarginRule(EnemySlot& e) {
  if (!(e.x > -64 && e.y > -64 && e.y < 512 && e.x < 512)) e.active = 0;
}

void ApplyMarginRuleInclusive(EnemySlot& e) {
  if (!(e.x >= -64 && e.y >= -64 && e.y <= 512 && e.x <= 512)) e.active = 0;
}

// Only the one terrain pixel at the centre of the enemy's cell is tested, and an enemy already
// inactive neither sounds nor blasts.
void ApplyCrashRule(Integer slot) {
  EnemySlot& e = EnemyAt(slot);
  if (e.active > 0 && TerrainAt(e.x + e.width / 2, e.y + e.height / 2) == 1) {
    PlaySoundEffect(2);
    SpawnBlast(slot, 2, 0, 0);
    e.active = 0;
    e.y = 600;
  }
}

// ---- motion ----

void CarryWithLayer(EnemySlot& e) {
  // Velocity is set to the layer's speed and then subtracted, so the enemy keeps its place on the
  // scrolling ground and vx, vy hold that speed afterwards.
  e.vx = LayerSpeedX[1];
  e.vy = LayerSpeedY[1];
  e.x -= e.vx;
  e.y -= e.vy;
}

void CircleStep(EnemySlot& e, double rx, double ry, bool verticalOnly) {
  const double a = e.reals[1];
  const double next = a + e.reals[2];
  if (!verticalOnly) e.vx = nearest(rx * (std::cos(next) - std::cos(a)));
  e.vy = nearest(ry * (std::sin(next) - std::sin(a)));
  e.reals[1] = next;
  e.x += e.vx;
  e.y += e.vy;
}


// ---- animation ----

void ToggleColumn(EnemySlot& e) { e.spriteColumn = static_cast<Integer>(1 - e.spriteColumn); }

// With last 3 the column runs 0, 1, 2, 3, 0.
void CycleColumn(EnemySlot& e, Integer last) {
  e.spriteColumn = static_cast<Integer>(e.spriteColumn + 1);
  if (e.spriteColumn > last) e.spriteColumn = 0;
}

void ToggleRow(EnemySlot& e) { e.spriteRow = static_cast<Integer>(1 - e.spriteRow); }

// ---- firing ----

void FireShots(Integer slot, Integer sound, std::initializer_list<Integer> kinds, Integer style) {
  // One sound per volley, however many shots; the shots are spawned in the list's order, all with
  // the same style.
  PlaySoundEffect(sound);
  for (Integer k : kinds) SpawnEnemyShot(slot, k, style);
}

// counters[2] counts calls and counters[1] is the interval; the clock is due when the count passes
// the interval, so an interval of 30 fires on every 31st call.
bool ShotClockDue(EnemySlot& e) {
  e.counters[2] = static_cast<Integer>(e.counters[2] + 1);
  if (e.counters[2] <= e.counters[1]) return false;
  e.counters[2] = 0;
  return true;
}

void RunShotClock(Integer slot, Integer sound, std::initializer_list<Integer> kinds, Integer style) {
  if (ShotClockDue(EnemyAt(slot))) FireShots(slot, sound, kinds, style);
}

// ---- the frame of one enemy ----

namespace {

// Dispatch goes by the kind passed in, not by the slot's own kind field; every kind not listed
// goes to the boss parts.
void RunKindBehaviour(Integer slot, Integer& kind) {
  switch (kind) {
    case 55: case 56: case 57: case 104: case 105: UpdateDrifter(slot); break;
    case 60: case 61: UpdateSquarePatrol(slot, kind); break;
    case 70: UpdateCrossGunship(slot); break;
    case 75: case 76: UpdateCarrierGun(slot, kind); break;
    case 79: UpdateHomingMissile(slot); break;
    case 90: UpdateRunner(slot); break;
    case 100: case 101: UpdateTurret(slot, kind); break;
    case 102: case 103: UpdateLeaper(slot, kind); break;
    case 108: case 109: UpdateHatch(slot); break;
    case 110: case 111: case 112: case 113: UpdateSwooper(slot, kind); break;
    case 115: UpdateMortar(slot); break;
    case 117: case 118: UpdateStraightFlyer(slot); break;
    case 119: case 120: UpdateBurstingMine(slot); break;
    case 121: case 122: UpdateHiddenTurret(slot, kind); break;
    case 123: UpdateHoveringFlyer(slot); break;
    case 124: case 125: UpdateWallCrawler(slot); break;
    case 126: case 127: UpdateSlidingGun(slot, kind); break;
    case 128: case 129: UpdateLaserShip(slot); break;
    case 130: UpdateTurningShooter(slot); break;
    case 131: case 135: UpdateLaserPod(slot); break;
    case 132: UpdateWaveCruiser(slot); break;
    case 133: case 134: UpdateGroundCannon(slot); break;
    case 136: UpdateDiveFlyer(slot); break;
    case 138: case 139: UpdateWaveFlyer(slot); break;
    case 140: case 141: case 142: case 143: UpdateWalker(slot, kind); break;
    case 144: UpdateHopper(slot); break;
    case 145: case 146: UpdateGunCarrier(slot); break;
    case 147: UpdateDropWalker(slot); break;
    case 148: UpdateLaunchBay(slot); break;
    case 150: case 151: case 152: case 153: case 154: case 155: UpdateItemCarrier(slot); break;
    case 158: case 159: UpdateShield(slot, kind); break;
    case 162: case 163: UpdatePlatform(slot); break;
    case 166: case 167: case 168: case 169: UpdateFlameGun(slot); break;
    case 170: case 171: case 172: case 173: UpdateSceneryStrip(slot); break;
    case 300: case 301: case 302: case 303: case 304: UpdateDyingEnemy(slot, kind); break;
    default:
      // The boss families have their own files; a kind without a behaviour stands where it
      // was created.
      UpdateBossPart(slot, kind);
      break;
  }
}

// Two boxes touch unless one lies wholly on one side of the other (touching edges do not count).
bool BoxesTouch(double left, double top, double right, double bottom, double boxLeft,
                double boxTop, double boxRight, double boxBottom) {
  // A right edge at 10 against a box whose left edge is 10 does not touch.
  return !(left >= boxRight || right <= boxLeft || top >= boxBottom || bottom <= boxTop);
}

}  // namespace

void UpdateEnemy(Integer slot, Integer& kind) {
  // Slots are checked against LAST_SLOT, not the enemy range.
  if (slot < 0 || slot > LAST_SLOT) return;
  EnemySlot& e = Enemies[slot];
  RunKindBehaviour(slot, kind);
  // An enemy its behaviour freed this frame neither hits the ship nor meets the guarders.
  if (e.active <= 0) return;

  // The body against the ship's 2x2 hit box.
  const double left = e.x + e.hitLeft, right = e.x + e.hitRight;
  const double top = e.y + e.hitTop, bottom = e.y + e.hitBottom;
  // Contact counts only when neither the enemy's two flags nor the ship's invulnerability is set;
  // the loss is noted before PlayerHit runs.
  if (BoxesTouch(PlayerX + PlayerHitLeft, PlayerY + PlayerHitTop, PlayerX + PlayerHitRight,
                 PlayerY + PlayerHitBottom, left, top, right, bottom) &&
      e.noContact == 0 && e.intangible == 0 && PlayerInvulnerable == 0) {
    NoteShipLoss(LOSS_BODY, e.kind);
    PlayerHit();
  }

  // Docked guarders grind down whatever they touch, one hit point per guarder and frame; an
  // enemy the first guarder destroys is not hit (or scored) again by the second.
  if (GuarderLaunch[LAUNCH_PHASE] != LAUNCH_DOCKED) return;
  for (int g = 0; g <= 1; ++g) {
    if (g == 1 && e.active == 0) break;
    // Each guarder's hit box is the 14-pixel square 5..19 pixels in from its position; each touch
    // takes one hit point through DamageEnemy.
    if (BoxesTouch(GuarderX[g] + 5, GuarderY[g] + 5, GuarderX[g] + 19, GuarderY[g] + 19, left, top,
                   right, bottom) &&
        e.noContact == 0 && e.intangible == 0)
      DamageEnemy(slot, 1, 0);
  }
}

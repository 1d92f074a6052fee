// The player's ship, its two guarders, the weapons, lives and score.
#pragma once

#include "types.h"

// The ship's elements of SceneVars.
enum PlayerSceneSlot : int {
  SCENE_FIRE_WAVE = 2,       // wave step 0..7 of the fire weapon's shots
  SCENE_LOST_FRAMES = 6,     // frames since the ship was lost
  SCENE_SAFE_FRAMES = 10,    // invulnerability frames left after a (re)start
  SCENE_SHIP_BLINK = 12,     // frames the ship still blinks after taking an item
  SCENE_GUARDER_BLINK = 13,  // frames the guarders still blink
};
// The staff-roll run's elements of ScriptVars.
enum PlayerScriptSlot : int {
  SCRIPT_RUN_PHASE = 0,    // phase of the run: fly in, roll, speed up, leave
  SCRIPT_RUN_COUNTER = 1,  // frames of the speed-up phase
};

extern double PlayerX, PlayerY;        // top left of the 48x32 ship
extern double PlayerDirX, PlayerDirY;  // steering this frame, -1/0/+1
extern Integer PlayerBank;             // ship sheet row: 0 level, 1 down, 2 up
// What the ship is doing; the numbers are the game's own (a loaded or replayed state holds them).
enum PlayerStateValue : Integer {
  SHIP_FLYING = 0,          // under the player's control
  SHIP_RETURNING_LEFT = 1,  // back after a loss in place, flying in from the left
  SHIP_RETURNING_UP = 2,    // the same in a stage that scrolls upwards, rising from below
  SHIP_LOST = 3,            // struck: the field stands still until the stage restarts
  SHIP_LOST_IN_PLACE = 4,   // struck with the in-place respawn switch: the field runs on
  SHIP_STAFF_ROLL = 8,      // flown by the staff-roll run
};
extern Integer PlayerState;
extern Integer PlayerInvulnerable;     // -1 while nothing can hit the ship
extern double PlayerHitLeft, PlayerHitTop, PlayerHitRight, PlayerHitBottom;
extern double GuarderHitLeft, GuarderHitTop, GuarderHitRight, GuarderHitBottom;

// Guarder formation: index 0 the upper guarder, 1 the lower.
extern Integer GuarderSwing[3];
extern double GuarderOffsetX[3], GuarderOffsetY[3];
extern double GuarderX[3], GuarderY[3];
extern Integer GuarderFrame[3];
// The guarders' launch (G-SHOOT), element by element; element 4 is not used.
enum GuarderLaunchElement : int {
  LAUNCH_PHASE = 0,       // one of the phases below
  LAUNCH_HOME_UPPER = 1,  // 1 once the upper guarder is back on its dock (the lower: one on)
  LAUNCH_HOME_LOWER = 2,
  LAUNCH_HEAT = 3,        // the heat gauge, in pixels of its bar
  LAUNCH_OVERHEATED = 5,  // 1 once the gauge filled: no launch until it has cooled to 0
};
enum GuarderLaunchPhase : Integer {
  LAUNCH_DOCKED = 0,     // the guarders fly with the ship
  LAUNCH_GOING_OUT = 1,  // thrown forward
  LAUNCH_HUNTING = 2,    // each steering for the nearest enemy
  LAUNCH_RETURNING = 3,  // flying home to their docks
};
extern Integer GuarderLaunch[6];

extern Integer ShipWeapon;              // 0..7
extern Integer GuarderWeapon;           // 1..8
extern Integer FireInterval[3];         // frames between shots: ship, guarder 0, guarder 1
extern Integer WeaponFireInterval[18];  // 1..8 guarder weapons, 10..17 ship weapons
// A weapon goes with its fire interval. A weapon outside the table (a damaged save) fires at the
// interval of the table's nearest end.
void SetShipWeapon(int weapon);     // 0..7
void SetGuarderWeapon(int weapon);  // 1..8, both guarders

struct PlayerShot {
  double x = 0, y = 0;
  Integer width = 0, height = 0;
  double vx = 0, vy = 0;
  double hitLeft = 0, hitTop = 0;
  Integer hitRight = 0, hitBottom = 0;
  Integer spriteRow = 0, spriteColumn = 0;
  Integer picture = 0;     // TOKU / TOKUM index
  Integer active = 0;      // 1 in use
  Integer kind = 0;        // movement kind
  Integer piercing = 0;    // -1: survives hits on enemies that take damage
  Integer damage = 0;      // hit points per frame of contact
  Integer counters[21] = {};
  double reals[21] = {};   // 2 heading in degrees, 3 a guarder's turn step
};
// Slots 0..48 ordinary shots, 49 the flying upper guarder, 50 the lower one.
extern PlayerShot PlayerShots[61];

// The ship's frame: steering, states, guarders, firing, pause.
void UpdatePlayer();
// Moves every player shot and flying guarder and resolves their hits.
void UpdatePlayerShots();
// The ship is struck (callers have checked that it is not invulnerable).
void PlayerHit();

// What struck the ship last, for the look-ahead pilot's findings (not game state).
enum ShipLossCause : int { LOSS_NONE, LOSS_SHOT, LOSS_BODY, LOSS_TERRAIN };
struct ShipLoss {
  ShipLossCause cause = LOSS_NONE;
  Integer kind = 0;  // the enemy shot's or the enemy's kind
  double x = 0, y = 0;  // where the ship was
};
extern ShipLoss LastShipLoss;
// Notes what is about to strike the ship.
void NoteShipLoss(ShipLossCause cause, Integer kind);

// Fires every weapon whose cooldown has run out (SHOT held).
void FireWeapons();
// G-SHOOT: launches the docked guarders, or calls flying ones back.
void LaunchOrRecallGuarders();
// Creates a shot of a kind; origin is the guarder (0, 1) or the parent shot of a fragment.
void SpawnPlayerShot(Integer kind, Integer origin);
// The lowest free ordinary shot slot 0..48, or -10.
Integer FindFreePlayerShot();
// What a shot turns into when it ends: cause 0 an enemy or its time, 1 terrain.
void EndPlayerShot(Integer slot, Integer cause);

extern Integer Lives;
extern Long ShipsLost;  // ships lost this run (the stats file's losses)
extern Long Score;
extern Long ExtendCount;

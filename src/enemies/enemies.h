// Enemies and hazards: the enemy, enemy-shot and blast slot tables, their creation and their
// per-frame update, damage and score.
#pragma once

#include "types.h"

// The bosses' elements of ScriptVars: the parts of a boss find each other through them.
enum BossScriptSlot : int {
  SCRIPT_BOSS_CORE = 0,      // slot of the current boss core
  SCRIPT_BOSS_BODY = 1,      // slot of a second body (the shield hatch)
  SCRIPT_ARM_REACH = 1,      // the swinging boss: how far its arms have opened
  SCRIPT_WALKER_FIRST = 1,   // the two walkers' slots: 1 and 2
  SCRIPT_VOLLEY = 3,         // the swinging boss's openings since its last charge
  SCRIPT_CORES_OPENED = 4,   // set to 200 when the cores' fight starts (nothing reads it)
  SCRIPT_CORES_ALIVE = 5,    // boss cores still alive
};

// Ways an enemy dies when its hit points run out.
enum DeathStyle : Integer {
  DEATH_PLAIN = 0,  // an ordinary explosion
  DEATH_CORE = 1,   // a boss core: its loss ends the boss or one of its cores
  DEATH_LARGE = 2,  // a large enemy that breaks up over several frames
};

struct EnemySlot {
  double x = 0, y = 0;           // top left of the sprite cell
  double vx = 0, vy = 0;         // velocity, pixels per frame
  Integer width = 0, height = 0; // cell size
  double hitLeft = 0, hitTop = 0;      // hit box left and top offsets
  Integer hitRight = 0, hitBottom = 0; // hit box right and bottom offsets
  Integer spriteRow = 0;         // animation row in the picture
  Integer picture = 0;           // EN / ENM index
  Integer active = 0;            // 1 in use, 0 free
  Integer hitPoints = 0;
  Integer scoreValue = 0;
  Integer kind = 0;              // 0 = no enemy
  Integer spriteColumn = 0;      // animation column
  Integer counters[21] = {};     // per-kind counters; 15 is the hit flash
  double reals[21] = {};         // per-kind reals
  Integer drawPriority = 10;     // lower is drawn first (further back)
  Integer intangible = 0;        // -1: shots, ship and guarders pass through
  Integer noContact = 0;         // -1: the body does not hurt the ship
  Integer isBoss = 0;            // -1: the stage boss
  Integer targetable = -1;       // -1: seeking weapons may lock on
  Integer revengeShot = -1;      // -1: fires at the ship when destroyed on EXPERT
  Integer vulnerable = -1;       // -1: hits take hit points
  Integer deathStyle = DEATH_PLAIN;
  Integer solid = 0;             // -1: also painted into the terrain hit map
};

struct EnemyShot {
  double x = 0, y = 0;
  Integer width = 0, height = 0;
  double vx = 0, vy = 0;
  double hitLeft = 0, hitTop = 0;
  Integer hitRight = 0, hitBottom = 0;
  Integer spriteRow = 0;
  Integer sourceY = 0, sourceX = 0;  // extra source offsets (growing lasers)
  Integer picture = 0;               // TOKU / TOKUM index
  Integer active = 0;
  Integer kind = 0;
  double heading = 0;                // degrees
  Integer counters[21] = {};         // 15: the style it was created with
  double reals[21] = {};
  Integer spriteColumn = 0;
  Integer intangible = 0;
  Integer blockable = -1;            // -1: docked guarders and shields cancel it
  Integer passesTerrain = 0;         // -1: flies through terrain
};

struct Blast {
  double x = 0, y = 0;
  double vx = 0, vy = 0;
  Integer width = 0, height = 0;
  Integer picture = 0;           // TOKU index (EN for the solid kinds 70 and 71)
  Integer counters[10] = {};     // 0 tick, 1 step, 2 speed, 3 itemTick, 5/6 speedX/speedY
  Integer type = 0;
  Integer active = 0;
  Integer spriteColumn = 0;
  Integer spriteRow = 0;
};

// Slot tables: enemies 0..29 are handed out (0..30 run and drawn), enemy shots 0..36 are used,
// blasts 0..59 are handed out (0..60 run). Each table takes the first free slot of its range.
extern EnemySlot Enemies[61];
extern EnemyShot EnemyShots[61];
extern Blast Blasts[61];
extern Integer EnemyDrawOrder[31];

// What the run has seen of enemies, for the stats file and level design: how many were created,
// how many by map cells and of which kinds, and how many were destroyed.
struct EnemyTally {
  Long spawned = 0, fromMap = 0, destroyed = 0;
  bool mapKinds[256] = {};
};
extern EnemyTally Tally;

// The lowest free enemy slot 0..29, or -10 when all are in use.
Integer FindFreeEnemySlot();
void SpawnEnemy(Integer parent, Integer kind, Integer a, Integer b, Integer c, Integer d);
void SortEnemyDrawOrder();
// Runs one enemy for one frame; the kind is the slot's own field, so a change takes effect
// from the next frame.
void UpdateEnemy(Integer slot, Integer& kind);
// Step 3 of SpawnEnemy: the start values of the kind's row in the kind table and the set-up
// that needs code (placement, companions, stage and difficulty values). A kind without a row
// keeps the common values. (kind_table.cpp)
void StartEnemyKind(Integer slot, Integer parent, Integer a, Integer b, Integer c, Integer d);
// The dying states 300..304 of a destroyed enemy, run by UpdateEnemy. (dying.cpp)
void UpdateDyingEnemy(Integer slot, Integer& kind);

void SpawnEnemyShot(Integer parent, Integer kind, Integer style);
void UpdateEnemyShot(Integer slot);
// An enemy-shot slot number read from a counter or passed as a parent: outside 0..60 it names
// no shot, and reading it gives an inactive one at (0, 0).
EnemyShot& EnemyShotAt(int slot);

void SpawnBlast(Integer source, Integer type, Integer a, Integer b);
void UpdateBlast(Integer slot);

// Angle in degrees (-180..180) from point 1 to point 2; straight up or down when x is equal.
double AngleTo(double x1, double y1, double x2, double y2);
// Turns heading towards point 2 by at most maxStep degrees; stores and returns it.
double TurnToward(double x1, double y1, double x2, double y2, double& heading, double maxStep);

// Takes hit points (unless the enemy is invulnerable), flashes it, and destroys it at zero:
// score (unless noScore), the way it dies, items, fragments and the revenge shot.
void DamageEnemy(Integer slot, Integer damage, Integer noScore);
// Adds points (doubled in stage 7, written back), a ship every 3000, capped at 9999999.
void AddScore(Integer& points);

// An enemy slot number read from a counter or a script variable: outside 0..60 it names no
// enemy, and reading it gives an inactive one.
EnemySlot& EnemyAt(int slot);

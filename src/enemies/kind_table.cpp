// The kind table: the start values of every enemy kind, and the set-up of the kinds that place
// themselves by their parent, bring a companion or start differently by stage or difficulty.
#include <array>
#include <cmath>
#include <cstdint>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {

constexpr double Rad(double degrees) { return degrees * PI / 180; }

enum KindFlag : uint16_t {
  INVULNERABLE = 1 << 0,  // vulnerable 0: hits are absorbed
  UNTARGETABLE = 1 << 1,  // targetable 0: seeking weapons ignore it
  INTANGIBLE = 1 << 2,    // intangible -1: shots, ship and guarders pass through
  NO_CONTACT = 1 << 3,    // noContact -1: its body hurts nobody
  BOSS = 1 << 4,          // isBoss -1
  CORE = 1 << 5,          // deathStyle DEATH_CORE
  LARGE = 1 << 6,         // deathStyle DEATH_LARGE
  SOLID = 1 << 7,         // solid -1: painted into the terrain hit map
  NO_REVENGE = 1 << 8,    // revengeShot 0
};

// Where a kind starts: on the map grid (both axes or one), or as its set-up code says.
enum Placement : uint8_t { AT_CODE, AT_GRID, AT_GRID_X, AT_GRID_Y };

constexpr double KEEP = -99999;      // x or y: not set by the table
constexpr Integer SAME = -32768;     // stage-7 score: the ordinary one
constexpr Integer DEFAULT = -32768;  // box edge: size minus inset (the same inset both sides)
constexpr Integer UNSET = -32767;    // box edge: left as the slot's previous occupant had it

// counters(index) = value, or R(lo, hi); on EXPERT/HARD the hard value replaces it.
struct CounterStart {
  int8_t index = -1;  // -1 ends the list
  Integer lo = 0, hi = 0;
  bool hasHard = false;
  Integer hardLo = 0, hardHi = 0;
};
constexpr CounterStart C(int i, int v) { return {int8_t(i), Integer(v), Integer(v), false, 0, 0}; }
constexpr CounterStart CH(int i, int v, int hard) {
  return {int8_t(i), Integer(v), Integer(v), true, Integer(hard), Integer(hard)};
}
constexpr CounterStart CR(int i, int lo, int hi) {
  return {int8_t(i), Integer(lo), Integer(hi), false, 0, 0};
}
constexpr CounterStart CRH(int i, int lo, int hi, int hardLo, int hardHi) {
  return {int8_t(i), Integer(lo), Integer(hi), true, Integer(hardLo), Integer(hardHi)};
}

struct RealStart {
  int8_t index = -1;  // -1 ends the list
  double value = 0;
};
constexpr RealStart R(int i, double v) { return {int8_t(i), v}; }

struct KindRow {
  Integer kind;
  Integer width, height;
  Integer picture;
  Integer hitPoints;
  Integer score, score7;       // points; in stage 7
  double hitLeft, hitTop;      // insets
  Integer right, bottom;       // box edges: DEFAULT, UNSET or the offset itself
  uint16_t flags;
  Integer row, column;
  Placement place;
  double x, y;                 // fixed start position (KEEP: grid, code or unchanged)
  double dx, dy;               // moved after the grid placement
  double vx, vy;
  Integer priority;
  CounterStart counters[10];
  RealStart reals[6];
};

// clang-format off
constexpr KindRow KIND_TABLE[] = {
// kind  w    h  pic    hp  score  st7   insets  right    bottom   flags                                         row col place      x     y     dx   dy    vx     vy   pri counters                                                                 reals
// thrown by the last boss of stage 6
{  38,  64,  64,  6, 1000,    0, SAME,  5,  5, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE | INTANGIBLE | NO_CONTACT, 0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,   2, {},                                                                        {}},
// cores behind a shield (39) and a hatch (40)
{  39,  64,  96, 54, 1200, 1500, SAME,  5,  5, DEFAULT, DEFAULT, INVULNERABLE | CORE | BOSS,                  0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {},                                                                        {}},
{  40,  64,  96, 54, 3000, 5000, SAME,  5,  5, DEFAULT, DEFAULT, INVULNERABLE | CORE | BOSS,                  0, 1, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 60), C(10, 25)},                                                    {}},
// fragments of a 105: they start as 104 with an angled heading (r2, degrees)
{  55,  32,  32, 38,    6,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE,                                  0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {},                                                                        {R(2, 180)}},
{  56,  32,  32, 38,    6,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE,                                  0, 8, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {},                                                                        {R(2, 150)}},
{  57,  32,  32, 38,    6,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE,                                  0,10, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {},                                                                        {R(2, -150)}},
// gunships that patrol a square on the right
{  60,  64,  64, 45,  630,  500, 1000,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 1, AT_CODE,  -64, KEEP,  0,   0,    1,     0,  10, {C(1, 14), C(5, 10), C(6, 6), C(7, 700), C(11, 1), CH(10, 18, 20)},        {}},
{  61,  64,  64, 45,  630,  500, 1000,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_CODE,  -64, KEEP,  0,   0,    1,     0,  10, {C(1, 50), CH(2, 30, 40), C(5, 10), C(6, 6), C(7, 700), C(11, 1), CH(10, 8, 12)}, {}},
{  70,  64,  64, 20,  650,  500, SAME,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_CODE,  208, KEEP,  0,   0,    0,     0,  10, {CH(1, 30, 25), C(2, 10), C(5, 4), C(6, 6), C(7, 750), CH(10, 8, 10), C(11, 1)}, {}},
// parts of the flying boss: bomb (72) and the guns sliding down its arms (73, 74)
{  72,  48,  48, 18,   60,    0, SAME,  2,  2, DEFAULT, DEFAULT, UNTARGETABLE,                                0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     1,   1, {C(5, 12)},                                                               {}},
{  73,  32,  32,  1,   50,    0, SAME,  2,  2, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_CODE,   64, KEEP,  0,   0,    0,     8,   1, {C(5, 3), CH(1, 6, 4), C(2, -2), C(10, 12), C(11, 1)},                   {}},
{  74,  32,  32,  1,   50,    0, SAME,  2,  2, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE,                 1, 0, AT_CODE,  384, KEEP,  0,   0,    0,     8,   1, {C(5, 9), CH(1, 6, 4), C(2, -2), C(10, 12), C(11, 1)},                   {}},
// guns riding on the carriers 145 and 146
{  75,  32,  48, 21,   50,    0, SAME,  2,  2, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {CH(5, 10, 14)},                                                          {}},
{  76,  32,  48, 21,   50,    0, SAME,  2,  2, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE,                 1, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {CH(5, 10, 14)},                                                          {}},
// homing missile; speed, picture, position and heading by stage in code
{  79,  24,  24, 22,    1,    0, SAME,  5,  5, DEFAULT, DEFAULT, NO_REVENGE,                                  0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {C(10, 8), C(7, 200), C(8, 200)},                                         {R(3, 30)}},
// runner out of a hatch (box edges 58 and 25 until the side is chosen)
{  90,  64,  32,  5,    1,   10, SAME,  5,  6,      58,      25, NO_REVENGE,                                  0, 2, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 30), CRH(2, 5, 10, 15, 20), C(5, 1), C(6, 6), C(7, 12), CR(10, 4, 6)}, {}},
// satellite of the last boss
{  99,  48,  48, 47,  150,   10, SAME,  5,  5, DEFAULT, DEFAULT, LARGE | INVULNERABLE | UNTARGETABLE | INTANGIBLE, 0, 0, AT_CODE, KEEP, KEEP, 0, 0,  0,     0,  11, {C(1, 60), CR(3, 5, 7), C(5, 10), CH(10, 6, 8)},                         {R(1, Rad(90)), R(2, Rad(8))}},
// turrets: hanging (100) and standing (101)
{ 100,  32,  32, 12,    1,   10, SAME,  5,  0, DEFAULT,      15, 0,                                           0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 60), CRH(2, 30, 40, 40, 45), CRH(10, 4, 6, 6, 8)},                {}},
{ 101,  32,  32, 12,    1,   10, SAME,  5, 17, DEFAULT,      32, 0,                                           1, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 60), CRH(2, 30, 40, 40, 45), CRH(10, 4, 6, 6, 8)},                {}},
// leapers out of the water: a fan of shot kinds r0..r3
{ 102,  48,  48, 24,   20,   30, SAME,  5,  5, DEFAULT, DEFAULT, 0,                                           1, 0, AT_CODE,  400,  480,  0,   0,    0,   -20,  15, {C(0, 1), C(5, 2), CH(10, 10, 12), C(11, 1)},                            {R(0, 10), R(1, 9), R(2, 8), R(3, 7), R(4, 6)}},
{ 103,  48,  48, 24,   20,   30, SAME,  5,  5, DEFAULT, DEFAULT, 0,                                           0, 0, AT_CODE,    0,  480,  0,   0,    0,   -20,  15, {C(0, 1), C(5, 2), CH(10, 10, 12), C(11, 1)},                            {R(0, 2), R(1, 3), R(2, 4), R(3, 5), R(4, 6)}},
// drifting rocks: small (104) and the large one that splits (105)
{ 104,  32,  32, 38,    6,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE,                                  0, 0, AT_GRID, KEEP, KEEP,  0,   0,  -10,     0,  10, {},                                                                        {}},
{ 105,  64,  64, 39,    6,   10, SAME,  4,  4, DEFAULT, DEFAULT, NO_REVENGE,                                  0, 0, AT_GRID, KEEP, KEEP,  0,   0,   -6,     0,  10, {},                                                                        {}},
// boss towers and hatches
{ 106,  96, 128, 25,  200,    0, SAME,  0,  0,   UNSET,   UNSET, INVULNERABLE | UNTARGETABLE | INTANGIBLE | NO_CONTACT | SOLID, 0, 0, AT_GRID, KEEP, KEEP, 0, -32, 0, 0, 10, {C(1, 90), CH(10, 8, 10)},                                           {}},
{ 107,  64,  96, 55, 2000, 5000, SAME,  1,  1,      46, DEFAULT, INVULNERABLE | UNTARGETABLE,                 0, 2, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  20, {C(1, 100), C(3, 100)},                                                   {}},
// hatches that let out runners: on a floor (108) and under a ceiling (109)
{ 108,  64,  32, 19,   28,   30, SAME,  9,  5, DEFAULT,      32, 0,                                           0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  15, {C(1, 20), CH(2, 0, 15), C(10, 5)},                                      {}},
{ 109,  64,  32, 19,   28,   30, SAME,  9,  0, DEFAULT,      25, 0,                                           1, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  15, {C(1, 20), CH(2, 0, 15), C(10, 5)},                                      {}},
// swoopers: they brake to a stop in r1 = 120 frames while drifting up or down
{ 110,  32,  32, 23,    1,   10, SAME,  2,  8, DEFAULT, DEFAULT, 0,                                           0, 4, AT_GRID_Y, 480, KEEP, 0,   0,  -16,   3.2,  10, {C(1, 60), CRH(2, 15, 25, 54, 58), CR(10, 4, 6)},                        {R(1, 120)}},
{ 111,  32,  32, 23,    1,   10, SAME,  2,  8, DEFAULT, DEFAULT, 0,                                           0, 4, AT_GRID_Y, 480, KEEP, 0,   0,  -16,  -3.2,  10, {C(1, 60), CRH(2, 15, 25, 54, 58), CR(10, 4, 6)},                        {R(1, 120)}},
{ 112,  32,  32, 23,    1,   10, SAME,  2,  8, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, -32, KEEP, 0,   0,   16,   3.2,  10, {C(1, 60), CRH(2, 15, 25, 54, 58), CR(10, 4, 6)},                        {R(1, 120)}},
{ 113,  32,  32, 23,    1,   10, SAME,  2,  8, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, -32, KEEP, 0,   0,   16,  -3.2,  10, {C(1, 60), CRH(2, 15, 25, 54, 58), CR(10, 4, 6)},                        {R(1, 120)}},
// mortar on the ground
{ 115,  48,  48, 34,   35,   50, SAME,  5,  5, DEFAULT,      48, 0,                                           0, 0, AT_GRID, KEEP, KEEP,  8, -16,    0,     0,  10, {CH(1, 30, 20), C(3, 21), C(10, 15), C(11, 1)},                            {}},
// straight flyers with a few shots (c3)
{ 117,  32,  32, 26,    1,   10, SAME,  2,  4, DEFAULT,      24, 0,                                           0, 0, AT_GRID_Y, 480, KEEP, 0,   0,   -4,     0,  10, {C(1, 60), CRH(2, 30, 40, 40, 50), CH(3, 1, 3), C(4, 32), CRH(10, 4, 6, 6, 8)}, {}},
{ 118,  32,  32, 26,    1,   10, SAME,  2,  4, DEFAULT,      24, 0,                                           1, 0, AT_GRID_Y, -32, KEEP, 0,   0,    4,     0,  10, {C(1, 60), CRH(2, 30, 40, 40, 50), CH(3, 1, 3), C(4, 32), CRH(10, 4, 6, 6, 8)}, {}},
// mines that burst into a ring near the ship (special mode only)
{ 119,  32,  32, 10,   20,   50, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, 480, KEEP, 0,   0,   -6,     0,  80, {C(1, 10), CH(10, 6, 8), C(11, 1)},                                      {}},
{ 120,  32,  32, 10,   20,   50, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, -32, KEEP, 0,   0,    6,     0,  80, {C(1, 10), CH(10, 6, 8), C(11, 1)},                                      {}},
// hidden turrets: closed (no picture) until the ship comes near; c3 sweeps by c4
{ 121,  32,  32,  0,   20,   50, SAME,  2,  2, DEFAULT, DEFAULT, UNTARGETABLE | INTANGIBLE | NO_CONTACT,      0, 6, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,   5, {C(1, 6), C(3, 6), C(4, 1), CH(10, 8, 10)},                               {}},
{ 122,  32,  32,  0,   20,   50, SAME,  2,  2, DEFAULT, DEFAULT, UNTARGETABLE | INTANGIBLE | NO_CONTACT,      0, 6, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,   5, {C(1, 6), C(3, 6), C(4, -1), CH(10, 8, 10)},                              {}},
// hovering flyer on a small circle (r1 angle, r2 step, radians)
{ 123,  32,  32, 14,   15,   30, SAME,  4,  4, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID, KEEP, KEEP,  0,   0,   -7,     3,  10, {C(1, 50), CRH(2, 20, 30, 30, 40), CRH(10, 4, 6, 6, 8), C(5, 10)},       {R(1, Rad(180)), R(2, Rad(9))}},
// wall crawlers entering from the top (124) and the bottom (125); on EXPERT/HARD the first
// shot comes at c1 - 10
{ 124,  32,  32,  3,    1,   10, SAME,  4,  3, DEFAULT, DEFAULT, 0,                                           1, 0, AT_GRID_X, KEEP, -32, 0,   0,    0,     1,  10, {C(1, 90), CRH(2, 0, 20, 80, 80), C(3, 1), C(5, 4), C(6, 4), CRH(10, 4, 5, 5, 6)}, {}},
{ 125,  32,  32,  3,    1,   10, SAME,  4,  3, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_X, KEEP, 480, 0,   0,    0,    -1,  10, {C(1, 90), CRH(2, 0, 20, 80, 80), C(3, 1), C(5, 4), C(6, 4), CRH(10, 4, 5, 5, 6)}, {}},
// guns sliding in from the sides; c3 is the shot kind (9 left, 3 right)
{ 126,  32,  32,  2,   30,   30, SAME,  2,  2, DEFAULT, DEFAULT, UNTARGETABLE | INTANGIBLE | NO_CONTACT,      0, 0, AT_GRID_Y, -32, KEEP, 0,   0,   12,     0,   1, {C(3, 9), C(1, 20), C(2, 20), C(7, 250), CH(10, 12, 14), C(11, 1)},     {}},
{ 127,  32,  32,  2,   30,   30, SAME,  2,  2, DEFAULT, DEFAULT, UNTARGETABLE | INTANGIBLE | NO_CONTACT,      1, 0, AT_GRID_Y, 480, KEEP, 0,   0,  -12,     0,   2, {C(3, 3), C(1, 20), C(2, 20), C(7, 250), CH(10, 12, 14), C(11, 1)},     {}},
// laser ships; c5 is the laser's shot kind
{ 128,  48,  32, 32,   30,   50, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           1, 0, AT_GRID_Y, 480, KEEP, 0,   6,   -1,     0,  10, {C(5, 56), C(3, 4), CH(10, 20, 25)},                                      {}},
{ 129,  48,  32, 32,   30,   50, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, -48, KEEP, 0,   6,    1,     0,  10, {C(5, 57), C(3, 4), CH(10, 20, 25)},                                      {}},
// large ships: turning shooter, laser pods, wave cruiser
{ 130,  64,  64, 16,   65,  100, SAME,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_GRID_Y, 480, KEEP, 0,   0,   -8,     0,  10, {C(1, 25), C(2, 15), CH(10, 8, 10)},                                      {}},
{ 131,  64,  64, 30,   80,  100,  500,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,    -1,  10, {C(1, 40), C(2, 10), C(6, 2), CH(10, 20, 25)},                            {}},
{ 132,  64,  64, 37,   65,  100, SAME,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_GRID, KEEP, KEEP,  0,   0,   -2,     0,  10, {C(1, 60), CRH(2, 0, 10, 20, 25), CH(10, 6, 8)},                         {R(1, Rad(90)), R(2, Rad(5))}},
// ground cannons: standing (133) and hanging (134)
{ 133,  32,  32,  7,   20,   30, SAME,  5, 12, DEFAULT,      32, 0,                                           0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 10), CR(3, 0, 2), CH(10, 8, 10), C(11, 1)},                         {}},
{ 134,  32,  32,  7,   20,   30, SAME,  5,  0, DEFAULT,      20, 0,                                           1, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 10), CR(3, 0, 2), CH(10, 8, 10), C(11, 1)},                         {}},
// a laser pod moving down at first; it becomes a 131
{ 135,  64,  64, 30,   80,  100,  500,  7,  7, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     1,  10, {C(1, 40), C(2, 10), C(6, 2), CH(10, 20, 25)},                            {}},
// a flyer that unfolds from the left before it becomes shootable
{ 136,  48,  32, 36,    1,   10, SAME,  2,  5, DEFAULT, DEFAULT, UNTARGETABLE | INTANGIBLE | NO_CONTACT,      0, 0, AT_GRID_Y, -48, KEEP, 0,   0,    6,     0,   1, {C(1, 20), C(2, 20), C(7, 60), CRH(10, 4, 6, 6, 8)},                     {}},
// wave flyers; the circle step r2 = 2 pi vy / 160 is set in code
{ 138,  32,  32, 27,    1,   10, SAME,  2,  5, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, 480, KEEP, 0,   0,   -9,     3,  10, {C(1, 40), CRH(2, 10, 20, 30, 35), C(5, 10), CR(10, 4, 6)},              {R(1, Rad(180))}},
{ 139,  32,  32, 27,    1,   10, SAME,  2,  5, DEFAULT, DEFAULT, 0,                                           1, 0, AT_GRID_Y, -32, KEEP, 0,   0,    9,     3,  10, {C(1, 40), CRH(2, 10, 20, 30, 35), C(5, 10), CR(10, 4, 6)},              {R(1, Rad(180))}},
// walkers on a floor (140, 141) and on a ceiling (142, 143); c7 = c5 or c4 in code
{ 140,  48,  48, 48,   30,   30, SAME,  3, 10, DEFAULT,      48, 0,                                           1, 0, AT_GRID, 480, KEEP,   0, -16,   -1,     0,  10, {C(1, 60), CH(2, 30, 50), C(4, 1), C(5, 3), C(6, 10), CH(10, 4, 6)},     {}},
{ 141,  48,  48, 48,   30,   30, SAME,  3, 10, DEFAULT,      48, 0,                                           0, 0, AT_GRID, -32, KEEP,   0, -16,    1,     0,  10, {C(1, 60), CH(2, 30, 50), C(4, 1), C(5, 3), C(6, 10), CH(10, 4, 6)},     {}},
{ 142,  48,  48, 49,   30,   30, SAME,  3,  0, DEFAULT,      39, 0,                                           1, 0, AT_GRID, 480, KEEP,   0,   0,   -1,     0,  10, {C(1, 60), CH(2, 30, 50), C(4, 1), C(5, 3), C(6, 10), CH(10, 4, 6)},     {}},
{ 143,  48,  48, 49,   30,   30, SAME,  3,  0, DEFAULT,      39, 0,                                           0, 0, AT_GRID, -32, KEEP,   0,   0,    1,     0,  10, {C(1, 60), CH(2, 30, 50), C(4, 1), C(5, 3), C(6, 10), CH(10, 4, 6)},     {}},
// hopper: leaps at the ship (vx in code)
{ 144,  48,  48,  8,   21,   20, SAME,  5,  8, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID, 480, KEEP,   0, -16,    0,   -16,  10, {CH(1, 2, 4), CR(2, 60, 70), C(3, 45), C(4, 10), CH(10, 4, 6)},          {}},
// carriers with a gun (75 + c3) riding on them
{ 145,  64,  32,  4,   40,   60, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, 512, KEEP, 0,   0,   -3,     0,  10, {C(3, 0), CH(1, 70, 60), CRH(2, 40, 50, 20, 30), C(5, 4), C(6, 2), C(10, 2)}, {}},
{ 146,  64,  32,  4,   40,   60, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID_Y, -96, KEEP, 0,   0,    3,     0,  10, {C(3, 1), CH(1, 70, 60), CRH(2, 40, 50, 20, 30), C(5, 4), C(6, 2), C(10, 2)}, {}},
// walker dropping from the top
{ 147,  48,  48, 18,   50,   50, SAME,  5,  5, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID, KEEP,  -48, -16,  0,    0,     1,  10, {C(1, 20), C(2, 20), CH(5, 4, 5), CH(6, 6, 7), CRH(10, 4, 6, 6, 8)},      {}},
// item carriers, one per weapon
{ 150,  32,  32, 35,    1,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 20, {},                                                                   {}},
{ 151,  32,  32, 35,    1,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 20, {},                                                                   {}},
{ 152,  32,  32, 35,    1,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 20, {},                                                                   {}},
{ 153,  32,  32, 35,    1,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 20, {},                                                                   {}},
{ 154,  32,  32, 35,    1,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 20, {},                                                                   {}},
{ 155,  32,  32, 35,    1,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_REVENGE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 20, {},                                                                   {}},
// shields that swallow enemy shots
{ 158,  32,  32, 44,   30,   20, SAME,  2,  2, DEFAULT, DEFAULT, 0,                                           0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  30, {},                                                                        {}},
{ 159,  32,  32, 44,   30,   20, SAME,  8,  2, DEFAULT, DEFAULT, 0,                                           1, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  30, {},                                                                        {}},
// multi-core boss: cores (hit points by d in code) and missile launchers
{ 160,  32,  64, 33,  500,  350,  500,  2,  5, DEFAULT, DEFAULT, INVULNERABLE | CORE | BOSS | UNTARGETABLE,   0, 0, AT_GRID, KEEP, KEEP, 32,   0,    0,     0,  10, {CH(10, 20, 25)},                                                         {}},
{ 161,  32,  32,  0,  500,  350, SAME,  2,  5, DEFAULT, DEFAULT, INVULNERABLE | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 0, AT_GRID, KEEP, KEEP, 0, 32, 0,  0,  10, {C(1, 110), C(2, 70)},                                                    {}},
// platforms moving up (162) and down (163), wrapping round the field
{ 162, 160,  32, 29,    8,   10, SAME,  0,  0,       0,       0, INVULNERABLE | UNTARGETABLE | SOLID,         0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,    -1,   2, {C(5, 2), C(6, 2)},                                                       {}},
{ 163, 160,  32, 29,    8,   10, SAME,  0,  0,       0,       0, INVULNERABLE | UNTARGETABLE | SOLID,         0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     1,   2, {C(5, 2), C(6, 2)},                                                       {}},
// extending boss, and the shield in front of core 39
{ 164,  32,  64, 43,  950, 1000, SAME,  1,  1, DEFAULT, DEFAULT, INVULNERABLE | CORE | BOSS,                  0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 50), C(2, 40), CH(3, 20, 25), C(8, 1), CH(10, 12, 14)},             {}},
{ 165,  64,  96, 55, 1250, 1500, SAME,  1,  1,      46, DEFAULT, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  20, {C(1, 80), C(3, 6), CH(10, 10, 12)},                                      {}},
// flame guns: c5 (= row) is the flame's direction up, down, left, right
{ 166,  32,  32, 31,    5,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_CONTACT | INTANGIBLE | UNTARGETABLE,      0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,   1, {C(5, 0), C(3, 70), C(10, 8)},                                            {}},
{ 167,  32,  32, 31,    5,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_CONTACT | INTANGIBLE | UNTARGETABLE,      1, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,   1, {C(5, 1), C(3, 70), C(10, 8)},                                            {}},
{ 168,  32,  32, 31,    5,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_CONTACT | INTANGIBLE | UNTARGETABLE,      2, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,   1, {C(5, 2), C(3, 70), C(10, 8)},                                            {}},
{ 169,  32,  32, 31,    5,   10, SAME,  2,  2, DEFAULT, DEFAULT, NO_CONTACT | INTANGIBLE | UNTARGETABLE,      3, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,   1, {C(5, 3), C(3, 70), C(10, 8)},                                            {}},
// scenery strips sliding out (placed in code)
{ 170, 128,  64, 15,    1,    0, SAME,  0,  0,   UNSET,   UNSET, INTANGIBLE | UNTARGETABLE,                   0, 0, AT_CODE, KEEP, KEEP,  0,   0,   16,     0,   1, {},                                                                        {}},
{ 171, 128,  64, 15,    1,    0, SAME,  0,  0,   UNSET,   UNSET, INTANGIBLE | UNTARGETABLE,                   0, 1, AT_CODE, KEEP, KEEP,  0,   0,   16,     0,   1, {},                                                                        {}},
{ 172, 128,  64, 15,    1,    0, SAME,  0,  0,   UNSET,   UNSET, INTANGIBLE | UNTARGETABLE,                   0, 2, AT_CODE, KEEP, KEEP,  0,   0,   16,     0,   1, {},                                                                        {}},
{ 173, 128,  64, 15,    1,    0, SAME,  0,  0,   UNSET,   UNSET, INTANGIBLE | UNTARGETABLE,                   0, 3, AT_CODE, KEEP, KEEP,  0,   0,   16,     0,   1, {},                                                                        {}},
// boss turret, solid tower, and an object thrown from a launch point (S(2), S(3))
{ 174,  64,  64, 53,  200,    0, SAME, 15, 22,      63,      62, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_GRID, KEEP, KEEP,  0,   0,    0,     0,  10, {CH(1, 110, 90), CH(2, 30, 60), C(5, 6), C(6, 8), C(10, 10)},             {}},
{ 177,  96, 128, 50,  200,    0, SAME,  0,  0,   UNSET,   UNSET, INVULNERABLE | UNTARGETABLE | INTANGIBLE | NO_CONTACT | SOLID, 0, 0, AT_GRID, KEEP, KEEP, 0, 0, 0, 0, 10, {C(1, 110), C(2, 30), CH(10, 10, 14)},                                 {}},
{ 178,  64,  64,  6, 1000,    0, SAME,  5,  5, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE | INTANGIBLE | NO_CONTACT, 0, 0, AT_CODE, KEEP, KEEP, 0, 0, 0, 0,  1, {},                                                                        {}},
// flying boss: core, arms, body
{ 201,  96,  96,  9, 1200, 1000, 2500,  5,  5, DEFAULT, DEFAULT, BOSS | CORE | INVULNERABLE,                  0, 0, AT_CODE,  192, -100,  0,   0,    0,     1,  10, {CH(1, 25, 15), C(4, 4), C(5, 1), C(6, 3), C(7, 3)},                      {}},
{ 202,  64, 128, 11,  500,    0, SAME,  5,  5, DEFAULT,     100, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {C(4, 1)},                                                                {}},
{ 203, 224,  96, 28,  500,    0, SAME,  5,  5, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_CODE,  128, KEEP,  0,   0,    0,     0,   1, {},                                                                        {}},
// boss with swinging arm segments: core, body, segments
{ 210,  32,  32, 17, 1000, 1000, 2000,  5,  5, DEFAULT, DEFAULT, BOSS | CORE | INVULNERABLE,                  0, 0, AT_CODE,  320, -100,  0,   0,    0,     1,  10, {C(1, 2), C(4, 1), C(5, 6), C(6, 4), C(7, 5), CH(10, 8, 10)},             {}},
{ 211, 128, 128, 40, 2000,    0, SAME,  0,  0,       0,       0, INVULNERABLE | UNTARGETABLE | SOLID,         0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,   1, {CH(1, 4, 3), C(4, 1), C(5, 6), C(6, 4), C(7, 5), C(10, 6)},             {}},
{ 212,  48,  32, 41, 2000,    0, SAME,  2,  5, DEFAULT, DEFAULT, INVULNERABLE | UNTARGETABLE,                 0, 0, AT_CODE, KEEP, KEEP,  0,   0,    0,     0,  10, {C(1, 5), CH(10, 20, 25)},                                                {R(1, -6)}},
// the last boss (its box is that of its large form) and its second body
{ 220,  32,  32, 56, 2500,    0, SAME, 15, 15,     113,     113, INVULNERABLE | CORE | BOSS | INTANGIBLE,     0, 2, AT_CODE,  490,  221,  0,   0,   -1,     0,   1, {C(0, 30), C(1, 19), C(4, -40), C(5, 40), C(7, 700), CH(10, 13, 15), C(11, 1)}, {R(4, Rad(90)), R(5, Rad(2)), R(3, 4)}},
{ 221,  32,  32, 56, 2500,    0, SAME, 15, 15,     113,     113, INVULNERABLE | CORE | BOSS | INTANGIBLE | NO_CONTACT | UNTARGETABLE, 0, 2, AT_CODE, 400, 50, 0, 0, 0, -1, 1, {C(0, 0), C(1, 19), C(4, -40), C(5, 40), C(7, 700), CH(10, 13, 15), C(11, 1)}, {R(4, Rad(90)), R(5, Rad(2)), R(3, 4)}},
// walker bosses: walker, its gun and its legs
{ 230,  32,  52,  0,  400, 1000, SAME,  5,  5, DEFAULT, DEFAULT, LARGE,                                       0, 0, AT_CODE, KEEP,  224,  0,   0,   -1,     0,  10, {C(0, 1), C(3, 48), C(7, 9)},                                             {}},
{ 231, 104, 140, 51, 2000,    0, SAME,  0,  0,       0,       0, NO_CONTACT | INVULNERABLE | UNTARGETABLE | SOLID, 0, 0, AT_CODE, KEEP, KEEP, 0, 0,  0,     0,  10, {C(1, 10), C(10, 6), C(11, 1)},                                           {}},
{ 232,  48, 192, 52, 2000,    0, SAME,  0,  0,       0,       0, NO_CONTACT | UNTARGETABLE | INVULNERABLE | SOLID, 0, 0, AT_CODE, KEEP, KEEP, 0, 0,  0,     0,  10, {},                                                                        {}},
};
// clang-format on

constexpr int KIND_ROWS = CountOf(KIND_TABLE);

// Row number of each kind code 0..255, -1 where the table has none.
constexpr std::array<int16_t, 256> BuildKindIndex() {
  std::array<int16_t, 256> index{};
  for (int16_t& i : index) i = -1;
  for (int r = 0; r < KIND_ROWS; ++r) index[KIND_TABLE[r].kind] = static_cast<int16_t>(r);
  return index;
}
constexpr std::array<int16_t, 256> KIND_INDEX = BuildKindIndex();

constexpr bool KindsAscendAndFitTheirCells() {
  for (int r = 0; r < KIND_ROWS; ++r) {
    const KindRow& k = KIND_TABLE[r];
    if (r > 0 && KIND_TABLE[r - 1].kind >= k.kind) return false;
    if (k.kind < 0 || k.kind > 255 || k.width <= 0 || k.height <= 0) return false;
    for (const CounterStart& c : k.counters)
      if (c.index > 20) return false;
    for (const RealStart& v : k.reals)
      if (v.index > 20) return false;
  }
  return true;
}
static_assert(KIND_ROWS == 98, "one row per kind code of the table");
static_assert(KindsAscendAndFitTheirCells(), "kind rows in order, counters and reals 0..20");


void SetScript(int element, Integer value) {
  if (element >= 0 && element <= 10) ScriptVars[element] = value;
}
Integer Script(int element) { return element >= 0 && element <= 10 ? ScriptVars[element] : 0; }

// The map scroller's grid: the cell a (or b) of the front layer as it stands on the screen.
double GridPosition(Integer cell, Integer offset) {
  if (offset >= 32) return (cell - 1) * 32 - (offset % 32);
  return (cell - 1) * 32 + 32 - (offset % 32);
}

void CentreOnParent(EnemySlot& e, const EnemySlot& parent, double k) {
  e.x = parent.x + (parent.width / 2) - k;
  e.y = parent.y + (parent.height / 2) - k;
}

// Thrown objects head for the ship's centre and get there in 32 steps.
void AimThrow(EnemySlot& e) {
  e.vx = nearest((PlayerX + 24) - (e.x + 32)) / 32;
  e.vy = nearest((PlayerY + 16) - (e.y + 32)) / 32;
}

void ApplyRow(EnemySlot& e, const KindRow& k) {
  e.width = k.width;
  e.height = k.height;
  e.picture = k.picture;
  e.hitPoints = k.hitPoints;
  e.scoreValue = StageNumber == 7 && k.score7 != SAME ? k.score7 : k.score;
  e.hitLeft = k.hitLeft;
  e.hitTop = k.hitTop;
  if (k.flags & INVULNERABLE) e.vulnerable = 0;
  if (k.flags & UNTARGETABLE) e.targetable = 0;
  if (k.flags & INTANGIBLE) e.intangible = -1;
  if (k.flags & NO_CONTACT) e.noContact = -1;
  if (k.flags & BOSS) e.isBoss = -1;
  if (k.flags & CORE) e.deathStyle = DEATH_CORE;
  if (k.flags & LARGE) e.deathStyle = DEATH_LARGE;
  if (k.flags & SOLID) e.solid = -1;
  if (k.flags & NO_REVENGE) e.revengeShot = 0;
  e.spriteRow = k.row;
  e.spriteColumn = k.column;
  e.drawPriority = k.priority;
  const bool hard = HardOrExpert();
  for (const CounterStart& c : k.counters) {
    if (c.index < 0) break;
    Integer v = c.lo == c.hi ? c.lo : RandomInt(c.lo, c.hi);
    // The harder value replaces the ordinary one (a random one is drawn again).
    if (hard && c.hasHard) v = c.hardLo == c.hardHi ? c.hardLo : RandomInt(c.hardLo, c.hardHi);
    e.counters[c.index] = v;
  }
  for (const RealStart& r : k.reals) {
    if (r.index < 0) break;
    e.reals[r.index] = r.value;
  }
  if (k.right != UNSET) e.hitRight = k.right == DEFAULT ? nearest(e.width - e.hitLeft) : k.right;
  if (k.bottom != UNSET)
    e.hitBottom = k.bottom == DEFAULT ? nearest(e.height - e.hitTop) : k.bottom;
}

void PlaceFromRow(EnemySlot& e, const KindRow& k, Integer a, Integer b) {
  if (k.place == AT_GRID || k.place == AT_GRID_X) e.x = GridPosition(a, LayerOffsetX[1]);
  if (k.place == AT_GRID || k.place == AT_GRID_Y) e.y = GridPosition(b, LayerOffsetY[1]);
  if (k.x != KEEP) e.x = k.x;
  if (k.y != KEEP) e.y = k.y;
  e.x += k.dx;
  e.y += k.dy;
  e.vx = k.vx;
  e.vy = k.vy;
}

// Heading and column of a homing missile launched in direction d.
struct MissileDirection {
  double heading;
  Integer column;
};
constexpr MissileDirection MISSILE_DIRECTIONS[12] = {
    //  d:  0          1         2         3        4        5        6         7         8
    {-90, 0}, {-30, 2}, {-60, 1}, {0, 3}, {30, 4}, {60, 5}, {90, 6}, {150, 8}, {120, 7},
    //  d:  9          10          11
    {180, 9}, {-120, 11}, {-150, 10},
};

void StartHomingMissile(EnemySlot& e, const EnemySlot& parent, Integer a, Integer d) {
  const bool launchedByStage = StageNumber == 2 || StageNumber == 7;
  if (StageNumber == 7) e.picture = 13;
  e.counters[5] = 6;
  if (StageNumber == 7) e.counters[5] = 5;
  if (StageNumber == 2 && HardOrExpert()) e.counters[5] = 7;
  e.counters[6] = e.counters[5];
  if (StageNumber == 6) {
    CentreOnParent(e, parent, 12);
  } else {
    e.x = parent.x + 12;
    e.y = parent.y - 10;
  }
  // While the clock is held the launchers line their missiles up across the top.
  if (SceneVars[SCENE_CLOCK_HOLD] == 1.0 && launchedByStage && a >= 0 && a <= 3) e.x = 64 * (a + 1);
  if (launchedByStage) {
    if (parent.counters[7] == 1) {
      e.reals[2] = 90;
      e.spriteColumn = 6;
      e.y = parent.y - 32;
    } else {
      e.reals[2] = -90;
    }
  } else if (d >= 0 && d <= 11) {
    e.reals[2] = MISSILE_DIRECTIONS[d].heading;
    e.spriteColumn = MISSILE_DIRECTIONS[d].column;
  }
  e.vx = e.counters[5] * std::cos(Rad(e.reals[2]));
  e.vy = e.counters[6] * std::sin(Rad(e.reals[2]));
}

void StartRunner(EnemySlot& e, const EnemySlot& hatch) {
  const bool fromHatch = hatch.kind == 108 || hatch.kind == 109;
  e.x = fromHatch ? hatch.x + 16 : hatch.x;
  e.y = hatch.y;
  e.vy = hatch.spriteRow == 0 ? -1 : 1;
  // It will run towards the side the ship is on now.
  if (PlayerX + 24 < e.x + 16) {
    e.counters[4] = 0;
    e.spriteRow = 0;
    e.hitLeft = 1;
    e.hitRight = 47;
    e.x = hatch.x + 10;
  } else {
    e.counters[4] = 1;
    e.spriteRow = 1;
    e.hitLeft = 18;
    e.hitRight = 63;
    e.x = hatch.x - 3;
  }
  // Runners let out during a boss fight are worth nothing.
  if (SceneVars[SCENE_CLOCK_HOLD] == 1.0) e.scoreValue = 0;
}

// The cores of the multi-core boss differ by their map row d: interval and hit points.
void StartMultiCore(EnemySlot& e, Integer d) {
  const Integer base = StageNumber == 4 ? 30 : 0;
  if (d == base + 2) {
    e.counters[1] = 20;
    e.hitPoints = 400;
  } else if (d == base + 5) {
    e.counters[1] = 80;
    e.hitPoints = 650;
  } else if (d == base + 8) {
    e.counters[1] = 60;
    e.hitPoints = 500;
  } else if (d == base + 11) {
    e.counters[1] = 40;
    e.hitPoints = 450;
  }
  e.hitPoints = static_cast<Integer>(e.hitPoints + 100);
  SetScript(SCRIPT_CORES_ALIVE, static_cast<Integer>(Script(SCRIPT_CORES_ALIVE) + 1));
}

// The cores on the field that a fight needs destroyed: every live core not already breaking up.
Integer LiveCores() {
  Integer n = 0;
  for (int s = 0; s <= LAST_ENEMY_SLOT; ++s)
    if (Enemies[s].active != 0 && Enemies[s].deathStyle == DEATH_CORE && Enemies[s].kind < 300) ++n;
  return n;
}

// The core a hatch or shield has just made (it names itself in the script's core slot), or -1
// when the table had no room for it. The hatch keeps it, so that guns made after it in the same
// fight, which take the script's core slot over, do not take its core away.
Integer OwnCoreSlot(Integer coreKind) {
  const Integer s = Script(SCRIPT_BOSS_CORE);
  return s >= 0 && s <= LAST_ENEMY_SLOT && Enemies[s].active != 0 && Enemies[s].kind == coreKind ? s : -1;
}

// What the start of a kind is given: its slot, its parent and the four spawn values.
struct StartArgs {
  Integer slot, parentSlot;
  const EnemySlot& parent;
  Integer a, b, c, d;
};

// Flyers (flyers.cpp): true when the kind is one of them.
bool StartFlyer(EnemySlot& e, const StartArgs& s) {
  switch (e.kind) {
    case 55:
    case 56:
    case 57:
      CentreOnParent(e, s.parent, 16);
      e.vx = 8 * std::cos(Rad(e.reals[2]));
      e.vy = 4 * std::sin(Rad(e.reals[2]));
      e.kind = 104;  // from here on an ordinary drifting rock
      break;
    case 60:
    case 61:
      e.y = s.a == 1 ? 384 : 32;
      e.counters[3] = s.a == 1 ? 1 : 0;
      break;
    case 70:
      if (s.a == 1) {
        e.y = 480;
        e.vy = -1;
        e.counters[3] = 1;
      } else {
        e.y = -64;
        e.vy = 1;
        e.counters[3] = 0;
      }
      break;
    case 79:
      StartHomingMissile(e, s.parent, s.a, s.d);
      break;
    case 102:
    case 103:
      // A leaper thrown up by the boss of stage 2 (parent 1) scores nothing.
      if (s.parentSlot == 1) e.scoreValue = 0;
      if (e.kind == 103 && s.parentSlot == 1) e.x = 16;
      e.counters[6] = s.parentSlot;
      PlaySoundEffect(24);
      SpawnBlast(s.slot, 36, 0, 0);
      break;
    case 110:
    case 111:
    case 112:
    case 113:
      e.reals[2] = -e.vx / e.reals[1];
      break;
    case 117:
    case 118:
      // Late in stage 1 they only pass by.
      if (StageNumber == 1 && StageTimer >= 4300) {
        e.counters[1] = 999;
        e.revengeShot = 0;
      }
      break;
    case 119:
    case 120:
      if (SpecialMode == 0) e.active = 0;  // they belong to the special mode
      break;
    case 130:
      if (s.c == 1 || s.c == 2) {
        e.y = s.c == 1 ? 160 : 256;
        e.scoreValue = 0;
      }
      break;
    case 138:
    case 139:
      e.reals[2] = 2 * PI * e.vy / 160;
      break;
    default:
      return false;
  }
  return true;
}

// Guns and walkers (guns.cpp, walkers.cpp).
bool StartGroundKind(EnemySlot& e, const StartArgs& s) {
  switch (e.kind) {
    case 90:
      StartRunner(e, s.parent);
      break;
    case 108:
    case 109:
      if (s.a == 0) e.x -= 32;
      break;
    case 115:
      e.vx = LayerSpeedX[1];
      break;
    case 135:
      e.kind = 131;  // a laser pod that starts downwards
      break;
    case 140:
    case 142:
      e.counters[7] = e.counters[5];
      break;
    case 141:
    case 143:
      e.counters[7] = e.counters[4];
      break;
    case 144:
      e.vx = (PlayerX + 24) - (e.x + 24);
      break;
    default:
      return false;
  }
  return true;
}

// Carriers and the guns they carry (carriers.cpp).
bool StartCarried(EnemySlot& e, const StartArgs& s) {
  switch (e.kind) {
    case 73:
    case 74:
      e.y = s.parent.y + 32;
      break;
    case 75:
    case 76:
      e.x = e.kind == 75 ? s.parent.x - e.width : s.parent.x + s.parent.width;
      e.y = s.parent.y - 8;
      e.counters[8] = s.parentSlot;
      break;
    case 145:
    case 146:
      SpawnEnemy(s.slot, static_cast<Integer>(75 + e.counters[3]), 0, 0, 0, 0);  // its gun
      break;
    default:
      return false;
  }
  return true;
}

// Bosses, their cores and parts, and what they throw.
bool StartBossPart(EnemySlot& e, const StartArgs& s) {
  switch (e.kind) {
    case 38:
      CentreOnParent(e, s.parent, 32);
      AimThrow(e);
      break;
    case 39:
    case 40:
      e.x = s.parent.x + 64;
      e.y = s.parent.y;
      SetScript(SCRIPT_BOSS_CORE, s.slot);
      // The core behind a shield or hatch counts every core of its fight, itself among them, so
      // guns made before it stay counted and a count left by an earlier fight is dropped.
      SetScript(SCRIPT_CORES_ALIVE, LiveCores());
      break;
    case 72: {
      const EnemySlot& boss = EnemyAt(Script(SCRIPT_BOSS_CORE));
      e.x = boss.x + 36;
      e.y = boss.y + 40;
      break;
    }
    case 107:
      SpawnEnemy(s.slot, 40, 0, 0, 0, 0);  // its core stands behind it
      e.counters[8] = OwnCoreSlot(40);
      e.x += 64;
      SetScript(SCRIPT_BOSS_BODY, s.slot);
      break;
    case 160:
      StartMultiCore(e, s.d);
      break;
    case 161:
      if (StageNumber == 7) e.counters[1] = 150;
      e.counters[7] = e.y < 240 ? 1 : 0;
      break;
    case 164:
      SetScript(SCRIPT_BOSS_CORE, s.slot);
      e.counters[9] = Script(SCRIPT_CORES_ALIVE);
      SetScript(SCRIPT_CORES_ALIVE, static_cast<Integer>(Script(SCRIPT_CORES_ALIVE) + 1));
      break;
    case 165:
      SpawnEnemy(s.slot, 39, 0, 0, 0, 0);  // its core stands behind it
      e.counters[8] = OwnCoreSlot(39);
      e.x += 64;
      SetScript(SCRIPT_BOSS_BODY, s.slot);
      break;
    case 170:
    case 171:
    case 172:
    case 173:
      e.x = (s.a - 1) * 32;
      e.y = (s.b - 1) * 32 - 32;
      break;
    case 178:
      e.x = Script(SCRIPT_OBJECT_X) + 16;
      e.y = Script(SCRIPT_OBJECT_Y) - 7;
      AimThrow(e);
      break;
    case 201:
    case 210:
      SetScript(SCRIPT_BOSS_CORE, s.slot);
      if (e.kind == 210) SetScript(SCRIPT_VOLLEY, 0);
      break;
    case 202:
      if (s.parentSlot == 0) {
        e.x = 64;
        e.spriteColumn = 0;
        e.counters[1] = 60;
      } else if (s.parentSlot == 1) {
        e.x = 352;
        e.spriteColumn = 1;
        e.counters[1] = 120;
      }
      e.counters[5] = s.parentSlot;
      break;
    case 212:
      e.spriteColumn = s.b;
      e.spriteRow = (s.a == 1 || s.a == 3 || s.a == 5) ? 0 : 1;
      e.counters[5] = s.a;
      e.counters[6] = static_cast<Integer>(32 * s.a);
      e.counters[8] = s.b;
      e.reals[2] = s.b == 0 ? -1 : 1;
      e.drawPriority = static_cast<Integer>(s.a + 2);
      break;
    case 220:
    case 221:
      if (e.kind == 220) SetScript(SCRIPT_BOSS_CORE, s.slot);
      e.counters[13] = static_cast<Integer>(nearest(PlayerX));
      e.counters[14] = static_cast<Integer>(nearest(PlayerY));
      break;
    case 230:
      e.x = s.a == 0 ? 600 : s.a == 1 ? -200 : 300;
      SetScript(SCRIPT_CORES_ALIVE, 10);
      SetScript(SCRIPT_WALKER_FIRST + s.a, s.slot);
      e.counters[9] = s.a;
      break;
    case 231:
      e.counters[9] = s.a;
      break;
    case 232:
      e.spriteColumn = s.a;
      e.counters[5] = s.a;
      e.counters[9] = s.b;
      break;
    default:
      return false;
  }
  return true;
}

// The set-up of the kinds whose start needs more than their row, family by family.
void StartByCode(Integer slot, Integer parentSlot, Integer a, Integer b, Integer c, Integer d) {
  EnemySlot& e = Enemies[slot];
  const StartArgs s{slot, parentSlot, EnemyAt(parentSlot), a, b, c, d};
  if (StartFlyer(e, s) || StartGroundKind(e, s) || StartCarried(e, s)) return;
  StartBossPart(e, s);
}

}  // namespace

void StartEnemyKind(Integer slot, Integer parent, Integer a, Integer b, Integer c, Integer d) {
  if (slot < 0 || slot > LAST_SLOT) return;
  EnemySlot& e = Enemies[slot];
  if (e.kind < 0 || e.kind > 255 || KIND_INDEX[e.kind] < 0) return;  // no row: common values only
  const KindRow& row = KIND_TABLE[KIND_INDEX[e.kind]];
  ApplyRow(e, row);
  PlaceFromRow(e, row, a, b);
  StartByCode(slot, parent, a, b, c, d);
}

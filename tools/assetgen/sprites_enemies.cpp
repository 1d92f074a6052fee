// The enemy sheets EN 1..56: craft, turrets, walkers, sea and alien things, boss parts and the
// scenery strip. Each sheet is a grid of equal cells; one table row says what lives on it.

#include <algorithm>
#include <cmath>

#include "families.h"

namespace {

enum EnemyKind : uint8_t {
  KIND_FLYER,     // small craft, red eye, faces left (second row faces right)
  KIND_SWOOPER,   // swept wings, banks from frame to frame
  KIND_SAUCER,    // disc with a dome and running rim lights
  KIND_TURRET,    // dome and barrel; columns aim from left over the top to the right; row 1 hangs
  KIND_HATCH,     // ground hatch whose lid opens over the frames; row 1 hangs
  KIND_CANNON,    // heavy gun on treads, barrel raising over the frames
  KIND_WALKER,    // body on two jointed legs, walk cycle along the row
  KIND_CRAWLER,   // shell with clamping legs; row 0 on the floor, row 1 on the ceiling
  KIND_HOPPER,    // crouches and springs along the row
  KIND_ROCK,      // tumbling stone, a different stone per row
  KIND_SEA,       // teal and white sea craft with bow spray
  KIND_ALIEN,     // violet pod with pulsing green lights
  KIND_CORE,      // armoured boss core, shutters opening along the row
  KIND_PLATES,    // boss hull pieces: plates, pipes, vents, a core housing
  KIND_SCENERY,   // buildings and trees on the ground line
  KIND_MISSILE,   // warhead, body, fins and exhaust
  KIND_POD,       // capsule carrier with a glowing band
};

struct EnemySheet {
  int index;
  int cellW, cellH;  // 0: the whole sheet is one cell
  EnemyKind kind;
  Material material;
};

// What each enemy sheet shows, and the cell size it is drawn in.
constexpr EnemySheet ENEMY_SHEETS[] = {
    {1, 64, 64, KIND_CANNON, MAT_OLIVE},      {2, 64, 64, KIND_SAUCER, MAT_STEEL},
    {3, 64, 64, KIND_CORE, MAT_STEEL},        {4, 32, 32, KIND_FLYER, MAT_STEEL},
    {5, 32, 32, KIND_SWOOPER, MAT_STEEL},     {6, 32, 32, KIND_TURRET, MAT_OLIVE},
    {7, 32, 32, KIND_HATCH, MAT_RUST},        {8, 48, 48, KIND_WALKER, MAT_STEEL},
    {9, 48, 48, KIND_ROCK, MAT_ROCK},         {10, 32, 32, KIND_MISSILE, MAT_STEEL},
    {11, 64, 64, KIND_ALIEN, MAT_VIOLET},     {12, 32, 32, KIND_SAUCER, MAT_HULL},
    {13, 48, 48, KIND_SEA, MAT_TEAL},         {14, 32, 32, KIND_HOPPER, MAT_OLIVE},
    {15, 0, 0, KIND_SCENERY, MAT_STEEL},      {16, 64, 64, KIND_CRAWLER, MAT_RUST},
    {17, 32, 32, KIND_POD, MAT_GOLD},         {18, 48, 48, KIND_SWOOPER, MAT_VIOLET},
    {19, 32, 32, KIND_ROCK, MAT_ROCK},        {20, 64, 64, KIND_TURRET, MAT_RUST},
    {21, 32, 32, KIND_CRAWLER, MAT_OLIVE},    {22, 48, 48, KIND_FLYER, MAT_STEEL},
    {23, 32, 32, KIND_SEA, MAT_TEAL},         {24, 48, 48, KIND_WALKER, MAT_OLIVE},
    {25, 64, 64, KIND_CORE, MAT_RUST},        {26, 32, 32, KIND_ALIEN, MAT_ALIEN_GREEN},
    {27, 32, 32, KIND_TURRET, MAT_STEEL},     {28, 32, 32, KIND_PLATES, MAT_STEEL},
    {29, 32, 32, KIND_FLYER, MAT_VIOLET},     {30, 64, 64, KIND_SEA, MAT_TEAL},
    {31, 64, 64, KIND_CANNON, MAT_RUST},      {32, 48, 32, KIND_MISSILE, MAT_OLIVE},
    {33, 32, 32, KIND_HOPPER, MAT_STEEL},     {34, 48, 48, KIND_HATCH, MAT_OLIVE},
    {35, 32, 32, KIND_SAUCER, MAT_GOLD},      {36, 32, 32, KIND_SWOOPER, MAT_STEEL},
    {37, 32, 32, KIND_CRAWLER, MAT_STEEL},    {38, 32, 32, KIND_ALIEN, MAT_VIOLET},
    {39, 64, 64, KIND_WALKER, MAT_RUST},      {40, 0, 0, KIND_CORE, MAT_STEEL},
    {41, 32, 32, KIND_TURRET, MAT_OLIVE},     {42, 32, 32, KIND_FLYER, MAT_RUST},
    {43, 0, 0, KIND_CANNON, MAT_OLIVE},       {44, 32, 32, KIND_POD, MAT_STEEL},
    {45, 64, 64, KIND_ALIEN, MAT_ALIEN_GREEN},{46, 128, 128, KIND_PLATES, MAT_STEEL},
    {47, 48, 48, KIND_SEA, MAT_HULL},         {48, 48, 48, KIND_SAUCER, MAT_VIOLET},
    {49, 48, 48, KIND_ALIEN, MAT_VIOLET},     {50, 64, 64, KIND_PLATES, MAT_RUST},
    {51, 0, 0, KIND_ALIEN, MAT_VIOLET},       {52, 96, 96, KIND_CORE, MAT_STEEL},
    {53, 32, 32, KIND_HOPPER, MAT_RUST},      {54, 48, 48, KIND_WALKER, MAT_STEEL},
    {55, 96, 96, KIND_CANNON, MAT_STEEL},     {56, 32, 32, KIND_FLYER, MAT_HULL},
};

// One cell to draw, in a design space of 32 units high centred on the cell.
struct Cell {
  double dw, dh;          // design width and height (dh is 32 for square cells)
  int frame, frames;      // column and number of columns
  int row, rows;
  uint32_t seed;          // one per sheet: all frames of an object share their proportions
  Material material;
  bool facesRight;        // sheet 56 flies right in the opening
};

const Rgb EYE_RED = RgbHex(0xff3020);
const Rgb ENGINE = RgbHex(0xff9a30);

double Phase(const Cell& c) { return c.frames > 1 ? static_cast<double>(c.frame) / c.frames : 0.0; }
double Progress(const Cell& c) { return c.frames > 1 ? static_cast<double>(c.frame) / (c.frames - 1) : 0.0; }

// Flyers face left; the second row of a two-row sheet faces right.
void FaceDirection(cairo_t* cr, const Cell& c) {
  const bool right = c.facesRight || (c.rows == 2 && c.row == 1);
  if (right) cairo_scale(cr, -1, 1);
}

// Floor things stand on the bottom line; on a two-row sheet the second row hangs from above.
void HangOnSecondRow(cairo_t* cr, const Cell& c) {
  if (c.rows == 2 && c.row == 1) cairo_scale(cr, 1, -1);
}

void Eye(cairo_t* cr, double x, double y, double r) {
  Lamp(cr, x, y, r, EYE_RED);
  Specular(cr, x - r * 0.35, y - r * 0.35, r * 0.35);
}

// ---- kinds ----

void DrawFlyer(cairo_t* cr, const Cell& c) {
  Rng rng(c.seed);
  const Ramp& body = RampOf(c.material);
  const double len = rng.Between(22, 27), h = rng.Between(8, 11), fin = rng.Between(6, 9);
  FaceDirection(cr, c);
  const double flap = (c.frame % 2) ? 0.75 : 1.0;
  const double tail = len / 2;
  Glow(cr, tail + 1.5, 0, 4.5 + (c.frame % 2), ENGINE, 1.0);
  Ellipsoid(cr, tail, 0, 2.6, 2.0 + 0.4 * (c.frame % 2), RampOf(MAT_CORE));
  Volume(cr, {tail - 8, -h / 2 + 1, tail - 1, -h / 2 + 1, tail + 2, -h / 2 - fin * flap, tail - 3, -h / 2 - fin * flap}, body);
  Volume(cr, {-tail, 0, -tail / 2, -h / 2, tail - 1, -h / 2 + 1, tail, 0, tail - 1, h / 2 - 1, -tail / 2, h / 2}, body);
  Volume(cr, {tail - 10, h / 2 - 1, tail - 1, h / 2 - 1, tail + 1, h / 2 + fin * flap, tail - 5, h / 2 + fin * flap}, body);
  Block(cr, -tail / 2 + 2, -1.5, tail, 3, 1.5, RampOf(MAT_STEEL));  // intake seam
  Eye(cr, -tail / 2 - 1, -0.5, 2.6);
}

void DrawSwooper(cairo_t* cr, const Cell& c) {
  Rng rng(c.seed);
  const Ramp& body = RampOf(c.material);
  const double span = rng.Between(11, 14), sweep = rng.Between(8, 12);
  FaceDirection(cr, c);
  // Bank: the near wing grows and the far one shrinks as the craft rolls.
  const double bank = c.frames > 1 ? (Progress(c) - 0.5) * 2 : 0;
  cairo_rotate(cr, bank * 0.3);
  const double up = span * (1 - 0.45 * bank), down = span * (1 + 0.3 * bank);
  Volume(cr, {-2, -2, 6, -2, 6 + sweep, -up, 2 + sweep, -up}, body);
  Glow(cr, 10, 0, 4, ENGINE, 1.0);
  Ellipsoid(cr, 1, 0, 11, 4.2, body);
  Volume(cr, {-2, 2, 6, 2, 6 + sweep, down, 2 + sweep, down}, body);
  Eye(cr, -7, -0.5, 2.3);
}

void DrawSaucer(cairo_t* cr, const Cell& c) {
  Rng rng(c.seed);
  const Ramp& body = RampOf(c.material);
  const double rx = rng.Between(13, 15), ry = rng.Between(4, 5.5);
  Ellipsoid(cr, 0, 5, rx * 0.55, ry * 0.9, RampOf(MAT_STEEL));  // belly
  Ellipsoid(cr, 0, 1, rx, ry, body);
  Ellipsoid(cr, 0, -3, rx * 0.45, rx * 0.38, RampOf(MAT_GLASS));  // dome
  Specular(cr, -2.5, -5.5, 1.5);
  // Rim lights run round: one lit in three, moving a step each frame.
  const int lights = 5;
  for (int i = 0; i < lights; ++i) {
    const double x = -rx * 0.75 + i * (rx * 1.5 / (lights - 1));
    const bool lit = (i + c.frame) % 3 == 0;
    Lamp(cr, x, 2.2, 1.3, lit ? EYE_RED : Scale(EYE_RED, 0.35));
  }
  if (c.rows == 2 && c.row == 1) Lamp(cr, 0, 8, 2, RgbHex(0x60ff80));  // tractor light on row 1
}

void DrawTurret(cairo_t* cr, const Cell& c) {
  HangOnSecondRow(cr, c);
  const Ramp& body = RampOf(c.material);
  // Columns aim from straight left, over the top, to straight right.
  const double a = M_PI - Progress(c) * M_PI;
  const double len = 14, bx = 0, by = 4;
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, -a);
  Block(cr, 0, -2.2, len, 4.4, 1.5, RampOf(MAT_STEEL));
  Block(cr, len - 3, -2.8, 3.5, 5.6, 1, RampOf(MAT_STEEL));
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, bx, by + 2, 9, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  ShadeVolume(cr, body);
  Plate(cr, -14, 11, 28, 5, body);
  Rivet(cr, -10, 13.5, body);
  Rivet(cr, 10, 13.5, body);
  Lamp(cr, 0, by - 2, 1.6, EYE_RED);
}

void DrawHatch(cairo_t* cr, const Cell& c) {
  HangOnSecondRow(cr, c);
  const Ramp& body = RampOf(c.material);
  const double open = Progress(c);
  // A low bunker; its lid swings up from the left hinge and shows the glow inside.
  Volume(cr, {-15, 16, -12, 3, 12, 3, 15, 16}, body);
  Block(cr, -9, 1, 18, 5, 2, RampOf(MAT_STEEL));
  if (open > 0) Lamp(cr, 0, 3.5, 2 + 3 * open, RampOf(MAT_CORE).light);
  cairo_save(cr);
  cairo_translate(cr, -10, 2);  // the hinge
  cairo_rotate(cr, -open * 1.2);
  Plate(cr, 0, -3, 20, 4, body);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) Rivet(cr, -8 + i * 8, 11, body);
  Lamp(cr, 11, 8, 1.3, EYE_RED);
}

void DrawCannon(cairo_t* cr, const Cell& c) {
  const Ramp& body = RampOf(c.material);
  const double raise = 0.35 + Progress(c) * 0.6;  // barrel raises over the frames
  cairo_save(cr);
  cairo_translate(cr, 1, -1);
  cairo_rotate(cr, -(M_PI - raise));
  Block(cr, 0, -3, 14, 6, 2, RampOf(MAT_STEEL));
  Block(cr, 11, -3.8, 4, 7.6, 1, RampOf(MAT_STEEL));
  cairo_restore(cr);
  Volume(cr, {-10, 7, -6, -4, 7, -4, 11, 7}, body);  // mantlet
  Specular(cr, -4, -2, 1.2);
  // Treads.
  Block(cr, -15, 7, 30, 8, 4, RampOf(MAT_STEEL));
  for (int i = 0; i < 5; ++i) Ball(cr, -11 + i * 5.5, 11, 2.2, body);
  Lamp(cr, 4, 1, 1.5, EYE_RED);
}

void Leg(cairo_t* cr, double hipX, double hipY, double footX, double footY, double knee,
         const Ramp& ramp) {
  // One knee, bending forward (to the left, the way the walker faces).
  const double mx = (hipX + footX) / 2 - knee, my = (hipY + footY) / 2;
  Volume(cr, {hipX - 1.6, hipY, hipX + 1.6, hipY, mx + 1.6, my, mx - 1.6, my}, ramp);
  Volume(cr, {mx - 1.4, my, mx + 1.4, my, footX + 1.2, footY, footX - 1.2, footY}, ramp);
  Ball(cr, mx, my, 2.2, ramp);
  Block(cr, footX - 4, footY - 1, 8, 3, 1, ramp);
}

void DrawWalker(cairo_t* cr, const Cell& c) {
  FaceDirection(cr, c);
  const Ramp& body = RampOf(c.material);
  const Ramp& legs = RampOf(MAT_STEEL);
  const double t = Phase(c) * 2 * M_PI;
  const double bob = std::fabs(std::sin(t)) * 1.2;
  // Far leg first, darker by being behind; feet on the floor line.
  const double stride = 6;
  Leg(cr, 3, -2 - bob, 3 + stride * std::cos(t + M_PI), 14 - 2 * std::max(0.0, std::sin(t + M_PI)), 3, legs);
  Block(cr, -11, -12 - bob, 22, 11, 4, body);
  Plate(cr, -6, -15 - bob, 12, 4, body);
  Eye(cr, -8, -7 - bob, 2.4);
  Leg(cr, -1, -2 - bob, -1 + stride * std::cos(t), 14 - 2 * std::max(0.0, std::sin(t)), 3, legs);
}

void DrawCrawler(cairo_t* cr, const Cell& c) {
  HangOnSecondRow(cr, c);
  const Ramp& body = RampOf(c.material);
  const Ramp& legs = RampOf(MAT_STEEL);
  const double t = Phase(c) * 2 * M_PI;
  for (int i = 0; i < 3; ++i) {
    const double x = -9 + i * 9, lift = 1.5 * std::sin(t + i * 2.1);
    Volume(cr, {x - 1, 4, x + 1, 4, x + 4 + lift, 15, x + 1 + lift, 15}, legs);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 8, 12, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  ShadeVolume(cr, body);
  for (int i = 0; i < 3; ++i) Rivet(cr, -6 + i * 6, 2, body);  // shell segments
  Plate(cr, -13, 7, 26, 4, body);
  Eye(cr, -9, 4, 2.0);
}

void DrawHopper(cairo_t* cr, const Cell& c) {
  FaceDirection(cr, c);
  const Ramp& body = RampOf(c.material);
  const Ramp& legs = RampOf(MAT_STEEL);
  const double rise = std::sin(Progress(c) * M_PI) * 7;  // crouch, spring, land
  const double hipY = 2 - rise;
  for (int side = 1; side >= -1; side -= 2) {
    const double hx = side * 5, fx = side * 8;
    Volume(cr, {hx - 1.5, hipY, hx + 1.5, hipY, hx + side * 5 + 1.5, (hipY + 14) / 2, hx + side * 5 - 1.5, (hipY + 14) / 2}, legs);
    Volume(cr, {hx + side * 5 - 1.4, (hipY + 14) / 2, hx + side * 5 + 1.4, (hipY + 14) / 2, fx + 1.2, 14, fx - 1.2, 14}, legs);
    Block(cr, fx - 3.5, 13, 7, 3, 1, legs);
  }
  Ellipsoid(cr, 0, hipY - 5, 10, 7, body);
  Eye(cr, -6, hipY - 6, 2.2);
}

void DrawRock(cairo_t* cr, const Cell& c) {
  Rng rng(c.seed + c.row * 97 + c.frame * 13);
  const Ramp& stone = RampOf(c.material);
  const int n = 9;
  const double r = 13.5 - (c.row % 2) * 1.5;
  std::vector<double> pts;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * M_PI / n + rng.Between(-0.2, 0.2);
    const double rr = r * rng.Between(0.72, 1.0);
    pts.push_back(rr * std::cos(a));
    pts.push_back(rr * std::sin(a));
  }
  PathPolygon(cr, pts);
  ShadeVolume(cr, stone);
  // Cracks and pits.
  SetColor(cr, stone.shadow);
  cairo_set_line_width(cr, 1.0);
  for (int i = 0; i < 3; ++i) {
    const double x = rng.Between(-7, 7), y = rng.Between(-7, 7);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.Between(-5, 5), y + rng.Between(-5, 5));
    cairo_stroke(cr);
  }
  Ellipsoid(cr, rng.Between(-4, 4), rng.Between(-3, 5), 2.5, 2, stone);
}

void DrawSea(cairo_t* cr, const Cell& c) {
  FaceDirection(cr, c);
  const Ramp& hull = RampOf(c.material);
  const Ramp& white = RampOf(MAT_HULL);
  Volume(cr, {-15, 1, 12, 1, 14, -3, 15, 8, -10, 8}, hull);  // hull, bow to the left
  Block(cr, -4, -8, 13, 9, 2, white);                         // bridge
  Block(cr, -1, -13, 4, 6, 1, RampOf(MAT_STEEL));             // mast
  Ellipsoid(cr, -1, -4.5, 4, 2, RampOf(MAT_GLASS));
  Lamp(cr, 1, -13, 1.4, EYE_RED);
  // Bow spray, thrown differently each frame.
  Rng rng(c.seed + c.frame * 31);
  const Ramp spray = RampAround(RgbHex(0xe8fbff));
  for (int i = 0; i < 4; ++i)
    Ball(cr, -15 + rng.Between(-1.5, 2.5) + i * 3.2, 9 - rng.Between(0, 4) - (i == 0 ? 3 : 0), 1.8 + rng.Unit(), spray);
  Ellipsoid(cr, 0, 11.5, 15, 2.2, RampAround(RgbHex(0x9ad8e8)));  // wake
}

void DrawAlien(cairo_t* cr, const Cell& c) {
  const Ramp& flesh = RampOf(c.material);
  const Ramp& green = RampOf(MAT_ALIEN_GREEN);
  const double pulse = 1 + 0.08 * std::sin(Phase(c) * 2 * M_PI + c.row);
  Rng rng(c.seed);
  // Tendrils behind the body.
  for (int i = 0; i < 4; ++i) {
    const double a = M_PI * (0.2 + 0.2 * i) + 0.15 * std::sin(Phase(c) * 2 * M_PI + i);
    const double x = std::cos(a) * 14, y = std::sin(a) * 13;
    Volume(cr, {-2, 2, 2, 2, x + 1.5, y, x - 1.5, y}, flesh);
  }
  Ellipsoid(cr, 0, -1, 12 * pulse, 10 * pulse, flesh);
  SetColor(cr, flesh.shadow);
  cairo_set_line_width(cr, 1.0);
  for (int i = -1; i <= 1; ++i) {  // body rings
    cairo_new_path(cr);
    cairo_arc(cr, i * 4.5, -1, 9 * pulse, M_PI * 0.35, M_PI * 0.65);
    cairo_stroke(cr);
  }
  const Rgb light = c.material == MAT_ALIEN_GREEN ? RgbHex(0xff60e0) : green.light;
  const int eyes = 2 + static_cast<int>(rng.Next() % 2);
  for (int i = 0; i < eyes; ++i)
    Lamp(cr, -5 + i * (10.0 / std::max(1, eyes - 1)), -4 + (i % 2) * 3, 1.8 * pulse, light);
}

void DrawCore(cairo_t* cr, const Cell& c) {
  const Ramp& armour = RampOf(c.material);
  const double open = c.frames * c.rows > 1 ? static_cast<double>(c.frame + c.row * c.frames) / (c.frames * c.rows - 1) : 0.7;
  Plate(cr, -15, -15, 30, 30, armour);
  for (int i = 0; i < 4; ++i) Rivet(cr, i < 2 ? -12 : 12, i % 2 ? 12 : -12, armour);
  Block(cr, -10, -10, 20, 20, 3, RampOf(MAT_STEEL));
  Glow(cr, 0, 0, 11, RgbHex(0xff6020), 0.9);
  Ball(cr, 0, 0, 7, RampOf(MAT_CORE));
  Specular(cr, -2.5, -2.5, 2);
  // Shutters slide apart to show the core.
  const double gap = 8.5 * open;
  Plate(cr, -10, -10, 10 - gap, 20, armour);
  Plate(cr, gap, -10, 10 - gap, 20, armour);
}

void DrawPlates(cairo_t* cr, const Cell& c) {
  const Ramp& armour = RampOf(c.material);
  const Ramp& steel = RampOf(MAT_STEEL);
  const int part = (c.frame + c.row * 3 + static_cast<int>(c.seed % 4)) % 5;
  switch (part) {
    case 0:  // riveted armour panel
      Plate(cr, -16, -16, 32, 32, armour);
      Plate(cr, -12, -12, 24, 11, armour);
      for (int i = 0; i < 4; ++i) Rivet(cr, -12 + i * 8, 8, armour);
      break;
    case 1:  // pipe junction
      Plate(cr, -16, -16, 32, 32, steel);
      Block(cr, -16, -4, 32, 8, 4, RampOf(MAT_RUST));
      Block(cr, -4, -16, 8, 32, 4, RampOf(MAT_RUST));
      Ball(cr, 0, 0, 6, armour);
      break;
    case 2:  // vent grill
      Plate(cr, -16, -16, 32, 32, armour);
      for (int i = 0; i < 5; ++i) Block(cr, -11, -11 + i * 5, 22, 3, 1.5, steel);
      break;
    case 3:  // core housing
      Plate(cr, -16, -16, 32, 32, armour);
      Glow(cr, 0, 0, 10, RgbHex(0xff6020), 0.8);
      Ball(cr, 0, 0, 6.5, RampOf(MAT_CORE));
      Specular(cr, -2, -2.5, 1.8);
      break;
    default:  // gun port
      Plate(cr, -16, -16, 32, 32, steel);
      Block(cr, -15, -5, 18, 10, 3, armour);
      Block(cr, -16, -2, 8, 4, 1, steel);
      Lamp(cr, 8, -8, 2, EYE_RED);
      break;
  }
}

void DrawMissile(cairo_t* cr, const Cell& c) {
  FaceDirection(cr, c);
  const Ramp& body = RampOf(c.material);
  const double half = c.dw / 2 - 1;
  const double flame = 4 + 2 * (c.frame % 2);
  Glow(cr, half - 3, 0, flame + 1, ENGINE, 1.0);
  Ellipsoid(cr, half - 4, 0, flame * 0.7, 2.2, RampOf(MAT_CORE));
  Volume(cr, {half - 9, -2, half - 4, -2, half - 2, -7, half - 6, -7}, body);
  Volume(cr, {half - 9, 2, half - 4, 2, half - 2, 7, half - 6, 7}, body);
  Block(cr, -half + 5, -3.2, 2 * half - 10, 6.4, 3, body);
  Volume(cr, {-half, 0, -half + 6, -3.2, -half + 7, 3.2}, RampOf(MAT_RED));  // warhead
  Specular(cr, -half + 8, -1.8, 1.0);
}

void DrawPod(cairo_t* cr, const Cell& c) {
  FaceDirection(cr, c);
  const Ramp& shell = RampOf(c.material);
  const double pulse = 0.6 + 0.4 * std::cos(Phase(c) * 2 * M_PI);
  Glow(cr, 11, 0, 4, ENGINE, 0.9);
  Block(cr, -12, -8, 24, 16, 8, shell);
  Block(cr, -2, -8.5, 5, 17, 2, RampOf(MAT_STEEL));
  Lamp(cr, 0.5, 0, 2 + pulse, Mix(RgbHex(0x40a0ff), RgbHex(0xe0ffff), pulse));
  Eye(cr, -8, -1, 1.8);
}

// The scenery strip: a skyline of blocks and towers with trees between them, on the ground line.
void DrawScenery(cairo_t* cr, double width, double height, uint32_t seed) {
  Rng rng(seed);
  const Material walls[] = {MAT_STEEL, MAT_HULL, MAT_RUST, MAT_OLIVE};
  double x = 0;
  int piece = 0;
  while (x < width - 8) {
    if (piece % 3 == 2) {  // a tree
      const double r = rng.Between(7, 11), cx = x + r + 1;
      Block(cr, cx - 1.5, height - 14, 3, 14, 1, RampOf(MAT_RUST));
      Ball(cr, cx, height - 14 - r * 0.6, r, RampOf(MAT_FOLIAGE));
      Ball(cr, cx - r * 0.5, height - 10 - r * 0.3, r * 0.6, RampOf(MAT_FOLIAGE));
      x += 2 * r + 3;
    } else {  // a building with lit windows
      const double w = std::min(rng.Between(26, 46), width - x - 2);
      const double h = rng.Between(24, height - 4);
      const Ramp& wall = RampOf(walls[rng.Next() % 4]);
      Plate(cr, x, height - h, w, h, wall);
      if (piece % 4 == 1) Plate(cr, x + w / 2 - 3, height - h - 8, 6, 8, wall);  // roof hut
      for (double wy = height - h + 5; wy < height - 6; wy += 7)
        for (double wx = x + 4; wx < x + w - 6; wx += 7) {
          const bool lit = rng.Next() % 3 != 0;
          SetColor(cr, lit ? RgbHex(0xffe080) : wall.shadow);
          cairo_rectangle(cr, wx, wy, 4, 4);
          cairo_fill(cr);
        }
      x += w + 2;
    }
    ++piece;
  }
}

using KindFn = void (*)(cairo_t*, const Cell&);

constexpr KindFn KIND_DRAWERS[] = {
    DrawFlyer,  DrawSwooper, DrawSaucer, DrawTurret, DrawHatch,  DrawCannon,
    DrawWalker, DrawCrawler, DrawHopper, DrawRock,   DrawSea,    DrawAlien,
    DrawCore,   DrawPlates,  nullptr,    DrawMissile, DrawPod,
};

}  // namespace

void DrawEnemySheet(Canvas& canvas, int index) {
  const EnemySheet* sheet = nullptr;
  for (const EnemySheet& s : ENEMY_SHEETS)
    if (s.index == index) sheet = &s;
  if (!sheet) return;
  cairo_t* cr = canvas.cr();
  const uint32_t seed = static_cast<uint32_t>(index) * 7919u;
  if (sheet->kind == KIND_SCENERY) {
    DrawScenery(cr, canvas.width(), canvas.height(), seed);
    return;
  }
  const int cw = sheet->cellW ? sheet->cellW : canvas.width();
  const int ch = sheet->cellH ? sheet->cellH : canvas.height();
  const int cols = canvas.width() / cw, rows = canvas.height() / ch;
  const double s = std::min(cw, ch) / 32.0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      CellScope cell(cr, col * cw, row * ch, cw, ch);
      cairo_translate(cr, cw / 2.0, ch / 2.0);
      cairo_scale(cr, s, s);
      const Cell c{cw / s, ch / s, col, cols, row, rows, seed, sheet->material, index == 56};
      KIND_DRAWERS[sheet->kind](cr, c);
    }
}

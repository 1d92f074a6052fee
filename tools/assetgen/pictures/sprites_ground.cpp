// The ground sheets: turrets, cannons, hatches, mortars, flame guns and sliding guns in olive and
// rust with heavy bases; the walkers, crawlers, hoppers and runners on jointed legs with their
// feet on the floor line; the sea leapers; the moving platforms and the scenery strip.

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_art.h"

namespace {

const Ramp& Olive() { return RampOf(MAT_OLIVE); }
const Ramp& Rust() { return RampOf(MAT_RUST); }
const Ramp& Steel() { return RampOf(MAT_STEEL); }

// A darker copy of a ramp for the far leg of a walker.
Ramp Far(const Ramp& r) {
  return {r.outline, Scale(r.shadow, 0.8), Scale(r.base, 0.72), Scale(r.light, 0.72), Scale(r.highlight, 0.75)};
}

// A leg from hip to foot with one knee, bending towards kneeDir (+1 or -1 along x).
void JointedLeg(cairo_t* cr, double hx, double hy, double fx, double fy, double thigh, double shin,
                double kneeDir, const Ramp& ramp, double thickness = 2.2) {
  const double dx = fx - hx, dy = fy - hy, d = std::max(std::hypot(dx, dy), 1e-3);
  const double reach = std::min(d, thigh + shin - 0.01);
  // Knee by the law of cosines, on the kneeDir side of the hip-foot line.
  const double a = (thigh * thigh - shin * shin + reach * reach) / (2 * reach);
  const double h = std::sqrt(std::max(0.0, thigh * thigh - a * a));
  const double ux = dx / d, uy = dy / d;
  double kx = hx + ux * a + uy * h * kneeDir, ky = hy + uy * a - ux * h * kneeDir;
  if ((kx - hx) * kneeDir < 0) {  // keep the knee on its side
    kx = hx + ux * a - uy * h * kneeDir;
    ky = hy + uy * a + ux * h * kneeDir;
  }
  Tube(cr, hx, hy, kx, ky, thickness, ramp);
  Tube(cr, kx, ky, fx, fy, thickness * 0.85, ramp);
  Ball(cr, kx, ky, thickness * 1.05, Gunmetal());
}

// ==== EN 12: turrets: a dome on a plate, the barrel in five aims (row 0 hangs from a ceiling) ====

void DrawTurret(cairo_t* cr, const CellInfo& c) {
  if (c.row == 0) MirrorY(cr, 32);
  const double aims[5] = {180, -135, -90, -45, 0};
  const double a = aims[c.column] * M_PI / 180;
  const double px = 16, py = 22;
  Tube(cr, px, py, px + 13.5 * std::cos(a), py + 13.5 * std::sin(a), 2.1, Gunmetal());
  Tube(cr, px + 10 * std::cos(a), py + 10 * std::sin(a), px + 14 * std::cos(a), py + 14 * std::sin(a), 2.8,
       Rust(), false);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 16, 26);
  cairo_scale(cr, 9.5, 8.5);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  ShadeVolume(cr, Olive());
  Seam(cr, 9, 24, 23, 24, Olive());
  PlatePoly(cr, {3, 32, 5, 26, 27, 26, 29, 32}, Rust());
  for (int i = 0; i < 4; ++i) Stud(cr, 7.5 + i * 5.7, 29, Rust());
  SensorEye(cr, px + 4.5 * std::cos(a) * 0.6, py + 0.5, 1.5);
}

// ==== EN 7: ground cannons: three barrels fanned up; the lit one cycles (row 1 hangs) ====

void DrawGroundCannon(cairo_t* cr, const CellInfo& c) {
  if (c.row == 1) MirrorY(cr, 32);
  for (int i = 0; i < 3; ++i) {
    const double a = (-135 + 45 * i) * M_PI / 180;
    const bool lit = i == c.column;
    const double ex = 16 + 13 * std::cos(a), ey = 20 + 13 * std::sin(a);
    Tube(cr, 16, 20, ex, ey, 2.5, lit ? Bronze() : Gunmetal());
    Tube(cr, 16 + 10 * std::cos(a), 20 + 10 * std::sin(a), ex, ey, 3.1, Rust(), false);
    if (lit) Lamp(cr, ex, ey, 2, RampOf(MAT_CORE).light);
  }
  Ball(cr, 16, 21, 7, Gunmetal());
  PlatePoly(cr, {2, 32, 4, 23, 9, 20, 23, 20, 28, 23, 30, 32}, Rust());
  Block(cr, 1, 28, 30, 4, 1.5, Olive());
  Seam(cr, 6, 25, 26, 25, Rust());
  for (int i = 0; i < 3; ++i) Light(cr, 11 + i * 5, 23, 1, LAMP_AMBER, i == c.column);
  for (int i = 0; i < 5; ++i) Stud(cr, 4 + i * 6, 30, Olive());
}

// ==== EN 19: hatch bunkers that let out runners (row 1 hangs from a ceiling) ====

void DrawHatch(cairo_t* cr, const CellInfo& c) {
  if (c.row == 1) MirrorY(cr, 32);
  PlatePoly(cr, {6, 32, 12, 12, 52, 12, 58, 32}, Olive());
  Block(cr, 2, 27, 60, 5, 1.5, Rust());
  // The door in the roof, framed in warning stripes.
  HazardStripes(cr, 19, 8, 26, 5, 3);
  PlatePoly(cr, {22, 9, 42, 9, 42, 12.5, 22, 12.5}, Gunmetal());
  Seam(cr, 32, 9, 32, 12.5, Gunmetal());
  Vents(cr, 16, 17, 10, 8, 3, Olive());
  Vents(cr, 38, 17, 10, 8, 3, Olive());
  Light(cr, 30, 21, 1.3, EYE_RED, true);
  Light(cr, 34, 21, 1.3, LAMP_AMBER, true);
  for (int i = 0; i < 6; ++i) Stud(cr, 8 + i * 9.6, 29.5, Rust());
}

// ==== EN 5: runners: a jet trooper rising out of its hatch (2) and sprinting (0, 1) ====

void DrawRunner(cairo_t* cr, const CellInfo& c) {
  if (c.row == 1) MirrorX(cr, 64);  // the one running right stands in the right part of the cell
  const Ramp& armour = Olive();
  if (c.column == 2) {
    // Upright, thrusting down out of the hatch.
    Flame(cr, 29, 21, 8, 2.4, M_PI / 2);
    JointedLeg(cr, 20, 18, 17, 30, 6.5, 6.5, -1, Far(Gunmetal()), 2.2);
    Block(cr, 25, 5, 9, 16, 2.5, Gunmetal());  // jet pack
    Ellipsoid(cr, 21, 13, 7, 7, armour);
    Seam(cr, 15, 14, 27, 14, armour);
    JointedLeg(cr, 23, 18, 25, 30, 6.5, 6.5, -1, Gunmetal(), 2.2);
    Block(cr, 21, 29, 7, 3, 1, Gunmetal());
    Tube(cr, 16, 15, 7, 15, 1.8, Steel());
    Ball(cr, 17, 4.5, 4.2, armour);
    SensorEye(cr, 15, 4.5, 1.6);
    return;
  }
  // Sprinting left, leaning into it, the jet pack burning behind.
  const bool a = c.column == 0;
  Flame(cr, 36, 11, a ? 13 : 9, 3, 0.12);
  JointedLeg(cr, 27, 17, a ? 36 : 22, a ? 27 : 30, 7, 7, -1, Far(Gunmetal()), 2.3);
  Block(cr, 28, 4, 9, 13, 2.5, Gunmetal());
  Volume(cr, {11, 13, 15, 6, 29, 5, 33, 11, 30, 19, 14, 19}, armour);
  Seam(cr, 16, 12, 30, 12, armour);
  PlatePoly(cr, {17, 6, 27, 5.5, 26, 9, 17, 9.5}, Rust());
  JointedLeg(cr, 24, 17, a ? 14 : 30, a ? 29 : 27, 7, 7, -1, Gunmetal(), 2.3);
  Block(cr, a ? 10 : 27, a ? 28 : 26, 7, 3, 1, Gunmetal());
  Tube(cr, 16, 15, 3, 15, 1.8, Steel());  // gun arm
  Block(cr, 12, 13, 6, 4.5, 1.5, Gunmetal());
  Ball(cr, 11, 7, 4.4, armour);
  SensorEye(cr, 8.8, 7, 1.7);
}

// ==== EN 34: mortar: a heavy emplacement, its short barrel straight up ====

void DrawMortar(cairo_t* cr, const CellInfo& c) {
  Tube(cr, 24, 30, 24, 10, 4.2, Gunmetal(), false);
  Tube(cr, 24, 12, 24, 7, 5.2, Rust(), false);
  for (int i = 0; i < 3; ++i) Seam(cr, 20.5, 15 + i * 4, 27.5, 15 + i * 4, Gunmetal());
  Block(cr, 13, 24, 22, 12, 4, Olive());
  Ball(cr, 13, 30, 4.5, Rust());  // shell drums
  Ball(cr, 35, 30, 4.5, Rust());
  PlatePoly(cr, {4, 48, 8, 36, 40, 36, 44, 48}, Olive());
  Block(cr, 2, 43, 44, 5, 2, Gunmetal());
  for (int i = 0; i < 7; ++i) Stud(cr, 6 + i * 6, 45.5, Gunmetal());
  Vents(cr, 17, 39, 14, 4, 2, Olive());
  Light(cr, 10, 40, 1.4, EYE_RED, c.column == 0);
  Light(cr, 38, 40, 1.4, EYE_RED, c.column == 1);
}

// ==== EN 42: hidden turret: shut (6), rising out of its silo (5..2), open and sweeping (1, 0);
// 7 is the open silo the game stamps into the layer behind, so it fills its cell ====

void DrawHiddenTurret(cairo_t* cr, const CellInfo& c) {
  if (c.column == 7) {
    // The pit: walls in shadow on the upper left, lit on the lower right, dark below.
    PlatePoly(cr, {0, 0, 32, 0, 32, 32, 0, 32}, Far(Olive()));
    PlatePoly(cr, {5, 5, 27, 5, 27, 27, 5, 27}, RampAround(RgbHex(0x2c3220)));
    PlatePoly(cr, {5, 5, 27, 5, 23, 9, 9, 9}, RampAround(RgbHex(0x161a10)));    // upper wall
    PlatePoly(cr, {5, 5, 9, 9, 9, 23, 5, 27}, RampAround(RgbHex(0x1c2014)));    // left wall
    PlatePoly(cr, {9, 23, 23, 23, 27, 27, 5, 27}, RampAround(RgbHex(0x4a5234))); // lower wall
    HazardStripes(cr, 0, 0, 32, 3, 3);
    for (int i = 0; i < 4; ++i) Stud(cr, i % 2 ? 29.5 : 2.5, i < 2 ? 6 : 29.5, Far(Olive()));
    return;
  }
  const double rise = c.column >= 6 ? 0 : c.column <= 1 ? 1 : (6 - c.column) / 5.0;
  if (rise > 0) {
    const double base = 32 - 14 * rise;  // the bottom of the dome
    const double turn = c.column == 1 ? 0.35 : c.column == 0 ? -0.35 : 0;
    for (int i = -1; i <= 1; ++i) {
      const double a = -M_PI / 2 + i * 0.6 + turn;
      const double len = 3 + 10 * rise, bx = 16, by = base - 4;
      Tube(cr, bx, by, bx + len * std::cos(a), by + len * std::sin(a), 2.3, Gunmetal());
      if (c.column <= 1 && i == c.column * 2 - 1)
        Lamp(cr, bx + len * std::cos(a), by + len * std::sin(a), 1.8, RampOf(MAT_CORE).light);
    }
    Block(cr, 11, base, 10, 32 - base, 1, Gunmetal());  // the lift
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 16, base);
    cairo_scale(cr, 9, 7.5);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    ShadeVolume(cr, Olive());
    Tube(cr, 7.5, base - 1, 24.5, base - 1, 1.4, Rust(), false);
    SensorEye(cr, 16, base - 4, 1.6);
  }
  // The lid: two doors sliding apart as it rises.
  const double open = std::min(1.0, rise * 1.4);
  PlatePoly(cr, {3 - 3 * open, 32, 5 - 3 * open, 27, 16 - 10 * open, 27, 16 - 10 * open, 32}, Rust());
  PlatePoly(cr, {16 + 10 * open, 32, 16 + 10 * open, 27, 27 + 3 * open, 27, 29 + 3 * open, 32}, Rust());
  if (open < 0.2) HazardStripes(cr, 7, 28.5, 18, 2.5, 2.5);
  Light(cr, 16, 26.5, 1, EYE_RED, c.column == 6);
}

// ==== EN 31: flame guns: a nozzle on a heavy foot, pointing up, down, left or right ====

void DrawFlameGun(cairo_t* cr, const CellInfo& c) {
  const double turn[4] = {0, M_PI, -M_PI / 2, M_PI / 2};
  RotateAbout(cr, 16, 16, turn[c.row]);
  // Drawn pointing up, its foot on the bottom edge.
  if (c.column == 1) Flame(cr, 16, 6, 6, 2.4, -M_PI / 2, RgbHex(0xd0f0ff));
  else Flame(cr, 16, 6, 3.5, 1.6, -M_PI / 2, RgbHex(0xd0f0ff));
  Tube(cr, 10, 27, 10, 14, 1.3, Bronze());  // fuel lines
  Tube(cr, 22, 27, 22, 14, 1.3, Bronze());
  Tube(cr, 16, 24, 16, 10, 4, Rust(), false);
  Tube(cr, 16, 10, 16, 6, 5, Gunmetal(), false);  // flared nozzle
  for (int i = 0; i < 2; ++i) Seam(cr, 12.5, 14 + i * 4, 19.5, 14 + i * 4, Rust());
  PlatePoly(cr, {4, 32, 7, 24, 25, 24, 28, 32}, Gunmetal());
  for (int i = 0; i < 3; ++i) Stud(cr, 10 + i * 6, 28.5, Gunmetal());
  Light(cr, 16, 27.5, 1.1, EYE_RED, true);
}

// ==== EN 2: sliding gun, unfolding over eight frames (row 0 faces left) ====

void DrawSlidingGun(cairo_t* cr, const CellInfo& c) {
  if (c.row == 1) MirrorX(cr, 32);
  const double p = c.column / 7.0;
  const Ramp& armour = Olive();
  // Fins swing out from the back; the barrel slides forward.
  PlatePoly(cr, {20, 13, 25, 13, 26 + 4 * p, 12 - 9 * p, 23 + 2 * p, 12 - 9 * p}, Rust());
  PlatePoly(cr, {20, 19, 25, 19, 26 + 4 * p, 20 + 9 * p, 23 + 2 * p, 20 + 9 * p}, Rust());
  Tube(cr, 14 - 12 * p, 16, 16, 16, 2.2, Gunmetal());
  if (p > 0.5) Tube(cr, 14 - 12 * p, 16, 17 - 12 * p, 16, 2.8, Rust(), false);
  Block(cr, 8 + 2 * (1 - p), 10, 19 - 2 * (1 - p), 12, 4, armour);
  Seam(cr, 13, 16, 24, 16, armour);
  // The side armour opens like a clam as it deploys.
  PlatePoly(cr, {12, 10 - 2 * p, 22, 10 - 2 * p, 20, 12.5, 13, 12.5}, Gunmetal());
  PlatePoly(cr, {12, 22 + 2 * p, 22, 22 + 2 * p, 20, 19.5, 13, 19.5}, Gunmetal());
  Flame(cr, 27, 16, 2 + 3 * (1 - p), 1.8, 0);
  SensorEye(cr, 14, 14, 1.5, c.column == 7 ? EYE_RED : Scale(EYE_RED, 0.6));
  if (c.column == 7) Light(cr, 2.5, 16, 1.2, RampOf(MAT_CORE).light, true);
}

// ==== EN 30: laser pod: an upright pod with its emitter on the left at mid-height ====

void DrawLaserPod(cairo_t* cr, const CellInfo& c) {
  const bool hot = c.column == 1;
  const Ramp& armour = Olive();
  Flame(cr, 36, 6, 3, 2.2, -M_PI / 2);  // lift jets above and below
  Flame(cr, 36, 58, 3, 2.2, M_PI / 2);
  Block(cr, 18, 6, 36, 52, 12, armour);
  PlatePoly(cr, {22, 12, 50, 12, 50, 18, 22, 18}, Rust());
  PlatePoly(cr, {22, 46, 50, 46, 50, 52, 22, 52}, Rust());
  Vents(cr, 38, 24, 10, 16, 4, armour);
  // The emitter: a cooled barrel and a lens that charges cyan.
  Tube(cr, 6, 32, 26, 32, 6, Gunmetal(), false);
  for (int i = 0; i < 4; ++i) Tube(cr, 12 + i * 4, 25, 12 + i * 4, 39, 0.9, Steel(), false);
  Block(cr, 2, 26, 6, 12, 2, Rust());
  Lamp(cr, 4, 32, hot ? 4.2 : 2.8, hot ? RgbHex(0xd8ffff) : Mix(RgbHex(0x1a5060), CHARGE_CYAN, 0.6));
  SensorEye(cr, 31, 22, 2.2);
  for (int i = 0; i < 3; ++i) Light(cr, 30 + i * 6, 44, 1.1, CHARGE_CYAN, hot || i == 0);
  for (int i = 0; i < 4; ++i) Stud(cr, i % 2 ? 48 : 24, i < 2 ? 15 : 49, Rust());
}

// ==== EN 29: moving platforms: a girder deck on thrusters; the running lights blink by row ====

void DrawPlatform(cairo_t* cr, const CellInfo& c) {
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 130 : 14;
    Flame(cr, x + 8, 27, 3 + 2 * ((c.row + side) % 2), 2.6, M_PI / 2);
    Block(cr, x, 16, 16, 11, 3, Gunmetal());
  }
  // The truss under the deck.
  Tube(cr, 28, 22, 132, 22, 2, Steel());
  for (int i = 0; i < 8; ++i) {
    const double x = 32 + i * 12;
    Tube(cr, x, 12, x + 6, 21, 1.6, Steel());
    Tube(cr, x + 6, 21, x + 12, 12, 1.6, Steel());
  }
  PlatePoly(cr, {1, 4, 159, 4, 157, 13, 3, 13}, Steel());
  HazardStripes(cr, 3, 10, 154, 2.5, 3);
  for (int i = 0; i < 13; ++i) {
    Seam(cr, 12 + i * 12, 4.5, 12 + i * 12, 10, Steel());
    Light(cr, 7 + i * 12, 7, 1, i % 2 == c.row ? LAMP_AMBER : EYE_RED, true);
  }
}

// ==== EN 48: floor walkers on two reverse-knee legs (row 0 faces right) ====

void DrawFloorWalker(cairo_t* cr, const CellInfo& c) {
  if (c.row == 0) MirrorX(cr, 48);
  const bool a = c.column == 0;
  const double bob = a ? 0 : 1;
  const double hx = 25, hy = 27 + bob;
  JointedLeg(cr, hx + 1, hy, a ? 33 : 17, 45, 10, 10, 1, Far(Gunmetal()), 2.4);
  Block(cr, a ? 29 : 13, 44, 9, 4, 1.5, Far(Olive()));
  Volume(cr, {8, 22 + bob, 14, 12 + bob, 34, 10 + bob, 41, 16 + bob, 39, 27 + bob, 14, 29 + bob}, Olive());
  Seam(cr, 16, 19 + bob, 36, 19 + bob, Olive());
  Vents(cr, 29, 13 + bob, 6, 4, 2, Olive());
  Tube(cr, 3, 23 + bob, 14, 23 + bob, 2, Gunmetal());  // the gun under its nose
  Block(cr, 12, 20.5 + bob, 5, 5, 1.5, Rust());
  Ellipsoid(cr, 14, 16 + bob, 3.6, 2.4, RampOf(MAT_GLASS));
  SensorEye(cr, 10.5, 19 + bob, 1.8);
  Ball(cr, hx, hy, 3.5, Gunmetal());
  JointedLeg(cr, hx, hy, a ? 15 : 31, 45, 10, 10, 1, Gunmetal(), 2.4);
  Block(cr, a ? 11 : 27, 44, 9, 4, 1.5, Olive());
}

// ==== EN 49: ceiling walkers: a four-legged spider hanging from its feet (row 0 faces right) ====

void DrawCeilingWalker(cairo_t* cr, const CellInfo& c) {
  if (c.row == 0) MirrorX(cr, 48);
  MirrorY(cr, 48);  // drawn standing on a floor at the bottom, then hung
  const bool a = c.column == 0;
  const Ramp& shell = Rust();
  const double cy = 26 + (a ? 0 : 1);
  // Far legs, then the body, then the near legs; feet pads on the line.
  const double farFeet[2] = {a ? 8.0 : 12.0, a ? 34.0 : 30.0}, nearFeet[2] = {a ? 14.0 : 10.0, a ? 38.0 : 42.0};
  JointedLeg(cr, 18, cy, farFeet[0], 45, 11, 11, -1, Far(Gunmetal()), 1.8);
  JointedLeg(cr, 30, cy, farFeet[1], 45, 11, 11, 1, Far(Gunmetal()), 1.8);
  Ellipsoid(cr, 24, cy - 3, 14, 8, shell);
  PathEllipse(cr, 24, cy - 6, 9, 4);
  ShadePlate(cr, Bronze());
  for (int i = 0; i < 3; ++i) Stud(cr, 17 + i * 7, cy + 1.5, shell);
  SensorEye(cr, 12, cy - 2, 2);
  Light(cr, 32, cy - 6, 1.1, LAMP_AMBER, a);
  JointedLeg(cr, 16, cy + 1, nearFeet[0], 45, 11, 11, -1, Gunmetal(), 2);
  JointedLeg(cr, 32, cy + 1, nearFeet[1], 45, 11, 11, 1, Gunmetal(), 2);
  for (double fx : {nearFeet[0], nearFeet[1]}) Block(cr, fx - 3.5, 44.5, 7, 3.5, 1.5, Gunmetal());
}

// ==== EN 8: hopper: a spring-legged frog machine, crouched (0) and leaping (1) ====

void DrawHopper(cairo_t* cr, const CellInfo& c) {
  const bool leap = c.column == 1;
  const Ramp& armour = Olive();
  const double by = leap ? 20 : 28;  // body centre
  if (leap) {
    JointedLeg(cr, 30, by + 4, 42, 45, 11, 12, 1, Far(Gunmetal()), 3);
    JointedLeg(cr, 16, by + 5, 10, 40, 8, 9, -1, Far(Gunmetal()), 2.2);
  } else {
    JointedLeg(cr, 30, by + 4, 36, 45, 11, 12, 1, Far(Gunmetal()), 3);
  }
  Ellipsoid(cr, 24, by, 15, 10, armour);
  PathEllipse(cr, 26, by - 4, 10, 4.5);
  ShadePlate(cr, Rust());
  Seam(cr, 12, by + 3, 36, by + 3, armour);
  Tube(cr, 6, by + 1, 13, by + 1, 1.8, Gunmetal());
  Ball(cr, 12, by - 6, 4, armour);
  SensorEye(cr, 11, by - 6, 1.8);
  if (leap) {
    JointedLeg(cr, 32, by + 5, 44, 47, 11, 12, 1, Gunmetal(), 3.2);
    Block(cr, 40, 44, 8, 4, 1.5, armour);
    JointedLeg(cr, 15, by + 6, 8, 42, 8, 9, -1, Gunmetal(), 2.4);
  } else {
    JointedLeg(cr, 31, by + 6, 38, 46, 11, 12, 1, Gunmetal(), 3.2);
    Block(cr, 34, 44, 10, 4, 1.5, armour);
    JointedLeg(cr, 15, by + 6, 12, 46, 7, 8, -1, Gunmetal(), 2.4);
    Block(cr, 7, 44, 9, 4, 1.5, armour);
  }
}

// ==== EN 18: walking bomb: the flying boss drops it, and it walks where it lands ====

void DrawWalkingBomb(cairo_t* cr, const CellInfo& c) {
  const double t = c.column * M_PI / 2;
  const double bob = std::fabs(std::sin(t)) * 1.5;
  const double cy = 21 - bob;
  // Legs in a four-step cycle: one foot planted, the other swinging through.
  const double fa = 24 + 8 * std::cos(t), fb = 24 - 8 * std::cos(t);
  const double la = 44 - 3 * std::max(0.0, std::sin(t)), lb = 44 - 3 * std::max(0.0, -std::sin(t));
  JointedLeg(cr, 27, cy + 10, fb + 2, lb, 8, 8, 1, Far(Gunmetal()), 2.2);
  Block(cr, fb - 2, lb, 9, 4, 1.5, Far(Rust()));
  PlatePoly(cr, {19, cy - 12, 29, cy - 12, 31, cy - 17, 17, cy - 17}, Gunmetal());  // tail fins
  Ball(cr, 24, cy, 13, Rust());
  Tube(cr, 11.5, cy, 36.5, cy, 2.2, Bronze(), false);  // the band
  for (int i = 0; i < 4; ++i) Stud(cr, 14 + i * 6.5, cy, Bronze());
  Tube(cr, 24, cy - 13, 24, cy - 17, 1.6, Gunmetal(), false);  // the fuse
  Light(cr, 24, cy - 18, 1.8, EYE_RED, c.column % 2 == 0);
  SensorEye(cr, 15, cy - 4, 2.2);
  JointedLeg(cr, 21, cy + 10, fa - 2, la, 8, 8, 1, Gunmetal(), 2.4);
  Block(cr, fa - 7, la, 9, 4, 1.5, Rust());
}

// ==== EN 3: wall crawlers seen from above, heading up, down, left or right ====

void DrawCrawler(cairo_t* cr, const CellInfo& c) {
  const double turn[4] = {0, M_PI, -M_PI / 2, M_PI / 2};
  RotateAbout(cr, 16, 16, turn[c.row]);
  // Drawn heading up; legs in a tripod gait over four frames: each foot swings forward and back
  // and is drawn in (lifted) while it swings forward.
  const double t = c.column * M_PI / 2;
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      const double phase = t + ((i % 2 == 1) != (side > 0) ? M_PI : 0);
      const double swing = 3 * std::cos(phase), lift = 2.5 * std::max(0.0, std::sin(phase));
      const double hy = 12 + i * 5, hx = 16 + side * 5;
      const double kx = 16 + side * (10 - lift * 0.4), ky = hy - 2 + swing * 0.5;
      const double fx = 16 + side * (14 - lift), fy = hy + 2 - swing;
      Tube(cr, hx, hy, kx, ky, 1.3, Gunmetal());
      Tube(cr, kx, ky, fx, fy, 1.1, Gunmetal());
    }
  Ellipsoid(cr, 16, 18.5, 8, 9.5, Rust());
  Seam(cr, 16, 11, 16, 27, Rust());
  Seam(cr, 9.5, 19, 22.5, 19, Rust());
  Ellipsoid(cr, 16, 8, 5.5, 4.5, Olive());  // head
  for (int side = -1; side <= 1; side += 2) Tube(cr, 16 + side * 2.5, 5, 16 + side * 4.5, 1, 0.9, Gunmetal());
  SensorEye(cr, 14, 7.5, 1.3);
  SensorEye(cr, 18, 7.5, 1.3);
  Light(cr, 16, 23, 1, LAMP_AMBER, c.column % 2 == 0);
}

// ==== EN 21: guns riding beside a carrier: a pod with a clamp (row 0 on the left, facing left) ====

void DrawCarrierGun(cairo_t* cr, const CellInfo& c) {
  if (c.row == 1) MirrorX(cr, 32);
  Block(cr, 23, 18, 9, 12, 2, Gunmetal());  // the clamp, reaching to the carrier
  Tube(cr, 2, 24, 16, 24, 2.4, Gunmetal());
  Tube(cr, 1.5, 24, 5, 24, 3, Rust(), false);
  PlatePoly(cr, {16, 9, 22, 5, 26, 9}, Rust());    // top fin
  PlatePoly(cr, {16, 39, 22, 43, 26, 39}, Rust());  // bottom fin
  Block(cr, 11, 9, 15, 30, 6, Olive());
  Seam(cr, 12, 24, 25, 24, Olive());
  Vents(cr, 14, 28, 9, 6, 2, Olive());
  SensorEye(cr, 16, 17, 2);
  for (int i = 0; i < 2; ++i) Stud(cr, 28, 21 + i * 6, Gunmetal());
}

// ==== EN 24: leapers of the sea: mechanical flying fish, teal and white, shedding spray ====

void DrawLeaper(cairo_t* cr, const CellInfo& c) {
  if (c.row == 0) MirrorX(cr, 48);
  const double tilt[3] = {0.95, 0.5, 0};  // nose up while it is fast
  const Ramp& teal = RampOf(MAT_TEAL);
  const Ramp& white = RampOf(MAT_HULL);
  const Ramp spray = RampAround(RgbHex(0xd8f6ff));
  // Spray trailing behind and below, less of it at the top of the leap.
  Rng rng(24 + c.column);
  const int drops = c.column == 2 ? 3 : 7;
  for (int i = 0; i < drops; ++i) {
    const double d = 10 + i * 3.2;
    const double x = 24 + d * std::cos(tilt[c.column]) + rng.Between(-2, 2);
    const double y = 24 + d * std::sin(tilt[c.column]) + rng.Between(-1, 4);
    Ball(cr, x, y, 1.2 + rng.Unit() * 1.2, spray);
  }
  RotateAbout(cr, 24, 24, tilt[c.column]);
  // Drawn level, nose to the left.
  PlatePoly(cr, {34, 24, 44, 16, 41, 24, 44, 32}, teal);  // forked tail
  PlatePoly(cr, {20, 26, 30, 26, 36, 35, 27, 33}, white);  // pectoral wing
  Volume(cr, {6, 24, 12, 19, 26, 18, 36, 22, 36, 26, 26, 29, 12, 29}, teal);
  Volume(cr, {10, 26, 26, 25.5, 34, 26, 26, 29, 12, 29}, white);  // belly
  PlatePoly(cr, {18, 19, 26, 18.5, 30, 12, 25, 12}, teal);        // dorsal fin
  Seam(cr, 14, 23, 30, 23, teal);
  SensorEye(cr, 11, 22.5, 1.8);
  Glint(cr, 16, 20, 1.5);
}

// ==== EN 15: scenery strips: four pieces of town on the ground line ====

void Windows(cairo_t* cr, double x, double y, double w, double h, double pitchX, double pitchY, Rng& rng,
             const Ramp& wall) {
  for (double wy = y; wy + 3 <= y + h; wy += pitchY)
    for (double wx = x; wx + 3 <= x + w; wx += pitchX) {
      const bool lit = rng.Next() % 3 != 0;
      cairo_rectangle(cr, wx, wy, 3, 3);
      SetColor(cr, lit ? RgbHex(0xffe27a) : wall.outline);
      cairo_fill(cr);
      if (lit) {
        cairo_rectangle(cr, wx, wy, 3, 1);
        SetColor(cr, RgbHex(0xfff8d0));
        cairo_fill(cr);
      }
    }
}

void Tree(cairo_t* cr, double x, double ground, double size) {
  const Ramp& leaves = RampOf(MAT_FOLIAGE);
  Tube(cr, x, ground, x, ground - size * 0.9, size * 0.14, Rust(), false);
  Ball(cr, x - size * 0.35, ground - size * 0.95, size * 0.42, leaves);
  Ball(cr, x + size * 0.35, ground - size * 0.9, size * 0.4, leaves);
  Ball(cr, x, ground - size * 1.25, size * 0.48, leaves);
}

void Building(cairo_t* cr, double x, double w, double h, const Ramp& wall, Rng& rng, bool roofHut) {
  const double top = 64 - h;
  PlatePoly(cr, {x, 64, x, top, x + w, top, x + w, 64}, wall);
  PlatePoly(cr, {x - 1, top, x + w + 1, top, x + w + 1, top + 3, x - 1, top + 3}, Gunmetal());
  if (roofHut) {
    PlatePoly(cr, {x + w * 0.55, top, x + w * 0.55, top - 6, x + w * 0.85, top - 6, x + w * 0.85, top}, wall);
    Tube(cr, x + w * 0.3, top, x + w * 0.3, top - 9, 0.8, Gunmetal());
    Light(cr, x + w * 0.3, top - 9.5, 1, EYE_RED, true);
  }
  Windows(cr, x + 3, top + 6, w - 5, h - 12, 5, 6, rng, wall);
  PlatePoly(cr, {x + w / 2 - 3, 64, x + w / 2 - 3, 58, x + w / 2 + 3, 58, x + w / 2 + 3, 64}, Gunmetal());
}

void DrawScenery(cairo_t* cr, const CellInfo& c) {
  Rng rng(1500 + c.column * 17);
  const Ramp concrete = RampAround(RgbHex(0xa8aeb8));
  const Ramp brick = RampAround(RgbHex(0xa4604a));
  const Ramp sand = RampAround(RgbHex(0xc8b48c));
  switch (c.column) {
    case 0:  // houses among trees
      Tree(cr, 10, 64, 16);
      for (int i = 0; i < 3; ++i) {
        const double x = 20 + i * 34, w = 24, h = 20 + (i % 2) * 6;
        PlatePoly(cr, {x, 64, x, 64 - h, x + w, 64 - h, x + w, 64}, i % 2 ? sand : concrete);
        PlatePoly(cr, {x - 3, 64 - h, x + w / 2, 64 - h - 10, x + w + 3, 64 - h}, brick);  // roof
        Windows(cr, x + 4, 64 - h + 5, w - 8, h - 9, 7, 7, rng, concrete);
        Tree(cr, x + w + 5, 64, 11);
      }
      break;
    case 1:  // office towers
      Building(cr, 2, 30, 58, concrete, rng, true);
      Building(cr, 36, 22, 40, sand, rng, false);
      Building(cr, 62, 34, 62, RampOf(MAT_STEEL), rng, true);
      Building(cr, 100, 26, 46, concrete, rng, false);
      break;
    case 2:  // a factory with chimneys and tanks
      PlatePoly(cr, {4, 64, 4, 30, 70, 30, 70, 64}, brick);
      for (int i = 0; i < 4; ++i)
        PlatePoly(cr, {4 + i * 16.5, 30, 12 + i * 16.5, 22, 20.5 + i * 16.5, 30}, Gunmetal());  // saw roof
      Windows(cr, 8, 36, 60, 18, 6, 8, rng, brick);
      Tube(cr, 80, 64, 80, 8, 4, brick, false);
      Tube(cr, 92, 64, 92, 18, 3.5, brick, false);
      HazardStripes(cr, 76, 10, 8, 3, 2);
      for (int i = 0; i < 2; ++i) {
        Tube(cr, 104 + i * 12, 64, 104 + i * 12, 44, 5.5, concrete, false);
        Ball(cr, 104 + i * 12, 44, 5.5, concrete);
      }
      Tree(cr, 123, 64, 9);
      break;
    default:  // park trees, a water tower and a radar mast
      Tree(cr, 10, 64, 18);
      Tree(cr, 30, 64, 14);
      for (double lx : {52.0, 64.0}) Tube(cr, lx, 64, lx + (lx < 58 ? 4 : -4), 30, 1.4, Gunmetal());
      Ellipsoid(cr, 58, 25, 13, 8, concrete);
      PlatePoly(cr, {47, 24, 69, 24, 69, 27, 47, 27}, RampOf(MAT_RED));
      Tree(cr, 84, 64, 15);
      Tube(cr, 106, 64, 106, 14, 1.5, Gunmetal());
      for (int i = 0; i < 4; ++i) Tube(cr, 100, 58 - i * 11, 112, 52 - i * 11, 0.9, Gunmetal());
      Ellipsoid(cr, 106, 12, 9, 3, Steel());
      Light(cr, 106, 8, 1.2, EYE_RED, true);
      Tree(cr, 122, 64, 10);
      break;
  }
}

struct SheetDrawer {
  int picture;
  CellDrawer draw;
};

constexpr SheetDrawer GROUND_DRAWERS[] = {
    {2, DrawSlidingGun},  {3, DrawCrawler},    {5, DrawRunner},         {7, DrawGroundCannon},
    {8, DrawHopper},      {12, DrawTurret},    {15, DrawScenery},       {18, DrawWalkingBomb},
    {19, DrawHatch},      {21, DrawCarrierGun}, {24, DrawLeaper},       {29, DrawPlatform},
    {30, DrawLaserPod},   {31, DrawFlameGun},  {34, DrawMortar},        {42, DrawHiddenTurret},
    {48, DrawFloorWalker}, {49, DrawCeilingWalker},
};

}  // namespace

CellDrawer GroundDrawer(int picture) {
  for (const SheetDrawer& d : GROUND_DRAWERS)
    if (d.picture == picture) return d.draw;
  return nullptr;
}

// The boss sheets: large machines of plates and rivets, each with a glowing red-orange core as its
// weak point; parts that open show the core behind. One palette per boss: the arm boss steel and
// bronze, the extending boss white and teal, the flying boss rust and gunmetal, the hatch bosses
// and their towers olive, the walker violet and green, the last boss gunmetal, gold and violet.

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_art.h"

namespace {

const Ramp& Steel() { return RampOf(MAT_STEEL); }
const Ramp& Rust() { return RampOf(MAT_RUST); }
const Ramp& Olive() { return RampOf(MAT_OLIVE); }
const Ramp& Gold() { return RampOf(MAT_GOLD); }
const Ramp& Hull() { return RampOf(MAT_HULL); }
const Ramp& Teal() { return RampOf(MAT_TEAL); }
const Ramp& Violet() { return RampOf(MAT_VIOLET); }

void StudRow(cairo_t* cr, double x0, double y0, double x1, double y1, int n, const Ramp& ramp) {
  for (int i = 0; i < n; ++i) {
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.5;
    Stud(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, ramp);
  }
}

// An emitter lens that charges from a dull teal to white-hot cyan.
void Lens(cairo_t* cr, double x, double y, double r, double charge) {
  PathEllipse(cr, x, y, r + 1.2, r + 1.2);
  SetColor(cr, RgbHex(0x0a2028));
  cairo_fill(cr);
  Lamp(cr, x, y, r, Mix(RgbHex(0x1c5a68), Mix(CHARGE_CYAN, RgbHex(0xffffff), charge * 0.6), 0.3 + 0.7 * charge));
}

// ==== stage 1: the arm boss ====

// EN 17: its core, plugged into the front of the body, pulsing.
void DrawArmBossCore(cairo_t* cr, const CellInfo& c) {
  Block(cr, 20, 9, 12, 14, 3, Gunmetal());  // the plug into the body
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    RotateAbout(cr, 15, 16, M_PI / 4 + i * M_PI / 2);
    PlatePoly(cr, {12, 1, 18, 1, 20, 7, 10, 7}, Bronze());
    cairo_restore(cr);
  }
  Ball(cr, 15, 16, 11.5, Gunmetal());
  CoreOrb(cr, 15, 16, 7.5, c.column == 1 ? 0.85 : 0.2);
}

// EN 40: its body, a flying fortress facing left; core at the front, arm roots above and below.
void DrawArmBossBody(cairo_t* cr, const CellInfo& c) {
  const Ramp& steel = Steel();
  // Engines at the back.
  for (int i = 0; i < 3; ++i) {
    const double y = 36 + i * 28;
    Tube(cr, 104, y, 124, y, 7.5, Gunmetal(), false);
    Tube(cr, 120, y, 127, y, 9, Bronze(), false);
    Lamp(cr, 126, y, 4.5, RampOf(MAT_CORE).light);
  }
  // Dorsal tower and keel.
  PlatePoly(cr, {50, 18, 62, 2, 90, 2, 100, 18}, Gunmetal());
  Tube(cr, 76, 2, 76, 10, 1, Steel(), false);
  PlatePoly(cr, {50, 110, 62, 126, 90, 126, 100, 110}, Gunmetal());
  // The hull: a swept nose round the core's collar, the upper and lower armour bulging.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 42);
  cairo_curve_to(cr, 16, 20, 40, 8, 70, 8);
  cairo_line_to(cr, 104, 10);
  cairo_curve_to(cr, 116, 14, 120, 24, 120, 34);
  cairo_line_to(cr, 120, 94);
  cairo_curve_to(cr, 120, 104, 116, 114, 104, 118);
  cairo_line_to(cr, 70, 120);
  cairo_curve_to(cr, 40, 120, 16, 108, 14, 86);
  cairo_close_path(cr);
  ShadeVolume(cr, steel);
  BeginInside(cr);
  // Armour plates with bevels, a darker band through the middle.
  PlatePoly(cr, {24, 36, 40, 16, 100, 14, 112, 26, 112, 50, 24, 50}, steel);
  PlatePoly(cr, {24, 78, 112, 78, 112, 102, 100, 114, 40, 112, 24, 92}, steel);
  PlatePoly(cr, {10, 50, 124, 50, 124, 78, 10, 78}, Gunmetal());
  Vents(cr, 70, 56, 30, 16, 5, Gunmetal());
  EndInside(cr);
  Seam(cr, 68, 16, 68, 48, steel);
  Seam(cr, 68, 80, 68, 112, steel);
  StudRow(cr, 44, 22, 104, 20, 8, steel);
  StudRow(cr, 44, 106, 104, 108, 8, steel);
  StudRow(cr, 30, 46, 110, 46, 10, steel);
  StudRow(cr, 30, 82, 110, 82, 10, steel);
  HazardStripes(cr, 104, 52, 8, 24, 4);
  // Gold trim along the brow and the chin.
  PlatePoly(cr, {30, 28, 44, 14, 104, 12, 106, 16, 46, 18, 34, 30}, Bronze());
  PlatePoly(cr, {30, 100, 34, 98, 46, 110, 106, 112, 104, 116, 44, 114}, Bronze());
  // The collar the core plugs into, and the two shoulder sockets.
  Block(cr, 0, 46, 26, 36, 9, Gunmetal());
  PathEllipse(cr, 9, 64, 7, 12);
  SetColor(cr, RgbHex(0x100808));
  cairo_fill(cr);
  GlowInside(cr, 9, 64, 12, RgbHex(0xff5020), 0.6);
  for (double y : {24.0, 104.0}) {
    Ball(cr, 13, y, 12, Gunmetal());
    Ball(cr, 13, y, 7, Bronze());
  }
  Ellipsoid(cr, 50, 30, 8, 4.5, RampOf(MAT_GLASS));  // bridge windows
  Glint(cr, 48, 29, 2.2);
  for (int i = 0; i < 4; ++i) Light(cr, 36 + i * 7, 58, 1.5, EYE_RED, i % 2 == 0);
  for (int i = 0; i < 4; ++i) Light(cr, 36 + i * 7, 70, 1.5, LAMP_AMBER, i % 2 == 1);
}

// EN 41: its arm segments, laser pods facing left (column 1, the lower arm, mirrored).
void DrawArmSegment(cairo_t* cr, const CellInfo& c) {
  if (c.column == 1) MirrorY(cr, 32);
  const bool joint = c.row == 1;
  PlatePoly(cr, {22, 8, 32, 8, 38, 1, 30, 1}, Bronze());  // fin
  Tube(cr, 40, 16, 46, 16, joint ? 7 : 5, Gunmetal());     // the joint to the next segment
  Tube(cr, 10, 16, 40, 16, joint ? 9 : 8, Steel(), false);
  Tube(cr, 4, 16, 12, 16, 5, Gunmetal(), false);  // emitter
  Lens(cr, 4, 16, 2.8, joint ? 0.3 : 0.6);
  for (double x : joint ? std::vector<double>{18, 32} : std::vector<double>{24})
    Tube(cr, x, 16, x + 3, 16, joint ? 9.6 : 8.6, Bronze(), false);
  Light(cr, 28, 12, 1.3, EYE_RED, true);
  if (joint) Ball(cr, 44, 16, 5, Bronze());
}

// ==== stage 2: the extending boss, read from its left edge as it reaches out ====

void DrawExtendingBoss(cairo_t* cr, const CellInfo& c) {
  // The arm: telescoping sleeves, widest at the root on the right.
  const double sleeves[3][3] = {{30, 60, 11}, {56, 84, 13}, {80, 100, 15}};  // x from, x to, half height
  for (int i = 2; i >= 0; --i) {
    const auto& s = sleeves[i];
    Tube(cr, s[0], 32, s[1], 32, s[2], Hull(), false);
    Tube(cr, s[1] - 5, 32, s[1], 32, s[2] + 1.5, Teal(), false);
    StudRow(cr, s[0] + 4, 32 - s[2] + 3, s[1] - 8, 32 - s[2] + 3, 3, Hull());
  }
  Tube(cr, 34, 42, 98, 42, 1.3, Gunmetal(), false);  // hydraulic line
  // The head: jaws of armour round the core, an emitter below it.
  PlatePoly(cr, {2, 18, 10, 4, 32, 2, 34, 14, 26, 20, 10, 22}, Hull());
  PlatePoly(cr, {2, 46, 10, 42, 26, 44, 34, 50, 32, 62, 10, 60}, Hull());
  Block(cr, 6, 16, 28, 32, 8, Gunmetal());
  PlatePoly(cr, {4, 17, 30, 13, 31, 16, 6, 20}, Teal());
  PlatePoly(cr, {6, 44, 31, 48, 30, 51, 4, 47}, Teal());
  CoreOrb(cr, 19, 32, 9, 0.45);
  StudRow(cr, 12, 6, 28, 5, 3, Hull());
  StudRow(cr, 12, 58, 28, 59, 3, Hull());
  Light(cr, 5, 32, 1.6, EYE_RED, true);
}

// ==== stage 3: the flying boss ====

// EN 9: its core pod, sliding along the body's rail, the core bare in the middle.
void DrawFlyingCore(cairo_t* cr, const CellInfo& c) {
  // Clamps riding the rail on top.
  for (double x : {28.0, 68.0}) {
    Block(cr, x - 7, 0, 14, 14, 3, Gunmetal());
    Ball(cr, x, 5, 4, Bronze());
  }
  // The bomb bay below.
  PlatePoly(cr, {30, 76, 66, 76, 60, 94, 36, 94}, Gunmetal());
  HazardStripes(cr, 38, 86, 20, 4, 3);
  // Four armour petals round the core.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    RotateAbout(cr, 48, 46, i * M_PI / 2);
    PlatePoly(cr, {26, 16, 48, 8, 70, 16, 62, 26, 48, 22, 34, 26}, Rust());
    StudRow(cr, 38, 14, 58, 14, 3, Rust());
    cairo_restore(cr);
  }
  Ball(cr, 48, 46, 26, Gunmetal());
  BeginInside(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    Seam(cr, 48 + 18 * std::cos(a), 46 + 18 * std::sin(a), 48 + 26 * std::cos(a), 46 + 26 * std::sin(a), Gunmetal());
  }
  EndInside(cr);
  Ball(cr, 48, 46, 18, Bronze());
  CoreOrb(cr, 48, 46, 13, 0.5);
  for (int i = 0; i < 6; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 3;
    Light(cr, 48 + 22 * std::cos(a), 46 + 22 * std::sin(a), 1.6, LAMP_AMBER, i % 2 == 0);
  }
}

// EN 28: its body, a gantry with the rail the core rides on, thrusters under both ends.
void DrawFlyingBody(cairo_t* cr, const CellInfo& c) {
  for (double x : {22.0, 202.0}) {
    Flame(cr, x, 80, 9, 4, M_PI / 2);
    Block(cr, x - 12, 56, 24, 26, 5, Gunmetal());
    Vents(cr, x - 8, 62, 16, 12, 3, Gunmetal());
  }
  // Pipes hanging under the beam.
  for (int i = 0; i < 4; ++i) Tube(cr, 50 + i * 40, 56, 50 + i * 40, 68 + (i % 2) * 6, 3, Rust());
  Volume(cr, {0, 22, 10, 10, 214, 10, 224, 22, 224, 50, 214, 60, 10, 60, 0, 50}, Rust());
  BeginInside(cr);
  for (int i = 0; i < 7; ++i) PlatePoly(cr, {6.0 + i * 31, 44, 34.0 + i * 31, 44, 34.0 + i * 31, 58, 6.0 + i * 31, 58}, Rust());
  EndInside(cr);
  // The rail.
  PlatePoly(cr, {8, 18, 216, 18, 216, 32, 8, 32}, Gunmetal());
  HazardStripes(cr, 10, 33, 204, 4, 4);
  Tube(cr, 10, 25, 214, 25, 2.2, Steel());
  StudRow(cr, 14, 40, 210, 40, 16, Rust());
  // End blocks where the arms hang.
  for (double x : {0.0, 204.0}) {
    PlatePoly(cr, {x, 14, x + 20, 14, x + 20, 54, x, 54}, Gunmetal());
    Ball(cr, x + 10, 34, 6, Bronze());
  }
  for (int i = 0; i < 5; ++i) Light(cr, 40 + i * 36, 50, 1.6, i % 2 ? EYE_RED : LAMP_AMBER, true);
}

// EN 11: its arms, pylons with a rail down which the guns slide (column 1 mirrored).
void DrawFlyingArm(cairo_t* cr, const CellInfo& c) {
  if (c.column == 1) MirrorX(cr, 64);
  // Drawn as the left arm: the rail on the left half, the column on the right.
  Tube(cr, 46, 18, 46, 110, 9, Rust(), false);
  for (int i = 0; i < 5; ++i) Seam(cr, 38, 30 + i * 18, 54, 30 + i * 18, Rust());
  PlatePoly(cr, {6, 20, 28, 20, 28, 128, 6, 128}, Gunmetal());
  HazardStripes(cr, 8, 22, 3, 104, 3);
  Tube(cr, 17, 22, 17, 127, 2.6, Steel(), false);
  for (int i = 0; i < 6; ++i) Tube(cr, 28, 30 + i * 18, 38, 30 + i * 18, 1.6, Gunmetal(), false);
  // The shoulder.
  Block(cr, 2, 0, 60, 24, 7, Rust());
  Block(cr, 52, 4, 12, 16, 3, Gunmetal());
  StudRow(cr, 8, 6, 46, 6, 5, Rust());
  Light(cr, 12, 16, 1.6, EYE_RED, true);
  // A claw under the column.
  PlatePoly(cr, {38, 108, 56, 108, 60, 124, 50, 118, 44, 124}, Gunmetal());
}

// EN 1: the guns sliding down the arms (row 0 faces right, row 1 left); the lamp blinks.
void DrawArmGun(cairo_t* cr, const CellInfo& c) {
  if (c.row == 1) MirrorX(cr, 32);
  Tube(cr, 14, 16, 31, 16, 2.6, Gunmetal());
  Tube(cr, 27, 16, 31, 16, 3.2, Rust(), false);
  Block(cr, 2, 5, 17, 22, 4, Rust());
  for (double y : {7.0, 25.0}) Ball(cr, 4, y, 2.6, Gunmetal());  // rollers on the rail
  Seam(cr, 6, 16, 17, 16, Rust());
  SensorEye(cr, 11, 11, 2);
  Light(cr, 11, 21.5, 1.5, LAMP_AMBER, c.column == 1);
}

// ==== stage 4: the hatch bosses, their towers and turrets, and the multi-core boss ====

// EN 54: cores behind the shield (0) and behind the hatch (1; charging 2). The left 46 pixels
// hide behind the hatch; the laser leaves the left edge at mid-height.
void DrawHatchCore(cairo_t* cr, const CellInfo& c) {
  // Machinery joining the boss body on the right.
  for (int i = 0; i < 3; ++i) Tube(cr, 40, 18 + i * 30, 64, 18 + i * 30, 4, Rust(), false);
  PlatePoly(cr, {44, 2, 64, 2, 64, 94, 44, 94}, Gunmetal());
  Vents(cr, 48, 36, 12, 24, 5, Gunmetal());
  StudRow(cr, 54, 8, 54, 88, 6, Gunmetal());
  if (c.column == 0) {
    // A core caged in a vertical slot.
    Block(cr, 6, 8, 40, 80, 10, Olive());
    PathEllipse(cr, 26, 48, 13, 30);
    SetColor(cr, RgbHex(0x140806));
    cairo_fill(cr);
    CoreOrb(cr, 26, 48, 11, 0.3);
    for (int i = 0; i < 4; ++i) Tube(cr, 12, 24 + i * 16, 40, 24 + i * 16, 1.6, Gunmetal(), false);
    return;
  }
  const double charge = c.column == 2 ? 1 : 0;
  Block(cr, 10, 10, 36, 76, 12, Olive());
  Ball(cr, 28, 48, 17, Gunmetal());
  CoreOrb(cr, 28, 48, 12, 0.3 + 0.6 * charge);
  // The emitter pointing left.
  Tube(cr, 2, 48, 14, 48, 5, Gunmetal(), false);
  Lens(cr, 3, 48, 3.2, 0.3 + 0.7 * charge);
  if (charge > 0) {
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, RgbHex(0xc8ffff));
    cairo_move_to(cr, 18, 40);
    cairo_line_to(cr, 13, 44);
    cairo_line_to(cr, 16, 47);
    cairo_line_to(cr, 10, 51);
    cairo_stroke(cr);
  }
  StudRow(cr, 18, 16, 38, 16, 3, Olive());
  StudRow(cr, 18, 80, 38, 80, 3, Olive());
}

// EN 55: the shield (0; firing 1) and the hatch (2), covering the left 46 pixels of a core.
void DrawHatchAndShield(cairo_t* cr, const CellInfo& c) {
  if (c.column == 2) {
    // The hatch: a heavy shutter on hydraulic rams.
    PlatePoly(cr, {2, 4, 46, 4, 46, 92, 2, 92}, Gunmetal());
    BeginInside(cr);
    for (int i = 0; i < 4; ++i) PlatePoly(cr, {6, 8.0 + i * 21, 42, 8.0 + i * 21, 42, 26.0 + i * 21, 6, 26.0 + i * 21}, Olive());
    EndInside(cr);
    HazardStripes(cr, 4, 84, 40, 6, 4);
    for (int i = 0; i < 4; ++i) StudRow(cr, 10, 11 + i * 21, 38, 11 + i * 21, 4, Olive());
    Tube(cr, 24, 0, 24, 8, 3, Steel(), false);
    Light(cr, 24, 46, 2, LAMP_AMBER, true);
    return;
  }
  // The shield: a convex slab with a visor that opens to fire.
  const bool firing = c.column == 1;
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 2);
  cairo_curve_to(cr, 14, 6, 2, 28, 2, 48);
  cairo_curve_to(cr, 2, 68, 14, 90, 44, 94);
  cairo_close_path(cr);
  ShadeVolume(cr, Olive());
  Block(cr, 36, 6, 10, 84, 3, Gunmetal());
  BeginInside(cr);
  for (int i = 0; i < 3; ++i) Seam(cr, 4, 26 + i * 22, 40, 26 + i * 22, Olive());
  EndInside(cr);
  PlatePoly(cr, {8, 40, 34, 38, 34, 58, 8, 56}, Rust());
  if (firing) {
    PathPolygon(cr, {12, 44, 32, 42, 32, 54, 12, 52});
    SetColor(cr, RgbHex(0x160606));
    cairo_fill(cr);
    SensorEye(cr, 22, 48, 4);
    Tube(cr, 2, 48, 14, 48, 2.2, Gunmetal());
  } else {
    for (int i = 0; i < 3; ++i) Seam(cr, 10, 43 + i * 5, 32, 42 + i * 5, Rust());
  }
  StudRow(cr, 40, 12, 40, 84, 7, Gunmetal());
}

// EN 25: gun tower: a charging orb on a column (solid: the ship cannot pass through it).
void DrawGunTower(cairo_t* cr, const CellInfo& c) {
  const double charge = c.column == 1 ? 1 : 0;
  PlatePoly(cr, {2, 128, 10, 104, 86, 104, 94, 128}, Olive());
  StudRow(cr, 12, 118, 84, 118, 8, Olive());
  HazardStripes(cr, 14, 106, 68, 5, 4);
  PlatePoly(cr, {28, 104, 32, 70, 64, 70, 68, 104}, Gunmetal());
  Vents(cr, 38, 78, 20, 18, 4, Gunmetal());
  // The cradle and the orb.
  PlatePoly(cr, {10, 70, 16, 30, 80, 30, 86, 70}, Olive());
  PlatePoly(cr, {14, 26, 28, 10, 68, 10, 82, 26}, Rust());
  Ball(cr, 48, 48, 20, Gunmetal());
  CoreOrb(cr, 48, 48, 14, 0.15 + 0.8 * charge);
  for (int i = 0; i < 4; ++i) Light(cr, 20 + i * 19, 64, 1.8, charge > 0 ? RgbHex(0xffe060) : EYE_RED, charge > 0 || i % 2 == 0);
  StudRow(cr, 22, 16, 74, 16, 6, Rust());
}

// EN 50: solid tower: a stepped bunker with a triple gun (solid).
void DrawSolidTower(cairo_t* cr, const CellInfo& c) {
  const bool hot = c.column == 1;
  PlatePoly(cr, {0, 128, 6, 96, 90, 96, 96, 128}, Gunmetal());
  PlatePoly(cr, {12, 96, 18, 66, 78, 66, 84, 96}, Olive());
  PlatePoly(cr, {22, 66, 26, 44, 74, 44, 78, 66}, Gunmetal());
  StudRow(cr, 10, 112, 86, 112, 9, Gunmetal());
  Vents(cr, 28, 74, 40, 14, 4, Olive());
  HazardStripes(cr, 8, 98, 80, 5, 4);
  // The gun block and its three barrels, aimed left.
  for (int i = 0; i < 3; ++i) {
    const double y = 22 + i * 9;
    Tube(cr, 4, y, 40, y, 3.2, Steel());
    Tube(cr, 3, y, 9, y, 4.2, Rust(), false);
    Lamp(cr, 4, y, hot ? 3 : 1.6, hot ? RgbHex(0xffd870) : RampOf(MAT_CORE).shadow);
  }
  Block(cr, 32, 10, 50, 38, 8, Olive());
  StudRow(cr, 40, 15, 76, 15, 5, Olive());
  SensorEye(cr, 60, 30, 5);
  Light(cr, 44, 40, 1.6, LAMP_AMBER, hot);
  Light(cr, 72, 40, 1.6, LAMP_AMBER, !hot);
}

// EN 53: boss missile turret: a rack of tubes aimed up and left on a turning base.
void DrawMissileTurret(cairo_t* cr, const CellInfo& c) {
  const bool armed = c.column == 1;
  PlatePoly(cr, {16, 64, 22, 50, 62, 50, 64, 64}, Olive());
  StudRow(cr, 24, 58, 58, 58, 5, Olive());
  cairo_save(cr);
  RotateAbout(cr, 42, 40, -0.62);
  Block(cr, 18, 26, 42, 26, 5, Olive());
  for (int i = 0; i < 3; ++i) {
    const double y = 31 + i * 8;
    PathEllipse(cr, 19, y, 2.5, 3.2);
    SetColor(cr, RgbHex(0x141008));
    cairo_fill(cr);
    if (armed) Volume(cr, {16, y - 2, 19, y - 2.5, 19, y + 2.5, 16, y + 2}, RampOf(MAT_RED));
  }
  Seam(cr, 24, 39, 56, 39, Olive());
  cairo_restore(cr);
  Ball(cr, 46, 48, 7, Rust());
  SensorEye(cr, 52, 34, 2.2);
  Light(cr, 30, 58, 1.5, EYE_RED, armed);
}

// EN 33: cores of the multi-core boss in their wall sockets: shut, opening, open, charging, firing.
void DrawMultiCore(cairo_t* cr, const CellInfo& c) {
  const double open[5] = {0, 0.45, 1, 1, 1};
  const double gap = 14 * open[c.column];
  PlatePoly(cr, {8, 0, 32, 0, 32, 64, 8, 64}, Gunmetal());
  StudRow(cr, 27, 4, 27, 60, 6, Gunmetal());
  if (gap > 0) {
    PathEllipse(cr, 16, 32, 11, 13);
    SetColor(cr, RgbHex(0x140806));
    cairo_fill(cr);
    CoreOrb(cr, 16, 32, 9, c.column == 4 ? 0.9 : c.column == 3 ? 0.6 : 0.3);
    if (c.column >= 3) Lens(cr, 5, 32, c.column == 4 ? 4 : 3, c.column == 4 ? 1 : 0.55);
  }
  // The shutters slide up and down.
  PlatePoly(cr, {3, 32 - gap - 30, 28, 32 - gap - 30, 28, 32 - gap, 3, 32 - gap}, Olive());
  PlatePoly(cr, {3, 32 + gap, 28, 32 + gap, 28, 32 + gap + 30, 3, 32 + gap + 30}, Olive());
  if (gap < 1) {
    Seam(cr, 3, 32, 28, 32, Olive());
    Light(cr, 15, 32, 1.3, EYE_RED, true);
  }
  HazardStripes(cr, 4, 32 - gap - 6, 23, 4, 3);
  HazardStripes(cr, 4, 32 + gap + 2, 23, 4, 3);
}

// ==== stage 5: the walker boss, violet and green ====

// EN 51: the walker's body and gun; its weak core sits where the walker's box is.
void DrawWalkerBody(cairo_t* cr, const CellInfo& c) {
  const Ramp& shell = Violet();
  // The gun slung under the body.
  for (int i = -2; i <= 2; ++i) {
    const double a = M_PI / 2 + i * 0.42;
    Tube(cr, 52, 112, 52 + 24 * std::cos(a), 112 + 24 * std::sin(a), 2.2, Gunmetal());
  }
  Ball(cr, 52, 110, 14, DeepViolet());
  Light(cr, 52, 114, 3, ALIEN_LIGHT, true);
  // Hips on both sides.
  for (double x : {8.0, 96.0}) {
    Ball(cr, x, 20, 8, DeepViolet());
    Ball(cr, x, 20, 4, RampOf(MAT_ALIEN_GREEN));
  }
  // The carapace: shoulder plates, a belly plate, ribs between.
  PathPolygon(cr, {6, 22, 20, 6, 84, 6, 98, 22, 96, 70, 80, 100, 24, 100, 8, 70});
  ShadeVolume(cr, shell);
  BeginInside(cr);
  PlatePoly(cr, {4, 22, 20, 4, 34, 4, 30, 64, 6, 70}, DeepViolet());
  PlatePoly(cr, {100, 22, 84, 4, 70, 4, 74, 64, 98, 70}, DeepViolet());
  PlatePoly(cr, {22, 78, 82, 78, 78, 102, 26, 102}, DeepViolet());
  for (int i = 0; i < 3; ++i) Seam(cr, 30, 66 + i * 4, 74, 66 + i * 4, shell);
  EndInside(cr);
  StudRow(cr, 12, 24, 12, 60, 5, DeepViolet());
  StudRow(cr, 92, 24, 92, 60, 5, DeepViolet());
  StudRow(cr, 30, 90, 74, 90, 6, DeepViolet());
  Vents(cr, 16, 30, 10, 16, 4, DeepViolet());
  Vents(cr, 78, 30, 10, 16, 4, DeepViolet());
  // The core, framed by ribs.
  Block(cr, 32, 14, 40, 56, 14, DeepViolet());
  PathEllipse(cr, 52, 42, 14, 22);
  SetColor(cr, RgbHex(0x1a0612));
  cairo_fill(cr);
  CoreOrb(cr, 52, 42, 11, 0.5);
  for (int i = 0; i < 3; ++i) Tube(cr, 38, 26 + i * 16, 66, 26 + i * 16, 1.4, Flesh(), false);
  for (int i = 0; i < 6; ++i) {
    const double x = i < 3 ? 18 + i * 4 : 74 + (i - 3) * 4;
    Light(cr, x, 60 + (i % 3) * 8, 1.6, ALIEN_LIGHT, i % 2 == 0);
  }
}

// EN 52: the walker's legs: the hip at the top beside the body, the knee out to the side, the
// foot on the floor at the bottom of the cell (column 1 mirrored).
void DrawWalkerLeg(cairo_t* cr, const CellInfo& c) {
  if (c.column == 1) MirrorX(cr, 48);
  const Ramp& shell = Violet();
  // Foot: a three-clawed pad on the floor line.
  PlatePoly(cr, {6, 192, 12, 178, 38, 178, 46, 192}, DeepViolet());
  for (double x : {8.0, 26.0, 44.0}) Volume(cr, {x - 4, 192, x, 183, x + 3.5, 192}, Flesh());
  // Shin and thigh, armoured, with a ram along each.
  Tube(cr, 14, 74, 26, 176, 7, shell);
  Tube(cr, 21, 90, 30, 160, 1.6, Bronze());
  Tube(cr, 42, 12, 14, 74, 8, shell);
  Tube(cr, 34, 16, 10, 62, 1.6, Bronze());
  BeginInside(cr);
  for (int i = 0; i < 5; ++i) {
    const double y = 94 + i * 17, x = 14 + (y - 74) * 12 / 102;
    PlatePoly(cr, {x - 8, y, x + 8, y - 2, x + 8, y + 8, x - 8, y + 10}, DeepViolet());
  }
  for (int i = 0; i < 3; ++i) {
    const double k = 0.2 + i * 0.27, x = 42 - 28 * k, y = 12 + 62 * k;
    PlatePoly(cr, {x - 9, y - 4, x + 7, y - 8, x + 9, y + 2, x - 7, y + 6}, DeepViolet());
  }
  EndInside(cr);
  Ball(cr, 14, 74, 11, DeepViolet());
  Ball(cr, 14, 74, 5.5, RampOf(MAT_ALIEN_GREEN));
  Ball(cr, 40, 12, 9, DeepViolet());
  Ball(cr, 40, 12, 4, RampOf(MAT_ALIEN_GREEN));
  Ball(cr, 26, 176, 6, DeepViolet());
  Light(cr, 22, 140, 1.8, ALIEN_LIGHT, true);
  Light(cr, 27, 40, 1.8, ALIEN_LIGHT, true);
}

// ==== stage 6: the last boss ====

// EN 46: its large form: a ring hull with weapon pods round an iris of six armour leaves; the
// iris is open on the bare core (0) and closes over it while the boss moves (3).
void DrawLastBoss(cairo_t* cr, const CellInfo& c) {
  const double fold = c.column / 3.0;
  const double cx = 64, cy = 64;
  // Weapon pods and spines on the ring, always out.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + M_PI / 6;
    Tube(cr, cx + 44 * std::cos(a), cy + 44 * std::sin(a), cx + 60 * std::cos(a), cy + 60 * std::sin(a), 4.5, Gunmetal());
    Ball(cr, cx + 52 * std::cos(a), cy + 52 * std::sin(a), 7, Gold());
    Light(cr, cx + 52 * std::cos(a), cy + 52 * std::sin(a), 2.2, RgbHex(0xc060ff), (i + c.column) % 2 == 0);
  }
  // The ring hull.
  Ball(cr, cx, cy, 48, Gunmetal());
  BeginInside(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Seam(cr, cx + 36 * std::cos(a), cy + 36 * std::sin(a), cx + 48 * std::cos(a), cy + 48 * std::sin(a), Gunmetal());
  }
  EndInside(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6 + M_PI / 12;
    Stud(cr, cx + 42 * std::cos(a), cy + 42 * std::sin(a), Gunmetal(), 1.4);
  }
  Ball(cr, cx, cy, 36, Gold());
  // The socket and the core.
  PathEllipse(cr, cx, cy, 33, 33);
  SetColor(cr, RgbHex(0x140a18));
  cairo_fill(cr);
  CoreOrb(cr, cx, cy, 20, 0.7 * (1 - fold));
  // The iris: six leaves sliding in from the rim and turning as they close.
  const double inner = 30 * (1 - fold);  // radius of the opening
  const double twist = 0.5 * fold;
  for (int i = 0; i < 6; ++i) {
    const double a0 = i * M_PI / 3 + twist, a1 = a0 + M_PI / 3 + 0.12;
    std::vector<double> pts;
    // Outer edge along the rim, inner edge at the opening, offset by a third for the spiral.
    for (int k = 0; k <= 4; ++k) {
      const double a = a0 + (a1 - a0) * k / 4;
      pts.push_back(cx + 34 * std::cos(a));
      pts.push_back(cy + 34 * std::sin(a));
    }
    const double b1 = a1 + 0.55, b0 = a0 + 0.55;
    pts.push_back(cx + inner * std::cos(b1));
    pts.push_back(cy + inner * std::sin(b1));
    pts.push_back(cx + inner * std::cos(b0));
    pts.push_back(cy + inner * std::sin(b0));
    PathPolygon(cr, pts);
    ShadePlate(cr, i % 2 ? Steel() : Gunmetal());
  }
  if (fold >= 1) {
    // Shut: a violet eye at the centre where the leaves meet.
    Ball(cr, cx, cy, 8, Gold());
    Lamp(cr, cx, cy, 4.5, RgbHex(0xc060ff));
  }
}

// EN 47: its satellites, forming from a spark into an armoured eye.
void DrawSatellite(cairo_t* cr, const CellInfo& c) {
  const int f = c.column;
  const double cx = 24, cy = 24;
  const Rgb energy = RgbHex(0xd080ff);
  if (f == 0) {
    Lamp(cr, cx, cy, 5, energy);
    Lamp(cr, cx, cy, 2.5, RgbHex(0xffffff));
    return;
  }
  if (f >= 3) {
    const double len = f == 3 ? 15 : 21;
    for (int i = 0; i < 4; ++i) {
      const double a = M_PI / 4 + i * M_PI / 2;
      Tube(cr, cx, cy, cx + len * std::cos(a), cy + len * std::sin(a), 2, Gold());
      Ball(cr, cx + len * std::cos(a), cy + len * std::sin(a), 2.6, Gunmetal());
    }
  }
  const double r = f == 1 ? 8 : 12;
  if (f == 1) {
    Lamp(cr, cx, cy, r, Mix(energy, RgbHex(0xffffff), 0.3));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 3, 0, 2 * M_PI);
    SetColor(cr, DeepViolet().light);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  // The shell closes round the eye: two halves at 2, whole from 3.
  if (f == 2) {
    Lamp(cr, cx, cy, r - 2, energy);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * 3, cy, r, side < 0 ? M_PI / 2 : -M_PI / 2, side < 0 ? 3 * M_PI / 2 : M_PI / 2);
      cairo_close_path(cr);
      ShadeVolume(cr, Gunmetal());
    }
    return;
  }
  Ball(cr, cx, cy, r, Gunmetal());
  Tube(cr, cx - r, cy, cx + r, cy, 2, Gold(), false);
  SensorEye(cr, cx, cy, f == 3 ? 4 : 5.5);
}

// EN 6: wreckage it throws, tumbling nearer (0 far .. 4 near and harmful).
void DrawWreckage(cairo_t* cr, const CellInfo& c) {
  const double sizes[5] = {9, 12, 16, 21, 27};
  const double r = sizes[c.column];
  const double near = c.column / 4.0;
  // Far pieces fade into the dark blue of space.
  const Rgb haze = RgbHex(0x38406a);
  auto hazed = [&](const Ramp& ramp) {
    const double k = 0.55 * (1 - near);
    return Ramp{Mix(ramp.outline, haze, k * 0.5), Mix(ramp.shadow, haze, k), Mix(ramp.base, haze, k),
                Mix(ramp.light, haze, k), Mix(ramp.highlight, haze, k)};
  };
  RotateAbout(cr, 32, 32, c.column * 0.9);
  const int n = 7;
  const double jag[n] = {1.0, 0.7, 0.95, 0.62, 0.9, 0.75, 0.98};
  std::vector<double> pts;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * M_PI / n;
    pts.push_back(32 + r * jag[i] * std::cos(a));
    pts.push_back(32 + r * jag[i] * std::sin(a));
  }
  PathPolygon(cr, pts);
  ShadeVolume(cr, hazed(Gunmetal()));
  BeginInside(cr);
  PlatePoly(cr, {32 - r * 0.5, 32 - r * 0.6, 32 + r * 0.3, 32 - r * 0.7, 32 + r * 0.5, 32, 32 - r * 0.2, 32 + r * 0.1}, hazed(Gold()));
  Seam(cr, 32 - r * 0.7, 32 + r * 0.2, 32 + r * 0.6, 32 + r * 0.35, hazed(Gunmetal()));
  // Its torn edge burns; the glow grows as it nears.
  Glow(cr, 32 + r * 0.45, 32 + r * 0.45, r * 0.6, RgbHex(0xff6020), 0.4 + 0.5 * near);
  EndInside(cr);
  if (near >= 1) {
    Lamp(cr, 32 + r * 0.4, 32 + r * 0.45, 3, RgbHex(0xffc060));
    StudRow(cr, 32 - r * 0.4, 32 - r * 0.5, 32 + r * 0.2, 32 - r * 0.55, 3, Gold());
  }
}

// EN 56: the craft of the opening, flying right (0, 1), and the last boss's small form facing
// left (2), which is also its escort and what is left of it at the end.
void DrawFlagship(cairo_t* cr, const CellInfo& c) {
  const bool opening = c.column < 2;
  if (opening) MirrorX(cr, 32);
  // Drawn facing left.
  if (opening) Flame(cr, 25, 16, c.column == 0 ? 7 : 4.5, 2.6, 0);
  PlatePoly(cr, {12, 12, 22, 10, 30, 2, 24, 2}, Gold());
  PlatePoly(cr, {12, 20, 22, 22, 30, 30, 24, 30}, Gold());
  Volume(cr, {2, 16, 8, 10, 22, 9, 27, 13, 27, 19, 22, 23, 8, 22}, Gunmetal());
  Tube(cr, 9, 16, 22, 16, 2, DeepViolet(), false);
  CoreOrb(cr, 17, 16, 3.2, opening ? 0.3 : 0.7);
  Light(cr, 6, 15, 1.3, RgbHex(0xc060ff), true);
  if (!opening) Lamp(cr, 27, 16, 2.4, RgbHex(0xc060ff));
}

struct SheetDrawer {
  int picture;
  CellDrawer draw;
};

constexpr SheetDrawer BOSS_DRAWERS[] = {
    {1, DrawArmGun},        {6, DrawWreckage},       {9, DrawFlyingCore},      {11, DrawFlyingArm},
    {17, DrawArmBossCore},  {25, DrawGunTower},      {28, DrawFlyingBody},     {33, DrawMultiCore},
    {40, DrawArmBossBody},  {41, DrawArmSegment},    {43, DrawExtendingBoss},  {46, DrawLastBoss},
    {47, DrawSatellite},    {50, DrawSolidTower},    {51, DrawWalkerBody},     {52, DrawWalkerLeg},
    {53, DrawMissileTurret}, {54, DrawHatchCore},    {55, DrawHatchAndShield}, {56, DrawFlagship},
};

}  // namespace

CellDrawer BossDrawer(int picture) {
  for (const SheetDrawer& d : BOSS_DRAWERS)
    if (d.picture == picture) return d.draw;
  return nullptr;
}

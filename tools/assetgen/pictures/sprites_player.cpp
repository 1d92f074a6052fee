// The player's ship (PL) and the two guarder sheets (OPTPL 0 blue, 1 red), white-key pairs.
//
// Cell layout, as the game reads it:
//
//   PL       48x96   one column of 48x32 cells; row = the bank state: 0 level, 1 banking down
//                    (the ship rolls and shows its back), 2 banking up (it shows its belly)
//   OPTPL 0  120x48  24x24 cells, 5 columns x 2 rows; row = guarder 0 (upper) or 1 (lower);
//   OPTPL 1  120x48  column = the guarder's frame, which is also its aim: guarder 0 aims at
//                    180, -135, -90, -45, 0 degrees in columns 0..4, guarder 1 at 180, 135, 90,
//                    45, 0 (screen angles, y down). The muzzle of the ball turns to that aim.

#include <cmath>

#include "families.h"

namespace {

constexpr int SHIP_W = 48, SHIP_H = 32;

// The ship facing right. bank: 0 level, 1 banking down (its back turns towards us: the far
// wing shortens, the near wing and the canopy grow), -1 banking up (its belly turns towards us).
void DrawShip(cairo_t* cr, int bank) {
  const Ramp& hull = RampOf(MAT_HULL);
  const Ramp& steel = RampOf(MAT_STEEL);
  const Ramp& glass = RampOf(MAT_GLASS);
  const Ramp farHull = RampAround(RgbHex(0xa8b4c2));  // the far wing is in the ship's shadow
  const Ramp belly = RampAround(RgbHex(0x8a98aa));

  const double farTip = bank > 0 ? 6.5 : (bank < 0 ? 0.8 : 3.0);    // far wing tip height
  const double nearTip = bank > 0 ? 31.0 : (bank < 0 ? 26.0 : 29.5);  // near wing tip depth
  const double canopyRy = bank > 0 ? 3.3 : (bank < 0 ? 2.0 : 2.7);
  const double tilt = bank * 0.6;  // the nose dips or lifts a little

  // Engine fire: a cone of orange light behind the nozzles, white at its root.
  const struct { double len, half; uint32_t color; } flame[] = {
      {9.5, 4.6, 0x801800}, {8.0, 3.6, 0xff7010}, {6.0, 2.6, 0xffc040}, {3.5, 1.5, 0xfff8e0}};
  for (const auto& f : flame) {
    const double root = 8.0, cy = 16.5 + tilt * 0.3;
    cairo_move_to(cr, root, cy - f.half);
    cairo_curve_to(cr, root - f.len * 0.5, cy - f.half, root - f.len * 0.9, cy - f.half * 0.4, root - f.len, cy);
    cairo_curve_to(cr, root - f.len * 0.9, cy + f.half * 0.4, root - f.len * 0.5, cy + f.half, root, cy + f.half);
    cairo_close_path(cr);
    SetColor(cr, RgbHex(f.color));
    cairo_fill(cr);
  }

  // Far wing, swept back, above the body.
  Volume(cr, {13.5, 12, 9.5, farTip, 14.5, farTip, 25.5, 12}, farHull);
  Lamp(cr, 11.8, farTip + 1.4, 1.0, RgbHex(0xff5040));  // a red light on the wing tip

  // Engine block and nozzle.
  Block(cr, 7, 12, 11, 10, 2.5, steel);
  Block(cr, 6, 13, 3.5, 8, 1.5, RampOf(MAT_RUST));

  // Fuselage: a long wedge to the nose.
  Volume(cr, {9, 12.2 + tilt * 0.2, 20, 10.2, 31, 10.0 + tilt * 0.4, 41, 13.4 + tilt * 0.5, 47.5, 16.4 + tilt * 0.6,
              41, 18.6 + tilt * 0.5, 31, 21.0, 18, 22.0, 9, 21.2},
         hull);
  if (bank < 0) Volume(cr, {12, 18.6, 34, 18.4, 42, 17.6, 34, 21.0, 12, 21.4}, belly);  // the belly in view
  // Cyan stripe along the flank, and a dark intake under the canopy.
  Volume(cr, {11, 16.4, 33, 15.8, 43, 16.8, 34, 17.9, 11, 18.3}, glass);
  Volume(cr, {19, 18.6, 27, 18.4, 27.5, 20.4, 19.5, 20.6}, RampAround(RgbHex(0x303848)));

  // Canopy: blue glass with a glint.
  const double canopyY = 11.6 + tilt * 0.4 - (canopyRy - 2.7) * 0.6;
  Ellipsoid(cr, 31.5, canopyY, 6.8, canopyRy, RampOf(MAT_CANOPY));
  Specular(cr, 29.5, canopyY - canopyRy * 0.35, 1.3);

  // Near wing, below the body, with a cyan leading edge and a red marking.
  Volume(cr, {14, 20, 31, 20, 22, nearTip, 12.5, nearTip}, hull);
  Volume(cr, {26.5, 20.3, 31.2, 20.3, 22.5, nearTip - 0.4, 20.6, nearTip - 0.4}, glass);
  Volume(cr, {14.6, nearTip - 4.2, 21.4, nearTip - 4.2, 20.2, nearTip - 1.8, 13.9, nearTip - 1.8},
         RampAround(RgbHex(0xff5a28)));

  // Nose sensor.
  Lamp(cr, 45.2, 16.5 + tilt * 0.6, 1.1, RgbHex(0x80f0ff));
}

// A guarder: a metal ball with an equator band and a muzzle that points along its aim.
void DrawGuarder(cairo_t* cr, const Ramp& shell, Rgb light, double aimDegrees) {
  const double cx = 12, cy = 12, r = 9.3;
  const double a = aimDegrees * M_PI / 180, ux = std::cos(a), uy = std::sin(a);
  const Ramp& steel = RampOf(MAT_STEEL);

  // The muzzle nub, behind the ball so the ball's outline caps it.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, a);
  PathRoundRect(cr, 5.5, -3.2, 6.2, 6.4, 1.6);
  cairo_restore(cr);
  ShadeVolume(cr, steel);

  Ball(cr, cx, cy, r, shell);

  // The face turned to the aim: a panel ring round a dark socket, foreshortened towards the rim.
  cairo_save(cr);
  PathEllipse(cr, cx, cy, r - 0.8, r - 0.8);
  cairo_clip(cr);
  cairo_translate(cr, cx + ux * 4.0, cy + uy * 4.0);
  cairo_rotate(cr, a);
  PathEllipse(cr, 0, 0, 4.4, 6.6);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, shell.shadow);
  cairo_stroke(cr);
  PathEllipse(cr, 0.5, 0, 2.9, 4.4);
  SetColor(cr, shell.outline);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx + ux * 4.9, cy + uy * 4.9);
  cairo_rotate(cr, a);
  cairo_scale(cr, 0.62, 1.0);
  Lamp(cr, 0, 0, 2.9, light);
  cairo_restore(cr);

  Specular(cr, cx - 3.6, cy - 3.9, 2.0);
}

}  // namespace

void DrawPlayerSheet(Canvas& canvas, int) {
  cairo_t* cr = canvas.cr();
  const int banks[3] = {0, 1, -1};  // row = bank state: level, down, up
  for (int row = 0; row < 3; ++row) {
    CellScope cell(cr, 0, row * SHIP_H, SHIP_W, SHIP_H);
    DrawShip(cr, banks[row]);
  }
}

void DrawGuarderSheet(Canvas& canvas, int index) {
  cairo_t* cr = canvas.cr();
  const Ramp shell = index == 0 ? RampAround(RgbHex(0x3a78e8)) : RampOf(MAT_RED);
  const Rgb light = index == 0 ? RgbHex(0x70f4ff) : RgbHex(0xffd850);
  // The aim of each frame, for the upper and the lower guarder.
  constexpr double AIM[2][5] = {{180, -135, -90, -45, 0}, {180, 135, 90, 45, 0}};
  for (int guarder = 0; guarder < 2; ++guarder)
    for (int frame = 0; frame < 5; ++frame) {
      CellScope cell(cr, frame * 24, guarder * 24, 24, 24);
      DrawGuarder(cr, shell, light, AIM[guarder][frame]);
    }
}

void DrawAppIcon(cairo_t* cr, int size) {
  // Drawn on a 64-unit square and scaled: the same picture at every size the desktop asks for.
  cairo_save(cr);
  cairo_scale(cr, size / 64.0, size / 64.0);
  PathRoundRect(cr, 2, 2, 60, 60, 12);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 2, 0, 62);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.02, 0.03, 0.12);
  cairo_pattern_add_color_stop_rgb(sky, 0.65, 0.06, 0.10, 0.30);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.18, 0.30, 0.55);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_clip(cr);
  // A planet's rim low on the right and a scatter of stars.
  PathEllipse(cr, 58, 78, 46, 30);
  SetColor(cr, RgbHex(0x1b4f8a));
  cairo_fill(cr);
  Glow(cr, 40, 52, 22, RgbHex(0x60b8ff), 0.35);
  Rng stars(64);
  for (int i = 0; i < 26; ++i) {
    const double x = stars.Between(4, 60), y = stars.Between(4, 40), r = stars.Between(0.35, 0.8);
    PathEllipse(cr, x, y, r, r);
    const double alpha = stars.Between(0.5, 1.0);
    const double tint = stars.Unit();
    SetColor(cr, Mix(RgbHex(0xffffff), RgbHex(0x9fd8ff), tint), alpha);
    cairo_fill(cr);
  }
  // The ship, large, with its engine glow and a guarder above and below.
  Glow(cr, 9, 33, 10, RgbHex(0xff9a30), 0.9);
  cairo_save(cr);
  cairo_translate(cr, 6, 15);
  cairo_scale(cr, 1.12, 1.12);
  DrawShip(cr, 0);
  cairo_restore(cr);
  const Ramp blue = RampAround(RgbHex(0x3a78e8));
  for (double y : {4.0, 43.0}) {
    cairo_save(cr);
    cairo_translate(cr, 36, y);
    cairo_scale(cr, 0.7, 0.7);
    DrawGuarder(cr, blue, RgbHex(0x70f4ff), 0);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // A dark rim keeps the tile readable on a light panel.
  cairo_save(cr);
  cairo_scale(cr, size / 64.0, size / 64.0);
  PathRoundRect(cr, 2.5, 2.5, 59, 59, 11.5);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, RgbHex(0x0a1430));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The player's ship (PL: three bank rows of 48x32, facing right) and the two guarder sheets
// (OPTPL 0 blue, 1 red: five turning frames for each of the two guarders).

#include <cmath>

#include "families.h"

namespace {

constexpr int SHIP_W = 48, SHIP_H = 32;

// Bank: 0 level, 1 banking down (we see more of the back, the fin foreshortens),
// -1 banking up (we see more of the belly, the lower wing swings into view).
void DrawShip(cairo_t* cr, int bank) {
  const Ramp& hull = RampOf(MAT_HULL);
  const Ramp& steel = RampOf(MAT_STEEL);
  const Ramp& glass = RampOf(MAT_GLASS);
  const Rgb engineFire = RgbHex(0xff9020);

  // The whole ship pitches a little with the bank, around its middle.
  cairo_translate(cr, 24, 16);
  cairo_rotate(cr, bank * 0.12);
  cairo_translate(cr, -24, -16);

  const double fin = bank > 0 ? 0.55 : (bank < 0 ? 1.15 : 1.0);   // upper fin height
  const double wing = bank < 0 ? 1.12 : (bank > 0 ? 0.7 : 1.0);    // lower wing depth

  // Engine fire behind the nozzle.
  Glow(cr, 4, 16.5, 7, engineFire, 1.0);
  Ellipsoid(cr, 4.5, 16.5, 4.5, 2.8, RampOf(MAT_CORE));
  Specular(cr, 3.5, 16, 1.2);

  // Far (upper) fin, swept back.
  Volume(cr, {10, 12.5, 21, 11.5, 15, 11.5 - 8 * fin, 9, 11.5 - 8 * fin}, hull);

  // Nozzle block.
  Block(cr, 5, 12, 9, 9, 2, steel);

  // Main hull: a long wedge towards the nose.
  Volume(cr, {8, 12, 18, 10.5, 30, 11.5, 40, 14, 46.5, 16.5, 40, 18.5, 28, 21, 16, 22, 8, 21}, hull);
  // Cyan flank stripe.
  Volume(cr, {12, 16.2, 34, 15.6, 39, 16.9, 34, 18.2, 12, 18.6}, glass);

  // Canopy, blue glass with a glint.
  const double canopyY = 13.4 + bank * 0.6;
  Ellipsoid(cr, 29, canopyY, 6.5, 3.1 + (bank > 0 ? 0.6 : 0), RampOf(MAT_CANOPY));
  Specular(cr, 27, canopyY - 1.0, 1.3);

  // Near (lower) wing with a cyan leading edge.
  const double tip = 19 + 10 * wing;
  Volume(cr, {14, 19.5, 31, 19.5, 23, tip, 12, tip}, hull);
  Volume(cr, {26, 19.6, 31, 19.6, 23.5, tip - 0.5, 21.5, tip - 0.5}, glass);

  // Nose light.
  Lamp(cr, 44.5, 16.6, 1.2, RgbHex(0x80f0ff));
}

// A ball with a slit that turns 36 degrees a frame (five frames make half a turn, and the
// slit looks the same after half a turn, so the loop is seamless).
void DrawGuarder(cairo_t* cr, const Ramp& shell, Rgb core, int frame, int guarder) {
  const double cx = 12, cy = 12, r = 10.5;
  Glow(cr, cx, cy, 12, core, 0.35);
  Ball(cr, cx, cy, r, shell);
  const double angle = frame * M_PI / 5 + guarder * M_PI / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  PathRoundRect(cr, -r + 2.5, -2.4, 2 * r - 5, 4.8, 2.4);
  SetColor(cr, shell.outline);
  cairo_fill(cr);
  PathRoundRect(cr, -r + 4.5, -1.1, 2 * r - 9, 2.2, 1.1);
  SetColor(cr, core);
  cairo_fill(cr);
  cairo_restore(cr);
  Lamp(cr, cx, cy, 2.6, core);
  Specular(cr, cx - 4, cy - 4.5, 2.0);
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
  const Ramp shell = index == 0 ? RampAround(RgbHex(0x3070e0)) : RampOf(MAT_RED);
  const Rgb core = index == 0 ? RgbHex(0x90f8ff) : RgbHex(0xffe060);
  for (int guarder = 0; guarder < 2; ++guarder)
    for (int frame = 0; frame < 5; ++frame) {
      CellScope cell(cr, frame * 24, guarder * 24, 24, 24);
      DrawGuarder(cr, shell, core, frame, guarder);
    }
}

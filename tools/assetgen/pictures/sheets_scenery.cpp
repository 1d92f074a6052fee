// The scenery sheets TOKU 40 and 41 (black-key, shown on black): small moving things the maps set
// into the open cells of stage 4's reactor vaults and stage 7's station, so those long halls of
// armour plate have life in them. Every cell is 32x32, four frames to a row:
//
//  40: 128x128  vaults   row 0 a floor vent breathing steam (blast 79): 0..2 the puff, 3 at rest
//                        row 1 an amber warning beacon turning (80)
//                        row 2 a reactor window, its glow swelling 0..3 (81)
//                        row 3 a torn cable hanging from the roof, sparking in 1..3 (82)
//  41: 128x128  station  row 0 a strip of running lights chasing left (83)
//                        row 1 a radar dish turning on its mast (84)
//                        row 2 a lit porthole, a figure passing behind it in 1..2 (85)
//                        row 3 a docking strobe: 0 dark, 1 the flash, 2..3 its afterglow (89)

#include <cmath>

#include "families.h"

namespace {

const Rgb WHITE{1, 1, 1};
const Rgb AMBER = RgbHex(0xffa020);
const Rgb STEAM = RgbHex(0xc8d4dc);
const Rgb REACTOR = RgbHex(0x50ffb0);
const Rgb SPARK = RgbHex(0x90d8ff);
const Rgb RUNNING = RgbHex(0x40ff70);
const Rgb WINDOW = RgbHex(0xffd890);
const Rgb STROBE = RgbHex(0xff4038);

// A grille set in the floor: the vent's steam comes up through it.
void FloorGrille(cairo_t* cr) {
  Block(cr, 4, 26, 24, 6, 1.5, RampOf(MAT_STEEL));
  for (int i = 0; i < 5; ++i) Plate(cr, 6.5 + i * 4.2, 27.5, 2.2, 3, RampOf(MAT_RUST));
}

// Steam: a column of round puffs, rising and thinning with `phase` (0 just out, 1 high and thin).
void SteamPlume(cairo_t* cr, double phase) {
  for (int p = 0; p < 3; ++p) {
    const double rise = 4 + p * 6.5 + phase * 4;
    const double r = 2.2 + p * 1.1 + phase * 1.0;
    const double sway = std::sin(p * 2.1 + phase * 2.5) * 3.0;
    const double fade = std::max(0.2, 1.0 - phase * 0.5 - p * 0.22);
    const double x = 16 + sway, y = 25 - rise;
    Glow(cr, x, y, r * 2.2, Scale(STEAM, 0.45 * fade));
    PathEllipse(cr, x, y, r * 1.2, r * 0.8);
    SetColor(cr, Scale(STEAM, 0.45 + 0.45 * fade));
    cairo_fill(cr);
    PathEllipse(cr, x - r * 0.35, y - r * 0.25, r * 0.5, r * 0.3);
    SetColor(cr, Mix(STEAM, WHITE, 0.4 * fade));
    cairo_fill(cr);
  }
}

void VentRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 0, 32, 32);
    if (f < 3) SteamPlume(cr, f / 2.0);
    FloorGrille(cr);
  }
}

// A beacon on a bracket: the lit half of its lens turns a quarter each frame.
void BeaconRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 32, 32, 32);
    Block(cr, 12, 24, 8, 8, 1, RampOf(MAT_OLIVE));
    Block(cr, 9, 21, 14, 4, 1, RampOf(MAT_STEEL));
    const double angle = f * M_PI / 2;
    const double beamX = 16 + std::cos(angle) * 9;
    Glow(cr, beamX, 13, 10, Scale(AMBER, 0.7));
    PathEllipse(cr, 16, 13, 6, 8);
    SetColor(cr, Scale(AMBER, 0.35));
    cairo_fill(cr);
    // The lit side: brightest where the mirror faces us.
    const double facing = 0.5 + 0.5 * std::cos(angle);
    PathEllipse(cr, 16 + std::cos(angle) * 2.5, 13, 3.5 + facing * 2.2, 7);
    SetColor(cr, Mix(AMBER, WHITE, 0.2 + 0.6 * facing));
    cairo_fill(cr);
    Block(cr, 10, 4, 12, 3, 1, RampOf(MAT_STEEL));
  }
}

// A round window into the reactor: green-white fire behind heavy glass, swelling frame by frame.
void ReactorRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 64, 32, 32);
    const double level = f / 3.0;
    PathEllipse(cr, 16, 16, 14, 14);
    ShadeVolume(cr, RampOf(MAT_RUST));
    PathEllipse(cr, 16, 16, 10, 10);
    SetColor(cr, Scale(REACTOR, 0.12 + 0.3 * level));
    cairo_fill(cr);
    Glow(cr, 16, 16, 5 + level * 6, Mix(Scale(REACTOR, 0.5 + 0.5 * level), WHITE, 0.7 * level));
    for (int b = 0; b < 3; ++b) Plate(cr, 6 + b * 8.5, 15, 2, 2, RampOf(MAT_STEEL));  // the grid across the glass
    for (int r = 0; r < 6; ++r) {
      const double a = r * M_PI / 3 + 0.3;
      Rivet(cr, 16 + std::cos(a) * 12, 16 + std::sin(a) * 12, RampOf(MAT_RUST));
    }
    Specular(cr, 11, 11, 1.8);
  }
}

// A cable torn from the roof: it hangs still in frame 0 and spits sparks in 1..3.
void CableRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 96, 32, 32);
    Block(cr, 8, 0, 16, 4, 1, RampOf(MAT_STEEL));
    cairo_move_to(cr, 14, 3);
    cairo_curve_to(cr, 12, 10, 19, 14, 16 + (f % 2), 20);
    cairo_set_line_width(cr, 2.4);
    SetColor(cr, RgbHex(0x202020));
    cairo_stroke(cr);
    Block(cr, 14.5 + (f % 2), 19, 3, 3, 0.6, RampOf(MAT_GOLD));  // the bare end
    if (f == 0) continue;
    Glow(cr, 16, 22, 7 + f, Scale(SPARK, 0.8));
    for (int s = 0; s < 5; ++s) {
      const double a = 0.5 + s * 0.55 + f * 0.9;
      const double len = 3 + f * 2.2 + (s % 2) * 2;
      cairo_move_to(cr, 16, 22);
      cairo_line_to(cr, 16 + std::cos(a) * len, 22 + std::sin(a) * len);
      cairo_set_line_width(cr, 1.1);
      SetColor(cr, Mix(SPARK, WHITE, 0.6));
      cairo_stroke(cr);
    }
    Lamp(cr, 16, 22, 2.2, Mix(SPARK, WHITE, 0.7));
  }
}

// Four lights in a rail, the lit one moving left frame by frame.
void RunningLightsRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 0, 32, 32);
    Block(cr, 0, 12, 32, 8, 1, RampOf(MAT_STEEL));
    for (int i = 0; i < 4; ++i) {
      const bool lit = i == 3 - f;
      const double x = 4 + i * 8;
      if (lit) Glow(cr, x, 16, 8, Scale(RUNNING, 0.8));
      Lamp(cr, x, 16, lit ? 2.8 : 1.8, lit ? RUNNING : Scale(RUNNING, 0.3));
    }
  }
}

// A dish on a mast, seen turning: full face, edge-on and back.
void RadarRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 32, 32, 32);
    Block(cr, 14, 16, 4, 16, 1, RampOf(MAT_STEEL));
    Block(cr, 10, 28, 12, 4, 1, RampOf(MAT_STEEL));
    const double turn = std::cos(f * M_PI / 2);  // 1 facing, 0 edge-on, -1 its back
    const double rx = 2.5 + std::fabs(turn) * 9;
    PathEllipse(cr, 16, 11, rx, 10);
    ShadeVolume(cr, turn >= 0 ? RampOf(MAT_HULL) : RampOf(MAT_STEEL));
    if (turn > 0.5) {
      PathEllipse(cr, 16, 11, rx * 0.55, 5.5);
      ShadeVolume(cr, RampOf(MAT_HULL), 0.6);
    }
    Lamp(cr, 16 + turn * 3, 11, 1.6, STROBE);
  }
}

// A porthole with warm light; in frames 1 and 2 someone walks past behind it.
void PortholeRow(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 64, 32, 32);
    PathEllipse(cr, 16, 16, 13, 13);
    ShadeVolume(cr, RampOf(MAT_HULL));
    PathEllipse(cr, 16, 16, 9, 9);
    SetColor(cr, Scale(WINDOW, 0.8));
    cairo_fill(cr);
    Glow(cr, 16, 16, 9, Mix(WINDOW, WHITE, 0.4));
    if (f == 1 || f == 2) {
      const double x = f == 1 ? 20 : 12;
      cairo_save(cr);
      PathEllipse(cr, 16, 16, 9, 9);
      cairo_clip(cr);
      PathEllipse(cr, x, 12, 2.8, 3);
      SetColor(cr, RgbHex(0x3a2a20));
      cairo_fill(cr);
      PathRoundRect(cr, x - 4, 15, 8, 12, 3);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    Specular(cr, 12, 11, 2);
  }
}

// A strobe on its housing: dark, the flash, then the flash dying away.
void StrobeRow(cairo_t* cr) {
  const double levels[4] = {0.0, 1.0, 0.55, 0.25};
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, f * 32, 96, 32, 32);
    Block(cr, 9, 20, 14, 10, 2, RampOf(MAT_STEEL));
    const double l = levels[f];
    if (l > 0) Glow(cr, 16, 16, 6 + 10 * l, Mix(STROBE, WHITE, 0.4 * l));
    PathEllipse(cr, 16, 17, 5, 5);
    SetColor(cr, l > 0 ? Mix(STROBE, WHITE, 0.7 * l) : Scale(STROBE, 0.3));
    cairo_fill(cr);
    Specular(cr, 14.5, 15.5, 1.2);
  }
}

}  // namespace

void Toku40(cairo_t* cr) {
  VentRow(cr);
  BeaconRow(cr);
  ReactorRow(cr);
  CableRow(cr);
}

void Toku41(cairo_t* cr) {
  RunningLightsRow(cr);
  RadarRow(cr);
  PortholeRow(cr);
  StrobeRow(cr);
}

// The effect sheets TOKU 1..39 and 43 (black-key, shown on black): shots, bullets, blasts,
// rings, beams, flames, items, medals and a few machine panels. One small drawer per sheet,
// built on the effect helpers below.

#include <algorithm>
#include <cmath>

#include "families.h"

namespace {

const Rgb WHITE{1, 1, 1};
const Rgb CYAN = RgbHex(0x30e0ff);
const Rgb MAGENTA = RgbHex(0xff40e0);
const Rgb YELLOW = RgbHex(0xffe040);
const Rgb RED = RgbHex(0xff3030);
const Rgb GREEN = RgbHex(0x50ff60);
const Rgb BLUE = RgbHex(0x4080ff);
const Rgb ORANGE = RgbHex(0xff8a20);

// Glowing things fade to a dark rim of their own colour instead of to transparency, so the
// glow survives the mask and reads as light on a dark screen.
void EnergyBall(cairo_t* cr, double cx, double cy, double r, Rgb color) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.15, cy - r * 0.15, 0, cx, cy, r);
  const struct { double at; Rgb c; } stops[] = {
      {0.0, WHITE}, {0.25, Mix(color, WHITE, 0.6)}, {0.55, color},
      {0.85, Scale(color, 0.5)}, {1.0, Scale(color, 0.25)}};
  for (const auto& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.c.r, s.c.g, s.c.b);
  cairo_set_source(cr, p);
  PathEllipse(cr, cx, cy, r, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A horizontal bar of light: white core, coloured sides, dark edges, rounded ends.
void Beam(cairo_t* cr, double x, double y, double w, double h, Rgb color) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const struct { double at; Rgb c; } stops[] = {
      {0.0, Scale(color, 0.3)}, {0.25, color}, {0.5, WHITE}, {0.75, color}, {1.0, Scale(color, 0.3)}};
  for (const auto& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.c.r, s.c.g, s.c.b);
  cairo_set_source(cr, p);
  PathRoundRect(cr, x, y, w, h, h / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A ring of light, seen at any tilt (ry < rx is a ring turned towards edge-on).
void Ring(cairo_t* cr, double cx, double cy, double rx, double ry, double width, Rgb color) {
  const struct { double w; Rgb c; } layers[] = {
      {1.0, Scale(color, 0.35)}, {0.65, color}, {0.25, Mix(color, WHITE, 0.7)}};
  for (const auto& l : layers) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, l.c);
    cairo_set_line_width(cr, width * l.w);
    cairo_stroke(cr);
  }
}

// Explosion at stage t (0 flash .. 1 smoke): white-yellow core, orange fire, red edge, smoke.
// The same seed gives the same billows in every frame, so the frames read as one blast.
void Explosion(cairo_t* cr, double cx, double cy, double r, double t, uint32_t seed) {
  Rng rng(seed);
  const Rgb red = RgbHex(0xd02010);
  const int billows = 7;
  struct Billow { double x, y, s; };
  Billow b[billows];
  for (int i = 0; i < billows; ++i) {
    const double a = i * 2 * M_PI / billows + rng.Between(-0.3, 0.3);
    const double d = rng.Between(0.4, 0.6);
    b[i] = {std::cos(a) * d, std::sin(a) * d, rng.Between(0.36, 0.48)};
  }
  const double R = r * (0.55 + 0.45 * t);           // it keeps expanding
  const double fire = std::max(0.0, 1 - t * 1.15);  // while the fire burns down
  if (t > 0.3) {  // smoke gathers at the rim and darkens as it thins
    const Ramp smoke = RampAround(Mix(RgbHex(0x9a8a7c), RgbHex(0x4a4038), t));
    for (int i = 0; i < billows; ++i)
      Ball(cr, cx + b[i].x * R, cy + b[i].y * R - t * r * 0.1, b[i].s * R * (0.45 + 0.5 * t), smoke);
  }
  if (fire > 0) {
    for (int i = 0; i < billows; ++i)
      EnergyBall(cr, cx + b[i].x * R * 0.8, cy + b[i].y * R * 0.8, b[i].s * R * (0.5 + 0.5 * fire), Mix(red, ORANGE, fire));
    EnergyBall(cr, cx, cy, R * (0.35 + 0.35 * fire), Mix(ORANGE, YELLOW, fire));
    if (t < 0.5) EnergyBall(cr, cx, cy, R * 0.35, Mix(YELLOW, WHITE, 0.5));
  } else {
    for (int i = 0; i < 4; ++i)  // last embers
      EnergyBall(cr, cx + rng.Between(-0.4, 0.4) * R, cy + rng.Between(-0.4, 0.4) * R, r * 0.08 + 1, ORANGE);
  }
}

void Streak(cairo_t* cr, double x, double y, double w, double h, Rgb color) {
  // Brightest at the head (right), fading to a dark tail.
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  cairo_pattern_add_color_stop_rgb(p, 0.0, Scale(color, 0.3).r, Scale(color, 0.3).g, Scale(color, 0.3).b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, color.r, color.g, color.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 1, 1, 1);
  cairo_set_source(cr, p);
  PathRoundRect(cr, x, y, w, h, h / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Puff(cairo_t* cr, double cx, double cy, double r, Rgb color, uint32_t seed) {
  Rng rng(seed);
  const Ramp ramp = RampAround(color);
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2 + rng.Between(0, 0.8);
    Ball(cr, cx + std::cos(a) * r * 0.4, cy + std::sin(a) * r * 0.4, r * 0.55, ramp);
  }
  Ball(cr, cx - r * 0.1, cy - r * 0.1, r * 0.6, ramp);
}

// Punch a checkerboard of holes: the dithered, thinning smoke.
void Dither(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int py = 0; py < h; ++py)
    for (int px = (py % 2); px < w; px += 2) cairo_rectangle(cr, x + px, y + py, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void LetterOn(cairo_t* cr, const char* text, double x, double y, double w, double h, Rgb fill, Rgb edge) {
  LetterStyle style;
  style.gradient = {WHITE, fill};
  style.outline = edge;
  style.glow = edge;
  style.outlinePx = 1.0;
  style.glowPx = 0;
  style.bevel = false;
  style.slant = 0.1;
  Lettering(cr, text, x, y, w, h, style);
}

void MachinePanel(cairo_t* cr, double x, double y, int variant, const Ramp& ramp) {
  Plate(cr, x, y, 32, 32, ramp);
  switch (variant % 4) {
    case 0:
      for (int i = 0; i < 4; ++i) Rivet(cr, x + 5 + (i % 2) * 22, y + 5 + (i / 2) * 22, ramp);
      break;
    case 1:
      for (int i = 0; i < 4; ++i) Block(cr, x + 6, y + 6 + i * 5.5, 20, 3, 1.5, RampOf(MAT_STEEL));
      break;
    case 2:
      Block(cr, x + 4, y + 12, 24, 8, 4, RampOf(MAT_RUST));
      Lamp(cr, x + 24, y + 7, 2, GREEN);
      break;
    default:
      Plate(cr, x + 6, y + 6, 20, 20, ramp);
      Lamp(cr, x + 16, y + 16, 3, RED);
      break;
  }
}

// Run a drawer once per frame cell along a row, clipped to the cell, origin at its corner.
template <class F>
void Frames(cairo_t* cr, int count, double w, double h, F draw) {
  for (int f = 0; f < count; ++f) {
    CellScope cell(cr, f * w, 0, w, h);
    draw(f);
  }
}

// ---- the sheets ----

void Toku1(cairo_t* cr) {  // two yellow streaks in one 32x16 cell: the ship's vulcan
  Streak(cr, 2, 2.5, 28, 4, YELLOW);
  Streak(cr, 2, 9.5, 28, 4, YELLOW);
}

void Toku2(cairo_t* cr) {  // 10x10 balls: red-white above, yellow below, two frames each
  for (int c = 0; c < 2; ++c) {
    EnergyBall(cr, 5 + c * 10, 5, 4.5 - c * 0.7, RED);
    EnergyBall(cr, 5 + c * 10, 15, 4.5 - c * 0.7, YELLOW);
  }
}

void Toku3(cairo_t* cr) {  // a fireball burning out in four 16x16 frames
  Frames(cr, 4, 16, 16, [&](int f) { Explosion(cr, 8, 8, 7.5, f / 3.0, 301); });
}

void Toku4(cairo_t* cr) {  // four 48x48 explosion frames
  Frames(cr, 4, 48, 48, [&](int f) { Explosion(cr, 24, 24, 21, f / 3.0, 401); });
}

void Toku5(cairo_t* cr) {  // two green glowing orbs of 16x16
  EnergyBall(cr, 8, 8, 7, GREEN);
  EnergyBall(cr, 24, 8, 6, GREEN);
}

void Toku6(cairo_t* cr) {  // machine wall panels, 4x7 pieces of 32x32
  for (int i = 0; i < 28; ++i) MachinePanel(cr, (i % 4) * 32, (i / 4) * 32, i + i / 4, RampOf(MAT_STEEL));
}

void Toku7(cairo_t* cr) {  // two grey puffs of 12x12
  Puff(cr, 6, 6, 5.5, RgbHex(0xa0a0a8), 71);
  Puff(cr, 18, 6, 4.5, RgbHex(0x80808a), 72);
}

void Toku8(cairo_t* cr) {  // an expanding white ring, four 64x64 frames
  for (int f = 0; f < 4; ++f) {
    const double r = 8 + f * 7.5;
    Ring(cr, 32 + f * 64, 32, r, r, 6 - f, Mix(WHITE, CYAN, 0.25 * f));
  }
}

void Toku9(cairo_t* cr) {  // a large explosion, four 64x64 frames
  Frames(cr, 4, 64, 64, [&](int f) { Explosion(cr, 32, 32, 29, f / 3.0, 901); });
}

void Toku10(cairo_t* cr) {  // grey-blue machine panels, 2x3 pieces
  const Ramp ramp = RampAround(RgbHex(0x6880a0));
  for (int i = 0; i < 6; ++i) MachinePanel(cr, (i % 2) * 32, (i / 2) * 32, i * 3 + 1, ramp);
}

void Toku11(cairo_t* cr) {  // the wide head of a cyan beam
  Beam(cr, 0, 20, 110, 24, CYAN);
  EnergyBall(cr, 112, 32, 30, CYAN);
  EnergyBall(cr, 118, 32, 14, Mix(CYAN, WHITE, 0.5));
}

void Toku12(cairo_t* cr) {  // a long low structure, four 287x32 frames one above the other
  for (int f = 0; f < 4; ++f) {
    const double y = f * 32;
    const Ramp& hull = RampOf(MAT_STEEL);
    Volume(cr, {4, y + 30, 12, y + 16, 275, y + 16, 283, y + 30}, hull);
    for (int t = 0; t < 5; ++t) Plate(cr, 30 + t * 52, y + 8, 24, 9, hull);
    Plate(cr, 130, y + 2, 30, 15, hull);
    for (int l = 0; l < 12; ++l) {
      const bool lit = (l + f) % 4 == 0;
      Lamp(cr, 20 + l * 22, y + 23, 1.6, lit ? YELLOW : Scale(YELLOW, 0.35));
    }
  }
}

void Toku13(cairo_t* cr) {  // two cyan beam segments of 48x8
  Beam(cr, 0, 1, 48, 6, CYAN);
  Beam(cr, 48, 0, 48, 8, Mix(CYAN, WHITE, 0.3));
}

void Flame(cairo_t* cr, double cx, double cy, double r, Rgb outer, Rgb inner, int frame) {
  Rng rng(1400 + frame);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 + frame * 0.6;
    EnergyBall(cr, cx + std::cos(a) * r * 0.4, cy + std::sin(a) * r * 0.4 - r * 0.1, r * rng.Between(0.45, 0.6), outer);
  }
  EnergyBall(cr, cx, cy, r * 0.55, inner);
}

void Toku14(cairo_t* cr) {  // flames in 32x32 frames: orange row 0, blue row 1
  Frames(cr, 4, 32, 64, [&](int f) {
    CellScope top(cr, 0, 0, 32, 32);
    Flame(cr, 16, 16, 14 - f, ORANGE, YELLOW, f);
  });
  Frames(cr, 4, 32, 64, [&](int f) {
    CellScope bottom(cr, 0, 32, 32, 32);
    Flame(cr, 16, 16, 14 - f, BLUE, Mix(CYAN, WHITE, 0.4), f);
  });
}

void Toku15(cairo_t* cr) {  // rings seen edge-on, 32x48 cells: cyan row 0, magenta row 1
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 2; ++c)
      Ring(cr, 16 + c * 32, 24 + row * 48, 5 + c * 2, 20, 4, row == 0 ? CYAN : MAGENTA);
}

void Toku16(cairo_t* cr) {  // rings in three sizes (rows), cyan and magenta (columns)
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 2; ++c) {
      const double r = 6 + row * 4;
      Ring(cr, 16 + c * 32, 16 + row * 32, r, r, 3.5, c == 0 ? CYAN : MAGENTA);
    }
}

void Toku17(cairo_t* cr) {  // short cyan line fragments, 16x16, one heading per row
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 2; ++c) {
      cairo_save(cr);
      cairo_translate(cr, 8 + c * 16, 8 + row * 16);
      cairo_rotate(cr, row * M_PI / 4);
      Beam(cr, -7, -1.5 - c * 0.5, 14, 3 + c, CYAN);
      cairo_restore(cr);
    }
}

void Toku18(cairo_t* cr) {  // a cyan oval bullet, four 32x32 frames
  for (int f = 0; f < 4; ++f) {
    cairo_save(cr);
    cairo_translate(cr, 16 + f * 32, 16);
    cairo_scale(cr, 1.0, 0.55 + 0.1 * (f % 2));
    EnergyBall(cr, 0, 0, 13 - (f % 2), CYAN);
    cairo_restore(cr);
  }
}

void ItemCapsule(cairo_t* cr, double x, double y, const char* letter, Rgb color, bool flash) {
  const Ramp ramp = RampAround(flash ? Mix(color, WHITE, 0.45) : color);
  Block(cr, x + 2, y + 6, 28, 20, 10, ramp);
  Block(cr, x + 9, y + 5, 14, 22, 3, RampOf(flash ? MAT_HULL : MAT_STEEL));
  Specular(cr, x + 7, y + 10, 1.8);
  LetterOn(cr, letter, x + 8, y + 6, 16, 20, flash ? WHITE : Mix(color, WHITE, 0.5), Scale(color, 0.3));
}

void Toku19(cairo_t* cr) {  // item capsules V S F W R B in 32x32 cells; row 1 is the flash
  const char* letters[6] = {"V", "S", "F", "W", "R", "B"};
  const Rgb colors[6] = {RgbHex(0xe03030), RgbHex(0x3070e0), RgbHex(0xff8020),
                         RgbHex(0x30b040), RgbHex(0xc040e0), RgbHex(0xe0b020)};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 6; ++i) ItemCapsule(cr, i * 32, row * 32, letters[i], colors[i], row == 1);
}

void Toku20(cairo_t* cr) {  // two green orbs of 12x12
  EnergyBall(cr, 6, 6, 5.5, GREEN);
  EnergyBall(cr, 18, 6, 4.5, GREEN);
}

void Toku21(cairo_t* cr) {  // two thin vertical cyan bars of 5x32
  for (int c = 0; c < 2; ++c) {
    cairo_save(cr);
    cairo_translate(cr, c * 5 + 5, 0);
    cairo_rotate(cr, M_PI / 2);
    Beam(cr, 0, 0, 32, 5, c ? Mix(CYAN, WHITE, 0.3) : CYAN);
    cairo_restore(cr);
  }
}

void Toku22(cairo_t* cr) {  // two thin beam segments of 32x5: cyan, magenta
  Beam(cr, 0, 0, 32, 5, CYAN);
  Beam(cr, 32, 0, 32, 5, MAGENTA);
}

void Toku23(cairo_t* cr) {  // a large cyan bullet, four 48x48 frames
  for (int f = 0; f < 4; ++f) {
    EnergyBall(cr, 24 + f * 48, 24, 20 + (f % 2) * 2, Scale(CYAN, 0.8));
    Ring(cr, 24 + f * 48, 24, 14, 14 * std::fabs(std::cos(f * M_PI / 4)) + 1, 2, Mix(CYAN, WHITE, 0.5));
  }
}

void Toku24(cairo_t* cr) {  // a spinning red-and-white ball, eight 24x24 frames
  for (int f = 0; f < 8; ++f) {
    const double cx = 12 + f * 24, cy = 12, r = 10.5;
    Ball(cr, cx, cy, r, RampOf(MAT_HULL));
    cairo_save(cr);
    PathEllipse(cr, cx, cy, r - 1, r - 1);
    cairo_clip(cr);
    // Four red bands a quarter turn apart; eight frames turn the ball by one band, so it loops.
    for (int band = 0; band < 4; ++band) {
      const double a = f * M_PI / 16 + band * M_PI / 2 - M_PI / 4;
      const double x = cx + std::sin(a) * r * 0.85, w = std::max(1.2, std::cos(a) * r * 0.38);
      if (std::cos(a) <= 0) continue;
      PathEllipse(cr, x, cy, w, r);
      ShadeVolume(cr, RampOf(MAT_RED), 0);
    }
    cairo_restore(cr);
    Specular(cr, cx - 4, cy - 4, 2);
  }
}

void Toku25(cairo_t* cr) {  // two magenta orbs of 16x16
  EnergyBall(cr, 8, 8, 7, MAGENTA);
  EnergyBall(cr, 24, 8, 6, MAGENTA);
}

void Toku26(cairo_t* cr) {  // two red bullets with white cores
  EnergyBall(cr, 8, 8, 6.5, RED);
  EnergyBall(cr, 24, 8, 5.5, Mix(RED, MAGENTA, 0.3));
}

void Toku27(cairo_t* cr) {  // a small capsule turning, four 16x16 frames
  for (int f = 0; f < 4; ++f) {
    cairo_save(cr);
    cairo_translate(cr, 8 + f * 16, 8);
    cairo_rotate(cr, f * M_PI / 4);
    Block(cr, -6.5, -3.5, 13, 7, 3.5, RampAround(RgbHex(0xe03050)));
    Block(cr, -1.5, -3.8, 3, 7.6, 1, RampOf(MAT_HULL));
    cairo_restore(cr);
  }
}

void RockChunk(cairo_t* cr, double cx, double cy, double r, uint32_t seed) {
  Rng rng(seed);
  std::vector<double> pts;
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * M_PI / 7 + rng.Between(-0.25, 0.25), rr = r * rng.Between(0.65, 1.0);
    pts.push_back(cx + rr * std::cos(a));
    pts.push_back(cy + rr * std::sin(a));
  }
  PathPolygon(cr, pts);
  ShadeVolume(cr, RampAround(RgbHex(0x8a6040)));
}

void Toku28(cairo_t* cr) {  // chunks of brown rock in 32x32 cells, big above, small below
  for (int i = 0; i < 12; ++i) RockChunk(cr, 16 + i * 32, 16, 14 - (i % 3), 2800 + i);
  for (int i = 0; i < 12; ++i) RockChunk(cr, 16 + i * 32, 48, 9 - (i % 3) * 1.5, 2850 + i);
}

void SmallCraft(cairo_t* cr, double x, double y, int frame) {
  // A white craft facing right, as seen in the event scenes.
  const Ramp& hull = RampOf(MAT_HULL);
  Glow(cr, x + 10, y + 16, 9 + 2 * frame, ORANGE, 1.0);
  EnergyBall(cr, x + 9, y + 16, 4 + frame, ORANGE);
  Volume(cr, {x + 28, y + 14, x + 44, y + 13, x + 32, y + 2, x + 24, y + 2}, hull);
  Volume(cr, {x + 12, y + 11, x + 60, y + 11, x + 90, y + 16, x + 60, y + 21, x + 12, y + 22}, hull);
  Volume(cr, {x + 20, y + 15, x + 70, y + 15, x + 76, y + 17, x + 20, y + 18}, RampOf(MAT_GLASS));
  Ellipsoid(cr, x + 62, y + 13.5, 10, 3.5, RampOf(MAT_CANOPY));
  Volume(cr, {x + 30, y + 19, x + 56, y + 19, x + 40, y + 31, x + 24, y + 31}, hull);
}

void Toku29(cairo_t* cr) {  // a small white craft, two 96x32 frames one above the other
  SmallCraft(cr, 0, 0, 0);
  SmallCraft(cr, 0, 32, 1);
}

void Toku30(cairo_t* cr) {  // a diagonal cyan beam
  cairo_save(cr);
  cairo_translate(cr, 60, 60);
  cairo_rotate(cr, M_PI / 4);
  Beam(cr, -82, -9, 164, 18, CYAN);
  cairo_restore(cr);
}

void Burst(cairo_t* cr, double cx, double cy, double r, int spikes, double turn) {
  std::vector<double> pts;
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = i * M_PI / spikes + turn, rr = (i % 2) ? r * 0.4 : r;
    pts.push_back(cx + rr * std::cos(a));
    pts.push_back(cy + rr * std::sin(a));
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.85, 0.95, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.55, 0.7);
  PathPolygon(cr, pts);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Toku31(cairo_t* cr) {  // a strip of white spiky bursts, six 64x64 frames
  Frames(cr, 6, 64, 64, [&](int f) { Burst(cr, 32, 32, 10 + f * 4, 8, f * 0.2); });
}

void Toku32(cairo_t* cr) {  // red-and-white ball pieces in 32x32 cells
  for (int i = 0; i < 6; ++i) {
    const double cx = 16 + (i % 2) * 32, cy = 16 + (i / 2) * 32;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * M_PI / 3);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 13, 0, M_PI * (0.5 + 0.1 * (i % 3)));
    cairo_close_path(cr);
    ShadeVolume(cr, RampOf(i % 2 ? MAT_HULL : MAT_RED));
    cairo_restore(cr);
  }
}

void Medal(cairo_t* cr, double x, const char* letter, Rgb metal) {
  const Ramp ramp = RampAround(metal);
  Volume(cr, {x + 9, 0, x + 14, 0, x + 16, 10, x + 11, 12}, RampOf(MAT_RED));  // ribbon
  Volume(cr, {x + 18, 0, x + 23, 0, x + 21, 12, x + 16, 10}, RampOf(MAT_CANOPY));
  Ball(cr, x + 16, 19, 12, ramp);
  PathEllipse(cr, x + 16, 19, 9, 9);
  OutlinePath(cr, ramp.shadow, 1);
  cairo_new_path(cr);
  LetterOn(cr, letter, x + 9, 12, 14, 14, Mix(metal, WHITE, 0.6), ramp.outline);
}

void Toku33(cairo_t* cr) {  // the clear marks: medals E, H and N
  Medal(cr, 0, "E", RgbHex(0xe8b820));
  Medal(cr, 32, "H", RgbHex(0xb8c4d0));
  Medal(cr, 64, "N", RgbHex(0xc07840));
}

void Toku34(cairo_t* cr) { Beam(cr, 0, 0, 150, 16, CYAN); }  // a cyan beam 150 long

void Toku35(cairo_t* cr) {  // two blue balls of 24x24, one above the other
  EnergyBall(cr, 12, 12, 11, BLUE);
  EnergyBall(cr, 12, 36, 10, Mix(BLUE, CYAN, 0.4));
}

void Toku36(cairo_t* cr) {  // a fireball above, a brown smoke puff below
  EnergyBall(cr, 12, 12, 11, ORANGE);
  EnergyBall(cr, 12, 12, 6, YELLOW);
  Puff(cr, 12, 36, 10, RgbHex(0x806048), 361);
}

void Toku37(cairo_t* cr) {  // scattered cyan sparks, three 64x64 frames spreading out
  Frames(cr, 3, 64, 64, [&](int f) {
    Rng rng(3700);
    for (int i = 0; i < 12; ++i) {
      const double a = rng.Between(0, 2 * M_PI), d = rng.Between(0.3, 1.0) * (8 + f * 10);
      EnergyBall(cr, 32 + std::cos(a) * d, 32 + std::sin(a) * d, 2.5 - f * 0.4 + rng.Unit(), CYAN);
    }
  });
}

void Toku38(cairo_t* cr) {  // grey smoke puffs of 24x24: solid above, dithered below
  Puff(cr, 12, 12, 10, RgbHex(0x9a9aa0), 381);
  Puff(cr, 36, 12, 8, RgbHex(0x85858c), 382);
  Puff(cr, 12, 36, 10, RgbHex(0x9a9aa0), 381);
  Puff(cr, 36, 36, 8, RgbHex(0x85858c), 382);
  Dither(cr, 0, 24, 48, 24);
}

void Toku39(cairo_t* cr) {  // a long cyan beam 300x64
  Beam(cr, 0, 8, 300, 48, CYAN);
  for (int i = 0; i < 6; ++i) Ring(cr, 30 + i * 48, 32, 5, 26, 3, Mix(CYAN, WHITE, 0.5));
}

void Toku43(cairo_t* cr) {  // two 48x48 energy balls
  EnergyBall(cr, 24, 24, 21, Mix(CYAN, BLUE, 0.3));
  Ring(cr, 24, 24, 16, 6, 2, WHITE);
  EnergyBall(cr, 72, 24, 19, Mix(CYAN, BLUE, 0.5));
  Ring(cr, 72, 24, 6, 15, 2, WHITE);
}

using SheetFn = void (*)(cairo_t*);

struct EffectSheet {
  int index;
  SheetFn draw;
};

constexpr EffectSheet EFFECT_SHEETS[] = {
    {1, Toku1},   {2, Toku2},   {3, Toku3},   {4, Toku4},   {5, Toku5},   {6, Toku6},
    {7, Toku7},   {8, Toku8},   {9, Toku9},   {10, Toku10}, {11, Toku11}, {12, Toku12},
    {13, Toku13}, {14, Toku14}, {15, Toku15}, {16, Toku16}, {17, Toku17}, {18, Toku18},
    {19, Toku19}, {20, Toku20}, {21, Toku21}, {22, Toku22}, {23, Toku23}, {24, Toku24},
    {25, Toku25}, {26, Toku26}, {27, Toku27}, {28, Toku28}, {29, Toku29}, {30, Toku30},
    {31, Toku31}, {32, Toku32}, {33, Toku33}, {34, Toku34}, {35, Toku35}, {36, Toku36},
    {37, Toku37}, {38, Toku38}, {39, Toku39}, {43, Toku43},
};

}  // namespace

void DrawEffectSheet(Canvas& canvas, int index) {
  for (const EffectSheet& s : EFFECT_SHEETS)
    if (s.index == index) {
      cairo_save(canvas.cr());
      cairo_rectangle(canvas.cr(), 0, 0, canvas.width(), canvas.height());
      cairo_clip(canvas.cr());
      s.draw(canvas.cr());
      cairo_restore(canvas.cr());
      return;
    }
}

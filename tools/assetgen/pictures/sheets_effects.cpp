// The effect sheets TOKU 1..39 and 43 (40 and 41 are drawn in sheets_scenery.cpp) (black-key, shown on black): shots, bullets, blasts, rings,
// beams, flames, items, medals, wall panels and the stage-2 sea craft.
//
// Cell layout, as the game reads it (picture: sheet size; cell size x columns x rows; who reads it):
//
//   1: 32x16   32x16 x1      ship vulcan (shot 10): two yellow streaks
//   2: 20x20   10x10 x2 x2   row 0 red-white ball (enemy styles 0, 8), row 1 yellow ball (guarder
//                            vulcan, shot 1); the column toggles (pulse)
//   3: 64x16   16x16 x4      fireball burning out (blast 1, ground blast 20 small); frames 0..3
//   4: 192x48  48x48 x4      explosion (blasts 2, 4, ground blast 20 medium); blast 12 reads 32x32
//                            cells 0..4 of row 0 and the leapers' blast 10 64x64 cells of it
//   5: 32x16   16x16 x2      green orbs (bound and split shots 6, 7, 15, 16); column toggles
//   6: 128x224 32x32 x4 x7   wall panels placed by the map: row 0 a turning fan (blast 94),
//                            rows 1, 2 pulsing lamps (95, 96), rows 3..6 pulsing in their colours
//                            (90..93); columns are the frames 0..3
//   7: 24x12   12x12 x2      grey puffs (spread shots 2, 11); column toggles
//   8: 256x64  64x64 x4      the ship's expanding ring (blast 3); later columns fall off the sheet
//   9: 256x64  64x64 x4      large explosion (blasts 10, 11, 21, 22, ground blast 20 large)
//  10: 64x96   32x32 x2 x3   blinking grey-blue panels (blasts 97..99: row = type - 97)
//  11: 150x64  (0, 0, w, 64) wide cyan laser growing left (shot 56 style 1): the head is at x 0
//  12: 287x128 287x32 x1 x4  the stage-2 sea craft: row 0 surfaced .. row 3 nearly under
//  13: 96x8    48x8 x2       ship laser (shot 17); column toggles
//  14: 128x64  32x32 x4 x2   row 0 orange fire (shots 3, 12), row 1 blue flame (enemy shot 40)
//  15: 64x96   32x48 x2 x2   rings edge-on: row 0 cyan, row 1 magenta (ship ring, shot 14)
//  16: 64x96   32x32 x2 x3   rings, three sizes by row (guarder ring, shot 5: row 0); column toggles
//  17: 16x16 x2 x4 (32x64)   guarder laser fragments (shot 8): rows \ / - | by heading
//  18: 128x32  32x32 x4      cyan oval bullet (enemy style 7); frames 0..3
//  19: 192x64  32x32 x6 x2   item capsules V S F W R B (blasts 150..155); the row flashes
//  20: 24x12   12x12 x2      green fragments (shots 30..33); column toggles
//  21: 10x32   5x32 x2       thin vertical cyan bars
//  22: 64x5    32x5 x2       thin beam segments, cyan and magenta
//  23: 192x48  48x48 x4      large cyan bullet (enemy styles 5, 6, shot 17); frames 0..3
//  24: 192x24  24x24 x8      the launched guarder, a spinning red-and-white ball (shot 60)
//  25: 32x16   16x16 x2      magenta orbs (wide shots 20..27); column toggles
//  26: 32x16   16x16 x2      red bullets with white cores (enemy styles 1, 9); column toggles
//  27: 64x16   16x16 x4      the four quarters of an item carrier's shell (blasts 30..33)
//  28: 384x64  128x64 x3     rock strips sliding out (blasts 86..88); enemy style 3 reads 48x48
//                            cells 0, 1 of row 0
//  29: 96x64   96x32 x1 x2   the departing white craft, two engine frames (departure scene)
//  30: 120x120 whole         falling debris streak (blast 29), flying down-left
//  31: 384x64  64x64 x6      water splash (blasts 35, 36); enemy style 2 reads the 24x24 at (0, 0)
//  32: 64x96   32x32 x2 x3   turning shot (enemy shots 42, 43): row 0 flying left, 1 up, 2 down
//  33: 96x32   32x32 x3      clear medals E, H, N (title)
//  34: 150x16  (x, 0, w, 16) cyan laser growing left (56: from x 0) or right (57: up to x 150)
//  35: 24x48   24x24 x1 x2   trail of the launched guarder (blast 25): row 0 then row 1
//  36: 24x48   24x24 x1 x2   row 0 fireball, row 1 brown smoke (missile 15, puff 16, blast 26)
//  37: 192x64  64x64 x3      charge glow of the towers, cyan sparks (blast 13); frames 0..2
//  38: 48x48   24x24 x2 x2   missile smoke (blast 27): row 0 solid, row 1 dithered
//  39: 300x64  (0, 0, w, 64) long cyan laser growing left (shot 58): the head is at x 0
//  40, 41: 128x128 scenery of the vaults and the station (sheets_scenery.cpp)
//  43: 96x48   48x48 x2      energy burst of the spread shot (shots 50, 51); column toggles

#include <algorithm>
#include <cmath>
#include <vector>

#include "families.h"

namespace {

const Rgb WHITE{1, 1, 1};
const Rgb CYAN = RgbHex(0x38e8ff);
const Rgb MAGENTA = RgbHex(0xff48e8);
const Rgb YELLOW = RgbHex(0xffe040);
const Rgb RED = RgbHex(0xff3028);
const Rgb GREEN = RgbHex(0x60ff50);
const Rgb BLUE = RgbHex(0x3c7cff);
const Rgb ORANGE = RgbHex(0xff8a1c);
const Rgb HOT_PINK = RgbHex(0xff3c8c);  // the rim that marks an enemy's cyan shot as hostile

// ---- light on black ----

struct Stop {
  double at;
  Rgb c;
};

void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.c.r, s.c.g, s.c.b);
}

// Fill the current path with a radial gradient around (cx, cy) of radius r; the light's centre is
// pulled towards the upper left by `lift` of the radius.
void FillRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops,
                double lift = 0.0) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * lift, cy - r * lift, 0, cx, cy, r);
  AddStops(p, stops);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A ball of light: white core, the colour, a dark rim of its own hue. Everything stays opaque so
// the glow survives the mask; on black the dark rim reads as the glow's falloff, on a bright sky
// as the outline.
void LightBall(cairo_t* cr, double cx, double cy, double r, Rgb color, double core = 0.28) {
  PathEllipse(cr, cx, cy, r, r);
  FillRadial(cr, cx, cy, r,
             {{0.0, WHITE}, {core, Mix(color, WHITE, 0.55)}, {core + 0.25, color},
              {0.82, Scale(color, 0.55)}, {1.0, Scale(color, 0.22)}},
             0.12);
}

// The same as an ellipse turned by `angle`.
void LightOval(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Rgb color, Rgb rim) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx / ry, 1.0);
  PathEllipse(cr, 0, 0, ry, ry);
  FillRadial(cr, 0, 0, ry,
             {{0.0, WHITE}, {0.3, Mix(color, WHITE, 0.5)}, {0.6, color}, {0.84, Mix(color, rim, 0.6)},
              {1.0, Scale(rim, 0.45)}});
  cairo_restore(cr);
}

// Stroke the current path in nested layers: dark rim, colour, light, white core. Beams, rings and
// streaks all use it, so every light line of the game has the same anatomy.
void LightStroke(cairo_t* cr, double width, Rgb color, Rgb rim) {
  cairo_path_t* path = cairo_copy_path(cr);
  const struct { double w; Rgb c; } layers[] = {
      {1.0, Scale(rim, 0.4)}, {0.78, Mix(color, rim, 0.5)}, {0.56, color},
      {0.32, Mix(color, WHITE, 0.6)}, {0.14, WHITE}};
  for (const auto& l : layers) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    SetColor(cr, l.c);
    cairo_set_line_width(cr, std::max(width * l.w, 0.6));
    cairo_stroke(cr);
  }
  cairo_path_destroy(path);
}

// A ring of light seen at any tilt (ry < rx: turned towards edge-on).
void LightRing(cairo_t* cr, double cx, double cy, double rx, double ry, double width, Rgb color, Rgb rim) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  LightStroke(cr, width, color, rim);
}

// A horizontal beam between x0 and x1 (heads rounded where asked): bright core, coloured body,
// dark edges; a few darker bands along it show the energy flowing.
void Beam(cairo_t* cr, double x0, double x1, double cy, double h, Rgb color, Rgb rim, bool headLeft,
          bool headRight, int bands = 0, double bandPhase = 0) {
  const double r = h / 2;
  cairo_new_path(cr);
  if (headLeft) {
    cairo_arc(cr, x0 + r, cy, r, M_PI / 2, 3 * M_PI / 2);
  } else {
    cairo_move_to(cr, x0, cy + r);
    cairo_line_to(cr, x0, cy - r);
  }
  if (headRight) {
    cairo_arc(cr, x1 - r, cy, r, -M_PI / 2, M_PI / 2);
  } else {
    cairo_line_to(cr, x1, cy - r);
    cairo_line_to(cr, x1, cy + r);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  AddStops(p, {{0.0, Scale(rim, 0.35)}, {0.16, Mix(color, rim, 0.5)}, {0.32, color},
               {0.44, Mix(color, WHITE, 0.7)}, {0.5, WHITE}, {0.56, Mix(color, WHITE, 0.7)},
               {0.68, color}, {0.84, Mix(color, rim, 0.5)}, {1.0, Scale(rim, 0.35)}});
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (bands > 0) {
    cairo_save(cr);
    cairo_clip(cr);
    const double step = (x1 - x0) / bands;
    for (int i = -1; i <= bands; ++i) {
      const double x = x0 + (i + bandPhase) * step;
      PathEllipse(cr, x, cy, step * 0.18, r * 0.9);
      SetColor(cr, Mix(color, WHITE, 0.5), 0.55);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  cairo_new_path(cr);
}

// ---- fire and smoke ----

struct Billow {
  double x, y, s;  // position in units of the blast radius, size
};

std::vector<Billow> Billows(uint32_t seed, int count, double spread) {
  Rng rng(seed);
  std::vector<Billow> b;
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * M_PI / count + rng.Between(-0.35, 0.35);
    const double d = spread * rng.Between(0.55, 1.0);
    b.push_back({std::cos(a) * d, std::sin(a) * d, rng.Between(0.32, 0.5)});
  }
  return b;
}

// One puff of fire: hot centre, the colour of its heat, a darker edge.
void FirePuff(cairo_t* cr, double cx, double cy, double r, double heat) {
  // heat 1: white-yellow; 0.6: orange; 0.3: red; 0: dull brown-red.
  const Rgb hot = Mix(RgbHex(0xffd040), RgbHex(0xfffbe0), std::clamp((heat - 0.7) / 0.3, 0.0, 1.0));
  const Rgb mid = heat > 0.5 ? Mix(ORANGE, YELLOW, (heat - 0.5) * 2) : Mix(RgbHex(0xc01808), ORANGE, heat * 2);
  const Rgb edge = Mix(RgbHex(0x501008), RgbHex(0xd02810), std::min(1.0, heat * 1.4));
  PathEllipse(cr, cx, cy, r, r);
  FillRadial(cr, cx, cy, r, {{0.0, heat > 0.35 ? hot : mid}, {0.45, mid}, {0.8, edge}, {1.0, Scale(edge, 0.6)}},
             0.2);
}

// One billow of smoke, lit from the upper left. `tone` 0 grey, 1 brown.
void SmokePuff(cairo_t* cr, double cx, double cy, double r, double tone, double dark) {
  const Rgb base = Scale(Mix(RgbHex(0x8a8a90), RgbHex(0x8a6e58), tone), 1.0 - 0.45 * dark);
  PathEllipse(cr, cx, cy, r, r);
  FillRadial(cr, cx, cy, r,
             {{0.0, Mix(base, WHITE, 0.45)}, {0.35, Mix(base, WHITE, 0.15)}, {0.7, base},
              {1.0, Scale(base, 0.45)}},
             0.38);
}

// Punch a checkerboard into an area of the drawing: smoke that thins out.
void Perforate(cairo_t* cr, double x, double y, double w, double h, int phase = 0) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (int py = 0; py < h; ++py)
    for (int px = (py + phase) % 2; px < w; px += 2) cairo_rectangle(cr, x + px, y + py, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An explosion of radius r at stage t (0: the flash .. 1: the last smoke). The same seed gives
// the same billows in every frame, so the frames read as one blast that blooms and fades: a
// white-yellow core, orange fire, a red edge, grey-brown smoke gathering at the rim.
void Explosion(cairo_t* cr, double cx, double cy, double r, double t, uint32_t seed, int billows = 8) {
  const std::vector<Billow> b = Billows(seed, billows, 0.55);
  const std::vector<Billow> inner = Billows(seed + 17, billows - 2, 0.3);
  const double R = r * (0.45 + 0.55 * std::sqrt(t));  // fast growth, then it settles
  const double heat = 1.0 - t;
  // Smoke: appears from the second frame, rises a little and darkens.
  if (t > 0.3) {
    const double s = std::min(1.0, (t - 0.3) / 0.5);
    for (const Billow& p : b)
      SmokePuff(cr, cx + p.x * R * 1.05, cy + p.y * R * 1.05 - t * r * 0.12, p.s * R * (0.55 + 0.5 * s), 0.6,
                t * 0.6);
  }
  // Fire: the outer billows cool first.
  if (t < 0.95) {
    for (const Billow& p : b)
      FirePuff(cr, cx + p.x * R * 0.85, cy + p.y * R * 0.85, p.s * R * (0.7 + 0.6 * heat), heat * 0.75);
    for (const Billow& p : inner)
      FirePuff(cr, cx + p.x * R, cy + p.y * R, p.s * R * (0.9 + 0.5 * heat), std::min(1.0, heat * 1.05));
    FirePuff(cr, cx, cy, R * (0.28 + 0.3 * heat), std::min(1.0, heat * 1.25));
  }
  if (t < 0.1) {  // the flash: a white star over the core
    LightBall(cr, cx, cy, R * 0.5, YELLOW, 0.45);
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, i * M_PI / 4);
      PathPolygon(cr, {-R * 0.95, 0, 0, -R * 0.09, R * 0.95, 0, 0, R * 0.09});
      SetColor(cr, Mix(YELLOW, WHITE, 0.7));
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  if (t >= 0.95) {  // the end: thinning smoke with a few embers
    Rng rng(seed + 3);
    for (int i = 0; i < 3; ++i) {
      const double y = cy + rng.Between(-0.5, 0.5) * R;
      const double x = cx + rng.Between(-0.5, 0.5) * R;
      LightBall(cr, x, y, std::max(1.2, r * 0.07), ORANGE, 0.3);
    }
  }
}

// ---- frame runner ----

// Run a drawer once per cell of a row of frames, clipped to the cell, origin at its corner.
template <class F>
void Frames(cairo_t* cr, int count, double w, double h, double y, F draw) {
  for (int f = 0; f < count; ++f) {
    CellScope cell(cr, f * w, y, w, h);
    draw(f);
  }
}

// ---- lettering on capsules and medals ----

void CapitalOn(cairo_t* cr, const char* text, double x, double y, double w, double h, Rgb top, Rgb bottom,
               Rgb edge) {
  LetterStyle style;
  style.gradient = {WHITE, top, bottom};
  style.outline = edge;
  style.glow = edge;
  style.outlinePx = 1.0;
  style.glowPx = 0;
  style.bevel = false;
  style.slant = 0.12;
  Lettering(cr, text, x, y, w, h, style);
}

// =====================================================================================
// The player's shots: cyan, yellow, white (and the colours their sheets name)
// =====================================================================================

// A bolt of light flying right: nested tapered layers, each hotter towards the head.
void Bolt(cairo_t* cr, double x0, double x1, double cy, double h, std::initializer_list<Stop> outer, Rgb core) {
  const struct { double scale; double fade; } layers[] = {{1.0, 0.0}, {0.72, 0.25}, {0.42, 0.5}};
  int k = 0;
  for (const auto& l : layers) {
    const double half = h / 2 * l.scale, tail = x0 + (x1 - x0) * l.fade;
    PathPolygon(cr, {tail, cy, x1 - (x1 - x0) * 0.22, cy - half, x1 - half * 0.6, cy - half, x1, cy,
                     x1 - half * 0.6, cy + half, x1 - (x1 - x0) * 0.22, cy + half});
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    for (const Stop& st : outer) {
      const Rgb c = Mix(st.c, WHITE, k * 0.35);
      cairo_pattern_add_color_stop_rgb(p, st.at, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    ++k;
  }
  cairo_move_to(cr, x0 + (x1 - x0) * 0.55, cy);
  cairo_line_to(cr, x1 - 1, cy);
  SetColor(cr, core);
  cairo_set_line_width(cr, std::max(0.8, h * 0.16));
  cairo_stroke(cr);
}

void Toku1(cairo_t* cr) {  // the vulcan: two yellow bolts, white-hot heads to the right
  for (double y : {4.5, 11.5})
    Bolt(cr, 1, 31, y, 5.2, {{0.0, RgbHex(0x5a1800)}, {0.45, RgbHex(0xe06a10)}, {0.8, YELLOW}, {1.0, RgbHex(0xfff6b0)}},
         WHITE);
}

void Toku2(cairo_t* cr) {  // 10x10 balls: red-white (enemy) above, yellow (guarder) below; two pulse frames
  for (int c = 0; c < 2; ++c) {
    const double r = c == 0 ? 4.4 : 4.9;
    LightBall(cr, 5 + c * 10, 5, r, RED, c == 0 ? 0.3 : 0.42);
    LightBall(cr, 5 + c * 10, 15, r, YELLOW, c == 0 ? 0.3 : 0.42);
  }
}

void Toku5(cairo_t* cr) {  // bound and split shots: green orbs, the second frame brighter with a ring
  LightBall(cr, 8, 8, 6.2, GREEN, 0.3);
  LightBall(cr, 24, 8, 6.8, GREEN, 0.42);
  LightRing(cr, 24, 8, 5.0, 5.0, 1.2, Mix(GREEN, WHITE, 0.4), GREEN);
}

void Toku7(cairo_t* cr) {  // spread shots: silver-grey puffs of light with a cyan heart
  const Rgb silver = RgbHex(0xc8d4e0);
  for (int c = 0; c < 2; ++c) {
    const double cx = 6 + c * 12;
    Rng rng(70 + c);
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2 + M_PI / 4 + c * 0.4;
      LightBall(cr, cx + std::cos(a) * 2.2, 6 + std::sin(a) * 2.2, 2.9 + rng.Unit() * 0.4, silver, 0.2);
    }
    LightBall(cr, cx, 6, 2.6 + c * 0.4, Mix(CYAN, WHITE, 0.3), 0.4);
  }
}

void Toku13(cairo_t* cr) {  // the ship's laser: cyan segments that pulse
  Beam(cr, 0, 48, 4, 6, CYAN, RgbHex(0x0860a0), false, false, 3, 0.0);
  Beam(cr, 48, 96, 4, 8, Mix(CYAN, WHITE, 0.2), RgbHex(0x0860a0), false, false, 3, 0.5);
}

// A ball of flame turning over: billows around a hot core, turned by the frame.
void Flame(cairo_t* cr, double cx, double cy, double r, int frame, bool blue) {
  const std::vector<Billow> b = Billows(1400, 6, 0.5);
  for (size_t i = 0; i < b.size(); ++i) {
    const double a = frame * M_PI / 6;
    const double x = b[i].x * std::cos(a) - b[i].y * std::sin(a), y = b[i].x * std::sin(a) + b[i].y * std::cos(a);
    const double s = b[i].s * r * (1.0 + 0.18 * std::sin(frame * 1.7 + i));
    if (blue) {
      PathEllipse(cr, cx + x * r, cy + y * r, s, s);
      FillRadial(cr, cx + x * r, cy + y * r, s,
                 {{0.0, Mix(CYAN, WHITE, 0.5)}, {0.45, BLUE}, {0.8, RgbHex(0x2020a0)}, {1.0, RgbHex(0x100c40)}}, 0.2);
    } else {
      FirePuff(cr, cx + x * r, cy + y * r, s, 0.55 + 0.1 * ((i + frame) % 3));
    }
  }
  if (blue) {
    LightBall(cr, cx, cy, r * 0.5, Mix(CYAN, BLUE, 0.3), 0.45);
  } else {
    FirePuff(cr, cx, cy, r * 0.5, 1.0);
  }
}

void Toku14(cairo_t* cr) {  // flames: orange (the fire weapon) in row 0, blue (enemy flames) in row 1
  Frames(cr, 4, 32, 32, 0, [&](int f) { Flame(cr, 16, 16, 12.5 - (f % 2), f, false); });
  Frames(cr, 4, 32, 32, 32, [&](int f) { Flame(cr, 16, 16, 12.5 - (f % 2), f, true); });
}

void Toku15(cairo_t* cr) {  // rings edge-on, 32x48: row 0 cyan, row 1 magenta (the ship's ring)
  for (int row = 0; row < 2; ++row) {
    const Rgb c = row == 0 ? CYAN : MAGENTA;
    const Rgb rim = row == 0 ? RgbHex(0x0860a0) : RgbHex(0x800060);
    for (int col = 0; col < 2; ++col) {
      const double cx = 16 + col * 32, cy = 24 + row * 48;
      LightRing(cr, cx, cy, 5.5 + col * 1.5, 20, 4.2, c, rim);
      LightBall(cr, cx + (col ? -1 : 1) * 1.5, cy - 12 + col * 4, 1.8, WHITE, 0.5);  // a glint runs round
    }
  }
}

void Toku16(cairo_t* cr) {  // rings in three sizes (rows); the columns swap cyan and magenta
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      const double r = 6.5 + row * 3.5 + col * 0.8, cx = 16 + col * 32, cy = 16 + row * 32;
      const Rgb outer = col == 0 ? CYAN : MAGENTA, inner = col == 0 ? MAGENTA : CYAN;
      LightRing(cr, cx, cy, r, r, 4.0, outer, Scale(outer, 0.4));
      LightRing(cr, cx, cy, r - 3.2, r - 3.2, 1.4, Mix(inner, WHITE, 0.3), inner);
    }
}

void Toku17(cairo_t* cr) {  // guarder laser fragments: rows \ / - | (the guarder's heading)
  const double angles[4] = {M_PI / 4, -M_PI / 4, 0, M_PI / 2};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col) {
      cairo_save(cr);
      cairo_translate(cr, 8 + col * 16, 8 + row * 16);
      cairo_rotate(cr, angles[row]);
      cairo_move_to(cr, -6.5 + col, 0);
      cairo_line_to(cr, 6.5 - col, 0);
      cairo_restore(cr);
      LightStroke(cr, 3.6 + col * 0.8, CYAN, RgbHex(0x0860a0));
    }
}

void Toku20(cairo_t* cr) {  // fragments: small green orbs
  LightBall(cr, 6, 6, 4.6, GREEN, 0.3);
  LightBall(cr, 18, 6, 5.2, Mix(GREEN, YELLOW, 0.3), 0.42);
}

void Toku21(cairo_t* cr) {  // two thin vertical cyan bars
  for (int c = 0; c < 2; ++c) {
    cairo_move_to(cr, 2.5 + c * 5, 1.5);
    cairo_line_to(cr, 2.5 + c * 5, 30.5);
    LightStroke(cr, 4.6, c ? Mix(CYAN, WHITE, 0.3) : CYAN, RgbHex(0x0860a0));
  }
}

void Toku22(cairo_t* cr) {  // two thin beam segments: cyan, magenta
  Beam(cr, 0, 32, 2.5, 5, CYAN, RgbHex(0x0860a0), false, false);
  Beam(cr, 32, 64, 2.5, 5, MAGENTA, RgbHex(0x800060), false, false);
}

// The launched guarder: a ball of red and white segments turning about a tilted axis, eight
// frames to a quarter turn (four red segments, so the loop is seamless).
void SegmentedBall(cairo_t* cr, double cx, double cy, double r, double turn, int segments, double tilt) {
  PathEllipse(cr, cx, cy, r, r);
  ShadeVolume(cr, RampOf(MAT_HULL), 0);
  cairo_save(cr);
  PathEllipse(cr, cx, cy, r - 0.5, r - 0.5);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  const double width = M_PI / segments;  // red and white alternate
  for (int k = 0; k < segments; ++k) {
    double a0 = turn + k * 2 * width, a1 = a0 + width;
    // Bring the segment's longitudes into view (-90..90 degrees faces us).
    a0 = std::remainder(a0, 2 * M_PI);
    a1 = a0 + width;
    const double lo = std::max(a0, -M_PI / 2), hi = std::min(a1, M_PI / 2);
    if (hi <= lo) continue;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {  // meridian at lo, from the top to the bottom
      const double phi = -M_PI / 2 + M_PI * i / steps;
      const double x = r * std::sin(lo) * std::cos(phi), y = r * std::sin(phi);
      if (i == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    for (int i = steps; i >= 0; --i) {  // back up along the meridian at hi
      const double phi = -M_PI / 2 + M_PI * i / steps;
      cairo_line_to(cr, r * std::sin(hi) * std::cos(phi), r * std::sin(phi));
    }
    cairo_close_path(cr);
    ShadeVolume(cr, RampOf(MAT_RED), 0);
  }
  cairo_restore(cr);
  PathEllipse(cr, cx, cy, r, r);
  OutlinePath(cr, RgbHex(0x3a0810), 1.0);
  cairo_new_path(cr);
  Specular(cr, cx - r * 0.38, cy - r * 0.42, r * 0.22);
}

void Toku24(cairo_t* cr) {
  for (int f = 0; f < 8; ++f) {
    const double cx = 12 + f * 24, cy = 12;
    LightRing(cr, cx, cy, 10.8, 10.8, 2.2, Mix(RED, ORANGE, 0.4), RgbHex(0x600000));  // heat halo
    SegmentedBall(cr, cx, cy, 10, f * M_PI / 16, 4, -0.35);
  }
}

void Toku25(cairo_t* cr) {  // the wide shot: magenta orbs with white hearts
  LightBall(cr, 8, 8, 6.2, MAGENTA, 0.3);
  LightBall(cr, 24, 8, 6.8, MAGENTA, 0.42);
  LightRing(cr, 24, 8, 4.6, 4.6, 1.2, Mix(MAGENTA, WHITE, 0.5), MAGENTA);
}

void Toku35(cairo_t* cr) {  // trail of the launched guarder: a blue after-image, then a fainter one
  LightBall(cr, 12, 12, 9.5, BLUE, 0.25);
  LightRing(cr, 12, 12, 9.5, 9.5, 2.0, Mix(BLUE, CYAN, 0.5), RgbHex(0x102060));
  PathEllipse(cr, 12, 36, 7.5, 7.5);
  FillRadial(cr, 12, 36, 7.5, {{0.0, Mix(BLUE, CYAN, 0.5)}, {0.6, Scale(BLUE, 0.7)}, {1.0, Scale(BLUE, 0.3)}});
  Perforate(cr, 0, 24, 24, 24);
}

// The spread shot's burst: a crackling energy ball; the second frame turns its arcs.
void Toku43(cairo_t* cr) {
  for (int c = 0; c < 2; ++c) {
    const double cx = 24 + c * 48, cy = 24;
    LightBall(cr, cx, cy, 20 - c, Mix(CYAN, BLUE, 0.35), 0.22);
    Rng rng(4300 + c);
    for (int i = 0; i < 5; ++i) {  // arcs of lightning round the core
      const double a0 = i * 2 * M_PI / 5 + c * 0.6 + rng.Between(-0.2, 0.2);
      cairo_new_path(cr);
      const double sweep = rng.Between(0.7, 1.2);
      const double radius = rng.Between(9, 15);
      cairo_arc(cr, cx, cy, radius, a0, a0 + sweep);
      LightStroke(cr, 2.2, Mix(CYAN, WHITE, 0.4), BLUE);
    }
    LightBall(cr, cx, cy, 7 + c, WHITE, 0.6);
  }
}

// =====================================================================================
// Enemy shots: red, pink, magenta with white cores (cyan where the sheet says so, rimmed in pink)
// =====================================================================================

void Toku26(cairo_t* cr) {  // red bullets with white cores, two pulse frames
  LightBall(cr, 8, 8, 6.0, RED, 0.3);
  LightRing(cr, 8, 8, 6.4, 6.4, 1.4, Mix(RED, MAGENTA, 0.4), RgbHex(0x500010));
  LightBall(cr, 24, 8, 6.6, Mix(RED, HOT_PINK, 0.4), 0.42);
  LightRing(cr, 24, 8, 6.9, 6.9, 1.4, HOT_PINK, RgbHex(0x500010));
}

void Toku18(cairo_t* cr) {  // the ring bullet: a cyan oval turning, rimmed in pink
  for (int f = 0; f < 4; ++f)
    LightOval(cr, 16 + f * 32, 16, 12.5, 7, f * M_PI / 4, CYAN, HOT_PINK);
}

// The large cyan bullet: a plasma ball whose ring rolls over, four frames.
void Toku23(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) {
    const double cx = 24 + f * 48, cy = 24;
    PathEllipse(cr, cx, cy, 21.5, 21.5);
    FillRadial(cr, cx, cy, 21.5, {{0.0, HOT_PINK}, {0.7, RgbHex(0x801040)}, {1.0, RgbHex(0x300010)}});
    LightBall(cr, cx, cy, 18.5 + (f % 2), CYAN, 0.3);
    const double tilt = f * M_PI / 4;
    LightRing(cr, cx, cy, 15, 15 * std::fabs(std::cos(tilt)) + 2, 2.4, Mix(CYAN, WHITE, 0.5), RgbHex(0x0860a0));
    LightBall(cr, cx, cy, 6.5 - (f % 2), WHITE, 0.7);
  }
}

void Toku36(cairo_t* cr) {  // a missile's fireball (row 0) and its brown smoke (row 1)
  FirePuff(cr, 14, 12, 7, 0.6);
  FirePuff(cr, 9, 13, 6, 0.8);
  FirePuff(cr, 12, 11, 5, 1.0);
  LightBall(cr, 11, 11, 3.2, Mix(YELLOW, WHITE, 0.5), 0.5);
  const std::vector<Billow> b = Billows(361, 5, 0.4);
  for (const Billow& p : b) SmokePuff(cr, 12 + p.x * 10, 36 + p.y * 10, p.s * 12, 1.0, 0.2);
  SmokePuff(cr, 11, 35, 5.5, 1.0, 0.0);
}

// Beams of the enemy guns: cyan as their sheets say, with a hostile pink fringe.
void Toku34(cairo_t* cr) {  // 150x16: heads at both ends (56 shows the left part, 57 the right)
  Beam(cr, 0, 150, 8, 15, CYAN, HOT_PINK, true, true, 8, 0.25);
}

// The head of a beam that grows to the left: a flared wedge of light pointing left, brightest at
// its tip.
void BeamHead(cairo_t* cr, double tipX, double cy, double length, double half, Rgb color, Rgb rim) {
  const struct { double s; Rgb c; } layers[] = {
      {1.0, Scale(rim, 0.35)}, {0.8, Mix(color, rim, 0.45)}, {0.6, color}, {0.36, Mix(color, WHITE, 0.6)}, {0.16, WHITE}};
  for (const auto& l : layers) {
    const double h = half * l.s, tip = tipX + (1 - l.s) * 5;
    cairo_move_to(cr, tip, cy);
    cairo_curve_to(cr, tip + length * 0.15, cy - h * 1.25, tip + length * 0.45, cy - h * 1.2, tipX + length, cy - h);
    cairo_line_to(cr, tipX + length, cy + h);
    cairo_curve_to(cr, tip + length * 0.45, cy + h * 1.2, tip + length * 0.15, cy + h * 1.25, tip, cy);
    cairo_close_path(cr);
    SetColor(cr, l.c);
    cairo_fill(cr);
  }
}

void Toku11(cairo_t* cr) {  // the wide beam: a flared head at x 0, the body trailing to the right
  BeamHead(cr, 1, 32, 40, 17, CYAN, HOT_PINK);
  Beam(cr, 32, 150, 32, 34, CYAN, HOT_PINK, false, false, 5, 0.3);
  for (int i = 0; i < 3; ++i) LightRing(cr, 48 + i * 34, 32, 4, 20 - i * 2, 2.2, Mix(CYAN, WHITE, 0.4), HOT_PINK);
}

void Toku39(cairo_t* cr) {  // the long beam 300x64: head at x 0, rings of energy along it
  BeamHead(cr, 1, 32, 46, 20, CYAN, HOT_PINK);
  Beam(cr, 38, 300, 32, 40, CYAN, HOT_PINK, false, false, 10, 0.0);
  for (int i = 0; i < 6; ++i)
    LightRing(cr, 64 + i * 44, 32, 4, 24 - i, 2.2, Mix(CYAN, WHITE, 0.4), HOT_PINK);
}

// The turning shot: a red-and-white ball with pink after-images trailing behind it. Row = flight
// direction (left, up, down); the column turns the ball.
void Toku32(cairo_t* cr) {
  const double headings[3] = {M_PI, -M_PI / 2, M_PI / 2};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      const double cx = 16 + col * 32, cy = 16 + row * 32, h = headings[row];
      const double bx = cx + std::cos(h) * 5, by = cy + std::sin(h) * 5;  // the ball leads
      const struct { double back, r; uint32_t color; } ghosts[] = {
          {15, 2.6, 0x801030}, {11, 3.8, 0xc02050}, {6.5, 5.2, 0xff4080}};
      for (const auto& g : ghosts)
        LightBall(cr, bx - std::cos(h) * g.back, by - std::sin(h) * g.back, g.r, RgbHex(g.color), 0.2);
      SegmentedBall(cr, bx, by, 7.5, col * M_PI / 4, 3, 0.4);
    }
}

// =====================================================================================
// Blasts
// =====================================================================================

void Toku3(cairo_t* cr) {  // a fireball burning out
  Frames(cr, 4, 16, 16, 0, [&](int f) {
    if (f < 3) {
      Explosion(cr, 8, 8, 7.6, f / 3.0, 301, 6);
    } else {  // a last wisp of smoke
      SmokePuff(cr, 7, 8, 4.5, 0.6, 0.4);
      SmokePuff(cr, 10, 7, 3.5, 0.6, 0.4);
      Perforate(cr, 0, 0, 16, 16);
    }
  });
}

void Toku4(cairo_t* cr) {  // the explosion, four 48x48 frames
  Frames(cr, 4, 48, 48, 0, [&](int f) {
    Explosion(cr, 24, 24, 22, f / 3.0, 401);
    if (f == 3) Perforate(cr, 0, 0, 48, 48);
  });
}

void Toku9(cairo_t* cr) {  // the large explosion: a main blast and two smaller ones, 64x64 frames
  Frames(cr, 4, 64, 64, 0, [&](int f) {
    const double t = f / 3.0;
    Explosion(cr, 24, 38, 17, std::min(1.0, t + 0.2), 911, 7);
    Explosion(cr, 42, 22, 17, std::min(1.0, t + 0.1), 912, 7);
    Explosion(cr, 32, 32, 27, t, 901, 10);
    if (f == 3) Perforate(cr, 0, 0, 64, 64);
  });
}

// The ship's loss: a flash, then a white ring that races outwards and thins, with sparks.
void Toku8(cairo_t* cr) {
  Frames(cr, 4, 64, 64, 0, [&](int f) {
    const double r = 9 + f * 7.2;
    if (f == 0) LightBall(cr, 32, 32, 9, Mix(CYAN, WHITE, 0.5), 0.5);
    LightRing(cr, 32, 32, r, r, 7.5 - f * 1.4, Mix(WHITE, CYAN, 0.15 + 0.2 * f), RgbHex(0x2060a0));
    Rng rng(800);
    for (int i = 0; i < 10; ++i) {
      const double a = i * 2 * M_PI / 10 + rng.Between(-0.2, 0.2), d = r * (0.55 + 0.3 * rng.Unit());
      LightBall(cr, 32 + std::cos(a) * d, 32 + std::sin(a) * d, 1.8 - f * 0.25, WHITE, 0.5);
    }
  });
}

// The pieces of an item carrier's broken shell: its four quarters, in column order top left, top
// right, bottom left, bottom right.
void Toku27(cairo_t* cr) {
  const Ramp shell = RampAround(RgbHex(0xd04060));
  const Ramp& hull = RampOf(MAT_HULL);
  for (int q = 0; q < 4; ++q) {
    CellScope cell(cr, q * 16, 0, 16, 16);
    const bool right = q % 2, bottom = q / 2;
    // The capsule was 32x32 with its centre at this piece's inner corner.
    const double cx = right ? 1 : 15, cy = bottom ? 1 : 15;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, (right ? 1 : -1) * (bottom ? -0.25 : 0.25));
    PathRoundRect(cr, -13, -11, 26, 22, 10);
    cairo_restore(cr);
    // A jagged break along the two inner edges.
    cairo_save(cr);
    cairo_clip(cr);
    PathPolygon(cr, {right ? 2.0 : 0.0, bottom ? 3.0 : 0.0, right ? 16.0 : 13.0, bottom ? 3.0 : 0.0,
                     right ? 16.0 : 14.0, bottom ? 16.0 : 12.0, right ? 3.0 : 0.0, bottom ? 16.0 : 13.0});
    ShadeVolume(cr, shell, 1.0);
    cairo_restore(cr);
    Plate(cr, right ? 1 : 11, bottom ? 1 : 4, 4, 11, hull);
  }
}

// Rock strips: three 128x64 masses of brown rock with ledges and cracks.
void RockMass(cairo_t* cr, double x0, uint32_t seed) {
  Rng rng(seed);
  const Ramp rock = RampAround(RgbHex(0x8a6040));
  std::vector<double> pts;
  // The outline: a jagged top, flat-ish bottom.
  pts.push_back(x0 + 2);
  pts.push_back(62.0);
  for (int i = 0; i <= 10; ++i) {
    const double x = x0 + 4 + i * 12, y = 8 + rng.Between(0, 16) + (i == 0 || i == 10 ? 14 : 0);
    pts.push_back(x);
    pts.push_back(y);
  }
  pts.push_back(x0 + 126);
  pts.push_back(62.0);
  PathPolygon(cr, pts);
  ShadeVolume(cr, rock, 1.0);
  // Boulders and strata inside.
  cairo_save(cr);
  PathPolygon(cr, pts);
  cairo_clip(cr);
  for (int i = 0; i < 9; ++i) {
    const double cx = x0 + rng.Between(10, 118), cy = rng.Between(22, 58), r = rng.Between(6, 13);
    std::vector<double> b;
    for (int k = 0; k < 7; ++k) {
      const double a = k * 2 * M_PI / 7 + rng.Between(-0.2, 0.2), rr = r * rng.Between(0.7, 1.0);
      b.push_back(cx + rr * std::cos(a));
      b.push_back(cy + rr * 0.75 * std::sin(a));
    }
    PathPolygon(cr, b);
    ShadeVolume(cr, RampAround(Mix(RgbHex(0x8a6040), RgbHex(0x6a5040), rng.Unit())), 1.0);
  }
  SetColor(cr, rock.outline, 0.8);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 3; ++i) {  // cracks
    double x = x0 + rng.Between(15, 110), y = rng.Between(25, 40);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      x += rng.Between(-5, 5);
      y += rng.Between(3, 7);
      cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Toku28(cairo_t* cr) {
  for (int c = 0; c < 3; ++c) {
    CellScope cell(cr, c * 128, 0, 128, 64);
    RockMass(cr, 0, 2800 + c * 7);
  }
}

// Falling debris: a burning shard streaking down to the left, its tail in cyan light.
void Toku30(cairo_t* cr) {
  cairo_move_to(cr, 112, 8);
  cairo_line_to(cr, 22, 98);
  cairo_pattern_t* p = cairo_pattern_create_linear(112, 8, 22, 98);
  cairo_path_t* path = cairo_copy_path(cr);
  const struct { double w; Rgb a, b; } layers[] = {
      {16, RgbHex(0x041828), RgbHex(0x0a3050)}, {11, RgbHex(0x0a3050), Mix(CYAN, BLUE, 0.4)},
      {7, RgbHex(0x105070), CYAN}, {3, RgbHex(0x306080), WHITE}};
  for (const auto& l : layers) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_pattern_t* g = cairo_pattern_create_linear(112, 8, 22, 98);
    AddStops(g, {{0.0, l.a}, {1.0, l.b}});
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, l.w);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
  }
  cairo_path_destroy(path);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  // The shard at the head.
  PathPolygon(cr, {14, 96, 22, 86, 32, 92, 28, 104, 18, 106});
  ShadeVolume(cr, RampOf(MAT_ROCK), 1.0);
  LightBall(cr, 27, 93, 4, Mix(CYAN, WHITE, 0.4), 0.5);
}

// A water splash rising from the bottom of its cell and falling back, six frames. The first
// frame also holds the spiky spray fleck at its top left that the burst shot uses.
void Toku31(cairo_t* cr) {
  const Rgb water = RgbHex(0x9ae6ff), deep = RgbHex(0x2a78b8);
  auto fleck = [&](double cx, double cy, double r, double turn) {
    std::vector<double> pts;
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8 + turn, rr = (i % 2) ? r * 0.45 : r;
      pts.push_back(cx + rr * std::cos(a));
      pts.push_back(cy + rr * std::sin(a));
    }
    PathPolygon(cr, pts);
    FillRadial(cr, cx, cy, r, {{0.0, WHITE}, {0.45, Mix(water, WHITE, 0.5)}, {0.8, water}, {1.0, deep}});
  };
  const double heights[6] = {10, 30, 46, 52, 40, 18};
  const double widths[6] = {16, 14, 13, 16, 20, 26};
  Frames(cr, 6, 64, 64, 0, [&](int f) {
    if (f == 0) fleck(12, 12, 10.5, 0.2);
    const double h = heights[f], w = widths[f];
    // The column of water.
    if (f < 5) {
      cairo_move_to(cr, 32 - w, 64);
      cairo_curve_to(cr, 32 - w * 0.5, 64 - h * 0.4, 32 - w * 0.35, 64 - h * 0.9, 32, 64 - h);
      cairo_curve_to(cr, 32 + w * 0.35, 64 - h * 0.9, 32 + w * 0.5, 64 - h * 0.4, 32 + w, 64);
      cairo_close_path(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(32 - w, 0, 32 + w, 0);
      AddStops(p, {{0.0, deep}, {0.3, water}, {0.45, WHITE}, {0.7, water}, {1.0, deep}});
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
    // Spray: droplets thrown up and out, falling back in the later frames.
    Rng rng(3100);
    for (int i = 0; i < 12; ++i) {
      const double a = -M_PI / 2 + rng.Between(-1.1, 1.1), v = rng.Between(0.5, 1.0);
      const double t = (f + 1) / 6.0;
      const double x = 32 + std::cos(a) * v * 40 * t, y = 64 - (std::sin(-a) * v * 70 * t - 45 * t * t);
      if (y > 62 || f == 0) continue;
      fleck(x, y, 2.2 + v * 1.8 - f * 0.15, i * 0.3);
    }
    // Foam at the waterline.
    for (int i = 0; i < 5; ++i) {
      const double x = 32 + (i - 2) * (w * 0.45 + f * 1.5);
      PathEllipse(cr, x, 62, 4 + f * 0.6, 3);
      FillRadial(cr, x, 62, 5 + f * 0.6, {{0.0, WHITE}, {0.6, water}, {1.0, deep}});
    }
    if (f == 5) Perforate(cr, 0, 0, 64, 64);
  });
}

// The charge glow below a tower: sparks gathering into a light, three frames.
void Toku37(cairo_t* cr) {
  Frames(cr, 3, 64, 64, 0, [&](int f) {
    LightBall(cr, 32, 32, 8 + f * 3, Mix(CYAN, BLUE, 0.3), 0.35);
    Rng rng(3700);
    for (int i = 0; i < 14; ++i) {
      const double a = rng.Between(0, 2 * M_PI) + f * 0.5, d = rng.Between(0.45, 1.0) * (28 - f * 6);
      const double x = 32 + std::cos(a) * d, y = 32 + std::sin(a) * d;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - std::cos(a) * 5, y - std::sin(a) * 5);  // streaking inwards
      LightStroke(cr, 2.4, CYAN, RgbHex(0x0860a0));
    }
  });
}

// Missile smoke: grey puffs, solid (row 0) and thinning (row 1).
void Toku38(cairo_t* cr) {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      const double cx = 12 + col * 24, cy = 12 + row * 24, r = col == 0 ? 9.5 : 8;
      const std::vector<Billow> b = Billows(381 + col, 5, 0.35);
      for (const Billow& p : b) SmokePuff(cr, cx + p.x * r, cy + p.y * r, p.s * r * 1.3, 0.15, 0.1 + 0.2 * row);
      SmokePuff(cr, cx - 1, cy - 1, r * 0.5, 0.15, 0.05);
    }
  Perforate(cr, 0, 24, 48, 24);
}

// =====================================================================================
// Items, medals, panels and craft
// =====================================================================================

// A weapon capsule: a glass pod with metal caps and the weapon's letter; row 1 is its flash.
void ItemCapsule(cairo_t* cr, double x, double y, const char* letter, Rgb color, bool flash) {
  const Ramp body = RampAround(flash ? Mix(color, WHITE, 0.3) : color);
  const Ramp& cap = RampOf(flash ? MAT_HULL : MAT_STEEL);
  // A halo that swells with the flash.
  PathRoundRect(cr, x + 0.5, y + (flash ? 1.5 : 3.5), 31, flash ? 29 : 25, 12);
  FillRadial(cr, x + 16, y + 16, 17,
             {{0.0, flash ? WHITE : Mix(color, WHITE, 0.4)}, {0.55, flash ? Mix(color, WHITE, 0.5) : color},
              {1.0, Scale(color, flash ? 0.5 : 0.25)}});
  Block(cr, x + 1.5, y + 8, 7, 16, 3, cap);
  Block(cr, x + 23.5, y + 8, 7, 16, 3, cap);
  Block(cr, x + 5.5, y + 4.5, 21, 23, 7, body);
  Specular(cr, x + 10, y + 8.5, 1.8);
  CapitalOn(cr, letter, x + 8, y + 6.5, 16, 19, flash ? WHITE : Mix(color, WHITE, 0.8), flash ? Mix(color, WHITE, 0.7) : WHITE,
            Scale(color, 0.2));
}

void Toku19(cairo_t* cr) {
  const char* letters[6] = {"V", "S", "F", "W", "R", "B"};
  const Rgb colors[6] = {RgbHex(0xf0c020), RgbHex(0x9aa8c0), RgbHex(0xff6a18),
                         RgbHex(0xd030d0), RgbHex(0x2ad0e0), RgbHex(0x40c040)};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 6; ++i) {
      CellScope cell(cr, i * 32, row * 32, 32, 32);
      ItemCapsule(cr, 0, 0, letters[i], colors[i], row == 1);
    }
}

// A clear medal: a ribbon and a struck disc with the difficulty's letter.
void Medal(cairo_t* cr, double x, const char* letter, Rgb metal, Rgb ribbon) {
  const Ramp m = RampAround(metal);
  Volume(cr, {x + 8, 0, x + 14, 0, x + 17, 11, x + 12, 13}, RampAround(ribbon));
  Volume(cr, {x + 18, 0, x + 24, 0, x + 20, 13, x + 15, 11}, RampAround(Scale(ribbon, 0.8)));
  Ball(cr, x + 16, 19.5, 11.8, m);
  PathEllipse(cr, x + 16, 19.5, 8.6, 8.6);
  OutlinePath(cr, m.shadow, 1.2);
  cairo_new_path(cr);
  PathEllipse(cr, x + 16, 19.5, 7.6, 7.6);
  FillRadial(cr, x + 16, 19.5, 8, {{0.0, m.light}, {0.7, m.base}, {1.0, m.shadow}}, 0.3);
  CapitalOn(cr, letter, x + 10, 13, 12, 13, m.highlight, m.light, m.outline);
  Specular(cr, x + 11, 13, 1.6);
}

void Toku33(cairo_t* cr) {
  Medal(cr, 0, "E", RgbHex(0xf0c028), RgbHex(0xd02020));   // gold for EXPERT
  Medal(cr, 32, "H", RgbHex(0xc0ccd8), RgbHex(0x2050d0));  // silver for HARD
  Medal(cr, 64, "N", RgbHex(0xc8783c), RgbHex(0x20a040));  // bronze for NORMAL
}

// A wall panel's housing: a riveted plate with a recessed window.
void PanelHousing(cairo_t* cr, const Ramp& ramp) {
  Plate(cr, 0, 0, 32, 32, ramp);
  for (int i = 0; i < 4; ++i) Rivet(cr, 3.5 + (i % 2) * 25, 3.5 + (i / 2) * 25, ramp);
  PathRoundRect(cr, 6, 6, 20, 20, 3);
  SetColor(cr, ramp.outline);
  cairo_fill(cr);
}

// TOKU 6: row 0 a fan turning (frames 0..3 of a quarter turn of its four blades), rows 1..6 lamps
// whose light swells over the frames 0..3.
void Toku6(cairo_t* cr) {
  const Ramp& steel = RampOf(MAT_STEEL);
  const Rgb lamps[7] = {{}, RgbHex(0xffc040), RgbHex(0x60ff70), RgbHex(0xff4030),
                        RgbHex(0x40e0ff), RgbHex(0xff60e0), RgbHex(0xffa020)};
  for (int row = 0; row < 7; ++row)
    for (int f = 0; f < 4; ++f) {
      CellScope cell(cr, f * 32, row * 32, 32, 32);
      PanelHousing(cr, steel);
      if (row == 0) {
        cairo_save(cr);
        PathRoundRect(cr, 6, 6, 20, 20, 3);
        cairo_clip(cr);
        for (int blade = 0; blade < 4; ++blade) {
          cairo_save(cr);
          cairo_translate(cr, 16, 16);
          cairo_rotate(cr, blade * M_PI / 2 + f * M_PI / 8);
          PathPolygon(cr, {0, -2, 11, -4.5, 11, 3, 0, 2});
          cairo_restore(cr);
          ShadeVolume(cr, RampOf(MAT_HULL), 0.8);
        }
        cairo_restore(cr);
        Ball(cr, 16, 16, 3, RampOf(MAT_RUST));
      } else {
        const double level = f / 3.0;
        PathEllipse(cr, 16, 16, 9, 9);
        FillRadial(cr, 16, 16, 9, {{0.0, Mix(Scale(lamps[row], 0.3), WHITE, level * 0.9)},
                                   {0.5, Scale(lamps[row], 0.3 + 0.7 * level)},
                                   {1.0, Scale(lamps[row], 0.12 + 0.25 * level)}});
        PathEllipse(cr, 16, 16, 9, 9);
        OutlinePath(cr, steel.outline, 1.0);
        cairo_new_path(cr);
        Specular(cr, 12.5, 12.5, 1.6);
      }
    }
}

// TOKU 10: grey-blue panels whose lamp blinks (column 0 off, 1 on); three designs by row.
void Toku10(cairo_t* cr) {
  const Ramp ramp = RampAround(RgbHex(0x6880a0));
  const Rgb lamps[3] = {RgbHex(0xff4028), RgbHex(0x50ff60), RgbHex(0xffd040)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      CellScope cell(cr, col * 32, row * 32, 32, 32);
      Plate(cr, 0, 0, 32, 32, ramp);
      for (int i = 0; i < 4; ++i) Rivet(cr, 3.5 + (i % 2) * 25, 3.5 + (i / 2) * 25, ramp);
      const Rgb lamp = col ? lamps[row] : Scale(lamps[row], 0.3);
      switch (row) {
        case 0:  // a vent with a warning light
          for (int i = 0; i < 3; ++i) Block(cr, 7, 15 + i * 4.5, 18, 3, 1.5, RampOf(MAT_STEEL));
          LightBall(cr, 16, 9, 3.6, lamp, col ? 0.35 : 0.0);
          break;
        case 1:  // a row of indicator lights
          for (int i = 0; i < 3; ++i) LightBall(cr, 9 + i * 7, 16, 2.6, (i + col) % 2 ? lamp : Scale(lamps[row], 0.3), 0.3);
          Plate(cr, 7, 22, 18, 4, RampOf(MAT_STEEL));
          break;
        default:  // a hatch with a ring light
          Plate(cr, 7, 7, 18, 18, RampOf(MAT_STEEL));
          LightRing(cr, 16, 16, 5.5, 5.5, 2.6, lamp, Scale(lamps[row], 0.25));
          break;
      }
    }
}

// The stage-2 sea craft, 287x32: a long low battleship in teal and white. Row 0 sails surfaced;
// rows 1..3 sink lower, cut at the waterline by a line of foam.
void SeaCraft(cairo_t* cr, double sink) {
  const Ramp hull = RampAround(RgbHex(0x2a8a88));
  const Ramp& deck = RampOf(MAT_HULL);
  const Ramp& steel = RampOf(MAT_STEEL);
  cairo_save(cr);
  cairo_translate(cr, 0, sink);
  Volume(cr, {2, 19, 20, 15, 270, 15, 286, 19, 272, 30, 14, 30}, hull);        // the hull
  Plate(cr, 24, 12, 240, 4, deck);                                             // the deck
  Volume(cr, {110, 12, 116, 2, 158, 2, 166, 12}, deck);                         // the bridge
  Plate(cr, 122, 4, 30, 4, RampOf(MAT_CANOPY));
  for (int t = 0; t < 4; ++t) {                                                // gun turrets
    const double x = (t < 2 ? 38 : 190) + (t % 2) * 34;
    Block(cr, x, 7, 18, 6, 3, steel);
    Block(cr, x + (t < 2 ? -9 : 15), 8.5, 12, 2.2, 1, steel);
  }
  Block(cr, 176, 0, 4, 13, 1, steel);                                          // the mast
  for (int l = 0; l < 10; ++l) LightBall(cr, 30 + l * 24, 22, 1.4, l % 3 ? YELLOW : RED, 0.3);  // portholes
  cairo_restore(cr);
}

void Toku12(cairo_t* cr) {
  const double sinks[4] = {0, 6, 12, 17};  // row 3 leaves the bridge and the mast above the water
  const double waterline = 27;
  for (int f = 0; f < 4; ++f) {
    CellScope cell(cr, 0, f * 32, 287, 32);
    if (f > 0) {
      cairo_save(cr);
      cairo_rectangle(cr, 0, 0, 287, waterline);
      cairo_clip(cr);
      SeaCraft(cr, sinks[f]);
      cairo_restore(cr);
      // Foam where it cuts the water, thicker the deeper it sits.
      Rng rng(1200 + f);
      for (double x = 4; x < 284; x += 6) {
        const double r = 1.6 + rng.Unit() * (0.8 + f * 0.4);
        PathEllipse(cr, x, waterline + 1, r * 1.5, r);
        FillRadial(cr, x, waterline + 1, r * 1.5, {{0.0, WHITE}, {0.6, RgbHex(0xb0e8ff)}, {1.0, RgbHex(0x2a6a98)}});
      }
    } else {
      SeaCraft(cr, 0);
    }
  }
}

// A small white craft facing right, seen as it departs: two frames of its engine flame.
void SmallCraft(cairo_t* cr, double y, int frame) {
  const Ramp& hull = RampOf(MAT_HULL);
  cairo_save(cr);
  cairo_translate(cr, 0, y);
  FirePuff(cr, 10, 16, 6 + frame * 1.5, 0.8);
  LightBall(cr, 8, 16, 3.5 + frame, Mix(YELLOW, WHITE, 0.5), 0.5);
  Volume(cr, {26, 13, 42, 12, 34, 2, 25, 2}, hull);                                   // fin
  Volume(cr, {13, 10, 58, 10, 84, 14, 93, 16.5, 84, 19, 58, 22, 13, 22}, hull);       // fuselage
  Volume(cr, {18, 15.5, 70, 15.5, 78, 17, 70, 18.5, 18, 18.5}, RampOf(MAT_GLASS));     // stripe
  Ellipsoid(cr, 64, 12.5, 10, 3.4, RampOf(MAT_CANOPY));
  Specular(cr, 61, 11.5, 1.4);
  Volume(cr, {28, 20, 56, 20, 40, 31, 22, 31}, hull);                                  // wing
  Block(cr, 11, 11, 9, 10, 2, RampOf(MAT_STEEL));                                      // nozzle
  cairo_restore(cr);
}

void Toku29(cairo_t* cr) {
  SmallCraft(cr, 0, 0);
  SmallCraft(cr, 32, 1);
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
    {37, Toku37}, {38, Toku38}, {39, Toku39}, {40, Toku40}, {41, Toku41}, {43, Toku43},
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

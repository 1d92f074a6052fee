// Tile sheets: the front-layer stage tiles HAIP 1..5 (white-key: saturated, outlined, with full
// sets of edges and corners, and numbered plates for the route markers) and the back-layer tiles
// HAI 0 (opaque: darker, bluer and softer). Tile t of a sheet sits at column t div 10, row t mod 10.
//
// Front sheets (the numbering is the map compiler's: redraw tiles, never renumber them). A sheet
// shorter than ten rows has no tiles whose row falls outside it. Tile 0 is empty; the rest of the
// first column is decor; then each material set takes twenty tiles in number order, in the order
// of MaterialMember (+0..2 fills, +3..6 top, bottom, left, right edges, +7..10 outer corners,
// +11..14 inner corners, +15 ledge, +16 pillar, +17..18 ledge ends, +19 lone block); the last ten
// tiles are the plates 0..9.
//
//   sheet  size     tiles  sets (material, pattern: tiles)                      plates
//   1      320x320  10x10  steel plates 10..29, olive machinery 30..49,          90..99
//                          blue hull plates 50..69, rust plates 70..89
//   2      320x224  10x7   blue hull plates 10..35, rust machinery 36..64,       84..86, 90..96
//                          steel armour 65..83 (members +0..12 only)
//   3      320x160  10x5   steel ribs 10..44, olive plates 50..74 (+0..14)       80..84, 90..94
//   4      320x224  10x7   olive armour 10..35, steel plates 36..64,             84..86, 90..96
//                          rust machinery 65..83 (members +0..12 only)
//   5      320x320  10x10  violet flesh 10..29, green growth 30..49,              90..99
//                          red flesh 50..69, bone armour 70..89
//
// HAI 0 (640x320): twenty columns of ten back tiles, one group per column as BackTileGroup in
// families.h lists them: space, sky, clouds, sea, forest, hills, city tops, city, rock, cave,
// machinery, plates 0..9, nebula, the planet (130..152) and debris, alien flesh (two columns),
// underwater, night city.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "families.h"
#include "render/sheet_table.h"

namespace {

constexpr int T = 32;

double TileX(int t) { return (t / 10) * T; }
double TileY(int t) { return (t % 10) * T; }

// Draw a tile's content with the origin at its corner, clipped to it.
void InTile(cairo_t* cr, int t, const std::function<void()>& draw) {
  CellScope cell(cr, TileX(t), TileY(t), T, T);
  draw();
}

// Draw something that continues across the tile's sides: once, and again one tile away, so the
// same tile repeated in a row (or column) joins without a seam.
void Wrapped(bool vertical, const std::function<void(double dx, double dy)>& draw) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = vertical ? -1 : 0; dy <= (vertical ? 1 : 0); ++dy) draw(dx * T, dy * T);
}

// =====================================================================================
// Front tiles
// =====================================================================================

enum Side : uint8_t { SIDE_TOP = 1, SIDE_BOTTOM = 2, SIDE_LEFT = 4, SIDE_RIGHT = 8 };
enum Corner : uint8_t { CORNER_TL = 1, CORNER_TR = 2, CORNER_BL = 4, CORNER_BR = 8 };

struct SolidShape {
  uint8_t exposed;       // sides facing empty space
  uint8_t innerCorners;  // diagonal neighbours that are empty while both sides are solid
  int variant;           // fill variant
};

// A material set: twenty tiles in MaterialMember order, so the map compiler can choose a tile
// from a cell's neighbours.
constexpr SolidShape MATERIAL_SET[MEMBER_COUNT] = {
    {0, 0, 0}, {0, 0, 1}, {0, 0, 2},                                   // +0..2 fills
    {SIDE_TOP, 0, 0}, {SIDE_BOTTOM, 0, 0}, {SIDE_LEFT, 0, 0}, {SIDE_RIGHT, 0, 0},  // +3..6 edges
    {SIDE_TOP | SIDE_LEFT, 0, 0}, {SIDE_TOP | SIDE_RIGHT, 0, 0},       // +7..10 outer corners
    {SIDE_BOTTOM | SIDE_LEFT, 0, 0}, {SIDE_BOTTOM | SIDE_RIGHT, 0, 0},
    {0, CORNER_TL, 0}, {0, CORNER_TR, 0}, {0, CORNER_BL, 0}, {0, CORNER_BR, 0},  // +11..14 inner
    {SIDE_TOP | SIDE_BOTTOM, 0, 0},                                    // +15 ledge
    {SIDE_LEFT | SIDE_RIGHT, 0, 0},                                    // +16 pillar
    {SIDE_TOP | SIDE_BOTTOM | SIDE_LEFT, 0, 0},                        // +17 ledge, left end
    {SIDE_TOP | SIDE_BOTTOM | SIDE_RIGHT, 0, 0},                       // +18 ledge, right end
    {SIDE_TOP | SIDE_BOTTOM | SIDE_LEFT | SIDE_RIGHT, 0, 0},           // +19 lone block
};

enum Pattern : uint8_t { PAT_PLATES, PAT_MACHINE, PAT_RIBS, PAT_ARMOUR, PAT_FLESH, PAT_GROWTH };

struct Material3 {
  Ramp ramp;
  Pattern pattern;
  bool organic;  // rounded corners and a soft membrane edge instead of chamfers and a metal lip
};

constexpr double RIM = 5;       // the lit or shaded border along an exposed side (metal)
constexpr double RIM_SOFT = 4;  // the same for organic materials
constexpr double CUT = 8;       // chamfer of an exposed outer corner (metal)
constexpr double ROUND = 12;    // radius of an exposed outer corner (organic)

// The exposed boundary of one solid tile as a distance field: for a point inside the tile, how far
// it is from the nearest face that meets empty space, and that face's outward normal. Sides,
// chamfers or rounded outer corners, and the corner point of an empty diagonal neighbour (an
// inner corner) are the faces; the rims of neighbouring tiles are built by the same rule, so they
// meet without a seam. Negative: outside the shape (a cut corner).
struct Boundary {
  uint8_t exposed, inner;
  bool organic;

  double At(double x, double y, double* nx, double* ny) const {
    double best = 1e9;
    auto consider = [&](double d, double ax, double ay) {
      if (d < best) {
        best = d;
        *nx = ax;
        *ny = ay;
      }
    };
    *nx = *ny = 0;
    if (exposed & SIDE_TOP) consider(y, 0, -1);
    if (exposed & SIDE_BOTTOM) consider(T - y, 0, 1);
    if (exposed & SIDE_LEFT) consider(x, -1, 0);
    if (exposed & SIDE_RIGHT) consider(T - x, 1, 0);
    // Outer corners: where two exposed sides meet. (sx, sy) point from the tile's centre to it.
    const struct { uint8_t sides; double cx, cy, sx, sy; } corners[4] = {
        {SIDE_TOP | SIDE_LEFT, 0, 0, -1, -1}, {SIDE_TOP | SIDE_RIGHT, T, 0, 1, -1},
        {SIDE_BOTTOM | SIDE_LEFT, 0, T, -1, 1}, {SIDE_BOTTOM | SIDE_RIGHT, T, T, 1, 1}};
    for (const auto& c : corners) {
      if ((exposed & c.sides) != c.sides) continue;
      if (organic) {
        const double ox = c.cx - c.sx * ROUND, oy = c.cy - c.sy * ROUND;  // the arc's centre
        if ((x - ox) * c.sx > 0 && (y - oy) * c.sy > 0) {
          const double len = std::max(std::hypot(x - ox, y - oy), 1e-6);
          consider(ROUND - len, (x - ox) / len, (y - oy) / len);
        }
      } else {
        // The chamfer line: points whose distance along the corner's diagonal is CUT from it.
        const double k = std::sqrt(0.5);
        consider(((x - c.cx) * -c.sx + (y - c.cy) * -c.sy - CUT) * k, c.sx * k, c.sy * k);
      }
    }
    // Inner corners: only the corner point of the empty diagonal cell is exposed.
    const struct { uint8_t corner; double cx, cy; } inners[4] = {
        {CORNER_TL, 0, 0}, {CORNER_TR, T, 0}, {CORNER_BL, 0, T}, {CORNER_BR, T, T}};
    for (const auto& c : inners) {
      if (!(inner & c.corner)) continue;
      const double len = std::max(std::hypot(x - c.cx, y - c.cy), 1e-6);
      consider(len, (c.cx - x) / len, (c.cy - y) / len);
    }
    return best;
  }
};

// Light from the upper left: how much a face with this outward normal is lit, -1..1.
double Lit(double nx, double ny) { return -0.6 * nx - 0.8 * ny; }

// Pixel runs of one colour, filled at once: the rims are drawn pixel by pixel so that the mask,
// the outline and the light all agree to the pixel.
class PixelRuns {
 public:
  void Add(int x, int y) { cells_.push_back({x, y}); }
  void Fill(cairo_t* cr, Rgb c) {
    if (cells_.empty()) return;
    for (const auto& [x, y] : cells_) cairo_rectangle(cr, x, y, 1, 1);
    SetColor(cr, c);
    cairo_fill(cr);
    cells_.clear();
  }

 private:
  std::vector<std::pair<int, int>> cells_;
};

// ---- fill patterns: each repeats every 32 pixels both ways, so any member joins any other ----

// A cylinder lying along x (horizontal) or y, lit from above or the left.
void Cylinder(cairo_t* cr, double x, double y, double w, double h, bool horizontal, const Ramp& r) {
  cairo_pattern_t* p = horizontal ? cairo_pattern_create_linear(0, y, 0, y + h)
                                  : cairo_pattern_create_linear(x, 0, x + w, 0);
  const struct { double at; Rgb c; } stops[] = {
      {0.0, r.outline}, {0.1, r.shadow}, {0.28, r.highlight}, {0.45, r.light},
      {0.75, r.base}, {0.92, r.shadow}, {1.0, r.outline}};
  for (const auto& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.c.r, s.c.g, s.c.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A groove: a dark line with a light line below or to its right (a seam between plates).
void Groove(cairo_t* cr, double x0, double y0, double x1, double y1, const Ramp& r) {
  const bool horizontal = y0 == y1;
  SetColor(cr, Mix(r.shadow, r.outline, 0.45));
  cairo_rectangle(cr, x0, y0, horizontal ? x1 - x0 : 1, horizontal ? 1 : y1 - y0);
  cairo_fill(cr);
  SetColor(cr, Mix(r.light, r.base, 0.3));
  cairo_rectangle(cr, x0 + (horizontal ? 0 : 1), y0 + (horizontal ? 1 : 0), horizontal ? x1 - x0 : 1,
                  horizontal ? 1 : y1 - y0);
  cairo_fill(cr);
}

// A bolt head: a dark ring, a lit dome.
void BoltHead(cairo_t* cr, double x, double y, double r, const Ramp& ramp) {
  PathEllipse(cr, x + 0.3, y + 0.4, r + 0.6, r + 0.6);
  SetColor(cr, ramp.outline);
  cairo_fill(cr);
  PathEllipse(cr, x, y, r, r);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, ramp.highlight.r, ramp.highlight.g, ramp.highlight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, ramp.base.r, ramp.base.g, ramp.base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, ramp.shadow.r, ramp.shadow.g, ramp.shadow.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A face of a plate, lighter at its upper left.
void PlateFace(cairo_t* cr, double x, double y, double w, double h, const Ramp& r, double lift = 0.35) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
  const Rgb a = Mix(r.base, r.light, lift), b = r.base, c = Mix(r.base, r.shadow, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A raised block with a bevel: lit top and left edges, shaded bottom and right.
void Bevelled(cairo_t* cr, double x, double y, double w, double h, double b, const Ramp& r) {
  SetColor(cr, r.outline);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  PathPolygon(cr, {x + 1, y + 1, x + w - 1, y + 1, x + w - 1 - b, y + 1 + b, x + 1 + b, y + 1 + b});
  SetColor(cr, r.highlight);
  cairo_fill(cr);
  PathPolygon(cr, {x + 1, y + 1, x + 1 + b, y + 1 + b, x + 1 + b, y + h - 1 - b, x + 1, y + h - 1});
  SetColor(cr, r.light);
  cairo_fill(cr);
  PathPolygon(cr, {x + 1, y + h - 1, x + 1 + b, y + h - 1 - b, x + w - 1 - b, y + h - 1 - b, x + w - 1, y + h - 1});
  SetColor(cr, r.shadow);
  cairo_fill(cr);
  PathPolygon(cr, {x + w - 1, y + 1, x + w - 1, y + h - 1, x + w - 1 - b, y + h - 1 - b, x + w - 1 - b, y + 1 + b});
  SetColor(cr, Mix(r.shadow, r.base, 0.4));
  cairo_fill(cr);
  PlateFace(cr, x + 1 + b, y + 1 + b, w - 2 - 2 * b, h - 2 - 2 * b, r);
}

// Scuffs and grime: a few soft darker and lighter specks inside the tile, away from its sides.
void Wear(cairo_t* cr, const Ramp& r, uint32_t seed, int count) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Between(5, 27), y = rng.Between(5, 27);
    const bool dark = rng.Next() % 3 != 0;
    cairo_rectangle(cr, std::floor(x), std::floor(y), rng.Range(1, 3), 1);
    SetColor(cr, dark ? r.shadow : r.light, 0.55);
    cairo_fill(cr);
  }
}

void HazardStripes(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, RgbHex(0xe8b818));
  cairo_paint(cr);
  for (double s = x - h; s < x + w + h; s += 8) {
    PathPolygon(cr, {s, y + h, s + 4, y + h, s + 4 + h, y, s + h, y});
    SetColor(cr, RgbHex(0x282420));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  SetColor(cr, RgbHex(0x1a1408));
  cairo_rectangle(cr, x, y, w, 1);
  cairo_rectangle(cr, x, y + h - 1, w, 1);
  cairo_fill(cr);
}

// Organic lumps that continue across the tile's sides (the same for every member of a set).
void Lumps(cairo_t* cr, const Ramp& r, uint32_t seed, int count, double rmin, double rmax) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Between(0, T), y = rng.Between(0, T), rad = rng.Between(rmin, rmax);
    const double squash = rng.Between(0.7, 0.95);
    Wrapped(true, [&](double dx, double dy) {
      PathEllipse(cr, x + dx, y + dy, rad, rad * squash);
      ShadeVolume(cr, r, 0.8);
    });
  }
}

void Vein(cairo_t* cr, const Ramp& r, uint32_t seed) {
  Rng rng(seed);
  const double y0 = rng.Between(6, 26), y1 = rng.Between(6, 26);
  Wrapped(true, [&](double dx, double dy) {
    cairo_move_to(cr, dx - 1, dy + y0);
    cairo_curve_to(cr, dx + 10, dy + y0 - 8, dx + 22, dy + y1 + 8, dx + T + 1, dy + y0);
  });
  SetColor(cr, r.outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SetColor(cr, Mix(r.shadow, RgbHex(0xff4060), 0.35));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// The body of a solid tile. `seed` is the set's (the same for every member, so patterns that
// cross the tile's sides line up); `variant` picks the fill variant's own detail.
void FillPattern(cairo_t* cr, const Material3& m, int variant, uint32_t seed) {
  const Ramp& r = m.ramp;
  const Ramp& steel = RampOf(MAT_STEEL);
  switch (m.pattern) {
    case PAT_PLATES: {
      // Hull plating: a 32x32 plate, seams along its top and left side, a half seam across.
      PlateFace(cr, 0, 0, T, T, r);
      Groove(cr, 0, 0, T, 0, r);
      Groove(cr, 0, 0, 0, T, r);
      SetColor(cr, Mix(r.base, r.shadow, 0.6));
      cairo_rectangle(cr, T - 1, 1, 1, T - 1);
      cairo_rectangle(cr, 1, T - 1, T - 1, 1);
      cairo_fill(cr);
      if (variant != 1) Groove(cr, 1, 16, T, 16, r);
      for (int i = 0; i < 4; ++i) BoltHead(cr, 4.5 + (i % 2) * 23, 4.5 + (i / 2) * (variant == 1 ? 23 : 11.5), 1.2, r);
      if (variant == 0) {
        for (int i = 0; i < 2; ++i) BoltHead(cr, 4.5 + i * 23, 20.5, 1.2, r);
        Wear(cr, r, seed + 1, 5);
      } else if (variant == 1) {  // a vent grille
        SetColor(cr, r.outline);
        cairo_rectangle(cr, 8, 8, 16, 16);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
          SetColor(cr, r.light);
          cairo_rectangle(cr, 9, 9 + i * 4, 14, 1.5);
          cairo_fill(cr);
          SetColor(cr, r.shadow);
          cairo_rectangle(cr, 9, 10.5 + i * 4, 14, 1.5);
          cairo_fill(cr);
        }
      } else {  // an inspection hatch with a status lamp
        Bevelled(cr, 7, 19, 18, 10, 1.5, r);
        Lamp(cr, 25.5, 9.5, 1.8, RgbHex(0x60ff70));
        Wear(cr, r, seed + 2, 3);
      }
      break;
    }
    case PAT_MACHINE: {
      // Machinery: a dark recess, a strut down the left side, two pipes across.
      const Rgb deep = Mix(r.shadow, r.outline, 0.55);
      SetColor(cr, deep);
      cairo_paint(cr);
      for (int i = 0; i < 4; ++i) {  // cables deep in the recess
        SetColor(cr, Mix(deep, r.base, 0.25 + 0.1 * (i % 2)));
        cairo_rectangle(cr, 0, 13 + i * 1.5, T, 1);
        cairo_fill(cr);
      }
      Cylinder(cr, -1, 4, T + 2, 8, true, steel);
      Cylinder(cr, -1, 20, T + 2, 8, true, r);
      Cylinder(cr, 0, -1, 5, T + 2, false, r);  // the strut
      for (double y : {2.0, 18.0}) BoltHead(cr, 2.5, y + 6, 1.1, r);
      Bevelled(cr, 14, 2.5, 5, 11, 1, steel);  // clamps round the pipes
      Bevelled(cr, 14, 18.5, 5, 11, 1, steel);
      if (variant == 1) {  // a valve wheel on the upper pipe
        PathEllipse(cr, 25, 8, 5.5, 5.5);
        cairo_set_line_width(cr, 2);
        SetColor(cr, RgbHex(0xc03020));
        cairo_stroke(cr);
        BoltHead(cr, 25, 8, 1.6, RampOf(MAT_RED));
      } else if (variant == 2) {  // a gauge and a lamp
        Bevelled(cr, 22, 12, 9, 9, 1, steel);
        PathEllipse(cr, 26.5, 16.5, 2.6, 2.6);
        SetColor(cr, RgbHex(0xe8f0e0));
        cairo_fill(cr);
        cairo_move_to(cr, 26.5, 16.5);
        cairo_line_to(cr, 28.2, 15);
        SetColor(cr, RgbHex(0xc02010));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        Lamp(cr, 9, 16.5, 1.6, RgbHex(0xffb040));
      }
      break;
    }
    case PAT_RIBS: {
      // The shaft's ribs: four upright cylinders over a dark back, a ring band at the top.
      SetColor(cr, Mix(r.shadow, r.outline, 0.6));
      cairo_paint(cr);
      for (int i = 0; i < 4; ++i) Cylinder(cr, 1 + i * 8, -1, 6, T + 2, false, r);
      Bevelled(cr, -1, 0, T + 2, 4, 1, r);
      if (variant == 1) {
        Bevelled(cr, -1, 14, T + 2, 6, 1.5, RampOf(MAT_RUST));
        for (int i = 0; i < 2; ++i) BoltHead(cr, 8 + i * 16, 17, 1.1, RampOf(MAT_RUST));
      } else if (variant == 2) {
        SetColor(cr, r.outline);
        cairo_rectangle(cr, 9, 12, 14, 10);
        cairo_fill(cr);
        Lamp(cr, 16, 17, 3.4, RgbHex(0xffd040));
      }
      break;
    }
    case PAT_ARMOUR: {
      // Armour: a thick raised plate in a dark frame, heavy bolts; organic armour (bone) is
      // rounded and pitted instead.
      SetColor(cr, Mix(r.shadow, r.outline, 0.5));
      cairo_paint(cr);
      if (m.organic) {
        PathRoundRect(cr, 1.5, 1.5, T - 3, T - 3, 7);
        ShadeVolume(cr, r, 1.0);
        Rng rng(seed + variant);
        for (int i = 0; i < 4 + variant * 2; ++i) {
          PathEllipse(cr, rng.Between(7, 25), rng.Between(7, 25), rng.Between(0.8, 1.8), rng.Between(0.8, 1.4));
          SetColor(cr, r.shadow);
          cairo_fill(cr);
        }
        if (variant == 2) Lamp(cr, 16, 16, 2.6, RgbHex(0x90ff60));
        break;
      }
      // A heavy plate: seams along the top and left side like the hull plating, a raised inner
      // panel with a narrow bevel, big bolts at the corners.
      PlateFace(cr, 0, 0, T, T, r, 0.25);
      Groove(cr, 0, 0, T, 0, r);
      Groove(cr, 0, 0, 0, T, r);
      SetColor(cr, Mix(r.base, r.shadow, 0.7));
      cairo_rectangle(cr, T - 1, 1, 1, T - 1);
      cairo_rectangle(cr, 1, T - 1, T - 1, 1);
      cairo_fill(cr);
      SetColor(cr, r.light);
      cairo_rectangle(cr, 4, 4, T - 8, 1);
      cairo_rectangle(cr, 4, 4, 1, T - 8);
      cairo_fill(cr);
      SetColor(cr, r.shadow);
      cairo_rectangle(cr, 4, T - 5, T - 8, 1);
      cairo_rectangle(cr, T - 5, 4, 1, T - 8);
      cairo_fill(cr);
      if (variant == 1) {
        HazardStripes(cr, 4, 12, T - 8, 8);
      } else if (variant == 2) {
        SetColor(cr, r.outline);
        cairo_rectangle(cr, 8, 9, 16, 14);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) Cylinder(cr, 9, 10 + i * 4.3, 14, 3, true, steel);
      } else {
        Wear(cr, r, seed + 3, 6);
      }
      for (int i = 0; i < 4; ++i) BoltHead(cr, 2.8 + (i % 2) * 26, 2.8 + (i / 2) * 26, 1.4, r);
      break;
    }
    case PAT_FLESH: {
      SetColor(cr, Mix(r.shadow, r.outline, 0.5));
      cairo_paint(cr);
      Lumps(cr, r, seed, 7, 5, 9);
      Vein(cr, r, seed + 5);
      if (variant > 0) {  // pores that glow
        Lamp(cr, variant == 1 ? 12 : 20, variant == 1 ? 14 : 18, 2.4 + variant * 0.5, RgbHex(0x9cff70));
      }
      break;
    }
    case PAT_GROWTH: {
      SetColor(cr, Mix(r.shadow, r.outline, 0.5));
      cairo_paint(cr);
      Lumps(cr, r, seed, 10, 3, 5.5);
      Lumps(cr, RampAround(Mix(r.base, RgbHex(0xf0ff80), 0.3)), seed + 9, 4, 1.5, 2.5);
      if (variant > 0) Lamp(cr, variant == 1 ? 20 : 11, variant == 1 ? 11 : 21, 2.2, RgbHex(0xf0ff90));
      break;
    }
  }
}

// One solid tile of a material set: the pixels inside its shape get the fill pattern, those near
// an exposed face its rim (outline, lit or shaded lip, a dark line where the lip meets the body).
void DrawSolidTile(cairo_t* cr, const Material3& m, const SolidShape& s, uint32_t seed) {
  const Ramp& r = m.ramp;
  const Boundary edge{s.exposed, s.innerCorners, m.organic};
  const double rim = m.organic ? RIM_SOFT : RIM;
  // The shape, to the pixel.
  cairo_new_path(cr);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      double nx, ny;
      if (edge.At(x + 0.5, y + 0.5, &nx, &ny) > 0) cairo_rectangle(cr, x, y, 1, 1);
    }
  cairo_save(cr);
  cairo_clip(cr);
  FillPattern(cr, m, s.variant, seed);
  cairo_restore(cr);

  // The rim, in bands of the ramp chosen by how the face is lit.
  PixelRuns outline, highlight, light, base, shadow, seam;
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      double nx, ny;
      const double d = edge.At(x + 0.5, y + 0.5, &nx, &ny);
      if (d <= 0 || d >= rim) continue;
      if (d < 1.3) {
        outline.Add(x, y);
        continue;
      }
      if (!m.organic && d >= rim - 1) {
        seam.Add(x, y);
        continue;
      }
      const double lit = Lit(nx, ny) + (d < 2.5 ? 0.25 : 0.0);  // the lip's outer edge catches more light
      if (lit > 0.7) highlight.Add(x, y);
      else if (lit > 0.3) light.Add(x, y);
      else if (lit > -0.3) base.Add(x, y);
      else shadow.Add(x, y);
    }
  highlight.Fill(cr, r.highlight);
  light.Fill(cr, r.light);
  base.Fill(cr, r.base);
  shadow.Fill(cr, r.shadow);
  seam.Fill(cr, Mix(r.shadow, r.outline, 0.6));
  outline.Fill(cr, r.outline);
}

// ---- decor tiles: pieces with their own silhouettes; pipes, girders, ladders and veins run
// through the tile's sides at fixed places so that repeated pieces join ----

void DrawDecor(cairo_t* cr, Decor d, const Ramp& r) {
  const Ramp& steel = RampOf(MAT_STEEL);
  const Ramp& rust = RampOf(MAT_RUST);
  switch (d) {
    case DECOR_PIPE_H:
      Cylinder(cr, 0, 9, T, 14, true, r);
      Bevelled(cr, 12, 7, 8, 18, 1.5, steel);
      break;
    case DECOR_PIPE_V:
      Cylinder(cr, 9, 0, 14, T, false, r);
      Bevelled(cr, 7, 12, 18, 8, 1.5, steel);
      break;
    case DECOR_PIPE_CROSS:
      Cylinder(cr, 0, 9, T, 14, true, r);
      Cylinder(cr, 9, 0, 14, T, false, r);
      Bevelled(cr, 6, 6, 20, 20, 2, steel);
      BoltHead(cr, 16, 16, 3, steel);
      break;
    case DECOR_VENT:
      Bevelled(cr, 2, 3, 28, 26, 2, r);
      SetColor(cr, r.outline);
      cairo_rectangle(cr, 6, 7, 20, 18);
      cairo_fill(cr);
      for (int i = 0; i < 4; ++i) Cylinder(cr, 7, 8 + i * 4.3, 18, 3, true, steel);
      break;
    case DECOR_LAMP:
      Bevelled(cr, 5, 5, 22, 22, 2, r);
      PathEllipse(cr, 16, 16, 7, 7);
      SetColor(cr, r.outline);
      cairo_fill(cr);
      Lamp(cr, 16, 16, 6, RgbHex(0xffd040));
      Specular(cr, 13.5, 13.5, 1.6);
      break;
    case DECOR_GIRDER_H:
      Bevelled(cr, 0, 4, T, 5, 1, r);
      Bevelled(cr, 0, 23, T, 5, 1, r);
      for (int i = 0; i < 2; ++i)
        Volume(cr, {i * 16.0, 9, i * 16.0 + 4, 9, i * 16.0 + 16, 23, i * 16.0 + 12, 23}, r);
      break;
    case DECOR_GIRDER_V:
      Bevelled(cr, 4, 0, 5, T, 1, r);
      Bevelled(cr, 23, 0, 5, T, 1, r);
      for (int i = 0; i < 2; ++i)
        Volume(cr, {9, i * 16.0, 9, i * 16.0 + 4, 23, i * 16.0 + 16, 23, i * 16.0 + 12}, r);
      break;
    case DECOR_BOLT_BLOCK:
      Bevelled(cr, 4, 4, 24, 24, 3, r);
      for (int i = 0; i < 4; ++i) BoltHead(cr, 10 + (i % 2) * 12, 10 + (i / 2) * 12, 1.6, r);
      break;
    case DECOR_GRATE:
      for (int i = 0; i < 4; ++i) Bevelled(cr, 0, 1 + i * 8, T, 5, 1, r);
      break;
    case DECOR_LADDER:
      Cylinder(cr, 4, 0, 5, T, false, steel);
      Cylinder(cr, 23, 0, 5, T, false, steel);
      for (int i = 0; i < 4; ++i) Cylinder(cr, 8, 3 + i * 8, 16, 3, true, steel);
      break;
    case DECOR_DOOR:
      Bevelled(cr, 0, 0, T, T, 2, r);
      Bevelled(cr, 4, 5, 12, 27, 1.5, steel);
      Bevelled(cr, 16, 5, 12, 27, 1.5, steel);
      HazardStripes(cr, 4, 26, 24, 4);
      Lamp(cr, 16, 2.5, 1.8, RgbHex(0xff4020));
      break;
    case DECOR_ANTENNA:
      Cylinder(cr, 14, 8, 4, 24, false, steel);
      Bevelled(cr, 9, 26, 14, 6, 1, r);
      Ellipsoid(cr, 16, 9, 9, 3.5, r);
      Lamp(cr, 16, 3.5, 2.2, RgbHex(0xff4020));
      break;
    case DECOR_HAZARD:
      Bevelled(cr, 0, 7, T, 18, 1.5, r);
      HazardStripes(cr, 2, 10, T - 4, 12);
      break;
    case DECOR_POD:
      Ellipsoid(cr, 16, 18, 11, 13, r);
      PathEllipse(cr, 16, 18, 5.5, 7);
      SetColor(cr, r.outline);
      cairo_fill(cr);
      Lamp(cr, 16, 18, 4.5, RgbHex(0x90ff60));
      break;
    case DECOR_EYE:
      Ball(cr, 16, 16, 13, r);
      Ball(cr, 15, 15, 8, RampOf(MAT_HULL));
      Ball(cr, 14, 14.5, 4.5, RampOf(MAT_RED));
      PathEllipse(cr, 14, 14.5, 1.6, 3);
      SetColor(cr, RgbHex(0x100008));
      cairo_fill(cr);
      Specular(cr, 12, 12, 1.6);
      break;
    case DECOR_VEIN_H:
    case DECOR_VEIN_V: {
      const bool h = d == DECOR_VEIN_H;
      auto path = [&] {
        if (h) {
          cairo_move_to(cr, 0, 16);
          cairo_curve_to(cr, 10, 6, 22, 26, T, 16);
        } else {
          cairo_move_to(cr, 16, 0);
          cairo_curve_to(cr, 6, 10, 26, 22, 16, T);
        }
      };
      const struct { double w; Rgb c; } layers[] = {
          {10, r.outline}, {8, r.shadow}, {5, r.base}, {2.5, r.light}, {1, Mix(r.light, RgbHex(0xff80a0), 0.5)}};
      for (const auto& l : layers) {
        path();
        SetColor(cr, l.c);
        cairo_set_line_width(cr, l.w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
      }
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      break;
    }
    case DECOR_BUBBLES:
      Ball(cr, 11, 20, 8, r);
      Ball(cr, 22, 12, 6, r);
      Ball(cr, 23, 25, 4.5, r);
      for (const auto& [x, y] : {std::pair{9.0, 17.0}, std::pair{20.5, 10.0}, std::pair{21.5, 23.5}}) Specular(cr, x, y, 1.4);
      break;
    case DECOR_SPIKE_UP:
    case DECOR_SPIKE_DOWN: {
      const bool up = d == DECOR_SPIKE_UP;
      const Ramp spike = RampAround(Mix(r.base, RgbHex(0xe0d0b0), 0.5));
      for (int i = 0; i < 2; ++i) {
        const double x0 = 1 + i * 15, x1 = x0 + 15, tip = up ? 3 + i * 5 : 29 - i * 5, base = up ? T : 0;
        Volume(cr, {x0, base, (x0 + x1) / 2, tip, x1, base}, spike);
      }
      Bevelled(cr, 0, up ? T - 4 : 0, T, 4, 1, rust);
      break;
    }
    case DECOR_COUNT:
      break;
  }
}

// ---- numbered plates: the route markers, read like a seven-segment counter ----

// Segments a..g of each digit, bit 6 = a (top) down to bit 0 = g (middle).
constexpr uint8_t SEGMENTS[10] = {0x7e, 0x30, 0x6d, 0x79, 0x33, 0x5b, 0x5f, 0x70, 0x7f, 0x7b};

// The digit's segments in a 14x20 box at (x, y): lit ones in `on`, the rest faintly in `off`.
void SevenSegments(cairo_t* cr, int digit, double x, double y, Rgb on, Rgb off) {
  constexpr double W = 14, H = 20, S = 3;
  const double rects[7][4] = {
      {x + 1, y, W - 2, S},                  // a
      {x + W - S, y + 1, S, H / 2 - 1},      // b
      {x + W - S, y + H / 2, S, H / 2 - 1},  // c
      {x + 1, y + H - S, W - 2, S},          // d
      {x + 0, y + H / 2, S, H / 2 - 1},      // e
      {x + 0, y + 1, S, H / 2 - 1},          // f
      {x + 1, y + H / 2 - S / 2, W - 2, S},  // g
  };
  for (int k = 0; k < 7; ++k) {
    const bool lit = SEGMENTS[digit] & (0x40 >> k);
    SetColor(cr, lit ? on : off);
    cairo_rectangle(cr, rects[k][0], rects[k][1], rects[k][2], rects[k][3]);
    cairo_fill(cr);
  }
}

// A front plate: the whole tile is solid (it sits inside terrain), a dark window shows the digit.
void FrontDigitPlate(cairo_t* cr, int digit, const Ramp& frame) {
  Bevelled(cr, 0, 0, T, T, 2, frame);
  cairo_rectangle(cr, 6, 3, 20, 26);
  SetColor(cr, RgbHex(0x0c0e14));
  cairo_fill_preserve(cr);
  OutlinePath(cr, frame.outline, 1);
  Glow(cr, 16, 16, 12, RgbHex(0xff9020), 0.35);
  SevenSegments(cr, digit, 9, 6, RgbHex(0xffd040), RgbHex(0x3a2810));
}

struct StageSheet {
  int index;
  Material3 sets[SHEET_MATERIALS];
  int setCount;
  std::vector<Decor> decor;  // decor pieces, taken in turn wherever the layout puts decor
  bool alien;
};

Material3 M(const Ramp& r, Pattern p, bool organic = false) { return {r, p, organic}; }

const std::vector<StageSheet>& StageSheets() {
  static const std::vector<StageSheet> sheets = [] {
    const Ramp& steel = RampOf(MAT_STEEL);
    const Ramp& olive = RampOf(MAT_OLIVE);
    const Ramp& rust = RampOf(MAT_RUST);
    const Ramp& violet = RampOf(MAT_VIOLET);
    const Ramp& green = RampOf(MAT_ALIEN_GREEN);
    const Ramp hullBlue = RampAround(RgbHex(0x4a80c0));
    const Ramp bone = RampAround(RgbHex(0xc8b890));
    const Ramp redFlesh = RampAround(RgbHex(0xb04068));
    return std::vector<StageSheet>{
        {1, {M(steel, PAT_PLATES), M(olive, PAT_MACHINE), M(hullBlue, PAT_PLATES), M(rust, PAT_PLATES)}, 4,
         {DECOR_PIPE_H, DECOR_PIPE_V, DECOR_PIPE_CROSS, DECOR_VENT, DECOR_LAMP, DECOR_GIRDER_H,
          DECOR_GIRDER_V, DECOR_BOLT_BLOCK, DECOR_GRATE}, false},
        {2, {M(hullBlue, PAT_PLATES), M(rust, PAT_MACHINE), M(steel, PAT_ARMOUR)}, 3,
         {DECOR_PIPE_H, DECOR_PIPE_V, DECOR_PIPE_CROSS, DECOR_VENT, DECOR_LAMP, DECOR_GIRDER_H}, false},
        {3, {M(steel, PAT_RIBS), M(olive, PAT_PLATES)}, 2,
         {DECOR_LADDER, DECOR_PIPE_V, DECOR_LAMP, DECOR_GIRDER_V}, false},
        {4, {M(olive, PAT_ARMOUR), M(steel, PAT_PLATES), M(rust, PAT_MACHINE)}, 3,
         {DECOR_DOOR, DECOR_HAZARD, DECOR_ANTENNA, DECOR_LAMP, DECOR_VENT, DECOR_PIPE_H}, false},
        {5, {M(violet, PAT_FLESH, true), M(green, PAT_GROWTH, true), M(redFlesh, PAT_FLESH, true), M(bone, PAT_ARMOUR, true)}, 4,
         {DECOR_POD, DECOR_EYE, DECOR_VEIN_H, DECOR_VEIN_V, DECOR_BUBBLES, DECOR_SPIKE_UP,
          DECOR_SPIKE_DOWN, DECOR_POD, DECOR_EYE}, true},
    };
  }();
  return sheets;
}

const StageSheet* FindStageSheet(int index) {
  for (const StageSheet& s : StageSheets())
    if (s.index == index) return &s;
  return nullptr;
}

// A sheet's tiles in number order. Sheets shorter than ten rows skip the numbers whose row
// falls outside the picture (a 224-high sheet has rows 0..6 only: tiles 0..6, 10..16, ...).
std::vector<int> TilesOfSheet(int columns, int rows) {
  std::vector<int> tiles;
  for (int c = 0; c < columns; ++c)
    for (int k = 0; k < rows; ++k) tiles.push_back(10 * c + k);
  return tiles;
}

// What each tile of a sheet shows.
struct TileRole {
  enum Kind { EMPTY, DECOR, SOLID, DIGIT } kind = EMPTY;
  int set = 0, member = 0;  // SOLID
  Decor decor = DECOR_PIPE_H;  // DECOR
  int digit = 0;              // DIGIT
};

// Layout of a stage sheet: tile 0 empty, the rest of the first column decor, then the material
// sets of twenty tiles each on the tiles that follow in number order, then decor again; the last
// ten tiles are the numbered plates 0..9, which take the place of whatever would be there.
std::vector<std::pair<int, TileRole>> SheetRoles(const StageSheet& s, int columns, int rows) {
  const std::vector<int> tiles = TilesOfSheet(columns, rows);
  const size_t plates = tiles.size() - 10;
  std::vector<std::pair<int, TileRole>> roles;
  int decor = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    TileRole role;
    const size_t setIndex = i - static_cast<size_t>(rows);
    if (i >= plates) {
      role.kind = TileRole::DIGIT;
      role.digit = static_cast<int>(i - plates);
    } else if (i >= static_cast<size_t>(rows) && setIndex < static_cast<size_t>(s.setCount) * MEMBER_COUNT) {
      role.kind = TileRole::SOLID;
      role.set = static_cast<int>(setIndex / MEMBER_COUNT);
      role.member = static_cast<int>(setIndex % MEMBER_COUNT);
    } else if (i > 0) {
      role.kind = TileRole::DECOR;
      role.decor = s.decor[decor++ % s.decor.size()];
    }
    roles.push_back({tiles[i], role});
  }
  return roles;
}

void SheetSize(int index, int* columns, int* rows) {
  *columns = *rows = 0;
  for (const SheetPicture& p : SHEET_PICTURES)
    if (p.array == SHEET_HAIP && p.index == index) {
      *columns = p.width / T;
      *rows = p.height / T;
    }
}

void DrawStageSheet(Canvas& canvas, const StageSheet& s) {
  cairo_t* cr = canvas.cr();
  const Ramp decorRamp = s.sets[0].ramp;
  for (const auto& [tile, role] : SheetRoles(s, canvas.width() / T, canvas.height() / T)) {
    switch (role.kind) {
      case TileRole::EMPTY:
        break;
      case TileRole::DECOR:
        InTile(cr, tile, [&] { DrawDecor(cr, role.decor, decorRamp); });
        break;
      case TileRole::SOLID: {
        const SolidShape& shape = MATERIAL_SET[role.member];
        const uint32_t seed = s.index * 1000 + role.set * 100;  // per set: patterns line up across members
        InTile(cr, tile, [&] { DrawSolidTile(cr, s.sets[role.set], shape, seed); });
        break;
      }
      case TileRole::DIGIT:
        InTile(cr, tile, [&] { FrontDigitPlate(cr, role.digit, s.sets[0].ramp); });
        break;
    }
  }
}

// =====================================================================================
// Back tiles (HAI 0)
// =====================================================================================

// The sky from the top of the band to the horizon, shade 0..1.
Rgb SkyAt(double t) {
  return t < 0.6 ? Mix(RgbHex(0x0c1c50), RgbHex(0x3a70b8), t / 0.6)
                 : Mix(RgbHex(0x3a70b8), RgbHex(0x9cc8e8), (t - 0.6) / 0.4);
}

// Sky behind a tile of sky row k (0..9): a gradient that continues into the rows above and below.
void SkyRow(cairo_t* cr, int k) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, T);
  const Rgb a = SkyAt(k / 10.0), b = SkyAt((k + 1) / 10.0);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void SpaceTile(cairo_t* cr, int k, uint32_t seed) {
  SetColor(cr, RgbHex(0x04060e));
  cairo_paint(cr);
  if (k == 0) return;  // tile 0: empty space
  Rng rng(seed);
  for (int i = 0; i < 2 + k % 4; ++i) {
    const double x = rng.Range(0, 31) + 0.5, y = rng.Range(0, 31) + 0.5;
    const double b = rng.Between(0.4, 1.0);
    SetColor(cr, Mix(RgbHex(0x8090c0), RgbHex(0xffffff), b));
    cairo_rectangle(cr, x - 0.5, y - 0.5, 1, 1);
    cairo_fill(cr);
  }
  if (k % 3 == 0) Glow(cr, rng.Between(6, 26), rng.Between(6, 26), 3, RgbHex(0xc0d8ff), 1.0);
}

// Clouds: heaps of billows lit from above. The middles repeat the same billows every tile (drawn
// once and again a tile to either side), so any middle joins any middle; the ends and the lone
// puff round the heap off.
void CloudBillow(cairo_t* cr, double cx, double cy, double r) {
  PathEllipse(cr, cx, cy, r, r * 0.85);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.55, 0, cx, cy, r * 1.1);
  const struct { double at; uint32_t c; } stops[] = {
      {0.0, 0xffffff}, {0.45, 0xf0f4fc}, {0.75, 0xc8d4ea}, {1.0, 0x98a8cc}};
  for (const auto& st : stops) {
    const Rgb c = RgbHex(st.c);
    cairo_pattern_add_color_stop_rgb(p, st.at, c.r, c.g, c.b);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void CloudTile(cairo_t* cr, int k) {
  SkyRow(cr, k < 5 ? 4 : 6);
  const int piece = k % 5;  // 0 left end, 1 and 2 middles, 3 right end, 4 lone puff
  // The base of the heap: a flat, shaded underside.
  auto base = [&](double x0, double x1) {
    PathRoundRect(cr, x0, 18, x1 - x0, 9, 4.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 18, 0, 27);
    const Rgb a = RgbHex(0xd8e0f0), b = RgbHex(0x8898c0);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  // The billows of a middle, back row first: (x, y, r), repeating every 32 pixels. The first and
  // the last cross the tile's sides and are the same in both middles; the inner two differ.
  const double middles[2][4][3] = {{{4, 15, 7}, {20, 14, 8}, {12, 11, 8}, {27, 17, 6}},
                                   {{4, 15, 7}, {18, 12, 9}, {10, 14, 7}, {27, 17, 6}}};
  switch (piece) {
    case 0:  // left end: the heap rises from the right half
      base(12, T + 6);
      CloudBillow(cr, 18, 17, 6);
      CloudBillow(cr, 27, 12, 8);
      CloudBillow(cr, 36, 15, 7);
      break;
    case 3:  // right end
      base(-6, 20);
      CloudBillow(cr, -4, 15, 7);
      CloudBillow(cr, 4, 12, 8);
      CloudBillow(cr, 13, 17, 6);
      break;
    case 4:  // a lone puff
      base(5, 27);
      CloudBillow(cr, 11, 17, 6);
      CloudBillow(cr, 18, 13, 7);
      CloudBillow(cr, 23, 18, 5);
      break;
    default:
      Wrapped(false, [&](double dx, double) { base(dx - 1, dx + T + 1); });
      for (const auto& b : middles[piece - 1])
        Wrapped(false, [&](double dx, double) { CloudBillow(cr, b[0] + dx, b[1], b[2]); });
      break;
  }
}

void SeaTile(cairo_t* cr, int k, uint32_t seed) {
  const Rgb top = RgbHex(0x2c6aa0), deep = RgbHex(0x0a2448);
  const double y0 = k == 0 ? 20 : 0;
  if (k == 0) SkyRow(cr, 9);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, T);
  const Rgb a = Mix(top, deep, std::max(0, k - 1) / 9.0), b = Mix(top, deep, k / 9.0);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, y0, T, T - y0);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Rng rng(seed);
  for (int i = 0; i < 4 - k / 3; ++i) {  // glints thin out with depth
    const double x = rng.Between(0, T), y = y0 + 2 + rng.Between(0, T - y0 - 4);
    Wrapped(false, [&](double dx, double) {
      SetColor(cr, Mix(top, RgbHex(0xd0f0ff), 0.6 - k * 0.05));
      cairo_rectangle(cr, x + dx, y, 6, 1);
      cairo_fill(cr);
    });
  }
}

// Lumps for back tiles that the maps set next to any member of their group: the lumps that
// cross the tile's sides are the same in every member (with their copies a tile away), each
// member's own lumps stay inside it. So every pair of members joins.
void GroupLumps(cairo_t* cr, const Ramp& ramp, uint32_t groupSeed, uint32_t ownSeed, int shared, int own,
                double rmin, double rmax, double squash) {
  Rng common(groupSeed);
  for (int i = 0; i < shared; ++i) {
    const double x = common.Between(0, T), y = common.Between(0, T), r = common.Between(rmin, rmax);
    Wrapped(true, [&](double dx, double dy) {
      PathEllipse(cr, x + dx, y + dy, r, r * squash);
      ShadeVolume(cr, ramp, 0);
    });
  }
  Rng rng(ownSeed);
  for (int i = 0; i < own; ++i) {
    const double r = rng.Between(rmin, rmax);
    const double x = rng.Between(r, T - r), y = rng.Between(r * squash, T - r * squash);
    PathEllipse(cr, x, y, r, r * squash);
    ShadeVolume(cr, ramp, 0);
  }
}

// A skyline of land against the sky: every member meets its neighbours at the same height
// (`edge`) on both sides; in between, its own bumps rise (xs, ys pairs).
void Skyline(cairo_t* cr, double edge, std::initializer_list<double> bumps, const Ramp& ramp) {
  SkyRow(cr, 9);
  cairo_move_to(cr, 0, T);
  cairo_line_to(cr, 0, edge);
  const std::vector<double> b(bumps);
  for (size_t i = 0; i + 1 < b.size(); i += 2) cairo_line_to(cr, b[i], b[i + 1]);
  cairo_line_to(cr, T, edge);
  cairo_line_to(cr, T, T);
  cairo_close_path(cr);
  ShadeVolume(cr, ramp, 0);
}

void ForestTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp& leaf = RampOf(MAT_FOLIAGE);
  Rng rng(seed);
  if (k < 4) {  // treeline against the sky: the crowns on the sides are shared, the middle ones vary
    SkyRow(cr, 9);
    SetColor(cr, leaf.shadow);
    cairo_rectangle(cr, 0, 20, T, 12);
    cairo_fill(cr);
    Wrapped(false, [&](double dx, double) { Ball(cr, dx, 16, 7, leaf); });
    for (int i = 0; i < 2; ++i) Ball(cr, 10 + i * 12 + rng.Between(-1.5, 1.5), rng.Between(11, 17), rng.Between(5.5, 7), leaf);
    return;
  }
  SetColor(cr, Mix(leaf.shadow, leaf.outline, 0.3));
  cairo_paint(cr);
  GroupLumps(cr, leaf, 4400, seed, 4, 3, 5, 8, 0.8);
}

void HillTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp hill = RampAround(RgbHex(0x4a7a5a));
  if (k < 4) {  // rolling hilltops, all meeting at the same height
    switch (k) {
      case 0: Skyline(cr, 18, {6, 15, 14, 11, 22, 12, 28, 16}, hill); break;
      case 1: Skyline(cr, 18, {8, 17, 16, 14, 24, 15}, hill); break;
      case 2: Skyline(cr, 18, {5, 14, 11, 9, 18, 8, 25, 13}, hill); break;
      default: Skyline(cr, 18, {10, 16, 20, 15, 27, 17}, hill); break;
    }
    return;
  }
  // Fields: bands of crops running across, a hedge along the top, a tree or two inside.
  const Rgb crops[3] = {RgbHex(0x5a8a50), RgbHex(0x7a9a58), RgbHex(0x4a7848)};
  for (int band = 0; band < 4; ++band) {
    SetColor(cr, crops[(band + k) % 3]);
    cairo_rectangle(cr, 0, band * 8, T, 8);
    cairo_fill(cr);
    SetColor(cr, Mix(crops[(band + k) % 3], RgbHex(0x203020), 0.3));
    cairo_rectangle(cr, 0, band * 8 + 7, T, 1);
    cairo_fill(cr);
  }
  Rng rng(seed);
  if (k % 2 == 0) Ball(cr, rng.Between(8, 24), rng.Between(8, 24), 3.2, RampOf(MAT_FOLIAGE));
}

void CityTile(cairo_t* cr, int k, uint32_t seed) {
  Rng rng(seed);
  const Ramp wall = RampAround(RgbHex(0x4a5878));
  auto windows = [&](double x0, double x1, double y0) {
    for (double y = y0 + 3; y < T - 2; y += 6)
      for (double x = x0 + 2; x < x1 - 3; x += 5) {
        SetColor(cr, rng.Next() % 3 ? RgbHex(0xe8d070) : wall.shadow);
        cairo_rectangle(cr, x, y, 2, 3);
        cairo_fill(cr);
      }
  };
  if (k < 5) {  // skyline tops
    SkyRow(cr, 9);
    double x = 0;
    while (x < T) {
      const double w = rng.Between(8, 14), top = rng.Between(4, 22);
      Plate(cr, x, top, w, T - top + 2, wall);
      windows(x, x + w, top);
      x += w;
    }
  } else {  // the city below the roofs
    SetColor(cr, Mix(wall.shadow, wall.outline, (k - 5) / 14.0));
    cairo_paint(cr);
    const double split = rng.Between(10, 22);
    Plate(cr, 0, -2, split, T + 4, wall);
    Plate(cr, split, -2, T - split, T + 4, RampAround(RgbHex(0x5a5a70)));
    windows(0, split, -2);
    windows(split, T, -2);
  }
}

void RockTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp& rock = RampOf(MAT_ROCK);
  if (k < 4) {  // peaks against the sky, all meeting at the same height
    switch (k) {
      case 0: Skyline(cr, 20, {9, 8, 13, 10, 20, 4, 27, 14}, rock); break;
      case 1: Skyline(cr, 20, {6, 14, 15, 6, 22, 12, 26, 10}, rock); break;
      case 2: Skyline(cr, 20, {11, 12, 17, 9, 24, 15}, rock); break;
      default: Skyline(cr, 20, {5, 10, 12, 3, 19, 11, 28, 8}, rock); break;
    }
    return;
  }
  SetColor(cr, Mix(rock.base, rock.shadow, 0.5));
  cairo_paint(cr);
  GroupLumps(cr, rock, 8400, seed, 3, 2, 4, 8, 0.7);
}

void CaveTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp& rock = RampOf(MAT_ROCK);
  SetColor(cr, RgbHex(0x140e0a));
  cairo_paint(cr);
  Rng rng(seed);
  const bool ceiling = k < 5;
  const double tip = rng.Between(14, 26), x = rng.Between(8, 24);
  if (ceiling) {
    PathPolygon(cr, {0, 0, T, 0, T, 8, x + 5, 10, x, tip, x - 5, 10, 0, 8});
  } else {
    PathPolygon(cr, {0, T, T, T, T, 24, x + 5, 22, x, T - tip, x - 5, 22, 0, 24});
  }
  ShadeVolume(cr, rock, 0);
}

// Distant machinery: dim navy bulkheads, soft pipes and a few small lights, low in contrast so
// the front layer's saturated metal stands out against it.
void MachineryTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp metal = RampAround(RgbHex(0x2c3a58));
  const Ramp pipe = RampAround(RgbHex(0x38486a));
  SetColor(cr, metal.shadow);
  cairo_paint(cr);
  cairo_rectangle(cr, 1, 1, T - 2, T - 2);
  SetColor(cr, metal.base);
  cairo_fill(cr);
  SetColor(cr, metal.light);
  cairo_rectangle(cr, 1, 1, T - 2, 1);
  cairo_fill(cr);
  Rng rng(seed);
  switch (k % 5) {
    case 0: for (int i = 0; i < 4; ++i) Rivet(cr, 4 + (i % 2) * 24, 4 + (i / 2) * 24, metal); break;
    case 1: Block(cr, -4, 11, T + 8, 10, 5, pipe); break;
    case 2: Block(cr, 11, -4, 10, T + 8, 5, pipe); break;
    case 3:
      for (int i = 0; i < 4; ++i) {
        SetColor(cr, metal.shadow);
        cairo_rectangle(cr, 6, 6 + i * 6, 20, 2);
        cairo_fill(cr);
      }
      break;
    default: Lamp(cr, 16, 16, 2, rng.Next() % 2 ? RgbHex(0x50c070) : RgbHex(0xc06040)); break;
  }
}

void NebulaTile(cairo_t* cr, int k, uint32_t seed) {
  SpaceTile(cr, 1 + k % 9, seed);
  Rng rng(seed + 5);
  const Rgb tint = k % 2 ? RgbHex(0x8040a0) : RgbHex(0x3060a0);
  for (int i = 0; i < 3; ++i) {
    const double x = rng.Between(0, T), y = rng.Between(0, T), r = rng.Between(10, 18);
    Wrapped(true, [&](double dx, double dy) { Glow(cr, x + dx, y + dy, r, tint, 0.45); });
  }
}

// A planet 96x96 over three tile columns and rows: tiles 130..132, 140..142, 150..152.
void Planet(cairo_t* cr) {
  CellScope area(cr, TileX(BACK_PLANET), TileY(BACK_PLANET), 3 * T, 3 * T);
  SetColor(cr, RgbHex(0x04060e));
  cairo_paint(cr);
  Glow(cr, 48, 48, 48, RgbHex(0x5080ff), 0.5);
  Ball(cr, 48, 48, 40, RampAround(RgbHex(0xb07050)));
  cairo_save(cr);
  PathEllipse(cr, 48, 48, 39, 39);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {  // bands
    SetColor(cr, RgbHex(i % 2 ? 0xd0a070 : 0x905838), 0.45);
    cairo_rectangle(cr, 0, 22 + i * 12, 96, 5);
    cairo_fill(cr);
  }
  Glow(cr, 78, 78, 50, {0, 0, 0}, 0.7);  // night side
  cairo_restore(cr);
}

void DebrisTile(cairo_t* cr, int k, uint32_t seed) {
  SpaceTile(cr, 1 + k % 9, seed);
  Rng rng(seed + 9);
  for (int i = 0; i < 1 + k % 3; ++i) {
    std::vector<double> pts;
    const double cx = rng.Between(8, 24), cy = rng.Between(8, 24), r = rng.Between(3, 7);
    for (int j = 0; j < 6; ++j) {
      const double a = j * M_PI / 3 + rng.Between(-0.3, 0.3), rr = r * rng.Between(0.6, 1);
      pts.push_back(cx + rr * std::cos(a));
      pts.push_back(cy + rr * std::sin(a));
    }
    PathPolygon(cr, pts);
    ShadeVolume(cr, RampOf(MAT_ROCK), 0.8);
  }
}

void AlienBackTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp flesh = RampAround(RgbHex(0x3a2458));
  SetColor(cr, flesh.shadow);
  cairo_paint(cr);
  GroupLumps(cr, flesh, 16000, seed, 3, 3, 4, 9, 0.8);
  if (k % 4 == 1) Lamp(cr, 16, 16, 2.5, RgbHex(0x70e060));
}

void UnderwaterTile(cairo_t* cr, int k, uint32_t seed) {
  SetColor(cr, Mix(RgbHex(0x0c4a5a), RgbHex(0x041820), k / 9.0));
  cairo_paint(cr);
  Rng rng(seed);
  for (int i = 0; i < 3; ++i) {
    const double x = rng.Between(2, 30), y = rng.Between(2, 30);
    PathEllipse(cr, x, y, 1.5, 1.5);
    SetColor(cr, RgbHex(0x80d0e0), 0.8);
    cairo_fill(cr);
  }
  if (k >= 6) {  // weed on the sea floor
    for (int i = 0; i < 3; ++i) {
      const double x = 4 + i * 10 + rng.Between(0, 4);
      cairo_move_to(cr, x, T);
      cairo_curve_to(cr, x - 4, 22, x + 4, 14, x, 6 + rng.Between(0, 8));
      SetColor(cr, RgbHex(0x2a7a40));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
}

// A back-layer plate: the same counter as the front plates, dimmer, so the back layer's route can
// be read on a screenshot too.
void BackDigitTile(cairo_t* cr, int k, uint32_t) {
  const Ramp frame = RampAround(RgbHex(0x384058));
  Plate(cr, 0, 0, T, T, frame);
  cairo_rectangle(cr, 6, 3, 20, 26);
  SetColor(cr, RgbHex(0x080a10));
  cairo_fill(cr);
  SevenSegments(cr, k, 9, 6, RgbHex(0x90e8ff), RgbHex(0x142430));
}

void NightCityTile(cairo_t* cr, int k, uint32_t seed) {
  SetColor(cr, RgbHex(0x080c20));
  cairo_paint(cr);
  Rng rng(seed);
  double x = 0;
  while (x < T) {
    const double w = rng.Between(7, 13), top = k < 5 ? rng.Between(6, 24) : -2;
    SetColor(cr, RgbHex(0x141a34));
    cairo_rectangle(cr, x, top, w - 1, T - top + 2);
    cairo_fill(cr);
    for (double y = top + 3; y < T - 2; y += 5)
      for (double wx = x + 2; wx < x + w - 3; wx += 4)
        if (rng.Next() % 3 == 0) {
          SetColor(cr, RgbHex(0xf0d060));
          cairo_rectangle(cr, wx, y, 2, 2);
          cairo_fill(cr);
        }
    x += w;
  }
}

}  // namespace

void DrawStageTiles(Canvas& canvas, int index) {
  if (const StageSheet* s = FindStageSheet(index)) DrawStageSheet(canvas, *s);
}

StageSheetLayout StageSheetLayoutOf(int index) {
  StageSheetLayout layout;
  for (auto& set : layout.material)
    for (int& t : set) t = -1;
  for (int& t : layout.decor) t = -1;
  const StageSheet* s = FindStageSheet(index);
  if (!s) return layout;
  SheetSize(index, &layout.columns, &layout.rows);
  layout.materialCount = s->setCount;
  for (const auto& [tile, role] : SheetRoles(*s, layout.columns, layout.rows)) {
    if (role.kind == TileRole::SOLID) layout.material[role.set][role.member] = tile;
    if (role.kind == TileRole::DECOR && layout.decor[role.decor] < 0) layout.decor[role.decor] = tile;
    if (role.kind == TileRole::DIGIT) layout.digit[role.digit] = tile;
  }
  return layout;
}

void DrawBackTiles(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // Groups of ten tiles, one sheet column each; tile 10c + k is member k of column c's group.
  using GroupFn = void (*)(cairo_t*, int k, uint32_t seed);
  static const struct { int first; GroupFn draw; } groups[] = {
      {BACK_SPACE, [](cairo_t* c, int k, uint32_t s) { SpaceTile(c, k, s); }},
      {BACK_SKY, [](cairo_t* c, int k, uint32_t) { SkyRow(c, k); }},
      {BACK_CLOUD, [](cairo_t* c, int k, uint32_t) { CloudTile(c, k); }},
      {BACK_SEA, SeaTile},
      {BACK_FOREST, ForestTile},
      {BACK_HILL, HillTile},
      {BACK_CITY_TOP, CityTile},
      {BACK_CITY, [](cairo_t* c, int k, uint32_t s) { CityTile(c, 5 + k, s); }},
      {BACK_ROCK, RockTile},
      {BACK_CAVE, CaveTile},
      {BACK_MACHINE, MachineryTile},
      {BACK_DIGIT, BackDigitTile},
      {BACK_NEBULA, NebulaTile},
      {BACK_PLANET, DebrisTile},  // the planet is painted over rows 0..2 below
      {BACK_PLANET + 10, DebrisTile},
      {BACK_PLANET + 20, DebrisTile},
      {BACK_ALIEN, AlienBackTile},
      {BACK_ALIEN + 10, AlienBackTile},
      {BACK_UNDERWATER, UnderwaterTile},
      {BACK_NIGHT_CITY, NightCityTile},
  };
  for (const auto& g : groups)
    for (int k = 0; k < 10; ++k) {
      const int t = g.first + k;
      InTile(cr, t, [&] { g.draw(cr, k, 5000u + static_cast<uint32_t>(t) * 37u); });
    }
  Planet(cr);
  // Aerial perspective: the back layer sits behind a veil of blue haze, thicker for the solid
  // things (forest, city, rock, machinery, flesh) that share the screen with the front layer's
  // terrain, thinner for the open sky, sea and space.
  static const struct { int column; double amount; } veil[] = {
      {0, 0.15},  {1, 0.1},  {2, 0.12}, {3, 0.2},  {4, 0.4},  {5, 0.4},  {6, 0.45}, {7, 0.5},
      {8, 0.4},   {9, 0.45}, {10, 0.5}, {11, 0.2}, {12, 0.12}, {13, 0.15}, {14, 0.15}, {15, 0.15},
      {16, 0.55}, {17, 0.55}, {18, 0.35}, {19, 0.3},
  };
  for (const auto& v : veil) Haze(canvas, v.column * T, 0, T, canvas.height(), RgbHex(0x141e48), v.amount);
}

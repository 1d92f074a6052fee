// The front-layer stage tiles HAIP 1..5 (white-key: saturated, outlined, with full sets of edges
// and corners). Tile t of a sheet sits at column t div 10, row t mod 10.
//
// The numbering is the map compiler's (maps.cpp reads it from StageSheetLayoutOf): a sheet shorter
// than ten rows has no tiles whose row falls outside it. Tile 0 is empty; the sockets under the
// machinery panels sit on the numbers the game shows under them; the rest of the first column is
// decor; then each material set takes its members in number order, in the order of MaterialMember
// (+0..2 fills, +3..6 top, bottom, left, right edges, +7..10 outer corners, +11..14 inner corners,
// +15 ledge, +16 pillar, +17..18 ledge ends, +19 lone block), a set the sheet has no room for in
// full stopping after its first members; decor takes what is left.
//
//   sheet  size     sets (material, pattern: tiles)            sockets (panel cells)  decor
//   1      320x320  steel plates 10..30, olive machinery 31..56, 34..37 5 6 19 43 53   1..4 7..9
//                   blue hull plates 57..76, rust plates 77..96  (190..198)            97..99
//   2      320x224  quay concrete 10..36, ship's hull 40..65,    34 6 5 (190 194 195)  1..4 85 86
//                   rust machinery 66..84 (+0..12)                                     90..96
//   3      320x160  cliff rock 10..51, steel rings 52..92        34 43 53 (190 197 198) 1..4 93 94
//   4      320x224  olive armour 10..36, steel plates 40..65,    34 6 5 (190 194 195)  1..4 85 86
//                   rust machinery 66..84 (+0..12)                                     90..96
//   5      320x320  violet flesh 10..30, green growth 31..53,    34 36 37 19           1..9 94..99
//                   red flesh 54..73, bone 74..93                (190 192 193 196)
//
// Sheets 1, 4 and 5 keep the first seven members of their first set on tiles 10..16: stage 7's
// maps paint a few cells with two of them (map_routes.cpp).

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "families.h"
#include "render/sheet_table.h"
#include "tile_art.h"

using namespace tile_art;

namespace {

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

enum Pattern : uint8_t {
  PAT_PLATES, PAT_MACHINE, PAT_RIBS, PAT_ARMOUR, PAT_FLESH, PAT_GROWTH,
  PAT_HULL,    // a ship's plating: long riveted strakes, portholes in the variants
  PAT_BLOCKS,  // quay concrete: big cast blocks, staggered, weathered
  PAT_ROCK,    // cliff rock: strata and cracks
};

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
          const double ry = rng.Between(0.8, 1.4);
          const double rx = rng.Between(0.8, 1.8);
          const double y = rng.Between(7, 25);
          const double x = rng.Between(7, 25);
          PathEllipse(cr, x, y, rx, ry);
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
    case PAT_HULL: {
      // Two strakes of plating running along the ship, rivets along their seams; the variants
      // carry a porthole, lit or dark under a rust streak.
      for (int k = 0; k < 2; ++k) {
        PlateFace(cr, 0, k * 16, T, 16, r, k == 0 ? 0.3 : 0.15);
        Groove(cr, 0, k * 16, T, k * 16, r);
        for (int i = 0; i < 4; ++i) BoltHead(cr, 4 + i * 8, k * 16 + 3.5, 0.8, r);
      }
      SetColor(cr, Mix(r.base, r.shadow, 0.5));
      cairo_rectangle(cr, 0, 31, T, 1);
      cairo_fill(cr);
      if (variant > 0) {
        PathEllipse(cr, 16, 22, 6, 6);
        SetColor(cr, r.outline);
        cairo_fill(cr);
        Ball(cr, 16, 22, 5, RampOf(MAT_STEEL));
        PathEllipse(cr, 16, 22, 3.4, 3.4);
        SetColor(cr, variant == 1 ? RgbHex(0xffd878) : RgbHex(0x182030));
        cairo_fill(cr);
        if (variant == 1) Glow(cr, 16, 22, 7, RgbHex(0xffc040), 0.35);
        else {
          SetColor(cr, RgbHex(0x8a4420), 0.55);
          cairo_rectangle(cr, 15, 28, 2, 4);
          cairo_fill(cr);
        }
        Specular(cr, 14.5, 20.5, 1.0);
      }
      break;
    }
    case PAT_BLOCKS: {
      // Cast blocks in two courses, the lower one half a block along; aggregate specks and
      // water stains. The variants carry a mooring ring and a drain.
      SetColor(cr, Mix(r.shadow, r.outline, 0.4));
      cairo_paint(cr);
      for (int k = 0; k < 2; ++k)
        for (int i = -1; i < 2; ++i) {
          const double x = i * T + (k == 1 ? 16 : 0);
          PlateFace(cr, x + 1, k * 16 + 1, T - 2, 14, r, 0.3);
          SetColor(cr, r.light);
          cairo_rectangle(cr, x + 1, k * 16 + 1, T - 2, 1);
          cairo_fill(cr);
          SetColor(cr, Mix(r.base, r.shadow, 0.6));
          cairo_rectangle(cr, x + 1, k * 16 + 14, T - 2, 1);
          cairo_fill(cr);
        }
      Wear(cr, r, seed + 7, 10);
      SetColor(cr, RgbHex(0x303830), 0.25);  // the damp line
      cairo_rectangle(cr, 0, 24, T, 8);
      cairo_fill(cr);
      if (variant == 1) {
        PathEllipse(cr, 16, 9, 4.5, 4.5);
        cairo_set_line_width(cr, 1.8);
        SetColor(cr, RgbHex(0x3a2a20));
        cairo_stroke(cr);
        BoltHead(cr, 16, 4.5, 1.4, RampOf(MAT_RUST));
      } else if (variant == 2) {
        SetColor(cr, r.outline);
        cairo_rectangle(cr, 20, 18, 7, 5);
        cairo_fill(cr);
        SetColor(cr, RgbHex(0x8a4420), 0.5);
        cairo_rectangle(cr, 21, 23, 5, 9);
        cairo_fill(cr);
      }
      break;
    }
    case PAT_ROCK: {
      // Rock of the cliff: broken faces in a pattern that wraps at the tile's sides (the
      // nearest of a few seeds, measured round the tile), each face lit by its own slope, dark
      // cracks where two faces meet; the variants show an ore seam and a bore scar.
      Rng rng(seed + 11);
      struct Face { double x, y, tone, nx, ny; };
      std::vector<Face> faces;
      for (int i = 0; i < 8; ++i)  // in courses, like the beds of a cliff
        faces.push_back({rng.Between(0, T), (i % 4) * 8 + rng.Between(1, 7), rng.Between(-0.3, 0.3),
                         rng.Between(-1, 1), rng.Between(-1, 1)});
      auto wrapDist = [](double a, double b) {
        double d = std::fabs(a - b);
        return std::min(d, T - d);
      };
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          double best = 1e9, second = 1e9;
          int k = 0;
          for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
            const double d = std::hypot(0.55 * wrapDist(x + 0.5, faces[i].x), 1.5 * wrapDist(y + 0.5, faces[i].y));
            if (d < best) second = best, best = d, k = i;
            else if (d < second) second = d;
          }
          const Face& f = faces[k];
          const double lit = Lit(f.nx, f.ny) * 0.35 + f.tone;
          Rgb c = lit > 0.25 ? r.light : lit > -0.05 ? r.base : lit > -0.3 ? Mix(r.base, r.shadow, 0.5) : r.shadow;
          if (second - best < 0.9) c = Mix(r.shadow, r.outline, 0.6);  // a crack
          else if (second - best < 1.8) c = Mix(c, r.shadow, 0.45);
          else if (second - best < 2.8 && f.ny < 0) c = Mix(c, r.highlight, 0.3);  // a lit lip
          SetColor(cr, c);
          cairo_rectangle(cr, x, y, 1, 1);
          cairo_fill(cr);
        }
      if (variant == 1) {
        for (int i = 0; i < 3; ++i) Lamp(cr, 9 + i * 7, 20 - i * 3, 1.2, RgbHex(0x9ad8ff));
      } else if (variant == 2) {
        for (int i = 0; i < 3; ++i) {
          cairo_arc(cr, 16, 40, 14 + i * 5, M_PI * 1.15, M_PI * 1.85);
          SetColor(cr, r.shadow);
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
        }
      }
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

// ---- numbered plates: the route markers, read like a seven-segment counter ----

// A socket: the bay a machinery panel (map cells 190..199) sits in. The panel covers the whole
// tile; the socket shows when there is no panel to draw (the effect table full), as an empty
// housing in the same frame.
void DrawSocket(cairo_t* cr, const Ramp& frame, bool organic) {
  if (organic) {  // a machine grown into the flesh: a swollen lip round a dark hollow
    SetColor(cr, Mix(frame.shadow, frame.outline, 0.5));
    cairo_paint(cr);
    PathRoundRect(cr, 0.5, 0.5, T - 1, T - 1, 9);
    ShadeVolume(cr, frame, 1.0);
    PathRoundRect(cr, 4, 4, T - 8, T - 8, 6);
    SetColor(cr, RgbHex(0x160a14));
    cairo_fill(cr);
    Glow(cr, 16, 17, 10, RgbHex(0xff3060), 0.35);
    return;
  }
  Bevelled(cr, 0, 0, T, T, 2, frame);
  cairo_rectangle(cr, 4, 4, T - 8, T - 8);
  SetColor(cr, RgbHex(0x0e121c));
  cairo_fill_preserve(cr);
  OutlinePath(cr, frame.outline, 1);
  SetColor(cr, Mix(frame.shadow, RgbHex(0x0e121c), 0.5));  // the bay's lit far wall
  cairo_rectangle(cr, 5, T - 7, T - 10, 2);
  cairo_rectangle(cr, T - 7, 5, 2, T - 10);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) BoltHead(cr, 2.5 + (i % 2) * 27, 2.5 + (i / 2) * 27, 1.0, frame);
  for (int i = 0; i < 3; ++i) {  // loose cable ends where the panel's leads were
    SetColor(cr, i == 1 ? RgbHex(0xc03020) : RgbHex(0x404858));
    cairo_rectangle(cr, 11 + i * 4, 8, 2, 5 + i * 2);
    cairo_fill(cr);
  }
}

struct StageSheet {
  int index;
  Material3 sets[SHEET_MATERIALS];
  int setCount;
  int members[SHEET_MATERIALS];  // how many members of each set the sheet has room for, 20 = all
  std::vector<Decor> decor;      // decor pieces, taken in turn wherever the layout puts decor
  std::vector<int> panels;       // the panel cells (190..199) whose sockets the sheet draws
  Ramp socketFrame;
  Ramp decorRamp;                // the colours of its decor pieces
  bool organic;                  // sockets grown into flesh
};

Material3 M(const Ramp& r, Pattern p, bool organic = false) { return {r, p, organic}; }

// clang-format off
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
    const Ramp concrete = RampAround(RgbHex(0x8a8c88));
    const Ramp cliff = RampAround(RgbHex(0x7a6450));
    return std::vector<StageSheet>{
        // the station of stage 7 and the bosses' sheet
        {1, {M(steel, PAT_PLATES), M(olive, PAT_MACHINE), M(hullBlue, PAT_PLATES), M(rust, PAT_PLATES)}, 4, {20, 20, 20, 20},
         {DECOR_PIPE_H, DECOR_PIPE_V, DECOR_PIPE_CROSS, DECOR_VENT, DECOR_LAMP, DECOR_GIRDER_H,
          DECOR_GIRDER_V, DECOR_BOLT_BLOCK, DECOR_GRATE, DECOR_ANTENNA},
         {190, 191, 192, 193, 194, 195, 196, 197, 198}, steel, steel, false},
        // Port Sable: quay concrete, ship hulls, the rust of the sheds
        {2, {M(concrete, PAT_BLOCKS), M(hullBlue, PAT_HULL), M(rust, PAT_MACHINE)}, 3, {20, 20, 13},
         {DECOR_GIRDER_H, DECOR_GIRDER_V, DECOR_CABLE, DECOR_HOOK, DECOR_BOLLARD, DECOR_CRANE_CAB,
          DECOR_CONTAINER, DECOR_CONTAINER_B, DECOR_LAMP, DECOR_VENT, DECOR_PIPE_H, DECOR_LADDER,
          DECOR_HAZARD},
         {190, 194, 195}, steel, RampAround(RgbHex(0xd89a28)), false},
        // the bore: the cliff's rock and the shaft's steel rings
        {3, {M(cliff, PAT_ROCK, true), M(steel, PAT_RIBS)}, 2, {20, 20},
         {DECOR_LADDER, DECOR_LAMP, DECOR_PIPE_V, DECOR_CABLE, DECOR_GIRDER_H, DECOR_GIRDER_V},
         {190, 197, 198}, steel, steel, false},
        // the fortress
        {4, {M(olive, PAT_ARMOUR), M(steel, PAT_PLATES), M(rust, PAT_MACHINE)}, 3, {20, 20, 13},
         {DECOR_DOOR, DECOR_HAZARD, DECOR_ANTENNA, DECOR_LAMP, DECOR_VENT, DECOR_PIPE_H,
          DECOR_PORTCULLIS, DECOR_SEARCHLIGHT, DECOR_BANNER, DECOR_GIRDER_H, DECOR_GIRDER_V,
          DECOR_LADDER, DECOR_GRATE},
         {190, 194, 195}, olive, olive, false},
        // the living core
        {5, {M(violet, PAT_FLESH, true), M(green, PAT_GROWTH, true), M(redFlesh, PAT_FLESH, true), M(bone, PAT_ARMOUR, true)}, 4, {20, 20, 20, 20},
         {DECOR_POD, DECOR_EYE, DECOR_VEIN_H, DECOR_VEIN_V, DECOR_BUBBLES, DECOR_SPIKE_UP,
          DECOR_SPIKE_DOWN, DECOR_TOOTH_UP, DECOR_TOOTH_DOWN, DECOR_POLYP, DECOR_TENDRIL},
         {190, 192, 193, 196}, redFlesh, violet, true},
    };
  }();
  return sheets;
}
// clang-format on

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

// The tile the game shows under panel cell v (190..199): the numbers are the game's own.
int PanelTile(int v) {
  static constexpr int TILES[PANEL_CELLS] = {34, 35, 36, 37, 6, 5, 19, 43, 53, 16};
  return v >= 190 && v <= 199 ? TILES[v - 190] : -1;
}

// What each tile of a sheet shows.
struct TileRole {
  enum Kind { EMPTY, DECOR, SOLID, SOCKET } kind = EMPTY;
  int set = 0, member = 0;     // SOLID
  Decor decor = DECOR_PIPE_H;  // DECOR
  int panel = 0;               // SOCKET: the panel cell
};

// Layout of a stage sheet: tile 0 empty, the sockets on the numbers of their panels, the rest of
// the first column decor, then the members of the material sets in number order (a set the sheet
// has no room for in full stops after its first members), then decor again on what is left.
std::vector<std::pair<int, TileRole>> SheetRoles(const StageSheet& s, int columns, int rows) {
  std::vector<std::pair<int, TileRole>> roles;
  int decor = 0, set = 0, member = 0;
  for (int tile : TilesOfSheet(columns, rows)) {
    TileRole role;
    for (int v : s.panels)
      if (PanelTile(v) == tile) role.kind = TileRole::SOCKET, role.panel = v;
    if (role.kind == TileRole::SOCKET || tile == 0) {
      roles.push_back({tile, role});
      continue;
    }
    while (set < s.setCount && member >= s.members[set]) ++set, member = 0;
    if (tile >= 10 && set < s.setCount) {
      role.kind = TileRole::SOLID;
      role.set = set;
      role.member = member++;
    } else {
      role.kind = TileRole::DECOR;
      role.decor = s.decor[decor++ % s.decor.size()];
    }
    roles.push_back({tile, role});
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
  const Ramp& decorRamp = s.decorRamp;
  for (const auto& [tile, role] : SheetRoles(s, canvas.width() / T, canvas.height() / T)) {
    switch (role.kind) {
      case TileRole::EMPTY:
        break;
      case TileRole::DECOR:
        InTile(cr, tile, [&, decor = role.decor] { DrawDecor(cr, decor, decorRamp); });
        break;
      case TileRole::SOLID: {
        const SolidShape& shape = MATERIAL_SET[role.member];
        const uint32_t seed = s.index * 1000 + role.set * 100;  // per set: patterns line up across members
        InTile(cr, tile, [&, set = role.set] { DrawSolidTile(cr, s.sets[set], shape, seed); });
        break;
      }
      case TileRole::SOCKET:
        InTile(cr, tile, [&] { DrawSocket(cr, s.socketFrame, s.organic); });
        break;
    }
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
  for (int& t : layout.socket) t = -1;
  const StageSheet* s = FindStageSheet(index);
  if (!s) return layout;
  SheetSize(index, &layout.columns, &layout.rows);
  layout.materialCount = s->setCount;
  for (const auto& [tile, role] : SheetRoles(*s, layout.columns, layout.rows)) {
    if (role.kind == TileRole::SOLID) layout.material[role.set][role.member] = tile;
    if (role.kind == TileRole::DECOR && layout.decor[role.decor] < 0) layout.decor[role.decor] = tile;
    if (role.kind == TileRole::SOCKET) layout.socket[role.panel - 190] = tile;
  }
  return layout;
}

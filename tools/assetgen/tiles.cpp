// Tile sheets: the front-layer stage tiles HAIP 1..5 (white-key: saturated, outlined, with full
// sets of edges and corners, and numbered plates for the route markers) and the back-layer tiles
// HAI 0 (opaque: darker, bluer and softer). Tile t of a sheet sits at column t div 10, row t mod 10.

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
  bool organic;  // rounded corners instead of chamfers
};

// The shape of a solid tile: the square with its outer corners cut.
void SolidPath(cairo_t* cr, uint8_t e, bool organic) {
  const double R = organic ? 13 : 9;
  const bool tl = (e & SIDE_TOP) && (e & SIDE_LEFT), tr = (e & SIDE_TOP) && (e & SIDE_RIGHT);
  const bool bl = (e & SIDE_BOTTOM) && (e & SIDE_LEFT), br = (e & SIDE_BOTTOM) && (e & SIDE_RIGHT);
  auto corner = [&](bool cut, double cx, double cy, double a0, double px, double py) {
    if (!cut) {
      cairo_line_to(cr, px, py);
    } else if (organic) {
      cairo_arc(cr, cx, cy, R, a0, a0 + M_PI / 2);
    } else {
      cairo_line_to(cr, cx + R * std::cos(a0), cy + R * std::sin(a0));
      cairo_line_to(cr, cx + R * std::cos(a0 + M_PI / 2), cy + R * std::sin(a0 + M_PI / 2));
    }
  };
  cairo_new_path(cr);
  cairo_move_to(cr, tl ? R : 0, 0);
  corner(tr, T - R, R, -M_PI / 2, T, 0);
  corner(br, T - R, T - R, 0, T, T);
  corner(bl, R, T - R, M_PI / 2, 0, T);
  corner(tl, R, R, M_PI, 0, 0);
  cairo_close_path(cr);
}

void FillPattern(cairo_t* cr, const Material3& m, int variant, uint32_t seed) {
  const Ramp& r = m.ramp;
  SetColor(cr, r.base);
  cairo_paint(cr);
  Rng rng(seed);
  switch (m.pattern) {
    case PAT_PLATES: {
      // Plates of 32x16: seams along the top, the middle and the left side of every tile.
      for (double y : {0.0, 16.0}) {
        SetColor(cr, r.shadow);
        cairo_rectangle(cr, 0, y, T, 1);
        cairo_fill(cr);
        SetColor(cr, r.light);
        cairo_rectangle(cr, 0, y + 1, T, 1);
        cairo_fill(cr);
      }
      SetColor(cr, r.shadow);
      cairo_rectangle(cr, (variant == 1) ? 16 : 0, 0, 1, 16);
      cairo_rectangle(cr, (variant == 1) ? 0 : 16, 16, 1, 16);
      cairo_fill(cr);
      for (int i = 0; i < 4; ++i) Rivet(cr, 4 + (i % 2) * 24, 5 + (i / 2) * 16, r);
      if (variant == 2) {
        for (int i = 0; i < 3; ++i) Block(cr, 8, 20 + i * 3.5, 16, 2.5, 1, RampOf(MAT_STEEL));
      }
      break;
    }
    case PAT_MACHINE: {
      SetColor(cr, r.shadow);
      cairo_paint(cr);
      Block(cr, -4, 10, T + 8, 12, 5, RampOf(MAT_STEEL));  // a pipe running through
      if (variant == 1) Block(cr, 12, -4, 8, T + 8, 4, r);
      if (variant == 2) {
        Plate(cr, 6, 3, 20, 6, r);
        Lamp(cr, 24, 27, 2, RgbHex(0x60ff60));
      }
      for (int x : {2, 30}) Rivet(cr, x, 26, r);
      break;
    }
    case PAT_RIBS: {
      SetColor(cr, r.shadow);
      cairo_paint(cr);
      for (int i = 0; i < 4; ++i) Block(cr, 1.5 + i * 8, -4, 5, T + 8, 2.5, r);
      if (variant > 0) Plate(cr, 0, variant == 1 ? 12 : 22, T, 6, r);
      break;
    }
    case PAT_ARMOUR: {
      Plate(cr, 3, 3, 26, 26, r);
      if (variant == 1) {  // hazard stripes across the panel
        cairo_save(cr);
        cairo_rectangle(cr, 4, 12, 24, 8);
        cairo_clip(cr);
        for (int i = -2; i < 8; ++i) {
          PathPolygon(cr, {i * 6.0, 20, i * 6.0 + 3, 20, i * 6.0 + 11, 12, i * 6.0 + 8, 12});
          SetColor(cr, RgbHex(0xf0c020));
          cairo_fill(cr);
        }
        cairo_restore(cr);
      } else if (variant == 2) {
        for (int i = 0; i < 4; ++i) Ball(cr, 10 + (i % 2) * 12, 10 + (i / 2) * 12, 2.5, RampOf(MAT_STEEL));
      }
      for (int i = 0; i < 4; ++i) Rivet(cr, 6 + (i % 2) * 20, 6 + (i / 2) * 20, r);
      break;
    }
    case PAT_FLESH:
    case PAT_GROWTH: {
      // Cells: soft lumps that continue across the tile sides.
      const int count = m.pattern == PAT_FLESH ? 6 : 9;
      for (int i = 0; i < count; ++i) {
        const double x = rng.Between(0, T), y = rng.Between(0, T);
        const double rad = m.pattern == PAT_FLESH ? rng.Between(5, 9) : rng.Between(3, 5.5);
        Wrapped(true, [&](double dx, double dy) {
          PathEllipse(cr, x + dx, y + dy, rad, rad * 0.85);
          ShadeVolume(cr, r, 0);
        });
      }
      if (m.pattern == PAT_FLESH && variant > 0) {
        const Ramp glow = RampOf(MAT_ALIEN_GREEN);
        Lamp(cr, 16, 16, 2.5 + variant, glow.light);
      }
      break;
    }
  }
}

// One solid tile of a material set.
void DrawSolidTile(cairo_t* cr, const Material3& m, const SolidShape& s, uint32_t seed) {
  const Ramp& r = m.ramp;
  SolidPath(cr, s.exposed, m.organic);
  cairo_path_t* shape = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  FillPattern(cr, m, s.variant, seed);

  // Exposed sides: a lit or shaded rim, then the dark outline, both inside the shape.
  struct Rim { uint8_t side; Rgb color; double x0, y0, x1, y1; };
  const Rim rims[4] = {{SIDE_TOP, r.highlight, 0, 0, T, 0},
                       {SIDE_LEFT, r.light, 0, 0, 0, T},
                       {SIDE_BOTTOM, r.shadow, 0, T, T, T},
                       {SIDE_RIGHT, r.shadow, T, 0, T, T}};
  const double R = m.organic ? 13 : 9;
  for (const Rim& rim : rims) {
    if (!(s.exposed & rim.side)) continue;
    SetColor(cr, rim.color);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, rim.x0, rim.y0);
    cairo_line_to(cr, rim.x1, rim.y1);
    cairo_stroke(cr);
  }
  // Cut corners get the rim of their upper side (lit) or lower side (shaded).
  struct Cut { uint8_t sides; Rgb color; double cx, cy; };
  const Cut cuts[4] = {{SIDE_TOP | SIDE_LEFT, r.highlight, 0, 0}, {SIDE_TOP | SIDE_RIGHT, r.light, T, 0},
                       {SIDE_BOTTOM | SIDE_LEFT, r.base, 0, T}, {SIDE_BOTTOM | SIDE_RIGHT, r.shadow, T, T}};
  for (const Cut& c : cuts) {
    if ((s.exposed & c.sides) != c.sides) continue;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, c.cx - R - 1, c.cy - R - 1, 2 * R + 2, 2 * R + 2);
    cairo_clip(cr);
    cairo_append_path(cr, shape);
    SetColor(cr, c.color);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  // Outline along every exposed side and cut corner (the shape's outline, except where the tile
  // joins a neighbour).
  cairo_save(cr);
  cairo_rectangle(cr, (s.exposed & SIDE_LEFT) ? -2 : 1.5, (s.exposed & SIDE_TOP) ? -2 : 1.5,
                  T + 4 - ((s.exposed & SIDE_LEFT) ? 0 : 3.5) - ((s.exposed & SIDE_RIGHT) ? 0 : 3.5),
                  T + 4 - ((s.exposed & SIDE_TOP) ? 0 : 3.5) - ((s.exposed & SIDE_BOTTOM) ? 0 : 3.5));
  cairo_clip(cr);
  cairo_append_path(cr, shape);
  SetColor(cr, r.outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Inner corners: a small notch of outline where two rims meet.
  const struct { uint8_t corner; double x, y; } notches[4] = {
      {CORNER_TL, 0, 0}, {CORNER_TR, T, 0}, {CORNER_BL, 0, T}, {CORNER_BR, T, T}};
  for (const auto& n : notches) {
    if (!(s.innerCorners & n.corner)) continue;
    PathEllipse(cr, n.x, n.y, 4, 4);
    SetColor(cr, (n.corner & (CORNER_TL | CORNER_TR)) ? r.highlight : r.shadow);
    cairo_fill(cr);
    PathEllipse(cr, n.x, n.y, 1.5, 1.5);
    SetColor(cr, r.outline);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_path_destroy(shape);
}

// ---- decor tiles: pieces with their own silhouettes ----

void DrawDecor(cairo_t* cr, Decor d, const Ramp& r) {
  const Ramp& steel = RampOf(MAT_STEEL);
  switch (d) {
    case DECOR_PIPE_H:
      Block(cr, -4, 9, T + 8, 14, 6, r);
      Block(cr, 12, 7, 8, 18, 2, steel);
      break;
    case DECOR_PIPE_V:
      Block(cr, 9, -4, 14, T + 8, 6, r);
      Block(cr, 7, 12, 18, 8, 2, steel);
      break;
    case DECOR_PIPE_CROSS:
      Block(cr, -4, 9, T + 8, 14, 6, r);
      Block(cr, 9, -4, 14, T + 8, 6, r);
      Ball(cr, 16, 16, 8, steel);
      break;
    case DECOR_VENT:
      Plate(cr, 2, 4, 28, 24, r);
      for (int i = 0; i < 4; ++i) Block(cr, 6, 8 + i * 5, 20, 3, 1.5, steel);
      break;
    case DECOR_LAMP:
      Plate(cr, 6, 6, 20, 20, r);
      Lamp(cr, 16, 16, 6, RgbHex(0xffd040));
      break;
    case DECOR_GIRDER_H:
      Plate(cr, -2, 4, T + 4, 5, r);
      Plate(cr, -2, 23, T + 4, 5, r);
      for (int i = 0; i < 2; ++i) Volume(cr, {i * 16.0 - 1, 9, i * 16.0 + 3, 9, i * 16.0 + 17, 23, i * 16.0 + 13, 23}, r);
      break;
    case DECOR_GIRDER_V:
      Plate(cr, 4, -2, 5, T + 4, r);
      Plate(cr, 23, -2, 5, T + 4, r);
      for (int i = 0; i < 2; ++i) Volume(cr, {9, i * 16.0 - 1, 9, i * 16.0 + 3, 23, i * 16.0 + 17, 23, i * 16.0 + 13}, r);
      break;
    case DECOR_BOLT_BLOCK:
      Plate(cr, 6, 6, 20, 20, r);
      for (int i = 0; i < 4; ++i) Rivet(cr, 10 + (i % 2) * 12, 10 + (i / 2) * 12, r);
      break;
    case DECOR_GRATE:
      for (int i = 0; i < 4; ++i) Plate(cr, -1, 2 + i * 8, T + 2, 4, r);
      break;
    case DECOR_LADDER:
      Block(cr, 5, -2, 4, T + 4, 2, r);
      Block(cr, 23, -2, 4, T + 4, 2, r);
      for (int i = 0; i < 4; ++i) Block(cr, 7, 3 + i * 8, 18, 3, 1.5, r);
      break;
    case DECOR_DOOR:
      Plate(cr, 0, 0, T, T, r);
      Plate(cr, 5, 4, 10, 28, steel);
      Plate(cr, 17, 4, 10, 28, steel);
      Lamp(cr, 16, 2.5, 1.8, RgbHex(0xff4020));
      break;
    case DECOR_ANTENNA:
      Block(cr, 14, 6, 4, 26, 2, steel);
      Ellipsoid(cr, 16, 8, 9, 4, r);
      Lamp(cr, 16, 3, 2, RgbHex(0xff4020));
      break;
    case DECOR_HAZARD:
      Plate(cr, 0, 8, T, 16, RampAround(RgbHex(0xe0b020)));
      for (int i = 0; i < 3; ++i) Volume(cr, {i * 12.0 - 2, 23, i * 12.0 + 4, 23, i * 12.0 + 12, 9, i * 12.0 + 6, 9}, RampAround(RgbHex(0x303030)));
      break;
    case DECOR_POD:
      Ellipsoid(cr, 16, 17, 11, 13, r);
      Lamp(cr, 16, 17, 5, RgbHex(0x80ff60));
      break;
    case DECOR_EYE:
      Ball(cr, 16, 16, 12, r);
      Ball(cr, 14, 15, 6, RampOf(MAT_HULL));
      Ball(cr, 12.5, 14, 3, RampOf(MAT_RED));
      Specular(cr, 11.5, 13, 1.2);
      break;
    case DECOR_VEIN_H:
      Wrapped(false, [&](double dx, double) {
        cairo_move_to(cr, dx - 2, 16);
        cairo_curve_to(cr, dx + 10, 6, dx + 22, 26, dx + 34, 16);
      });
      SetColor(cr, r.outline);
      cairo_set_line_width(cr, 9);
      cairo_stroke_preserve(cr);
      SetColor(cr, r.light);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    case DECOR_VEIN_V:
      cairo_move_to(cr, 16, -2);
      cairo_curve_to(cr, 6, 10, 26, 22, 16, 34);
      SetColor(cr, r.outline);
      cairo_set_line_width(cr, 9);
      cairo_stroke_preserve(cr);
      SetColor(cr, r.light);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    case DECOR_BUBBLES:
      Ball(cr, 11, 20, 8, r);
      Ball(cr, 22, 12, 6, r);
      Ball(cr, 23, 25, 4.5, r);
      break;
    case DECOR_SPIKE_UP:
      Volume(cr, {2, T, 9, 4, 16, T}, r);
      Volume(cr, {14, T, 22, 10, 30, T}, r);
      break;
    case DECOR_SPIKE_DOWN:
      Volume(cr, {2, 0, 9, 28, 16, 0}, r);
      Volume(cr, {14, 0, 22, 22, 30, 0}, r);
      break;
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
      {x, y + H / 2, S, H / 2 - 1},          // e
      {x, y + 1, S, H / 2 - 1},              // f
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
  Plate(cr, 0, 0, T, T, frame);
  for (int i = 0; i < 4; ++i) Rivet(cr, 3 + (i % 2) * 26, 3 + (i / 2) * 26, frame);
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
        const uint32_t seed = s.index * 1000 + role.set * 100 + shape.variant * 7;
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

void CloudTile(cairo_t* cr, int k) {
  SkyRow(cr, k < 5 ? 4 : 6);
  const int piece = k % 5;  // 0 left end, 1 and 2 middles, 3 right end, 4 lone puff
  const Ramp cloud = RampAround(RgbHex(0xc8d8f0));
  Rng rng(2000 + piece);
  if (piece == 4) {
    Ellipsoid(cr, 16, 18, 12, 6, cloud);
    return;
  }
  const double from = piece == 0 ? 14 : -8, to = piece == 3 ? 18 : T + 8;
  for (double x = from; x < to; x += 8) Ball(cr, x, 15 + rng.Between(-2, 2), rng.Between(6, 8), cloud);
  Block(cr, from - 4, 16, to - from + 8, 9, 4, cloud);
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

void ForestTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp& leaf = RampOf(MAT_FOLIAGE);
  Rng rng(seed);
  if (k < 4) {  // treeline against the sky
    SkyRow(cr, 9);
    for (int i = 0; i < 4; ++i) {
      const double x = i * 8 + rng.Between(0, 4), r = rng.Between(6, 9);
      Wrapped(false, [&](double dx, double) { Ball(cr, x + dx, 14 + (k % 2) * 3 + rng.Between(0, 3), r, leaf); });
    }
    SetColor(cr, leaf.shadow);
    cairo_rectangle(cr, 0, 22, T, 10);
    cairo_fill(cr);
  } else {  // dense canopy
    SetColor(cr, Mix(leaf.shadow, leaf.outline, (k - 4) / 8.0));
    cairo_paint(cr);
    for (int i = 0; i < 5; ++i) {
      const double x = rng.Between(0, T), y = rng.Between(0, T), r = rng.Between(5, 8);
      Wrapped(true, [&](double dx, double dy) {
        PathEllipse(cr, x + dx, y + dy, r, r * 0.8);
        ShadeVolume(cr, leaf, 0);
      });
    }
  }
}

void HillTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp hill = RampAround(RgbHex(0x4a7a5a));
  if (k < 4) {
    SkyRow(cr, 9);
    const double a = 10 + k * 4, b = 26 - k * 3;
    cairo_move_to(cr, 0, a);
    cairo_curve_to(cr, 10, a - 6, 22, b - 6, T, b);
    cairo_line_to(cr, T, T);
    cairo_line_to(cr, 0, T);
    cairo_close_path(cr);
    ShadeVolume(cr, hill, 0);
  } else {
    SetColor(cr, Mix(hill.base, hill.shadow, (k - 4) / 6.0));
    cairo_paint(cr);
    Rng rng(seed);
    SetColor(cr, hill.light);
    for (int i = 0; i < 3; ++i) {
      const double y = rng.Between(4, 28);
      cairo_rectangle(cr, 0, y, T, 1);
      cairo_fill(cr);
    }
  }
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
  Rng rng(seed);
  if (k < 4) {  // peaks against the sky
    SkyRow(cr, 9);
    const double peak = rng.Between(6, 26);
    PathPolygon(cr, {0, 20.0 - k * 2, peak, 4.0 + k * 2, T, 18.0 + k, T, T, 0, T});
    ShadeVolume(cr, rock, 0);
    return;
  }
  SetColor(cr, Mix(rock.base, rock.shadow, 0.5));
  cairo_paint(cr);
  for (int i = 0; i < 4; ++i) {
    const double x = rng.Between(0, T), y = rng.Between(0, T), r = rng.Between(4, 8);
    Wrapped(true, [&](double dx, double dy) {
      PathEllipse(cr, x + dx, y + dy, r, r * 0.7);
      ShadeVolume(cr, rock, 0);
    });
  }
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

void MachineryTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp metal = RampAround(RgbHex(0x506078));
  Plate(cr, 0, 0, T, T, metal);
  Rng rng(seed);
  switch (k % 5) {
    case 0: for (int i = 0; i < 4; ++i) Rivet(cr, 4 + (i % 2) * 24, 4 + (i / 2) * 24, metal); break;
    case 1: Block(cr, -4, 10, T + 8, 12, 6, RampAround(RgbHex(0x706050))); break;
    case 2: Block(cr, 10, -4, 12, T + 8, 6, RampAround(RgbHex(0x706050))); break;
    case 3: for (int i = 0; i < 4; ++i) Block(cr, 5, 5 + i * 6, 22, 3, 1.5, metal); break;
    default: Lamp(cr, 16, 16, 3, rng.Next() % 2 ? RgbHex(0x60ff80) : RgbHex(0xff6040)); break;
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
  const Ramp flesh = RampAround(RgbHex(0x603070));
  SetColor(cr, flesh.shadow);
  cairo_paint(cr);
  Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    const double x = rng.Between(0, T), y = rng.Between(0, T), r = rng.Between(4, 9);
    Wrapped(true, [&](double dx, double dy) {
      PathEllipse(cr, x + dx, y + dy, r, r * 0.8);
      ShadeVolume(cr, flesh, 0);
    });
  }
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
  // Aerial perspective: everything on the back layer sits behind a veil of blue haze.
  Haze(canvas, 0, 0, canvas.width(), canvas.height(), RgbHex(0x182a58), 0.3);
}

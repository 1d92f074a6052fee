// The back-layer tile sheet HAI 0 (opaque: darker, bluer and softer than the front tiles): twenty
// columns of ten tiles, one group per column as BackTileGroup in families.h lists them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tile_art.h"

using namespace tile_art;

namespace {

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

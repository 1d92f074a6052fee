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
  if (k % 3 == 0) {
    const double y = rng.Between(6, 26);
    const double x = rng.Between(6, 26);
    Glow(cr, x, y, 3, RgbHex(0xc0d8ff), 1.0);
  }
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
    for (int i = 0; i < 2; ++i) {
      const double r = rng.Between(5.5, 7);
      const double y = rng.Between(11, 17);
      const double x = 10 + i * 12 + rng.Between(-1.5, 1.5);
      Ball(cr, x, y, r, leaf);
    }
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
  if (k % 2 == 0) {
    const double y = rng.Between(8, 24);
    const double x = rng.Between(8, 24);
    Ball(cr, x, y, 3.2, RampOf(MAT_FOLIAGE));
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

// A night sky: rows 0..7 from deep navy at the top to a violet dusk at the horizon, stars
// thinning towards it; 8 far mountains against the dusk, 9 their dark foot with a few lights.
Rgb NightAt(double t) {
  return t < 0.7 ? Mix(RgbHex(0x050818), RgbHex(0x141c40), t / 0.7)
                 : Mix(RgbHex(0x141c40), RgbHex(0x3a2c58), (t - 0.7) / 0.3);
}

void NightSkyTile(cairo_t* cr, int k, uint32_t seed) {
  const int row = std::min(k, 7);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, T);
  const Rgb a = NightAt(row / 8.0), b = NightAt((row + 1) / 8.0);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  Rng rng(seed);
  if (k < 8) {
    for (int i = 0; i < 4 - k / 2; ++i) {
      SetColor(cr, Mix(RgbHex(0x8090c0), RgbHex(0xffffff), rng.Between(0, 1)));
      const int y = rng.Range(1, 30);
      const int x = rng.Range(1, 30);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
    return;
  }
  const Ramp far = RampAround(RgbHex(0x242a44));
  if (k == 8) {  // peaks, meeting their neighbours at one height on both sides
    cairo_move_to(cr, 0, T);
    cairo_line_to(cr, 0, 22);
    cairo_line_to(cr, 9, 12);
    cairo_line_to(cr, 14, 15);
    cairo_line_to(cr, 21, 7);
    cairo_line_to(cr, T, 22);
    cairo_line_to(cr, T, T);
    cairo_close_path(cr);
    ShadeVolume(cr, far, 0);
    return;
  }
  SetColor(cr, far.shadow);
  cairo_paint(cr);
  for (int i = 0; i < 2; ++i) {
    const double y = rng.Between(6, 26);
    const double x = rng.Between(4, 28);
    Lamp(cr, x, y, 0.9, RgbHex(0xffc060));
  }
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

// The horizon of far places, sky above the water line: 0..4 islands off the coast (a left end,
// two middles, a right end, a lone rock with its light), all meeting the neighbours at one
// height; 5..9 Port Sable burning across the bay: cranes, sheds and ships against the fires.
void HorizonTile(cairo_t* cr, int k, uint32_t seed) {
  if (k < 5) {
    SkyRow(cr, 9);
    const Ramp land = RampAround(RgbHex(0x4a6878));
    const double edge = 14;
    cairo_move_to(cr, 0, 21);
    switch (k) {
      case 0: cairo_line_to(cr, 8, 21); cairo_line_to(cr, 18, 15); cairo_line_to(cr, 26, 12); cairo_line_to(cr, T, edge); break;
      case 1: cairo_line_to(cr, 0, edge); cairo_line_to(cr, 10, 9); cairo_line_to(cr, 20, 12); cairo_line_to(cr, T, edge); break;
      case 2: cairo_line_to(cr, 0, edge); cairo_line_to(cr, 12, 15); cairo_line_to(cr, 24, 8); cairo_line_to(cr, T, edge); break;
      case 3: cairo_line_to(cr, 0, edge); cairo_line_to(cr, 8, 11); cairo_line_to(cr, 18, 16); cairo_line_to(cr, 26, 21); break;
      default:
        cairo_line_to(cr, 10, 21); cairo_line_to(cr, 13, 15); cairo_line_to(cr, 19, 14); cairo_line_to(cr, 22, 21);
        break;
    }
    cairo_line_to(cr, T, 21);
    cairo_line_to(cr, T, T);
    cairo_line_to(cr, 0, T);
    cairo_close_path(cr);
    ShadeVolume(cr, land, 0);
    // the sea in front of the land, as the sea's first row has it
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 20, 0, T);
    const Rgb top = RgbHex(0x2c6aa0), b = Mix(top, RgbHex(0x0a2448), 1 / 9.0);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 20, T, T - 20);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (k == 4) {
      Cylinder(cr, 15, 7, 3, 8, false, RampAround(RgbHex(0xd0d0d8)));
      Lamp(cr, 16.5, 6, 1.6, RgbHex(0xfff0a0));
    }
    return;
  }
  // the burning harbour: the fires' glow low on the sky, black shapes against it
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, T);
  const Rgb top = RgbHex(0x100818), glow = RgbHex(0x8a3418);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, glow.r, glow.g, glow.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  Rng rng(seed);
  SetColor(cr, RgbHex(0x0a0608));
  cairo_rectangle(cr, 0, 26, T, 6);  // the far quays, one height all along
  cairo_fill(cr);
  switch (k) {
    case 5:  // a crane
      cairo_rectangle(cr, 12, 8, 3, 18);
      cairo_rectangle(cr, 2, 8, 26, 2);
      cairo_fill(cr);
      break;
    case 6:  // sheds
      cairo_rectangle(cr, 3, 18, 12, 8);
      cairo_rectangle(cr, 17, 15, 13, 11);
      cairo_fill(cr);
      break;
    case 7:  // a burning ship
      PathPolygon(cr, {2, 26, 6, 20, 28, 20, 30, 26});
      cairo_fill(cr);
      cairo_rectangle(cr, 20, 13, 4, 7);
      cairo_fill(cr);
      Glow(cr, 12, 19, 8, RgbHex(0xffa030), 0.9);
      break;
    case 8:  // smoke rising from a fire
      for (int i = 0; i < 4; ++i) Glow(cr, 14 + i * 2, 20 - i * 5, 6, RgbHex(0x2a2028), 0.8);
      Glow(cr, 15, 24, 6, RgbHex(0xffb040), 0.9);
      break;
    default:  // low roofs and a chimney
      cairo_rectangle(cr, 0, 21, 14, 5);
      cairo_rectangle(cr, 22, 12, 3, 14);
      cairo_fill(cr);
      break;
  }
  for (int i = 0; i < 2; ++i) Lamp(cr, rng.Between(3, 29), 28, 0.8, RgbHex(0xffd070));
}

// The dark moon: 0..3 crater rims against the black sky (every one meets its neighbours at one
// height), 4..8 grey dust pitted with craters, 9 the red wound glowing through a fissure.
void MoonTile(cairo_t* cr, int k, uint32_t seed) {
  const Ramp dust = RampAround(RgbHex(0x6a6a74));
  Rng rng(seed);
  if (k < 4) {
    SpaceTile(cr, 1 + k * 2, seed);
    const double bumps[4][4] = {{8, 17, 22, 15}, {6, 13, 20, 19}, {12, 10, 24, 17}, {10, 19, 18, 12}};
    cairo_move_to(cr, 0, T);
    cairo_line_to(cr, 0, 20);
    cairo_line_to(cr, bumps[k][0], bumps[k][1]);
    cairo_line_to(cr, bumps[k][2], bumps[k][3]);
    cairo_line_to(cr, T, 20);
    cairo_line_to(cr, T, T);
    cairo_close_path(cr);
    ShadeVolume(cr, dust, 0);
    return;
  }
  SetColor(cr, Mix(dust.base, dust.shadow, 0.4));
  cairo_paint(cr);
  for (int i = 0; i < 1 + k % 3; ++i) {  // craters: a shaded bowl with a lit far rim
    const double x = rng.Between(8, 24), y = rng.Between(8, 24), r = rng.Between(3, 7);
    PathEllipse(cr, x, y, r, r * 0.6);
    SetColor(cr, dust.shadow);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.95, 0.2, M_PI - 0.2);
    SetColor(cr, dust.light);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (k == 9) {
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 10, 16);
    cairo_line_to(cr, 18, 19);
    cairo_line_to(cr, T, 14);
    SetColor(cr, RgbHex(0xff3020));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Glow(cr, 16, 17, 12, RgbHex(0xff4020), 0.6);
  }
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
      {BACK_NIGHT_SKY, NightSkyTile},
      {BACK_MACHINE, MachineryTile},
      {BACK_HORIZON, HorizonTile},
      {BACK_NEBULA, NebulaTile},
      {BACK_PLANET, DebrisTile},  // the planet is painted over rows 0..2 below
      {BACK_PLANET + 10, DebrisTile},
      {BACK_PLANET + 20, DebrisTile},
      {BACK_ALIEN, AlienBackTile},
      {BACK_ALIEN + 10, AlienBackTile},
      {BACK_MOON, MoonTile},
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
      {8, 0.6},   {9, 0.1},  {10, 0.5}, {11, 0.15}, {12, 0.12}, {13, 0.15}, {14, 0.15}, {15, 0.15},
      {16, 0.55}, {17, 0.55}, {18, 0.15}, {19, 0.3},
  };
  for (const auto& v : veil) Haze(canvas, v.column * T, 0, T, canvas.height(), RgbHex(0x141e48), v.amount);
}

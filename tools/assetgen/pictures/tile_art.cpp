// The shared shapes of the tile sheets (see tile_art.h).
#include "tile_art.h"

#include <algorithm>
#include <cmath>

namespace tile_art {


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
void PlateFace(cairo_t* cr, double x, double y, double w, double h, const Ramp& r, double lift) {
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


}  // namespace tile_art

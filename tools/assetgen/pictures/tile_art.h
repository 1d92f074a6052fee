// Drawing helpers shared by the tile sheets (tiles.cpp, tiles_decor.cpp, tiles_back.cpp): the
// 32x32 tile grid of a sheet and the metal and organic shapes the tiles are built from.
#pragma once

#include <cstdint>
#include <functional>

#include "draw.h"
#include "families.h"

namespace tile_art {

constexpr int T = 32;

double TileX(int t);  // a tile's corner on its sheet: column t div 10, row t mod 10
double TileY(int t);
// Draw a tile's content with the origin at its corner, clipped to it.
void InTile(cairo_t* cr, int t, const std::function<void()>& draw);
// Draw something that continues across the tile's sides: once, and again one tile away, so the
// same tile repeated in a row (or column) joins without a seam.
void Wrapped(bool vertical, const std::function<void(double dx, double dy)>& draw);

// A cylinder lying along x (horizontal) or y, lit from above or the left.
void Cylinder(cairo_t* cr, double x, double y, double w, double h, bool horizontal, const Ramp& r);
// A groove: a dark line with a light line below or to its right (a seam between plates).
void Groove(cairo_t* cr, double x0, double y0, double x1, double y1, const Ramp& r);
// A bolt head: a dark ring, a lit dome.
void BoltHead(cairo_t* cr, double x, double y, double r, const Ramp& ramp);
// A face of a plate, lighter at its upper left.
void PlateFace(cairo_t* cr, double x, double y, double w, double h, const Ramp& r, double lift = 0.35);
// A raised block with a bevel: lit top and left edges, shaded bottom and right.
void Bevelled(cairo_t* cr, double x, double y, double w, double h, double b, const Ramp& r);
// Scuffs and grime: a few soft darker and lighter specks inside the tile, away from its sides.
void Wear(cairo_t* cr, const Ramp& r, uint32_t seed, int count);
void HazardStripes(cairo_t* cr, double x, double y, double w, double h);
// Organic lumps that continue across the tile's sides (the same for every member of a set).
void Lumps(cairo_t* cr, const Ramp& r, uint32_t seed, int count, double rmin, double rmax);
void Vein(cairo_t* cr, const Ramp& r, uint32_t seed);

// tiles_decor.cpp: a decor piece in the colours of `r`, drawn at the tile's origin.
void DrawDecor(cairo_t* cr, Decor d, const Ramp& r);

}  // namespace tile_art

// The drawing toolkit every picture family is built on: a Cairo canvas, the material ramps of our
// art direction, shaded volumes lit from the upper left, glows, banner lettering and a seeded random.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// ---- colours ----

struct Rgb {
  double r, g, b;  // 0..1
};

constexpr Rgb RgbHex(uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);   // t = 0 gives a, 1 gives b
Rgb Scale(Rgb c, double f);        // darker below 1, brighter above (clamped)

// Five tones of one material, from the outline to the specular edge.
struct Ramp {
  Rgb outline, shadow, base, light, highlight;
};

enum Material : uint8_t {
  MAT_STEEL,        // blue-grey metal of enemy craft
  MAT_HULL,         // white-grey hull of the player's ship and friendly craft
  MAT_OLIVE,        // military ground guns
  MAT_RUST,         // old iron, hatches, cannons
  MAT_VIOLET,       // alien flesh
  MAT_ALIEN_GREEN,  // alien lights and growths
  MAT_GLASS,        // cyan glass, player accents
  MAT_CORE,         // red-orange glowing cores, engine fire
  MAT_GOLD,         // trim, medals
  MAT_CANOPY,       // deep blue cockpit glass
  MAT_TEAL,         // sea craft
  MAT_ROCK,         // brown-grey stone
  MAT_RED,          // sensor eyes, warning paint
  MAT_FOLIAGE,      // trees
  MAT_SKIN,         // faces in the story pictures
  MAT_COUNT
};

const Ramp& RampOf(Material m);
// A ramp built around one base colour, for the odd object that has no material of its own.
Ramp RampAround(Rgb base);

// ---- the canvas ----

// A transparent ARGB drawing surface. Cairo keeps it premultiplied; pairs.cpp undoes that.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Premultiplied 0xAARRGGBB of one pixel.
  uint32_t Pixel(int x, int y) const;
  // Back to fully transparent (an empty cell).
  void ClearRect(double x, double y, double w, double h);
  void FillRect(double x, double y, double w, double h, Rgb c);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draw into one cell of a sheet: clips to it and puts the origin at its corner while alive.
class CellScope {
 public:
  CellScope(cairo_t* cr, double x, double y, double w, double h);
  ~CellScope();
  CellScope(const CellScope&) = delete;
  CellScope& operator=(const CellScope&) = delete;

 private:
  cairo_t* cr_;
};

// ---- paths ----

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void PathPolygon(cairo_t* cr, std::initializer_list<double> xy);  // x0,y0, x1,y1, ... closed
void PathPolygon(cairo_t* cr, const std::vector<double>& xy);
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// ---- shading: each consumes the current path ----

// A rounded volume: an elliptical light from the upper left over the path's extent, in hard-ish
// bands (highlight, light, base, shadow) and a one-pixel outline of the material's dark tone laid
// just inside the edge so the silhouette keeps its size. Lighting is in screen space, so mirrored or
// rotated geometry is still lit from the upper left.
void ShadeVolume(cairo_t* cr, const Ramp& ramp, double outlinePx = 1.0);
// A flat plate: light along its top and left edges, shadow along the bottom and right.
void ShadePlate(cairo_t* cr, const Ramp& ramp, double outlinePx = 1.0);
// Just the outline of the current path, inside the edge.
void OutlinePath(cairo_t* cr, Rgb color, double px = 1.0);

// ---- ready-made volumes ----

void Ball(cairo_t* cr, double cx, double cy, double r, const Ramp& ramp);
void Ellipsoid(cairo_t* cr, double cx, double cy, double rx, double ry, const Ramp& ramp);
void Block(cairo_t* cr, double x, double y, double w, double h, double radius, const Ramp& ramp);
void Plate(cairo_t* cr, double x, double y, double w, double h, const Ramp& ramp);
void Volume(cairo_t* cr, std::initializer_list<double> xy, const Ramp& ramp);
void Rivet(cairo_t* cr, double x, double y, const Ramp& ramp);
// A white glint on glass, cores and polished edges.
void Specular(cairo_t* cr, double x, double y, double r);
// Soft light: the colour at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha = 1.0);
// A glowing light: bright centre, colour halo, solid enough to survive the mask.
void Lamp(cairo_t* cr, double cx, double cy, double r, Rgb color);

// ---- lettering ----

struct LetterStyle {
  std::vector<Rgb> gradient;  // fill from the top of the letters to their baseline
  Rgb outline;                // dark edge of the letters
  Rgb glow;                   // halo colour next to the outline
  double outlinePx = 1.5;
  double glowPx = 3.0;        // 0: no halo
  bool bevel = true;          // a light inner edge along the upper left of each stroke
  double slant = 0.22;        // italic shear (x per y)
  double depthPx = 0;         // extruded block behind the letters, down and to the right
  Rgb depthTop{0, 0, 0}, depthBottom{0, 0, 0};  // its colour near the letters and at its far end
};

// Bold italic capitals fitted into the box (x, y, w, h), centred. The halo is drawn opaque and
// darkening outwards so it survives the mask threshold and still reads as a glow on black.
void Lettering(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
               const LetterStyle& style);

// ---- scatter ----

// A small seeded generator: the same seed gives the same stars, rust and windows on every run.
// Each draw is a statement of its own, never one of several in a call's arguments or an operator's
// operands: compilers evaluate those in different orders, and the pictures must not depend on the
// compiler. Where a call's values are drawn last to first, that is the order the pictures were
// first made with.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Unit() { return (Next() >> 8) / 16777216.0; }  // [0, 1)
  double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

 private:
  uint32_t state_;
};

// Aerial perspective for distant layers: pull an area towards a haze colour, keeping alpha.
void Haze(Canvas& canvas, int x, int y, int w, int h, Rgb haze, double amount);

// The toolkit of the story pictures: a picture that can be drawn whole or as a crop of itself (the
// inserts and expression details are crops of the very picture they are laid over), bold cel
// shading with outlines and rim light, per-pixel passes for skies, water and smoke, and our own
// value noise.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "pictures/draw.h"

// ---- a picture, or the crop of one ----

// Drawing code works in the coordinates of the whole picture; a crop draws the same calls onto a
// smaller canvas whose corner sits at (ox, oy) of the picture, so the crop matches the whole
// picture pixel for pixel wherever nothing was changed.
class Pic {
 public:
  Pic(Canvas& canvas, int ox = 0, int oy = 0);
  ~Pic();
  Pic(const Pic&) = delete;
  Pic& operator=(const Pic&) = delete;

  cairo_t* cr() const { return canvas_.cr(); }
  Canvas& canvas() const { return canvas_; }
  int ox() const { return ox_; }
  int oy() const { return oy_; }

  // Pixel passes stay inside this picture rectangle while it is set (the paths' clip does not
  // reach them): a display's content stays on its glass.
  void SetPixelClip(int x, int y, int w, int h) const { clip_ = {x, y, w, h}; }
  void ClearPixelClip() const { clip_ = {-100000, -100000, 200000, 200000}; }
  struct Rect {
    int x, y, w, h;
  };
  Rect pixelClip() const { return clip_; }

 private:
  Canvas& canvas_;
  int ox_, oy_;
  mutable Rect clip_{-100000, -100000, 200000, 200000};
};

// Clips both the paths and the pixel passes to a rectangle while alive.
class ClipRect {
 public:
  ClipRect(const Pic& pic, int x, int y, int w, int h);
  ~ClipRect();
  ClipRect(const ClipRect&) = delete;
  ClipRect& operator=(const ClipRect&) = delete;

 private:
  const Pic& pic_;
  Pic::Rect saved_;
};

// Every pixel of the picture rectangle (x, y, w, h) that the canvas holds: f gets the picture
// coordinates of the pixel's centre and its colour so far, and changes the colour. The canvas is
// treated as opaque.
using PixelFn = std::function<void(double x, double y, Rgb& c)>;
void PixelPass(const Pic& pic, int x, int y, int w, int h, const PixelFn& f);

// ---- paths ----

using PathFn = std::function<void(cairo_t*)>;

// A closed smooth curve through the points (x0,y0, x1,y1, ...), Catmull-Rom style.
void PathSmooth(cairo_t* cr, const std::vector<double>& xy, double tension = 0.5);
// An open polyline or smooth curve, for strokes.
void StrokeLine(cairo_t* cr, std::initializer_list<double> xy, Rgb c, double width, double alpha = 1.0);
void StrokeCurve(cairo_t* cr, const std::vector<double>& xy, Rgb c, double width, double alpha = 1.0);
// An ellipse filled in one colour, and an ellipse's outline (rings, lenses, range circles).
void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
void StrokeEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double width, double alpha = 1.0);
void FillPath(cairo_t* cr, const PathFn& path, Rgb c, double alpha = 1.0);

// ---- cel shading ----

// The tones of one material for cel shading: outline, deep shadow, shadow, base, light, and the
// rim light that a back light puts along the shadow side.
struct Tones {
  Rgb line, deep, shadow, base, light, rim;
};
// Tones around a base colour; shadows lean towards `shade` (a cool violet by default) as painted
// shadows do, lights towards a warm white.
Tones TonesOf(Rgb base, Rgb shade = RgbHex(0x302050), Rgb rim = RgbHex(0xc8f0ff));

struct CelStyle {
  double shadeX = -3, shadeY = -3;  // the lit shape is the shape moved this way; the rest is shadow
  double lightPx = 1.6;              // width of the lit band along the upper-left edge (0: none)
  double deepPx = 0;                 // a darker band inside the shadow edge (0: none)
  double rimPx = 0;                  // rim light along the lower-right edge (0: none)
  double rimAlpha = 0.8;
  double linePx = 2.0;               // outline, centred on the edge (0: none)
};

// Fill the shape built by `path` in bands of its tones: base, the lit band, the shadow side, the
// rim and the outline.
void Cel(cairo_t* cr, const PathFn& path, const Tones& t, const CelStyle& s = {});
// The band of the shape that the shape moved by (dx, dy) leaves uncovered: a lid's shadow on an
// eye, a lit edge, a rim.
void EdgeBand(cairo_t* cr, const PathFn& path, double dx, double dy, Rgb c, double alpha = 1.0);
// The part of `onto` that `caster`, moved by (dx, dy), covers: a cast shadow in one flat colour.
void CastShadow(cairo_t* cr, const PathFn& onto, const PathFn& caster, double dx, double dy, Rgb c,
                double alpha = 1.0);

// ---- gradients and light ----

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, Rgb>> stops);
// A soft additive-looking light: the colour at alpha in the centre, nothing at radius r; squeeze
// stretches it vertically.
void SoftLight(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha, double squeeze = 1.0);
// A beam of light from (x0, y0) widening towards (x1, y1), fading along its length.
void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, Rgb c, double alpha);
void Starfield(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed,
               double brightness = 1.0);

// ---- noise ----

double Smooth(double e0, double e1, double x);
struct Vec3 {
  double x, y, z;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 Normalised(Vec3 a);
// 3D value noise in [0, 1) and its fractal sum; integer hashing only, the same on every run.
double ValueNoise(Vec3 p, uint32_t seed);
double Fbm(Vec3 p, int octaves, uint32_t seed);
inline double Fbm2(double x, double y, int octaves, uint32_t seed) { return Fbm({x, y, 0.37}, octaves, seed); }
Rgb AddLight(Rgb a, Rgb b, double k);  // a + b * k, unclamped

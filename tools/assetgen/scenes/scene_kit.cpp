// The story pictures' toolkit: crops, pixel passes, smooth paths, cel shading, light and noise.

#include "scene_kit.h"

#include <algorithm>
#include <cmath>

// ---- a picture, or the crop of one ----

Pic::Pic(Canvas& canvas, int ox, int oy) : canvas_(canvas), ox_(ox), oy_(oy) {
  // The save pairs with the destructor's restore, which undoes this translate; picture point (ox,
  // oy) lands on the crop canvas's pixel (0, 0), and with ox = oy = 0 the canvas is the whole
  // picture.
  cairo_save(canvas_.cr());
  cairo_translate(canvas_.cr(), -ox, -oy);
}

// Pops the state the constructor pushed, so any state pushed later, such as a ClipRect's, must be
// popped first.
Pic::~Pic() { cairo_restore(canvas_.cr()); }

// saved_ keeps the pixel clip that was in force, so nested ClipRects unwind one by one.
ClipRect::ClipRect(const Pic& pic, int x, int y, int w, int h) : pic_(pic), saved_(pic.pixelClip()) {
  cairo_save(pic.cr());
  cairo_rectangle(pic.cr(), x, y, w, h);
  cairo_clip(pic.cr());
  // The new pixel clip is the intersection with the saved one, as cairo's clip also intersects:
  // saved (0, 0, 100, 100) and rectangle (80, 90, 40, 40) give (80, 90, 20, 10); rectangles that
  // do not meet give zero width or height, and PixelPass then draws nothing.
  const int x0 = std::max(x, saved_.x), y0 = std::max(y, saved_.y);
  const int x1 = std::min(x + w, saved_.x + saved_.w), y1 = std::min(y + h, saved_.y + saved_.h);
  pic.SetPixelClip(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// ClipRects must end in reverse order of creation, since each restore pops the newest cairo state.
ClipRect::~ClipRect() {
  cairo_restore(pic_.cr());
  pic_.SetPixelClip(saved_.x, saved_.y, saved_.w, saved_.h);
}

void PixelPass(const Pic& pic, int x, int y, int w, int h, const PixelFn& f) {
  // The rectangle is cut to the pixel clip in picture coordinates, then shifted by the crop's
  // corner and cut to the canvas: with ox = 100, x = 90 and w = 40 the loop covers canvas columns
  // 0 to 29.
  const Pic::Rect clip = pic.pixelClip();
  const int cx0 = std::max(x, clip.x), cy0 = std::max(y, clip.y);
  w = std::min(x + w, clip.x + clip.w) - cx0;
  h = std::min(y + h, clip.y + clip.h) - cy0;
  x = cx0;
  y = cy0;
  if (w <= 0 || h <= 0) return;
  Canvas& canvas = pic.canvas();
  cairo_surface_t* surface = canvas.surface();
  // Pending drawing must reach pixel memory before it is read; mark_dirty after the loop tells
  // cairo the memory changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int x0 = std::max(x - pic.ox(), 0), x1 = std::min(x + w - pic.ox(), canvas.width());
  const int y0 = std::max(y - pic.oy(), 0), y1 = std::min(y + h - pic.oy(), canvas.height());
  // Channels are clamped, so colours pushed past 1 by AddLight saturate rather than wrap, and
  // rounded to nearest: 0.5 becomes 128.
  auto byte = [](double c) { return static_cast<uint32_t>(std::clamp(c, 0.0, 1.0) * 255 + 0.5); };
  for (int py = y0; py < y1; ++py) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = x0; px < x1; ++px) {
      const uint32_t v = row[px];
      Rgb c{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
      // f gets the pixel's centre in picture coordinates, so a crop hands it the same values as
      // the whole picture for that pixel.
      f(px + pic.ox() + 0.5, py + pic.oy() + 0.5, c);
      row[px] = 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// ---- paths ----

void PathSmooth(cairo_t* cr, const std::vector<double>& xy, double tension) {
  // Fewer than three points add nothing. Indices wrap modulo n, so the last segment returns to the
  // first point and the tangents at the seam use neighbours across it.
  const size_t n = xy.size() / 2;
  if (n < 3) return;
  auto px = [&](size_t i) { return xy[2 * (i % n)]; };
  auto py = [&](size_t i) { return xy[2 * (i % n) + 1]; };
  // Segment b to c gets control points pushed along the chords a to c and b to d times k; the
  // default tension 0.5 gives k = 1/6.
  const double k = tension / 3.0;
  cairo_move_to(cr, px(0), py(0));
  for (size_t i = 0; i < n; ++i) {
    const size_t a = (i + n - 1) % n, b = i, c = (i + 1) % n, d = (i + 2) % n;
    cairo_curve_to(cr, px(b) + (px(c) - px(a)) * k, py(b) + (py(c) - py(a)) * k,
                   px(c) - (px(d) - px(b)) * k, py(c) - (py(d) - py(b)) * k, px(c), py(c));
  }
  cairo_close_path(cr);
}

void StrokeLine(cairo_t* cr, std::initializer_list<double> xy, Rgb c, double width, double alpha) {
  const std::vector<double> v(xy);
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    if (i == 0)
      cairo_move_to(cr, v[i], v[i + 1]);
    else
      cairo_line_to(cr, v[i], v[i + 1]);
  }
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  PathEllipse(cr, cx, cy, rx, ry);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
}

void StrokeEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double width, double alpha) {
  PathEllipse(cr, cx, cy, rx, ry);
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void StrokeCurve(cairo_t* cr, const std::vector<double>& xy, Rgb c, double width, double alpha) {
  const size_t n = xy.size() / 2;
  if (n < 2) return;
  cairo_move_to(cr, xy[0], xy[1]);
  if (n == 2) {
    cairo_line_to(cr, xy[2], xy[3]);
  } else {
    // Indices are clamped, not wrapped, and the first segment uses a = b, so end tangents look
    // only inward; the fixed 1/6 matches PathSmooth at its default tension.
    auto px = [&](size_t i) { return xy[2 * std::min(i, n - 1)]; };
    auto py = [&](size_t i) { return xy[2 * std::min(i, n - 1) + 1]; };
    for (size_t i = 0; i + 1 < n; ++i) {
      const size_t a = i == 0 ? 0 : i - 1, b = i, c = i + 1, d = i + 2;
      cairo_curve_to(cr, px(b) + (px(c) - px(a)) / 6, py(b) + (py(c) - py(a)) / 6, px(c) - (px(d) - px(b)) / 6,
                     py(c) - (py(d) - py(b)) / 6, px(c), py(c));
    }
  }
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void FillPath(cairo_t* cr, const PathFn& path, Rgb c, double alpha) {
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
}

// ---- cel shading ----

Tones TonesOf(Rgb base, Rgb shade, Rgb rim) {
  // Shadow, deep and line scale the base down ever further (0.66, 0.42, 0.2) while leaning more
  // towards their target colour, so the ramp darkens in order.
  const Rgb warm = RgbHex(0xfff6e8);
  Tones t;
  t.shadow = Mix(Scale(base, 0.66), shade, 0.22);
  t.deep = Mix(Scale(base, 0.42), shade, 0.35);
  t.line = Mix(Scale(base, 0.2), RgbHex(0x100818), 0.5);
  t.base = base;
  t.light = Mix(base, warm, 0.38);
  t.rim = rim;
  return t;
}

namespace {

// Fill everything of the current clip that the path moved by (dx, dy) does not cover.
void FillOutsideShifted(cairo_t* cr, const PathFn& path, double dx, double dy, Rgb c, double alpha) {
  // With the even-odd rule, the big rectangle plus the shifted path fill everything outside the
  // shifted shape; under a clip to the unshifted shape only the band the shift uncovers gets
  // paint. The rectangle spans ±10000 user units around the origin.
  cairo_new_path(cr);
  cairo_rectangle(cr, -10000, -10000, 20000, 20000);
  // The translate applies only while the path is built; the path keeps its shifted place after the
  // restore.
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  path(cr);
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

// Layers go on in order, each covering the last where they overlap: base, light band, shadow side,
// deep band, rim, all clipped to the shape.
void Cel(cairo_t* cr, const PathFn& path, const Tones& t, const CelStyle& s) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  SetColor(cr, t.base);
  cairo_paint(cr);
  if (s.lightPx > 0) FillOutsideShifted(cr, path, s.lightPx, s.lightPx, t.light, 1.0);
  // Deep and rim shifts run along the shadow direction at their own width: shade (-3, -3) has
  // length 4.24, so deepPx 2 shifts by (-1.41, -1.41). A zero shade direction skips both.
  const double len = std::hypot(s.shadeX, s.shadeY);
  FillOutsideShifted(cr, path, s.shadeX, s.shadeY, t.shadow, 1.0);
  if (s.deepPx > 0 && len > 0)
    FillOutsideShifted(cr, path, s.shadeX / len * s.deepPx, s.shadeY / len * s.deepPx, t.deep, 1.0);
  if (s.rimPx > 0 && len > 0)
    FillOutsideShifted(cr, path, s.shadeX / len * s.rimPx, s.shadeY / len * s.rimPx, t.rim, s.rimAlpha);
  // The clip ends before the outline so the stroke straddles the edge instead of showing only its
  // inner half.
  cairo_restore(cr);
  if (s.linePx > 0) {
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, t.line);
    cairo_set_line_width(cr, s.linePx);
    cairo_stroke(cr);
  }
}

void EdgeBand(cairo_t* cr, const PathFn& path, double dx, double dy, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  FillOutsideShifted(cr, path, dx, dy, c, alpha);
  cairo_restore(cr);
}

void CastShadow(cairo_t* cr, const PathFn& onto, const PathFn& caster, double dx, double dy, Rgb c,
                double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  onto(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_translate(cr, dx, dy);
  caster(cr);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- gradients and light ----

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, Rgb>> stops) {
  // Fills whatever path the caller has already built.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void SoftLight(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha, double squeeze) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The circle of radius r becomes an ellipse r wide and r × squeeze tall; alpha falls to 45% at
  // 35% of the radius and to nothing at the edge.
  cairo_scale(cr, 1.0, squeeze);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, Rgb c, double alpha) {
  // A zero-length beam draws nothing; (nx, ny) is the unit normal, so w0 and w1 are full widths at
  // the two ends.
  const double len = std::hypot(x1 - x0, y1 - y0);
  if (len <= 0) return;
  const double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
  cairo_line_to(cr, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
  cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
  cairo_line_to(cr, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Starfield(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed, double brightness) {
  // One seed always gives the same stars; each star takes four draws in fixed order (x, y,
  // brightness, tint), so reordering them moves every star.
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double sx = std::floor(x + rng.Unit() * w), sy = std::floor(y + rng.Unit() * h);
    const double b = rng.Unit();
    const Rgb c = Mix(RgbHex(0x8090c0), Mix(RgbHex(0xffffff), RgbHex(0xffe0b0), rng.Unit()), b);
    // Alpha runs from 0.35 × brightness for the dimmest stars to the full brightness, capped at 1.
    SetColor(cr, c, std::min(1.0, (0.35 + 0.65 * b) * brightness));
    cairo_rectangle(cr, sx, sy, 1, 1);
    cairo_fill(cr);
    if (b > 0.93) {  // the brightest few get a small cross
      SetColor(cr, c, 0.5 * brightness);
      cairo_rectangle(cr, sx - 1, sy, 3, 1);
      cairo_rectangle(cr, sx, sy - 1, 1, 3);
      cairo_fill(cr);
    }
  }
}

// ---- noise ----

double Smooth(double e0, double e1, double x) {
  // Smooth(0, 2, 0.5) gives t = 0.25 and 0.156. With e0 above e1 the ramp runs downwards.
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalised(Vec3 a) { return a * (1.0 / std::sqrt(Dot(a, a))); }

namespace {

// A value in [0, 1) for each corner of the integer lattice.
double LatticeValue(int x, int y, int z, uint32_t seed) {
  // Seed and coordinates are multiplied into one word, then mixed by shifts and multiplies;
  // negative coordinates wrap through the unsigned cast. The top 24 bits over 2^24 give [0, 1).
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x8DA6B343u;
  h ^= static_cast<uint32_t>(y) * 0xD8163841u;
  h ^= static_cast<uint32_t>(z) * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h >> 8) / 16777216.0;
}

}  // namespace

double ValueNoise(Vec3 p, uint32_t seed) {
  // Flooring picks the lower corner for negative coordinates too: -0.5 gives corner -1 and
  // fraction 0.5.
  const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  // The quintic fade has zero slope and curvature at lattice points, so cell seams do not crease.
  auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const double u = fade(p.x - fx), v = fade(p.y - fy), w = fade(p.z - fz);
  auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
  double edge[4];
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the y corner and bit 1 the z corner; edges blend along x, then along y and
    // z. The result stays between corner values.
    const int dy = i & 1, dz = i >> 1;
    edge[i] = lerp(LatticeValue(ix, iy + dy, iz + dz, seed), LatticeValue(ix + 1, iy + dy, iz + dz, seed), u);
  }
  return lerp(lerp(edge[0], edge[1], v), lerp(edge[2], edge[3], v), w);
}

double Fbm(Vec3 p, int octaves, uint32_t seed) {
  double sum = 0, amplitude = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(p, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
    total += amplitude;
    amplitude *= 0.5;
    p = p * 2.03 + Vec3{17.1, -3.7, 5.3};  // shifted so the octaves' lattices do not line up
  }
  // Dividing by the summed weights keeps the result in [0, 1): three octaves weigh 0.875 in all.
  return sum / total;
}

// Channels may exceed 1; PixelPass clamps them when writing.
Rgb AddLight(Rgb a, Rgb b, double k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }

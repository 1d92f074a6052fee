// The drawing toolkit: material ramps, the canvas, shaded volumes, glows and lettering.
// Everything here is deterministic: no clock, no global random state, fixed font options.

#include "draw.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour channels are kept in 0..1; Scale uses this so brightening a channel stops at full instead
// of overflowing.
double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// One row per material: outline, shadow, base, light, highlight. Picked once, reused everywhere.
constexpr uint32_t RAMP_TABLE[MAT_COUNT][5] = {
    {0x1a2030, 0x3c4a60, 0x62748c, 0x98a8bc, 0xd8e2ee},  // steel blue-grey
    {0x2a3440, 0x8a96a4, 0xc2cad4, 0xe4e9ee, 0xfafcfe},  // hull white-grey
    {0x1e2410, 0x4a5426, 0x6e7a3a, 0x98a458, 0xc8d08a},  // olive
    {0x2a140a, 0x6a3418, 0x9a5428, 0xc47c44, 0xe8b080},  // rust
    {0x240a30, 0x58226c, 0x8a3ea4, 0xb86ccc, 0xe4b0f0},  // alien violet
    {0x0c2a10, 0x267a2a, 0x44b03a, 0x84e060, 0xd0ffa8},  // alien green
    {0x0a3040, 0x1a7890, 0x30b8d0, 0x78e0f0, 0xd8fcff},  // glass cyan
    {0x3a0800, 0xa02000, 0xe05010, 0xff9a30, 0xfff0a0},  // core red-orange
    {0x3a2800, 0x8a6410, 0xc8981c, 0xeccc50, 0xfff4b0},  // gold
    {0x08103a, 0x142a80, 0x2850c0, 0x5a8ce8, 0xc0dcff},  // canopy blue
    {0x06302c, 0x147068, 0x28a090, 0x6ad0c0, 0xd0fff4},  // teal
    {0x241a12, 0x54443a, 0x7e6a58, 0xa4907a, 0xccbca4},  // rock
    {0x3a0008, 0x8a0a14, 0xd01c24, 0xff5a50, 0xffd0c0},  // red
    {0x0a2410, 0x1c5024, 0x2e7a34, 0x52a046, 0x9cd070},  // foliage
    {0x4a2418, 0xa86a50, 0xd8a080, 0xf0c4a4, 0xfce4d0},  // skin
};

// Turns one table row into a Ramp, taking the five hex values in the table's column order:
// outline, shadow, base, light, highlight.
Ramp MakeRamp(const uint32_t (&row)[5]) {
  return {RgbHex(row[0]), RgbHex(row[1]), RgbHex(row[2]), RgbHex(row[3]), RgbHex(row[4])};
}

// Converts every table row once; RampOf holds the only instance as a function-local static, so the
// conversion runs on first use.
struct RampBank {
  Ramp ramps[MAT_COUNT];
  RampBank() {
    for (int i = 0; i < MAT_COUNT; ++i) ramps[i] = MakeRamp(RAMP_TABLE[i]);
  }
};

void AddStop(cairo_pattern_t* p, double at, Rgb c) {
  cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
}

// Re-add a saved path moved by (dx, dy) device pixels.
void AppendShifted(cairo_t* cr, const cairo_path_t* path, double dx, double dy) {
  // A cairo path is a run of headers, each followed by its points; header.length counts the header
  // plus its points, so stepping by it lands on the next element, and d[1]..d[3] are that
  // element's points.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO: cairo_move_to(cr, d[1].point.x + dx, d[1].point.y + dy); break;
      case CAIRO_PATH_LINE_TO: cairo_line_to(cr, d[1].point.x + dx, d[1].point.y + dy); break;
      case CAIRO_PATH_CURVE_TO:
        cairo_curve_to(cr, d[1].point.x + dx, d[1].point.y + dy, d[2].point.x + dx,
                       d[2].point.y + dy, d[3].point.x + dx, d[3].point.y + dy);
        break;
      case CAIRO_PATH_CLOSE_PATH: cairo_close_path(cr); break;
    }
  }
}

// Stroke a copy of the path shifted by (dx, dy), kept inside the original shape: light or
// shadow bands along one side of every edge.
void InnerEdge(cairo_t* cr, const cairo_path_t* path, double dx, double dy, Rgb c, double alpha,
               double width) {
  // The clip is the unshifted shape, so only the part of the stroke inside it shows. Shifted by
  // (+1, +1), the copy's top and left edges fall inside the original near its top and left rims;
  // by (-1, -1), near the bottom and right. The stroke consumes the current path, and restore
  // removes the clip.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  AppendShifted(cr, path, dx, dy);
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and Mix(black, white, 0.35) gives 0.35 grey.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Each channel is clamped after scaling, so 0.8 scaled by 1.5 gives 1.0, not 1.2.
Rgb Scale(Rgb c, double f) { return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f)}; }

// A material at or past MAT_COUNT falls back to the steel ramp rather than reading past the bank.
const Ramp& RampOf(Material m) {
  static const RampBank bank;
  return bank.ramps[m < MAT_COUNT ? m : MAT_STEEL];
}

// Builds a five-tone ramp from one colour. For a base of 0.5 grey: outline 0.14, shadow 0.31, base
// 0.5, light 0.675, highlight 0.875.
Ramp RampAround(Rgb base) {
  const Rgb white{1, 1, 1};
  return {Scale(base, 0.28), Scale(base, 0.62), base, Mix(base, white, 0.35), Mix(base, white, 0.75)};
}

// ---- canvas ----

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  // The canvas owns both the ARGB32 surface and its context; round joins and caps keep thick
  // outlines free of spikes at sharp corners.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  // Fixed font options: the same outlines whatever the desktop's settings are.
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr_, fo);
  cairo_font_options_destroy(fo);
}

// Releases the context and the surface that the constructor created.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Flushes pending drawing first so the memory is current. The value is a native-endian,
// premultiplied ARGB32 word, and x, y must lie inside the canvas.
uint32_t Canvas::Pixel(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

// The identity matrix and the reset clip make the rectangle device pixels whatever cell or
// transform is active. The CLEAR operator sets those pixels to fully transparent, and restore
// brings back the operator, matrix and clip.
void Canvas::ClearRect(double x, double y, double w, double h) {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_reset_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// Unlike ClearRect, the rectangle is in the current user space, so inside a CellScope it is
// relative to the cell.
void Canvas::FillRect(double x, double y, double w, double h, Rgb c) {
  cairo_save(cr_);
  SetColor(cr_, c);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// Clips before translating, so x, y, w, h are in the caller's coordinates and the cell's corner
// becomes the new origin. Scopes must end in the reverse order they began, because each one pops
// the save it pushed.
CellScope::CellScope(cairo_t* cr, double x, double y, double w, double h) : cr_(cr) {
  cairo_save(cr_);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_clip(cr_);
  cairo_translate(cr_, x, y);
  cairo_new_path(cr_);
}

CellScope::~CellScope() { cairo_restore(cr_); }

// ---- paths ----

void SetColor(cairo_t* cr, Rgb c, double alpha) {
  // Any alpha of 1 or more is drawn as an opaque source.
  if (alpha >= 1.0)
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
  else
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void PathPolygon(cairo_t* cr, std::initializer_list<double> xy) {
  PathPolygon(cr, std::vector<double>(xy));
}

void PathPolygon(cairo_t* cr, const std::vector<double>& xy) {
  // Values are taken in x, y pairs, and a lone trailing value is ignored. With an empty list, only
  // close_path runs.
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (i == 0)
      cairo_move_to(cr, xy[i], xy[i + 1]);
    else
      cairo_line_to(cr, xy[i], xy[i + 1]);
  }
  cairo_close_path(cr);
}

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is capped at half the shorter side: w 20, h 10 and radius 8 give r 5, so both ends
  // become half circles.
  const double r = std::min(radius, std::min(w, h) / 2);
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Starting a new sub-path stops the first arc from joining the previous current point with a
  // line. The four arcs run clockwise from the top-right corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit circle is scaled into the ellipse; the 0.01 floor keeps the matrix invertible for
  // zero radii. The path keeps its shape after restore because cairo stores paths in device space.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// ---- shading ----

void OutlinePath(cairo_t* cr, Rgb color, double px) {
  // The current path is both clip and stroke, and the stroke consumes it. Working in the identity
  // matrix makes px device pixels whatever scale is active.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_clip_preserve(cr);
  SetColor(cr, color);
  cairo_set_line_width(cr, 2 * px);  // half of it falls outside and is clipped away
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The light centre sits 30% across and 28% down the path's device-space bounding box, and gradient
// radius 1 spans the box's full width and height. For a 40x40 box at the origin the centre is (12,
// 11.2), so the right edge sits at 0.7, where base gives way to shadow. The path is consumed.
void ShadeVolume(cairo_t* cr, const Ramp& ramp, double outlinePx) {
  cairo_save(cr);
  cairo_identity_matrix(cr);  // the path is already in device space; light it there
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // A one-pixel floor keeps the pattern scale finite for a flat or empty path.
  const double w = std::max(x1 - x0, 1.0), h = std::max(y1 - y0, 1.0);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  if (std::max(w, h) <= 48) {
    // Sprite-sized: hard-ish bands, the way a pixel artist would place the four tones.
    AddStop(p, 0.00, ramp.highlight);
    AddStop(p, 0.10, ramp.highlight);
    AddStop(p, 0.16, ramp.light);
    AddStop(p, 0.36, ramp.light);
    AddStop(p, 0.43, ramp.base);
    AddStop(p, 0.68, ramp.base);
    AddStop(p, 0.77, ramp.shadow);
  } else {
    // Big volumes (portraits, planets): bands would show as rings, so the tones blend.
    AddStop(p, 0.00, ramp.highlight);
    AddStop(p, 0.20, ramp.light);
    AddStop(p, 0.50, ramp.base);
    AddStop(p, 0.85, ramp.shadow);
  }
  AddStop(p, 1.00, Mix(ramp.shadow, ramp.outline, 0.3));
  // PAD keeps the last stop's colour beyond radius 1, covering the corners of wide or tall shapes.
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, 1.0 / w, 1.0 / h);
  cairo_matrix_translate(&m, -(x0 + 0.30 * w), -(y0 + 0.28 * h));
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outlinePx > 0) OutlinePath(cr, ramp.outline, outlinePx);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void ShadePlate(cairo_t* cr, const Ramp& ramp, double outlinePx) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // The gradient runs along the bounding-box diagonal, lighter at the top-left and darker at the
  // bottom-right.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0.0, Mix(ramp.base, ramp.light, 0.4));
  AddStop(p, 0.5, ramp.base);
  AddStop(p, 1.0, Mix(ramp.base, ramp.shadow, 0.5));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // InnerEdge consumes the current path, so a copy is kept and appended again for the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  InnerEdge(cr, path, 1.0, 1.0, ramp.light, 1.0, 2.0);     // lit top and left rims
  InnerEdge(cr, path, -1.0, -1.0, ramp.shadow, 1.0, 2.0);  // shaded bottom and right rims
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  if (outlinePx > 0) OutlinePath(cr, ramp.outline, outlinePx);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// These wrappers build one path and hand it to the shader, which fills and consumes it.
void Ball(cairo_t* cr, double cx, double cy, double r, const Ramp& ramp) {
  PathEllipse(cr, cx, cy, r, r);
  ShadeVolume(cr, ramp);
}

void Ellipsoid(cairo_t* cr, double cx, double cy, double rx, double ry, const Ramp& ramp) {
  PathEllipse(cr, cx, cy, rx, ry);
  ShadeVolume(cr, ramp);
}

void Block(cairo_t* cr, double x, double y, double w, double h, double radius, const Ramp& ramp) {
  PathRoundRect(cr, x, y, w, h, radius);
  ShadeVolume(cr, ramp);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, const Ramp& ramp) {
  cairo_rectangle(cr, x, y, w, h);
  ShadePlate(cr, ramp);
}

void Volume(cairo_t* cr, std::initializer_list<double> xy, const Ramp& ramp) {
  PathPolygon(cr, xy);
  ShadeVolume(cr, ramp);
}

// The highlight is offset up and left, the same light direction that ShadeVolume uses.
void Rivet(cairo_t* cr, double x, double y, const Ramp& ramp) {
  PathEllipse(cr, x, y, 1.1, 1.1);
  SetColor(cr, ramp.shadow);
  cairo_fill(cr);
  PathEllipse(cr, x - 0.4, y - 0.4, 0.6, 0.6);
  SetColor(cr, ramp.highlight);
  cairo_fill(cr);
}

void Specular(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
  cairo_set_source(cr, p);
  PathEllipse(cr, x, y, r, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Alpha is full at the centre, 55% halfway out, and zero at the rim, so glows add light without a
// hard edge.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, color.r, color.g, color.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.5, color.r, color.g, color.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1.0, color.r, color.g, color.b, 0.0);
  cairo_set_source(cr, p);
  PathEllipse(cr, cx, cy, r, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Lamp(cairo_t* cr, double cx, double cy, double r, Rgb color) {
  cairo_save(cr);
  // Moving the focal point up and left by 0.2 r puts the white hot spot off centre; the rim
  // darkens to 55% of the colour.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.2, 0, cx, cy, r);
  const Rgb white{1, 1, 1};
  AddStop(p, 0.0, white);
  AddStop(p, 0.3, Mix(color, white, 0.6));
  AddStop(p, 0.75, color);
  AddStop(p, 1.0, Scale(color, 0.55));
  cairo_set_source(cr, p);
  PathEllipse(cr, cx, cy, r, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// ---- lettering ----

void Lettering(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
               const LetterStyle& style) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Measure at a reference size, then fit the ink box into the room left by outline and halo.
  const double ref = 100;
  cairo_matrix_t fm;
  // The shear term leans the glyphs: points above the baseline have negative y, so a positive
  // slant moves them right.
  cairo_matrix_init(&fm, ref, 0, -style.slant * ref, ref, 0, 0);
  cairo_set_font_matrix(cr, &fm);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Room kept on each side for outline, halo, one spare pixel, and the block's sideways drift of
  // 0.6 per step.
  const double margin = style.outlinePx + style.glowPx + 1 + style.depthPx * 0.6;
  const double aw = std::max(w - 2 * margin, 1.0), ah = std::max(h - 2 * margin, 1.0);
  double sx = aw / std::max(ext.width, 1.0), sy = ah / std::max(ext.height, 1.0);
  // Keep the letters' proportions within a quarter either way; big boxes get big letters.
  const double s = std::min(sx, sy);
  // Stretch is limited to 25% either way: a box that would give sx 2 and sy 1 ends at sx 1.25.
  sx = std::min(sx, s * 1.25);
  sy = std::min(sy, s * 1.25);
  // The shear is scaled by sy so the lean keeps the same angle against the new letter height.
  cairo_matrix_init(&fm, ref * sx, 0, -style.slant * ref * sy, ref * sy, 0, 0);
  cairo_set_font_matrix(cr, &fm);
  cairo_text_extents(cr, text.c_str(), &ext);
  // Centres the ink box plus the block, which extends 0.6 * depth to the right and depth downward.
  const double ox = x + (w - ext.width - style.depthPx * 0.6) / 2 - ext.x_bearing;
  const double oy = y + (h - ext.height - style.depthPx) / 2 - ext.y_bearing;
  cairo_new_path(cr);
  cairo_move_to(cr, ox, oy);
  cairo_text_path(cr, text.c_str());
  cairo_path_t* path = cairo_copy_path(cr);

  // The extruded block: the letters repeated one pixel further down and right at a time.
  const int depth = static_cast<int>(std::ceil(style.depthPx));
  // Appends copies offset by (0.6 k, k), deepest first, down to step stepFrom; a stepFrom of 0
  // includes the letters themselves.
  auto depthCopies = [&](double stepFrom) {
    cairo_new_path(cr);
    for (int k = depth; k >= stepFrom; --k) {
      cairo_save(cr);
      cairo_translate(cr, k * 0.6, k);
      cairo_append_path(cr, path);
      cairo_restore(cr);
    }
  };
  // Halo: widest and darkest first, each ring brighter and nearer the letters (and their block).
  const int rings = 4;
  // With outline 2.5 and glow 4.5, the four ring widths are 14, 11.75, 9.5 and 7.25. Each
  // narrower, brighter ring is drawn over the last, giving a graded halo.
  if (style.glowPx > 0) {
    for (int i = 0; i < rings; ++i) {
      const double t = static_cast<double>(i) / rings;
      depthCopies(0);
      SetColor(cr, Mix(Scale(style.glow, 0.12), style.glow, (i + 1.0) / rings));
      cairo_set_line_width(cr, 2 * (style.outlinePx + style.glowPx * (1 - t)));
      cairo_stroke(cr);
    }
  }
  // The block is outlined first, then filled deepest first, so nearer layers cover farther ones.
  // Layer 1 gets depthTop and the deepest gets depthBottom; the max(1, ...) prevents a division by
  // zero when depth is 1.
  if (depth > 0) {
    depthCopies(1);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2 * style.outlinePx);
    cairo_stroke(cr);
    for (int k = depth; k >= 1; --k) {
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, k * 0.6, k);
      cairo_append_path(cr, path);
      cairo_restore(cr);
      SetColor(cr, Mix(style.depthTop, style.depthBottom, (k - 1.0) / std::max(1, depth - 1)));
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  SetColor(cr, style.outline);
  cairo_set_line_width(cr, 2 * style.outlinePx);
  // The gradient fill then covers the inner half of this stroke, so outlinePx of edge remains
  // outside the letters.
  cairo_stroke_preserve(cr);

  // Vertical gradient over the ink box.
  const double top = oy + ext.y_bearing, bottom = top + ext.height;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  // Stops are spread evenly: six colours fall at 0, 0.2, 0.4, 0.6, 0.8 and 1.
  const size_t n = style.gradient.size();
  for (size_t i = 0; i < n; ++i)
    AddStop(p, n == 1 ? 0.0 : static_cast<double>(i) / (n - 1), style.gradient[i]);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  if (style.bevel) {
    // Bevel width follows letter height, ext.height / 25, kept within 0.8..2: 50 pixels gives 2,
    // and 15 gives 0.8.
    const double b = std::max(0.8, std::min(2.0, ext.height / 25));
    InnerEdge(cr, path, b, b, {1, 1, 1}, 0.55, b * 1.2);
    InnerEdge(cr, path, -b, -b, style.outline, 0.35, b * 1.2);
  }
  cairo_path_destroy(path);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// ---- haze ----

void Haze(Canvas& canvas, int x, int y, int w, int h, Rgb haze, double amount) {
  // The pixels are edited directly, so the surface is flushed first and marked dirty afterwards;
  // without that, cairo could overwrite or ignore the change.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const int hr = static_cast<int>(haze.r * 255 + 0.5), hg = static_cast<int>(haze.g * 255 + 0.5),
            hb = static_cast<int>(haze.b * 255 + 0.5);
  // amount is turned into a weight out of 256: 0.25 gives 64.
  const int k = static_cast<int>(amount * 256 + 0.5);
  for (int py = std::max(y, 0); py < std::min(y + h, canvas.height()); ++py) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = std::max(x, 0); px < std::min(x + w, canvas.width()); ++px) {
      const uint32_t v = row[px];
      const int a = v >> 24;
      // The haze colour is multiplied by the pixel's alpha, so premultiplied values stay valid and
      // transparent pixels stay empty. With c 200, haze 255, a 255 and k 64, the channel becomes
      // (200*192 + 255*64) >> 8 = 213; alpha is unchanged.
      auto mixc = [&](int c, int hc) { return (c * (256 - k) + (hc * a / 255) * k) >> 8; };
      const int r = mixc((v >> 16) & 255, hr), g = mixc((v >> 8) & 255, hg), b = mixc(v & 255, hb);
      row[px] = (static_cast<uint32_t>(a) << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

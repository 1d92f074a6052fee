// The shared pieces of the enemy and boss pictures: colours, facing, and parts whose light is
// worked out in screen space, so a mirrored or turned part is still lit from the upper left.

#include "enemy_art.h"

#include <cmath>
#include <vector>

// Single colours rather than ramps; SensorEye and Light derive their dark sockets and dull faces
// from one colour with Scale.
const Rgb EYE_RED = RgbHex(0xff2a1a);
const Rgb ALIEN_LIGHT = RgbHex(0x7dff6a);
const Rgb CHARGE_CYAN = RgbHex(0x6af0ff);
const Rgb LAMP_AMBER = RgbHex(0xffb020);

namespace {

// The arguments run from the darkest outline tone to the highlight, in the same order as Ramp's
// fields, so the brace list fills outline, shadow, base, light and highlight in turn.
Ramp MakeRamp(uint32_t outline, uint32_t shadow, uint32_t base, uint32_t light, uint32_t highlight) {
  return {RgbHex(outline), RgbHex(shadow), RgbHex(base), RgbHex(light), RgbHex(highlight)};
}

// The stop is opaque, so a fill's coverage comes only from the shape being filled.
void Stop(cairo_pattern_t* p, double at, Rgb c) { cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b); }

// Snapshots of the canvas taken by BeginInside, innermost last.
std::vector<cairo_surface_t*>& InsideStack() {
  // A function-local static, created on first use. BeginInside pushes and EndInside pops, so the
  // calls must pair up and nest, with the innermost pair closed first.
  static std::vector<cairo_surface_t*> stack;
  return stack;
}

}  // namespace

// Each ramp is built once, on the first call, and returned by reference, so callers may keep the
// reference.
const Ramp& Gunmetal() {
  static const Ramp r = MakeRamp(0x10141e, 0x2a3344, 0x435068, 0x6d7d98, 0xb4c2d8);
  return r;
}
const Ramp& Bronze() {
  static const Ramp r = MakeRamp(0x2a1606, 0x6e4218, 0xa46a2a, 0xd09a4c, 0xf6d696);
  return r;
}
const Ramp& DeepViolet() {
  static const Ramp r = MakeRamp(0x1a0624, 0x3c1450, 0x5e2676, 0x8a48a4, 0xc290dc);
  return r;
}
const Ramp& Flesh() {
  static const Ramp r = MakeRamp(0x300a22, 0x7a2a5a, 0xb0508a, 0xd886b4, 0xf6c6e0);
  return r;
}
const Ramp& Hazard() {
  static const Ramp r = MakeRamp(0x3a2a00, 0xa07800, 0xe0b000, 0xffd840, 0xfff2a0);
  return r;
}

// ---- facing ----

void MirrorX(cairo_t* cr, double width) {
  // Translate, then scale: user x is drawn at width - x, so a drawing made for the cell stays
  // within [0, width]. For example, with width 32, x 4 lands at 28.
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
}

// Same as MirrorX for y: user y is drawn at height - y.
void MirrorY(cairo_t* cr, double height) {
  cairo_translate(cr, 0, height);
  cairo_scale(cr, 1, -1);
}

// Translate, rotate, then translate back, so (cx, cy) stays fixed and everything drawn afterwards
// turns about it. Because y grows downwards, a positive angle turns clockwise on screen.
void RotateAbout(cairo_t* cr, double cx, double cy, double radians) {
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, radians);
  cairo_translate(cr, -cx, -cy);
}

// ---- parts ----

void Tube(cairo_t* cr, double x0, double y0, double x1, double y1, double radius, const Ramp& ramp,
          bool roundEnds) {
  // If the two ends are closer than 1e-6, a ball is drawn at the start point instead, so the axis
  // is never divided by a zero length.
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  if (len < 1e-6) {
    Ball(cr, x0, y0, radius, ramp);
    return;
  }
  // (ux, uy) is the unit axis and (px, py) the axis turned a quarter turn; scaled by radius, the
  // latter offsets the two long sides.
  const double ux = dx / len, uy = dy / len, px = -uy, py = ux;
  cairo_new_path(cr);
  if (roundEnds) {
    // Two half circles: the first sweeps round the far end from one side of the axis to the other,
    // the second round the near end. Cairo joins them with straight lines, so the result is a
    // capsule.
    const double a = std::atan2(uy, ux);
    cairo_arc(cr, x1, y1, radius, a - M_PI / 2, a + M_PI / 2);
    cairo_arc(cr, x0, y0, radius, a + M_PI / 2, a + 3 * M_PI / 2);
  } else {
    cairo_move_to(cr, x0 + px * radius, y0 + py * radius);
    cairo_line_to(cr, x1 + px * radius, y1 + py * radius);
    cairo_line_to(cr, x1 - px * radius, y1 - py * radius);
    cairo_line_to(cr, x0 - px * radius, y0 - py * radius);
  }
  cairo_close_path(cr);
  // Across the axis in screen space, from the side away from the light to the lit side.
  double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, nx = px * radius, ny = py * radius;
  cairo_user_to_device(cr, &mx, &my);
  cairo_user_to_device_distance(cr, &nx, &ny);
  // The normal is turned to point up-left (x + y negative), so gradient offset 1 is always the lit
  // side. A horizontal rod gets a device normal of (0, r) or (0, -r) depending on mirroring, and
  // either way ny ends up negative and the upper edge is lit.
  if (nx + ny > 0) {
    nx = -nx;
    ny = -ny;
  }
  cairo_save(cr);
  // The path is already held in device space, so resetting the matrix does not move it; it only
  // lets the device-space gradient coordinates be used as they are.
  cairo_identity_matrix(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(mx - nx, my - ny, mx + nx, my + ny);
  // Flat bands joined by 4 percent blends: shadow, base, light, then highlight at 0.80..0.88,
  // falling back to light at the very edge so the lit rim looks rounded.
  Stop(p, 0.00, ramp.shadow);
  Stop(p, 0.30, ramp.shadow);
  Stop(p, 0.34, ramp.base);
  Stop(p, 0.60, ramp.base);
  Stop(p, 0.64, ramp.light);
  Stop(p, 0.76, ramp.light);
  Stop(p, 0.80, ramp.highlight);
  Stop(p, 0.88, ramp.highlight);
  Stop(p, 0.92, ramp.light);
  Stop(p, 1.00, ramp.light);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // The outline is stroked while the identity matrix is set, so its width counts device pixels.
  OutlinePath(cr, ramp.outline, 1.0);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Glint(cairo_t* cr, double x, double y, double r) {
  // Position and radius go to device space. The radius is converted as a distance along x, and
  // fabs undoes the negative sign a mirror gives it.
  double dx = x, dy = y, dr = r, unused = 0;
  cairo_user_to_device(cr, &dx, &dy);
  cairo_user_to_device_distance(cr, &dr, &unused);
  dr = std::fabs(dr);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // The glint sits 0.9 r up and left of the point, in pixels, with radius 0.55 r but never below
  // 0.8 px, so tiny glints still show. For example, r 4 gives a 2.2 px glint 3.6 px up and left.
  Specular(cr, dx - dr * 0.9, dy - dr * 0.9, std::max(0.8, dr * 0.55));
  cairo_restore(cr);
}

void SensorEye(cairo_t* cr, double x, double y, double r, Rgb colour) {
  // The socket is one unit wider than the eye and 18 percent as bright. It is drawn first so the
  // Lamp covers its centre and leaves a dark ring.
  PathEllipse(cr, x, y, r + 1.0, r + 1.0);
  SetColor(cr, Scale(colour, 0.18));
  cairo_fill(cr);
  Lamp(cr, x, y, r, colour);
  Glint(cr, x, y, r * 0.8);
}

void CoreOrb(cairo_t* cr, double x, double y, double r, double heat) {
  const Ramp& core = RampOf(MAT_CORE);
  // The socket is two units wider than the orb and is drawn in user space, so it follows the
  // transform.
  PathEllipse(cr, x, y, r + 2, r + 2);
  SetColor(cr, RgbHex(0x200806));
  cairo_fill(cr);
  // The orb: deep red at the rim, orange, then a yellow-white heart towards the upper left.
  cairo_save(cr);
  // Centre and radius go to device space, so the light's offset towards the upper left is measured
  // on screen.
  double cx = x, cy = y, rr = r, unused = 0;
  cairo_user_to_device(cr, &cx, &cy);
  cairo_user_to_device_distance(cr, &rr, &unused);
  rr = std::fabs(rr);
  cairo_identity_matrix(cr);
  // The inner circle has radius 0 and sits 0.3 rr up and left of the centre; the outer circle is
  // the whole orb. The hot heart therefore sits up-left and the rim falls to shadow.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - rr * 0.3, cy - rr * 0.3, 0, cx, cy, rr);
  const Rgb heart = Mix(RgbHex(0xffe8a0), RgbHex(0xffffff), heat);
  Stop(p, 0.00, heart);
  // heat pushes the middle stops outwards by up to 0.1 and mixes in brighter tones. At heat 0 the
  // stops are 0.22, 0.45 and 0.75; at heat 1 they are 0.32, 0.55 and 0.75.
  Stop(p, 0.22 + 0.1 * heat, Mix(core.highlight, heart, heat));
  Stop(p, 0.45 + 0.1 * heat, Mix(core.light, core.highlight, heat * 0.5));
  Stop(p, 0.75, Mix(core.base, core.light, heat * 0.5));
  Stop(p, 1.00, core.shadow);
  cairo_set_source(cr, p);
  // The orb is filled under the identity matrix at the device radius, so it is a circle on screen
  // even when the user transform scales x and y differently.
  PathEllipse(cr, cx, cy, rr, rr);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // An orb of 6 device pixels or less gets a 0.7 outline, so the rim does not swallow it.
  OutlinePath(cr, core.outline, rr > 6 ? 1.0 : 0.7);
  cairo_new_path(cr);
  cairo_restore(cr);
  // Called after the restore, in user coordinates, because Glint does its own conversion to device
  // space.
  Glint(cr, x, y, r * 0.55);
}

void Flame(cairo_t* cr, double x, double y, double length, double halfWidth, double angle, Rgb hot) {
  const Ramp& fire = RampOf(MAT_CORE);
  // Draws a teardrop along +x: a flat back at x = -back with half-width w, tapering to a point at
  // x = l. Every call here passes back 0.
  auto shape = [&](double l, double w, double back) {
    cairo_new_path(cr);
    cairo_move_to(cr, -back, -w);
    cairo_curve_to(cr, l * 0.35, -w, l * 0.75, -w * 0.35, l, 0);
    cairo_curve_to(cr, l * 0.75, w * 0.35, l * 0.35, w, -back, w);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  // The nozzle becomes the origin and the flame points along +x, so angle 0 points right. Unlike
  // the other parts, these layers are not lit in screen space.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // Three nested layers, each shorter and narrower than the last: base colour with an outline,
  // then light at 70 percent of the length and 68 percent of the width, then the hot colour at 42
  // and 40 percent.
  shape(length, halfWidth, 0);
  SetColor(cr, fire.base);
  cairo_fill_preserve(cr);
  OutlinePath(cr, fire.shadow, 1.0);
  cairo_new_path(cr);
  shape(length * 0.7, halfWidth * 0.68, 0);
  SetColor(cr, fire.light);
  cairo_fill(cr);
  shape(length * 0.42, halfWidth * 0.4, 0);
  SetColor(cr, hot);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Light(cairo_t* cr, double x, double y, double r, Rgb colour, bool lit) {
  // The rim is 0.8 wider than the lamp and 20 percent as bright. An unlit lamp fills its face at
  // 45 percent, so it reads as a dull lens rather than a hole.
  PathEllipse(cr, x, y, r + 0.8, r + 0.8);
  SetColor(cr, Scale(colour, 0.2));
  cairo_fill(cr);
  if (lit) {
    Lamp(cr, x, y, r, colour);
  } else {
    PathEllipse(cr, x, y, r, r);
    SetColor(cr, Scale(colour, 0.45));
    cairo_fill(cr);
  }
}

void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, const Ramp& ramp) {
  cairo_save(cr);
  // Butt caps keep both strokes exactly as long as the segment.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 1.0);
  // The offset is 0.8 device pixels down and right, converted to user units so it stays
  // below-right under any transform. Under MirrorX, for example, the user offset becomes (-0.8,
  // 0.8).
  double ox = 0.8, oy = 0.8;  // the lit lip sits below and right of the groove, in screen space
  cairo_device_to_user_distance(cr, &ox, &oy);
  cairo_move_to(cr, x0 + ox, y0 + oy);
  cairo_line_to(cr, x1 + ox, y1 + oy);
  // The lit lip is stroked first, so the dark groove drawn after it lies on top where the two
  // overlap.
  SetColor(cr, ramp.light, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, ramp.outline, 0.85);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Stud(cairo_t* cr, double x, double y, const Ramp& ramp, double r) {
  PathEllipse(cr, x, y, r, r);
  SetColor(cr, ramp.outline);
  cairo_fill(cr);
  // The highlight offset is 0.35 r converted to device pixels as a distance along x, and fabs
  // keeps it positive so a mirror cannot flip it.
  double hx = x, hy = y, o = r * 0.35, unused = 0;
  cairo_user_to_device(cr, &hx, &hy);
  cairo_user_to_device_distance(cr, &o, &unused);
  o = std::fabs(o);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // Under the identity matrix the highlight is a circle up and left of the centre, with radius 1.6
  // times the offset and at least 0.55 px. With the default r of 1.1 in an unscaled cell, the
  // offset is about 0.385 and the radius about 0.62.
  PathEllipse(cr, hx - o, hy - o, std::max(0.55, o * 1.6), std::max(0.55, o * 1.6));
  SetColor(cr, ramp.highlight);
  cairo_fill(cr);
  cairo_restore(cr);
}

void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double stripe) {
  const Ramp& yellow = Hazard();
  cairo_save(cr);
  // The rectangle is clipped, so stripes that start and end outside it still leave clean edges.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, yellow.base);
  cairo_paint(cr);
  SetColor(cr, RgbHex(0x201a10));
  // The stripes are parallelograms leaning 45 degrees (the top edge is shifted by h), each stripe
  // wide and repeating every 2 stripe. Starting h + 2 stripe left of x and running to x + w + h
  // covers both corners. All of them go into one path and one fill.
  for (double s = x - h - stripe * 2; s < x + w + h; s += stripe * 2) {
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + stripe, y + h);
    cairo_line_to(cr, s + stripe + h, y);
    cairo_line_to(cr, s + h, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // The clip is still set when the border is traced, so the outline lies inside the rectangle.
  cairo_rectangle(cr, x, y, w, h);
  OutlinePath(cr, yellow.outline, 1.0);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Vents(cairo_t* cr, double x, double y, double w, double h, int count, const Ramp& ramp) {
  // A count of zero or less skips the loop and draws nothing.
  const double pitch = h / count;
  for (int i = 0; i < count; ++i) {
    const double vy = y + i * pitch;
    // Each slot is a dark band half the pitch tall (at least 1) with a light sill 0.3 pitch tall
    // (at least 0.8) starting at its middle. For example, h 12 and count 3 give pitch 4: dark
    // bands 2 tall at 0, 4 and 8, and sills 1.2 tall at 2, 6 and 10.
    cairo_rectangle(cr, x, vy, w, std::max(1.0, pitch * 0.5));
    SetColor(cr, ramp.outline);
    cairo_fill(cr);
    cairo_rectangle(cr, x, vy + pitch * 0.5, w, std::max(0.8, pitch * 0.3));
    SetColor(cr, ramp.light);
    cairo_fill(cr);
  }
}

void BeginInside(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_target(cr);
  // Flushing before the copy makes the snapshot hold everything drawn so far.
  cairo_surface_flush(target);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  // The snapshot copies the whole canvas, not just the cell; its alpha becomes the mask in
  // EndInside.
  cairo_surface_t* snap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(snap);
  cairo_set_source_surface(c, target, 0, 0);
  cairo_paint(c);
  cairo_destroy(c);
  InsideStack().push_back(snap);
  // Everything drawn until EndInside goes into a group instead of onto the canvas.
  cairo_push_group(cr);
}

void EndInside(cairo_t* cr) {
  // The group is popped first, then the snapshot on top of the stack is taken, so nested pairs
  // unwind innermost first.
  cairo_pattern_t* group = cairo_pop_group(cr);
  cairo_surface_t* snap = InsideStack().back();
  InsideStack().pop_back();
  cairo_save(cr);
  cairo_set_source(cr, group);
  // set_source is called before the identity matrix, so the group keeps its alignment; the
  // snapshot, which is in device pixels, is then placed at 0, 0 whatever translation or mirror the
  // cell has.
  cairo_identity_matrix(cr);
  // The group's colour lands only where the snapshot is opaque, scaled by its alpha, so nothing
  // drawn inside can grow the silhouette.
  cairo_mask_surface(cr, snap, 0, 0);
  cairo_restore(cr);
  cairo_pattern_destroy(group);
  // Both the group pattern and the snapshot are released here; between the two calls the stack
  // owns the snapshot.
  cairo_surface_destroy(snap);
}

void GlowInside(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha) {
  // A Glow wrapped in one Begin and End pair, so its soft edge is cut to the shape already drawn.
  BeginInside(cr);
  Glow(cr, x, y, r, colour, alpha);
  EndInside(cr);
}

void PlatePoly(cairo_t* cr, std::initializer_list<double> xy, const Ramp& ramp) {
  // ShadePlate consumes the polygon path, using its default outline width.
  PathPolygon(cr, xy);
  ShadePlate(cr, ramp);
}

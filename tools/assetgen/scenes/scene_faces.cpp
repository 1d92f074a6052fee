// The face model every speaker is built on, the hair locks, the shoulders and the portrait
// backdrops. Faces are drawn in the bold cel style of the story pictures: flat tones with a hard
// shadow edge, dark outlines, big readable eyes, lit from the upper left.

#include <algorithm>
#include <cmath>

#include "scene_people.h"

namespace {

const Rgb WHITE{1, 1, 1};

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

// ---- the head ----

void FaceOutline(cairo_t* cr, const FaceFrame& f, const FaceLook& look) {
  // A larger jaw value widens and lifts the lower face. With jaw = 1 the jaw corners move from x
  // ±0.6 to ±0.72 and rise from y 0.98 to 0.94, and the chin rises from 1.26 to 1.22.
  const double j = look.jaw;
  // Clockwise from the crown: x, y and how far the point stands out of the side plane.
  const double pts[][3] = {
      {0, -1.5, 0.3},           {0.74, -1.33, 0.2},        {1.02, -0.8, 0.05},  {1.04, -0.18, 0},
      {0.98, 0.3, 0},           {0.86, 0.66, 0.1},         {0.6 + 0.12 * j, 0.98 - 0.04 * j, 0.3},
      {0.26 + 0.12 * j, 1.2, 0.5}, {0, 1.26 - 0.04 * j, 0.6}, {-0.26 - 0.12 * j, 1.2, 0.5},
      {-0.6 - 0.12 * j, 0.98 - 0.04 * j, 0.3}, {-0.86, 0.66, 0.1}, {-0.98, 0.3, 0}, {-1.04, -0.18, 0},
      {-1.02, -0.8, 0.05},      {-0.74, -1.33, 0.2},
  };
  // The 16 points go into one flat x, y list in outline order, so 32 values reach PathSmooth. The
  // function only adds to the current path and never clears it, so callers start a new path first
  // and then fill, clip, stroke or cast a shadow with it.
  std::vector<double> xy;
  for (const auto& p : pts) {
    xy.push_back(f.X(p[0], p[2]));
    xy.push_back(f.Y(p[1]));
  }
  PathSmooth(cr, xy, 0.5);
}

void DrawNeck(cairo_t* cr, const FaceFrame& f, const FaceLook& look, double length) {
  // The neck starts at face y 0.6, inside the jaw, so the face drawn after it hides the top edge.
  // It runs down by `length` face units: the figure's 1.6 puts the bottom at Y(2.2).
  const double top = f.Y(0.6), bottom = f.Y(0.6 + length);
  // One closed path used three times: for the cel fill, as the surface the jaw's shadow lands on,
  // and for the final outline. It flares from half width 0.5 at the top to 0.7 at the bottom, all
  // at depth 0.2.
  auto neck = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-0.5, 0.2), top);
    cairo_curve_to(c, f.X(-0.48, 0.2), Lerp(top, bottom, 0.5), f.X(-0.56, 0.2), Lerp(top, bottom, 0.8),
                   f.X(-0.7, 0.2), bottom);
    cairo_line_to(c, f.X(0.7, 0.2), bottom);
    cairo_curve_to(c, f.X(0.56, 0.2), Lerp(top, bottom, 0.8), f.X(0.48, 0.2), Lerp(top, bottom, 0.5),
                   f.X(0.5, 0.2), top);
    cairo_close_path(c);
  };
  // The shade is offset only sideways. The line width never drops below 1.4 px, so small faces
  // still get a visible outline.
  const CelStyle s{.shadeX = f.L(-0.22), .shadeY = 0, .linePx = std::max(1.4, f.L(0.06))};
  Cel(cr, neck, look.skin, s);
  // The jaw's shadow falls on the neck.
  CastShadow(cr, neck, [&](cairo_t* c) { FaceOutline(c, f, look); }, f.L(0.06), f.L(0.2), look.skin.shadow);
  // The outline is stroked again after the jaw's shadow, so the shadow never lies over the line.
  SetColor(cr, look.skin.line);
  cairo_set_line_width(cr, s.linePx);
  // The path is cleared first because neck() begins with a move_to, and anything left in the path
  // would be stroked too.
  cairo_new_path(cr);
  neck(cr);
  cairo_stroke(cr);
}

void DrawEar(cairo_t* cr, const FaceFrame& f, const FaceLook& look, int side) {
  // `side` is -1 or +1. The ear sits on the head's edge at x ±0.98 with no depth and is pushed
  // 0.05 further out, so it pokes past the outline.
  const double x = f.X(side * 0.98, 0), y = f.Y(0.12);
  auto ear = [&](cairo_t* c) { PathEllipse(c, x + side * f.L(0.05), y, f.L(0.17), f.L(0.3)); };
  const CelStyle s{.shadeX = f.L(-0.08), .shadeY = f.L(-0.06), .linePx = std::max(1.4, f.L(0.06))};
  Cel(cr, ear, look.skin, s);
  // The inner fold bows in toward the head between a point above the ear's middle and one below
  // it, in the shadow tone.
  StrokeCurve(cr, {x + side * f.L(0.1), y - f.L(0.16), x + side * f.L(0.02), y, x + side * f.L(0.08), y + f.L(0.18)},
              look.skin.shadow, f.L(0.05));
}

// Steps run in a fixed order: flat cel tones, then everything painted inside a clip of the head,
// then the outline stroked last over all of it. Cel gets linePx 0 for that reason, so the final
// stroke (at least 1.6 px) is the only outline.
void DrawFaceSkin(cairo_t* cr, const FaceFrame& f, const FaceLook& look, Rgb rim) {
  Tones skin = look.skin;
  // This is a copy of the skin tones, so the backdrop's rim colour lights this face's edge without
  // changing the caller's look.
  skin.rim = rim;
  const CelStyle s{.shadeX = f.L(FACE_SHADE_X), .shadeY = f.L(FACE_SHADE_Y), .lightPx = f.L(0.05), .linePx = 0};
  Cel(cr, [&](cairo_t* c) { FaceOutline(c, f, look); }, skin, s);
  // Save and clip keep every painted shadow, band and line up to the restore inside the head.
  cairo_save(cr);
  cairo_new_path(cr);
  FaceOutline(cr, f, look);
  cairo_clip(cr);
  // The painted shadow of the far cheek: from the temple past the eye's corner, along the
  // cheekbone and down to the chin.
  cairo_new_path(cr);
  // The shadow runs down the +x side, away from the upper-left light. It follows the cheek, then
  // goes out to x = 1.6 and closes along that line. The clip trims everything beyond the head, so
  // only the far cheek darkens.
  cairo_move_to(cr, f.X(0.5, 0.3), f.Y(-1.6));
  cairo_curve_to(cr, f.X(0.62, 0.4), f.Y(-0.7), f.X(0.78, 0.5), f.Y(-0.25), f.X(0.74, 0.5), f.Y(0.1));
  cairo_curve_to(cr, f.X(0.66, 0.5), f.Y(0.5), f.X(0.5, 0.5), f.Y(0.62), f.X(0.36, 0.6), f.Y(0.98));
  cairo_curve_to(cr, f.X(0.26, 0.6), f.Y(1.16), f.X(0.1, 0.6), f.Y(1.24), f.X(-0.1, 0.6), f.Y(1.3));
  cairo_line_to(cr, f.X(1.6, 0), f.Y(1.6));
  cairo_line_to(cr, f.X(1.6, 0), f.Y(-1.6));
  cairo_close_path(cr);
  SetColor(cr, skin.shadow);
  cairo_fill(cr);
  EdgeBand(cr, [&](cairo_t* c) { FaceOutline(c, f, look); }, -f.L(0.05), -f.L(0.03), rim, 0.55);
  // Feminine faces get the two soft blushes; the others get a single hollow stroke on the shadow
  // side only.
  if (look.feminine) {  // a blush under each eye
    for (int side = -1; side <= 1; side += 2)
      SoftLight(cr, f.X(side * 0.52, 0.45), f.Y(0.4), f.L(0.24), RgbHex(0xff7070), 0.28, 0.6);
  } else {  // the hollow under the cheekbone on the shadow side
    StrokeCurve(cr, {f.X(0.62, 0.3), f.Y(0.42), f.X(0.7, 0.25), f.Y(0.62), f.X(0.62, 0.3), f.Y(0.8)}, skin.shadow,
                f.L(0.07), 0.8);
  }
  // Age both gates these lines and goes in as each stroke's last argument, 0.9 × age for the
  // nose-to-mouth lines. A zero or negative age draws none.
  if (look.age > 0) {  // lines under the eyes and from the nose to the mouth
    for (int side = -1; side <= 1; side += 2) {
      // This is the same eye centre that EyeOf computes, so the age lines sit under the eyes.
      const double ex = f.X(side * 0.45, 0.55);
      StrokeCurve(cr, {ex - f.L(0.18), f.Y(0.2), ex, f.Y(0.27), ex + f.L(0.16), f.Y(0.2)}, skin.shadow,
                  f.L(0.035), look.age);
      StrokeCurve(cr, {f.X(side * 0.3, 0.8), f.Y(0.55), f.X(side * 0.42, 0.7), f.Y(0.75), f.X(side * 0.42, 0.7),
                       f.Y(0.92)},
                  skin.shadow, f.L(0.04), look.age * 0.9);
    }
  }
  cairo_restore(cr);
  // Restoring does not clear the path in cairo, so the outline path is rebuilt from empty before
  // the stroke.
  cairo_new_path(cr);
  FaceOutline(cr, f, look);
  SetColor(cr, skin.line);
  cairo_set_line_width(cr, std::max(1.6, f.L(0.07)));
  cairo_stroke(cr);
}

// ---- eyes ----

namespace {

// An eye in pixels. inner and outer are the corner x values, ey is the lid baseline, ew is half
// the width, eh is the full lid height, open runs 0..1, and side is -1 or +1.
struct EyeShape {
  double inner, outer, ey, ew, eh, open;
  int side;
};

EyeShape EyeOf(const FaceFrame& f, const FaceLook& look, const Expression& e, int side) {
  // With turn 0.1, the +1 eye narrows to 0.91 of its width and the -1 eye widens to 1.09.
  const double squeeze = 1 - side * f.turn * 0.9;  // the far eye narrows
  EyeShape s;
  s.side = side;
  const double ex = f.X(side * 0.45, 0.55);
  s.ew = f.L(0.25 * look.eye) * squeeze;
  s.eh = f.L((look.feminine ? 0.24 : 0.16) * look.eye);
  // Clamping keeps the lid from rising past full height or dropping below the baseline, whatever
  // value the expression holds.
  s.open = std::clamp(e.open, 0.0, 1.0);
  s.ey = f.Y(0.0);
  // inner is the corner toward the nose. For side -1 it is the right-hand corner, which is why
  // each point below multiplies its x offsets by side to mirror one shape.
  s.inner = ex - side * s.ew;
  s.outer = ex + side * s.ew;
  return s;
}

double EyeCentre(const EyeShape& s) { return (s.inner + s.outer) / 2; }

void UpperLid(cairo_t* cr, const EyeShape& s, bool moveFirst) {
  const int d = s.side;
  // Only the top of the lid depends on `open`. The inner corner stays 0.08 eh below the baseline,
  // and the outer corner rises 0.12 eh × open.
  const double top = s.ey - s.eh * s.open;
  if (moveFirst) cairo_move_to(cr, s.inner, s.ey + s.eh * 0.08);
  cairo_curve_to(cr, s.inner + d * s.ew * 0.25, top - s.eh * 0.1, s.outer - d * s.ew * 0.45, top - s.eh * 0.16,
                 s.outer, s.ey - s.eh * 0.12 * s.open);
}

void EyePath(cairo_t* cr, const EyeShape& s) {
  const int d = s.side;
  UpperLid(cr, s, true);
  // The lower lid runs back from the outer corner to the inner one, sagging to about 0.72 eh,
  // which closes the almond.
  cairo_curve_to(cr, s.outer - d * s.ew * 0.2, s.ey + s.eh * 0.55, s.inner + d * s.ew * 0.45, s.ey + s.eh * 0.72,
                 s.inner, s.ey + s.eh * 0.08);
  cairo_close_path(cr);
}

void OneEye(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e, int side) {
  const EyeShape s = EyeOf(f, look, e, side);
  // Lashes are the brow colour pulled 60% toward a near black, so they stay darker than any brow.
  const Rgb lash = Mix(look.brow, RgbHex(0x120a0e), 0.6);
  const double lashW = f.L(look.feminine ? 0.1 : 0.065);
  // Below 0.12 open the eye counts as shut. Only a sagging lash curve is drawn, plus a flick for
  // feminine eyes, and the function returns before the white, iris and crease.
  if (s.open < 0.12) {  // closed: the lid's line sags, lashes along it
    const double cx = EyeCentre(s);
    StrokeCurve(cr, {s.inner, s.ey, cx, s.ey + s.eh * 0.45, s.outer, s.ey + s.eh * 0.05}, lash, lashW);
    if (look.feminine)
      StrokeLine(cr, {s.outer, s.ey + s.eh * 0.05, s.outer + side * s.ew * 0.25, s.ey - s.eh * 0.2}, lash, lashW * 0.7);
    return;
  }
  auto eye = [&](cairo_t* c) { EyePath(c, s); };
  // lookX moves the iris by 0.35 of the half width, so lookX = 1 shifts it 35% toward +x. The iris
  // sits 0.08 eh below the baseline, so the lid cuts its top.
  const double icx = EyeCentre(s) + e.lookX * s.ew * 0.35, icy = s.ey + s.eh * 0.08;
  // The iris is often taller than the eye (1.15 eh for non-feminine eyes), so the clip trims it at
  // top and bottom.
  const double irx = s.ew * (look.feminine ? 0.56 : 0.5), iry = s.eh * (look.feminine ? 0.98 : 1.15);
  cairo_save(cr);
  cairo_new_path(cr);
  eye(cr);
  cairo_clip(cr);
  // Glowing eyes replace the white with a dark fill and a radial gradient that goes white at the
  // centre, then the iris colour, then a darkened edge.
  if (look.glowingEyes) {
    SetColor(cr, RgbHex(0x0a1a24));
    cairo_paint(cr);
    // The gradient's radius matches the ellipse's horizontal radius (1.2 irx), so the darkest stop
    // lands on the iris's side edges.
    cairo_pattern_t* p = cairo_pattern_create_radial(icx, icy, 0, icx, icy, irx * 1.2);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    const Rgb mid = Mix(look.iris, WHITE, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.35, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 0.8, look.iris.r, look.iris.g, look.iris.b);
    const Rgb edge = Scale(look.iris, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    PathEllipse(cr, icx, icy, irx * 1.2, iry);
    cairo_fill(cr);
    // Once the fill has used the pattern, destroying it here does not affect the picture.
    cairo_pattern_destroy(p);
    EdgeBand(cr, eye, 0, s.eh * 0.25, Scale(look.iris, 0.35), 0.7);
  } else {
    SetColor(cr, RgbHex(0xf8f4f2));
    cairo_paint(cr);
    // The iris: dark under the lid, the eye's colour, bright where light comes up from below.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, icy - iry, 0, icy + iry);
    const Rgb top = Scale(look.iris, 0.3), lowLight = Mix(look.iris, WHITE, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, look.iris.r, look.iris.g, look.iris.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lowLight.r, lowLight.g, lowLight.b);
    cairo_set_source(cr, p);
    PathEllipse(cr, icx, icy, irx, iry);
    // fill_preserve keeps the iris path so the dark ring can be stroked on the same ellipse.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Scale(look.iris, 0.25));
    cairo_set_line_width(cr, std::max(0.8, f.L(0.03)));
    cairo_stroke(cr);
    // The pupil is under half the iris size and nearly black in the iris hue.
    FillEllipse(cr, icx, icy, irx * 0.42, iry * 0.5, Scale(look.iris, 0.12));
    // The upper lid's shadow across the white and the iris.
    EdgeBand(cr, eye, 0, s.eh * 0.3, Mix(look.skin.shadow, RgbHex(0x404a70), 0.35), 0.55);
    // Two catch lights.
    FillEllipse(cr, icx - irx * 0.36, icy - iry * 0.34, irx * 0.3, iry * 0.24, WHITE);
    // The second catch light sits low on the opposite side, well under half the size of the first.
    PathEllipse(cr, icx + irx * 0.34, icy + iry * 0.36, irx * 0.13, iry * 0.1);
    cairo_fill(cr);
  }
  // The clip ends here, so the lash shape below can reach outside the eye.
  cairo_restore(cr);
  // Lash line: thick along the upper lid, thickest at the outer corner, with a flick.
  cairo_new_path(cr);
  // The lash is one filled shape. It follows the upper lid out, jumps to a flick tip beyond the
  // outer corner, then returns along the lid raised by up to 0.9 lashW, so it is thickest at the
  // outer end.
  UpperLid(cr, s, true);
  const double ox = s.outer, oy = s.ey - s.eh * 0.12 * s.open;
  // For feminine eyes the tip lands 1.6 lashW out and 1.1 lashW up from the outer corner;
  // otherwise 1.0 lashW out and 0.62 lashW up.
  const double flick = look.feminine ? 1.0 : 0.4;
  cairo_line_to(cr, ox + side * lashW * (0.6 + flick), oy - lashW * (0.3 + 0.8 * flick));
  cairo_line_to(cr, ox - side * lashW * 0.2, oy - lashW * 1.1);
  // This is the same lid top that UpperLid uses, so the lash's inner edge follows the lid's curve.
  const double top = s.ey - s.eh * s.open;
  cairo_curve_to(cr, s.outer - side * s.ew * 0.45, top - s.eh * 0.16 - lashW * 0.9, s.inner + side * s.ew * 0.25,
                 top - s.eh * 0.1 - lashW * 0.4, s.inner + side * lashW * 0.2, s.ey + s.eh * 0.05 - lashW * 0.3);
  cairo_close_path(cr);
  SetColor(cr, lash);
  cairo_fill(cr);
  // Lower lid, faint, on the outer half; a crease above the upper lid.
  const double cx = EyeCentre(s);
  // The lower lid runs from the outer corner toward the centre only, at 0.7 strength.
  StrokeCurve(cr, {s.outer - side * s.ew * 0.05, s.ey + s.eh * 0.05, s.outer - side * s.ew * 0.4, s.ey + s.eh * 0.5,
                   cx - side * s.ew * 0.2, s.ey + s.eh * 0.62},
              lash, f.L(0.035), 0.7);
  // The crease sits 0.42–0.5 eh above the lid top and so lifts as the eye opens.
  StrokeCurve(cr, {s.inner + side * s.ew * 0.4, top - s.eh * 0.42, cx + side * s.ew * 0.3, top - s.eh * 0.5,
                   s.outer - side * s.ew * 0.05, s.ey - s.eh * 0.5 * s.open - s.eh * 0.25},
              look.skin.line, f.L(0.028), 0.55);
  // The glow is painted after the lashes, so it washes over the whole eye, lashes included.
  if (look.glowingEyes) SoftLight(cr, cx, icy, s.ew * 1.6, look.iris, 0.35, 0.7);
}

}  // namespace

void DrawEyes(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e) {
  for (int side = -1; side <= 1; side += 2) OneEye(cr, f, look, e, side);
}

void DrawBrows(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e) {
  for (int side = -1; side <= 1; side += 2) {
    // Brows reuse EyeOf, so they follow each eye's corners and the far eye's squeeze. The
    // expression's `open` has no effect here.
    const EyeShape s = EyeOf(f, look, e, side);
    const double inX = s.inner - side * f.L(0.02), outX = s.outer + side * f.L(0.08);
    // browLift raises both ends equally. browTilt lowers the inner end and raises the outer one.
    // At tilt 0.25 with no lift, the inner end sits at y -0.33, the outer at -0.43, and the arch
    // peaks 0.0475 above the higher end.
    const double inY = f.Y(-0.36 - e.browLift + 0.12 * e.browTilt);
    const double outY = f.Y(-0.42 - e.browLift - 0.04 * e.browTilt);
    const double midX = Lerp(inX, outX, 0.55), midY = std::min(inY, outY) - f.L(0.06 - 0.05 * e.browTilt);
    const double thick = f.L(look.feminine ? 0.075 : 0.11);
    cairo_new_path(cr);
    // A closed crescent that tapers to a point at the outer end and is thickest near the inner
    // end.
    cairo_move_to(cr, inX, inY + thick * 0.5);
    cairo_curve_to(cr, inX, inY - thick * 0.6, midX, midY - thick * 0.5, outX, outY);
    cairo_curve_to(cr, midX, midY + thick * 0.45, inX + side * f.L(0.05), inY + thick * 0.6, inX, inY + thick * 0.5);
    cairo_close_path(cr);
    SetColor(cr, look.brow);
    cairo_fill(cr);
  }
}

void DrawNose(cairo_t* cr, const FaceFrame& f, const FaceLook& look) {
  // k pulls the feminine nose's lines in toward the middle by 20%.
  const double k = look.feminine ? 0.8 : 1.0;
  // The shadow along the far side of the bridge and under the tip; a glint on the tip.
  StrokeCurve(cr, {f.X(0.1, 0.7), f.Y(0.12), f.X(0.14 * k, 0.9), f.Y(0.36), f.X(0.12 * k, 1.0), f.Y(0.5)},
              look.skin.shadow, f.L(0.06), 0.9);
  StrokeCurve(cr, {f.X(-0.1 * k, 0.9), f.Y(0.54), f.X(0.02, 1.0), f.Y(0.58), f.X(0.14 * k, 0.9), f.Y(0.53)},
              look.skin.line, f.L(0.045), 0.85);
  FillEllipse(cr, f.X(-0.02, 1.0), f.Y(0.44), f.L(0.05), f.L(0.035), look.skin.light, 0.9);
}

void DrawMouth(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e) {
  // The mouth centre sits at depth 0.75, so turning the face moves it less than the nose tip at
  // depth 1.0.
  const double mx = f.X(0, 0.75), my = f.Y(0.86);
  const double mw = f.L(look.feminine ? 0.25 : 0.3);
  // The lip line is the lip colour mixed 55% toward the skin outline.
  const Rgb line = Mix(look.lip, look.skin.line, 0.55);
  const double lw = std::max(1.2, f.L(0.05));
  // Strain adds two folds running from beside the nose down past the mouth corners, for any mouth
  // shape.
  if (e.strain)
    for (int side = -1; side <= 1; side += 2)
      StrokeCurve(cr, {f.X(side * 0.26, 0.8), f.Y(0.56), f.X(side * 0.4, 0.7), f.Y(0.74), f.X(side * 0.42, 0.7),
                       f.Y(0.9)},
                  look.skin.shadow, f.L(0.05), 0.9);
  // Open shapes share one outline. The top edge runs between corners raised by cornerLift, with
  // its middle 0.1 up (0.05 for a grin). The bottom sags to `depth`. The teeth value moves the
  // bottom of the upper teeth.
  auto openMouth = [&](double width, double depth, double cornerLift, double teeth, bool grin) {
    auto shape = [&](cairo_t* c) {
      cairo_move_to(c, mx - width, my - cornerLift);
      cairo_curve_to(c, mx - width * 0.5, my - f.L(grin ? 0.05 : 0.1), mx + width * 0.5, my - f.L(grin ? 0.05 : 0.1),
                     mx + width, my - cornerLift);
      cairo_curve_to(c, mx + width * 0.75, my + depth * 0.8, mx + width * 0.3, my + depth, mx, my + depth);
      cairo_curve_to(c, mx - width * 0.3, my + depth, mx - width * 0.75, my + depth * 0.8, mx - width, my - cornerLift);
      cairo_close_path(c);
    };
    // The dark inside is filled first. The tongue and teeth are then painted inside a clip of the
    // same shape, so they never spill over the lips.
    FillPath(cr, shape, RgbHex(0x3a0e14));
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    PathEllipse(cr, mx + f.L(0.02), my + depth * 0.95, width * 0.6, depth * 0.45);  // the tongue
    SetColor(cr, RgbHex(0xc05060));
    cairo_fill(cr);
    // The teeth band starts above the opening and is 0.13 plus `teeth` tall. MOUTH_ORDER's
    // negative value shortens it, and MOUTH_GRIN's positive value shows more.
    cairo_rectangle(cr, mx - width, my - f.L(0.2), width * 2, f.L(0.13) + teeth);  // upper teeth
    SetColor(cr, RgbHex(0xf4eeea));
    cairo_fill(cr);
    StrokeLine(cr, {mx - width, my - f.L(0.07) + teeth, mx + width, my - f.L(0.07) + teeth}, RgbHex(0xb8a8a8),
               f.L(0.025));
    // After the clip ends, the outline is stroked over the teeth's edges.
    cairo_restore(cr);
    cairo_new_path(cr);
    shape(cr);
    SetColor(cr, line);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // The lower lip's light below the opening.
    StrokeCurve(cr, {mx - width * 0.4, my + depth + f.L(0.07), mx, my + depth + f.L(0.09), mx + width * 0.3,
                     my + depth + f.L(0.07)},
                look.skin.shadow, f.L(0.045), 0.8);
  };
  // MOUTH_NONE returns at once, so it also skips the chin shadow below.
  switch (e.mouth) {
    case MOUTH_NONE: return;
    case MOUTH_REST:
      StrokeCurve(cr, {mx - mw, my - f.L(0.01), mx, my + f.L(0.025), mx + mw * 0.9, my - f.L(0.015)}, line, lw);
      break;
    case MOUTH_SMILE:
      StrokeCurve(cr, {mx - mw * 1.15, my - f.L(0.08), mx - mw * 0.4, my + f.L(0.03), mx + mw * 0.4,
                       my + f.L(0.03), mx + mw * 1.05, my - f.L(0.09)},
                  line, lw);
      break;
    case MOUTH_TIRED_SMILE:
      StrokeCurve(cr, {mx - mw * 0.95, my + f.L(0.0), mx - mw * 0.1, my + f.L(0.035), mx + mw * 1.0,
                       my - f.L(0.07)},
                  line, lw);
      StrokeLine(cr, {mx + mw * 1.0, my - f.L(0.07), mx + mw * 1.12, my - f.L(0.1)}, look.skin.shadow, lw * 0.8);
      break;
    case MOUTH_SET:
      StrokeCurve(cr, {mx - mw * 1.05, my + f.L(0.04), mx, my - f.L(0.005), mx + mw, my + f.L(0.04)}, line,
                  lw * 1.2);
      // The set mouth draws its own, stronger chin shadow, which is why the shared one below
      // leaves it out.
      StrokeLine(cr, {mx - mw * 0.35, my + f.L(0.13), mx + mw * 0.3, my + f.L(0.13)}, look.skin.shadow, f.L(0.05));
      break;
    case MOUTH_SHOUT: openMouth(mw * 1.05, f.L(0.34), f.L(0.03), 0, false); break;
    case MOUTH_ORDER: openMouth(mw * 0.85, f.L(0.2), f.L(0.01), -f.L(0.02), false); break;
    case MOUTH_GRIN: openMouth(mw * 1.2, f.L(0.18), f.L(0.1), f.L(0.03), true); break;
  }
  // Only the three closed, relaxed mouths get this faint shadow under the lower lip. The open
  // shapes draw their own lip light inside openMouth.
  if (e.mouth == MOUTH_REST || e.mouth == MOUTH_SMILE || e.mouth == MOUTH_TIRED_SMILE)
    StrokeLine(cr, {mx - mw * 0.35, my + f.L(0.13), mx + mw * 0.25, my + f.L(0.13)}, look.skin.shadow, f.L(0.045),
               0.7);
}

// Later layers sit on top: the skin, then the nose and mouth, then the eyes, with the brows last.
// Hair over the face is drawn afterwards by the caller through HairOverFace.
void DrawFace(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const Expression& e, Rgb rim) {
  DrawFaceSkin(cr, f, look, rim);
  DrawNose(cr, f, look);
  DrawMouth(cr, f, look, e);
  DrawEyes(cr, f, look, e);
  DrawBrows(cr, f, look, e);
}

// ---- hair ----

void PathLock(cairo_t* cr, double x0, double y0, double x1, double y1, double tipX, double tipY, double bend) {
  // The lock grows from the midpoint of its root edge to the tip. The length is floored at 0.01,
  // so a tip on the midpoint does not divide by zero.
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  const double dx = tipX - mx, dy = tipY - my, len = std::max(std::hypot(dx, dy), 0.01);
  const double nx = -dy / len, ny = dx / len;
  cairo_move_to(cr, x0, y0);
  // Both sides bow along the normal by `bend`, and its sign picks the side. With the root midpoint
  // at (0, 0), the tip at (0, 10) and bend 2, the normal is (-1, 0), so the lock curves toward -x.
  cairo_curve_to(cr, x0 + dx * 0.5 + nx * bend, y0 + dy * 0.5 + ny * bend, tipX - dx * 0.2 + nx * bend * 0.5,
                 tipY - dy * 0.2 + ny * bend * 0.5, tipX, tipY);
  cairo_curve_to(cr, tipX - dx * 0.25 + nx * bend * 0.6, tipY - dy * 0.25 + ny * bend * 0.6,
                 x1 + dx * 0.5 + nx * bend, y1 + dy * 0.5 + ny * bend, x1, y1);
  cairo_close_path(cr);
}

// Each edge is stroked at twice the line width and the fills then cover the inner half. That
// leaves a linePx outline round the whole group, with no lines where locks overlap.
void DrawLocks(cairo_t* cr, const std::vector<Lock>& locks, const Tones& hair, double linePx) {
  // The outline goes round the locks together: every lock's edge stroked first, then all the
  // fills over the inner halves of those strokes, then fine strand lines between the locks.
  auto path = [](const Lock& l) {
    return [l](cairo_t* c) { PathLock(c, l.x0, l.y0, l.x1, l.y1, l.tipX, l.tipY, l.bend); };
  };
  for (const Lock& l : locks) {
    cairo_new_path(cr);
    path(l)(cr);
    SetColor(cr, hair.line);
    cairo_set_line_width(cr, linePx * 2);
    cairo_stroke(cr);
  }
  // The shade and light offsets are fixed pixels, so they do not scale with the face.
  const CelStyle s{.shadeX = -2.2, .shadeY = -1.2, .lightPx = 1.2, .linePx = 0};
  for (const Lock& l : locks) Cel(cr, path(l), hair, s);
  for (const Lock& l : locks) {
    cairo_new_path(cr);
    path(l)(cr);
    SetColor(cr, hair.deep, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

// Every lock casts its own shadow on the `onto` shape, offset by (dx, dy), in one colour.
void LockShadows(cairo_t* cr, const PathFn& onto, const std::vector<Lock>& locks, double dx, double dy, Rgb c) {
  for (const Lock& l : locks)
    CastShadow(cr, onto, [&](cairo_t* k) { PathLock(k, l.x0, l.y0, l.x1, l.y1, l.tipX, l.tipY, l.bend); }, dx, dy, c);
}

void HairOverFace(cairo_t* cr, const FaceFrame& f, const FaceLook& look, const std::vector<Lock>& locks,
                  const Tones& hair) {
  // Shadows fall down and to the right, away from the upper-left light. They are drawn before the
  // locks so each lock covers its own shadow's root.
  LockShadows(cr, [&](cairo_t* c) { FaceOutline(c, f, look); }, locks, f.L(0.06), f.L(0.12), look.skin.shadow);
  DrawLocks(cr, locks, hair, 1.6);
}

// The shine is clipped to the hair mass, so strokes that run past its edge are cut off.
void HairShine(cairo_t* cr, const PathFn& mass, double cx, double cy, double rx, double ry, Rgb shine) {
  cairo_save(cr);
  cairo_new_path(cr);
  mass(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // A broken band of light across the crown, in short strokes like a cel painter's.
  for (int i = 0; i < 7; ++i) {
    // Seven dashes start at 1.08π and step by 0.1π, each 0.07π long, which leaves 0.03π gaps. In
    // cairo these angles lie on the upper half of the ellipse.
    const double a0 = M_PI * (1.08 + i * 0.1), a1 = a0 + 0.07;
    // The scale applies only while the arc is built and is undone before stroking, so the path is
    // elliptical but the line width stays even.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
    SetColor(cr, shine, 0.8);
    cairo_set_line_width(cr, std::max(2.0, ry * 0.1));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---- bodies and backdrops ----

void ShouldersPath(cairo_t* cr, double cx, double y, double halfWidth, double bottom, double slope) {
  // The neck opening is 0.26 of the half width. The shoulder line and the shoulder caps drop 20
  // and 44 pixels times slope below y. The sides run to 6 px below `bottom`.
  const double neck = halfWidth * 0.26, shoulderY = y + 20 * slope, capY = y + 44 * slope;
  cairo_move_to(cr, cx - halfWidth * 1.02, bottom + 6);
  cairo_curve_to(cr, cx - halfWidth * 1.04, capY + 30, cx - halfWidth * 1.02, capY, cx - halfWidth * 0.96, capY - 6);
  cairo_curve_to(cr, cx - halfWidth * 0.9, shoulderY + 2, cx - halfWidth * 0.84, shoulderY - 2,
                 cx - halfWidth * 0.72, shoulderY - 3);
  cairo_curve_to(cr, cx - halfWidth * 0.5, shoulderY - 5, cx - neck * 1.6, y + 3, cx - neck, y);
  cairo_line_to(cr, cx + neck, y);
  cairo_curve_to(cr, cx + neck * 1.6, y + 3, cx + halfWidth * 0.5, shoulderY - 5, cx + halfWidth * 0.72,
                 shoulderY - 3);
  cairo_curve_to(cr, cx + halfWidth * 0.84, shoulderY - 2, cx + halfWidth * 0.9, shoulderY + 2, cx + halfWidth * 0.96,
                 capY - 6);
  cairo_curve_to(cr, cx + halfWidth * 1.02, capY, cx + halfWidth * 1.04, capY + 30, cx + halfWidth * 1.02,
                 bottom + 6);
  cairo_close_path(cr);
}

// Scales are drawn only inside `area`. Rows overlap at 0.62 of the scale height, and odd rows
// shift by half a scale width. Each row also reaches one scale width past x0 and x1, so the
// clipped edges stay covered.
void ScaleArmour(cairo_t* cr, const PathFn& area, double x0, double y0, double x1, double y1, double w, double h,
                 const Tones& t) {
  cairo_save(cr);
  cairo_new_path(cr);
  area(cr);
  cairo_clip(cr);
  // With a span of 100 and h = 20, 100 / 12.4 truncates to 8, so rows = 9 and the loop draws rows
  // 9 down to 0.
  const int rows = static_cast<int>((y1 - y0) / (h * 0.62)) + 1;
  // Rows are drawn bottom-up, so each higher row overlaps the tops of the scales below it.
  for (int row = rows; row >= 0; --row) {
    const double y = y0 + row * h * 0.62, shift = (row % 2) * w * 0.5;
    for (double x = x0 - w + shift; x < x1 + w; x += w) {
      auto scale = [&](cairo_t* c) {
        cairo_move_to(c, x - w * 0.5, y);
        cairo_line_to(c, x + w * 0.5, y);
        cairo_curve_to(c, x + w * 0.52, y + h * 0.6, x + w * 0.2, y + h * 0.9, x, y + h);
        cairo_curve_to(c, x - w * 0.2, y + h * 0.9, x - w * 0.52, y + h * 0.6, x - w * 0.5, y);
        cairo_close_path(c);
      };
      Cel(cr, scale, t, CelStyle{-w * 0.18, -h * 0.2, 1, 0, 1.2, 0.35, 1.2});
      StrokeCurve(cr, {x - w * 0.3, y + h * 0.78, x, y + h * 0.96, x + w * 0.3, y + h * 0.78}, t.rim, 1, 0.3);
    }
  }
  cairo_restore(cr);
}

// The light stroke is the same curve moved 1.2 px toward the upper left on both axes, thinner and
// under the shadow stroke, so a lit edge shows above the fold.
void Fold(cairo_t* cr, std::initializer_list<double> xy, const Tones& cloth, double width) {
  const std::vector<double> pts(xy);
  std::vector<double> lit(pts);
  for (size_t i = 0; i < lit.size(); ++i) lit[i] -= 1.2;
  StrokeCurve(cr, lit, cloth.light, width * 0.7, 0.7);
  StrokeCurve(cr, pts, cloth.shadow, width);
}

void PortraitBackdrop(const Pic& pic, Rgb top, Rgb bottom, Rgb halo, Motif motif, double haloX, double haloY,
                      uint32_t seed) {
  // Every pixel of the 200 × 224 card gets a vertical blend, a noise mottle, a halo and a
  // vignette, in that order.
  PixelPass(pic, 0, 0, 200, 224, [&](double x, double y, Rgb& c) {
    const double t = y / 224;
    c = Mix(top, bottom, t);
    // A faint mottle, like a painted card.
    const double n = Fbm2(x / 38.0, y / 38.0, 3, seed);
    c = Scale(c, 0.9 + 0.2 * n);
    // The halo is an ellipse 95 by 110 px round (haloX, haloY). It adds up to 0.55 of the halo
    // colour at the centre and nothing at distance 1 or more.
    const double d = std::hypot((x - haloX) / 95, (y - haloY) / 110);
    c = Mix(c, halo, 0.55 * (1 - Smooth(0.0, 1.0, d)));
    // Corners darker, to hold the eye on the face.
    const double v = std::hypot((x - 100) / 120, (y - 100) / 140);
    c = Scale(c, 1 - 0.35 * Smooth(0.6, 1.2, v));
  });
  cairo_t* cr = pic.cr();
  // The noise and the motif shapes both come from the same seed.
  Rng rng(seed);
  switch (motif) {
    case MOTIF_STREAKS:  // diagonal light bands, like speed lines behind a pilot
      for (int i = 0; i < 7; ++i) {
        const double x = rng.Between(-60, 220), w = rng.Between(4, 22);
        // Each streak is a parallelogram from above the top edge to below the bottom, sheared 150
        // px to the left.
        PathPolygon(cr, {x, -10, x + w, -10, x + w - 150, 240, x - 150, 240});
        SetColor(cr, halo, rng.Between(0.06, 0.16));
        cairo_fill(cr);
      }
      break;
    case MOTIF_SCREENS:  // the bridge's screens out of focus behind the speaker
      for (int i = 0; i < 14; ++i) {
        const Rgb colors[] = {RgbHex(0x40e0ff), RgbHex(0x60ff90), RgbHex(0xffc040)};
        const double x = rng.Between(0, 190), y = rng.Between(10, 160), w = rng.Between(10, 34),
                     h = rng.Between(6, 16);
        PathRoundRect(cr, x, y, w, h, 3);
        const double alpha = rng.Between(0.08, 0.2);
        SetColor(cr, colors[rng.Range(0, 2)], alpha);
        cairo_fill(cr);
      }
      for (int i = 0; i < 9; ++i) {
        const double r = rng.Between(6, 14);
        const double y = rng.Between(0, 190);
        const double x = rng.Between(0, 200);
        SoftLight(cr, x, y, r, RgbHex(0x80f0ff), 0.25);
      }
      break;
    case MOTIF_HEX: {  // a faint honeycomb
      cairo_new_path(cr);
      // The hexagons are pointy-topped, with radius 11. Columns are r√3 apart and rows 1.5r apart,
      // and odd rows shift half a column. Row -1 also shifts, because -1 % 2 is -1, which is true.
      // All cells go into one path, stroked once.
      const double r = 11, hx = r * std::sqrt(3.0);
      for (int row = -1; row < 16; ++row)
        for (int col = -1; col < 11; ++col) {
          const double cx = col * hx + (row % 2 ? hx / 2 : 0), cy = row * r * 1.5;
          // k runs to 6, so the last point returns to the first and closes each cell without
          // close_path.
          for (int k = 0; k <= 6; ++k) {
            const double a = M_PI / 6 + k * M_PI / 3;
            if (k == 0)
              cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else
              cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
          }
        }
      SetColor(cr, halo, 0.18);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    }
    case MOTIF_ORGANIC:  // dark veins creeping in from the edges
      for (int i = 0; i < 9; ++i) {
        // Each vein starts just beyond or inside the left or right edge and wanders in five random
        // steps of up to 22 px sideways and 25 px vertically.
        double x = rng.Unit() < 0.5 ? rng.Between(-5, 30) : rng.Between(170, 205), y = rng.Between(0, 224);
        std::vector<double> pts{x, y};
        for (int k = 0; k < 5; ++k) {
          x += rng.Between(-22, 22);
          y += rng.Between(-25, 25);
          pts.push_back(x);
          pts.push_back(y);
        }
        StrokeCurve(cr, pts, Scale(halo, 0.5), rng.Between(1.5, 4), 0.5);
      }
      break;
    case MOTIF_EMBERS:  // sparks and ash rising
      for (int i = 0; i < 40; ++i) {
        // Each spark is an orange glow three times its radius, with a pale core on top.
        const double x = rng.Between(0, 200), y = rng.Between(0, 224), r = rng.Between(0.6, 1.8);
        SoftLight(cr, x, y, r * 3, RgbHex(0xff9030), 0.5);
        FillEllipse(cr, x, y, r, r, RgbHex(0xffe0a0), 0.9);
      }
      break;
    case MOTIF_GRID: {  // a receding floor grid, like a tactical display
      cairo_new_path(cr);
      // The lines all start within 48 px of x = 100 on the horizon at y = 120 and fan out tenfold
      // by y = 240.
      for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, 100 + i * 6, 120);
        cairo_line_to(cr, 100 + i * 60, 240);
      }
      for (int k = 0; k < 8; ++k) {
        // The 1.8 power crowds the cross lines toward the horizon: k = 0 sits at y 120, k = 7 at
        // 230.
        const double y = 120 + std::pow(k / 7.0, 1.8) * 110;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 200, y);
      }
      SetColor(cr, halo, 0.22);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    }
  }
}

// The two rectangles sit on half-pixel offsets, so each 1 px line covers one pixel row exactly.
// The outer line is the colour darkened to 35%; the inner one is the colour at 0.7.
void PortraitFrame(cairo_t* cr, double w, double h, Rgb c) {
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  SetColor(cr, Scale(c, 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
  SetColor(cr, c, 0.7);
  cairo_stroke(cr);
}

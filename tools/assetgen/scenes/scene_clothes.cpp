// What the cast wears from the shoulders down: flight suits, the officer's coat, the engineer's
// jacket, the operators' uniform and the harbour captain's pea coat. Each is a cel-shaded mass
// round the neck's base with its own collar, seams and fittings.

#include <cmath>

#include "scene_people.h"

namespace {

// The body's mass: a strong shadow down the far side, a lit edge, a rim.
void BodyMass(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& cloth) {
  // Only this style sets a deep band and a visible rim; the smaller parts below use positional
  // styles that pass zero in the fourth and fifth slots.
  const CelStyle s{.shadeX = -22, .shadeY = -6, .lightPx = 3, .deepPx = 6, .rimPx = 2.5, .rimAlpha = 0.5,
                   .linePx = 2.4};
  // The mass always runs down to y = 224, whatever neckY is, the same bottom the zip and the
  // crossed fronts run to, so garments end on one common line.
  Cel(cr, [&](cairo_t* c) { ShouldersPath(c, cx, neckY, halfWidth, 224); }, cloth, s);
}

// Mirrors one curve by multiplying by side = -1 and then +1; with cx 98 and halfWidth 80 the left
// seam starts at x 40.4 and bows in to 46.8 before ending at 42.
void SleeveSeams(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& cloth) {
  for (int side = -1; side <= 1; side += 2)
    StrokeCurve(cr, {cx + side * halfWidth * 0.72, neckY + 12, cx + side * halfWidth * 0.64, neckY + 50,
                     cx + side * halfWidth * 0.7, neckY + 100},
                cloth.shadow, 2.0);
}

// Shared by the small fittings (patch, buckles, tabs, lapels, pocket), which get a thin light band
// and line.
const CelStyle SMALL{-2, -2, 1.2, 0, 0, 0.8, 1.6};

// The white highlight sits up and left by 0.35 r with radius 0.3 r; for r 4 that is a 1.2-pixel
// dot 1.4 pixels off the centre.
void Button(cairo_t* cr, double x, double y, double r, Rgb metal) {
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, x, y, r, r); }, TonesOf(metal), CelStyle{-1.2, -1.2, 0.8, 0, 0, 0.8, 1.2});
  FillEllipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3, {1, 1, 1}, 0.9);
}

}  // namespace

// Widths scale with halfWidth, but the collar and zip use fixed pixel offsets from cx. Drawing
// order sets what overlaps: the body, then folds, zip, seams, patch and harness, and the collar
// last.
void FlightSuit(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& suit, Rgb tab, bool harness) {
  BodyMass(cr, cx, neckY, halfWidth, suit);
  Fold(cr, {cx - halfWidth * 0.62, neckY + 40, cx - halfWidth * 0.5, neckY + 62, cx - halfWidth * 0.52, neckY + 90},
       suit);
  Fold(cr, {cx + halfWidth * 0.7, neckY + 36, cx + halfWidth * 0.58, neckY + 70}, suit);
  // Zip down the middle.
  StrokeLine(cr, {cx + 2, neckY + 14, cx + 6, 224}, suit.deep, 2.4);
  StrokeLine(cr, {cx + 3.5, neckY + 14, cx + 7.5, 224}, suit.light, 0.9, 0.6);
  SleeveSeams(cr, cx, neckY, halfWidth, suit);
  // A mission patch on the near shoulder: the carrier's arrowhead.
  const double px = cx - halfWidth * 0.82, py = neckY + 44;
  // The patch sits at 0.82 of halfWidth on the negative side; the arrowhead fits inside its 11 by
  // 12 ellipse.
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, px, py, 11, 12); }, TonesOf(RgbHex(0x203050)), SMALL);
  // A plain path fill, not a Cel, so the arrowhead has no outline of its own.
  PathPolygon(cr, {px - 7, py + 4, px + 7, py, px - 2, py - 6});
  SetColor(cr, tab);
  cairo_fill(cr);
  // The straps start at neckY + 8, under where the collar is drawn later, so the collar hides
  // their tops.
  if (harness) {  // straps over both shoulders, with buckles
    const Tones web = TonesOf(RgbHex(0x56606e));
    for (int side = -1; side <= 1; side += 2) {
      // Each strap narrows in from 0.4 to 0.26 of halfWidth; with halfWidth 80 on the left, it
      // runs from cx − 32 to cx − 20.8. It ends at y 230, below the body's bottom.
      const double x0 = cx + side * halfWidth * 0.4, x1 = cx + side * halfWidth * 0.26;
      Cel(cr, [&](cairo_t* c) {
            PathPolygon(c, {x0 - 6, neckY + 8, x0 + 6, neckY + 8, x1 + 6 + side * 2, 230, x1 - 6 + side * 2, 230});
          },
          web, CelStyle{-3, -2, 1.2, 0, 0, 0.8, 1.8});
      // The buckle is shifted 6 pixels outward. Its dark slot is inset 5 pixels sideways and 4
      // pixels up and down, so it stays centred.
      Cel(cr, [&](cairo_t* c) { PathRoundRect(c, x1 - 10 + side * 6, neckY + 62, 20, 14, 3); },
          TonesOf(RgbHex(0xb0bac8)), SMALL);
      PathRoundRect(cr, x1 - 5 + side * 6, neckY + 66, 10, 6, 1.5);
      SetColor(cr, RgbHex(0x2a3040));
      cairo_fill(cr);
    }
  }
  // A high collar round the neck, with coloured tabs.
  auto collar = [&](cairo_t* c) {
    // An arc rising to about neckY − 10 over a lower curve sagging to neckY + 20, closed into a
    // band round the neck.
    cairo_move_to(c, cx - 30, neckY + 8);
    cairo_curve_to(c, cx - 28, neckY - 10, cx + 28, neckY - 10, cx + 30, neckY + 8);
    cairo_curve_to(c, cx + 22, neckY + 20, cx - 22, neckY + 20, cx - 30, neckY + 8);
    cairo_close_path(c);
  };
  // Drawn at 0.8 of the suit's base tone, after the harness, so it covers the strap ends.
  Cel(cr, collar, TonesOf(Scale(suit.base, 0.8), RgbHex(0x101030)), CelStyle{-4, -3, 1.5, 0, 0, 0.8, 2});
  for (int side = -1; side <= 1; side += 2)
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {cx + side * 8, neckY + 14, cx + side * 24, neckY + 7, cx + side * 28, neckY + 16,
                          cx + side * 12, neckY + 24});
        },
        TonesOf(tab), SMALL);
}

// Unlike the flight suit, the coat draws its seams before the front, so the buttons and boards lie
// over them.
void OfficerCoat(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& coat, bool torn) {
  BodyMass(cr, cx, neckY, halfWidth, coat);
  SleeveSeams(cr, cx, neckY, halfWidth, coat);
  // The double-breasted front: an overlap line and two rows of gold buttons.
  StrokeCurve(cr, {cx + 14, neckY + 14, cx + 18, neckY + 70, cx + 16, 224}, coat.deep, 2.2);
  // The + 8 pushes both rows right, centring them on the overlap line. The x values come out at cx
  // − 12 and cx + 32, and the rows at neckY + 40, 74 and 108.
  for (int row = 0; row < 3; ++row)
    for (int side = -1; side <= 1; side += 2)
      Button(cr, cx + 2 + side * 22 + 8, neckY + 40 + row * 34, 4, RgbHex(0xd8a830));
  Fold(cr, {cx - halfWidth * 0.55, neckY + 60, cx - halfWidth * 0.45, neckY + 100}, coat);
  // Shoulder boards with gold braid.
  for (int side = -1; side <= 1; side += 2) {
    // The side * 3 terms drop each board's outer end 6 pixels below its inner end on both
    // shoulders. The braid's side * 2.4 keeps the three lines, 3 pixels apart, close to that
    // slope.
    const double x = cx + side * halfWidth * 0.7;
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {x - 20, neckY + 15 - side * 3, x + 20, neckY + 15 + side * 3, x + 22, neckY + 27 + side * 3,
                          x - 22, neckY + 27 - side * 3});
        },
        TonesOf(RgbHex(0x2a3028)), SMALL);
    for (int k = 0; k < 3; ++k)
      StrokeLine(cr, {x - 16, neckY + 19 - side * 2.4 + k * 3, x + 16, neckY + 19 + side * 2.4 + k * 3},
                 RgbHex(0xe0b840), 1.6);
  }
  // The rip is on the positive side of cx and the scorch low on the negative side.
  if (torn) {  // a rip at the shoulder and scorch on the cloth
    PathPolygon(cr, {cx + halfWidth * 0.5, neckY + 30, cx + halfWidth * 0.66, neckY + 26, cx + halfWidth * 0.6,
                     neckY + 40, cx + halfWidth * 0.68, neckY + 52, cx + halfWidth * 0.5, neckY + 46});
    SetColor(cr, RgbHex(0x1a1614));
    cairo_fill(cr);
    SoftLight(cr, cx - halfWidth * 0.5, neckY + 90, 30, RgbHex(0x1a1410), 0.5);
  }
  // The standing collar with rank bars.
  auto collar = [&](cairo_t* c) {
    // The lower edge runs straight in to a notch between cx ± 8 at neckY + 26.
    cairo_move_to(c, cx - 32, neckY + 12);
    cairo_curve_to(c, cx - 30, neckY - 14, cx + 30, neckY - 14, cx + 32, neckY + 12);
    cairo_line_to(c, cx + 8, neckY + 26);
    cairo_line_to(c, cx - 8, neckY + 26);
    cairo_close_path(c);
  };
  Cel(cr, collar, TonesOf(Scale(coat.base, 0.85), RgbHex(0x101810)), CelStyle{-4, -3, 1.5, 0, 0, 0.8, 2});
  // Traces the notch's V up to a point at neckY + 4, over the collar just filled.
  StrokeLine(cr, {cx - 8, neckY + 26, cx, neckY + 4, cx + 8, neckY + 26}, coat.line, 1.6);
  // Two bars per side, 6 pixels apart, at cx ± 22.
  for (int k = 0; k < 2; ++k)
    for (int side = -1; side <= 1; side += 2)
      Cel(cr, [&](cairo_t* c) { PathRoundRect(c, cx + side * 22 - 5, neckY + 2 + k * 6, 10, 4, 1); },
          TonesOf(RgbHex(0xe0b840)), CelStyle{-1, -1, 0.6, 0, 0, 0.8, 1});
}

// Builds its own body from two halves instead of BodyMass. The shirt is drawn first so that only
// the gap between the fronts shows.
void WorkJacket(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& jacket) {
  // The grey shirt in the open front, then the jacket over it.
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {cx - 26, neckY - 2, cx + 26, neckY - 2, cx + 30, 230, cx - 30, 230}); },
      TonesOf(RgbHex(0x6a7078)), CelStyle{-8, -3, 1.5, 0, 0, 0.8, 2});
  StrokeCurve(cr, {cx - 18, neckY + 2, cx, neckY + 14, cx + 18, neckY + 2}, RgbHex(0x2a3038), 2);
  // Each half goes from the inner neck edge at cx ± 14 out over the shoulder and down to y 230. It
  // comes back up the front edge at cx ± 26.
  for (int side = -1; side <= 1; side += 2) {
    auto half = [&](cairo_t* c) {
      cairo_move_to(c, cx + side * 14, neckY + 2);
      cairo_curve_to(c, cx + side * halfWidth * 0.5, neckY - 2, cx + side * halfWidth * 0.9, neckY + 10,
                     cx + side * halfWidth * 0.98, neckY + 32);
      cairo_curve_to(c, cx + side * halfWidth * 1.04, neckY + 70, cx + side * halfWidth * 1.02, 200,
                     cx + side * halfWidth * 1.04, 230);
      cairo_line_to(c, cx + side * 26, 230);
      cairo_curve_to(c, cx + side * 24, neckY + 80, cx + side * 22, neckY + 40, cx + side * 14, neckY + 2);
      cairo_close_path(c);
    };
    // The right half gets a wider shade offset and a rim; the left half a narrow shade and none.
    const CelStyle s{.shadeX = side < 0 ? -4.0 : -18.0, .shadeY = -5, .lightPx = 2.5, .rimPx = side > 0 ? 2.5 : 0,
                     .rimAlpha = 0.5, .linePx = 2.4};
    Cel(cr, half, jacket, s);
    // A reflective band across the chest and the turned-back lapel.
    cairo_save(cr);
    // cairo_clip uses the current path, so any path left over is cleared first and the clip
    // follows this half alone.
    cairo_new_path(cr);
    half(cr);
    cairo_clip(cr);
    // The 240-wide band is cut to the half's outline by the clip, with a 3-pixel white strip along
    // its top; cairo_restore then lifts the clip before the lapel.
    cairo_rectangle(cr, cx - 120, neckY + 58, 240, 11);
    SetColor(cr, RgbHex(0xd8dce0));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 120, neckY + 58, 240, 3);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_restore(cr);
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {cx + side * 14, neckY + 2, cx + side * 36, neckY + 4, cx + side * 30, neckY + 30,
                          cx + side * 24, neckY + 50});
        },
        TonesOf(Scale(jacket.base, 0.82)), SMALL);
  }
  Fold(cr, {cx - halfWidth * 0.7, neckY + 80, cx - halfWidth * 0.6, neckY + 110}, jacket);
  // A pen and a gauge in the breast pocket.
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, cx + halfWidth * 0.4, neckY + 72, 22, 24, 2); },
      TonesOf(Scale(jacket.base, 0.9)), SMALL);
  // The pen starts at neckY + 64, 8 pixels above the pocket's top at neckY + 72, so it shows above
  // the pocket.
  StrokeLine(cr, {cx + halfWidth * 0.4 + 6, neckY + 64, cx + halfWidth * 0.4 + 6, neckY + 76}, RgbHex(0x2a4a9a), 2.4);
}

void OperatorUniform(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& cloth, Rgb piping) {
  BodyMass(cr, cx, neckY, halfWidth, cloth);
  SleeveSeams(cr, cx, neckY, halfWidth, cloth);
  // The crossed front, piped in the operators' colour.
  StrokeCurve(cr, {cx - 20, neckY + 6, cx + 6, neckY + 50, cx + 28, neckY + 100, cx + 34, 224}, cloth.deep, 2.6);
  StrokeCurve(cr, {cx - 20, neckY + 8, cx + 6, neckY + 52, cx + 28, neckY + 102, cx + 34, 226}, piping, 1.2);
  for (int side = -1; side <= 1; side += 2)
    StrokeCurve(cr, {cx + side * halfWidth * 0.72, neckY + 13, cx + side * halfWidth * 0.96, neckY + 36}, piping, 1.4);
  // Insignia: a small wing over the heart.
  const double ix = cx - halfWidth * 0.45, iy = neckY + 46;
  // A plain filled triangle with no outline.
  PathPolygon(cr, {ix - 10, iy, ix + 10, iy - 3, ix + 2, iy + 4});
  SetColor(cr, RgbHex(0xd8e4f0));
  cairo_fill(cr);
  Fold(cr, {cx + halfWidth * 0.5, neckY + 50, cx + halfWidth * 0.45, neckY + 90}, cloth);
  auto collar = [&](cairo_t* c) {
    cairo_move_to(c, cx - 26, neckY + 8);
    cairo_curve_to(c, cx - 24, neckY - 8, cx + 24, neckY - 8, cx + 26, neckY + 8);
    cairo_curve_to(c, cx + 18, neckY + 16, cx - 18, neckY + 16, cx - 26, neckY + 8);
    cairo_close_path(c);
  };
  // Drawn after the front so it covers the crossed line's start at neckY + 6.
  Cel(cr, collar, TonesOf(Scale(cloth.base, 0.85)), CelStyle{-4, -3, 1.5, 0, 0, 0.8, 2});
  // Piping along the collar's lower curve.
  StrokeCurve(cr, {cx - 24, neckY + 6, cx, neckY + 13, cx + 24, neckY + 6}, piping, 1.2);
}

void PeaCoat(cairo_t* cr, double cx, double neckY, double halfWidth, const Tones& coat) {
  BodyMass(cr, cx, neckY, halfWidth, coat);
  SleeveSeams(cr, cx, neckY, halfWidth, coat);
  // Wide lapels and the collar turned up round the neck.
  for (int side = -1; side <= 1; side += 2) {
    // Lapels take a lighter tone, 1.12 of base; the left one gets the smaller shade offset.
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {cx + side * 10, neckY + 24, cx + side * 40, neckY + 6, cx + side * 56, neckY + 30,
                          cx + side * 36, neckY + 50, cx + side * 46, neckY + 60, cx + side * 12, neckY + 110});
        },
        TonesOf(Scale(coat.base, 1.12)), CelStyle{side < 0 ? -3.0 : -10.0, -3, 1.5, 0, 0, 0.8, 2});
    // The turned-up collar rises to neckY − 18, above the neck's base. Each side is drawn right
    // after its lapel, so it overlaps that lapel's top.
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {cx + side * 16, neckY - 18, cx + side * 40, neckY - 6, cx + side * 42, neckY + 8,
                          cx + side * 12, neckY + 22});
        },
        TonesOf(Scale(coat.base, 0.9)), CelStyle{-3, -3, 1.5, 0, 0, 0.8, 2});
  }
  // Unlike the officer's coat, these are placed evenly about cx: cx ± 26, at neckY + 84 and 124.
  for (int row = 0; row < 2; ++row)
    for (int side = -1; side <= 1; side += 2) Button(cr, cx + side * 26, neckY + 84 + row * 40, 5, RgbHex(0xc89040));
  Fold(cr, {cx - halfWidth * 0.65, neckY + 70, cx - halfWidth * 0.55, neckY + 110}, coat);
}

// The pieces the scene backgrounds share: skies, clouds, water, smoke and fire; ORVANTE and its
// guarders at picture size; ZURAR's cables and growths.

#include <algorithm>
#include <cmath>

#include "scene_places.h"

namespace {

const Rgb WHITE{1, 1, 1};

// Colour at t along stops sorted by position: at or before the first stop its colour, past the
// last stop the last colour, otherwise a linear mix of the two stops around t. With stops {0: A,
// 0.5: B, 1: C}, t = 0.75 gives an even mix of B and C. The list must hold at least one stop,
// since the first is read unchecked; the 1e-6 floor keeps two stops at the same position from
// dividing by zero.
Rgb GradientAt(std::initializer_list<std::pair<double, Rgb>> stops, double t) {
  const std::pair<double, Rgb>* prev = stops.begin();
  if (t <= prev->first) return prev->second;
  for (const auto* s = stops.begin() + 1; s != stops.end(); ++s) {
    if (t <= s->first) return Mix(prev->second, s->second, (t - prev->first) / std::max(s->first - prev->first, 1e-6));
    prev = s;
  }
  return prev->second;
}

}  // namespace

// ---- skies and water ----

void SkyGradient(const Pic& pic, int x, int y, int w, int h, std::initializer_list<std::pair<double, Rgb>> stops) {
  PixelPass(pic, x, y, w, h, [&](double px, double py, Rgb& c) {
    // Shifts t by a tiny noise amount (0.012 times the noise's distance from 0.5), enough to break
    // the steps a long smooth ramp shows in 8-bit colour.
    const double dither = (ValueNoise({px * 0.9, py * 0.9, 1.5}, 3) - 0.5) * 0.012;
    // t runs from 0 on row y towards 1 at y + h; the dither may push it just past either end,
    // where GradientAt holds the end colours.
    c = GradientAt(stops, (py - y) / h + dither);
  });
}

void Clouds(const Pic& pic, int x, int y, int w, int h, const CloudStyle& s) {
  PixelPass(pic, x, y, w, h, [&](double px, double py, Rgb& c) {
    // d rises from 0 at `cover` to 1 at `cover + softness`: with cover 0.5 and softness 0.12,
    // noise below 0.5 is clear sky and noise above 0.62 is solid cloud.
    const double n = Fbm2(px / s.scaleX, py / s.scaleY, 4, s.seed);
    const double d = Smooth(s.cover, s.cover + s.softness, n);
    // Clear sky returns early, keeping its colour and skipping the two extra noise samples.
    if (d <= 0) return;
    // Lit where the cloud thins towards the light: compared on the broad shapes only, so the
    // shading comes in soft masses rather than speckle.
    const double body = Fbm2(px / s.scaleX, py / s.scaleY, 3, s.seed);
    // Samples the same broad noise 9 pixels towards the light. Where the cloud is denser here than
    // towards the sun, body - toward is positive and lit rises: a difference of 0.05 gives 0.55 +
    // 0.3 = 0.85.
    const double toward = Fbm2((px + s.sunX * 9) / s.scaleX, (py + s.sunY * 9) / s.scaleY, 3, s.seed);
    const double lit = std::clamp(0.55 + (body - toward) * 6, 0.0, 1.0);
    // Thin edges catch the most light.
    const Rgb cloud = Mix(Mix(s.shade, s.lit, lit), s.lit, (1 - d) * 0.5);
    // opacity scales the coverage, so at opacity 0.5 even solid cloud only half hides what lies
    // under it.
    c = Mix(c, cloud, d * s.opacity);
  });
}

void Sea(const Pic& pic, int horizonY, int bottom, const SeaStyle& s) {
  // Floored at 1 so a horizon at or below `bottom` does not divide by zero.
  const double span = std::max(bottom - horizonY, 1);
  PixelPass(pic, 0, horizonY, PLACE_W, bottom - horizonY, [&](double px, double py, Rgb& c) {
    const double t = (py - horizonY) / span;
    // The power 0.55 moves the colour to `deep` quickly: at t = 0.25 it is already about 47% of
    // the way.
    c = Mix(s.horizon, s.deep, std::pow(t, 0.55));
    // The noise cells grow with distance from the horizon, from 10 x 1.2 pixels at the horizon to
    // 150 x 10.2 at the bottom, so far waves are thin flat streaks and near ones broad.
    const double n = Fbm2(px / (10 + 140 * t), (py - horizonY) / (1.2 + 9 * t), 4, s.seed);
    // Troughs: as n falls below 0.45 the water darkens towards 70% of `deep`, by at most half.
    c = Mix(c, Scale(s.deep, 0.7), Smooth(0.45, 0.3, n) * 0.5);
    // Crests above about 0.6 lighten towards a whitened horizon colour, more strongly nearer the
    // viewer (weight 0.25 at the horizon, 0.55 at the bottom).
    c = Mix(c, Mix(s.horizon, WHITE, 0.3), Smooth(0.6, 0.72, n) * (0.25 + 0.3 * t));
    // A Gaussian column under sunX that widens downwards: with glitterWidth 60 it is 15 pixels
    // wide at the horizon and 75 at the bottom; at that distance from sunX g is e^-1, about 0.37.
    const double g = std::exp(-std::pow((px - s.sunX) / (s.glitterWidth * (0.25 + t)), 2));
    // Glitter shows only on the crests, where n is above about 0.56.
    c = Mix(c, s.glitter, g * Smooth(0.56, 0.66, n) * s.glitterStrength);
  });
}

void SmokePlume(const Pic& pic, double x, double y, double top, double spread, Rgb dark, Rgb lit, uint32_t seed) {
  // The pass box reaches farther right (2.2 spreads) than left (1.6) to hold the plume's rightward
  // drift as it climbs.
  const int x0 = static_cast<int>(x - spread * 1.6), x1 = static_cast<int>(x + spread * 2.2);
  PixelPass(pic, x0, static_cast<int>(top), x1 - x0, static_cast<int>(y - top), [&](double px, double py, Rgb& c) {
    const double t = (y - py) / std::max(y - top, 1.0);  // 0 at the root, 1 at the top
    // The centre drifts right by 0.6·spread·t² and the half-width grows from 5 pixels at the root
    // to 5 + spread at the top: with spread 40, at t = 0.5 the centre is 6 pixels right and the
    // half-width 25.
    const double centre = x + spread * 0.6 * t * t, half = 5 + spread * t;
    const double across = (px - centre) / half;
    // Offsetting the noise by t makes the billow pattern change with height as well as position.
    auto billow = [&](double qx, double qy) { return Fbm2(qx / 34, qy / 28 + t * 1.2, 4, seed); };
    const double n = billow(px, py);
    // Density is the noise minus a falloff towards the sides (at across = 1 it loses 0.8), and the
    // last factor fades the top 30% of the plume to nothing at `top`.
    const double d = Smooth(0.1, 0.45, n * 0.9 + 0.5 - across * across * 0.8) * (1 - Smooth(0.7, 1.0, t));
    if (d <= 0) return;
    // Billows lit from the upper left, the root lit by the fire under it.
    const double shade = std::clamp(0.45 + (n - billow(px - 5, py - 5)) * 7 - across * 0.2, 0.0, 1.0);
    Rgb smoke = Mix(dark, lit, shade * 0.85);
    // Fire glow at the root, falling as (1 - t)²: 0.35 at the root, about 0.09 halfway up.
    smoke = AddLight(smoke, RgbHex(0xff6020), (1 - t) * (1 - t) * 0.35);
    // Capped at 0.94 so even dense smoke lets a trace of the background through.
    c = Mix(c, smoke, d * 0.94);
  });
}

void TownBlocks(cairo_t* cr, Rng& rng, double x0, double x1, double base, double below, Bounds width, Bounds height,
                Bounds gap, Rgb c) {
  // Every block goes into one path and is filled once in a single colour, so touching or
  // overlapping blocks merge into one silhouette. The last block may run past x1. Width plus gap
  // must stay positive or x never advances.
  for (double x = x0; x < x1;) {
    const double w = rng.Between(width.lo, width.hi), h = rng.Between(height.lo, height.hi);
    cairo_rectangle(cr, x, base - h, w, h + below);
    x += w + rng.Between(gap.lo, gap.hi);
  }
  SetColor(cr, c);
  cairo_fill(cr);
}

void FireRow(cairo_t* cr, Rng& rng, int count, Bounds x, double y, double rise, Bounds width, Bounds height,
             uint32_t seed) {
  // The draws per fire are taken in a fixed order (height, width, lift, position); changing the
  // order changes every town drawn from the same generator state. Lift takes a draw only when rise
  // > 0.
  for (int i = 0; i < count; ++i) {
    const double h = rng.Between(height.lo, height.hi);
    const double w = rng.Between(width.lo, width.hi);
    const double lift = rise > 0 ? rng.Between(0, rise) : 0;
    const double at = rng.Between(x.lo, x.hi);
    Fire(cr, at, y - lift, w, h, seed + i);
  }
}

void Specks(cairo_t* cr, Rng& rng, int count, Bounds x, Bounds y, double size, Rgb c) {
  for (int i = 0; i < count; ++i) {
    // y is drawn before x; swapping them would move every speck for the same generator state.
    const double top = rng.Between(y.lo, y.hi);
    const double left = rng.Between(x.lo, x.hi);
    cairo_rectangle(cr, left, top, size, size);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

void Fire(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  // Seeded per fire, so the same seed always gives the same tongues.
  Rng rng(seed);
  // The glow goes first, centred 0.3 h above the base with a radius of 0.9 times the larger of w
  // and h, so the tongues sit over it.
  SoftLight(cr, x + w / 2, y - h * 0.3, std::max(w, h) * 0.9, RgbHex(0xff6010), 0.5, 0.8);
  const uint32_t colors[] = {0xb01808, 0xff5010, 0xffa020, 0xfff0a0};
  // Four layers from dark red to pale yellow, each scaled by k = 1, 0.78, 0.56, 0.34, so the
  // smaller, brighter layers sit inside the darker ones at the root and the red shows at the tips.
  for (int layer = 0; layer < 4; ++layer) {
    const double k = 1 - layer * 0.22;
    // One tongue per 7 pixels of width, never fewer than 3: w = 35 gives 5 tongues, w = 10 gives
    // 3.
    const int tongues = static_cast<int>(std::max(3.0, w / 7));
    for (int i = 0; i < tongues; ++i) {
      const double bx = x + w * (i + 0.5) / tongues + rng.Between(-2, 2);
      // Each tongue is 1.4 times its slot wide, so neighbours overlap at the base.
      const double bw = w / tongues * 1.4 * k, th = h * k * rng.Between(0.55, 1.0);
      const double lean = rng.Between(-0.25, 0.25) * th;
      cairo_new_path(cr);
      cairo_move_to(cr, bx - bw, y);
      cairo_curve_to(cr, bx - bw, y - th * 0.4, bx + lean - bw * 0.2, y - th * 0.7, bx + lean, y - th);
      cairo_curve_to(cr, bx + lean + bw * 0.2, y - th * 0.6, bx + bw, y - th * 0.4, bx + bw, y);
      cairo_close_path(cr);
      SetColor(cr, RgbHex(colors[layer]));
      cairo_fill(cr);
    }
  }
}

// ---- the fighter and the guarders ----

void DrawOrvante(cairo_t* cr, double x, double y, double length, bool facingLeft, bool burn) {
  // The craft is laid out on a 48-unit grid scaled to `length`; P mirrors x within that grid when
  // facing left, so (x, y) stays the top-left corner either way.
  const double s = length / 48.0;
  auto P = [&](double px, double py) {
    return std::pair<double, double>{facingLeft ? x + (48 - px) * s : x + px * s, y + py * s};
  };
  auto poly = [&](std::initializer_list<double> xy) {
    // The points are copied into the closure: the initializer_list's backing array ends with the
    // call to poly, so the path lambda must hold its own copy.
    return [&, pts = std::vector<double>(xy)](cairo_t* c) {
      for (size_t i = 0; i + 1 < pts.size(); i += 2) {
        const auto [px, py] = P(pts[i], pts[i + 1]);
        if (i == 0) cairo_move_to(c, px, py);
        else cairo_line_to(c, px, py);
      }
      cairo_close_path(c);
    };
  };
  const double line = std::max(1.2, s * 0.45);
  const Tones hull = TonesOf(RgbHex(0xe6eaf0), RgbHex(0x405070), RgbHex(0xa0e8ff));
  const Tones farHull = TonesOf(RgbHex(0xaab4c4), RgbHex(0x304060));
  const Tones steel = TonesOf(RgbHex(0x66768c), RgbHex(0x101828));
  const Tones cyan = TonesOf(RgbHex(0x30b8d8), RgbHex(0x0a2040));
  const CelStyle cel{-s * 0.4, -s * 0.8, s * 0.25, 0, s * 0.2, 0.6, line};
  // The flame is drawn before the hull so the hull covers its root; dir points backwards along the
  // craft.
  if (burn) {
    const auto [fx, fy] = P(7, 16.5);
    const double dir = facingLeft ? 1 : -1;
    SoftLight(cr, fx + dir * s * 6, fy, s * 10, RgbHex(0xff8020), 0.6, 0.5);
    // Four teardrops from the nozzle, longest and darkest first (13 units, dark red) to shortest
    // and palest on top (5 units, near white).
    const struct { double len, half; uint32_t color; } flame[] = {
        {13, 4.2, 0x901808}, {11, 3.4, 0xff6010}, {8.5, 2.5, 0xffc040}, {5, 1.4, 0xfff8e0}};
    for (const auto& f : flame) {
      cairo_new_path(cr);
      cairo_move_to(cr, fx, fy - f.half * s);
      cairo_curve_to(cr, fx + dir * f.len * 0.5 * s, fy - f.half * s, fx + dir * f.len * 0.9 * s, fy - f.half * 0.3 * s,
                     fx + dir * f.len * s, fy);
      cairo_curve_to(cr, fx + dir * f.len * 0.9 * s, fy + f.half * 0.3 * s, fx + dir * f.len * 0.5 * s, fy + f.half * s,
                     fx, fy + f.half * s);
      cairo_close_path(cr);
      SetColor(cr, RgbHex(f.color));
      cairo_fill(cr);
    }
  }
  // Parts are painted back to front: far wing, engine block and nozzle before the hull, so the
  // hull covers their inner edges.
  Cel(cr, poly({13.5, 12, 9.5, 3, 14.5, 3, 25.5, 12}), farHull, cel);       // far wing
  Cel(cr, poly({7, 12, 18, 12, 18, 22, 7, 22}), steel, cel);                // engine block
  Cel(cr, poly({5.5, 13, 9, 13, 9, 21, 5.5, 21}), TonesOf(RgbHex(0x9a5428)), cel);  // nozzle
  Cel(cr, poly({9, 12.2, 20, 10.2, 31, 10.0, 41, 13.4, 47.5, 16.4, 41, 18.6, 31, 21.0, 18, 22.0, 9, 21.2}), hull, cel);
  Cel(cr, poly({11, 16.4, 33, 15.8, 43, 16.8, 34, 17.9, 11, 18.3}), cyan,
      CelStyle{0, -s * 0.4, s * 0.2, 0, 0, 0.8, line * 0.8});
  Cel(cr, poly({19, 18.6, 27, 18.4, 27.5, 20.4, 19.5, 20.6}), TonesOf(RgbHex(0x303848)), cel);
  // Panel lines and a row of vents along the spine.
  auto seg = [&](double ax, double ay, double bx, double by, Rgb c, double w) {
    const auto [x0, y0] = P(ax, ay);
    const auto [x1, y1] = P(bx, by);
    StrokeLine(cr, {x0, y0, x1, y1}, c, w);
  };
  seg(20, 10.4, 20, 21.8, hull.shadow, line * 0.6);
  seg(36, 11.6, 36, 19.8, hull.shadow, line * 0.6);
  // Four vents 1.6 units apart, from x 12.5 to 17.3.
  for (int i = 0; i < 4; ++i) seg(12.5 + i * 1.6, 13, 12.5 + i * 1.6, 15.2, steel.deep, line * 0.5);
  // Canopy: blue glass with a frame and a glint.
  const auto [cx, cy] = P(31.5, 11.4);
  Tones canopy = TonesOf(RgbHex(0x2850c0), RgbHex(0x08103a));
  canopy.light = RgbHex(0x8ab8ff);
  Cel(
      cr, [&, cx = cx, cy = cy](cairo_t* c) { PathEllipse(c, cx, cy, 6.8 * s, 2.6 * s); }, canopy,
      CelStyle{0, s * 0.9, s * 0.3, 0, 0, 0.8, line});
  seg(29, 9.0, 28, 13.8, RgbHex(0xc8d0dc), line * 0.8);
  // The sign flip keeps the glint on the canopy's rear side whichever way the craft faces.
  FillEllipse(cr, cx - 2.6 * s * (facingLeft ? -1 : 1), cy - 0.9 * s, 1.6 * s, 0.5 * s, WHITE, 0.9);
  // Near wing with its cyan edge and red marking.
  Cel(cr, poly({14, 20, 31, 20, 22, 29.5, 12.5, 29.5}), hull, cel);
  Cel(cr, poly({26.5, 20.3, 31.2, 20.3, 22.5, 29.1, 20.6, 29.1}), cyan, CelStyle{0, 0, 0, 0, 0, 0.8, line * 0.6});
  Cel(cr, poly({14.6, 25.3, 21.4, 25.3, 20.2, 27.7, 13.9, 27.7}), TonesOf(RgbHex(0xff5a28)),
      CelStyle{0, 0, 0, 0, 0, 0.8, line * 0.6});
  const auto [lx, ly] = P(45.2, 16.5);
  Lamp(cr, lx, ly, std::max(1.2, s * 0.9), RgbHex(0x80f0ff));
  const auto [wx, wy] = P(11.8, 4.4);
  Lamp(cr, wx, wy, std::max(1.0, s * 0.7), RgbHex(0xff5040));
}

void DrawGuarderBall(cairo_t* cr, double cx, double cy, double r, Rgb shell, Rgb core, double aimDegrees) {
  // Cairo's y points down, so a positive aim turns clockwise on screen; (ux, uy) is the unit
  // vector of the aim.
  const double a = aimDegrees * M_PI / 180, ux = std::cos(a), uy = std::sin(a);
  const Tones t = TonesOf(shell, RgbHex(0x100830), RgbHex(0xb0f0ff));
  const double line = std::max(1.4, r * 0.05);
  // The muzzle nub behind the ball.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, a);
  // The nub spans 0.55 r to 1.17 r along the aim and is drawn before the ball, so only the 0.17 r
  // beyond the rim shows.
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, r * 0.55, -r * 0.32, r * 0.62, r * 0.64, r * 0.14); },
      TonesOf(RgbHex(0x66768c)), CelStyle{-r * 0.08, -r * 0.08, r * 0.04, 0, 0, 0.8, line});
  cairo_restore(cr);
  auto ball = [&](cairo_t* c) { PathEllipse(c, cx, cy, r, r); };
  Cel(cr, ball, t, CelStyle{-r * 0.3, -r * 0.32, r * 0.07, r * 0.1, r * 0.06, 0.7, line * 1.3});
  // Clips to the ball so the band, seams and face stay within its outline; this save is paired
  // with the restore after the lens, which also undoes the translate and rotate made for the face.
  cairo_save(cr);
  cairo_new_path(cr);
  ball(cr);
  cairo_clip(cr);
  // The equator band, tilted, and panel seams.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  // The path is built in a frame turned by -0.35 rad and the frame restored before stroking; the
  // path keeps its tilted shape and the line width stays in plain picture units.
  PathEllipse(cr, 0, 0, r * 1.02, r * 0.3);
  cairo_restore(cr);
  SetColor(cr, t.deep);
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  PathEllipse(cr, 0, -r * 0.02, r * 1.02, r * 0.3);
  cairo_restore(cr);
  SetColor(cr, t.light, 0.6);
  cairo_set_line_width(cr, r * 0.03);
  cairo_stroke(cr);
  StrokeCurve(cr, {cx - r * 0.2, cy - r, cx - r * 0.42, cy, cx - r * 0.2, cy + r}, t.shadow, line * 0.7);
  // The face turned to the aim: a ring round a dark socket and the lens.
  cairo_translate(cr, cx + ux * r * 0.42, cy + uy * r * 0.42);
  cairo_rotate(cr, a);
  FillEllipse(cr, 0, 0, r * 0.34, r * 0.56, t.line);
  StrokeEllipse(cr, 0, 0, r * 0.34, r * 0.56, Mix(shell, WHITE, 0.5), r * 0.06);
  // Squashes the glow and lamp along the aim by the same foreshortening.
  cairo_scale(cr, 0.62, 1.0);
  SoftLight(cr, r * 0.05, 0, r * 0.7, core, 0.8);
  Lamp(cr, r * 0.05, 0, r * 0.3, core);
  cairo_restore(cr);
  // The glint.
  FillEllipse(cr, cx - r * 0.45, cy - r * 0.5, r * 0.2, r * 0.12, WHITE, 0.9);
}

// ---- ZURAR's growths ----

void ZurarCable(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width) {
  // A three-point curve whose middle point drops by `sag`; a negative sag bows the cable upwards.
  const std::vector<double> pts{x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + sag, x1, y1};
  // Dark sheath 2.4 pixels wider than the body, drawn first so it shows as an outline on both
  // sides.
  StrokeCurve(cr, pts, RgbHex(0x0a0610), width + 2.4);
  StrokeCurve(cr, pts, RgbHex(0x2e2038), width);
  std::vector<double> sheen = pts;
  // Only the y values (odd indices) move: the sheen runs a quarter width above the centre line.
  // For width 4 it is 0.88 pixels wide and lifted by 1.
  for (size_t i = 1; i < sheen.size(); i += 2) sheen[i] -= width * 0.25;
  StrokeCurve(cr, sheen, RgbHex(0x7a5a88), std::max(0.8, width * 0.22), 0.8);
}

void RedLight(cairo_t* cr, double x, double y, double r) {
  // The glow reaches four times the lamp's radius.
  SoftLight(cr, x, y, r * 4, RgbHex(0xff2010), 0.45);
  Lamp(cr, x, y, r, RgbHex(0xff3018));
}

void ZurarMass(cairo_t* cr, const std::vector<double>& outline, uint32_t seed, double lightScale) {
  auto shape = [&](cairo_t* c) { PathSmooth(c, outline, 0.35); };
  const Tones plate = TonesOf(RgbHex(0x3a2c40), RgbHex(0x080410), RgbHex(0xff5040));
  Cel(cr, shape, plate, CelStyle{-6, -5, 1.5, 3, 1.5, 0.5, 2});
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  shape(cr);
  // Measures the shape's bounding box to place the ribs, tubes and lights. Filling extents leaves
  // the path in place, hence the new path before it is rebuilt for the clip.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  cairo_save(cr);
  shape(cr);
  // Everything below is clipped to the outline, so ribs and tubes that overrun the box by 4 pixels
  // end at the growth's edge.
  cairo_clip(cr);
  Rng rng(seed);
  // Ribs across the mass, each a dark groove with a lit ridge above it.
  const int ribs = static_cast<int>((y1 - y0) / 9) + 2;
  for (int i = 0; i < ribs; ++i) {
    const double y = y0 + (i + rng.Between(0.2, 0.8)) * (y1 - y0) / ribs;
    const double bow = rng.Between(-6, 6);
    StrokeCurve(cr, {x0 - 4, y, (x0 + x1) / 2, y + bow, x1 + 4, y}, plate.deep, 2.2);
    StrokeCurve(cr, {x0 - 4, y - 1.8, (x0 + x1) / 2, y + bow - 1.8, x1 + 4, y - 1.8}, plate.light, 1.0, 0.7);
  }
  // Tubes along it and lights in the seams.
  for (int i = 0; i < 3; ++i) {
    const double a = rng.Between(x0, x1), b = rng.Between(x0, x1);
    const double width = rng.Between(2.5, 5);
    const double sag = rng.Between(-10, 10);
    ZurarCable(cr, a, y0 - 4, b, y1 + 4, sag, width);
  }
  // One light per 1800 square pixels of the box, scaled by lightScale and never fewer than one: a
  // 120 x 60 box gives 4. The lights are placed over the box, so those outside the shape are cut
  // by the clip.
  const int lights = std::max(1, static_cast<int>((x1 - x0) * (y1 - y0) / 1800 * lightScale));
  // The draws for ribs, then tubes, then lights come from one generator, so changing the rib count
  // moves every tube and light for the same seed.
  for (int i = 0; i < lights; ++i) {
    const double r = rng.Between(1.2, 2.4);
    const double y = rng.Between(y0, y1);
    const double x = rng.Between(x0, x1);
    RedLight(cr, x, y, r);
  }
  cairo_restore(cr);
}

// The machine side of the cast: NIVE in her android body (5, with her eyes lit by ZURAR's call as
// the detail 35 and closed as 36), the Warden of the sea (9), the Speaker in the fortress (10, the
// cracked mask as detail 27) and ZURAR's own face of light (13).

#include <algorithm>
#include <cmath>

#include "scene_cast.h"

namespace {

const Rgb WHITE{1, 1, 1};

// ---- NIVE ----

// The detail rectangle of NIVE's lit eyes (60,65)-(140,135) holds everything that changes colour:
// the eyes, the cheek seams and the ports at her temples.
void Nive(const Pic& pic, Mood mood) {
  cairo_t* cr = pic.cr();
  const bool called = mood == MOOD_DETAIL;  // ZURAR calling: red-violet light
  const Rgb light = called ? RgbHex(0xe040ff) : RgbHex(0x50e8ff);
  const Rgb core = called ? RgbHex(0xff60b0) : RgbHex(0xb0f8ff);
  PortraitBackdrop(pic, RgbHex(0x9ab8c8), RgbHex(0x10202c), RgbHex(0xe0f8ff), MOTIF_HEX, 100, 88, 91);
  const FaceFrame f{100, 92, 30, 0};
  const Tones skin = TonesOf(RgbHex(0xeef0f4), RgbHex(0x5070a0), RgbHex(0x80f0ff));
  const FaceLook look{.skin = SkinTones(skin, RgbHex(0x384860)), .iris = light, .brow = RgbHex(0x8898b0),
                      .lip = RgbHex(0xb8a8b8), .feminine = true, .jaw = 0.25, .eye = 1.05, .glowingEyes = true};
  // Body: a dark under-suit, white shoulder shells and a breast plate, a light in the chest.
  const Tones plate = TonesOf(RgbHex(0xe4e8f0), RgbHex(0x405878), RgbHex(0x80f0ff));
  Cel(
      cr, [&](cairo_t* c) { ShouldersPath(c, 100, 150, 72, 224, 0.9); },
      TonesOf(RgbHex(0x3a4456), RgbHex(0x101828), RgbHex(0x80f0ff)), CelStyle{-14, -4, 2, 0, 2, 0.5, 2.4});
  for (int side = -1; side <= 1; side += 2) {
    Cel(cr, [&](cairo_t* c) {
          PathSmooth(c, {100 + side * 40.0, 164, 100 + side * 62.0, 160, 100 + side * 76.0, 178, 100 + side * 74.0, 204,
                         100 + side * 56.0, 200, 100 + side * 44.0, 184},
                     0.45);
        },
        plate, CelStyle{-6, -4, 2, 0, 2, 0.6, 2});
    StrokeCurve(cr, {100 + side * 48.0, 186, 100 + side * 60.0, 176, 100 + side * 72.0, 182}, RgbHex(0x50e8ff), 1.4);
  }
  Cel(cr, [&](cairo_t* c) { PathSmooth(c, {76, 168, 124, 168, 120, 200, 100, 226, 80, 200}, 0.35); }, plate,
      CelStyle{-7, -3, 2, 0, 2, 0.6, 2});
  StrokeLine(cr, {100, 172, 100, 186}, plate.shadow, 1.2);
  Lamp(cr, 100, 196, 6, RgbHex(0x50e8ff));
  SoftLight(cr, 100, 196, 16, RgbHex(0x50e8ff), 0.5);
  // The neck: porcelain rings.
  DrawNeck(cr, f, look, 1.9);
  for (int k = 0; k < 3; ++k)
    StrokeCurve(cr, {f.X(-0.5), f.Y(1.15 + k * 0.22), f.X(0), f.Y(1.2 + k * 0.22), f.X(0.5), f.Y(1.15 + k * 0.22)},
                look.skin.shadow, 1.4);
  // The white collar, standing high and open at the front, with a cyan strip.
  for (int side = -1; side <= 1; side += 2)
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {100 + side * 6.0, 158, 100 + side * 22.0, 122, 100 + side * 48.0, 128, 100 + side * 54.0,
                          156, 100 + side * 30.0, 170});
        },
        plate, CelStyle{side < 0 ? -3.0 : -8.0, -4, 2, 0, 0, 0.8, 2});
  for (int side = -1; side <= 1; side += 2)
    StrokeLine(cr, {100 + side * 24.0, 128, 100 + side * 46.0, 133}, RgbHex(0x50e8ff), 2);
  DrawFaceSkin(cr, f, look, RgbHex(0x80f0ff));
  // The crown seam stops above the detail rectangle; the rest of the seams are inside it.
  StrokeCurve(cr, {f.X(0, 0.3), f.Y(-1.5), f.X(0, 0.3), f.Y(-1.3), f.X(0, 0.3), f.Y(-1.08)}, look.skin.shadow, 1.2);
  Expression e;
  e.open = mood == MOOD_SPARE ? 0 : 1;
  e.mouth = MOUTH_REST;
  DrawNose(cr, f, look);
  DrawMouth(cr, f, look, e);
  const Rgb seam = mood == MOOD_SPARE ? Scale(light, 0.6) : light;
  for (int side = -1; side <= 1; side += 2) {
    const std::vector<double> cheek{f.X(side * 0.22, 0.8), f.Y(0.4), f.X(side * 0.6, 0.4), f.Y(0.34),
                                    f.X(side * 0.99, 0), f.Y(0.36)};
    StrokeCurve(cr, cheek, seam, 3.2, 0.35);
    StrokeCurve(cr, cheek, seam, 1.3);
    StrokeCurve(cr, {f.X(side * 0.74, 0.2), f.Y(0.36), f.X(side * 0.7, 0.2), f.Y(0.7), f.X(side * 0.52, 0.3),
                     f.Y(0.98)},
                seam, 1.1, 0.8);
    // The port at the temple.
    const double tx = f.X(side * 0.94, 0), ty = f.Y(-0.3);
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, tx, ty, f.L(0.12), f.L(0.16)); }, TonesOf(RgbHex(0xa8b4c8)),
        CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1.2});
    Lamp(cr, tx, ty, f.L(0.06), core);
  }
  StrokeLine(cr, {f.X(0, 0.6), f.Y(1.02), f.X(0, 0.6), f.Y(1.22)}, seam, 1.1, 0.8);
  DrawEyes(cr, f, look, e);
  // No brows: a faint moulded ridge instead.
  for (int side = -1; side <= 1; side += 2)
    StrokeCurve(cr, {f.X(side * 0.22, 0.6), f.Y(-0.36), f.X(side * 0.5, 0.6), f.Y(-0.46), f.X(side * 0.76, 0.5),
                     f.Y(-0.4)},
                look.skin.shadow, 1.6, 0.6);
  PortraitFrame(cr, 200, 224, RgbHex(0xc0f0ff));
}

// ---- the Warden ----

void Barnacle(cairo_t* cr, double x, double y, double r) {
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, x, y, r, r * 0.8); }, TonesOf(RgbHex(0xc8c0a8), RgbHex(0x203030)),
      CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1.2});
  FillEllipse(cr, x + r * 0.1, y + r * 0.05, r * 0.4, r * 0.3, RgbHex(0x1a2420));
}

// A branching growth of coral from its root, each branch a tapering stroke with a light edge.
void Coral(cairo_t* cr, double x, double y, double angle, double len, int depth, Rng& rng) {
  const double x1 = x + std::cos(angle) * len, y1 = y + std::sin(angle) * len;
  const double w = 1.5 + depth * 1.6;
  StrokeLine(cr, {x, y, x1, y1}, RgbHex(0x6a1810), w + 2);
  StrokeLine(cr, {x, y, x1, y1}, RgbHex(0xe05a38), w);
  StrokeLine(cr, {x - w * 0.2, y - w * 0.2, x1 - w * 0.2, y1 - w * 0.2}, RgbHex(0xffa080), w * 0.35);
  if (depth == 0) {
    FillEllipse(cr, x1, y1, w * 0.8, w * 0.8, RgbHex(0xffc0a0));
    return;
  }
  for (int k = 0; k < 2; ++k) {
    const double length = len * rng.Between(0.6, 0.8);
    const double bend = (k ? 1 : -1) * rng.Between(0.3, 0.7);
    Coral(cr, x1, y1, angle + bend, length, depth - 1, rng);
  }
}

void Warden(const Pic& pic) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x1a4a50), RgbHex(0x020a10), RgbHex(0x40a0a0), MOTIF_ORGANIC, 100, 80, 101);
  Rng bubbles(102);
  for (int i = 0; i < 18; ++i) {
    const double x = bubbles.Between(6, 194), y = bubbles.Between(6, 200), r = bubbles.Between(1.2, 4);
    StrokeEllipse(cr, x, y, r, r, RgbHex(0xa0f0f0), 1, 0.6);
    FillEllipse(cr, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.3, WHITE, 0.7);
  }
  // Coral growing from the shoulders behind the plates.
  Rng rng(103);
  Coral(cr, 40, 150, -2.0, 26, 3, rng);
  Coral(cr, 166, 146, -1.2, 24, 3, rng);
  Coral(cr, 150, 160, -0.6, 18, 2, rng);
  // Plates of armour, overlapping, crusted with barnacles.
  const Tones shell = TonesOf(RgbHex(0x3a6a68), RgbHex(0x0a1020));
  auto cowl = [&](cairo_t* c) { PathSmooth(c, {100, 14, 160, 60, 168, 130, 132, 170, 68, 170, 32, 130, 40, 60}); };
  Cel(cr, cowl, TonesOf(RgbHex(0x1e3438), RgbHex(0x050810)), CelStyle{-8, -4, 2, 0, 2, 0.5, 2.4});
  for (int row = 0; row < 3; ++row)
    for (int side = -1; side <= 1; side += 2) {
      const double y = 150 + row * 24, x = 100 + side * (74 - row * 6);
      Cel(
          cr,
          [&](cairo_t* c) {
            PathSmooth(c,
                       {x - 40, y + 6, x - 30, y - 14, x + 30, y - 18, x + 44, y + 4, x + 30, y + 30, x - 30, y + 30},
                       0.45);
          },
          shell, CelStyle{-8, -5, 2, 4, 2, 0.5, 2.2});
    }
  Cel(cr, [&](cairo_t* c) { PathSmooth(c, {100, 140, 136, 170, 128, 230, 72, 230, 64, 170}, 0.45); }, shell,
      CelStyle{-10, -5, 2, 4, 2, 0.5, 2.2});
  Rng crust(104);
  for (int i = 0; i < 34; ++i) {
    const double x = crust.Between(16, 184), y = crust.Between(140, 220);
    if (std::abs(x - 100) < 30 && y < 150) continue;
    Barnacle(cr, x, y, crust.Between(2.2, 4.5));
  }
  // The mask: a smooth shell, no features but one slit of red light.
  auto mask = [&](cairo_t* c) {
    PathSmooth(c, {100, 28, 136, 56, 140, 104, 122, 140, 100, 150, 78, 140, 60, 104, 64, 56});
  };
  Tones bone = TonesOf(RgbHex(0xd8e0d8), RgbHex(0x305060), RgbHex(0x80e0e0));
  Cel(cr, mask, bone, CelStyle{-10, -6, 3, 3, 2.5, 0.7, 2.4});
  cairo_save(cr);
  cairo_new_path(cr);
  mask(cr);
  cairo_clip(cr);
  PathEllipse(cr, 84, 62, 10, 18);  // the gloss
  SetColor(cr, WHITE, 0.7);
  cairo_fill(cr);
  SoftLight(cr, 100, 92, 30, RgbHex(0xff2010), 0.45, 1.6);
  cairo_restore(cr);
  StrokeLine(cr, {100, 48, 100, 136}, RgbHex(0x200404), 7);
  StrokeLine(cr, {100, 50, 100, 134}, RgbHex(0xd01810), 3.6);
  StrokeLine(cr, {100, 56, 100, 128}, RgbHex(0xffb090), 1.4);
  PortraitFrame(cr, 200, 224, RgbHex(0x60c0c0));
}

// ---- the Speaker ----

// The detail rectangle of the cracked mask is (60,40)-(135,100): the crack and its light stay
// inside it.
void Speaker(const Pic& pic, Mood mood) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x401018), RgbHex(0x050204), RgbHex(0xa02030), MOTIF_ORGANIC, 97, 60, 111);
  const FaceFrame f{97, 62, 27, 0};
  // The crown of cables, fanning up behind the head.
  Rng rng(112);
  for (int i = 0; i < 11; ++i) {
    const double a = -M_PI / 2 + (i - 5) * 0.2;
    const double x0 = f.X(0) + std::cos(a) * f.L(0.6), y0 = f.Y(-0.6) + std::sin(a) * f.L(0.6);
    const double len = f.L(rng.Between(1.8, 2.6));
    const double x1 = x0 + std::cos(a) * len, y1 = y0 + std::sin(a) * len;
    const double bend = (i - 5) * 3.0;
    StrokeCurve(cr, {x0, y0, (x0 + x1) / 2 + bend, (y0 + y1) / 2, x1 + bend * 1.5, y1}, RgbHex(0x050306), 7);
    StrokeCurve(cr, {x0, y0, (x0 + x1) / 2 + bend, (y0 + y1) / 2, x1 + bend * 1.5, y1}, RgbHex(0x2a2430), 4.4);
    StrokeCurve(cr, {x0 - 1, y0, (x0 + x1) / 2 + bend - 1, (y0 + y1) / 2, x1 + bend * 1.5 - 1, y1}, RgbHex(0x6a6070),
                1.2);
    Lamp(cr, x1 + bend * 1.5, y1, 2.2, RgbHex(0xff3040));
  }
  // Black robes of overlapping plates.
  const Tones robe = SpeakerRobe();
  auto robes = [&](cairo_t* c) { ShouldersPath(c, 97, 118, 82, 224, 1.2); };
  Cel(cr, robes, robe, CelStyle{-12, -4, 1.5, 0, 2.5, 0.7, 2.4});
  ScaleArmour(cr, robes, 10, 124, 190, 224, 18, 16, robe);
  cairo_new_path(cr);
  robes(cr);
  SetColor(cr, robe.line);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // The high collar of plates round the mask.
  for (int side = -1; side <= 1; side += 2)
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {97 + side * 8.0, 126, 97 + side * 24.0, 72, 97 + side * 46.0, 84, 97 + side * 50.0, 130,
                          97 + side * 26.0, 140});
        },
        robe, CelStyle{side < 0 ? -3.0 : -9.0, -4, 1.5, 0, 2, 0.7, 2});
  // The mask: white, smooth, no mouth; narrow eyes with a red point in each.
  const FaceLook look = SpeakerMask();
  auto mask = [&](cairo_t* c) { FaceOutline(c, f, look); };
  Cel(cr, mask, look.skin, CelStyle{-7, -4, 2, 3, 2, 0.6, 2.2});
  for (int side = -1; side <= 1; side += 2) {
    const double ex = f.X(side * 0.42), ey = f.Y(0.05);
    auto eye = [&](cairo_t* c) {
      cairo_move_to(c, ex - side * f.L(0.28), ey + f.L(0.06));
      cairo_curve_to(c, ex - side * f.L(0.1), ey - f.L(0.1), ex + side * f.L(0.16), ey - f.L(0.12),
                     ex + side * f.L(0.3), ey - f.L(0.1));
      cairo_curve_to(c, ex + side * f.L(0.14), ey + f.L(0.06), ex - side * f.L(0.1), ey + f.L(0.1),
                     ex - side * f.L(0.28), ey + f.L(0.06));
      cairo_close_path(c);
    };
    FillPath(cr, eye, RgbHex(0x0a0406));
    Lamp(cr, ex, ey, 1.6, RgbHex(0xff3040));
    // A painted line falling from each eye.
    StrokeLine(cr, {ex, ey + f.L(0.2), ex, ey + f.L(0.62)}, RgbHex(0x801020), 1.6);
  }
  StrokeLine(cr, {f.X(0), f.Y(-1.3), f.X(0), f.Y(-0.6)}, RgbHex(0x801020), 1.6);  // and one on the brow
  if (mood == MOOD_DETAIL) {  // cracked across, red light behind
    const std::vector<double> crack{f.X(-1.1), f.Y(-0.32), f.X(-0.7), f.Y(-0.2), f.X(-0.52), f.Y(-0.36),
                                    f.X(-0.18), f.Y(-0.12), f.X(0.1), f.Y(-0.3), f.X(0.3), f.Y(0.26),
                                    f.X(0.62), f.Y(0.18), f.X(0.8), f.Y(0.42), f.X(1.1), f.Y(0.36)};
    cairo_save(cr);
    cairo_new_path(cr);
    mask(cr);
    cairo_clip(cr);
    auto line = [&](Rgb c, double w, double alpha) {
      cairo_new_path(cr);
      for (size_t i = 0; i + 1 < crack.size(); i += 2) {
        if (i == 0) cairo_move_to(cr, crack[i], crack[i + 1]);
        else cairo_line_to(cr, crack[i], crack[i + 1]);
      }
      SetColor(cr, c, alpha);
      cairo_set_line_width(cr, w);
      cairo_stroke(cr);
    };
    line(RgbHex(0xff2020), 9, 0.25);
    line(RgbHex(0x200004), 4, 1);
    line(RgbHex(0xff4020), 2.2, 1);
    line(RgbHex(0xffe0a0), 0.9, 1);
    // Chips broken off along the crack, and a branch.
    StrokeLine(cr, {f.X(0.1), f.Y(-0.3), f.X(0.2), f.Y(-0.7)}, RgbHex(0x400408), 1.6);
    StrokeLine(cr, {f.X(0.1), f.Y(-0.3), f.X(0.2), f.Y(-0.7)}, RgbHex(0xff5030), 0.8);
    PathPolygon(cr, {f.X(-0.52), f.Y(-0.36), f.X(-0.4), f.Y(-0.48), f.X(-0.3), f.Y(-0.26)});
    SetColor(cr, RgbHex(0x601010));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  PortraitFrame(cr, 200, 224, RgbHex(0xc04050));
}

// ---- ZURAR ----

// A face of light: the contour lines and hexagonal cells of a face's relief, glowing red-orange,
// with burning eyes.
double ZurarRelief(double x, double y) {
  const double head = std::sqrt(std::max(0.0, 1 - x * x - y * y * 0.72));
  auto bump = [&](double cx, double cy, double sx, double sy) {
    return std::exp(-((x - cx) * (x - cx) / (sx * sx) + (y - cy) * (y - cy) / (sy * sy)));
  };
  double h = head;
  h += 0.16 * (bump(-0.33, -0.3, 0.3, 0.08) + bump(0.33, -0.3, 0.3, 0.08));  // brow ridges
  h -= 0.42 * (bump(-0.33, -0.1, 0.17, 0.11) + bump(0.33, -0.1, 0.17, 0.11));  // sockets
  h += 0.28 * bump(0, 0.16, 0.08, 0.24);                                       // nose
  h += 0.12 * (bump(-0.48, 0.16, 0.16, 0.13) + bump(0.48, 0.16, 0.16, 0.13));  // cheekbones
  h -= 0.16 * bump(0, 0.5, 0.3, 0.04);                                         // mouth
  h += 0.1 * bump(0, 0.72, 0.2, 0.1);                                          // chin
  return h;
}

void Zurar(const Pic& pic) {
  const double cx = 100, cy = 100, sx = 74, sy = 96;
  PixelPass(pic, 0, 0, 200, 224, [&](double px, double py, Rgb& c) {
    const double x = (px - cx) / sx, y = (py - cy) / sy;
    const double h = ZurarRelief(x, y);
    const double e = 0.012;
    const double gx = (ZurarRelief(x + e, y) - ZurarRelief(x - e, y)) / (2 * e);
    const double gy = (ZurarRelief(x, y + e) - ZurarRelief(x, y - e)) / (2 * e);
    const Vec3 n = Normalised({-gx, -gy, 1.4});
    const double lit = std::max(0.0, Dot(n, Normalised({-0.5, -0.6, 0.7})));
    // The dark around it, with a faint field of cells.
    Rgb bg = Mix(RgbHex(0x1a0404), RgbHex(0x020000), Smooth(0, 1, std::hypot(x, y * 0.8)));
    const double inside = Smooth(0.02, 0.12, h);
    // Contour lines of the relief.
    const double band = h * 11;
    const double contour = 1 - Smooth(0.0, 0.09, std::abs(band - std::round(band)));
    // Hexagonal cells: distance to the nearest cell edge.
    const double r = 7.5, hx = px / (r * 1.5), hy = py / (r * std::sqrt(3.0));
    double best = 1e9, second = 1e9;
    for (int i = -1; i <= 2; ++i)
      for (int j = -1; j <= 2; ++j) {
        const int ci = static_cast<int>(std::floor(hx)) + i;
        const double ccx = ci * r * 1.5, ccy = (std::floor(hy) + j + (ci % 2 ? 0.5 : 0)) * r * std::sqrt(3.0);
        const double d = std::hypot(px - ccx, py - ccy);
        if (d < best) second = best, best = d;
        else if (d < second) second = d;
      }
    const double edge = 1 - Smooth(0.0, 1.4, second - best);
    const double cellNoise = ValueNoise({px / 9.0, py / 9.0, 3.3}, 131);
    Rgb col = bg;
    col = AddLight(col, RgbHex(0x601008), edge * 0.35 * (1 - inside) * (1 - Smooth(0.8, 1.3, std::hypot(x, y))));
    const Rgb ember = Mix(RgbHex(0x801808), RgbHex(0xff7020), lit);
    col = Mix(col, Scale(ember, 0.35 + 0.4 * cellNoise), inside * 0.55);
    col = AddLight(col, RgbHex(0xff5018), edge * inside * (0.35 + 0.65 * lit));
    col = AddLight(col, RgbHex(0xffb060), contour * inside * (0.5 + 0.7 * lit));
    // The eyes burn.
    for (int side = -1; side <= 1; side += 2) {
      const double d = std::hypot((x - side * 0.33) / 0.15, (y + 0.1) / 0.075);
      col = AddLight(col, RgbHex(0xffd070), std::exp(-d * d) * 1.4);
      col = AddLight(col, RgbHex(0xff4010), std::exp(-d * d * 0.15) * 0.5);
    }
    c = {std::min(1.0, col.r), std::min(1.0, col.g), std::min(1.0, col.b)};
  });
  PortraitFrame(pic.cr(), 200, 224, RgbHex(0xff6030));
}

}  // namespace

// The Speaker's mask and robes, also worn where he stands in his chamber.
FaceLook SpeakerMask() {
  return {.skin = TonesOf(RgbHex(0xf0eee8), RgbHex(0x402038), RgbHex(0xff6070)), .jaw = 0.3};
}

Tones SpeakerRobe() { return TonesOf(RgbHex(0x2a2630), RgbHex(0x080008), RgbHex(0xff4060)); }

void DrawMachinePortrait(const Pic& pic, int face, Mood mood) {
  switch (face) {
    case 5: Nive(pic, mood); break;
    case 9: Warden(pic); break;
    case 10: Speaker(pic, mood); break;
    case 13: Zurar(pic); break;
    default: break;
  }
}

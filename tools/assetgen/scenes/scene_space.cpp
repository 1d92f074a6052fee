// Above the sky: the Earth at dawn with the seed-ship's wreck (12), ORVANTE falling home (13), the
// curve of the Earth in orbit (16), the seed-ship (17), the dark moon (18) and the seed-ship's
// gate (22).

#include <algorithm>
#include <cmath>

#include "scene_places.h"

namespace {

const Rgb SPACE = RgbHex(0x03040c);

// Deep space: black with a faint nebula of the given colour and stars.
void DeepSpace(const Pic& pic, Rgb nebula, double amount, uint32_t seed, int stars) {
  PixelPass(pic, 0, 0, PLACE_W, PLACE_H, [&](double px, double py, Rgb& c) {
    const double n = Fbm2(px / 110, py / 80, 5, seed);
    const double wisp = Smooth(0.45, 0.8, n) * amount;
    c = Mix(SPACE, nebula, wisp);
    c = Mix(c, Scale(nebula, 0.4), Smooth(0.55, 0.9, Fbm2(px / 40, py / 40, 3, seed + 1)) * amount * 0.5);
  });
  Starfield(pic.cr(), 0, 0, PLACE_W, PLACE_H, stars, seed + 2);
}

// The seed-ship's hull: overlapping scale plates over a pod, seams glowing, lit from `lightX`.
void SeedHull(cairo_t* cr, double cx, double cy, double len, double girth, double angle, uint32_t seed, bool broken,
              double dim = 1.0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const Tones husk = TonesOf(Scale(RgbHex(0x5a3a48), dim), RgbHex(0x0a0410), RgbHex(0xffa060));
  auto pod = [&](cairo_t* c) {
    if (broken)
      PathPolygon(c, {-len / 2, 0, -len * 0.3, -girth * 0.9, len * 0.05, -girth, len * 0.12, -girth * 0.4,
                      len * 0.02, 0, len * 0.15, girth * 0.5, -len * 0.05, girth * 0.95, -len * 0.32, girth * 0.8});
    else
      PathSmooth(c, {-len / 2, 0, -len * 0.3, -girth * 0.9, len * 0.1, -girth, len / 2, -girth * 0.1, len * 0.52, 0,
                     len / 2, girth * 0.1, len * 0.1, girth, -len * 0.3, girth * 0.9},
                 0.45);
  };
  Cel(cr, pod, husk, CelStyle{-girth * 0.12, -girth * 0.2, 2, girth * 0.06, 2, 0.7, 2.2});
  cairo_save(cr);
  cairo_new_path(cr);
  pod(cr);
  cairo_clip(cr);
  Rng rng(seed);
  // Rows of scales along the pod, each with a glowing seam beneath its lip.
  for (double u = -len / 2; u < len / 2; u += girth * 0.36) {
    for (double v = -girth; v < girth; v += girth * 0.3) {
      const double x = u + (std::fmod(v + girth, girth * 0.6) < girth * 0.3 ? girth * 0.18 : 0), y = v;
      auto scale = [&](cairo_t* c) {
        cairo_move_to(c, x, y - girth * 0.15);
        cairo_curve_to(c, x + girth * 0.3, y - girth * 0.15, x + girth * 0.36, y + girth * 0.15, x + girth * 0.2,
                       y + girth * 0.18);
        cairo_line_to(c, x, y + girth * 0.16);
        cairo_close_path(c);
      };
      const double shade = 0.75 + 0.5 * (1 - (v + girth) / (2 * girth));
      Cel(cr, scale, TonesOf(Scale(husk.base, shade), RgbHex(0x0a0410), RgbHex(0xffa060)),
          CelStyle{-2, -2, 1, 0, 0, 0.8, 1});
      if (rng.Unit() < 0.35)
        StrokeLine(cr, {x + girth * 0.2, y + girth * 0.18, x, y + girth * 0.16}, RgbHex(0xff6020), 1.4);
    }
  }
  // The shadow side of the whole pod.
  cairo_new_path(cr);
  cairo_rectangle(cr, -len, 0, len * 2, girth * 1.2);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  pod(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  FillEllipse(cr, 0, girth * 0.7, len * 0.7, girth * 0.75, RgbHex(0x0a0410), 0.55);
  cairo_restore(cr);
  cairo_new_path(cr);
  pod(cr);
  SetColor(cr, husk.line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A trailing tendril from (x, y), waving as it goes.
void Tendril(cairo_t* cr, double x, double y, double angle, double len, double width, uint32_t seed) {
  Rng rng(seed);
  std::vector<double> pts{x, y};
  double a = angle;
  for (int i = 0; i < 6; ++i) {
    a += rng.Between(-0.4, 0.4);
    x += std::cos(a) * len / 6;
    y += std::sin(a) * len / 6;
    pts.push_back(x);
    pts.push_back(y);
  }
  StrokeCurve(cr, pts, RgbHex(0x10060c), width + 2);
  StrokeCurve(cr, pts, RgbHex(0x4a2a38), width);
  for (size_t i = 2; i + 1 < pts.size(); i += 4) RedLight(cr, pts[i], pts[i + 1], 1.2);
}

}  // namespace

// ---- 12: the Earth at dawn, the seed-ship's wreck drifting ----

void DrawEarthDawnWreck(const Pic& pic) {
  cairo_t* cr = pic.cr();
  DeepSpace(pic, RgbHex(0x20284a), 0.45, 1201, 160);
  // The night side below us, cities lit; the sun about to come up over the edge.
  DrawBigEarth(pic, 208, 900, 760, {0.1, -0.16, -0.98}, SPACE);
  const double sx = 262, sy = 136;
  SoftLight(cr, sx, 142, 260, RgbHex(0xff9040), 0.55, 0.07);
  SoftLight(cr, sx, 142, 120, RgbHex(0xffe0a0), 0.6, 0.1);
  SoftLight(cr, sx, sy, 40, RgbHex(0xfff0d0), 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, sx - 150, sy + 1);
  cairo_line_to(cr, sx, sy - 1);
  cairo_line_to(cr, sx + 150, sy - 2);
  cairo_line_to(cr, sx, sy + 1);
  cairo_close_path(cr);
  SetColor(cr, RgbHex(0xfff4e0), 0.7);
  cairo_fill(cr);
  Lamp(cr, sx, sy, 4, RgbHex(0xfff8e8));
  // The wreck: broken pieces of the husk tumbling, dark against the dawn.
  SeedHull(cr, 330, 70, 150, 36, -0.5, 1202, true, 0.55);
  SeedHull(cr, 96, 56, 70, 18, 0.7, 1203, true, 0.55);
  SeedHull(cr, 196, 34, 40, 10, 2.2, 1204, true, 0.55);
  Tendril(cr, 306, 92, 2.4, 90, 3, 1205);
  Tendril(cr, 350, 56, 0.6, 70, 2.4, 1206);
  Rng rng(1207);
  for (int i = 0; i < 30; ++i) {  // small debris
    const double x = rng.Between(0, 416), y = rng.Between(0, 120), s = rng.Between(1, 3);
    PathPolygon(cr, {x, y, x + s, y - s * 0.6, x + s * 1.4, y + s * 0.4});
    SetColor(cr, RgbHex(0x3a2430));
    cairo_fill(cr);
  }
}

// ---- 13: ORVANTE falling home through the upper air ----

void DrawFallingHome(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H,
              {{0, RgbHex(0x020612)}, {0.45, RgbHex(0x0c2a68)}, {0.75, RgbHex(0x3a7ac8)}, {1, RgbHex(0x9ac8f0)}});
  Starfield(cr, 0, 0, PLACE_W, 70, 60, 1301, 0.7);
  // The cloud tops far below, curving with the world.
  PixelPass(pic, 0, 150, PLACE_W, 74, [&](double px, double py, Rgb& c) {
    const double curve = 160 + std::pow((px - 208) / 208, 2) * 18;
    if (py < curve) return;
    const double n = Fbm2(px / 50, (py - curve) / 8 + px / 300, 5, 1302);
    const Rgb cloud = Mix(RgbHex(0x8aaad8), RgbHex(0xffffff), Smooth(0.35, 0.7, n));
    c = Mix(c, cloud, Smooth(0, 6, py - curve) * (0.6 + 0.4 * Smooth(0.3, 0.6, n)));
  });
  // The trail of fire from the upper right, the ship at its head, glowing.
  const double hx = 150, hy = 130, angle = 0.5;  // the trail climbs at this angle; the ship dives along it
  const double tx = hx + std::cos(angle) * 420, ty = hy - std::sin(angle) * 420;
  Beam(cr, hx, hy, tx, ty, 40, 10, RgbHex(0xff6020), 0.45);
  Beam(cr, hx, hy, tx, ty, 22, 4, RgbHex(0xffb040), 0.7);
  Beam(cr, hx, hy, tx, ty, 8, 1, RgbHex(0xfff8e0), 0.9);
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, -angle);
  DrawOrvante(cr, -34, -26, 70, true, false);
  cairo_restore(cr);
  // The heat shock round its nose.
  SoftLight(cr, hx - 26, hy + 12, 40, RgbHex(0xff8030), 0.6, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, hx - 16, hy + 8, 24, M_PI * 0.55, M_PI * 1.35);
  SetColor(cr, RgbHex(0xffd080), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// ---- 16: orbit, the curve of the Earth and the stars ----

void DrawOrbit(const Pic& pic) {
  DeepSpace(pic, RgbHex(0x1a2050), 0.6, 1601, 240);
  DrawBigEarth(pic, 80, 620, 520, {-0.55, -0.6, 0.58}, SPACE, {-0.2, -0.35, 0.9});
}

// ---- 17: the seed-ship in orbit ----

void DrawSeedShip(const Pic& pic) {
  cairo_t* cr = pic.cr();
  DeepSpace(pic, RgbHex(0x3a1a3a), 0.8, 1701, 200);
  DrawBigEarth(pic, 470, 560, 380, {-0.6, -0.55, 0.58}, SPACE);
  // The ship: a vast pod across the sky, tendrils trailing, vents burning.
  SoftLight(cr, 200, 100, 180, RgbHex(0xff4020), 0.18);
  for (int k = 0; k < 6; ++k) Tendril(cr, 60 + k * 14, 130 + k * 6, 2.6 + k * 0.1, 120, 4 - k * 0.4, 1702 + k);
  SeedHull(cr, 220, 96, 330, 62, -0.18, 1710, false);
  // Spires along its back and the glowing vents.
  for (int k = 0; k < 5; ++k) {
    const double x = 130 + k * 44, y = 58 - k * 8;
    Cel(cr, [&](cairo_t* c) { PathPolygon(c, {x - 6, y + 10, x + 2, y - 24 - k * 3, x + 8, y + 8}); },
        TonesOf(RgbHex(0x4a2a3c), RgbHex(0x08020a), RgbHex(0xffa060)), CelStyle{-2, -2, 1, 0, 1, 0.8, 1.4});
  }
  for (int k = 0; k < 7; ++k) RedLight(cr, 110 + k * 40, 118 - k * 7, 2.2);
  SoftLight(cr, 384, 66, 30, RgbHex(0xff8030), 0.6);
  Lamp(cr, 384, 66, 5, RgbHex(0xffb060));
}

// ---- 18: the dark moon with its red wound ----

void DrawDarkMoon(const Pic& pic) {
  cairo_t* cr = pic.cr();
  DeepSpace(pic, RgbHex(0x2a1020), 0.6, 1801, 220);
  const double cx = 250, cy = 120, r = 130;
  const Vec3 light = Normalised({-0.7, -0.4, 0.55});
  // Craters: bowls with raised rims, placed on the sphere.
  struct Crater {
    Vec3 at;
    double size;
  };
  std::vector<Crater> craters;
  Rng rng(1802);
  for (int i = 0; i < 40; ++i) {
    const double u = rng.Between(-1, 1), v = rng.Between(-1, 1);
    if (u * u + v * v > 0.95) continue;
    craters.push_back({Normalised({u, v, std::sqrt(std::max(0.05, 1 - u * u - v * v))}), rng.Between(0.03, 0.14)});
  }
  PixelPass(pic, static_cast<int>(cx - r - 12), static_cast<int>(cy - r - 12), static_cast<int>(2 * r + 24),
            static_cast<int>(2 * r + 24), [&](double px, double py, Rgb& c) {
              const double x = (px - cx) / r, y = (py - cy) / r, d2 = x * x + y * y;
              if (d2 >= 1) {
                const double d = std::sqrt(d2);
                c = Mix(c, RgbHex(0x602030), std::exp(-(d - 1) * 40) * 0.6);
                return;
              }
              Vec3 n{x, y, std::sqrt(1 - d2)};
              double albedo = 0.45 + 0.25 * Fbm(n * 4, 5, 1803);
              Vec3 bent = n;
              for (const Crater& k : craters) {
                const double dist = std::acos(std::clamp(Dot(n, k.at), -1.0, 1.0)) / k.size;
                if (dist > 1.3) continue;
                const Vec3 away = Normalised(n - k.at * Dot(n, k.at));
                const double slope = dist < 1 ? -0.6 * dist : 1.4 * (1.3 - dist);  // bowl, then rim
                bent = Normalised(bent + away * (slope * 0.6));
                albedo *= dist < 1 ? 0.85 : 1.05;
              }
              const double lit = std::max(0.0, Dot(bent, light));
              Rgb col = Scale(RgbHex(0x9a9aa4), albedo * (0.08 + 1.2 * lit));
              // The wound: a rift across the face, glowing from inside.
              const double rift =
                  std::abs(y - 0.25 * std::sin(x * 3.2) - 0.1 + x * 0.35 + 0.06 * (Fbm(n * 9, 3, 1804) - 0.5));
              col = AddLight(col, RgbHex(0xff2010), std::exp(-rift * rift / 0.0016) * 1.4);
              col = AddLight(col, RgbHex(0xff4020), std::exp(-rift * rift / 0.02) * 0.35);
              col = AddLight(col, RgbHex(0xffe0a0), std::exp(-rift * rift / 0.0002));
              c = col;
            });
  SoftLight(cr, cx + 20, cy + 14, r * 0.8, RgbHex(0xff2010), 0.15);
}

// ---- 22: the seed-ship's gate, a ring of teeth round the light ----

void DrawSeedGate(const Pic& pic) {
  cairo_t* cr = pic.cr();
  const double cx = 208, cy = 112, r = 84;
  // The hull wall round the gate: ribbed husk converging on the ring.
  PixelPass(pic, 0, 0, PLACE_W, PLACE_H, [&](double px, double py, Rgb& c) {
    const double dx = px - cx, dy = (py - cy) * 1.15, d = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    const double ribs = 0.5 + 0.5 * std::cos(a * 18 + Fbm({d / 40, std::cos(a) * 2, std::sin(a) * 2}, 2, 2201) * 3);
    const double n = Fbm2(px / 30, py / 30, 4, 2202);
    Rgb wall = Mix(RgbHex(0x1a0c14), RgbHex(0x5a3040), ribs * 0.6 + n * 0.4);
    wall = AddLight(wall, RgbHex(0xff5020), 0.7 * std::exp(-(d - r) / 40) * (d > r ? 1 : 0));
    c = wall;
  });
  // The light in the gate: a funnel of white and red.
  PixelPass(pic, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(2 * r), static_cast<int>(2 * r),
            [&](double px, double py, Rgb& c) {
              const double dx = px - cx, dy = py - cy, d = std::hypot(dx, dy) / r;
              if (d >= 1) return;
              const double a = std::atan2(dy, dx);
              const double swirl = 0.5 + 0.5 * std::sin(a * 5 + d * 9 + Fbm2(dx / 20, dy / 20, 3, 2203) * 2);
              Rgb light = Mix(RgbHex(0xfff8e8), RgbHex(0xff5020), Smooth(0.05, 0.8, d));
              light = Mix(light, RgbHex(0x600818), Smooth(0.6, 1.0, d) * 0.8);
              c = Mix(light, Scale(light, 0.7), swirl * 0.4 * d);
            });
  // The gum the teeth are set in, then the teeth, pointing in, lit by the light behind them.
  StrokeEllipse(cr, cx, cy, r * 1.0, r * 1.0, RgbHex(0x1a0408), 16);
  StrokeEllipse(cr, cx, cy, r * 0.99, r * 0.99, RgbHex(0x6a1a24), 11);
  for (int k = 0; k < 22; ++k) {
    const double a = k * 2 * M_PI / 22, ca = std::cos(a), sa = std::sin(a);
    const double w = 0.13, len = (k % 2 ? 0.35 : 0.5) * r;
    const double bx0 = cx + std::cos(a - w) * r * 1.02, by0 = cy + std::sin(a - w) * r * 1.02;
    const double bx1 = cx + std::cos(a + w) * r * 1.02, by1 = cy + std::sin(a + w) * r * 1.02;
    const double tx = cx + ca * (r - len), ty = cy + sa * (r - len);
    Cel(cr, [&](cairo_t* c) {
          cairo_move_to(c, bx0, by0);
          cairo_curve_to(c, bx0 - ca * len * 0.5, by0 - sa * len * 0.5, tx + sa * 4, ty - ca * 4, tx, ty);
          cairo_curve_to(c, tx - sa * 3, ty + ca * 3, bx1 - ca * len * 0.5, by1 - sa * len * 0.5, bx1, by1);
          cairo_close_path(c);
        },
        TonesOf(RgbHex(0xe6d8b8), RgbHex(0x5a2a20), RgbHex(0xffd0a0)), CelStyle{-ca * 4, -sa * 4, 1.2, 0, 2, 0.9, 1.6});
  }
  // The ring's lips of plate.
  StrokeEllipse(cr, cx, cy, r * 1.06, r * 1.06, RgbHex(0x1a0810), 9);
  StrokeEllipse(cr, cx, cy, r * 1.06, r * 1.06, RgbHex(0x8a5a60), 2);
  for (int k = 0; k < 12; ++k)
    RedLight(cr, cx + std::cos(k * 0.52 + 0.2) * r * 1.2, cy + std::sin(k * 0.52 + 0.2) * r * 1.2, 1.8);
}

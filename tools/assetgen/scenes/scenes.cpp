// Story pictures: which drawing makes each illustration and portrait part (VISU) and each scene
// background (VIS); the inserts and expression details are cut where the game lays them over
// their pictures (story/scene_catalogue.h). The Earth (HAI 10) and the message window frame
// MESWI. All opaque pictures.

#include <algorithm>
#include <cmath>

#include "scenes.h"
#include "scene_places.h"
#include "story/scene_catalogue.h"

namespace {

const Rgb WHITE{1, 1, 1};

void Paint(cairo_t* cr, Rgb c) {
  SetColor(cr, c);
  cairo_paint(cr);
}

// The spare expression, NIVE with her eyes closed, is cut where her detail (face 35) lies.
constexpr int SPARE_DETAIL = 36, SPARE_LIKE = 35;

// What each insert adds to the background it is cut from; where it is cut is where the scene
// picture lays it.
struct InsertExtras {
  int visu;
  PlaceExtras extras;
};
constexpr InsertExtras INSERT_EXTRAS[] = {
    {20, {.screen = SCREEN_CHART}},
    {21, {.screen = SCREEN_HARBOUR}},
    {22, {.screen = SCREEN_SHAFT}},
    {34, {.screen = SCREEN_SEED_SHIP}},
    {26, {.lune = true}},
    {29, {.screen = SCREEN_SHAFT, .alert = true}},
    {33, {.hologram = true}},
    {24, {.guarder = 1}},
    {32, {.guarder = 2}},
    {25, {.water = 1}},
    {28, {.water = 2}},
    {30, {.speaker = true}},
};

constexpr bool EveryInsertIsLaid() {
  for (const InsertExtras& i : INSERT_EXTRAS)
    if (!SceneDetailOf(i.visu) || !SceneBackgroundOf(SceneDetailOf(i.visu)->first)) return false;
  return true;
}
static_assert(EveryInsertIsLaid());

}  // namespace

void DrawIllustration(Canvas& canvas, int index) {
  Paint(canvas.cr(), {0, 0, 0});
  if (index == 1) {
    const Pic pic(canvas);
    DrawIlseFigure(pic, false);
    return;
  }
  if (index == 2) {  // the full figure's face, serious then smiling, cut where it lies on the figure
    const int w = FIGURE_FACE.w, h = FIGURE_FACE.h;
    for (int cell = 0; cell < 2; ++cell) {
      cairo_save(canvas.cr());
      cairo_rectangle(canvas.cr(), cell * w, 0, w, h);
      cairo_clip(canvas.cr());
      const Pic pic(canvas, FIGURE_FACE.x - FULL_FIGURE.x - cell * w, FIGURE_FACE.y - FULL_FIGURE.y);
      DrawIlseFigure(pic, cell == FIGURE_SMILING_CELL);
      cairo_restore(canvas.cr());
    }
    return;
  }
  if (index >= 3 && index <= 15) {
    const Pic pic(canvas);
    DrawCastPortrait(pic, index, MOOD_BASE);
    return;
  }
  // An expression detail: its base portrait drawn with another mood, cut where the detail lies.
  const bool spare = index == SPARE_DETAIL;
  const PortraitDetail* d = PortraitDetailOf(spare ? SPARE_LIKE : index);
  if (d && d->base != d->face) {
    const Pic pic(canvas, d->x, d->y);
    DrawCastPortrait(pic, d->base, spare ? MOOD_SPARE : MOOD_DETAIL);
    return;
  }
  for (const InsertExtras& i : INSERT_EXTRAS)
    if (i.visu == index) {
      const SceneDetail& laid = *SceneDetailOf(index);
      const Pic pic(canvas, laid.x, laid.y);
      DrawPlace(pic, SceneBackgroundOf(laid.first)->vis, i.extras);
      return;
    }
}

void DrawSceneBackground(Canvas& canvas, int index) {
  Paint(canvas.cr(), {0, 0, 0});
  if (index < 1) return;
  const Pic pic(canvas);
  DrawPlace(pic, index, PlaceExtras{});
}

// ---- the Earth ----
//
// A globe worked out per pixel rather than with paths: land, sea, ice and clouds come from our own
// seeded value noise on the sphere, lit from the upper left with a soft terminator, and every
// pixel is the average of a 4x4 grid of samples so the round edge and coasts stay smooth.

namespace {

Rgb Add(Rgb a, Rgb b, double k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }
Rgb Times(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// Turns p about the unit axis k by angle a (Rodrigues).
Vec3 Turn(Vec3 p, Vec3 k, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return p * c + Cross(k, p) * s + k * (Dot(k, p) * (1 - c));
}

// The view: x to the right, y down, z towards the viewer; the sphere has radius 1.
struct EarthView {
  Vec3 light = Normalised({-0.62, -0.5, 0.48});  // from the upper left, a little in front
  Vec3 pole = Normalised({0.27, -0.93, 0.24});  // north tilted towards us: the cap shows
  Vec3 half = Normalised(light + Vec3{0, 0, 1});  // where the sun glints on the sea
};

// Land height: low-frequency warped noise, pushed up where the continents should sit so the
// day side shows a big landmass, the glint falls on open sea and the night side has coasts for
// its cities.
double LandHeight(Vec3 n) {
  const Vec3 q = Turn(n, Normalised({0.3, 0.8, 0.5}), 0.9);  // off the lattice's axes
  const Vec3 warp{Fbm(q * 1.4, 3, 11) - 0.5, Fbm(q * 1.4 + Vec3{5.2, 1.3, 2.8}, 3, 12) - 0.5,
                  Fbm(q * 1.4 + Vec3{1.7, 9.2, 4.1}, 3, 13) - 0.5};
  double h = Fbm((q + warp * 1.1) * 1.7, 5, 14);
  static const struct { Vec3 at; double width, lift; } kMasses[] = {
      {{-0.1, -0.55, 0.83}, 0.22, 0.13},   // the big northern continent across the top
      {{0.35, -0.35, 0.87}, 0.12, 0.08},   // its eastern reach
      {{-0.55, 0.35, 0.76}, 0.14, 0.10},   // the southwestern continent
      {{0.62, 0.3, 0.72}, 0.12, 0.16},     // land in the night
      {{0.3, 0.68, 0.67}, 0.1, 0.12},      // and its southern cape
      {{-0.37, -0.26, 0.89}, 0.1, -0.22},  // open sea under the glint
  };
  for (const auto& m : kMasses) h += m.lift * std::exp(-(1 - Dot(n, Normalised(m.at))) / m.width);
  return h;
}

constexpr double SEA_LEVEL = 0.64;

// Cloud cover in [0, 1]: bands along the latitudes, curled by a slow warp, sheared by jet streams,
// and a few cyclones wound into spiral arms round a clear eye.
double CloudCover(Vec3 n, const EarthView& v) {
  const double lat = std::asin(std::clamp(Dot(n, v.pole), -1.0, 1.0));
  Vec3 c = Turn(n, v.pole, 0.7 * std::sin(lat * 5.0));
  const Vec3 curl{Fbm(c * 2.1, 3, 51) - 0.5, Fbm(c * 2.1 + Vec3{4.4, 2.2, 8.1}, 3, 52) - 0.5,
                  Fbm(c * 2.1 + Vec3{7.3, 5.5, 0.6}, 3, 53) - 0.5};
  c = c + curl * 0.5;
  const Vec3 stretched = c + v.pole * (Dot(c, v.pole) * 1.6);  // long along the latitudes
  double cover = Fbm(stretched * 2.1 + Vec3{3.1, 7.7, 1.9}, 6, 31);
  cover += 0.06 * std::cos(lat * 6.0) - 0.02;  // wet equator and mid-latitudes, dry subtropics
  cover -= 0.12 * Smooth(0.55, 0.8, std::abs(lat) / (M_PI / 2));  // thin over the ice caps
  // Clear skies over the night's coasts, so their cities show.
  cover -= 0.14 * std::exp(-(1 - Dot(n, Normalised({0.5, 0.45, 0.74}))) / 0.08);
  static const struct { Vec3 at; double size, spin; } kStorms[] = {
      {{0.12, 0.32, 0.94}, 0.2, 1},  // the big one in mid-ocean
      {{-0.62, 0.5, 0.6}, 0.16, 1},
      {{0.5, -0.5, 0.7}, 0.14, -1},
  };
  for (const auto& s : kStorms) {
    const Vec3 axis = Normalised(s.at);
    const Vec3 off = n - axis * Dot(n, axis);
    const double r = std::sqrt(Dot(off, off)) / s.size;
    if (r > 2.5 || Dot(n, axis) < 0) continue;
    const Vec3 e1 = Normalised(Cross(axis, v.pole)), e2 = Cross(axis, e1);
    const double angle = std::atan2(Dot(off, e2), Dot(off, e1));
    const double arms = 0.5 + 0.5 * std::cos(2 * angle + s.spin * 4.0 * std::log(r + 0.05));
    const double fall = std::exp(-r * r * 0.9), eye = Smooth(0.04, 0.14, r);
    cover += fall * ((arms - 0.4) * 0.45 * eye - (1 - eye) * 0.4);
  }
  return Smooth(0.47, 0.66, cover);
}

// The colour of one point of the globe (n on the sphere), before light.
struct Ground {
  Rgb albedo;
  double sea;     // 1 on open water (for the glint)
  double cities;  // light in the night
};

Ground GroundAt(Vec3 n, const EarthView& v) {
  const double lat = std::asin(std::clamp(Dot(n, v.pole), -1.0, 1.0));
  const double polar = std::abs(lat) / (M_PI / 2);  // 0 at the equator, 1 at the poles
  const double h = LandHeight(n);
  const Vec3 q = Turn(n, Normalised({0.6, -0.2, 0.7}), 1.3);
  // Ice caps with ragged edges, reaching a little further on land than on the sea.
  const double frost = polar - 0.72 + (Fbm(q * 6, 3, 41) - 0.5) * 0.25 + (h > SEA_LEVEL ? 0.05 : 0.0);
  const double ice = Smooth(0.0, 0.015, frost);
  Ground s{};
  if (h < SEA_LEVEL) {
    const double depth = SEA_LEVEL - h;
    const Rgb deep = Mix(RgbHex(0x0c2a78), RgbHex(0x103890), Fbm(q * 3, 3, 42));
    Rgb sea = Mix(RgbHex(0x2a7cc8), deep, Smooth(0.0, 0.06, depth));
    sea = Mix(RgbHex(0x48b4d8), sea, Smooth(0.0, 0.015, depth));  // the shallow shelf
    s.albedo = Mix(sea, RgbHex(0xe8f0fa), ice);
    s.sea = 1 - ice;
    return s;
  }
  const double height = h - SEA_LEVEL;
  const double wet = Fbm(q * 3.2, 4, 43) + 0.12 * std::cos(lat * 6.5) - 0.08;  // dry subtropics
  Rgb ground = Mix(RgbHex(0x62a038), RgbHex(0x287428), Smooth(0.5, 0.62, wet));      // grass to forest
  ground = Mix(RgbHex(0xd8b468), ground, Smooth(0.38, 0.48, wet));                  // desert
  ground = Mix(ground, RgbHex(0xb07a48), Smooth(0.36, 0.44, wet) * (1 - Smooth(0.44, 0.5, wet)) * 0.6);
  ground = Mix(ground, RgbHex(0x80866a), Smooth(0.5, 0.7, polar));                  // tundra
  const double rock = Smooth(0.1, 0.16, height + (Fbm(q * 9, 3, 44) - 0.5) * 0.08);
  ground = Mix(ground, RgbHex(0x7a5a3e), rock * 0.85);                               // mountains
  ground = Mix(ground, RgbHex(0xf0f4f8), Smooth(0.17, 0.2, height) * 0.9);           // snow on the peaks
  ground = Mix(ground, RgbHex(0x98b060), (1 - Smooth(0.0, 0.012, height)) * 0.4);    // low coasts
  s.albedo = Mix(ground, Mix(RgbHex(0xffffff), RgbHex(0xc8daf0), Fbm(q * 12, 2, 47)), ice);
  // Cities: small clusters, mostly on low wet land near the coasts.
  const double region = Smooth(0.4, 0.55, ValueNoise(q * 16, 45));
  const double fit = (1 - Smooth(0.02, 0.08, height)) * Smooth(0.4, 0.48, wet) * (1 - ice);
  s.cities = Smooth(0.62, 0.82, ValueNoise(q * 80, 46)) * region * fit;
  return s;
}

Rgb EarthSample(double x, double y, const EarthView& v, Rgb space) {
  const double d2 = x * x + y * y;
  if (d2 >= 1) {  // the atmosphere's glow round the limb, brightest on the lit side
    const double d = std::sqrt(d2);
    const Vec3 rim{x / d, y / d, 0};
    const double lit = Smooth(-0.45, 0.55, Dot(rim, v.light));
    const double fall = std::exp(-(d - 1) * 30);
    const Rgb glow = Mix(RgbHex(0x1e48b8), RgbHex(0x78c0ff), fall);
    return Mix(space, glow, std::min(1.0, fall * (0.25 + 0.85 * lit)));
  }
  const Vec3 n{x, y, std::sqrt(1 - d2)};
  const Ground ground = GroundAt(n, v);
  const double cloud = CloudCover(n, v);
  const double diffuse = Dot(n, v.light);
  // Clouds cast a faint shadow a little away from the light (skipped where they hide the ground).
  const double shade =
      cloud > 0.98 ? 1.0 : 1 - 0.35 * CloudCover(Normalised(n + v.light * 0.025), v) * (1 - cloud);
  Rgb day = Times(ground.albedo, shade);
  day = Mix(day, RgbHex(0xffffff), cloud * 0.95);
  const double light = std::max(0.0, diffuse);
  Rgb c = Times(day, 0.12 + 1.05 * std::pow(light, 0.75));
  // Dusk: a warm line where day turns to night.
  const double dusk = std::exp(-std::pow((diffuse - 0.03) / 0.09, 2));
  c = Mix(c, Times(RgbHex(0xe07850), 0.5 + 0.5 * cloud), dusk * 0.25);
  // Night: deep blue, a trace of moonlit cloud, and the cities.
  const double night = 1 - Smooth(-0.12, 0.18, diffuse);
  c = Mix(c, Add(RgbHex(0x02040e), RgbHex(0x1a2440), cloud * 0.5), night * 0.85);
  c = Add(c, RgbHex(0xffc860), ground.cities * (1 - cloud * 0.85) * night * 2.2);
  // The sun glints on the sea.
  const double h = std::max(0.0, Dot(n, v.half));
  const double glint = (std::pow(h, 90) * 0.9 + std::pow(h, 14) * 0.12) * ground.sea * (1 - cloud);
  c = Add(c, RgbHex(0xfff4e0), glint);
  // Air seen edge-on near the limb: a blue haze on the day side.
  const double edge = std::pow(1 - n.z, 2.2);
  c = Mix(c, RgbHex(0x6aaeff), edge * 0.7 * Smooth(-0.3, 0.5, diffuse));
  return c;
}

}  // namespace

void DrawEarth(Canvas& canvas) {
  // Deep space as the prologue's starry backdrop shows it behind the picture, so the picture's
  // edges do not show as a box there.
  const Rgb space = RgbHex(0x060916);
  const int w = canvas.width(), h = canvas.height();
  const double cx = w / 2.0, cy = h / 2.0, radius = 41;
  const EarthView view;
  constexpr int SS = 4;  // samples per pixel along each axis
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int py = 0; py < h; ++py) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = 0; px < w; ++px) {
      Rgb sum{0, 0, 0};
      for (int j = 0; j < SS; ++j)
        for (int i = 0; i < SS; ++i) {
          const double x = (px + (i + 0.5) / SS - cx) / radius, y = (py + (j + 0.5) / SS - cy) / radius;
          sum = Add(sum, EarthSample(x, y, view, space), 1.0 / (SS * SS));
        }
      auto byte = [](double c) { return static_cast<uint32_t>(std::clamp(c, 0.0, 1.0) * 255 + 0.5); };
      row[px] = 0xFF000000u | byte(sum.r) << 16 | byte(sum.g) << 8 | byte(sum.b);
    }
  }
  cairo_surface_mark_dirty(surface);
  // A few faint stars in the corners, like the backdrop's.
  Rng rng(10);
  cairo_t* cr = canvas.cr();
  for (int placed = 0, tries = 0; placed < 6 && tries < 200; ++tries) {
    const int x = rng.Range(1, w - 2), y = rng.Range(1, h - 2);
    if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < radius + 8) continue;
    SetColor(cr, Mix(RgbHex(0x5a6890), RgbHex(0xd0d8f0), rng.Unit()));
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    ++placed;
  }
}

void DrawBigEarth(const Pic& pic, double cx, double cy, double radius, Vec3 light, Rgb space, Vec3 pole) {
  EarthView view;
  view.light = Normalised(light);
  view.pole = Normalised(pole);
  view.half = Normalised(view.light + Vec3{0, 0, 1});
  const double edge = 2.0 / radius;
  const int x0 = static_cast<int>(std::floor(cx - radius * 1.08)), y0 = static_cast<int>(std::floor(cy - radius * 1.08));
  const int side = static_cast<int>(std::ceil(radius * 2.16));
  PixelPass(pic, x0, y0, side, side, [&](double px, double py, Rgb& c) {
    const double x = (px - cx) / radius, y = (py - cy) / radius;
    const double d = std::sqrt(x * x + y * y);
    if (d > 1.08) return;
    const double fade = Smooth(1.03, 1.08, d);  // the glow thins to nothing before the pass ends
    if (std::abs(d - 1) > edge) {
      c = Mix(EarthSample(x, y, view, c), c, fade);
      return;
    }
    Rgb sum{0, 0, 0};  // the limb: nine samples so the curve stays smooth
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) sum = Add(sum, EarthSample(x + i / (3 * radius), y + j / (3 * radius), view, c), 1.0 / 9);
    c = sum;
  });
}

// The message window: dark blue with a thin bevelled white and grey border, and a small cyan
// stud in each corner.
void DrawMessageFrame(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const int w = canvas.width(), h = canvas.height();
  // Hard pixels: the game prints text on the dark blue, which must stay exactly (0,0,128).
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  Paint(cr, RgbHex(0x000080));
  auto ring = [&](int inset, Rgb lit, Rgb shaded) {
    SetColor(cr, lit);  // top and left
    cairo_rectangle(cr, inset, inset, w - 2 * inset, 1);
    cairo_rectangle(cr, inset, inset, 1, h - 2 * inset);
    cairo_fill(cr);
    SetColor(cr, shaded);  // bottom and right
    cairo_rectangle(cr, inset + 1, h - 1 - inset, w - 1 - 2 * inset, 1);
    cairo_rectangle(cr, w - 1 - inset, inset + 1, 1, h - 1 - 2 * inset);
    cairo_fill(cr);
  };
  ring(0, WHITE, RgbHex(0xa0a0a8));
  ring(2, RgbHex(0x707888), RgbHex(0xc8c8d0));  // the inner line is sunk: shaded above, lit below
  for (int i = 0; i < 4; ++i) {
    const int x = i % 2 ? w - 5 : 3, y = i / 2 ? h - 5 : 3;
    SetColor(cr, RgbHex(0x60e0ff));
    cairo_rectangle(cr, x, y, 2, 2);
    cairo_fill(cr);
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

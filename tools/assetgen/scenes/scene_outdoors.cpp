// Outside, on the coast: the open sea off the carrier's bow (4), Port Sable burning (5), the bore
// in the cliffs (6), the fortress over the reactor vaults (9) and the booster through the clouds (15).

#include <algorithm>
#include <cmath>

#include "scene_places.h"

namespace {

// A harbour crane: legs, a boom and a cab, in silhouette with a lit edge.
void Crane(cairo_t* cr, double x, double ground, double h, double boom, const Tones& t) {
  const CelStyle cel{-2, -1, 1, 0, 1.2, 0.8, 1.6};
  Cel(cr, [&](cairo_t* c) {
        PathPolygon(c, {x - 16, ground, x - 12, ground, x - 2, ground - h, x - 6, ground - h});
        PathPolygon(c, {x + 12, ground, x + 16, ground, x + 6, ground - h, x + 2, ground - h});
      },
      t, cel);
  for (int k = 1; k < 5; ++k) {
    const double y = ground - h * k / 5, half = 14 - 10.0 * k / 5;
    StrokeLine(cr, {x - half, y, x + half, y - h / 5}, t.base, 1.4);
  }
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, x - boom * 0.3, ground - h - 6, boom, 6); }, t, cel);
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, x - 8, ground - h - 16, 16, 12); }, t, cel);
  StrokeLine(cr, {x + boom * 0.6, ground - h, x + boom * 0.6, ground - h * 0.5}, t.line, 1);
}

// A hull in the water: a long low shape with a superstructure, tilted by `list`.
void Ship(cairo_t* cr, double x, double water, double len, double list, const Tones& t) {
  cairo_save(cr);
  cairo_translate(cr, x, water);
  cairo_rotate(cr, list);
  // The hull: a raked bow on the right, a stripe along the sheer, the fire's light on its side.
  auto hull = [&](cairo_t* c) {
    PathPolygon(c, {-len / 2, -12, len / 2 - 6, -13, len / 2 + 10, -20, len / 2 - 2, 6, -len / 2 + 8, 6});
  };
  Cel(cr, hull, t, CelStyle{-3, -3, 1, 0, 1.5, 0.8, 1.6});
  StrokeLine(cr, {-len / 2 + 2, -8, len / 2 - 4, -9}, t.light, 1.2, 0.7);
  // The bridge house with lit windows, a funnel and a mast.
  const double hx = -len * 0.32, hw = len * 0.24;
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, hx, -30, hw, 18); }, t, CelStyle{-2, -2, 1, 0, 1, 0.8, 1.4});
  Cel(
      cr, [&](cairo_t* c) { cairo_rectangle(c, hx + hw * 0.1, -40, hw * 0.6, 10); }, t,
      CelStyle{-2, -2, 1, 0, 1, 0.8, 1.4});
  for (int k = 0; k < 5; ++k) {
    cairo_rectangle(cr, hx + 3 + k * hw / 5.2, -26, 3, 2);
    SetColor(cr, k % 2 ? RgbHex(0xffd080) : RgbHex(0x604040));
    cairo_fill(cr);
  }
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {hx + hw + 4, -12, hx + hw + 6, -30, hx + hw + 14, -30, hx + hw + 14, -12});
      },
      TonesOf(RgbHex(0x6a2a28)), CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
  StrokeLine(cr, {len * 0.2, -13, len * 0.2, -40}, t.line, 1.6);
  StrokeLine(cr, {len * 0.2, -38, -len * 0.3, -38}, t.line, 0.8, 0.7);
  // Cargo on the deck.
  for (int k = 0; k < 3; ++k)
    Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, -len * 0.02 + k * 14, -21, 12, 8); }, TonesOf(RgbHex(0x7a3a2a)),
        CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1});
  cairo_restore(cr);
}

}  // namespace

// ---- 4: open sea in the morning, off the carrier's bow ----

void DrawOpenSea(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 104, {{0, RgbHex(0x2a68c0)}, {0.6, RgbHex(0x78b4e4)}, {1, RgbHex(0xd8ecf6)}});
  SoftLight(cr, 70, 28, 110, RgbHex(0xfff8e0), 0.7);
  Lamp(cr, 70, 28, 9, RgbHex(0xfff8e0));
  const CloudStyle clouds{.scaleX = 70, .scaleY = 30, .cover = 0.54, .softness = 0.08, .lit = RgbHex(0xffffff),
                          .shade = RgbHex(0x7a94bc), .sunX = -1, .sunY = -0.6, .seed = 401};
  Clouds(pic, 0, 0, PLACE_W, 100, clouds);
  Sea(pic, 104, PLACE_H, {RgbHex(0x90c0dc), RgbHex(0x08386a), RgbHex(0xffffff), 70, 50, 0.9, 402});
  // Gulls.
  constexpr double GULLS[][2] = {{150, 40}, {176, 52}, {240, 34}};
  for (const auto& g : GULLS) {
    StrokeCurve(cr, {g[0] - 6, g[1] - 2, g[0] - 2, g[1] - 3, g[0], g[1]}, RgbHex(0x2a3040), 1.4);
    StrokeCurve(cr, {g[0], g[1], g[0] + 2, g[1] - 3, g[0] + 6, g[1] - 2}, RgbHex(0x2a3040), 1.4);
  }
  // The carrier's bow, cutting in from the lower right: the flight deck's overhang, the flared
  // hull with its panels, the anchor, the red waterline, and the bow wave it throws up.
  const Tones hull = TonesOf(RgbHex(0x6a7488), RgbHex(0x101828), RgbHex(0xc0e8ff));
  auto side = [](cairo_t* c) { PathPolygon(c, {416, 120, 312, 128, 236, 150, 250, 200, 312, 212, 416, 218}); };
  Cel(cr, side, hull, CelStyle{-12, -4, 2, 0, 2, 0.6, 2.2});
  cairo_save(cr);
  cairo_new_path(cr);
  side(cr);
  cairo_clip(cr);
  for (double px = 270; px < 416; px += 34) StrokeLine(cr, {px, 120, px - 12, 220}, hull.shadow, 1.2);
  for (double py = 150; py < 216; py += 16) StrokeLine(cr, {236, py, 416, py - 10}, hull.shadow, 1, 0.7);
  PathPolygon(cr, {236, 192, 416, 200, 416, 226, 236, 226});  // the red below the waterline
  SetColor(cr, RgbHex(0x9a2a20));
  cairo_fill(cr);
  cairo_restore(cr);
  Cel(
      cr, [&](cairo_t* c) { PathEllipse(c, 282, 152, 7, 5); }, TonesOf(RgbHex(0x2a3040)),
      CelStyle{-1, -1, 0, 0, 0, 0.8, 1.4});
  StrokeCurve(cr, {282, 156, 280, 168, 284, 178}, RgbHex(0x303640), 2.4);  // the anchor chain's stain
  // The flight deck overhang, dark beneath, with its edge rail and a mast.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {416, 104, 300, 114, 226, 140, 236, 146, 312, 126, 416, 118});
      },
      TonesOf(RgbHex(0x8a94a8)), CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
  StrokeLine(cr, {226, 140, 300, 114, 416, 104}, RgbHex(0xe8ecf0), 1.2);
  for (double px = 250; px < 416; px += 22)
    StrokeLine(cr, {px, 108 + (416 - px) * 0.09, px, 101 + (416 - px) * 0.09}, RgbHex(0x404858), 1);
  StrokeLine(cr, {250, 107 + 166 * 0.09, 416, 101}, RgbHex(0x404858), 1);
  // Spray: the bow wave curling off the stem, white bursts above it.
  PathSmooth(cr, {188, 212, 236, 186, 268, 196, 330, 210, 416, 214, 416, 232, 188, 232}, 0.4);
  SetColor(cr, RgbHex(0xeef6ff), 0.95);
  cairo_fill(cr);
  StrokeCurve(cr, {196, 210, 236, 190, 264, 198, 320, 208}, RgbHex(0x90b8d8), 1.6);
  Rng rng(403);
  for (int i = 0; i < 80; ++i) {
    const double a = rng.Between(-3.0, -0.3), r = rng.Between(4, 48);
    const double px = 244 + std::cos(a) * r * 1.3, py = 194 + std::sin(a) * r;
    const double s = rng.Between(1.5, 6.5) * (1 - r / 64);
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, px, py, s, s * 0.8); }, TonesOf(RgbHex(0xf4faff), RgbHex(0x4080c0)),
        CelStyle{-s * 0.3, -s * 0.3, 0, 0, 0, 0.8, 0});
  }
}

// ---- 5: Port Sable burning ----

void DrawPortSable(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 150,
              {{0, RgbHex(0x1a0a14)}, {0.5, RgbHex(0x5a1a20)}, {0.85, RgbHex(0xc04a28)}, {1, RgbHex(0xf08a40)}});
  SmokePlume(pic, 120, 140, -10, 70, RgbHex(0x1a0c10), RgbHex(0x9a5038), 501);
  SmokePlume(pic, 300, 136, 0, 60, RgbHex(0x1a0c10), RgbHex(0x9a5038), 502);
  SmokePlume(pic, 380, 140, 20, 30, RgbHex(0x1a0c10), RgbHex(0x9a5038), 503);
  // The town behind the quays, dark, windows and fires.
  Rng rng(504);
  TownBlocks(cr, rng, 0, PLACE_W, 142, 4, {12, 30}, {14, 44}, {-2, 3}, RgbHex(0x2a1014));
  Specks(cr, rng, 30, {0, 416}, {104, 138}, 2, RgbHex(0xffc060));
  FireRow(cr, rng, 6, {10, 400}, 142, 20, {12, 26}, {14, 30}, 505);
  // Cranes, overgrown by ZURAR's cables.
  const Tones steel = TonesOf(RgbHex(0x3a2a30), RgbHex(0x0a0408), RgbHex(0xff8040));
  Crane(cr, 70, 150, 100, 90, steel);
  Crane(cr, 220, 150, 118, 110, steel);
  Crane(cr, 350, 150, 90, 80, steel);
  ZurarCable(cr, 60, 150, 90, 56, 14, 4);
  ZurarCable(cr, 82, 150, 64, 60, -10, 3);
  ZurarCable(cr, 210, 150, 236, 40, 18, 5);
  ZurarCable(cr, 236, 40, 300, 30, 20, 4);
  ZurarMass(cr, {196, 150, 210, 110, 232, 96, 246, 122, 240, 150}, 506);
  ZurarCable(cr, 360, 150, 330, 70, -8, 3);
  RedLight(cr, 226, 64, 2.2);
  RedLight(cr, 80, 96, 1.8);
  // The water: the quay's edge, ships, the fire doubled in it.
  Sea(pic, 150, PLACE_H, {RgbHex(0xb05030), RgbHex(0x100810), RgbHex(0xffa050), 200, 200, 0.7, 507});
  cairo_rectangle(cr, 0, 148, 416, 5);
  SetColor(cr, RgbHex(0x200c10));
  cairo_fill(cr);
  const Tones hull = TonesOf(RgbHex(0x3a2a34), RgbHex(0x08040a), RgbHex(0xff8040));
  Ship(cr, 110, 176, 150, -0.02, hull);
  Ship(cr, 320, 190, 120, 0.12, hull);  // listing, hit
  Fire(cr, 300, 176, 30, 26, 511);
  SmokePlume(pic, 316, 176, 110, 20, RgbHex(0x1a0c10), RgbHex(0x9a5038), 512);
  // Debris on the water in front.
  for (int i = 0; i < 8; ++i) {
    const double dx = rng.Between(0, 416), dy = rng.Between(200, 222);
    PathPolygon(cr, {dx, dy, dx + rng.Between(6, 14), dy - 1, dx + rng.Between(4, 12), dy + 3});
    SetColor(cr, RgbHex(0x1a0c10));
    cairo_fill(cr);
  }
}

// Rock in flat facets, as a cel painter lays it: noise cut into three tones, cracks, strata.
Rgb RockAt(double px, double py, Rgb dark, Rgb light, uint32_t seed) {
  const double facet = Fbm2(px / 40, py / 70, 3, seed);
  const double level = std::floor(std::clamp(facet * 1.6 - 0.3, 0.0, 0.999) * 3) / 2;
  Rgb rock = Mix(dark, light, level);
  const double crack = std::abs(Fbm2(px / 9, py / 80, 3, seed + 1) - 0.5);
  rock = Mix(rock, Scale(dark, 0.5), Smooth(0.03, 0.0, crack) * 0.8);
  const double strata = std::abs(std::sin(py * 0.22 + Fbm2(px / 60, py / 30, 2, seed + 2) * 4));
  return Mix(rock, Scale(rock, 0.8), Smooth(0.15, 0.0, strata) * 0.6);
}

// ---- 6: the bore in the cliffs, at night ----

void DrawCliffBore(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 110, {{0, RgbHex(0x03040e)}, {1, RgbHex(0x182040)}});
  Starfield(cr, 0, 0, PLACE_W, 80, 130, 601);
  FillEllipse(cr, 60, 26, 8, 8, RgbHex(0xe8eef8));
  FillEllipse(cr, 64, 24, 7, 7, RgbHex(0x060812));
  const double bx = 250, by = 122, br = 50;
  // The far headland, blue in the night air.
  auto farTop = [](double x) { return 92 + 14 * std::sin(x * 0.03) + 5 * std::sin(x * 0.11); };
  PixelPass(pic, 0, 60, 180, 150, [&](double px, double py, Rgb& c) {
    if (py < farTop(px)) return;
    c = Mix(RockAt(px, py, RgbHex(0x1a2038), RgbHex(0x343e60), 605), RgbHex(0x202a48), 0.45);
    if (py < farTop(px) + 1.5) c = RgbHex(0x6070a0);
  });
  // The near cliff: faceted rock, lit hot by the bore, its edge silvered by the moon.
  auto cliffTop = [](double x) {
    return x < 120 ? 300.0
                   : 48 + 10 * std::sin(x * 0.021) + 6 * std::sin(x * 0.067 + 1) + (x < 150 ? (150 - x) * 2.4 : 0);
  };
  PixelPass(pic, 100, 30, PLACE_W - 100, 180, [&](double px, double py, Rgb& c) {
    if (py < cliffTop(px)) return;
    Rgb rock = RockAt(px, py, RgbHex(0x1c1620), RgbHex(0x4a3c48), 602);
    const double d = std::hypot(px - bx, (py - by) * 1.1);
    rock = AddLight(rock, RgbHex(0xff5a18), 1.1 * std::exp(-d / 55));
    rock = AddLight(rock, RgbHex(0xffa040), 0.5 * std::exp(-d / 22));
    if (py < cliffTop(px) + 2) rock = Mix(rock, RgbHex(0x8090c0), 0.7);
    c = rock;
  });
  // Light thrown up into the sky, and embers.
  Beam(cr, bx, by, bx - 40, -20, 50, 170, RgbHex(0xff7030), 0.22);
  Rng rng(606);
  for (int i = 0; i < 30; ++i) {
    const double ex = bx + rng.Between(-60, 70), ey = by - rng.Between(10, 110);
    FillEllipse(cr, ex, ey, 0.9, 0.9, RgbHex(0xffc060), rng.Between(0.4, 1.0));
  }
  // ZURAR's collar of plates round the bore.
  for (int k = 0; k < 18; ++k) {
    const double a = k * M_PI / 9, r0 = br + 2, r1 = br + 16 + (k % 2) * 9;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(a + 0.28), sb = std::sin(a + 0.28);
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c, {bx + ca * r0, by + sa * r0 * 0.9, bx + ca * r1, by + sa * r1 * 0.9, bx + cb * r1,
                          by + sb * r1 * 0.9, bx + cb * r0, by + sb * r0 * 0.9});
        },
        TonesOf(RgbHex(0x3a2c40), RgbHex(0x080410), RgbHex(0xff7040)), CelStyle{-3, -3, 1, 0, 2, 0.8, 1.6});
  }
  // The throat: the tunnel running away into the rock, hotter and brighter towards its heart.
  for (int k = 0; k < 9; ++k) {
    const double t = k / 8.0, r = br * (1 - t * 0.85);
    FillEllipse(cr, bx + t * 14, by - t * 6, r, r * 0.9,
                Mix(RgbHex(0x3a0c08), RgbHex(0xfff0b0), std::pow(t, 1.5)));
    if (k < 7) {
      for (int j = 0; j < 12; ++j) {  // ribs of the tunnel wall
        const double a = j * M_PI / 6 + t;
        StrokeLine(cr, {bx + t * 14 + std::cos(a) * r * 0.96, by - t * 6 + std::sin(a) * r * 0.86,
                        bx + t * 14 + std::cos(a) * r * 0.82, by - t * 6 + std::sin(a) * r * 0.74},
                   RgbHex(0x200404), 1.2, 0.6);
      }
    }
  }
  SoftLight(cr, bx + 14, by - 6, br * 1.2, RgbHex(0xffa040), 0.45);
  ZurarCable(cr, bx - br - 10, by + 24, bx - 120, 204, 10, 5);
  ZurarCable(cr, bx + br + 10, by + 30, bx + 150, 206, -6, 6);
  ZurarCable(cr, bx - 20, by - br - 14, bx - 70, 60, -10, 4);
  for (int k = 0; k < 8; ++k) RedLight(cr, bx + std::cos(k * 0.8) * (br + 26), by + std::sin(k * 0.8) * (br + 23), 1.6);
  // The sea at the foot of the cliffs, the glow in it.
  Sea(pic, 200, PLACE_H, {RgbHex(0x3a1a20), RgbHex(0x040610), RgbHex(0xff9050), bx, 30, 1.0, 604});
  PathPolygon(cr, {0, 200, 60, 194, 140, 202, 220, 197, 300, 203, 416, 196, 416, 204, 0, 206});
  SetColor(cr, RgbHex(0x0e0c14));
  cairo_fill(cr);
}

// ---- 9: the fortress over the reactor vaults, searchlights in the night ----

void DrawFortress(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x05060e)}, {0.6, RgbHex(0x181430)}, {1, RgbHex(0x0a0810)}});
  const CloudStyle clouds{.scaleX = 110, .scaleY = 26, .cover = 0.5, .lit = RgbHex(0x7a6aa0), .shade = RgbHex(0x161430),
                          .sunX = 0, .sunY = 1, .opacity = 0.85, .seed = 901};
  Clouds(pic, 0, 0, PLACE_W, 110, clouds);
  // Searchlights crossing the sky.
  Beam(cr, 120, 40, 10, -30, 6, 70, RgbHex(0xe8f0ff), 0.3);
  Beam(cr, 120, 40, 200, -30, 6, 50, RgbHex(0xe8f0ff), 0.22);
  Beam(cr, 296, 40, 420, -20, 6, 70, RgbHex(0xffe0d0), 0.3);
  Beam(cr, 296, 40, 250, -30, 6, 50, RgbHex(0xffe0d0), 0.2);
  // The far wall, blue with distance.
  PathPolygon(cr, {-10, 150, -10, 112, 40,  108, 44,  90,  60,  90,  64,  106,
                   360, 100, 366, 84,  380, 84,  384, 100, 426, 104, 426, 150});
  SetColor(cr, RgbHex(0x2a2848));
  cairo_fill(cr);
  // The near wall rising over us: faceted plates, buttresses, the gate between two towers.
  auto wallTop = [](double x) { return 96 - 26 * std::exp(-std::pow((x - 208) / 150, 2)); };
  PixelPass(pic, 0, 60, PLACE_W, 140, [&](double px, double py, Rgb& c) {
    if (py < wallTop(px)) return;
    Rgb plate = RockAt(px * 0.6, py * 1.4, RgbHex(0x1e1a28), RgbHex(0x4a4458), 903);
    const double course = std::abs(std::sin(py * 0.5));
    plate = Mix(plate, Scale(plate, 0.7), Smooth(0.12, 0.0, course));
    plate = AddLight(plate, RgbHex(0x40ffb0), 0.5 * std::exp(-(196 - py) / 14));
    if (py < wallTop(px) + 2) plate = Mix(plate, RgbHex(0x8a80b0), 0.6);
    c = plate;
  });
  const Tones stone = TonesOf(RgbHex(0x3a3448), RgbHex(0x06040a), RgbHex(0xff6040));
  for (double bx = 20; bx < 416; bx += 64) {
    if (std::abs(bx - 208) < 70) continue;
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c, {bx - 12, 200, bx - 4, wallTop(bx) + 4, bx + 4, wallTop(bx) + 4, bx + 14, 200});
        },
        stone, CelStyle{-4, -2, 1.2, 2, 1.5, 0.6, 1.8});
  }
  for (int side = -1; side <= 1; side += 2) {
    const double tx = 208 + side * 88;
    Cel(cr, [&](cairo_t* c) { PathPolygon(c, {tx - 24, 200, tx - 16, 44, tx + 16, 44, tx + 24, 200}); }, stone,
        CelStyle{-8, -3, 1.5, 3, 2, 0.6, 2});
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c, {tx - 22, 48, tx, 6, tx + 22, 48});
        },
        stone, CelStyle{-6, -3, 1.5, 0, 2, 0.6, 2});
    Cel(
        cr, [&](cairo_t* c) { PathRoundRect(c, tx - 12, 34, 24, 10, 3); }, TonesOf(RgbHex(0x5a5a68)),
        CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
    Lamp(cr, tx + side * -4, 38, 4, RgbHex(0xf4f8ff));
    for (int k = 0; k < 5; ++k) RedLight(cr, tx - 8 + (k % 2) * 16, 64 + k * 24, 1.5);
  }
  // The gate: a tall arch sealed by plates, a red seam down its middle.
  Cel(cr, [&](cairo_t* c) {
        cairo_move_to(c, 176, 200);
        cairo_line_to(c, 176, 104);
        cairo_curve_to(c, 176, 80, 240, 80, 240, 104);
        cairo_line_to(c, 240, 200);
        cairo_close_path(c);
      },
      TonesOf(RgbHex(0x2a2436), RgbHex(0x040208), RgbHex(0xff6040)), CelStyle{-6, -3, 1.5, 3, 2, 0.6, 2.2});
  StrokeLine(cr, {208, 90, 208, 200}, RgbHex(0x300404), 5);
  StrokeLine(cr, {208, 92, 208, 200}, RgbHex(0xff3018), 2);
  SoftLight(cr, 208, 150, 30, RgbHex(0xff2010), 0.35, 2.0);
  for (int k = 0; k < 5; ++k) StrokeLine(cr, {180, 112.0 + k * 18, 236, 112.0 + k * 18}, RgbHex(0x14101c), 1.6);
  // ZURAR's cables hanging from the top of the wall.
  for (int k = 0; k < 6; ++k)
    ZurarCable(cr, 20 + k * 76.0, wallTop(20 + k * 76.0) + 2, 40 + k * 76.0, wallTop(40 + k * 76.0) + 2, 26, 3.5);
  // The vaults' light leaking from the slots at the foot of the wall.
  for (const double vx : {60.0, 356.0}) {
    SoftLight(cr, vx, 192, 54, RgbHex(0x40ffb0), 0.5, 0.5);
    PathRoundRect(cr, vx - 20, 182, 40, 14, 4);
    SetColor(cr, RgbHex(0xc0ffe8));
    cairo_fill(cr);
  }
  // Rubble in front.
  PixelPass(pic, 0, 196, PLACE_W, 28, [&](double px, double py, Rgb& c) {
    c = Mix(RockAt(px, py, RgbHex(0x0c0a12), RgbHex(0x2a2632), 904), RgbHex(0x40a080),
            0.2 * std::exp(-(py - 196) / 10));
  });
}

// ---- 15: the launch booster climbing through the clouds, ORVANTE riding it ----

void DrawBoosterClimb(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x081640)}, {0.55, RgbHex(0x2a5aa8)}, {1, RgbHex(0x9acaf0)}});
  Starfield(cr, 0, 0, PLACE_W, 60, 40, 1501, 0.5);
  const double bx = 216, engines = 150;
  // The exhaust column below, down through the cloud deck.
  PixelPass(pic, static_cast<int>(bx - 70), static_cast<int>(engines), 140, PLACE_H - static_cast<int>(engines),
            [&](double px, double py, Rgb& c) {
              const double t = (py - engines) / (PLACE_H - engines);
              const double half = 10 + 46 * t, across = (px - bx) / half;
              const double n = Fbm2(px / 14, py / 18, 4, 1502);
              const double d = Smooth(0.15, 0.55, n + 0.6 - across * across);
              Rgb smoke = Mix(RgbHex(0xffffff), RgbHex(0xb0c0d8), Smooth(0.3, 0.7, n) * t);
              smoke = AddLight(smoke, RgbHex(0xff9030), (1 - t) * (1 - t) * 0.6);
              c = Mix(c, smoke, d * 0.96);
            });
  const CloudStyle clouds{.scaleX = 100, .scaleY = 22, .cover = 0.36, .softness = 0.14, .lit = RgbHex(0xffffff),
                          .shade = RgbHex(0x7890b8), .sunX = -0.5, .sunY = -1, .seed = 1503};
  Clouds(pic, 0, 178, PLACE_W, 46, clouds);
  SoftLight(cr, bx, engines + 10, 50, RgbHex(0xffb050), 0.8);
  // The flames of the three engines.
  const struct { double len, half; uint32_t color; } flame[] = {
      {40, 8, 0xff6010}, {30, 6, 0xffa030}, {20, 4, 0xfff0a0}, {10, 2, 0xffffff}};
  for (const double ex : {bx - 16, bx, bx + 16})
    for (const auto& f : flame) {
      cairo_new_path(cr);
      cairo_move_to(cr, ex - f.half, engines);
      cairo_curve_to(cr, ex - f.half, engines + f.len * 0.5, ex - f.half * 0.3, engines + f.len * 0.9, ex,
                     engines + f.len);
      cairo_curve_to(cr, ex + f.half * 0.3, engines + f.len * 0.9, ex + f.half, engines + f.len * 0.5, ex + f.half,
                     engines);
      cairo_close_path(cr);
      SetColor(cr, RgbHex(f.color));
      cairo_fill(cr);
    }
  // The booster: the core and two strap-on boosters, white with orange bands.
  const Tones white = TonesOf(RgbHex(0xe8ecf2), RgbHex(0x304070), RgbHex(0xffd090));
  const CelStyle cel{-6, -2, 1.5, 3, 1.5, 0.7, 2};
  auto column = [&](double cx, double w, double top, double bottom) {
    Cel(cr, [&](cairo_t* c) {
          cairo_move_to(c, cx - w / 2, bottom);
          cairo_line_to(c, cx - w / 2, top + w);
          cairo_curve_to(c, cx - w / 2, top + w * 0.3, cx - w * 0.15, top, cx, top);
          cairo_curve_to(c, cx + w * 0.15, top, cx + w / 2, top + w * 0.3, cx + w / 2, top + w);
          cairo_line_to(c, cx + w / 2, bottom);
          cairo_close_path(c);
        },
        white, cel);
    for (double y = top + w * 1.6; y < bottom - 8; y += 34) {
      cairo_rectangle(cr, cx - w / 2 + 1, y, w - 2, 5);
      SetColor(cr, RgbHex(0xf07828));
      cairo_fill(cr);
    }
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c, {cx - w / 2 + 2, bottom, cx + w / 2 - 2, bottom, cx + w / 2 + 1, bottom + 6, cx - w / 2 - 1,
                          bottom + 6});
        },
        TonesOf(RgbHex(0x4a4a52)), CelStyle{-2, -1, 1, 0, 0, 0.8, 1.4});
  };
  column(bx - 19, 12, 78, engines - 4);
  column(bx + 19, 12, 78, engines - 4);
  column(bx, 26, 26, engines);
  StrokeLine(cr, {bx - 13, 60, bx + 13, 60}, white.shadow, 1.2);
  StrokeLine(cr, {bx - 13, 110, bx + 13, 110}, white.shadow, 1.2);
  // ORVANTE riding on the core's side, nose up.
  cairo_save(cr);
  cairo_translate(cr, bx + 14, 118);
  cairo_rotate(cr, -M_PI / 2);
  DrawOrvante(cr, 0, -6, 66, false, false);
  cairo_restore(cr);
}

// Outside, on the coast: the open sea off the carrier's bow (4), Port Sable burning (5), the bore
// in the cliffs (6), the fortress over the reactor vaults (9) and the booster through the clouds (15).

#include <algorithm>
#include <cmath>

#include "scene_places.h"

namespace {

// Paints five outdoor scene backgrounds onto a Pic's cairo context. Each function works back to
// front: a sky gradient, then lights and clouds or smoke, then per-pixel passes for rock, exhaust
// or rubble, then cel-shaded silhouettes and small strokes on top. Crane and Ship are local
// helpers that draw a silhouette from a position, a size and a Tones set. Randomness comes from
// Rng and noise calls with fixed seeds. Later calls paint over earlier ones, so the order of calls
// inside each function decides what overlaps what.
const Rgb WHITE{1, 1, 1};

// A harbour crane: legs, a boom and a cab, in silhouette with a lit edge.
void Crane(cairo_t* cr, double x, double ground, double h, double boom, const Tones& t) {
  // One style is shared by the legs, boom and cab so the three parts shade alike.
  const CelStyle cel{-2, -1, 1, 0, 1.2, 0.8, 1.6};
  Cel(cr, [&](cairo_t* c) {
        // Each leg is a quad 4 wide at the ground that leans in toward x at the top. The left leg
        // runs from x-16..x-12 at the ground to x-6..x-2 at height h.
        PathPolygon(c, {x - 16, ground, x - 12, ground, x - 2, ground - h, x - 6, ground - h});
        PathPolygon(c, {x + 12, ground, x + 16, ground, x + 6, ground - h, x + 2, ground - h});
      },
      t, cel);
  // There are four braces, at k = 1..4 fifths of the height, and each rises h/5 from left to
  // right. The half-width shrinks from 12 at k=1 to 6 at k=4, following the narrowing legs.
  for (int k = 1; k < 5; ++k) {
    const double y = ground - h * k / 5, half = 14 - 10.0 * k / 5;
    StrokeLine(cr, {x - half, y, x + half, y - h / 5}, t.base, 1.4);
  }
  // The boom reaches 30% of its length behind x and 70% ahead of it, and sits 6 above the leg
  // tops. The cab is drawn after it and sits above it.
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, x - boom * 0.3, ground - h - 6, boom, 6); }, t, cel);
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, x - 8, ground - h - 16, 16, 12); }, t, cel);
  // The hook line hangs from 0.6·boom ahead of x, near the boom's tip, down to half the crane's
  // height.
  StrokeLine(cr, {x + boom * 0.6, ground - h, x + boom * 0.6, ground - h * 0.5}, t.line, 1);
}

// A hull in the water: a long low shape with a superstructure, tilted by `list`.
void Ship(cairo_t* cr, double x, double water, double len, double list, const Tones& t) {
  // The save and restore keep the translate and rotate to this ship alone. Inside, coordinates are
  // relative to (x, water), and `list` is in radians as cairo_rotate expects.
  cairo_save(cr);
  cairo_translate(cr, x, water);
  cairo_rotate(cr, list);
  // The hull top sits 10 to 14 above the waterline and the keel 6 below it. The bow juts 8 past
  // len/2 on the right.
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {-len / 2, -10, len / 2 + 8, -14, len / 2, 6, -len / 2 + 6, 6}); }, t,
      CelStyle{-3, -3, 1, 0, 1.2, 0.8, 1.6});
  // The superstructure starts 30% of the length aft of centre and is 22% of the length long. The
  // mast at -0.2·len rises from its roof.
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, -len * 0.3, -26, len * 0.22, 16); }, t, CelStyle{-2, -2, 1, 0, 1, 0.8, 1.4});
  StrokeLine(cr, {-len * 0.2, -26, -len * 0.2, -44}, t.line, 1.6);
  cairo_restore(cr);
}

}  // namespace

// ---- 4: open sea in the morning, off the carrier's bow ----

void DrawOpenSea(const Pic& pic) {
  cairo_t* cr = pic.cr();
  // The sky fills only the top 104 rows, and the sea starts at that same row.
  SkyGradient(pic, 0, 0, PLACE_W, 104, {{0, RgbHex(0x2a68c0)}, {0.6, RgbHex(0x78b4e4)}, {1, RgbHex(0xd8ecf6)}});
  // The glow and the disc share the centre (70,28) so the sun's halo is round its lamp.
  SoftLight(cr, 70, 28, 110, RgbHex(0xfff8e0), 0.7);
  Lamp(cr, 70, 28, 9, RgbHex(0xfff8e0));
  CloudStyle clouds;
  clouds.scaleX = 70;
  clouds.scaleY = 30;
  clouds.cover = 0.54;
  clouds.softness = 0.08;
  clouds.lit = RgbHex(0xffffff);
  clouds.shade = RgbHex(0x7a94bc);
  clouds.sunX = -1;
  clouds.sunY = -0.6;
  clouds.seed = 401;
  // The clouds are kept to the top 100 rows, inside the sky band.
  Clouds(pic, 0, 0, PLACE_W, 100, clouds);
  Sea(pic, 104, PLACE_H, {RgbHex(0x90c0dc), RgbHex(0x08386a), RgbHex(0xffffff), 70, 50, 0.9, 402});
  // Gulls.
  constexpr double GULLS[][2] = {{150, 40}, {176, 52}, {240, 34}};
  // Each gull is two mirrored curves that meet at its point g. The left wing runs from (-6,-2) to
  // g and the right from g to (+6,-2).
  for (const auto& g : GULLS) {
    StrokeCurve(cr, {g[0] - 6, g[1] - 2, g[0] - 2, g[1] - 3, g[0], g[1]}, RgbHex(0x2a3040), 1.4);
    StrokeCurve(cr, {g[0], g[1], g[0] + 2, g[1] - 3, g[0] + 6, g[1] - 2}, RgbHex(0x2a3040), 1.4);
  }
  // The carrier's bow, cutting in from the lower right, and its bow wave.
  const Tones hull = TonesOf(RgbHex(0x5a6478), RgbHex(0x101828), RgbHex(0xc0e8ff));
  // The hull runs to x=416, the picture's right edge, so the carrier seems to go on out of frame.
  // Its bow tip is near (236..250, 150..196).
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {416, 118, 300, 130, 236, 150, 250, 196, 300, 214, 416, 224}); }, hull,
      CelStyle{-10, -4, 2, 0, 2, 0.6, 2.2});
  // A lighter deck strip is laid along the hull's top edge.
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {416, 112, 290, 124, 230, 146, 300, 130, 416, 120}); }, TonesOf(RgbHex(0x8a94a8)),
      CelStyle{-2, -2, 1, 0, 0, 0.8, 1.6});
  StrokeLine(cr, {300, 132, 416, 124}, RgbHex(0xe0e4ea), 1.4);
  StrokeLine(cr, {268, 176, 416, 170}, RgbHex(0x3a4252), 1.6);  // a strake
  // Four portholes sit 22 apart, from x=330 to 396, on the row y=152.
  for (int k = 0; k < 4; ++k) {
    PathEllipse(cr, 330 + k * 22, 152, 3, 3);  // portholes
    SetColor(cr, RgbHex(0x1a2230));
    cairo_fill(cr);
  }
  // Spray: white bursts where the bow meets the water.
  Rng rng(403);
  // Angles in [-3, -0.2] rad have a negative sine, so every burst lands above the bow tip at
  // (250,196), on both sides of it. The x offset is stretched by 1.3.
  for (int i = 0; i < 70; ++i) {
    const double a = rng.Between(-3.0, -0.2), r = rng.Between(4, 44);
    const double px = 250 + std::cos(a) * r * 1.3, py = 196 + std::sin(a) * r;
    // Bursts shrink with distance. A draw of 5 at r=30 gives 5·(1-0.5)=2.5, and at r=44 the factor
    // is only about 0.27.
    const double s = rng.Between(2, 7) * (1 - r / 60);
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, px, py, s, s * 0.8); }, TonesOf(RgbHex(0xf4faff), RgbHex(0x4080c0)),
        CelStyle{-s * 0.3, -s * 0.3, 0, 0, 0, 0.8, 0});
  }
  // The foam band is drawn last, so it covers the foot of the hull and the base of the spray.
  PathSmooth(cr, {200, 206, 250, 190, 320, 206, 416, 214, 416, 230, 200, 230}, 0.4);
  SetColor(cr, RgbHex(0xeef6ff), 0.9);
  cairo_fill(cr);
}

// ---- 5: Port Sable burning ----

void DrawPortSable(const Pic& pic) {
  cairo_t* cr = pic.cr();
  // The sky ends at 150, the quay line where the cranes stand and the sea begins.
  SkyGradient(pic, 0, 0, PLACE_W, 150,
              {{0, RgbHex(0x1a0a14)}, {0.5, RgbHex(0x5a1a20)}, {0.85, RgbHex(0xc04a28)}, {1, RgbHex(0xf08a40)}});
  SmokePlume(pic, 120, 140, -10, 70, RgbHex(0x1a0c10), RgbHex(0x9a5038), 501);
  SmokePlume(pic, 300, 136, 0, 60, RgbHex(0x1a0c10), RgbHex(0x9a5038), 502);
  SmokePlume(pic, 380, 140, 20, 30, RgbHex(0x1a0c10), RgbHex(0x9a5038), 503);
  // The town behind the quays, dark, windows and fires.
  Rng rng(504);
  // Each step advances by the width plus -2..3, so neighbours overlap by up to 2 or leave a gap of
  // up to 3. Because the width is at least 12, bx always grows and the loop ends. Every roof goes
  // into one path, and each building reaches down to 146.
  for (double bx = 0; bx < 416;) {
    const double w = rng.Between(12, 30), h = rng.Between(14, 44);
    cairo_rectangle(cr, bx, 142 - h, w, h + 4);
    bx += w + rng.Between(-2, 3);
  }
  SetColor(cr, RgbHex(0x2a1014));
  cairo_fill(cr);
  // The windows use the same rng that sized the buildings. Changing the building loop therefore
  // moves the windows, the fires and the debris too.
  for (int i = 0; i < 30; ++i) {
    cairo_rectangle(cr, rng.Between(0, 416), rng.Between(104, 138), 2, 2);
    SetColor(cr, RgbHex(0xffc060));
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i) Fire(cr, rng.Between(10, 400), 142 - rng.Between(0, 20), rng.Between(12, 26), rng.Between(14, 30), 505 + i);
  // Cranes, overgrown by ZURAR's cables.
  const Tones steel = TonesOf(RgbHex(0x3a2a30), RgbHex(0x0a0408), RgbHex(0xff8040));
  // All three cranes stand on y=150.
  Crane(cr, 70, 150, 100, 90, steel);
  Crane(cr, 220, 150, 118, 110, steel);
  Crane(cr, 350, 150, 90, 80, steel);
  ZurarCable(cr, 60, 150, 90, 56, 14, 4);
  ZurarCable(cr, 82, 150, 64, 60, -10, 3);
  ZurarCable(cr, 210, 150, 236, 40, 18, 5);
  // This cable starts at (236,40), where the one before it ends, so the two read as one longer
  // run.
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
  // A list of 0.12 rad is about 7°. Positive angles turn clockwise in cairo's y-down space.
  Ship(cr, 320, 190, 120, 0.12, hull);  // listing, hit
  Fire(cr, 300, 176, 30, 26, 511);
  SmokePlume(pic, 316, 176, 110, 20, RgbHex(0x1a0c10), RgbHex(0x9a5038), 512);
  // Debris on the water in front.
  for (int i = 0; i < 8; ++i) {
    // The debris draws come from the same shared rng after the fires, so it lands in the
    // foreground band y 200..222.
    const double dx = rng.Between(0, 416), dy = rng.Between(200, 222);
    PathPolygon(cr, {dx, dy, dx + rng.Between(6, 14), dy - 1, dx + rng.Between(4, 12), dy + 3});
    SetColor(cr, RgbHex(0x1a0c10));
    cairo_fill(cr);
  }
}

// ---- 6: the bore in the cliffs, at night ----

void DrawCliffBore(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 90, {{0, RgbHex(0x03040e)}, {1, RgbHex(0x141a34)}});
  Starfield(cr, 0, 0, PLACE_W, 80, 130, 601);
  // A disc in almost the sky's colour, offset by (4,-2), covers most of the bright disc and leaves
  // a crescent.
  PathEllipse(cr, 70, 26, 8, 8);
  SetColor(cr, RgbHex(0xe8eef8));
  cairo_fill(cr);
  PathEllipse(cr, 74, 24, 7, 7);
  SetColor(cr, RgbHex(0x060812));
  cairo_fill(cr);
  // The cliff: strata of rock worked per pixel, lit from the bore.
  const double bx = 236, by = 116, br = 52;
  // The cliff top varies by ±16 around 56, so it stays between rows 40 and 72. That keeps it
  // inside the pass that starts at row 30.
  auto cliffTop = [](double x) { return 56 + 10 * std::sin(x * 0.021) + 6 * std::sin(x * 0.067 + 1); };
  PixelPass(pic, 0, 30, PLACE_W, 170, [&](double px, double py, Rgb& c) {
    // Pixels above the cliff are returned untouched and keep the sky.
    if (py < cliffTop(px)) return;
    // Stretching x by 120 against y by 7 gives long horizontal strata, and the finer grain is laid
    // over them.
    const double strata = Fbm2(px / 120, py / 7, 3, 602), grain = Fbm2(px / 14, py / 14, 3, 603);
    Rgb rock = Mix(RgbHex(0x1e1a24), RgbHex(0x3a3240), strata);
    rock = Scale(rock, 0.8 + grain * 0.4);
    // Scaling y by 1.2 flattens the glow vertically. At d=60 the light is 0.9·e⁻¹ ≈ 0.33.
    const double d = std::hypot(px - bx, (py - by) * 1.2);
    rock = AddLight(rock, RgbHex(0xff6018), 0.9 * std::exp(-d / 60));
    // A 2-pixel rim along the cliff's edge is mixed toward a bluish grey.
    if (py < cliffTop(px) + 2) rock = Mix(rock, RgbHex(0x5a5a7a), 0.6);
    c = rock;
  });
  // Light thrown up into the sky.
  Beam(cr, bx, by, bx - 30, -20, 60, 180, RgbHex(0xff7030), 0.25);
  // ZURAR's ring of plates round the bore.
  for (int k = 0; k < 16; ++k) {
    // There are 16 plates spaced π/8 (about 0.39 rad) apart, and each spans only 0.3 rad, which
    // leaves gaps. The outer radius alternates between 70 and 78, and y is squashed by 0.9.
    const double a = k * M_PI / 8, r0 = br + 2, r1 = br + 18 + (k % 2) * 8;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(a + 0.3), sb = std::sin(a + 0.3);
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {bx + ca * r0, by + sa * r0 * 0.9, bx + ca * r1, by + sa * r1 * 0.9, bx + cb * r1, by + sb * r1 * 0.9,
                          bx + cb * r0, by + sb * r0 * 0.9});
        },
        TonesOf(RgbHex(0x3a2c40), RgbHex(0x080410), RgbHex(0xff7040)), CelStyle{-3, -3, 1, 0, 2, 0.8, 1.6});
  }
  // The throat: rings brighter and brighter towards the heart.
  for (int k = 0; k < 7; ++k) {
    // The seven rings run from t=0 to 1. The radius shrinks from 52 to 10.4, the centre drifts 8
    // right and 4 down, and the colour goes from dark red to pale yellow along t^1.3.
    const double t = k / 6.0, r = br * (1 - t * 0.8);
    PathEllipse(cr, bx + t * 8, by + t * 4, r, r * 0.9);
    SetColor(cr, Mix(RgbHex(0x401008), RgbHex(0xffe8a0), std::pow(t, 1.3)));
    cairo_fill(cr);
    // Only the first five rings get a dark outline, so the two brightest inner discs stay clean.
    if (k < 5) {
      PathEllipse(cr, bx + t * 8, by + t * 4, r, r * 0.9);
      SetColor(cr, RgbHex(0x200404), 0.6);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
  SoftLight(cr, bx + 8, by + 4, br * 1.4, RgbHex(0xff9040), 0.4);
  ZurarCable(cr, bx - br - 10, by + 20, bx - 120, 200, 10, 5);
  ZurarCable(cr, bx + br + 10, by + 30, bx + 140, 206, -6, 6);
  ZurarCable(cr, bx - 20, by - br - 14, bx - 60, 50, -10, 4);
  // Eight lights are spaced 0.8 rad apart, which covers 0 to 5.6 rad and leaves one wider gap
  // between the last light and the first.
  for (int k = 0; k < 8; ++k) RedLight(cr, bx + std::cos(k * 0.8) * (br + 24), by + std::sin(k * 0.8) * (br + 22), 1.6);
  // The sea at the foot of the cliffs, the glow in it.
  Sea(pic, 198, PLACE_H, {RgbHex(0x3a1a20), RgbHex(0x040610), RgbHex(0xff9050), bx, 30, 1.0, 604});
  // The shoreline strip over rows 192..204 covers the seam between the cliff pass, which ends at
  // 200, and the sea, which starts at 198.
  PathPolygon(cr, {0, 198, 60, 192, 140, 200, 220, 196, 300, 201, 416, 194, 416, 202, 0, 204});
  SetColor(cr, RgbHex(0x0e0c14));
  cairo_fill(cr);
}

// ---- 9: the fortress over the reactor vaults, searchlights in the night ----

void DrawFortress(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x05060e)}, {0.6, RgbHex(0x141228)}, {1, RgbHex(0x0a0810)}});
  CloudStyle clouds;
  clouds.scaleX = 110;
  clouds.scaleY = 26;
  clouds.cover = 0.52;
  clouds.lit = RgbHex(0x6a6090);
  clouds.shade = RgbHex(0x14122a);
  clouds.sunX = 0;
  clouds.sunY = 1;
  clouds.opacity = 0.8;
  clouds.seed = 901;
  Clouds(pic, 0, 0, PLACE_W, 90, clouds);
  // Searchlights sweeping the sky.
  Beam(cr, 96, 96, 30, -20, 6, 60, RgbHex(0xe8f0ff), 0.35);
  Beam(cr, 180, 70, 260, -20, 6, 50, RgbHex(0xe8f0ff), 0.3);
  Beam(cr, 320, 92, 420, 0, 6, 60, RgbHex(0xffe0d0), 0.3);
  // The wall: a long sloped rampart of plates, towers on it.
  const Tones plate = TonesOf(RgbHex(0x343040), RgbHex(0x06040a), RgbHex(0xff6040));
  // The rampart reaches past both edges, to -10 and 426, so its outline never shows at the sides.
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {-10, 170, -10, 104, 130, 92, 290, 96, 426, 108, 426, 170}); }, plate,
      CelStyle{-10, -6, 2, 4, 1.5, 0.6, 2});
  // Clipping to the same outline keeps the courses and buttresses on the wall. The restore removes
  // the clip again.
  cairo_save(cr);
  cairo_new_path(cr);
  PathPolygon(cr, {-10, 170, -10, 104, 130, 92, 290, 96, 426, 108, 426, 170});
  cairo_clip(cr);
  for (int k = 0; k < 14; ++k) {  // plate courses and buttresses
    // The fourteen courses, 5.5 apart, run from 104 to 175.5, and each slopes up 6 toward the
    // right.
    const double y = 104 + k * 5.5;
    StrokeLine(cr, {0, y, 416, y - 6}, plate.shadow, 1);
  }
  // A leaning buttress is drawn every 46 units from x=20.
  for (double bx = 20; bx < 416; bx += 46) StrokeLine(cr, {bx, 90, bx - 10, 170}, plate.deep, 5);
  cairo_restore(cr);
  constexpr double TOWERS[][4] = {{96, 96, 26, 60}, {180, 70, 34, 96}, {320, 92, 26, 64}};  // x, top, width, height
  for (const auto& t : TOWERS) {
    const double tx = t[0], top = t[1], w = t[2];
    Cel(cr, [&](cairo_t* c) { PathPolygon(c, {tx - w / 2, top + t[3], tx - w / 2 + 3, top, tx + w / 2 - 3, top, tx + w / 2, top + t[3]}); }, plate,
        CelStyle{-5, -3, 1.5, 3, 1.5, 0.6, 2});
    Cel(cr, [&](cairo_t* c) { PathPolygon(c, {tx - w / 2 - 4, top + 2, tx, top - 14, tx + w / 2 + 4, top + 2}); }, plate,
        CelStyle{-4, -3, 1.5, 0, 1.5, 0.6, 2});
    Lamp(cr, tx, top + 2, 3.2, RgbHex(0xf0f8ff));
    // The three lights step down diagonally at x = tx-w/4, tx and tx+w/4.
    for (int k = 0; k < 3; ++k) RedLight(cr, tx - w / 4 + k * w / 4, top + 18 + k * 7, 1.4);
  }
  ZurarMass(cr, {150, 170, 170, 128, 206, 118, 232, 132, 246, 170}, 902);
  // The vaults' glow under the wall, cold and green.
  for (const double vx : {60.0, 208.0, 360.0}) {
    // The vault glows sit at the wall's foot, y 152..172, just above the rubble pass.
    SoftLight(cr, vx, 172, 60, RgbHex(0x40ffb0), 0.45, 0.5);
    PathRoundRect(cr, vx - 18, 152, 36, 20, 6);
    SetColor(cr, RgbHex(0xb0ffe0));
    cairo_fill(cr);
  }
  // Rubble in the foreground.
  PixelPass(pic, 0, 172, PLACE_W, 52, [&](double px, double py, Rgb& c) {
    const double n = Fbm2(px / 20, py / 10, 4, 903);
    const Rgb ground = Mix(RgbHex(0x0c0a12), RgbHex(0x2a2632), n);
    // The green tint is 0.25 at row 172 and about 0.09 twelve rows lower.
    c = Mix(ground, RgbHex(0x40a080), 0.25 * std::exp(-(py - 172) / 12));
  });
  for (int i = 0; i < 12; ++i) {
    // Each rock gets its own Rng with seed 904+i, so its shape does not depend on how many draws
    // the other rocks used.
    Rng rng(904 + i);
    const double rx = rng.Between(0, 416), ry = rng.Between(186, 220), rs = rng.Between(5, 14);
    Cel(cr, [&](cairo_t* c) { PathPolygon(c, {rx - rs, ry, rx - rs * 0.4, ry - rs * 0.8, rx + rs * 0.6, ry - rs * 0.6, rx + rs, ry}); },
        TonesOf(RgbHex(0x2a2632), RgbHex(0x04040a), RgbHex(0x60d0a0)), CelStyle{-2, -2, 1, 0, 1, 0.6, 1.4});
  }
}

// ---- 15: the launch booster climbing through the clouds ----

void DrawBoosterClimb(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x0a1a48)}, {0.5, RgbHex(0x2a5aa8)}, {1, RgbHex(0x8ac0ec)}});
  Starfield(cr, 0, 0, PLACE_W, 60, 40, 1501, 0.5);
  // The exhaust column rising from the clouds below to the booster.
  const double bx = 236, tip = 24, base = 112;
  // The pass covers a 120-wide strip centred on bx, from base down to the bottom of the picture.
  PixelPass(pic, static_cast<int>(bx - 60), static_cast<int>(base), 120, PLACE_H - static_cast<int>(base),
            [&](double px, double py, Rgb& c) {
              // t runs from 0 at the base to 1 at the bottom. The half-width widens from 6 to 46
              // along it.
              const double t = (py - base) / (PLACE_H - base);
              const double half = 6 + 40 * t;
              const double across = (px - bx) / half;
              const double n = Fbm2(px / 12, py / 16, 4, 1502);
              // At the centre, noise 0.5 gives 1.1 and full density. At the edge (across=1) the
              // same noise gives 0.1, below 0.2, so nothing is drawn there.
              const double d = Smooth(0.2, 0.6, n + 0.6 - across * across);
              // The exhaust is blended over the sky already in c, and it greys as it gets further
              // from the engine.
              c = Mix(c, Mix(RgbHex(0xffffff), RgbHex(0xb8c8dc), Smooth(0.3, 0.7, n) * t), d * 0.95);
            });
  // The cloud deck the booster has just broken through.
  CloudStyle clouds;
  clouds.scaleX = 90;
  clouds.scaleY = 26;
  clouds.cover = 0.42;
  clouds.softness = 0.1;
  clouds.lit = RgbHex(0xffffff);
  clouds.shade = RgbHex(0x8098c0);
  clouds.sunX = -0.4;
  clouds.sunY = -1;
  clouds.seed = 1503;
  PixelPass(pic, 0, 150, PLACE_W, 74, [&](double px, double py, Rgb& c) {
    // The deck is computed inline from the CloudStyle fields. The term (py-170)/120 makes it
    // denser toward the bottom.
    const double n = Fbm2(px / clouds.scaleX, py / clouds.scaleY, 5, clouds.seed) + (py - 170) / 120;
    const double d = Smooth(clouds.cover, clouds.cover + 0.1, n);
    // A second sample, 3 left and 7 up, shades the clouds. Its vertical term uses py-177
    // (py-7-170), so it matches the first sample's term for the shifted point.
    const double toward = Fbm2((px - 3) / clouds.scaleX, (py - 7) / clouds.scaleY, 5, clouds.seed) + (py - 177) / 120;
    const double lit = std::clamp(0.5 + (toward - n) * 7, 0.0, 1.0);
    c = Mix(c, Mix(clouds.shade, clouds.lit, lit), d);
  });
  SoftLight(cr, bx, base + 6, 40, RgbHex(0xffc060), 0.8);
  // The flame.
  const struct { double len, half; uint32_t color; } flame[] = {
      {52, 11, 0xff6010}, {40, 8, 0xffa030}, {28, 5.5, 0xfff0a0}, {14, 3, 0xffffff}};
  for (const auto& f : flame) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx - f.half, base);
    // Each flame is a teardrop: it leaves the base at -half, comes to a point at base+len and
    // closes at +half.
    cairo_curve_to(cr, bx - f.half, base + f.len * 0.5, bx - f.half * 0.3, base + f.len * 0.9, bx, base + f.len);
    cairo_curve_to(cr, bx + f.half * 0.3, base + f.len * 0.9, bx + f.half, base + f.len * 0.5, bx + f.half, base);
    cairo_close_path(cr);
    SetColor(cr, RgbHex(f.color));
    cairo_fill(cr);
  }
  // The booster: a white column with orange bands, fins, ORVANTE folded in its nose fairing.
  const Tones white = TonesOf(RgbHex(0xe8ecf2), RgbHex(0x304070), RgbHex(0xffd090));
  const CelStyle cel{-5, -2, 1.5, 3, 1.5, 0.7, 2};
  for (int side = -1; side <= 1; side += 2)
    Cel(cr, [&](cairo_t* c) { PathPolygon(c, {bx + side * 10, base - 26, bx + side * 26, base + 2, bx + side * 10, base}); }, white, cel);
  // The body's sides run straight up to tip+22, and the nose curves to a point at tip.
  Cel(cr, [&](cairo_t* c) {
        cairo_move_to(c, bx - 11, base);
        cairo_line_to(c, bx - 11, tip + 22);
        cairo_curve_to(c, bx - 11, tip + 6, bx - 4, tip, bx, tip);
        cairo_curve_to(c, bx + 4, tip, bx + 11, tip + 6, bx + 11, tip + 22);
        cairo_line_to(c, bx + 11, base);
        cairo_close_path(c);
      },
      white, cel);
  // The bands are 21 wide, inside the 22-wide body, at tip+30 and tip+58.
  for (const double y : {tip + 30.0, tip + 58.0}) {
    cairo_rectangle(cr, bx - 10.5, y, 21, 6);
    SetColor(cr, RgbHex(0xf07828));
    cairo_fill(cr);
  }
  StrokeLine(cr, {bx - 11, tip + 24, bx + 11, tip + 24}, white.shadow, 1.2);
  // The nozzle is drawn last, over rows base..base+6, to cover the roots of the flame layers.
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, bx - 9, base, 18, 6); }, TonesOf(RgbHex(0x4a4a52)), CelStyle{-2, -1, 1, 0, 0, 0.8, 1.4});
}

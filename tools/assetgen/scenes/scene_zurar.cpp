// ZURAR's own places: its chamber of cables and coral (7, and the Speaker standing in it cut as an
// insert), the living interior (11) and the ruins of the first seed on the sea floor (20).

#include <algorithm>
#include <cmath>

#include "scene_people.h"
#include "scene_places.h"

namespace {

const Rgb WHITE{1, 1, 1};

// A branch of coral growing from its root.
void CoralBranch(cairo_t* cr, double x, double y, double angle, double len, int depth, Rng& rng, Rgb tint) {
  const double x1 = x + std::cos(angle) * len, y1 = y + std::sin(angle) * len;
  const double w = 1.2 + depth * 1.8;
  StrokeLine(cr, {x, y, x1, y1}, Scale(tint, 0.3), w + 2);
  StrokeLine(cr, {x, y, x1, y1}, tint, w);
  StrokeLine(cr, {x - w * 0.2, y - w * 0.2, x1 - w * 0.2, y1 - w * 0.2}, Mix(tint, WHITE, 0.5), w * 0.3);
  if (depth == 0) return;
  for (int k = 0; k < 2; ++k) {
    const double length = len * rng.Between(0.6, 0.8);
    const double bend = (k ? 1 : -1) * rng.Between(0.25, 0.6);
    CoralBranch(cr, x1, y1, angle + bend, length, depth - 1, rng, tint);
  }
}

// The Speaker standing: the mask, the crown of cables, robes of plates to the floor.
void SpeakerStanding(cairo_t* cr) {
  const double cx = 332, head = 100;
  const Tones robe = SpeakerRobe();
  Rng rng(731);
  for (int i = 0; i < 9; ++i) {  // the crown
    const double a = -M_PI / 2 + (i - 4) * 0.24, len = rng.Between(22, 32);
    const double x0 = cx + std::cos(a) * 8, y0 = head - 6 + std::sin(a) * 8;
    const double x1 = x0 + std::cos(a) * len + (i - 4) * 2, y1 = y0 + std::sin(a) * len;
    StrokeCurve(cr, {x0, y0, (x0 + x1) / 2 + (i - 4), (y0 + y1) / 2, x1, y1}, RgbHex(0x050306), 4.4);
    StrokeCurve(cr, {x0, y0, (x0 + x1) / 2 + (i - 4), (y0 + y1) / 2, x1, y1}, RgbHex(0x3a3440), 2.4);
    Lamp(cr, x1, y1, 1.6, RgbHex(0xff3040));
  }
  // Robes: a long bell of plates.
  auto body = [&](cairo_t* c) {
    PathSmooth(c,
               {cx, head + 10, cx + 26, head + 22, cx + 36, head + 70, cx + 50, 222, cx - 50, 222, cx - 34, head + 70,
                cx - 26, head + 22},
               0.4);
  };
  Cel(cr, body, robe, CelStyle{-10, -3, 1.5, 3, 2.5, 0.8, 2.2});
  ScaleArmour(cr, body, cx - 56, head + 16, cx + 56, 224, 11, 10, robe);
  cairo_new_path(cr);
  body(cr);
  SetColor(cr, robe.line);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2)  // the high collar
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c, {cx + side * 4.0, head + 26, cx + side * 12.0, head - 8, cx + side * 26.0, head,
                          cx + side * 28.0, head + 28});
        },
        robe, CelStyle{side < 0 ? -2.0 : -6.0, -3, 1, 0, 1.5, 0.8, 1.6});
  const FaceLook mask = SpeakerMask();
  const FaceFrame f{cx, head, 12, 0};
  Cel(cr, [&](cairo_t* c) { FaceOutline(c, f, mask); }, mask.skin, CelStyle{-3, -2, 1, 1.5, 1, 0.6, 1.6});
  for (int side = -1; side <= 1; side += 2) {
    FillEllipse(cr, f.X(side * 0.42), f.Y(0.05), f.L(0.26), f.L(0.08), RgbHex(0x0a0406));
    Lamp(cr, f.X(side * 0.42), f.Y(0.05), 1, RgbHex(0xff3040));
    StrokeLine(cr, {f.X(side * 0.42), f.Y(0.25), f.X(side * 0.42), f.Y(0.65)}, RgbHex(0x801020), 1);
  }
  // His shadow on the floor, the red light behind him.
  FillEllipse(cr, cx + 10, 221, 56, 5, RgbHex(0x080004), 0.7);
}

}  // namespace

// ---- 7: ZURAR's chamber ----

void DrawChamber(const Pic& pic, const PlaceExtras& x) {
  cairo_t* cr = pic.cr();
  const double hx = 170, hy = 100;  // the heart of the vault
  PixelPass(pic, 0, 0, PLACE_W, PLACE_H, [&](double px, double py, Rgb& c) {
    const double d = std::hypot(px - hx, (py - hy) * 1.3);
    const double n = Fbm2(px / 26, py / 26, 4, 701);
    c = Mix(RgbHex(0x100408), RgbHex(0x3a0c14), n * 0.7);
    c = AddLight(c, RgbHex(0xff2010), 0.8 * std::exp(-d / 70));
  });
  // Arches of cable meeting over the heart, far ones first.
  for (int k = 0; k < 7; ++k) {
    const double spread = 60 + k * 34, top = 6 + k * 2;
    ZurarCable(cr, hx - spread, 224, hx - 4, top, -40 - k * 6, 5 + k * 1.2);
    ZurarCable(cr, hx + spread, 224, hx + 4, top, -40 - k * 6, 5 + k * 1.2);
  }
  // The heart: a red core in a cage of cables wound round it at every angle.
  SoftLight(cr, hx, hy, 70, RgbHex(0xff3018), 0.7);
  Lamp(cr, hx, hy, 18, RgbHex(0xff4020));
  Lamp(cr, hx - 3, hy - 3, 8, RgbHex(0xfff0c0));
  for (int k = 0; k < 6; ++k) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, k * M_PI / 6 + 0.2);
    for (const auto& [color, width] :
         {std::pair{RgbHex(0x0a0610), 7.0}, std::pair{RgbHex(0x2e2038), 4.6}, std::pair{RgbHex(0x7a5a88), 1.2}}) {
      StrokeEllipse(cr, 0, width > 5 ? 0 : -0.8, 34, 11, color, width);
    }
    cairo_restore(cr);
  }
  for (int k = 0; k < 6; ++k) RedLight(cr, hx + std::cos(k * 1.05) * 30, hy + std::sin(k * 1.05) * 22, 1.4);
  // Coral along the floor and up the walls, lit red from the heart.
  Rng rng(702);
  for (int i = 0; i < 9; ++i) {
    const double bx = rng.Between(0, 416), by = rng.Between(196, 224);
    const double length = rng.Between(16, 30);
    const double angle = -M_PI / 2 + rng.Between(-0.5, 0.5);
    CoralBranch(cr, bx, by, angle, length, 3, rng, i % 3 ? RgbHex(0xd04a38) : RgbHex(0xe0a0a8));
  }
  // The floor: plates lit along their edges.
  PathPolygon(cr, {0, 206, 416, 200, 416, 224, 0, 224});
  SetColor(cr, RgbHex(0x14060a));
  cairo_fill(cr);
  StrokeLine(cr, {0, 206, 416, 200}, RgbHex(0xa02020), 1.2);
  for (int k = 0; k < 10; ++k) {
    const double r = rng.Between(1, 2);
    const double y = rng.Between(20, 190);
    const double x = rng.Between(0, 416);
    RedLight(cr, x, y, r);
  }
  if (x.speaker) {
    const ClipRect insert(pic, 261, 51, 143, 173);
    SpeakerStanding(cr);
  }
}

// ---- 11: the living interior ----

void DrawLivingInterior(const Pic& pic) {
  const double vx = 236, vy = 104;  // where the passage vanishes
  PixelPass(pic, 0, 0, PLACE_W, PLACE_H, [&](double px, double py, Rgb& c) {
    const double dx = px - vx, dy = (py - vy) * 1.5, r = std::hypot(dx, dy) + 1e-3;
    const double depth = 60 / r, a = std::atan2(dy, dx);
    // Ribs: rings at regular depth; between them tissue, with plates of metal let into it.
    const double ring = depth * 3.2;
    const double rib = std::pow(std::abs(std::sin(ring * M_PI)), 6) * Smooth(9, 3, depth);
    const double tissue = Fbm({std::cos(a) * 2.5, std::sin(a) * 2.5, depth * 3}, 4, 1101);
    const double metal =
        Smooth(0.58, 0.62, Fbm({std::cos(a) * 1.5, std::sin(a) * 1.5, std::floor(ring) * 0.7}, 3, 1102));
    Rgb wall = Mix(RgbHex(0x3a1434), RgbHex(0x8a3a70), tissue);
    const double near = Smooth(10, 4, depth);  // far off, the passage melts into a haze
    wall = Mix(wall, Mix(RgbHex(0x30343e), RgbHex(0x70788a), tissue), metal * 0.85 * near);
    wall = Mix(wall, Mix(RgbHex(0xc070a0), RgbHex(0xffc0e0), tissue), rib * 0.8);
    wall = Mix(wall, RgbHex(0x2a0a24), Smooth(0.8, 1.0, 1 - rib) * 0.3 * near * (std::sin(ring * M_PI) < 0 ? 1 : 0));
    // Veins of light running along the walls.
    const double vein = std::abs(Fbm({std::cos(a) * 4, std::sin(a) * 4, depth * 2.5}, 3, 1103) - 0.5);
    wall = AddLight(wall, RgbHex(0x80ff90), std::exp(-vein * vein / 0.00015) * 0.6 * Smooth(10, 3, depth));
    // Darker with depth, a glow at the far end.
    wall = Scale(wall, std::clamp(1.3 - depth * 0.12, 0.15, 1.0));
    wall = AddLight(wall, RgbHex(0xd080ff), std::exp(-r / 20) * 0.8);
    c = wall;
  });
  cairo_t* cr = pic.cr();
  Lamp(cr, vx, vy, 4, RgbHex(0xf0d0ff));
  // Strands of tissue hanging across the passage.
  Rng rng(1104);
  for (int i = 0; i < 5; ++i) {
    const double x0 = rng.Between(0, 416);
    const double width = rng.Between(3, 6);
    StrokeCurve(
        cr, {x0, -4, x0 + rng.Between(-20, 20), rng.Between(40, 90), x0 + rng.Between(-30, 30), rng.Between(120, 180)},
        RgbHex(0x2a0a20), width);
    StrokeCurve(cr,
                {x0 - 1, -4, x0 + rng.Between(-20, 20) - 1, rng.Between(40, 90), x0 + rng.Between(-30, 30) - 1,
                 rng.Between(120, 180)},
                RgbHex(0xc06090), 1, 0.6);
  }
}

// ---- 20: the ruins of the fallen seed on the sea floor ----

void DrawSeaFloor(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x0e4050)}, {0.5, RgbHex(0x06202c)}, {1, RgbHex(0x020a10)}});
  // Shafts of light from the surface far above.
  Rng rng(2001);
  for (int i = 0; i < 6; ++i) {
    const double x = rng.Between(20, 400);
    const double w1 = rng.Between(40, 70);
    const double w0 = rng.Between(8, 20);
    const double x1 = x - 60 + rng.Between(-20, 20);
    Beam(cr, x, -10, x1, 200, w0, w1, RgbHex(0x80e0e0), 0.1);
  }
  // The husk of the first seed, broken open and half buried, its ribs standing up.
  const Tones husk = TonesOf(RgbHex(0x2a4a50), RgbHex(0x020810), RgbHex(0x60e0d0));
  for (int k = 0; k < 7; ++k) {
    const double bx = 120 + k * 30, h = 70 + 30 * std::sin(k * 0.6);
    Cel(cr, [&](cairo_t* c) {
          cairo_move_to(c, bx - 8, 196);
          cairo_curve_to(c, bx - 14, 196 - h * 0.6, bx + 10, 196 - h, bx + 30, 196 - h * 0.95);
          cairo_curve_to(c, bx + 14, 196 - h * 0.8, bx + 2, 196 - h * 0.5, bx + 4, 196);
          cairo_close_path(c);
        },
        husk, CelStyle{-3, -3, 1.2, 0, 1.5, 0.6, 1.8});
  }
  ZurarMass(cr, {100, 200, 130, 160, 190, 150, 280, 156, 330, 178, 340, 204}, 2002, 0.6);
  for (int i = 0; i < 6; ++i) {
    const double y = rng.Between(160, 196);
    const double x = rng.Between(130, 320);
    RedLight(cr, x, y, 1.6);
  }
  // The sand, rippled.
  PixelPass(pic, 0, 180, PLACE_W, 44, [&](double px, double py, Rgb& c) {
    const double top = 192 + 8 * std::sin(px * 0.018) + 4 * std::sin(px * 0.05);
    if (py < top) return;
    const double ripple = 0.5 + 0.5 * std::sin(px * 0.25 + Fbm2(px / 40, py / 10, 2, 2003) * 6);
    c = Mix(RgbHex(0x1a3a3a), RgbHex(0x3a6260), ripple * 0.5 + Fbm2(px / 8, py / 8, 2, 2004) * 0.3);
    c = Scale(c, 1 - (py - top) / 80);
  });
  // Coral on the husk, fish passing, motes in the water.
  for (int i = 0; i < 6; ++i) {
    const double length = rng.Between(10, 20);
    const double angle = -M_PI / 2 + rng.Between(-0.6, 0.6);
    const double y = rng.Between(170, 200);
    const double x = rng.Between(110, 330);
    CoralBranch(cr, x, y, angle, length, 2, rng, i % 2 ? RgbHex(0xd06048) : RgbHex(0xe0b0a0));
  }
  for (int i = 0; i < 5; ++i) {
    const double fx = rng.Between(30, 390), fy = rng.Between(30, 130), s = rng.Between(3, 6);
    PathSmooth(cr, {fx - s * 2, fy, fx, fy - s * 0.7, fx + s * 1.6, fy, fx, fy + s * 0.7}, 0.5);
    PathPolygon(cr, {fx + s * 1.4, fy, fx + s * 2.6, fy - s * 0.8, fx + s * 2.6, fy + s * 0.8});
    SetColor(cr, RgbHex(0x0a2830));
    cairo_fill(cr);
  }
  for (int i = 0; i < 70; ++i) {
    const double y = rng.Between(0, 200);
    const double x = rng.Between(0, 416);
    cairo_rectangle(cr, x, y, 1, 1);
    SetColor(cr, RgbHex(0xa0e0e0), rng.Between(0.3, 0.8));
    cairo_fill(cr);
  }
}

// The carrier Hallerin: ORVANTE on the catapult at dawn (2), the hangar deck (3, and the guarder
// close-ups cut from it), the harbour through the carrier's window (8, and what surfaces in it),
// the deck at sunset with the crew waiting (14) and at night with Ilse at the rail (21).

#include <algorithm>
#include <cmath>

#include "scene_people.h"
#include "scene_places.h"

namespace {

const Rgb WHITE{1, 1, 1};

// A deck hand, small: a body in a coloured vest, a helmet, arms as the pose wants them.
void DeckHand(cairo_t* cr, double x, double feet, double h, Rgb vest, double armRaise, Rgb rim) {
  const double s = h / 40;
  const Tones dark = TonesOf(RgbHex(0x2a3040), RgbHex(0x04060c), rim);
  const Tones cloth = TonesOf(vest, RgbHex(0x101020), rim);
  const CelStyle cel{-1.5 * s, -1 * s, 0.5, 0, 1.2 * s, 0.8, std::max(1.0, s)};
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {x - 5 * s, feet - 18 * s, x + 5 * s, feet - 18 * s, x + 6 * s, feet, x + 1 * s, feet, x,
                        feet - 10 * s, x - 1 * s, feet, x - 6 * s, feet});
      },
      dark, cel);
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, x - 6 * s, feet - 33 * s, 12 * s, 17 * s, 3 * s); }, cloth, cel);
  StrokeLine(cr,
             {x - 5 * s, feet - 30 * s, x - 9 * s, feet - 30 * s - armRaise * s, x - 10 * s,
              feet - 34 * s - armRaise * 1.4 * s},
             cloth.line, 3.2 * s);
  StrokeLine(cr,
             {x - 5 * s, feet - 30 * s, x - 9 * s, feet - 30 * s - armRaise * s, x - 10 * s,
              feet - 34 * s - armRaise * 1.4 * s},
             cloth.base, 2 * s);
  StrokeLine(cr, {x + 5 * s, feet - 30 * s, x + 7 * s, feet - 20 * s}, cloth.line, 3.2 * s);
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, x, feet - 37 * s, 4 * s, 4.4 * s); }, cloth, cel);
}

// The flight deck from the viewer's feet to `top`: dark plates with painted lines converging on
// (vx, vy).
void FlightDeck(const Pic& pic, double top, double vx, double vy, Rgb base, Rgb paint) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, static_cast<int>(top), PLACE_W, PLACE_H - static_cast<int>(top),
              {{0, Mix(base, RgbHex(0x808898), 0.25)}, {1, Scale(base, 0.55)}});
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, PLACE_W, PLACE_H - top);
  cairo_clip(cr);
  for (int k = -6; k <= 6; ++k) {  // plate seams towards the vanishing point
    const double bx = vx + k * 140;
    StrokeLine(cr, {vx + (bx - vx) * 0.02, top, bx, 260}, Scale(base, 0.6), 1);
  }
  for (double t = 0.05; t < 1; t *= 1.6) {
    const double y = top + (PLACE_H - top) * t;
    StrokeLine(cr, {0, y, PLACE_W, y}, Scale(base, 0.6), 1);
  }
  StrokeLine(cr, {vx, top, vx - 40, 240}, paint, 3);                        // the centre line
  StrokeLine(cr, {vx - 60, top, -40, 230}, RgbHex(0xe0e0e0), 2, 0.6);        // the edge line
  for (double t = 0.1; t < 1; t += 0.18) {                                   // dashes
    const double y0 = top + (PLACE_H - top) * t, y1 = y0 + 6 + 20 * t;
    StrokeLine(cr, {vx + 60 + t * 300, y0, vx + 60 + (t + 0.05) * 300, y1}, paint, 1 + 4 * t);
  }
  cairo_restore(cr);
}

// What comes up out of the water in the harbour: 1 a ZURAR craft breaking the surface, bow first;
// 2 an explosion on the water, fire over a column of spray.
void WaterEvent(cairo_t* cr, int what) {
  Rng rng(807);
  if (what == 1) {
    const Tones hull = TonesOf(RgbHex(0x2aa090), RgbHex(0x08201c), RgbHex(0xff8060));
    Cel(cr, [&](cairo_t* c) { PathSmooth(c, {244, 118, 262, 90, 290, 76, 300, 82, 296, 104, 286, 120}, 0.45); }, hull,
        CelStyle{-4, -3, 1.5, 0, 1.5, 0.6, 1.8});
    StrokeCurve(cr, {266, 92, 284, 84, 296, 88}, RgbHex(0xe8f0ec), 3);
    RedLight(cr, 288, 90, 2.2);
    RedLight(cr, 276, 100, 1.4);
    for (int i = 0; i < 12; ++i) {  // spray
      const double a = rng.Between(-2.6, -0.5), r = rng.Between(6, 20);
      const double ry = rng.Between(1, 3), rx = rng.Between(1, 3);  // the order the spray was always drawn in
      FillEllipse(cr, 270 + std::cos(a) * r, 116 + std::sin(a) * r * 0.8, rx, ry, RgbHex(0xe8f4f8), 0.9);
    }
    FillEllipse(cr, 266, 120, 28, 5, RgbHex(0xe8f4f8), 0.8);
  } else if (what == 2) {
    PathPolygon(cr, {256, 124, 262, 84, 272, 70, 284, 84, 290, 124});
    SetColor(cr, RgbHex(0xd8e8f0), 0.85);
    cairo_fill(cr);
    SoftLight(cr, 272, 96, 30, RgbHex(0xff8020), 0.8);
    Fire(cr, 256, 110, 32, 34, 806);
    FillEllipse(cr, 272, 92, 10, 9, RgbHex(0xfff8d0));
    FillEllipse(cr, 272, 124, 32, 5, RgbHex(0xe8f4f8), 0.9);
  }
}

}  // namespace

// ---- 2: ORVANTE on the catapult at dawn, the coast on the horizon ----

void DrawCoastAtDawn(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 112,
              {{0, RgbHex(0x1c2250)}, {0.45, RgbHex(0x5a4a88)}, {0.8, RgbHex(0xe88a70)}, {1, RgbHex(0xffd0a0)}});
  SoftLight(cr, 340, 108, 120, RgbHex(0xffc080), 0.6, 0.6);
  const CloudStyle clouds{.scaleX = 150, .scaleY = 16, .cover = 0.56, .lit = RgbHex(0xffb890),
                          .shade = RgbHex(0x5a4a7a), .sunX = 1, .sunY = 0.6, .seed = 201};
  Clouds(pic, 0, 0, PLACE_W, 96, clouds);
  // The coast: cliffs and the city on them, far and blue, a few lights still on.
  PathPolygon(cr, {0, 112, 0, 96, 30, 92, 60, 98, 96, 94, 130, 101, 170, 104, 210, 110, 230, 112});
  SetColor(cr, RgbHex(0x5a5078));
  cairo_fill(cr);
  Rng rng(202);
  for (double x = 20; x < 150;) {
    const double w = rng.Between(4, 9), h = rng.Between(3, 12);
    cairo_rectangle(cr, x, 96 - h + (x - 20) * 0.04, w, h + 4);
    x += w + rng.Between(0, 3);
  }
  SetColor(cr, RgbHex(0x4a4468));
  cairo_fill(cr);
  Specks(cr, rng, 14, {20, 150}, {88, 100}, 1, RgbHex(0xffe0a0));
  // The sun half out of the sea.
  FillEllipse(cr, 340, 112, 16, 16, RgbHex(0xfff4d8));
  Sea(pic, 112, 160, {RgbHex(0xe8a890), RgbHex(0x20284a), RgbHex(0xfff0c8), 340, 50, 0.9, 203});
  // The deck, the catapult track and its steam.
  FlightDeck(pic, 150, 470, 150, RgbHex(0x4a4c58), RgbHex(0xe8c040));
  StrokeLine(cr, {0, 196, 416, 168}, RgbHex(0x1a1c24), 5);
  StrokeLine(cr, {0, 194, 416, 166.5}, RgbHex(0x8a8c98), 1);
  // The blast deflector raised behind the fighter.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {10, 196, 96, 188, 84, 138, 4, 150});
      },
      TonesOf(RgbHex(0x5a6070), RgbHex(0x101020), RgbHex(0xffc090)), CelStyle{-5, -3, 1.5, 0, 2, 0.6, 2});
  for (int k = 0; k < 4; ++k)
    StrokeLine(cr, {8 + k * 2.0, 158 + k * 9.0, 90 - k * 2.0, 148 + k * 10.0}, RgbHex(0x3a3e4a), 2);
  SmokePlume(pic, 112, 192, 150, 22, RgbHex(0xa0a0b8), RgbHex(0xfff0e8), 204);
  // ORVANTE on its gear, the shuttle at the nose wheel.
  const double len = 170, sx = 138, wheels = 184, s = len / 48, sy = wheels - 33 * s;
  for (const double gx : {18.0, 38.0}) {
    StrokeLine(cr, {sx + gx * s, sy + 21 * s, sx + gx * s, wheels - 5}, RgbHex(0x2a2e38), 4);
    Cel(
        cr, [&](cairo_t* c) { PathEllipse(c, sx + gx * s, wheels - 5, 6, 6); }, TonesOf(RgbHex(0x202228)),
        CelStyle{-1, -1, 1, 0, 0, 0.8, 1.4});
  }
  DrawOrvante(cr, sx, sy, len, false, false);
  Cel(
      cr, [&](cairo_t* c) { PathRoundRect(c, sx + 34 * s, wheels - 4, 26, 7, 2); }, TonesOf(RgbHex(0xe0b030)),
      CelStyle{-1, -1, 1, 0, 0, 0.8, 1.4});
  // The launch officer and a hand by the wing.
  DeckHand(cr, 360, 200, 44, RgbHex(0xe8d030), 14, RgbHex(0xffc090));
  DeckHand(cr, 104, 206, 40, RgbHex(0x40a050), 0, RgbHex(0xffc090));
  // Deck-edge lamps.
  for (int k = 0; k < 6; ++k) Lamp(cr, 30 + k * 70.0, 158 - k * 1.5, 1.6, k % 2 ? RgbHex(0x60ff80) : RgbHex(0xffffff));
}

// ---- 3: the hangar deck, ORVANTE under work lights ----

void DrawHangar(const Pic& pic, const PlaceExtras& x) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H,
              {{0, RgbHex(0x141a26)}, {0.55, RgbHex(0x222a38)}, {0.56, RgbHex(0x2a303c)}, {1, RgbHex(0x101418)}});
  // The back wall: the big door in panels with hazard edges.
  for (int k = 0; k < 8; ++k) {
    const double px = 20 + k * 48;
    Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, px, 36, 46, 88); }, TonesOf(RgbHex(0x2c3442), RgbHex(0x080a10)),
        CelStyle{-3, -3, 1, 0, 0, 0.8, 1.4});
    StrokeLine(cr, {px + 6, 44, px + 40, 44}, RgbHex(0x1a2028), 2);
  }
  cairo_save(cr);
  cairo_rectangle(cr, 20, 116, 384, 8);
  cairo_clip(cr);
  SetColor(cr, RgbHex(0xe0b020));
  cairo_paint(cr);
  for (double hx = 10; hx < 416; hx += 12) PathPolygon(cr, {hx, 124, hx + 6, 124, hx + 14, 116, hx + 8, 116});
  SetColor(cr, RgbHex(0x181818));
  cairo_fill(cr);
  cairo_restore(cr);
  // Trusses under the roof.
  for (int k = 0; k < 9; ++k) {
    const double bx = k * 52;
    StrokeLine(cr, {bx, 30, bx + 26, 4, bx + 52, 30}, RgbHex(0x0a0e14), 3);
  }
  StrokeLine(cr, {0, 30, 416, 30}, RgbHex(0x0a0e14), 4);
  StrokeLine(cr, {0, 4, 416, 4}, RgbHex(0x0a0e14), 4);
  // Work lights: lamps in the roof, cones of light down on the fighter.
  for (const double lx : {150.0, 260.0, 360.0}) {
    Beam(cr, lx, 28, lx, 190, 10, 130, RgbHex(0xfff0c0), 0.16);
    Lamp(cr, lx, 30, 4, RgbHex(0xfff4d0));
    SoftLight(cr, lx, 32, 20, RgbHex(0xfff0c0), 0.6);
  }
  // The floor: markings, a pool of light under the ship.
  SoftLight(cr, 290, 180, 140, RgbHex(0xffe8b0), 0.25, 0.25);
  StrokeLine(cr, {0, 200, 416, 188}, RgbHex(0xe0b020), 2, 0.7);
  StrokeLine(cr, {0, 214, 416, 204}, RgbHex(0xe0b020), 2, 0.5);
  // A gantry on the left with a mechanic on it.
  const Tones steel = TonesOf(RgbHex(0x586478), RgbHex(0x101420), RgbHex(0xffe0a0));
  for (const double gx : {18.0, 78.0})
    Cel(
        cr, [&](cairo_t* c) { cairo_rectangle(c, gx, 60, 6, 150); }, steel, CelStyle{-2, 0, 1, 0, 0, 0.8, 1.4});
  for (int k = 0; k < 5; ++k) StrokeLine(cr, {22, 70 + k * 28.0, 80, 96 + k * 28.0}, steel.base, 2);
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, 10, 96, 100, 6); }, steel, CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
  DeckHand(cr, 52, 96, 34, RgbHex(0xe87828), 10, RgbHex(0xffe0a0));
  // The fighter, and the guarder cradle in front of it.
  DrawOrvante(cr, 204, 70, 196, false, false);
  for (const double gx : {18.0, 38.0}) {
    const double s = 196 / 48.0;
    StrokeLine(cr, {204 + gx * s, 70 + 21 * s, 204 + gx * s, 196}, RgbHex(0x2a2e38), 4);
    Cel(
        cr, [&](cairo_t* c) { PathEllipse(c, 204 + gx * s, 196, 6, 6); }, TonesOf(RgbHex(0x202228)),
        CelStyle{-1, -1, 1, 0, 0, 0.8, 1.4});
  }
  // The cradle: a ring on a pedestal, cables to the deck.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {150, 208, 174, 208, 170, 166, 154, 166});
      },
      steel, CelStyle{-3, -2, 1, 0, 0, 0.8, 1.6});
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, 136, 204, 52, 10, 3); }, steel, CelStyle{-3, -2, 1, 0, 0, 0.8, 1.6});
  StrokeCurve(cr, {150, 200, 128, 212, 96, 216}, RgbHex(0x141820), 3);
  StrokeEllipse(cr, 162, 160, 34, 9, RgbHex(0x1a2030), 5);
  StrokeEllipse(cr, 162, 159, 34, 9, RgbHex(0x7a90a8), 1.6);
  if (x.guarder > 0) {
    const ClipRect insert(pic, 116, 81, 93, 93);
    const Rgb core = x.guarder == 2 ? RgbHex(0xd848ff) : RgbHex(0x70f4ff);
    SoftLight(cr, 162, 160, 24, core, 0.35, 0.4);  // the cradle lit by the core
    DrawGuarderBall(cr, 162, 124, 30, RgbHex(0x3a78e8), core, 25);
    if (x.guarder == 2) SoftLight(cr, 168, 128, 38, RgbHex(0xc030ff), 0.3);
  }
  // Crates in the dark at the right.
  for (int k = 0; k < 2; ++k)
    Cel(
        cr, [&](cairo_t* c) { cairo_rectangle(c, 360 + k * 24.0, 186 - k * 16.0, 40, 30); },
        TonesOf(RgbHex(0x5a5a3a), RgbHex(0x101008)), CelStyle{-4, -3, 1, 0, 0, 0.8, 1.6});
}

// ---- 8: the harbour through the carrier's window ----

void DrawHarbourWindow(const Pic& pic, const PlaceExtras& x) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 96,
              {{0, RgbHex(0x2a1a30)}, {0.55, RgbHex(0x8a3a30)}, {0.85, RgbHex(0xe07a40)}, {1, RgbHex(0xffb070)}});
  SmokePlume(pic, 90, 96, 0, 50, RgbHex(0x281418), RgbHex(0x8a5040), 801);
  SmokePlume(pic, 190, 94, 10, 36, RgbHex(0x281418), RgbHex(0x8a5040), 802);
  // Port Sable on the far shore: quays, sheds, cranes, fires.
  Rng rng(803);
  TownBlocks(cr, rng, 0, PLACE_W, 96, 2, {8, 24}, {4, 20}, {0, 5}, RgbHex(0x2a1418));
  for (const double cx : {60.0, 150.0, 340.0}) {
    StrokeLine(cr, {cx, 96, cx, 42}, RgbHex(0x2a1418), 3);
    StrokeLine(cr, {cx - 34, 46, cx + 16, 46}, RgbHex(0x2a1418), 3);
    StrokeLine(cr, {cx - 30, 46, cx - 30, 66}, RgbHex(0x2a1418), 1);
  }
  FireRow(cr, rng, 5, {20, 400}, 96, 0, {8, 16}, {8, 18}, 804);
  Sea(pic, 96, 176, {RgbHex(0xc07050), RgbHex(0x101828), RgbHex(0xffa060), 120, 60, 0.6, 805});
  // What comes up out of the water.
  if (x.water > 0) {
    const ClipRect insert(pic, 236, 66, 73, 63);
    WaterEvent(cr, x.water);
  }
  // Reflections on the glass.
  // Reflections on the glass.
  for (const double rx : {60.0, 250.0, 350.0}) {
    PathPolygon(cr, {rx, 10, rx + 18, 10, rx - 40, 180, rx - 58, 180});
    SetColor(cr, WHITE, 0.06);
    cairo_fill(cr);
  }
  // The window's frame and the room in front of it.
  const Tones frame = TonesOf(RgbHex(0x2c3442), RgbHex(0x04060a), RgbHex(0xffa070));
  const CelStyle fs{-4, -3, 1.5, 0, 2, 0.6, 2};
  Cel(cr, [&](cairo_t* c) {
        cairo_rectangle(c, -4, -4, 424, 16);
        cairo_rectangle(c, -4, 172, 424, 60);
      },
      frame, fs);
  for (const double mx : {118.0, 330.0}) {
    Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, mx, 8, 16, 168); }, frame, fs);
    for (double ry = 22; ry < 170; ry += 30) Rivet(cr, mx + 8, ry, RampOf(MAT_STEEL));
  }
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, -4, 8, 14, 168); cairo_rectangle(c, 406, 8, 14, 168); }, frame, fs);
  for (double ry = 22; ry < 170; ry += 30) {
    Rivet(cr, 3, ry, RampOf(MAT_STEEL));
    Rivet(cr, 413, ry, RampOf(MAT_STEEL));
  }
  StrokeLine(cr, {0, 184, 416, 184}, RgbHex(0x5a6474), 2.4);
  for (int k = 0; k < 5; ++k) Lamp(cr, 40 + k * 84.0, 196, 1.4, k % 2 ? RgbHex(0xffb040) : RgbHex(0x60f0a0));
}

// ---- 14: the deck at sunset, the crew waiting ----

void DrawDeckAtSunset(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 112,
              {{0, RgbHex(0x2a2c5a)}, {0.4, RgbHex(0x8a4a70)}, {0.75, RgbHex(0xf08a50)}, {1, RgbHex(0xffd890)}});
  SoftLight(cr, 130, 104, 150, RgbHex(0xffd080), 0.55, 0.55);
  const CloudStyle clouds{.scaleX = 160, .scaleY = 14, .cover = 0.55, .lit = RgbHex(0xffc080),
                          .shade = RgbHex(0x6a3a60), .sunX = -0.5, .sunY = 1, .seed = 1401};
  Clouds(pic, 0, 0, PLACE_W, 100, clouds);
  FillEllipse(cr, 130, 104, 22, 22, RgbHex(0xfff0c0));
  Sea(pic, 112, 150, {RgbHex(0xf0a070), RgbHex(0x302040), RgbHex(0xfff0b0), 130, 40, 1.0, 1402});
  // The island of the carrier, dark against the sky, windows lit.
  const Tones island = TonesOf(RgbHex(0x3a3448), RgbHex(0x0a0810), RgbHex(0xffa060));
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {300, 150, 300, 60, 330, 52, 392, 52, 404, 70, 404, 150});
      },
      island, CelStyle{-8, -3, 1.5, 0, 2.5, 0.8, 2});
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {322, 52, 328, 30, 366, 30, 372, 52});
      },
      island, CelStyle{-4, -3, 1.5, 0, 2, 0.8, 2});
  StrokeLine(cr, {348, 30, 348, 4}, RgbHex(0x1a1620), 2.4);
  StrokeLine(cr, {336, 12, 360, 12}, RgbHex(0x1a1620), 2);
  Lamp(cr, 348, 4, 1.6, RgbHex(0xff4030));
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 6; ++k) {
      cairo_rectangle(cr, 310 + k * 14, 66 + r * 16, 8, 5);
      SetColor(cr, (r + k) % 3 ? RgbHex(0xffd080) : RgbHex(0x504060));
      cairo_fill(cr);
    }
  FlightDeck(pic, 150, 120, 150, RgbHex(0x5a4a58), RgbHex(0xf0c050));
  // The crew in a line, waiting, their long shadows falling towards us.
  Rng rng(1403);
  const Rgb vests[] = {RgbHex(0xe8d030), RgbHex(0x40a050), RgbHex(0xe05030), RgbHex(0x4a70c0), RgbHex(0xe8e8e8)};
  for (int i = 0; i < 9; ++i) {
    const double fx = 52 + i * 30 + rng.Between(-6, 6), feet = 178 + rng.Between(-4, 6), h = rng.Between(34, 42);
    PathPolygon(cr, {fx - 3, feet, fx + 3, feet, fx + 30, 226, fx + 12, 226});
    SetColor(cr, RgbHex(0x201828), 0.5);
    cairo_fill(cr);
    DeckHand(cr, fx, feet, h, vests[i % 5], i == 3 || i == 6 ? 16 : 0, RgbHex(0xffb060));
  }
}

// ---- 21: the deck at night, Ilse alone at the rail ----

void DrawDeckAtNight(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, 120, {{0, RgbHex(0x040818)}, {0.7, RgbHex(0x0c1a3a)}, {1, RgbHex(0x1e3456)}});
  Starfield(cr, 0, 0, PLACE_W, 100, 150, 2101);
  SoftLight(cr, 320, 40, 60, RgbHex(0xc0d8ff), 0.35);
  Cel(
      cr, [&](cairo_t* c) { PathEllipse(c, 320, 40, 14, 14); }, TonesOf(RgbHex(0xe8eef8), RgbHex(0x6070a0)),
      CelStyle{-4, -3, 0, 0, 0, 0.8, 0});
  const CloudStyle clouds{.scaleX = 120, .scaleY = 14, .cover = 0.6, .lit = RgbHex(0x8aa0c8), .shade = RgbHex(0x1a2440),
                          .sunX = 1, .sunY = -0.6, .opacity = 0.8, .seed = 2102};
  Clouds(pic, 0, 20, PLACE_W, 90, clouds);
  Sea(pic, 120, 176, {RgbHex(0x24385a), RgbHex(0x040814), RgbHex(0xd0e0ff), 320, 24, 1.0, 2103});
  // The deck edge and the rail across the picture.
  FlightDeck(pic, 176, 200, 176, RgbHex(0x2a303c), RgbHex(0xa09040));
  const Tones rail = TonesOf(RgbHex(0x4a5468), RgbHex(0x04060c), RgbHex(0xa0c0ff));
  // The rail: posts and two bars along the deck's edge.
  for (double px = 10; px < 416; px += 58)
    Cel(
        cr, [&](cairo_t* c) { cairo_rectangle(c, px, 150, 5, 40); }, rail, CelStyle{-2, 0, 1, 0, 1, 0.8, 1.4});
  Cel(
      cr,
      [&](cairo_t* c) {
        cairo_rectangle(c, -4, 150, 424, 5);
        cairo_rectangle(c, -4, 168, 424, 3);
      },
      rail, CelStyle{0, -2, 1, 0, 1, 0.8, 1.4});
  // Ilse at the rail, her back to us: hair loose, hands on the bar, looking out to sea.
  const double ix = 176, feet = 194, u = 70;  // u: her height
  const Tones suit = TonesOf(RgbHex(0x2a3a58), RgbHex(0x04060c), RgbHex(0xa0c8ff));
  const Tones hair = TonesOf(RgbHex(0x1a1820), RgbHex(0x04040a), RgbHex(0xa0c8ff));
  const CelStyle cel{0, 1, 0, 0, 1.4, 0.9, 1.4};
  auto at = [&](double fy) { return feet - fy * u; };  // a height on her, 0 feet .. 1 crown
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {ix - 8, at(0.5), ix + 8, at(0.5), ix + 9, feet, ix + 2, feet, ix, at(0.26), ix - 2, feet,
                        ix - 9, feet});
      },
      suit, cel);
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {ix, at(0.84), ix + 11, at(0.79), ix + 10, at(0.52), ix - 10, at(0.52), ix - 11, at(0.79)}, 0.4);
      },
      suit, cel);
  for (int side = -1; side <= 1; side += 2) {  // arms down to the bar
    StrokeLine(cr, {ix + side * 10, at(0.78), ix + side * 13, at(0.66), ix + side * 14, 153}, suit.line, 4.6);
    StrokeLine(cr, {ix + side * 10, at(0.78), ix + side * 13, at(0.66), ix + side * 14, 153}, suit.base, 2.6);
  }
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {ix, at(1.0), ix + 7, at(0.95), ix + 7, at(0.84), ix - 7, at(0.83), ix - 7, at(0.95)}, 0.5);
      },
      hair, cel);
  DrawLocks(cr,
            {{ix - 7, at(0.92), ix - 2, at(0.94), ix - 9, at(0.7), -1},
             {ix + 2, at(0.94), ix + 7, at(0.92), ix + 9, at(0.7), 1},
             {ix - 3, at(0.9), ix + 3, at(0.9), ix, at(0.68), 0.5}},
            hair, 1.2);
  for (int k = 0; k < 4; ++k) {
    Lamp(cr, 40 + k * 110.0, 206, 1.8, RgbHex(0xffc070));
    SoftLight(cr, 40 + k * 110.0, 206, 16, RgbHex(0xffa040), 0.3);
  }
}

// Story pictures: the illustrations and portrait parts VISU, the scene backgrounds VIS, the Earth
// (HAI 10) and the message window frame MESWI. All opaque pictures.

#include <algorithm>
#include <cmath>

#include "families.h"

namespace {

const Rgb BLACK{0, 0, 0};
const Rgb WHITE{1, 1, 1};

void Paint(cairo_t* cr, Rgb c) {
  SetColor(cr, c);
  cairo_paint(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void Stars(cairo_t* cr, double w, double h, int count, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(0, static_cast<int>(w) - 1), y = rng.Range(0, static_cast<int>(h) - 1);
    SetColor(cr, Mix(RgbHex(0x7080b0), WHITE, rng.Unit()));
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
  }
}

// ---- people ----

enum HairStyle : uint8_t { HAIR_SHORT, HAIR_LONG, HAIR_HELMET, HAIR_CROPPED, HAIR_TIED };
enum Expression : uint8_t { FACE_CALM, FACE_SMILE, FACE_SHOUT, FACE_EYES_CLOSED, FACE_STERN };

struct Person {
  uint32_t hair;
  HairStyle style;
  uint32_t uniform;
  uint32_t skin;
  uint32_t eyes;
};

// The cast, as the story pictures show them.
constexpr Person CAST[] = {
    {0x302018, HAIR_SHORT, 0x2a4a8a, 0xe0a880, 0x305080},   // the pilot
    {0xc08030, HAIR_LONG, 0xe0e0e8, 0xf0c0a0, 0x308060},    // the engineer
    {0x808890, HAIR_CROPPED, 0x404838, 0xc89070, 0x403020}, // the commander
    {0x181818, HAIR_TIED, 0x6a2030, 0xe8b898, 0x602020},    // the operator
    {0x604030, HAIR_HELMET, 0xd0d8e0, 0xd8a080, 0x204060},  // the wing mate
    {0xd8d8e0, HAIR_SHORT, 0x283040, 0xb88868, 0x5a5a70},   // the professor
};

// A head centred at (cx, cy) with half-width s; the face looks a little to the viewer's left.
void Head(cairo_t* cr, double cx, double cy, double s, const Person& p, Expression ex) {
  const Ramp skin = RampAround(RgbHex(p.skin));
  const Ramp hair = RampAround(RgbHex(p.hair));
  if (p.style == HAIR_LONG) {  // falls behind the head and down past the ears to the shoulders
    Block(cr, cx - s * 1.15, cy - s * 0.9, s * 2.3, s * 1.5, s * 0.7, hair);
    Block(cr, cx - s * 1.3, cy - s * 0.2, s * 0.45, s * 1.9, s * 0.2, hair);
    Block(cr, cx + s * 0.85, cy - s * 0.2, s * 0.45, s * 1.9, s * 0.2, hair);
  }
  if (p.style == HAIR_TIED) Ball(cr, cx + s * 0.9, cy - s * 0.9, s * 0.45, hair);
  Ellipsoid(cr, cx, cy, s, s * 1.2, skin);
  // Hair on top.
  switch (p.style) {
    case HAIR_HELMET:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy - s * 0.1, s * 1.15, M_PI * 1.0, M_PI * 2.0);
      cairo_close_path(cr);
      ShadeVolume(cr, RampOf(MAT_HULL));
      Block(cr, cx - s * 1.1, cy - s * 0.35, s * 2.2, s * 0.3, s * 0.1, RampOf(MAT_GLASS));
      break;
    case HAIR_CROPPED:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy - s * 0.2, s * 1.02, M_PI * 1.05, M_PI * 1.95);
      cairo_close_path(cr);
      ShadeVolume(cr, hair);
      break;
    default:
      PathPolygon(cr, {cx - s * 1.1, cy - s * 0.1, cx - s * 1.05, cy - s * 0.9, cx - s * 0.3, cy - s * 1.35,
                       cx + s * 0.7, cy - s * 1.25, cx + s * 1.15, cy - s * 0.6, cx + s * 1.1, cy,
                       cx + s * 0.6, cy - s * 0.6, cx - s * 0.2, cy - s * 0.45, cx - s * 0.8, cy - s * 0.6});
      ShadeVolume(cr, hair);
      break;
  }
  // Eyes, brows, nose and mouth.
  const double ey = cy + s * 0.05;
  for (int side = -1; side <= 1; side += 2) {
    const double ex0 = cx + side * s * 0.4 - s * 0.05;
    if (ex == FACE_EYES_CLOSED) {
      SetColor(cr, skin.outline);
      cairo_set_line_width(cr, std::max(1.0, s * 0.06));
      cairo_move_to(cr, ex0 - s * 0.2, ey);
      cairo_curve_to(cr, ex0 - s * 0.1, ey + s * 0.1, ex0 + s * 0.1, ey + s * 0.1, ex0 + s * 0.2, ey);
      cairo_stroke(cr);
    } else {
      Ellipsoid(cr, ex0, ey, s * 0.19, s * 0.15, RampOf(MAT_HULL));
      PathEllipse(cr, ex0 - s * 0.03, ey + s * 0.01, s * 0.1, s * 0.13);
      SetColor(cr, RgbHex(p.eyes));
      cairo_fill(cr);
      Specular(cr, ex0 - s * 0.07, ey - s * 0.05, std::max(0.8, s * 0.04));
    }
    SetColor(cr, hair.outline);
    cairo_set_line_width(cr, std::max(1.0, s * 0.07));
    const double tilt = ex == FACE_STERN || ex == FACE_SHOUT ? side * s * 0.08 : -side * s * 0.02;
    cairo_move_to(cr, ex0 - s * 0.22, ey - s * 0.28 - tilt);
    cairo_line_to(cr, ex0 + s * 0.2, ey - s * 0.28 + tilt);
    cairo_stroke(cr);
  }
  SetColor(cr, skin.shadow);
  cairo_set_line_width(cr, std::max(1.0, s * 0.05));
  cairo_move_to(cr, cx - s * 0.02, cy + s * 0.15);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.4);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.42);
  cairo_stroke(cr);
  const double my = cy + s * 0.68;
  if (ex == FACE_SHOUT) {
    Ellipsoid(cr, cx - s * 0.05, my, s * 0.22, s * 0.16, RampAround(RgbHex(0x802020)));
  } else {
    SetColor(cr, RgbHex(0x903838));
    cairo_set_line_width(cr, std::max(1.0, s * 0.06));
    const double curve = ex == FACE_SMILE ? s * 0.12 : (ex == FACE_STERN ? -s * 0.04 : s * 0.03);
    cairo_move_to(cr, cx - s * 0.25, my);
    cairo_curve_to(cr, cx - s * 0.1, my + curve, cx + s * 0.05, my + curve, cx + s * 0.18, my);
    cairo_stroke(cr);
  }
}

// Shoulders and chest in uniform, from y down to the bottom of the picture.
void Torso(cairo_t* cr, double cx, double y, double s, double bottom, const Person& p) {
  const Ramp cloth = RampAround(RgbHex(p.uniform));
  Block(cr, cx - s * 0.35, y - s * 0.5, s * 0.7, s * 0.8, s * 0.2, RampAround(RgbHex(p.skin)));  // neck
  cairo_move_to(cr, cx - s * 2.0, bottom + 2);
  cairo_curve_to(cr, cx - s * 2.0, y + s * 0.4, cx - s * 1.4, y, cx - s * 0.5, y);
  cairo_line_to(cr, cx + s * 0.5, y);
  cairo_curve_to(cr, cx + s * 1.4, y, cx + s * 2.0, y + s * 0.4, cx + s * 2.0, bottom + 2);
  cairo_close_path(cr);
  ShadeVolume(cr, cloth, 1.5);
  Volume(cr, {cx - s * 0.55, y, cx, y + s * 0.55, cx + s * 0.55, y, cx + s * 0.35, y + s * 0.9, cx, y + s * 0.75,
              cx - s * 0.35, y + s * 0.9}, RampAround(Scale(RgbHex(p.uniform), 0.6)));  // collar
  Ball(cr, cx + s * 1.0, y + s * 0.9, s * 0.16, RampOf(MAT_GOLD));  // badge
  Block(cr, cx - s * 1.6, y + s * 0.25, s * 0.8, s * 0.22, s * 0.1, RampOf(MAT_GOLD));  // shoulder bar
}

constexpr int CAST_SIZE = sizeof(CAST) / sizeof(CAST[0]);
const Person& CastMember(int n) { return CAST[((n % CAST_SIZE) + CAST_SIZE) % CAST_SIZE]; }

// A half-length portrait on a coloured backdrop.
void Portrait(cairo_t* cr, double w, double h, const Person& p, Expression ex, Rgb backdrop, uint32_t seed) {
  VerticalGradient(cr, 0, h, Scale(backdrop, 1.3), Scale(backdrop, 0.45));
  Rng rng(seed);
  SetColor(cr, Scale(backdrop, 1.6), 0.25);  // a few light panels behind
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, rng.Between(0, w * 0.8), rng.Between(0, h * 0.5), rng.Between(20, 60), rng.Between(40, 120));
    cairo_fill(cr);
  }
  const double s = w * 0.2;
  Torso(cr, w / 2, h * 0.68, s, h, p);
  Head(cr, w / 2, h * 0.42, s, p, ex);
}

// A face filling a small box: the close-ups and the other expressions laid over portraits.
void FaceCloseUp(cairo_t* cr, double x, double y, double w, double h, const Person& p, Expression ex, Rgb backdrop) {
  CellScope cell(cr, x, y, w, h);
  VerticalGradient(cr, 0, h, Scale(backdrop, 1.2), Scale(backdrop, 0.5));
  const double s = std::min(w, h) * 0.36;
  Torso(cr, w / 2, h * 0.5 + s * 1.2, s, h, p);
  Head(cr, w / 2, h * 0.5, s, p, ex);
}

// The full figure: standing in a flight suit.
void FullFigure(cairo_t* cr, double w, double h, const Person& p) {
  Paint(cr, BLACK);
  const double cx = w / 2, s = w * 0.13;
  const Ramp suit = RampAround(RgbHex(p.uniform));
  const Ramp boots = RampAround(RgbHex(0x303038));
  // Legs, arms, body, head: back to front.
  Block(cr, cx - s * 1.1, h * 0.55, s * 0.95, h * 0.36, s * 0.3, suit);
  Block(cr, cx + s * 0.15, h * 0.55, s * 0.95, h * 0.36, s * 0.3, suit);
  Block(cr, cx - s * 1.3, h * 0.88, s * 1.2, h * 0.08, s * 0.3, boots);
  Block(cr, cx + s * 0.1, h * 0.88, s * 1.2, h * 0.08, s * 0.3, boots);
  Block(cr, cx - s * 2.1, h * 0.27, s * 0.75, h * 0.3, s * 0.35, suit);
  Block(cr, cx + s * 1.35, h * 0.27, s * 0.75, h * 0.3, s * 0.35, suit);
  Ball(cr, cx - s * 1.72, h * 0.58, s * 0.38, RampAround(RgbHex(p.skin)));
  Ball(cr, cx + s * 1.72, h * 0.58, s * 0.38, RampAround(RgbHex(p.skin)));
  Block(cr, cx - s * 1.4, h * 0.24, s * 2.8, h * 0.36, s * 0.6, suit);
  Block(cr, cx - s * 1.4, h * 0.52, s * 2.8, h * 0.05, s * 0.1, RampOf(MAT_STEEL));  // belt
  Ball(cr, cx, h * 0.545, s * 0.22, RampOf(MAT_GOLD));
  Block(cr, cx - s * 0.2, h * 0.27, s * 0.4, h * 0.22, s * 0.1, RampOf(MAT_GLASS));  // suit stripe
  Head(cr, cx, h * 0.15, s * 0.8, p, FACE_CALM);
}

// ---- places ----

enum Place : uint8_t { PLACE_CONTROL, PLACE_BRIEFING, PLACE_SPACE, PLACE_BATTLE, PLACE_CITY, PLACE_PLANET, PLACE_HANGAR };

void Planet(cairo_t* cr, double cx, double cy, double r, Rgb color, uint32_t seed) {
  Glow(cr, cx, cy, r * 1.25, Mix(color, RgbHex(0x80a0ff), 0.5), 0.5);
  Ball(cr, cx, cy, r, RampAround(color));
  Rng rng(seed);
  cairo_save(cr);
  PathEllipse(cr, cx, cy, r - 1, r - 1);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    SetColor(cr, Scale(color, rng.Between(0.7, 1.3)), 0.4);
    cairo_rectangle(cr, cx - r, cy - r + rng.Between(0, 2 * r), 2 * r, rng.Between(2, r * 0.3));
    cairo_fill(cr);
  }
  Glow(cr, cx + r * 0.8, cy + r * 0.8, r * 1.5, BLACK, 0.75);
  cairo_restore(cr);
}

void SmallShip(cairo_t* cr, double x, double y, double s, bool enemy) {
  const Ramp& hull = RampOf(enemy ? MAT_STEEL : MAT_HULL);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, enemy ? -s : s, s);
  Glow(cr, -10, 0, 6, RgbHex(0xff9a30), 1.0);
  Volume(cr, {-10, -3, 6, -2, 14, 0, 6, 2, -10, 3}, hull);
  Volume(cr, {-6, -2, 0, -2, -6, -8}, hull);
  Volume(cr, {-6, 2, 2, 2, -5, 7}, hull);
  if (enemy) Lamp(cr, 8, 0, 1.5, RgbHex(0xff3020));
  cairo_restore(cr);
}

void Console(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  const Ramp& metal = RampOf(MAT_STEEL);
  Volume(cr, {x, y + h, x + w * 0.1, y, x + w * 0.9, y, x + w, y + h}, metal);
  Rng rng(seed);
  for (double sx = x + w * 0.15; sx < x + w * 0.85 - 8; sx += 14) {
    PathRoundRect(cr, sx, y + 4, 10, h * 0.35, 1.5);
    SetColor(cr, rng.Next() % 2 ? RgbHex(0x40e0a0) : RgbHex(0x40a0ff));
    cairo_fill(cr);
  }
  for (int i = 0; i < 5; ++i)
    Lamp(cr, x + w * (0.2 + 0.15 * i), y + h * 0.7, 1.6, rng.Next() % 2 ? RgbHex(0xff4030) : RgbHex(0xffd040));
}

// The big window of a control room: struts framing a view of space or the battlefield.
void WindowView(cairo_t* cr, double x, double y, double w, double h, bool battle, uint32_t seed) {
  CellScope view(cr, x, y, w, h);
  VerticalGradient(cr, 0, h, RgbHex(0x02040c), RgbHex(0x101a3a));
  Stars(cr, w, h, static_cast<int>(w * h / 120), seed);
  Rng rng(seed);
  if (battle) {
    for (int i = 0; i < 4; ++i) SmallShip(cr, rng.Between(10, w - 10), rng.Between(10, h - 10), rng.Between(0.8, 1.6), i % 2);
    for (int i = 0; i < 3; ++i) {
      const double ex = rng.Between(0, w), ey = rng.Between(0, h);
      Glow(cr, ex, ey, rng.Between(6, 14), RgbHex(0xffa040), 1.0);
      Glow(cr, ex, ey, 4, RgbHex(0xffffc0), 1.0);
    }
  } else {
    Planet(cr, w * rng.Between(0.3, 0.7), h * 0.9, h * 0.7, RgbHex(0x3070c0), seed);
  }
}

void ControlRoom(cairo_t* cr, double w, double h, bool battle, uint32_t seed) {
  VerticalGradient(cr, 0, h, RgbHex(0x1a2238), RgbHex(0x080a14));
  WindowView(cr, w * 0.08, h * 0.06, w * 0.84, h * 0.56, battle, seed);
  // Window struts.
  const Ramp& strut = RampOf(MAT_STEEL);
  for (int i = 0; i <= 4; ++i) Block(cr, w * 0.08 + i * w * 0.21 - 4, h * 0.04, 8, h * 0.6, 2, strut);
  Block(cr, w * 0.06, h * 0.58, w * 0.88, 8, 2, strut);
  Console(cr, w * 0.02, h * 0.7, w * 0.44, h * 0.3, seed + 1);
  Console(cr, w * 0.54, h * 0.7, w * 0.44, h * 0.3, seed + 2);
}

void Briefing(cairo_t* cr, double w, double h, uint32_t seed) {
  VerticalGradient(cr, 0, h, RgbHex(0x283048), RgbHex(0x101420));
  // The big screen with a map of the battle zone.
  Plate(cr, w * 0.2, h * 0.08, w * 0.6, h * 0.5, RampOf(MAT_STEEL));
  cairo_rectangle(cr, w * 0.22, h * 0.11, w * 0.56, h * 0.44);
  SetColor(cr, RgbHex(0x042818));
  cairo_fill(cr);
  SetColor(cr, RgbHex(0x30e080));
  cairo_set_line_width(cr, 1);
  for (int i = 1; i < 8; ++i) {
    cairo_move_to(cr, w * 0.22 + i * w * 0.07, h * 0.11);
    cairo_line_to(cr, w * 0.22 + i * w * 0.07, h * 0.55);
  }
  for (int i = 1; i < 5; ++i) {
    cairo_move_to(cr, w * 0.22, h * 0.11 + i * h * 0.088);
    cairo_line_to(cr, w * 0.78, h * 0.11 + i * h * 0.088);
  }
  cairo_stroke(cr);
  Rng rng(seed);
  for (int i = 0; i < 4; ++i) Lamp(cr, w * rng.Between(0.25, 0.75), h * rng.Between(0.15, 0.5), 3, RgbHex(0xff4030));
  // The table and the backs of chairs.
  Volume(cr, {0, h, w * 0.1, h * 0.72, w * 0.9, h * 0.72, w, h}, RampAround(RgbHex(0x4a3a30)));
  for (int i = 0; i < 5; ++i) Block(cr, w * 0.12 + i * w * 0.17, h * 0.78, w * 0.09, h * 0.25, 6, RampAround(RgbHex(0x283050)));
}

void SpaceView(cairo_t* cr, double w, double h, uint32_t seed) {
  VerticalGradient(cr, 0, h, RgbHex(0x02030a), RgbHex(0x0a0c22));
  Glow(cr, w * 0.3, h * 0.4, h * 0.6, RgbHex(0x603080), 0.35);
  Stars(cr, w, h, 260, seed);
  Rng rng(seed);
  const Rgb colors[] = {RgbHex(0x3070c0), RgbHex(0xc08050), RgbHex(0x80a060), RgbHex(0xa04040)};
  Planet(cr, w * rng.Between(0.55, 0.8), h * rng.Between(0.35, 0.65), h * rng.Between(0.25, 0.45), colors[seed % 4], seed);
}

void BattleView(cairo_t* cr, double w, double h, uint32_t seed) {
  SpaceView(cr, w, h, seed);
  Rng rng(seed + 3);
  for (int i = 0; i < 7; ++i) SmallShip(cr, rng.Between(20, w - 20), rng.Between(20, h - 20), rng.Between(1.0, 2.2), i % 3 != 0);
  for (int i = 0; i < 4; ++i) {
    const double x = rng.Between(0, w), y = rng.Between(0, h);
    Glow(cr, x, y, rng.Between(10, 22), RgbHex(0xff8030), 1.0);
    Glow(cr, x, y, 5, RgbHex(0xffffd0), 1.0);
  }
  SetColor(cr, RgbHex(0x60e0ff));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 3; ++i) {  // beams
    const double x = rng.Between(0, w * 0.6), y = rng.Between(0, h);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.Between(40, 120), y + rng.Between(-20, 20));
    cairo_stroke(cr);
  }
}

void CityView(cairo_t* cr, double w, double h, uint32_t seed) {
  VerticalGradient(cr, 0, h, RgbHex(0x0a1030), RgbHex(0x604068));
  Stars(cr, w, h * 0.4, 60, seed);
  Rng rng(seed);
  for (int layer = 0; layer < 2; ++layer) {
    double x = -5;
    const Rgb wall = layer == 0 ? RgbHex(0x283050) : RgbHex(0x141828);
    while (x < w) {
      const double bw = rng.Between(20, 45), top = h * (layer == 0 ? rng.Between(0.3, 0.6) : rng.Between(0.5, 0.8));
      SetColor(cr, wall);
      cairo_rectangle(cr, x, top, bw - 2, h - top);
      cairo_fill(cr);
      for (double wy = top + 4; wy < h - 4; wy += 7)
        for (double wx = x + 3; wx < x + bw - 6; wx += 6)
          if (rng.Next() % 3 == 0) {
            SetColor(cr, RgbHex(0xf0d070));
            cairo_rectangle(cr, wx, wy, 2, 3);
            cairo_fill(cr);
          }
      x += bw;
    }
  }
}

void PlanetSurface(cairo_t* cr, double w, double h, uint32_t seed) {
  VerticalGradient(cr, 0, h * 0.6, RgbHex(0x301830), RgbHex(0xc07050));
  Rng rng(seed);
  Planet(cr, w * 0.75, h * 0.22, h * 0.14, RgbHex(0xd0d0e0), seed);
  for (int layer = 0; layer < 3; ++layer) {
    const Ramp rock = RampAround(Mix(RgbHex(0x8a6050), RgbHex(0x3a2428), layer / 2.0));
    std::vector<double> pts{0, h};
    for (double x = 0; x <= w + 20; x += 20) {
      pts.push_back(x);
      pts.push_back(h * (0.5 + 0.15 * layer) + rng.Between(-14, 14));
    }
    pts.push_back(w);
    pts.push_back(h);
    PathPolygon(cr, pts);
    ShadeVolume(cr, rock, 0);
  }
}

void Hangar(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, 0, h, RgbHex(0x303848), RgbHex(0x141820));
  const Ramp& steel = RampOf(MAT_STEEL);
  for (int i = 0; i < 6; ++i) Block(cr, i * w / 5 - 6, 0, 12, h, 2, steel);  // wall ribs
  Block(cr, 0, h * 0.12, w, 10, 2, steel);
  Volume(cr, {0, h, 0, h * 0.82, w, h * 0.82, w, h}, RampAround(RgbHex(0x404450)));  // deck
  for (int i = 0; i < 8; ++i) Lamp(cr, 20 + i * w / 8, h * 0.12 + 5, 2, RgbHex(0xffe080));
  // The ship in its cradle.
  cairo_save(cr);
  cairo_translate(cr, w * 0.2, h * 0.38);
  cairo_scale(cr, 5.0, 5.0);
  const Ramp& hull = RampOf(MAT_HULL);
  Volume(cr, {8, 12, 18, 10.5, 30, 11.5, 40, 14, 46.5, 16.5, 40, 18.5, 28, 21, 16, 22, 8, 21}, hull);
  Ellipsoid(cr, 29, 13.4, 6.5, 3.1, RampOf(MAT_CANOPY));
  Volume(cr, {14, 19.5, 31, 19.5, 23, 29, 12, 29}, hull);
  cairo_restore(cr);
}

// Which place each scene background shows.
constexpr Place SCENE_PLACES[23] = {
    PLACE_SPACE,   // 0 (empty slot)
    PLACE_CONTROL, PLACE_BRIEFING, PLACE_SPACE, PLACE_BATTLE, PLACE_CITY, PLACE_PLANET, PLACE_HANGAR,
    PLACE_CONTROL, PLACE_SPACE, PLACE_BATTLE, PLACE_CITY, PLACE_BRIEFING, PLACE_PLANET, PLACE_CONTROL,
    PLACE_BATTLE, PLACE_SPACE, PLACE_HANGAR, PLACE_CITY, PLACE_PLANET, PLACE_CONTROL, PLACE_BATTLE,
    PLACE_SPACE,
};

void DrawPlace(cairo_t* cr, double w, double h, Place place, uint32_t seed) {
  switch (place) {
    case PLACE_CONTROL: ControlRoom(cr, w, h, seed % 2 == 1, seed); break;
    case PLACE_BRIEFING: Briefing(cr, w, h, seed); break;
    case PLACE_SPACE: SpaceView(cr, w, h, seed); break;
    case PLACE_BATTLE: BattleView(cr, w, h, seed); break;
    case PLACE_CITY: CityView(cr, w, h, seed); break;
    case PLACE_PLANET: PlanetSurface(cr, w, h, seed); break;
    case PLACE_HANGAR: Hangar(cr, w, h); break;
  }
}

const Rgb BACKDROPS[] = {RgbHex(0x304070), RgbHex(0x503048), RgbHex(0x305040), RgbHex(0x484030),
                         RgbHex(0x283858), RgbHex(0x403060)};

}  // namespace

void DrawIllustration(Canvas& canvas, int index) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  const uint32_t seed = 9000u + static_cast<uint32_t>(index) * 61u;
  if (index == 1) {
    FullFigure(cr, w, h, CastMember(0));
  } else if (index == 2) {  // two close-ups side by side
    FaceCloseUp(cr, 0, 0, 80, 75, CastMember(0), FACE_STERN, BACKDROPS[0]);
    FaceCloseUp(cr, 80, 0, 80, 75, CastMember(3), FACE_CALM, BACKDROPS[1]);
  } else if (index >= 3 && index <= 15) {  // half-length portraits: the cast, then scene inserts
    if (index <= 3 + 2 * CAST_SIZE - 1 && index != 14)
      Portrait(cr, w, h, CastMember(index - 3), index - 3 >= CAST_SIZE ? FACE_SMILE : FACE_CALM,
               BACKDROPS[(index - 3) % 6], seed);
    else
      DrawPlace(cr, w, h, index == 14 ? PLACE_HANGAR : PLACE_SPACE, seed);
  } else if (index == 20 || index == 21 || index == 22 || index == 34) {  // control room views
    ControlRoom(cr, w, h, index != 20, seed);
  } else {  // face details with other expressions and small inserts
    const Expression ex[] = {FACE_SMILE, FACE_SHOUT, FACE_EYES_CLOSED, FACE_STERN};
    if (index == 30)
      DrawPlace(cr, w, h, PLACE_PLANET, seed);
    else
      FaceCloseUp(cr, 0, 0, w, h, CastMember(index % CAST_SIZE), ex[index % 4], BACKDROPS[index % 6]);
  }
}

void DrawSceneBackground(Canvas& canvas, int index) {
  const Place place = SCENE_PLACES[std::clamp(index, 0, 22)];
  DrawPlace(canvas.cr(), canvas.width(), canvas.height(), place, 7000u + static_cast<uint32_t>(index) * 53u);
}

// ---- the Earth ----
//
// A globe worked out per pixel rather than with paths: land, sea, ice and clouds come from our own
// seeded value noise on the sphere, lit from the upper left with a soft terminator, and every
// pixel is the average of a 4x4 grid of samples so the round edge and coasts stay smooth.

namespace {

struct Vec3 {
  double x, y, z;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalised(Vec3 a) { return a * (1.0 / std::sqrt(Dot(a, a))); }

// Turns p about the unit axis k by angle a (Rodrigues).
Vec3 Turn(Vec3 p, Vec3 k, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return p * c + Cross(k, p) * s + k * (Dot(k, p) * (1 - c));
}

double Smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A value in [0, 1) for each corner of the integer lattice: integer hashing only, so the same on
// every run.
double LatticeValue(int x, int y, int z, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x8DA6B343u;
  h ^= static_cast<uint32_t>(y) * 0xD8163841u;
  h ^= static_cast<uint32_t>(z) * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h >> 8) / 16777216.0;
}

// 3D value noise, smoothly (quintic) blended between lattice corners; in [0, 1).
double ValueNoise(Vec3 p, uint32_t seed) {
  const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const double u = fade(p.x - fx), v = fade(p.y - fy), w = fade(p.z - fz);
  auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
  double edge[4];
  for (int i = 0; i < 4; ++i) {
    const int dy = i & 1, dz = i >> 1;
    edge[i] = lerp(LatticeValue(ix, iy + dy, iz + dz, seed), LatticeValue(ix + 1, iy + dy, iz + dz, seed), u);
  }
  return lerp(lerp(edge[0], edge[1], v), lerp(edge[2], edge[3], v), w);
}

// Fractal sum of octaves, each twice as fine and half as strong; in [0, 1), centred near 0.5.
double Fbm(Vec3 p, int octaves, uint32_t seed) {
  double sum = 0, amplitude = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(p, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
    total += amplitude;
    amplitude *= 0.5;
    p = p * 2.03 + Vec3{17.1, -3.7, 5.3};  // shifted so the octaves' lattices do not line up
  }
  return sum / total;
}

Rgb Add(Rgb a, Rgb b, double k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }
Rgb Times(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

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

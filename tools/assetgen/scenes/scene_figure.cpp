// Ilse's full figure (VISU 1): standing in the hangar light in her flight suit, her helmet under
// her arm. The face cells (VISU 2) are this figure drawn again with a serious and a smiling face
// and cut round the face.

#include <cmath>

#include "scene.h"
#include "scene_people.h"

namespace {

const Rgb WHITE{1, 1, 1};

// The helmet held under the arm, seen from its side: shell, stripe, the visor and the ear cup.
void HeldHelmet(cairo_t* cr, double cx, double cy, double r) {
  const Tones shell = TonesOf(RgbHex(0xe8ecf0), RgbHex(0x405080), RgbHex(0x90d8ff));
  auto dome = [&](cairo_t* c) {
    PathSmooth(c,
               {cx - r, cy + r * 0.3, cx - r * 0.7, cy - r * 0.8, cx + r * 0.3, cy - r, cx + r, cy - r * 0.1,
                cx + r * 0.8, cy + r * 0.8, cx - r * 0.4, cy + r * 0.9},
               0.45);
  };
  Cel(cr, dome, shell, CelStyle{-r * 0.22, -r * 0.2, 2, 0, 2, 0.7, 2});
  cairo_save(cr);
  cairo_new_path(cr);
  dome(cr);
  cairo_clip(cr);
  StrokeCurve(cr, {cx - r * 0.9, cy - r * 0.2, cx - r * 0.1, cy - r * 0.75, cx + r * 0.9, cy - r * 0.3},
              RgbHex(0xff7a28), r * 0.22);
  // The visor, down, with the hangar lights in it.
  auto visor = [&](cairo_t* c) {
    PathSmooth(c,
               {cx + r * 0.1, cy - r * 0.55, cx + r * 0.95, cy - r * 0.2, cx + r * 0.9, cy + r * 0.45, cx + r * 0.2,
                cy + r * 0.3},
               0.4);
  };
  cairo_new_path(cr);
  visor(cr);
  FillLinear(cr, 0, cy - r * 0.5, 0, cy + r * 0.4,
             {{0, RgbHex(0x4a64b0)}, {0.5, RgbHex(0x1a2860)}, {1, RgbHex(0x0a1030)}});
  StrokeLine(cr, {cx + r * 0.3, cy - r * 0.4, cx + r * 0.75, cy - r * 0.18}, WHITE, 2, 0.8);
  cairo_restore(cr);
  cairo_new_path(cr);
  PathSmooth(cr,
             {cx + r * 0.1, cy - r * 0.55, cx + r * 0.95, cy - r * 0.2, cx + r * 0.9, cy + r * 0.45, cx + r * 0.2,
              cy + r * 0.3},
             0.4);
  SetColor(cr, RgbHex(0x101830));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  Cel(
      cr, [&](cairo_t* c) { PathEllipse(c, cx - r * 0.3, cy + r * 0.15, r * 0.26, r * 0.3); },
      TonesOf(RgbHex(0x5a6478)), CelStyle{-2, -2, 1, 0, 0, 0.8, 1.6});
}

// A limb of joints (x, y, half width): tapering tubes between them, cel shaded, one outline round
// the whole limb so the joints do not show seams.
void Limb(cairo_t* cr, std::initializer_list<double> joints, const Tones& t) {
  const std::vector<double> j(joints);
  auto segment = [&](size_t k) {
    return [&, k](cairo_t* c) {
      const double x0 = j[k], y0 = j[k + 1], w0 = j[k + 2], x1 = j[k + 3], y1 = j[k + 4], w1 = j[k + 5];
      const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
      const double nx = -dy / len, ny = dx / len;
      cairo_move_to(c, x0 + nx * w0, y0 + ny * w0);
      cairo_line_to(c, x1 + nx * w1, y1 + ny * w1);
      const double side = std::atan2(ny, nx);  // the caps bulge out along the limb, not back into it
      cairo_arc_negative(c, x1, y1, w1, side, side - M_PI);
      cairo_line_to(c, x0 - nx * w0, y0 - ny * w0);
      cairo_arc_negative(c, x0, y0, w0, side + M_PI, side);
      cairo_close_path(c);
    };
  };
  for (size_t k = 0; k + 5 < j.size(); k += 3) {
    cairo_new_path(cr);
    segment(k)(cr);
    SetColor(cr, t.line);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
  }
  for (size_t k = 0; k + 5 < j.size(); k += 3) Cel(cr, segment(k), t, CelStyle{-5, -2, 1.5, 0, 2, 0.7, 0});
}

}  // namespace

void DrawIlseFigure(const Pic& pic, bool smiling) {
  cairo_t* cr = pic.cr();
  SetColor(cr, {0, 0, 0});
  cairo_paint(cr);
  // The hangar light: a cone from above and a pool on the floor.
  Beam(cr, 110, -20, 120, 396, 40, 220, RgbHex(0xa0c0e0), 0.12);
  SoftLight(cr, 122, 392, 110, RgbHex(0x8098b8), 0.5, 0.12);
  const FaceFrame f{118, 84, 21, 0.1};
  const FaceLook look = IlseLook();
  const Tones hair = TonesOf(RgbHex(0x3a2a30), RgbHex(0x101030), RgbHex(0x90d0ff));
  const Tones suit = TonesOf(RgbHex(0x4a6890), RgbHex(0x141838), RgbHex(0x90d8ff));
  const Tones dark = TonesOf(RgbHex(0x2a2e38), RgbHex(0x06080e), RgbHex(0x90d8ff));
  // Hair behind the head and shoulders.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(
            c, {f.X(0), f.Y(-1.62), f.X(1.28), f.Y(-1.0), f.X(1.3), f.Y(0.6), f.X(1.2), f.Y(1.7), f.X(0.4), f.Y(1.5),
                f.X(-0.4), f.Y(1.5), f.X(-1.2), f.Y(1.75), f.X(-1.32), f.Y(0.6), f.X(-1.3), f.Y(-1.0)});
      },
      hair, CelStyle{-5, -4, 1.2, 0, 1.5, 0.8, 1.8});
  // Legs and boots.
  Limb(cr, {106, 232, 14, 102, 300, 11, 102, 364, 9}, suit);
  Limb(cr, {138, 230, 14, 144, 300, 11, 150, 362, 9}, suit);
  for (const double kx : {102.0, 144.0})
    Cel(cr, [&](cairo_t* c) { PathRoundRect(c, kx - 10, 292, 20, 18, 5); }, dark, CelStyle{-3, -2, 1, 0, 0, 0.8, 1.6});
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {90, 356, 112, 354, 114, 384, 118, 396, 84, 396, 88, 380}, 0.3);
      },
      dark, CelStyle{-4, -2, 1, 0, 1.5, 0.7, 1.8});
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {138, 354, 160, 354, 162, 382, 170, 396, 134, 396, 136, 380}, 0.3);
      },
      dark, CelStyle{-4, -2, 1, 0, 1.5, 0.7, 1.8});
  for (const double bx : {100.0, 150.0}) StrokeLine(cr, {bx - 10, 372, bx + 10, 372}, RgbHex(0xff8030), 2.4);
  // The near arm hanging at her side, gloved.
  Limb(cr, {80, 136, 11, 74, 190, 9, 72, 236, 7.5}, suit);
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {64, 232, 80, 232, 82, 250, 74, 258, 64, 250}, 0.4);
      },
      dark, CelStyle{-2, -2, 1, 0, 0, 0.8, 1.6});
  // Torso: the suit, the harness, the belt.
  auto torso = [&](cairo_t* c) {
    PathSmooth(c, {84, 128, 118, 120, 154, 128, 162, 150, 148, 192, 154, 234, 92, 236, 98, 192, 80, 150}, 0.35);
  };
  Cel(cr, torso, suit, CelStyle{-12, -3, 2, 4, 2, 0.6, 2});
  StrokeLine(cr, {122, 128, 124, 234}, suit.deep, 2);
  for (const double sx : {100.0, 144.0})
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c,
                      {sx - 5, 126, sx + 5, 126, sx + 5 + (sx < 120 ? 6 : -6), 230, sx - 5 + (sx < 120 ? 6 : -6), 230});
        },
        TonesOf(RgbHex(0x56606e)), CelStyle{-2, -1, 1, 0, 0, 0.8, 1.4});
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, 90, 220, 66, 12); }, dark, CelStyle{-2, -2, 1, 0, 0, 0.8, 1.6});
  Cel(
      cr, [&](cairo_t* c) { PathRoundRect(c, 114, 218, 18, 15, 2); }, TonesOf(RgbHex(0xb0bac8)),
      CelStyle{-1, -1, 1, 0, 0, 0.8, 1.4});
  Cel(
      cr, [&](cairo_t* c) { PathEllipse(c, 88, 146, 7, 8); }, TonesOf(RgbHex(0x203050)),
      CelStyle{-1, -1, 1, 0, 0, 0.8, 1.2});
  PathPolygon(cr, {84, 149, 93, 146, 87, 141});
  SetColor(cr, RgbHex(0xff8030));
  cairo_fill(cr);
  // Neck, collar with its orange tabs, the face.
  DrawNeck(cr, f, look, 1.6);
  Cel(cr, [&](cairo_t* c) { PathSmooth(c, {100, 124, 118, 116, 138, 124, 132, 134, 118, 136, 104, 134}, 0.4); },
      TonesOf(Scale(suit.base, 0.8)), CelStyle{-3, -2, 1, 0, 0, 0.8, 1.6});
  for (int side = -1; side <= 1; side += 2)
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c,
                      {118 + side * 5.0, 130, 118 + side * 16.0, 125, 118 + side * 19.0, 131, 118 + side * 8.0, 136});
        },
        TonesOf(RgbHex(0xff8030)), CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1.2});
  DrawLocks(cr,
            {{f.X(-1.2), f.Y(0.2), f.X(-0.8), f.Y(0.3), f.X(-1.42), f.Y(2.2), -5},
             {f.X(0.8), f.Y(0.3), f.X(1.2), f.Y(0.2), f.X(1.36), f.Y(2.15), 5},
             {f.X(-1.05), f.Y(0.5), f.X(-0.85), f.Y(0.4), f.X(-1.02), f.Y(1.9), -3}},
            hair);
  Expression e;
  if (smiling) {
    e.mouth = MOUTH_SMILE;
    e.open = 0.85;
    e.browLift = 0.04;
  } else {
    e.mouth = MOUTH_REST;
    e.browTilt = 0.25;
  }
  DrawFace(cr, f, look, e, RgbHex(0x90d0ff));
  std::vector<Lock> fringe = {
      {f.X(-0.95), f.Y(-0.95), f.X(-0.55), f.Y(-1.05), f.X(-1.0), f.Y(0.4), -3},
      {f.X(0.55), f.Y(-1.05), f.X(0.98), f.Y(-0.92), f.X(1.02), f.Y(0.45), 3},
      {f.X(-0.7), f.Y(-1.1), f.X(-0.1), f.Y(-1.15), f.X(-0.62), f.Y(-0.36), -2},
      {f.X(0.1), f.Y(-1.15), f.X(0.75), f.Y(-1.08), f.X(0.7), f.Y(-0.38), 2},
      {f.X(-0.35), f.Y(-1.15), f.X(0.3), f.Y(-1.15), f.X(-0.05), f.Y(-0.3), 1.5},
      {f.X(-1.0), f.Y(-1.2), f.X(-0.4), f.Y(-1.5), f.X(-1.1), f.Y(0.7), -4},
      {f.X(0.4), f.Y(-1.5), f.X(1.05), f.Y(-1.15), f.X(1.12), f.Y(0.65), 4},
      {f.X(-0.6), f.Y(-1.5), f.X(0.6), f.Y(-1.55), f.X(0.2), f.Y(-0.6), 2},
  };
  HairOverFace(cr, f, look, fringe, hair);
  // The far arm bent round the helmet at her hip.
  Limb(cr, {156, 136, 11, 170, 186, 9}, suit);
  HeldHelmet(cr, 180, 204, 28);
  Limb(cr, {170, 186, 9, 150, 214, 7.5}, suit);
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {140, 206, 154, 204, 160, 218, 150, 226, 140, 220}, 0.4);
      },
      dark, CelStyle{-2, -2, 1, 0, 0, 0.8, 1.6});
}

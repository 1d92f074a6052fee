// The carrier's people around the pilots: Dr. Okonjo (6), Lune Castell at the bridge's screens (8)
// and Captain Renn of Port Sable (14).

#include <cmath>

#include "scene_cast.h"

namespace {

const Rgb WHITE{1, 1, 1};

// Dr. Okonjo: dark skin, a bald head that takes the light, goggles pushed up, a headset.
void Okonjo(const Pic& pic) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x6a5438), RgbHex(0x141008), RgbHex(0xffd080), MOTIF_GRID, 96, 70, 61);
  const FaceFrame f{96, 76, 31, 0.08};
  Tones skin = TonesOf(RgbHex(0x7c4c34), RgbHex(0x201038));
  skin.light = RgbHex(0xa87050);  // the bald head takes the light
  const FaceLook look{.skin = SkinTones(skin, RgbHex(0x1e0c06)), .iris = RgbHex(0x3a2414), .brow = RgbHex(0x1a0e0a),
                      .lip = RgbHex(0x5a2c24), .jaw = 0.7, .age = 0.45};
  DrawNeck(cr, f, look, 1.5);
  WorkJacket(cr, 98, 120, 80, TonesOf(RgbHex(0xe87828), RgbHex(0x401020)));
  DrawEar(cr, f, look, -1);
  DrawEar(cr, f, look, 1);
  Expression e;
  e.mouth = MOUTH_SMILE;
  e.browLift = 0.05;
  e.lookX = -0.1;
  DrawFace(cr, f, look, e, RgbHex(0xffd890));
  // A short grey beard on the chin.
  Cel(cr, [&](cairo_t* c) {
        PathSmooth(c, {f.X(-0.2, 0.6), f.Y(1.04), f.X(0, 0.7), f.Y(1.01), f.X(0.2, 0.6), f.Y(1.04), f.X(0.13, 0.6),
                       f.Y(1.24), f.X(0, 0.6), f.Y(1.31), f.X(-0.13, 0.6), f.Y(1.24)},
                   0.5);
      },
      TonesOf(RgbHex(0x5a5650), RgbHex(0x101020)), CelStyle{-1.5, -1.5, 0.8, 0, 0, 0.8, 1.2});
  // The shine of the bald crown.
  cairo_save(cr);
  cairo_new_path(cr);
  FaceOutline(cr, f, look);
  cairo_clip(cr);
  FillEllipse(cr, f.X(-0.45, 0.2), f.Y(-1.18), f.L(0.34), f.L(0.16), RgbHex(0xe8c0a0), 0.85);
  cairo_restore(cr);
  // Goggles pushed up on the brow, on their strap.
  StrokeCurve(cr, {f.X(-1.04, 0), f.Y(-0.75), f.X(0, 0.4), f.Y(-1.2), f.X(1.04, 0), f.Y(-0.75)}, RgbHex(0x2a2420),
              f.L(0.16));
  for (int side = -1; side <= 1; side += 2) {
    const double gx = f.X(side * 0.42, 0.5), gy = f.Y(-1.02);
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, gx, gy, f.L(0.3), f.L(0.27)); }, TonesOf(RgbHex(0xc09040)),
        CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
    cairo_new_path(cr);
    PathEllipse(cr, gx, gy, f.L(0.2), f.L(0.18));
    FillLinear(cr, 0, gy - f.L(0.2), 0, gy + f.L(0.2),
               {{0, RgbHex(0xffe090)}, {0.5, RgbHex(0xe08020)}, {1, RgbHex(0x602808)}});
    FillEllipse(cr, gx - f.L(0.07), gy - f.L(0.06), f.L(0.06), f.L(0.04), WHITE);
  }
  // Headset on the near ear with its boom.
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, f.X(-1.06, 0), f.Y(0.12), f.L(0.22), f.L(0.28)); },
      TonesOf(RgbHex(0x30343c)), CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
  StrokeCurve(cr, {f.X(-1.1, 0), f.Y(0.3), f.X(-0.95, 0.1), f.Y(0.8), f.X(-0.55, 0.4), f.Y(0.98)}, RgbHex(0x1a1c20),
              f.L(0.09));
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, f.X(-0.5, 0.5), f.Y(0.98), f.L(0.1), f.L(0.08)); },
      TonesOf(RgbHex(0x404650)), CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1.2});
  PortraitFrame(cr, 200, 224, RgbHex(0xffc880));
}

// Lune: short silver-blue hair, a headset, her face lit from below by the screens.
void Lune(const Pic& pic) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x1c2c54), RgbHex(0x060a18), RgbHex(0x50c0ff), MOTIF_SCREENS, 100, 80, 71);
  const FaceFrame f{100, 72, 30, 0.1};
  const FaceLook look{.skin = SkinTones(TonesOf(RgbHex(0xf4d0c0), RgbHex(0x504890)), RgbHex(0x4a2430)),
                      .iris = RgbHex(0x7a60c0), .brow = RgbHex(0x5a6a90), .lip = RgbHex(0xc06070),
                      .feminine = true, .jaw = 0.15, .eye = 1.08};
  const Tones hair = TonesOf(RgbHex(0xa0b8e8), RgbHex(0x282870));
  auto back = [&](cairo_t* c) {
    PathSmooth(c, {f.X(0, 0.3), f.Y(-1.68), f.X(1.3, 0), f.Y(-1.0), f.X(1.34, 0), f.Y(0.4), f.X(0.9, 0.1), f.Y(0.6),
                   f.X(-1.0, 0.1), f.Y(0.6), f.X(-1.36, 0), f.Y(0.4), f.X(-1.3, 0), f.Y(-1.0)});
  };
  Cel(cr, back, hair, CelStyle{-5, -4, 1.5, 0, 0, 0.8, 2});
  DrawNeck(cr, f, look, 1.6);
  OperatorUniform(cr, 102, 118, 72, TonesOf(RgbHex(0x243660), RgbHex(0x080818)), RgbHex(0x60e0ff));
  Expression e;
  e.lookX = 0.35;
  e.browTilt = 0.1;
  DrawFace(cr, f, look, e, RgbHex(0x80f0ff));
  // The screens' light from below.
  cairo_save(cr);
  cairo_new_path(cr);
  FaceOutline(cr, f, look);
  cairo_clip(cr);
  SoftLight(cr, f.X(0.1, 0.5), f.Y(1.6), f.L(1.4), RgbHex(0x60d8ff), 0.3, 0.8);
  cairo_restore(cr);
  // A bob: locks round the sides ending in points at the jaw, a side-swept fringe.
  DrawLocks(cr,
            {{f.X(-1.36), f.Y(-0.4), f.X(-1.0), f.Y(-0.6), f.X(-1.3), f.Y(1.02), -3},
             {f.X(1.0), f.Y(-0.6), f.X(1.36), f.Y(-0.4), f.X(1.32), f.Y(1.0), 3},
             {f.X(-1.2), f.Y(-0.2), f.X(-0.9), f.Y(-0.3), f.X(-1.02), f.Y(1.12), -2},
             {f.X(0.9), f.Y(-0.3), f.X(1.2), f.Y(-0.2), f.X(1.06), f.Y(1.1), 2}},
            hair);
  std::vector<Lock> fringe = {
      {f.X(-1.05), f.Y(-1.1), f.X(-0.7), f.Y(-1.3), f.X(-1.08), f.Y(0.75), -4},
      {f.X(0.7), f.Y(-1.3), f.X(1.05), f.Y(-1.1), f.X(1.1), f.Y(0.72), 4},
      {f.X(-1.0), f.Y(-0.9), f.X(-0.8), f.Y(-1.0), f.X(-0.92), f.Y(0.95), -2},
      {f.X(0.8), f.Y(-1.0), f.X(1.0), f.Y(-0.9), f.X(0.95), f.Y(0.92), 2},
      {f.X(-0.9), f.Y(-1.3), f.X(0.1), f.Y(-1.55), f.X(-0.5), f.Y(-0.42), -5},
      {f.X(-0.2), f.Y(-1.5), f.X(0.6), f.Y(-1.45), f.X(0.35), f.Y(-0.5), -3},
      {f.X(0.3), f.Y(-1.45), f.X(0.95), f.Y(-1.2), f.X(0.9), f.Y(-0.2), 2},
  };
  HairOverFace(cr, f, look, fringe, hair);
  HairShine(cr, back, f.X(0, 0.3), f.Y(-0.7), f.L(1.15), f.L(0.95), RgbHex(0xf0f8ff));
  // The headset: a thin band over the hair, an ear cup, the boom.
  StrokeCurve(cr, {f.X(-1.2, 0), f.Y(0.0), f.X(-0.9, 0.1), f.Y(-1.3), f.X(0, 0.3), f.Y(-1.72), f.X(0.9, 0.1),
                   f.Y(-1.3), f.X(1.2, 0), f.Y(0.0)},
              RgbHex(0x202838), f.L(0.1));
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, f.X(-1.18, 0), f.Y(0.15), f.L(0.2), f.L(0.26)); },
      TonesOf(RgbHex(0x384258)), CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
  Lamp(cr, f.X(-1.18, 0), f.Y(0.15), 1.6, RgbHex(0x60f0ff));
  StrokeCurve(cr, {f.X(-1.2, 0), f.Y(0.35), f.X(-1.0, 0.1), f.Y(0.9), f.X(-0.5, 0.4), f.Y(1.0)}, RgbHex(0x1a2030),
              f.L(0.07));
  PortraitFrame(cr, 200, 224, RgbHex(0x70c8ff));
}

// Captain Renn: weathered, one eye under a patch, stubble, the pea coat's collar up.
void Renn(const Pic& pic) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x703818), RgbHex(0x140806), RgbHex(0xffa050), MOTIF_EMBERS, 98, 70, 81);
  const FaceFrame f{98, 72, 31, -0.1};
  const FaceLook look{.skin = SkinTones(TonesOf(RgbHex(0xcc9470), RgbHex(0x402040)), RgbHex(0x361810)),
                      .iris = RgbHex(0x5a7080), .brow = RgbHex(0x3a3430), .lip = RgbHex(0x8a4a40),
                      .jaw = 1.0, .eye = 0.9, .age = 0.9};
  DrawNeck(cr, f, look, 1.5);
  PeaCoat(cr, 100, 118, 82, TonesOf(RgbHex(0x243048), RgbHex(0x080810)));
  DrawEar(cr, f, look, -1);
  DrawEar(cr, f, look, 1);
  Expression e;
  e.open = 0.8;
  e.browTilt = 0.5;
  e.mouth = MOUTH_TIRED_SMILE;
  DrawFace(cr, f, look, e, RgbHex(0xffa060));
  // Stubble along the jaw and over the lip.
  cairo_save(cr);
  cairo_new_path(cr);
  FaceOutline(cr, f, look);
  cairo_clip(cr);
  Rng rng(14);
  for (int i = 0; i < 260; ++i) {
    const double ux = rng.Between(-1.0, 1.0), uy = rng.Between(0.55, 1.35);
    if (std::abs(ux) < 0.32 && uy < 0.98 && uy > 0.72) continue;  // the lips
    if (uy < 0.62 + std::abs(ux) * 0.1 && std::abs(ux) < 0.6) continue;
    FillEllipse(cr, f.X(ux, 0.5), f.Y(uy), 0.55, 0.55, RgbHex(0x3a2c28), 0.55);
  }
  cairo_restore(cr);
  // Close-cropped dark grey hair.
  auto hair = [&](cairo_t* c) {
    PathSmooth(c, {f.X(-1.06, 0), f.Y(-0.2), f.X(-1.1, 0), f.Y(-1.1), f.X(-0.5, 0.2), f.Y(-1.62), f.X(0.5, 0.3),
                   f.Y(-1.64), f.X(1.1, 0), f.Y(-1.1), f.X(1.06, 0), f.Y(-0.2), f.X(0.9, 0.05), f.Y(-0.8),
                   f.X(0.3, 0.3), f.Y(-1.12), f.X(-0.4, 0.3), f.Y(-1.1), f.X(-0.92, 0.05), f.Y(-0.8)},
               0.45);
  };
  Cel(cr, hair, TonesOf(RgbHex(0x4a4a50), RgbHex(0x201020)), CelStyle{-5, -4, 1.5, 0, 0, 0.8, 2});
  // The patch over his right eye, its strap, and the scar running out from under it.
  const double px = f.X(0.45, 0.55), py = f.Y(0.02);
  StrokeLine(cr, {f.X(-1.0, 0), f.Y(-0.7), px, py, f.X(1.08, 0), f.Y(0.2)}, RgbHex(0x181410), f.L(0.07));
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, px, py, f.L(0.3), f.L(0.24)); }, TonesOf(RgbHex(0x242020)),
      CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
  StrokeLine(cr, {px + f.L(0.08), py - f.L(0.5), px + f.L(0.14), py - f.L(0.22)}, RgbHex(0x8a4a40), 1.4);
  StrokeLine(cr, {px + f.L(0.18), py + f.L(0.22), px + f.L(0.26), py + f.L(0.5)}, RgbHex(0x8a4a40), 1.4);
  PortraitFrame(cr, 200, 224, RgbHex(0xffa060));
}

}  // namespace

void DrawSupportPortrait(const Pic& pic, int face, Mood) {
  switch (face) {
    case 6: Okonjo(pic); break;
    case 8: Lune(pic); break;
    case 14: Renn(pic); break;
    default: break;
  }
}

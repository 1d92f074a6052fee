// The crew's portraits: Ilse with her helmet (3) and without (11), Commander Maas with his cap (4)
// and injured (12), Okonjo (6), Brann with his visor down (7) and wounded (15), Lune (8) and
// Captain Renn (14). Every portrait is one function of its mood, so an expression detail is the
// same portrait drawn with another expression and cut at the detail's rectangle.

#include <cmath>

#include "scene.h"
#include "scene_cast.h"

// ---- Ilse ----

FaceLook IlseLook() {
  // Both Ilse portraits build their face from this one FaceLook, so her skin, iris, brows and lips
  // match across them; fields not named here keep their defaults.
  return {.skin = SkinTones(TonesOf(RgbHex(0xf2c8a8), RgbHex(0x803850)), RgbHex(0x4a2020)),
          .iris = RgbHex(0x3a78b8), .brow = RgbHex(0x2a1c1c), .lip = RgbHex(0xc06058),
          .feminine = true, .jaw = 0.2, .eye = 1.12};
}

namespace {

// Used only with an alpha below 1, as a translucent overlay for the glints on the visor glass.
const Rgb WHITE{1, 1, 1};

// The six locks are placed through f.X and f.Y, so the fringe moves and scales with the face
// frame. Each lock's sign follows its side of the face. `loose` changes only the tips of the two
// outer locks: with it the left tip drops from f.Y(-0.1) to f.Y(0.2) and the right from f.Y(-0.05)
// to f.Y(0.25), so they hang past the cheeks.
std::vector<Lock> IlseFringe(const FaceFrame& f, bool loose) {
  return {
      {f.X(-0.95), f.Y(-0.95), f.X(-0.55), f.Y(-1.05), f.X(-0.98), f.Y(loose ? 0.2 : -0.1), -4},
      {f.X(0.55), f.Y(-1.05), f.X(0.98), f.Y(-0.92), f.X(1.0), f.Y(loose ? 0.25 : -0.05), 4},
      {f.X(-0.7), f.Y(-1.1), f.X(-0.1), f.Y(-1.15), f.X(-0.62), f.Y(-0.36), -3},
      {f.X(0.1), f.Y(-1.15), f.X(0.75), f.Y(-1.08), f.X(0.7), f.Y(-0.38), 3},
      {f.X(-0.35), f.Y(-1.15), f.X(0.3), f.Y(-1.15), f.X(-0.05), f.Y(-0.3), 2},
      {f.X(-0.05), f.Y(-1.1), f.X(0.45), f.Y(-1.1), f.X(0.34), f.Y(-0.46), 2},
  };
}

// The flight helmet: a white shell open round the face, cheek guards, an ear cup with the comm's
// boom, an orange stripe and the visor raised on the brow.
void IlseHelmet(cairo_t* cr, const FaceFrame& f) {
  // The white shell with a dark blue shadow tone, shared by the fill of the helmet outline.
  const Tones shell = TonesOf(RgbHex(0xe8ecf0), RgbHex(0x405080));
  // A single closed contour: the outer arc runs from the left cheek over the crown to the right
  // cheek, then turns in and follows the face opening back round the brow. That leaves a band open
  // at the bottom, so the face drawn earlier shows through. The same lambda both fills the shell
  // and clips the stripe.
  auto helmet = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.16, 0), f.Y(0.8));
    cairo_curve_to(c, f.X(-1.55, 0), f.Y(0.1), f.X(-1.62, 0), f.Y(-1.72), f.X(0, 0.3), f.Y(-1.98));
    cairo_curve_to(c, f.X(1.62, 0), f.Y(-1.72), f.X(1.55, 0), f.Y(0.1), f.X(1.16, 0), f.Y(0.8));
    cairo_line_to(c, f.X(0.9, 0.05), f.Y(0.72));
    cairo_curve_to(c, f.X(0.98, 0.05), f.Y(0.2), f.X(0.98, 0.05), f.Y(-0.4), f.X(0.84, 0.1), f.Y(-0.78));
    cairo_curve_to(c, f.X(0.5, 0.3), f.Y(-0.98), f.X(-0.5, 0.3), f.Y(-0.98), f.X(-0.84, 0.1), f.Y(-0.78));
    cairo_curve_to(c, f.X(-0.98, 0.05), f.Y(-0.4), f.X(-0.98, 0.05), f.Y(0.2), f.X(-0.9, 0.05), f.Y(0.72));
    cairo_close_path(c);
  };
  // Fields not named here, including the rim offset, keep CelStyle's defaults.
  const CelStyle s{.shadeX = -6, .shadeY = -5, .lightPx = 2.5, .rimPx = 2, .rimAlpha = 0.6, .linePx = 2.2};
  Cel(cr, helmet, shell, s);
  // The orange stripe over the crown.
  cairo_save(cr);
  // Clears any leftover path, so the clip below is exactly the shell outline and nothing else.
  cairo_new_path(cr);
  helmet(cr);
  cairo_clip(cr);
  // The stripe starts at f.Y(-2.0), above the crown's top at f.Y(-1.98), and runs down to the
  // brow. The clip trims it to the shell's curve, so its ends need no exact fit.
  PathPolygon(cr, {f.X(-0.28, 0.3), f.Y(-2.0), f.X(0.22, 0.3), f.Y(-2.0), f.X(0.32, 0.3), f.Y(-0.9), f.X(-0.2, 0.3),
                   f.Y(-0.92)});
  SetColor(cr, RgbHex(0xff7a28));
  cairo_fill(cr);
  // A narrow darker strip along the stripe's right edge, drawn with the clip still on.
  PathPolygon(cr, {f.X(0.22, 0.3), f.Y(-2.0), f.X(0.3, 0.3), f.Y(-2.0), f.X(0.4, 0.3), f.Y(-0.9), f.X(0.32, 0.3),
                   f.Y(-0.9)});
  SetColor(cr, RgbHex(0xb84010));
  cairo_fill(cr);
  // Restoring drops the shell clip before the rim, the ear cups and the boom, which reach past the
  // shell.
  cairo_restore(cr);
  // The padded rim round the face opening.
  StrokeCurve(cr, {f.X(-0.9, 0.05), f.Y(0.7), f.X(-0.97, 0.05), f.Y(-0.3), f.X(-0.8, 0.1), f.Y(-0.8), f.X(0, 0.3),
                   f.Y(-0.96), f.X(0.8, 0.1), f.Y(-0.8), f.X(0.97, 0.05), f.Y(-0.3), f.X(0.9, 0.05), f.Y(0.7)},
              RgbHex(0x28344a), f.L(0.1));
  // Ear cups with the comm boom on the near side.
  for (int side = -1; side <= 1; side += 2) {
    // The cups sit at ±1.16, the same x as the bottom corners of the shell's outer arc, so they
    // cover its lower ends.
    const double x = f.X(side * 1.16, 0), y = f.Y(0.12);
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, x + side * f.L(0.06), y, f.L(0.24), f.L(0.3)); },
        TonesOf(RgbHex(0x5a6478)), CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, x + side * f.L(0.06), y, f.L(0.12), f.L(0.16)); },
        TonesOf(RgbHex(0x8a96aa)),
        CelStyle{-1.5, -1.5, 1, 0, 0, 0.8, 1.4});
  }
  // The boom runs from the left cup down to the mouth. It is stroked twice along the same curve:
  // first wide and dark, then narrow and light, which leaves a dark outline round a lighter tube.
  // Swapping the two strokes would hide the light core.
  StrokeCurve(cr, {f.X(-1.16, 0), f.Y(0.35), f.X(-1.02, 0.1), f.Y(0.86), f.X(-0.7, 0.3), f.Y(1.02), f.X(-0.42, 0.5),
                   f.Y(1.0)},
              RgbHex(0x1a1e28), f.L(0.11));
  StrokeCurve(cr, {f.X(-1.16, 0), f.Y(0.35), f.X(-1.02, 0.1), f.Y(0.86), f.X(-0.7, 0.3), f.Y(1.02), f.X(-0.42, 0.5),
                   f.Y(1.0)},
              RgbHex(0x5a6270), f.L(0.045));
  // The microphone at the boom's end, near f.Y(1.0) where the curve stops.
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, f.X(-0.5, 0.5), f.Y(0.9), f.L(0.22), f.L(0.17), f.L(0.07)); },
      TonesOf(RgbHex(0x303848)), CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1.2});
  // The visor, raised: tinted glass on the brow with the sky in it.
  auto visor = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.24, 0.05), f.Y(-0.92));
    cairo_curve_to(c, f.X(-0.8, 0.2), f.Y(-1.14), f.X(0.8, 0.2), f.Y(-1.14), f.X(1.24, 0.05), f.Y(-0.92));
    cairo_curve_to(c, f.X(1.2, 0.05), f.Y(-1.2), f.X(0.9, 0.2), f.Y(-1.46), f.X(0, 0.3), f.Y(-1.5));
    cairo_curve_to(c, f.X(-0.9, 0.2), f.Y(-1.46), f.X(-1.2, 0.05), f.Y(-1.2), f.X(-1.24, 0.05), f.Y(-0.92));
    cairo_close_path(c);
  };
  // Not const, because the light tone is replaced with a paler blue for the glass's highlight.
  Tones glass = TonesOf(RgbHex(0x2a3c78), RgbHex(0x100828));
  glass.light = RgbHex(0x6a8ad0);
  // The shade falls downward (shadeY 5, shadeX 0) and lightPx is 0, so the tint darkens towards
  // the lower edge with no lit band.
  const CelStyle gs{.shadeX = 0, .shadeY = 5, .lightPx = 0, .linePx = 2.2};
  Cel(cr, visor, glass, gs);
  cairo_save(cr);
  cairo_new_path(cr);
  visor(cr);
  cairo_clip(cr);
  // The reflection: a warm horizon band and a hard glint.
  PathPolygon(cr, {f.X(-1.3), f.Y(-1.12), f.X(1.3), f.Y(-1.22), f.X(1.3), f.Y(-1.14), f.X(-1.3), f.Y(-1.04)});
  // Fills the horizon band with a warm orange at 0.55 alpha, inside the visor clip.
  SetColor(cr, RgbHex(0xff9a5a), 0.55);
  cairo_fill(cr);
  PathPolygon(cr, {f.X(-0.8), f.Y(-1.8), f.X(-0.55), f.Y(-1.8), f.X(-0.85), f.Y(-0.9), f.X(-1.1), f.Y(-0.9)});
  // The second glint is filled without another SetColor, so it takes this white at 0.6 alpha; a
  // colour change here would change both glints.
  SetColor(cr, WHITE, 0.6);
  cairo_fill(cr);
  PathPolygon(cr, {f.X(-0.45), f.Y(-1.8), f.X(-0.38), f.Y(-1.8), f.X(-0.68), f.Y(-0.9), f.X(-0.75), f.Y(-0.9)});
  cairo_fill(cr);
  // Drops the visor clip, so the pivots can sit on the shell outside the glass.
  cairo_restore(cr);
  // The pivots at ±1.22, f.Y(-0.86) lie next to the visor's lower corners at ±1.24, f.Y(-0.92),
  // where the glass would hinge.
  for (int side = -1; side <= 1; side += 2)  // the visor's pivots
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, f.X(side * 1.22, 0), f.Y(-0.86), f.L(0.14), f.L(0.14)); },
        TonesOf(RgbHex(0x9aa4b4)), CelStyle{-1.5, -1.5, 1, 0, 0, 0.8, 1.4});
}

// Drawn back to front: backdrop, neck, suit, face, fringe, helmet, frame. The helmet comes after
// the fringe, so its rim covers the roots of the locks.
void Ilse(const Pic& pic, Mood mood) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x3c5c8c), RgbHex(0x0e1630), RgbHex(0x8ad0ff), MOTIF_STREAKS, 80, 70, 31);
  // One frame is passed to every helper below, so face, hair and helmet line up. Moving or scaling
  // it moves all of them together.
  const FaceFrame f{78, 60, 29.5, 0.12};
  const FaceLook look = IlseLook();
  DrawNeck(cr, f, look, 1.6);
  FlightSuit(cr, 90, 100, 76, TonesOf(RgbHex(0x4a6890), RgbHex(0x141838)), RgbHex(0xff8030), true);
  Expression e;
  // Only MOOD_DETAIL changes the expression. Every other mood gives the calm look: the eyes turned
  // slightly aside, the brows barely tilted.
  if (mood == MOOD_DETAIL) {  // jaw set, shouting into the comm
    e.open = 0.78;
    e.browTilt = 1.0;
    e.mouth = MOUTH_SHOUT;
    e.strain = true;
  } else {
    e.lookX = 0.15;
    e.browTilt = 0.15;
  }
  // The last argument is a pale blue, the same family as the backdrop's light colour.
  DrawFace(cr, f, look, e, RgbHex(0x9ad8ff));
  HairOverFace(cr, f, look, IlseFringe(f, false), TonesOf(RgbHex(0x3a2a30), RgbHex(0x101030)));
  IlseHelmet(cr, f);
  // Every portrait in this file ends with the same 200×224 frame. Only the frame's colour differs.
  PortraitFrame(cr, 200, 224, RgbHex(0x8ab0e0));
}


// Ilse after the last flight: the helmet off, hair loose to her shoulders, a tired smile.
void IlseUnhelmeted(const Pic& pic, Mood) {
  // The Mood parameter is unnamed and unused, so every mood draws the same picture.
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0xd07850), RgbHex(0x2a1838), RgbHex(0xffc890), MOTIF_STREAKS, 90, 70, 32);
  const FaceFrame f{94, 68, 31, 0.1};
  const FaceLook look = IlseLook();
  const Tones hair = TonesOf(RgbHex(0x3a2a30), RgbHex(0x101030));
  // The hair behind the head, falling to the shoulders.
  auto back = [&](cairo_t* c) {
    // The outline starts above the crown and runs down the right side to below the shoulders, at
    // f.Y(2.0), then back up the left. It is drawn before the neck and the suit, so both cover its
    // middle.
    PathSmooth(c, {f.X(0, 0.3), f.Y(-1.62), f.X(1.25, 0), f.Y(-1.0), f.X(1.35, 0), f.Y(0.4), f.X(1.45, 0), f.Y(1.6),
                   f.X(1.1, 0), f.Y(2.0), f.X(-1.2, 0), f.Y(2.05), f.X(-1.5, 0), f.Y(1.6), f.X(-1.38, 0), f.Y(0.4),
                   f.X(-1.3, 0), f.Y(-1.0)});
  };
  // The back hair is the first thing drawn after the backdrop.
  Cel(cr, back, hair, CelStyle{-6, -4, 1.5, 0, 0, 0.8, 2});
  DrawNeck(cr, f, look, 1.6);
  // The suit sits at different coordinates from Ilse's helmeted portrait, and its last flag is
  // false there.
  FlightSuit(cr, 98, 112, 74, TonesOf(RgbHex(0x4a6890), RgbHex(0x141838)), RgbHex(0xff8030), false);
  // Locks over the shoulders, then the face and the fringe.
  DrawLocks(cr,
            {{f.X(-1.2), f.Y(0.2), f.X(-0.8), f.Y(0.3), f.X(-1.4), f.Y(2.3), -5},
             {f.X(0.8), f.Y(0.3), f.X(1.2), f.Y(0.2), f.X(1.35), f.Y(2.25), 5},
             {f.X(-1.05), f.Y(0.5), f.X(-0.85), f.Y(0.4), f.X(-1.0), f.Y(1.95), -3}},
            hair);
  // Fields not set here keep Expression's defaults.
  Expression e;
  e.open = 0.78;
  e.browTilt = -0.35;
  e.mouth = MOUTH_TIRED_SMILE;
  e.lookX = -0.1;
  DrawFace(cr, f, look, e, RgbHex(0xffc890));
  // Starts from the loose fringe and adds three longer locks: two fall past the cheeks to about
  // f.Y(0.6), and one crosses the brow.
  std::vector<Lock> fringe = IlseFringe(f, true);
  fringe.push_back({f.X(-1.0), f.Y(-1.2), f.X(-0.4), f.Y(-1.5), f.X(-1.1), f.Y(0.6), -5});
  fringe.push_back({f.X(0.4), f.Y(-1.5), f.X(1.05), f.Y(-1.15), f.X(1.12), f.Y(0.55), 5});
  fringe.push_back({f.X(-0.6), f.Y(-1.5), f.X(0.6), f.Y(-1.55), f.X(0.2), f.Y(-0.6), 3});
  HairOverFace(cr, f, look, fringe, hair);
  // The shine reuses the `back` outline and is centred at the crown.
  HairShine(cr, back, f.X(0, 0.3), f.Y(-0.6), f.L(1.2), f.L(1.0), RgbHex(0x8a7a90));
  PortraitFrame(cr, 200, 224, RgbHex(0xffc890));
}

// ---- Commander Maas ----

FaceLook MaasLook() {
  // Called by MaasCoatAndFace, MaasInjured and MaasCap, so the face outline that clips the cap's
  // shadow matches the skin that was drawn.
  return {.skin = SkinTones(TonesOf(RgbHex(0xdcac8c), RgbHex(0x503040)), RgbHex(0x3a1c14)),
          .iris = RgbHex(0x6a8090), .brow = RgbHex(0x8a8a88), .lip = RgbHex(0x9a5a50),
          .jaw = 0.9, .eye = 0.92, .age = 0.7};
}

// Shared by both Maas portraits, so the coat, face, cap, hair and bandage all align to one head.
const FaceFrame MAAS{92, 64, 28, -0.08};

// A short grey beard round the mouth, and the moustache over it.
void MaasBeard(cairo_t* cr, const FaceFrame& f) {
  // Greyer than the moustache's fill, with a dark shadow tone that the strands reuse.
  const Tones beard = TonesOf(RgbHex(0xa8a8a4), RgbHex(0x303040));
  // One contour goes round the jaw from temple to temple, then comes back up round the mouth. That
  // leaves the mouth area outside the shape, so the lips can be drawn after it and stay bare.
  auto band = [&](cairo_t* c) {
    PathSmooth(c, {f.X(-1.0, 0), f.Y(-0.15), f.X(-0.96, 0.1), f.Y(0.6), f.X(-0.6, 0.3), f.Y(1.18), f.X(0, 0.6),
                   f.Y(1.46), f.X(0.6, 0.3), f.Y(1.18), f.X(0.96, 0.1), f.Y(0.6), f.X(1.0, 0), f.Y(-0.15),
                   f.X(0.84, 0.1), f.Y(0.36), f.X(0.44, 0.5), f.Y(0.64), f.X(0.3, 0.6), f.Y(1.02), f.X(0, 0.7),
                   f.Y(1.1), f.X(-0.3, 0.6), f.Y(1.02), f.X(-0.44, 0.5), f.Y(0.64), f.X(-0.84, 0.1), f.Y(0.36)},
               0.4);
  };
  Cel(cr, band, beard, CelStyle{-5, -3, 1.2, 0, 0, 0.8, 1.6});
  // A fixed seed, so the strands land in the same places on every render. Adding or reordering
  // Between calls in the loop changes the pattern.
  Rng rng(44);
  cairo_save(cr);
  cairo_new_path(cr);
  band(cr);
  // The strands are clipped to the beard band, so a strand that starts near its edge does not run
  // onto the skin.
  cairo_clip(cr);
  for (int i = 0; i < 40; ++i) {  // strands
    // x is drawn across the whole face width and y from f.Y(0.2) to f.Y(1.4). Strands that fall
    // outside the band are cut off by the clip.
    const double x = f.X(rng.Between(-1, 1), 0.4), y = f.Y(rng.Between(0.2, 1.4));
    StrokeLine(cr, {x, y, x + rng.Between(-1.5, 1.5), y + rng.Between(3, 6)}, beard.shadow, 1.0, 0.8);
  }
  cairo_restore(cr);
}

// Drawn after the mouth in MaasCoatAndFace, so it overlaps the upper lip.
void MaasMoustache(cairo_t* cr, const FaceFrame& f) {
  Cel(cr, [&](cairo_t* c) {
        PathSmooth(c, {f.X(-0.46, 0.6), f.Y(0.9), f.X(-0.24, 0.75), f.Y(0.66), f.X(0, 0.8), f.Y(0.7), f.X(0.24, 0.75),
                       f.Y(0.66), f.X(0.46, 0.6), f.Y(0.9), f.X(0.2, 0.75), f.Y(0.8), f.X(0, 0.8), f.Y(0.78),
                       f.X(-0.2, 0.75), f.Y(0.8)},
                   0.4);
      },
      TonesOf(RgbHex(0xb8b8b4), RgbHex(0x303040)), CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
}

// MaasCoatAndFace draws no eyes, so in the capped portrait this shadow and the two glints below
// stand in for them.
void MaasCap(cairo_t* cr, const FaceFrame& f) {
  // The brim's shadow swallows the eyes.
  cairo_save(cr);
  cairo_new_path(cr);
  // The clip is the face outline from MaasLook, so the brim's shadow stays on the skin and never
  // darkens the ears or the backdrop.
  FaceOutline(cr, f, MaasLook());
  cairo_clip(cr);
  cairo_new_path(cr);
  // The shadow reaches from f.Y(-0.8) down to about f.Y(0.12) at the sides and f.Y(0.28) in the
  // middle, which covers where the eyes would be.
  cairo_move_to(cr, f.X(-1.2), f.Y(-0.8));
  cairo_line_to(cr, f.X(1.2), f.Y(-0.8));
  cairo_line_to(cr, f.X(1.2), f.Y(0.12));
  cairo_curve_to(cr, f.X(0.5, 0.5), f.Y(0.28), f.X(-0.5, 0.5), f.Y(0.28), f.X(-1.2), f.Y(0.12));
  cairo_close_path(cr);
  SetColor(cr, RgbHex(0x2a1e22));
  cairo_fill(cr);
  cairo_restore(cr);
  // Two faint glints where the eyes are.
  for (int side = -1; side <= 1; side += 2) {
    // The glints are drawn after the restore, so they are not clipped by the face outline.
    FillEllipse(cr, f.X(side * 0.45, 0.55), f.Y(0.04), f.L(0.1), f.L(0.035), RgbHex(0x8a98a8), 0.7);
  }
  const Tones cloth = TonesOf(RgbHex(0x5c6a58), RgbHex(0x101820));
  auto crown = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.12, 0), f.Y(-0.55));
    cairo_curve_to(c, f.X(-1.3, 0), f.Y(-1.0), f.X(-1.7, 0), f.Y(-1.3), f.X(-1.5, 0), f.Y(-1.62));
    cairo_curve_to(c, f.X(-0.9, 0.2), f.Y(-2.1), f.X(0.9, 0.2), f.Y(-2.1), f.X(1.5, 0), f.Y(-1.62));
    cairo_curve_to(c, f.X(1.7, 0), f.Y(-1.3), f.X(1.3, 0), f.Y(-1.0), f.X(1.12, 0), f.Y(-0.55));
    cairo_close_path(c);
  };
  // A large shade offset (-9, -5) darkens the cap crown broadly.
  Cel(cr, crown, cloth, CelStyle{-9, -5, 2, 0, 2, 0.5, 2.2});
  // The band, the gold cord and the badge.
  auto band = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.14, 0), f.Y(-0.56));
    cairo_curve_to(c, f.X(-0.6, 0.4), f.Y(-0.7), f.X(0.6, 0.4), f.Y(-0.7), f.X(1.14, 0), f.Y(-0.56));
    cairo_line_to(c, f.X(1.18, 0), f.Y(-0.96));
    cairo_curve_to(c, f.X(0.6, 0.4), f.Y(-1.1), f.X(-0.6, 0.4), f.Y(-1.1), f.X(-1.18, 0), f.Y(-0.96));
    cairo_close_path(c);
  };
  Cel(cr, band, TonesOf(RgbHex(0x1e2220)), CelStyle{-4, -2, 1, 0, 0, 0.8, 2});
  StrokeCurve(cr, {f.X(-1.1, 0), f.Y(-0.66), f.X(0, 0.4), f.Y(-0.82), f.X(1.1, 0), f.Y(-0.66)}, RgbHex(0xe8c050),
              f.L(0.07));
  // The badge is centred on the crown above the band. The wings and the disc below all take their
  // positions from (bx, by).
  const double bx = f.X(0, 0.45), by = f.Y(-1.25);
  for (int side = -1; side <= 1; side += 2)  // the wings of the badge
    Cel(cr, [&](cairo_t* c) {
          PathPolygon(c, {bx + side * f.L(0.1), by - f.L(0.08), bx + side * f.L(0.5), by - f.L(0.2),
                          bx + side * f.L(0.42), by, bx + side * f.L(0.1), by + f.L(0.08)});
        },
        TonesOf(RgbHex(0xe0b040)), CelStyle{-1, -1, 0.8, 0, 0, 0.8, 1.2});
  Cel(cr, [&](cairo_t* c) { PathEllipse(c, bx, by, f.L(0.16), f.L(0.18)); }, TonesOf(RgbHex(0xe8c050)),
      CelStyle{-1.5, -1.5, 1, 0, 0, 0.8, 1.4});
  // The peak, black and glossy, pulled low.
  auto peak = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.16, 0), f.Y(-0.58));
    cairo_curve_to(c, f.X(-0.6, 0.4), f.Y(-0.74), f.X(0.6, 0.4), f.Y(-0.74), f.X(1.16, 0), f.Y(-0.58));
    cairo_curve_to(c, f.X(1.1, 0.2), f.Y(-0.3), f.X(0.6, 0.5), f.Y(-0.08), f.X(0, 0.7), f.Y(-0.06));
    cairo_curve_to(c, f.X(-0.6, 0.5), f.Y(-0.08), f.X(-1.1, 0.2), f.Y(-0.3), f.X(-1.16, 0), f.Y(-0.58));
    cairo_close_path(c);
  };
  // Not const: its light tone is replaced with a pale blue-grey, so the black peak gets a glossy
  // highlight.
  Tones black = TonesOf(RgbHex(0x202428));
  black.light = RgbHex(0x8898a8);
  // A positive shadeY puts the shade on the underside of the peak, as the brim curves down over
  // the eyes.
  Cel(cr, peak, black, CelStyle{0, 4, 2, 0, 0, 0.8, 2.2});
  StrokeCurve(cr, {f.X(-0.8, 0.2), f.Y(-0.42), f.X(-0.3, 0.5), f.Y(-0.5), f.X(0.1, 0.6), f.Y(-0.5)}, RgbHex(0xd0e0f0),
              f.L(0.05), 0.8);
}

// Maas from his coat to his moustache, as both his portraits show him: what lies above (his cap,
// or his eyes under a bandage) is each portrait's own.
void MaasCoatAndFace(cairo_t* cr, const Tones& coat, bool torn, Rgb rim, const Expression& e) {
  // Draws neither eyes nor brows. The capped portrait covers that area with the brim's shadow, and
  // the injured one draws both afterwards. The order matters: the beard goes over the skin and
  // nose, the mouth over the beard, and the moustache over the mouth.
  const FaceFrame& f = MAAS;
  const FaceLook look = MaasLook();
  DrawNeck(cr, f, look, 1.5);
  OfficerCoat(cr, 98, 106, 80, coat, torn);
  DrawEar(cr, f, look, -1);
  DrawEar(cr, f, look, 1);
  DrawFaceSkin(cr, f, look, rim);
  DrawNose(cr, f, look);
  MaasBeard(cr, f);
  DrawMouth(cr, f, look, e);
  MaasMoustache(cr, f);
}

// Only the mouth depends on the mood: MOUTH_ORDER for MOOD_DETAIL, MOUTH_SET for any other.
void Maas(const Pic& pic, Mood mood) {
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x3c4a44), RgbHex(0x0c1414), RgbHex(0x80c8b0), MOTIF_SCREENS, 95, 70, 41);
  Expression e;
  e.mouth = mood == MOOD_DETAIL ? MOUTH_ORDER : MOUTH_SET;
  MaasCoatAndFace(cr, TonesOf(RgbHex(0x5c6a58), RgbHex(0x101820)), false, RgbHex(0x90e0c0), e);
  // The cap goes on last, over the finished face, so its shadow and peak cover the upper face.
  MaasCap(cr, MAAS);
  PortraitFrame(cr, 200, 224, RgbHex(0x90c0a8));
}

// Maas after the hit on the bridge: no cap, a bandaged brow, his eyes at last.
void MaasInjured(const Pic& pic, Mood) {
  // The Mood parameter is unused, so every mood gives the same picture.
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x5a2a28), RgbHex(0x100808), RgbHex(0xff6050), MOTIF_SCREENS, 95, 70, 42);
  const FaceFrame& f = MAAS;
  const FaceLook look = MaasLook();
  Expression e;
  e.open = 0.8;
  e.browTilt = -0.2;
  e.mouth = MOUTH_SET;
  // A darker coat with a red-brown shadow tone. Passing true as `torn` changes the coat's shape.
  MaasCoatAndFace(cr, TonesOf(RgbHex(0x56624f), RgbHex(0x201010)), true, RgbHex(0xff8070), e);
  // These come after MaasCoatAndFace, since that function leaves out the eyes and brows.
  DrawEyes(cr, f, look, e);
  DrawBrows(cr, f, look, e);
  // Short grey hair, swept back from a high brow.
  const Tones hair = TonesOf(RgbHex(0x9a9c9c), RgbHex(0x302838));
  // Like the beard, a band rather than a solid cap. The inner edge runs back along the hairline,
  // so the brow stays bare.
  auto mass = [&](cairo_t* c) {
    PathSmooth(c, {f.X(-1.08, 0), f.Y(-0.1), f.X(-1.12, 0), f.Y(-1.0), f.X(-0.6, 0.2), f.Y(-1.62), f.X(0.4, 0.3),
                   f.Y(-1.66), f.X(1.1, 0), f.Y(-1.1), f.X(1.08, 0), f.Y(-0.1), f.X(0.92, 0.05), f.Y(-0.7),
                   f.X(0.3, 0.3), f.Y(-1.06), f.X(-0.4, 0.3), f.Y(-1.02), f.X(-0.94, 0.05), f.Y(-0.7)},
               0.45);
  };
  Cel(cr, mass, hair, CelStyle{-5, -4, 1.5, 0, 0, 0.8, 2});
  HairShine(cr, mass, f.X(0, 0.3), f.Y(-0.7), f.L(1.0), f.L(0.9), RgbHex(0xe0e4e8));
  // The bandage round the brow, stained on the near side.
  auto bandage = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.12, 0), f.Y(-0.9));
    cairo_curve_to(c, f.X(-0.5, 0.4), f.Y(-1.05), f.X(0.5, 0.4), f.Y(-0.92), f.X(1.12, 0), f.Y(-0.68));
    cairo_line_to(c, f.X(1.1, 0), f.Y(-0.4));
    cairo_curve_to(c, f.X(0.5, 0.4), f.Y(-0.62), f.X(-0.5, 0.4), f.Y(-0.74), f.X(-1.1, 0), f.Y(-0.6));
    cairo_close_path(c);
  };
  // Drawn over the hair, so it covers the hairline on both sides.
  Cel(cr, bandage, TonesOf(RgbHex(0xf0ece4), RgbHex(0x605060)), CelStyle{-3, -3, 1, 0, 0, 0.8, 1.8});
  // The stain sits at f.X(-0.5), the left side, where the boom sits on Ilse's helmet.
  SoftLight(cr, f.X(-0.5, 0.4), f.Y(-0.78), f.L(0.28), RgbHex(0xb02020), 0.8, 0.7);
  StrokeLine(cr, {f.X(-0.2, 0.4), f.Y(-0.86), f.X(0.4, 0.4), f.Y(-0.76)}, RgbHex(0xc8c0b8), 1);
  PortraitFrame(cr, 200, 224, RgbHex(0xe08070));
}

// ---- Brann ----

FaceLook BrannLook() {
  // The Brann portraits both build on this look. Fields not set here keep their defaults.
  return {.skin = SkinTones(TonesOf(RgbHex(0xecbc98), RgbHex(0x703848)), RgbHex(0x4a2018)),
          .iris = RgbHex(0x4a8a5a), .brow = RgbHex(0xa07830), .lip = RgbHex(0xb06050),
          .jaw = 0.75};
}

// Shared by both Brann portraits, so the helmet, hair and wounds sit on the same head.
const FaceFrame BRANN{100, 70, 31, -0.1};
// Kept as one value so the wounded portrait can darken the same suit with Scale(…, 0.9).
const Rgb BRANN_SUIT = RgbHex(0x56763e);

// Helmet with the gold visor down: the sky and the sea in it, the grin below.
void BrannHelmeted(const Pic& pic, Mood) {
  // The Mood parameter is unused. Eyes and brows are never drawn here, because the visor covers
  // that area.
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x58743c), RgbHex(0x101808), RgbHex(0xd8f0a0), MOTIF_STREAKS, 100, 70, 51);
  const FaceFrame& f = BRANN;
  const FaceLook look = BrannLook();
  DrawNeck(cr, f, look, 1.5);
  FlightSuit(cr, 100, 110, 78, TonesOf(BRANN_SUIT, RgbHex(0x101808)), RgbHex(0xf0d040), true);
  Expression e;
  e.mouth = MOUTH_GRIN;
  // Only the skin and the mouth are drawn. Everything above the upper lip is hidden later by the
  // shell and the visor.
  DrawFaceSkin(cr, f, look, RgbHex(0xd8f0a0));
  DrawMouth(cr, f, look, e);
  const Tones shell = TonesOf(RgbHex(0x6a7a4a), RgbHex(0x101808));
  // Unlike Ilse's, the opening is cut straight across at f.Y(0.3). So the shell fills the whole
  // upper face, the visor is laid over it, and only the face below f.Y(0.3) shows.
  auto helmet = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.16, 0), f.Y(0.82));
    cairo_curve_to(c, f.X(-1.55, 0), f.Y(0.1), f.X(-1.62, 0), f.Y(-1.72), f.X(0, 0.3), f.Y(-1.98));
    cairo_curve_to(c, f.X(1.62, 0), f.Y(-1.72), f.X(1.55, 0), f.Y(0.1), f.X(1.16, 0), f.Y(0.82));
    cairo_line_to(c, f.X(0.9, 0.05), f.Y(0.74));
    cairo_line_to(c, f.X(0.92, 0.05), f.Y(0.3));
    cairo_line_to(c, f.X(-0.92, 0.05), f.Y(0.3));
    cairo_line_to(c, f.X(-0.9, 0.05), f.Y(0.74));
    cairo_close_path(c);
  };
  Cel(cr, helmet, shell, CelStyle{-6, -5, 2.5, 0, 2, 0.6, 2.2});
  cairo_save(cr);
  cairo_new_path(cr);
  helmet(cr);
  cairo_clip(cr);
  for (int k = 0; k < 2; ++k) {  // two white stripes over the crown
    // The stripes start at x = -0.5 and x = 0.2, each about 0.2 face units wide, and are clipped
    // to the shell.
    const double x = -0.5 + k * 0.7;
    PathPolygon(cr, {f.X(x, 0.3), f.Y(-2.1), f.X(x + 0.18, 0.3), f.Y(-2.1), f.X(x + 0.2, 0.3), f.Y(-0.8),
                     f.X(x + 0.02, 0.3), f.Y(-0.8)});
    SetColor(cr, RgbHex(0xe8ece0));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The visor: gold glass from the brow to the upper lip, wrapping round the face.
  auto visor = [&](cairo_t* c) {
    cairo_move_to(c, f.X(-1.28, 0), f.Y(-0.9));
    cairo_curve_to(c, f.X(-0.6, 0.4), f.Y(-1.16), f.X(0.6, 0.4), f.Y(-1.16), f.X(1.28, 0), f.Y(-0.9));
    cairo_curve_to(c, f.X(1.32, 0), f.Y(-0.2), f.X(1.1, 0.1), f.Y(0.34), f.X(0.5, 0.6), f.Y(0.52));
    cairo_curve_to(c, f.X(0.2, 0.8), f.Y(0.6), f.X(-0.2, 0.8), f.Y(0.6), f.X(-0.5, 0.6), f.Y(0.52));
    cairo_curve_to(c, f.X(-1.1, 0.1), f.Y(0.34), f.X(-1.32, 0), f.Y(-0.2), f.X(-1.28, 0), f.Y(-0.9));
    cairo_close_path(c);
  };
  // FillLinear fills the visor path just built. Its gradient runs vertically from f.Y(-1.1) to
  // f.Y(0.6). The close stops at 0.48 and 0.52 make a sharp step from gold to dark brown, which
  // reads as the horizon in the glass.
  cairo_new_path(cr);
  visor(cr);
  FillLinear(cr, 0, f.Y(-1.1), 0, f.Y(0.6),
             {{0, RgbHex(0xfff0b0)}, {0.3, RgbHex(0xf0b840)}, {0.48, RgbHex(0xb86a18)}, {0.52, RgbHex(0x5a3010)},
              {0.75, RgbHex(0x8a5a20)}, {1, RgbHex(0x402008)}});
  cairo_save(cr);
  cairo_new_path(cr);
  visor(cr);
  // The horizon, the sun and the glints below are all cut to the glass.
  cairo_clip(cr);
  // The horizon bends across the glass; a sun and hard glints.
  StrokeCurve(cr, {f.X(-1.4), f.Y(-0.1), f.X(0, 0.6), f.Y(-0.26), f.X(1.4), f.Y(-0.1)}, RgbHex(0xffe8a0), 2, 0.9);
  SoftLight(cr, f.X(-0.6, 0.4), f.Y(-0.6), f.L(0.5), RgbHex(0xffffff), 0.9);
  PathPolygon(cr, {f.X(0.2), f.Y(-1.2), f.X(0.45), f.Y(-1.2), f.X(-0.1), f.Y(0.7), f.X(-0.35), f.Y(0.7)});
  SetColor(cr, WHITE, 0.35);
  cairo_fill(cr);
  PathPolygon(cr, {f.X(0.6), f.Y(-1.2), f.X(0.68), f.Y(-1.2), f.X(0.13), f.Y(0.7), f.X(0.05), f.Y(0.7)});
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is stroked after the clip is restored. Under the clip only the inner half of the
  // 2.2-pixel line would show.
  cairo_new_path(cr);
  visor(cr);
  SetColor(cr, RgbHex(0x2a1808));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Ear cups and the chin strap.
  for (int side = -1; side <= 1; side += 2)
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, f.X(side * 1.28, 0), f.Y(0.35), f.L(0.2), f.L(0.28)); },
        TonesOf(RgbHex(0x3a4030)), CelStyle{-2, -2, 1.2, 0, 0, 0.8, 1.8});
  // The chin strap curves from cheek to cheek under the chin, with its lowest point at f.Y(1.36).
  StrokeCurve(cr, {f.X(-1.0, 0.1), f.Y(0.7), f.X(-0.6, 0.3), f.Y(1.2), f.X(0, 0.6), f.Y(1.36), f.X(0.6, 0.3),
                   f.Y(1.2), f.X(1.0, 0.1), f.Y(0.7)},
              RgbHex(0x2a2a22), f.L(0.1));
  PortraitFrame(cr, 200, 224, RgbHex(0xd0e0a0));
}

// Brann with the helmet off after a hard fight: a blond crop soaked with sweat, a cut, a grin.
void BrannWounded(const Pic& pic, Mood) {
  // The Mood parameter is unused.
  cairo_t* cr = pic.cr();
  PortraitBackdrop(pic, RgbHex(0x6a5a38), RgbHex(0x181008), RgbHex(0xffd890), MOTIF_EMBERS, 100, 70, 52);
  const FaceFrame& f = BRANN;
  const FaceLook look = BrannLook();
  DrawNeck(cr, f, look, 1.5);
  // The same suit colour as the helmeted portrait, darkened to 0.9.
  FlightSuit(cr, 100, 110, 78, TonesOf(Scale(BRANN_SUIT, 0.9), RgbHex(0x181008)), RgbHex(0xf0d040), true);
  // A dark soft spot on the suit, at portrait coordinates rather than face units.
  SoftLight(cr, 150, 190, 30, RgbHex(0x201008), 0.6);  // scorch
  DrawEar(cr, f, look, -1);
  DrawEar(cr, f, look, 1);
  Expression e;
  e.mouth = MOUTH_GRIN;
  e.browLift = 0.04;
  e.open = 0.85;
  // The eyes are half-open (0.85), the brows lifted slightly, and the mouth keeps the helmeted
  // portrait's grin.
  DrawFace(cr, f, look, e, RgbHex(0xffd890));
  // The cut on the cheek, and a plaster half off.
  StrokeLine(cr, {f.X(-0.75, 0.2), f.Y(0.42), f.X(-0.45, 0.3), f.Y(0.58)}, RgbHex(0xb01818), 1.8);
  // The plaster crosses the cut near its middle.
  StrokeLine(cr, {f.X(-0.62, 0.2), f.Y(0.52), f.X(-0.6, 0.2), f.Y(0.66)}, RgbHex(0xc02828), 1.2);
  // Short blond hair, spiky and damp.
  const Tones hair = TonesOf(RgbHex(0xe8c060), RgbHex(0x604020));
  std::vector<Lock> locks;
  // Nine locks, spaced 0.25 apart from x = -1.0 to 1.0. The abs(x) terms move the outer locks
  // down. For example, at x = -1 the root sits at f.Y(-1.0) and the tip at f.Y(-0.32); at x = 0
  // the root is at f.Y(-1.3) and the tip at f.Y(-0.82). The x·0.15 term pushes the outer tips
  // further out, and the last value alternates sign from lock to lock.
  for (int i = 0; i < 9; ++i) {
    const double x = -1.0 + i * 0.25;
    locks.push_back({f.X(x - 0.18, 0.2), f.Y(-1.3 + std::abs(x) * 0.3), f.X(x + 0.18, 0.2),
                     f.Y(-1.32 + std::abs(x) * 0.3), f.X(x + 0.2 + x * 0.15, 0.2), f.Y(-0.82 + std::abs(x) * 0.5),
                     (i % 2 ? 2.0 : -2.0)});
  }
  auto crown = [&](cairo_t* c) {
    PathSmooth(c, {f.X(-1.06, 0), f.Y(-0.5), f.X(-1.0, 0), f.Y(-1.2), f.X(-0.4, 0.2), f.Y(-1.66), f.X(0.5, 0.3),
                   f.Y(-1.7), f.X(1.1, 0), f.Y(-1.15), f.X(1.08, 0), f.Y(-0.5), f.X(0.4, 0.3), f.Y(-1.1),
                   f.X(-0.4, 0.3), f.Y(-1.12)},
               0.45);
  };
  // The crown is filled first, and the spiky locks are then laid over it and the brow.
  Cel(cr, crown, hair, CelStyle{-5, -4, 1.5, 0, 0, 0.8, 2});
  HairOverFace(cr, f, look, locks, hair);
  HairShine(cr, crown, f.X(0, 0.3), f.Y(-0.9), f.L(0.9), f.L(0.7), RgbHex(0xfff4c0));
  // Beads of sweat on the temple.
  constexpr double BEADS[][2] = {{-0.85, -0.55}, {-0.7, -0.2}, {0.8, -0.4}};
  // Each bead is a fixed 1.6×2.4-pixel ellipse whose size does not scale with the frame; only its
  // position follows the face frame.
  for (const auto& d : BEADS) {
    FillEllipse(cr, f.X(d[0], 0.3), f.Y(d[1]), 1.6, 2.4, RgbHex(0xd0f0ff), 0.9);
  }
  PortraitFrame(cr, 200, 224, RgbHex(0xffd890));
}

}  // namespace

// Chooses by face number: 3, 4, 7, 11, 12 and 15 are drawn in this file. Any other number goes to
// DrawSupportPortrait with the same mood.
void DrawCrewPortrait(const Pic& pic, int face, Mood mood) {
  switch (face) {
    case 3: Ilse(pic, mood); break;
    case 4: Maas(pic, mood); break;
    case 7: BrannHelmeted(pic, mood); break;
    case 11: IlseUnhelmeted(pic, mood); break;
    case 12: MaasInjured(pic, mood); break;
    case 15: BrannWounded(pic, mood); break;
    default: DrawSupportPortrait(pic, face, mood); break;
  }
}

void DrawCastPortrait(const Pic& pic, int face, Mood mood) {
  switch (face) {
    // Faces 5, 9, 10 and 13 go to DrawMachinePortrait, and every other number goes on to
    // DrawCrewPortrait.
    case 5: case 9: case 10: case 13: DrawMachinePortrait(pic, face, mood); break;
    default: DrawCrewPortrait(pic, face, mood); break;
  }
}

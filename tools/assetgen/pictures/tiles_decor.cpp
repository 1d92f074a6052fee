// Decor pieces of the front tile sheets: pipes, girders, lamps, antennas, growths, each with its
// own silhouette; pieces that run (pipes, girders, ladders, veins) cross the tile's sides at fixed
// places so that repeated pieces join.
#include <cmath>
#include <utility>

#include "tile_art.h"

namespace tile_art {

// ---- decor tiles: pieces with their own silhouettes; pipes, girders, ladders and veins run
// through the tile's sides at fixed places so that repeated pieces join ----

void DrawDecor(cairo_t* cr, Decor d, const Ramp& r) {
  // The steel and rust ramps are fetched once here because several pieces use them for fittings
  // whatever ramp r is passed, while r colours each piece's main body.
  const Ramp& steel = RampOf(MAT_STEEL);
  const Ramp& rust = RampOf(MAT_RUST);
  switch (d) {
    case DECOR_PIPE_H:
      // The horizontal pipe sits at offset 9 with thickness 14, the same numbers the vertical pipe
      // and the cross use, so pipe tiles placed side by side meet at the same spot on every edge.
      Cylinder(cr, 0, 9, T, 14, true, r);
      // The collar is drawn after the pipe so it covers the pipe's surface.
      Bevelled(cr, 12, 7, 8, 18, 1.5, steel);
      break;
    case DECOR_PIPE_V:
      Cylinder(cr, 9, 0, 14, T, false, r);
      Bevelled(cr, 7, 12, 18, 8, 1.5, steel);
      break;
    case DECOR_PIPE_CROSS:
      Cylinder(cr, 0, 9, T, 14, true, r);
      Cylinder(cr, 9, 0, 14, T, false, r);
      // Both runs are drawn first and the collar and bolt go on last, which hides the overlap
      // where the two cylinders cross.
      Bevelled(cr, 6, 6, 20, 20, 2, steel);
      BoltHead(cr, 16, 16, 3, steel);
      break;
    case DECOR_VENT:
      Bevelled(cr, 2, 3, 28, 26, 2, r);
      SetColor(cr, r.outline);
      // The outline-coloured rectangle inside the frame makes the dark opening that the slats sit
      // in.
      cairo_rectangle(cr, 6, 7, 20, 18);
      cairo_fill(cr);
      // With a step of 4.3, the last slat (i=3) starts at y 20.9 and ends at 23.9, which keeps it
      // inside the opening that runs from y 7 to 25.
      for (int i = 0; i < 4; ++i) Cylinder(cr, 7, 8 + i * 4.3, 18, 3, true, steel);
      break;
    case DECOR_LAMP:
      Bevelled(cr, 5, 5, 22, 22, 2, r);
      // A dark disc of radius 7 is filled before the lamp of radius 6, which leaves a 1-unit rim
      // around the light.
      PathEllipse(cr, 16, 16, 7, 7);
      SetColor(cr, r.outline);
      cairo_fill(cr);
      Lamp(cr, 16, 16, 6, RgbHex(0xffd040));
      Specular(cr, 13.5, 13.5, 1.6);
      break;
    case DECOR_GIRDER_H:
      Bevelled(cr, 0, 4, T, 5, 1, r);
      Bevelled(cr, 0, 23, T, 5, 1, r);
      for (int i = 0; i < 2; ++i)
        Volume(cr, {i * 16.0, 9, i * 16.0 + 4, 9, i * 16.0 + 16, 23, i * 16.0 + 12, 23}, r);
      break;
    case DECOR_GIRDER_V:
      Bevelled(cr, 4, 0, 5, T, 1, r);
      Bevelled(cr, 23, 0, 5, T, 1, r);
      for (int i = 0; i < 2; ++i)
        Volume(cr, {9, i * 16.0, 9, i * 16.0 + 4, 23, i * 16.0 + 16, 23, i * 16.0 + 12}, r);
      break;
    case DECOR_BOLT_BLOCK:
      Bevelled(cr, 4, 4, 24, 24, 3, r);
      // i%2 and i/2 place the four bolts on a 2×2 grid: i=0..3 gives (10,10), (22,10), (10,22) and
      // (22,22).
      for (int i = 0; i < 4; ++i) BoltHead(cr, 10 + (i % 2) * 12, 10 + (i / 2) * 12, 1.6, r);
      break;
    case DECOR_GRATE:
      // The slats start at y 1, 9, 17 and 25 and each is 5 tall, which leaves a 3-unit gap between
      // neighbours.
      for (int i = 0; i < 4; ++i) Bevelled(cr, 0, 1 + i * 8, T, 5, 1, r);
      break;
    case DECOR_LADDER:
      Cylinder(cr, 4, 0, 5, T, false, steel);
      Cylinder(cr, 23, 0, 5, T, false, steel);
      // The rungs at y 3, 11, 19 and 27 run from x 8 to 24, so they overlap the rails at 4..9 and
      // 23..28 instead of stopping short of them.
      for (int i = 0; i < 4; ++i) Cylinder(cr, 8, 3 + i * 8, 16, 3, true, steel);
      break;
    case DECOR_DOOR:
      Bevelled(cr, 0, 0, T, T, 2, r);
      Bevelled(cr, 4, 5, 12, 27, 1.5, steel);
      // The two leaves are each 12 wide and meet at x 16, so the door reads as split down the
      // middle.
      Bevelled(cr, 16, 5, 12, 27, 1.5, steel);
      HazardStripes(cr, 4, 26, 24, 4);
      Lamp(cr, 16, 2.5, 1.8, RgbHex(0xff4020));
      break;
    case DECOR_ANTENNA:
      Cylinder(cr, 14, 8, 4, 24, false, steel);
      Bevelled(cr, 9, 26, 14, 6, 1, r);
      Ellipsoid(cr, 16, 9, 9, 3.5, r);
      Lamp(cr, 16, 3.5, 2.2, RgbHex(0xff4020));
      break;
    case DECOR_HAZARD:
      Bevelled(cr, 0, 7, T, 18, 1.5, r);
      // The stripes are inset by 2 on each side and T−4 wide, so a margin of the plate shows
      // around them.
      HazardStripes(cr, 2, 10, T - 4, 12);
      break;
    case DECOR_POD:
      Ellipsoid(cr, 16, 18, 11, 13, r);
      // As with the lamp piece, a dark socket is filled first and the light is drawn smaller on
      // top, leaving a dark ring.
      PathEllipse(cr, 16, 18, 5.5, 7);
      SetColor(cr, r.outline);
      cairo_fill(cr);
      Lamp(cr, 16, 18, 4.5, RgbHex(0x90ff60));
      break;
    case DECOR_EYE:
      Ball(cr, 16, 16, 13, r);
      // Each inner ball is shifted up and to the left of the one under it, which makes the eye
      // look that way; the slit pupil and glint follow the same offset.
      Ball(cr, 15, 15, 8, RampOf(MAT_HULL));
      Ball(cr, 14, 14.5, 4.5, RampOf(MAT_RED));
      PathEllipse(cr, 14, 14.5, 1.6, 3);
      SetColor(cr, RgbHex(0x100008));
      cairo_fill(cr);
      Specular(cr, 12, 12, 1.6);
      break;
    case DECOR_VEIN_H:
    case DECOR_VEIN_V: {
      // One branch draws both veins, and h only picks which axis the curve runs along.
      const bool h = d == DECOR_VEIN_H;
      // The path is rebuilt for each layer because cairo_stroke clears the current path.
      auto path = [&] {
        if (h) {
          // The curve enters and leaves at the middle of opposite sides (16), so veins in
          // neighbouring tiles join; its control points lie on opposite sides of the axis, which
          // gives an S-bend.
          cairo_move_to(cr, 0, 16);
          cairo_curve_to(cr, 10, 6, 22, 26, T, 16);
        } else {
          cairo_move_to(cr, 16, 0);
          cairo_curve_to(cr, 6, 10, 26, 22, 16, T);
        }
      };
      // The layers go from widest to narrowest, and each stroke paints over the previous one to
      // shade the tube from outline in to a core mixed halfway from light toward pink.
      const struct { double w; Rgb c; } layers[] = {
          {10, r.outline}, {8, r.shadow}, {5, r.base}, {2.5, r.light}, {1, Mix(r.light, RgbHex(0xff80a0), 0.5)}};
      for (const auto& l : layers) {
        path();
        SetColor(cr, l.c);
        cairo_set_line_width(cr, l.w);
        // Butt caps end the stroke flat at the tile edge, so nothing sticks out past the side.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
      }
      // Line cap is context state that outlives this call, so it is set to round here rather than
      // left at butt.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      break;
    }
    case DECOR_BUBBLES:
      Ball(cr, 11, 20, 8, r);
      Ball(cr, 22, 12, 6, r);
      Ball(cr, 23, 25, 4.5, r);
      // Each glint sits up and to the left of its bubble's centre, for example (9,17) for the ball
      // at (11,20).
      for (const auto& [x, y] : {std::pair{9.0, 17.0}, std::pair{20.5, 10.0}, std::pair{21.5, 23.5}}) Specular(cr, x, y, 1.4);
      break;
    case DECOR_SPIKE_UP:
    case DECOR_SPIKE_DOWN: {
      const bool up = d == DECOR_SPIKE_UP;
      const Ramp spike = RampAround(Mix(r.base, RgbHex(0xe0d0b0), 0.5));
      for (int i = 0; i < 2; ++i) {
        // The two spikes span x 1..16 and 16..31. Pointing up, their tips are at y 3 and 8 with
        // bases at T; pointing down, tips are at 29 and 24 with bases at 0.
        const double x0 = 1 + i * 15, x1 = x0 + 15, tip = up ? 3 + i * 5 : 29 - i * 5, base = up ? T : 0;
        Volume(cr, {x0, base, (x0 + x1) / 2, tip, x1, base}, spike);
      }
      // The rust strip is 4 tall and sits on the spikes' base side, at the bottom for up and at
      // the top for down.
      Bevelled(cr, 0, up ? T - 4 : 0, T, 4, 1, rust);
      break;
    }
    case DECOR_CABLE:
      // The cable runs the full height at x 14 with width 4, so stacked cable tiles form one line.
      Cylinder(cr, 14, 0, 4, T, false, steel);
      break;
    case DECOR_HOOK: {
      // This stub uses the cable's x 14 and width 4, so the hook can hang under a cable tile.
      Cylinder(cr, 14, 0, 4, 7, false, steel);
      Bevelled(cr, 9, 6, 14, 7, 1, r);  // the hook block
      // The arc runs from straight up through the right side and round to 1.1π, which leaves an
      // open hook.
      cairo_arc(cr, 16, 17, 3.5, -M_PI * 0.5, M_PI * 1.1);
      SetColor(cr, steel.outline);
      cairo_set_line_width(cr, 3);
      cairo_stroke_preserve(cr);
      SetColor(cr, steel.light);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // Both slings start at (16,20) under the hook and run to the crate's top corners.
      for (double x : {9.0, 23.0}) {  // the slings
        cairo_move_to(cr, 16, 20);
        cairo_line_to(cr, x, 23);
        SetColor(cr, RgbHex(0x302820));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      Bevelled(cr, 5, 23, 22, 9, 1.5, RampOf(MAT_RUST));  // a crate
      SetColor(cr, RampOf(MAT_RUST).shadow);
      // A 1-wide shadow strip at x 15.5 splits the crate face.
      cairo_rectangle(cr, 15.5, 24, 1, 7);
      cairo_fill(cr);
      break;
    }
    case DECOR_BOLLARD: {
      const Ramp iron = RampAround(RgbHex(0x3a4048));
      Bevelled(cr, 7, 26, 18, 6, 1, iron);
      Block(cr, 10, 14, 12, 13, 2, iron);
      Ellipsoid(cr, 16, 14, 8, 4, iron);
      // The rope starts at x −1 so no cap of the stroke shows at the left edge.
      cairo_move_to(cr, -1, 27);  // a hawser thrown over it
      cairo_curve_to(cr, 6, 20, 10, 17, 16, 18);
      cairo_curve_to(cr, 22, 19, 26, 24, 33, 22);
      SetColor(cr, RgbHex(0x5a4428));
      cairo_set_line_width(cr, 3);
      cairo_stroke_preserve(cr);
      SetColor(cr, RgbHex(0xb89a60));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
    case DECOR_CRANE_CAB: {
      Bevelled(cr, 0, 0, T, 6, 1, r);  // the jib it hangs from
      Bevelled(cr, 4, 6, 24, 22, 2, r);
      // A dark frame is filled first, and the lit pane is inset by 1 inside it; the glow and the
      // 1-wide mullion are drawn after.
      cairo_rectangle(cr, 8, 10, 16, 9);
      SetColor(cr, RgbHex(0x10202c));
      cairo_fill(cr);
      cairo_rectangle(cr, 9, 11, 14, 7);
      SetColor(cr, RgbHex(0xffe090));
      cairo_fill(cr);
      Glow(cr, 16, 14, 9, RgbHex(0xffc050), 0.4);
      SetColor(cr, RgbHex(0x5a4a30));
      cairo_rectangle(cr, 15.5, 11, 1, 7);
      cairo_fill(cr);
      Lamp(cr, 26, 26, 1.6, RgbHex(0xff4020));
      break;
    }
    case DECOR_CONTAINER:
    case DECOR_CONTAINER_B: {
      // The two container variants differ only in this base colour.
      const Ramp box = d == DECOR_CONTAINER ? RampAround(RgbHex(0xa84830)) : RampAround(RgbHex(0x3a8a8a));
      Bevelled(cr, 0, 1, T, T - 1, 1.5, box);
      for (int i = 0; i < 6; ++i) {  // corrugation
        SetColor(cr, box.shadow);
        // Ribs start at x 4, 8.5 … 26.5, each a 1.5-wide shadow with a 1-wide light strip just to
        // its right.
        cairo_rectangle(cr, 4 + i * 4.5, 4, 1.5, T - 8);
        cairo_fill(cr);
        SetColor(cr, box.light);
        cairo_rectangle(cr, 5.5 + i * 4.5, 4, 1, T - 8);
        cairo_fill(cr);
      }
      for (int i = 0; i < 4; ++i) {  // corner castings
        SetColor(cr, box.outline);
        // The corner blocks land at x 1 or 28 and y 2 or 27.
        cairo_rectangle(cr, (i % 2) * 27 + 1, (i / 2) * 25 + 2, 4, 4);
        cairo_fill(cr);
      }
      break;
    }
    case DECOR_PORTCULLIS: {
      const Ramp iron = RampAround(RgbHex(0x4a4a50));
      // The bars are at x 2, 10, 18 and 26, each 4 wide, and run the full height; the crossbar is
      // drawn after them.
      for (int i = 0; i < 4; ++i) Cylinder(cr, 2 + i * 8, 0, 4, T, false, iron);
      Bevelled(cr, 0, 13, T, 5, 1, iron);
      break;
    }
    case DECOR_SEARCHLIGHT: {
      Bevelled(cr, 12, 0, 8, 8, 1, r);  // the bracket
      Cylinder(cr, 14, 7, 4, 6, false, steel);
      // The barrel is wider at the bottom, and the lit face is an ellipse on its lower edge at y
      // 24.
      Volume(cr, {6, 12, 26, 12, 29, 24, 3, 24}, steel);  // the lamp's barrel, tilted down
      PathEllipse(cr, 16, 24, 12, 3.5);
      SetColor(cr, RgbHex(0xfff4c0));
      cairo_fill(cr);
      Glow(cr, 16, 26, 12, RgbHex(0xfff0a0), 0.55);
      break;
    }
    case DECOR_BANNER: {
      const Ramp cloth = RampAround(RgbHex(0x8a1c24));
      Cylinder(cr, 0, 1, T, 4, true, RampOf(MAT_GOLD));
      // The five-point cloth ends in a notch pointing up to (16,25) between two bottom corners.
      Volume(cr, {4, 4, 28, 4, 28, 30, 16, 25, 4, 30}, cloth);
      Ball(cr, 16, 14, 5, RampOf(MAT_CORE));  // ZURAR's eye
      PathEllipse(cr, 16, 14, 1.4, 3.6);
      SetColor(cr, RgbHex(0x200404));
      cairo_fill(cr);
      break;
    }
    case DECOR_TOOTH_UP:
    case DECOR_TOOTH_DOWN: {
      const bool up = d == DECOR_TOOTH_UP;
      const Ramp enamel = RampAround(RgbHex(0xe8dcc0));
      const double base = up ? T : 0, tip = up ? 1 : T - 1;
      // Each profile point is derived from base and tip. For up (base T, tip 1), x 10 sits halfway
      // between them and x 21 a third of the way from the base, so the tooth leans.
      Volume(cr, {3, base, 10, (base + tip) / 2, 15, tip, 21, (base * 2 + tip) / 3, 29, base}, enamel);
      // The gum is drawn after the tooth and is centred on the base edge, so it covers the tooth's
      // root.
      Ellipsoid(cr, 16, base, 16, 5, RampAround(RgbHex(0xa03050)));  // the gum
      break;
    }
    case DECOR_POLYP: {
      // The stalk rises from the bottom edge to y 12. The head at y 10 and the foot at T−2 are
      // drawn after it to cover both of its ends.
      cairo_move_to(cr, 16, T);
      cairo_curve_to(cr, 12, 24, 20, 18, 16, 12);
      SetColor(cr, r.outline);
      cairo_set_line_width(cr, 6);
      cairo_stroke_preserve(cr);
      SetColor(cr, r.light);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      Ellipsoid(cr, 16, 10, 8, 7, r);
      Lamp(cr, 16, 10, 3.8, RgbHex(0xb0ff70));
      Ellipsoid(cr, 16, T - 2, 9, 3, r);
      break;
    }
    case DECOR_TENDRIL: {
      // The tendril runs from the top edge to the bottom edge at x 16, so stacked tiles join.
      cairo_move_to(cr, 16, 0);
      cairo_curve_to(cr, 24, 10, 8, 20, 16, T);
      SetColor(cr, r.outline);
      cairo_set_line_width(cr, 7);
      cairo_stroke_preserve(cr);
      SetColor(cr, r.base);
      cairo_set_line_width(cr, 4);
      cairo_stroke_preserve(cr);
      SetColor(cr, r.highlight);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // The light at y 8 is placed at x 19 and the one at y 20 at x 13, so they switch sides along
      // the curve.
      for (double y : {8.0, 20.0}) Lamp(cr, y < 10 ? 19 : 13, y, 1.4, RgbHex(0xff70b0));
      break;
    }
    // DECOR_COUNT draws nothing.
    case DECOR_COUNT:
      break;
  }
}

}  // namespace tile_art

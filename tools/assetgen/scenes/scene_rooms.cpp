// The carrier's rooms: the bridge with its main screen (1, and the screen views, the alert panel,
// the hologram and Lune at her console cut from it), the comm screen (10) and the briefing room (19).

#include <algorithm>
#include <cmath>

#include "scene_people.h"
#include "scene_places.h"

namespace {

// The main screen's glass; the frame round it lies inside the insert rectangle (40,0)-(370,85).
constexpr int GLASS_X = 45, GLASS_Y = 0, GLASS_W = 320, GLASS_H = 79;

// Rows of short bars standing for text on a display.
void TextBars(cairo_t* cr, double x, double y, int rows, double width, Rgb c, uint32_t seed, double alpha = 0.8) {
  // Bars are 2 px tall on rows 4 px apart, so rows = 3 puts them at y, y + 4 and y + 8. Every bar
  // of every row goes into one path, which is filled once at the end with c and alpha, so any path
  // the caller left open on cr is filled with them.
  Rng rng(seed);
  for (int r = 0; r < rows; ++r) {
    double cx = x;
    // Each row walks right from x, taking a width of 3 to 12 and then a gap of 1.5 to 4 from rng.
    // A bar that would cross x + width ends the row instead of being cut, so rows end ragged short
    // of the right edge.
    while (cx < x + width) {
      const double w = rng.Between(3, 12);
      if (cx + w > x + width) break;
      cairo_rectangle(cr, cx, y + r * 4, w, 2);
      cx += w + rng.Between(1.5, 4);
    }
  }
  SetColor(cr, c, alpha);
  cairo_fill(cr);
}

// Scan lines and a soft edge over a display's area.
void DisplayFinish(const Pic& pic, double x, double y, double w, double h, Rgb tint) {
  // It draws over whatever is already inside the rectangle, so it must come after the display's
  // content.
  cairo_t* cr = pic.cr();
  // One-pixel rows every 2 px are filled together at black 0.18, which darkens every other line.
  for (double sy = y; sy < y + h; sy += 2) {
    cairo_rectangle(cr, x, sy, w, 1);
  }
  SetColor(cr, {0, 0, 0}, 0.18);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The vignette runs from transparent tint at 0.3 of the short side to black at 0.45 alpha at
  // 0.65 of the long side; for the 320 by 79 glass that is 23.7 px to 208 px from its centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::min(w, h) * 0.3, x + w / 2, y + h / 2,
                                                   std::max(w, h) * 0.65);
  cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Draws four L-shaped brackets inset 3 px from the corners, each arm k = 8 px long, as three-point
// polylines through the corner.
void HudCorners(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  const double k = 8;
  StrokeLine(cr, {x + 3, y + 3 + k, x + 3, y + 3, x + 3 + k, y + 3}, c, 1.2);
  StrokeLine(cr, {x + w - 3 - k, y + 3, x + w - 3, y + 3, x + w - 3, y + 3 + k}, c, 1.2);
  StrokeLine(cr, {x + 3, y + h - 3 - k, x + 3, y + h - 3, x + 3 + k, y + h - 3}, c, 1.2);
  StrokeLine(cr, {x + w - 3 - k, y + h - 3, x + w - 3, y + h - 3, x + w - 3, y + h - 3 - k}, c, 1.2);
}

// ---- the main screen's views ----

void ScreenStandby(const Pic& pic) {
  cairo_t* cr = pic.cr();
  // The sky fills only the top 44 of the glass's 79 rows, leaving the rest to the sea.
  SkyGradient(pic, 45, 0, 320, 44, {{0, RgbHex(0x0e2040)}, {0.7, RgbHex(0x2a4a6a)}, {1, RgbHex(0x6a7a80)}});
  Sea(pic, 44, 79, {RgbHex(0x3a5060), RgbHex(0x08182a), RgbHex(0x9ab0c0), 200, 40, 0.5, 21});
  // The carrier's bow at the bottom of the camera's view.
  PathPolygon(cr, {150, 79, 205, 58, 260, 79});
  SetColor(cr, RgbHex(0x1a2430));
  cairo_fill(cr);
  // A centre line on the bow, from its tip at (205, 58) to the glass's bottom edge, lined up with
  // the crosshair drawn at x = 205 above it.
  StrokeLine(cr, {205, 58, 205, 79}, RgbHex(0xd0c040), 1, 0.7);
  const Rgb hud = RgbHex(0x70f0c0);
  StrokeLine(cr, {195, 40, 215, 40}, hud, 1);
  StrokeLine(cr, {205, 30, 205, 50}, hud, 1);
  // Seventeen ticks 15 px apart span x = 85 to 325; even ticks reach y = 12 and odd ones stop at
  // 9, so long and short ticks alternate.
  for (int i = 0; i < 17; ++i) {  // the compass tape
    const double x = 85 + i * 15;
    StrokeLine(cr, {x, 6, x, i % 2 ? 9.0 : 12.0}, hud, 1, 0.8);
  }
  TextBars(cr, 52, 60, 3, 60, hud, 3);
  TextBars(cr, 300, 6, 2, 56, hud, 4);
}

void ScreenChart(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 45, 0, 320, 79, {{0, RgbHex(0x06283a)}, {1, RgbHex(0x021420)}});
  // The coast along the right, in pale green contour bands.
  const std::vector<double> coast{300, -5, 292, 14, 304, 26, 286, 40, 296, 56, 282, 70, 290, 84, 370, 84, 370, -5};
  // Three copies of the coast are drawn from k = 2 down to 0. Each moves every point left by k × 7
  // px, except the x = 370 corners that close the shape off the glass, so the widest, faintest
  // band lies furthest out to sea. The opaque k = 0 coast is drawn last, on top. The colour mix
  // runs 0, 0.5 and 1 across the bands.
  for (int k = 2; k >= 0; --k) {
    std::vector<double> band = coast;
    for (size_t i = 0; i < band.size(); i += 2)
      if (band[i] < 369) band[i] -= k * 7;
    PathPolygon(cr, band);
    SetColor(cr, Mix(RgbHex(0x1a6a50), RgbHex(0x60c890), (2 - k) / 2.0), k == 0 ? 1.0 : 0.35);
    cairo_fill(cr);
  }
  // Clears any leftover path so only the grid is stroked: verticals every 20 px from x = 45 to
  // 365, and horizontals at y = 0, 20, 40 and 60.
  cairo_new_path(cr);
  for (double x = 45; x <= 365; x += 20) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 79);
  }
  for (double y = 0; y <= 79; y += 20) {
    cairo_move_to(cr, 45, y);
    cairo_line_to(cr, 365, y);
  }
  SetColor(cr, RgbHex(0x40c0e0), 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Range rings round the carrier, and the carrier itself.
  for (int r = 1; r <= 3; ++r) {
    // Rings of radius 24, 48 and 72 round the carrier's mark at (120, 50).
    PathEllipse(cr, 120, 50, r * 24, r * 24);
    SetColor(cr, RgbHex(0x60e0ff), 0.4);
    cairo_stroke(cr);
  }
  // The carrier's mark is a pentagon 16 px long with its point at x = 130, facing the coast.
  PathPolygon(cr, {114, 54, 126, 54, 130, 50, 126, 46, 114, 46});
  SetColor(cr, RgbHex(0x80f0ff));
  cairo_fill(cr);
  // Red blips closing on the coast, with their tracks.
  Rng rng(22);
  // Nine blips are placed by rng between x 170 and 262 and y 8 and 72. Each gets a track starting
  // 22 px behind it with a random vertical offset, a glow, and a triangle pointing right towards
  // the coast.
  for (int i = 0; i < 9; ++i) {
    const double x = rng.Between(170, 262), y = rng.Between(8, 72);
    StrokeLine(cr, {x - 22, y + rng.Between(-6, 6), x, y}, RgbHex(0xff4030), 1, 0.5);
    SoftLight(cr, x, y, 6, RgbHex(0xff3020), 0.6);
    PathPolygon(cr, {x + 3.5, y, x - 2.5, y - 3, x - 2.5, y + 3});
    SetColor(cr, RgbHex(0xffa090));
    cairo_fill(cr);
  }
  TextBars(cr, 50, 4, 2, 60, RgbHex(0x80f0ff), 23);
  TextBars(cr, 306, 66, 2, 52, RgbHex(0xff8070), 24);
}

void ScreenHarbour(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 45, 0, 320, 79,
              {{0, RgbHex(0x3a0a10)}, {0.6, RgbHex(0xa02a18)}, {0.78, RgbHex(0xe06a30)}, {1, RgbHex(0x301010)}});
  SmokePlume(pic, 160, 62, 0, 26, RgbHex(0x200a0a), RgbHex(0x804030), 25);
  SmokePlume(pic, 280, 60, 0, 30, RgbHex(0x200a0a), RgbHex(0x804030), 26);
  // The quay: blocks, cranes, a ship, all in silhouette against the haze.
  Rng rng(27);
  TownBlocks(cr, rng, 45, 365, 64, 20, {10, 26}, {8, 24}, {0, 4}, RgbHex(0x1a0608));
  // Three cranes at x = 110, 230 and 318. Each has a mast from the quay line at y = 64 up to 18, a
  // jib at y = 22 reaching 30 px left and 14 px right, and a hoist line hanging from near the
  // jib's left end down to y = 40.
  for (const double cx : {110.0, 230.0, 318.0}) {
    StrokeLine(cr, {cx, 64, cx, 18}, RgbHex(0x1a0608), 3);
    StrokeLine(cr, {cx - 30, 22, cx + 14, 22}, RgbHex(0x1a0608), 3);
    StrokeLine(cr, {cx - 28, 22, cx - 28, 40}, RgbHex(0x1a0608), 1);
  }
  FireRow(cr, rng, 6, {60, 350}, 64, 0, {8, 14}, {8, 16}, 28);
  // The quay band from y = 64 to the glass's bottom is filled after the fires, hiding whatever of
  // them falls below the quay line.
  cairo_rectangle(cr, 45, 64, 320, 15);
  SetColor(cr, RgbHex(0x200608));
  cairo_fill(cr);
  TextBars(cr, 50, 4, 2, 70, RgbHex(0xffc080), 29);
}

void ScreenShaft(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 45, 0, 320, 79, {{0, RgbHex(0x060818)}, {1, RgbHex(0x182038)}});
  // Cliff faces in layers, the bore glowing in the middle one.
  PathPolygon(cr, {45, 20, 120, 10, 200, 14, 290, 8, 365, 16, 365, 79, 45, 79});
  // The far cliff is drawn first and the nearer one over it; the bore's glow and rings come after,
  // so they sit on the nearer face.
  SetColor(cr, RgbHex(0x2a2430));
  cairo_fill(cr);
  PathPolygon(cr, {45, 40, 140, 34, 260, 38, 365, 30, 365, 79, 45, 79});
  SetColor(cr, RgbHex(0x3a3038));
  cairo_fill(cr);
  SoftLight(cr, 210, 46, 60, RgbHex(0xff6018), 0.7, 0.7);
  // Three nested ellipses run from a dark rim to a white-yellow core; the inner two are shifted 1
  // and 2 px down and right of the glow's centre at (210, 46).
  FillEllipse(cr, 210, 46, 26, 18, RgbHex(0x401008));
  FillEllipse(cr, 210, 47, 19, 13, RgbHex(0xff8020));
  FillEllipse(cr, 212, 48, 10, 7, RgbHex(0xfff0a0));
  Beam(cr, 210, 40, 196, -10, 20, 60, RgbHex(0xff9040), 0.35);
  // The near ledge is drawn last of the rock, so it crosses the lower part of the bore's 60 px
  // glow.
  PathPolygon(cr, {45, 66, 365, 62, 365, 79, 45, 79});
  SetColor(cr, RgbHex(0x14101a));
  cairo_fill(cr);
  const Rgb hud = RgbHex(0xffd060);
  // A 64 by 44 targeting box centred on the bore: 178 + 32 = 210 and 24 + 22 = 46.
  PathRoundRect(cr, 178, 24, 64, 44, 2);
  SetColor(cr, hud, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  TextBars(cr, 250, 26, 3, 40, hud, 30);
}

void ScreenSeedShip(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 45, 0, 320, 79, {{0, RgbHex(0x020410)}, {1, RgbHex(0x081028)}});
  Starfield(cr, 45, 0, 320, 79, 70, 31);
  // The Earth's edge below, the seed-ship above it.
  PathEllipse(cr, 205, 300, 300, 240);
  SetColor(cr, RgbHex(0x4a90e0), 0.5);
  cairo_set_line_width(cr, 4);
  // The same path is stroked and then filled: the fill covers the inner half of the 4 px stroke,
  // leaving a 2 px bright rim.
  cairo_stroke_preserve(cr);
  SetColor(cr, RgbHex(0x1a3a70));
  cairo_fill(cr);
  SoftLight(cr, 205, 34, 50, RgbHex(0xff6020), 0.4, 0.6);
  // The hull's path is built under the translate and rotate. Cairo stores path points in device
  // space, so the tilted shape survives the restore and is filled afterwards.
  cairo_save(cr);
  cairo_translate(cr, 205, 34);
  cairo_rotate(cr, -0.2);
  PathSmooth(cr, {-44, 0, -20, -13, 24, -14, 50, -2, 24, 12, -20, 12}, 0.5);
  cairo_restore(cr);
  SetColor(cr, RgbHex(0x3a2030));
  cairo_fill(cr);
  // Seven lights sit 10 px apart from x = 175 to 235, climbing 2 px per step. In C++, i % 2 is -1
  // for negative odd i, so i = -3 lands at 34 + 6 - 4 = 36 and i = 3 at 34 - 6 + 4 = 32, which
  // zigzags the row.
  for (int i = -3; i <= 3; ++i) RedLight(cr, 205 + i * 10, 34 - i * 2 + (i % 2) * 4, 1.2);
  const Rgb hud = RgbHex(0xff8060);
  // A HUD ring round the ship, centred on the same point as the hull's transform.
  StrokeEllipse(cr, 205, 34, 56, 22, hud, 1, 0.7);
  TextBars(cr, 50, 4, 3, 60, hud, 32);
}

// A pop-up panel on the screen: red alert, with a turning lamp.
void AlertPanel(const Pic& pic) {
  cairo_t* cr = pic.cr();
  // Uses fixed coordinates inside the 68 by 59 clip that DrawBridge sets at (166, 0); the panel
  // spans x 169 to 231 and y 5 to 55.
  const double x = 169, y = 5, w = 62, h = 50;
  SoftLight(cr, x + w / 2, y + h / 2, 28, RgbHex(0xff2010), 0.45);
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, x, y, w, h, 3); }, TonesOf(RgbHex(0x401014), RgbHex(0x100004)),
      CelStyle{-2, -2, 1, 0, 0, 0.8, 1.6});
  // The save and restore bound the clip to the 9 px header strip. This lets the stripes start 10
  // px left of the panel and overrun it without marking anything outside the strip.
  cairo_save(cr);
  cairo_rectangle(cr, x + 2, y + 2, w - 4, 9);
  cairo_clip(cr);
  SetColor(cr, RgbHex(0xffd020));
  cairo_paint(cr);
  // Slanted parallelograms every 8 px, 4 px wide, leaning 5 px over the strip's height; starting
  // at x - 10 means the first one already covers the strip's left edge.
  for (double sx = x - 10; sx < x + w; sx += 8)
    PathPolygon(cr, {sx, y + 11, sx + 4, y + 11, sx + 9, y + 2, sx + 5, y + 2});
  SetColor(cr, RgbHex(0x201008));
  cairo_fill(cr);
  cairo_restore(cr);
  // The lamp and its beams.
  const double lx = x + w / 2, ly = y + 30;
  // Two beams from the lamp at (200, 35): k = 0 reaches 26 px left and k = 1 reaches 26 px right,
  // both rising 6 px.
  for (int k = 0; k < 2; ++k) Beam(cr, lx, ly, lx + (k ? 26 : -26), ly - 6, 4, 16, RgbHex(0xff4030), 0.5);
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, lx - 9, ly - 8, 18, 16, 6); }, TonesOf(RgbHex(0xe02018)),
      CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
  Lamp(cr, lx - 2, ly - 2, 4, RgbHex(0xff8060));
  Cel(
      cr, [&](cairo_t* c) { cairo_rectangle(c, lx - 11, ly + 8, 22, 4); }, TonesOf(RgbHex(0x606068)),
      CelStyle{-1, -1, 0.6, 0, 0, 0.8, 1});
  TextBars(cr, x + 5, y + h - 9, 2, w - 10, RgbHex(0xff9080), 33);
  // The border is stroked last, so the header stripes and text bars stay inside it.
  PathRoundRect(cr, x, y, w, h, 3);
  SetColor(cr, RgbHex(0xff4030));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// A hologram window: ORVANTE and its two guarders in cyan lines.
void HologramPanel(const Pic& pic) {
  cairo_t* cr = pic.cr();
  // Uses fixed coordinates inside the 68 by 79 clip that DrawBridge sets at (176, 0).
  const double x = 178, y = 4, w = 64, h = 72;
  PathRoundRect(cr, x, y, w, h, 3);
  // The ground is filled at 0.92 alpha, so a trace of the main view shows through the panel.
  SetColor(cr, RgbHex(0x04182c), 0.92);
  cairo_fill(cr);
  SoftLight(cr, x + w / 2, y + h * 0.6, 28, RgbHex(0x30c0ff), 0.35);
  cairo_new_path(cr);
  // A floor grid in perspective. Lines start 8 px apart at y + 50 and fan out, their offset from
  // the panel's centre line growing 1.6 times by the bottom edge; horizontals follow every 5 px
  // below y + 50.
  for (double gx = x + 4; gx < x + w; gx += 8) {
    cairo_move_to(cr, gx, y + 50);
    cairo_line_to(cr, x + w / 2 + (gx - x - w / 2) * 1.6, y + h - 2);
  }
  for (double gy = y + 50; gy < y + h; gy += 5) {
    cairo_move_to(cr, x + 2, gy);
    cairo_line_to(cr, x + w - 2, gy);
  }
  SetColor(cr, RgbHex(0x40d0ff), 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The ship: its outline in bright cyan over a faint fill.
  cairo_save(cr);
  // Hull, upper and lower fins and a bridge ellipse are gathered into one path in coordinates
  // local to (x + 8, y + 22). That path is filled at 0.25 once and then stroked, so the faint tint
  // is laid down once rather than once per part.
  cairo_translate(cr, x + 8, y + 22);
  cairo_scale(cr, 1.0, 1.0);
  const double pts[] = {9, 12.2, 20, 10.2, 31, 10.0, 41, 13.4, 47.5, 16.4, 41, 18.6, 31, 21.0, 18, 22.0, 9, 21.2};
  cairo_new_path(cr);
  // The ternary picks move_to for the first pair and line_to for the rest, tracing the hull's nine
  // points.
  for (size_t i = 0; i < std::size(pts); i += 2) (i ? cairo_line_to : cairo_move_to)(cr, pts[i], pts[i + 1]);
  cairo_close_path(cr);
  PathPolygon(cr, {13.5, 12, 9.5, 3, 14.5, 3, 25.5, 12});
  PathPolygon(cr, {14, 20, 31, 20, 22, 29.5, 12.5, 29.5});
  PathEllipse(cr, 31.5, 11.4, 6.8, 2.6);
  SetColor(cr, RgbHex(0x40d8ff), 0.25);
  cairo_fill_preserve(cr);
  SetColor(cr, RgbHex(0xa0f4ff));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // k = 0 puts a guarder at y + 12 above the ship and k = 1 one at y + 60 below it. Each gets a
  // tether from the side of its ring facing the ship to the hull at y + 30 or y + 50.
  for (int k = 0; k < 2; ++k) {  // the guarders above and below
    const double gx = x + 22, gy = y + (k ? 60 : 12);
    StrokeEllipse(cr, gx, gy, 5, 5, RgbHex(0xa0f4ff), 1);
    Lamp(cr, gx + 2, gy, 1.4, RgbHex(0xe0ffff));
    StrokeLine(cr, {gx + 6, gy + (k ? -3 : 3), x + 30, y + (k ? 50 : 30)}, RgbHex(0x60e0ff), 0.8, 0.6);
  }
  TextBars(cr, x + 4, y + 3, 2, w - 8, RgbHex(0x80f0ff), 34);
  // The panel gets its own scan lines and vignette because DrawBridge finishes the main glass
  // before drawing the inserts.
  DisplayFinish(pic, x, y, w, h, RgbHex(0x30c0ff));
  PathRoundRect(cr, x, y, w, h, 3);
  SetColor(cr, RgbHex(0x60e0ff));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// ---- the bridge ----

// A console desk seen from behind its operator: a sloped top with keys, screens on a stand.
void Console(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb glow) {
  // The desk's sloped top fills the lower 55% of the height and narrows 4 px at each side; the
  // screens stand in the top 42%.
  const Tones metal = TonesOf(RgbHex(0x2a3444), RgbHex(0x050810), RgbHex(0x60d0ff));
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {x, y + h * 0.45, x + w, y + h * 0.45, x + w - 4, y + h, x + 4, y + h}); },
      metal, CelStyle{-6, -2, 1.2, 0, 1.5, 0.5, 1.6});
  Rng rng(seed);
  // One screen per 34 px of width, at least one. For example, w = 300 gives 8 screens in 37.5 px
  // slots, each 31.5 px wide after the 6 px gap.
  const int screens = std::max(1, static_cast<int>(w / 34));
  for (int i = 0; i < screens; ++i) {
    const double sw = w / screens - 6, sx = x + 3 + i * (w / screens), sy = y;
    Cel(cr, [&](cairo_t* c) { PathRoundRect(c, sx, sy, sw, h * 0.42, 2); }, TonesOf(RgbHex(0x1a2230)),
        CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
    cairo_rectangle(cr, sx + 2, sy + 2, sw - 4, h * 0.42 - 4);
    SetColor(cr, Scale(glow, 0.35));
    cairo_fill(cr);
    // Text rows fill the screen's height at 4 px each, less one: for h = 38 that is floor(15.96 /
    // 4) - 1 = 2 rows, and for h = 44 it is 3. Each screen's bars use seed + i.
    TextBars(cr, sx + 3, sy + 4, static_cast<int>(h * 0.42 / 4) - 1, sw - 6, glow, seed + i);
    SoftLight(cr, sx + sw / 2, sy + h * 0.21, sw * 0.7, glow, 0.25);
  }
  // floor(w / 6) keys sit 6 px apart, each at a random height in the band from 55% to 75% of h.
  for (int k = 0; k < static_cast<int>(w / 6); ++k) {  // keys and lamps on the desk
    // A first draw under 0.2 gives amber; otherwise a second draw picks green or grey. The second
    // Unit call happens only when the first fails, so the number of draws per key varies.
    const Rgb c = rng.Unit() < 0.2 ? RgbHex(0xffb040) : (rng.Unit() < 0.5 ? RgbHex(0x60f0a0) : RgbHex(0x5a6a80));
    cairo_rectangle(cr, x + 5 + k * 6, y + h * 0.55 + rng.Between(0, h * 0.2), 3, 2);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

// Lune at her console, seen from behind: silver-blue hair cut short at the nape, the headset's
// band over her crown, her uniform's piping.
void LuneFromBehind(cairo_t* cr) {
  // All coordinates are fixed to Lune's station, whose console DrawBridge places at (26, 146); the
  // figure is centred on x = 72.
  const Tones navy = TonesOf(RgbHex(0x243660), RgbHex(0x080818), RgbHex(0x60e0ff));
  Cel(cr, [&](cairo_t* c) { ShouldersPath(c, 72, 194, 30, 224, 0.7); }, navy, CelStyle{-8, -2, 1.2, 0, 2, 0.8, 1.8});
  // Piping down each shoulder, mirrored about x = 72.
  for (int side = -1; side <= 1; side += 2)
    StrokeCurve(cr, {72 + side * 20.0, 199, 72 + side * 30.0, 210}, RgbHex(0x60e0ff), 1.2);
  // The collar is drawn before the head, so the hair's lower edge overlaps it.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {60, 194, 72, 190, 84, 194, 80, 200, 64, 200}, 0.4);
      },
      TonesOf(RgbHex(0x1c2a4c)), CelStyle{-2, -1, 0.8, 0, 0, 0.8, 1.4});  // the collar
  const Tones hair = TonesOf(RgbHex(0xa0b8e8), RgbHex(0x282870), RgbHex(0x80f0ff));
  auto head = [&](cairo_t* c) { PathSmooth(c, {72, 160, 86, 165, 89, 180, 82, 193, 62, 193, 55, 180, 58, 165}, 0.5); };
  Cel(cr, head, hair, CelStyle{-4, -3, 1.2, 0, 2, 0.9, 1.8});
  DrawLocks(cr, {{57, 182, 66, 186, 61, 195, -1}, {66, 187, 78, 187, 72, 196, 0.5}, {78, 186, 87, 182, 84, 194, 1}},
            hair, 0.9);
  // The parting and the headset band go over the hair and locks; the band runs across the crown
  // from side to side.
  StrokeCurve(cr, {61, 166, 66, 176, 72, 178, 78, 176, 83, 166}, hair.deep, 1, 0.6);  // the crown's parting
  StrokeCurve(cr, {55, 177, 62, 168, 72, 165, 82, 168, 89, 177}, RgbHex(0x1a2030), 2.4);  // the headset's band
  // An earpiece at the band's left end, (55, 179), with a small lamp on it.
  Cel(
      cr, [&](cairo_t* c) { PathEllipse(c, 55, 179, 4, 5); }, TonesOf(RgbHex(0x384258)),
      CelStyle{-1, -1, 0.6, 0, 0, 0.8, 1.2});
  Lamp(cr, 54.5, 179, 1.2, RgbHex(0x60f0ff));
}

}  // namespace

// Draws back to front: walls, the main screen with its view and optional inserts, the floor, side
// consoles, the front platform and crew, the captain's chair, ceiling lamps, and finally Lune's
// station. Each later part covers the earlier ones.
void DrawBridge(const Pic& pic, const PlaceExtras& x) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x101828)}, {0.5, RgbHex(0x0a1220)}, {1, RgbHex(0x04060c)}});
  // Walls leaning in to the screen, with light strips and panels.
  const Tones wall = TonesOf(RgbHex(0x202c3c), RgbHex(0x04060c), RgbHex(0x60c0ff));
  // The left wall runs from x 0 to 40; its inner edge ends at y = 92 while its outer edge drops to
  // 130, so it leans in towards the screen. The right wall mirrors it from 370 to 416.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {0, 0, 40, 0, 40, 92, 0, 130});
      },
      wall, CelStyle{-4, -2, 1, 0, 0, 0.8, 1.6});
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {370, 0, 416, 0, 416, 130, 370, 92});
      },
      wall, CelStyle{-4, -2, 1, 0, 0, 0.8, 1.6});
  // Three dark ribs on each wall, 11 px apart, each 9 px shorter than the last.
  for (int k = 0; k < 3; ++k) {
    StrokeLine(cr, {6 + k * 11.0, 6, 6 + k * 11.0, 118 - k * 9.0}, RgbHex(0x0a0e18), 2);
    StrokeLine(cr, {410 - k * 11.0, 6, 410 - k * 11.0, 118 - k * 9.0}, RgbHex(0x0a0e18), 2);
  }
  // Six lamps per wall, 16 px apart. The left ones are amber where k % 3 is 0 (k = 0 and 3) and
  // green elsewhere; the right ones alternate green and blue.
  for (int k = 0; k < 6; ++k) {
    Lamp(cr, 20, 16 + k * 16, 1.3, k % 3 ? RgbHex(0x60f0a0) : RgbHex(0xffb040));
    Lamp(cr, 396, 16 + k * 16, 1.3, k % 2 ? RgbHex(0x60c0ff) : RgbHex(0x60f0a0));
  }
  // The main screen's frame and glass, and its light on the room.
  SoftLight(cr, 205, 90, 200, RgbHex(0x3080c0), 0.22, 0.5);
  // The frame starts above the picture's top, so only its sides and lower edge show. The glass
  // inset at (45, 0) leaves a 5 px border at each side and 6 px below.
  Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, 40, -4, 330, 89); }, TonesOf(RgbHex(0x2c3848), RgbHex(0x04060c)),
      CelStyle{-3, -3, 1.2, 0, 0, 0.8, 1.6});
  // Rivets at x = 52, 92 … 332 in the frame's lower border, below the glass's bottom at y = 79.
  for (double bx = 52; bx < 365; bx += 40) Rivet(cr, bx, 82.5, RampOf(MAT_STEEL));
  {
    // The braces end the ClipRect objects' lifetimes before the floor is drawn; every view draws
    // in the same fixed glass coordinates.
    const ClipRect glass(pic, GLASS_X, GLASS_Y, GLASS_W, GLASS_H);
    // There is no default case, so a screen value matching none of these leaves only the frame's
    // fill under the corners and finish.
    switch (x.screen) {
      case SCREEN_STANDBY: ScreenStandby(pic); break;
      case SCREEN_CHART: ScreenChart(pic); break;
      case SCREEN_HARBOUR: ScreenHarbour(pic); break;
      case SCREEN_SHAFT: ScreenShaft(pic); break;
      case SCREEN_SEED_SHIP: ScreenSeedShip(pic); break;
    }
    HudCorners(cr, GLASS_X, GLASS_Y, GLASS_W, GLASS_H, RgbHex(0x80e0ff));
    // Corners and finish go on the view before the inserts, so the alert panel is not dimmed by
    // the scan lines; the hologram adds its own.
    DisplayFinish(pic, GLASS_X, GLASS_Y, GLASS_W, GLASS_H, RgbHex(0x3080c0));
    // Alert and hologram may both be on. The hologram is drawn second and covers the overlap of
    // their clips, x 176 to 234.
    if (x.alert) {
      const ClipRect insert(pic, 166, 0, 68, 59);
      AlertPanel(pic);
    }
    if (x.hologram) {
      const ClipRect insert(pic, 176, 0, 68, 79);
      HologramPanel(pic);
    }
  }
  // The floor: plates running towards the screen, two light strips in it, the screen's sheen.
  const double vx = 208;
  // The floor band runs from y = 132 to 224, below the walls' lowest point.
  SkyGradient(pic, 0, 132, PLACE_W, 92, {{0, RgbHex(0x141e2e)}, {1, RgbHex(0x05080e)}});
  cairo_save(cr);
  cairo_rectangle(cr, 0, 132, PLACE_W, 92);
  cairo_clip(cr);
  // Seventeen plate seams start at x = 208 + 8k on y = 132; their offset from the vanishing line
  // is multiplied by 4.8 at y = 232, below the clip. For k = 8 that runs from 272 to 515, off the
  // picture.
  for (int k = -8; k <= 8; ++k) StrokeLine(cr, {vx + k * 8.0, 132, vx + (k * 8.0) * 4.8, 232}, RgbHex(0x1e2a3a), 1);
  // Cross seams step by 0.35 of the distance below y = 120, so the gaps grow towards the viewer:
  // 136, 141.6, 149.2, 159.4 and on.
  for (double y = 136; y < 224; y += (y - 120) * 0.35) StrokeLine(cr, {0, y, 416, y}, RgbHex(0x1a2434), 1);
  for (int side = -1; side <= 1; side += 2) {
    // Light strips sit 40 px either side of the vanishing line and spread to 192 px: 168 to 16 on
    // the left, 248 to 400 on the right. A wide faint stroke under a narrow bright one makes the
    // glow.
    const double x0 = vx + side * 40, x1 = vx + side * 40 * 4.8;
    StrokeLine(cr, {x0, 132, x1, 232}, RgbHex(0x3090c0), 5, 0.25);
    StrokeLine(cr, {x0, 132, x1, 232}, RgbHex(0x90f0ff), 1.6);
  }
  SoftLight(cr, vx, 132, 160, RgbHex(0x4090d0), 0.18, 0.25);
  cairo_restore(cr);
  // Consoles along the side walls, angled towards us.
  for (int side = -1; side <= 1; side += 2) {
    // The left console runs from x 0 to 40 and the right one from 416 to 376; side flips the
    // insets so the same code draws both.
    const double wx = side < 0 ? 0 : 416, inner = side < 0 ? 40 : 376;
    Cel(
        cr,
        [&](cairo_t* c) {
          PathPolygon(c, {wx, 104, inner, 94, inner, 126, wx, 142});
        },
        TonesOf(RgbHex(0x242e3e), RgbHex(0x04060c), RgbHex(0x60c0ff)), CelStyle{-3, -2, 1, 0, 1, 0.7, 1.4});
    PathPolygon(cr, {wx + side * -4.0, 108, inner - side * 4.0, 99, inner - side * 4.0, 112, wx + side * -4.0, 122});
    SetColor(cr, RgbHex(0x0a3048));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k)
      StrokeLine(cr, {wx - side * 8.0, 112.0 + k * 3 - (side < 0 ? 0 : 0), inner - side * 8.0, 104.0 + k * 3},
                 RgbHex(0x60e0ff), 1, 0.7);
  }
  // The raised front platform: the row of consoles and their operators, small against the screen's light.
  Console(cr, 56, 96, 300, 38, 41, RgbHex(0x60e0c0));
  // Crew seats, shoulders and heads are drawn at four x positions after the console, so they stand
  // in front of its screens. The platform lip drawn after them covers their lower ends.
  const Tones crew = TonesOf(RgbHex(0x1a2232), RgbHex(0x02030a), RgbHex(0x80e0ff));
  for (const double ox : {104.0, 176.0, 246.0, 318.0}) {
    Cel(
        cr, [&](cairo_t* c) { PathRoundRect(c, ox - 11, 108, 22, 30, 5); }, TonesOf(RgbHex(0x2a3242)),
        CelStyle{-3, -2, 1, 0, 1, 0.7, 1.2});
    Cel(cr, [&](cairo_t* c) { ShouldersPath(c, ox, 104, 13, 126, 0.4); }, crew, CelStyle{-3, 2, 0.8, 0, 1.4, 0.9, 1.2});
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, ox, 98, 5.5, 6.5); }, crew, CelStyle{-2, 2, 0.8, 0, 1.4, 0.9, 1.2});
  }
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {40, 134, 376, 134, 384, 142, 32, 142});
      },
      TonesOf(RgbHex(0x2a3444), RgbHex(0x04060c)), CelStyle{0, -2, 1, 0, 0, 0.8, 1.4});
  // A light line along the lip's lower edge.
  StrokeLine(cr, {34, 141, 382, 141}, RgbHex(0x60d8ff), 1.2);
  // The captain's chair, empty, its back to us, on its pedestal.
  const Tones chair = TonesOf(RgbHex(0x343c4c), RgbHex(0x04060a), RgbHex(0x80d0ff));
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {282, 224, 286, 196, 306, 196, 310, 224});
      },
      chair, CelStyle{-4, -2, 1, 0, 1.5, 0.7, 1.8});
  // Armrests sit 34 px either side of the chair's centre at x = 296, with a green lamp on the left
  // and an amber one on the right. They are drawn before the back so that it covers their inner
  // ends.
  for (int side = -1; side <= 1; side += 2) {
    const double ax = 296 + side * 34;
    Cel(
        cr, [&](cairo_t* c) { PathRoundRect(c, ax - 12, 176, 24, 11, 4); }, chair,
        CelStyle{-3, -2, 1, 0, 1.2, 0.7, 1.6});
    cairo_rectangle(cr, ax - 8, 178, 16, 3);
    SetColor(cr, side < 0 ? RgbHex(0x60f0a0) : RgbHex(0xffb040));
    cairo_fill(cr);
  }
  Cel(
      cr,
      [&](cairo_t* c) {
        PathSmooth(c, {296, 134, 318, 140, 324, 170, 320, 202, 272, 202, 268, 170, 274, 140}, 0.4);
      },
      chair, CelStyle{-9, -4, 1.5, 3, 2, 0.7, 2});
  // The headrest sits above the back, followed by two seams across the back in the chair's deep
  // tone.
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, 282, 122, 28, 18, 6); }, chair, CelStyle{-4, -3, 1, 0, 1.5, 0.7, 1.8});
  StrokeCurve(cr, {278, 150, 296, 146, 314, 150}, chair.deep, 1.6);
  StrokeCurve(cr, {276, 176, 296, 172, 316, 176}, chair.deep, 1.6);
  // Lights along the ceiling above the walls.
  for (int k = 0; k < 2; ++k) {
    Lamp(cr, 12 + k * 16.0, 4, 1.6, RgbHex(0xfff0d0));
    Lamp(cr, 388 + k * 16.0, 4, 1.6, RgbHex(0xfff0d0));
  }
  // Lune's station at the lower left: her screens facing us, the chair below.
  Console(cr, 26, 146, 92, 44, 42, RgbHex(0x60d8ff));
  // Lune's 92 px console gets two screens 40 px wide; this extra glow brightens them where she
  // sits.
  SoftLight(cr, 72, 160, 46, RgbHex(0x60d0ff), 0.2);
  Cel(cr, [&](cairo_t* c) { PathRoundRect(c, 52, 196, 40, 40, 6); }, TonesOf(RgbHex(0x2a303c), RgbHex(0x04060a)),
      CelStyle{-4, -3, 1, 0, 0, 0.8, 1.6});
  // Lune is clipped to the station's area, x 21 to 119 and y 141 to 224, and drawn over the chair
  // back at (52, 196).
  if (x.lune) {
    const ClipRect insert(pic, 21, 141, 98, 83);
    LuneFromBehind(cr);
  }
}

void DrawCommScreen(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x0c1220)}, {1, RgbHex(0x030408)}});
  // The housing of the screen, panels round it, and the screen's light.
  SoftLight(cr, 217, 104, 180, RgbHex(0x6080a0), 0.25, 0.7);
  Cel(
      cr, [&](cairo_t* c) { PathRoundRect(c, 96, 12, 242, 188, 10); },
      TonesOf(RgbHex(0x2c3646), RgbHex(0x04060c), RgbHex(0x80c0ff)), CelStyle{-5, -5, 1.5, 3, 1.5, 0.6, 2});
  // Four rivets, one near each corner of the housing.
  for (const double rx : {108.0, 326.0})
    for (const double ry : {22.0, 190.0}) Rivet(cr, rx, ry, RampOf(MAT_STEEL));
  // The screen is 210 by 154 at (112, 28); its centre line is x = 217, which the figure's ellipses
  // use.
  const double sx = 112, sy = 28, sw = 210, sh = 154;
  // Static: grey noise with bands, and the outline of a head and shoulders in it.
  PixelPass(pic, static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw), static_cast<int>(sh),
            [&](double px, double py, Rgb& c) {
              // For each pixel: grain from stretched value noise, and horizontal bands from a sine
              // wobbled by fBm. Two ellipses stand for the caller: the head (radii 34 by 42 round
              // (217, 84)) and the shoulders (84 by 56 round (217, 182), the screen's bottom
              // edge).
              const double grain = ValueNoise({px * 1.7, py * 0.6, 7.7}, 101);
              const double band = 0.5 + 0.5 * std::sin(py * 0.35 + Fbm2(0.3, py / 9, 2, 102) * 6);
              const double hx = (px - 217) / 34, hy = (py - 84) / 42;
              const double head = hx * hx + hy * hy;
              const double shx = (px - 217) / 84, shy = (py - 182) / 56;
              const double body = shx * shx + shy * shy;
              // Each outline is a Gaussian ridge on the ellipse's normalised radius r: exp(-((r -
              // 1) × 9)²) is 1 on the edge and 0.44 at r = 1.1. The shoulders count only below y =
              // 126.
              const double outline = std::exp(-std::pow((std::sqrt(head) - 1) * 9, 2)) +
                                     (py > 126 ? std::exp(-std::pow((std::sqrt(body) - 1) * 8, 2)) : 0);
              // Inside either shape the picture is lifted by 0.12.
              const double fill = (head < 1 || (body < 1 && py > 126)) ? 0.12 : 0;
              // Adds base, banded grain, fill and outline. On the head's edge with grain 0.5 and
              // band 1, that is 0.18 + 0.225 + 0.55 = 0.955. The clamp keeps Mix's factor within 0
              // to 1 whatever the noise returns.
              const double v = 0.18 + grain * 0.45 * (0.6 + 0.4 * band) + fill + outline * 0.55;
              c = Mix(RgbHex(0x0a1420), RgbHex(0xd0e8f0), std::clamp(v, 0.0, 1.0));
            });
  DisplayFinish(pic, sx, sy, sw, sh, RgbHex(0x80a0c0));
  // A bright tear line across the static, drawn after the finish so the scan lines don't dim it.
  StrokeLine(cr, {sx, 64, sx + sw, 66}, RgbHex(0xf0f8ff), 1, 0.5);
  TextBars(cr, sx + 6, sy + 6, 2, 70, RgbHex(0xff8060), 103);
  // A red lamp in the screen's top right corner.
  Lamp(cr, sx + sw - 12, sy + 10, 2.4, RgbHex(0xff3020));
  // Below: a desk edge and a microphone grille.
  Cel(cr, [&](cairo_t* c) { PathPolygon(c, {0, 206, 416, 200, 416, 224, 0, 224}); }, TonesOf(RgbHex(0x1a2230)),
      CelStyle{0, 2, 1.2, 0, 0, 0.8, 1.6});
  // Eight grille slots 6 px apart from x = 190 in the desk edge.
  for (int k = 0; k < 8; ++k) StrokeLine(cr, {190.0 + k * 6, 207, 190.0 + k * 6, 214}, RgbHex(0x06080c), 2);
}

void DrawBriefingRoom(const Pic& pic) {
  cairo_t* cr = pic.cr();
  SkyGradient(pic, 0, 0, PLACE_W, PLACE_H, {{0, RgbHex(0x0a0e18)}, {1, RgbHex(0x02030a)}});
  // Wall screens in the dark behind.
  for (int i = 0; i < 4; ++i) {
    // Four screens at x = 22, 122, 222 and 322, each 72 px wide; the text colour alternates cyan
    // and green, at alpha 0.6.
    const double x = 22 + i * 100;
    Cel(
        cr, [&](cairo_t* c) { PathRoundRect(c, x, 18, 72, 44, 3); }, TonesOf(RgbHex(0x1a2230)),
        CelStyle{-2, -2, 1, 0, 0, 0.8, 1.4});
    cairo_rectangle(cr, x + 3, 21, 66, 38);
    SetColor(cr, RgbHex(0x08243a));
    cairo_fill(cr);
    TextBars(cr, x + 6, 25, 7, 60, i % 2 ? RgbHex(0x60e0ff) : RgbHex(0x60f0a0), 190 + i, 0.6);
  }
  // Officers on the far side of the table, faces lit from below.
  const Tones figure = TonesOf(RgbHex(0x1a2230), RgbHex(0x02030a), RgbHex(0x60d8ff));
  for (const double ox : {130.0, 208.0, 290.0}) {
    // The middle officer stands 6 px higher than the two beside.
    const double top = ox == 208.0 ? 70 : 76;
    Cel(
        cr, [&](cairo_t* c) { ShouldersPath(c, ox, top + 14, 22, 130, 0.9); }, figure,
        CelStyle{0, 3, 0, 0, 2, 0.9, 1.4});
    Cel(cr, [&](cairo_t* c) { cairo_rectangle(c, ox - 4, top + 6, 8, 10); }, figure, CelStyle{0, 3, 0, 0, 2, 0.9, 1.4});
    Cel(
        cr, [&](cairo_t* c) { PathEllipse(c, ox, top, 8, 10); },
        TonesOf(RgbHex(0x3a4458), RgbHex(0x02030a), RgbHex(0x80f0ff)), CelStyle{0, 4, 0, 0, 2.5, 0.9, 1.4});
    // A V at the collar, in the figure's shadow tone.
    StrokeCurve(cr, {ox - 5, top + 20, ox, top + 34, ox + 5, top + 20}, figure.shadow, 1.2);
  }
  // The map table: a slab glowing from below, the coast and the bore marked on it.
  const Rgb glow = RgbHex(0x40d0ff);
  SoftLight(cr, 208, 130, 190, glow, 0.3, 0.45);
  // The tabletop's trapezoid is a lambda so the same path can be built once for the gradient fill
  // and again for the clip. Each build follows cairo_new_path, so no earlier path joins it.
  auto top = [&](cairo_t* c) { PathPolygon(c, {88, 112, 328, 112, 390, 168, 26, 168}); };
  cairo_new_path(cr);
  top(cr);
  FillLinear(cr, 0, 112, 0, 168, {{0, RgbHex(0x0c4a70)}, {1, RgbHex(0x1a80b0)}});
  cairo_save(cr);
  cairo_new_path(cr);
  top(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Seventeen lines, at u = 0, 1/16 … 1, join matching points on the top's far and near edges,
  // giving the grid its perspective. The 1.0001 limit lets u = 1 pass despite rounding.
  for (double u = 0; u <= 1.0001; u += 0.0625) {
    cairo_move_to(cr, 88 + u * 240, 112);
    cairo_line_to(cr, 26 + u * 364, 168);
  }
  // Nine cross lines at steps of 1/8; they run the full picture width and the clip trims them to
  // the top.
  for (double v = 0; v <= 1.0001; v += 0.125) {
    const double y = 112 + v * 56;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 416, y);
  }
  SetColor(cr, RgbHex(0x80f0ff), 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The coast's land extends right past the table's edge, where the clip trims it.
  PathSmooth(cr, {250, 110, 262, 124, 252, 138, 272, 152, 268, 170, 420, 170, 420, 110}, 0.4);
  SetColor(cr, RgbHex(0x50e0a0), 0.55);
  cairo_fill(cr);
  RedLight(cr, 268, 134, 2.4);
  // Six red triangles pointing left, 14 px apart, stepping down 9 px per index in a repeating
  // three-row pattern (y 130, 139, 148).
  for (int i = 0; i < 6; ++i) {
    PathPolygon(cr, {150.0 + i * 14, 130.0 + (i % 3) * 9, 156.0 + i * 14, 127.0 + (i % 3) * 9, 156.0 + i * 14,
                     133.0 + (i % 3) * 9});
    SetColor(cr, RgbHex(0xff5040));
    cairo_fill(cr);
  }
  // Ends the tabletop clip, so the hologram drawn next can rise above the table.
  cairo_restore(cr);
  // The hologram rising from the table: the coast's relief in light.
  Beam(cr, 208, 140, 208, 40, 200, 120, glow, 0.16);
  // Five relief lines, each higher and fainter than the last: alpha falls from 0.6 to 0.28 at k =
  // 4.
  for (int k = 0; k < 5; ++k)
    StrokeCurve(cr, {150.0, 96.0 - k * 6, 200.0, 84.0 - k * 9, 250.0, 90.0 - k * 7, 290.0, 98.0 - k * 4},
                RgbHex(0xa0f4ff), 1, 0.6 - k * 0.08);
  // The table's edge and body, lit from its own top.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {26, 168, 390, 168, 384, 182, 32, 182});
      },
      TonesOf(RgbHex(0x2a3a4c), RgbHex(0x04060c), glow), CelStyle{0, 3, 1.5, 0, 0, 0.8, 1.6});
  // The table's body below its edge, narrowing towards the picture's bottom.
  Cel(
      cr,
      [&](cairo_t* c) {
        PathPolygon(c, {60, 182, 356, 182, 330, 224, 86, 224});
      },
      TonesOf(RgbHex(0x141c28), RgbHex(0x02030a)), CelStyle{-6, 0, 1, 0, 0, 0.8, 1.6});
  // Two officers at the near corners, dark against the table's light.
  const Tones near = TonesOf(RgbHex(0x0c1018), RgbHex(0x02030a), RgbHex(0x60d8ff));
  // The near officers at x 18 and 398 are large and drawn last, so they stand over the table's
  // edge.
  for (const double ox : {18.0, 398.0}) {
    Cel(cr, [&](cairo_t* c) { ShouldersPath(c, ox, 118, 30, 226, 0.9); }, near, CelStyle{0, -3, 0, 0, 2, 0.9, 1.6});
    Cel(cr, [&](cairo_t* c) { PathEllipse(c, ox, 100, 11, 13); }, near, CelStyle{0, -3, 0, 0, 2, 0.9, 1.6});
  }
}

// Lettering pictures: the MOJI labels and banners (black-key, on black), the status gauge bar, the
// title logo, and the maker's logo HAI 12 (an opaque picture on black).
//
// Layout, as the game reads it:
//
//   MOJI 1   60x20   SCORE (status line)          MOJI 5   480x70  GAME OVER
//   MOJI 2   50x20   LEFT (status line)           MOJI 6   150x20  the gauge, no mask: row 0 (y 0..9)
//   MOJI 3   70x60   EXPERT, HARD, NORMAL in                normal, row 1 (y 10..19) overheated;
//                    rows of 70x20 (row = difficulty)       the game shows its left 110 - heat pixels
//   MOJI 4   290x65  READY!                       MOJI 7   330x65  CLEAR !!
//   MOJI 8   205x50  PAUSE                        MOJI 11  400x160 the title: ORVANTE above ZURAR
//   HAI 12   310x65  BRIGHTFERN, copied as it is over black

#include <cmath>
#include <string>
#include <vector>

#include "families.h"

namespace {

const Rgb WHITE{1, 1, 1};

// Colour schemes shared by the banners, so the screens match each other. Chrome and gold carry a
// horizon: a hard step from the light upper half to a dark band, the classic polished-metal look.
LetterStyle Chrome(double outlinePx, double glowPx, double depthPx) {
  LetterStyle s;
  s.gradient = {WHITE, RgbHex(0xc8f2ff), RgbHex(0x58b4f0), RgbHex(0x10286a), RgbHex(0x2a70d0), RgbHex(0x8ad4ff)};
  s.outline = RgbHex(0x060c30);
  s.glow = RgbHex(0x3c80ff);
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  s.depthPx = depthPx;
  s.depthTop = RgbHex(0x1a3a90);
  s.depthBottom = RgbHex(0x0a1440);
  return s;
}

LetterStyle Fire(double outlinePx, double glowPx, double depthPx) {
  LetterStyle s;
  s.gradient = {RgbHex(0xfffce8), RgbHex(0xffe84a), RgbHex(0xffa020), RgbHex(0xe84010), RgbHex(0xa01008)};
  s.outline = RgbHex(0x2a0600);
  s.glow = RgbHex(0xff5a10);
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  s.depthPx = depthPx;
  s.depthTop = RgbHex(0x902008);
  s.depthBottom = RgbHex(0x3a0800);
  return s;
}

LetterStyle Gold(double outlinePx, double glowPx, double depthPx) {
  LetterStyle s;
  s.gradient = {RgbHex(0xfffff4), RgbHex(0xfff0a0), RgbHex(0xe8b030), RgbHex(0x704008), RgbHex(0xc88a20), RgbHex(0xffe080)};
  s.outline = RgbHex(0x281800);
  s.glow = RgbHex(0xffb828);
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  s.depthPx = depthPx;
  s.depthTop = RgbHex(0x8a5a10);
  s.depthBottom = RgbHex(0x3a2000);
  return s;
}

LetterStyle Tinted(Rgb top, Rgb bottom, Rgb edge) {
  LetterStyle s;
  s.gradient = {WHITE, top, bottom};
  s.outline = edge;
  s.glow = Scale(bottom, 0.6);
  s.outlinePx = 1.0;
  s.glowPx = 0.8;
  s.bevel = false;
  return s;
}

// A four-pointed star of light.
void Sparkle(cairo_t* cr, double cx, double cy, double r) {
  PathPolygon(cr, {cx, cy - r, cx + r * 0.16, cy - r * 0.16, cx + r, cy, cx + r * 0.16, cy + r * 0.16,
                   cx, cy + r, cx - r * 0.16, cy + r * 0.16, cx - r, cy, cx - r * 0.16, cy - r * 0.16});
  SetColor(cr, RgbHex(0xe8f8ff));
  cairo_fill(cr);
  PathEllipse(cr, cx, cy, r * 0.24, r * 0.24);
  SetColor(cr, WHITE);
  cairo_fill(cr);
}

// The status gauge: a segmented tube read from the left up to the current heat.
void DrawGauge(cairo_t* cr) {
  struct Row {
    Rgb left, right;
    bool stripes;
  };
  const Row rows[2] = {{RgbHex(0x30e8ff), RgbHex(0x3c60ff), false},   // normal: cyan to blue
                       {RgbHex(0xffe040), RgbHex(0xe01810), true}};   // overheated: yellow to red
  for (int r = 0; r < 2; ++r) {
    const double y = r * 10;
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, 150, 10);
    cairo_clip(cr);
    // The tube: a dark casing, the coloured fill, a glossy line along the top.
    SetColor(cr, Scale(rows[r].right, 0.18));
    cairo_paint(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 110, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, rows[r].left.r, rows[r].left.g, rows[r].left.b);
    cairo_pattern_add_color_stop_rgb(p, 1, rows[r].right.r, rows[r].right.g, rows[r].right.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y + 1, 150, 8);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (rows[r].stripes) {  // warning stripes slanting across the hot bar
      for (double x = -10; x < 150; x += 8) {
        PathPolygon(cr, {x, y + 9, x + 3, y + 9, x + 8, y + 1, x + 5, y + 1});
        SetColor(cr, RgbHex(0x400800), 0.45);
        cairo_fill(cr);
      }
    }
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y + 1, 0, y + 9);
    cairo_pattern_add_color_stop_rgba(shade, 0.0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(shade, 0.3, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(shade, 0.6, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1.0, 0, 0, 0, 0.45);
    cairo_set_source(cr, shade);
    cairo_rectangle(cr, 0, y + 1, 150, 8);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Segment gaps every six pixels.
    SetColor(cr, Scale(rows[r].right, 0.2));
    for (int x = 5; x < 150; x += 6) {
      cairo_rectangle(cr, x, y + 1, 1, 8);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

// The title: ORVANTE in chrome over ZURAR in fire, a blade of fire sweeping under ZURAR, and
// sparkles on the chrome.
void DrawTitleLogo(cairo_t* cr) {
  Lettering(cr, "ORVANTE", 0, 0, 400, 88, Chrome(2.5, 4.5, 5));
  Lettering(cr, "ZURAR", 46, 70, 308, 76, Fire(2.5, 4.5, 5));
  // The sweep: a blade of fire from the lower left rising to the right under ZURAR, thick and
  // dark at its tail, thin and white-hot at its head.
  struct Layer {
    double grow;
    uint32_t tail, head;
  };
  const Layer sweep[] = {{3.0, 0x300800, 0x902808}, {1.5, 0x782008, 0xff7818}, {0.0, 0xc05018, 0xfff4c0}};
  for (const Layer& l : sweep) {
    cairo_move_to(cr, 4, 157 + l.grow * 0.6);
    cairo_curve_to(cr, 140, 158 + l.grow, 290, 146 + l.grow, 398, 116 + l.grow * 0.4);
    cairo_curve_to(cr, 290, 138 - l.grow, 140, 149 - l.grow, 4, 152 - l.grow * 0.6);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(2, 0, 398, 0);
    const Rgb a = RgbHex(l.tail), b = RgbHex(l.head);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  Sparkle(cr, 48, 16, 10);
  Sparkle(cr, 352, 62, 7);
  Sparkle(cr, 276, 96, 5);
}

struct BannerWords {
  int index;
  const char* words;
  int scheme;  // 0 chrome, 1 fire, 2 gold
};

// One-line banners and labels: the word and the scheme each is drawn in.
constexpr BannerWords BANNERS[] = {
    {1, "SCORE", 2}, {2, "LEFT", 2}, {4, "READY!", 0},
    {5, "GAME OVER", 1}, {7, "CLEAR !!", 2}, {8, "PAUSE", 0},
};

LetterStyle StyleFor(int scheme, double height) {
  // Small labels get a thin edge, a faint halo and no block; banners the full treatment.
  const bool small = height < 30;
  const double outline = small ? 1.0 : 2.0, glow = small ? 1.0 : 3.5, depth = small ? 0.0 : 3.0;
  switch (scheme) {
    case 1: return Fire(outline, glow, depth);
    case 2: return Gold(outline, glow, depth);
    default: return Chrome(outline, glow, depth);
  }
}

// A fern frond: a curved stem with leaflets that shrink towards the tip.
void Frond(cairo_t* cr, double x, double y, double scale) {
  const Ramp leaf = RampAround(RgbHex(0x48c040));
  const int leaflets = 7;
  auto stem = [&](double t, double* px, double* py) {  // t 0 at the root .. 1 at the tip
    *px = x + scale * (6 + 16 * t + 10 * t * t);
    *py = y + scale * (52 - 46 * t + 8 * t * t * t);
  };
  for (int i = leaflets - 1; i >= 0; --i) {
    const double t = 0.12 + 0.8 * i / leaflets;
    double sx, sy;
    stem(t, &sx, &sy);
    const double len = scale * (15 - 10 * t);
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, sx, sy);
      cairo_rotate(cr, side > 0 ? -0.35 - t * 0.3 : M_PI + 0.35 + t * 0.1);
      PathEllipse(cr, len * 0.5, 0, len * 0.55, len * 0.2);
      cairo_restore(cr);
      ShadeVolume(cr, leaf, 1.0);
    }
  }
  double x0, y0;
  stem(0, &x0, &y0);
  cairo_move_to(cr, x0, y0);
  for (int i = 1; i <= 20; ++i) {
    double px, py;
    stem(i / 20.0, &px, &py);
    cairo_line_to(cr, px, py);
  }
  SetColor(cr, RgbHex(0x1a4a14));
  cairo_set_line_width(cr, 2.4 * scale);
  cairo_stroke(cr);
  Sparkle(cr, x + scale * 32, y + scale * 12, 5 * scale);
}

}  // namespace

void DrawBanner(Canvas& canvas, int index) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  if (index == 3) {  // difficulty names, one per 70x20 row
    const struct { const char* word; Rgb top, bottom, edge; } rows[3] = {
        {"EXPERT", RgbHex(0xff9080), RgbHex(0xd01818), RgbHex(0x300000)},
        {"HARD", RgbHex(0xffe070), RgbHex(0xf08010), RgbHex(0x301000)},
        {"NORMAL", RgbHex(0xa0ffb0), RgbHex(0x10a8c0), RgbHex(0x002020)},
    };
    for (int r = 0; r < 3; ++r) Lettering(cr, rows[r].word, 0, r * 20, 70, 20, Tinted(rows[r].top, rows[r].bottom, rows[r].edge));
    return;
  }
  if (index == 6) {
    DrawGauge(cr);
    return;
  }
  if (index == 11) {
    DrawTitleLogo(cr);
    return;
  }
  for (const BannerWords& b : BANNERS)
    if (b.index == index) Lettering(cr, b.words, 0, 0, w, h, StyleFor(b.scheme, h));
}

// The maker's logo: a fern frond and the name in fresh green, with a gold rule beneath.
void DrawMakerLogo(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  SetColor(cr, {0, 0, 0});
  cairo_paint(cr);
  Frond(cr, 2, 2, 1.0);
  LetterStyle s;
  s.gradient = {RgbHex(0xf8fff0), RgbHex(0xc8f888), RgbHex(0x58c038), RgbHex(0x1c6a1c), RgbHex(0x48a838)};
  s.outline = RgbHex(0x061a06);
  s.glow = RgbHex(0x50c040);
  s.outlinePx = 2.0;
  s.glowPx = 3.0;
  s.slant = 0.14;
  s.depthPx = 3;
  s.depthTop = RgbHex(0x1a5a18);
  s.depthBottom = RgbHex(0x082008);
  Lettering(cr, "BRIGHTFERN", 50, 2, canvas.width() - 52, canvas.height() - 12, s);
  cairo_pattern_t* p = cairo_pattern_create_linear(56, 0, 306, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.7, 0.2, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.3, 1.0, 0.85, 0.4, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.7, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 56, canvas.height() - 7, 250, 2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

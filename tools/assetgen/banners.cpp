// Lettering pictures: the MOJI labels and banners (black-key, on black), the status gauge bar,
// the title logo, and the maker's logo HAI 12 (an opaque picture on black).

#include <string>
#include <vector>

#include "families.h"

namespace {

const Rgb WHITE{1, 1, 1};

// Colour schemes shared by the banners, so the screens match each other.
LetterStyle Chrome(double outlinePx, double glowPx) {
  LetterStyle s;
  s.gradient = {WHITE, RgbHex(0xb8f0ff), RgbHex(0x40b8f0), RgbHex(0x1848c0), RgbHex(0x60a0f0)};
  s.outline = RgbHex(0x081040);
  s.glow = RgbHex(0x3878ff);
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  return s;
}

LetterStyle Fire(double outlinePx, double glowPx) {
  LetterStyle s;
  s.gradient = {RgbHex(0xfffce0), RgbHex(0xffe040), RgbHex(0xff9020), RgbHex(0xd82010)};
  s.outline = RgbHex(0x300800);
  s.glow = RgbHex(0xff5010);
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  return s;
}

LetterStyle Gold(double outlinePx, double glowPx) {
  LetterStyle s;
  s.gradient = {RgbHex(0xfffff0), RgbHex(0xffe890), RgbHex(0xe0a020), RgbHex(0xa06010)};
  s.outline = RgbHex(0x302000);
  s.glow = RgbHex(0xffc030);
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  return s;
}

LetterStyle Tinted(Rgb top, Rgb bottom, Rgb edge, double outlinePx, double glowPx) {
  LetterStyle s;
  s.gradient = {WHITE, top, bottom};
  s.outline = edge;
  s.glow = bottom;
  s.outlinePx = outlinePx;
  s.glowPx = glowPx;
  s.bevel = false;
  return s;
}

// The status gauge: a bar read from the left up to the current heat, one row per state.
void DrawGauge(cairo_t* cr) {
  struct Row { Rgb left, right; };
  const Row rows[2] = {{RgbHex(0x40f0ff), RgbHex(0x2040d0)},    // normal: cyan to blue
                       {RgbHex(0xe02010), RgbHex(0xffe040)}};   // overheated: red to yellow
  for (int r = 0; r < 2; ++r) {
    const double y = r * 10;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 150, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, rows[r].left.r, rows[r].left.g, rows[r].left.b);
    cairo_pattern_add_color_stop_rgb(p, 1, rows[r].right.r, rows[r].right.g, rows[r].right.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y, 150, 10);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Tube shading: a bright line near the top, darker at the bottom.
    SetColor(cr, WHITE, 0.55);
    cairo_rectangle(cr, 0, y + 2, 150, 1.5);
    cairo_fill(cr);
    SetColor(cr, {0, 0, 0}, 0.35);
    cairo_rectangle(cr, 0, y + 7, 150, 3);
    cairo_fill(cr);
    // Segment ticks every ten pixels.
    SetColor(cr, Scale(rows[r].right, 0.3), 0.8);
    for (int x = 9; x < 150; x += 10) {
      cairo_rectangle(cr, x, y + 1, 1, 8);
      cairo_fill(cr);
    }
    SetColor(cr, Scale(rows[r].right, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, y + 0.5, 149, 9);
    cairo_stroke(cr);
  }
}

// A four-pointed star of light.
void Sparkle(cairo_t* cr, double cx, double cy, double r) {
  PathPolygon(cr, {cx, cy - r, cx + r * 0.18, cy - r * 0.18, cx + r, cy, cx + r * 0.18, cy + r * 0.18,
                   cx, cy + r, cx - r * 0.18, cy + r * 0.18, cx - r, cy, cx - r * 0.18, cy - r * 0.18});
  SetColor(cr, WHITE);
  cairo_fill(cr);
  PathEllipse(cr, cx, cy, r * 0.22, r * 0.22);
  SetColor(cr, RgbHex(0xe0f8ff));
  cairo_fill(cr);
}

// The title: ORVANTE in chrome over ZURAR in fire, with a speed streak behind ZURAR.
void DrawTitleLogo(cairo_t* cr) {
  // Streak: a slanted bar that trails to the left behind the second word.
  cairo_pattern_t* p = cairo_pattern_create_linear(20, 0, 380, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.02, 0.0);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.85, 0.2, 0.05);
  cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.75, 0.3);
  PathPolygon(cr, {30, 118, 372, 104, 362, 128, 20, 134});
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  OutlinePath(cr, RgbHex(0x401000), 1.5);
  cairo_new_path(cr);
  Lettering(cr, "ORVANTE", 0, 0, 400, 86, Chrome(2.5, 4.5));
  Lettering(cr, "ZURAR", 36, 76, 328, 84, Fire(2.5, 4.5));
  // A glint on the first letter.
  Sparkle(cr, 44, 17, 9);
}

struct BannerWords {
  int index;
  const char* words;
  int style;  // 0 chrome, 1 fire, 2 gold
};

// One-line banners and labels: the word and the scheme each is drawn in.
constexpr BannerWords BANNERS[] = {
    {1, "SCORE", 2}, {2, "LEFT", 2}, {4, "READY!", 0},
    {5, "GAME OVER", 1}, {7, "CLEAR !!", 2}, {8, "PAUSE", 0},
};

LetterStyle StyleFor(int scheme, double height) {
  // Small labels get a thin edge and a faint halo; banners a full one.
  const double outline = height < 30 ? 1.0 : 2.0;
  const double glow = height < 30 ? 1.0 : 3.5;
  switch (scheme) {
    case 1: return Fire(outline, glow);
    case 2: return Gold(outline, glow);
    default: return Chrome(outline, glow);
  }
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
    for (int r = 0; r < 3; ++r)
      Lettering(cr, rows[r].word, 0, r * 20, 70, 20, Tinted(rows[r].top, rows[r].bottom, rows[r].edge, 1.0, 0.8));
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
    if (b.index == index) Lettering(cr, b.words, 0, 0, w, h, StyleFor(b.style, h));
}

void DrawMakerLogo(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  SetColor(cr, {0, 0, 0});
  cairo_paint(cr);
  LetterStyle s;
  s.gradient = {RgbHex(0xf8fff0), RgbHex(0xb8f070), RgbHex(0x40b030), RgbHex(0x186018)};
  s.outline = RgbHex(0x061a06);
  s.glow = RgbHex(0x60d040);
  s.outlinePx = 2.0;
  s.glowPx = 3.0;
  s.slant = 0.12;
  Lettering(cr, "BRIGHTFERN", 0, 0, canvas.width(), canvas.height() - 8, s);
  // A thin green rule under the name.
  cairo_pattern_t* p = cairo_pattern_create_linear(20, 0, 290, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.6, 0.2, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.7, 1.0, 0.5, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.6, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 20, canvas.height() - 6, canvas.width() - 40, 2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

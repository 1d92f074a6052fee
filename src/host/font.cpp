// Text rasterising with FreeType: DejaVu Sans Bold with VL Gothic for the characters it lacks,
// rendered hard-edged (one bit per pixel) so mask and picture layers of the same text match.
#include "host/host.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "utf8.h"

namespace {

const char* const MAIN_FACE_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const FALLBACK_FACE_PATH = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";

// Bigger text than this is a caller's mistake, not something to allocate for.
constexpr int MAX_SIZE_PIXELS = 512;

// One rendered glyph, kept so that text drawn every frame costs no FreeType work.
struct Glyph {
  int left = 0, top = 0;  // bitmap offset from the pen on the baseline (top is upwards)
  int width = 0, rows = 0;
  long advance = 0;  // 26.6 pixels
  std::vector<uint8_t> bits;
};

struct Fonts {
  bool tried = false;
  FT_Library library = nullptr;
  FT_Face main = nullptr;      // null if it could not be loaded
  FT_Face fallback = nullptr;  // null if it could not be loaded
  FT_Face japanese = nullptr;  // the face without a bold cut, wherever it stands
  std::unordered_map<uint64_t, Glyph> glyphs;
  // Ascender and descender of the main face by size, in whole pixels. Kept because setting a
  // size runs the font's hinting setup, too slow to do for every line of text.
  std::unordered_map<int, std::pair<int, int>> lineMetrics;
};

Fonts& TheFonts() {
  static Fonts fonts;
  if (fonts.tried) return fonts;
  fonts.tried = true;
  if (FT_Init_FreeType(&fonts.library) != 0) {
    fonts.library = nullptr;
    std::fprintf(stderr, "FreeType could not start: no text will be drawn\n");
    return fonts;
  }
  if (FT_New_Face(fonts.library, MAIN_FACE_PATH, 0, &fonts.main) != 0) fonts.main = nullptr;
  if (FT_New_Face(fonts.library, FALLBACK_FACE_PATH, 0, &fonts.fallback) != 0)
    fonts.fallback = nullptr;
  if (!fonts.main && !fonts.fallback)
    std::fprintf(stderr, "no font found (%s, %s): no text will be drawn\n", MAIN_FACE_PATH,
                 FALLBACK_FACE_PATH);
  else if (!fonts.main)
    std::fprintf(stderr, "font %s not found: using %s for all text\n", MAIN_FACE_PATH,
                 FALLBACK_FACE_PATH);
  else if (!fonts.fallback)
    std::fprintf(stderr, "font %s not found: Japanese text will show as boxes\n",
                 FALLBACK_FACE_PATH);
  // Without the bold face the Japanese face stands in for everything.
  fonts.japanese = fonts.fallback;
  if (!fonts.main) std::swap(fonts.main, fonts.fallback);
  return fonts;
}

// Renders one glyph of a face at the size already set on it; false when FreeType refuses.
bool RenderGlyph(FT_Face face, FT_UInt index, int sizePixels, bool italic, bool embolden,
                 Glyph& glyph) {
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The Japanese face has no bold cut; thicken it to sit beside the bold main face. Its
    // strokes are about 0.07 em thinner than DejaVu Bold's; below 14 pixels a whole pixel
    // keeps them from rendering one pixel thin.
    if (embolden) FT_Outline_Embolden(&slot->outline, std::max(64, sizePixels * 64 / 14));
    // Italic is the upright outline sheared: x moves right by 0.2 of the height above the
    // baseline. Done after emboldening so both faces lean the same way.
    if (italic) {
      FT_Matrix shear = {0x10000, 0x3333, 0, 0x10000};  // xy = 0.2 in 16.16
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return false;

  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.advance = slot->advance.x;
  glyph.bits.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return glyph.bits.empty();
  for (int y = 0; y < glyph.rows; ++y) {
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x)
      glyph.bits[static_cast<size_t>(y) * glyph.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
  }
  return true;
}

// The glyph for a character: from the main face, else the fallback face, else the main
// face's empty box. Cached by character, size and slant.
const Glyph& GlyphFor(Fonts& fonts, char32_t code, int sizePixels, bool italic) {
  uint64_t key = (uint64_t{code} << 12) | (uint64_t(sizePixels) << 1) | (italic ? 1 : 0);
  auto found = fonts.glyphs.find(key);
  if (found != fonts.glyphs.end()) return found->second;

  Glyph glyph;
  FT_Face face = fonts.main;
  FT_UInt index = FT_Get_Char_Index(fonts.main, code);
  if (index == 0 && fonts.fallback) {
    FT_UInt other = FT_Get_Char_Index(fonts.fallback, code);
    if (other != 0) {
      face = fonts.fallback;
      index = other;
    }
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(sizePixels));
  if (!RenderGlyph(face, index, sizePixels, italic, face == fonts.japanese, glyph)) glyph = Glyph();
  return fonts.glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace

bool RasterizeText(const std::string& utf8, int sizePixels, bool italic, TextCoverage& out) {
  out = TextCoverage();
  Fonts& fonts = TheFonts();
  if (!fonts.main || sizePixels < 1) return false;
  sizePixels = std::min(sizePixels, MAX_SIZE_PIXELS);

  // The line box comes from the main face: its ascender above the baseline, its descender below.
  auto line = fonts.lineMetrics.find(sizePixels);
  if (line == fonts.lineMetrics.end()) {
    FT_Set_Pixel_Sizes(fonts.main, 0, static_cast<FT_UInt>(sizePixels));
    const FT_Size_Metrics& metrics = fonts.main->size->metrics;
    int up = static_cast<int>((metrics.ascender + 32) >> 6);
    int down = static_cast<int>((-metrics.descender + 32) >> 6);
    line = fonts.lineMetrics.emplace(sizePixels, std::make_pair(up, down)).first;
  }
  int ascender = line->second.first;
  int descender = line->second.second;

  // Lay the glyphs out along the pen, without kerning; remember where each one goes.
  struct Placed {
    const Glyph* glyph;
    int x;
  };
  std::vector<Placed> placed;
  long pen = 0;  // 26.6
  int right = 0, bottom = ascender + descender;
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8, i);
    const char32_t code = c.code;
    i += c.length;
    if (code < 0x20 || code == 0x7F) continue;  // control characters take no room
    const Glyph& glyph = GlyphFor(fonts, code, sizePixels, italic);
    int x = static_cast<int>(pen >> 6) + glyph.left;
    placed.push_back({&glyph, x});
    pen += glyph.advance;
    if (glyph.width > 0) {
      right = std::max(right, x + glyph.width);
      bottom = std::max(bottom, ascender - glyph.top + glyph.rows);
    }
  }
  // The width is the advances, widened when a last slanted glyph overhangs its advance.
  out.width = std::max(static_cast<int>((pen + 63) >> 6), right);
  out.height = bottom;
  out.baseline = ascender;
  out.bits.assign(static_cast<size_t>(out.width) * out.height, 0);

  for (const Placed& p : placed) {
    const Glyph& g = *p.glyph;
    int top = ascender - g.top;
    for (int y = 0; y < g.rows; ++y) {
      int ty = top + y;
      if (ty < 0 || ty >= out.height) continue;  // accents above the line box are cut off
      const uint8_t* source = g.bits.data() + static_cast<size_t>(y) * g.width;
      uint8_t* target = out.bits.data() + static_cast<size_t>(ty) * out.width;
      for (int x = 0; x < g.width; ++x) {
        int tx = p.x + x;
        if (tx >= 0 && tx < out.width) target[tx] |= source[x];
      }
    }
  }
  return true;
}

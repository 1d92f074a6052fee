// Text on picture surfaces and speaker portraits.
#include <string>
#include <unordered_map>

#include "host/host.h"
#include "render/render.h"

namespace {

// Captions repeat every frame (the score, "DEMO PLAY"), so rasterised lines are kept.
struct TextKey {
  std::string text;
  int size;
  bool italic;
  bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
  size_t operator()(const TextKey& k) const {
    return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.size) << 1) ^ k.italic;
  }
};
std::unordered_map<TextKey, TextCoverage, TextKeyHash> TextCache;

const TextCoverage* TextLine(const std::string& text, int size, bool italic) {
  TextKey key{text, size, italic};
  auto it = TextCache.find(key);
  if (it != TextCache.end()) return &it->second;
  if (TextCache.size() > 1024) TextCache.clear();
  TextCoverage cov;
  if (!RasterizeText(text, size, italic, cov)) return nullptr;
  return &TextCache.emplace(std::move(key), std::move(cov)).first->second;
}

}  // namespace

void DrawText(Surface& s, const std::string& text, int size, int colour, int x, int y,
              int italic) {
  if (text.empty() || size <= 0 || s.pixels.empty()) return;
  const TextCoverage* cov = TextLine(text, size, italic == 1);
  if (cov == nullptr) return;
  const Colour c = PaletteColor(colour);
  for (int j = 0; j < cov->height; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= s.height) continue;
    const uint8_t* bits = cov->bits.data() + static_cast<size_t>(j) * cov->width;
    Colour* row = s.pixels.data() + static_cast<size_t>(ty) * s.width;
    for (int i = 0; i < cov->width; ++i) {
      const int tx = x + i;
      if (bits[i] && tx >= 0 && tx < s.width) row[tx] = c;
    }
  }
}

void DrawPortrait(int face, int side) {
  const int x0 = side == 0 ? 0 : 216;
  int base = face;
  switch (face) {
    case 23: base = 3; break;
    case 27: base = 10; break;
    case 31: base = 4; break;
    case 35: base = 5; break;
    default: break;
  }
  if (base < 1) return;
  if (Surface* b = SheetSurface(SHEET_VISU, base)) BitBlt(MASTER[1], x0, 0, 200, 224, *b, 0, 0, SRCCOPY);
  // Faces with another expression lay a detail picture over the base portrait.
  struct Detail { int face, dx, dy, w, h; };
  static constexpr Detail kDetails[] = {
      {23, 40, 25, 75, 75}, {27, 60, 40, 75, 60}, {31, 45, 45, 90, 65},
      {32, 40, 50, 70, 65}, {35, 60, 65, 80, 70}};
  for (const Detail& d : kDetails) {
    if (d.face != face) continue;
    if (Surface* p = SheetSurface(SHEET_VISU, face))
      BitBlt(MASTER[1], x0 + d.dx, d.dy, d.w, d.h, *p, 0, 0, SRCCOPY);
  }
}

// Text on picture surfaces and speaker portraits.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "host/host.h"
#include "render/render.h"
#include "story/scene_catalogue.h"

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
  if (!BeginWrite(s)) return;
  // The columns of the line that fall on the surface.
  const int i0 = std::max(0, -x), i1 = std::min(cov->width, s.width - x);
  for (int j = 0; j < cov->height; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= s.height) continue;
    const uint8_t* bits = cov->bits.data() + static_cast<size_t>(j) * cov->width;
    Colour* row = s.pixels.data() + static_cast<size_t>(ty) * s.width;
    for (int i = i0; i < i1; ++i)
      if (bits[i]) row[x + i] = c;
  }
}

void DrawPortrait(int face, int side) {
  const int x0 = side == 0 ? 0 : PORTRAIT_RIGHT_X;
  const int base = PortraitBase(face);
  if (base < 1) return;
  if (Surface* b = SheetSurface(SHEET_VISU, base)) BitBlt(MASTER[1], x0, 0, PORTRAIT_W, PORTRAIT_H, *b, 0, 0, SRCCOPY);
  // Faces with another expression lay a detail picture over the base portrait.
  if (const PortraitDetail* d = PortraitDetailOf(face))
    if (Surface* p = SheetSurface(SHEET_VISU, face))
      BitBlt(MASTER[1], x0 + d->x, d->y, d->width, d->height, *p, 0, 0, SRCCOPY);
}

// Surface operations: clipping, the four raster operations, lines, boxes and single pixels.
// The raster loops are plain row loops over 32-bit words so the compiler vectorises them.
#include "render/surface.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "render/hit_map.h"
#include "render/render.h"

Colour PaletteColor(int n) {
  static constexpr Colour kPalette[16] = {
      RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),   RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  return (n >= 0 && n < 16) ? kPalette[n] : BLACK;
}

void Touch(Surface& s) {
  // Pictures are loaded on several threads at once; the editions must stay unique all the same.
  static std::atomic<uint64_t> last{0};
  s.edition = last.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool BeginWrite(Surface& s, int x, int y, int w, int h) {
  if (s.pictureOnly && !PictureWanted) return false;
  BeforeHitMapSourceWrite(s, x, y, w, h);
  Touch(s);
  AfterHitMapSourceWrite(s);
  return true;
}

void ResizeSurface(Surface& s, int width, int height) {
  BeforeHitMapSourceWrite(s, 0, 0, 1 << 30, 1 << 30);
  Touch(s);
  s.width = std::max(0, width);
  s.height = std::max(0, height);
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, s.background);
}

void ClearSurface(Surface& s) {
  if (!BeginWrite(s)) return;
  if (!s.picture.empty() && s.picture.size() == s.pixels.size())
    std::copy(s.picture.begin(), s.picture.end(), s.pixels.begin());
  else
    std::fill(s.pixels.begin(), s.pixels.end(), s.background);
}

namespace {

// One row of a raster operation between rows that do not overlap. Each case is its own loop so
// that every one of them is vectorised.
void RowOp(Colour* __restrict d, const Colour* __restrict s, int n, Rop rop) {
  switch (rop) {
    case SRCCOPY: std::memcpy(d, s, static_cast<size_t>(n) * sizeof(Colour)); break;
    case SRCAND: for (int i = 0; i < n; ++i) d[i] &= s[i]; break;
    case SRCPAINT: for (int i = 0; i < n; ++i) d[i] |= s[i]; break;
    case SRCINVERT: for (int i = 0; i < n; ++i) d[i] ^= s[i]; break;
  }
}

// The two keyed sprites' rows: mask and picture applied in one pass.
void WhiteKeyRow(Colour* __restrict d, const Colour* __restrict m, const Colour* __restrict p, int n) {
  for (int i = 0; i < n; ++i) d[i] = (d[i] | m[i]) & p[i];
}

void BlackKeyRow(Colour* __restrict d, const Colour* __restrict m, const Colour* __restrict p, int n) {
  for (int i = 0; i < n; ++i) d[i] = (d[i] & m[i]) ^ p[i];
}

// A copied row with a white-keyed one over it.
void CopyWhiteKeyRow(Colour* __restrict d, const Colour* __restrict b, const Colour* __restrict m,
                     const Colour* __restrict p, int n) {
  for (int i = 0; i < n; ++i) d[i] = (b[i] | m[i]) & p[i];
}

void PixelOp(Colour& d, Colour s, Rop rop) {
  switch (rop) {
    case SRCCOPY: d = s; break;
    case SRCAND: d &= s; break;
    case SRCPAINT: d |= s; break;
    case SRCINVERT: d ^= s; break;
  }
}

// The same operation where source and destination rows may overlap inside one row
// (a copy of a surface onto itself shifted sideways).
void RowOpOverlapping(Colour* d, const Colour* s, int n, Rop rop) {
  if (rop == SRCCOPY) {
    std::memmove(d, s, static_cast<size_t>(n) * sizeof(Colour));
  } else if (d < s) {
    for (int i = 0; i < n; ++i) PixelOp(d[i], s[i], rop);
  } else {
    for (int i = n - 1; i >= 0; --i) PixelOp(d[i], s[i], rop);
  }
}

}  // namespace

bool ClipBlt(BltRect& r, const Surface& dst, const Surface& src) {
  // Clip against the source: cut the rectangle where it leaves the source picture.
  if (r.sx < 0) { r.x -= r.sx; r.w += r.sx; r.sx = 0; }
  if (r.sy < 0) { r.y -= r.sy; r.h += r.sy; r.sy = 0; }
  r.w = std::min(r.w, src.width - r.sx);
  r.h = std::min(r.h, src.height - r.sy);
  // Clip against the destination.
  if (r.x < 0) { r.sx -= r.x; r.w += r.x; r.x = 0; }
  if (r.y < 0) { r.sy -= r.y; r.h += r.y; r.y = 0; }
  r.w = std::min(r.w, dst.width - r.x);
  r.h = std::min(r.h, dst.height - r.y);
  return r.w > 0 && r.h > 0;
}

bool BltCoversWhole(const Surface& dst, int w, int h, const Surface& src, int sx, int sy) {
  BltRect r{0, 0, w, h, sx, sy};
  return ClipBlt(r, dst, src) && r.x == 0 && r.y == 0 && r.w == dst.width && r.h == dst.height;
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            Rop rop) {
  BltRect r{x, y, w, h, sx, sy};
  if (!ClipBlt(r, dst, src)) return;
  if (!BeginWrite(dst, r.x, r.y, r.w, r.h)) return;
  const bool same = &dst == &src;
  const Colour* sp = src.pixels.data();
  Colour* dp = dst.pixels.data();
  if (same && r.y > r.sy) {
    // Moving down over itself: go bottom-up so no source row is overwritten before it is read.
    for (int j = r.h - 1; j >= 0; --j)
      RowOp(dp + static_cast<size_t>(r.y + j) * dst.width + r.x,
            sp + static_cast<size_t>(r.sy + j) * src.width + r.sx, r.w, rop);
  } else {
    for (int j = 0; j < r.h; ++j) {
      Colour* d = dp + static_cast<size_t>(r.y + j) * dst.width + r.x;
      const Colour* s = sp + static_cast<size_t>(r.sy + j) * src.width + r.sx;
      // Rows of one surface overlap only when they are the same row.
      if (same && r.y == r.sy) RowOpOverlapping(d, s, r.w, rop);
      else RowOp(d, s, r.w, rop);
    }
  }
}

void KeyBlt(Surface& dst, int x, int y, int w, int h, const Surface& mask, const Surface& picture,
            int sx, int sy, Key key) {
  const Rop first = key == WHITE_KEY ? SRCPAINT : SRCAND;
  const Rop second = key == WHITE_KEY ? SRCAND : SRCINVERT;
  // Pictures of different sizes clip differently, and a source that is the destination changes
  // under the first copy: both are done as the two copies they stand for.
  if (mask.width != picture.width || mask.height != picture.height || &mask == &dst ||
      &picture == &dst) {
    BitBlt(dst, x, y, w, h, mask, sx, sy, first);
    BitBlt(dst, x, y, w, h, picture, sx, sy, second);
    return;
  }
  BltRect r{x, y, w, h, sx, sy};
  if (!ClipBlt(r, dst, mask)) return;
  if (!BeginWrite(dst)) return;
  for (int j = 0; j < r.h; ++j) {
    Colour* d = dst.pixels.data() + static_cast<size_t>(r.y + j) * dst.width + r.x;
    const size_t from = static_cast<size_t>(r.sy + j) * mask.width + r.sx;
    if (key == WHITE_KEY) WhiteKeyRow(d, mask.pixels.data() + from, picture.pixels.data() + from, r.w);
    else BlackKeyRow(d, mask.pixels.data() + from, picture.pixels.data() + from, r.w);
  }
}

bool CopyUnderWhiteKey(Surface& dst, const Surface& back, int bx, int by, const Surface& mask,
                       const Surface& picture, int fx, int fy, Surface* maskCopy) {
  const int w = dst.width, h = dst.height;
  const Surface* distinct[] = {&back, &mask, &picture, maskCopy};
  for (const Surface* s : distinct)
    if (s == &dst) return false;
  if (!BltCoversWhole(dst, w, h, back, bx, by) || !BltCoversWhole(dst, w, h, mask, fx, fy) ||
      !BltCoversWhole(dst, w, h, picture, fx, fy))
    return false;
  if (maskCopy != nullptr &&
      (maskCopy == &mask || maskCopy->width != w || maskCopy->height != h))
    return false;
  if (!BeginWrite(dst)) return false;
  if (maskCopy != nullptr) BeginWrite(*maskCopy);
  for (int j = 0; j < h; ++j) {
    const Colour* m = mask.pixels.data() + static_cast<size_t>(fy + j) * mask.width + fx;
    CopyWhiteKeyRow(dst.pixels.data() + static_cast<size_t>(j) * w,
                    back.pixels.data() + static_cast<size_t>(by + j) * back.width + bx, m,
                    picture.pixels.data() + static_cast<size_t>(fy + j) * picture.width + fx, w);
    if (maskCopy != nullptr)
      std::memcpy(maskCopy->pixels.data() + static_cast<size_t>(j) * w, m, static_cast<size_t>(w) * sizeof(Colour));
  }
  return true;
}

void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  if (&dst == &src) {
    // Scaling a surface onto itself reads what it writes; work from a copy.
    Surface copy = src;
    StretchBlt(dst, x, y, w, h, copy, sx, sy, sw, sh, rop);
    return;
  }
  const int i0 = std::max(0, -x), i1 = std::min(w, dst.width - x);
  const int j0 = std::max(0, -y), j1 = std::min(h, dst.height - y);
  if (!BeginWrite(dst)) return;
  for (int j = j0; j < j1; ++j) {
    const int srcY = sy + static_cast<int>(static_cast<long long>(j) * sh / h);
    if (srcY < 0 || srcY >= src.height) continue;
    Colour* d = dst.pixels.data() + static_cast<size_t>(y + j) * dst.width + x;
    const Colour* s = src.pixels.data() + static_cast<size_t>(srcY) * src.width;
    for (int i = i0; i < i1; ++i) {
      const int srcX = sx + static_cast<int>(static_cast<long long>(i) * sw / w);
      if (srcX < 0 || srcX >= src.width) continue;
      PixelOp(d[i], s[srcX], rop);
    }
  }
}

void SetPixelV(Surface& s, int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  if (!BeginWrite(s)) return;
  s.pixels[static_cast<size_t>(y) * s.width + x] = c;
}

Colour GetPixel(const Surface& s, int x, int y) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return NO_PIXEL;
  return s.pixels[static_cast<size_t>(y) * s.width + x];
}

namespace {

void FillRect(Surface& s, int x1, int y1, int x2, int y2, Colour c) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, s.width - 1);
  y2 = std::min(y2, s.height - 1);
  if (x1 > x2 || y1 > y2) return;  // wholly outside the surface
  if (!BeginWrite(s)) return;
  for (int y = y1; y <= y2; ++y) {
    Colour* row = s.pixels.data() + static_cast<size_t>(y) * s.width;
    std::fill(row + x1, row + x2 + 1, c);
  }
}

}  // namespace

void DrawLine(Surface& s, int x1, int y1, int x2, int y2, Colour c) {
  if (y1 == y2 || x1 == x2) {  // the common case: grid lines and box edges
    FillRect(s, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
    return;
  }
  const int dx = std::abs(x2 - x1), sxStep = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), syStep = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    SetPixelV(s, x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sxStep; }
    if (e2 <= dx) { err += dx; y1 += syStep; }
  }
}

void DrawBox(Surface& s, int x1, int y1, int x2, int y2, Colour c, bool filled) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (filled) {
    FillRect(s, x1, y1, x2, y2, c);
    return;
  }
  FillRect(s, x1, y1, x2, y1, c);
  FillRect(s, x1, y2, x2, y2, c);
  FillRect(s, x1, y1, x1, y2, c);
  FillRect(s, x2, y1, x2, y2, c);
}

// Surface operations: clipping, the four raster operations, lines, boxes and single pixels.
// The raster loops are plain row loops over 32-bit words so the compiler vectorises them.
#include "render/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

Colour PaletteColor(int n) {
  static constexpr Colour kPalette[16] = {
      RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),   RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  return (n >= 0 && n < 16) ? kPalette[n] : BLACK;
}

void ResizeSurface(Surface& s, int width, int height) {
  s.width = std::max(0, width);
  s.height = std::max(0, height);
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, s.background);
}

void ClearSurface(Surface& s) {
  if (!s.picture.empty() && s.picture.size() == s.pixels.size())
    std::copy(s.picture.begin(), s.picture.end(), s.pixels.begin());
  else
    std::fill(s.pixels.begin(), s.pixels.end(), s.background);
}

namespace {

void RowOp(Colour* d, const Colour* s, int n, Rop rop) {
  switch (rop) {
    case SRCCOPY: std::memmove(d, s, static_cast<size_t>(n) * sizeof(Colour)); break;
    case SRCAND: for (int i = 0; i < n; ++i) d[i] &= s[i]; break;
    case SRCPAINT: for (int i = 0; i < n; ++i) d[i] |= s[i]; break;
    case SRCINVERT: for (int i = 0; i < n; ++i) d[i] ^= s[i]; break;
  }
}

// The same operation where source and destination rows may overlap inside one row
// (a copy of a surface onto itself shifted sideways).
void RowOpOverlapping(Colour* d, const Colour* s, int n, Rop rop) {
  if (rop == SRCCOPY || d == s) {
    if (rop == SRCCOPY) std::memmove(d, s, static_cast<size_t>(n) * sizeof(Colour));
    else RowOp(d, s, n, rop);
    return;
  }
  if (d < s) {
    for (int i = 0; i < n; ++i) RowOp(d + i, s + i, 1, rop);
  } else {
    for (int i = n - 1; i >= 0; --i) RowOp(d + i, s + i, 1, rop);
  }
}

}  // namespace

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            Rop rop) {
  // Clip against the source: cut the rectangle where it leaves the source picture.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  w = std::min(w, src.width - sx);
  h = std::min(h, src.height - sy);
  // Clip against the destination.
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min(w, dst.width - x);
  h = std::min(h, dst.height - y);
  if (w <= 0 || h <= 0) return;

  const bool same = &dst == &src;
  const Colour* sp = src.pixels.data();
  Colour* dp = dst.pixels.data();
  if (same && y > sy) {
    // Moving down over itself: go bottom-up so no source row is overwritten before it is read.
    for (int j = h - 1; j >= 0; --j)
      RowOpOverlapping(dp + static_cast<size_t>(y + j) * dst.width + x,
                       sp + static_cast<size_t>(sy + j) * src.width + sx, w, rop);
  } else {
    for (int j = 0; j < h; ++j) {
      Colour* d = dp + static_cast<size_t>(y + j) * dst.width + x;
      const Colour* s = sp + static_cast<size_t>(sy + j) * src.width + sx;
      if (same) RowOpOverlapping(d, s, w, rop);
      else RowOp(d, s, w, rop);
    }
  }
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
  for (int j = j0; j < j1; ++j) {
    const int srcY = sy + static_cast<int>(static_cast<long long>(j) * sh / h);
    if (srcY < 0 || srcY >= src.height) continue;
    Colour* d = dst.pixels.data() + static_cast<size_t>(y + j) * dst.width + x;
    const Colour* s = src.pixels.data() + static_cast<size_t>(srcY) * src.width;
    for (int i = i0; i < i1; ++i) {
      const int srcX = sx + static_cast<int>(static_cast<long long>(i) * sw / w);
      if (srcX < 0 || srcX >= src.width) continue;
      RowOp(d + i, s + srcX, 1, rop);
    }
  }
}

void SetPixelV(Surface& s, int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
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

// The terrain hit map, copied only when it must be.
#include "render/hit_map.h"

#include <cstdio>
#include <cstdlib>

#include "render/render.h"

HitMapLater LaterHitMap;

namespace {

void CheckSource() {
  // The front mask changes only after the copy is made (BeforeHitMapSourceWrite), and a restored
  // state brings its mask with its pending copy: anything else is a programming fault.
  if (MASTER[2].edition == LaterHitMap.maskEdition) return;
  std::fputs("orvante: the hit map's front mask changed before its copy was made\n", stderr);
  std::abort();
}

}  // namespace

void HitMapFromFrontMask(int ox, int oy) {
  if (!BltCoversWhole(HATBG, 480, 480, MASTER[2], ox, oy)) {
    BitBlt(HATBG, 0, 0, 480, 480, MASTER[2], ox, oy, SRCCOPY);  // partly: the rest stays
    return;
  }
  if (PictureWanted) {
    HitMapOverwritten();
    BitBlt(HATBG, 0, 0, 480, 480, MASTER[2], ox, oy, SRCCOPY);
    return;
  }
  LaterHitMap.pending = 1;
  LaterHitMap.ox = ox;
  LaterHitMap.oy = oy;
  LaterHitMap.pastes = 0;
  LaterHitMap.maskEdition = MASTER[2].edition;
}

void HitMapPaste(int x, int y, int w, int h, SheetArray array, int index, int sx, int sy) {
  const Surface* mask = SheetSurface(array, index);
  if (mask == nullptr) return;
  if (LaterHitMap.pending == 0 || LaterHitMap.pastes == HitMapLater::MAX_PASTES) {
    BitBlt(HATBG, x, y, w, h, *mask, sx, sy, SRCCOPY);  // settles a full list first
    return;
  }
  BltRect r{x, y, w, h, sx, sy};
  if (!ClipBlt(r, HATBG, *mask)) return;
  LaterHitMap.paste[LaterHitMap.pastes++] = {
      static_cast<int16_t>(r.x),  static_cast<int16_t>(r.y),     static_cast<int16_t>(r.w),
      static_cast<int16_t>(r.h),  static_cast<int16_t>(r.sx),    static_cast<int16_t>(r.sy),
      static_cast<int16_t>(array), static_cast<int16_t>(index)};
}

void HitMapOverwritten() {
  LaterHitMap.pending = 0;
  LaterHitMap.pastes = 0;
}

Colour HitMapPixel(int x, int y) {
  if (LaterHitMap.pending == 0) return GetPixel(HATBG, x, y);
  if (x < 0 || y < 0 || x >= HATBG.width || y >= HATBG.height) return NO_PIXEL;
  CheckSource();
  // The last copy over the pixel decides it.
  for (int i = LaterHitMap.pastes - 1; i >= 0; --i) {
    const HitMapLater::Paste& p = LaterHitMap.paste[i];
    if (x < p.x || y < p.y || x >= p.x + p.w || y >= p.y + p.h) continue;
    const Surface* mask = SheetSurface(static_cast<SheetArray>(p.array), p.index);
    return mask->pixels[static_cast<size_t>(p.sy + y - p.y) * mask->width + p.sx + x - p.x];
  }
  return MASTER[2].pixels[static_cast<size_t>(LaterHitMap.oy + y) * MASTER[2].width + LaterHitMap.ox + x];
}

void BeforeHitMapSourceWrite(const Surface& s, int x, int y, int w, int h) {
  if (LaterHitMap.pending == 0) return;
  if (&s == &HATBG) {
    SettleHitMap();
  } else if (&s == &MASTER[2]) {
    const int ox = LaterHitMap.ox, oy = LaterHitMap.oy;
    if (x < ox + HATBG.width && ox < x + w && y < oy + HATBG.height && oy < y + h) SettleHitMap();
  }
}

void AfterHitMapSourceWrite(const Surface& s) {
  if (LaterHitMap.pending != 0 && &s == &MASTER[2]) LaterHitMap.maskEdition = s.edition;
}

void ShiftFrontMask(int dx, int dy) {
  const int sx = dx < 0 ? 32 : 0, sy = dy < 0 ? 32 : 0;
  const int x = dx > 0 ? 32 : 0, y = dy > 0 ? 32 : 0;
  // The copy lands on [x, x + 544 - |dx|) and [y, y + 544 - |dy|); the window must lie inside.
  const int ox = LaterHitMap.ox + dx, oy = LaterHitMap.oy + dy;
  const bool follows = LaterHitMap.pending != 0 && ox >= x && oy >= y &&
                       ox + HATBG.width <= x + MASTER[2].width - (dx != 0 ? 32 : 0) &&
                       oy + HATBG.height <= y + MASTER[2].height - (dy != 0 ? 32 : 0);
  if (!follows) {
    BitBlt(MASTER[2], x, y, 544, 544, MASTER[2], sx, sy, SRCCOPY);  // settles a pending copy first
    return;
  }
  CheckSource();
  LaterHitMap.pending = 0;
  BitBlt(MASTER[2], x, y, 544, 544, MASTER[2], sx, sy, SRCCOPY);
  LaterHitMap.pending = 1;
  LaterHitMap.ox = ox;
  LaterHitMap.oy = oy;
  LaterHitMap.maskEdition = MASTER[2].edition;
}

void SettleHitMap() {
  if (LaterHitMap.pending == 0) return;
  CheckSource();
  const HitMapLater later = LaterHitMap;
  HitMapOverwritten();  // before the copies, which would settle it again
  BitBlt(HATBG, 0, 0, 480, 480, MASTER[2], later.ox, later.oy, SRCCOPY);
  for (int i = 0; i < later.pastes; ++i) {
    const HitMapLater::Paste& p = later.paste[i];
    BitBlt(HATBG, p.x, p.y, p.w, p.h, *SheetSurface(static_cast<SheetArray>(p.array), p.index), p.sx, p.sy,
           SRCCOPY);
  }
}

// The terrain hit map (HATBG): every frame the front layer's mask where the field shows it, with
// the masks of solid enemies and solid scenery copied over it. While no picture is wanted (the
// look-ahead pilots' frames) that copy of 0.9 MB a frame is not made: the map keeps only where
// it would have been copied from and what was put over it, and a pixel is read from there. The
// copy is made for real only when the front mask is about to change under it or the map is
// written some other way, so every pixel reads as the copy would have given it.
#pragma once

#include <cstdint>

#include "render/sheet_table.h"
#include "render/surface.h"

// The map's pending copy, saved with the game state. Trivially copyable: a snapshot copies it
// byte for byte.
struct HitMapLater {
  static constexpr int MAX_PASTES = 96;  // a frame's solid enemies (31) and scenery (61) at most
  struct Paste {
    int16_t x, y, w, h, sx, sy;  // already cut to what lands on the map
    int16_t array, index;        // the mask's sheet and picture
  };
  int32_t pending = 0;  // 1: the front mask at (ox, oy) stands for the map's pixels
  int32_t ox = 0, oy = 0;
  int32_t pastes = 0;
  uint64_t maskEdition = 0;  // the front mask's edition the copy stands for
  Paste paste[MAX_PASTES] = {};
};
extern HitMapLater LaterHitMap;

// The front mask seen through the field at (ox, oy) becomes the map (the backdrop's copy).
void HitMapFromFrontMask(int ox, int oy);
// A mask picture of a sheet copied onto the map (a solid enemy, solid scenery).
void HitMapPaste(int x, int y, int w, int h, SheetArray array, int index, int sx, int sy);
// The map is about to be overwritten whole by other means: the pending copy is dropped.
void HitMapOverwritten();
// The map's pixel, NO_PIXEL outside it.
Colour HitMapPixel(int x, int y);
// Makes the pending copy for real (before the front mask or the map itself is written).
void SettleHitMap();
// The front mask scrolled over itself by a tile (dx, dy each -32, 0 or 32): the pending copy
// moves with the pixels it stands for while they all stay on the mask.
void ShiftFrontMask(int dx, int dy);
// Called before a write of the rectangle (x, y, w, h) of a surface: the pending copy is made
// first when the write changes what it stands for.
void BeforeHitMapSourceWrite(const Surface& s, int x, int y, int w, int h);
// After the write: a write of the front mask that missed the pending copy's window leaves it
// standing, now over the mask's new edition.
void AfterHitMapSourceWrite(const Surface& s);

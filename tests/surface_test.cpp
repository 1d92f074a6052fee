// Raster operations, clipping, self-copies, the two mask-pair conventions and their one-pass forms,
// and the rounding rule.
#include <gtest/gtest.h>

#include "render/surface.h"
#include "types.h"

namespace {

Surface Filled(int w, int h, Colour c) {
  Surface s;
  s.background = c;
  ResizeSurface(s, w, h);
  return s;
}

TEST(RasterOps, TruthTablesOnEveryBitOfTwentyFourBitColour) {
  // Each operation over the four bit combinations, in every colour channel at once.
  struct Case {
    Rop rop;
    Colour d, s, expected;
  };
  const Colour A = 0x00F0CC0F, B = 0x00FF3355;
  const Case cases[] = {
      {SRCCOPY, A, B, B},
      {SRCAND, A, B, A & B},
      {SRCPAINT, A, B, A | B},
      {SRCINVERT, A, B, A ^ B},
      {SRCAND, 0x00000000, 0x00FFFFFF, 0x00000000},
      {SRCPAINT, 0x00000000, 0x00FFFFFF, 0x00FFFFFF},
      {SRCINVERT, 0x00FFFFFF, 0x00FFFFFF, 0x00000000},
      {SRCINVERT, 0x00123456, 0x00000000, 0x00123456},
  };
  for (const Case& c : cases) {
    Surface dst = Filled(3, 3, c.d), src = Filled(3, 3, c.s);
    BitBlt(dst, 0, 0, 3, 3, src, 0, 0, c.rop);
    for (Colour p : dst.pixels) EXPECT_EQ(p, c.expected) << "rop " << int(c.rop);
  }
}

// Copies a 4x4 block of marked source pixels to a position and reports which destination
// pixels were written (a pixel value encodes its source coordinates).
TEST(RasterOps, ClippingAtEveryEdgeOfSourceAndDestination) {
  Surface src = Filled(8, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) src.pixels[y * 8 + x] = 0x010000u + y * 16 + x;
  struct Case {
    int x, y, w, h, sx, sy;
    int dx0, dy0, dx1, dy1;  // written destination rectangle (inclusive), dx0 > dx1 = nothing
    int firstSrcX, firstSrcY;
  };
  const Case cases[] = {
      {2, 2, 4, 4, 0, 0, 2, 2, 5, 5, 0, 0},     // inside
      {-2, 1, 4, 4, 0, 0, 0, 1, 1, 4, 2, 0},    // off the left of the destination
      {1, -3, 4, 4, 0, 0, 1, 0, 4, 0, 0, 3},    // off the top
      {6, 1, 4, 4, 0, 0, 6, 1, 7, 4, 0, 0},     // off the right
      {1, 6, 4, 4, 0, 0, 1, 6, 4, 7, 0, 0},     // off the bottom
      {1, 1, 4, 4, -2, 0, 3, 1, 4, 4, 0, 0},    // source starts left of its picture
      {1, 1, 4, 4, 0, -1, 1, 2, 4, 4, 0, 0},    // source starts above its picture
      {1, 1, 4, 4, 6, 0, 1, 1, 2, 4, 6, 0},     // source runs off its right edge
      {1, 1, 4, 4, 0, 7, 1, 1, 4, 1, 0, 7},     // source runs off its bottom edge
      {9, 9, 4, 4, 0, 0, 1, 1, 0, 0, 0, 0},     // wholly outside: nothing
      {-2, 2, 400, 2, 0, 0, 0, 2, 5, 3, 2, 0},  // wider than both, entering from the left
  };
  for (const Case& c : cases) {
    Surface dst = Filled(8, 8, 0);
    BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool inside = x >= c.dx0 && x <= c.dx1 && y >= c.dy0 && y <= c.dy1;
        const Colour p = dst.pixels[y * 8 + x];
        if (!inside) {
          EXPECT_EQ(p, 0u) << "case at " << c.x << "," << c.y << " wrote " << x << "," << y;
        } else if (c.firstSrcX < 8) {
          const int sx = c.firstSrcX + (x - c.dx0), sy = c.firstSrcY + (y - c.dy0);
          EXPECT_EQ(p, 0x010000u + sy * 16 + sx) << "case at " << c.x << "," << c.y;
        }
      }
    }
  }
}

TEST(RasterOps, CopyOntoItselfShiftsLikeAScrollInEveryDirection) {
  struct Shift { int dx, dy; };
  for (Shift sh : {Shift{0, 32}, Shift{0, -32}, Shift{32, 0}, Shift{-32, 0}, Shift{3, 5}, Shift{-7, 0},
                   Shift{0, 0}}) {
    for (Rop rop : {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT}) {
      Surface s = Filled(96, 96, 0);
      for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<Colour>(i * 2654435761u) & WHITE;
      // Whatever the overlap, the result is that of a source read whole before any writing.
      Surface expected = s;
      const Surface source = s;
      const int sx = sh.dx < 0 ? -sh.dx : 0, sy = sh.dy < 0 ? -sh.dy : 0;
      const int x = sh.dx > 0 ? sh.dx : 0, y = sh.dy > 0 ? sh.dy : 0;
      BitBlt(expected, x, y, 96, 96, source, sx, sy, rop);
      BitBlt(s, x, y, 96, 96, s, sx, sy, rop);
      ASSERT_EQ(s.pixels, expected.pixels) << "shift " << sh.dx << "," << sh.dy << " rop " << int(rop);
    }
  }
}

// A picture of hashed colours, different for every seed.
Surface Noise(int w, int h, unsigned seed) {
  Surface s = Filled(w, h, 0);
  for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<Colour>((i + seed) * 2654435761u >> 5) & WHITE;
  return s;
}

TEST(MaskPairs, OnePassKeyedSpritesAreTheirTwoCopies) {
  const Surface mask = Noise(40, 30, 1), picture = Noise(40, 30, 2), narrow = Noise(20, 30, 3);
  struct Case { int x, y, w, h, sx, sy; };
  const Case cases[] = {{5, 4, 16, 12, 8, 6},   {-6, -3, 16, 12, 0, 0}, {40, 30, 16, 12, 2, 2},
                        {3, 3, 60, 60, -4, -2}, {60, 0, 8, 8, 0, 0},    {0, 0, 40, 30, 30, 20}};
  for (Key key : {WHITE_KEY, BLACK_KEY}) {
    const Rop first = key == WHITE_KEY ? SRCPAINT : SRCAND, second = key == WHITE_KEY ? SRCAND : SRCINVERT;
    for (const Case& c : cases) {
      // A picture of another size than its mask clips on its own: the two copies still decide.
      for (const Surface* pic : {&picture, &narrow}) {
        Surface one = Noise(48, 36, 9), two = one;
        KeyBlt(one, c.x, c.y, c.w, c.h, mask, *pic, c.sx, c.sy, key);
        BitBlt(two, c.x, c.y, c.w, c.h, mask, c.sx, c.sy, first);
        BitBlt(two, c.x, c.y, c.w, c.h, *pic, c.sx, c.sy, second);
        EXPECT_EQ(one.pixels, two.pixels) << "key " << int(key) << " at " << c.x << "," << c.y;
      }
    }
  }
}

TEST(MaskPairs, CopyUnderWhiteKeyIsItsThreeCopiesOrDrawsNothing) {
  const Surface back = Noise(40, 40, 4), mask = Noise(40, 40, 5), picture = Noise(40, 40, 6);
  struct Case { int bx, by, fx, fy; bool whole; };
  const Case cases[] = {{0, 0, 8, 8, true},   {8, 8, 0, 0, true},    {3, 5, 7, 1, true},
                        {9, 0, 0, 0, false},  {0, 0, 0, 9, false},   {-1, 0, 0, 0, false},
                        {0, 0, -1, 2, false}};
  for (const Case& c : cases) {
    Surface dst = Noise(32, 32, 7), hit = Noise(32, 32, 8);
    Surface dstBefore = dst, hitBefore = hit;
    const bool drawn = CopyUnderWhiteKey(dst, back, c.bx, c.by, mask, picture, c.fx, c.fy, &hit);
    ASSERT_EQ(drawn, c.whole) << c.bx << "," << c.by << " " << c.fx << "," << c.fy;
    if (!drawn) {
      EXPECT_EQ(dst.pixels, dstBefore.pixels);
      EXPECT_EQ(hit.pixels, hitBefore.pixels);
      continue;
    }
    BitBlt(dstBefore, 0, 0, 32, 32, back, c.bx, c.by, SRCCOPY);
    BitBlt(dstBefore, 0, 0, 32, 32, mask, c.fx, c.fy, SRCPAINT);
    BitBlt(dstBefore, 0, 0, 32, 32, picture, c.fx, c.fy, SRCAND);
    BitBlt(hitBefore, 0, 0, 32, 32, mask, c.fx, c.fy, SRCCOPY);
    EXPECT_EQ(dst.pixels, dstBefore.pixels);
    EXPECT_EQ(hit.pixels, hitBefore.pixels);
  }
  // A mask copy of another size than the destination is not made in the same pass.
  Surface dst = Noise(32, 32, 7), small = Noise(16, 16, 8);
  EXPECT_FALSE(CopyUnderWhiteKey(dst, back, 0, 0, mask, picture, 0, 0, &small));
}

TEST(MaskPairs, WhiteKeySpriteShowsExactColoursOverBlackAndWhiteAndLeavesTheRest) {
  // 2x1 sprite: left pixel inside the shape, right pixel outside.
  Surface mask = Filled(2, 1, BLACK), picture = Filled(2, 1, WHITE);
  mask.pixels[0] = WHITE;
  picture.pixels[0] = RGB(10, 200, 30);
  for (Colour ground : {BLACK, WHITE, RGB(77, 66, 55)}) {
    Surface target = Filled(2, 1, ground);
    BitBlt(target, 0, 0, 2, 1, mask, 0, 0, SRCPAINT);
    BitBlt(target, 0, 0, 2, 1, picture, 0, 0, SRCAND);
    EXPECT_EQ(target.pixels[0], RGB(10, 200, 30));
    EXPECT_EQ(target.pixels[1], ground);
    // The mask alone, once or twice, is the white silhouette of the hit flash.
    Surface flash = Filled(2, 1, ground);
    BitBlt(flash, 0, 0, 2, 1, mask, 0, 0, SRCPAINT);
    Surface twice = flash;
    BitBlt(twice, 0, 0, 2, 1, mask, 0, 0, SRCPAINT);
    EXPECT_EQ(flash.pixels[0], WHITE);
    EXPECT_EQ(twice.pixels, flash.pixels);
  }
}

TEST(MaskPairs, BlackKeyBannerShowsExactColoursAndItsMaskAloneCutsABlackShape) {
  Surface mask = Filled(2, 1, WHITE), picture = Filled(2, 1, BLACK);
  mask.pixels[0] = BLACK;
  picture.pixels[0] = RGB(250, 120, 5);
  for (Colour ground : {BLACK, WHITE, RGB(77, 66, 55)}) {
    Surface target = Filled(2, 1, ground);
    BitBlt(target, 0, 0, 2, 1, mask, 0, 0, SRCAND);
    EXPECT_EQ(target.pixels[0], BLACK);
    BitBlt(target, 0, 0, 2, 1, picture, 0, 0, SRCINVERT);
    EXPECT_EQ(target.pixels[0], RGB(250, 120, 5));
    EXPECT_EQ(target.pixels[1], ground);
  }
}

TEST(Stretch, NearestNeighbourDoublesAndClips) {
  Surface src = Filled(2, 2, 0);
  src.pixels = {1, 2, 3, 4};
  Surface dst = Filled(5, 5, 9);
  StretchBlt(dst, 1, 1, 4, 4, src, 0, 0, 2, 2, SRCCOPY);
  const Colour expected[5][5] = {{9, 9, 9, 9, 9}, {9, 1, 1, 2, 2}, {9, 1, 1, 2, 2},
                                 {9, 3, 3, 4, 4}, {9, 3, 3, 4, 4}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(dst.pixels[y * 5 + x], expected[y][x]) << x << "," << y;
}

TEST(Pixels, ReadsOutsideAreNeverWhiteAndLinesIncludeBothEnds) {
  Surface s = Filled(4, 4, WHITE);
  EXPECT_NE(GetPixel(s, -1, 0), WHITE);
  EXPECT_NE(GetPixel(s, 0, 4), WHITE);
  EXPECT_EQ(GetPixel(s, 3, 3), WHITE);
  Surface t = Filled(4, 4, 0);
  DrawLine(t, 0, 0, 3, 3, 5);
  EXPECT_EQ(GetPixel(t, 0, 0), 5u);
  EXPECT_EQ(GetPixel(t, 3, 3), 5u);
  DrawBox(t, 0, 0, 3, 3, 7, false);
  EXPECT_EQ(GetPixel(t, 3, 0), 7u);
  EXPECT_EQ(GetPixel(t, 2, 2), 5u);  // an outline leaves the inside alone
  // Boxes and lines partly or wholly outside draw only what lies inside.
  Surface u = Filled(4, 4, 0);
  DrawBox(u, 3, 1, 9, 2, 6, false);
  DrawBox(u, 5, 5, 9, 9, 6, true);
  DrawBox(u, -9, -9, -2, -2, 6, true);
  DrawLine(u, 7, 0, 7, 3, 6);
  int lit = 0;
  for (Colour p : u.pixels) lit += p == 6;
  EXPECT_EQ(lit, 2);  // only the box's left edge at x 3, rows 1 and 2
}

// A snapshot copies a surface only when its edition changed: every operation that writes pixels
// must give a new one, and copies that write nothing leave it alone.
TEST(Editions, EveryWriteGivesANewEditionAndNothingElseDoes) {
  const Surface src = Filled(8, 8, 0x123456), mask = Filled(8, 8, BLACK);
  struct Case {
    const char* what;
    void (*write)(Surface&, const Surface&, const Surface&);
    bool writes;
  };
  const Case cases[] = {
      {"copy", [](Surface& d, const Surface& s, const Surface&) { BitBlt(d, 1, 1, 4, 4, s, 0, 0, SRCINVERT); }, true},
      {"copy onto itself", [](Surface& d, const Surface&, const Surface&) { BitBlt(d, 0, 2, 8, 8, d, 0, 0, SRCCOPY); }, true},
      {"keyed sprite", [](Surface& d, const Surface& s, const Surface& m) { KeyBlt(d, 2, 2, 4, 4, m, s, 0, 0, BLACK_KEY); }, true},
      {"stretch", [](Surface& d, const Surface& s, const Surface&) { StretchBlt(d, 0, 0, 8, 8, s, 0, 0, 4, 4, SRCCOPY); }, true},
      {"pixel", [](Surface& d, const Surface&, const Surface&) { SetPixelV(d, 3, 3, 9); }, true},
      {"line", [](Surface& d, const Surface&, const Surface&) { DrawLine(d, 0, 0, 7, 5, 9); }, true},
      {"box", [](Surface& d, const Surface&, const Surface&) { DrawBox(d, 1, 1, 5, 5, 9, false); }, true},
      {"clear", [](Surface& d, const Surface&, const Surface&) { ClearSurface(d); }, true},
      {"resize", [](Surface& d, const Surface&, const Surface&) { ResizeSurface(d, 8, 8); }, true},
      {"copy wholly outside", [](Surface& d, const Surface& s, const Surface&) { BitBlt(d, 9, 0, 4, 4, s, 0, 0, SRCCOPY); }, false},
      {"pixel outside", [](Surface& d, const Surface&, const Surface&) { SetPixelV(d, -1, 3, 9); }, false},
      {"box outside", [](Surface& d, const Surface&, const Surface&) { DrawBox(d, 9, 9, 12, 12, 9, true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface d = Filled(8, 8, WHITE);
    const uint64_t before = d.edition;
    c.write(d, src, mask);
    EXPECT_EQ(d.edition != before, c.writes);
  }
  // The three-way copy gives its mask copy a new edition too.
  Surface d = Filled(4, 4, BLACK), maskCopy = Filled(4, 4, BLACK);
  const uint64_t before = maskCopy.edition;
  ASSERT_TRUE(CopyUnderWhiteKey(d, src, 0, 0, mask, src, 0, 0, &maskCopy));
  EXPECT_NE(maskCopy.edition, before);
}

TEST(Numbers, NearestRoundsHalvesToEvenAndTextHasItsLeadingSpace) {
  const struct { double v; Long expected; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (auto c : cases) EXPECT_EQ(nearest(c.v), c.expected) << c.v;
  EXPECT_EQ(NumberText(30), " 30");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-4), "-4");
}

TEST(Palette, ConsoleColoursAndNothingOutside) {
  EXPECT_EQ(PaletteColor(1), RGB(0, 0, 128));
  EXPECT_EQ(PaletteColor(7), RGB(192, 192, 192));
  EXPECT_EQ(PaletteColor(8), RGB(128, 128, 128));
  EXPECT_EQ(PaletteColor(13), RGB(255, 0, 255));
  EXPECT_EQ(PaletteColor(16), BLACK);
  EXPECT_EQ(PaletteColor(-1), BLACK);
}

}  // namespace

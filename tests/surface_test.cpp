// Raster operations, clipping, self-copies, the two mask-pair conventions and the rounding rule.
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
  for (Shift sh : {Shift{0, 32}, Shift{0, -32}, Shift{32, 0}, Shift{-32, 0}, Shift{3, 5}}) {
    Surface s = Filled(96, 96, 0), before = s;
    for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<Colour>(i);
    before = s;
    const int sx = sh.dx < 0 ? -sh.dx : 0, sy = sh.dy < 0 ? -sh.dy : 0;
    const int x = sh.dx > 0 ? sh.dx : 0, y = sh.dy > 0 ? sh.dy : 0;
    BitBlt(s, x, y, 96, 96, s, sx, sy, SRCCOPY);
    for (int j = 0; j < 96 - std::abs(sh.dy); ++j)
      for (int i = 0; i < 96 - std::abs(sh.dx); ++i)
        ASSERT_EQ(s.pixels[(y + j) * 96 + x + i], before.pixels[(sy + j) * 96 + sx + i])
            << "shift " << sh.dx << "," << sh.dy;
  }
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

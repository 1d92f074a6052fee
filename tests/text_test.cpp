// Text, portraits and random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "render/render.h"
#include "support.h"

namespace {

class RenderTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadGeneratedSheets();
  }
};

TEST_F(RenderTest, PortraitsLayTheirDetailOverTheBasePicture) {
  ClearSurface(MASTER[1]);
  DrawPortrait(23, 1);
  // The base portrait (VISU 3) at (216, 0), then the close-up (VISU 23) at (256, 25).
  EXPECT_EQ(GetPixel(MASTER[1], 216 + 5, 200), GetPixel(VISU[3], 5, 200));
  EXPECT_EQ(GetPixel(MASTER[1], 256 + 10, 25 + 10), GetPixel(VISU[23], 10, 10));
  EXPECT_EQ(GetPixel(MASTER[1], 215, 10), BLACK);  // the left half untouched

  ClearSurface(MASTER[1]);
  DrawPortrait(0, 0);
  DrawPortrait(-4, 1);
  for (Colour p : MASTER[1].pixels) ASSERT_EQ(p, BLACK);
}

TEST_F(RenderTest, RandomNumbersStayInTheirRangeAndCoverIt) {
  SeedRandom(11);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(RandomInt(1, 1), 1);
    const int v = RandomInt(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  // The same seed gives the same sequence: replays depend on it.
  SeedRandom(5);
  const int a = RandomInt(1, 479), b = RandomInt(1, 479);
  SeedRandom(5);
  EXPECT_EQ(RandomInt(1, 479), a);
  EXPECT_EQ(RandomInt(1, 479), b);
}

TEST_F(RenderTest, TextIsHardEdgedInItsColourAndItalicSlants) {
  Surface s;
  ResizeSurface(s, 200, 40);
  DrawText(s, "READY!", 20, 14, 10, 5, 0);
  std::set<Colour> colours(s.pixels.begin(), s.pixels.end());
  EXPECT_EQ(colours, (std::set<Colour>{BLACK, PaletteColor(14)}));
  // Nothing above the line's top; the em of 20 pixels keeps it inside 5..30.
  for (int x = 0; x < 200; ++x) EXPECT_EQ(GetPixel(s, x, 4), BLACK);
  Surface upright = s;
  ClearSurface(s);
  DrawText(s, "READY!", 20, 14, 10, 5, 1);
  EXPECT_NE(s.pixels, upright.pixels);
  // Japanese text falls back to the second face rather than drawing nothing.
  ClearSurface(s);
  DrawText(s, "ファイル", 20, 15, 0, 0, 0);
  EXPECT_NE(std::count(s.pixels.begin(), s.pixels.end(), WHITE), 0);
}

TEST_F(RenderTest, TextOverAnEdgeIsCutThereAndNotWrappedOntoTheNextRow) {
  // The whole line on a wide surface, then on narrow ones with it hanging over one edge.
  Surface wide;
  ResizeSurface(wide, 300, 60);
  DrawText(wide, "SCORE 0123", 20, 15, 100, 20, 1);
  struct Case { int x, y; };
  for (Case c : {Case{-30, 5}, Case{20, -8}, Case{60, 30}}) {
    Surface narrow;
    ResizeSurface(narrow, 100, 40);
    DrawText(narrow, "SCORE 0123", 20, 15, c.x, c.y, 1);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x)
        ASSERT_EQ(GetPixel(narrow, x, y), GetPixel(wide, x - c.x + 100, y - c.y + 20) == WHITE ? WHITE : BLACK)
            << "text at " << c.x << "," << c.y << ", pixel " << x << "," << y;
  }
}

}  // namespace

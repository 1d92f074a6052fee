// Text, portraits and random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "render/render.h"
#include "support.h"
#include "utf8.h"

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

namespace {

// The one decoder every text goes through: well-formed characters of each length, and each way a
// sequence can be broken (read as U+FFFD taking one byte, so reading goes on).
TEST(Utf8Test, WellFormedAndBrokenSequences) {
  const struct {
    const char* what;
    std::string text;
    char32_t code;
    size_t length;
  } cases[] = {
      {"ascii", "A", U'A', 1},
      {"two bytes", "\xC3\xA9", U'\u00E9', 2},
      {"three bytes", "\xE3\x81\x82", U'\u3042', 3},
      {"four bytes", "\xF0\x9F\x9A\x80", U'\U0001F680', 4},
      {"stray continuation", "\x80", 0xFFFD, 1},
      {"cut short", "\xE3\x81", 0xFFFD, 1},
      {"bad continuation", "\xE3\x41\x82", 0xFFFD, 1},
      {"overlong", "\xC0\xAF", 0xFFFD, 1},
      {"surrogate", "\xED\xA0\x80", 0xFFFD, 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1},
      {"lead byte F8", "\xF8\x88\x80\x80\x80", 0xFFFD, 1},
  };
  for (const auto& c : cases) {
    const Utf8Char got = DecodeUtf8(c.text, 0);
    EXPECT_EQ(got.code, c.code) << c.what;
    EXPECT_EQ(got.length, c.length) << c.what;
    EXPECT_EQ(IsUtf8(c.text), c.code != 0xFFFD) << c.what;
  }
  EXPECT_EQ(Utf8Characters("a\xE3\x81\x82\x80z"),
            (std::vector<std::string>{"a", "\xE3\x81\x82", "\x80", "z"}));
  EXPECT_EQ(Utf8LastCharacterStart("ab\xE3\x81\x82", 5), 2u);
  EXPECT_EQ(Utf8LastCharacterStart("ab", 2), 1u);
  EXPECT_EQ(Utf8LastCharacterStart("", 0), 0u);
}

}  // namespace

// The frame loop: pacing on the virtual clock, the frame counter, shell commands, pause.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/json_text.h"
#include "shell/shell.h"
#include "support.h"

namespace {

class FrameLoopTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadGeneratedSheets();
    GameMode = 99;  // a mode with no screen: the loop only counts, commands and waits
    FrameWait = 30;
    PendingCommand = PendingCommandArg = 0;
    for (Integer& b : ButtonNow) b = 0;
    for (Integer& b : ButtonPrev) b = 0;
    ReleaseAllKeys();
    KeyCodes[0] = 90;
    KeyCodes[1] = 88;
    KeyCodes[2] = 67;
    KeyCodes[3] = VK_SHIFT;
  }
};

TEST_F(FrameLoopTest, AShortFrameLastsFrameWaitPlusOneALongOneIsNotExtended) {
  const struct { uint32_t work; uint32_t expectedLength; } cases[] = {
      {0, 31}, {10, 31}, {29, 31}, {30, 30}, {40, 40}};
  for (auto c : cases) {
    FrameStartTime = static_cast<Long>(TheHost->NowMs());
    TheHost->SleepMs(c.work);  // the frame's own work
    WaitOutFrame();
    EXPECT_EQ(TheHost->NowMs() - static_cast<uint32_t>(FrameStartTime), c.expectedLength)
        << "work " << c.work;
  }
  FrameWait = 0;  // no minimum: the loop never waits
  FrameStartTime = static_cast<Long>(TheHost->NowMs());
  WaitOutFrame();
  EXPECT_EQ(TheHost->NowMs() - static_cast<uint32_t>(FrameStartTime), 0u);
}

TEST_F(FrameLoopTest, WholeFramesOnTheHeadlessClockAndTheCounterWraps) {
  FrameCounter = 254;
  const uint32_t t0 = TheHost->NowMs();
  const Integer expected[] = {255, 0, 1, 2};
  for (Integer e : expected) {
    RunFrame();
    EXPECT_EQ(FrameCounter, e);
  }
  EXPECT_EQ(TheHost->NowMs() - t0, 4u * 31u);
}

TEST_F(FrameLoopTest, TitleCommandWaitsOutsidePlayScreenCommandIsConsumedOnce) {
  GameMode = MODE_OPTIONS;
  HandleKeyDown(VK_F1);
  RunFrame();
  EXPECT_EQ(PendingCommand, CMD_TITLE);  // pending, nothing happened
  EXPECT_EQ(GameMode, MODE_OPTIONS);
  HandleKeyUp(VK_F1);
  EXPECT_EQ(PendingCommand, 0);

  Settings[6] = 1;
  HandleKeyDown(VK_F2);
  RunFrame();
  EXPECT_EQ(Settings[6], 0);
  EXPECT_TRUE(FullScreenShown);
  RunFrame();  // still held, no new key-down: no second toggle
  EXPECT_EQ(Settings[6], 0);
  HandleKeyDown(VK_F2);  // auto-repeat or a new press
  RunFrame();
  EXPECT_EQ(Settings[6], 1);
  EXPECT_FALSE(FullScreenShown);
  EXPECT_EQ(MSCREEN.left, 0);
}

TEST_F(FrameLoopTest, TitleCommandInStagePlayReturnsToTheTitle) {
  GameMode = MODE_PAUSE;
  HandleKeyDown(VK_F1);
  RunFrame();
  EXPECT_EQ(GameMode, MODE_TITLE);
  EXPECT_EQ(ScreenCounters[0], 0);
  EXPECT_EQ(PendingCommand, 0);
}

TEST_F(FrameLoopTest, PauseWeaponChangesCostAShipAndNeedTheCommandHeld) {
  GameMode = MODE_PAUSE;
  WeaponFireInterval[10] = 4;
  WeaponFireInterval[13] = 10;
  WeaponFireInterval[6] = 5;
  ShipWeapon = 2;
  GuarderWeapon = 1;
  Lives = 2;
  // E held, V pressed: ship weapon 0 (vulcan), one ship.
  HandleKeyDown(69);
  HandleKeyDown(86);
  RunFrame();
  EXPECT_EQ(ShipWeapon, 0);
  EXPECT_EQ(FireInterval[0], 4);
  EXPECT_EQ(Lives, 1);
  EXPECT_EQ(PendingCommand, 0);
  HandleKeyUp(86);
  HandleKeyUp(69);
  // N held with W: guarder weapon 4; with B: 6. Lives may go below zero.
  HandleKeyDown(78);
  HandleKeyDown(66);
  RunFrame();
  EXPECT_EQ(GuarderWeapon, 6);
  EXPECT_EQ(FireInterval[1], 5);
  EXPECT_EQ(FireInterval[2], 5);
  EXPECT_EQ(Lives, 0);
  HandleKeyUp(66);
  HandleKeyUp(78);
  // E pressed and released, then W: nothing changes.
  HandleKeyDown(69);
  HandleKeyUp(69);
  HandleKeyDown(87);
  RunFrame();
  EXPECT_EQ(ShipWeapon, 0);
  EXPECT_EQ(Lives, 0);
  // E with a key that is not a weapon letter (M gives 15): nothing.
  HandleKeyUp(87);
  HandleKeyDown(69);
  HandleKeyDown(77);
  RunFrame();
  EXPECT_EQ(ShipWeapon, 0);
  EXPECT_EQ(Lives, 0);
}

TEST_F(FrameLoopTest, PausePressedAgainResumesOnceHoldingDoesNotRepause) {
  GameMode = MODE_PAUSE;
  SetKeyHeld(VK_SHIFT, true);
  RunFrame();
  EXPECT_EQ(GameMode, MODE_STAGE);
  EXPECT_EQ(ButtonPrev[11], 1);
}

TEST_F(FrameLoopTest, UnknownEffectsChangeNeitherSurfaceNorTheClock) {
  for (size_t i = 0; i < DISPLAY.pixels.size(); ++i) DISPLAY.pixels[i] = static_cast<Colour>(i);
  for (size_t i = 0; i < MSCREEN.pixels.size(); ++i) MSCREEN.pixels[i] = static_cast<Colour>(3 * i);
  const Surface display = DISPLAY, screen = MSCREEN;
  const uint32_t t0 = TheHost->NowMs();
  for (int effect : {2, 6, 14, 16, 22, -1, 999}) PresentEffect(effect);
  EXPECT_EQ(DISPLAY.pixels, display.pixels);
  EXPECT_EQ(MSCREEN.pixels, screen.pixels);
  EXPECT_EQ(TheHost->NowMs(), t0);
}

TEST_F(FrameLoopTest, EffectsEndWhereTheirStepsLeaveTheSurfaces) {
  ClearSurface(DISPLAY);
  DrawBox(DISPLAY, 0, 0, 479, 479, RGB(1, 2, 3), true);
  uint32_t t0 = TheHost->NowMs();
  PresentEffect(13);  // plain present, no wait
  EXPECT_EQ(TheHost->NowMs(), t0);
  EXPECT_EQ(MSCREEN.pixels, DISPLAY.pixels);

  PresentEffect(5);  // wipes the screen, leaves DISPLAY
  EXPECT_EQ(GetPixel(MSCREEN, 100, 100), BLACK);
  EXPECT_EQ(GetPixel(DISPLAY, 100, 100), RGB(1, 2, 3));
  PresentEffect(13);
  EXPECT_EQ(GetPixel(MSCREEN, 100, 100), RGB(1, 2, 3));

  t0 = TheHost->NowMs();
  PresentEffect(0);  // fade to black: five passes of 100 ms
  EXPECT_GE(TheHost->NowMs() - t0, 500u);
  EXPECT_EQ(GetPixel(DISPLAY, 123, 321), BLACK);
  EXPECT_EQ(GetPixel(MSCREEN, 123, 321), BLACK);

  MESWI.top = 123;
  PresentEffect(15);  // the shake puts the message window back at 300
  EXPECT_EQ(MESWI.top, 300);
}

}  // namespace

namespace {

TEST(JsonTextTest, StringsAreQuotedWithWhatJsonMustEscape) {
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"", "\"\""},
      {"plain/path.png", "\"plain/path.png\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"line\nnext\ttab", "\"line\\nnext\\ttab\""},
      {std::string("bell\x07", 5), "\"bell\\u0007\""},
      {"日本語", "\"日本語\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonQuoted(c.text), c.quoted) << c.text;
}

TEST(JsonTextTest, AppendfIsNotCutShortByALongPiece) {
  std::string out = "{";
  const std::string path(3000, 'p');
  Appendf(out, "%s:%d", path.c_str(), 7);
  EXPECT_EQ(out, "{" + path + ":7");
}

}  // namespace

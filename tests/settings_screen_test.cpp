// The SETTINGS screen played through by replayed key messages, as a player at the keyboard: from
// the option screen, SHOT rebound, a key taken from another button (they swap), Esc refused
// (and the game goes on), up rebound; then a stage where the new keys fly and fire the ship and
// the old ones do nothing.
#include <gtest/gtest.h>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "shell/words.h"
#include "support.h"

namespace {

class SettingsScreenTest : public FakeHostTest {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    DataFolder = ORVANTE_DATA_DIR;
    TestHooks::Asked = TestHooks::Request();
    SettingsForOneRun = true;  // what this test sets is not a player's to keep
    SeedRandom(5);
    StartGame();
    Settings[4] = 1;  // no event scene before the stage
    Language = LANGUAGE_ENGLISH;
    DefaultKeys(KeyCodes);
  }
  void TearDown() override {
    Replay::StopPlayback();
    DefaultKeys(KeyCodes);
    SettingsForOneRun = false;
    FakeHostTest::TearDown();
  }
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
  }
  // Holds a key for `frames` frames, as a recording delivers it, then lets it go and settles.
  static void Hold(Long key, int frames) {
    Replay::StartPlaybackOf({{FramesRun, 0, HostEvent{HostEvent::KEY_DOWN, key}},
                             {FramesRun + frames, 0, HostEvent{HostEvent::KEY_UP, key}}});
    Run(frames + 3);
  }
  static void Tap(Long key) { Hold(key, 2); }
  static bool RunUntil(Integer mode, int limit = 1500) {
    for (int i = 0; i < limit && GameMode != mode; ++i) RunFrame();
    Run(8);  // the screen's set-up and its first frames
    return GameMode == mode;
  }
  static int ShotsFlying() {
    int n = 0;
    for (const PlayerShot& s : PlayerShots) n += s.active != 0;
    return n;
  }
};

TEST_F(SettingsScreenTest, KeysReboundOnTheScreenFlyAndFireTheShip) {
  // The logo and the opening give way to SHOT; the title's fifth row is OPTION.
  for (int i = 0; i < 40 && GameMode != MODE_TITLE; ++i) Tap(90);
  ASSERT_TRUE(RunUntil(MODE_TITLE));
  for (int i = 0; i < 4; ++i) Tap(VK_DOWN);
  Tap(90);
  ASSERT_TRUE(RunUntil(MODE_OPTIONS));
  Tap(88);  // GUARDER: the way the option screen's bottom line names
  ASSERT_TRUE(RunUntil(MODE_SETTINGS));
  ASSERT_EQ(MenuCursor, 0);

  // SHOT (row 5) to J.
  for (int i = 0; i < 5; ++i) Tap(VK_DOWN);
  Tap(90);
  Tap('J');
  EXPECT_EQ(KeyCodes[KEY_SLOT_SHOT], 'J');
  // GUARDER (row 6) to C, G-SHOOT's key: G-SHOOT takes X. J now confirms.
  Tap(VK_DOWN);
  Tap('J');
  Tap('C');
  EXPECT_EQ(KeyCodes[KEY_SLOT_GUARDER], 'C');
  EXPECT_EQ(KeyCodes[KEY_SLOT_G_SHOOT], 88);
  EXPECT_EQ(SettingsNote, "SWAPPED WITH G-SHOOT");
  // Up (row 1): Esc is refused with a word, and does not end the game.
  for (int i = 0; i < 5; ++i) Tap(VK_UP);
  ASSERT_EQ(MenuCursor, 1);
  Tap('J');
  Tap(VK_ESCAPE);  // a GameExit thrown here would fail the test
  EXPECT_EQ(GameMode, MODE_SETTINGS);
  EXPECT_EQ(KeyCodes[KEY_SLOT_UP], VK_UP);
  EXPECT_EQ(SettingsNote, "ESC IS A COMMAND KEY");
  // Then W; the arrow up no longer serves.
  Tap('J');
  Tap('W');
  EXPECT_EQ(KeyCodes[KEY_SLOT_UP], 'W');
  Tap(VK_UP);
  EXPECT_EQ(MenuCursor, 1);
  Tap('W');
  EXPECT_EQ(MenuCursor, 0);

  // BACK, EXIT, START, and into stage 1.
  Tap('J');
  ASSERT_TRUE(RunUntil(MODE_OPTIONS));
  Tap('J');
  ASSERT_TRUE(RunUntil(MODE_TITLE));
  Tap('J');
  ASSERT_TRUE(RunUntil(MODE_STAGE));
  Run(150);  // the ship flies in

  const double y = PlayerY;
  Hold(VK_UP, 10);
  EXPECT_EQ(PlayerY, y) << "the old key still steers";
  Hold('W', 10);
  EXPECT_LT(PlayerY, y - 20) << "the new key does not steer";
  Hold(90, 6);
  EXPECT_EQ(ShotsFlying(), 0) << "the old key still fires";
  Hold('J', 6);
  EXPECT_GT(ShotsFlying(), 0) << "the new key does not fire";
}

}  // namespace

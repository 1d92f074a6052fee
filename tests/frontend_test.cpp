// The menu screens: title rows and confirmations, the special mode, options, game over, the
// stage start banner, cursors that do not wrap, the wait dialog, the display-mode menus, and a
// joystick with odd ranges.
#include <gtest/gtest.h>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "support.h"
#include "shell/game_state.h"

namespace {

class FrontEndTest : public FakeHostTest {
 protected:
  // Each test starts from a reset game state with the generated sheets loaded, the same 21
  // settings, difficulty 2, a frame wait of 30, keys 90, 88, 67 and shift in the first four key
  // slots, and no joystick (JoyId -1).
  void SetUp() override {
    FakeHostTest::SetUp();
    LoadGeneratedSheets();
    DataFolder = ORVANTE_DATA_DIR;
    ResetGameState();
    const Integer defaults[21] = {2, 30, 1, 1, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 4};
    for (int i = 0; i < 21; ++i) Settings[i] = defaults[i];
    Difficulty = 2;
    FrameWait = 30;
    KeyCodes[0] = 90;
    KeyCodes[1] = 88;
    KeyCodes[2] = 67;
    KeyCodes[3] = VK_SHIFT;
    JoyId = -1;
    // The joystick button masks are rebuilt from the settings just written. The tests below expect
    // SHOT button n to give bit 1 << (n - 1): 1 gives 1, 3 gives 4, 12 gives 2048.
    UpdateJoystickButtons();
  }
  // One frame of the screen with these keys held (and all others up).
  void Frame(void (*screen)(), std::initializer_list<Long> keys = {}) {
    // Releasing everything first means a key held in one frame and left out of the next is seen as
    // let go. This is why each press below is followed by an empty frame before the next one
    // counts.
    ReleaseAllKeys();
    for (Long k : keys) SetKeyHeld(k, true);
    screen();
  }
  // The title set up, and one frame with no key held so the next press counts.
  void EnterTitle() {
    GameMode = MODE_TITLE;
    // A zero counter makes the next frame run the title's set-up.
    ScreenCounters[0] = 0;
    Frame(RunTitle);
    Frame(RunTitle);
  }
};

TEST_F(FrontEndTest, TitleRowsFollowTheSavedGameAndTheClearRecords) {
  struct Case {
    Integer saved, record, extraRecord, testMode;
    const char* rows[7];
    int lastRow;
  };
  // LOAD shows for a saved stage of 3 but not 40, EXTRA for a record of 15 but not 9, and MUSIC
  // only with the test switch at -1, which also moves the last reachable row from 5 to 6. EVENT
  // SELECT stays in row 6 either way.
  const Case cases[] = {
      {0, 0, 0, 0, {"START", "------", "------", "------", "OPTION", "END", "EVENT SELECT"}, 5},
      {3, 15, 0, 0, {"START", "LOAD", "EXTRA", "------", "OPTION", "END", "EVENT SELECT"}, 5},
      {0, 9, 12, -1, {"START", "------", "------", "MUSIC", "OPTION", "END", "EVENT SELECT"}, 6},
      {40, 0, 0, 0, {"START", "------", "------", "------", "OPTION", "END", "EVENT SELECT"}, 5},
  };
  for (const Case& c : cases) {
    Settings[15] = c.saved;
    Settings[10] = c.record;
    Settings[11] = c.extraRecord;
    TestSwitches[7] = c.testMode;
    EnterTitle();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(MenuItems[i], c.rows[i]) << "row " << i;
    EXPECT_EQ(SceneVars[SCENE_TITLE_LAST_ROW], c.lastRow);
    // Confirming a dashed row does nothing.
    for (int i = 1; i <= 3; ++i) {
      if (std::string(c.rows[i]) != "------") continue;
      MenuCursor = static_cast<Integer>(i);
      // Clearing the previous state of button 10 lets the held key 90 count as a fresh press
      // without an empty frame first.
      ButtonPrev[10] = 0;
      Frame(RunTitle, {90});
      EXPECT_EQ(GameMode, MODE_TITLE);
    }
  }
}

TEST_F(FrontEndTest, TitleCursorStopsAtTheLastRowAndIdleRestartsOnMovement) {
  EnterTitle();
  // Five accepted moves reach row 5. The other three are refused because the cursor does not wrap.
  for (int i = 0; i < 8; ++i) {
    Frame(RunTitle, {VK_DOWN});
    Frame(RunTitle);
  }
  EXPECT_EQ(MenuCursor, 5);
  EXPECT_EQ(ScreenCounters[1], 8);  // counting since the last accepted move: refused ones don't reset
}

TEST_F(FrontEndTest, SpecialModeNeedsBothClearRecordsAndHappensOnce) {
  EnterTitle();
  HandleKeyDown(89);  // Y
  HandleKeyDown(77);  // M
  // The typed Y, M outlives this refused frame and ReleaseAllKeys. It takes effect one frame
  // later, once both records are set.
  Frame(RunTitle);
  EXPECT_EQ(SpecialMode, 0);
  Settings[10] = 12;
  Settings[11] = 10;
  Frame(RunTitle);
  EXPECT_EQ(SpecialMode, 1);
  // The command raised by the typed keys is used up when the special mode starts.
  EXPECT_EQ(PendingCommand, 0);
  EnterTitle();  // every set-up of the title ends it
  EXPECT_EQ(SpecialMode, 0);
}

TEST_F(FrontEndTest, StartWithF11OpensTheStageSelectLoadTakesTheSavedGame) {
  EnterTitle();
  HandleKeyDown(VK_F11);
  Frame(RunTitle, {90});
  EXPECT_EQ(GameMode, MODE_STAGE_SELECT);
  EXPECT_EQ(PendingCommand, 0);

  Settings[15] = 4;
  // The saved game's difficulty is 0, so the load sets Difficulty to 0 and the check mark at index
  // 0.
  Settings[16] = 0;
  Settings[10] = 10;
  EnterTitle();
  MenuCursor = 1;
  HandleKeyDown(VK_F11);  // held on LOAD: no effect
  Frame(RunTitle, {90});
  EXPECT_EQ(GameMode, MODE_EVENT_LOADED);
  EXPECT_EQ(StageNumber, 4);
  EXPECT_EQ(Difficulty, 0);
  EXPECT_TRUE(MenuBar.checkNALV[0]);
  // F11 is let go so that it does not carry into the EXTRA case.
  HandleKeyUp(VK_F11);

  EnterTitle();
  MenuCursor = 2;
  // EXTRA starts stage 7 with the lives count taken from Settings[8].
  Frame(RunTitle, {90});
  EXPECT_EQ(GameMode, MODE_STAGE_START);
  EXPECT_EQ(StageNumber, 7);
  EXPECT_EQ(Lives, Settings[8]);
}

TEST_F(FrontEndTest, OptionsChangeWithinTheirRangesAndRefuseOutside) {
  GameMode = MODE_OPTIONS;
  ScreenCounters[0] = 0;
  Frame(RunOptions);
  // Each press is a frame with the key held, then an empty frame so the next press registers.
  auto press = [&](Long key) {
    Frame(RunOptions, {key});
    Frame(RunOptions);
  };
  press(VK_DOWN);  // LEVEL
  // RIGHT lowers the difficulty: 2 to 1 to 0, and 0 is the floor.
  press(VK_RIGHT);
  EXPECT_EQ(Difficulty, 1);
  press(VK_RIGHT);
  EXPECT_EQ(Difficulty, 0);
  press(VK_RIGHT);
  EXPECT_EQ(Difficulty, 0);  // refused
  press(VK_DOWN);  // LEFT
  Settings[8] = 9;  // from a settings file: outside the range
  press(VK_LEFT);
  EXPECT_EQ(Settings[8], 9);
  press(VK_DOWN);  // SPEED
  FrameWait = 33;
  // SPEED moves in steps of 5 (33 to 28), and a wait of 80 is refused going right.
  press(VK_LEFT);
  EXPECT_EQ(FrameWait, 28);
  FrameWait = 80;
  press(VK_RIGHT);
  EXPECT_EQ(FrameWait, 80);
  for (int i = 0; i < 4; ++i) press(VK_DOWN);  // SHOT
  Settings[17] = 11;
  press(VK_RIGHT);
  EXPECT_EQ(Settings[17], 12);
  EXPECT_EQ(JoyButtonMask[1], 1);  // the new button counts once the screen is left
  // Twelve UPs reach row 0 from any row without wrapping.
  for (int i = 0; i < 12; ++i) press(VK_UP);
  EXPECT_EQ(MenuCursor, 0);
  Frame(RunOptions, {90});
  EXPECT_EQ(GameMode, MODE_TITLE);
  EXPECT_EQ(JoyButtonMask[1], 2048);
}

TEST_F(FrontEndTest, GameOverContinueSaveAndEnd) {
  struct Case {
    int downs;
    Integer mode;
  };
  // Zero downs continue, one down saves and ends, and three downs stop at row 2 and end.
  for (const Case& c : {Case{0, MODE_STAGE_START}, Case{1, MODE_TITLE}, Case{3, MODE_TITLE}}) {
    GameMode = MODE_GAME_OVER;
    ScreenCounters[0] = 0;
    StageNumber = 3;
    StageSection = 2;
    Difficulty = 1;
    Score = 4321;
    Lives = -1;
    ShipWeapon = 2;
    Settings[15] = 0;
    Frame(RunGameOver);
    for (int i = 0; i < c.downs; ++i) {
      Frame(RunGameOver, {VK_DOWN});
      Frame(RunGameOver);
    }
    EXPECT_EQ(MenuCursor, std::min(c.downs, 2));
    Frame(RunGameOver, {90});
    EXPECT_EQ(GameMode, c.mode);
    if (c.downs == 0) {
      EXPECT_EQ(Score, 0);
      EXPECT_EQ(Lives, Settings[8]);
      EXPECT_EQ(StageSection, 0);
      EXPECT_EQ(ShipWeapon, 2);
    }
    // Saving stores the stage (3) in Settings[15] and the difficulty (1) in Settings[16].
    EXPECT_EQ(Settings[15], c.downs == 1 ? 3 : 0);
    if (c.downs == 1) {
      EXPECT_EQ(Settings[16], 1);
    }
  }
}

TEST_F(FrontEndTest, TheExtraGameOverReturnsToTheTitleAfterAHundredAndOneFramesOrOnShot) {
  // Frames after the set-up until the title, with SHOT pressed on frame `shotAt` (-1: never) and
  // the counter left at `counter` by an earlier run of the screen.
  const struct { int shotAt; Integer counter; int frames; } cases[] = {
      {-1, 0, 101}, {10, 0, 10}, {-1, 40, 61},
  };
  for (const auto& c : cases) {
    GameMode = MODE_GAME_OVER;
    ScreenCounters[0] = 0;
    // The counter is not reset by the set-up. Starting from 40, the title comes after 61 frames,
    // for 101 in all.
    ScreenCounters[1] = c.counter;
    StageNumber = 7;
    Frame(RunGameOver);
    int frames = 0;
    while (GameMode == MODE_GAME_OVER && frames < 200) {
      ++frames;
      if (frames == c.shotAt) Frame(RunGameOver, {90});
      else Frame(RunGameOver);
    }
    EXPECT_EQ(frames, c.frames) << "SHOT at " << c.shotAt << ", counter from " << c.counter;
    EXPECT_EQ(GameMode, MODE_TITLE);
  }
}

TEST_F(FrontEndTest, ReadyBlinksSixOnFiveOffThenTheStageStarts) {
  GameMode = MODE_STAGE_START;
  ScreenCounters[0] = 0;
  StageNumber = 4;
  StageSection = 0;
  // Settings[2] is set to 1 before the banner's set-up frame, and the blink pattern below is
  // checked with that value.
  Settings[2] = 1;
  Frame(RunStageStart);
  // The banner counts as shown when any pixel in x 100..389, y 200..264 differs between MSCREEN
  // and DISPLAY.
  auto bannerShown = [] {
    for (int y = 200; y < 265; ++y)
      for (int x = 100; x < 390; ++x)
        if (GetPixel(MSCREEN, x, y) != GetPixel(DISPLAY, x, y)) return true;
    return false;
  };
  std::string shown;
  for (int f = 0; f < 50; ++f) {
    Frame(RunStageStart);
    shown += bannerShown() ? '#' : '.';
  }
  // This is four cycles of 6 shown and 5 hidden, then 6 shown: 44 + 6 = 50 frames. The stage
  // begins on the 51st.
  EXPECT_EQ(shown, "######.....######.....######.....######.....######");
  EXPECT_EQ(GameMode, MODE_STAGE_START);
  Frame(RunStageStart);
  EXPECT_EQ(GameMode, MODE_STAGE);
  EXPECT_EQ(StageNumber, 4);
}

TEST_F(FrontEndTest, SoundTestAndSelectCursorsDoNotWrap) {
  GameMode = MODE_SOUND_TEST;
  ScreenCounters[0] = 0;
  RunSoundTest(1);
  Frame([] { RunSoundTest(1); }, {VK_UP});
  EXPECT_EQ(MenuCursor, 0);
  for (int i = 0; i < 20; ++i) {
    Frame([] { RunSoundTest(1); }, {VK_DOWN});
    Frame([] { RunSoundTest(1); });
  }
  // Twenty DOWNs stop at the last tune row, 13.
  EXPECT_EQ(MenuCursor, 13);
  EXPECT_EQ(SceneVars[SCENE_SOUND_TEST_TUNE + 13], 1);  // "14 NEW MISSION" is music 1
  Frame([] { RunSoundTest(1); }, {88});  // GUARDER leaves
  Frame([] { RunSoundTest(1); });
  EXPECT_EQ(GameMode, MODE_TITLE);

  GameMode = MODE_STAGE_SELECT;
  ScreenCounters[0] = 0;
  RunSelect(1);
  for (int i = 0; i < 9; ++i) {
    Frame([] { RunSelect(1); }, {VK_DOWN});
    Frame([] { RunSelect(1); });
  }
  // Nine DOWNs stop at row 5, and confirming it starts stage 6 at section 0.
  EXPECT_EQ(MenuCursor, 5);
  Frame([] { RunSelect(1); }, {90});
  Frame([] { RunSelect(1); });
  EXPECT_EQ(GameMode, MODE_STAGE_START);
  EXPECT_EQ(StageNumber, 6);
  EXPECT_EQ(StageSection, 0);
}

TEST_F(FrontEndTest, WaitDialogReadsTheLeadingNumberAndKeepsTheWaitOnCancel) {
  struct Case {
    const char* answer;
    bool cancel;
    Integer wait;
    bool refused;
  };
  // Halves round to the even neighbour (12.5 to 12, 13.5 to 14), and trailing text and leading
  // spaces are ignored. -1 and 1001 are refused with one message and the wait stays 30. Empty and
  // "abc" give 0 without a message, and a cancel keeps 30.
  const Case cases[] = {
      {"12.5", false, 12, false}, {"13.5", false, 14, false}, {"40abc", false, 40, false},
      {"-1", false, 30, true},    {"1001", false, 30, true},  {"", false, 0, false},
      {"25", true, 30, false},    {"  7", false, 7, false},   {"abc", false, 0, false},
  };
  for (const Case& c : cases) {
    FrameWait = 30;
    host.messages.clear();
    host.inputAnswer = c.answer;
    host.inputCancelled = c.cancel;
    HandleMenuClick(ITEM_WAITSET);
    EXPECT_EQ(FrameWait, c.wait) << "answer '" << c.answer << "'";
    EXPECT_EQ(host.messages.size(), c.refused ? 1u : 0u) << "answer '" << c.answer << "'";
  }
}

TEST_F(FrontEndTest, MenusShowByDisplayModeAndTestSwitch) {
  for (Integer testMode : {0, -1}) {
    TestSwitches[7] = testMode;
    for (bool& v : MenuBar.visible) v = false;
    // Mode 1 shows the menus at a client size of 480 × 499. The two test menus show only with the
    // test switch at -1.
    SetDisplayMode(1);
    EXPECT_TRUE(MenuBar.visible[MENU_RSET] && MenuBar.visible[MENU_QUIT] && MenuBar.visible[MENU_SCRENNOPI]);
    EXPECT_EQ(MenuBar.visible[MENU_OPMUTE], testMode == -1);
    EXPECT_EQ(MenuBar.visible[MENU_OOMENU], testMode == -1);
    EXPECT_EQ(host.clientWidth, 480);
    EXPECT_EQ(host.clientHeight, 499);
    EXPECT_EQ(MESWI.top, 300);
    // Mode 0 hides every menu, goes full screen and moves MSCREEN to x 80 and MESWI to x 110.
    SetDisplayMode(0);
    for (bool v : MenuBar.visible) EXPECT_FALSE(v);
    EXPECT_TRUE(host.fullScreen);
    EXPECT_EQ(MSCREEN.left, 80);
    EXPECT_EQ(MESWI.left, 110);
  }
  // A value other than 0 and 1 changes nothing.
  SetDisplayMode(1);
  MenuBar.visible[MENU_QUIT] = false;
  // Mode 2 leaves the hidden QUIT menu hidden and does not go full screen.
  SetDisplayMode(2);
  EXPECT_FALSE(MenuBar.visible[MENU_QUIT]);
  EXPECT_FALSE(host.fullScreen);
}

TEST_F(FrontEndTest, JoystickThresholdsAndAStickThatCannotRegister) {
  host.joystickPresent = true;
  // Over a range of 0..65535, a dead zone of 16384 puts the low threshold at 16384 and the high
  // one at 65535 − 16384 = 49151.
  host.joyCaps = JoyCaps{0, 65535, 0, 65535};
  InitJoystick(16384);
  EXPECT_EQ(JoyId, 0);
  EXPECT_EQ(JoyXLow, 16384);
  EXPECT_EQ(JoyXHigh, 49151);
  host.joy = JoyReading{0, 32768, 0};
  SetKeyHeld(VK_LEFT, true);
  SetKeyHeld(VK_RIGHT, true);  // both keys: the joystick's left still counts
  PollInput();
  // With x at 0 the stick reads left (button 4), and right (button 6) stays off even though its
  // key is held.
  EXPECT_EQ(ButtonNow[4], 1);
  EXPECT_EQ(ButtonNow[6], 0);
  ReleaseAllKeys();
  // A driver reporting 0..1023: both thresholds cross, no direction ever registers.
  host.joyCaps = JoyCaps{0, 1023, 0, 1023};
  InitJoystick(16384);
  // The high threshold becomes 1023 − 16384 = −15361, below the low one, so no reading passes
  // either test.
  EXPECT_EQ(JoyXHigh, -15361);
  for (uint32_t x : {0u, 512u, 1023u}) {
    host.joy = JoyReading{x, x, 0};
    PollInput();
    EXPECT_EQ(ButtonNow[4] + ButtonNow[6] + ButtonNow[2] + ButtonNow[8], 0);
  }
  // Button 3 on SHOT is bit 4.
  Settings[17] = 3;
  // Button 3 on SHOT gives mask 4, which the reading's button bits match.
  UpdateJoystickButtons();
  host.joy = JoyReading{512, 512, 4};
  PollInput();
  EXPECT_EQ(ButtonNow[10], 1);
}

}  // namespace

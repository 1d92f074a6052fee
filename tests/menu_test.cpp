// The menu bar: what the game hands the host in each display mode and with the test menus, check
// marks and enabling, codes that reach the right handlers, the window scale's choice and cycle;
// and the host's side of it: the widget's layout and clicks, game controllers, wrapped messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "host/canvas.h"
#include "host/gamepad.h"
#include "host/menu_bar.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "shell/test_hooks.h"
#include "shell/words.h"
#include "support.h"
#include "shell/game_state.h"

namespace {

// Every test starts from a reset game state with the same settings, Japanese words and key code 90
// in the first key slot. TearDown puts back English and an empty start request, so neither leaks
// into later tests.
class MenuTest : public FakeHostTest {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    LoadGeneratedSheets();
    DataFolder = ORVANTE_DATA_DIR;
    ResetGameState();
    // Each of the twenty-one settings slots gets a fixed value. Slot 12 starts at 0, and
    // WindowScaleToUse(0, largest) returns the largest scale, so the scale tests begin with no
    // scale remembered.
    const Integer defaults[21] = {2, 30, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 4};
    for (int i = 0; i < 21; ++i) Settings[i] = defaults[i];
    // The title test holds key 90 to start a game, so that code must sit in the first key slot.
    KeyCodes[0] = 90;
    JoyId = -1;
    Difficulty = 2;
    // A fresh request drops start options such as a command-line window scale that an earlier test
    // may have set.
    TestHooks::Asked = TestHooks::Request();
    Language = LANGUAGE_JAPANESE;  // the bar's own words; English has a test of its own
  }
  void TearDown() override {
    Language = LANGUAGE_ENGLISH;
    TestHooks::Asked = TestHooks::Request();
    FakeHostTest::TearDown();
  }

  // The entry of the published bar reached by following captions from the top ("拡大" matches
  // its caption with the scale after it); fails the test when there is none.
  const MenuView& At(const std::vector<std::string>& path) {
    // Walks the published bar one level per caption and matches each caption as a prefix. When
    // several entries at a level match, the last one wins because `found` is overwritten.
    const std::vector<MenuView>* level = &host.menu;
    const MenuView* found = nullptr;
    for (const std::string& caption : path) {
      found = nullptr;
      for (const MenuView& m : *level)
        if (m.caption.rfind(caption, 0) == 0) found = &m;
      if (found == nullptr) {
        ADD_FAILURE() << "no menu " << caption;
        // The entry is static so the returned reference stays valid after the function returns.
        // The failure has already been recorded.
        static const MenuView none;
        return none;
      }
      level = &found->items;
    }
    return *found;
  }
  // Lists only the top level, in order, and leaves out the hidden entries.
  std::vector<std::string> VisibleTops() const {
    std::vector<std::string> captions;
    for (const MenuView& m : host.menu)
      if (m.visible) captions.push_back(m.caption);
    return captions;
  }
  // Reads the check marks of the direct items only, in their order.
  std::vector<bool> Checks(const MenuView& menu) const {
    std::vector<bool> checks;
    for (const MenuView& item : menu.items) checks.push_back(item.checked);
    return checks;
  }
};

TEST_F(MenuTest, TheWindowShowsItsThreeMenusPlusScaleTheTestMenusOnlyInTestModeFullScreenNone) {
  using Tops = std::vector<std::string>;
  struct Case {
    Integer testMode, screen;
    Tops visible;
  };
  // A test mode of -1 is on and 0 is off; a screen of 1 is the window and 0 is full screen. Full
  // screen shows no menus in either test mode.
  const Case cases[] = {
      {0, 1, Tops{"全画面", "拡大", "リセット", "終了"}},
      {-1, 1, Tops{"難易度", "ウェイト", "オプション", "無敵", "当たり判定", "全画面", "拡大", "リセット", "終了"}},
      {0, 0, Tops{}},
      {-1, 0, Tops{}},
  };
  for (const Case& c : cases) {
    TestSwitches[7] = c.testMode;
    // Clearing the bar state keeps one case's published menu from carrying over into the next.
    MenuBar = MenuBarState();
    // Every case first passes through the windowed mode before switching to the mode under test.
    SetDisplayMode(1);
    SetDisplayMode(c.screen);
    EXPECT_EQ(VisibleTops(), c.visible) << "test mode " << c.testMode << ", screen " << c.screen;
  }
}

TEST_F(MenuTest, TheWindowsWordsFollowTheLanguage) {
  struct Case {
    int language;
    std::vector<std::string> tops;
    const char* music;
    const char* waitRange;
    const char* missing;
  };
  const Case cases[] = {
      {LANGUAGE_ENGLISH,
       {"Difficulty", "Wait", "Options", "Invincible", "Hit boxes", "Full screen", "Scale ×2", "Reset", "Quit"},
       "Music", "Enter a value from 0 to 1000.", "A data file is missing. The game will close."},
      {LANGUAGE_JAPANESE,
       {"難易度", "ウェイト", "オプション", "無敵", "当たり判定", "全画面", "拡大 ×2", "リセット", "終了"},
       "音楽", "0 から 1000 までの値を入力してください。", "ファイルがありません！終了します。"},
  };
  // With a largest scale of 2, first start picks 2, so the scale caption reads "×2" in both
  // languages.
  host.largestScale = 2;
  TestSwitches[7] = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Language = c.language;
    host.messages.clear();
    SetDisplayMode(1);
    EXPECT_EQ(VisibleTops(), c.tops);
    EXPECT_EQ(At({c.tops[2]}).items[0].caption, c.music);
    // An answer of 2000 lies outside 0 to 1000, so the wait dialog shows the range message as the
    // first message.
    host.inputAnswer = "2000";
    RunWaitDialog();
    try {
      // A missing file shows its message and throws GameExit. Catching it lets the loop go on to
      // the other language.
      RequireFile("no-such.map");
    } catch (const GameExit&) {
    }
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], c.waitRange);
    // Only the start of the message is compared: the words and then a line break. The rest of the
    // message is not checked.
    EXPECT_EQ(host.messages[1].rfind(std::string(c.missing) + "\n", 0), 0u) << host.messages[1];
  }
}

TEST_F(MenuTest, EveryChoiceSendsTheCodeThatMovesItsCheckAndWeaponsReachTheirHandlers) {
  TestSwitches[7] = -1;
  SetDisplayMode(1);
  // These are the menus where one item is checked at a time; each path is a chain of caption
  // prefixes.
  const std::vector<std::vector<std::string>> choiceMenus = {
      {"難易度"}, {"オプション", "音楽"}, {"オプション", "効果音"}, {"オプション", "デモ"},
      {"オプション", "ショット中のガ－ダ－固定"}};
  for (const auto& path : choiceMenus) {
    const size_t n = At(path).items.size();
    ASSERT_GE(n, 2u);
    for (size_t i = 0; i < n; ++i) {
      // The entry is looked up again after every publish, so its code and checks come from the bar
      // just handed to the host.
      HandleMenuClick(At(path).items[i].code);
      // A click alone does not reach the host's view; PublishMenuBar hands the changed bar over.
      PublishMenuBar();
      // Exactly the clicked item is checked and all its siblings are cleared.
      std::vector<bool> expected(n, false);
      expected[i] = true;
      EXPECT_EQ(Checks(At(path)), expected) << path.back() << " item " << i;
    }
  }
  EXPECT_EQ(Difficulty, 2);  // NORMAL was clicked last
  // The guarder's item i gives weapon i + 1, while the ship's item i gives weapon i, across eight
  // items each.
  for (int i = 0; i < 8; ++i) {
    HandleMenuClick(At({"オプション", "ウェポン"}).items[i].code);
    EXPECT_EQ(GuarderWeapon, i + 1);
    HandleMenuClick(At({"オプション", "自機ウェポン"}).items[i].code);
    EXPECT_EQ(ShipWeapon, i);
  }
}

TEST_F(MenuTest, ChecksFollowTheSettingsAndTheTitleEnablesTheOptionsUntilAGameStarts) {
  // Values outside a menu check none of its items.
  Settings[0] = 0;
  Settings[2] = 1;
  // A value of 7 is outside the two-item sound menu, so neither of its items is checked below.
  Settings[3] = 7;
  Settings[4] = 0;
  Settings[5] = 0;
  // Copies the settings into the check marks before the bar is published.
  SyncMenuChecks();
  TestSwitches[7] = -1;
  SetDisplayMode(1);
  EXPECT_EQ(Checks(At({"難易度"})), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Checks(At({"オプション", "音楽"})), (std::vector<bool>{false, true}));
  EXPECT_EQ(Checks(At({"オプション", "効果音"})), (std::vector<bool>{false, false}));
  EXPECT_EQ(Checks(At({"オプション", "デモ"})), (std::vector<bool>{true, false}));
  EXPECT_EQ(Checks(At({"オプション", "ショット中のガ－ダ－固定"})), (std::vector<bool>{true, false}));

  // Outside test mode the title enables the options and disables reset; START turns that round.
  TestSwitches[7] = 0;
  // Everything is disabled first, so any enabled entry seen afterwards was enabled by the title
  // frames.
  for (bool& e : MenuBar.enabled) e = false;
  MenuBar.enabledMusic = MenuBar.enabledSound = false;
  GameMode = MODE_TITLE;
  ScreenCounters[0] = 0;
  RunTitle();
  RunTitle();
  PublishMenuBar();
  for (const char* caption : {"難易度", "ウェイト", "オプション"}) EXPECT_TRUE(At({caption}).enabled) << caption;
  EXPECT_TRUE(At({"オプション", "音楽"}).enabled);
  EXPECT_TRUE(At({"オプション", "効果音"}).enabled);
  EXPECT_FALSE(At({"リセット"}).enabled);
  // With the cursor on the first entry, holding the key from the first key slot starts a game.
  MenuCursor = 0;
  SetKeyHeld(90, true);
  RunTitle();
  PublishMenuBar();
  for (const char* caption : {"難易度", "ウェイト", "オプション"}) EXPECT_FALSE(At({caption}).enabled) << caption;
  EXPECT_TRUE(At({"リセット"}).enabled);
}

TEST_F(MenuTest, TheHostIsHandedTheMenuOnlyWhenItChanges) {
  SetDisplayMode(1);
  // This is the count after the mode change's own publish; later publishes must not add to it
  // unless something changed.
  const int handed = host.menuUpdates;
  PublishMenuBar();
  PublishMenuBar();
  EXPECT_EQ(host.menuUpdates, handed);
  // Selects the second difficulty item, which changes the checks, so exactly one more hand-over
  // follows.
  HandleMenuClick(ITEM_NALV + 1);
  PublishMenuBar();
  PublishMenuBar();
  EXPECT_EQ(host.menuUpdates, handed + 1);
  EXPECT_TRUE(At({"難易度"}).items[1].checked);
}

TEST(WindowScale, RememberedOrLargestThatFitsAndTheCycleSkipsWhatDoesNotFit) {
  struct Use {
    int remembered, largest, expected;
  };
  // A remembered scale of 0 or below, or one that does not fit, gives the largest scale. For
  // example, remembered 3 with largest 1 gives 1, and remembered 2 with largest 3 keeps 2.
  for (const Use& u : {Use{0, 2, 2}, Use{0, 1, 1}, Use{0, 3, 3}, Use{3, 1, 1}, Use{3, 2, 2},
                       Use{2, 3, 2}, Use{1, 3, 1}, Use{7, 2, 2}, Use{-1, 1, 1}})
    EXPECT_EQ(WindowScaleToUse(u.remembered, u.largest), u.expected)
        << "remembered " << u.remembered << ", largest " << u.largest;
  struct Next {
    int current, largest, expected;
  };
  // The next scale is one up when it fits and otherwise 1. For example, 3 with largest 3 gives 1,
  // 1 with largest 1 stays 1, and 0 gives 1.
  for (const Next& n : {Next{1, 3, 2}, Next{2, 3, 3}, Next{3, 3, 1}, Next{1, 2, 2}, Next{2, 2, 1},
                        Next{1, 1, 1}, Next{3, 1, 1}, Next{0, 3, 1}})
    EXPECT_EQ(NextWindowScale(n.current, n.largest), n.expected)
        << "current " << n.current << ", largest " << n.largest;
}

TEST_F(MenuTest, TheScaleIsChosenOnFirstStartCycledFromTheMenuAndRemembered) {
  host.largestScale = 2;
  SetDisplayMode(1);
  // On first start, slot 12 is still 0, so the largest fitting scale is chosen and stored.
  EXPECT_EQ(Settings[12], 2);
  EXPECT_EQ(host.windowScale, 2);
  EXPECT_EQ(At({"拡大"}).caption, "拡大 ×2");
  EXPECT_TRUE(At({"拡大"}).enabled);
  HandleMenuClick(ITEM_SCALE);  // 3 does not fit: back to 1
  EXPECT_EQ(Settings[12], 1);
  EXPECT_EQ(host.windowScale, 1);
  HandleMenuClick(ITEM_SCALE);
  EXPECT_EQ(Settings[12], 2);
  // Back from full screen the remembered scale holds.
  SetDisplayMode(0);
  SetDisplayMode(1);
  EXPECT_EQ(host.windowScale, 2);
}

TEST_F(MenuTest, ARememberedScaleThatDoesNotFitIsShownSmallerAndKept) {
  Settings[12] = 2;  // chosen on a bigger desktop
  host.largestScale = 1;
  SetDisplayMode(1);
  EXPECT_EQ(host.windowScale, 1);
  EXPECT_EQ(At({"拡大"}).caption, "拡大 ×1");
  // With a largest scale of 1 no other scale fits, so the item is greyed.
  EXPECT_FALSE(At({"拡大"}).enabled);
  // The shown scale drops to 1 but the stored choice stays 2.
  EXPECT_EQ(Settings[12], 2);
  // Back on a desktop where it fits, it is used again.
  host.largestScale = 3;
  SetDisplayMode(1);
  // Now that 2 fits again under a largest of 3, the remembered value is used.
  EXPECT_EQ(host.windowScale, 2);
  EXPECT_EQ(Settings[12], 2);
}

TEST_F(MenuTest, TheScaleItemIsLiveExactlyWhenAClickWouldChangeTheScale) {
  // The desktop's answer changes under the window: full screen and back, a panel, a monitor.
  // Whatever it says, the item shown once the frame has published the menu tells the truth.
  host.largestScale = 1;
  SetDisplayMode(1);
  struct Step {
    bool fullScreenAndBack;
    int largest;
  };
  // Each step also clicks, so the scale carries over between steps. For example, at scale 1 with a
  // largest of 2 the item is live and the click moves to 2.
  for (const Step& step : {Step{true, 1}, Step{false, 2}, Step{true, 2}, Step{false, 1},
                           Step{true, 3}, Step{false, 3}, Step{false, 1}}) {
    if (step.fullScreenAndBack) {
      SetDisplayMode(0);
      SetDisplayMode(1);
    }
    host.largestScale = step.largest;
    PublishMenuBar();  // once a frame
    // The item's state is read before the click and compared with whether the click actually moved
    // the window scale.
    const bool live = At({"拡大"}).enabled;
    const int before = host.windowScale;
    HandleMenuClick(ITEM_SCALE);
    EXPECT_EQ(live, host.windowScale != before)
        << "largest " << step.largest << ", scale " << before << (live ? " (live)" : " (greyed)");
  }
}

TEST_F(MenuTest, AScaleFromTheCommandLineHoldsEvenWhereItDoesNotFit) {
  // The requested scale is applied the way a start option is, before any display mode is set.
  TestHooks::Asked.windowScale = 3;
  TestHooks::ApplyStartOptions();
  host.largestScale = 1;
  SetDisplayMode(1);
  // The command-line scale of 3 is kept even though the largest is 1.
  EXPECT_EQ(host.windowScale, 3);
  EXPECT_TRUE(At({"拡大"}).enabled);  // the way back to 1
  HandleMenuClick(ITEM_SCALE);
  PublishMenuBar();
  // NextWindowScale(3, 1) gives 1, which is stored as the remembered scale.
  EXPECT_EQ(Settings[12], 1);
  EXPECT_FALSE(At({"拡大"}).enabled);  // nothing else fits
}

TEST_F(MenuTest, AHostWithoutAScalableWindowLeavesTheRememberedScaleAlone) {
  // A largest scale of 0 stands for a host whose window cannot be scaled.
  host.largestScale = 0;
  SetDisplayMode(1);
  HandleMenuClick(ITEM_SCALE);
  // The click leaves slot 12 at its starting 0.
  EXPECT_EQ(Settings[12], 0);
  EXPECT_EQ(host.windowScale, 0);
}

// --- the host's widget ---

MenuView Entry(const std::string& caption, int code, std::vector<MenuView> items = {}) {
  // Builds one bar entry; the tests give 0 as the code of entries that only open their items.
  MenuView v;
  v.caption = caption;
  v.code = code;
  v.items = std::move(items);
  return v;
}

// The bar holds File with an open item, a disabled item and a nested submenu, then Quit, a hidden
// entry and a disabled top entry.
class MenuBarWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuView gone = Entry("Gone", 12);
    gone.enabled = false;
    MenuView hidden = Entry("Hidden", 30);
    hidden.visible = false;
    MenuView off = Entry("Off", 40);
    off.enabled = false;
    bar = {Entry("File", 0, {Entry("Open", 11), gone, Entry("More", 0, {Entry("Deep", 13)})}),
           Entry("Quit", 20), hidden, off};
    widget.SetMenu(bar, 480, 499);
    // The strip's height with this short bar, which fits on one line, serves as the height of one
    // row.
    row = widget.Height();
  }
  // Clicks the middle of top-level menu i, or row r of the open dropdown under menu 0.
  MenuBarWidget::Press ClickTop(int i) {
    int x = 0, y = 0;
    EXPECT_TRUE(widget.PlaceOf(i, x, y));
    return widget.Click(x, y);
  }
  // Dropdown rows start one strip height down under menu 0. For example, row 1 is clicked at 2.5
  // rows from the top.
  MenuBarWidget::Press ClickRow(int r) {
    int x = 0, y = 0;
    widget.PlaceOf(0, x, y);
    return widget.Click(x, row + r * row + row / 2);
  }
  std::vector<MenuView> bar;
  MenuBarWidget widget;
  int row = 0;
};

TEST_F(MenuBarWidgetTest, TheStripTakesOneRowPerLineOfMenusAndNoneWithoutMenus) {
  EXPECT_GT(row, 0);
  int x, y;
  EXPECT_FALSE(widget.PlaceOf(2, x, y));  // hidden: no place
  std::vector<MenuView> many;
  for (int i = 0; i < 12; ++i) many.push_back(Entry("Menu number " + std::to_string(i), 100 + i));
  // SetMenu returns whether the layout changed. Twelve long captions wrap onto at least two lines.
  EXPECT_TRUE(widget.SetMenu(many, 480, 499));
  EXPECT_GE(widget.Height(), 2 * row);
  std::vector<MenuView> none = many;
  for (MenuView& m : none) m.visible = false;
  EXPECT_TRUE(widget.SetMenu(none, 480, 499));
  // With no visible menus the strip takes no height at all.
  EXPECT_EQ(widget.Height(), 0);
  // Handing over the same all-hidden bar again changes nothing, so SetMenu returns false.
  EXPECT_FALSE(widget.SetMenu(none, 480, 499));
}

TEST_F(MenuBarWidgetTest, ClicksSendEnabledItemsOpenDropdownsAndCloseOutside) {
  EXPECT_EQ(ClickTop(1).code, 20);
  EXPECT_EQ(ClickTop(3).code, 0);  // disabled
  EXPECT_FALSE(widget.IsOpen());

  // A top entry with items sends no code; the click opens its dropdown instead.
  EXPECT_EQ(ClickTop(0).code, 0);
  EXPECT_TRUE(widget.IsOpen());
  EXPECT_EQ(ClickRow(1).code, 0);  // greyed: nothing, the menu stays
  EXPECT_TRUE(widget.IsOpen());
  EXPECT_EQ(ClickRow(2).code, 0);  // a submenu opens rather than sends
  EXPECT_TRUE(widget.IsOpen());
  // An enabled leaf sends its code and closes the dropdown.
  EXPECT_EQ(ClickRow(0).code, 11);
  EXPECT_FALSE(widget.IsOpen());

  ClickTop(0);
  EXPECT_TRUE(ClickTop(0).redraw);  // a second click on the open menu closes it
  EXPECT_FALSE(widget.IsOpen());
  ClickTop(0);
  // A click away from the strip and the dropdown closes the menu, asks for a redraw and sends
  // nothing.
  const MenuBarWidget::Press outside = widget.Click(400, 400);
  EXPECT_TRUE(outside.redraw);
  EXPECT_EQ(outside.code, 0);
  EXPECT_FALSE(widget.IsOpen());
}

TEST_F(MenuBarWidgetTest, AnOpenMenuClosesWhenTheGameDisablesIt) {
  ClickTop(0);
  // Handing over an unchanged bar keeps the open dropdown open.
  widget.SetMenu(bar, 480, 499);
  EXPECT_TRUE(widget.IsOpen());
  bar[0].enabled = false;
  widget.SetMenu(bar, 480, 499);
  EXPECT_FALSE(widget.IsOpen());
  // Once closed, clicks on the old rows send nothing.
  EXPECT_EQ(ClickRow(0).code, 0);
}

// --- game controllers and messages ---

TEST(Gamepad, ButtonsInSdlOrderAndTheDpadPushesTheStickToItsEnds) {
  struct Case {
    std::vector<int> pressed;
    int stickX, stickY;
    JoyReading expected;
  };
  // Stick values are offset by 32768, so -32768 reads 0, 32767 reads 65535 and 1000 reads 33768. A
  // pressed d-pad direction sets its axis to 0 or 65535.
  const Case cases[] = {
      {{}, 0, 0, {32768, 32768, 0}},
      {{}, -32768, 32767, {0, 65535, 0}},
      {{0, 6, 10}, 0, 0, {32768, 32768, (1u << 0) | (1u << 6) | (1u << 10)}},
      {{PAD_DPAD_UP}, 0, 20000, {32768, 0, 1u << 11}},  // DPAD_UP is also the twelfth button
      {{PAD_DPAD_LEFT}, 30000, 0, {0, 32768, 0}},       // the d-pad wins over the stick
      {{PAD_DPAD_RIGHT, PAD_DPAD_DOWN}, 0, 0, {65535, 65535, 0}},
      {{PAD_DPAD_LEFT, PAD_DPAD_RIGHT}, 1000, 0, {33768, 32768, 0}},  // both: the stick decides
  };
  for (const Case& c : cases) {
    bool pressed[PAD_BUTTONS] = {};
    // Each listed index is set as a pressed button; all the others stay released.
    for (int b : c.pressed) pressed[b] = true;
    const JoyReading r = PadReading(pressed, c.stickX, c.stickY);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.buttons, c.expected.buttons);
  }
}

TEST(WrapText, LinesFitBreakingJapaneseAnywhereWordsAtSpacesAndPathsAfterSlashes) {
  const int size = 13, width = 150;
  // Every wrapped line must measure within 150 at text size 13.
  auto fits = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_LE(TextWidth(line, size), width) << line;
  };
  const std::string japanese = "ファイルがありません！終了します。";
  const std::string path = "/home/player/games/orvante/data/folder/bg.map";
  const std::vector<std::string> lines = WrapText(japanese + "\n" + path, size, width);
  fits(lines);
  std::string joined;
  size_t pathFrom = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    joined += lines[i];
    // The Japanese line holds no slash, so the first line starting with '/' marks where the path
    // begins.
    if (lines[i][0] == '/' && pathFrom == lines.size()) pathFrom = i;
  }
  EXPECT_EQ(joined, japanese + path);  // nothing lost, the line break kept as a break
  ASSERT_GE(pathFrom, 2u);             // the Japanese took more than one line
  ASSERT_LT(pathFrom + 1, lines.size());
  // Each path line except the last ends in a slash, so the path breaks only after slashes.
  for (size_t i = pathFrom; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].back(), '/') << lines[i];

  const std::string words = "Please enter a value from 0 to 1000 for the frame wait";
  const std::vector<std::string> wordLines = WrapText(words, size, width);
  fits(wordLines);
  ASSERT_GE(wordLines.size(), 2u);
  std::string rejoined;
  for (const std::string& line : wordLines) {
    // Breaks fall at spaces and drop them, so no line starts or ends with a space.
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    rejoined += (rejoined.empty() ? "" : " ") + line;
  }
  // Joining the lines with single spaces must give back the original sentence.
  EXPECT_EQ(rejoined, words);
}

}  // namespace

// The story: the message window's markup (pages, colours, codes, the margin rule, press edges,
// digit fields), scene pictures through the window, the event scenes' step walk (title cards,
// resuming, the pause skip, the event switch, where each scene leads), the departure scene's
// branch by difficulty, the story file's refusals, and every shipped page typed as it was broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/message_metrics.h"
#include "story/scene_layout.h"
#include "story/story.h"
#include "story/story_file.h"
#include "support.h"

namespace {

constexpr Long CONFIRM_KEY = 90;  // Z: SHOT
constexpr Long PAUSE_KEY = VK_SHIFT;

std::string ShippedStory(const std::string& file = "story.txt") {
  std::ifstream f(std::string(ORVANTE_DATA_DIR) + "/" + file, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool HasColour(const Surface& s, int x0, int y0, int x1, int y1, Colour c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (GetPixel(s, x, y) == c) return true;
  return false;
}

class StoryTest : public FakeHostTest {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    LoadGeneratedSheets();
    DataFolder = ORVANTE_DATA_DIR;
    std::string error;
    ASSERT_TRUE(LoadStory(DataPath("story.txt"), error)) << error;
    ResetGameState();
    // Music and sound on, so that the codes' calls reach the host.
    const Integer defaults[21] = {2, 30, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 4};
    for (int i = 0; i < 21; ++i) Settings[i] = defaults[i];
    Difficulty = 2;
    FrameWait = 30;
    KeyCodes[0] = CONFIRM_KEY;
    KeyCodes[1] = 88;
    KeyCodes[2] = 67;
    KeyCodes[3] = PAUSE_KEY;
    JoyId = -1;
    UpdateJoystickButtons();
    GameMode = MODE_EVENT;
    ClearSurface(MESWI);  // the reset hides the window; this wipes what earlier tests typed
  }
  static void Hold(std::initializer_list<Long> keys) {
    ReleaseAllKeys();
    for (Long k : keys) SetKeyHeld(k, true);
  }
  // One call of the message window with these keys held.
  static void Message(std::initializer_list<Long> keys = {}) {
    Hold(keys);
    RunMessage(MESWI);
  }
  static Integer State() { return ScriptVars[SCRIPT_WINDOW_STATE]; }
  static int Indent() { return MESSAGE_PAGE_TOP + MessageCharWidth(" "); }
};

TEST_F(StoryTest, PagesColoursAndThePromptOfTheFiveCharacterScript) {
  // "AB@CD": A is printed, B turns the ink cyan, @ breaks the page, C is printed in cyan and D
  // is a picture code whose digits are missing (picture 0: the panel is rebuilt).
  ScriptText[1] = "AB@CD";
  SceneVars[SCENE_STEP] = 13;
  const Colour white = PaletteColor(15), cyan = PaletteColor(11);
  Message();
  EXPECT_EQ(State(), MESSAGE_TYPING);
  EXPECT_EQ(MessagePenX, Indent());
  Message();
  EXPECT_EQ(MessagePenX, Indent() + MessageCharWidth("A"));
  EXPECT_TRUE(HasColour(MESWI, Indent(), 2, MessagePenX, 26, white));
  Message();
  EXPECT_EQ(MessageInk, 11);
  EXPECT_EQ(MessagePenX, Indent() + MessageCharWidth("A"));  // a code prints nothing
  Message();
  EXPECT_EQ(State(), MESSAGE_PAGE_WAIT);
  for (int f = 0; f < 3; ++f) Message();
  EXPECT_EQ(State(), MESSAGE_PAGE_WAIT);
  EXPECT_TRUE(HasColour(MESWI, PROMPT_X, PROMPT_Y, PROMPT_X + 20, PROMPT_Y + 20, cyan));  // the prompt

  Message({CONFIRM_KEY});
  EXPECT_EQ(State(), MESSAGE_TYPING);
  EXPECT_EQ(MESWI.pixels, MESWI.picture);  // cleared back to the window's picture
  EXPECT_EQ(MessagePenY, MESSAGE_PAGE_TOP);
  Message();
  EXPECT_TRUE(HasColour(MESWI, Indent(), 2, MessagePenX, 26, cyan));
  EXPECT_FALSE(HasColour(MESWI, Indent(), 2, MessagePenX, 26, white));
  ClearSurface(DISPLAY);
  Message();
  EXPECT_EQ(GetPixel(DISPLAY, 33, 50), white);  // D with no digits: picture 0, the panel again
  Message();
  EXPECT_EQ(State(), MESSAGE_END_WAIT);
  Message({CONFIRM_KEY});  // still held since the page break: not a press
  EXPECT_EQ(SceneVars[SCENE_STEP], 13);
  Message();
  Message({CONFIRM_KEY});
  EXPECT_EQ(SceneVars[SCENE_STEP], 14);
  EXPECT_EQ(State(), MESSAGE_START);
}

TEST_F(StoryTest, HideAndEndAtOnceNeedsNoButton) {
  ScriptText[1] = "J1K";
  SceneVars[SCENE_STEP] = 5;
  MESWI.visible = true;
  Message();
  Message();
  EXPECT_FALSE(MESWI.visible);
  Message();
  EXPECT_EQ(State(), MESSAGE_END_NOW);
  EXPECT_EQ(SceneVars[SCENE_STEP], 5);
  Message();
  EXPECT_EQ(SceneVars[SCENE_STEP], 6);
  EXPECT_EQ(State(), MESSAGE_START);
}

// Letters whose printing from the first line's indent ends exactly at x = end ("" if none do).
std::string FillTo(int end) {
  const int from = MESSAGE_PAGE_TOP + MessageCharWidth(" ");
  if (end < from) return "";
  std::vector<std::string> reach(static_cast<size_t>(end - from + 1));  // a string ending at from + i
  std::vector<bool> reached(reach.size());
  reached[0] = true;
  for (size_t i = 0; i < reach.size(); ++i) {
    if (!reached[i]) continue;
    for (const char* letter : {"a", "i", "l", "t", ".", "e"}) {
      const size_t next = i + static_cast<size_t>(MessageCharWidth(letter));
      if (next < reach.size() && !reached[next]) {
        reached[next] = true;
        reach[next] = reach[i] + letter;
      }
    }
  }
  return reached.back() ? reach.back() : "";
}

TEST_F(StoryTest, TheMarginBreaksBeforeACharacterExceptTheJapaneseStops) {
  // A character breaks the line when it would reach the margin: x + width >= 420 - 10.
  const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
  struct Case {
    const char* last;
    int short_;  // how far short of the margin the character would end
    bool breaks;
  };
  for (const Case& c : {Case{"a", 0, true}, Case{"a", 1, false}, Case{"W", 0, true}, Case{"、", 0, false},
                        Case{"。", -8, false}, Case{"。", 1, false}}) {
    SCOPED_TRACE(std::string(c.last) + " " + std::to_string(c.short_));
    const std::string fill = FillTo(limit - c.short_ - MessageCharWidth(c.last));
    ASSERT_FALSE(fill.empty());
    ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_START;
    ScriptText[1] = fill + (std::string(c.last) == "W" ? "\\W" : c.last);
    Message();
    for (size_t i = 0; i < fill.size(); ++i) Message();
    ASSERT_EQ(MessagePenY, MESSAGE_PAGE_TOP);
    Message();
    if (c.breaks) {
      EXPECT_EQ(MessagePenY, MESSAGE_PAGE_TOP + MessageLineHeight());
      EXPECT_EQ(MessagePenX, MessageCharWidth(" ") + MessageCharWidth(c.last));
    } else {
      EXPECT_EQ(MessagePenY, MESSAGE_PAGE_TOP);
      EXPECT_EQ(MessagePenX, limit - c.short_);
    }
  }
}

TEST_F(StoryTest, HoldingTheButtonThroughAPageBreakDoesNotTurnTheNextPage) {
  ScriptText[1] = "a@b";
  SceneVars[SCENE_STEP] = 20;
  Message();
  Message();
  Message();
  ASSERT_EQ(State(), MESSAGE_PAGE_WAIT);
  Message({CONFIRM_KEY});
  for (int f = 0; f < 10; ++f) Message({CONFIRM_KEY});
  EXPECT_EQ(State(), MESSAGE_END_WAIT);
  EXPECT_EQ(SceneVars[SCENE_STEP], 20);
  Message();
  Message({CONFIRM_KEY});
  EXPECT_EQ(SceneVars[SCENE_STEP], 21);
}

TEST_F(StoryTest, APictureShowsOnlyWithTheEffectAfterIt) {
  // Picture 5: the bridge with the fighter's hologram (VISU 33) at (175, 0) of the picture.
  const int hx = 33 + 175 + 20, hy = 50 + 30;
  const Colour hologram = GetPixel(VISU[33], 20, 30);
  ScriptText[1] = "D05";
  Message();
  Message();
  EXPECT_EQ(GetPixel(DISPLAY, hx, hy), hologram);
  EXPECT_EQ(GetPixel(MSCREEN, hx, hy), BLACK);  // only the hidden surfaces changed

  ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_START;
  ScriptText[1] = "D05G13";
  for (int i = 0; i < 3; ++i) Message();
  EXPECT_EQ(GetPixel(MSCREEN, hx, hy), hologram);
  EXPECT_EQ(GetPixel(MSCREEN, 449, 274), PaletteColor(15));  // the panel's frame
}

TEST_F(StoryTest, DigitFieldsReadTheirLeadingDigitsAndMissingDigitsAsZero) {
  struct Case {
    const char* script;
    std::vector<int> effects;
  };
  const Case cases[] = {{"S", {}}, {"S1", {1}}, {"S2x", {2}}, {"Sx2", {}}, {"S15", {15}}, {"aS0", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    host.calls.clear();
    ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_START;
    ScriptText[1] = c.script;
    for (int i = 0; i < 4; ++i) Message();
    EXPECT_EQ(host.SoundEffects(), c.effects);
  }
  // Portraits cut short: "F035" is left 03 and right "5", read as 5.
  ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_START;
  ScriptText[1] = "F035";
  Message();
  Message();
  EXPECT_EQ(GetPixel(MASTER[1], 100, 200), GetPixel(VISU[3], 100, 200));
  EXPECT_EQ(GetPixel(MASTER[1], 216 + 100, 200), GetPixel(VISU[5], 100, 200));
}

// ---- the event scenes ----

class SceneTest : public StoryTest {
 protected:
  // Runs the scene until it changes the mode, pressing SHOT every `pace` frames (0: never) and
  // noting every step it passes through. Stops after `limit` frames.
  std::vector<int> Walk(int scene, int resumed, int pace, int limit = 20000) {
    std::vector<int> steps;
    const Integer mode = GameMode;
    for (int f = 0; f < limit && GameMode == mode; ++f) {
      Hold(pace && f % pace == 0 ? std::initializer_list<Long>{CONFIRM_KEY} : std::initializer_list<Long>{});
      RunEventScene(scene, resumed);
      const int step = static_cast<int>(SceneVars[SCENE_STEP]);
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    return steps;
  }
  // Calls the scene, pressing SHOT every 40 frames, until it stands at `step`.
  void RunTo(int scene, int resumed, int step, int limit = 20000) {
    for (int f = 0; f < limit && SceneVars[SCENE_STEP] != step; ++f) {
      Hold(f % 40 == 39 ? std::initializer_list<Long>{CONFIRM_KEY} : std::initializer_list<Long>{});
      RunEventScene(scene, resumed);
    }
    Hold({});
    ASSERT_EQ(SceneVars[SCENE_STEP], step);
  }
};

TEST_F(SceneTest, ASceneWalksItsStepsWithTheConfirmButton) {
  const std::vector<int> steps = Walk(1, 0, 40);
  EXPECT_EQ(steps, (std::vector<int>{1, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 949, 950, 0}));
  EXPECT_EQ(GameMode, MODE_STAGE_START);
  EXPECT_FALSE(MESWI.visible);
}

TEST_F(SceneTest, TheTitleCardNamesItsEpisodeAndWaitsForAPress) {
  // Episode 2 at x 40: "EPISODE  2" in yellow at (40, 180), its title in white at (40, 220).
  RunTo(1, 1, 56);
  EXPECT_EQ(ScriptVars[SCRIPT_EPISODE], 2);
  EXPECT_TRUE(HasColour(MSCREEN, 40, 180, 200, 210, PaletteColor(14)));
  EXPECT_TRUE(HasColour(MSCREEN, 40, 220, 200, 250, PaletteColor(15)));
  EXPECT_FALSE(HasColour(MSCREEN, 0, 180, 38, 250, PaletteColor(14)));
  for (int f = 0; f < 30; ++f) RunEventScene(1, 1);
  EXPECT_EQ(SceneVars[SCENE_STEP], 56);
  Hold({CONFIRM_KEY});
  RunEventScene(1, 1);
  EXPECT_EQ(SceneVars[SCENE_STEP], 57);
}

TEST_F(SceneTest, ALoadedGameResumesAtItsEpisodesTitleCard) {
  struct Case {
    int scene, resumed, after;  // the step after the scene's first step
  };
  for (const Case& c : {Case{3, 1, 154}, Case{3, 0, 151}, Case{1, 1, 55}, Case{5, 1, 254}, Case{0, 1, 11},
                        Case{6, 1, 301}}) {
    SCOPED_TRACE(c.scene * 10 + c.resumed);
    SceneVars[SCENE_STEP] = 0;
    for (int f = 0; f < 3; ++f) RunEventScene(c.scene, c.resumed);
    EXPECT_EQ(SceneVars[SCENE_STEP], c.after);
  }
}

TEST_F(SceneTest, ThePauseButtonSkipsTheRestFromAMessageOrTheTitleCard) {
  for (int at : {52, 56, 58}) {
    SCOPED_TRACE(at);
    SceneVars[SCENE_STEP] = 0;
    GameMode = MODE_EVENT;
    RunTo(1, 0, at);
    for (int f = 0; f < 5; ++f) RunEventScene(1, 0);  // some of the page is typed
    Hold({PAUSE_KEY});
    RunEventScene(1, 0);
    EXPECT_EQ(SceneVars[SCENE_STEP], 949);
    Hold({});
    RunEventScene(1, 0);
    EXPECT_EQ(SceneVars[SCENE_STEP], 950);
    RunEventScene(1, 0);
    EXPECT_EQ(GameMode, MODE_STAGE_START);
    EXPECT_FALSE(MESWI.visible);  // the window the skipped message showed is gone
  }
}

TEST_F(SceneTest, EventScenesSwitchedOffShowNothingButTheLastTwo) {
  Settings[4] = 1;
  for (int scene = 0; scene <= 7; ++scene) {
    SCOPED_TRACE(scene);
    SceneVars[SCENE_STEP] = 0;
    GameMode = MODE_EVENT;
    ClearSurface(MSCREEN);
    RunEventScene(scene, 0);
    if (scene <= 5) {
      EXPECT_EQ(SceneVars[SCENE_STEP], 950);
      RunEventScene(scene, 0);
      EXPECT_EQ(GameMode, MODE_STAGE_START);
      EXPECT_EQ(SceneVars[SCENE_STEP], 0);
      for (Colour p : MSCREEN.pixels) ASSERT_EQ(p, BLACK);
    } else {
      EXPECT_EQ(SceneVars[SCENE_STEP], 1);
    }
  }
  // From the event select every scene is shown.
  TestSwitches[4] = -1;
  SceneVars[SCENE_STEP] = 0;
  RunEventScene(0, 0);
  EXPECT_EQ(SceneVars[SCENE_STEP], 1);
}

TEST_F(SceneTest, EachSceneLeadsWhereItShould) {
  struct Case {
    int scene;
    Integer fromSelect;  // TestSwitches(4)
    Integer mode, stage;
  };
  const Case cases[] = {{0, 0, MODE_STAGE_START, 1}, {6, 0, MODE_STAGE, 13}, {7, 0, MODE_TITLE, 8},
                        {6, -1, MODE_EVENT_SELECT, 7}, {7, -1, MODE_EVENT_SELECT, 8},
                        {2, -1, MODE_EVENT_SELECT, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene * 10 - c.fromSelect);
    TestSwitches[4] = c.fromSelect;
    StageNumber = static_cast<Integer>(c.scene + 1);
    SceneVars[SCENE_STEP] = 0;
    GameMode = MODE_EVENT;
    RunEventScene(c.scene, 0);
    Hold({PAUSE_KEY});
    for (int f = 0; f < 3 && GameMode == MODE_EVENT; ++f) RunEventScene(c.scene, 0);
    EXPECT_EQ(GameMode, c.mode);
    EXPECT_EQ(StageNumber, c.stage);
    if (c.mode == MODE_STAGE) {
      EXPECT_EQ(StageSection, 1);
    }
  }
}

TEST_F(SceneTest, TheDepartureSceneEndsAfterTheNarrationOnlyOnNormal) {
  std::string ending[3];
  for (int difficulty : {2, 1, 0}) {
    SCOPED_TRACE(difficulty);
    SceneVars[SCENE_STEP] = 0;
    GameMode = MODE_SCENE;
    host.calls.clear();
    std::vector<int> steps;
    int shrinking = 0;
    for (int f = 0; f < 5000 && GameMode == MODE_SCENE; ++f) {
      Hold(f % 40 == 0 ? std::initializer_list<Long>{CONFIRM_KEY} : std::initializer_list<Long>{});
      RunDepartureScene(difficulty);
      const int step = static_cast<int>(SceneVars[SCENE_STEP]);
      if (step == 11) ++shrinking;
      if (step == 33) ending[difficulty] = ScriptText[1];
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(GameMode, MODE_TITLE);
    EXPECT_EQ(shrinking, 87);  // 576 pixels wide, 9 narrower a frame, gone below -200
    EXPECT_EQ(host.SoundEffects().front(), 6);
    if (difficulty == 2)
      EXPECT_EQ(steps, (std::vector<int>{10, 11, 20, 21, 22, 490, 500, 0}));
    else
      EXPECT_EQ(steps, (std::vector<int>{10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 490, 500, 0}));
  }
  EXPECT_NE(ending[0], ending[1]);  // EXPERT and HARD say goodbye differently
  EXPECT_FALSE(ending[0].empty());

  TestSwitches[4] = -1;
  SceneVars[SCENE_STEP] = 0;
  GameMode = MODE_SCENE;
  for (int f = 0; f < 5000 && GameMode == MODE_SCENE; ++f) {
    Hold(f % 40 == 0 ? std::initializer_list<Long>{CONFIRM_KEY} : std::initializer_list<Long>{});
    RunDepartureScene(2);
  }
  EXPECT_EQ(GameMode, MODE_EVENT_SELECT);
}

// Every page of the shipped story, English and Japanese, types with exactly the line breaks the
// generator put in: the window's margin rule never has to break a line of it.
TEST_F(StoryTest, EveryShippedPageTypesWithoutTheMarginBreakingIt) {
  for (const char* file : {"story.txt", "story-ja.txt"}) {
    StoryFile story;
    std::string error;
    ASSERT_TRUE(LoadStory(DataPath(file), error)) << error;
    ASSERT_TRUE(ParseStoryFile(ShippedStory(file), file, story, error)) << error;
    int pages = 0;
    for (const StoryStep& step : story.steps) {
      SCOPED_TRACE(std::string(file) + " scene " + std::to_string(step.scene) + " step " + std::to_string(step.step));
      SetSpeakerNames(step.scene, 1, 10);
      BuildStepScript(step.scene, step.step, step.difficulty < 0 ? 1 : step.difficulty);
      const std::vector<std::string> chars = Utf8Characters(ScriptText[1]);
      ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_START;
      SceneVars[SCENE_STEP] = step.step;
      int pageStart = 1;
      for (int call = 0; call < 20000 && SceneVars[SCENE_STEP] == step.step; ++call) {
        const bool waiting = State() == MESSAGE_PAGE_WAIT || State() == MESSAGE_END_WAIT;
        if (waiting) {
          // The lines typed on this page: one per unescaped &, after the name's line.
          int breaks = 0;
          for (int i = pageStart; i < ScriptVars[SCRIPT_NEXT_CHAR] && i <= static_cast<int>(chars.size()); ++i) {
            if (chars[static_cast<size_t>(i - 1)] == "\\") ++i;
            else if (chars[static_cast<size_t>(i - 1)] == "&") ++breaks;
          }
          ASSERT_EQ(MessagePenY, MESSAGE_PAGE_TOP + breaks * MessageLineHeight()) << "page from " << pageStart;
          pageStart = ScriptVars[SCRIPT_NEXT_CHAR];
          ++pages;
        }
        if (waiting) Message();  // the button up, so that the next call sees a new press
        Message(waiting ? std::initializer_list<Long>{CONFIRM_KEY} : std::initializer_list<Long>{});
      }
      ASSERT_NE(SceneVars[SCENE_STEP], step.step) << "the step never ended";
    }
    EXPECT_GT(pages, 150);
  }
}

// The Japanese lines as broken: no line starts with a closing mark, the prolonged sound mark or
// a small kana, none ends with an opening bracket; each fits by the window's own rule, and the
// breaking does use the room that rule gives 、 and 。 in the margin.
TEST(StoryFileTest, JapaneseLinesKeepTheLineBreakingRules) {
  StoryFile story;
  std::string error;
  ASSERT_TRUE(ParseStoryFile(ShippedStory("story-ja.txt"), "story-ja.txt", story, error)) << error;
  const std::vector<std::string> noStart = Utf8Characters("、。」』）ーぁぃぅぇぉっゃゅょァィゥェォッャュョ！？");
  const std::vector<std::string> noEnd = Utf8Characters("「『（");
  auto among = [](const std::string& c, const std::vector<std::string>& set) {
    return std::find(set.begin(), set.end(), c) != set.end();
  };
  int lines = 0, hanging = 0;
  for (const StoryStep& step : story.steps)
    for (const StoryItem& item : step.items) {
      if (item.kind != StoryItem::LINE) continue;
      std::string printed;
      for (const StorySegment& seg : item.segments)
        if (!seg.codes) printed += seg.text;
      const std::vector<std::string> chars = Utf8Characters(printed);
      ASSERT_FALSE(chars.empty());
      EXPECT_FALSE(among(chars.front(), noStart)) << "line " << item.fileLine << ": " << printed;
      EXPECT_FALSE(among(chars.back(), noEnd)) << "line " << item.fileLine << ": " << printed;
      EXPECT_EQ(LineFitProblem(printed), "") << "line " << item.fileLine;
      if (MessagePenAfter(" " + printed, 0) >= MESSAGE_WIDTH - MESSAGE_MARGIN) ++hanging;
      ++lines;
    }
  EXPECT_GT(lines, 300);
  EXPECT_GT(hanging, 0) << "no 、 or 。 hangs in the margin: the breaking never used the window's rule";
}

// The window's margin rule as the loader measures a line: 、 and 。 may hang past the margin,
// any other character reaching it makes the line too wide.
TEST(StoryFileTest, OnlyTheTwoStopsMayHangInTheMargin) {
  const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
  std::string line;
  while (MessagePenAfter(" " + line + "あ", 0) < limit) line += "あ";
  EXPECT_EQ(LineFitProblem(line), "");
  EXPECT_EQ(LineFitProblem(line + "、"), "");
  EXPECT_EQ(LineFitProblem(line + "。"), "");
  EXPECT_NE(LineFitProblem(line + "あ"), "");
  EXPECT_NE(LineFitProblem(line + "」"), "");
}

// ---- the story file ----

TEST(StoryFileTest, AMissingFileIsRefusedByName) {
  std::string error;
  EXPECT_FALSE(LoadStory("/nonexistent/d/story.txt", error));
  EXPECT_NE(error.find("/nonexistent/d/story.txt"), std::string::npos) << error;
}

TEST(StoryFileTest, TheShippedFileReadsAndWritesBackTheSame) {
  StoryFile story;
  std::string error;
  const std::string text = ShippedStory();
  ASSERT_TRUE(ParseStoryFile(text, "story.txt", story, error)) << error;
  EXPECT_EQ(WriteStoryFile(story), text);
}

TEST(StoryFileTest, ACutShortFileIsRefusedAtItsEnd) {
  const std::string text = ShippedStory();
  for (size_t cut : {text.size() / 3, text.size() - 5, text.rfind("\nend") + 1}) {
    const std::string part = text.substr(0, cut);
    const int lines = static_cast<int>(std::count(part.begin(), part.end(), '\n')) + (part.back() == '\n' ? 0 : 1);
    StoryFile story;
    std::string error;
    EXPECT_FALSE(ParseStoryFile(part, "story.txt", story, error));
    EXPECT_NE(error.find("story.txt line " + std::to_string(lines) + ": "), std::string::npos) << error;
  }
}

TEST(StoryFileTest, MistakesAreRefusedWithTheirLine) {
  struct Case {
    const char* line;     // the first line that equals this ...
    const char* becomes;  // ... is replaced by this
    const char* says;     // part of the message
    int lineOffset;       // where the fault is reported, from the replaced line
  };
  const Case cases[] = {
      {"{J0 D43 G11 M13}", "{J0 D43 G11 X13}", "\"X\" is not a code", 0},
      {"{J0 D43 G11 M13}", "{J0 D4 G11}", "the code D takes 2 digits", 0},
      {"{D43 F0304 G13}", "{D43 F0332 G13}", "F0332: 32 is not a portrait", 0},
      {"{J0 D43 G11 M13}", "{J0 D43", "a code line is one group", 0},
      {"step 14", "step 12", "scene 0 has no message step \"12\"", 0},
      {"step 14", "step 13", "is written twice", 0},
      {"step 14", "step 14 easy", "expert, hard or normal", 0},
      {"title 2", "title 7", "takes an episode 1..6", 0},
      {"scene 1", "scene 9", "takes 0..7", 0},
      {"| It did not forget us.", "", "a page without words", -1},
      {"| It did not forget us.", "| It did {B not forget us.", "without its closing }", 0},
      {"Maas:", "Maas says", "cannot read", 0},
      {"| FORTY YEARS AGO A SEED FELL", "\xff\xfe", "not UTF-8", 0},
      {"| LAUNCH.", "| LAUNCH.\n| AGAIN.", "more than 15 prologue lines", 1},
      {"end", "end\nmore", "after the \"end\" line", 1},
  };
  const std::string text = ShippedStory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.becomes);
    const size_t at = text.find(std::string("\n") + c.line + "\n");
    ASSERT_NE(at, std::string::npos);
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at) + 1, '\n')) + 1;
    const std::string broken = text.substr(0, at + 1) + c.becomes + text.substr(at + 1 + std::string(c.line).size());
    StoryFile story;
    std::string error;
    EXPECT_FALSE(ParseStoryFile(broken, "story.txt", story, error));
    EXPECT_NE(error.find("story.txt line " + std::to_string(line + c.lineOffset) + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // A step left out is missed when the file is complete.
  const size_t step = text.find("\nstep 14\n");
  StoryFile story;
  std::string error;
  EXPECT_FALSE(ParseStoryFile(text.substr(0, step + 1) + text.substr(step + 9), "story.txt", story, error));
  EXPECT_NE(error.find("scene 0 has no words for step 14"), std::string::npos) << error;
}

TEST(StoryFileTest, TextIsEscapedAndPagesJoinedInTheMarkup) {
  StoryStep step;
  step.items = {{StoryItem::CODES, "J0D01", {}, 0},
                {StoryItem::PAGE, "Brann", {}, 0},
                {StoryItem::LINE, "", {{false, "Go, Brann & Maas!"}}, 0},
                {StoryItem::LINE, "", {{false, "Two "}, {true, "S03"}, {false, "lines."}}, 0},
                {StoryItem::CODES, "M00J1G00K", {}, 0},
                {StoryItem::PAGE, "Ilse", {}, 0},
                {StoryItem::LINE, "", {{false, "a\\b"}}, 0}};
  const std::string markup = StepMarkup(step, SpeakerPrefix);
  // Every letter the markup reads as a code is escaped in the words and the names.
  EXPECT_EQ(markup, "J0D01B\\BrannW&\\Go, \\Brann \\& \\Maas!&Two S03lines.@M00J1G00KBIlseW&a\\\\b");
}

}  // namespace

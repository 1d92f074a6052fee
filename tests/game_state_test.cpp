// Whole-game snapshots: a state saved and restored replays the same frames, picture and state
// alike, whatever ran in between; and the reset puts the start values back.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "pilots/autopilot.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "stage/stage.h"
#include "support.h"

namespace {

class GameStateTest : public FakeHostTest {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    DataFolder = ORVANTE_DATA_DIR;
    ResetGameState();
    TestHooks::Asked = TestHooks::Request();
    ExtraButtonSource = AutopilotButtons;
  }
  void TearDown() override {
    ExtraButtonSource = nullptr;
    TestHooks::Asked = TestHooks::Request();
    FakeHostTest::TearDown();
  }
  // Starts the game as the command line does: the front end (stage < 0) or a stage at a checkpoint.
  void Start(int stage, int section) {
    TestHooks::Asked.startStage = stage;
    TestHooks::Asked.startSection = section;
    TestHooks::Asked.switches = {0};  // invincible: the pilot keeps flying
    SeedRandom(3);
    StartGame();
  }
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
  }
  // One checksum a frame of the composed picture and of the whole state after it.
  std::vector<uint64_t> Series(int frames) {
    std::vector<uint64_t> out;
    for (int i = 0; i < frames; ++i) {
      RunFrame();
      SaveGameState(scratch_);
      out.push_back(TestHooks::PictureChecksum(MSCREEN.pixels.data(), MSCREEN.pixels.size()) ^
                    GameStateChecksum(scratch_) * 31);
    }
    return out;
  }
  // The host's clock lies outside the game; a snapshot taken for a rerun keeps it too.
  void Save(GameState& s, uint32_t& clock) {
    SaveGameState(s);
    clock = host.clock;
  }
  void Restore(const GameState& s, uint32_t clock) {
    RestoreGameState(s);
    host.clock = clock;
  }
  GameState scratch_;
};

TEST_F(GameStateTest, RestoredStateReplaysTheSameFrames) {
  struct Case {
    const char* what;
    int stage, section, warmUp, frames;
  };
  const Case cases[] = {
      {"stage 2 under way", 2, 0, 300, 150},
      {"the stage 1 boss fight", 1, 4, 500, 150},
      {"the title and its attract demo", -1, 0, 1450, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    Start(c.stage, c.section);
    Run(c.warmUp);
    GameState saved;
    uint32_t clock = 0;
    Save(saved, clock);
    const std::vector<uint64_t> first = Series(c.frames);
    Restore(saved, clock);
    EXPECT_EQ(Series(c.frames), first);
  }
}

// The look-ahead pilot's use: frames flown with the picture undrawn, then the state put back
// and played with the picture drawn, as if the flight had never been.
TEST_F(GameStateTest, StateRestoredAfterFramesFlownUndrawnPlaysOnAsBefore) {
  Start(4, 1);
  Run(120);
  GameState saved;
  uint32_t clock = 0;
  Save(saved, clock);
  const std::vector<uint64_t> first = Series(90);
  Restore(saved, clock);
  PictureWanted = false;
  Run(70);  // the layers scroll past tiles meanwhile
  PictureWanted = true;
  Restore(saved, clock);
  EXPECT_EQ(Series(90), first);
}

TEST_F(GameStateTest, StateFromAnotherStageComesBackWhole) {
  Start(3, 0);
  Run(200);
  GameState stage3;
  uint32_t clock = 0;
  Save(stage3, clock);
  const std::vector<uint64_t> first = Series(120);
  const Long score = Score;

  // Somewhere else entirely: stage 7's fortress with its own sheet and layers.
  StageNumber = 7;
  StageSection = 2;
  StartStage();
  Run(150);
  ASSERT_EQ(StageNumber, 7);

  Restore(stage3, clock);
  EXPECT_EQ(StageNumber, 3);
  EXPECT_EQ(Series(120), first);
  EXPECT_EQ(Score, score);
}

TEST_F(GameStateTest, ResetGivesTheStartValues) {
  Start(2, 0);
  Run(100);
  ResetGameState();
  EXPECT_EQ(GameMode, MODE_LOGO);
  EXPECT_EQ(FrameWait, 30);
  EXPECT_EQ(JoyId, -1);
  EXPECT_EQ(FramesRun, 0);
  EXPECT_EQ(StageNumber, 0);
  EXPECT_EQ(Score, 0);
  for (const EnemySlot& e : Enemies) EXPECT_EQ(e.active, 0);
  EXPECT_EQ(MSCREEN.width, 480);  // the surfaces keep their sizes, and are cleared
  EXPECT_EQ(GetPixel(MASTER[1], 100, 100), MASTER[1].background);
  // The random sequence starts again from its first number.
  const Integer a = RandomInt(0, 1000000);
  ResetGameState();
  EXPECT_EQ(RandomInt(0, 1000000), a);
}

}  // namespace

// While no picture is wanted the terrain hit map is not copied but read from the front mask; it
// must read, frame by frame, as the copy made with the picture drawn, through tile scrolls and
// through snapshots flown past and put back.
TEST_F(GameStateTest, TheTerrainReadsTheSameWithTheDrawingLeftOut) {
  struct Case {
    const char* what;
    int stage, section;
  };
  for (const Case& c : {Case{"stage 4, both layers scrolling", 4, 1}, Case{"stage 7's fortress", 7, 2}}) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    Start(c.stage, c.section);
    Run(60);
    GameState saved;
    uint32_t clock = 0;
    Save(saved, clock);
    std::vector<uint64_t> drawn;
    for (int i = 0; i < 120; ++i) {
      RunFrame();
      drawn.push_back(PlayChecksum());
    }
    Restore(saved, clock);
    PictureWanted = false;
    GameState ahead;
    uint32_t aheadClock = 0;
    for (int i = 0; i < 120; ++i) {
      if (i % 30 == 5) {
        // A look-ahead: frames flown and forgotten.
        Save(ahead, aheadClock);
        Run(40);
        Restore(ahead, aheadClock);
      }
      RunFrame();
      ASSERT_EQ(PlayChecksum(), drawn[i]) << "frame " << i;
    }
    PictureWanted = true;
  }
}

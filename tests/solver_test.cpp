// The look-ahead pilot where the stage cannot be passed: it gives up, says where and by what the
// ship was struck, shows the frame before the hit, and ends with its own status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "pilots/solver.h"
#include "shell/test_hooks.h"
#include "stage/stage.h"
#include "support.h"

namespace {

// A tile of the loaded front sheet whose mask is solid all over.
int SolidTile() {
  const Surface& mask = HAI[2];
  for (int t = 0; t < 100; ++t) {
    bool solid = 32 * (t / 10) + 32 <= mask.width && 32 * (t % 10) + 32 <= mask.height;
    for (int y = 0; solid && y < 32; ++y)
      for (int x = 0; solid && x < 32; ++x) solid = GetPixel(mask, 32 * (t / 10) + x, 32 * (t % 10) + y) == WHITE;
    if (solid) return t;
  }
  return -1;
}

class SolverTest : public FakeHostTest {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    ResetGameState();
    for (const char* f : {"bg.map", "st1.map", "story.txt"})
      std::filesystem::copy_file(std::string(ORVANTE_DATA_DIR) + "/" + f, dir.file(f));
    dir.linkPictures();
    DataFolder = dir.path();
    TestHooks::Asked = TestHooks::Request();
    TestHooks::Asked.startStage = 1;
    TestHooks::Asked.statsPath = dir.file("s.json");
    Solver::Asked = Solver::Request();
    Solver::Asked.on = true;
    Solver::Asked.hitPicturePath = dir.file("hit.png");
    Solver::Asked.recordPath = dir.file("run.rec");
  }
  void TearDown() override {
    TestHooks::Asked = TestHooks::Request();
    Solver::Asked = Solver::Request();
    FakeHostTest::TearDown();
  }
  ScratchFolder dir;
};

TEST_F(SolverTest, WallOfTerrainIsReportedWithItsPicture) {
  // The picture's path is longer than any fixed summary buffer and holds a quote and a backslash,
  // which the JSON must carry escaped.
  std::string folder = dir.path();
  for (int level = 0; level < 4; ++level) folder += "/" + std::string(200, static_cast<char>('a' + level));
  folder += "/say \"cheese\" \\ here";
  std::filesystem::create_directories(folder);
  Solver::Asked.hitPicturePath = folder + "/hit.png";
  SeedRandom(1);
  StartGame();
  // The whole front map turned to rock: once the ship's start-up shield is gone, nothing passes.
  const int rock = SolidTile();
  ASSERT_GE(rock, 0);
  for (uint8_t& c : StageMap.cells) c = static_cast<uint8_t>(rock);
  PaintFrontLayer();
  int status = -1;
  try {
    Solver::SolveAndPlay();
  } catch (const GameExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 3);
  EXPECT_EQ(ShipsLost, 1);  // the playback went up to the hit
  std::ifstream in(dir.file("s.json"));
  std::stringstream stats;
  stats << in.rdbuf();
  EXPECT_NE(stats.str().find("\"cleared\": false"), std::string::npos) << stats.str();
  EXPECT_NE(stats.str().find("\"cause\": \"terrain\""), std::string::npos) << stats.str();
  EXPECT_NE(stats.str().find("/say \\\"cheese\\\" \\\\ here/hit.png\""), std::string::npos) << stats.str();
  // The picture is a whole client picture with something drawn on it (the wall, the ship).
  int width = 0, height = 0;
  std::vector<uint32_t> saved;
  ASSERT_TRUE(LoadPng(Solver::Asked.hitPicturePath, width, height, saved, nullptr));
  Surface now;
  ComposeClientPicture(now);
  EXPECT_EQ(width, now.width);
  EXPECT_EQ(height, now.height);
  std::sort(saved.begin(), saved.end());
  EXPECT_GT(std::unique(saved.begin(), saved.end()) - saved.begin(), 8) << "the hit picture is nearly blank";
  // The recording is one the game reads back: its header and the run's seed.
  std::ifstream rec(dir.file("run.rec"));
  std::string magic, seed;
  std::getline(rec, magic);
  std::getline(rec, seed);
  EXPECT_EQ(magic, "ORVANTE-REPLAY 1");
  EXPECT_EQ(seed, "seed " + std::to_string(Solver::Asked.seed));
}

}  // namespace

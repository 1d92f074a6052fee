// The settings file: defaults, repairs, short and long files, the save, a missing bg.map, and
// the clear records a finished stage 6 or 7 leaves in it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "stage/stage.h"
#include "support.h"

namespace {

std::vector<uint8_t> SettingsBytes(std::initializer_list<int> slots) {
  std::vector<uint8_t> bytes;
  for (int v : slots) {
    bytes.push_back(static_cast<uint8_t>(v & 255));
    bytes.push_back(static_cast<uint8_t>((v >> 8) & 255));
  }
  return bytes;
}

class SettingsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    DataFolder = folder.path();
  }
  ScratchFolder folder;
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndTheExitCreatesIt) {
  InitGame();
  const Integer defaults[21] = {2, 30, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 4};
  for (int i = 0; i < 21; ++i) EXPECT_EQ(Settings[i], defaults[i]) << "slot " << i;
  EXPECT_EQ(FrameWait, 30);
  EXPECT_EQ(Difficulty, 2);
  EXPECT_EQ(WindowCaption, "ORVANTE ZURAR: 30 fps");
  SaveSettings();
  EXPECT_EQ(folder.read("data.dat"), SettingsBytes({2, 30, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0,
                                                    0, 0, 2, 1, 2, 3, 4}));
}

TEST_F(SettingsTest, RepairsAndValuesTakenAsTheyAre) {
  // slot 8 = 1 (too few lives), slot 17 = 0 (no button), slot 0 = 9 (no such difficulty),
  // slot 15 = 40 (no such stage): only the first two are repaired here.
  folder.write("data.dat", SettingsBytes({9, 45, 1, 1, 1, 0, 1, 0, 1, 0, 13, 20, 0, 0, 0, 40,
                                          0, 0, 30, 3, -2}));
  InitGame();
  EXPECT_EQ(Settings[8], 2);
  EXPECT_EQ(Settings[17], 1);
  EXPECT_EQ(Settings[18], 30);
  EXPECT_EQ(Settings[20], -2);
  EXPECT_EQ(Settings[0], 9);
  EXPECT_EQ(Difficulty, 9);
  EXPECT_EQ(FrameWait, 45);
  EXPECT_EQ(Settings[15], 40);
  EXPECT_FALSE(MenuBar.checkNALV[0] || MenuBar.checkNALV[1] || MenuBar.checkNALV[2]);
  EXPECT_TRUE(MenuBar.checkMUSWI[1]);
  EXPECT_EQ(JoyButtonMask[2], 1 << 29);
}

TEST_F(SettingsTest, ShortFileKeepsDefaultsForTheMissingSlots) {
  folder.write("data.dat", {0, 0, 50, 0, 1});  // slots 0 and 1, and half of slot 2
  InitGame();
  EXPECT_EQ(Settings[0], 0);
  EXPECT_EQ(Settings[1], 50);
  EXPECT_EQ(Settings[2], 1);   // the half slot keeps the byte it has
  EXPECT_EQ(Settings[16], 2);  // default
  EXPECT_EQ(Settings[19], 3);
  // The save rewrites every byte the file held as it was and fills up the rest.
  SaveSettings();
  const std::vector<uint8_t> saved = folder.read("data.dat");
  ASSERT_EQ(saved.size(), 42u);
  EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 5), std::vector<uint8_t>({0, 0, 50, 0, 1}));
  EXPECT_EQ(saved[6 * 2], 1);  // slot 6 (window): the default
}

TEST_F(SettingsTest, SaveWritesDifficultyAndWaitAndKeepsALongerFilesTail) {
  std::vector<uint8_t> file = SettingsBytes({1, 30, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 3, 0,
                                             1, 2, 3, 4});
  file.insert(file.end(), {0xAB, 0xCD, 0xEF});
  folder.write("data.dat", file);
  InitGame();
  EXPECT_EQ(Settings[15], 3);
  Difficulty = 0;
  FrameWait = 12;
  SaveSettings();
  std::vector<uint8_t> expected = SettingsBytes({0, 12, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 3,
                                                 0, 1, 2, 3, 4});
  expected.insert(expected.end(), {0xAB, 0xCD, 0xEF});
  EXPECT_EQ(folder.read("data.dat"), expected);
  // A second start reads back exactly what was saved.
  InitGame();
  EXPECT_EQ(Difficulty, 0);
  EXPECT_EQ(FrameWait, 12);
}

TEST_F(SettingsTest, TheSaveKeepsWhatWasReadUnlessTheRunChangedItAndARunForTestsSavesNothing) {
  // Slot 8 = 1 and slot 17 = 0 are repaired for the run, and stay as they were in the file.
  const std::vector<uint8_t> file = SettingsBytes({2, 30, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                                   2, 0, 2, 3, 4});
  folder.write("data.dat", file);
  InitGame();
  EXPECT_EQ(Settings[8], 2);
  EXPECT_EQ(Settings[17], 1);
  SaveSettings();
  EXPECT_EQ(folder.read("data.dat"), file);
  // The player's change of a slot is saved, repaired or not.
  InitGame();
  Settings[8] = 4;
  Difficulty = 0;
  SaveSettings();
  EXPECT_EQ(folder.read("data.dat"), SettingsBytes({0, 30, 0, 0, 0, 1, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0,
                                                    2, 0, 2, 3, 4}));
  // A run with options for that run alone writes nothing at all.
  folder.write("data.dat", file);
  InitGame();
  Difficulty = 1;
  SettingsForOneRun = true;
  SaveSettings();
  SettingsForOneRun = false;
  EXPECT_EQ(folder.read("data.dat"), file);
}

TEST_F(SettingsTest, MissingBackMapEndsTheStartWithoutTouchingTheSettingsFile) {
  folder.linkPictures();
  const std::vector<uint8_t> saved = SettingsBytes({0, 17, 1, 1, 1, 0, 1, 0, 5, 0, 20, 20, 0, 0,
                                                    0, 4, 1, 2, 3, 4, 1});
  folder.write("data.dat", saved);
  SettingsReady = false;
  int status = -1;
  try {
    StartGame();
  } catch (const GameExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(folder.read("data.dat"), saved);
}

// The last clock tick of stage 6 and of stage 7, played by the frame loop with saving on (no
// option meant for one run): the clear lands in its slot of data.dat, combined with the record
// already there for the difficulty played, and the game goes on to the next stage's scene.
TEST_F(SettingsTest, TheLastTickOfStageSixOrSevenSavesTheClearRecord) {
  struct Case {
    int stage, lastTick, difficulty, before10, before11, after10, after11;
  } const cases[] = {
      {6, 6100, DIFFICULTY_HARD, 12, 0, 14, 0},    // NORMAL cleared before, now HARD: the pair code
      {7, 8850, DIFFICULTY_EXPERT, 20, 0, 20, 10}, // the extra stage's first clear
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    ScratchFolder data;
    for (const auto& f : std::filesystem::directory_iterator(ORVANTE_DATA_DIR)) {
      const std::string name = f.path().filename().string();
      if (name != "data.dat" && name.rfind("prefs.ini", 0) != 0 && name.rfind("records", 0) != 0 &&
          name != "replays")
        std::filesystem::create_symlink(f.path(), data.file(name));
    }
    data.write("data.dat", SettingsBytes({c.difficulty, 30, 1, 1, 0, 1, 1, 1, 2, 0, c.before10,
                                          c.before11, 0, 0, 0, 0, 2, 1, 2, 3, 4}));
    DataFolder = data.path();
    SettingsReady = false;
    TestHooks::Asked = TestHooks::Request();
    TestHooks::Asked.startStage = c.stage;
    StartGame();
    ASSERT_FALSE(SettingsForOneRun);
    ASSERT_EQ(GameMode, MODE_STAGE);
    StageTimer = static_cast<Integer>(c.lastTick - 1);
    for (int i = 0; i < 5 && GameMode == MODE_STAGE; ++i) RunFrame();
    EXPECT_EQ(GameMode, MODE_EVENT);
    EXPECT_EQ(StageNumber, c.stage + 1);
    int status = -1;
    try {
      ExitGame(0);
    } catch (const GameExit& e) {
      status = e.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(data.read("data.dat"), SettingsBytes({c.difficulty, 30, 1, 1, 0, 1, 1, 1, 2, 0, c.after10,
                                                    c.after11, 0, 0, 0, 0, 2, 1, 2, 3, 4}));
  }
  TestHooks::Asked = TestHooks::Request();
}

}  // namespace

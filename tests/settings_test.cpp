// The settings file: defaults, repairs, short and long files, the save, and a missing bg.map.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/shell.h"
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

}  // namespace

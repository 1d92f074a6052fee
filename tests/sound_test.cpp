// Music and sound effects by number, seen from the host: which file opens, where it starts,
// whether it loops, the music and sound switches, the hold-off, and the once-a-second restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "shell/shell.h"
#include "support.h"

namespace {


using Calls = std::vector<std::string>;

class SoundTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    TheHost = &host;
    savedFolder = DataFolder;
    std::copy(std::begin(Settings), std::end(Settings), savedSettings);
    DataFolder = "d";
    for (Integer& s : Settings) s = 0;
    MusicLoops = 0;
    SoundHoldFrames = 0;
  }
  void TearDown() override {
    DataFolder = savedFolder;
    std::copy(std::begin(savedSettings), std::end(savedSettings), Settings);
    MusicLoops = SoundHoldFrames = 0;
    HeadlessTest::TearDown();
  }
  FakeHost host;
  std::string savedFolder;
  Integer savedSettings[21];
};

TEST_F(SoundTest, MusicNumbersOpenTheirFileStartWhereTheTableSaysAndLoopSave77) {
  const struct {
    Integer n;
    Calls calls;
    Integer loops;
  } cases[] = {
      {1, {"close", "close", "open d/b01.mid", "from 15", "play"}, -1},
      {2, {"close", "close", "open d/b02.mid", "play"}, -1},  // from the beginning
      {7, {"close", "close", "open d/b07.mid", "from 143", "play"}, -1},
      {70, {"close", "close", "open d/b10.mid", "from 335", "play"}, -1},
      {77, {"close", "close", "open d/b01.mid", "from 590", "play"}, 0},  // the staff roll, once
      {12, {"close", "play"}, -1},  // no tune: only the old one stops, yet it "loops"
      {0, {"close", "play"}, -1},
      {16, {"close", "play"}, -1},
  };
  for (const auto& c : cases) {
    host.calls.clear();
    MusicLoops = 5;
    PlayMusic(c.n);
    EXPECT_EQ(host.calls, c.calls) << "music " << c.n;
    EXPECT_EQ(MusicLoops, c.loops) << "music " << c.n;
  }
}

TEST_F(SoundTest, WithMusicOffATuneOnlyStopsAndTheLoopFlagStaysAsItWas) {
  Settings[2] = 1;
  for (Integer loops : {0, -1}) {
    host.calls.clear();
    MusicLoops = loops;
    PlayMusic(5);
    EXPECT_EQ(host.calls, Calls{"close"});
    EXPECT_EQ(MusicLoops, loops);
  }
}

TEST_F(SoundTest, TheTimerRestartsAStoppedLoopingTuneFromTheVeryStart) {
  PlayMusic(7);  // started at 143; the restart is from 0
  const struct {
    Integer loops;
    bool opened, stopped;
    Calls calls;
  } cases[] = {
      {-1, true, true, {"seek start", "from 0"}},
      {-1, true, false, {}},   // still playing
      {0, true, true, {}},     // music 77 has played out: it stays silent
      {-1, false, true, {}},   // nothing open: the status query fails
  };
  for (const auto& c : cases) {
    host.calls.clear();
    MusicLoops = c.loops;
    host.midiOpened = c.opened;
    host.midiStopped = c.stopped;
    RestartMusicIfStopped();
    EXPECT_EQ(host.calls, c.calls) << "loops " << c.loops << " opened " << c.opened
                                   << " stopped " << c.stopped;
  }
}

TEST_F(SoundTest, EffectNumbersTheSoundSwitchAndTheHoldOff) {
  const struct {
    Integer n;
    Integer soundSwitch;
    Integer hold;
    Calls calls;
  } cases[] = {
      {14, 0, 0, {"wave d/s14.wav"}},
      {1, 0, 0, {"wave d/s01.wav"}},
      {24, 0, 0, {"wave d/s24.wav"}},
      {4, 0, 0, {}},  {8, 0, 0, {}},  {9, 0, 0, {}}, {17, 0, 0, {}},
      {20, 0, 0, {}}, {25, 0, 0, {}}, {0, 0, 0, {}}, {-2, 0, 0, {}},
      {14, 0, 20, {}},  // held off while the count runs
      {14, 1, 0, {}},   // sound off
      {14, 2, 0, {"wave d/s14.wav"}},  // only 1 means off
  };
  for (const auto& c : cases) {
    host.calls.clear();
    Settings[3] = c.soundSwitch;
    SoundHoldFrames = c.hold;
    PlaySoundEffect(c.n);
    EXPECT_EQ(host.calls, c.calls) << "sound " << c.n << " switch " << c.soundSwitch << " hold "
                                   << c.hold;
  }
}

}  // namespace

// Shared set-up of the tests: a headless host, a scratch data folder, the generated pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

// A host for tests that need to steer what the system answers: a virtual clock like the
// headless host, a joystick that reports what the test sets, an input box that gives scripted
// answers, and a record of the message boxes shown.
class FakeHost : public Host {
 public:
  // Every music and wave call, in order ("open PATH", "from 15", "play", "close", "seek start",
  // "wave PATH"), and what the music player answers when asked.
  std::vector<std::string> calls;
  bool midiOpened = false, midiStopped = true;
  uint32_t clock = 0;
  bool joystickPresent = false;
  JoyCaps joyCaps;
  JoyReading joy;
  bool inputCancelled = false;
  std::string inputAnswer;
  std::vector<std::string> messages;
  bool fullScreen = false;
  int clientWidth = 0, clientHeight = 0;
  std::vector<MenuView> menu;  // the menu bar last handed over
  int menuUpdates = 0;
  int largestScale = 0;        // what LargestWindowScale answers (0: no scalable window)
  int windowScale = 0;         // the scale last set

  uint32_t NowMs() override { return clock; }
  void SleepMs(uint32_t ms) override { clock += ms; }
  bool PollEvent(HostEvent&) override { return false; }
  int JoyCount() override { return joystickPresent ? 1 : 0; }
  bool JoyCapabilities(int, JoyCaps& caps) override {
    caps = joyCaps;
    return joystickPresent;
  }
  bool JoyRead(int, JoyReading& r) override {
    if (joystickPresent) r = joy;
    return joystickPresent;
  }
  bool ShowsWindow() override { return false; }
  void Present(const uint32_t*, int, int) override {}
  void SetFullScreen(bool on) override { fullScreen = on; }
  void SetClientSize(int w, int h) override {
    clientWidth = w;
    clientHeight = h;
  }
  void CenterWindow() override {}
  void SetCaption(const std::string&) override {}
  void ShowMouseCursor(bool) override {}
  int MenuBarHeight() override { return 0; }
  void SetMenu(const std::vector<MenuView>& top) override {
    menu = top;
    ++menuUpdates;
  }
  int LargestWindowScale() override { return largestScale; }
  void SetWindowScale(int scale) override { windowScale = scale; }
  void MessageBox(const std::string& text, const std::string&) override { messages.push_back(text); }
  bool InputBox(const std::string&, const std::string&, const std::string&, std::string& answer) override {
    answer = inputAnswer;
    return !inputCancelled;
  }
  void MidiClose() override { calls.push_back("close"); }
  bool MidiOpen(const std::string& path) override {
    calls.push_back("open " + path);
    return true;
  }
  void MidiPlayFrom(int sixteenths) override { calls.push_back("from " + std::to_string(sixteenths)); }
  void MidiPlay() override { calls.push_back("play"); }
  bool MidiStopped() override { return midiStopped; }
  bool MidiOpened() override { return midiOpened; }
  void MidiSeekStart() override { calls.push_back("seek start"); }
  void PlayWave(const std::string& path) override { calls.push_back("wave " + path); }

  // The effect numbers the wave channel was handed (".../s16.wav" is effect 16).
  std::vector<int> SoundEffects() const {
    std::vector<int> out;
    for (const std::string& c : calls) {
      const auto at = c.rfind("/s");
      if (c.rfind("wave ", 0) == 0 && at != std::string::npos) out.push_back(std::stoi(c.substr(at + 2, 2)));
    }
    return out;
  }
};

// Installs a fake host for the test's lifetime.
class FakeHostTest : public ::testing::Test {
 protected:
  void SetUp() override { TheHost = &host; }
  void TearDown() override { TheHost = nullptr; }
  FakeHost host;
};

// Installs a headless host (virtual clock) for the test's lifetime.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<Host> host_;
};

// A headless game on the generated data, every global at its start value, NORMAL, music and
// sound off, and the ship invincible: the stage's own content runs as it would for a player who
// never dies.
class InvincibleStageTest : public HeadlessTest {
 protected:
  void SetUp() override;
};

// A fresh folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t> read(const std::string& name) const;
  // Links the generated pictures in, so that the sheets load from this folder.
  void linkPictures() const;

 private:
  std::string path_;
};

// Loads the generated sheets once per test program (sizes the working surfaces too).
void LoadGeneratedSheets();

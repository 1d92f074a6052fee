// A quiet, empty playfield for the enemy-shot and blast tests: the tables cleared, the ship at a
// known place with its guarders out of the way, no terrain, no scrolling, and a host that
// remembers which sound effects were played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "support.h"

// The headless host, plus a list of the effect numbers handed to the wave channel.
class SoundRecordingHost : public Host {
 public:
  SoundRecordingHost() : inner_(CreateHeadlessHost(false)) {}
  std::vector<int> sounds;

  uint32_t NowMs() override { return inner_->NowMs(); }
  void SleepMs(uint32_t ms) override { inner_->SleepMs(ms); }
  bool PollEvent(HostEvent& event) override { return inner_->PollEvent(event); }
  int JoyCount() override { return 0; }
  bool JoyCapabilities(int, JoyCaps&) override { return false; }
  bool JoyRead(int, JoyReading&) override { return false; }
  bool ShowsWindow() override { return false; }
  void Present(const uint32_t*, int, int) override {}
  void SetFullScreen(bool) override {}
  void SetClientSize(int, int) override {}
  void CenterWindow() override {}
  void SetCaption(const std::string&) override {}
  void ShowMouseCursor(bool) override {}
  int MenuBarHeight() override { return 0; }
  void MessageBox(const std::string&, const std::string&) override {}
  bool InputBox(const std::string&, const std::string&, const std::string&, std::string&) override {
    return false;
  }
  void MidiClose() override {}
  bool MidiOpen(const std::string&) override { return false; }
  void MidiPlayFrom(int) override {}
  void MidiPlay() override {}
  bool MidiStopped() override { return true; }
  bool MidiOpened() override { return false; }
  void MidiSeekStart() override {}
  // ".../s16.wav" is effect 16.
  void PlayWave(const std::string& path) override {
    const auto at = path.rfind("/s");
    if (at != std::string::npos) sounds.push_back(std::stoi(path.substr(at + 2, 2)));
  }

 private:
  std::unique_ptr<Host> inner_;
};

class EnemyFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<SoundRecordingHost>();
    TheHost = host_.get();
    LoadGeneratedSheets();
    for (EnemySlot& e : Enemies) e = EnemySlot{};
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    for (Blast& b : Blasts) b = Blast{};
    for (PlayerShot& p : PlayerShots) p = PlayerShot{};
    for (int i = 0; i <= 30; ++i) EnemyDrawOrder[i] = static_cast<Integer>(i);
    for (double& v : SceneVars) v = 0;
    for (Integer& v : ScriptVars) v = 0;
    for (Integer& v : GuarderLaunch) v = 0;
    for (int i = 0; i < 10; ++i) LayerSpeedX[i] = LayerSpeedY[i] = 0;
    LayerOffsetX[1] = LayerOffsetY[1] = 32;
    PlayerX = 160;
    PlayerY = 224;
    PlayerState = 0;
    PlayerInvulnerable = 0;
    PlayerHitLeft = 30, PlayerHitTop = 11, PlayerHitRight = 32, PlayerHitBottom = 13;
    GuarderHitLeft = 3, GuarderHitTop = 3, GuarderHitRight = 21, GuarderHitBottom = 21;
    ParkGuarders();
    Difficulty = DIFFICULTY_NORMAL;
    StageNumber = 1;
    StageTimer = 100;
    FrameCounter = 0;
    Score = 0;
    ExtendCount = 0;
    Lives = 3;
    SoundHoldFrames = 0;
    Settings[3] = 0;  // effects on
    TestSwitches[0] = 0;
    TerrainCheck = TRUE_VALUE;
    DrawBox(HATBG, 0, 0, 480, 480, BLACK, true);
  }
  void TearDown() override {
    TheHost = nullptr;
    host_.reset();
  }

  // Docked guarders far off the field, where they touch nothing.
  static void ParkGuarders() {
    GuarderX[0] = GuarderX[1] = -300;
    GuarderY[0] = GuarderY[1] = -300;
  }
  // The frame counter moves on as the frame loop moves it.
  static void NextFrame() { FrameCounter = static_cast<Integer>((FrameCounter + 1) & 255); }

  // An enemy in a slot, with the fields the shots and blasts read.
  static EnemySlot& PlaceEnemy(int slot, Integer kind, double x, double y, Integer w, Integer h) {
    EnemySlot& e = Enemies[slot];
    e = EnemySlot{};
    e.active = 1;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.width = w;
    e.height = h;
    e.hitPoints = 1;
    return e;
  }
  static int ActiveShots() {
    int n = 0;
    for (const EnemyShot& s : EnemyShots) n += s.active != 0;
    return n;
  }
  static int ActiveBlasts() {
    int n = 0;
    for (const Blast& b : Blasts) n += b.active != 0;
    return n;
  }
  std::vector<int>& Sounds() { return host_->sounds; }

  std::unique_ptr<SoundRecordingHost> host_;
};

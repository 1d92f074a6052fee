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
#include "shell/game_state.h"


class EnemyFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<FakeHost>();
    TheHost = host_.get();
    LoadGeneratedSheets();
    ResetGameState();
    for (int i = 0; i <= 30; ++i) EnemyDrawOrder[i] = static_cast<Integer>(i);
    LayerOffsetX[1] = LayerOffsetY[1] = 32;
    PlayerX = 160;
    PlayerY = 224;
    PlayerHitLeft = 30, PlayerHitTop = 11, PlayerHitRight = 32, PlayerHitBottom = 13;
    GuarderHitLeft = 3, GuarderHitTop = 3, GuarderHitRight = 21, GuarderHitBottom = 21;
    ParkGuarders();
    Difficulty = DIFFICULTY_NORMAL;
    StageNumber = 1;
    StageTimer = 100;
    Lives = 3;
    Settings[3] = 0;  // effects on
    TerrainCheck = TRUE_VALUE;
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
  // The sound effects played so far in this test.
  std::vector<int> Sounds() const { return host_->SoundEffects(); }
  void ClearSounds() { host_->calls.clear(); }

  std::unique_ptr<FakeHost> host_;
};

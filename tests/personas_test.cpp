// The persona pilots: a choice takes effect only after the reaction delay, the previous choice
// goes on until then, and the look-ahead leaves the game exactly as it found it, so the keys the
// persona held replay the same game without it.
#include <gtest/gtest.h>

#include <vector>

#include "pilots/personas.h"
#include "pilots/solver_keys.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "support.h"

namespace {

TEST(ChoiceQueueTest, AChoiceHoldsFromItsStartAndTheLastKeysGoOnUntilTheNext) {
  ChoiceQueue q;
  const uint8_t up = KEY_UP | KEY_SHOT, down = KEY_DOWN | KEY_SHOT, left = KEY_LEFT | KEY_SHOT;
  q.Add(9, {up, up, down});  // decided on frame 0 with a delay of 9
  q.Add(15, {left});         // decided on frame 6
  struct Case {
    long frame;
    uint8_t keys;
  };
  for (const Case& c : {Case{0, KEY_SHOT}, Case{8, KEY_SHOT}, Case{9, up}, Case{10, up}, Case{11, down},
                        Case{14, down}, Case{15, left}, Case{40, left}})
    EXPECT_EQ(q.KeysAt(c.frame), c.keys) << "frame " << c.frame;
  // A later thought that starts no later than one still waiting replaces it.
  q.Add(15, {up});
  EXPECT_EQ(q.KeysAt(15), up);
  q.Forget(20);
  EXPECT_EQ(q.KeysAt(20), up);
}

class PersonaPilotTest : public FakeHostTest {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    DataFolder = ORVANTE_DATA_DIR;
    ResetGameState();
    TestHooks::Asked = TestHooks::Request();
    TestHooks::Asked.startStage = 1;
    TestHooks::Asked.startSection = 1;
  }
  void TearDown() override {
    TestHooks::Asked = TestHooks::Request();
    FakeHostTest::TearDown();
  }
  static uint8_t HeldKeys() {
    uint8_t held = 0;
    for (uint8_t bit = 1; bit < 128; bit = static_cast<uint8_t>(bit << 1))
      for (const KeyEvent& k : KeyChanges(0, bit))
        if (KeyHeld(k.code)) held |= bit;
    return held;
  }
};

TEST_F(PersonaPilotTest, ChoicesWaitForTheReactionDelayAndTheLookAheadLeavesNoTrace) {
  const Persona& novice = *FindPersona("novice");
  SeedRandom(5);
  StartGame();
  GameState start;
  SaveGameState(start);
  PersonaPilot pilot(novice, 77);
  std::vector<uint8_t> keys;
  for (long f = 0; f < 90; ++f) {
    pilot.BeforeFrame(f);
    keys.push_back(HeldKeys());
    AdvanceFrame();
  }
  GameState flown;
  SaveGameState(flown);
  EXPECT_GT(pilot.decisions, 10);
  // The first choice was made on frame 0: until the delay is over only SHOT is held.
  for (long f = 0; f < novice.reactionDelay; ++f) EXPECT_EQ(keys[f], KEY_SHOT) << "frame " << f;
  bool steered = false;
  for (uint8_t k : keys) steered = steered || (k & (KEY_LEFT | KEY_RIGHT | KEY_UP | KEY_DOWN)) != 0;
  EXPECT_TRUE(steered);

  // The same keys without the persona: the same game, frame for frame.
  RestoreGameState(start);
  for (uint8_t k : keys) {
    HoldKeys(k);
    AdvanceFrame();
  }
  GameState replayed;
  SaveGameState(replayed);
  EXPECT_EQ(GameStateChecksum(replayed), GameStateChecksum(flown));
}

}  // namespace

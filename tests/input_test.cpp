// Logical buttons from keys and joystick, the shared latch, and the key handler table.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support.h"
#include "shell/game_state.h"

namespace {

class InputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetGameState();
    KeyCodes[0] = 90;
    KeyCodes[1] = 88;
    KeyCodes[2] = 67;
    KeyCodes[3] = VK_SHIFT;
    JoyId = -1;
  }
  void Hold(std::initializer_list<Long> keys) {
    ReleaseAllKeys();
    for (Long k : keys) SetKeyHeld(k, true);
    PollInput();
  }
};

TEST_F(InputTest, KeysToButtons) {
  struct Case {
    std::initializer_list<Long> keys;
    std::initializer_list<int> buttons;  // the buttons that must read 1; all others 0
  };
  const Case cases[] = {
      {{}, {}},
      {{VK_LEFT}, {4}},
      {{VK_RIGHT, VK_DOWN}, {6, 2}},
      {{VK_UP, VK_LEFT}, {8, 4}},
      {{VK_LEFT, VK_RIGHT}, {}},            // both of a pair cancel
      {{VK_UP, VK_DOWN, VK_RIGHT}, {6}},
      {{90}, {10}},                         // Z  SHOT
      {{88}, {9}},                          // X  GUARDER
      {{67}, {12}},                         // C  G-SHOOT
      {{VK_SHIFT}, {11}},                   // PAUSE
      {{67, VK_SHIFT}, {11}},               // G-SHOOT and PAUSE share a latch: PAUSE wins
      {{90, 88, VK_LEFT}, {10, 9, 4}},
  };
  for (const Case& c : cases) {
    Hold(c.keys);
    for (int b = 0; b < 16; ++b) {
      const bool expected = std::find(c.buttons.begin(), c.buttons.end(), b) != c.buttons.end();
      EXPECT_EQ(ButtonNow[b], expected ? 1 : 0) << "button " << b;
    }
  }
}

TEST_F(InputTest, PressEdgeIsSeenOnceWhileHeld) {
  // A screen acts on ButtonPressed and copies ButtonNow into ButtonPrev at the end of its frame.
  ButtonPrev[10] = 0;
  int presses = 0;
  for (int frame = 0; frame < 5; ++frame) {
    Hold({90});
    if (ButtonPressed(10)) ++presses;
    ButtonPrev[10] = ButtonNow[10];
  }
  EXPECT_EQ(presses, 1);
  Hold({});
  EXPECT_FALSE(ButtonPressed(10));
  ButtonPrev[10] = ButtonNow[10];
  Hold({90});
  EXPECT_TRUE(ButtonPressed(10));  // released and pressed again
  // A screen that takes the press marks it seen at once: the same frame asks in vain.
  ButtonPrev[10] = 1;
  EXPECT_FALSE(ButtonPressed(10));
}

TEST_F(InputTest, ATapBetweenTwoPollsIsSeenByOnePoll) {
  // The key messages run between frames: a tap shorter than a frame goes down and up before the
  // next poll. That poll sees it once; the one after does not.
  for (Long key : {Long{90}, Long{VK_DOWN}}) {
    ReleaseAllKeys();
    PollInput();
    DispatchEvent({HostEvent::KEY_DOWN, static_cast<int32_t>(key)});
    DispatchEvent({HostEvent::KEY_UP, static_cast<int32_t>(key)});
    PollInput();
    EXPECT_EQ(ButtonNow[key == 90 ? 10 : 2], 1) << "key " << key;
    PollInput();
    EXPECT_EQ(ButtonNow[key == 90 ? 10 : 2], 0) << "key " << key;
  }
  // A key held across polls reads held at each, and up once released.
  DispatchEvent({HostEvent::KEY_DOWN, 88});
  PollInput();
  PollInput();
  EXPECT_EQ(ButtonNow[9], 1);
  DispatchEvent({HostEvent::KEY_UP, 88});
  PollInput();
  EXPECT_EQ(ButtonNow[9], 0);
}

TEST_F(InputTest, JoystickButtonNumbersMapToBits) {
  const struct { Integer slot; Long mask; } cases[] = {{1, 1}, {3, 4}, {12, 2048}, {0, 0}};
  for (auto c : cases) {
    Settings[17] = c.slot;
    UpdateJoystickButtons();
    EXPECT_EQ(JoyButtonMask[1], c.mask) << "slot " << c.slot;
  }
  JoyButtonMask[1] = 4;
  Settings[17] = -3;  // a negative slot leaves the mask alone
  UpdateJoystickButtons();
  EXPECT_EQ(JoyButtonMask[1], 4);
}

TEST_F(InputTest, KeyHandlerTableSetsOnDownAndClearsOnUp) {
  const struct { Long key; bool argument; Long value; } cases[] = {
      {87, true, 4}, {66, true, 6}, {86, true, 1}, {70, true, 3}, {83, true, 2}, {82, true, 5},
      {68, true, 7}, {76, true, 8}, {77, true, 15}, {69, false, 20}, {78, false, 21},
      {112, false, 2}, {27, false, 3}, {113, false, 5}, {9, false, 4}, {122, false, 30},
      {89, false, 15}};
  for (auto c : cases) {
    PendingCommand = PendingCommandArg = 0;
    HandleKeyDown(c.key);
    EXPECT_EQ(c.argument ? PendingCommandArg : PendingCommand, c.value) << "key " << c.key;
    EXPECT_EQ(c.argument ? PendingCommand : PendingCommandArg, 0) << "key " << c.key;
    HandleKeyUp(c.key);
    EXPECT_EQ(c.argument ? PendingCommandArg : PendingCommand, 0) << "key " << c.key;
  }
  // Keys outside the table touch nothing; a key-up clears even a value another key set.
  PendingCommand = 20;
  PendingCommandArg = 1;
  HandleKeyDown(65);
  HandleKeyUp(65);
  EXPECT_EQ(PendingCommand, 20);
  HandleKeyUp(78);
  EXPECT_EQ(PendingCommand, 0);
  EXPECT_EQ(PendingCommandArg, 1);
}

}  // namespace

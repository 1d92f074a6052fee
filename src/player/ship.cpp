// The player's ship: steering, the guarders' formation, the action buttons, the ship's states
// (flying, entering, lost, the staff-roll run), the demo's hooks, and the loss of a ship.
#include <algorithm>
#include <cmath>

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"


namespace {

// Swing step -6..+6 to the guarder's frame on its sheet.
Integer GuarderFrameForSwing(Integer swing) {
  // Fly keeps the swing within -6..+6, giving these bands: -6 gives 0, -5..-2 gives 1, -1..1 gives
  // 2, 2..5 gives 3, and 6 gives 4.
  if (swing <= -6) return 0;
  if (swing <= -2) return 1;
  if (swing <= 1) return 2;
  if (swing <= 5) return 3;
  return 4;
}

// The guarders hang above and below the ship, swung forward or back by their offsets.
void PlaceGuarders() {
  // Only guarders 0 and 1 are placed. With a swing of 0 the offsets are (0, 30), so the upper
  // guarder sits 38 above the ship and the lower one 38 below, both 12 to the right.
  GuarderX[0] = PlayerX + 12 + GuarderOffsetX[0];
  GuarderY[0] = PlayerY - 8 - GuarderOffsetY[0];
  GuarderX[1] = PlayerX + 12 + GuarderOffsetX[1];
  GuarderY[1] = PlayerY + 8 + GuarderOffsetY[1];
}

void LayOutGuarders() {
  for (int i = 0; i <= 1; ++i) {
    GuarderFrame[i] = GuarderFrameForSwing(GuarderSwing[i]);
    const double a = GuarderSwing[i] * 28 * 3.14 / 360;  // 14 degrees a step
    // Example: a swing of 6 gives an angle of about 1.465 rad, so the offset is about (29.8, 3.1)
    // and the guarder hangs almost level with the ship, ahead of it.
    GuarderOffsetX[i] = 30 * std::sin(a);
    GuarderOffsetY[i] = 30 * std::cos(a);
  }
  PlaceGuarders();
}

void EndDemo() {
  PresentEffect(EFFECT_FADE_TO_BLACK);
  ScreenCounters[0] = 0;
  GameMode = MODE_TITLE;
}

void Fly() {
  const bool demo = DemoPlay == TRUE_VALUE;
  if (!demo) {
    // Each axis becomes -1, 0 or +1, and opposite buttons cancel to 0. In a demo the directions
    // are left as the demo set them.
    PlayerDirX = (ButtonNow[BUTTON_RIGHT] >= 1 ? 1 : 0) - (ButtonNow[BUTTON_LEFT] >= 1 ? 1 : 0);
    PlayerDirY = (ButtonNow[BUTTON_DOWN] >= 1 ? 1 : 0) - (ButtonNow[BUTTON_UP] >= 1 ? 1 : 0);
  }
  // Bank 1 while moving down, 2 while moving up, 0 when level.
  PlayerBank = PlayerDirY > 0 ? 1 : (PlayerDirY < 0 ? 2 : 0);

  // The guarders swing against the direction of flight unless something holds them.
  const bool held = ScreenCounters[3] == 1 || GuarderLaunch[LAUNCH_PHASE] != LAUNCH_DOCKED ||
                    (ButtonNow[BUTTON_SHOT] > 0 && Settings[SETTING_GUARDERS_FREE] == 0);
  if (!held) {
    for (int i = 0; i <= 1; ++i) {
      // One step per frame toward the bound. Flying right drives the swing toward -6, where the
      // sine turns negative and the guarders trail behind.
      if (PlayerDirX > 0 && GuarderSwing[i] > -6) --GuarderSwing[i];
      if (PlayerDirX < 0 && GuarderSwing[i] < 6) ++GuarderSwing[i];
    }
  }

  // The ship moves 8 pixels a frame on each axis and is kept within 32..416.
  PlayerX = std::clamp(PlayerX + PlayerDirX * 8, 32.0, 416.0);
  PlayerY = std::clamp(PlayerY + PlayerDirY * 8, 32.0, 416.0);
  LayOutGuarders();

  // These are the ship's and the two guarders' fire cooldowns. FireWeapons compares them with
  // FireInterval and resets them; here they are capped at 30.
  for (int i = 0; i <= 2; ++i)
    if (ScreenCounters[i] < 30) ++ScreenCounters[i];

  if (ButtonPressed(BUTTON_G_SHOOT)) {
    // In a demo, any real press of the action buttons ends it.
    if (demo) EndDemo();
    else LaunchOrRecallGuarders();
  }
  // The demo's launch request is cleared once handled, so it acts a single time.
  if (demo && DemoButtons[1] == 2) {
    LaunchOrRecallGuarders();
    DemoButtons[1] = 0;
  }

  // The gauge cools while the guarders are home: fast while overheated, else every third frame.
  if (GuarderLaunch[LAUNCH_PHASE] == LAUNCH_DOCKED && GuarderLaunch[LAUNCH_HEAT] > 0) {
    // Heat drops every frame while overheated, otherwise every third frame; a heat of 30 without
    // overheating takes 90 frames to clear.
    if (GuarderLaunch[LAUNCH_OVERHEATED] != 0 || FrameCounter % 3 == 0) --GuarderLaunch[LAUNCH_HEAT];
    // Reaching zero also clears the overheated flag, which LaunchOrRecallGuarders needs before it
    // will launch again.
    if (GuarderLaunch[LAUNCH_HEAT] <= 0) GuarderLaunch[LAUNCH_HEAT] = GuarderLaunch[LAUNCH_OVERHEATED] = 0;
  }

  // The shot button is read as held, not as a new press, so holding it fires each time a cooldown
  // allows.
  if (ButtonNow[BUTTON_SHOT] > 0) {
    if (demo) EndDemo();
    else FireWeapons();
  }
  if (demo && DemoButtons[0] == 1) FireWeapons();

  if (ButtonPressed(BUTTON_GUARDER)) {
    if (demo) {
      EndDemo();
    } else {
      PlaySoundEffect(10);
      // Flips between 0 and 1; while it is 1, the test above holds the guarders' swing.
      ScreenCounters[3] = static_cast<Integer>(1 - ScreenCounters[3]);
    }
  }
  if (demo && DemoButtons[1] == 1) {
    PlaySoundEffect(10);
    ScreenCounters[3] = static_cast<Integer>(1 - ScreenCounters[3]);
    DemoButtons[1] = 0;
  }

  if (!demo && ButtonPressed(BUTTON_PAUSE)) {
    ButtonPrev[BUTTON_PAUSE] = 1;
    SoundHoldFrames = 0;
    PlaySoundEffect(15);
    GameMode = MODE_PAUSE;
  }
  // This frame's state of the buttons read through ButtonPressed is stored after all the checks,
  // to serve as the previous state next frame.
  ButtonPrev[BUTTON_GUARDER] = ButtonNow[BUTTON_GUARDER];
  ButtonPrev[BUTTON_PAUSE] = ButtonNow[BUTTON_PAUSE];
  ButtonPrev[BUTTON_G_SHOOT] = ButtonNow[BUTTON_G_SHOOT];
}

void Enter() {
  // Returning from the left starts at x = -100 (set by PlayerHit) and takes 25 frames at 8 a step
  // to reach 100. The else branch is the return from below: from y = 485 it passes 320 after 21
  // steps.
  if (PlayerState == SHIP_RETURNING_LEFT) {
    PlayerX += 8;
    if (PlayerX >= 100) {
      PlayerX = 100;
      PlayerState = SHIP_FLYING;
    }
  } else {
    PlayerY -= 8;
    if (PlayerY < 320) {
      PlayerY = 320;
      PlayerState = SHIP_FLYING;
    }
  }
  // Only the position follows the ship here; the swing offsets stay as they were.
  PlaceGuarders();
}

void WaitAfterLoss() {
  SceneVars[SCENE_LOST_FRAMES] += 1;
  const bool inPlace = TestSwitches[SWITCH_RESPAWN_IN_PLACE] != 0;
  // The counter must pass 50 (respawn in place) or 100 frames before anything more happens.
  if (SceneVars[SCENE_LOST_FRAMES] <= (inPlace ? 50 : 100)) return;
  SceneVars[SCENE_LOST_FRAMES] = 0;
  // A life is spent even in a demo. Game over comes only below zero, so a ship is still given when
  // Lives reaches 0.
  Lives = static_cast<Integer>(Lives - 1);
  if (DemoPlay == TRUE_VALUE) {
    EndDemo();
  } else if (Lives < 0) {
    PresentEffect(EFFECT_FADE_TO_WHITE);
    ScreenCounters[0] = 0;
    GameMode = MODE_GAME_OVER;
  } else if (!inPlace) {
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[0] = 0;
    GameMode = MODE_STAGE_START;
  } else {
    PlayerState = SHIP_RETURNING_LEFT;
    // Paired with PlayerInvulnerable, set in PlayerHit; UpdatePlayer counts these 60 frames down
    // and then ends the invulnerability.
    SceneVars[SCENE_SAFE_FRAMES] = 60;
    // In a stage that scrolls upwards the ship comes back from below.
    if (LayerSpeedX[1] == 0 && LayerSpeedY[1] < 0) {
      PlayerState = SHIP_RETURNING_UP;
      PlayerX = 224;
      PlayerY = 485;
    }
  }
}

// The staff-roll run: the ship flies in, holds while the roll rises, then leaves to the right.
void StaffRollRun() {
  // Phase and counter live in ScriptVars, so the run keeps its place from frame to frame.
  Integer& phase = ScriptVars[SCRIPT_RUN_PHASE];
  Integer& counter = ScriptVars[SCRIPT_RUN_COUNTER];
  switch (phase) {
    case 0:
      PlayerX += 2;
      if (PlayerX > 200) {
        PlayerX = 200;
        phase = 1;
      }
      break;
    case 1:
      // The staff-roll backdrop draws its text overlay at LayerMapRow[1], so lowering it one per
      // frame lifts the roll. Phase 2 starts once it passes -490.
      LayerMapRow[1] = static_cast<Integer>(LayerMapRow[1] - 1);
      if (LayerMapRow[1] < -490) phase = 2;
      break;
    case 2:
      ++counter;
      // The starfield adds LayerSpeedX[2] to every star's own speed, so these steps speed the
      // stars up before the ship leaves.
      if (counter == 5) LayerSpeedX[2] = 15;
      if (counter == 20) LayerSpeedX[2] = 20;
      if (counter == 40) LayerSpeedX[2] = 25;
      if (counter == 70) LayerSpeedX[2] = 30;
      if (counter == 100) {
        counter = 0;
        // Starting at -14 and rising by one a frame up to 16, the ship first backs off to x = 95
        // after 15 frames, then leaves to the right.
        PlayerDirX = -14;
        phase = 5;
      }
      break;
    case 5:
      PlayerBank = 2;
      PlayerX += PlayerDirX;
      if (PlayerDirX < 16) PlayerDirX += 1;
      if (PlayerX > 550) {
        // Phase goes back to 0 (the counter was already reset) so a later run starts from the
        // beginning.
        phase = 0;
        GameMode = MODE_SCENE;
      }
      break;
    default: break;
  }
  PlaceGuarders();
}

}  // namespace

void UpdatePlayer() {
  // One state handler per frame. States with no case leave the ship untouched.
  switch (PlayerState) {
    case SHIP_FLYING: Fly(); break;
    case SHIP_RETURNING_LEFT:
    case SHIP_RETURNING_UP: Enter(); break;
    case SHIP_LOST:
    case SHIP_LOST_IN_PLACE: WaitAfterLoss(); break;
    case SHIP_STAFF_ROLL: StaffRollRun(); break;
    default: break;
  }
  // Safe frames count down only while invulnerable; reaching zero ends the invulnerability.
  if (SceneVars[SCENE_SAFE_FRAMES] > 0 && PlayerInvulnerable == TRUE_VALUE) {
    SceneVars[SCENE_SAFE_FRAMES] -= 1;
    if (SceneVars[SCENE_SAFE_FRAMES] <= 0) {
      SceneVars[SCENE_SAFE_FRAMES] = 0;
      PlayerInvulnerable = FALSE_VALUE;
    }
  }
  for (int i : {SCENE_SHIP_BLINK, SCENE_GUARDER_BLINK}) {
    // Both blink timers lose one per frame and stop at zero.
    if (SceneVars[i] > 0) SceneVars[i] = std::max(0.0, SceneVars[i] - 1);
  }
}

void PlayerHit() {
  ++ShipsLost;
  const bool inPlace = TestSwitches[SWITCH_RESPAWN_IN_PLACE] != 0;
  // The music stops except when respawning in place with Lives not yet at 0.
  if (!(inPlace && Lives != 0)) PlayMusic(0);
  PlaySoundEffect(3);
  SpawnBlast(0, 3, 0, 0);
  SoundHoldFrames = 50;
  PlayerInvulnerable = TRUE_VALUE;
  if (!inPlace) {
    PlayerState = SHIP_LOST;
    PlayerY = 550;  // out of sight until the stage restarts
    // Out-of-place losses also set the scene's clock hold, which the in-place branch leaves alone.
    SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  } else {
    PlayerState = SHIP_LOST_IN_PLACE;
    // Off screen to the left at mid-height, where Enter's return from the left starts.
    PlayerX = -100;
    PlayerY = 224;
    PlaceGuarders();
  }
}

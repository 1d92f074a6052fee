// The stage timeline: timed spawns, set pieces, music cues, the clear banner and the stage's end.
#include "stage/timeline.h"

#include "enemies/enemies.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "story/story.h"
#include "field_slots.h"

namespace {

// Two large enemies entering together, the upper one first.
void SpawnPair(Integer kind) {
  // Both calls use slot argument 0; only the third argument, 0 and then 1, tells the two enemies
  // apart.
  SpawnEnemy(0, kind, 0, 0, 0, 0);
  SpawnEnemy(0, kind, 1, 0, 0, 0);
}

// The boss with the swinging arm: core, body and ten arm segments.
void SpawnBossGroupA() {
  SpawnEnemy(0, 210, 0, 0, 0, 0);
  SpawnEnemy(0, 211, 0, 0, 0, 0);
  // The ten segment calls pass b 0..4 for each a 0..1.
  for (Integer a = 0; a <= 1; ++a)
    for (Integer b = 0; b <= 4; ++b) SpawnEnemy(0, 212, b, a, 0, 0);
}

// The flying boss with its two arms and its base.
void SpawnBossGroupB() {
  SpawnEnemy(0, 201, 0, 0, 0, 0);
  SpawnEnemy(0, 202, 0, 0, 0, 0);
  SpawnEnemy(1, 202, 0, 0, 0, 0);
  SpawnEnemy(0, 203, 0, 0, 0, 0);
}

// Both branches reset the section and the step and hand over to MODE_EVENT. Stage 7 goes on to 8
// and records route 1; stage 6 records route 0 and advances to 7; any other stage just advances.
void EndOfStage() {
  PresentEffect(EFFECT_FADE_TO_BLACK);
  ScreenCounters[0] = 0;
  if (StageNumber == 7) {
    StageNumber = 8;
    StageSection = 0;
    SceneVars[SCENE_STEP] = 0.0;
    GameMode = MODE_EVENT;
    RecordClear(1, Difficulty);
  } else {
    if (StageNumber == 6) RecordClear(0, Difficulty);
    StageNumber = static_cast<Integer>(StageNumber + 1);
    StageSection = 0;
    SceneVars[SCENE_STEP] = 0.0;
    GameMode = MODE_EVENT;
  }
}

void Stage1() {
  const Integer& t = StageTimer;  // a rule that moves the clock is seen by the rules after it
  if (t == 3900) SpawnPair(61);
  if (t == 4425) PlayMusic(0);
  if (t == 4440) ClearField();
  // A kind-29 blast is spawned every frame from 4430 to 4478, plus three kind-20 blasts from slots
  // 0..2 on even frames from 4450 to 4498.
  if (t >= 4430 && t <= 4478) SpawnBlast(0, 29, 0, 0);
  if (t >= 4450 && t <= 4499 && t % 2 == 0)
    for (Integer s = 0; s <= 2; ++s) SpawnBlast(s, 20, 0, 0);
  // Stepping the clock to 4641 keeps this block from running twice. While the hold stays at 1.0
  // the clock stops at 4641, short of the end at 4730.
  if (t == 4640) {
    SceneVars[SCENE_CLOCK_HOLD] = 1.0;
    StageTimer = 4641;
    StageSection = 4;
    SpawnBossGroupA();
    PlayMusic(8);
  }
  if (t == 4730) EndOfStage();
}

void Stage2() {
  const Integer& t = StageTimer;  // a rule that moves the clock is seen by the rules after it
  // Two bursts run, 4831..4950 and 6415..6540; sound 24 plays every fourth frame, and only in the
  // first burst.
  if ((t >= 4831 && t <= 4950) || (t >= 6415 && t <= 6540)) {
    SpawnBlast(0, 35, 0, 0);
    if (t % 4 == 0 && t <= 4950) PlaySoundEffect(24);
  }
  if (t == 4830) PlayMusic(8);
  if (t == 6540) {
    SceneVars[SCENE_CLEAR_BANNER] = 1.0;
    PlaySoundEffect(19);
    // UpdateStageFrame counts SoundHoldFrames down by one each frame.
    SoundHoldFrames = 20;
  }
  if (t == 6700) EndOfStage();
}

void Stage3() {
  if (StageTimer == 2200) SpawnPair(70);
  // This step leaves the clock held at 6282, so the banner at 6340 and the end at 6500 follow only
  // once the hold is lifted.
  if (StageTimer == 6281) {
    StageTimer = 6282;
    SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  }
  if (StageTimer == 6110) {
    StageSection = 4;
    SpawnBossGroupB();
    PlayMusic(8);
  }
  if (StageTimer == 6340) {
    SceneVars[SCENE_CLEAR_BANNER] = 1.0;
    PlaySoundEffect(19);
  }
  if (StageTimer == 6500) EndOfStage();
}

void Stage4() {
  const Integer& t = StageTimer;  // a rule that moves the clock is seen by the rules after it
  if (t == 6330) {
    SceneVars[SCENE_CLEAR_BANNER] = 1.0;
    PlaySoundEffect(19);
  }
  if (t == 6500) EndOfStage();
}

void Stage5() {
  const Integer& t = StageTimer;  // a rule that moves the clock is seen by the rules after it
  if (t == 5250) PlayMusic(8);
  // In the second wave, kinds 230 and 231 take 1 as their third argument, and both kind-232 calls
  // take 1 as their fourth.
  if (t == 5350) {
    SpawnEnemy(5, 230, 0, 0, 0, 0);
    SpawnEnemy(5, 231, 0, 0, 0, 0);
    SpawnEnemy(5, 232, 0, 0, 0, 0);
    SpawnEnemy(5, 232, 1, 0, 0, 0);
  }
  if (t == 5400) {
    SpawnEnemy(5, 230, 1, 0, 0, 0);
    SpawnEnemy(5, 231, 1, 0, 0, 0);
    SpawnEnemy(5, 232, 0, 1, 0, 0);
    SpawnEnemy(5, 232, 1, 1, 0, 0);
  }
  if (t >= 6413 && t <= 6560) {
    if (t % 2 == 0) PlaySoundEffect(2);
    SpawnBlast(5, 21, 0, 0);
  }
  // The front layer jumps to map column 149 and is redrawn without spawning blasts or blanking
  // enemy cells.
  if (t == 6561) {
    LayerMapColumn[1] = 149;
    RepaintFrontLayerRaw();
    SpawnEnemy(5, 221, 0, 0, 0, 0);
  }
  if (t == 6740) EndOfStage();
}

void Stage6() {
  if (StageTimer == 2220) SpawnPair(60);
  if (StageTimer == 2999) PlayMusic(10);
  // The clock jumps from 3280 to 6071 and is held, so no value in between is ever seen; the end at
  // 6100 needs the hold lifted.
  if (StageTimer == 3280) {
    SceneVars[SCENE_CLOCK_HOLD] = 1.0;
    StageTimer = 6071;
    StageSection = 4;
    SpawnEnemy(0, 220, 0, 0, 0, 0);
  }
  if (StageTimer == 6100) EndOfStage();
}

void Stage7() {
  // This set piece also needs LayerSpeedX[5] to be at most 1; otherwise the clock passes 5000
  // without it.
  if (StageTimer == 5000 && LayerSpeedX[5] <= 1) {
    SpawnBossGroupB();
    SceneVars[SCENE_CLOCK_HOLD] = 1.0;
    StageTimer = 5001;
  }
  // These pairs follow the front layer's position, not the clock. They fire on any frame on which
  // the layer sits at row 29, x offset 32, and column 120 or 125.
  if (LayerMapRow[1] == 29 && LayerMapColumn[1] == 120 && LayerOffsetX[1] == 32) SpawnPair(61);
  if (LayerMapRow[1] == 29 && LayerMapColumn[1] == 125 && LayerOffsetX[1] == 32) SpawnPair(60);
  if (StageTimer == 7900) {
    SceneVars[SCENE_CLOCK_HOLD] = 1.0;
    StageTimer = 7901;
    LayerSpeedX[1] = 0;
    SpawnPair(70);
    SpawnBossGroupA();
    PlayMusic(8);
  }
  if (StageTimer == 8700) {
    SceneVars[SCENE_CLEAR_BANNER] = 1.0;
    PlaySoundEffect(19);
    SoundHoldFrames = 20;
  }
  if (StageTimer == 8850) EndOfStage();
}

// The demo pilot's script: at each clock value, the steering and button requests that change.
constexpr Integer KEEP = 99;  // an empty cell: the value keeps its last setting
// dirX and dirY go straight into PlayerDirX and PlayerDirY; fire and guarder go into
// DemoButtons[0] and DemoButtons[1].
struct PilotStep {
  Integer clock, dirX, dirY, fire, guarder;
};
//                                 clock  dirX  dirY  fire guarder
constexpr PilotStep PILOT_STAGE1[] = {
    {3050, -1, KEEP, 1, KEEP},    {3055, 0, KEEP, KEEP, KEEP},  {3150, 1, KEEP, KEEP, KEEP},
    {3165, 0, KEEP, KEEP, KEEP},  {3290, -1, KEEP, KEEP, KEEP}, {3291, 0, KEEP, KEEP, KEEP},
    {3300, KEEP, KEEP, KEEP, 2},  {3310, -1, KEEP, KEEP, KEEP}, {3315, KEEP, KEEP, KEEP, 1},
    {3370, -1, KEEP, KEEP, 1},    {3375, 0, KEEP, KEEP, 1},     {3450, -1, KEEP, KEEP, 1},
    {3457, 0, KEEP, KEEP, 1},     {3460, 1, -1, KEEP, KEEP},    {3480, -1, 0, KEEP, KEEP},
    {3600, 1, KEEP, KEEP, KEEP},  {3615, 0, KEEP, KEEP, KEEP},  {3840, -1, KEEP, KEEP, 2},
};
constexpr PilotStep PILOT_STAGE2[] = {
    {1600, KEEP, KEEP, 1, KEEP},  {1650, -1, KEEP, KEEP, KEEP}, {1660, 0, KEEP, KEEP, 1},
    {1700, KEEP, -1, KEEP, KEEP}, {1720, KEEP, 0, KEEP, KEEP},  {1900, KEEP, 1, KEEP, 2},
    {1910, KEEP, 0, KEEP, KEEP},  {2000, 1, 1, KEEP, KEEP},     {2010, -1, 0, KEEP, KEEP},
    {2020, 1, KEEP, KEEP, KEEP},  {2100, -1, KEEP, KEEP, KEEP},
};
constexpr PilotStep PILOT_STAGE3[] = {
    {4550, KEEP, KEEP, 1, 1},     {4560, -1, KEEP, KEEP, KEEP}, {4563, 0, KEEP, KEEP, KEEP},
    {4700, KEEP, -1, KEEP, KEEP}, {4740, -1, 1, KEEP, 1},       {4750, 0, 0, KEEP, 1},
    {4780, 1, KEEP, KEEP, KEEP},  {4781, -1, KEEP, KEEP, KEEP}, {4785, 0, KEEP, KEEP, KEEP},
    {4800, -1, -1, KEEP, KEEP},   {4840, KEEP, 0, KEEP, 2},     {4860, 1, KEEP, KEEP, KEEP},
    {4867, 0, KEEP, KEEP, KEEP},  {4875, KEEP, 1, KEEP, KEEP},  {4880, KEEP, 0, KEEP, 1},
    {5000, 1, 1, KEEP, KEEP},     {5015, KEEP, 0, KEEP, KEEP},  {5020, -1, KEEP, KEEP, KEEP},
    {5025, KEEP, KEEP, KEEP, 2},
};

template <size_t N>
void FollowPilot(const PilotStep (&steps)[N]) {
  // The whole table is scanned each frame, and every row whose clock equals StageTimer is applied.
  // Values persist between rows, so the fire request set at 3050 stays on for the rest of stage
  // 1's table.
  for (const PilotStep& p : steps) {
    if (p.clock != StageTimer) continue;
    if (p.dirX != KEEP) PlayerDirX = p.dirX;
    if (p.dirY != KEEP) PlayerDirY = p.dirY;
    if (p.fire != KEEP) DemoButtons[0] = p.fire;
    if (p.guarder != KEEP) DemoButtons[1] = p.guarder;
  }
}

}  // namespace

void DemoPilot(Integer stage) {
  switch (stage) {
    case 1: FollowPilot(PILOT_STAGE1); break;
    case 2: FollowPilot(PILOT_STAGE2); break;
    case 3: FollowPilot(PILOT_STAGE3); break;
    default: break;
  }
}

void RunStageTimeline(Integer stage) {
  if (stage < 1 || stage > 7) return;
  // The demo steering runs before the stage's rules, and only for stages 1..3, which have pilot
  // tables.
  if (stage <= 3 && DemoPlay == TRUE_VALUE) DemoPilot(stage);
  switch (stage) {
    case 1: Stage1(); break;
    case 2: Stage2(); break;
    case 3: Stage3(); break;
    case 4: Stage4(); break;
    case 5: Stage5(); break;
    case 6: Stage6(); break;
    case 7: Stage7(); break;
    default: break;
  }
}

// Enemies below kind 200 vanish with a kind-2 blast at their slot, kinds 200..230 become kind 302
// and stop colliding, and higher kinds are left as they are. Every active shot is switched off and
// moved to y 500.
void ClearField() {
  ScriptVars[SCRIPT_CORES_ALIVE] = 0;
  for (Integer slot = 0; slot <= LAST_ENEMY_SLOT; ++slot) {
    EnemySlot& e = Enemies[slot];
    if (e.active == 0) continue;
    if (e.kind < 200) {
      e.active = 0;
      SpawnBlast(slot, 2, 0, 0);
    } else if (e.kind <= 230) {
      e.kind = 302;  // a boss part going down silently
      e.intangible = -1;
      e.solid = 0;
      e.targetable = 0;
    }
  }
  for (Integer slot = 0; slot <= LAST_ENEMY_SHOT_SLOT; ++slot) {
    if (EnemyShots[slot].active == 0) continue;
    EnemyShots[slot].active = 0;
    EnemyShots[slot].y = 500;
  }
}

// A code below 10 means nothing is cleared yet and becomes 10 + d. Codes 13, 14 and 15 stand for
// the difficulty pairs 0+1, 1+2 and 0+2, and clearing the missing third gives 20. For example, r
// 10 with d 2 gives 15, then d 1 gives 20.
void RecordClear(Integer route, Integer difficulty) {
  if (route < 0 || route > 1) return;
  Integer& r = Settings[SETTING_GAME_CLEARED + route];
  const Integer d = difficulty;
  if (r < 10) {
    r = static_cast<Integer>(10 + d);
  } else if (r <= 12) {
    // One difficulty cleared before: the pair code, or the same code again.
    static constexpr Integer PAIRS[3][3] = {{10, 13, 15}, {13, 11, 14}, {15, 14, 12}};
    if (d >= 0 && d <= 2) r = PAIRS[r - 10][d];
  } else if ((r == 14 && d == 0) || (r == 15 && d == 1) || (r == 13 && d == 2)) {
    r = 20;  // all three
  }
}

// The 17x17 tiles are drawn from both sheets without clearing the mask first and without any blast
// or enemy handling.
void RepaintFrontLayerRaw() {
  for (int r = 0; r <= 16; ++r) {
    for (int c = 0; c <= 16; ++c) {
      const int t = StageMap(LayerMapColumn[1] + c, LayerMapRow[1] + r);
      CopyTile(MASTER[1], 32 * c, 32 * r, HAI[1], t);
      CopyTile(MASTER[2], 32 * c, 32 * r, HAI[2], t);
    }
  }
}

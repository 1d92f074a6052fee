// The backdrop scripts: per stage, timed changes of scroll speeds, jumps to other map areas,
// loops, tile-sheet swaps and parallax strips. Every rule is tested every frame in its order, so
// a rule that changes the phase lets the next phase's rules run in the same frame.
#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/backdrop_scripts.h"
#include "stage/stage.h"

namespace {

Integer& FrontColumn() { return LayerMapColumn[1]; }
Integer& FrontRow() { return LayerMapRow[1]; }

// Starts a held boss halt: the clock stops at `clock` and both layers stop moving sideways.
void HaltAt(Integer clock) {
  SceneVars[SCENE_CLOCK_HOLD] = 1.0;
  LayerSpeedX[0] = LayerSpeedX[1] = 0;
  StageTimer = clock;
}

}  // namespace

// Stage 1, over the sea: phase in LayerSpeedY(3).
void BackdropStage1() {
  Integer& phase = LayerSpeedY[3];
  if (phase == 0) {
    if (StageTimer == 0) LayerSpeedX[1] = 2;
    if (LayerMapColumn[0] > 9) LayerMapColumn[0] = 1;
    if (StageTimer > 1400) phase = 1;
  }
  if (phase == 1) {
    if (StageTimer == 4500) {
      SceneVars[SCENE_WHITE_FLASH] = 5;  // five white frames: the sea gives way to the base
      LayerMapColumn[0] = 0;
      LayerMapRow[0] = 29;
      LayerOffsetX[0] = 32;
      phase = 2;
      PaintBackLayer();
      CopyBackLayerToStrip();
      LayerSpeedX[2] = LayerSpeedX[3] = LayerSpeedX[4] = 0;
    }
    if (FrontColumn() > 210 && FrontRow() == -1) {
      FrontColumn() = 0;
      FrontRow() = 29;
    }
    if (LayerMapColumn[0] > 42) LayerMapColumn[0] = 13;
  }
  if (phase == 2) {
    if (LayerMapColumn[0] > 12) LayerMapColumn[0] = -2;
    if (FrontColumn() > 95) FrontColumn() = 75;
  }
  for (int i = 2; i <= 4; ++i) ScrollBand(i);
}

// Stage 2, the sea fortress: phase in LayerMapColumn(3); the large 287x32 craft of the stage is
// animated in ScriptVars 2 x, 3 y, 4 frame, 6 x speed, 7 y speed.
void BackdropStage2() {
  Integer& objX = ScriptVars[SCRIPT_OBJECT_X];
  Integer& objY = ScriptVars[SCRIPT_OBJECT_Y];
  Integer& objFrame = ScriptVars[SCRIPT_OBJECT_FRAME];
  Integer& objSpeedX = ScriptVars[SCRIPT_OBJECT_SPEED_X];
  Integer& objSpeedY = ScriptVars[SCRIPT_OBJECT_SPEED_Y];
  objX = static_cast<Integer>(objX + objSpeedX);
  if (FrameCounter % 3 == 0) objY = static_cast<Integer>(objY + objSpeedY);
  if ((objY > 323 && objSpeedY > 0) || (objY < 320 && objSpeedY < 0)) objSpeedY = static_cast<Integer>(-objSpeedY);

  const Integer t = StageTimer;
  if (t == 100 || t == 3500 || t == 4480) objFrame = 1;
  if (t == 110 || t == 3510 || t == 4470) objFrame = 2;
  if (t == 120 || t == 3520) objFrame = 3;
  if (t == 4490) objFrame = 0;
  if (t == 99 || t == 3499 || t == 4480 || t == 4855) PlaySoundEffect(24);
  if (t == 4080) objSpeedX = 1;
  if (t == 4400) objSpeedX = 0;
  if (t == 3300) objX = 10;
  // The craft surfaces earlier in normal play than in the special mode.
  const Integer surface = SpecialMode == 0 ? 600 : (SpecialMode == 1 ? 1450 : -1);
  if (surface >= 0) {
    if (t == surface) objFrame = 2;
    if (t == surface + 10) {
      objFrame = 1;
      PlaySoundEffect(24);
    }
    if (t == surface + 20) objFrame = 0;
  }

  Integer& phase = LayerMapColumn[3];
  if (phase == 0) {
    if (t == 0) LayerSpeedX[1] = 2;
    if (FrontColumn() > 210 && FrontRow() == -1) {
      FrontColumn() = 0;
      FrontRow() = 29;
    }
    if (FrontColumn() > 89 && FrontRow() == 29) {
      phase = 1;
      FrontColumn() = 149;
      FrontRow() = 53;
      LayerSpeedX[1] = 0;
      LayerOffsetX[1] = 32;
      LayerSpeedY[1] = 2;
      LayerOffsetY[1] = 0;
    }
  }
  if (phase == 1 && FrontRow() >= 60) {
    phase = 2;
    LayerSpeedX[1] = -2;
    LayerSpeedY[1] = 1;
  }
  if (phase == 2) {
    // The fortress bobs on the waves while it drifts back to its berth.
    if (FrontRow() > 59 && LayerSpeedY[1] > 0) LayerSpeedY[1] = -1;
    if (FrontRow() < 59 && LayerSpeedY[1] < 0) LayerSpeedY[1] = 1;
    if (FrontColumn() < 60 && LayerSpeedX[1] != 0) {
      LayerSpeedX[1] = 0;
      SceneVars[SCENE_CLOCK_HOLD] = 1.0;
      StageTimer = 6411;
      StageSection = 4;
      PlayMusic(9);
    }
  }
  if (phase == 3) {
    if (StageTimer == 6415) LayerSpeedY[1] = -1;
    if (StageTimer >= 6415 && StageTimer <= 6520 && StageTimer % 2 == 0) {
      PlaySoundEffect(2);
      SpawnBlast(2, 11, 0, 0);
    }
  }
  for (int i = 2; i <= 7; ++i) ScrollBand(i);
  if (LayerMapColumn[0] > 27) LayerMapColumn[0] = -2;
}

// Stage 3, the vertical shaft: the climb loops at the top of the map and speeds up at the end.
void BackdropStage3() {
  Integer& phase = LayerSpeedX[3];
  if (phase == 0) {
    if (FrontRow() == 0 && FrontColumn() == -1) {
      FrontColumn() = 14;
      FrontRow() = 225;
    }
    if (FrontRow() < 1 && FrontColumn() == 14) FrontRow() = 15;
  }
  if (LayerMapRow[0] == 0) LayerMapRow[0] = 15;
  struct SpeedStep {
    Integer clock, back, front;
  };
  static constexpr SpeedStep RUSH[] = {{6150, -2, -4}, {6200, -4, -8}, {6230, -8, -16},
                                       {6310, -4, -8}, {6320, -2, -4}, {6330, -1, -2}};
  for (const SpeedStep& s : RUSH) {
    if (StageTimer != s.clock) continue;
    LayerSpeedY[0] = s.back;
    LayerSpeedY[1] = s.front;
  }
}

// Stage 4, the base: phase in LayerSpeedX(3), the countdown of a vertical run in LayerSpeedX(4).
void BackdropStage4() {
  Integer& phase = LayerSpeedX[3];
  Integer& countdown = LayerSpeedX[4];
  if (phase == 0 && FrontColumn() > 207 && FrontRow() == -1) {
    FrontColumn() = -2;
    FrontRow() = 36;
    phase = 1;
  }
  if (phase == 1) {
    if (countdown == 0) {
      const Integer c = FrontColumn();
      if (c == 14 || c == 44 || c == 94 || c == 129) ScriptVars[SCRIPT_CORRIDOR_RUN] = 2;
      if (c == 29 || c == 64 || c == 109 || c == 114 || c == 149) ScriptVars[SCRIPT_CORRIDOR_RUN] = 1;
      // The corridor dips and climbs: at these columns the front layer runs vertically.
      struct Run {
        Integer column, speedY, frames;
      };
      static constexpr Run RUNS[] = {{15, -4, 41}, {30, 4, 81},  {45, -4, 65},
                                     {65, 4, 25},  {95, -4, 49}, {110, 4, 49},
                                     {115, 4, 57}, {130, -4, 57}, {150, 4, 105}};
      for (const Run& r : RUNS) {
        if (c != r.column) continue;
        PlaySoundEffect(22);
        LayerSpeedY[1] = r.speedY;
        countdown = r.frames;
      }
    }
    if (FrontColumn() == 165) {
      FrontRow() = 29;
      phase = 2;
      LayerOffsetY[1] = 32;
    }
    if (countdown > 0) {
      countdown = static_cast<Integer>(countdown - 1);
      if (countdown == 0) {
        LayerSpeedY[1] = 0;
        ScriptVars[SCRIPT_CORRIDOR_RUN] = 0;
      }
    }
  }
  if (phase == 2 && FrontColumn() == 190) {
    LayerSpeedX[0] = LayerSpeedX[1] = 0;
    phase = 3;
  }
  if (LayerMapColumn[0] > 207 && LayerMapRow[0] == 59) {
    LayerMapColumn[0] = -2;
    LayerMapRow[0] = 89;
  }
}

// Stage 5, the alien interior: phase in LayerMapRow(3), the band cycle in LayerMapColumn(3).
void BackdropStage5() {
  Integer& phase = LayerMapRow[3];
  if (phase == 0 && FrontColumn() == 209) {
    LayerSpeedX[1] = 0;
    LayerSpeedY[1] = 2;
    phase = 1;
    FrontColumn() = -1;
    FrontRow() = 88;
    LayerSpeedX[0] = 0;
    LayerSpeedY[0] = 2;
  }
  if (phase == 1 && FrontRow() == 149) {
    LayerSpeedX[1] = 2;
    LayerSpeedY[1] = 0;
    phase = 2;
    LayerSpeedX[0] = LayerSpeedY[0] = 0;
    CopyBackLayerToStrip();
  }
  if (phase == 2) {
    if (LayerMapColumn[0] > 9) LayerMapColumn[0] = 1;
    // The cycle counter runs 1, 3, ..., 13; slower bands move only in the later frames of it.
    Integer& cycle = LayerMapColumn[3];
    cycle = (cycle < 1 || cycle >= 13) ? 1 : static_cast<Integer>(cycle + 2);
    for (int i = 2; i <= 7; ++i)
      if (cycle >= LayerSpeedY[i]) ScrollBand(i);
    if (FrontColumn() == 127) {
      for (int i = 0; i <= 8; ++i) LayerSpeedX[i] = 0;
      phase = 3;
    }
  }
}

// Stage 6, open space: the front layer stops at its end; a turning star field when asked.
void BackdropStage6() {
  if (StageTimer == 0) LayerSpeedX[1] = 2;
  if (FrontColumn() > 215) LayerSpeedX[1] = 0;
  if (LayerMapColumn[3] == 1) {
    LayerSpeedY[3] = static_cast<Integer>(LayerSpeedY[3] + 1);
    if (LayerSpeedY[3] > LayerSpeedY[2]) {
      LayerSpeedY[3] = 0;
      LayerSpeedX[3] = static_cast<Integer>(LayerSpeedX[3] - 1);
      if (LayerSpeedX[3] < 0) LayerSpeedX[3] = 24;
    }
  }
}

// Stage 7, the extra stage: phase in LayerSpeedX(5). Two halts, a climb that loops, a flight
// out into space with a turning star field, and the last run.
void BackdropStage7() {
  Integer& phase = LayerSpeedX[5];
  if (phase == 0) {
    if (StageTimer == 0) LayerSpeedX[1] = 2;
    if (FrontColumn() == 104 && StageTimer < 1681) HaltAt(1681);
    if (FrontColumn() == 209) {
      HaltAt(3363);
      FrontColumn() = -1;
      FrontRow() = 239;
      UseStageTileSheet(5);
    }
  }
  if (StageTimer == 1682) {
    LayerSpeedX[0] = LayerSpeedX[1] = 2;
    PlayMusic(5);
  }
  if (StageTimer == 3364) {
    LayerSpeedY[1] = -2;
    LayerSpeedY[0] = -1;
    PlayMusic(4);
    phase = 1;
  }
  if (StageTimer == 7902) {
    LayerSpeedX[1] = 2;
    PlayMusic(10);
  }
  if (phase == 1) {
    if (StageTimer <= 5001) {
      if (FrontRow() < 46) FrontRow() = 75;
      if (LayerMapRow[0] < 16) LayerMapRow[0] = 44;
      if (StageTimer == 4780) { LayerSpeedY[0] = -2; LayerSpeedY[1] = -4; }
      if (StageTimer == 4810) { LayerSpeedY[0] = -4; LayerSpeedY[1] = -8; }
      if (StageTimer == 4840) { LayerSpeedY[0] = -8; LayerSpeedY[1] = -16; }
    } else {
      if (FrontRow() < 15) {
        FrontRow() = 14;
        LayerSpeedY[1] = 0;
      }
      if (LayerMapRow[0] < -10) {
        LayerSpeedY[0] = 0;
        phase = 2;
        StageTimer = 4950;
      }
    }
  }
  if (phase == 2) {
    if (FrontRow() < 15) {
      FrontRow() = 14;
      LayerSpeedY[1] = 0;
    }
    // Out of the shaft: the stars swing round and speed up.
    struct StarStep {
      Integer clock, direction, speed;  // speed -1: unchanged
    };
    static constexpr StarStep TURN[] = {
        {5015, 13, -1}, {5020, 14, 10}, {5025, 15, 14}, {5030, 16, 16}, {5035, 17, 18}};
    for (const StarStep& s : TURN) {
      if (StageTimer != s.clock) continue;
      LayerSpeedX[3] = s.direction;
      if (s.speed >= 0) LayerSpeedX[2] = s.speed;
      if (s.clock == 5015) LayerMapRow[0] = 0;
    }
    if (StageTimer == 5040) {
      LayerSpeedX[3] = 18;
      phase = 3;
      LayerSpeedY[1] = 0;
      FrontColumn() = -1;
      FrontRow() = 29;
      LayerSpeedX[1] = 2;
      LayerSpeedX[2] = 20;
      UseStageTileSheet(1);
      PlayMusic(7);
    }
  }
  if (phase == 3) {
    if (FrontColumn() == 224 && StageTimer < 8649) {
      LayerSpeedX[1] = 0;
      SceneVars[SCENE_CLOCK_HOLD] = 1.0;
      StageTimer = 8650;
    }
    if (StageTimer >= 8650) {
      LayerSpeedY[3] = static_cast<Integer>(LayerSpeedY[3] + 1);
      if (LayerSpeedY[3] > LayerSpeedY[2]) {
        LayerSpeedY[3] = 0;
        LayerSpeedX[3] = static_cast<Integer>(LayerSpeedX[3] + 1);
        if (LayerSpeedX[3] > 24) LayerSpeedX[3] = 0;
      }
    }
  }
}

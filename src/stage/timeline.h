// The stage timeline: what each stage does at given values of its clock (pairs of large enemies,
// boss groups, music cues, set pieces, the clear banner, the end of the stage), the attract
// demo's pilot, clearing the field around a boss, and the clear records.
#pragma once

#include "types.h"

void RunStageTimeline(Integer stage);
// Steers the ship during the attract demo from the stage's table (stages 1..3).
void DemoPilot(Integer stage);
// Ordinary enemies explode, boss parts go down silently, every enemy shot goes.
void ClearField();
// route 0 the main game (stage 6 cleared), 1 the extra game (stage 7); writes Settings(10 + route).
void RecordClear(Integer route, Integer difficulty);
// Repaints the whole front layer straight from the map, special cells and all (stage 5's boss).
void RepaintFrontLayerRaw();

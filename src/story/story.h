// Story: the opening attract sequence, the event scenes between stages and the departure scene.
#pragma once

#include "types.h"

// Frees the enemy, shot and blast slots 0..30 and clears the script variables.
void ClearSceneSlots();
// The opening: a craft crosses the stars, a large one shrinks away over the Earth, the
// prologue rises into place; then the title.
void RunOpening();
// The event scene before stage `scene` + 1 (scene 6 leads to the staff roll, 7 after the extra
// stage); resumed 1 for a loaded game.
void RunEventScene(int scene, int resumed);
// The scene after the staff-roll run.
void RunDepartureScene(int difficulty);

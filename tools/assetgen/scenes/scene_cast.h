// The two halves of the cast, drawn in two files: the crew and the machine side (NIVE, the Warden,
// the Speaker and ZURAR). Shared by scene_cast.cpp, scene_crew.cpp and scene_beings.cpp only.
#pragma once

#include "scene.h"
#include "scene_people.h"

void DrawCrewPortrait(const Pic& pic, int face, Mood mood);     // 3, 4, 7, 11, 12, 15
void DrawSupportPortrait(const Pic& pic, int face, Mood mood);  // 6, 8, 14 (scene_crew.cpp)
void DrawMachinePortrait(const Pic& pic, int face, Mood mood);  // 5, 9, 10, 13

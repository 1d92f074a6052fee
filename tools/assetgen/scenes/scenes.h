// The story's pictures: the portraits with their expression details, the inserts, the scene
// backgrounds, the Earth and the message window frame, the opaque pictures of d/gfx/ that the story
// scenes show. scenes.cpp decides which drawing makes each picture of the inventory; the drawing
// itself is in the scene_*.cpp files (scene.h: their entry points, scene_kit.h: their toolkit),
// on the drawing kit of pictures/. pictures/pictures.cpp writes what these draw.
#pragma once

#include "pictures/draw.h"

void DrawIllustration(Canvas& canvas, int index);     // VISU: portraits and inserts
void DrawSceneBackground(Canvas& canvas, int index);  // VIS: scene backgrounds
void DrawEarth(Canvas& canvas);                       // HAI 10
void DrawMessageFrame(Canvas& canvas);                // MESWI

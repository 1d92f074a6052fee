// The scene pictures behind the conversations: a background with detail pictures laid over it on
// DEMODIS, framed as the panel on DISPLAY; and the full figure of the pilot for the wave effect.
#include "render/render.h"
#include "story/story.h"

namespace {

// Which background each picture number takes.
struct Background {
  int first, last;  // picture numbers
  int vis;          // the VIS picture
};
constexpr Background BACKGROUNDS[] = {
    // first last vis
    {1, 9, 1},    {11, 11, 4},  {12, 12, 6},  {27, 27, 11}, {30, 31, 7},  {35, 37, 3},
    {40, 41, 10}, {43, 43, 19}, {44, 44, 20}, {45, 45, 2},  {47, 47, 9},  {50, 50, 5},
    {51, 51, 15}, {52, 52, 16}, {53, 53, 17}, {54, 54, 18}, {55, 57, 8},  {58, 58, 21},
    {59, 59, 22}, {60, 60, 14}, {61, 61, 13}, {62, 62, 12},
};

// Detail pictures copied over the background, in this order, from (0,0) of a VISU picture.
struct Detail {
  int first, last;  // picture numbers
  int visu, width, height, x, y;
};
constexpr Detail DETAILS[] = {
    // first last visu  w    h    x    y
    {1, 1, 20, 330, 85, 40, 0},      // the bridge's main screen: the sea chart
    {2, 2, 21, 330, 85, 40, 0},      // the harbour
    {3, 4, 22, 330, 85, 40, 0},      // the shaft
    {7, 7, 34, 330, 85, 40, 0},      // the seed-ship
    {1, 9, 26, 100, 84, 20, 140},    // the operator at her console
    {4, 4, 29, 70, 60, 165, 0},      // the alert lamps
    {5, 5, 33, 70, 80, 175, 0},      // the fighter's hologram
    {31, 31, 30, 145, 174, 260, 50}, // the Speaker in the chamber
    {35, 35, 24, 95, 95, 115, 80},   // a guarder close up
    {37, 37, 32, 95, 95, 115, 80},   // the guarder lit by the enemy's call
    {56, 56, 25, 75, 65, 235, 65},   // a craft surfacing in the harbour
    {57, 57, 28, 75, 65, 235, 65},   // an explosion on the water
};

void Copy(Surface& target, int x, int y, int w, int h, SheetArray array, int index, int sx = 0) {
  if (const Surface* source = SheetSurface(array, index)) BitBlt(target, x, y, w, h, *source, sx, 0, SRCCOPY);
}

// The full figure on the panel canvas; 91 lays the smiling face over it.
void ShowFullFigure(int n) {
  ClearSurface(MASTER[1]);
  Copy(MASTER[1], 120, 10, 245, 400, SHEET_VISU, 1);
  if (n == 91) Copy(MASTER[1], 200, 60, 80, 75, SHEET_VISU, 2, 80);
}

}  // namespace

void ShowScenePicture(int n) {
  if (n == 90 || n == 91) ShowFullFigure(n);
  for (const Background& b : BACKGROUNDS) {
    if (n < b.first || n > b.last) continue;
    ClearSurface(DEMODIS);
    Copy(DEMODIS, 0, 0, 416, 224, SHEET_VIS, b.vis);
  }
  for (const Detail& d : DETAILS)
    if (n >= d.first && n <= d.last) Copy(DEMODIS, d.x, d.y, d.width, d.height, SHEET_VISU, d.visu);
  if (n == 41) DrawBox(DEMODIS, 185, 80, 250, 125, PaletteColor(0), true);  // the transmission is cut
  if (n < 80) ShowScenePanel();
}

void ShowScenePanel() {
  ClearSurface(DISPLAY);
  ClearSurface(MASTER[1]);
  BitBlt(MASTER[1], 0, 0, 480, 288, DEMODIS, 0, 0, SRCCOPY);
  FrameScenePanel();
}

void FrameScenePanel() {
  BitBlt(DISPLAY, 33, 50, 416, 224, MASTER[1], 0, 0, SRCCOPY);
  DrawBox(DISPLAY, 33, 50, 449, 274, PaletteColor(15), false);
}

// The scene pictures behind the conversations: a background with detail pictures laid over it on
// DEMODIS, framed as the panel on DISPLAY; and the full figure of the pilot for the wave effect.
#include "render/render.h"
#include "story/scene_catalogue.h"
#include "story/story.h"

namespace {

void Copy(Surface& target, int x, int y, int w, int h, SheetArray array, int index, int sx = 0) {
  if (const Surface* source = SheetSurface(array, index)) BitBlt(target, x, y, w, h, *source, sx, 0, SRCCOPY);
}

// The full figure on the panel canvas; 91 lays the smiling face over it.
void ShowFullFigure(int n) {
  const PictureRect& f = FULL_FIGURE;
  const PictureRect& face = FIGURE_FACE;
  ClearSurface(MASTER[1]);
  Copy(MASTER[1], f.x, f.y, f.w, f.h, SHEET_VISU, 1);
  if (n == SMILING_FIGURE_PICTURE)
    Copy(MASTER[1], face.x, face.y, face.w, face.h, SHEET_VISU, 2, FIGURE_SMILING_CELL * face.w);
}

}  // namespace

void ShowScenePicture(int n) {
  if (n == FULL_FIGURE_PICTURE || n == SMILING_FIGURE_PICTURE) ShowFullFigure(n);
  if (const SceneBackground* b = SceneBackgroundOf(n)) {
    ClearSurface(DEMODIS);
    Copy(DEMODIS, 0, 0, SCENE_PANEL_W, SCENE_PANEL_H, SHEET_VIS, b->vis);
  }
  for (const SceneDetail& d : SCENE_DETAILS)
    if (n >= d.first && n <= d.last) Copy(DEMODIS, d.x, d.y, d.width, d.height, SHEET_VISU, d.visu);
  if (n == SCENE_CUT.picture)
    DrawBox(DEMODIS, SCENE_CUT.x0, SCENE_CUT.y0, SCENE_CUT.x1, SCENE_CUT.y1, PaletteColor(0), true);
  if (n < 80) ShowScenePanel();
}

void ShowScenePanel() {
  ClearSurface(DISPLAY);
  ClearSurface(MASTER[1]);
  BitBlt(MASTER[1], 0, 0, 480, 288, DEMODIS, 0, 0, SRCCOPY);
  FrameScenePanel();
}

void FrameScenePanel() {
  BitBlt(DISPLAY, 33, 50, SCENE_PANEL_W, SCENE_PANEL_H, MASTER[1], 0, 0, SRCCOPY);
  DrawBox(DISPLAY, 33, 50, 449, 274, PaletteColor(15), false);
}

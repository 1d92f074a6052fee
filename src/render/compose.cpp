// The frame composer: builds one picture of the playfield on DISPLAY in a fixed order and shows
// it on MSCREEN.
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace {

// White-key sprite: the mask turns the shape white, the picture ANDs its colours into it.
void DrawWhiteKey(Surface& dst, int x, int y, int w, int h, const Surface& mask,
                  const Surface& picture, int sx, int sy) {
  BitBlt(dst, x, y, w, h, mask, sx, sy, SRCPAINT);
  BitBlt(dst, x, y, w, h, picture, sx, sy, SRCAND);
}

// Black-key sprite or banner: the mask cuts a black hole, the picture XORs into it.
void DrawBlackKey(Surface& dst, int x, int y, int w, int h, const Surface& mask,
                  const Surface& picture, int sx, int sy) {
  BitBlt(dst, x, y, w, h, mask, sx, sy, SRCAND);
  BitBlt(dst, x, y, w, h, picture, sx, sy, SRCINVERT);
}

bool OddRounded(double v) { return (nearest(v) & 1) != 0; }

void OutlineBox(double x1, double y1, double x2, double y2, int colour) {
  DrawBox(DISPLAY, nearest(x1), nearest(y1), nearest(x2), nearest(y2), PaletteColor(colour), false);
}

void DrawShip() {
  const int x = nearest(PlayerX), y = nearest(PlayerY);
  const int row = (PlayerBank >= 0 && PlayerBank <= 2) ? PlayerBank : 0;
  const bool a = OddRounded(SceneVars[10]) || PlayerInvulnerable != -1;
  const bool b = !(SceneVars[12] > 0) || OddRounded(SceneVars[12]);
  if ((a && b) || PlayerState != 0) {
    DrawWhiteKey(DISPLAY, x, y, 48, 32, PLM, PL, 0, 32 * row);
  } else {
    BitBlt(DISPLAY, x, y, 48, 32, PLM, 0, 32 * row, SRCPAINT);  // blinking: the white silhouette
  }
  if (TestSwitches[1] == -1)
    OutlineBox(PlayerX + PlayerHitLeft, PlayerY + PlayerHitTop, PlayerX + PlayerHitRight,
               PlayerY + PlayerHitBottom, 12);
}

void DrawGuarders() {
  if (GuarderLaunch[0] != 0) return;
  const int sheet = (ScreenCounters[3] == 1) ? 1 : 0;
  for (int i = 0; i <= 1; ++i) {
    const int x = nearest(GuarderX[i]), y = nearest(GuarderY[i]);
    const int column = (GuarderFrame[i] >= 0 && GuarderFrame[i] <= 4) ? GuarderFrame[i] : 0;
    if (!(SceneVars[13] > 0) || OddRounded(SceneVars[13]))
      DrawWhiteKey(DISPLAY, x, y, 24, 24, OPTPLM[sheet], OPTPL[sheet], 24 * column, 24 * i);
    else
      BitBlt(DISPLAY, x, y, 24, 24, OPTPLM[sheet], 24 * column, 24 * i, SRCPAINT);
    if (TestSwitches[1] == -1)
      OutlineBox(GuarderX[i] + GuarderHitLeft, GuarderY[i] + GuarderHitTop,
                 GuarderX[i] + GuarderHitRight, GuarderY[i] + GuarderHitBottom, 14);
  }
}

}  // namespace

void ComposeFrame(Integer present) {
  ClearSurface(DISPLAY);
  ClearSurface(MSCREEN);
  DrawShip();
  DrawGuarders();
  if (SceneVars[7] > 0) {
    DrawBox(DISPLAY, 0, 0, 480, 480, PaletteColor(15), true);
    SceneVars[7] -= 1;
    if (!(SceneVars[7] > 0)) SceneVars[7] = 0;
  }
  if (SceneVars[9] == 1.0) DrawBlackKey(DISPLAY, 80, 200, 330, 65, MOJIM[7], MOJI[7], 0, 0);
  if (DemoPlay == -1 && GameMode == MODE_STAGE) {
    DrawText(DISPLAY, "DEMO PLAY", 20, 9, 182, 242, 1);
    DrawText(DISPLAY, "DEMO PLAY", 20, 15, 180, 240, 1);
  }
  if (GameMode == MODE_PAUSE) DrawBlackKey(DISPLAY, 140, 220, 205, 50, MOJIM[8], MOJI[8], 0, 0);
  if (present == 0) BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
}

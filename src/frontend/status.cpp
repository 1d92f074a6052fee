// The status line at the top of the playfield: score, ships left, the guarders' heat gauge, the
// difficulty label, and "SPECIAL MODE".
#include <cstdio>
#include <cstdlib>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {

// Status text: a black shadow two pixels right and down, then the text.
void StatusText(const std::string& text, int size, int colour, int x, int y) {
  DrawText(Canvas(), text, size, 0, x + 2, y + 2, 1);
  DrawText(Canvas(), text, size, colour, x, y, 1);
}

void Label(int index, int x, int y, int w, int h, int sy) {
  KeyBlt(Canvas(), x, y, w, h, MOJIM[index], MOJI[index], 0, sy, BLACK_KEY);
}

}  // namespace

std::string FormatDigits(long value, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%0*ld", value < 0 ? "-" : "", digits, std::labs(value));
  return buf;
}

void DrawStatus() {
  if (StageNumber >= 10) return;
  if (GameMode == MODE_STAGE || GameMode == MODE_STAGE_START) {
    Label(1, 5, 3, 60, 20, 0);
    StatusText(FormatDigits(Score, 7), 20, 15, 5, 20);
    Label(2, 400, 3, 50, 20, 0);
    StatusText(FormatDigits(Lives, 2), 20, 15, 410, 20);
    BitBlt(Canvas(), 190, 25, 110 - GuarderLaunch[LAUNCH_HEAT], 10, MOJI[6], 0, GuarderLaunch[LAUNCH_OVERHEATED] == 1 ? 10 : 0, SRCCOPY);
    DrawBox(Canvas(), 190, 25, 190 + GaugeWidth, 35, PaletteColor(15), false);
    StatusText("SHOOT", 15, 15, 125, 22);
  }
  if (GameMode == MODE_STAGE || GameMode == MODE_TITLE || GameMode == MODE_STAGE_START)
    Label(3, 200, 3, 70, 20, 20 * Difficulty);
  if (SpecialMode == 1) StatusText("SPECIAL MODE", 15, 14, 5, 460);
}

// Presentation effects: ways of showing the composed DISPLAY on the visible MSCREEN (grid wipes,
// blinds, a shake, waving pictures). All but the plain copy run to completion with their own
// waits, so the game stands still while they play.
#include <cmath>

#include "platform/platform.h"
#include "render/render.h"
#include "shell/shell.h"

namespace {

void Present() { BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY); }

void Show(Long ms) {
  RefreshScreen();
  WaitMs(ms);
}

void GridPass(Surface& s, int spacing, int colour) {
  const Colour c = PaletteColor(colour);
  for (int i = 0; i <= 480; i += spacing) {
    DrawLine(s, 0, i, 480, i, c);
    DrawLine(s, i, 0, i, 480, c);
  }
}

// Fade DISPLAY into a colour: one grid pass per spacing, each shown for a moment.
void GridFade(int colour, int firstSpacing, Long ms) {
  for (int s = firstSpacing; s >= 1; --s) {
    GridPass(DISPLAY, s, colour);
    Present();
    Show(ms);
  }
}

// The waving picture: MASTER(1) is copied row by row onto DISPLAY, each row shifted along a sine
// whose phase runs on across rows and passes. `grow` false: the amplitude shrinks to nothing
// after `hold` passes (wave in); true: it grows until it passes `limit` (wave out).
void Wave(int amplitude, int hold, bool grow, int limit) {
  int phase = 0;
  for (;;) {
    for (int y = 0; y <= 480; ++y) {
      phase += 8;
      if (phase > 360) phase = 0;
      const int x = static_cast<int>(std::floor(amplitude * std::sin(phase * 3.14159 / 90)));
      BitBlt(DISPLAY, x, y, 480, 1, MASTER[1], 0, y, SRCCOPY);
    }
    Present();
    Show(20);
    if (hold >= 0) {
      --hold;
    } else if (!grow) {
      amplitude -= 2;
      if (amplitude < 0) return;
    } else {
      amplitude += 2;
      if (amplitude > limit) return;
    }
  }
}

}  // namespace

void PresentEffect(int effect) {
  switch (effect) {
    case EFFECT_FADE_TO_BLACK: GridFade(0, 5, 100); break;
    case EFFECT_WEAVE_IN:
      for (int s = 5; s >= 1; --s) {
        for (int i = 0; i <= 480; i += s) {
          BitBlt(MSCREEN, 0, i, 480, 1, DISPLAY, 0, i, SRCCOPY);
          BitBlt(MSCREEN, i, 0, 1, 480, DISPLAY, i, 0, SRCCOPY);
        }
        Show(50);
      }
      break;
    case EFFECT_FADE_TO_WHITE: GridFade(15, 5, 100); break;
    case EFFECT_SLOW_FADE_TO_BLACK:
      GridFade(0, 20, 100);
      WaitMs(500);
      break;
    case EFFECT_GRID_OUT:
      for (int s = 5; s >= 1; --s) {
        GridPass(MSCREEN, s, 0);
        Show(100);
      }
      ClearSurface(MSCREEN);
      break;
    case EFFECT_PANEL_BLINDS:
      for (int s = 5; s >= 1; --s) {
        for (int i = 0; i <= 300; i += s) DrawLine(MASTER[1], 0, i, 448, i, PaletteColor(0));
        BitBlt(DISPLAY, 33, 50, 416, 224, MASTER[1], 0, 0, SRCCOPY);
        DrawBox(DISPLAY, 33, 50, 449, 274, PaletteColor(15), false);
        Present();
        Show(70);
      }
      break;
    case EFFECT_ROWS_IN:
      for (int s = 5; s >= 1; --s) {
        for (int i = 0; i <= 480; i += s) BitBlt(MSCREEN, 0, i, 480, 1, DISPLAY, 0, i, SRCCOPY);
        Show(100);
      }
      break;
    case EFFECT_PANEL_WHITE_OUT:
      for (int s = 5; s >= 1; --s) {
        for (int i = 0; i <= 218; i += s) DrawLine(DISPLAY, 31, 51 + i, 450, 51 + i, PaletteColor(15));
        Present();
        Show(100);
      }
      break;
    case EFFECT_BLANK:
      ClearSurface(MSCREEN);
      Present();
      break;
    case EFFECT_SHAKE:
      PlaySoundEffect(3);
      for (int k = 20; k >= 1; --k) {
        const int offset = (k % 2 == 1) ? 5 : 0;
        MESWI.top = (k % 2 == 1) ? 306 : 300;
        ClearSurface(MSCREEN);
        BitBlt(MSCREEN, 0, offset, 500, 480, DISPLAY, 0, 0, SRCCOPY);
        RefreshScreen();
        if (k > 1) WaitMs(50);
      }
      ClearSurface(MSCREEN);
      MESWI.top = 300;
      BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
      RefreshScreen();
      break;
    case EFFECT_WAVE_IN_BLINK:
      WaitMs(500);
      Wave(200, 50, false, 0);
      WaitMs(500);
      for (int f = 0; f <= 1; ++f) {
        BitBlt(DISPLAY, 200, 60, 80, 75, VISU[2], 80 * f, 0, SRCCOPY);
        Present();
        Show(100);
      }
      WaitMs(500);
      break;
    case EFFECT_WAVE_OUT:
      WaitMs(500);
      Wave(2, 20, true, 260);
      WaitMs(500);
      break;
    default: break;  // not an effect: nothing changes
  }
}

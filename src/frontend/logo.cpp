// The start-up logo: the ship flies across a black screen while the maker's logo slides in over
// it, holds, and hands over to the opening. SHOT skips it.
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"

void RunLogo() {
  Integer& step = ScreenCounters[0];
  Integer& hold = ScriptVars[SCRIPT_LOGO_HOLD];
  switch (step) {
    case 0:
      PlayMusic(0);
      PlaySoundEffect(6);
      step = 1;
      LogoShipX = -48;
      LogoX = -350;
      break;
    case 1:
      ClearSurface(MSCREEN);
      BitBlt(MSCREEN, LogoShipX, 200, 48, 32, PLM, 0, 0, SRCPAINT);
      BitBlt(MSCREEN, LogoShipX, 200, 48, 32, PL, 0, 0, SRCAND);
      BitBlt(MSCREEN, LogoX, 200, 310, 65, HAI[12], 0, 0, SRCCOPY);
      LogoShipX = static_cast<Integer>(LogoShipX + 10);
      if (LogoX < 100) LogoX = static_cast<Integer>(LogoX + 10);
      if (LogoShipX > 500) step = 2;
      break;
    case 2:
      hold = static_cast<Integer>(hold + 1);
      if (hold > 100) step = 3;
      break;
    case 3:
      // The window's own background lies under MSCREEN and is black already.
      step = 0;
      GameMode = MODE_OPENING;
      hold = LogoShipX = LogoX = 0;
      break;
    default: break;
  }
  if (step == 1 || step == 2) {
    PollInput();
    if (ButtonNow[BUTTON_SHOT] == 1 && ButtonPrev[BUTTON_SHOT] == 0) {
      ButtonPrev[BUTTON_SHOT] = 1;
      step = 3;
    }
  }
  ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
}

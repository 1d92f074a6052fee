// Between stage runs: the blinking READY! banner that starts every stage run, and the game over
// menu with CONTINUE, SAVE and END (only the banner in the extra game).
#include <algorithm>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"

void RunStageStart() {
  Integer& step = ScreenCounters[0];
  Integer& blink = ScreenCounters[1];
  if (step == 0) {
    PlayMusic(0);
    ClearSurface(DISPLAY);
    for (Integer& g : GuarderLaunch) g = 0;
    DrawStatus();
    ClearSurface(MSCREEN);
    step = 1;
    blink = 0;
    if (SpecialMode == 1) DrawBox(DISPLAY, 0, 0, 480, 480, PaletteColor(1), true);
    return;
  }
  if (step <= 50) {
    // READY! blinks six frames on, five off, over a still picture.
    ClearSurface(MSCREEN);
    BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
    ++blink;
    if (blink < 7) {
      BitBlt(MSCREEN, 100, 200, 290, 65, MOJIM[4], 0, 0, SRCAND);
      BitBlt(MSCREEN, 100, 200, 290, 65, MOJI[4], 0, 0, SRCINVERT);
    }
    if (blink > 10) blink = 0;
    ++step;
    return;
  }
  step = 0;
  blink = 0;
  StartStage();
}

namespace {

void MenuItem(const char* text, int y, int colour, int shadow) {
  DrawText(DISPLAY, text, 40, shadow, 163, y + 3, 1);
  DrawText(DISPLAY, text, 40, colour, 160, y, 1);
}

void LeaveGameOver() {
  ScreenCounters[0] = 0;
  PlaySoundEffect(15);
  PresentEffect(EFFECT_FADE_TO_BLACK);
  ClearSurface(DISPLAY);
  switch (MenuCursor) {
    case 0:  // CONTINUE: the same stage from its start, score and ships anew, weapons kept
      ExtendCount = 0;
      Score = 0;
      Lives = Settings[SETTING_SHIPS];
      StageSection = 0;
      SetShipWeapon(ShipWeapon);  // kept, with its fire interval
      SetGuarderWeapon(GuarderWeapon);
      GameMode = MODE_STAGE_START;
      break;
    case 1:  // SAVE, then as END
      Settings[SETTING_SAVED_STAGE] = StageNumber;
      Settings[SETTING_SAVED_DIFFICULTY] = Difficulty;
      GameMode = MODE_TITLE;
      break;
    default: GameMode = MODE_TITLE; break;
  }
}

}  // namespace

void RunGameOver() {
  Integer& step = ScreenCounters[0];
  if (step == 0) {
    PlayMusic(0);
    ClearSurface(DISPLAY);
    BitBlt(DISPLAY, 0, 150, 480, 70, MOJIM[5], 0, 0, SRCAND);
    BitBlt(DISPLAY, 0, 150, 480, 70, MOJI[5], 0, 0, SRCINVERT);
    if (StageNumber <= 6) {
      MenuItem("CONTINUE", 280, 15, 9);
      MenuItem("SAVE", 330, 11, 3);
      MenuItem("END", 380, 12, 4);
    }
    PresentEffect(EFFECT_WEAVE_IN);
    MenuCursor = 0;
    step = StageNumber == 7 ? 30 : 1;
    // Nothing copies SHOT or the arrows into ButtonPrev during stage play, so a button held
    // through the last loss would count as a press on the menu's first frame and choose for the
    // player (CONTINUE erases the score). What is held as the menu appears waits for a release.
    PollInput();
    for (int b : {BUTTON_DOWN, BUTTON_UP, BUTTON_SHOT}) ButtonPrev[b] = ButtonNow[b];
    return;
  }
  if (step == 1) {
    PollInput();
    const int d = MenuCursorMove(2);
    if (d != 0) {
      PlaySoundEffect(14);
      DrawBox(MSCREEN, 80, 280, 150, 420, PaletteColor(0), true);  // erase the old cursor
    }
    MenuCursor = static_cast<Integer>(MenuCursor + d);
    DrawCursorShip(100, 280 + 50 * MenuCursor);
    if (ButtonPressed(BUTTON_SHOT)) {
      ButtonPrev[BUTTON_SHOT] = 1;
      LeaveGameOver();
    }
    ButtonPrev[BUTTON_UP] = ButtonNow[BUTTON_UP];
    ButtonPrev[BUTTON_DOWN] = ButtonNow[BUTTON_DOWN];
    ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
    return;
  }
  if (step == 30) {
    // The extra game ends with the banner alone.
    ++ScreenCounters[1];
    PollInput();
    if (ButtonPressed(BUTTON_SHOT) || ScreenCounters[1] > 100) {
      ButtonPrev[BUTTON_SHOT] = 1;
      step = 0;
      ScreenCounters[1] = 0;
      PresentEffect(EFFECT_FADE_TO_BLACK);
      ClearSurface(DISPLAY);
      GameMode = MODE_TITLE;
    }
    ButtonPrev[BUTTON_SHOT] = ButtonNow[BUTTON_SHOT];
  }
}

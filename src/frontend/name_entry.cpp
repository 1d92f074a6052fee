// The name for the score table, arcade style: up and down turn the letter under the cursor, SHOT
// keeps it and moves on, GUARDER goes back one; the third letter kept files the game. Only the
// logical buttons are read, so a pad enters a name as well as the keyboard.
#include <string>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "shell/records.h"
#include "shell/score_table.h"

namespace {

constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.";
constexpr int LETTER_COUNT = sizeof LETTERS - 1;
std::string Name = "AAA";

int IndexOf(char c) {
  for (int i = 0; i < LETTER_COUNT; ++i)
    if (LETTERS[i] == c) return i;
  return 0;
}

void Centred(const std::string& text, int size, int colour, int y) {
  const int x = 240 - static_cast<int>(text.size()) * size * 36 / 100;
  DrawText(MSCREEN, text, size, 0, x + 2, y + 2, 1);
  DrawText(MSCREEN, text, size, colour, x, y, 1);
}

void Draw(int at) {
  const Ozr::Game& g = Records::PendingGame();
  static const char* const LEVELS[3] = {"EXPERT", "HARD", "NORMAL"};
  ClearSurface(MSCREEN);
  Centred("NEW RECORD", 40, 14, 70);
  Centred(std::string(LEVELS[g.difficulty]) + (g.special ? "  SPECIAL" : ""), 24, 11, 130);
  Centred("SCORE " + std::to_string(g.score), 28, 15, 170);
  Centred("STAGE " + ScoreTable::StageText(g.stageReached), 24, 15, 210);
  Centred("ENTER YOUR NAME", 24, 10, 270);
  for (int i = 0; i < 3; ++i) {
    const int x = 180 + 44 * i;
    DrawText(MSCREEN, std::string(1, Name[i]), 44, i == at ? 14 : (i < at ? 15 : 8), x, 310, 0);
    if (i == at) DrawBox(MSCREEN, x - 4, 364, x + 34, 368, PaletteColor(14), true);
  }
  Centred("UP DOWN: LETTER   SHOT: NEXT   GUARDER: BACK", 14, 7, 420);
}

}  // namespace

void RunNameEntry() {
  Integer& step = ScreenCounters[0];
  Integer& at = ScreenCounters[1];
  if (step == 0) {
    Name = Records::PendingGame().name;
    if (!ScoreTable::ValidName(Name)) Name = "AAA";
    at = 0;
    step = 1;
    PlayMusic(0);
    ClearSurface(DISPLAY);
    // SHOT held through the last loss or the game over menu's press must not enter a letter:
    // what is held as the screen appears waits for its release.
    PollInput();
    for (int b = 0; b < 16; ++b) ButtonPrev[b] = ButtonNow[b];
    Draw(at);
    return;
  }
  PollInput();
  int i = IndexOf(Name[at]);
  if (ButtonPressed(BUTTON_UP)) i = (i + 1) % LETTER_COUNT;
  if (ButtonPressed(BUTTON_DOWN)) i = (i + LETTER_COUNT - 1) % LETTER_COUNT;
  Name[at] = LETTERS[i];
  if (ButtonPressed(BUTTON_UP) || ButtonPressed(BUTTON_DOWN)) PlaySoundEffect(14);
  if (ButtonPressed(BUTTON_GUARDER) && at > 0) --at;
  if (ButtonPressed(BUTTON_SHOT)) {
    PlaySoundEffect(15);
    if (++at == 3) {
      Records::EnterName(Name);
      for (int b = 0; b < 16; ++b) ButtonPrev[b] = ButtonNow[b];
      step = 0;
      at = 0;
      PresentEffect(EFFECT_FADE_TO_BLACK);
      GameMode = MODE_TITLE;
      return;
    }
  }
  for (int b = 0; b < 16; ++b) ButtonPrev[b] = ButtonNow[b];
  Draw(at);
}

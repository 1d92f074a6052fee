// The RECORDS screen: the score table one difficulty at a time (left and right turn the page),
// the ten best and the last game; SHOT plays the chosen one's replay in the game, GUARDER goes
// back to the title.
#include <cstdio>
#include <string>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "shell/records.h"
#include "shell/score_table.h"

namespace {

// Indexed by difficulty number, so LEVELS[PAGE_ORDER[Page]] names the page shown: Page 0 reads
// LEVELS[2].
constexpr const char* LEVELS[3] = {"EXPERT", "HARD", "NORMAL"};
constexpr int PAGE_ORDER[3] = {2, 1, 0};  // NORMAL first, as the option screen lists them
// Page and Row are not reset when the screen opens, so coming back finds the same page and row.
int Page = 0;
int Row = 0;  // 0..9 the table's rows, 10 the last game
// A replay error shown at the foot in place of the help line, until the cursor or the page moves.
std::string Note;
ScoreTable::Table Table;

void Text(const std::string& text, int size, int colour, int x, int y) {
  DrawText(MSCREEN, text, size, 0, x + 2, y + 2, 1);
  DrawText(MSCREEN, text, size, colour, x, y, 1);
}

// Pads on the left with spaces, and a longer string comes back whole: Padded("7", 2) gives " 7",
// Padded("123", 2) gives "123".
std::string Padded(std::string s, size_t width) {
  while (s.size() < width) s = " " + s;
  return s;
}

// Redraws the whole screen into MSCREEN every frame. Each tab shows its table's entry count, and
// rows past the last entry read "---" in colour 8.
void Draw() {
  const int difficulty = PAGE_ORDER[Page];
  const auto entries = ScoreTable::Of(Table, difficulty);
  ClearSurface(MSCREEN);
  Text("RECORDS", 36, 14, 160, 14);
  for (int p = 0; p < 3; ++p) {
    const int n = static_cast<int>(ScoreTable::Of(Table, PAGE_ORDER[p]).size());
    Text(std::string(LEVELS[PAGE_ORDER[p]]) + " " + std::to_string(n), 16, p == Page ? 15 : 8, 40 + 140 * p, 62);
  }
  DrawBox(MSCREEN, 40 + 140 * Page, 84, 150 + 140 * Page, 86, PaletteColor(14), true);
  Text("    NAME    SCORE  STAGE SHIPS  DATE", 14, 7, 30, 98);
  for (int i = 0; i < ScoreTable::PER_DIFFICULTY; ++i) {
    const int y = 120 + 26 * i;
    const int colour = i == Row ? 14 : 15;
    std::string line = Padded(std::to_string(i + 1), 2) + ".";
    if (i < static_cast<int>(entries.size())) {
      const ScoreTable::Entry& e = entries[i];
      line += "  " + e.name + "  " + Padded(std::to_string(e.score), 8) + "  " +
              Padded(ScoreTable::StageText(e.stage), 4) + "  " + Padded(std::to_string(e.ships), 3) + "  " +
              ScoreTable::DateText(e.date) + (e.special ? "  SP" : "");
    } else {
      line += "  ---";
    }
    Text(line, 16, i < static_cast<int>(entries.size()) ? colour : 8, 30, y);
  }
  Text("LAST GAME", 18, Row == 10 ? 14 : 15, 60, 392);
  if (Row >= 0) DrawCursorShip(8, (Row == 10 ? 392 : 120 + 26 * Row) - 8);
  Text(Note.empty() ? "SHOT: WATCH   GUARDER: TITLE   LEFT RIGHT: LEVEL" : Note, 13, Note.empty() ? 7 : 12, 20,
       440);
}

// Rows past the page's entries do nothing, and row 10 reads last.ozr whatever the page. On a read
// failure the note keeps the error's text after the last '/' (the whole text when there is none,
// since npos + 1 wraps to 0), cut to 60 characters. Only on success does ScreenCounters[0] drop to
// 0.
void Watch() {
  const int difficulty = PAGE_ORDER[Page];
  const auto entries = ScoreTable::Of(Table, difficulty);
  std::string file;
  if (Row == 10) file = "last.ozr";
  else if (Row < static_cast<int>(entries.size())) file = entries[Row].replay;
  else return;
  Ozr::Game g;
  std::string error;
  if (!Records::ReadReplay(Records::Folder() + "/replays/" + file, g, error)) {
    std::fprintf(stderr, "orvante: %s\n", error.c_str());
    Note = error.substr(error.find_last_of('/') + 1, 60);
    return;
  }
  PlaySoundEffect(15);
  PresentEffect(EFFECT_FADE_TO_BLACK);
  ScreenCounters[0] = 0;
  Records::WatchAfterThisFrame(g);
}

}  // namespace

void RunRecords() {
  // Setup frame: the table is loaded once per visit, and what is held as the screen appears is
  // copied into ButtonPrev so it does not count as a press.
  if (ScreenCounters[0] == 0) {
    Table = Records::LoadTable();
    Note.clear();
    ScreenCounters[0] = 1;
    PlayMusic(0);
    ClearSurface(DISPLAY);
    PollInput();
    for (int b = 0; b < 16; ++b) ButtonPrev[b] = ButtonNow[b];
    Draw();
    return;
  }
  PollInput();
  const bool moved = ButtonPressed(BUTTON_DOWN) || ButtonPressed(BUTTON_UP) || ButtonPressed(BUTTON_LEFT) || ButtonPressed(BUTTON_RIGHT);
  // Up and down wrap through the eleven rows, 10 to 0 and 0 to 10. Left and right wrap the three
  // pages, so left from page 0 gives (0 + 2) % 3 = 2.
  if (ButtonPressed(BUTTON_DOWN)) Row = Row == 10 ? 0 : Row + 1;
  if (ButtonPressed(BUTTON_UP)) Row = Row == 0 ? 10 : Row - 1;
  if (ButtonPressed(BUTTON_LEFT)) Page = (Page + 2) % 3;
  if (ButtonPressed(BUTTON_RIGHT)) Page = (Page + 1) % 3;
  if (moved) {
    PlaySoundEffect(14);
    Note.clear();
  }
  // Both are read before the copy into ButtonPrev below. GUARDER is handled first, so with both
  // pressed the screen leaves for the title.
  const bool shot = ButtonPressed(BUTTON_SHOT), back = ButtonPressed(BUTTON_GUARDER);
  for (int b = 0; b < 16; ++b) ButtonPrev[b] = ButtonNow[b];
  if (back) {
    PlaySoundEffect(15);
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[0] = 0;
    GameMode = MODE_TITLE;
    return;
  }
  if (shot) {
    Watch();
    // A successful Watch has left the screen, so nothing more is drawn this frame.
    if (ScreenCounters[0] == 0) return;
  }
  Draw();
}

// The SETTINGS screen, reached from the option screen: the keyboard key of each logical button
// (choose a row, press SHOT, press the new key), the music and effect volumes, the window scale,
// full screen, filling the screen, and the language. Drawn as the option screen is, over the
// same stars.
#include <cstdio>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/words.h"
#include "stage/stage.h"

namespace {

enum SettingsRow : int {
  ROW_BACK = 0,
  ROW_FIRST_KEY = 1,  // rows 1..8: up, down, left, right, SHOT, GUARDER, G-SHOOT, PAUSE
  ROW_LAST_KEY = 8,
  ROW_DEFAULT_KEYS = 9,
  ROW_MUSIC_VOLUME = 10,
  ROW_EFFECT_VOLUME = 11,
  ROW_WINDOW_SCALE = 12,
  ROW_FULL_SCREEN = 13,
  ROW_FILL_SCREEN = 14,
  ROW_LANGUAGE = 15,
  ROW_LAST = ROW_LANGUAGE,
};

// The key slot each key row sets, and its label.
constexpr int ROW_KEY_SLOT[8] = {KEY_SLOT_UP,   KEY_SLOT_DOWN,    KEY_SLOT_LEFT,    KEY_SLOT_RIGHT,
                                 KEY_SLOT_SHOT, KEY_SLOT_GUARDER, KEY_SLOT_G_SHOOT, KEY_SLOT_PAUSE};
constexpr WordId SLOT_WORD[8] = {WORD_KEY_SHOT, WORD_KEY_GUARDER, WORD_KEY_G_SHOOT, WORD_KEY_PAUSE,
                                 WORD_KEY_UP,   WORD_KEY_DOWN,    WORD_KEY_LEFT,    WORD_KEY_RIGHT};

// The screen's counters: its step, the key row waiting for a key (0: none), and the frames the
// note at the foot stays.
enum SettingsCounter : int { STEP = 0, WAITING_ROW = 1, NOTE_FRAMES = 2 };
constexpr int NOTE_HOLD = 90;

// Rows as seen: 24 pixels apart from y 52; the layers stand 32 pixels up and left.
constexpr int ROW_Y = 52, ROW_PITCH = 24, LABEL_X = 118, VALUE_X = 330, TEXT_SIZE = 20;
constexpr int LAYER_SHIFT = 32;

int RowY(int row) { return ROW_Y + ROW_PITCH * row; }

void PaintSettingsLayer(int target) {
  const bool mask = target == 2;
  Surface& s = MASTER[target];
  auto colour = [mask](int c) { return mask ? 0 : c; };
  const std::string title = Word(WORD_SETTINGS);
  DrawText(s, title, 40, colour(9), 135 + 4, 34 + 3, 1);
  DrawText(s, title, 40, colour(15), 135, 34, 1);
  for (int row = 0; row <= ROW_LAST; ++row) {
    // BACK as the option screen's EXIT, the keys as its joystick rows, the rest as its values.
    const int label = row == ROW_BACK ? 12 : (row <= ROW_DEFAULT_KEYS ? 11 : 14);
    const int shadow = row == ROW_BACK ? 4 : (row <= ROW_DEFAULT_KEYS ? 2 : 6);
    const std::string text = Word(static_cast<WordId>(WORD_BACK + row));
    const int x = LABEL_X + LAYER_SHIFT, y = RowY(row) + LAYER_SHIFT;
    DrawText(s, text, TEXT_SIZE, colour(shadow), x + 2, y + 2, 1);
    DrawText(s, text, TEXT_SIZE, colour(label), x, y, 1);
  }
}

void SetUpSettings() {
  StageNumber = 0;
  ClearSharedCounters();
  for (int i = 0; i <= 2; ++i) ClearSurface(MASTER[i]);
  SetupStage(STAGE_MENU_BACKDROP, 0);
  PaintSettingsLayer(1);
  PaintSettingsLayer(2);
  ScreenCounters[STEP] = 1;
  ScreenCounters[WAITING_ROW] = 0;
}

std::string OnOff(bool on) { return Word(on ? WORD_VALUE_ON : WORD_VALUE_OFF); }

std::string ValueText(int row) {
  if (row >= ROW_FIRST_KEY && row <= ROW_LAST_KEY) {
    if (ScreenCounters[WAITING_ROW] == row) return "?";
    return KeyName(KeyCodes[ROW_KEY_SLOT[row - ROW_FIRST_KEY]]);
  }
  switch (row) {
    case ROW_MUSIC_VOLUME: return NumberText(MusicVolume);
    case ROW_EFFECT_VOLUME: return NumberText(EffectVolume);
    case ROW_WINDOW_SCALE:
      return WindowScale > 0 ? "×" + std::to_string(WindowScale)
                             : (Settings[SETTING_WINDOW_SCALE] >= 1 && Settings[SETTING_WINDOW_SCALE] <= 3 ? "×" + std::to_string(Settings[SETTING_WINDOW_SCALE]) : "-");
    case ROW_FULL_SCREEN: return OnOff(Settings[SETTING_SCREEN] == 0);
    case ROW_FILL_SCREEN: return OnOff(FillScreen);
    case ROW_LANGUAGE: return Language == LANGUAGE_JAPANESE ? "日本語" : "ENGLISH";
    default: return "";
  }
}

void Note(const std::string& text) {
  SettingsNote = text;
  ScreenCounters[NOTE_FRAMES] = NOTE_HOLD;
}

// The row waiting for a key takes the key that went down, unless it commands the game.
void TakeKey() {
  const Long key = FreshKeyDown;
  if (key == 0) return;
  FreshKeyDown = 0;
  const int row = ScreenCounters[WAITING_ROW];
  const int slot = ROW_KEY_SLOT[row - ROW_FIRST_KEY];
  ScreenCounters[WAITING_ROW] = 0;
  const BindResult r = BindKey(slot, key);
  if (r.refused) {
    // The key's own command must not act either: Esc here is an answer, not a way out.
    PendingCommand = PendingCommandArg = 0;
    PlaySoundEffect(3);
    Note(WordWith(WORD_COMMAND_KEY, KeyName(key)));
  } else {
    PlaySoundEffect(15);
    if (r.swappedWith >= 0) Note(WordWith(WORD_SWAPPED, Word(SLOT_WORD[r.swappedWith])));
    else ScreenCounters[NOTE_FRAMES] = 0;
  }
  // The new key is held now and may already serve a button: no button counts as pressed until
  // it is let go and pressed again.
  for (int b : {BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_SHOT, SETTINGS_BUTTON}) ButtonPrev[b] = 1;
}

void ChangeLanguage() {
  Language = Language == LANGUAGE_JAPANESE ? LANGUAGE_ENGLISH : LANGUAGE_JAPANESE;
  std::string error;
  if (!LoadStoryOfLanguage(error)) std::fprintf(stderr, "orvante: %s\n", error.c_str());
  // The rows are painted in the new language; the cursor stays where it is.
  const Integer cursor = MenuCursor;
  SetUpSettings();
  MenuCursor = cursor;
}

// Left (-1) or right (+1) on the row under the cursor; true when something changed.
bool ChangeValue(int row, int step) {
  switch (row) {
    case ROW_MUSIC_VOLUME:
    case ROW_EFFECT_VOLUME: {
      Integer& v = row == ROW_MUSIC_VOLUME ? MusicVolume : EffectVolume;
      if (v + step < 0 || v + step > 10) return false;
      v = static_cast<Integer>(v + step);
      ApplyPrefs();
      return true;
    }
    case ROW_WINDOW_SCALE: return StepWindowScale(step);
    case ROW_FULL_SCREEN:
      HandleMenuClick(ITEM_SCRENNOPI);
      return true;
    case ROW_FILL_SCREEN:
      FillScreen = !FillScreen;
      ApplyPrefs();
      return true;
    case ROW_LANGUAGE:
      ChangeLanguage();
      return true;
    default: return false;
  }
}

void Confirm(int row) {
  if (row == ROW_BACK) {
    PlaySoundEffect(15);
    PresentEffect(EFFECT_FADE_TO_BLACK);
    ScreenCounters[STEP] = 0;
    GameMode = MODE_OPTIONS;
  } else if (row >= ROW_FIRST_KEY && row <= ROW_LAST_KEY) {
    PlaySoundEffect(14);
    ScreenCounters[WAITING_ROW] = static_cast<Integer>(row);
    FreshKeyDown = 0;  // the SHOT that chose the row is not the answer
    Note(WordWith(WORD_PRESS_KEY, Word(SLOT_WORD[ROW_KEY_SLOT[row - ROW_FIRST_KEY]])));
  } else if (row == ROW_DEFAULT_KEYS) {
    PlaySoundEffect(15);
    DefaultKeys(KeyCodes);
    Note(Word(WORD_KEYS_DEFAULT));
  }
}

}  // namespace

void RunSettings() {
  if (ScreenCounters[STEP] == 0) {
    SetUpSettings();
    MenuCursor = 0;
    return;
  }
  BeginMenuFrame();
  if (ScreenCounters[WAITING_ROW] != 0) {
    // A player on the pad alone leaves the question with the pad's GUARDER button.
    if ((JoyButtonMask[2] & JoyButtons) != 0) {
      ScreenCounters[WAITING_ROW] = 0;
      ScreenCounters[NOTE_FRAMES] = 0;
      for (int b : {BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_SHOT, SETTINGS_BUTTON}) ButtonPrev[b] = 1;
    } else {
      TakeKey();
    }
  } else {
    const int rowStep = MenuCursorMove(ROW_LAST);
    if (rowStep != 0) PlaySoundEffect(14);
    MenuCursor = static_cast<Integer>(MenuCursor + rowStep);
    const int valueStep = MenuValueStep();
    if (valueStep != 0 && ChangeValue(MenuCursor, valueStep)) PlaySoundEffect(14);
    if (ButtonPressed(BUTTON_SHOT)) {
      ButtonPrev[BUTTON_SHOT] = 1;
      Confirm(MenuCursor);
    }
    for (int b : {BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP, BUTTON_SHOT}) ButtonPrev[b] = ButtonNow[b];
  }
  if (GameMode != MODE_SETTINGS || ScreenCounters[STEP] == 0) return;

  for (int row = ROW_FIRST_KEY; row <= ROW_LAST; ++row) {
    const std::string v = ValueText(row);
    if (v.empty()) continue;
    DrawText(DISPLAY, v, TEXT_SIZE, 9, VALUE_X + 2, RowY(row), 1);
    DrawText(DISPLAY, v, TEXT_SIZE, 15, VALUE_X, RowY(row), 1);
  }
  if (ScreenCounters[NOTE_FRAMES] > 0) {
    DrawText(DISPLAY, SettingsNote, 16, 4, 62, 445, 1);
    DrawText(DISPLAY, SettingsNote, 16, 14, 60, 443, 1);
    // A note asking for a key stays until the key comes.
    if (ScreenCounters[WAITING_ROW] == 0) --ScreenCounters[NOTE_FRAMES];
  }
  BitBlt(MSCREEN, 0, 0, 480, 480, DISPLAY, 0, 0, SRCCOPY);
  DrawCursorShip(70, RowY(MenuCursor) - 6);
}

// The words of the window around the game (menu bar, wait dialog, message boxes) in the player's
// language. The game's own screens keep their words in both languages.
#pragma once

#include <string>

enum LanguageValue : int {
  LANGUAGE_ENGLISH = 0,
  LANGUAGE_JAPANESE = 1,
};
// The language of the window's words and of the story; chosen on the SETTINGS screen.
extern int Language;
// The language asked for this run only (--language), never saved; -1 when none was asked.
extern int LanguageForRun;

enum WordId : int {
  // menu bar: top-level menus
  WORD_DIFFICULTY, WORD_WAIT, WORD_OPTIONS, WORD_INVINCIBLE, WORD_HIT_BOXES, WORD_FULL_SCREEN,
  WORD_SCALE, WORD_RESET, WORD_QUIT,
  // menu bar: the options menu
  WORD_ON, WORD_OFF, WORD_MUSIC, WORD_SOUND_EFFECTS, WORD_DEMO, WORD_GUARDERS_HELD,
  WORD_GUARDER_WEAPON, WORD_SHIP_WEAPON,
  // guarder weapons 1..8, then ship weapons 0..7
  WORD_GUARDER_WEAPON_1, WORD_GUARDER_WEAPON_8 = WORD_GUARDER_WEAPON_1 + 7,
  WORD_SHIP_WEAPON_0, WORD_SHIP_WEAPON_7 = WORD_SHIP_WEAPON_0 + 7,
  // the wait dialog
  WORD_WAIT_PROMPT, WORD_WAIT_TITLE, WORD_WAIT_RANGE,
  // message boxes
  WORD_ERROR, WORD_FILE_MISSING, WORD_FILE_DAMAGED,
  // the SETTINGS screen: its title, its rows in order, its values and its notes (%s: a name)
  WORD_SETTINGS, WORD_BACK, WORD_KEY_UP, WORD_KEY_DOWN, WORD_KEY_LEFT, WORD_KEY_RIGHT, WORD_KEY_SHOT,
  WORD_KEY_GUARDER, WORD_KEY_G_SHOOT, WORD_KEY_PAUSE, WORD_DEFAULT_KEYS, WORD_MUSIC_VOLUME,
  WORD_EFFECT_VOLUME, WORD_WINDOW_SCALE, WORD_START_FULL_SCREEN, WORD_FILL_SCREEN, WORD_LANGUAGE,
  WORD_VALUE_ON, WORD_VALUE_OFF, WORD_PRESS_KEY, WORD_COMMAND_KEY, WORD_SWAPPED, WORD_KEYS_DEFAULT,
  WORD_COUNT
};

// The word in the current language.
const char* Word(WordId id);
// The word in a given language.
const char* WordIn(WordId id, int language);
// The word with its %s replaced by `name`.
std::string WordWith(WordId id, const std::string& name);
// The language a first start chooses from the locale: Japanese for a LANG beginning with "ja".
int LanguageFromLocale(const char* lang);

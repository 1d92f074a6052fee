// The table of the window's words: English and the game's original Japanese, side by side.
#include "shell/words.h"

#include <cstring>
#include <iterator>

// Word() reads this on every call, so a change switches every later lookup at once.
int Language = LANGUAGE_ENGLISH;
int LanguageForRun = -1;

namespace {

// One row of WORDS; a WordId indexes it, so rows must follow the enum's order.
struct WordPair {
  const char* english;
  const char* japanese;
};

// Weapon names are written as they always were in Japanese (the odd half-width letters included).
constexpr WordPair WORDS[] = {
    //  English                          Japanese
    {"Difficulty", "難易度"},
    {"Wait", "ウェイト"},
    {"Options", "オプション"},
    {"Invincible", "無敵"},
    {"Hit boxes", "当たり判定"},
    {"Full screen", "全画面"},
    {"Scale", "拡大"},
    {"Reset", "リセット"},
    {"Quit", "終了"},
    {"On", "あり"},
    {"Off", "なし"},
    {"Music", "音楽"},
    {"Sound effects", "効果音"},
    {"Demo", "デモ"},
    {"Guarders held while shooting", "ショット中のガ－ダ－固定"},
    {"Weapon", "ウェポン"},
    {"Ship weapon", "自機ウェポン"},
    {"V Vulcan", "Ｖバルカン"},
    {"S Spread", "Ｓスプレッド"},
    {"F Fire", "Ｆファイア"},
    {"W Wide", "Ｗワイド"},
    {"R Ring", "Ｒリング"},
    {"B Bound", "Ｂバウンド"},
    {"D Split", "D分裂"},
    {"L Laser", "Ｌレｰザー"},
    {"V Vulcan", "Vバルカン"},
    {"S Spread", "Ｓプレッド"},
    {"F Fire", "Ｆファイア"},
    {"W Wide", "Ｗワイド"},
    {"R Ring", "Ｒリング"},
    {"B Bound", "Ｂバウンド"},
    {"D Split", "Ｄ分裂"},
    {"L Laser", "Ｌレーザー"},
    {"Enter the frame wait (0 to 1000) ", "ウェイトの値を入力してください (0 ～ 1000) "},
    {"Frame wait", "ウェイト設定"},
    {"Enter a value from 0 to 1000.", "0 から 1000 までの値を入力してください。"},
    {"Error", "エラ－"},
    {"A data file is missing. The game will close.", "ファイルがありません！終了します。"},
    {"A data file is damaged. The game will close.", "ファイルが壊れています！終了します。"},
    {"SETTINGS", "設定"},
    {"BACK", "もどる"},
    {"UP", "上"},
    {"DOWN", "下"},
    {"LEFT", "左"},
    {"RIGHT", "右"},
    {"SHOT", "ショット"},
    {"GUARDER", "ガーダー"},
    {"G-SHOOT", "Gシュート"},
    {"PAUSE", "ポーズ"},
    {"DEFAULT KEYS", "キーを元に戻す"},
    {"MUSIC VOLUME", "音楽の音量"},
    {"EFFECT VOLUME", "効果音の音量"},
    {"WINDOW SCALE", "ウィンドウの拡大"},
    {"FULL SCREEN", "全画面"},
    {"FILL THE SCREEN", "画面いっぱいに表示"},
    {"LANGUAGE", "言語 LANGUAGE"},
    {"ON", "オン"},
    {"OFF", "オフ"},
    {"PRESS THE KEY FOR %s", "%sのキーを押してください"},
    {"%s IS A COMMAND KEY", "%sはコマンドキーです"},
    {"SWAPPED WITH %s", "%sと入れ替えました"},
    {"DEFAULT KEYS SET", "キーを元に戻しました"},
};
// This count check catches a missing or extra row, but not two rows out of order.
static_assert(std::size(WORDS) == WORD_COUNT, "one pair of words for every WordId");

}  // namespace

const char* WordIn(WordId id, int language) {
  // An id outside the table gives an empty string instead of reading past the end.
  if (id < 0 || id >= WORD_COUNT) return "";
  // Any language other than Japanese, including -1, falls back to English.
  return language == LANGUAGE_JAPANESE ? WORDS[id].japanese : WORDS[id].english;
}

const char* Word(WordId id) { return WordIn(id, Language); }

std::string WordWith(WordId id, const std::string& name) {
  std::string w = Word(id);
  // Only the first %s is replaced, so WORD_SWAPPED with "SHOT" gives "SWAPPED WITH SHOT". A word
  // with no %s comes back unchanged, and the name goes in as plain text, so any % inside it stays
  // as it is.
  const size_t at = w.find("%s");
  if (at != std::string::npos) w.replace(at, 2, name);
  return w;
}

int LanguageFromLocale(const char* lang) {
  // Only the first two characters are compared: "ja_JP.UTF-8" gives Japanese, while null, an empty
  // string or "en_US" give English.
  return lang != nullptr && std::strncmp(lang, "ja", 2) == 0 ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH;
}

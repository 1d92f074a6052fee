// The player's preferences beyond the settings record: prefs.ini beside data.dat, an INI file
// a person may edit. A bad value falls back to its default with a line on stderr; keys the game
// does not know, comments and the layout are kept when the game writes the file again.
#include <ini.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "host/host.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/words.h"

namespace {

// What prefs.ini holds, as one comparable record.
struct Prefs {
  Long keys[8];
  int musicVolume = 10, effectVolume = 10;
  bool fill = false;
  int language = LANGUAGE_ENGLISH;
  bool operator==(const Prefs&) const = default;
};

// A key of the file: its section and name.
struct PrefKey {
  const char* section;
  const char* name;
};
// The keys of the logical buttons, in the order of KeyCodes.
constexpr PrefKey BUTTON_KEYS[8] = {
    {"keys", "shot"}, {"keys", "guarder"}, {"keys", "g-shoot"}, {"keys", "pause"},
    {"keys", "up"},   {"keys", "down"},    {"keys", "left"},    {"keys", "right"},
};
constexpr PrefKey MUSIC_KEY{"sound", "music"};
constexpr PrefKey EFFECTS_KEY{"sound", "effects"};
constexpr PrefKey FILL_KEY{"window", "fill"};
constexpr PrefKey LANGUAGE_KEY{"game", "language"};

Prefs Loaded;         // as read and repaired at start (the defaults when there was no file)
Prefs AtStart;        // what the run began with: unchanged at exit means nothing to write
std::string OldText;  // the file as read, kept so that the rewrite keeps what we do not know
bool Unreadable = false;

Prefs Defaults() {
  Prefs p;
  DefaultKeys(p.keys);
  p.language = LanguageFromLocale(std::getenv("LANG"));
  return p;
}

Prefs Current() {
  Prefs p;
  for (int i = 0; i < 8; ++i) p.keys[i] = KeyCodes[i];
  p.musicVolume = MusicVolume;
  p.effectVolume = EffectVolume;
  p.fill = FillScreen;
  // A language asked for one run is not the player's choice: the file keeps what it had.
  p.language = LanguageForRun >= 0 && Language == LanguageForRun ? Loaded.language : Language;
  return p;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string FullName(const PrefKey& k) { return std::string(k.section) + "." + k.name; }

// Set while the game reads back the text it is about to write: what that finds is not news.
bool Quiet = false;

void SayRepaired(const PrefKey& k, const std::string& value, const std::string& replacement) {
  if (Quiet) return;
  std::fprintf(stderr, "orvante: prefs.ini: %s = \"%s\" is not a value it can take; %s is used\n",
               FullName(k).c_str(), value.c_str(), replacement.c_str());
}

bool Volume(const std::string& text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < 0 || v > 10) return false;
  out = static_cast<int>(v);
  return true;
}

std::string ValueOf(const Prefs& p, const PrefKey& k) {
  for (int i = 0; i < 8; ++i)
    if (&k == &BUTTON_KEYS[i]) return KeyName(p.keys[i]);
  if (&k == &MUSIC_KEY) return std::to_string(p.musicVolume);
  if (&k == &EFFECTS_KEY) return std::to_string(p.effectVolume);
  if (&k == &FILL_KEY) return p.fill ? "yes" : "no";
  return p.language == LANGUAGE_JAPANESE ? "ja" : "en";
}

std::vector<const PrefKey*> AllKeys() {
  std::vector<const PrefKey*> all;
  for (const PrefKey& k : BUTTON_KEYS) all.push_back(&k);
  for (const PrefKey* k : {&MUSIC_KEY, &EFFECTS_KEY, &FILL_KEY, &LANGUAGE_KEY}) all.push_back(k);
  return all;
}

using Values = std::map<std::string, std::string>;  // "section.name" -> value (names in lower case)

int Collect(void* user, const char* section, const char* name, const char* value) {
  (*static_cast<Values*>(user))[Lower(section) + "." + Lower(name)] = value;
  return 1;
}

// Reads the values of a file's text over the defaults, repairing what it must.
Prefs Parse(const std::string& text) {
  Prefs p = Defaults();
  Values values;
  const int bad = ini_parse_string(text.c_str(), Collect, &values);
  if (bad > 0 && !Quiet)
    std::fprintf(stderr, "orvante: prefs.ini: line %d (and any after it like it) is not a setting; "
                 "it is left as it stands\n", bad);
  auto find = [&values](const PrefKey& k, std::string& v) {
    const auto it = values.find(FullName(k));
    if (it == values.end()) return false;
    v = it->second;
    return true;
  };
  std::string v;
  for (int i = 0; i < 8; ++i) {
    if (!find(BUTTON_KEYS[i], v)) continue;
    const Long key = KeyByName(v);
    if (key == 0 || KeyIsCommand(key)) {
      SayRepaired(BUTTON_KEYS[i], v, KeyName(p.keys[i]));
    } else {
      p.keys[i] = key;
    }
  }
  // Two buttons on one key would leave one of them unreachable.
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j)
      if (p.keys[i] == p.keys[j]) {
        if (!Quiet)
          std::fprintf(stderr, "orvante: prefs.ini: %s and %s share the key %s; the default keys are used\n",
                     FullName(BUTTON_KEYS[i]).c_str(), FullName(BUTTON_KEYS[j]).c_str(), KeyName(p.keys[i]).c_str());
        DefaultKeys(p.keys);
          i = j = 8;
      }
  if (find(MUSIC_KEY, v) && !Volume(v, p.musicVolume)) SayRepaired(MUSIC_KEY, v, "10");
  if (find(EFFECTS_KEY, v) && !Volume(v, p.effectVolume)) SayRepaired(EFFECTS_KEY, v, "10");
  if (find(FILL_KEY, v)) {
    const std::string f = Lower(v);
    if (f == "yes" || f == "no") p.fill = f == "yes";
    else SayRepaired(FILL_KEY, v, "no");
  }
  if (find(LANGUAGE_KEY, v)) {
    const std::string l = Lower(v);
    if (l == "en" || l == "ja") p.language = l == "ja" ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH;
    else SayRepaired(LANGUAGE_KEY, v, p.language == LANGUAGE_JAPANESE ? "ja" : "en");
  }
  return p;
}

constexpr const char* FRESH_FILE =
    "# ORVANTE ZURAR preferences. The game writes this file when you change a setting on its\n"
    "# SETTINGS screen; you may edit it too. A value the game cannot take falls back to its\n"
    "# default (the game says so when it starts), and lines it does not know are kept.\n"
    "\n"
    "[keys]\n"
    "# Letters, digits, UP DOWN LEFT RIGHT, SHIFT CTRL ALT ENTER SPACE BACKSPACE, F3..F10, F12.\n"
    "shot = \n"
    "guarder = \n"
    "g-shoot = \n"
    "pause = \n"
    "up = \n"
    "down = \n"
    "left = \n"
    "right = \n"
    "\n"
    "[sound]\n"
    "# 0 (silent) to 10 (full); each step is 3 dB.\n"
    "music = \n"
    "effects = \n"
    "\n"
    "[window]\n"
    "# yes: full screen fills the screen; no: full screen at a whole-number scale, sharp.\n"
    "fill = \n"
    "\n"
    "[game]\n"
    "# en or ja: the words of the window and the story.\n"
    "language = \n";

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

double VolumeGain(int step) {
  if (step <= 0) return 0.0;
  if (step >= 10) return 1.0;
  return std::pow(10.0, -VOLUME_STEP_DB * (10 - step) / 20.0);
}

std::string PrefsPath() {
  const std::string settings = SettingsPath();
  const size_t slash = settings.find_last_of('/');
  return (slash == std::string::npos ? std::string(".") : settings.substr(0, slash)) + "/prefs.ini";
}

void LoadPrefs() {
  PrefsRead = true;
  Loaded = Defaults();
  OldText.clear();
  Unreadable = false;
  const std::string path = PrefsPath();
  if (FileExists(path) || FolderExists(path)) {
    std::vector<uint8_t> bytes;
    if (FolderExists(path) || !ReadWholeFile(path, bytes)) {
      Unreadable = true;
      std::fprintf(stderr, "orvante: %s cannot be read; the defaults hold, and the file is left as it "
                   "is until a setting is changed\n", path.c_str());
    } else {
      // The INI reader reads a C string and never sees what stands after a NUL byte, so the file
      // is taken without them: what is read and what a rewrite keeps are then the same text.
      for (uint8_t b : bytes)
        if (b != 0) OldText += static_cast<char>(b);
      Loaded = Parse(OldText);
    }
  }
  for (int i = 0; i < 8; ++i) KeyCodes[i] = Loaded.keys[i];
  MusicVolume = static_cast<Integer>(Loaded.musicVolume);
  EffectVolume = static_cast<Integer>(Loaded.effectVolume);
  FillScreen = Loaded.fill;
  Language = Loaded.language;
  AtStart = Loaded;
}

void KeepPrefsAsStart() { AtStart = Current(); }

void ApplyPrefs() {
  TheHost->SetVolumes(VolumeGain(MusicVolume), VolumeGain(EffectVolume));
  TheHost->SetFullScreenFill(FillScreen);
}

std::string PrefsText(const std::string& old) {
  const Prefs now = Current();
  const std::vector<const PrefKey*> all = AllKeys();
  std::vector<bool> written(all.size(), false);
  std::istringstream in(old.empty() ? std::string(FRESH_FILE) : old);
  std::string line, section, out;
  // Sections seen, with where their last line ends in `out`, to add a missing key there.
  std::map<std::string, size_t> sectionEnd;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (!t.empty() && t[0] == '[' && t.back() == ']') section = Lower(Trim(t.substr(1, t.size() - 2)));
    const size_t eq = t.find_first_of("=:");
    bool replaced = false;
    if (!t.empty() && t[0] != '#' && t[0] != ';' && t[0] != '[' && eq != std::string::npos) {
      const std::string name = Lower(Trim(t.substr(0, eq)));
      for (size_t k = 0; k < all.size(); ++k) {
        if (section != all[k]->section || name != all[k]->name) continue;
        out += std::string(all[k]->name) + " = " + ValueOf(now, *all[k]) + "\n";
        written[k] = replaced = true;
      }
    }
    if (!replaced) out += line + "\n";
    if (!section.empty()) sectionEnd[section] = out.size();
  }
  // Keys the old file lacks go to the end of their section, or to a new one at the end.
  for (size_t k = 0; k < all.size(); ++k) {
    if (written[k]) continue;
    const std::string entry = std::string(all[k]->name) + " = " + ValueOf(now, *all[k]) + "\n";
    const auto it = sectionEnd.find(all[k]->section);
    if (it == sectionEnd.end()) {
      out += std::string("[") + all[k]->section + "]\n";
      sectionEnd[all[k]->section] = out.size();
    }
    const size_t at = sectionEnd[all[k]->section];
    out.insert(at, entry);
    for (auto& [name, end] : sectionEnd)
      if (end >= at) end += entry.size();
  }
  return out;
}

void SavePrefs() {
  // A run with options meant for that run alone, or one in which the player changed nothing,
  // leaves the file as it found it: a file that could not be read is not replaced by defaults.
  if (!PrefsRead || SettingsForOneRun || Current() == AtStart) return;
  const std::string path = PrefsPath();
  std::string text = PrefsText(Unreadable ? std::string() : OldText);
  // Kept lines can change what the INI reader makes of the file (a continuation line under a
  // rewritten key, a line too long for it): the text is read back as the game will read it, and
  // when that gives other values the file is written afresh, the old one kept beside it.
  Quiet = true;
  const bool readsBack = Parse(text) == Current();
  Quiet = false;
  if (!readsBack) {
    text = PrefsText(std::string());
    const std::string aside = path + ".old";
    if (WriteFileAtomically(aside, std::vector<uint8_t>(OldText.begin(), OldText.end())))
      std::fprintf(stderr, "orvante: prefs.ini's own lines could not be kept as they stand; it is written "
                   "afresh, and the old file is kept as %s\n", aside.c_str());
  }
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos) MakeFolders(path.substr(0, slash));
  if (!WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end())))
    std::fprintf(stderr, "orvante: could not write the preferences file %s\n", path.c_str());
}

// prefs.ini: the first start's language, a round trip that keeps what the game does not know,
// damaged files repaired with a line naming the key and left as they are, and the runs that
// never write it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/replay.h"
#include "shell/words.h"
#include "story/story.h"
#include "support.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
// ReadWholeFile's result is ignored here; in the story test, the assertion that the first line is
// found is what stops it going on with a file that was not read.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  ReadWholeFile(path, bytes);
  return bytes;
}

class PrefsTest : public HeadlessTest {
 protected:
  // Points DataFolder at a fresh scratch folder so every load and save touches only this test's
  // prefs.ini, and pins LANG to a British English locale so the first-start language does not
  // depend on the machine running the tests.
  void SetUp() override {
    HeadlessTest::SetUp();
    DataFolder = folder.path();
    const char* lang = std::getenv("LANG");
    savedLang = lang ? lang : "";
    hadLang = lang != nullptr;
    setenv("LANG", "en_GB.UTF-8", 1);
    // SavePrefs writes only while this is false, so each test starts with saving allowed.
    SettingsForOneRun = false;
  }
  // LANG goes back as it was, unset if it was unset, and every global the tests change is reset,
  // because these globals outlive the fixture and would leak into the next test.
  void TearDown() override {
    if (hadLang) setenv("LANG", savedLang.c_str(), 1);
    else unsetenv("LANG");
    SettingsForOneRun = false;
    DefaultKeys(KeyCodes);
    MusicVolume = EffectVolume = 10;
    FillScreen = false;
    Language = LANGUAGE_ENGLISH;
    HeadlessTest::TearDown();
  }
  // Loads the file, returning what the game said on stderr.
  std::string Load() {
    // Capture must begin before LoadPrefs so every message it prints lands in the returned string;
    // an empty result means the file was read without complaint.
    testing::internal::CaptureStderr();
    LoadPrefs();
    return testing::internal::GetCapturedStderr();
  }
  ScratchFolder folder;
  std::string savedLang;
  // Kept apart from savedLang because an unset LANG and an empty one are restored differently.
  bool hadLang = false;
};

TEST_F(PrefsTest, FirstStartChoosesTheLanguageFromTheLocaleAndTheFileWinsAfterwards) {
  setenv("LANG", "ja_JP.UTF-8", 1);
  // With no prefs.ini the language follows the ja_JP locale, and nothing is said because a missing
  // file is not damage.
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(Language, LANGUAGE_JAPANESE);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(KeyCodes[i], DEFAULT_KEY_CODES[i]);
  EXPECT_EQ(MusicVolume, 10);
  EXPECT_EQ(EffectVolume, 10);
  // Nothing changed: nothing written, not even the defaults.
  SavePrefs();
  EXPECT_FALSE(std::filesystem::exists(folder.file("prefs.ini")));

  // Once a file exists its language wins: en under a Japanese locale, then ja under the neutral C
  // locale.
  folder.write("prefs.ini", Bytes("[game]\nlanguage = en\n"));
  Load();
  EXPECT_EQ(Language, LANGUAGE_ENGLISH);
  setenv("LANG", "C", 1);
  folder.write("prefs.ini", Bytes("[game]\nlanguage = ja\n"));
  Load();
  EXPECT_EQ(Language, LANGUAGE_JAPANESE);
}

TEST_F(PrefsTest, ARewriteKeepsCommentsAndUnknownKeysAndReadsBackTheSame) {
  const std::string file =
      "# my keys\n"
      "[keys]\n"
      "shot = j\n"
      "up = W\n"
      "turbo = Q\n"
      "[sound]\n"
      "music = 4\n"
      "[mods]\n"
      "colour = green\n";
  folder.write("prefs.ini", Bytes(file));
  EXPECT_EQ(Load(), "");
  // A lowercase letter is read as its uppercase key code; DOWN is absent from the file and keeps
  // its default.
  EXPECT_EQ(KeyCodes[KEY_SLOT_SHOT], 'J');
  EXPECT_EQ(KeyCodes[KEY_SLOT_UP], 'W');
  EXPECT_EQ(KeyCodes[KEY_SLOT_DOWN], VK_DOWN);
  EXPECT_EQ(MusicVolume, 4);
  EXPECT_EQ(EffectVolume, 10);

  // These are two changes the file lacks, so the save must add effects and fill lines while
  // keeping everything else.
  EffectVolume = 7;
  FillScreen = true;
  SavePrefs();
  const std::string written = Text(folder.read("prefs.ini"));
  // Each fragment must appear verbatim: the comment, the unknown turbo key and the whole unknown
  // section survive, and shot is written back uppercased.
  for (const char* kept : {"# my keys\n", "turbo = Q\n", "[mods]\ncolour = green\n", "shot = J\n",
                           "music = 4\n", "effects = 7\n", "fill = yes\n"})
    EXPECT_NE(written.find(kept), std::string::npos) << kept << " in\n" << written;

  // Back to the defaults first, so the values seen after the reload can only come from the written
  // file.
  DefaultKeys(KeyCodes);
  MusicVolume = EffectVolume = 10;
  FillScreen = false;
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(KeyCodes[KEY_SLOT_SHOT], 'J');
  EXPECT_EQ(EffectVolume, 7);
  EXPECT_TRUE(FillScreen);
  // Read as written: a second save has nothing to change.
  SavePrefs();
  EXPECT_EQ(Text(folder.read("prefs.ini")), written);
}

TEST_F(PrefsTest, DamagedFilesAreRepairedAloudAndLeftAsTheyAre) {
  struct Case {
    const char* what;
    std::string file;
    const char* said;  // on stderr
  };
  std::string noise;
  // Bytes of every kind but the ones that make a line a setting, a section or a comment.
  for (int i = 0; i < 600; ++i) {
    // Each value falls in 1 to 255, so the noise never holds a NUL byte; i = 0 gives 17 % 255 + 1
    // = 18, and i = 1 gives 168 + 1 = 169.
    const char c = static_cast<char>((i * 151 + 17) % 255 + 1);
    noise += (c == '=' || c == ':' || c == '[' || c == ';' || c == '#') ? '?' : c;
  }
  // Each case must name the offending key or line on stderr; the X case fails because X already
  // belongs to another button by default.
  const Case cases[] = {
      {"noise", noise + "\n[sound]\nmusic = 3\n", "is not a setting"},
      {"volume out of range", "[sound]\nmusic = 11\n", "sound.music = \"11\""},
      {"volume not a number", "[sound]\neffects = loud\n", "sound.effects = \"loud\""},
      {"command key", "[keys]\nshot = F1\n", "keys.shot = \"F1\""},
      {"unknown key name", "[keys]\npause = ö\n", "keys.pause"},
      {"two buttons on one key", "[keys]\nshot = X\n", "share the key X"},
      {"bad fill", "[window]\nfill = maybe\n", "window.fill"},
      {"bad language", "[game]\nlanguage = klingon\n", "game.language"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("prefs.ini", Bytes(c.file));
    const std::string said = Load();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // Only settings a damaged line could touch are checked against their defaults; MusicVolume is
    // left out because the noise case sets it.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(KeyCodes[i], DEFAULT_KEY_CODES[i]) << "slot " << i;
    EXPECT_EQ(EffectVolume, 10);
    EXPECT_FALSE(FillScreen);
    EXPECT_EQ(Language, LANGUAGE_ENGLISH);
    // Saving right after a damaged load must leave the file byte for byte as written, since the
    // run changed nothing.
    SavePrefs();
    EXPECT_EQ(Text(folder.read("prefs.ini")), c.file);
  }
  // The good line after the noise still counts.
  folder.write("prefs.ini", Bytes(cases[0].file));
  Load();
  EXPECT_EQ(MusicVolume, 3);
}

TEST_F(PrefsTest, AnUnreadableFileIsReplacedOnlyOnceThePlayerChangesASetting) {
  // A directory named prefs.ini is a path that exists but cannot be read as a file.
  std::filesystem::create_directory(folder.file("prefs.ini"));
  const std::string said = Load();
  EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
  EXPECT_EQ(MusicVolume, 10);
  // With nothing changed, the save leaves the directory alone.
  SavePrefs();
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("prefs.ini")));

  // An unreadable plain file (the directory gone, a file nobody may read in its place) would be
  // replaced by a fresh one holding the change; here the folder stands in its way, so the game
  // says it could not write rather than losing anything.
  MusicVolume = 5;
  testing::internal::CaptureStderr();
  SavePrefs();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not write"), std::string::npos);
  std::filesystem::remove(folder.file("prefs.ini"));
  // With the directory gone, the save creates a fresh file holding both the change and the
  // untouched defaults.
  SavePrefs();
  const std::string fresh = Text(folder.read("prefs.ini"));
  EXPECT_NE(fresh.find("music = 5\n"), std::string::npos) << fresh;
  EXPECT_NE(fresh.find("shot = Z\n"), std::string::npos) << fresh;
}

TEST_F(PrefsTest, ARunWithOneRunOptionsNeverWritesIt) {
  // With no file loaded, a changed setting would make SavePrefs write; the one-run flag alone
  // prevents it.
  Load();
  MusicVolume = 2;
  SettingsForOneRun = true;
  SavePrefs();
  EXPECT_FALSE(std::filesystem::exists(folder.file("prefs.ini")));
}

TEST_F(PrefsTest, ARecordingMadeWithThePlayersKeysReplaysWithThemAndOneWithoutWithTheDefaults) {
  // Eight codes that all differ from the defaults; 32 is the space character's code.
  int32_t keys[8] = {'J', 'K', 'L', 32, 'W', 'S', 'A', 'D'};
  ASSERT_TRUE(Replay::StartRecording(folder.file("own.ozr"), 9));
  Replay::NoteKeys(keys);
  Replay::Record(HostEvent{HostEvent::KEY_DOWN, 'J'});
  Replay::Finish();
  ASSERT_TRUE(Replay::StartRecording(folder.file("plain.ozr"), 9));
  int32_t defaults[8];
  for (int i = 0; i < 8; ++i) defaults[i] = DEFAULT_KEY_CODES[i];
  // Noting the default keys must add nothing, as the check on the plain file's bytes shows.
  Replay::NoteKeys(defaults);
  Replay::Finish();
  EXPECT_EQ(Text(folder.read("plain.ozr")).find("keys"), std::string::npos);

  uint64_t seed = 0;
  std::string error;
  int32_t read[8];
  ASSERT_TRUE(Replay::StartPlayback(folder.file("own.ozr"), seed, error)) << error;
  Replay::RecordedKeys(read);
  // Playback hands back exactly the eight codes that were noted.
  EXPECT_TRUE(std::equal(std::begin(read), std::end(read), std::begin(keys)));
  HostEvent e;
  EXPECT_TRUE(Replay::NextDue(e));  // the entry after the keys line is there
  // A recording without noted keys gives back the default codes.
  ASSERT_TRUE(Replay::StartPlayback(folder.file("plain.ozr"), seed, error)) << error;
  Replay::RecordedKeys(read);
  EXPECT_TRUE(std::equal(std::begin(read), std::end(read), std::begin(defaults)));
  // Playback is stopped so later tests do not inherit it.
  Replay::StopPlayback();
}

TEST_F(PrefsTest, TheStoryFollowsTheLanguageAndFallsBackToEnglish) {
  // The shipped English story is the base for a Japanese edition that differs only in its first
  // prologue line.
  const std::vector<uint8_t> english = ReadFile(std::string(ORVANTE_DATA_DIR) + "/story.txt");
  std::string japanese = Text(english);
  const std::string first = "| FORTY YEARS AGO A SEED FELL\n";
  const size_t at = japanese.find(first);
  ASSERT_NE(at, std::string::npos);
  japanese.replace(at, first.size(), "| 四十年前、種がひとつ落ちた\n");
  // Only the English file sits in the scratch folder; each case places or omits story-ja.txt
  // itself.
  folder.write("story.txt", english);
  struct Case {
    int language;
    const char* japaneseFile;  // null: none
    const char* firstLine;
    bool said;  // a line on stderr
  };
  // English ignores story-ja.txt, Japanese reads the edition, and a missing or damaged Japanese
  // file falls back to English with a line on stderr.
  const Case cases[] = {
      {LANGUAGE_ENGLISH, "edition", "FORTY YEARS AGO A SEED FELL", false},
      {LANGUAGE_JAPANESE, "edition", "四十年前、種がひとつ落ちた", false},
      {LANGUAGE_JAPANESE, nullptr, "FORTY YEARS AGO A SEED FELL", true},
      {LANGUAGE_JAPANESE, "damaged", "FORTY YEARS AGO A SEED FELL", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + (c.japaneseFile ? c.japaneseFile : " none"));
    // Removed each time so a case without a Japanese file does not see the previous case's file.
    std::filesystem::remove(folder.file("story-ja.txt"));
    if (c.japaneseFile != nullptr)
      folder.write("story-ja.txt", Bytes(std::string(c.japaneseFile) == "edition" ? japanese : "prologue\n| cut"));
    Language = c.language;
    std::string error;
    testing::internal::CaptureStderr();
    // Loading succeeds in every case, fallback included; only the stderr line tells a fallback
    // apart.
    ASSERT_TRUE(LoadStoryOfLanguage(error)) << error;
    EXPECT_EQ(!testing::internal::GetCapturedStderr().empty(), c.said);
    EXPECT_EQ(PrologueLines[0], c.firstLine);
  }
}

}  // namespace

// Recording every game from the frame after START is chosen, keeping it when it ends, and
// playing one back: the starting values restored, the recorded polls in place of the player's.
#include "shell/records.h"

#include <cstdio>
#include <sstream>

#include "frontend/frontend.h"
#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/words.h"
#include "stage/stage.h"

namespace Records {

namespace {

// The buttons a kept game's polls hold, one bit each in this order (the .ozr files rely on it).
constexpr int BUTTONS[8] = {BUTTON_DOWN,    BUTTON_LEFT, BUTTON_RIGHT, BUTTON_UP,
                            BUTTON_GUARDER, BUTTON_SHOT, BUTTON_PAUSE, BUTTON_G_SHOOT};
// Key commands a game reads from the poll's moment: the pause's weapon changes and F1.
constexpr Long GAME_COMMANDS[3] = {CMD_TITLE, CMD_SHIP_WEAPON, CMD_GUARDER_WEAPON};

// Any pending command other than these three is neither recorded nor replayed.
bool IsGameCommand(Long c) { return c == GAME_COMMANDS[0] || c == GAME_COMMANDS[1] || c == GAME_COMMANDS[2]; }

// AfterFrame sets this when a game begins on the title and clears it when the game returns to the
// title.
bool IsRecording = false;
// Shared by both sides: recording takes Current.frames from it, and watching compares the frames
// elapsed since it with the replay's.
long StartFrame = 0;
Ozr::Game Current;   // being recorded
Ozr::Game Pending;   // ended, waiting for a name

bool IsWatching = false;
bool ExitAtEnd = false;
// Set only around WatchFramesThisFrame's own PollInput, so that NotePoll neither records nor
// overwrites the viewer's real buttons.
bool ReadingReal = false;
Ozr::Game Watched;
// Next and WatchNext hold a game asked for in the middle of a frame; AfterFrame starts it at the
// frame's end.
Ozr::Game Next;
bool WatchNext = false;
// Index of the next recorded poll that NotePoll feeds while watching.
size_t NextPoll = 0;
int Speed = 1;
bool Paused = false;
// The viewer's settings and language: StartWatching saves them before the replay's values
// overwrite them, and StopWatching puts them back.
Integer PlayerSettings[21];
int PlayerLanguage = 0;

// The values a game starts from, in the file's fixed order.
template <typename F>
void EachStartValue(F&& f) {
  // This order is the file's. SetStart checks g.start by index (0 Difficulty, 1 SpecialMode, 2
  // StageNumber, 3 StageSection, 5 ShipWeapon, 6 GuarderWeapon, 7 FrameCounter, 8 GameMode, 9
  // MenuCursor), so reordering or adding values breaks kept files and those checks.
  for (Integer* v : {&Difficulty, &SpecialMode, &StageNumber, &StageSection, &Lives, &ShipWeapon, &GuarderWeapon,
                     &FrameCounter, &GameMode, &MenuCursor, &DemoPlay, &PlayerState})
    f(*v);
  for (Integer& v : ScreenCounters) f(v);
  for (Integer& v : GuarderFrame) f(v);
  for (Integer& v : GuarderSwing) f(v);
  for (Integer& v : ButtonPrev) f(v);
  for (Integer& v : Settings) f(v);
  for (Integer& v : TestSwitches) f(v);
  for (Integer& v : ScriptVars) f(v);
  for (Integer& v : DemoButtons) f(v);
}

std::vector<int32_t> StartValues() {
  std::vector<int32_t> out;
  EachStartValue([&](Integer& v) { out.push_back(v); });
  // Score and ExtendCount come last, cut to 32 bits, which is why SetStart expects two more values
  // than EachStartValue visits.
  out.push_back(static_cast<int32_t>(Score));
  out.push_back(static_cast<int32_t>(ExtendCount));
  return out;
}

// The generator's state and the values kept as real numbers, as exact text.
std::string StartText() {
  // The generator is written with its stream operator, then the doubles as %a hexadecimal floats,
  // which read back bit for bit; SetStart reads them in the same order, the 21 scene values first
  // and then the eight named ones.
  std::ostringstream s;
  s << RandomSource;
  char number[40];
  // The comma operator fills `number` first and then streams it.
  for (double v : SceneVars) s << ' ' << (std::snprintf(number, sizeof number, "%a", v), number);
  for (double* v : {&GuarderOffsetX[0], &GuarderOffsetX[1], &GuarderOffsetX[2], &GuarderOffsetY[0],
                    &GuarderOffsetY[1], &GuarderOffsetY[2], &PlayerDirX, &PlayerDirY})
    s << ' ' << (std::snprintf(number, sizeof number, "%a", *v), number);
  return s.str();
}

// Every check and parse runs before any state changes, so a refused game leaves the running game
// as it was.
bool SetStart(const Ozr::Game& g) {
  size_t i = 0;
  const size_t expected = g.start.size();
  size_t count = 0;
  EachStartValue([&](Integer&) { ++count; });
  if (expected != count + 2) return false;
  // A file is only as honest as its checksum: values that would take the game off its tables are
  // refused (difficulty, special mode, stage, section, weapons, frame counter, mode, cursor).
  const auto& v = g.start;
  // GameMode must be one of the modes that IsGameStart sees a game begin in.
  const bool mode = v[8] == MODE_EVENT || v[8] == MODE_EVENT_LOADED || v[8] == MODE_STAGE_START;
  // Stage must be 1 to 7, section 0 to 4, ship weapon 0 to 7, guarder weapon 1 to 8, frame counter
  // 0 to 255 and cursor 0 to 6; lives and the arrays are not range-checked.
  if (v[0] < 0 || v[0] > 2 || v[1] < 0 || v[1] > 1 || v[2] < 1 || v[2] > 7 || v[3] < 0 || v[3] > 4 || v[5] < 0 ||
      v[5] > 7 || v[6] < 1 || v[6] > 8 || v[7] < 0 || v[7] > 255 || !mode || v[9] < 0 || v[9] > 6)
    return false;
  std::istringstream s(g.generator);
  std::mt19937_64 generator;
  // A malformed state sets the stream's failbit, so the first word read below fails and the game
  // is refused.
  s >> generator;
  double reals[21 + 8];
  std::string word;
  for (double& v : reals) {
    // Fewer than 29 words after the state refuses the game; strtod reads the hexadecimal floats
    // that StartText wrote.
    if (!(s >> word)) return false;
    v = std::strtod(word.c_str(), nullptr);
  }
  if (s.fail()) return false;
  RandomSource = generator;
  // i walks g.start in the same order StartValues wrote it.
  EachStartValue([&](Integer& v) { v = static_cast<Integer>(g.start[i++]); });
  Score = g.start[i++];
  ExtendCount = g.start[i++];
  for (int k = 0; k < 21; ++k) SceneVars[k] = reals[k];
  double* rest[8] = {&GuarderOffsetX[0], &GuarderOffsetX[1], &GuarderOffsetX[2], &GuarderOffsetY[0],
                     &GuarderOffsetY[1], &GuarderOffsetY[2], &PlayerDirX, &PlayerDirY};
  for (int k = 0; k < 8; ++k) *rest[k] = reals[21 + k];
  SetShipWeapon(ShipWeapon);
  SetGuarderWeapon(GuarderWeapon);
  return true;
}

// A game begins when the frame started on the title screen, no demo is playing, and the frame
// ended in a mode that a game opens with.
bool IsGameStart(int before) {
  return before == MODE_TITLE && DemoPlay == 0 &&
         (GameMode == MODE_EVENT || GameMode == MODE_EVENT_LOADED || GameMode == MODE_STAGE_START);
}

std::string ReplayFolder() { return Folder() + "/replays"; }

// Makes the folder if needed and writes through WriteFileAtomically; a failure is printed and
// returns false.
bool WriteReplay(const std::string& file, const Ozr::Game& g) {
  const std::string folder = ReplayFolder();
  if (!MakeFolders(folder) || !WriteFileAtomically(folder + "/" + file, Ozr::Encode(g))) {
    std::fprintf(stderr, "orvante: the replay %s/%s could not be written\n", folder.c_str(), file.c_str());
    return false;
  }
  return true;
}

std::string TablePath() { return Folder() + "/records.txt"; }

void SaveTable(const ScoreTable::Table& t) {
  const std::string text = ScoreTable::Write(t);
  if (!MakeFolders(Folder()) || !WriteFileAtomically(TablePath(), std::vector<uint8_t>(text.begin(), text.end())))
    std::fprintf(stderr, "orvante: the score table %s could not be written\n", TablePath().c_str());
}

// Runs at the end of the frame in which START was chosen, so the values captured are the ones the
// next frame starts from.
void BeginRecording(int before) {
  (void)before;
  IsRecording = true;
  StartFrame = FramesRun;
  Current = Ozr::Game{};
  Current.gameVersion = GameVersion();
  Current.dataChecksum = DataChecksum();
  Current.seed = RunSeed;
  Current.difficulty = Difficulty;
  Current.special = SpecialMode == 1;
  Current.startStage = StageNumber;
  Current.language = Language;
  Current.generator = StartText();
  Current.start = StartValues();
}

void EndRecording(int before) {
  IsRecording = false;
  // F1 leaves a game without ending it: kept as the last game, never as a table entry.
  const bool ended = before == MODE_GAME_OVER || before == MODE_SCENE || before == MODE_EVENT;
  Current.score = Score;
  // Only a game over keeps its stage; every other end stores 0, the header's value for a cleared
  // game.
  Current.stageReached = before == MODE_GAME_OVER ? StageNumber : 0;
  // A negative Lives is stored as 0.
  Current.shipsLeft = Lives < 0 ? 0 : Lives;
  Current.date = UnixSeconds();
  Current.frames = FramesRun - StartFrame;
  std::printf("orvante: the game ends at frame %lld with score %lld\n", static_cast<long long>(Current.frames),
              static_cast<long long>(Current.score));
  std::fflush(stdout);
  ScoreTable::Table table = LoadTable();
  // The last name entered is used for last.ozr; EnterName rewrites that file under the name the
  // player chooses.
  Current.name = table.lastName;
  WriteReplay("last.ozr", Current);
  // A qualifying end waits in Pending and switches the game to name entry; EnterName then keeps
  // it.
  if (ended && ScoreTable::Qualifies(table, Current.difficulty, Current.score)) {
    Pending = Current;
    GameMode = MODE_NAME_ENTRY;
    ScreenCounters[0] = 0;
  }
}

// With --watch the program exits with 0 here; otherwise the player's settings come back and the
// RECORDS screen follows.
void EndWatching() {
  std::printf("orvante: the replay ends at frame %lld with score %lld\n",
              static_cast<long long>(FramesRun - StartFrame), static_cast<long long>(Score));
  std::fflush(stdout);
  if (ExitAtEnd) ExitGame(0);
  StopWatching();
}

}  // namespace

uint64_t RunSeed = 0;

// The directory part of the settings path: a/b/settings.ini gives a/b, and a bare file name gives
// the current folder.
std::string Folder() {
  const std::string settings = SettingsPath();
  const size_t slash = settings.find_last_of('/');
  return slash == std::string::npos ? "." : settings.substr(0, slash);
}

// A missing table returns an empty one with no message. A table that will not parse is copied to
// records.bad, and the empty replacement is saved unless SettingsForOneRun is set.
ScoreTable::Table LoadTable() {
  ScoreTable::Table t;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(TablePath(), bytes)) return t;
  std::string error;
  if (ScoreTable::Read(std::string(bytes.begin(), bytes.end()), t, error)) return t;
  const std::string bad = Folder() + "/records.bad";
  std::fprintf(stderr, "orvante: the score table %s %s; it is kept as %s and a new one is started\n",
               TablePath().c_str(), error.c_str(), bad.c_str());
  WriteFileAtomically(bad, bytes);
  t = ScoreTable::Table{};
  if (!SettingsForOneRun) SaveTable(t);
  return t;
}

// The result is cached per DataFolder; a hash that happened to be 0 would be computed again on
// every call.
uint32_t DataChecksum() {
  static uint32_t sum = 0;
  static std::string of;
  if (of == DataFolder && sum != 0) return sum;
  uint32_t h = Ozr::Checksum(nullptr, 0);
  // The order of this list is part of the checksum, so changing the list changes the data
  // checksum, and Decode then refuses every kept replay.
  for (const char* file : {"bg.map", "st1.map", "st2.map", "st3.map", "st4.map", "stx.map", "story.txt", "story-ja.txt"}) {
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(DataPath(file), bytes)) h = Ozr::Checksum(bytes.data(), bytes.size(), h);
    // The first character of each name is hashed whether or not the file was read.
    h = Ozr::Checksum(reinterpret_cast<const uint8_t*>(file), 1, h);  // a missing file counts too
  }
  of = DataFolder;
  sum = h;
  return h;
}

std::string GameVersion() { return ORVANTE_VERSION; }

// Recording packs a poll as bits 0 to 7 for the buttons in BUTTONS order, bits 8 to 15 for a game
// command and bits 16 to 23 for the low byte of its argument: SHOT and DOWN held with no command
// gives 0x21. Watching unpacks the same layout into ButtonNow and the pending command.
void NotePoll() {
  if (ReadingReal) return;
  if (IsRecording) {
    Ozr::PollInput p = 0;
    for (int i = 0; i < 8; ++i)
      if (ButtonNow[BUTTONS[i]] != 0) p |= 1u << i;
    if (IsGameCommand(PendingCommand)) p |= static_cast<uint32_t>(PendingCommand) << 8 | static_cast<uint32_t>(PendingCommandArg & 0xff) << 16;
    Current.polls.push_back(p);
  }
  if (IsWatching) {
    // Past the last recorded poll, every button reads as released.
    const Ozr::PollInput p = NextPoll < Watched.polls.size() ? Watched.polls[NextPoll++] : 0;
    for (int i = 0; i < 8; ++i) ButtonNow[BUTTONS[i]] = (p >> i) & 1;
    const Long command = (p >> 8) & 0xff;
    if (IsGameCommand(command)) {
      PendingCommand = command;
      PendingCommandArg = (p >> 16) & 0xff;
    } else if (IsGameCommand(PendingCommand)) {
      PendingCommand = PendingCommandArg = 0;  // the viewer's own keys do not play
    }
  }
}

// Order matters here. A deferred watch starts first and ends the call, so that frame neither
// records nor ends anything, and no recording begins while a game is being watched.
void AfterFrame(int before) {
  if (WatchNext) {
    WatchNext = false;
    StartWatching(Next, false);
    return;
  }
  if (IsWatching) {
    // A replay ends on the title or at name entry, so it never enters a name. It also ends once
    // its polls are used up and it has run as many frames as were recorded.
    if (GameMode == MODE_TITLE || GameMode == MODE_NAME_ENTRY ||
        (NextPoll >= Watched.polls.size() && FramesRun - StartFrame >= Watched.frames))
      EndWatching();
    return;
  }
  // Recording never begins in a run whose settings are for that run only.
  if (IsRecording && GameMode == MODE_TITLE) EndRecording(before);
  else if (!IsRecording && !SettingsForOneRun && IsGameStart(before)) BeginRecording(before);
}

bool ReadReplay(const std::string& path, Ozr::Game& g, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = "cannot open the replay " + path;
    return false;
  }
  // Decode's reason is wrapped with the path, as in "the replay P is truncated (...); it is not
  // played".
  if (!Ozr::Decode(bytes, GameVersion(), DataChecksum(), g, error)) {
    error = "the replay " + path + " " + error + "; it is not played";
    return false;
  }
  return true;
}

void StartWatching(const Ozr::Game& g, bool exitAtEnd) {
  // Saved before SetStart, which writes Settings through EachStartValue.
  for (int i = 0; i < 21; ++i) PlayerSettings[i] = Settings[i];
  PlayerLanguage = Language;
  if (!SetStart(g)) {
    std::fprintf(stderr, "orvante: the replay's starting values do not fit this game; it is not played\n");
    // Under --watch, a refused replay ends the program with 2; otherwise the current screen
    // carries on.
    if (exitAtEnd) ExitGame(2);
    return;
  }
  if (g.language != Language) {
    Language = g.language;
    std::string error;
    // The story is reloaded in the recorded language, and its error is not shown.
    LoadStoryOfLanguage(error);
  }
  SyncMenuChecks();
  Watched = g;
  NextPoll = 0;
  Speed = 1;
  Paused = false;
  // Watching counts frames from here, just as the recording counted from BeginRecording.
  StartFrame = FramesRun;
  ExitAtEnd = exitAtEnd;
  // A watched game is never recorded.
  IsRecording = false;
  IsWatching = true;
}

bool Watching() { return IsWatching; }

void WatchAfterThisFrame(const Ozr::Game& g) {
  // AfterFrame picks this up at the end of the frame, so the replay starts at a frame's end, as
  // the recorded game did.
  Next = g;
  WatchNext = true;
}

int WatchFramesThisFrame() {
  // The viewer's own buttons, read past the replay's.
  Integer played[16];
  // ButtonNow holds the replay's buttons at this point: they are saved, the real keys are polled
  // with ReadingReal set so that NotePoll leaves them alone, and then the replay's buttons are put
  // back.
  std::copy(std::begin(ButtonNow), std::end(ButtonNow), played);
  // Last frame's real buttons, so that only a fresh press acts and a held key does not.
  static Integer before[16];
  ReadingReal = true;
  PollInput();
  ReadingReal = false;
  Integer real[16];
  std::copy(std::begin(ButtonNow), std::end(ButtonNow), real);
  std::copy(std::begin(played), std::end(played), ButtonNow);
  auto pressed = [&](int b) { return real[b] != 0 && before[b] == 0; };
  const bool scene = GameMode == MODE_EVENT || GameMode == MODE_EVENT_LOADED || GameMode == MODE_SCENE;
  int frames = Paused ? 0 : Speed;
  // Button 9 leaves; `before` is updated first so the same press is not seen again.
  if (pressed(9)) {
    std::copy(std::begin(real), std::end(real), before);
    EndWatching();
    return 0;
  }
  // Button 11 toggles the pause. Button 10 skips a scene while running; otherwise it steps the
  // speed 1, 2, 4, then back to 1.
  if (pressed(11)) Paused = !Paused;
  if (pressed(10) && scene && !Paused) frames = 20000;  // played through unseen, up to the next mode
  else if (pressed(10)) Speed = Speed == 4 ? 1 : Speed * 2;
  std::copy(std::begin(real), std::end(real), before);
  return frames;
}

void DrawWatchCaption() {
  // Pause takes precedence over the speed, and at speed 1 only REPLAY shows.
  std::string caption = Paused ? "REPLAY  PAUSE" : Speed > 1 ? "REPLAY  x" + std::to_string(Speed) : "REPLAY";
  DrawText(MSCREEN, caption, 20, 0, 12, 452, 1);
  DrawText(MSCREEN, caption, 20, 14, 10, 450, 1);
}

void StopWatching() {
  IsWatching = false;
  for (int i = 0; i < 21; ++i) Settings[i] = PlayerSettings[i];
  // Difficulty is taken from the restored settings, not from the replay's start values.
  Difficulty = Settings[SETTING_DIFFICULTY];
  SyncMenuChecks();
  if (Language != PlayerLanguage) {
    Language = PlayerLanguage;
    std::string error;
    LoadStoryOfLanguage(error);
  }
  PlayMusic(0);
  MESWI.visible = false;
  PresentEffect(EFFECT_FADE_TO_BLACK);
  GameMode = MODE_RECORDS;
  ScreenCounters[0] = 0;
}

const Ozr::Game& PendingGame() { return Pending; }

// Names the file after the game's date and difficulty, adding -1, -2 and so on until it finds a
// name not on disk. The table changes only once that replay has been written, and the replays of
// entries pushed out of the table are deleted.
void EnterName(const std::string& name) {
  ScoreTable::Table table = LoadTable();
  Pending.name = name;
  std::string file;
  for (int n = 0;; ++n) {
    file = std::to_string(Pending.date) + "-" + std::to_string(Pending.difficulty) + (n ? "-" + std::to_string(n) : "") + ".ozr";
    if (!FileExists(ReplayFolder() + "/" + file)) break;
  }
  // last.ozr is written again so that it carries the entered name.
  WriteReplay("last.ozr", Pending);
  if (!WriteReplay(file, Pending)) return;
  ScoreTable::Entry e{Pending.difficulty, Pending.special, name, Pending.score, Pending.stageReached,
                      Pending.shipsLeft, Pending.date, file};
  std::vector<ScoreTable::Entry> dropped;
  ScoreTable::Insert(table, e, dropped);
  for (const ScoreTable::Entry& d : dropped) RemoveFile(ReplayFolder() + "/" + d.replay);
  // The name becomes the default for the next game's last.ozr.
  table.lastName = name;
  SaveTable(table);
}

}  // namespace Records

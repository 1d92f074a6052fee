// Writing and playing back recorded input.
#include "shell/replay.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "shell/shell.h"

namespace Replay {

namespace {

// StartPlaybackOf only checks that the first line begins with this text, so anything after it on
// that line is ignored.
constexpr const char* HEADER = "ORVANTE-REPLAY 1";

TextFileWriter Out;
std::string OutPath;

// A recording that cannot be written on (a full disk) is said once and closed: a replay cut
// short must not pass for a whole one.
void WriteOrGiveUp(const std::string& text) {
  if (Out.Write(text)) return;
  std::fprintf(stderr, "orvante: the recording %s could not be written on; it is cut short here\n",
               OutPath.c_str());
  Out.Close();
}

bool IsPlaying = false;
// The key table the recording was played with (the default keys when it does not say).
int32_t Keys[8] = {DEFAULT_KEY_CODES[0], DEFAULT_KEY_CODES[1], DEFAULT_KEY_CODES[2], DEFAULT_KEY_CODES[3],
                   DEFAULT_KEY_CODES[4], DEFAULT_KEY_CODES[5], DEFAULT_KEY_CODES[6], DEFAULT_KEY_CODES[7]};
// Kept in file order; NextDue hands them out one at a time from NextEntry.
std::vector<Entry> Entries;
size_t NextEntry = 0;
// NotePoll counts this up and NewFrame resets it; Record stamps each message with its current
// value.
int PollsThisFrame = 0;

// Timer events get 'T', but TypeOf accepts only D, U, M and C, so a line holding T is refused as
// unreadable.
char TypeLetter(HostEvent::Type t) {
  switch (t) {
    case HostEvent::KEY_DOWN: return 'D';
    case HostEvent::KEY_UP: return 'U';
    case HostEvent::MENU: return 'M';
    case HostEvent::CLOSE: return 'C';
    case HostEvent::TIMER: return 'T';
  }
  return '?';
}

bool TypeOf(char c, HostEvent::Type& t) {
  switch (c) {
    case 'D': t = HostEvent::KEY_DOWN; return true;
    case 'U': t = HostEvent::KEY_UP; return true;
    case 'M': t = HostEvent::MENU; return true;
    case 'C': t = HostEvent::CLOSE; return true;
    default: return false;
  }
}

// Frame 120, two polls and a key down with code 65 give "120 2 D 65".
std::string EntryLine(const Entry& e) {
  char line[64];
  std::snprintf(line, sizeof line, "%ld %d %c %d\n", e.frame, e.polls, TypeLetter(e.event.type), e.event.code);
  return line;
}

}  // namespace

// Returns whether the file is still open after the header, so a header that cannot be written
// reports false.
bool StartRecording(const std::string& path, uint64_t seed) {
  if (!Out.Open(path)) return false;
  OutPath = path;
  WriteOrGiveUp(std::string(HEADER) + "\nseed " + std::to_string(seed) + "\n");
  return Out.IsOpen();
}

bool StartPlayback(const std::string& path, uint64_t& seed, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = "cannot open the recording " + path;
    return false;
  }
  return StartPlaybackOf(std::string(bytes.begin(), bytes.end()), path, seed, error);
}

bool StartPlaybackOf(const std::string& text, const std::string& path, uint64_t& seed,
                     std::string& error) {
  // State is cleared first, so a failed load leaves nothing playing; seed and Entries change only
  // on success.
  IsPlaying = false;
  Entries.clear();
  NextEntry = 0;
  std::istringstream in(text);
  std::string line;
  bool ok = std::getline(in, line) && line.rfind(HEADER, 0) == 0;
  unsigned long long s = 0;
  ok = ok && std::getline(in, line) && std::sscanf(line.c_str(), "seed %llu", &s) == 1;
  if (!ok) {
    error = path + " is not a recording of this version (" + HEADER + ")";
    return false;
  }
  std::vector<Entry> entries;
  // Keys go back to the defaults first. A keys line is taken only straight after the seed;
  // anywhere else it is an unreadable line.
  std::copy(std::begin(DEFAULT_KEY_CODES), std::end(DEFAULT_KEY_CODES), Keys);
  bool first = true;
  while (std::getline(in, line)) {
    int32_t k[8];
    if (first && std::sscanf(line.c_str(), "keys %d %d %d %d %d %d %d %d", &k[0], &k[1], &k[2], &k[3],
                             &k[4], &k[5], &k[6], &k[7]) == 8) {
      std::copy(std::begin(k), std::end(k), Keys);
      first = false;
      continue;
    }
    first = false;
    long frame = 0;
    int polls = 0, code = 0;
    char type = 0;
    HostEvent::Type t;
    // One bad line refuses the whole recording.
    if (std::sscanf(line.c_str(), "%ld %d %c %d", &frame, &polls, &type, &code) != 4 || !TypeOf(type, t)) {
      error = path + ": unreadable line: " + line;
      return false;
    }
    entries.push_back({frame, polls, HostEvent{t, code}});
  }
  seed = s;
  Entries = std::move(entries);
  IsPlaying = true;
  return true;
}

void NoteKeys(const int32_t (&keys)[8]) {
  // Writes only a key table that differs from the defaults, and it must come before any Record for
  // playback to read it as keys.
  if (!Out.IsOpen() || std::equal(std::begin(keys), std::end(keys), std::begin(DEFAULT_KEY_CODES))) return;
  std::string line = "keys";
  for (int32_t k : keys) line += " " + std::to_string(k);
  Out.Write(line + "\n");
}

void RecordedKeys(int32_t (&keys)[8]) { std::copy(std::begin(Keys), std::end(Keys), keys); }

// Keys stays as the last load left it.
void StartPlaybackOf(const std::vector<Entry>& entries) {
  Entries = entries;
  NextEntry = 0;
  IsPlaying = true;
}

// Writes no keys line, so playing this recording back uses the default keys.
bool WriteRecording(const std::string& path, uint64_t seed, const std::vector<Entry>& entries) {
  std::string text = std::string(HEADER) + "\nseed " + std::to_string(seed) + "\n";
  for (const Entry& e : entries) text += EntryLine(e);
  return WriteFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void StopPlayback() {
  IsPlaying = false;
  Entries.clear();
  NextEntry = 0;
}

bool Playing() { return IsPlaying; }
bool Recording() { return Out.IsOpen(); }

void Record(const HostEvent& e) {
  if (!Out.IsOpen()) return;
  WriteOrGiveUp(EntryLine({FramesRun, PollsThisFrame, e}));  // flushed: a crashed run still leaves the input that led to it
}

// For an entry at frame 10 after two polls: in frame 10 after one poll it waits, after two polls
// it is due, and in frame 11 it is delivered at once.
bool NextDue(HostEvent& e) {
  if (!IsPlaying || NextEntry >= Entries.size()) return false;
  const Entry& n = Entries[NextEntry];
  // A message is due in its own frame once the frame has polled as often as it had when the
  // message arrived; a late one (the frame polled less this time) is delivered at once.
  if (n.frame > FramesRun || (n.frame == FramesRun && n.polls > PollsThisFrame)) return false;
  e = n.event;
  ++NextEntry;
  return true;
}

void NotePoll() { ++PollsThisFrame; }
void NewFrame() { PollsThisFrame = 0; }

void Finish() {
  // A recording that cannot be closed is reported on stderr; nothing else is done.
  if (Out.IsOpen() && !Out.Close())
    std::fprintf(stderr, "orvante: the recording %s could not be finished\n", OutPath.c_str());
}

}  // namespace Replay

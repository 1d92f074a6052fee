// Writing and playing back recorded input.
#include "shell/replay.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/shell.h"

namespace Replay {

namespace {

constexpr const char* HEADER = "ORVANTE-REPLAY 1";

struct Entry {
  long frame;
  int polls;
  HostEvent event;
};

FILE* Out = nullptr;
bool IsPlaying = false;
std::vector<Entry> Entries;
size_t NextEntry = 0;
int PollsThisFrame = 0;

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

}  // namespace

bool StartRecording(const std::string& path, uint64_t seed) {
  Out = std::fopen(path.c_str(), "w");
  if (Out == nullptr) return false;
  std::fprintf(Out, "%s\nseed %llu\n", HEADER, static_cast<unsigned long long>(seed));
  std::fflush(Out);
  return true;
}

bool StartPlayback(const std::string& path, uint64_t& seed, std::string& error) {
  FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) {
    error = "cannot open the recording " + path;
    return false;
  }
  char line[256];
  bool ok = std::fgets(line, sizeof line, in) != nullptr &&
            std::strncmp(line, HEADER, std::strlen(HEADER)) == 0;
  unsigned long long s = 0;
  ok = ok && std::fgets(line, sizeof line, in) != nullptr && std::sscanf(line, "seed %llu", &s) == 1;
  if (!ok) {
    std::fclose(in);
    error = path + " is not a recording of this version (" + HEADER + ")";
    return false;
  }
  seed = s;
  Entries.clear();
  while (std::fgets(line, sizeof line, in) != nullptr) {
    long frame = 0;
    int polls = 0, code = 0;
    char type = 0;
    HostEvent::Type t;
    if (std::sscanf(line, "%ld %d %c %d", &frame, &polls, &type, &code) != 4 || !TypeOf(type, t)) {
      std::fclose(in);
      error = path + ": unreadable line: " + line;
      return false;
    }
    Entries.push_back({frame, polls, HostEvent{t, code}});
  }
  std::fclose(in);
  NextEntry = 0;
  IsPlaying = true;
  return true;
}

bool Playing() { return IsPlaying; }
bool Recording() { return Out != nullptr; }

void Record(const HostEvent& e) {
  if (Out == nullptr) return;
  std::fprintf(Out, "%ld %d %c %d\n", FramesRun, PollsThisFrame, TypeLetter(e.type), e.code);
  std::fflush(Out);  // a crashed run still leaves the input that led to it
}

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
  if (Out != nullptr) std::fclose(Out);
  Out = nullptr;
}

}  // namespace Replay

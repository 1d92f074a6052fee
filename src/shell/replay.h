// Recorded input: every key, menu and close message with the frame it arrived in, so a run can be
// played again exactly. File format (text):
//   ORVANTE-REPLAY 1
//   seed <n>
//   keys <shot> <guarder> <g-shoot> <pause> <up> <down> <left> <right>   only when not the defaults
//   <frame> <polls> <D|U|M|C> <code>     one line a message
// <polls> counts the input polls the frame had made before the message, so a replay delivers it
// before the same poll as the original run did.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace Replay {

// One recorded message: the frame it arrived in and the input polls that frame had made.
struct Entry {
  long frame;
  int polls;
  HostEvent event;
};

// Starts writing a recording; false when the file cannot be created.
bool StartRecording(const std::string& path, uint64_t seed);
// Loads a recording; false (with a reason) when it is missing or not a recording of this version.
bool StartPlayback(const std::string& path, uint64_t& seed, std::string& error);
// Plays messages given here instead of a file.
void StartPlaybackOf(const std::vector<Entry>& entries);
// Writes a whole recording at once (a run found by search rather than played).
bool WriteRecording(const std::string& path, uint64_t seed, const std::vector<Entry>& entries);
// The same from a recording already read; `path` only names it in the error.
bool StartPlaybackOf(const std::string& text, const std::string& path, uint64_t& seed,
                     std::string& error);
// Stops playing back (what is left of the recording is dropped).
void StopPlayback();
bool Playing();
bool Recording();
void Record(const HostEvent& e);
// The next recorded message due now (this frame, at or after its poll), if any.
bool NextDue(HostEvent& e);
// Counts PollInput calls within the frame (reset at the top of every frame).
void NotePoll();
void NewFrame();
void Finish();
// Writes the key table the run starts with into the recording (nothing for the default keys).
void NoteKeys(const int32_t (&keys)[8]);
// The key table of the recording being played: the default keys unless it names others.
void RecordedKeys(int32_t (&keys)[8]);

}  // namespace Replay

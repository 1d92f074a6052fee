// Every game kept: recorded from its first frame while it is played, the last one and the best
// ones written beside the settings file with the score table, and played back in the game.
#pragma once

#include <string>

#include "shell/ozr.h"
#include "shell/score_table.h"

namespace Records {

// The seed the run started its random numbers with (a replay names it).
extern uint64_t RunSeed;

// The folder the table and replays/ live in: beside data.dat.
std::string Folder();
// The table as kept; a damaged one is moved aside to records.bad (with a message) and a new one
// started.
ScoreTable::Table LoadTable();
// Checksum of the data a game plays with (maps and story), so a replay made with other data is
// refused rather than played into a desync.
uint32_t DataChecksum();
std::string GameVersion();

// Called by PollInput once it has the buttons: recorded while a game is recorded, replaced by
// the recorded ones while one is watched.
void NotePoll();
// Called once a frame after the screens and commands: sees a game begin on the title and end.
void AfterFrame(int modeBefore);

// Reads a replay file; false with a message naming the file and the reason.
bool ReadReplay(const std::string& path, Ozr::Game& g, std::string& error);
// Starts watching a game: its starting values set, its polls fed to the game. `exitAtEnd`: the
// program ends with it (--watch), else the RECORDS screen comes back.
void StartWatching(const Ozr::Game& g, bool exitAtEnd);
bool Watching();
// The same from a screen: the game starts at the end of this frame, as it did when recorded.
void WatchAfterThisFrame(const Ozr::Game& g);
// Watching: the viewer's buttons (fast forward, pause, leave, skip a scene) and the caption;
// returns how many frames to advance this frame (0 while paused).
int WatchFramesThisFrame();
void DrawWatchCaption();
// Ends watching where it stands: the player's settings back, the RECORDS screen next.
void StopWatching();

// The game waiting for a name (after a qualifying end).
const Ozr::Game& PendingGame();
// Keeps the pending game under the name: its replay written and its entry in the table.
void EnterName(const std::string& name);

}  // namespace Records

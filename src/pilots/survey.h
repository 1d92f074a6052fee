// The persona survey (--survey): persona pilots play every checkpoint section of the stages
// asked, N times each, one game per process with the cores kept busy, and the survival table is
// written as JSON: for each stage, section, persona and difficulty the trials, how many passed
// the section without a loss, the mean losses and every loss with its clock, the ship's place
// and its cause. Every trial has its own seeds, derived from the base seed, so the same command
// gives the same table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Survey {

struct Request {
  bool on = false;                    // --survey: this process runs the trials
  int trials = 20;                    // --trials N
  std::vector<std::string> personas;  // --personas LIST (comma-separated); empty: every persona
  std::string outPath;                // --survey-out FILE (or --stats FILE)
  int jobs = 0;                       // --jobs N: trials at once; 0: one per processor
  int onlySection = -1;               // --start-stage S:SECTION surveys that section alone
  // --survey-record DIR: every trial that loses a ship is written there as an ordinary
  // recording, with an index of them (recordings.txt).
  std::string recordFolder;
  // One trial, as the survey starts it in a process of its own (--survey-trial PERSONA:SEED),
  // with the game's seed and, when asked, where its recording goes should it lose a ship.
  std::string trialPersona;
  uint64_t personaSeed = 0;
  uint64_t gameSeed = 0;
  std::string recordPath;
};
extern Request Asked;

// Reads --personas' list into Asked; false when a name is not a persona's.
bool SetPersonas(const std::string& list);

// The whole survey of `stage` (0: stages 1-7) at `difficulty` from the base seed; no game runs
// in this process. Returns the exit status: 0 when the table was written.
int RunSurvey(const std::string& dataFolder, uint64_t seed, int stage, int difficulty);

// Plays one trial from the stage and section just started, until the next checkpoint is reached,
// the game is over or the section's time is up; writes what happened to Asked.outPath and ends
// the program through ExitGame.
[[noreturn]] void PlayTrial();

}  // namespace Survey

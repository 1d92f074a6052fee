// The survey's own process: it lays out the trials, runs each as the game's own program in a
// process of its own, as many at once as there are processors, and gathers their results into
// the survival table.
#include "pilots/survey.h"

#include <cstdio>
#include <sstream>

#include "host/host.h"
#include "pilots/personas.h"
#include "pilots/solver.h"
#include "shell/json_text.h"
#include "stage/stage.h"

namespace Survey {

// The survey's options, set before RunSurvey runs; SetPersonas rebuilds its persona list from a
// comma-separated list.
Request Asked;

namespace {

// Folds b into a and then scrambles the sum with the same shift-and-multiply steps as
// PersonaRandom::Next, so neighbouring inputs such as stage 1 and stage 2 give unrelated outputs;
// it is a pure function, so the same base seed always lays out the same survey.
uint64_t Mix(uint64_t a, uint64_t b) {
  uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The game's seed of a trial: the same for every persona and difficulty, so that they meet the
// same game where the game's chance decides, and the persona's seed from it.
uint64_t GameSeed(uint64_t base, int stage, int section, int trial) {
  // Chains stage, then section, then trial into the base seed; neither persona nor difficulty
  // enters, and the modulo keeps the result within 0..1999999999.
  return Mix(Mix(Mix(base, static_cast<uint64_t>(stage)), static_cast<uint64_t>(section)), static_cast<uint64_t>(trial)) %
         2000000000ull;
}
// Adding 1000 plus the persona's index gives each persona of one trial its own stream, drawn from
// that trial's game seed: persona 0 gets Mix(gameSeed, 1000), persona 2 gets Mix(gameSeed, 1002).
uint64_t PersonaSeed(uint64_t gameSeed, int persona) { return Mix(gameSeed, 1000 + static_cast<uint64_t>(persona)); }

// One lost ship as a trial's process reported it; only `trial` does not come from the file.
struct Loss {
  int trial, clock, section, x, y, cause, kind, column, row;
};

// Filled in two passes: the layout fields and seeds before the processes run, then the outcome
// fields by ReadTrial from the trial's part file.
struct Trial {
  int stage = 0, section = 0, persona = 0, index = 0;
  std::string part;  // where its process writes its result
  std::string recording;  // where its recording goes (--survey-record), if it loses a ship
  uint64_t gameSeed = 0;
  std::string endChecksum;  // how the game stood at its end (PlayChecksum)
  bool read = false, reached = false, gameOver = false;
  long frames = 0, simulated = 0, decisions = 0, worse = 0;
  std::vector<Loss> losses;
};

// Expects the word "trial" and six numbers, then any run of "end CHECKSUM" and "loss" records of
// eight numbers each; an unreadable file, any other word or a short record gives false and leaves
// `read` unset.
bool ReadTrial(Trial& t) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(t.part, bytes)) return false;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string word;
  int reached = 0, gameOver = 0;
  if (!(in >> word) || word != "trial" ||
      !(in >> reached >> gameOver >> t.frames >> t.simulated >> t.decisions >> t.worse))
    return false;
  t.reached = reached != 0;
  t.gameOver = gameOver != 0;
  while (in >> word) {
    if (word == "end") {
      // The checksum is read as one whitespace-free word; a second "end" record would overwrite
      // the first.
      if (!(in >> t.endChecksum)) return false;
      continue;
    }
    // The trial index comes from the Trial itself so that the table can say which trial each loss
    // belongs to.
    Loss l{t.index, 0, 0, 0, 0, 0, 0, 0, 0};
    if (word != "loss" || !(in >> l.clock >> l.section >> l.x >> l.y >> l.cause >> l.kind >> l.column >> l.row))
      return false;
    t.losses.push_back(l);
  }
  t.read = true;
  return true;
}

// A trial's recording: stage-section-persona-trial.rec (trials counted from 0, as in the table).
std::string RecordingName(const Trial& t) {
  // snprintf cuts a longer name at 63 characters; stage 3, section 1, novice, trial 4 gives
  // "3-1-novice-04.rec".
  char name[64];
  std::snprintf(name, sizeof name, "%d-%d-%s-%02d.rec", t.stage, t.section, PERSONAS[t.persona].name, t.index);
  return name;
}

// recordings.txt beside the recordings: a line for each trial that lost a ship, with how to
// play it back and what it must give.
bool WriteRecordingIndex(const std::vector<Trial>& trials, int difficulty) {
  std::string index =
      "# recording stage:section difficulty persona trial seed frames end_checksum loss_clocks...\n"
      "# played back with: orvante --start-stage STAGE:SECTION --difficulty D --input RECORDING\n";
  for (const Trial& t : trials) {
    if (t.losses.empty()) continue;
    // A trial that lost a ship but left no recording fails the whole index, and RunSurvey then
    // returns 1.
    if (!FileExists(t.recording)) {
      std::fprintf(stderr, "orvante: the trial's recording %s is missing\n", t.recording.c_str());
      return false;
    }
    Appendf(index, "%s %d:%d %d %s %d %llu %ld %s", RecordingName(t).c_str(), t.stage, t.section, difficulty,
            PERSONAS[t.persona].name, t.index, static_cast<unsigned long long>(t.gameSeed), t.frames,
            t.endChecksum.c_str());
    // Each line ends with the clock of every loss in the order the file listed them, for example
    // "... 1520 2310".
    for (const Loss& l : t.losses) Appendf(index, " %d", l.clock);
    index += "\n";
  }
  const std::string path = Asked.recordFolder + "/recordings.txt";
  if (WriteFileAtomically(path, std::vector<uint8_t>(index.begin(), index.end()))) return true;
  std::fprintf(stderr, "orvante: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

// One unknown name rejects the whole list and returns false; a list that yields no names also
// returns false.
bool SetPersonas(const std::string& list) {
  Asked.personas.clear();
  std::string name;
  std::istringstream in(list);
  while (std::getline(in, name, ',')) {
    if (FindPersona(name) == nullptr) return false;
    Asked.personas.push_back(name);
  }
  return !Asked.personas.empty();
}

// Returns 2 when the table has no output path or the program's own path is unknown, 1 when a
// folder, a trial or a file write fails, and 0 once the table is written.
int RunSurvey(const std::string& dataFolder, uint64_t seed, int stage, int difficulty) {
  const std::string program = ExecutablePath();
  if (Asked.outPath.empty() || program.empty()) {
    std::fprintf(stderr, "orvante: --survey writes its table to --survey-out FILE (or --stats FILE)\n");
    return 2;
  }
  // The chosen personas follow the order of PERSONAS, not the order they were asked in, and a name
  // asked twice is added twice.
  std::vector<int> personas;
  for (int p = 0; p < static_cast<int>(std::size(PERSONAS)); ++p)
    for (const std::string& name : Asked.personas)
      if (name == PERSONAS[p].name) personas.push_back(p);
  if (Asked.personas.empty())
    for (int p = 0; p < static_cast<int>(std::size(PERSONAS)); ++p) personas.push_back(p);

  std::vector<Trial> trials;
  // A stage of 1 or more surveys that stage alone; otherwise stages 1 to 7 are surveyed.
  for (int s = stage >= 1 ? stage : 1; s <= (stage >= 1 ? stage : 7); ++s)
    for (int section = 0; section <= 4; ++section) {
      // A chosen section narrows the survey to that section; otherwise only sections where
      // CheckpointStartsAt holds are run.
      if (Asked.onlySection >= 0 ? section != Asked.onlySection : !CheckpointStartsAt(static_cast<Integer>(s), static_cast<Integer>(section)))
        continue;
      // Trials are laid out by stage, section, persona, then index; the table's grouping further
      // down depends on this order to find each row as one contiguous run.
      for (int p : personas)
        for (int i = 0; i < Asked.trials; ++i) {
          Trial t;
          t.stage = s, t.section = section, t.persona = p, t.index = i;
          trials.push_back(std::move(t));
        }
    }
  std::vector<std::vector<std::string>> commands;
  for (size_t k = 0; k < trials.size(); ++k) {
    Trial& t = trials[k];
    // The part file is named by the trial's position in the list, so no two processes write the
    // same file.
    t.part = Asked.outPath + ".trial" + std::to_string(k);
    // Every persona of a given stage, section and trial index gets this same game seed.
    const uint64_t game = GameSeed(seed, t.stage, t.section, t.index);
    t.gameSeed = game;
    commands.push_back({program, "--headless", "--data", dataFolder, "--seed", std::to_string(game),
                        "--difficulty", std::to_string(difficulty), "--start-stage",
                        std::to_string(t.stage) + ":" + std::to_string(t.section), "--survey-trial",
                        std::string(PERSONAS[t.persona].name) + ":" + std::to_string(PersonaSeed(game, t.persona)),
                        "--survey-out", t.part});
    if (!Asked.recordFolder.empty()) {
      t.recording = Asked.recordFolder + "/" + RecordingName(t);
      // Removing it before the run means an existing file can only be this run's own.
      RemoveFile(t.recording);  // one left from an earlier survey must not pass for this one's
      commands.back().insert(commands.back().end(), {"--record", t.recording});
    }
  }
  if (!Asked.recordFolder.empty() && !MakeFolders(Asked.recordFolder)) {
    std::fprintf(stderr, "orvante: cannot make the folder %s for the recordings\n", Asked.recordFolder.c_str());
    return 1;
  }

  // With no job count given, one process runs per processor.
  const int atOnce = Asked.jobs > 0 ? Asked.jobs : ProcessorCount();
  const double began = PreciseMs();
  size_t told = 0;
  // Reports progress only when the finished count crosses a tenth of the total or reaches the end:
  // with 40 trials, done 4 gives 4*10/40 = 1 against the earlier 0, so it prints.
  RunProcesses(commands, atOnce, [&](size_t done) {
    if (done * 10 / trials.size() != told * 10 / trials.size() || done == trials.size())
      std::fprintf(stderr, "survey: %zu of %zu trials\n", done, trials.size());
    told = done;
  });
  const double wallMs = PreciseMs() - began;

  int failed = 0;
  long frames = 0, simulated = 0;
  // Every part file is removed whether or not it could be read; totals also include failed trials,
  // but any failure ends the survey with 1 anyway.
  for (Trial& t : trials) {
    if (!ReadTrial(t)) ++failed;
    RemoveFile(t.part);
    frames += t.frames;
    simulated += t.simulated;
  }
  if (failed > 0) {
    std::fprintf(stderr, "orvante: %d survey trial(s) gave no result\n", failed);
    return 1;
  }
  // The index is written only after every trial has given a result.
  if (!Asked.recordFolder.empty() && !WriteRecordingIndex(trials, difficulty)) return 1;

  // The table: a line per stage, section and persona.
  std::string json;
  Appendf(json, "{\"survey\": {\"seed\": %llu, \"difficulty\": %d, \"trials\": %d, \"personas\": [",
          static_cast<unsigned long long>(seed), difficulty, Asked.trials);
  for (size_t i = 0; i < personas.size(); ++i) {
    const Persona& p = PERSONAS[personas[i]];
    Appendf(json, "%s{\"name\": %s, \"reaction_delay\": %d, \"decision_every\": %d, \"horizon\": %d, "
            "\"worse_chance\": %.2f, \"hold_jitter\": %d}",
            i ? ", " : "", JsonQuoted(p.name).c_str(), p.reactionDelay, p.decisionEvery, p.horizon, p.worseChance,
            p.holdJitter);
  }
  json += "]},\n \"sections\": [";
  bool firstRow = true;
  // Each pass takes the longest run of trials sharing stage, section and persona, writes one row
  // for it, and moves k to the run's end.
  for (size_t k = 0; k < trials.size();) {
    size_t end = k;
    while (end < trials.size() && trials[end].stage == trials[k].stage && trials[end].section == trials[k].section &&
           trials[end].persona == trials[k].persona)
      ++end;
    int passed = 0, reached = 0, over = 0;
    long lossCount = 0, rowFrames = 0;
    std::string losses;
    for (size_t i = k; i < end; ++i) {
      const Trial& t = trials[i];
      if (t.reached) ++reached;
      // A trial passes only if it reached the end without losing a ship; reaching the end with
      // losses counts only toward `reached`.
      if (t.reached && t.losses.empty()) ++passed;
      if (t.gameOver) ++over;
      lossCount += static_cast<long>(t.losses.size());
      rowFrames += t.frames;
      for (const Loss& l : t.losses)
        Appendf(losses,
                "%s{\"trial\": %d, \"clock\": %d, \"section\": %d, \"x\": %d, \"y\": %d, \"cause\": %s, \"kind\": %d, "
                "\"column\": %d, \"row\": %d}",
                losses.empty() ? "" : ", ", l.trial, l.clock, l.section, l.x, l.y,
                JsonQuoted(Solver::CauseName(l.cause)).c_str(), l.kind, l.column, l.row);
    }
    // n is at least 1 because the run holds trial k, so the mean always divides by a positive
    // count.
    const int n = static_cast<int>(end - k);
    Appendf(json,
            "%s\n  {\"stage\": %d, \"section\": %d, \"persona\": %s, \"difficulty\": %d, \"trials\": %d, "
            "\"passed\": %d, \"reached\": %d, \"game_over\": %d, \"mean_losses\": %.2f, \"frames\": %ld, "
            "\"losses\": [%s]}",
            firstRow ? "" : ",", trials[k].stage, trials[k].section, JsonQuoted(PERSONAS[trials[k].persona].name).c_str(),
            difficulty, n, passed, reached, over, static_cast<double>(lossCount) / n, rowFrames, losses.c_str());
    firstRow = false;
    k = end;
  }
  json += "\n]}\n";
  // The table is written atomically, so a failed write does not leave a half-written file under
  // the output name.
  if (!WriteFileAtomically(Asked.outPath, std::vector<uint8_t>(json.begin(), json.end()))) {
    std::fprintf(stderr, "orvante: cannot write the survey %s\n", Asked.outPath.c_str());
    return 1;
  }
  std::fprintf(stderr,
               "survey: %zu trials in %.1f s on %d processes; %ld frames played, %ld simulated "
               "(%.0f ms a trial of one process)\n",
               trials.size(), wallMs / 1000, atOnce, frames, simulated, wallMs * atOnce / static_cast<double>(trials.size()));
  return 0;
}

}  // namespace Survey

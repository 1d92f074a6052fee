// One trial of the survey: a persona flies a section from its checkpoint. It passes when the next
// checkpoint (or the end of the stage) is reached; every ship lost on the way is noted with the
// stage clock, the ship's place on the screen and in the map, and what struck it.
#include <cmath>
#include <string>

#include "host/host.h"
#include "pilots/personas.h"
#include "pilots/survey.h"
#include "pilots/solver_keys.h"
#include "pilots/ways.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/json_text.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace Survey {

namespace {

// The first section after `section` that has a checkpoint of its own, or 5 (the stage's end).
int NextCheckpoint(int stage, int section) {
  for (int s = section + 1; s <= 4; ++s)
    if (CheckpointStartsAt(static_cast<Integer>(stage), static_cast<Integer>(s))) return s;
  return 5;
}

// Frames a trial may take: twice the section's length on the stage clock (a lost ship starts it
// again) and time for a boss; a section that ends with the stage counts 1500 frames.
long FrameBudget(int stage, int section, int next) {
  const Integer from = CheckpointClock(static_cast<Integer>(stage), static_cast<Integer>(section));
  const Integer to = next <= 4 ? CheckpointClock(static_cast<Integer>(stage), static_cast<Integer>(next)) : from + 1500;
  return 2L * std::max(to - from, 1500) + 3000;
}

// The front map's cell under the ship's terrain point.
void MapCellOf(double x, double y, int& column, int& row) {
  column = (LayerMapColumn[1] + static_cast<int>(std::floor((x + 30 + LayerOffsetX[1]) / 32))) & 255;
  row = (LayerMapRow[1] + static_cast<int>(std::floor((y + 13 + LayerOffsetY[1]) / 32))) & 255;
}

// The keys of every frame as the key messages an ordinary recording holds: each change is
// delivered before the frame that holds it (those of frame 0 before the first frame).
std::vector<Replay::Entry> Recording(const std::vector<uint8_t>& keys) {
  std::vector<Replay::Entry> out;
  uint8_t before = 0;
  for (size_t f = 0; f < keys.size(); ++f) {
    for (const KeyEvent& k : KeyChanges(before, keys[f]))
      out.push_back({static_cast<long>(f), 0, HostEvent{k.down ? HostEvent::KEY_DOWN : HostEvent::KEY_UP, k.code}});
    before = keys[f];
  }
  return out;
}

}  // namespace

void PlayTrial() {
  const Persona* persona = FindPersona(Asked.trialPersona);
  if (persona == nullptr || GameMode != MODE_STAGE) {
    std::fprintf(stderr, "orvante: a survey trial wants a persona and a stage to fly\n");
    ExitGame(2);
  }
  PictureWanted = false;
  const int stage = StageNumber, section = StageSection;
  const int next = NextCheckpoint(stage, section);
  const long budget = FrameBudget(stage, section, next);
  PersonaPilot pilot(*persona, Asked.personaSeed);
  std::vector<uint8_t> held;  // the keys of every frame flown, for the recording
  std::string losses;
  bool reached = false;
  Long lost = ShipsLost;
  long frame = 0;
  for (; frame < budget; ++frame) {
    if (Ways::StageEnded() || (GameMode == MODE_STAGE && StageNumber == stage && StageSection >= next)) {
      reached = true;
      break;
    }
    if (GameMode != MODE_STAGE && GameMode != MODE_STAGE_START) break;  // game over
    held.push_back(pilot.BeforeFrame(frame));
    AdvanceFrame();
    if (ShipsLost != lost) {
      lost = ShipsLost;
      int column = 0, row = 0;
      MapCellOf(LastShipLoss.x, LastShipLoss.y, column, row);
      Appendf(losses, "loss %d %d %.0f %.0f %d %d %d %d\n", StageTimer, StageSection, LastShipLoss.x,
              LastShipLoss.y, static_cast<int>(LastShipLoss.cause), LastShipLoss.kind, column, row);
    }
  }
  std::string out;
  Appendf(out, "trial %d %d %ld %ld %ld %ld\n", reached ? 1 : 0, GameMode == MODE_GAME_OVER ? 1 : 0, frame,
          pilot.simulated, pilot.decisions, pilot.worseChoices);
  out += losses;
  // How the game stands at the end, for a replay of the recording to be checked against.
  Appendf(out, "end %016llx\n", static_cast<unsigned long long>(PlayChecksum()));
  if (!Asked.recordPath.empty() && !losses.empty() &&
      !Replay::WriteRecording(Asked.recordPath, Asked.gameSeed, Recording(held))) {
    std::fprintf(stderr, "orvante: cannot write the trial's recording %s\n", Asked.recordPath.c_str());
    ExitGame(1);
  }
  if (!WriteFileAtomically(Asked.outPath, std::vector<uint8_t>(out.begin(), out.end()))) {
    std::fprintf(stderr, "orvante: cannot write the trial's result %s\n", Asked.outPath.c_str());
    ExitGame(1);
  }
  ExitGame(0);
}

}  // namespace Survey

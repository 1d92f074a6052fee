// The look-ahead pilot's search. The stage is cut into decisions of a few frames; at each one
// the pilot tries the test pilot's own choice first and then the eight directions and standing
// still (SHOT always held), and keeps the first choice after which some simple way of flying
// (the test pilot, or one direction held) survives a look-ahead long enough to see shots and
// terrain coming. When no choice at a decision survives, it goes back to the decision before and
// tries that one's next choice. Everything runs on snapshots of the whole game with the picture
// left undrawn, and nothing depends on the clock, so the same seed gives the same search.
#include "pilots/solver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "enemies/enemies.h"
#include "host/host.h"
#include "pilots/solver_keys.h"
#include "pilots/ways.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/json_text.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "shell/test_hooks.h"
#include "stage/stage.h"

namespace Solver {

Request Asked;

namespace {

constexpr int SEGMENT = 8;    // frames one decision holds its choice
constexpr int HORIZON = 48;   // frames some way of flying must survive after a choice
constexpr int RING = 40;      // decisions the search can go back over
constexpr long BUDGET = 6000000;  // simulated frames before the search gives up
// Returns to earlier decisions without getting any deeper before a place counts as impassable
// (going back tries every branch again below it, which grows without bound where nothing can
// pass).
constexpr long PATIENCE = 150;

using Ways::ORDER;
using Ways::StageEnded;
using Ways::Way;
const std::array<Way, Ways::WAY_COUNT> ROLLOUTS = Ways::WaysOver(HORIZON);

struct Loss {
  long frame = -1;       // the frame in which the ship was struck
  ShipLoss what;
  Integer clock = 0, section = 0;
  std::vector<uint8_t> keys;  // the input that led there, a frame each
};

// One decision the search may return to: the game as it stood, and what was tried there.
struct Node {
  GameState state;
  size_t keysLength = 0;
  uint16_t tried = 0;
};

enum Outcome { CLEARED, STUCK, OUT_OF_BUDGET };

class Search {
 public:
  Outcome Run();
  const std::vector<uint8_t>& Keys() const { return keys_; }
  const Loss& Deepest() const { return deepest_; }
  long simulated = 0, decisions = 0, returns = 0;

 private:
  // Holds the keys for the next frame and runs it. False when the ship was lost.
  bool Step(uint8_t keys);
  // Flies one way for up to `frames` frames; false when the ship is lost on the way.
  bool Fly(int choice, int frames);
  void NoteLoss();
  int NextChoice(const Node& n) const;

  std::vector<uint8_t> keys_;  // the keys held in every frame so far (frame 0 holds none)
  Long shipsAtStart_ = 0;
  Loss deepest_;
  std::vector<Node> ring_ = std::vector<Node>(RING);
  GameState probe_;
};

bool Search::Step(uint8_t keys) {
  HoldKeys(keys);
  keys_.push_back(keys);
  AdvanceFrame();
  ++simulated;
  if (ShipsLost == shipsAtStart_) return true;
  NoteLoss();
  return false;
}

bool Search::Fly(int choice, int frames) {
  for (int i = 0; i < frames && !StageEnded(); ++i)
    if (!Step(Ways::KeysOf(choice))) return false;
  return true;
}

void Search::NoteLoss() {
  const long frame = FramesRun - 1;
  if (frame <= deepest_.frame) return;
  deepest_.frame = frame;
  deepest_.what = LastShipLoss;
  deepest_.clock = StageTimer;
  deepest_.section = StageSection;
  deepest_.keys = keys_;
}

// The test pilot's way first, then the directions in the look-ahead's order.
int Search::NextChoice(const Node& n) const {
  for (int c : ORDER)
    if ((n.tried & (1u << c)) == 0) return c;
  return -1;
}

Outcome Search::Run() {
  shipsAtStart_ = ShipsLost;
  if (!Step(0)) return STUCK;  // frame 0 runs before any key can be pressed
  long depth = 0, oldest = 0, deepest = 0, returnsSinceDeeper = 0;
  SaveGameState(ring_[0].state);
  ring_[0].keysLength = keys_.size();
  bool atNode = true;
  while (simulated < BUDGET) {
    if (StageEnded()) return CLEARED;
    Node& node = ring_[depth % RING];
    const int choice = NextChoice(node);
    if (choice < 0) {
      // Nothing here survives: back to the decision before, if it is still kept.
      if (depth == oldest || ++returnsSinceDeeper > PATIENCE) return STUCK;
      --depth;
      ++returns;
      atNode = false;
      continue;
    }
    node.tried = static_cast<uint16_t>(node.tried | (1u << choice));
    if (!atNode) {
      RestoreGameState(node.state);
      keys_.resize(node.keysLength);
    }
    atNode = false;
    if (!Fly(choice, SEGMENT)) continue;
    if (StageEnded()) return CLEARED;

    // Look ahead: some simple way of flying must live through the next frames.
    SaveGameState(probe_);
    const size_t probeKeys = keys_.size();
    bool safe = false;
    bool first = true;
    for (const Way& way : ROLLOUTS) {
      if (!first) {
        RestoreGameState(probe_);
        keys_.resize(probeKeys);
      }
      first = false;
      if (Fly(way.first, way.frames) && Fly(way.then, HORIZON - way.frames)) {
        safe = true;
        break;
      }
    }
    if (!safe) continue;
    RestoreGameState(probe_);
    keys_.resize(probeKeys);
    ++depth;
    ++decisions;
    if (depth > deepest) {
      deepest = depth;
      returnsSinceDeeper = 0;
    }
    oldest = std::max(oldest, depth - RING + 1);
    Node& next = ring_[depth % RING];
    std::swap(next.state, probe_);
    next.keysLength = probeKeys;
    next.tried = 0;
    atNode = true;
  }
  return OUT_OF_BUDGET;
}

// The recording of a run: every change of a key, delivered after the frame before the one that
// polls it, as the window would have delivered it.
std::vector<Replay::Entry> Recording(const std::vector<uint8_t>& keys) {
  std::vector<Replay::Entry> out;
  uint8_t held = 0;
  for (size_t f = 1; f < keys.size(); ++f) {
    for (const KeyEvent& k : KeyChanges(held, keys[f]))
      out.push_back({static_cast<long>(f), 0, HostEvent{k.down ? HostEvent::KEY_DOWN : HostEvent::KEY_UP, k.code}});
    held = keys[f];
  }
  return out;
}

}  // namespace

const char* CauseName(int cause) {
  switch (cause) {
    case LOSS_SHOT: return "enemy shot";
    case LOSS_BODY: return "enemy";
    case LOSS_TERRAIN: return "terrain";
    default: break;
  }
  return "none";
}

void SolveAndPlay() {
  const Integer stage = StageNumber;
  GameState start;
  SaveGameState(start);
  const double began = PreciseMs();
  PictureWanted = false;
  Search search;
  const Outcome outcome = search.Run();
  PictureWanted = true;
  const double searchMs = PreciseMs() - began;
  const Loss& loss = search.Deepest();

  // What is played: the clear; or the way to the farthest place a ship was struck; or, when the
  // search ran out of time without a loss, the way it had found so far.
  const bool struck = outcome == STUCK && loss.frame >= 0;
  const std::vector<uint8_t>& keys = struck ? loss.keys : search.Keys();
  const long lastFrame = struck ? loss.frame : static_cast<long>(keys.size()) - 1;
  const std::vector<Replay::Entry> entries = Recording(keys);
  RestoreGameState(start);
  ReleaseAllKeys();
  Replay::StartPlaybackOf(entries);
  if (!Asked.recordPath.empty() && !Replay::WriteRecording(Asked.recordPath, Asked.seed, entries))
    std::fprintf(stderr, "orvante: cannot write the recording %s\n", Asked.recordPath.c_str());

  std::string summary;
  Appendf(summary,
          "\"solve\": {\"cleared\": %s, \"stage\": %d, \"simulated_frames\": %ld, "
          "\"search_ms\": %.0f, \"decisions\": %ld, \"returns\": %ld",
          outcome == CLEARED ? "true" : "false", stage, search.simulated, searchMs, search.decisions,
          search.returns);
  if (outcome == OUT_OF_BUDGET)
    Appendf(summary, ", \"gave_up\": \"no end after %ld simulated frames\"", search.simulated);
  if (struck) {
    Appendf(summary,
            ", \"hit\": {\"frame\": %ld, \"clock\": %d, \"section\": %d, \"x\": %.0f, \"y\": %.0f, "
            "\"cause\": %s, \"kind\": %d, \"picture\": %s}",
            loss.frame, loss.clock, loss.section, loss.what.x, loss.what.y,
            JsonQuoted(CauseName(loss.what.cause)).c_str(), loss.what.kind,
            JsonQuoted(Asked.hitPicturePath).c_str());
  }
  summary += "}";
  TestHooks::AddStats(summary);
  std::printf("{%s}\n", summary.c_str());

  // Played through the ordinary frame loop, up to the end of the stage (and the first frame of
  // the screen after it) or the frame of the hit.
  for (;;) {
    if (struck && FramesRun == loss.frame && !Asked.hitPicturePath.empty())
      TestHooks::WriteScreenshot(Asked.hitPicturePath);
    const bool ended = StageEnded();
    RunFrame();
    if (outcome == CLEARED && ended) ExitGame(0);
    if (outcome != CLEARED && FramesRun > lastFrame) ExitGame(3);
  }
}

}  // namespace Solver

// The persona pilots: a choice every few frames, made on the frame the persona sees, taking
// effect after its reaction delay; ranked by how long the ship lives through the look-ahead and
// how close the nearest shot or body comes.
#include "pilots/personas.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemies.h"
#include "pilots/solver_keys.h"
#include "pilots/ways.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {

// Beyond this many pixels a shot or a body is no worry: choices as safe as that are told apart
// by the order of preference (the test pilot's way first, which aims at what can be shot).
constexpr double COMFORT = 24;

// The ship's 2x2 hit box centre.
double ShipX() { return PlayerX + 31; }
double ShipY() { return PlayerY + 12; }

// The distance from the ship to a hit box, 0 inside it.
double DistanceTo(double left, double top, double right, double bottom) {
  const double dx = std::max({left - ShipX(), 0.0, ShipX() - right});
  const double dy = std::max({top - ShipY(), 0.0, ShipY() - bottom});
  return std::hypot(dx, dy);
}

// How close the nearest enemy shot or body that can hurt the ship is, up to COMFORT.
double Clearance() {
  if (PlayerState != SHIP_FLYING) return COMFORT;
  double nearest = COMFORT;
  for (int i = 0; i <= LAST_ENEMY_SHOT_SLOT; ++i) {
    const EnemyShot& s = EnemyShots[i];
    if (s.active == 0 || s.intangible != 0) continue;
    nearest = std::min(nearest, DistanceTo(s.x + s.hitLeft, s.y + s.hitTop, s.x + s.hitRight, s.y + s.hitBottom));
  }
  for (int j = 0; j <= LAST_ENEMY_SLOT; ++j) {
    const EnemySlot& e = Enemies[j];
    if (e.active == 0 || e.noContact != 0 || e.intangible != 0) continue;
    nearest = std::min(nearest, DistanceTo(e.x + e.hitLeft, e.y + e.hitTop, e.x + e.hitRight, e.y + e.hitBottom));
  }
  return nearest;
}

// How much room the ship's terrain point has: the nearest terrain along the eight directions, up
// to COMFORT. A person keeps off the walls where a look-ahead alone would graze them: a place that
// is safe for the frames one sees ahead can still be a corner the terrain closes on later.
double TerrainRoom() {
  if (PlayerState != SHIP_FLYING) return COMFORT;
  constexpr double DIAGONAL = 0.7071;
  constexpr double DX[8] = {1, -1, 0, 0, DIAGONAL, DIAGONAL, -DIAGONAL, -DIAGONAL};
  constexpr double DY[8] = {0, 0, 1, -1, DIAGONAL, -DIAGONAL, DIAGONAL, -DIAGONAL};
  const double x = PlayerX + 30, y = PlayerY + 13;
  for (double r = 6; r <= COMFORT; r += 6)
    for (int d = 0; d < 8; ++d)
      if (TerrainAt(x + DX[d] * r, y + DY[d] * r) == 1) return r - 6;
  return COMFORT;
}

}  // namespace

const Persona* FindPersona(const std::string& name) {
  for (const Persona& p : PERSONAS)
    if (name == p.name) return &p;
  return nullptr;
}

uint64_t PersonaRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double PersonaRandom::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

int PersonaRandom::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

void ChoiceQueue::Add(long startFrame, std::vector<uint8_t> keys) {
  // A choice starting no later than an earlier one's start replaces it (a hand cannot undo what
  // it already began, but the later thought wins from its start on).
  while (!choices_.empty() && choices_.back().start >= startFrame) choices_.pop_back();
  choices_.push_back({startFrame, std::move(keys)});
}

uint8_t ChoiceQueue::KeysAt(long frame) const {
  for (auto it = choices_.rbegin(); it != choices_.rend(); ++it) {
    if (it->start > frame) continue;
    if (it->keys.empty()) return KEY_SHOT;
    const size_t i = static_cast<size_t>(frame - it->start);
    return it->keys[std::min(i, it->keys.size() - 1)];
  }
  return KEY_SHOT;
}

void ChoiceQueue::Forget(long frame) {
  // Everything before the choice held in `frame` is past.
  size_t held = 0;
  while (held + 1 < choices_.size() && choices_[held + 1].start <= frame) ++held;
  choices_.erase(choices_.begin(), choices_.begin() + static_cast<long>(held));
}

bool PersonaPilot::Step(uint8_t keys) {
  const Long lost = ShipsLost;
  HoldKeys(keys);
  AdvanceFrame();
  ++simulated;
  return ShipsLost == lost;
}

uint8_t PersonaPilot::BeforeFrame(long frame) {
  if (frame % persona_.decisionEvery == 0 && GameMode == MODE_STAGE && PlayerState == SHIP_FLYING) Decide(frame);
  queue_.Forget(frame);
  const uint8_t keys = queue_.KeysAt(frame);
  HoldKeys(keys);
  return keys;
}

void PersonaPilot::Decide(long frame) {
  SaveGameState(now_);
  const bool picture = PictureWanted;
  PictureWanted = false;
  // What it sees now decides only what its hands do from the reaction delay on: until then the
  // choices already made go on. Should the ship be lost in that time, nothing it chooses now
  // changes that.
  const long effect = frame + persona_.reactionDelay;
  bool alive = true;
  for (long f = frame; f < effect && alive && !Ways::StageEnded(); ++f) alive = Step(queue_.KeysAt(f));
  if (alive && !Ways::StageEnded()) {
    SaveGameState(seen_);
    const auto ways = Ways::WaysOver(persona_.horizon);
    struct Ranked {
      int order, survived;
      double clearance;
      std::vector<uint8_t> keys;
    };
    std::vector<Ranked> ranked;
    const size_t keep = static_cast<size_t>(persona_.decisionEvery + persona_.holdJitter);
    // The candidates: each choice of the search's order, flown as its way (a direction is held
    // for a while, then the ship waits there).
    for (int k = 0; k < Ways::CHOICES; ++k) {
      const int choice = Ways::ORDER[k];
      const Ways::Way& way = ways[choice == Ways::PILOT ? 0 : 1 + choice];
      if (k > 0) RestoreGameState(seen_);
      Ranked r{k, 0, COMFORT, {}};
      for (int f = 0; f < persona_.horizon && !Ways::StageEnded(); ++f) {
        const uint8_t keys = Ways::KeysOf(f < way.frames ? way.first : way.then);
        if (r.keys.size() < keep) r.keys.push_back(keys);
        if (!Step(keys)) break;
        ++r.survived;
        r.clearance = std::min({r.clearance, Clearance(), TerrainRoom()});
      }
      if (Ways::StageEnded()) r.survived = persona_.horizon;
      ranked.push_back(std::move(r));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
      if (a.survived != b.survived) return a.survived > b.survived;
      if (a.clearance != b.clearance) return a.clearance > b.clearance;
      return a.order < b.order;
    });
    // A slip is the next-best choice, not any at all: a person who sees the wall coming does not
    // fly into it at random, but may well take the second way out.
    size_t pick = 0;
    if (random_.Unit() < persona_.worseChance) {
      pick = 1;
      ++worseChoices;
    }
    const long late = random_.Below(persona_.holdJitter + 1);
    queue_.Add(effect + late, std::move(ranked[pick].keys));
    ++decisions;
  }
  RestoreGameState(now_);
  PictureWanted = picture;
}

// The persona pilots (--survey): simulated players with a person's limits. Each plans like the
// look-ahead pilot, trying simple ways of flying on snapshots of the game, but as a person
// plays: it never goes back; what it decides on the frame it sees takes effect only after its
// reaction delay (its previous choice goes on until then); it looks only a short way ahead; its
// holds start a frame or two late now and then; and sometimes it takes the next-best choice.
// Ways are ranked by how long the ship lives through the look-ahead, then by the room it keeps
// from shots, bodies and terrain.
// Its errors come from its own random stream, never the game's, so a trial is decided by the
// game's seed and the persona's seed alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

struct Persona {
  const char* name;
  int reactionDelay;   // frames from the frame it sees to its choice taking effect (30 ms each)
  int decisionEvery;   // frames between two choices
  int horizon;         // frames its look-ahead follows a choice once the choice takes effect
  double worseChance;  // chance that a choice is the next-best instead of the best
  int holdJitter;      // a choice takes effect up to this many frames later than its delay
};

// Reaction times of people at a screen: a simple visual reaction takes about 200-250 ms, a
// practised player's about 150 ms; the game runs 30 ms a frame.
// clang-format off
constexpr Persona PERSONAS[] = {
  //  name       delay  every  horizon  worse  jitter
  {"novice",     9,     6,     16,      0.15,  2},
  {"average",    7,     6,     24,      0.08,  2},
  {"expert",     5,     6,     32,      0.03,  1},
};
// clang-format on

// The persona of that name, or null.
const Persona* FindPersona(const std::string& name);

// A persona's own random numbers (splitmix64): the game's random generator is never touched.
class PersonaRandom {
 public:
  explicit PersonaRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Unit();           // [0, 1)
  int Below(int n);        // 0..n-1
 private:
  uint64_t state_;
};

// What the persona's hands do: each choice is a run of held keys, one a frame, that starts on
// the frame its decision was taken plus the reaction delay and the jitter drawn for it. Until a
// newer choice starts, the last one goes on (its last keys held).
class ChoiceQueue {
 public:
  void Add(long startFrame, std::vector<uint8_t> keys);
  // The keys held in that frame (before any choice: SHOT alone).
  uint8_t KeysAt(long frame) const;
  // Drops the choices that can no longer be held from `frame` on.
  void Forget(long frame);

 private:
  struct Choice {
    long start;
    std::vector<uint8_t> keys;
  };
  std::vector<Choice> choices_;  // by start frame
};

// One persona flying the game as it stands, frame by frame.
class PersonaPilot {
 public:
  PersonaPilot(const Persona& persona, uint64_t seed) : persona_(persona), random_(seed) {}
  // Decides when a choice is due (looking ahead on snapshots; the game is put back as it was)
  // and holds the keys for frame `frame` of its flight, which it returns; the caller then runs
  // the frame.
  uint8_t BeforeFrame(long frame);
  long decisions = 0, worseChoices = 0, simulated = 0;

 private:
  void Decide(long frame);
  // Holds the keys and runs a frame of the look-ahead; false when the ship was lost in it.
  bool Step(uint8_t keys);
  const Persona& persona_;
  PersonaRandom random_;
  ChoiceQueue queue_;
  GameState now_, seen_;  // the frame it sees, and the frame its choice takes effect
};

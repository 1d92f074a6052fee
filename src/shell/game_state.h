// The whole game state in one value: every program-wide table, counter, layer and clock that
// decides the frames to come, saved and restored in one call (the look-ahead pilot and the
// tests), and put back to its start values in one call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "render/surface.h"

// Walks the program-wide state of one folder, element by element, always in the same order.
class StateVisitor {
 public:
  virtual ~StateVisitor() = default;
  virtual void Raw(void* data, size_t bytes) = 0;
  virtual void Text(std::string& text) = 0;
  virtual void Picture(Surface& surface) = 0;

  template <class T>
  void operator()(T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      Text(value);
    } else if constexpr (std::is_same_v<T, Surface>) {
      Picture(value);
    } else if constexpr (std::is_array_v<T> && !std::is_trivially_copyable_v<T>) {
      for (auto& element : value) (*this)(element);
    } else {
      static_assert(std::is_trivially_copyable_v<T>, "plain data is copied byte for byte");
      Raw(&value, sizeof value);
    }
  }
};

// Each folder lists its own state, next to where it defines it (<folder>_globals.cpp).
void VisitShellState(StateVisitor& v);
void VisitPlatformState(StateVisitor& v);
void VisitRenderState(StateVisitor& v);
void VisitStageState(StateVisitor& v);
void VisitPlayerState(StateVisitor& v);
void VisitEnemiesState(StateVisitor& v);
void VisitStoryState(StateVisitor& v);
void VisitFrontendState(StateVisitor& v);
// Every folder in turn.
void VisitGameState(StateVisitor& v);

// A saved game state. Once it has held a state, saving into it again copies without allocating.
struct GameState {
  std::vector<uint8_t> bytes;
  std::vector<std::string> texts;
  std::vector<Surface> pictures;
};

void SaveGameState(GameState& state);
// Puts back a state saved by this program (any stage, any screen).
void RestoreGameState(const GameState& state);
// Takes every program-wide variable's start value, as its definition gives it. Called first thing
// in a program (main, the test runner, a fuzzer), before anything changes a global.
void CaptureStartState();
// Every program-wide variable and table to the start value CaptureStartState took; the working surfaces keep their
// sizes and are cleared, the message window is hidden. The loaded pictures and the run's
// options (data folder, test requests) are not game state and stay.
void ResetGameState();
// A checksum of the whole state, to tell two runs apart.
uint64_t GameStateChecksum(const GameState& state);
// A checksum of what decides the frames to come, as it stands now: every value and text, the
// front layer's mask and the terrain hit map as the game reads it. The pictures that are only
// looked at, and how the hit map is kept, are left out: a run flown with no picture wanted and
// its recording played back with pictures give the same checksum.
uint64_t PlayChecksum();

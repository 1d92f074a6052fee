// The look-ahead pilot (--solve): it searches, with snapshots of the whole game, for input that
// takes the running stage to its end without losing a ship, then plays what it found through
// the ordinary frame loop (so a recording of it replays exactly). Where no input it tries
// survives, it reports the place: the clock, the ship and what struck it, with a picture.
#pragma once

#include <cstdint>
#include <string>

namespace Solver {

struct Request {
  bool on = false;
  uint64_t seed = 0;          // written into the recording
  std::string recordPath;     // --record: the run found, as an ordinary recording
  std::string hitPicturePath; // the frame before the hit, when the search gives up
};
extern Request Asked;

// Searches from the state the start-up left (a stage just started), plays the result and ends
// the program through ExitGame: status 0 when the stage was cleared, 3 when it was not.
[[noreturn]] void SolveAndPlay();

// What struck a ship (a ShipLossCause) as the pilots' reports name it.
const char* CauseName(int cause);

}  // namespace Solver

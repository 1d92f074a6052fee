// The simple ways of flying that the look-ahead pilots try: the test pilot's choice frame by
// frame, standing still, or one of the eight directions, held for a while and then left. The
// look-ahead pilot (--solve) and the persona pilots (--survey) rank their choices by flying these
// ways through the frames ahead.
#pragma once

#include <array>
#include <cstdint>

namespace Ways {

// A choice: 0 standing still, 1..8 a direction, PILOT the test pilot's way.
constexpr int PILOT = 9;
constexpr int CHOICES = 10;
constexpr std::array<int, 9> DX = {0, 0, 0, -1, 1, -1, 1, -1, 1};
constexpr std::array<int, 9> DY = {0, -1, 1, 0, 0, -1, -1, 1, 1};
// The order choices are preferred in when they are as good: the test pilot's way (it aims at
// what can be shot), then standing still and the directions.
constexpr std::array<int, CHOICES> ORDER = {PILOT, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// One choice for some frames, then another to the end of the look-ahead. A direction held all
// the way runs into the edge of the field, where terrain often is; one held for a while and then
// left shows whether a place to wait lies that way.
struct Way {
  int first, frames, then;
};
constexpr int TURN = 16;  // frames a direction is held before the ship waits there
constexpr int WAY_COUNT = 18;
// The ways over a look-ahead of `horizon` frames: the test pilot's, standing still, each
// direction held for TURN frames (or the whole look-ahead, if shorter) and then left, and each
// direction held throughout.
std::array<Way, WAY_COUNT> WaysOver(int horizon);

// The keys SHOT and the choice hold in the coming frame (the test pilot's way is asked the game).
uint8_t KeysOf(int choice);
// Stage play has given way to the story (the stage is over).
bool StageEnded();

}  // namespace Ways

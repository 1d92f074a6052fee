// A game kept as a file a player can keep and send (.ozr): who played it, how it ended, the state
// the game started from and the logical buttons of every input poll, run-length packed, with a
// checksum over the whole. Pure bytes in and out: the shell reads and writes the files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ozr {

constexpr uint16_t FORMAT_VERSION = 1;

// One input poll: the eight logical buttons (bit per button) and a key command the poll saw
// (pause weapon changes, back to the title), packed in one number.
using PollInput = uint32_t;

struct Game {
  std::string gameVersion;
  uint32_t dataChecksum = 0;
  uint64_t seed = 0;
  int difficulty = 2;  // 0 EXPERT, 1 HARD, 2 NORMAL
  bool special = false;
  int startStage = 1;
  int language = 0;
  std::string name = "AAA";  // three letters
  int64_t score = 0;
  int stageReached = 1;  // 0 for a cleared game ("ALL")
  int shipsLeft = 0;
  int64_t date = 0;      // seconds since 1970
  int64_t frames = 0;    // frames the game lasted
  std::string generator;       // the random generator's state at the first frame
  std::vector<int32_t> start;  // the game's values at the first frame, in a fixed order
  std::vector<PollInput> polls;
};

std::vector<uint8_t> Encode(const Game& g);
// Reads a file's bytes; false with the reason (not a replay, another format version, truncated,
// damaged, another game version, other game data) when it cannot be played here.
bool Decode(const std::vector<uint8_t>& bytes, const std::string& ourVersion, uint32_t ourData,
            Game& g, std::string& error);
// FNV-1a, the checksum of the file and of the game data.
uint32_t Checksum(const uint8_t* data, size_t size, uint32_t from = 2166136261u);

}  // namespace Ozr

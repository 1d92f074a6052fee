// The instruments a Standard MIDI File selects, read from its bytes without playing it: the
// engine holds their samples before a tune plays, and the soundfont maker keeps only these.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

// General MIDI plays the drum kit on the tenth channel (9 counted from 0).
constexpr int DRUM_CHANNEL = 9;

// An instrument a tune selects: the channel's kind, its bank select bytes and the program.
struct Instrument {
  bool drums;
  int bankHigh, bankLow, program;
  bool operator==(const Instrument&) const = default;
};

// Every instrument selected anywhere in the file, each once. Bank selects are followed track by
// track, which is how tunes write them. A file it cannot follow yields what it found so far.
std::vector<Instrument> InstrumentsOf(const std::vector<uint8_t>& bytes);

// The same, with the keys struck on each (keys[i] for the i-th instrument returned), followed
// track by track like the selections; a channel that strikes before it selects anything in its
// track adds its kind's program 0 to the list.
std::vector<Instrument> InstrumentsAndKeysOf(const std::vector<uint8_t>& bytes,
                                             std::vector<std::bitset<128>>* keys);

/*
 * Lists the instruments a Standard MIDI File selects by walking its chunks after the header and
 * reading the events of each MTrk track without playing them. Each program change becomes an
 * Instrument built from the channel's kind, the bank select bytes last set on that channel in the
 * same track, and the program number; indexOf keeps each one once and gives it a slot. When keys
 * are asked for, note-ons mark their key in a bitset kept parallel to the list. Bank bytes,
 * current instruments and running status start afresh in every track. Malformed data ends the
 * track being read, and what was found so far is returned.
 */
#include "host/midi_instruments.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstring>

namespace {


// Reads a big-endian 32-bit number, the form chunk lengths take.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Reads a variable-length number of at most four bytes, seven bits per byte, while the top bit
// says another follows; the bytes 0x81 0x00 give 1 << 7 | 0 = 128. It stops at `end` and advances
// `p`.
uint32_t VarLength(const uint8_t*& p, const uint8_t* end) {
  uint32_t value = 0;
  for (int i = 0; i < 4 && p < end; ++i) {
    const uint8_t byte = *p++;
    value = value << 7 | (byte & 127);
    if (!(byte & 128)) break;
  }
  return value;
}

}  // namespace

std::vector<Instrument> InstrumentsOf(const std::vector<uint8_t>& bytes) {
  return InstrumentsAndKeysOf(bytes, nullptr);
}

std::vector<Instrument> InstrumentsAndKeysOf(const std::vector<uint8_t>& bytes,
                                             std::vector<std::bitset<128>>* keys) {
  std::vector<Instrument> found;
  std::vector<std::bitset<128>> struck;
  auto indexOf = [&](const Instrument& i) {
    const auto at = std::find(found.begin(), found.end(), i);
    if (at != found.end()) return static_cast<size_t>(at - found.begin());
    found.push_back(i);
    struck.emplace_back();
    return found.size() - 1;
  };
  // Skips the 14-byte header chunk: its tag, its length and six bytes of data.
  size_t at = 14;
  while (at + 8 <= bytes.size()) {
    // A length claiming more than the file holds is cut to what remains, so `end` never passes the
    // buffer.
    const size_t size = std::min<size_t>(Be32(bytes.data() + at + 4), bytes.size() - at - 8);
    const uint8_t* p = bytes.data() + at + 8;
    const uint8_t* end = p + size;
    const bool track = std::memcmp(bytes.data() + at, "MTrk", 4) == 0;
    at += 8 + size;
    if (!track) continue;
    int bankHigh[16] = {}, bankLow[16] = {};
    int current[16];  // the instrument each channel plays in this track; -1 its starting one
    std::fill(current, current + 16, -1);
    uint8_t status = 0;
    while (p < end) {
      // The delta time before each event does not matter here.
      VarLength(p, end);
      if (p >= end) break;
      if (*p == 0xFF) {  // meta event: type, length, data
        // Steps over the 0xFF and the type byte to reach the length.
        p += 2;
        if (p > end) break;
        const uint32_t length = VarLength(p, end);
        p += std::min<size_t>(length, end - p);
        continue;
      }
      if (*p == 0xF0 || *p == 0xF7) {  // system exclusive
        ++p;
        const uint32_t length = VarLength(p, end);
        p += std::min<size_t>(length, end - p);
        continue;
      }
      // Running status: a data byte in this place reuses the last status byte.
      if (*p & 0x80) status = *p++;
      if (!(status & 0x80)) break;  // data with no status before it
      const int kind = status & 0xF0, channel = status & 15;
      // Program change and channel pressure carry one data byte; the other channel messages carry
      // two.
      const int length = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (end - p < length) break;
      // Controllers 0 and 32 set the bank select high and low bytes.
      if (kind == 0xB0 && p[0] == 0) bankHigh[channel] = p[1];
      if (kind == 0xB0 && p[0] == 32) bankLow[channel] = p[1];
      if (kind == 0xC0)
        current[channel] = static_cast<int>(
            indexOf({channel == DRUM_CHANNEL, bankHigh[channel], bankLow[channel], p[0] & 127}));
      if (kind == 0x90 && p[1] > 0 && keys) {
        // A channel that strikes before it selects plays its kind's program 0 (added to the list
        // only then: it is no selection of the tune's).
        if (current[channel] < 0)
          current[channel] = static_cast<int>(indexOf({channel == DRUM_CHANNEL, 0, 0, 0}));
        struck[current[channel]].set(p[0] & 127);
      }
      p += length;
    }
  }
  // The bitsets line up with `found` index for index.
  if (keys) *keys = std::move(struck);
  return found;
}

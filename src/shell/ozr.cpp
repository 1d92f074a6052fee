// The .ozr replay file: little-endian fields after an eight-byte magic, the input as pairs of
// (poll value, run length) in variable-length numbers, and FNV-1a over everything before it.
#include "shell/ozr.h"

#include <cstring>

namespace Ozr {

namespace {

// Compared byte for byte over all eight entries with memcmp, so it needs no terminating zero.
constexpr char MAGIC[8] = {'O', 'R', 'V', 'Z', 'R', 'E', 'P', 0x1a};

struct Writer {
  std::vector<uint8_t> b;
  // Little-endian, low byte first: Int(0x0102, 2) appends 02 01, and bits above the given width
  // are dropped.
  void Int(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Seven bits a byte, low bits first, with the top bit set on every byte but the last: 300 is
  // written as 0xAC 0x02, and any value below 128 takes one byte.
  void Var(uint64_t v) {
    while (v >= 0x80) {
      b.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    b.push_back(static_cast<uint8_t>(v));
  }
  // The length as a variable-length number, then the raw bytes with no terminator; Reader::Text
  // reads it back.
  void Text(const std::string& s) {
    Var(s.size());
    b.insert(b.end(), s.begin(), s.end());
  }
};

// Reads fields; any read past the end marks the file truncated.
struct Reader {
  const std::vector<uint8_t>& b;
  size_t at = 0;
  bool shortOfBytes = false;
  // Every failing read sets `at` to the end and no read moves it past the end, so b.size() - at
  // cannot wrap; a short read returns 0 and makes every later read fail too.
  uint64_t Int(int bytes) {
    if (b.size() - at < static_cast<size_t>(bytes)) {
      shortOfBytes = true;
      at = b.size();
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(b[at++]) << (8 * i);
    return v;
  }
  // Reads at most ten bytes (shifts 0 to 63); a missing byte sets shortOfBytes, and ten bytes that
  // all carry the top bit return what was gathered.
  uint64_t Var() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at >= b.size()) {
        shortOfBytes = true;
        return 0;
      }
      const uint8_t c = b[at++];
      v |= static_cast<uint64_t>(c & 0x7f) << shift;
      if ((c & 0x80) == 0) return v;
    }
    return v;
  }
  // `most` caps the length: a longer string returns empty and jumps to the end, and it counts as
  // truncation only when the length fit but the bytes ran out; either way the next read fails, so
  // Decode reports the file truncated.
  std::string Text(size_t most) {
    const uint64_t n = Var();
    if (n > most || n > b.size() - at) {
      shortOfBytes = shortOfBytes || n <= most;
      at = b.size();
      return {};
    }
    std::string s(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
    at += n;
    return s;
  }
};

// The total number of polls Decode accepts across all runs, so a damaged run count cannot make it
// grow the poll list without bound.
constexpr size_t MOST_POLLS = 20'000'000;  // some fifty hours of play at two polls a frame

}  // namespace

// 32-bit FNV-1a: each byte is XORed in, then the hash is multiplied by the FNV prime; `h` lets a
// caller chain several buffers, and size 0 returns h unchanged.
uint32_t Checksum(const uint8_t* data, size_t size, uint32_t h) {
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

// The order and widths of the fields here must match Decode's reads one for one, because the file
// carries no field tags.
std::vector<uint8_t> Encode(const Game& g) {
  Writer w;
  w.b.assign(MAGIC, MAGIC + 8);
  w.Int(FORMAT_VERSION, 2);
  w.Text(g.gameVersion);
  w.Int(g.dataChecksum, 4);
  w.Int(g.seed, 8);
  w.Int(static_cast<uint64_t>(g.difficulty), 1);
  w.Int(g.special ? 1 : 0, 1);
  w.Int(static_cast<uint64_t>(g.startStage), 1);
  w.Int(static_cast<uint64_t>(g.language), 1);
  w.Text(g.name);
  w.Int(static_cast<uint64_t>(g.score), 8);
  w.Int(static_cast<uint64_t>(g.stageReached), 1);
  // Two bytes, which Decode reads back as a signed 16-bit value.
  w.Int(static_cast<uint64_t>(g.shipsLeft), 2);
  w.Int(static_cast<uint64_t>(g.date), 8);
  w.Int(static_cast<uint64_t>(g.frames), 8);
  w.Text(g.generator);
  w.Var(g.start.size());
  // Each start value is written as the four bytes of its two's-complement form.
  for (int32_t v : g.start) w.Int(static_cast<uint32_t>(v), 4);
  // Runs of equal polls: a ship held still or a button held through a stretch is one pair.
  std::vector<std::pair<PollInput, uint64_t>> runs;
  // Polls 5, 5, 5, 0 become (5, 3) and (0, 1), written as 2, 5, 3, 0, 1; no run has a count of 0,
  // and Decode refuses one.
  for (PollInput p : g.polls) {
    if (!runs.empty() && runs.back().first == p) ++runs.back().second;
    else runs.emplace_back(p, 1);
  }
  w.Var(runs.size());
  for (const auto& [value, count] : runs) {
    w.Var(value);
    w.Var(count);
  }
  // The checksum covers every byte before it, magic included, and is the file's last field.
  w.Int(Checksum(w.b.data(), w.b.size()), 4);
  return w.b;
}

// Fills a local Game and moves it into g only when every check passes, so g is untouched on false.
// The checks run in order: magic, format, truncation, checksum, game version, data, header values.
// A damaged file is therefore reported as damaged before any version mismatch.
bool Decode(const std::vector<uint8_t>& bytes, const std::string& ourVersion, uint32_t ourData,
            Game& g, std::string& error) {
  // Ten bytes is the magic plus the two-byte format version.
  if (bytes.size() < 10 || std::memcmp(bytes.data(), MAGIC, 8) != 0) {
    error = "is not an ORVANTE ZURAR replay";
    return false;
  }
  Reader r{bytes};
  r.at = 8;
  const unsigned format = static_cast<unsigned>(r.Int(2));
  if (format != FORMAT_VERSION) {
    error = "is a replay of format version " + std::to_string(format) + "; this game reads version " +
            std::to_string(FORMAT_VERSION);
    return false;
  }
  Game in;
  in.gameVersion = r.Text(64);
  in.dataChecksum = static_cast<uint32_t>(r.Int(4));
  in.seed = r.Int(8);
  in.difficulty = static_cast<int>(r.Int(1));
  in.special = r.Int(1) != 0;
  in.startStage = static_cast<int>(r.Int(1));
  in.language = static_cast<int>(r.Int(1));
  // A name longer than three bytes is refused by Text, which jumps to the end; a shorter name is
  // caught by the header check below.
  in.name = r.Text(3);
  in.score = static_cast<int64_t>(r.Int(8));
  in.stageReached = static_cast<int>(r.Int(1));
  // Sign-extended, so 0xFFFF reads as -1.
  in.shipsLeft = static_cast<int>(static_cast<int16_t>(r.Int(2)));
  in.date = static_cast<int64_t>(r.Int(8));
  in.frames = static_cast<int64_t>(r.Int(8));
  in.generator = r.Text(16384);
  const uint64_t starts = r.Var();
  // At most 1024 start values are read; a larger count whose values could not fit in the file
  // counts as truncation.
  if (starts > 1024) r.shortOfBytes = r.shortOfBytes || starts * 4 > bytes.size();
  for (uint64_t i = 0; i < starts && i < 1024 && !r.shortOfBytes; ++i)
    in.start.push_back(static_cast<int32_t>(r.Int(4)));
  const uint64_t runs = r.Var();
  for (uint64_t i = 0; i < runs && !r.shortOfBytes; ++i) {
    const uint64_t value = r.Var();
    const uint64_t count = r.Var();
    if (r.shortOfBytes) break;
    // polls.size() never exceeds MOST_POLLS here, so the subtraction cannot wrap.
    if (count == 0 || count > MOST_POLLS - in.polls.size()) {
      error = "is damaged (an input run of " + std::to_string(count) + " polls)";
      return false;
    }
    if (!r.shortOfBytes) in.polls.insert(in.polls.end(), count, static_cast<PollInput>(value));
  }
  // The checksum covers exactly the bytes up to here.
  const size_t body = r.at;
  const uint32_t sum = static_cast<uint32_t>(r.Int(4));
  if (r.shortOfBytes) {
    error = "is truncated (it ends before its last field)";
    return false;
  }
  // Bytes left over after the checksum also count as damage.
  if (r.at != bytes.size() || sum != Checksum(bytes.data(), body)) {
    error = "is damaged (its checksum does not match its contents)";
    return false;
  }
  if (in.gameVersion != ourVersion) {
    error = "was made by version " + in.gameVersion + " of the game; this is version " + ourVersion;
    return false;
  }
  if (in.dataChecksum != ourData) {
    error = "was made with other game data (data checksum " + std::to_string(in.dataChecksum) +
            ", ours " + std::to_string(ourData) + ")";
    return false;
  }
  // Difficulty came from one byte, so it is never negative; only 0 to 2 pass.
  if (in.name.size() != 3 || in.difficulty > 2 || in.start.empty()) {
    error = "is damaged (its header holds impossible values)";
    return false;
  }
  g = std::move(in);
  return true;
}

}  // namespace Ozr

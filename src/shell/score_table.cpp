// The score table's text: a version line, the last name, one line an entry and a checksum line,
// so a table cut short or changed by hand is seen as damaged rather than half believed.
#include "shell/score_table.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "shell/ozr.h"

namespace ScoreTable {

namespace {

// Read checks for this prefix at the very start of the text and reads the version number right
// after its trailing space.
constexpr const char* HEADER = "ORVANTE-RECORDS ";

// A replay name is 1 to 64 letters, digits, '-' or '.', and may not begin with '.', so "." and
// ".." are refused. 64 is also the width Read scans this field with.
bool ValidFileName(const std::string& s) {
  if (s.empty() || s.size() > 64 || s[0] == '.') return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
}

// The checksum runs over the text's raw bytes, so any changed character before the sum line
// changes it.
uint32_t SumOf(const std::string& text) {
  return Ozr::Checksum(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

bool ValidName(const std::string& name) {
  return name.size() == 3 && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || c == '.';
         });
}

std::string Write(const Table& t) {
  // The header comes first, then the last name. Entries follow in the table's own order, and the
  // checksum covers all of it.
  std::string text = HEADER + std::to_string(VERSION) + "\nname " + t.lastName + "\n";
  for (const Entry& e : t.entries) {
    char line[160];
    std::snprintf(line, sizeof line, "entry %d %d %s %lld %d %d %lld %s\n", e.difficulty, e.special ? 1 : 0,
                  e.name.c_str(), static_cast<long long>(e.score), e.stage, e.ships,
                  static_cast<long long>(e.date), e.replay.c_str());
    text += line;
  }
  char sum[32];
  // The sum line is eight hex digits and a newline. Read expects exactly this shape at the very
  // end.
  std::snprintf(sum, sizeof sum, "sum %08x\n", SumOf(text));
  return text + sum;
}

bool Read(const std::string& text, Table& t, std::string& error) {
  const size_t sumAt = text.rfind("sum ");
  unsigned sum = 0;
  char end = 0;
  if (text.rfind(HEADER, 0) != 0) {
    error = "is not a score table";
    return false;
  }
  // The variable sum is used here for the version number; the checksum overwrites it below.
  if (std::sscanf(text.c_str() + std::string(HEADER).size(), "%u", &sum) != 1 || sum != VERSION) {
    error = "is a score table of another version";
    return false;
  }
  // The sum line must be the last line: "sum " (4) plus 8 hex digits plus a newline makes 13
  // characters, so sumAt + 13 must equal the text's length. The checksum covers everything before
  // it.
  if (sumAt == std::string::npos || std::sscanf(text.c_str() + sumAt, "sum %8x%c", &sum, &end) != 2 || end != '\n' ||
      sumAt + 13 != text.size() || sum != SumOf(text.substr(0, sumAt))) {
    error = "is damaged (its checksum does not match)";
    return false;
  }
  // The table is built separately and its default name is cleared, so a file without a name line
  // fails below. t is left untouched on any failure.
  Table in;
  in.lastName.clear();
  std::istringstream lines(text.substr(0, sumAt));
  std::string line;
  // This skips the header line, which was already checked.
  std::getline(lines, line);
  int count[3] = {};
  while (std::getline(lines, line)) {
    // A name line is "name " plus exactly three characters: 8 in all.
    if (line.rfind("name ", 0) == 0 && line.size() == 8) {
      in.lastName = line.substr(5);
      continue;
    }
    Entry e;
    int special = 0;
    long long score = 0, date = 0;
    char name[4] = {}, replay[65] = {};
    int used = 0;
    // %n must reach the line's end, so trailing text is refused. The difficulty is range-checked
    // before count is indexed, which relies on || short-circuiting. An eleventh entry of one
    // difficulty counts as damage.
    if (std::sscanf(line.c_str(), "entry %d %d %3s %lld %d %d %lld %64s%n", &e.difficulty, &special, name, &score,
                    &e.stage, &e.ships, &date, replay, &used) != 8 ||
        static_cast<size_t>(used) != line.size() || e.difficulty < 0 || e.difficulty > 2 || score < 0 ||
        e.stage < 0 || e.stage > 7 || special < 0 || special > 1 || ++count[e.difficulty] > PER_DIFFICULTY) {
      error = "is damaged (line \"" + line.substr(0, 80) + "\")";
      return false;
    }
    e.special = special == 1;
    e.name = name;
    e.score = score;
    e.date = date;
    e.replay = replay;
    if (!ValidName(e.name) || !ValidFileName(e.replay)) {
      error = "is damaged (line \"" + line.substr(0, 80) + "\")";
      return false;
    }
    in.entries.push_back(e);
  }
  if (!ValidName(in.lastName)) {
    error = "is damaged (no last name)";
    return false;
  }
  // The sort is stable, so entries of equal score keep their file order, the same order Insert
  // keeps.
  std::stable_sort(in.entries.begin(), in.entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  // t changes only here, after every check has passed.
  t = std::move(in);
  return true;
}

std::vector<Entry> Of(const Table& t, int difficulty) {
  std::vector<Entry> out;
  for (const Entry& e : t.entries)
    if (e.difficulty == difficulty) out.push_back(e);
  return out;
}

// With fewer than ten entries, any positive score enters. Otherwise it must beat the tenth, the
// last of Of's best-first list, and a tie does not enter.
bool Qualifies(const Table& t, int difficulty, int64_t score) {
  if (score <= 0) return false;
  const std::vector<Entry> ten = Of(t, difficulty);
  return ten.size() < PER_DIFFICULTY || score > ten.back().score;
}

void Insert(Table& t, const Entry& e, std::vector<Entry>& dropped) {
  // After the games of the same score already there: the first to reach a score keeps its place.
  auto at = std::find_if(t.entries.begin(), t.entries.end(), [&](const Entry& o) { return o.score < e.score; });
  t.entries.insert(at, e);
  int seen = 0;
  for (auto it = t.entries.begin(); it != t.entries.end();) {
    // Only entries of the new entry's difficulty are counted. Each one past the tenth is removed
    // and reported, so at most one goes when the table held no more than ten.
    if (it->difficulty == e.difficulty && ++seen > PER_DIFFICULTY) {
      dropped.push_back(*it);
      it = t.entries.erase(it);
    } else {
      ++it;
    }
  }
}

std::string StageText(int stage) { return stage == 0 ? "ALL" : std::to_string(stage); }

std::string DateText(int64_t date) {
  // Civil date from days since 1970 (Howard Hinnant's algorithm), free of the C library's time zone.
  long long z = date / 86400 + 719468;
  // This floors for negative day counts. Example: date 0 gives z 719468, era 4, doe 135080, yoe
  // 369, doy 306, mp 10, d 1, m 1, y 1970, so "1970-01-01".
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  char text[64];  // room for any year a damaged file could give
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", y, m, d);
  return text;
}

}  // namespace ScoreTable

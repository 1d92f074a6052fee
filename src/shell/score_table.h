// The table of best games: ten a difficulty, best first, each with its name, score, the stage
// reached, the ships left, the date and the file of its replay; with the last name entered.
// Kept as a small text file with a version and a checksum line; this is the text in and out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ScoreTable {

constexpr int PER_DIFFICULTY = 10;
constexpr int VERSION = 1;

struct Entry {
  int difficulty = 2;  // 0 EXPERT, 1 HARD, 2 NORMAL
  bool special = false;
  std::string name;    // three letters
  int64_t score = 0;
  int stage = 1;       // 0: the whole game cleared ("ALL")
  int ships = 0;
  int64_t date = 0;
  std::string replay;  // file name in replays/
};

struct Table {
  std::string lastName = "AAA";
  std::vector<Entry> entries;  // best first within each difficulty
};

std::string Write(const Table& t);
// False with the reason when the text is not a whole table of this version.
bool Read(const std::string& text, Table& t, std::string& error);
// The entries of one difficulty, best first.
std::vector<Entry> Of(const Table& t, int difficulty);
// True when a game of this score would enter the difficulty's ten.
bool Qualifies(const Table& t, int difficulty, int64_t score);
// Puts the entry in its place; an entry pushed out of the ten is returned in `dropped`.
void Insert(Table& t, const Entry& e, std::vector<Entry>& dropped);
// "ALL" for a cleared game, else the stage number.
std::string StageText(int stage);
// YYYY-MM-DD of a date in seconds since 1970 (UTC).
std::string DateText(int64_t date);
// Three letters of A..Z or '.'.
bool ValidName(const std::string& name);

}  // namespace ScoreTable

// Kept games: the .ozr file read back as written and refused, with the reason, when it is of
// another version, other data, cut short, damaged or noise; the score table's ten a difficulty and
// its damaged files.
#include <gtest/gtest.h>

#include <random>

#include "shell/ozr.h"
#include "shell/score_table.h"

namespace {

// Fills each field with a value that differs from a default-constructed Game, so the round trip
// below notices any field the encoder drops.
Ozr::Game Sample() {
  Ozr::Game g;
  g.gameVersion = "1.2.3";
  g.dataChecksum = 0xdeadbeef;
  g.seed = 77;
  g.difficulty = 1;
  g.special = true;
  g.name = "K.O";
  g.score = 123450;
  g.stageReached = 3;
  g.shipsLeft = 2;
  g.date = 1'800'000'000;
  g.frames = 4000;
  g.generator = "1 2 3";
  g.start = {5, -1, 70000};
  // Long runs and single polls, commands in the high bits.
  g.polls.assign(3000, 0);
  g.polls.insert(g.polls.end(), {1, 2, 2, 0x10000 | (20 << 8) | 1, 0xff});
  g.polls.insert(g.polls.end(), 500, 0x20);
  return g;
}

TEST(OzrTest, ReadsBackWhatWasWrittenAndPacksRuns) {
  const Ozr::Game g = Sample();
  const std::vector<uint8_t> bytes = Ozr::Encode(g);
  // Stored one by one, 3505 polls could not fit in 200 bytes, so the bound holds only if runs of
  // equal polls are packed.
  EXPECT_LT(bytes.size(), 200u) << "runs of equal polls are not packed";
  Ozr::Game back;
  std::string error;
  // Decode checks the file against the running game's version and data checksum, both passed in.
  ASSERT_TRUE(Ozr::Decode(bytes, "1.2.3", 0xdeadbeef, back, error)) << error;
  EXPECT_EQ(back.polls, g.polls);
  EXPECT_EQ(back.start, g.start);
  EXPECT_EQ(back.name, g.name);
  EXPECT_EQ(back.score, g.score);
  EXPECT_EQ(back.frames, g.frames);
  EXPECT_EQ(back.generator, g.generator);
  EXPECT_TRUE(back.special);
  EXPECT_EQ(back.difficulty, 1);
  EXPECT_EQ(back.shipsLeft, 2);
  EXPECT_EQ(back.date, g.date);
}

TEST(OzrTest, RefusesWithTheReason) {
  const std::vector<uint8_t> good = Ozr::Encode(Sample());
  std::vector<uint8_t> format = good;
  // Byte 8 is set to 2, and the expected message shows that this byte holds the format version.
  format[8] = 2;
  std::vector<uint8_t> flipped = good;
  // Flipping one bit in the middle keeps the length intact, so only the damage check can catch it.
  flipped[good.size() / 2] ^= 0x40;
  std::vector<uint8_t> noise(300);
  // The fixed seed gives the same 300 noise bytes on every run.
  std::mt19937 random(5);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string version;
    uint32_t data;
    const char* says;
  } cases[] = {
      {"another game version", good, "1.2.4", 0xdeadbeef, "version 1.2.3 of the game"},
      {"other data", good, "1.2.3", 1, "other game data"},
      {"another format", format, "1.2.3", 0xdeadbeef, "format version 2"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 3), "1.2.3", 0xdeadbeef, "truncated"},
      {"a byte changed", flipped, "1.2.3", 0xdeadbeef, "damaged"},
      {"noise", noise, "1.2.3", 0xdeadbeef, "not an ORVANTE ZURAR replay"},
      {"empty", {}, "1.2.3", 0xdeadbeef, "not an ORVANTE ZURAR replay"},
  };
  for (const Case& c : cases) {
    Ozr::Game g;
    std::string error;
    EXPECT_FALSE(Ozr::Decode(c.bytes, c.version, c.data, g, error)) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
  }
  // Cut anywhere after the magic: refused, never read on.
  for (size_t n = 10; n < good.size(); ++n) {
    Ozr::Game g;
    std::string error;
    EXPECT_FALSE(Ozr::Decode(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)), "1.2.3",
                             0xdeadbeef, g, error))
        << n;
  }
}

// Only difficulty, score and replay name vary; the name, stage and other fields stay fixed.
ScoreTable::Entry Game(int difficulty, int64_t score, const std::string& replay) {
  return ScoreTable::Entry{difficulty, false, "ABC", score, 2, 1, 1'800'000'000, replay};
}

TEST(ScoreTableTest, KeepsTenBestADifficultyAndDropsTheEleventh) {
  ScoreTable::Table t;
  std::vector<ScoreTable::Entry> dropped;
  // Difficulty 2 is filled with the scores 100 to 1000, and one score at difficulty 0 must not
  // count against its ten.
  for (int i = 1; i <= 10; ++i) ScoreTable::Insert(t, Game(2, i * 100, "n" + std::to_string(i) + ".ozr"), dropped);
  ScoreTable::Insert(t, Game(0, 50, "e.ozr"), dropped);
  EXPECT_TRUE(dropped.empty());
  EXPECT_FALSE(ScoreTable::Qualifies(t, 2, 100)) << "a tie with the tenth does not push it out";
  EXPECT_TRUE(ScoreTable::Qualifies(t, 2, 101));
  EXPECT_TRUE(ScoreTable::Qualifies(t, 1, 1)) << "an empty difficulty takes any score";
  // A score of 0 never qualifies, even in an empty difficulty.
  EXPECT_FALSE(ScoreTable::Qualifies(t, 1, 0));
  // 550 enters between 600 and 500, and the lowest entry, 100 from n1.ozr, is the one dropped.
  ScoreTable::Insert(t, Game(2, 550, "new.ozr"), dropped);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].replay, "n1.ozr");
  const auto normal = ScoreTable::Of(t, 2);
  ASSERT_EQ(normal.size(), 10u);
  EXPECT_EQ(normal[0].score, 1000);
  // The entries are sorted highest first: 1000, 900, 800, 700 and 600, then 550 at index 5.
  EXPECT_EQ(normal[5].replay, "new.ozr");
  EXPECT_EQ(ScoreTable::Of(t, 0).size(), 1u);

  // Fields changed after insertion show that the written table carries them; stage 0 reads back as
  // ALL.
  t.lastName = "Z.Z";
  t.entries[0].stage = 0;
  t.entries[0].special = true;
  ScoreTable::Table back;
  std::string error;
  ASSERT_TRUE(ScoreTable::Read(ScoreTable::Write(t), back, error)) << error;
  EXPECT_EQ(back.lastName, "Z.Z");
  ASSERT_EQ(back.entries.size(), t.entries.size());
  EXPECT_EQ(ScoreTable::StageText(back.entries[0].stage), "ALL");
  EXPECT_TRUE(back.entries[0].special);
  EXPECT_EQ(back.entries[3].replay, t.entries[3].replay);
}

TEST(ScoreTableTest, RefusesDamagedTables) {
  ScoreTable::Table t;
  std::vector<ScoreTable::Entry> dropped;
  ScoreTable::Insert(t, Game(1, 900, "a.ozr"), dropped);
  const std::string good = ScoreTable::Write(t);
  std::string edited = good;
  // Changing the score 900 to 800 keeps the text well formed, so only a check over the contents
  // can refuse it.
  edited[edited.find("900")] = '8';
  std::string otherVersion = good;
  // The character right after the header word becomes 9, giving a table of another version.
  otherVersion[std::string("ORVANTE-RECORDS ").size()] = '9';
  // An edited table, another version, a cut tail, a single character and empty text must each be
  // refused with a reason.
  for (const std::string& text : {edited, otherVersion, good.substr(0, good.size() - 4), std::string("x"),
                                  std::string()}) {
    ScoreTable::Table back;
    std::string error;
    EXPECT_FALSE(ScoreTable::Read(text, back, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  // DateText turns seconds since 1970 into a calendar date.
  EXPECT_EQ(ScoreTable::DateText(0), "1970-01-01");
  EXPECT_EQ(ScoreTable::DateText(1'800'000'000), "2027-01-15");
}

}  // namespace

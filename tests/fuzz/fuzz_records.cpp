// The score table: any bytes as records.txt, loaded as the game does (a damaged one moved aside
// and a new one started); a table read must write back to a text that reads the same.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/platform.h"
#include "shell/records.h"
#include "shell/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  FuzzWriteDataFile("records.txt", data, size);
  SettingsForOneRun = false;
  const ScoreTable::Table t = Records::LoadTable();
  ScoreTable::Table back;
  std::string error;
  const std::string text = ScoreTable::Write(t);
  if (!ScoreTable::Read(text, back, error) || ScoreTable::Write(back) != text) {
    std::fprintf(stderr, "a score table did not read back as written: %s\n", error.c_str());
    std::abort();
  }
  for (int d = 0; d < 3; ++d)
    if (ScoreTable::Of(t, d).size() > ScoreTable::PER_DIFFICULTY) std::abort();
  return 0;
}

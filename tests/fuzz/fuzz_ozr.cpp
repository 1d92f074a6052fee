// The kept-game reader: any bytes as a .ozr file. What is read must write back to the same
// bytes; what is refused must say why.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "shell/ozr.h"
#include "shell/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  const std::vector<uint8_t> bytes(data, data + size);
  Ozr::Game g;
  std::string error;
  if (!Ozr::Decode(bytes, Records::GameVersion(), Records::DataChecksum(), g, error)) {
    if (error.empty()) {
      std::fprintf(stderr, "a replay was refused without a reason\n");
      std::abort();
    }
    return 0;
  }
  if (Ozr::Encode(g) != bytes) {
    std::fprintf(stderr, "a replay read did not write back as it was\n");
    std::abort();
  }
  return 0;
}

// Shared set-up of the tests.
#include "support.h"

#include <fstream>
#include <random>

#include "platform/platform.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"

namespace {

// The test runner's first act: every global's start value, taken before any test changes one.
class StartState final : public ::testing::Environment {
 public:
  void SetUp() override { CaptureStartState(); }
};
::testing::Environment* const TakenFirst = ::testing::AddGlobalTestEnvironment(new StartState);

}  // namespace

void HeadlessTest::SetUp() {
  // The host is owned by host_, and TheHost only points at it.
  host_ = CreateHeadlessHost(false);
  TheHost = host_.get();
}

void HeadlessTest::TearDown() {
  // TheHost is cleared before host_ frees the host, so the global never points at a destroyed
  // host.
  TheHost = nullptr;
  host_.reset();
}

void InvincibleStageTest::SetUp() {
  HeadlessTest::SetUp();
  LoadGeneratedSheets();
  DataFolder = ORVANTE_DATA_DIR;
  // Difficulty, Settings and TestSwitches are written after ResetGameState, so these values are
  // what the test starts with.
  ResetGameState();
  Difficulty = DIFFICULTY_NORMAL;
  Settings[2] = Settings[3] = 1;  // no music, no sound: nothing to open
  TestSwitches[0] = -1;
}

ScratchFolder::ScratchFolder() {
  // Two random_device draws in the name make it unlikely that two runs share a folder.
  std::random_device rd;
  path_ = (std::filesystem::temp_directory_path() /
           ("orvante-test-" + std::to_string(rd()) + std::to_string(rd())))
              .string();
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload reports failure instead of throwing, so the destructor never throws.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ScratchFolder::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream f(file(name), std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ScratchFolder::read(const std::string& name) const {
  std::ifstream f(file(name), std::ios::binary);
  // If the file cannot be opened, the stream fails at once and the result is an empty vector.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void ScratchFolder::linkPictures() const {
  // create_directory_symlink throws if "gfx" already exists, so this is called once per folder.
  std::filesystem::create_directory_symlink(std::string(ORVANTE_DATA_DIR) + "/gfx", file("gfx"));
}

void LoadGeneratedSheets() {
  static bool loaded = false;
  // If the ASSERT fails, it returns before loaded is set, so a later call tries the load again.
  if (loaded) return;
  std::string error;
  ASSERT_TRUE(LoadSheets(ORVANTE_DATA_DIR, error)) << error;
  SizeWorkingSurfaces();
  loaded = true;
}

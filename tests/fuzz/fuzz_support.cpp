/*
 * Sets up, once per process, a headless host, the loaded picture sheets and a scratch data folder,
 * and then lets a fuzz target swap single files of that folder. FuzzSetUp must run before the
 * other two functions, since both build their paths from Scratch. The scratch folder holds links
 * to the real data's entries, so a written file replaces only its own link.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/host.h"
#include "platform/platform.h"
#include "render/render.h"
#include "shell/game_state.h"

namespace fs = std::filesystem;

namespace {

// The generated data folder: the environment variable if set, else the build's default.
std::string RealData;
// Empty until FuzzSetUp, which RemoveScratch checks before deleting anything.
std::string Scratch;

void RemoveScratch() {
  std::error_code ec;
  if (!Scratch.empty()) fs::remove_all(Scratch, ec);
}

}  // namespace

void FuzzSetUp() {
  static bool done = false;
  // Later calls return at once, so a target may call this on every input.
  if (done) return;
  done = true;
  CaptureStartState();
  static std::unique_ptr<Host> host = CreateHeadlessHost(false);
  TheHost = host.get();
  const char* asked = std::getenv("ORVANTE_FUZZ_DATA");
  RealData = asked ? asked : ORVANTE_FUZZ_DATA;
  std::string error;
  if (!LoadSheets(RealData, error)) {
    std::fprintf(stderr, "fuzz: %s (set ORVANTE_FUZZ_DATA to a generated data folder)\n", error.c_str());
    std::abort();
  }
  SizeWorkingSurfaces();

  // A folder of links: the game reads the real data, and the file a target writes replaces
  // only its own link. Nobody's settings are read or written.
  const fs::path base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
  std::string pattern = (base / "orvante-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  Scratch = pattern;
  std::atexit(RemoveScratch);
  fs::create_directory(Scratch + "/gfx");
  for (const auto& entry : fs::directory_iterator(RealData)) {
    const std::string name = entry.path().filename().string();
    // The gfx folder is rebuilt as links per file, so one picture can be replaced; data.dat gets
    // no link at all.
    if (name == "gfx" || name == "data.dat") continue;
    fs::create_symlink(entry.path(), Scratch + "/" + name);
  }
  for (const auto& entry : fs::directory_iterator(RealData + "/gfx"))
    fs::create_symlink(entry.path(), Scratch + "/gfx/" + entry.path().filename().string());
  DataFolder = Scratch;
}

void FuzzWriteDataFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Scratch + "/" + name;
  std::error_code ec;
  // The link is removed first, because writing through it would overwrite the real file it points
  // to.
  fs::remove(path, ec);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzRestoreDataFile(const std::string& name) {
  const std::string path = Scratch + "/" + name;
  std::error_code ec;
  fs::remove(path, ec);
  // If the real data has no such file, the name stays absent.
  if (fs::exists(RealData + "/" + name)) fs::create_symlink(RealData + "/" + name, path, ec);
}

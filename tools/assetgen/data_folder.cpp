/*
 * Whole-file helpers for the data folder: binary write with truncation, binary read of everything,
 * and writing a list of named files under one folder. WriteDataFiles creates the gfx subfolder
 * first and stops at the first file that fails.
 */
#include "data_folder.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // False when the open or the write left the stream failed.
  return static_cast<bool>(f);
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes) {
  std::ifstream f(path, std::ios::binary);
  // Only a failed open returns false; the bytes read replace whatever bytes held.
  if (!f) return false;
  bytes->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool WriteDataFiles(const fs::path& dir, const std::vector<DataFile>& files) {
  std::error_code ec;
  fs::create_directories(dir / "gfx", ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", (dir / "gfx").c_str(), ec.message().c_str());
    return false;
  }
  for (const DataFile& f : files) {
    // Names are joined to dir as given, so a name under gfx/ relies on the folder created above.
    if (!WriteFile(dir / f.name, f.bytes)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", (dir / f.name).c_str());
      return false;
    }
  }
  return true;
}

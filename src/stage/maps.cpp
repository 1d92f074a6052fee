// The map files: reading them and the back map's shared blocks.
#include <algorithm>
#include <vector>

#include "host/host.h"
#include "stage/stage.h"

bool LoadMapFile(const std::string& path, MapGrid& map) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  const size_t n = std::min(bytes.size(), sizeof map.cells);
  std::fill(std::begin(map.cells), std::end(map.cells), 0);
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(n), map.cells);
  return true;
}

void LoadBackMap(const std::string& path) {
  LoadMapFile(path, BackMap);
  // Four 15x15 blocks of the back map are shared between areas; the file holds each once.
  for (int y = 0; y <= 14; ++y) {
    for (int x = 0; x <= 14; ++x) {
      BackMap(x + 45, y) = BackMap(x + 30, y);
      BackMap(x + 15, y + 30) = BackMap(x, y + 30);
      BackMap(x + 15, y + 150) = BackMap(x, y + 150);
      BackMap(x + 90, y + 15) = BackMap(x + 90, y);
    }
  }
}

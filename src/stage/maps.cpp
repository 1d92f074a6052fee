// The stage's program-wide state and the map files: reading them and the back map's shared blocks.
#include <algorithm>
#include <vector>

#include "host/host.h"
#include "stage/stage.h"

Integer StageNumber, StageSection, StageTimer, TerrainCheck, StageTileSheet;
MapGrid BackMap, StageMap;
Integer LayerMapColumn[4], LayerMapRow[4];
Integer LayerOffsetX[10], LayerOffsetY[10];
Integer LayerSpeedX[10], LayerSpeedY[10];
Integer DemoButtons[3];
Integer DemoPlay;
Star Stars[100];
double StarAngles[51];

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

// Shared by the fuzz targets: a headless host, the generated pictures loaded once, and a scratch
// data folder in which a target writes the file it feeds the game, beside links to the real data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/shell.h"

// Once per process: host, pictures, scratch folder (DataFolder points there).
void FuzzSetUp();
// Replaces one file of the scratch data folder ("st1.map", "gfx/TOKU_7.png") with these bytes.
void FuzzWriteDataFile(const std::string& name, const uint8_t* data, size_t size);
// Puts the real file back (a link to the generated data).
void FuzzRestoreDataFile(const std::string& name);

// Runs game code; the orderly exit (a refused file, a quit from the input) ends it quietly.
template <class F>
void RunUntilExit(F&& run) {
  try {
    run();
  } catch (const GameExit&) {
  }
}

// The files of a data folder as the products hand them over, and writing and reading them whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct DataFile {
  std::string name;  // relative to the data folder
  std::vector<uint8_t> bytes;
};

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>* bytes);
// Writes every file into dir (creating dir/gfx); false, with a line on stderr, on the first failure.
bool WriteDataFiles(const std::filesystem::path& dir, const std::vector<DataFile>& files);

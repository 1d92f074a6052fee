// Shared set-up of the tests: a headless host, a scratch data folder, the generated pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

// Installs a headless host (virtual clock) for the test's lifetime.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<Host> host_;
};

// A fresh folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t> read(const std::string& name) const;
  // Links the generated pictures in, so that the sheets load from this folder.
  void linkPictures() const;

 private:
  std::string path_;
};

// Loads the generated sheets once per test program (sizes the working surfaces too).
void LoadGeneratedSheets();

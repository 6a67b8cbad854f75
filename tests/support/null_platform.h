// A clean game on the null backend, with its own empty root folder (save/ included unless a
// test removes it), so no test depends on another's leftovers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

class NullPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Holds exactly these keys (DirectInput scan codes) from now on.
  void hold_keys(std::initializer_list<int> codes);
  // Connects `count` pads, all at rest, then lets a test change pads[] before calling set_pads.
  void set_pads(int count);

  std::string path(const char* relative) const { return root_ + "/" + relative; }
  void write_file(const char* relative, const std::string& bytes) const;
  std::string read_file(const char* relative) const;
  // A plain file where save/ belongs: nothing can be written under it, nor the folder made.
  void block_save_folder() const;

  platform::JoypadState pads[platform::MAX_PADS]{};
  std::string root_;
};

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/settings.h"
#include "support/null_platform.h"

namespace {

using BadFiles = NullPlatformTest;

// Whatever bytes the two settings files hold, reading them and playing a frame with the result
// stays inside the game's tables (the sanitizer build watches every read).
TEST_F(BadFiles, RandomBytesNeverBreakTheReaders) {
  std::mt19937 random(12345);
  const std::string alphabet = "PadNo=DirectInputTypeSubInfo0123456789- \r\n\x80\xff";
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    if (round % 3 == 0) {
      // Well-formed lines naming any pad, type, button, POV or scan code at all.
      const int extremes[] = {-2147483647 - 1, -1, 0, 15, 16, 31, 32, 255, 256, 2147483647};
      auto any = [&] {
        return random() % 2 ? extremes[random() % 10] : static_cast<int>(random());
      };
      for (int line = 0; line < 9; ++line) {
        bytes += "PadNo = " + std::to_string(any()) +
                 "  DirectInputType = " + std::to_string(static_cast<int>(random() % 12) - 1) +
                 "  SubInfo0 = " + std::to_string(any()) + "  SubInfo1 = " + std::to_string(any()) +
                 " \n";
      }
    } else {
      const int length = static_cast<int>(random() % 400);
      for (int i = 0; i < length; ++i) {
        bytes += round % 3 == 1 ? static_cast<char>(random() & 0xFF)
                                : alphabet[random() % alphabet.size()];
      }
    }
    write_file("save/config.dat", bytes);
    write_file("save/keyconfig.dat", bytes);
    load_settings();
    init_input();
    hold_keys({1, 28, 44, 45, 200, 203});
    update_input();
    for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
      ASSERT_LT(std::string(describe_assignment(row)).size(), 256u);
    }
  }
}

}  // namespace

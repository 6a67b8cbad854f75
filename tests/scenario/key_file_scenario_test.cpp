// The key file at start-up, through the runner: whatever save/keyconfig.dat holds, the rows it
// cannot fill keep their default keys, so the player is never locked out of the title.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace {

using KeyFileScenario = SimTest;

TEST_F(KeyFileScenario, RowsTheFileCannotFillKeepTheirDefaultsAtStartUp) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* first_rows;  // the state's "keys" as it starts
  };
  const Case cases[] = {
      {"empty", "", "[[0, 8, 203, 0], [0, 8, 205, 0], [0, 8, 200, 0]"},
      {"garbage", "\x01garbage\xff\r\nPadNo = x\n\n" + std::string(3000, 'z'),
       "[[0, 8, 203, 0], [0, 8, 205, 0], [0, 8, 200, 0]"},
      // Only its first row: Left moves to the A key, the rest stay.
      {"one row", "PadNo = -1  DirectInputType = 8  SubInfo0 = 30  SubInfo1 = 0 \n",
       "[[-1, 8, 30, 0], [0, 8, 205, 0], [0, 8, 200, 0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path("save/keyconfig.dat"), std::ios::binary) << c.bytes;
    SimOptions options;
    options.trace_path = trace();
    // Z on the title opens the difficulty box on はじめから.
    run("1\n1 Z\n1\n", options);
    const std::vector<std::string> lines = trace_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(std::string("\"keys\": ") + c.first_rows), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"tasks\": [\"title_task\", \"difficulty_task\"]"), std::string::npos)
        << lines[1];
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "player/player.h"
#include "sim/map_file.h"
#include "support/sim_fixture.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

const std::string SMALL_STEP = MORVIK_SOURCE_DIR "/tests/maps/small_step.txt";

std::string rows_of(int count, const std::string& row) {
  std::string text;
  for (int i = 0; i < count; ++i) text += row + "\n";
  return text;
}

std::string repeated(int count, const std::string& tile) {
  std::string row;
  for (int i = 0; i < count; ++i) row += tile;
  return row;
}

TEST(MapFile, ReadsRowsInTheFormTheStageDumpPrints) {
  MapFile map;
  std::string error;
  // CRLF from an editor on another system, a blank line and the dump's JSON line are no rows;
  // a half-width pair is one tile.
  ASSERT_TRUE(parse_map_file("ＢＢﾄ3\r\n\n．　Ｂ\n{\"stage\":0}\n", &map, &error)) << error;
  ASSERT_EQ(map.rows.size(), 2u);
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.rows[0].size(), 6u);
}

TEST(MapFile, RowsThatCannotBeAStageNameTheirLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"rows of two widths", "ＢＢ\nＢＢＢ\n", "line 2: 3 tiles wide, the rows above are 2"},
      {"a lone half-width character", "ＢﾄＢ\n", "line 1: a half-width character alone"},
      {"half a tile at the end", "ＢＢ1\n", "line 1: a half-width character alone"},
      {"no Shift-JIS form", "Ｂ\xF0\x9F\x98\x80\n", "line 1: a character with no Shift-JIS form"},
      // Found by the fuzz target: the row was cut at the zero, and a row cut to nothing was
      // taken as a stage zero tiles wide.
      {"a zero byte", std::string("ＢＢ\nＢ") + '\0' + "Ｂ\n", "line 2: a zero byte"},
      {"a zero byte first", std::string(1, '\0') + "ＢＢ\n", "line 1: a zero byte"},
      {"too wide", repeated(101, "Ｂ") + "\n", "line 1: more than 100 columns"},
      {"too wide to convert", repeated(400, "BB") + "\n", "line 1: more than 100 columns"},
      {"too high", rows_of(101, "ＢＢ"), "line 101: more than 100 rows"},
      {"nothing", "\n{\"stage\":0}\n", "no rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapFile map;
    std::string error;
    EXPECT_FALSE(parse_map_file(c.text, &map, &error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  MapFile widest;
  std::string error;
  EXPECT_TRUE(parse_map_file(rows_of(100, repeated(100, "Ｂ")), &widest, &error)) << error;
}

using MapOptionScenario = SimTest;

// A stage tried from a text map keeps its area and links, and the hero stands on the map's
// own floor; the next run without the map has the built-in stage again.
TEST_F(MapOptionScenario, AStagePlaysFromItsTextMapForOneRun) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.maps.push_back({0, SMALL_STEP});
  options.stage = 0;
  options.at_x = 48;
  options.at_y = 100;
  options.frames = 60;
  run("", options);
  EXPECT_EQ(stage_map.width, 12);
  EXPECT_EQ(stage_map.height, 6);
  EXPECT_EQ(current_area, 1);
  EXPECT_EQ(stage_map.links.right.stage, 1);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_NEAR(player.y, 5 * TILE_SIZE - 22, 1.0f);

  options.maps.clear();
  options.frames = 1;
  run("", options);
  EXPECT_EQ(stage_map.width, stage_table(0)->width);
}

TEST_F(MapOptionScenario, AMapThatCannotBeReadStopsTheRunWithItsReason) {
  SimOptions options;
  options.maps.push_back({0, path("missing.txt")});
  options.root = root_;
  SimResult unused;
  std::string error;
  EXPECT_FALSE(run_sim(options, stdout, &unused, &error));
  EXPECT_NE(error.find("cannot read the map"), std::string::npos) << error;

  std::ofstream(path("bad.txt")) << "ＢＢ\nＢ\n";
  options.maps[0].path = path("bad.txt");
  EXPECT_FALSE(run_sim(options, stdout, &unused, &error));
  EXPECT_NE(error.find("line 2:"), std::string::npos) << error;
}

// The image of a whole stage is one tile grid of pixels, whatever the screen's size.
TEST_F(MapOptionScenario, StageImageCoversTheWholeStage) {
  SimOptions options;
  options.root = root_;
  options.maps.push_back({0, SMALL_STEP});
  std::string error;
  const std::string png = path("stage.png");
  ASSERT_TRUE(render_stage_image(options, 0, png, &error)) << error;
  std::ifstream in(png, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  EXPECT_EQ(be32(16), 12 * TILE_SIZE);
  EXPECT_EQ(be32(20), 6 * TILE_SIZE);

  EXPECT_FALSE(render_stage_image(options, 0, path("no/such/folder/stage.png"), &error));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/inventory.h"
#include "player/player.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "world/save_record.h"

namespace {

// A ladder in column 7 from the floor of row 12 up to a ledge of blocks (columns 3 to 6) whose
// top is row 6: standing on the floor y is 362, on the ledge 170.
const std::string LADDER = MORVIK_SOURCE_DIR "/tests/maps/flow_ladder.txt";

using TileTriggerPlay = SimTest;

TEST_F(TileTriggerPlay, TheHeroClimbsALadderUpOntoTheLedgeAndBackDown) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.maps.push_back({0, LADDER});
  options.stage = 0;
  options.at_x = 7 * 32 + 16;
  options.at_y = 362.0f;
  Steps run(options, "140 UP\n40 LEFT\n40 RIGHT\n150 DOWN\n", root_);

  run.steps(60);
  EXPECT_EQ(player.mode, PLAYER_MODE_LADDER);
  EXPECT_NEAR(player.y, 362.0f - 59 * 1.5f, 1.5f);  // 1.5 pixels a frame, no gravity
  EXPECT_EQ(player.x, 7 * 32 + 16);
  run.steps(80);
  run.steps(40);  // off the top of the ladder and onto the ledge
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_NEAR(player.y, 170.0f, 1.0f);
  EXPECT_LT(player.x, 7 * 32 - 12);

  run.steps(40);  // back over the ladder, then down it
  EXPECT_LT(player.y, 200.0f);
  run.steps(150);
  EXPECT_EQ(player.mode, PLAYER_MODE_LADDER);
  EXPECT_NEAR(player.y, 362.0f, 1.0f);
  EXPECT_EQ(player.hp, 300);
}

// The area-3 chest "ﾀ4" holds item 6 and names it as the chest texts do, "タコ焼き" (the item menu
// keeps the item table's "たこ焼き"): taken, and left closed with the inventory full. The text is
// closed again with Z, so that no window stays open for the runs after.
TEST_F(TileTriggerPlay, TheArea3TakoyakiChestNamesItInKatakana) {
  const std::string chest = MORVIK_SOURCE_DIR "/tests/maps/chest_area3.txt";
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "room");
    SimOptions options;
    options.start = SimStart::NewGameNormal;
    options.maps.push_back({14, chest});
    options.stage = 14;
    options.at_x = 3 * 32 + 16;
    options.at_y = 12 * 32 - 22;
    options.trace_path = trace();
    {
      Steps run(options, "2\n1 UP\n60\n1 Z\n5\n", root_);
      run.step();
      if (full) {
        for (ItemId id = 8; id < 8 + MAX_HELD_KINDS; ++id) add_item(id);
      }
      run.steps(68);
      EXPECT_EQ(item_count[ITEM_TAKOYAKI], full ? 0 : 1);
      for (ItemId id = 8; id < 8 + MAX_HELD_KINDS; ++id) remove_item(id);
    }
    const std::vector<std::string> lines = trace_lines();
    ASSERT_EQ(lines.size(), 69u);
    const std::string expected = full ? "\"lines\": [\"アイテムがいっぱいでタコ焼きは拾えません\", "
                                        "\"。アイテムを整理してください。\", "
                                      : "\"lines\": [\"タコ焼きを拾った！\", ";
    EXPECT_NE(lines[62].find(expected), std::string::npos) << lines[62];
    EXPECT_NE(lines.back().find("\"talk\": {\"open\": false"), std::string::npos) << lines.back();
  }
}

}  // namespace

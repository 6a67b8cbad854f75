/*
 * Checks how map characters become entries in the npcs table, how the hero is walked into place
 * beside one, and how they are drawn. Map tests go through lay_out_npcs, while the approach test
 * fills slot 0 directly, so TearDown clears both the table and easy_mode.
 */
#include "actors/npcs.h"

#include <gtest/gtest.h>

#include "actors_fixture.h"
#include "world/save_record.h"

namespace {

class Npcs : public ActorsTest {
 protected:
  void SetUp() override {
    ActorsTest::SetUp();
    write_file("data/image/char2.bmp", "picture");
  }

  void TearDown() override {
    easy_mode = 0;
    for (Npc& n : npcs) n = Npc{};
    ActorsTest::TearDown();
  }

  void lay_out_npcs(std::initializer_list<const char*> rows, int easy) {
    lay_out(rows);
    // Must be set before the scan, which places nobody in an easy game.
    easy_mode = static_cast<std::uint8_t>(easy);
    init_npcs();
    scan_npcs();
  }

  static int active_npcs() {
    int n = 0;
    for (const Npc& c : npcs) n += c.active ? 1 : 0;
    return n;
  }
};

TEST_F(Npcs, PlacedColumnByColumnInANormalGameOnly) {
  for (const int easy : {0, 1}) {
    SCOPED_TRACE(easy);
    lay_out_npcs({"　紳"_sj, "爺女"_sj}, easy);
    if (easy != 0) {
      EXPECT_EQ(active_npcs(), 0);
      continue;
    }
    ASSERT_EQ(active_npcs(), 3);
    EXPECT_EQ(npcs[0].kind, NPC_ELDER);
    // x is the middle of the cell, 0 + 16, while y is its top edge, 32 for the second row.
    EXPECT_EQ(npcs[0].x, 16.0f);
    EXPECT_EQ(npcs[0].y, 32.0f);
    EXPECT_EQ(npcs[1].kind, NPC_GENTLEMAN);
    EXPECT_EQ(npcs[1].x, 48.0f);
    EXPECT_EQ(npcs[1].y, 0.0f);
    EXPECT_EQ(npcs[2].kind, NPC_GIRL);
    EXPECT_EQ(npcs[2].y, 32.0f);
  }
}

TEST_F(Npcs, ATableOfThirtyDropsTheRest) {
  lay_out_npcs({"爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺爺"_sj}, 0);
  EXPECT_EQ(active_npcs(), NPC_CAPACITY);
  EXPECT_EQ(npcs[NPC_CAPACITY - 1].x, 29.0f * 32.0f + 16.0f);
}

// The character at (208, 768): the hero ends 32 pixels to the side he came from, 10 below.
TEST_F(Npcs, ApproachWalksAPixelAFrameAndTurns) {
  struct Case {
    const char* name;
    float x, y;
    int steps;  // until it returns true
    float end_x;
    int facing;
  };
  // The count is the pixels walked plus one call that finds him in place: 190 to 176 is 14 + 1,
  // 208 to 240 is 32 + 1. Standing level with the character counts as the right side.
  const Case cases[] = {
      {"exactly in place on the left", 176.0f, 778.0f, 1, 176.0f, FACING_RIGHT},
      {"exactly in place on the right", 240.0f, 778.0f, 1, 240.0f, FACING_LEFT},
      {"too close on the left", 190.0f, 778.0f, 15, 176.0f, FACING_RIGHT},
      {"too close on the right", 220.0f, 700.0f, 21, 240.0f, FACING_LEFT},
      {"right on top of him", 208.0f, 778.0f, 33, 240.0f, FACING_LEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    npcs[0] = Npc{1, NPC_ELDER, 208.0f, 768.0f};
    player.x = c.x;
    player.y = c.y;
    // Starts him facing the wrong way, so the check below proves that he was turned.
    player.facing = c.facing == FACING_LEFT ? FACING_RIGHT : FACING_LEFT;
    int steps = 1;
    while (!approach_npc(0) && steps < 100) ++steps;
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(player.x, c.end_x);
    EXPECT_EQ(player.y, 778.0f);
    EXPECT_EQ(player.facing, c.facing);
  }
}

TEST_F(Npcs, DrawnStandingFromTheirCell) {
  lay_out_npcs({"　　"_sj, "女紳"_sj}, 0);
  camera_x = 10;
  camera_y = 5;
  platform::reset_draw_record();
  draw_npcs();
  const auto& drawn = platform::draw_record().pictures;
  ASSERT_EQ(drawn.total, 2);
  const platform::DrawnPicture* first = drawn.newest(1);
  const platform::DrawnPicture* second = drawn.newest(0);
  EXPECT_EQ(first->handle, npc_cells[NPC_GIRL]);
  // The picture starts 16 left of the character's x and 32 above its y, so (16, 32) gives (0, 0)
  // before the camera.
  EXPECT_EQ(first->x, 0 - 10);
  EXPECT_EQ(first->y, 0 - 5);
  EXPECT_EQ(second->handle, npc_cells[NPC_GENTLEMAN]);
  EXPECT_EQ(second->x, 32 - 10);
  EXPECT_FALSE(second->mirrored);
}

}  // namespace
